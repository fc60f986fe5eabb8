#include "platform/embedded/SessionAccess.h"

#include <QByteArray>

#include <cstring>

#include <sqlite3.h>

#include "platform/embedded/ConstraintErrors.h"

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

// The accounts' names and numbers, which every session may read (as Oracle
// lets every user read ALL_USERS); the hashes stay the owner's.
bool isUserList(const char* table) { return table && qstricmp(table, "ALL_USERS") == 0; }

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

QString privilegeName(int privilege)
{
    switch (privilege) {
    case Select: return QStringLiteral("SELECT");
    case Insert: return QStringLiteral("INSERT");
    case Update: return QStringLiteral("UPDATE");
    case Delete: return QStringLiteral("DELETE");
    case Execute: return QStringLiteral("EXECUTE");
    default: return {};
    }
}

void SessionAccess::install(sqlite3* db)
{
    m_db = db;
    sqlite3_set_authorizer(db, &SessionAccess::authorize, this);
}

void SessionAccess::setPrivileges(QHash<QByteArray, int> privileges, QHash<QByteArray, QSet<QByteArray>> hiddenColumns)
{
    m_privileges = std::move(privileges);
    m_hidden = std::move(hiddenColumns);
    // Setting the authoriser again is what makes SQLite expire the
    // statements prepared under the old rights.
    if (m_db)
        install(m_db);
}

bool SessionAccess::allows(const char* object, int privilege) const
{
    return object && (m_privileges.value(QByteArray(object).toUpper()) & privilege) == privilege;
}

bool SessionAccess::permits(const QString& object, int privilege) const
{
    return m_owner || m_definer > 0 || (m_privileges.value(object.toUpper().toUtf8()) & privilege) == privilege;
}

QString SessionAccess::refusal() const
{
    return m_refused.isEmpty() ? insufficientPrivileges() : insufficientPrivileges() + QStringLiteral(" (falta ") + m_refused + u')';
}

QString SessionAccess::refusal(int privilege, const QString& object)
{
    return insufficientPrivileges() + QStringLiteral(" (falta ") + privilegeName(privilege) + QStringLiteral(" em ")
           + object.toUpper() + u')';
}

bool SessionAccess::isHidden(const char* table, const char* column) const
{
    if (!table || !column || m_hidden.isEmpty())
        return false;
    const auto it = m_hidden.constFind(QByteArray(table).toUpper());
    return it != m_hidden.cend() && it->contains(QByteArray(column).toUpper());
}

int SessionAccess::refuse(int privilege, const char* object) const
{
    m_refused = privilegeName(privilege) + QStringLiteral(" em ") + QString::fromUtf8(object).toUpper();
    return SQLITE_DENY;
}

int SessionAccess::authorize(void* self, int action, const char* first, const char* second, const char* database,
                             const char*)
{
    return static_cast<const SessionAccess*>(self)->decide(action, first, second, database);
}

int SessionAccess::decide(int action, const char* first, const char* second, const char* database) const
{
    if (m_owner || m_definer > 0)
        return SQLITE_OK;
    switch (action) {
    case SQLITE_READ:
        if (isSecret(first, second) || isHidden(first, second))
            return SQLITE_IGNORE;  // reads as NULL
        // A WITH query's own table: no database, and a name without the
        // schema every table and view of the database carries (DUAL and
        // ALL_TAB_COLUMNS, the two without, are read by all). Its reads of
        // real tables are asked for apart. A statement naming a table
        // without its schema comes with no database either.
        if (!database && first && !std::strchr(first, '.'))
            return SQLITE_OK;
        return isDictionary(first) || isDual(first) || isUserList(first) || isColumnCatalogue(first)
                       || allows(first, Select)
                   ? SQLITE_OK
                   : refuse(Select, first);
    case SQLITE_INSERT:
        return !isDictionary(first) && allows(first, Insert) ? SQLITE_OK : refuse(Insert, first);
    case SQLITE_UPDATE:
        return !isDictionary(first) && allows(first, Update) ? SQLITE_OK : refuse(Update, first);
    case SQLITE_DELETE:
        return !isDictionary(first) && allows(first, Delete) ? SQLITE_OK : refuse(Delete, first);
    case SQLITE_PRAGMA:
        if (isColumnListPragma(first))
            return SQLITE_OK;
        m_refused.clear();
        return SQLITE_DENY;
    case SQLITE_SELECT:
    case SQLITE_FUNCTION:
    case SQLITE_TRANSACTION:
    case SQLITE_SAVEPOINT:
    case SQLITE_RECURSIVE:
        return SQLITE_OK;
    default:
        // CREATE, DROP, ALTER, PRAGMA, ATTACH and the rest change the
        // database itself, or reach past it.
        m_refused.clear();
        return SQLITE_DENY;
    }
}

}  // namespace zelva::embedded
