#pragma once

#include <QString>

#include "platform/core/Errors.h"

struct sqlite3;
struct sqlite3_stmt;

namespace zelva::embedded {

// Oracle's words for every refusal of a privilege, whichever check refused.
[[nodiscard]] QString insufficientPrivileges();

// How long a writer waits for another session's write before giving up.
inline constexpr int kLockTimeoutSeconds = 10;

// SQLite's error on the connection, in Oracle's words where there are some:
// the session authoriser's refusal is ORA-01031, a write that waited for
// another session's past the timeout ORA-00054.
[[nodiscard]] QString sqliteError(sqlite3* db);

// The error of a statement whose step failed. A constraint SQLite refused is
// reported as Oracle reports it, with the constraint's name as the table's
// DDL gives it (Oracle's form of a system name, SYS_Cn, when the DDL gives
// none), so the database's error package can translate it:
//   ORA-00001: unique constraint (OWNER.NAME) violated
//   ORA-01400: cannot insert NULL into ("OWNER"."TABLE"."COLUMN")
//   ORA-01407: cannot update ("OWNER"."TABLE"."COLUMN") to NULL
//   ORA-02290: check constraint (OWNER.NAME) violated
//   ORA-02291: integrity constraint (OWNER.NAME) violated - parent key not found
//   ORA-02292: integrity constraint (OWNER.NAME) violated - child record found
// SQLite does not say which foreign key failed: the statement, its binds
// still set, runs once more with the check deferred, the pending violations
// are read, and that run is undone. A table of no schema belongs to owner.
// A foreign key whose violation cannot be read back is still reported as
// one of the two, naming the table.
[[nodiscard]] QString stepError(sqlite3* db, sqlite3_stmt* failed, const QString& owner);

// The same, with the refusal in parts (which columns, which other table)
// for the dataset that words it for the user.
struct StepFailure {
    QString message;
    DatabaseRefusal refusal;
};
[[nodiscard]] StepFailure stepFailure(sqlite3* db, sqlite3_stmt* failed, const QString& owner);
// A failure of the connection outside a statement's step (BEGIN, COMMIT).
[[nodiscard]] StepFailure connectionFailure(sqlite3* db);

}  // namespace zelva::embedded
