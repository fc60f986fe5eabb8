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

bool isDual(const char* table) { return table && qstricmp(table, "DUAL") == 0; }

// ALL_TAB_COLUMNS and the column lists it reads: names and types of
// columns, no row of any table.
bool isColumnCatalogue(const char* table)
{
    return table && (qstricmp(table, "ALL_TAB_COLUMNS") == 0 || qstricmp(table, "pragma_table_xinfo") == 0);
}

// The one pragma a session runs: the read of a table's column list, as
// ALL_TAB_COLUMNS does for each table.
bool isColumnListPragma(const char* pragma) { return pragma && qstricmp(pragma, "table_xinfo") == 0; }

}  // namespace

void SessionAccess::install(sqlite3* db)
{
    m_db = db;
    sqlite3_set_authorizer(db, &SessionAccess::authorize, this);
}

void SessionAccess::setPrivileges(QHash<QByteArray, int> privileges)
{
    m_privileges = std::move(privileges);
    // Setting the authoriser again is what makes SQLite expire the
    // statements prepared under the old rights.
    if (m_db)
        install(m_db);
}

bool SessionAccess::allows(const char* object, int privilege) const
{
    return object && (m_privileges.value(QByteArray(object).toUpper()) & privilege) == privilege;
}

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
        if (isSecret(first, second))
            return SQLITE_IGNORE;  // reads as NULL
        return isDictionary(first) || isDual(first) || isColumnCatalogue(first) || allows(first, Select) ? SQLITE_OK
                                                                                                      : SQLITE_DENY;
    case SQLITE_INSERT:
        return !isDictionary(first) && allows(first, Insert) ? SQLITE_OK : SQLITE_DENY;
    case SQLITE_UPDATE:
        return !isDictionary(first) && allows(first, Update) ? SQLITE_OK : SQLITE_DENY;
    case SQLITE_DELETE:
        return !isDictionary(first) && allows(first, Delete) ? SQLITE_OK : SQLITE_DENY;
    case SQLITE_PRAGMA:
        return isColumnListPragma(first) ? SQLITE_OK : SQLITE_DENY;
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
