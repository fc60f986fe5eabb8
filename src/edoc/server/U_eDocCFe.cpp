#include "edoc/server/U_eDoc.h"

// The point of sale's CF-e entries of the manager. A CF-e reads its coupon
// on the connection the consumer-note set-up chose for the point of sale.
namespace zelva::edoc {

TRetornoManager TF_eDoc::EnviarCFeSAT(double id_Cupom, TFitaNFCe* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                                      TTipoEnvioNFCe TipoEnvio)
{
    m_operacoesCFe.tipoConexao = m_operacoesNFCe.FtipoConexao;
    return m_operacoesCFe.EnviarCFeSAT(id_Cupom, mmFita, FormaEmissaoSelecionada, TipoEnvio);
}

bool TF_eDoc::ReenviarCFe(double idCupom, TFitaNFCe* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                          const QString& UserName, TTipoEnvioNFCe TipoEnvio)
{
    m_operacoesCFe.tipoConexao = m_operacoesNFCe.FtipoConexao;
    return m_operacoesCFe.ReenviarCFe(idCupom, mmFita, FormaEmissaoSelecionada, UserName, TipoEnvio);
}

void TF_eDoc::CancelarCFe(double id_Cupom, const QString& chave_Acesso, const QString& Justificativa, TFitaNFCe* mmFita,
                          const QString& UserName, TTipoEnvioNFCe TipoEnvio)
{
    m_operacoesCFe.tipoConexao = m_operacoesNFCe.FtipoConexao;
    m_operacoesCFe.CancelarCFe(id_Cupom, chave_Acesso, Justificativa, mmFita, UserName, TipoEnvio);
}

}  // namespace zelva::edoc
