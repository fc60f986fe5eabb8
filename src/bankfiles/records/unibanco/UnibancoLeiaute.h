#pragma once

#include "frame/layout/RecordKind.h"

// The record tables of Unibanco's payment remittance, 320 positions: the
// header, one detail per modality ("2" records, and the "1" record of
// modality 30) and the trailer. The bank's return is another layout of 500
// positions, so the return reader keeps its own tables.
namespace zelva::unibanco::leiaute {

using layout::RecordKind;

[[nodiscard]] const RecordKind& header();
[[nodiscard]] const RecordKind& detalhe31();  // boleto by its bar code
[[nodiscard]] const RecordKind& detalhe30();  // record "1": boleto by its tracking data
[[nodiscard]] const RecordKind& detalhe07();  // tax with bar code
[[nodiscard]] const RecordKind& detalhe06();  // DARF
[[nodiscard]] const RecordKind& detalhe05();  // DARF simples
[[nodiscard]] const RecordKind& detalhe04();  // payment order
[[nodiscard]] const RecordKind& detalhe03();  // DOC/TED to an ordered account
[[nodiscard]] const RecordKind& detalhe02();  // DOC/TED
[[nodiscard]] const RecordKind& detalhe01();  // credit in account
[[nodiscard]] const RecordKind& trailer();

}  // namespace zelva::unibanco::leiaute
