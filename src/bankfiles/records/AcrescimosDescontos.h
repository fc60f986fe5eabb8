#pragma once

#include <cstdint>

#include "bankfiles/records/FonteCampos.h"
#include "platform/core/DateTime.h"

namespace zelva::remessa {

// What a title item adds to and takes from its gross amount, in cents, by
// the rules the Pagfor, Safra, Unibanco and Citibank files share. A transfer
// (TIPO "T") has neither.
struct AcrescimosDescontos {
    std::int64_t acrescimos = 0;  // expenses or fine, then interest or fine
    std::int64_t descontos = 0;   // rebate or dated discount, then daily discount
};

// The dated discount counts while DATA_DESCONTO1 is on or after the payment
// date; the daily discount while DATA_VENCIMENTO_ORIGINAL is, and runs from
// the payment date to the due date: it is the discount for paying that many
// days early, so it is counted from the day the bank pays, never from the
// day the file is written (which gave negative discounts for titles already
// past due when the file was made).
[[nodiscard]] AcrescimosDescontos CalculaAcrescimosDescontos(const FonteCampos& item, TDateTime dataPagamento);

}  // namespace zelva::remessa
