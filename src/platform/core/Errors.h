#pragma once

#include <stdexcept>
#include <string>

#include <QString>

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
class EDatabaseError : public Exception {
public:
    using Exception::Exception;
    EDatabaseError(const QString& message, const QString& statement) : Exception(message), m_statement(statement) {}
    // Empty when no statement was running, or when its text carries a password.
    [[nodiscard]] const QString& Statement() const { return m_statement; }

private:
    QString m_statement;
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
