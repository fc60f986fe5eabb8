#pragma once

#include "frame/layout/RecordKind.h"

// Santander's CNAB 240 payment records (file version 060, lote versions 031,
// 030 and 010): the FEBRABAN records as this bank fills them, with its
// agreement code of 20 digits in both headers, its own segment I for the
// credit order "OCT identificada", and the company's code at the bank where
// the other banks put the bank's own number. Segment J-52 and the lote
// trailer are the shared tables.
namespace zelva::cnab240::leiaute::santander {

using layout::RecordKind;

[[nodiscard]] const RecordKind& headerArquivo();
[[nodiscard]] const RecordKind& headerLote();
[[nodiscard]] const RecordKind& segmentoA();
[[nodiscard]] const RecordKind& segmentoB();
[[nodiscard]] const RecordKind& segmentoI();
[[nodiscard]] const RecordKind& segmentoJ();
[[nodiscard]] const RecordKind& segmentoO();
[[nodiscard]] const RecordKind& segmentoNGps();          // 17
[[nodiscard]] const RecordKind& segmentoNDarf();         // 16
[[nodiscard]] const RecordKind& segmentoNDarfSimples();  // 18
[[nodiscard]] const RecordKind& segmentoNGare();         // 22, 23, 24
[[nodiscard]] const RecordKind& segmentoNVeiculo();      // 25 IPVA, 26 licensing, 27 DPVAT
[[nodiscard]] const RecordKind& trailerArquivo();

}  // namespace zelva::cnab240::leiaute::santander
