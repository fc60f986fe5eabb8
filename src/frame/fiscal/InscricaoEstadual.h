#pragma once

#include <QString>

namespace zelva {

// Checks a state tax registration (inscrição estadual) against the check
// digits of its state: 0 when valid, 1 when not (the callers test for 1).
// "ISENTO" (upper case, blanks around allowed) is valid in every state.
// Dots, dashes, slashes and blanks are ignored; only digits and the "P" that
// leads São Paulo's rural producers are kept. Each state's registrations
// have their length or lengths, bare or masked (where a state pads its
// numbers with zeros on the left, up to the padded length); any other, and
// a state code other than the 27 units (upper case), is invalid.
[[nodiscard]] int ValidaInscricaoEstadual(const QString& inscricao, const QString& uf);

}  // namespace zelva
