#pragma once

#include <memory>

#include <QString>

#include "platform/database/Connection.h"

namespace zelva::db {

// A session through one of Qt's SQL drivers, every statement passed to the
// server as it stands: how an installation on Oracle meets its database
// (driver "QOCI"). Qt's Oracle driver needs the vendor's client library and
// is not built on this machine, so that path is configuration only here;
// the same code runs with any driver that is present.
class QtSqlConnection : public Connection {
public:
    [[nodiscard]] static std::unique_ptr<QtSqlConnection> open(const QString& qtDriver, const QString& server,
                                                               const QString& user, const QString& password);
    ~QtSqlConnection() override;

    [[nodiscard]] std::unique_ptr<Statement> prepare(const QString& sql) override;
    void startTransaction() override;
    void commit() override;
    void rollback() override;
    [[nodiscard]] bool inTransaction() const override { return m_inTransaction; }
    [[nodiscard]] QString userName() const override { return m_user; }
    [[nodiscard]] int fetchStep() const override { return 256; }

private:
    QtSqlConnection(QString connectionName, QString user);
    QString m_connectionName;
    QString m_user;
    bool m_inTransaction = false;
};

}  // namespace zelva::db
