#pragma once

#include <functional>
#include <vector>

#include <QString>
#include <QStringList>

#include "platform/database/Connection.h"
#include "platform/embedded/SessionAccess.h"

namespace zelva::embedded {

// A column of a table as its DDL declares it, for what a write must keep:
// the precision and scale of NUMBER(p,s), NUMBER(p) and the integer types.
struct TableColumn {
    QString name;          // upper case, unless the DDL quoted it
    bool bounded = false;  // NUMBER(p[,s]): precision and scale hold
    int precision = 0;
    int scale = 0;
    bool date = false;  // DATE or TIMESTAMP
    // SQLite's affinity of the declared type, by its rules: VARCHAR2 is
    // Text, NUMBER and DATE Numeric. Unknown when not told: then nothing is
    // taken from it.
    enum class Affinity { Unknown, Text, Numeric, Integer, Real, Blob };
    Affinity affinity = Affinity::Unknown;
};

// What the translator must know of the database to read a dotted name:
// "ZELVA.PKG_ZELVA.GET_EMPRESA" is a package function, "ZELVA_FIN.BANCO.NOME"
// a column. Names are given in upper case.
struct Catalog {
    std::function<bool(const QString& qualifiedName)> isPackage;    // "ZELVA.PKG_ZELVA"
    std::function<bool(const QString& qualifiedName)> isProcedure;  // "ZELVA.SET_NLS_PARAMETERS"
    // The columns of a table, in order, by its SQLite name ("ZELVA_FIN.BANCO");
    // none when there is no such table (or no database to ask).
    std::function<std::vector<TableColumn>(const QString& sqliteTable)> columns = {};
    // The unique keys of a table by its SQLite name: its primary key and
    // each unique index over plain columns (no partial one), each key its
    // columns in upper case; none when there is no database to ask.
    std::function<std::vector<QStringList>(const QString& sqliteTable)> uniqueKeys = {};
    // The INSTEAD OF triggers of a view for an event ("INSERT", "UPDATE",
    // "DELETE"), by their SQLite names; none for a table, or with no
    // database to ask.
    std::function<QStringList(const QString& sqliteTable, const QString& event)> insteadTriggers = {};
    // The database link every table, sequence and routine of a schema is
    // reached over when the statement names none of its own ("MASTER" for a
    // routine called as PKG.PROC@MASTER); empty: the session's own database.
    QString link = {};
};

// The fourteen schemas of the system, and SYS for the dictionary.
[[nodiscard]] bool isSchema(const QString& name);
// The one SQLite table a qualified Oracle name lives in: ZELVA_FIN.BANCO ->
// ZELVA_FIN.BANCO, upper case, without quotes (SQL text quotes it).
[[nodiscard]] QString tableNameFor(const QString& schema, const QString& table);
// A routine or sequence named over a database link, "ZELVA.PKG_RPL.X@MASTER":
// the name and the link apart (no link: the name and an empty one).
struct LinkedName {
    QString name;
    QString link;
};
[[nodiscard]] LinkedName splitLink(const QString& written);

// One statement of an anonymous block, run in order.
struct BlockStep {
    // Raise: a bare RAISE in an exception handler, which raises again the
    // failure the handler caught.
    enum class Kind { Sql, Call, Commit, Rollback, Null, IfNotFound, IfFound, Inner, Raise };
    Kind kind = Kind::Null;
    // IfNotFound/IfFound: run when the block's last INSERT, UPDATE or DELETE
    // changed no row (or some). Inner: a nested BEGIN ... END; when guarded
    // (EXCEPTION WHEN OTHERS) a failure in body runs handler instead.
    std::vector<BlockStep> body;
    std::vector<BlockStep> handler;
    bool guarded = false;
    // Sql: the translated statement. Call: "SELECT arg1, arg2, ..." translated,
    // evaluating the arguments with the block's binds (empty when none).
    QString sql;
    // Call: the upper-case qualified routine, "ZELVA.PKG_ZELVA.SET_EMPRESA",
    // followed by "@LINK" when it is called over a database link.
    QString routine;
    // Call: a function whose value goes into a local declared in the block
    // ("v := pkg.f(x);"); no statement of the block reads the local.
    bool assignment = false;
    // Sql: as Translation::insteadTriggers.
    QStringList insteadTriggers;
};

// What a select-list item's form tells of its value, where SQLite keeps no
// type or width for an expression: a date (SYSDATE, TO_DATE(..), date +/-
// number, TRUNC(T.D) of a column its table declares DATE), text of a width
// (rpad(' ',30), 'X', CAST(x AS VARCHAR2(n))), a number (a literal,
// CAST(x AS NUMBER)) and the places it keeps where Oracle tells them
// (CAST(x AS NUMBER(15,2)), ROUND(x, 2), TRUNC(x, 4)); any other computed
// number has none. An in-memory table selects
// "rpad(' ',30) campo" from DUAL and no rows, so neither a declaration nor a
// value tells the dataset it is text of 30. Plain columns have no hint: their
// declared type tells. Items after a star ("SELECT T.*, CASE ... END D") and
// those of a query wrapped whole ("SELECT * FROM (SELECT T.*, ...)") are
// found by their name, as the star's count of columns is not known here.
struct ColumnHint {
    db::FieldType type = db::FieldType::Unknown;
    int size = 0;  // 0 when the form gives none
    QString name{};  // the item's name; matched by it when byName
    bool byName = false;
    int scale = -1;     // places of a number; -1 when the form gives none
    int precision = 0;  // digits of a number; 0 when the form gives none
};

// An Oracle statement made ready for the embedded engine.
struct Translation {
    enum class Kind {
        Sql,             // sql holds the one SQLite statement; binds keep their ":NAME",
                         // and result columns carry Oracle's names ("V" for "1234.5 v")
        Block,           // steps, from "BEGIN ... END;"
        SetRole,         // name = role, password as written
        CreateUser,      // name, password
        CreateRole,      // name, password (may be empty)
        Grant,           // name = role granted, grantee
        Revoke,          // name = role revoked, grantee
        GrantObject,     // privileges on name (the object, as written) to grantees
        RevokeObject,    // privileges on name from grantees
        AlterPassword,   // name, role (a role, else a user), password (empty: NOT IDENTIFIED)
        CreateSequence,  // name (qualified, upper case), start, increment
        DropSequence,    // name
        Commit,
        Rollback,
        Nothing          // COMMENT ON and the like: accepted, no effect here
    };
    Kind kind = Kind::Sql;
    QString sql;
    // Sql: a statement to run first, in the same call: the view that CREATE
    // OR REPLACE VIEW replaces is dropped ("DROP VIEW IF EXISTS ...").
    QString replaces;
    // Sql: maintenance that only the owner runs (VACUUM, ATTACH, DETACH).
    bool ownerOnly = false;
    // Sql: the table or view a DROP removes ("ZELVA.T"), whose grants go with it.
    QString drops;
    // Sql: CREATE TABLE, ALTER TABLE, CREATE TRIGGER, CREATE OR REPLACE VIEW
    // or DROP, after which the statements translated before may know the
    // columns, the unique keys or the INSTEAD OF triggers of a table or
    // view otherwise.
    bool changesCatalog = false;
    // Sql: an INSERT, UPDATE or DELETE of a view that INSTEAD OF triggers
    // write: the triggers of its event. SQLite counts no row of such a
    // statement; Oracle counts each row of the view a trigger ran for.
    QStringList insteadTriggers;
    // Sql: a query whose functions write as it reads (NEXTVAL, a package's).
    bool writesAsItReads = false;
    // Sql: a query that calls no function that may write, so that what it
    // reads depends on its binds and the tables alone.
    bool readsOnly = false;
    std::vector<BlockStep> steps;
    QString name;
    QString password;
    QString grantee;
    QStringList grantees;
    int privileges = 0;  // Privilege bits
    bool role = false;
    qint64 start = 1;
    qint64 increment = 1;
    // The database links the statement reaches (TABELA@MASTER), each once:
    // the session must have each of them.
    QStringList links;
    // Binds in order of first appearance, upper case without the colon.
    QStringList parameterNames;
    // Sql: the result columns holding ROWNUM, whose value is the row's
    // ordinal as the statement hands its rows out, 1 for the first; SQLite
    // gives NULL there. Set only for a SELECT of its own whose rows come out
    // in ROWNUM's order; elsewhere SQLite numbers the rows itself.
    std::vector<int> rowNumbers;
    // Sql: one per item of the outermost select list, in order, up to a "*"
    // (whose columns only the table knows).
    std::vector<ColumnHint> columnHints;
};

// Reads one statement of the system's Oracle SQL or PL/SQL (an anonymous
// block is one statement); text after it, joined by ';', is refused. A
// construct the engine cannot run faithfully raises EDatabaseError naming
// it; nothing is ever passed on to run with another meaning.
[[nodiscard]] Translation translate(const QString& oracleSql, const Catalog& catalog);

// Splits a script file into statements: SQL ends at a ';' outside strings
// and comments; a PL/SQL block (BEGIN/DECLARE/CREATE ... PROCEDURE) ends at a
// line holding only "/". Empty statements are dropped; SQL*Plus commands
// (PROMPT, SET DEFINE, @file ...) raise EDatabaseError, as they are no SQL.
[[nodiscard]] QStringList splitScript(const QString& script);

}  // namespace zelva::embedded
