#pragma once

#include "frame/layout/RecordKind.h"

// The record tables of the collection files the boleto engine writes and
// reads: CNAB 400 of banks 341 and 653, CNAB 240 and CNAB 400 of bank 104.
// Text and numbers are fitted with the engine's field shaper (Formatar):
// trimmed, upper-cased, without accents, numbers keeping their last digits
// and text its first characters.
namespace zelva::boletos::leiaute {

using layout::RecordKind;

// CNAB 400, banks 341 and 653.
[[nodiscard]] const RecordKind& header400Itau();
[[nodiscard]] const RecordKind& detalhe400Itau();
// CNAB 400, bank 104.
[[nodiscard]] const RecordKind& header400Caixa();
[[nodiscard]] const RecordKind& detalhe400Caixa();
// The trailer of every CNAB 400 remittance.
[[nodiscard]] const RecordKind& trailer400();

// CNAB 240, bank 104.
[[nodiscard]] const RecordKind& headerArquivo240();
[[nodiscard]] const RecordKind& headerLote240();
[[nodiscard]] const RecordKind& segmentoP();
[[nodiscard]] const RecordKind& segmentoQ();
[[nodiscard]] const RecordKind& trailerLote240();
[[nodiscard]] const RecordKind& trailerArquivo240();
// What the engine reads of bank 104's CNAB 240 return: its headers are the
// remittance's, with "2" (return) at 143 and "T" at 9 of the lote header.
[[nodiscard]] const RecordKind& segmentoT();
[[nodiscard]] const RecordKind& segmentoU();

// What the engine reads of a CNAB 400 collection return: the header, and a
// title's record of banks 341/653 and of bank 104.
[[nodiscard]] const RecordKind& headerRetorno400();
[[nodiscard]] const RecordKind& detalheRetorno400Itau();
[[nodiscard]] const RecordKind& detalheRetorno400Caixa();

}  // namespace zelva::boletos::leiaute
