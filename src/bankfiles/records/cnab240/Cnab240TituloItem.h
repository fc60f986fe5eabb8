#pragma once

#include <cstdint>

#include <QString>
#include <QStringList>

#include "bankfiles/records/FonteCampos.h"
#include "platform/core/DateTime.h"

// What the Itau and Santander CNAB 240 writers take alike from a title
// item: its checks before writing and its amounts split as their segments
// carry them.
namespace zelva::cnab240 {

// Concessionaires, municipal taxes and the like (13, 19, 28): paid by the
// digitable line of their bill.
[[nodiscard]] bool ModalidadeLinhaDigitavel(const QString& modalidade);

// The checks of a title item (TIPO "D"), made before the run's check of an
// empty modality: its modality and service type, which name its lote, and
// the digitable line of a bill.
[[nodiscard]] QStringList VerificaTituloLote(const remessa::FonteCampos& item);

// An item's amounts in cents, the additions and deductions each in two.
struct ValoresTitulo {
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
[[nodiscard]] ValoresTitulo ValoresTituloItem(const remessa::FonteCampos& item, TDateTime dataPagamento,
                                              TDateTime hoje);

}  // namespace zelva::cnab240
