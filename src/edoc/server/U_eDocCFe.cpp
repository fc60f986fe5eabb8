#include "edoc/server/U_eDoc.h"

// The point of sale's CF-e entries of the manager.
namespace zelva::edoc {

TRetornoManager TF_eDoc::EnviarCFeSAT(double id_Cupom, TFitaNFCe* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                                      TTipoEnvioNFCe TipoEnvio)
{
    return m_operacoesCFe.EnviarCFeSAT(id_Cupom, mmFita, FormaEmissaoSelecionada, TipoEnvio);
}

bool TF_eDoc::ReenviarCFe(double idCupom, TFitaNFCe* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                          const QString& UserName, TTipoEnvioNFCe TipoEnvio)
{
    return m_operacoesCFe.ReenviarCFe(idCupom, mmFita, FormaEmissaoSelecionada, UserName, TipoEnvio);
}

void TF_eDoc::CancelarCFe(double id_Cupom, const QString& chave_Acesso, const QString& Justificativa, TFitaNFCe* mmFita,
                          const QString& UserName, TTipoEnvioNFCe TipoEnvio)
{
    m_operacoesCFe.CancelarCFe(id_Cupom, chave_Acesso, Justificativa, mmFita, UserName, TipoEnvio);
}

}  // namespace zelva::edoc
