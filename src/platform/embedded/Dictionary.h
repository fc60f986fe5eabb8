#pragma once

#include <optional>

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include "platform/embedded/PasswordHash.h"

namespace zelva::embedded {

class RoutineContext;

// The users and roles of the embedded database, the roles granted and the
// object privileges, as its dictionary keeps them ("SYS.USER$",
// "SYS.SYSAUTH$", "SYS.OBJAUTH$"). Each function runs with the owner's rights
// (RoutineContext's); the callers decide who may change what. A failure
// throws EDatabaseError with Oracle's code.
namespace dictionary {

enum AccountType : int { Role = 0, User = 1 };

struct Account {
    qint64 number = 0;
    int type = Role;
    PasswordHash password;  // empty for a role without one
};

[[nodiscard]] std::optional<Account> account(const RoutineContext& context, const QString& name);
// A new user or role, its password hashed (none when empty); ORA-01920 when
// the name is taken.
qint64 addAccount(const RoutineContext& context, const QString& name, int type, const QString& password);
// ORA-01918 or ORA-01919 when no such user or role.
void setPassword(const RoutineContext& context, const QString& name, int type, const QString& password);
// After a good login or SET ROLE: a user's hash made with fewer iterations
// than today's, or a role's kept as a user's, is made anew from the
// password just checked.
void renewHash(const RoutineContext& context, const Account& account, const QString& password);

void grantRole(const RoutineContext& context, const QString& role, const QString& grantee);
void revokeRole(const RoutineContext& context, const QString& role, const QString& grantee);
// object is "SCHEMA.NAME", upper case: a table or a view (SELECT, INSERT,
// UPDATE, DELETE), a sequence (SELECT) or a package or stored routine
// (EXECUTE); ALL is what the object takes. ORA-00942 when there is no such
// object, ORA-02205, ORA-02224 or ORA-02225 for a privilege it does not take.
void grantPrivileges(const RoutineContext& context, int privileges, const QString& object, const QStringList& grantees);
void revokePrivileges(const RoutineContext& context, int privileges, const QString& object, const QStringList& grantees);
// The grants on a table, view or sequence that is gone, so a new one of its
// name starts with none, and the protections of its columns.
void forgetPrivileges(const RoutineContext& context, const QString& object);

// A column of a table ("ZELVA_NFE.PARAMETROS", upper case) that only the
// reader (a role or a user) reads, besides the owner and the stored routines:
// every other session that may read the table reads it as NULL. Another
// reader of the same column widens the circle. ORA-00942 when there is no
// such table, ORA-00904 when it has no such column, ORA-01917 when there is
// no such reader.
void protectColumn(const RoutineContext& context, const QString& table, const QString& column, const QString& reader);

// The roles in force for a session and what they and the user's own grants
// allow, by the SQLite name of each table or view; and the protected columns
// (upper case, by their table) that neither the user nor a role in force
// reads.
struct Rights {
    QStringList roles;
    QHash<QByteArray, int> privileges;
    QHash<QByteArray, QSet<QByteArray>> hiddenColumns;
};
// As a session logs in: the roles granted to the user that need no
// password, and the roles granted to those. A role with a password is in
// force only once SET ROLE gives it, as the application does.
[[nodiscard]] Rights rightsAtLogin(const RoutineContext& context, qint64 user);
// After SET ROLE role: that role (granted to the user, its password right)
// and the roles granted to it, and no others.
[[nodiscard]] Rights rightsWithRole(const RoutineContext& context, qint64 user, const QString& role,
                                    const QString& password);

}  // namespace dictionary
}  // namespace zelva::embedded
