#pragma once

#include <cstdint>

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

// The writer's own checks, in their order: of a title item (TIPO "D"),
// before the run's check of an empty modality, and of every item after it.
[[nodiscard]] QStringList VerificaTituloItau(const remessa::FonteCampos& item);
[[nodiscard]] QStringList VerificaItemItau(const remessa::FonteCampos& item);

// An item's amounts in cents, as Itau's records carry them.
struct ValoresItau {
    std::int64_t bruto = 0;       // VALOR_BRUTO: the amount due, what is paid
    std::int64_t acrescimo1 = 0;  // charges, or the fine of a late title
    std::int64_t acrescimo2 = 0;  // the fine or the interest that follows
    std::int64_t abatimento = 0;  // the rebate, or a dated discount in its place
    std::int64_t desconto = 0;    // the discount beside a rebate, or the daily one
    [[nodiscard]] std::int64_t acrescimos() const { return acrescimo1 + acrescimo2; }
    [[nodiscard]] std::int64_t deducoes() const { return abatimento + desconto; }
    // The title's face value: what is due less additions, plus deductions.
    [[nodiscard]] std::int64_t titulo() const { return bruto - acrescimos() + deducoes(); }
};

// Additions and deductions of an item on the batch's payment date; the daily
// discount runs from today (the server's date) to the due date. A transfer
// has none.
[[nodiscard]] ValoresItau ValoresItemItau(const remessa::FonteCampos& item, TDateTime dataPagamento,
                                          TDateTime hoje);

// Positions 18-43 of segment A: the PIX clearing, another bank's account or
// an Itau account, by modality and payee bank.
[[nodiscard]] QString ContaFavorecidoItau(const QString& modalidade, const remessa::FonteCampos& item);

}  // namespace cnab240
}  // namespace zelva
