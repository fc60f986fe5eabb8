#pragma once

#include "frame/layout/RecordKind.h"

// The record tables of Citibank's payment file: one PAY record of 600
// positions per item and one TRL record of 100; no header, no lotes.
namespace zelva::citibank::leiaute {

using layout::RecordKind;

[[nodiscard]] const RecordKind& pagamento();  // PAY
[[nodiscard]] const RecordKind& trailer();    // TRL

}  // namespace zelva::citibank::leiaute
