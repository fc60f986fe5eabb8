#pragma once

#include <QByteArray>
#include <QHash>

struct sqlite3;

namespace zelva::embedded {

// The object privileges Oracle grants on a table or a view, as bits.
enum Privilege : int { Select = 1, Insert = 2, Update = 4, Delete = 8 };

// What a session may do, as SQLite's authoriser asks it at every prepare of
// the session's statements, SQLite's own prepares anew after a schema change
// included: the rules hold however and whenever a statement is prepared.
// The owner ZELVA may do everything. Every other session reads the
// dictionary but no password hash, changes neither the structure nor the
// dictionary, runs no maintenance and reads and writes a table as its grants
// allow; a view asks for the grants on the tables it reads as well (SQLite
// does not always tell a view's reads from the session's own). The engine's
// own statements and the stand-ins of the stored
// packages run with the owner's rights, as Oracle runs a stored package
// with its definer's.
class SessionAccess {
public:
    // For the connection's whole life: the object outlives the connection.
    void install(sqlite3* db);

    void setOwner(bool owner) { m_owner = owner; }
    [[nodiscard]] bool isOwner() const { return m_owner; }
    // Privilege bits by the SQLite name of the table or view
    // ("ZELVA_FIN.BANCO"), upper case. The connection's prepared statements
    // are prepared anew at their next run, under the new rights.
    void setPrivileges(QHash<QByteArray, int> privileges);
    [[nodiscard]] bool allows(const char* object, int privilege) const;

    // While one lives, the session's statements run with the owner's rights.
    class DefinerRights {
    public:
        explicit DefinerRights(SessionAccess& access) : m_access(access) { ++m_access.m_definer; }
        ~DefinerRights() { --m_access.m_definer; }
        DefinerRights(const DefinerRights&) = delete;
        DefinerRights& operator=(const DefinerRights&) = delete;

    private:
        SessionAccess& m_access;
    };

private:
    static int authorize(void* self, int action, const char* first, const char* second, const char* database,
                         const char* inner);
    [[nodiscard]] int decide(int action, const char* first, const char* second, const char* inner) const;

    sqlite3* m_db = nullptr;
    bool m_owner = false;
    int m_definer = 0;
    QHash<QByteArray, int> m_privileges;
};

}  // namespace zelva::embedded
