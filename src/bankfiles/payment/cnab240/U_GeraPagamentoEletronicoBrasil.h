#pragma once

#include <QString>
#include <QStringList>

#include "bankfiles/payment/PaymentRun.h"
#include "bankfiles/records/FonteCampos.h"
#include "host/interface/HostObjects.h"

namespace zelva {

// The payment remittance file of the batch chosen on the host's sending
// form, in Banco do Brasil's CNAB 240 layout (file version 030, density
// 00000, lote version 020, the agreement code with the product 0126).
void GeraPagamentoEletronicoBrasil(TF_Enviar_Pagamento_Banco*& F_Enviar_Pagamento_Banco,
                                   TF_Enviar_Pagamento_Banco_Senha* F_Enviar_Pagamento_Banco_Senha);

namespace cnab240 {

[[nodiscard]] const PaymentWriter& EscritorBrasil();

// The bank's checks of a title item (TIPO "D"): the modality against the
// lote's service type (FINALIDADE_DOC), and a boleto's free field.
[[nodiscard]] QStringList VerificaTituloBrasil(const remessa::FonteCampos& item);
// What every item needs for the file to carry it: a modality this layout
// writes, a DARF Simples' gross revenue, a due date the rebuilt bar code's
// factor can name.
[[nodiscard]] QStringList VerificaItemBrasil(const remessa::FonteCampos& item);

}  // namespace cnab240
}  // namespace zelva
