#pragma once

#include <QString>

struct sqlite3;

namespace zelva::embedded {

// Every database file carries, in SQLite's user_version, the fingerprint of
// the db/schema scripts it was made for: 31 bits of the SHA-256 of their
// bytes in file-name order, taken when this program was built. The code is
// written against that schema, so a file holding another value (or 0, as
// every file made before files carried one) is stale.
[[nodiscard]] int builtSchemaFingerprint();

// Marks the database as made for the schema of this build.
void stampSchemaFingerprint(sqlite3* db);

// Whether the open database (the given file) carries this build's fingerprint.
[[nodiscard]] bool hasBuiltSchema(sqlite3* db, const QString& file);

// Refuses a stale database, naming the file and how to rebuild it.
void requireBuiltSchema(sqlite3* db, const QString& file);

}  // namespace zelva::embedded
