#pragma once

#include <memory>

#include <QString>
#include <QStringList>

#include "platform/database/Connection.h"

namespace zelva::test {

// A session that hands everything on to the real one, so that a test can
// stand between the code and the database where it watches or breaks.
class ForwardingConnection : public db::Connection {
public:
    explicit ForwardingConnection(db::Connection& inner) : m_inner(inner) {}
    std::unique_ptr<db::Statement> prepare(const QString& sql) override { return m_inner.prepare(sql); }
    void startTransaction() override { m_inner.startTransaction(); }
    void startReadTransaction() override { m_inner.startReadTransaction(); }
    void commit() override { m_inner.commit(); }
    void rollback() override { m_inner.rollback(); }
    bool inTransaction() const override { return m_inner.inTransaction(); }
    QString userName() const override { return m_inner.userName(); }
    std::optional<std::unique_ptr<db::SessionLock>> tryLock(const QString& name) override
    {
        return m_inner.tryLock(name);
    }

private:
    db::Connection& m_inner;
};

// Remembers every statement text it is given, so that a test can read the
// tags and where the binds stand.
class RecordingConnection : public ForwardingConnection {
public:
    using ForwardingConnection::ForwardingConnection;
    std::unique_ptr<db::Statement> prepare(const QString& sql) override
    {
        sent.append(sql);
        return ForwardingConnection::prepare(sql);
    }
    QStringList sent;
};

}  // namespace zelva::test
