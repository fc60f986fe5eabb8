#pragma once

#include "bankfiles/payment/PaymentRun.h"
#include "host/interface/HostObjects.h"

namespace zelva {

// The Unibanco 320-position remittance file of the batch chosen on the
// host's sending form.
void GeraPagamentoEletronicoUnibanco(TF_Enviar_Pagamento_Banco*& F_Enviar_Pagamento_Banco,
                                     TF_Enviar_Pagamento_Banco_Senha* F_Enviar_Pagamento_Banco_Senha);

namespace unibanco {
// The writer as the payment run takes it.
[[nodiscard]] PaymentWriter EscritorUnibanco();
}  // namespace unibanco

}  // namespace zelva
