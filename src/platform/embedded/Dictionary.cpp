/*
 * Keeps users, roles and grants as rows of the SYS tables and works out from them the rights a
 * session runs with. Users and roles share one numbered table, so a role grant is a pair of
 * numbers and a role can hold other roles. Granting and revoking first resolve names to numbers,
 * throwing Oracle's code for a name that does not fit, and then write. The two functions that
 * build rights choose the starting roles, follow the roles granted to those, and merge what all
 * the holders may do. The session itself is not touched here: the caller applies the Rights
 * returned.
 */
#include "platform/embedded/Dictionary.h"

#include "platform/core/Errors.h"
#include "platform/embedded/PackageRegistry.h"
#include "platform/embedded/SessionAccess.h"

namespace zelva::embedded::dictionary {
namespace {

// Never returns, so the code after a failed lookup may dereference its optional.
[[noreturn]] void fail(const QString& message) { throw EDatabaseError(message); }

QString quoted(const QString& name) { return QLatin1Char('\'') + name.toUpper() + QLatin1Char('\''); }

// A user's name is refused like an unknown one: only a role will do here.
Account requireRole(const RoutineContext& context, const QString& name)
{
    const auto role = account(context, name);
    if (!role || role->type != Role)
        fail(QStringLiteral("ORA-01919: a função ") + quoted(name) + QStringLiteral(" não existe"));
    return *role;
}

// Takes a user or a role alike, which is what lets roles be granted to roles.
Account requireGrantee(const RoutineContext& context, const QString& name)
{
    const auto grantee = account(context, name);
    if (!grantee)
        fail(QStringLiteral("ORA-01917: o usuário ou a função ") + quoted(name) + QStringLiteral(" não existe"));
    return *grantee;
}

// What an object privilege is granted on, and the privileges Oracle lets
// each kind take: ALL is those, any other one refused with Oracle's code.
int privilegesOn(const RoutineContext& context, const QString& object, int privileges)
{
    struct Kind {
        int allowed;
        const char* refusal;
    };
    const auto kindOf = [&]() -> std::optional<Kind> {
        // Only the stored name is upper-cased, so object must come in upper case already:
        // "Zelva.T" would match nothing and end as ORA-00942.
        if (!context.run("SELECT 1 FROM sqlite_schema WHERE type IN ('table', 'view') AND upper(name) = ?1", {object})
                 .empty())
            return Kind{Select | Insert | Update | Delete, "ORA-02224: o privilégio EXECUTE não vale para tabelas: "};
        if (!context.run("SELECT 1 FROM \"SYS.SEQ$\" WHERE NAME = ?1", {object}).empty())
            return Kind{Select, "ORA-02205: só os privilégios SELECT e ALTER valem para sequências: "};
        const PackageRegistry& routines = PackageRegistry::instance();
        if (routines.isPackage(object) || routines.isProcedure(object))
            return Kind{Execute, "ORA-02225: só os privilégios EXECUTE e DEBUG valem para procedimentos: "};
        return std::nullopt;
    };
    const auto kind = kindOf();
    if (!kind)
        fail(QStringLiteral("ORA-00942: a tabela ou view não existe: ") + object);
    if (privileges == kAllPrivileges)
        return kind->allowed;
    // One bit outside the kind's set refuses the whole request: SELECT with EXECUTE on a table
    // leaves EXECUTE after the mask, and SELECT is not granted either.
    if ((privileges & ~kind->allowed) != 0)
        fail(QString::fromUtf8(kind->refusal) + object);
    return privileges;
}

// The given roles and, over and over, the roles granted to them.
QList<qint64> withGrantedRoles(const RoutineContext& context, QList<qint64> roles)
{
    // The list grows while it is walked, so roles found here are searched in their turn. Adding
    // only numbers not yet in it ends the walk even when two roles are granted to each other.
    for (qsizetype i = 0; i < roles.size(); ++i)
        for (const QVariantList& row : context.run("SELECT \"PRIVILEGE#\" FROM \"SYS.SYSAUTH$\" WHERE \"GRANTEE#\" = ?1",
                                                   {roles[i]}))
            if (!roles.contains(row[0].toLongLong()))
                roles.push_back(row[0].toLongLong());
    return roles;
}

// Merges the grants of the user and of the given roles, which must already include the roles
// reached through others: nothing is followed from here.
Rights rightsOf(const RoutineContext& context, qint64 user, const QList<qint64>& roles)
{
    Rights rights;
    QList<qint64> holders = roles;
    // The user holds grants as a role does, but is left out of the role names below.
    holders.push_front(user);
    for (const qint64 holder : holders) {
        if (holder != user)
            rights.roles.push_back(
                context.run("SELECT NAME FROM \"SYS.USER$\" WHERE \"USER#\" = ?1", {holder}).front().front().toString());
        for (const QVariantList& row :
             context.run("SELECT NAME, \"PRIVILEGE#\" FROM \"SYS.OBJAUTH$\" WHERE \"GRANTEE#\" = ?1", {holder}))
            rights.privileges[row[0].toString().toUtf8()] |= row[1].toInt();
    }
    // A protected column is read by its readers alone: hidden unless the
    // user or a role in force is one of them.
    QString numbers = QStringLiteral(",");
    // The commas around every number keep 7 from matching inside 17. With holders 3 and 7 the text
    // is ",3,7,": a column whose readers are 5 and 7 gives positions 0 and 3, the maximum is 3,
    // and it stays visible. With reader 5 alone the maximum is 0 and it is hidden.
    for (const qint64 holder : holders)
        numbers += QString::number(holder) + u',';
    for (const QVariantList& row :
         context.run("SELECT NAME, COLUMN_NAME FROM \"SYS.COLPROT$\" GROUP BY NAME, COLUMN_NAME "
                     "HAVING max(instr(?1, ',' || \"READER#\" || ',')) = 0",
                     {numbers}))
        rights.hiddenColumns[row[0].toString().toUtf8()].insert(row[1].toString().toUtf8());
    return rights;
}

// The password's hash, with its salt and iterations, or none when empty: a
// user's slow to guess, a role's the installation's secret, keyed.
void storePassword(const RoutineContext& context, qint64 number, int type, const QString& password)
{
    // The three nulls stand when the password is empty, so an old hash is cleared rather than
    // kept. For a role that also changes when it applies: rightsAtLogin puts in force the roles
    // whose PASSWORD is null.
    QVariantList binds{number, QVariant(), QVariant(), QVariant()};
    if (!password.isEmpty()) {
        const PasswordHash hash = type == Role ? hashSecret(password) : hashPassword(password);
        binds[1] = QString::fromLatin1(hash.hash);
        binds[2] = QString::fromLatin1(hash.salt);
        binds[3] = hash.iterations;
    }
    context.run("UPDATE \"SYS.USER$\" SET PASSWORD = ?2, SALT = ?3, ITERATIONS = ?4 WHERE \"USER#\" = ?1", binds);
}

}  // namespace

// Names are stored in upper case, so any spelling of the case finds the row. A null PASSWORD comes
// back as an empty hash, which the functions below read as "no password".
std::optional<Account> account(const RoutineContext& context, const QString& name)
{
    const auto rows = context.run("SELECT \"USER#\", \"TYPE#\", PASSWORD, SALT, ITERATIONS FROM \"SYS.USER$\" WHERE NAME = ?1",
                                  {name.toUpper()});
    if (rows.empty())
        return std::nullopt;
    const QVariantList& r = rows.front();
    return Account{r[0].toLongLong(), r[1].toInt(),
                   PasswordHash{r[2].toString().toLatin1(), r[3].toString().toLatin1(), r[4].toInt()}};
}

qint64 addAccount(const RoutineContext& context, const QString& name, int type, const QString& password)
{
    // The lookup ignores the type, as a user and a role may not share a name.
    if (account(context, name))
        fail(QStringLiteral("ORA-01920: o nome ") + quoted(name) + QStringLiteral(" conflita com outro nome de usuário ou de função"));
    context.run("INSERT INTO \"SYS.USER$\" (NAME, \"TYPE#\") VALUES (?1, ?2)", {name.toUpper(), type});
    // The insert leaves USER# to SQLite, which numbers an INTEGER PRIMARY KEY itself; the number
    // is read back because storePassword finds the row by it.
    const qint64 number =
        context.run("SELECT \"USER#\" FROM \"SYS.USER$\" WHERE NAME = ?1", {name.toUpper()}).front().front().toLongLong();
    storePassword(context, number, type, password);
    return number;
}

void setPassword(const RoutineContext& context, const QString& name, int type, const QString& password)
{
    const auto found = account(context, name);
    // A name of the other type counts as missing, so changing a user's password cannot reach a
    // role.
    if (!found || found->type != type)
        fail(type == User ? QStringLiteral("ORA-01918: o usuário ") + quoted(name) + QStringLiteral(" não existe")
                          : QStringLiteral("ORA-01919: a função ") + quoted(name) + QStringLiteral(" não existe"));
    storePassword(context, found->number, type, password);
}

// The password must have been verified already, since it is hashed as given. An account without a
// hash is left alone: a password typed needlessly for an open role must not become that role's
// password.
void renewHash(const RoutineContext& context, const Account& account, const QString& password)
{
    if (account.password.hash.isEmpty()
        || !(account.type == Role ? needsSecretRehash(account.password) : needsRehash(account.password)))
        return;
    try {
        storePassword(context, account.number, account.type, password);
    } catch (const EDatabaseError&) {
        // A file that cannot be written now (read-only, or busy past the
        // timeout) keeps the old hash, which still verifies: the next
        // login tries again, and this one stands.
    }
}

void grantRole(const RoutineContext& context, const QString& role, const QString& grantee)
{
    const Account granted = requireRole(context, role);
    const Account to = requireGrantee(context, grantee);
    // Granting the same role twice keeps the one row and is no error.
    context.run("INSERT OR IGNORE INTO \"SYS.SYSAUTH$\" (\"GRANTEE#\", \"PRIVILEGE#\") VALUES (?1, ?2)",
                {to.number, granted.number});
}

void revokeRole(const RoutineContext& context, const QString& role, const QString& grantee)
{
    const Account revoked = requireRole(context, role);
    const Account from = requireGrantee(context, grantee);
    // RETURNING gives a row for what was deleted, so an empty result means the role was not held
    // directly.
    if (context.run("DELETE FROM \"SYS.SYSAUTH$\" WHERE \"GRANTEE#\" = ?1 AND \"PRIVILEGE#\" = ?2 RETURNING 1",
                    {from.number, revoked.number})
            .empty())
        fail(QStringLiteral("ORA-01951: a função ") + quoted(role) + QStringLiteral(" não foi concedida a ") + quoted(grantee));
}

void grantPrivileges(const RoutineContext& context, int privileges, const QString& object, const QStringList& grantees)
{
    privileges = privilegesOn(context, object, privileges);
    for (const QString& grantee : grantees) {
        const Account to = requireGrantee(context, grantee);
        // A second grant adds to the first: SELECT held and UPDATE granted leave both bits in the
        // one row.
        context.run("INSERT INTO \"SYS.OBJAUTH$\" (\"GRANTEE#\", NAME, \"PRIVILEGE#\") VALUES (?1, ?2, ?3) "
                    "ON CONFLICT (\"GRANTEE#\", NAME) DO UPDATE SET \"PRIVILEGE#\" = \"PRIVILEGE#\" | excluded.\"PRIVILEGE#\"",
                    {to.number, object, privileges});
    }
}

void revokePrivileges(const RoutineContext& context, int privileges, const QString& object, const QStringList& grantees)
{
    // Noted before privilegesOn replaces ALL with the object's own bits. Afterwards ALL on a table
    // would look like its four privileges named one by one, and a grantee holding only SELECT
    // would be refused.
    const bool all = privileges == kAllPrivileges;
    privileges = privilegesOn(context, object, privileges);
    for (const QString& grantee : grantees) {
        const Account from = requireGrantee(context, grantee);
        const auto held = context.run("SELECT \"PRIVILEGE#\" FROM \"SYS.OBJAUTH$\" WHERE \"GRANTEE#\" = ?1 AND NAME = ?2",
                                      {from.number, object});
        // ALL takes away whatever is held; named privileges must all be held.
        const int holds = held.empty() ? 0 : held.front().front().toInt();
        if (holds == 0 || (!all && (holds & privileges) != privileges))
            fail(QStringLiteral("ORA-01927: não é possível revogar privilégios que não foram concedidos: ") + object
                 + QStringLiteral(" de ") + grantee.toUpper());
        context.run("UPDATE \"SYS.OBJAUTH$\" SET \"PRIVILEGE#\" = \"PRIVILEGE#\" & ~?3 WHERE \"GRANTEE#\" = ?1 AND NAME = ?2",
                    {from.number, object, privileges});
        // A row left with no bits goes, so a row in this table always means something is granted.
        context.run("DELETE FROM \"SYS.OBJAUTH$\" WHERE \"PRIVILEGE#\" = 0");
    }
}

void forgetPrivileges(const RoutineContext& context, const QString& object)
{
    context.run("DELETE FROM \"SYS.OBJAUTH$\" WHERE NAME = ?1", {object});
    context.run("DELETE FROM \"SYS.COLPROT$\" WHERE NAME = ?1", {object});
}

void protectColumn(const RoutineContext& context, const QString& table, const QString& column, const QString& reader)
{
    // Stored in upper case because rightsOf hands these names on as its keys unchanged.
    const QString name = table.trimmed().toUpper();
    const QString col = column.trimmed().toUpper();
    const auto found = context.run("SELECT name FROM sqlite_schema WHERE type = 'table' AND upper(name) = ?1", {name});
    if (found.empty())
        fail(QStringLiteral("ORA-00942: a tabela ou view não existe: ") + name);
    // table_xinfo also lists generated columns, which table_info leaves out, so those can be
    // protected too.
    if (context.run("SELECT 1 FROM pragma_table_xinfo(?1) WHERE upper(name) = ?2", {found.front().front(), col})
            .empty())
        fail(QStringLiteral("ORA-00904: \"") + col + QStringLiteral("\": identificador inválido em ") + name);
    const Account allowed = requireGrantee(context, reader);
    context.run("INSERT OR IGNORE INTO \"SYS.COLPROT$\" (NAME, COLUMN_NAME, \"READER#\") VALUES (?1, ?2, ?3)",
                {name, col, allowed.number});
}

Rights rightsAtLogin(const RoutineContext& context, qint64 user)
{
    QList<qint64> roles;
    // Only the roles granted directly are tested for a password; those reached through them are
    // added afterwards.
    for (const QVariantList& row : context.run("SELECT a.\"PRIVILEGE#\" FROM \"SYS.SYSAUTH$\" a JOIN \"SYS.USER$\" r "
                                               "ON r.\"USER#\" = a.\"PRIVILEGE#\" WHERE a.\"GRANTEE#\" = ?1 AND r.PASSWORD IS NULL "
                                               "ORDER BY r.NAME",
                                               {user}))
        roles.push_back(row[0].toLongLong());
    return rightsOf(context, user, withGrantedRoles(context, roles));
}

Rights rightsWithRole(const RoutineContext& context, qint64 user, const QString& role, const QString& password)
{
    const Account named = requireRole(context, role);
    // Looks for a direct grant only: a role the user has through another role is refused here.
    if (context.run("SELECT 1 FROM \"SYS.SYSAUTH$\" WHERE \"GRANTEE#\" = ?1 AND \"PRIVILEGE#\" = ?2", {user, named.number})
            .empty())
        fail(QStringLiteral("ORA-01924: a função ") + quoted(role) + QStringLiteral(" não foi concedida ou não existe"));
    if (!named.password.hash.isEmpty() && !verifySecret(password, named.password))
        fail(QStringLiteral("ORA-01979: senha ausente ou inválida para a função ") + quoted(role));
    // Comes after the check above, so only a password that matched is hashed anew.
    renewHash(context, named, password);
    // Starts from the named role alone, so roles in force until now drop out unless they are
    // granted to it. A throw above returns no rights at all, and the caller keeps those it had.
    return rightsOf(context, user, withGrantedRoles(context, {named.number}));
}

}  // namespace zelva::embedded::dictionary
