#pragma once

#include "frame/layout/RecordKind.h"

// The record tables of the CNAB 240 payment files, written by the payment
// writers and read back by the return readers: the bank's return carries the
// same records with its occurrence codes at 231-240.
namespace zelva::cnab240::leiaute {

using layout::RecordKind;

[[nodiscard]] const RecordKind& headerArquivo();
[[nodiscard]] const RecordKind& headerLote();
[[nodiscard]] const RecordKind& segmentoA();
[[nodiscard]] const RecordKind& segmentoB();
[[nodiscard]] const RecordKind& segmentoJ();
[[nodiscard]] const RecordKind& segmentoJ52();
[[nodiscard]] const RecordKind& segmentoO();
[[nodiscard]] const RecordKind& segmentoW();
// Segment N: the taxes' own fields at 135-230 differ by the lote's modality.
[[nodiscard]] const RecordKind& segmentoNDarf();         // 16
[[nodiscard]] const RecordKind& segmentoNGps();          // 17
[[nodiscard]] const RecordKind& segmentoNDarfSimples();  // 18
[[nodiscard]] const RecordKind& trailerLote();
[[nodiscard]] const RecordKind& trailerArquivo();

}  // namespace zelva::cnab240::leiaute
