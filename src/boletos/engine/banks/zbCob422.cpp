/*
 * Builds the free field and the printed texts of a Safra (422) boleto. The digit comes from the
 * shared DigitoSafra, which bank 237 also uses when it collects through 422, so a change to that
 * rule touches both banks. The methods keep no state.
 */
#include "boletos/engine/banks/zbCobBancos.h"

#include "boletos/engine/banks/zbCobComum.h"
#include "boletos/engine/banks/zbRegistroBanco.h"
#include "boletos/engine/zbCodigoBarra.h"

namespace zelva::boletos {

using namespace regras;

QString TzbBanco422::GetNomeBanco() { return QStringLiteral("Banco Safra"); }

QString TzbBanco422::CalcularDigitoNossoNumero(const TzbTitulo& ATitulo) { return DigitoSafra(ATitulo.NossoNumero); }

QString TzbBanco422::GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo)
{
    const TzbContaBancaria& conta = ATitulo.Cedente.ContaBancaria;
    // 1 + 5 + 8 + 1 + 8 + 1 + 1 makes 25, with 7 and 2 as fixed ends.
    return u'7' + Num(conta.CodigoAgencia, 5) + Num(conta.NumeroConta, 8) + Num(ATitulo.Cedente.DigitoCodigoCedente, 1)
         + Num(ATitulo.NossoNumero, 8) + CalcularDigitoNossoNumero(ATitulo) + u'2';
}

void TzbBanco422::FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco)
{
    const TzbCedente& cedente = ATitulo.Cedente;
    // Agency and code keep the widths of the bar code, five and eight.
    AAgenciaCodigoCedente = Num(cedente.ContaBancaria.CodigoAgencia, 5) + u'/' + Num(cedente.CodigoCedente, 8) + u'-'
                          + Num(cedente.DigitoCodigoCedente, 1);
    ANossoNumero = Num(ATitulo.NossoNumero, 8) + u'-' + CalcularDigitoNossoNumero(ATitulo);
    ACarteira = Num(ATitulo.Carteira, 2);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = cedente.ContaBancaria.UsoBanco.trimmed();
}

const RegistroBanco registro422(arquivosIndisponiveis<TzbBanco422>());

}  // namespace zelva::boletos
