#pragma once

#include "frame/layout/RecordKind.h"

// Banco do Brasil's CNAB 240 payment records: the shared tables where the
// bank's record is the same, these where it writes otherwise. The agreement
// code of both headers is followed by the bank's product "0126"; A leaves
// 218-229 blank and takes the payee's account as text, so that a payment
// order (10) can leave it blank; B is blank from 226; the taxes' revenue
// code (and the DARF's reference) are zero-filled numbers; the lote trailer
// carries the debit notice only for the boleto lotes.
namespace zelva::cnab240::leiaute::brasil {

using layout::RecordKind;

[[nodiscard]] const RecordKind& headerArquivo();
[[nodiscard]] const RecordKind& headerLote();
[[nodiscard]] const RecordKind& segmentoA();
[[nodiscard]] const RecordKind& segmentoB();
[[nodiscard]] const RecordKind& segmentoNDarf();         // 16
[[nodiscard]] const RecordKind& segmentoNGps();          // 17
[[nodiscard]] const RecordKind& segmentoNDarfSimples();  // 18
[[nodiscard]] const RecordKind& segmentoNDarj();         // 21
[[nodiscard]] const RecordKind& segmentoNGare();         // 22, 23, 24
[[nodiscard]] const RecordKind& trailerLote();

}  // namespace zelva::cnab240::leiaute::brasil
