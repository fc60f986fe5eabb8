#include "library/NotYetBuilt.h"

#include "platform/core/Errors.h"

namespace zelva {
namespace {

[[noreturn]] void naoDisponivel(const char* rotina, const char* oque)
{
    throw Exception(QString::fromUtf8(rotina) + QStringLiteral(": ") + QString::fromUtf8(oque)
                    + QStringLiteral(" ainda não está disponível nesta versão da biblioteca."));
}

}  // namespace

void GeraPagamentoEletronicoSafra(TF_Enviar_Pagamento_Banco*&, TF_Enviar_Pagamento_Banco_Senha*)
{
    naoDisponivel("GeraPagamentoEletronicoSafra", "o gerador de remessa deste banco");
}

void GeraPagamentoEletronicoBradescoCNAB240(TF_Enviar_Pagamento_Banco*&, TF_Enviar_Pagamento_Banco_Senha*)
{
    naoDisponivel("GeraPagamentoEletronicoBradescoCNAB240", "o gerador de remessa deste banco");
}

void GeraPagamentoEletronicoBrasil(TF_Enviar_Pagamento_Banco*&, TF_Enviar_Pagamento_Banco_Senha*)
{
    naoDisponivel("GeraPagamentoEletronicoBrasil", "o gerador de remessa deste banco");
}

void GeraPagamentoEletronicoCitiBank(TF_Enviar_Pagamento_Banco*&, TF_Enviar_Pagamento_Banco_Senha*)
{
    naoDisponivel("GeraPagamentoEletronicoCitiBank", "o gerador de remessa deste banco");
}

void GeraPagamentoEletronicoHSBC(TF_Enviar_Pagamento_Banco*&, TF_Enviar_Pagamento_Banco_Senha*)
{
    naoDisponivel("GeraPagamentoEletronicoHSBC", "o gerador de remessa deste banco");
}

void GeraPagamentoEletronicoItau(TF_Enviar_Pagamento_Banco*&, TF_Enviar_Pagamento_Banco_Senha*)
{
    naoDisponivel("GeraPagamentoEletronicoItau", "o gerador de remessa deste banco");
}

void GeraPagamentoEletronicoReal(TF_Enviar_Pagamento_Banco*&, TF_Enviar_Pagamento_Banco_Senha*)
{
    naoDisponivel("GeraPagamentoEletronicoReal", "o gerador de remessa deste banco");
}

void GeraPagamentoEletronicoUnibanco(TF_Enviar_Pagamento_Banco*&, TF_Enviar_Pagamento_Banco_Senha*)
{
    naoDisponivel("GeraPagamentoEletronicoUnibanco", "o gerador de remessa deste banco");
}

void GeraPagamentoEletronicoSantander(TF_Enviar_Pagamento_Banco*&, TF_Enviar_Pagamento_Banco_Senha*)
{
    naoDisponivel("GeraPagamentoEletronicoSantander", "o gerador de remessa deste banco");
}

void ImprimeBoletosNotaSaidaBancoDoBrasil(TDataSet*&, TRDprint*&)
{
    naoDisponivel("ImprimeBoletosNotaSaidaBancoDoBrasil", "a impressão destes boletos");
}

void ImprimeBoletosNotaSaidaBradesco(TDataSet*&, TRDprint*&)
{
    naoDisponivel("ImprimeBoletosNotaSaidaBradesco", "a impressão destes boletos");
}

void ImprimeBoletosNotaSaidaCredinosp(TDataSet*&, TRDprint*&)
{
    naoDisponivel("ImprimeBoletosNotaSaidaCredinosp", "a impressão destes boletos");
}

void ImprimeBoletosNotaSaidaReal(TDataSet*&, TRDprint*&)
{
    naoDisponivel("ImprimeBoletosNotaSaidaReal", "a impressão destes boletos");
}

void ImprimeBoletoGorvale(TDataSet*&, TRDprint*&)
{
    naoDisponivel("ImprimeBoletoGorvale", "a impressão destes boletos");
}

void ImprimeDuplicataLunquavert(TF_Nota_Saida*&)
{
    naoDisponivel("ImprimeDuplicataLunquavert", "a impressão destas duplicatas");
}

void ImprimeDuplicataVordalina(TF_Nota_Saida*&)
{
    naoDisponivel("ImprimeDuplicataVordalina", "a impressão destas duplicatas");
}

QDialog* CriaF_AprovacaoTituloPagar()
{
    naoDisponivel("TF_AprovacaoTituloPagar", "a tela de aprovação de títulos a pagar");
}

QDialog* CriaF_Impressao_Cheque_Pevrona()
{
    naoDisponivel("TF_Impressao_Cheque_Pevrona", "a tela de impressão de cheques");
}

}  // namespace zelva
