#pragma once

#include <initializer_list>

#include <QString>

namespace zelva {

class TDatabase;

// A privilege on an object, as GRANT names them: {"UPDATE", "ZELVA_FIN.BANCO"}.
struct ObjectRight {
    const char* privilege;
    const char* object;
};

// The first of the rights the session of the alias lacks, as
// "UPDATE em ZELVA_FIN.BANCO", so that a run which would need it is refused
// before it changes anything; empty when it holds them all, or when its
// engine tells only as each statement runs (a server's).
[[nodiscard]] QString missingRight(const QString& alias, std::initializer_list<ObjectRight> rights);
// The same as the refusal the engine raises when a statement needs the
// right ("ORA-01031: insufficient privileges (falta UPDATE em
// ZELVA_FIN.BANCO)"), an EDatabaseError, so that a run which would need it
// stops before it does anything, what it does outside the database included.
void requireRights(const QString& alias, std::initializer_list<ObjectRight> rights);

// The application's role, ZELVA_USER: what the screens' work needs. It comes
// into force only for a user it was granted to, and only with its password,
// which no user types and no build carries: the installation's
// [database] role_password, or, for a database the host made without that
// setting, the random one the host drew then and keeps beside the file,
// readable by the file's owner alone.
inline constexpr const char* kApplicationRole = "ZELVA_USER";

// Whether the role is granted to the user of the session of the alias.
[[nodiscard]] bool isRoleGranted(const QString& alias, const QString& role);
[[nodiscard]] bool isRoleGranted(TDatabase& database, const QString& role);

// The password the role has on the database of the file (or the server):
// the setting, else the one kept beside the file; empty when there is none.
// A password that is not 1 to 30 letters and digits, a letter first, is
// refused, as it reaches the text of SET ROLE, where nothing can be bound.
[[nodiscard]] QString applicationRolePassword(const QString& databaseFile);

// For a database about to be made at the file: the setting when there is
// one, else a new random password, kept beside the file for the sessions to
// come. Either replaces what an older database of that name kept.
[[nodiscard]] QString newApplicationRolePassword(const QString& databaseFile);
// What newApplicationRolePassword kept for the file, for a database that
// was not made after all.
void forgetApplicationRolePassword(const QString& databaseFile);

// Puts the application's role in force on the session of the alias when its
// user was granted it, as the ERP host does right after its login; a user
// without it keeps the roles of the login and does only what they allow.
// The session is the database object's own, so two sessions of one alias
// (a colleague's in the same process) each get theirs.
void enableApplicationRole(TDatabase& database, const QString& databaseFile);

}  // namespace zelva
