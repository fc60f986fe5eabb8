/*
 * Gives the host one exported entry point per bank, all running the same CNAB 240 reader and
 * differing only in the profile handed to it. Each export reaches le, which checks the host's form
 * and lets executaLeitura open the file and guard the dataset around cnab240::leRetorno.
 */
#include "bankfiles/return/cnab240/ProcessarRetornoCNAB240.h"

#include "bankfiles/return/cnab240/RetornoCNAB240.h"
#include "host/interface/Exports.h"
#include "host/interface/U_Processar_Retorno.h"

namespace zelva::retorno {
namespace {

// The form pointer comes by value, so the host's variable is left as it was. A null form raises
// before the frame touches anything, naming the reader from its profile.
void le(TF_Processar_Retorno* form, const cnab240::Perfil& perfil)
{
    if (!form)
        throw Exception(QStringLiteral("%1: o formulário de retorno não foi criado").arg(QLatin1String(perfil.leitor)));
    // Capturing perfil by reference holds because every profile is a function-local static.
    executaLeitura(*form, [&perfil](Leitura& leitura) { cnab240::leRetorno(leitura, perfil); });
}

}  // namespace

void ProcessarRetornoBradescoCNAB240(TF_Processar_Retorno*& F) { le(F, cnab240::perfilBradesco()); }
void ProcessarRetornoCNAB240(TF_Processar_Retorno*& F) { le(F, cnab240::perfilGenerico()); }
void ProcessarRetornoBrasil(TF_Processar_Retorno*& F) { le(F, cnab240::perfilBrasil()); }
void ProcessarRetornoItau(TF_Processar_Retorno*& F) { le(F, cnab240::perfilItau()); }
void ProcessarRetornoREAL(TF_Processar_Retorno*& F) { le(F, cnab240::perfilReal()); }
void ProcessarRetornoSantander(TF_Processar_Retorno*& F) { le(F, cnab240::perfilSantander()); }

}  // namespace zelva::retorno

ZELVA_RETURN_EXPORT(bradescocnab240, zelva::retorno::ProcessarRetornoBradescoCNAB240)
ZELVA_RETURN_EXPORT(cnab240, zelva::retorno::ProcessarRetornoCNAB240)
ZELVA_RETURN_EXPORT(brasil, zelva::retorno::ProcessarRetornoBrasil)
ZELVA_RETURN_EXPORT(itau, zelva::retorno::ProcessarRetornoItau)
ZELVA_RETURN_EXPORT(real, zelva::retorno::ProcessarRetornoREAL)
ZELVA_RETURN_EXPORT(santander, zelva::retorno::ProcessarRetornoSantander)
