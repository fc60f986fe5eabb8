#pragma once

#include "bankfiles/payment/PaymentRun.h"
#include "host/interface/HostObjects.h"

namespace zelva {

// The Citibank remittance file (PAY and TRL records) of the batch chosen on
// the host's sending form.
void GeraPagamentoEletronicoCitiBank(TF_Enviar_Pagamento_Banco*& F_Enviar_Pagamento_Banco,
                                     TF_Enviar_Pagamento_Banco_Senha* F_Enviar_Pagamento_Banco_Senha);

namespace citibank {
// The writer as the payment run takes it.
[[nodiscard]] PaymentWriter EscritorCitibank();
}  // namespace citibank

}  // namespace zelva
