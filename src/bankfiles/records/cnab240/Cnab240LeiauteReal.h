#pragma once

#include "frame/layout/RecordKind.h"

// Banco Real's CNAB 240 payment records where they differ from the shared
// tables (file version 040, lote versions 010 and 030). The file header, B
// (Bradesco's, blank where the shared one has the centralising unit), O, W
// (Bradesco's), the DARF, GPS, DARF Simples and GARE forms of N and both
// trailers are the shared tables.
namespace zelva::cnab240::leiaute::real {

using layout::RecordKind;

// The agreement code at 33-52 as text, as in the file header.
[[nodiscard]] const RecordKind& headerLote();
// Blanks at 218-229, where the shared A has the DOC/TED purposes and the
// account kind.
[[nodiscard]] const RecordKind& segmentoA();
// Blanks at 223-224, where the shared J has the currency code.
[[nodiscard]] const RecordKind& segmentoJ();
// N of the vehicle taxes: 25 IPVA, 26 licensing, 27 DPVAT.
[[nodiscard]] const RecordKind& segmentoNVeiculo();
// N of the municipal taxes (19): the complement's four common fields only.
[[nodiscard]] const RecordKind& segmentoNMunicipal();

}  // namespace zelva::cnab240::leiaute::real
