/*
 * Runs the shared Pagfor writer for bank 237 with FavorecidoOuFornecedor as the person paid.
 */
#include "bankfiles/payment/pagfor/U_GeraPagamentoEletronicoBradesco.h"

#include "bankfiles/payment/pagfor/EscritorPagfor.h"
#include "host/interface/Exports.h"

namespace zelva {

void GeraPagamentoEletronicoBradesco(TF_Enviar_Pagamento_Banco*& F_Enviar_Pagamento_Banco,
                                     TF_Enviar_Pagamento_Banco_Senha* F_Enviar_Pagamento_Banco_Senha)
{
    // Built on the first call and reused by later ones, which is possible because the payee choice
    // is fixed for this entry point.
    static const PaymentWriter escritor = pagfor::EscritorPagfor(pagfor::PessoaPaga::FavorecidoOuFornecedor);
    ExecutaPagamentoEletronico("GeraPagamentoEletronicoBradesco", escritor, F_Enviar_Pagamento_Banco,
                               F_Enviar_Pagamento_Banco_Senha);
}

}  // namespace zelva

ZELVA_PAYMENT_EXPORT(bradesco, 237, "CNAB 500", zelva::GeraPagamentoEletronicoBradesco)
