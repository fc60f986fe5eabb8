/*
 * Reads and writes the number in SQLite's user_version that ties a database file to the schema
 * this program was built with. Stamping stores the built-in fingerprint, and the check compares
 * the stored number with it for equality, so there is no notion of older or newer. A failure to
 * read or write throws, which keeps an unreadable file apart from a stale one.
 */
#include "platform/embedded/SchemaFingerprint.h"

#include <memory>
#include <string>

#include <sqlite3.h>

#include "SchemaFingerprintValue.h"
#include "platform/core/Errors.h"

namespace zelva::embedded {

int builtSchemaFingerprint() { return kBuiltSchemaFingerprint; }

void stampSchemaFingerprint(sqlite3* db)
{
    // A pragma takes no bound value; the number is our own.
    const std::string sql = "PRAGMA user_version = " + std::to_string(kBuiltSchemaFingerprint);
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw EDatabaseError(QStringLiteral("Não foi possível gravar a versão do esquema no banco de dados: ")
                             + QString::fromUtf8(sqlite3_errmsg(db)));
}

bool hasBuiltSchema(sqlite3* db, const QString& file)
{
    sqlite3_stmt* raw = nullptr;
    const int prepared = sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &raw, nullptr);
    // Taking ownership before the result is checked finalizes the statement on every way out, the
    // throw included; the error message is read before that happens.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> stmt(raw, sqlite3_finalize);
    if (prepared != SQLITE_OK || sqlite3_step(stmt.get()) != SQLITE_ROW)
        throw EDatabaseError(QStringLiteral("Não foi possível ler o banco de dados ") + file + QStringLiteral(": ")
                             + QString::fromUtf8(sqlite3_errmsg(db)));
    return sqlite3_column_int(stmt.get(), 0) == kBuiltSchemaFingerprint;
}

// Returns quietly on a match; a read failure throws from hasBuiltSchema with its own message, so
// the one below is only for a mismatch.
void requireBuiltSchema(sqlite3* db, const QString& file)
{
    if (hasBuiltSchema(db, file))
        return;
    throw EDatabaseError(QStringLiteral("O banco de dados ") + file
                         + QStringLiteral(" foi criado a partir de outra versão de db/schema e não serve a este "
                                          "programa. Remova-o para que o zelva-host o crie de novo a partir de "
                                          "db/schema e db/demo; o da demonstração, scripts/demo o refaz sozinho."));
}

}  // namespace zelva::embedded
