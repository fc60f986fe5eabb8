#pragma once

#include "frame/layout/RecordKind.h"

// Itau's CNAB 240 payment records (file version 080, lote version 040):
// the same records as the shared tables in name, laid out the bank's own
// way field by field.
namespace zelva::cnab240::leiaute::itau {

using layout::RecordKind;

[[nodiscard]] const RecordKind& headerArquivo();
[[nodiscard]] const RecordKind& headerLote();
// 18-43 is the payee's block (PIX clearing, another bank's account or an
// Itau account), which the writer lays out by its variant.
[[nodiscard]] const RecordKind& segmentoA();
[[nodiscard]] const RecordKind& segmentoB();
// B after a tax's N: the supplier's address, and for the GARE its telephone,
// additions and fees.
[[nodiscard]] const RecordKind& segmentoBTributo();
[[nodiscard]] const RecordKind& segmentoJ();
[[nodiscard]] const RecordKind& segmentoJ52();     // the drawer (30, 31)
[[nodiscard]] const RecordKind& segmentoJ52Pix();  // QR code and key (47)
[[nodiscard]] const RecordKind& segmentoO();
[[nodiscard]] const RecordKind& segmentoNGps();        // 17
[[nodiscard]] const RecordKind& segmentoNDarf();       // 16
[[nodiscard]] const RecordKind& segmentoNDarfSimples();  // 18
[[nodiscard]] const RecordKind& segmentoNGare();       // 22
[[nodiscard]] const RecordKind& segmentoNIpva();       // 25 IPVA, 27 DPVAT
// The lote trailer's totals by the form of its items: A and J, O, taxes.
[[nodiscard]] const RecordKind& trailerLoteAJ();
[[nodiscard]] const RecordKind& trailerLoteO();
[[nodiscard]] const RecordKind& trailerLoteN();
[[nodiscard]] const RecordKind& trailerArquivo();

}  // namespace zelva::cnab240::leiaute::itau
