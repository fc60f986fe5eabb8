#pragma once

#include <cstdint>

#include <QString>
#include <QStringList>

#include "bankfiles/records/FonteCampos.h"
#include "platform/core/DateTime.h"

// The Bradesco Pagfor 500 file: a header, one transaction record per item,
// a trailer, each 500 positions. The two writers of this layout differ only
// in whom they name as the person paid.
namespace zelva::pagfor {

using remessa::FonteCampos;

// Whom positions 2-95 of the transaction record name.
enum class PessoaPaga {
    // The modality's payee when it has one (RAZAO_SOCIAL_FAVORECIDO), without
    // address; otherwise the supplier.
    FavorecidoOuFornecedor,
    // Always the supplier, with address and postal code.
    Fornecedor,
};

// An item's amounts in cents, as the transaction record writes them.
struct ValoresPagfor {
    std::int64_t acrescimos = 0;  // A: expenses or fine, interest or fine
    std::int64_t descontos = 0;   // D: rebate or discount, second discount
    std::int64_t bruto = 0;       // VALOR_BRUTO, the payment value
    std::int64_t documento = 0;   // 195-204
    // 220-234: D when positive; 235-249: A only when there is no discount.
    [[nodiscard]] std::int64_t campoDesconto() const { return descontos > 0 ? descontos : 0; }
    [[nodiscard]] std::int64_t campoAcrescimo() const
    {
        return descontos <= 0 && acrescimos > 0 ? acrescimos : 0;
    }
};

// The amounts of an item for the batch's payment date. The daily discount
// runs from the payment date to the due date: it is the discount for paying
// that many days early, so it is counted from the day the bank pays.
[[nodiscard]] ValoresPagfor ValoresItemPagfor(const FonteCampos& item, TDateTime dataPagamento);

// The writers' own checks of one item, in their order.
[[nodiscard]] QStringList VerificaItemPagfor(const FonteCampos& item);

// Record 1. gravacao is the date and time of writing.
[[nodiscard]] QString RegistroHeaderPagfor(const FonteCampos& parametro, const QString& numeroPagamento,
                                           TDateTime gravacao);
// The k-th transaction record carries the counter k + 1.
[[nodiscard]] QString RegistroTransacaoPagfor(const FonteCampos& item, const FonteCampos& parametro,
                                              const QString& dataPagamentoArquivo, const ValoresPagfor& v,
                                              int contador, PessoaPaga pessoa);
[[nodiscard]] QString RegistroTrailerPagfor(int quantidadeRegistros, std::int64_t totalCentavos,
                                            int sequencia);

}  // namespace zelva::pagfor
