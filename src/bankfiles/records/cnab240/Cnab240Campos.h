#pragma once

#include <initializer_list>
#include <vector>

#include "frame/layout/RecordKind.h"

// The parts that the CNAB 240 record tables of every bank share, for the
// tables to be put together from them.
namespace zelva::cnab240::leiaute::campos {

using Fields = std::vector<layout::Field>;

[[nodiscard]] Fields joined(std::initializer_list<Fields> parts);
// Positions 1-14 of every detail record: bank, lote, "3", the record's
// number in the lote and the segment's letter.
[[nodiscard]] Fields inicioDetalhe(const char* segmento);
// The bank's return codes at 231-240, blank in the remittance.
extern const Fields kOcorrencias;

}  // namespace zelva::cnab240::leiaute::campos
