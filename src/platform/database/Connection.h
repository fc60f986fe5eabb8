#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QString>
#include <QVariant>

namespace zelva::db {

// Kinds of column and parameter values, as the datasets see them.
enum class FieldType { Unknown, String, Integer, Float, DateTime, Blob, Memo };

// A bound value. Dates travel as day numbers (TDateTime) with type DateTime,
// so the engine can store them as the embedded database keeps them.
struct BindValue {
    FieldType type = FieldType::Unknown;
    QVariant value;  // an invalid or null QVariant is SQL NULL
};

// A column's value as the engine holds it, without conversion: text is UTF-8
// and stays valid only until the statement moves on.
struct RawValue {
    enum class Kind { Null, Integer, Float, Text, Bytes };
    Kind kind = Kind::Null;
    qint64 integer = 0;
    double real = 0.0;
    const char* data = nullptr;
    int size = 0;
};

struct ColumnInfo {
    QString name;  // as the statement names it (alias or column)
    FieldType type = FieldType::Unknown;
    int size = 0;  // declared width of a text column (VARCHAR2(n), CHAR(n)); 0 when none is declared
    int scale = -1;  // decimals declared for a number (NUMBER(15,2): 2; NUMBER(9), INTEGER: 0); -1 when unknown
    int precision = 0;  // digits declared for a number (NUMBER(15,2): 15; INTEGER: 38); 0 when unknown
    // The column of a table the value is, through views and subqueries, as
    // the engine names both ("ZELVA_FIN.TITULO_PAGAR", "MULTA"): what tells
    // a column read as it is kept from an expression of it ("NVL(MULTA, 0)
    // MULTA"). Empty for an expression, or where the engine does not tell.
    QString originTable = {};
    QString originColumn = {};
};

// One prepared statement of a session. Parameters are named without the
// colon and in upper case; a name used twice in the text is one parameter.
class Statement {
public:
    virtual ~Statement() = default;
    [[nodiscard]] virtual const std::vector<QString>& parameterNames() const = 0;
    virtual void bind(const QString& name, const BindValue& value) = 0;
    // Runs the statement; a query is then positioned before its first row.
    virtual void execute() = 0;
    // Moves to the next row; false when there is none.
    [[nodiscard]] virtual bool next() = 0;
    [[nodiscard]] virtual int columnCount() const = 0;
    [[nodiscard]] virtual const ColumnInfo& column(int index) const = 0;
    // The current row's value: null, qint64, double, QString or QByteArray
    // (dates as double day numbers).
    [[nodiscard]] virtual QVariant value(int index) const = 0;
    // The same value unconverted, for readers that keep many rows; false when
    // the engine cannot give it so (then value() does).
    [[nodiscard]] virtual bool rawValue(int index, RawValue& raw) const { return false; }
    // The current row's first `count` values so, in one call for a reader
    // that takes whole rows; false when the engine cannot give them so.
    [[nodiscard]] virtual bool rawValues(RawValue* values, int count) const
    {
        for (int c = 0; c < count; ++c)
            if (!rawValue(c, values[c]))
                return false;
        return true;
    }
    [[nodiscard]] virtual int rowsAffected() const = 0;
    // A query that leaves the statement on a row with more to come, to read
    // them later, says so here with what reads the rest. A session that runs
    // nothing beside a half-read statement calls `readRest` before it
    // prepares or runs another statement or begins or ends a transaction;
    // it forgets it once the statement gives its last row, runs again or
    // goes. False: the statement may not wait (it holds a writer's lock),
    // and the query reads the rest at once; a query asks again after each
    // later read, since reading may take the lock.
    [[nodiscard]] virtual bool leaveHalfRead(std::function<void()> readRest)
    {
        (void)readRest;
        return true;
    }
    // Said before execute by a query that may leave the statement half
    // read: the session then takes for it no lock it would hold meanwhile.
    virtual void mayLeaveHalfRead() {}
};

// A lock one session holds under a name until it lets it go (the object
// goes) or the session ends, however it ends: a process that dies takes its
// locks with it, as Oracle's user locks (DBMS_LOCK) go with their session.
// It outlives commits, so it marks work that spans several transactions as
// being done by a session that is still there.
class SessionLock {
public:
    virtual ~SessionLock() = default;
};

// A database session: what the host holds open and hands to the library.
// Statements are written in the system's Oracle dialect; an engine that is
// not Oracle translates them.
class Connection {
public:
    virtual ~Connection() = default;
    [[nodiscard]] virtual std::unique_ptr<Statement> prepare(const QString& sql) = 0;
    virtual void startTransaction() = 0;
    // A transaction for reading: its queries see the database as their first
    // one found it, and other sessions go on writing meanwhile. A server's
    // transaction locks nothing to read, so it is the plain one there.
    virtual void startReadTransaction() { startTransaction(); }
    virtual void commit() = 0;
    virtual void rollback() = 0;
    [[nodiscard]] virtual bool inTransaction() const = 0;
    // The session's user, as Oracle's USER gives it.
    [[nodiscard]] virtual QString userName() const = 0;
    // Whether the session may now use the privilege ("UPDATE", "EXECUTE")
    // on the object ("ZELVA_FIN.BANCO"); none when the engine tells only as
    // each statement runs.
    [[nodiscard]] virtual std::optional<bool> holds(const QString& privilege, const QString& object) const
    {
        (void)privilege;
        (void)object;
        return std::nullopt;
    }
    // How many rows a query reads as it opens, the rest when it is asked for
    // them (a server's rows cross the network); 0: every row at once.
    [[nodiscard]] virtual int fetchStep() const { return 0; }
    // Takes the lock of that name without waiting: the lock, or a null one
    // when another session holds it; none when the engine keeps no such
    // locks.
    [[nodiscard]] virtual std::optional<std::unique_ptr<SessionLock>> tryLock(const QString& name)
    {
        (void)name;
        return std::nullopt;
    }
    // For a run of many short transactions made durable as a whole: while
    // deferred (calls nest), a commit returns before it is on the disk, as
    // a crash could still undo it, never half of it; makeDurable() puts
    // every commit so far on the disk. A server keeps its own durability:
    // there both do nothing.
    virtual void deferDurability(bool defer) { (void)defer; }
    virtual void makeDurable() {}
};

}  // namespace zelva::db
