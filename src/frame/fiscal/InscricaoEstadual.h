#pragma once

#include <QString>

namespace zelva {

// Checks a state tax registration (inscrição estadual) against the check
// digits of its state: 0 when valid, 1 when not (the callers test for 1).
// "ISENTO" (upper case, blanks around allowed) is valid in every state.
// Dots, dashes, slashes and blanks are ignored; only digits and the "P" of
// São Paulo's rural producers are kept. A state code other than the 27
// units (upper case), a Bahia registration of other than 8 or 9 digits, a
// São Paulo one of other than 12 or 13 characters and a Pernambuco one of
// other than 9 or 14 digits are invalid: no rule would accept them.
[[nodiscard]] int ValidaInscricaoEstadual(const QString& inscricao, const QString& uf);

}  // namespace zelva
