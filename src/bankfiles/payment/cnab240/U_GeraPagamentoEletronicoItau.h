#pragma once

#include <QString>
#include <QStringList>

#include "bankfiles/payment/PaymentRun.h"
#include "bankfiles/records/FonteCampos.h"
#include "host/interface/HostObjects.h"
#include "platform/core/DateTime.h"

namespace zelva {

// The payment remittance file of the batch chosen on the host's sending
// form, in Itau's CNAB 240 layout: one lote per pair of service type and
// modality, the segments each modality calls for.
void GeraPagamentoEletronicoItau(TF_Enviar_Pagamento_Banco*& F_Enviar_Pagamento_Banco,
                                 TF_Enviar_Pagamento_Banco_Senha* F_Enviar_Pagamento_Banco_Senha);

namespace cnab240 {

[[nodiscard]] const PaymentWriter& EscritorItau();

// The writer's own check of every item, after the run's check of an empty
// modality; a title item is checked before it by VerificaTituloLote.
[[nodiscard]] QStringList VerificaItemItau(const remessa::FonteCampos& item);

// Positions 18-43 of segment A: the PIX clearing, another bank's account or
// an Itau account, by modality and payee bank.
[[nodiscard]] QString ContaFavorecidoItau(const QString& modalidade, const remessa::FonteCampos& item);

}  // namespace cnab240
}  // namespace zelva
