#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include "platform/embedded/SessionAccess.h"
#include "platform/embedded/SessionState.h"
#include "platform/embedded/StatementLimits.h"
#include "platform/embedded/Translator.h"

struct sqlite3;
struct sqlite3_stmt;

namespace zelva::embedded {

// A bound value of a routine's Oracle statement, under the :NAME the text
// gives it (written without the colon): null, qint64, double (day numbers
// for dates) or QString, whose '' is NULL as in Oracle.
struct Bind {
    const char* name;
    QVariant value;
};
using Binds = std::initializer_list<Bind>;

// The session's engine as a routine's Oracle statements reach it: each text
// is translated and prepared once per connection, as a screen's is.
class RoutineStatements {
public:
    // Runs one statement to its end: every row, and in changed the rows an
    // INSERT, UPDATE or DELETE changed. Over a link, the statement's tables,
    // sequences and routines are those of the database it reaches.
    virtual std::vector<QVariantList> runRoutineStatement(const QString& oracleSql, Binds binds, int& changed,
                                                          const QString& link) = 0;
    // The engine's own SQLite statements (RoutineContext::run), prepared
    // once per connection and the rights in force: taken while one runs
    // and given back reset.
    virtual sqlite3_stmt* takeEngineStatement(const char* sqliteSql) = 0;
    virtual void giveBackEngineStatement(const char* sqliteSql, sqlite3_stmt* stmt) = 0;

protected:
    ~RoutineStatements() = default;
};

// What a stored routine's stand-in sees when it runs: the session it runs in
// and the connection, on which it may read and write tables (calls come from
// inside the running statement, which SQLite allows). Its statements run
// with the owner's rights, as a stored package runs with its definer's,
// whoever the session is; a package of the caller's rights
// (PackageRegistry::runsWithCallerRights) runs with those of whoever called it.
class RoutineContext {
public:
    RoutineContext(sqlite3* db, SessionState& state, SessionAccess& access, const StatementLimits& limits,
                   RoutineStatements& statements, QString routine = {}, bool callerRights = false, QString link = {})
        : m_db(db),
          m_state(state),
          m_access(access),
          m_limits(limits),
          m_statements(statements),
          m_routine(std::move(routine)),
          m_callerRights(callerRights),
          m_link(std::move(link))
    {
    }
    [[nodiscard]] SessionState& state() const { return m_state; }
    [[nodiscard]] sqlite3* db() const { return m_db; }
    // The database link the routine was called over ("MASTER" for
    // PKG.PROC@MASTER), empty when called in the session's own database:
    // its Oracle statements then reach the tables of that database.
    [[nodiscard]] const QString& link() const { return m_link; }

    // The system's Oracle text, run as a screen's statement runs: qualified
    // names (ZELVA_FIN.TITULO_RECEBER), NVL, DECODE, SYSDATE, USER, a
    // sequence's NEXTVAL, other packages' functions, and :NAMED binds, every
    // one of which the text uses and is given. Returns every row, values as
    // the screens read them (null, qint64, double, QString, QByteArray). A
    // failure is Oracle's error followed by the routine's ORA-06512 line,
    // the failed statement beside it.
    [[nodiscard]] std::vector<QVariantList> select(const QString& oracleSql, Binds binds = {}) const;
    // The first column of the first row; null when there is no row.
    [[nodiscard]] QVariant value(const QString& oracleSql, Binds binds = {}) const;
    // An INSERT, UPDATE or DELETE: the rows it changed, as SQL%ROWCOUNT.
    int execute(const QString& oracleSql, Binds binds = {}) const;

    // SQLite text (not Oracle's) on the tables' physical names, with
    // positional binds, for the engine's own statements on its dictionary
    // ("SYS.USER$", "SYS.SEQ$"). A stand-in's statements are the Oracle form
    // above. Values as select() gives them; a failure names no statement.
    std::vector<QVariantList> run(const char* sqliteSql, const QVariantList& binds = {}) const;

private:
    std::vector<QVariantList> runOracle(const QString& oracleSql, Binds binds, int& changed) const;

    sqlite3* m_db;
    SessionState& m_state;
    SessionAccess& m_access;
    const StatementLimits& m_limits;
    RoutineStatements& m_statements;
    QString m_routine;  // "ZELVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO"; empty for the engine's own
    bool m_callerRights;
    QString m_link;
};

// A routine returns its value (functions) or an invalid QVariant (procedures).
// Arguments are null, qint64, double, QString or QByteArray. A failure throws
// EDatabaseError with Oracle's message.
using Routine = std::function<QVariant(RoutineContext& context, const QVariantList& args)>;

struct RoutineDef {
    QString name;  // "ZELVA.PKG_ZELVA.GET_EMPRESA", upper case
    bool isFunction = false;
    Routine run;
    // What EXECUTE is granted on: the package ("ZELVA.PKG_ZELVA"), or the
    // routine itself when it stands outside any package.
    QString grantedAs;
    bool callerRights = false;  // AUTHID CURRENT_USER
    // Oracle's RESULT_CACHE: the answer follows from the arguments and the
    // tables the routine reads alone (no clock, no session state), so one
    // query's read may reuse it for every row until something is written.
    bool resultCache = false;
    // The owner's administration of the dictionary: no grant lets another
    // session call it.
    bool ownerOnly = false;
};

// The stand-ins of the stored packages and procedures, by qualified upper-case
// name. One table for every connection: the routines keep their state in the
// session they are given, never in themselves. The table is whole once the
// library has loaded, as each package's unit fills in its own routines.
class PackageRegistry {
public:
    [[nodiscard]] static const PackageRegistry& instance();

    void add(const QString& qualifiedName, bool isFunction, Routine run);
    // The package's routines read and write with their caller's rights, as
    // Oracle's AUTHID CURRENT_USER: a package whose functions every reader
    // calls and whose procedures write, so that EXECUTE on it lets a reader
    // write nothing. Given after its routines are added.
    void runsWithCallerRights(const QString& package);
    // The function's answers are a result cache's (RoutineDef::resultCache).
    // Given after it is added.
    void cachesResults(const QString& function);
    // The package's routines are the owner's alone (RoutineDef::ownerOnly);
    // they are no grantables. Given after its routines are added.
    void ownerOnly(const QString& package);
    [[nodiscard]] const RoutineDef* find(const QString& qualifiedName) const;
    // "ZELVA.PKG_ZELVA": some routine lives in it.
    [[nodiscard]] bool isPackage(const QString& qualifiedName) const;
    // "ZELVA.SET_NLS_PARAMETERS": a routine of a schema, outside any package.
    [[nodiscard]] bool isProcedure(const QString& qualifiedName) const;
    // Every name EXECUTE is granted on: the packages and the routines that
    // stand outside any package, those of the owner alone apart.
    [[nodiscard]] QStringList grantables() const;
    [[nodiscard]] Catalog catalog() const;

private:
    QHash<QString, RoutineDef> m_routines;
    QHash<QString, bool> m_packages;
};

// Adds a stand-in's routines to the one registry as the library loads: each
// package's unit holds one, so a new package touches its own file alone.
struct PackageRegistrar {
    explicit PackageRegistrar(void (*addRoutines)(PackageRegistry& registry));
};

// Argument helpers for the stand-ins.
[[nodiscard]] QString argText(const QVariantList& args, int index);
// Oracle's ORA-06502 when the argument is not a whole number.
[[nodiscard]] qint64 argInteger(const QVariantList& args, int index, const QString& routine);

}  // namespace zelva::embedded
