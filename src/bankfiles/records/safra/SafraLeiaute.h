#pragma once

#include "frame/layout/RecordKind.h"

// The record tables of Safra's supplier-payment file, 400 positions: the
// header that the remittance and the bank's return share (the return reader
// reads its kind, its remittance/return mark and the bank code from this
// table), the detail in its three forms and the trailer. The return's detail
// is another record (the bank's occurrence codes stand where the remittance
// has the payment form and the amounts), so the reader keeps its own.
namespace zelva::safra::leiaute {

using layout::RecordKind;

[[nodiscard]] const RecordKind& header();
// Positions 143-394 of the detail by the item's group.
[[nodiscard]] const RecordKind& detalheTransferencia();  // CC, DOC, TED
[[nodiscard]] const RecordKind& detalheCheque();         // CHQ
[[nodiscard]] const RecordKind& detalheCobranca();       // any other: a bill
[[nodiscard]] const RecordKind& trailer();

}  // namespace zelva::safra::leiaute
