#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include <QString>
#include <QStringList>

namespace zelva {

// Every failure of the system is one of these, carrying its text in
// Portuguese; what() gives it as UTF-8 for std-only callers.
class Exception : public std::runtime_error {
public:
    explicit Exception(const QString& message) : std::runtime_error(message.toStdString()) {}
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    [[nodiscard]] QString Message() const { return QString::fromUtf8(what()); }
};

// A failure reported by the database or by the embedded engine standing in
// for it (unknown table, constraint, unsupported construct).
// The statement that failed travels beside the message, never in it: the
// message is what the user reads (translated by the database's error
// package), the statement is technical detail for whoever copies it.
// What the database refused, in parts, so that a dataset can say it in the
// words of the fields its screen shows (ConstraintWording.h). Names are
// upper case as Oracle keeps them; tables are OWNER.TABLE.
struct DatabaseRefusal {
    enum Kind {
        None,
        Unique,         // the key's columns already hold these values in another row
        NotNull,        // columns: the one left empty
        Check,          // columns: those the rule reads, where known
        ParentMissing,  // columns refer to otherTable, which has no such row
        ChildFound,     // rows of otherTable (its columns) still refer to the row
        Busy            // another session was writing past the wait
    };
    Kind kind = None;
    QString constraint;  // OWNER.NAME; empty for NotNull and Busy
    QString table;       // the table the statement wrote
    QStringList columns;
    QString otherTable;
    int waitedSeconds = 0;  // Busy
};

class EDatabaseError : public Exception {
public:
    using Exception::Exception;
    EDatabaseError(const QString& message, const QString& statement) : Exception(message), m_statement(statement) {}
    EDatabaseError(const QString& message, const QString& statement, DatabaseRefusal refusal)
        : Exception(message), m_statement(statement), m_refusal(std::move(refusal))
    {
    }
    // The same refusal told in other words (the fields' labels), keeping
    // the database's own text for whoever matches a code or a name in it.
    EDatabaseError(const QString& message, const EDatabaseError& told)
        : Exception(message), m_statement(told.m_statement), m_refusal(told.m_refusal), m_serverMessage(told.ServerMessage())
    {
    }
    // Empty when no statement was running, or when its text carries a password.
    [[nodiscard]] const QString& Statement() const { return m_statement; }
    [[nodiscard]] const DatabaseRefusal& Refusal() const { return m_refusal; }
    // The database's own words ("ORA-00001: unique constraint (...)"), which
    // Message() may tell in the user's.
    [[nodiscard]] QString ServerMessage() const { return m_serverMessage.isEmpty() ? Message() : m_serverMessage; }

private:
    QString m_statement;
    DatabaseRefusal m_refusal;
    QString m_serverMessage;
};

// A text that does not convert to the number or date asked for.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// The silent abort: ends a handler without any message reaching the user.
class EAbort : public Exception {
public:
    EAbort() : Exception(QStringLiteral("Operation aborted")) {}
};

[[noreturn]] inline void Abort() { throw EAbort(); }

}  // namespace zelva
