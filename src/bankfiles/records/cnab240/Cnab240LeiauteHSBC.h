#pragma once

#include "frame/layout/RecordKind.h"

// HSBC's CNAB 240 payment records (file and lote version 020): the shared
// records in name, laid out the bank's own way. The bank's return carries the
// same headers, so the return reader reads them through these tables too.
namespace zelva::cnab240::leiaute::hsbc {

using layout::RecordKind;

// 181 holds the return's confirmation kind; the remittance leaves it blank.
[[nodiscard]] const RecordKind& headerArquivo();
[[nodiscard]] const RecordKind& headerLote();
[[nodiscard]] const RecordKind& segmentoA();
[[nodiscard]] const RecordKind& segmentoB();
// The INSS contribution (modality 34), after segment B.
[[nodiscard]] const RecordKind& segmentoD();
// 18-61 is the bill's bar code in its parts.
[[nodiscard]] const RecordKind& segmentoJ();
// The lote trailer of a segment A lote, and of a segment J lote, which
// carries a quantity of currency at 43-57.
[[nodiscard]] const RecordKind& trailerLote();
[[nodiscard]] const RecordKind& trailerLoteJ();
[[nodiscard]] const RecordKind& trailerArquivo();

}  // namespace zelva::cnab240::leiaute::hsbc
