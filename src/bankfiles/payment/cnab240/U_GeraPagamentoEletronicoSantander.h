#pragma once

#include <QStringList>

#include "bankfiles/payment/PaymentRun.h"
#include "bankfiles/records/FonteCampos.h"
#include "host/interface/HostObjects.h"

namespace zelva {

// The payment remittance file of the batch chosen on the host's sending
// form, in Santander's CNAB 240 layout: one lote per pair of service type
// and modality, the segments each modality calls for, a ".TXT" file.
void GeraPagamentoEletronicoSantander(TF_Enviar_Pagamento_Banco*& F_Enviar_Pagamento_Banco,
                                      TF_Enviar_Pagamento_Banco_Senha* F_Enviar_Pagamento_Banco_Senha);

namespace cnab240 {

[[nodiscard]] const PaymentWriter& EscritorSantander();

// The writer's checks of every item, after the run's own: what the file
// could not carry whole is refused here, so nothing is left out of a file
// the batch is then marked sent by.
[[nodiscard]] QStringList VerificaItemSantander(const remessa::FonteCampos& item,
                                                const remessa::FonteCampos& parametro);

}  // namespace cnab240
}  // namespace zelva
