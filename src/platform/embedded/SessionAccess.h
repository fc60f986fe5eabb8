#pragma once

struct sqlite3;

namespace zelva::embedded {

// What a session may do, as SQLite's authoriser asks it at every prepare of
// the session's statements, SQLite's own prepares anew after a schema change
// included: the rules hold however and whenever a statement is prepared.
// The owner ZELVA may do everything. Every other session reads the
// dictionary but no password hash, changes neither the structure nor the
// dictionary and runs no maintenance. The engine's own statements and the stand-ins of the stored
// packages run with the owner's rights, as Oracle runs a stored package
// with its definer's.
class SessionAccess {
public:
    // For the connection's whole life: the object outlives the connection.
    void install(sqlite3* db);

    void setOwner(bool owner) { m_owner = owner; }
    [[nodiscard]] bool isOwner() const { return m_owner; }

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

    bool m_owner = false;
    int m_definer = 0;
};

}  // namespace zelva::embedded
