#pragma once

#include <initializer_list>
#include <vector>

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
// J-52 of a PIX lote: the QR code and the key in place of the drawer.
[[nodiscard]] const RecordKind& segmentoJ52Pix();
[[nodiscard]] const RecordKind& segmentoO();
[[nodiscard]] const RecordKind& segmentoW();
// Segment N: the taxes' own fields at 135-230 differ by the lote's modality.
[[nodiscard]] const RecordKind& segmentoNDarf();         // 16
[[nodiscard]] const RecordKind& segmentoNGps();          // 17
[[nodiscard]] const RecordKind& segmentoNDarfSimples();  // 18
[[nodiscard]] const RecordKind& segmentoNDarj();         // 21
[[nodiscard]] const RecordKind& segmentoNGare();         // 22, 23, 24
// Bradesco's own forms: the lote header carries its agreement code as
// text; A and B leave blank the Pic 9 fields it has nothing
// for (the payee's account of a PIX transfer, the DOC and TED purposes, the
// centralising unit); B of a PIX lote carries the key; W the revenue and
// the FGTS identifier before the seal.
[[nodiscard]] const RecordKind& headerLoteBradesco();
[[nodiscard]] const RecordKind& segmentoABradesco();
[[nodiscard]] const RecordKind& segmentoBBradesco();
[[nodiscard]] const RecordKind& segmentoBPix();
[[nodiscard]] const RecordKind& segmentoWBradesco();
[[nodiscard]] const RecordKind& trailerLote();
[[nodiscard]] const RecordKind& trailerArquivo();

// The fields of a detail segment laid out as every one is: bank, lote, "3",
// the record's number and the segment's letter at 1-14, then the segment's
// own fields, then the occurrence codes at 231-240 (for the tables of the
// segments a bank returns that no writer of ours writes).
[[nodiscard]] std::vector<layout::Field> detalhe(const char* segmento, std::initializer_list<layout::Field> proprios);

}  // namespace zelva::cnab240::leiaute
