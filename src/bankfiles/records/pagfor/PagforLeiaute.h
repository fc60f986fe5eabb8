#pragma once

#include "frame/layout/RecordKind.h"

// The record tables of the Bradesco Pagfor 500 file, written by the Pagfor
// writers and read back by the Pagfor return reader: the bank returns the
// same records with its occurrence codes at 279-288.
namespace zelva::pagfor::leiaute {

using layout::RecordKind;

[[nodiscard]] const RecordKind& header();
// The transaction record. Positions 374-413 hold complementary information
// laid out by the item's modality, hence four tables that share the rest.
[[nodiscard]] const RecordKind& transacao();                 // one field of 40 at 374-413
[[nodiscard]] const RecordKind& transacaoDocTed();           // 03, 07, 08
[[nodiscard]] const RecordKind& transacaoCodigoBarras();     // 31
[[nodiscard]] const RecordKind& transacaoTituloOutroBanco(); // 30 with a bank other than 237
[[nodiscard]] const RecordKind& trailer();

}  // namespace zelva::pagfor::leiaute
