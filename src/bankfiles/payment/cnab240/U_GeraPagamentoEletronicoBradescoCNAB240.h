#pragma once

#include <QString>
#include <QStringList>

#include "bankfiles/payment/PaymentRun.h"
#include "bankfiles/records/FonteCampos.h"
#include "host/interface/HostObjects.h"

namespace zelva {

// The payment remittance file of the batch chosen on the host's sending
// form, in Bradesco's CNAB 240 layout (file version 089, density 01600),
// PIX lotes and taxes included.
void GeraPagamentoEletronicoBradescoCNAB240(TF_Enviar_Pagamento_Banco*& F_Enviar_Pagamento_Banco,
                                            TF_Enviar_Pagamento_Banco_Senha* F_Enviar_Pagamento_Banco_Senha);

namespace cnab240 {

[[nodiscard]] const PaymentWriter& EscritorBradescoCNAB240();

// The writer's own checks of one item, in their order: the rejection
// messages, none when the item may be written.
[[nodiscard]] QStringList VerificaItemBradescoCNAB240(const remessa::FonteCampos& item);

// Positions 18-20 of segment A: the clearing house by modality and payee bank.
[[nodiscard]] QString CamaraBradesco(const QString& modalidade, const QString& bancoFornecedor);

}  // namespace cnab240
}  // namespace zelva
