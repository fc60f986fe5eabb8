#pragma once

#include <QString>

namespace zelva::edoc {

// The authority's code of a card's brand (tBand) from the name the point of
// sale knows the card by: the first brand of the published table whose
// name appears anywhere in the upper-cased name ("AMERICAN ... EXPRESS"
// with any text between the words), "99" for none. A name holding two
// brands takes the one that comes first in the table (VISA before
// HIPERCARD, HIPERCARD before HIPER).
[[nodiscard]] QString BandeiraCartao(const QString& nome);

}  // namespace zelva::edoc
