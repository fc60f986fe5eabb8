#pragma once

#include <QString>
#include <QStringList>

#include "bankfiles/payment/PaymentRun.h"
#include "bankfiles/records/FonteCampos.h"
#include "bankfiles/records/cnab240/Cnab240Registros.h"
#include "host/interface/HostObjects.h"
#include "platform/core/DateTime.h"

namespace zelva {

// The payment remittance file of the batch chosen on the host's sending
// form, in Banco Real's CNAB 240 layout (file version 040, density 00000):
// one lote per pair of service type and modality, A and B for credits, J
// for boletos, O (and W for the FGTS) for bills with a bar code, N for the
// taxes without one. The rejection log is emptied before the items are
// checked.
void GeraPagamentoEletronicoReal(TF_Enviar_Pagamento_Banco*& F_Enviar_Pagamento_Banco,
                                 TF_Enviar_Pagamento_Banco_Senha* F_Enviar_Pagamento_Banco_Senha);

namespace cnab240 {

[[nodiscard]] const PaymentWriter& EscritorReal();

// The writer's checks of every item: what the file could not carry whole.
[[nodiscard]] QStringList VerificaItemReal(const remessa::FonteCampos& item);

// Positions 14-16 of the lote header: "010" for bills and taxes, "030" for
// every other lote.
[[nodiscard]] QString VersaoLoteReal(const QString& modalidade);

// Positions 18-61 of segment J: the boleto's bar code from its parts, or,
// without VALOR_DOCUMENTO, rebuilt with the factor of its due date
// (DATA_VENCIMENTO_SEM_FORMATO) through the one due-factor routine.
[[nodiscard]] QString CodigoBarrasReal(const remessa::FonteCampos& item);

// Positions 33-52 of both headers: agency in 4, account in 7, then "PG".
[[nodiscard]] QString ConvenioReal(const remessa::FonteCampos& parametro);

// An item's amounts on the batch's payment date, by the rule the Pagfor,
// Safra, Unibanco and Citibank files share; the item value (the title's
// face value) is ValoresItem::nominal.
[[nodiscard]] ValoresItem ValoresItemReal(const remessa::FonteCampos& item, TDateTime dataPagamento);

}  // namespace cnab240
}  // namespace zelva
