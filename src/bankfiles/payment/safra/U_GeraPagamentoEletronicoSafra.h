#pragma once

#include "bankfiles/payment/PaymentRun.h"
#include "host/interface/HostObjects.h"

namespace zelva {

// The Safra CNAB 400 remittance file of the batch chosen on the host's
// sending form.
void GeraPagamentoEletronicoSafra(TF_Enviar_Pagamento_Banco*& F_Enviar_Pagamento_Banco,
                                  TF_Enviar_Pagamento_Banco_Senha* F_Enviar_Pagamento_Banco_Senha);

namespace safra {
// The writer as the payment run takes it.
[[nodiscard]] PaymentWriter EscritorSafra();
}  // namespace safra

}  // namespace zelva
