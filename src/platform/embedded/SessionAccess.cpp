#include "platform/embedded/SessionAccess.h"

#include <QByteArray>

#include <sqlite3.h>

namespace zelva::embedded {
namespace {

bool startsWithNoCase(const char* text, const char* prefix)
{
    return text && qstrnicmp(text, prefix, qstrlen(prefix)) == 0;
}

// The dictionary: Oracle's SYS tables, and SQLite's own.
bool isDictionary(const char* table)
{
    return startsWithNoCase(table, "SYS.") || startsWithNoCase(table, "sqlite_");
}

// The columns of a password: only the owner reads them.
bool isSecret(const char* table, const char* column)
{
    return table && column && qstricmp(table, "SYS.USER$") == 0
           && (qstricmp(column, "PASSWORD") == 0 || qstricmp(column, "SALT") == 0 || qstricmp(column, "ITERATIONS") == 0);
}

}  // namespace

void SessionAccess::install(sqlite3* db) { sqlite3_set_authorizer(db, &SessionAccess::authorize, this); }

int SessionAccess::authorize(void* self, int action, const char* first, const char* second, const char*,
                             const char* inner)
{
    return static_cast<const SessionAccess*>(self)->decide(action, first, second, inner);
}

int SessionAccess::decide(int action, const char* first, const char* second, const char*) const
{
    if (m_owner || m_definer > 0)
        return SQLITE_OK;
    switch (action) {
    case SQLITE_READ:
        return isSecret(first, second) ? SQLITE_IGNORE : SQLITE_OK;  // a secret reads as NULL
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
        return isDictionary(first) ? SQLITE_DENY : SQLITE_OK;
    case SQLITE_SELECT:
    case SQLITE_FUNCTION:
    case SQLITE_TRANSACTION:
    case SQLITE_SAVEPOINT:
    case SQLITE_RECURSIVE:
        return SQLITE_OK;
    default:
        // CREATE, DROP, ALTER, PRAGMA, ATTACH and the rest change the
        // database itself, or reach past it.
        return SQLITE_DENY;
    }
}

}  // namespace zelva::embedded
