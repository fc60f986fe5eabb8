#pragma once

#include <QStringList>
#include <vector>

namespace zelva {

// The reference number the button proposes: the first missing from the
// run 1, 2, 3, ... of the stored numbers, read in ascending order (1, 2
// and 4 give 3; none gives 1; a number repeated counts once).
[[nodiscard]] long long ProximaReferenciaNumerica(const std::vector<long long>& guardadasEmOrdem);

// The kinds of reference ('P' personal, 'C' commercial) a worker linked
// to an owner record still lacks: the messages to show, the personal one
// first.
[[nodiscard]] QStringList ReferenciasQueFaltam(bool temPessoal, bool temComercial);

}  // namespace zelva
