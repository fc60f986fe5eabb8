#pragma once

#include <memory>

#include <QString>
#include <QTemporaryDir>

#include "platform/embedded/EmbeddedConnection.h"

namespace zelva::test {

// A fresh embedded database in a temporary folder: a copy of the one the
// build made from db/schema (and db/demo when asked), plus the test's own
// script, logged in as the owner ZELVA. Each test gets its own, so none sees
// another's rows.
class TestDatabase {
public:
    explicit TestDatabase(const QString& extraScript = QString(), bool withDemo = false);
    ~TestDatabase();

    [[nodiscard]] embedded::EmbeddedConnection& connection() { return *m_connection; }
    [[nodiscard]] embedded::SessionState& state() { return m_connection->state(); }
    [[nodiscard]] QString file() const;
    // Another session on the same file, as the given user.
    [[nodiscard]] std::unique_ptr<embedded::EmbeddedConnection> login(const QString& user,
                                                                      const QString& password) const;
    // The first column of the first row of a select run as the owner, as
    // text: "null" for null, "<nenhuma linha>" when there is no row.
    [[nodiscard]] QString value(const QString& sql);

    static constexpr const char* kOwnerPassword = "zelva-test";

private:
    QTemporaryDir m_dir;
    std::unique_ptr<embedded::EmbeddedConnection> m_connection;
};

// A copy at the file (its folder made) of the database the host builds on a
// first run from db/schema and db/demo, as it leaves it: the build made it
// once, so a test that needs only the demo database does not wait for the
// scripts. Its owner's password is the host's (host::ownerPassword).
void copyHostDemoDatabase(const QString& file);

}  // namespace zelva::test
