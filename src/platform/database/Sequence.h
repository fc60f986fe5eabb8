#pragma once

#include <QString>

namespace zelva {

class TDatabase;

// The next value of an Oracle sequence, drawn on the database given. A name
// that is not an identifier is refused before any SQL is written; a
// sequence the database lacks is told by its name.
[[nodiscard]] double NextSequenceValue(TDatabase& database, const QString& sequence);

}  // namespace zelva
