#pragma once

#include <QString>

#include "platform/database/Strings.h"

namespace zelva {

// The title-click ordering of the browse forms, as text. The field goes in
// as one quoted name (ColunaEntreAspas), so no text of a field can become
// more than a name.

// The older browse form's: the text from its last "/* Clausula ORDER BY */"
// outside parentheses on is replaced (a text without one is wrapped,
// "SELECT * FROM (", the text, ") X") by the marker and the order by the
// field. Toggling, the
// order is ascending unless the text already orders ascending by this
// field, then descending, each marked by its comment (ASC /* ORDER ASC */);
// without toggling it is the bare name.
[[nodiscard]] QString TextoCliqueTitulo(const QString& sqlText, const QString& fieldName, bool alterna);

// The newer browse form's, on the lines: the last ORDER BY marker line (not
// the first line) and every line after it go; the WHERE marker is added
// when the text has none; then the ORDER BY marker and the order by the
// field, followed by the direction when one is given ("ASC", "DESC").
void OrdenaCliqueTitulo(TStrings& sql, const QString& fieldName, const QString& direcao = QString());

}  // namespace zelva
