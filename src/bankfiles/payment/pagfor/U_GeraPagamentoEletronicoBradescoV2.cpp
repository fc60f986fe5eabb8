/*
 * Runs the shared Pagfor writer for bank 237 with Fornecedor as the person paid.
 */
#include "bankfiles/payment/pagfor/U_GeraPagamentoEletronicoBradescoV2.h"

#include "bankfiles/payment/pagfor/EscritorPagfor.h"
#include "host/interface/Exports.h"

namespace zelva {

void GeraPagamentoEletronicoBradescoV2(TF_Enviar_Pagamento_Banco*& F_Enviar_Pagamento_Banco,
                                       TF_Enviar_Pagamento_Banco_Senha* F_Enviar_Pagamento_Banco_Senha)
{
    static const PaymentWriter escritor = pagfor::EscritorPagfor(pagfor::PessoaPaga::Fornecedor);
    ExecutaPagamentoEletronico("GeraPagamentoEletronicoBradescoV2", escritor, F_Enviar_Pagamento_Banco,
                               F_Enviar_Pagamento_Banco_Senha);
}

}  // namespace zelva

// Bank number and layout text equal those of the bradesco export, so the first argument and the
// function are what set this one apart.
ZELVA_PAYMENT_EXPORT(bradesco_v2, 237, "CNAB 500", zelva::GeraPagamentoEletronicoBradescoV2)
