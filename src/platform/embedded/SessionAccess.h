#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

struct sqlite3;

namespace zelva::embedded {

// The object privileges Oracle grants, as bits: on a table or a view the
// first four, on a sequence SELECT, on a package or a stored routine EXECUTE.
enum Privilege : int { Select = 1, Insert = 2, Update = 4, Delete = 8, Execute = 16 };
// GRANT ALL: whichever of them the object takes.
constexpr int kAllPrivileges = Select | Insert | Update | Delete | Execute;
// The privilege's name as GRANT writes it ("SELECT", ... "EXECUTE").
[[nodiscard]] QString privilegeName(int privilege);

// What a session may do, as SQLite's authoriser asks it at every prepare of
// the session's statements, SQLite's own prepares anew after a schema change
// included: the rules hold however and whenever a statement is prepared.
// The owner ZELVA may do everything. Every other session reads the
// dictionary but no password hash, changes neither the structure nor the
// dictionary, runs no maintenance and reads and writes a table as its grants
// allow, reading as NULL a protected column it is not a reader of; a view
// asks for the grants on the tables it reads as well (SQLite does not always
// tell a view's reads from the session's own). The engine's own statements
// and the stand-ins of the stored packages run with the owner's rights, as
// Oracle runs a stored package with its definer's; calling one, or drawing a
// sequence, asks for its grant (permits).
class SessionAccess {
public:
    // For the connection's whole life: the object outlives the connection.
    void install(sqlite3* db);

    void setOwner(bool owner) { m_owner = owner; }
    [[nodiscard]] bool isOwner() const { return m_owner; }
    // Privilege bits by the SQLite name of the table or view
    // ("ZELVA_FIN.BANCO"), upper case, and the protected columns the session
    // reads as NULL by their table, upper case too. The connection's prepared
    // statements are prepared anew at their next run, under the new rights.
    void setPrivileges(QHash<QByteArray, int> privileges, QHash<QByteArray, QSet<QByteArray>> hiddenColumns);
    [[nodiscard]] bool allows(const char* object, int privilege) const;
    // What the session may do right now: the owner and the definer's rights
    // of a running routine may do everything, anyone else what is granted.
    [[nodiscard]] bool permits(const QString& object, int privilege) const;
    // Whether a running routine's definer's rights, or the engine's own, are
    // in force: what is prepared now is prepared with the owner's rights.
    [[nodiscard]] bool definerRightsInForce() const { return m_definer > 0; }
    // Oracle's ORA-01031 for what the session was refused last, naming the
    // privilege and the object it lacked.
    [[nodiscard]] QString refusal() const;
    // ORA-01031 naming a privilege the session lacks on an object.
    [[nodiscard]] static QString refusal(int privilege, const QString& object);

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
    [[nodiscard]] int decide(int action, const char* first, const char* second, const char* database) const;
    [[nodiscard]] int refuse(int privilege, const char* object) const;
    [[nodiscard]] bool isHidden(const char* table, const char* column) const;

    sqlite3* m_db = nullptr;
    bool m_owner = false;
    int m_definer = 0;
    QHash<QByteArray, int> m_privileges;
    QHash<QByteArray, QSet<QByteArray>> m_hidden;
    mutable QString m_refused;  // "UPDATE em ZELVA_FIN.BANCO"
};

}  // namespace zelva::embedded
