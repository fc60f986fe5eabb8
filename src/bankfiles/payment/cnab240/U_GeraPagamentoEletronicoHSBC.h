#pragma once

#include <QString>
#include <QStringList>

#include "bankfiles/payment/PaymentRun.h"
#include "bankfiles/records/FonteCampos.h"
#include "host/interface/HostObjects.h"

namespace zelva {

// The payment remittance file of the batch chosen on the host's sending
// form, in HSBC's CNAB 240 layout (file and lote version 020, density
// 01600): bills with a bar code (30, 31) in segment J, every other modality
// the bank pays in segments A and B, and D after them for the INSS (34).
void GeraPagamentoEletronicoHSBC(TF_Enviar_Pagamento_Banco*& F_Enviar_Pagamento_Banco,
                                 TF_Enviar_Pagamento_Banco_Senha* F_Enviar_Pagamento_Banco_Senha);

namespace cnab240 {

[[nodiscard]] const PaymentWriter& EscritorHSBC();

// The writer's own checks of one item, in their order: the rejection
// messages, none when the item may be written.
[[nodiscard]] QStringList VerificaItemHSBC(const remessa::FonteCampos& item);

}  // namespace cnab240
}  // namespace zelva
