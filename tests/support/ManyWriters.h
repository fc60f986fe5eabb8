#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <QString>
#include <QVariant>

#include "platform/database/Connection.h"
#include "platform/embedded/EmbeddedConnection.h"

// Sessions writing one database file at once, as the workstations of an
// installation do. Each round of a session takes numbers from a sequence
// and writes them in the three ways the system writes: in a transaction
// that reads first (NEXTVAL, then the row), in a block, and statement by
// statement. What failed is counted, never thrown, so a run tells how many
// writes were lost. The load test and the writers' benchmark share it.
namespace zelva::test {

inline constexpr const char* kManyWritersSchema =
    "CREATE TABLE ZELVA.CARGA (ID NUMBER(12) PRIMARY KEY, SESSAO NUMBER(2), FORMA VARCHAR2(12));\n"
    "CREATE TABLE ZELVA.CARGA_TOTAL (ID NUMBER(1) PRIMARY KEY, TOTAL NUMBER(12));\n"
    "INSERT INTO ZELVA.CARGA_TOTAL (ID, TOTAL) VALUES (1, 0);\n"
    "CREATE SEQUENCE ZELVA.SEQ_CARGA;\n";

struct WritersOutcome {
    qint64 rows = 0;       // rows written: what ZELVA.CARGA must hold
    qint64 counted = 0;    // rows that also counted in ZELVA.CARGA_TOTAL
    qint64 failures = 0;
    QString firstFailure;  // its message, for the report
};

namespace detail {

inline QVariant runOne(db::Connection& session, const QString& sql, const std::vector<std::pair<QString, QVariant>>& binds = {})
{
    auto statement = session.prepare(sql);
    for (const auto& [name, value] : binds)
        statement->bind(name, db::BindValue{db::FieldType::Unknown, value});
    statement->execute();
    QVariant first;
    if (statement->next())
        first = statement->value(0);
    while (statement->next()) {
    }
    return first;
}

}  // namespace detail

// One session's rounds, for as long as goOn(round) says.
inline WritersOutcome writeRounds(const QString& file, const QString& user, const QString& password, int session,
                                  const std::function<bool(int)>& goOn)
{
    using detail::runOne;
    WritersOutcome out;
    auto connection = embedded::EmbeddedConnection::open(file, user, password);
    db::Connection& c = *connection;
    const QVariant me = qint64(session);
    const auto attempt = [&](const std::function<void()>& step, int rows, bool counted) {
        try {
            step();
            out.rows += rows;
            out.counted += counted ? rows : 0;
        } catch (const std::exception& e) {
            if (c.inTransaction())
                c.rollback();
            if (out.failures++ == 0)
                out.firstFailure = QString::fromUtf8(e.what());
        }
    };
    for (int round = 0; goOn(round); ++round) {
        attempt(
            [&] {
                c.startTransaction();
                const QVariant id = runOne(c, QStringLiteral("SELECT ZELVA.SEQ_CARGA.NEXTVAL ID FROM DUAL"));
                runOne(c, QStringLiteral("INSERT INTO ZELVA.CARGA (ID, SESSAO, FORMA) VALUES (:ID, :S, 'transacao')"),
                       {{QStringLiteral("ID"), id}, {QStringLiteral("S"), me}});
                runOne(c, QStringLiteral("UPDATE ZELVA.CARGA_TOTAL SET TOTAL = TOTAL + 1 WHERE ID = 1"));
                c.commit();
            },
            1, true);
        attempt(
            [&] {
                runOne(c,
                       QStringLiteral("BEGIN INSERT INTO ZELVA.CARGA (ID, SESSAO, FORMA) "
                                      "VALUES (ZELVA.SEQ_CARGA.NEXTVAL, :S, 'bloco'); "
                                      "UPDATE ZELVA.CARGA_TOTAL SET TOTAL = TOTAL + 1 WHERE ID = 1; END;"),
                       {{QStringLiteral("S"), me}});
            },
            1, true);
        attempt(
            [&] {
                const QVariant id = runOne(c, QStringLiteral("SELECT ZELVA.SEQ_CARGA.NEXTVAL ID FROM DUAL"));
                runOne(c, QStringLiteral("INSERT INTO ZELVA.CARGA (ID, SESSAO, FORMA) VALUES (:ID, :S, 'sozinho')"),
                       {{QStringLiteral("ID"), id}, {QStringLiteral("S"), me}});
            },
            1, false);
    }
    return out;
}

// The sessions at once, each on a thread and a connection of its own.
inline WritersOutcome writeAtOnce(const QString& file, const QString& user, const QString& password, int sessions,
                                  const std::function<bool(int)>& goOn)
{
    WritersOutcome total;
    std::mutex lock;
    std::vector<std::thread> threads;
    for (int s = 1; s <= sessions; ++s)
        threads.emplace_back([&, s] {
            WritersOutcome one;
            try {
                one = writeRounds(file, user, password, s, goOn);
            } catch (const std::exception& e) {  // the login itself
                one.failures = 1;
                one.firstFailure = QString::fromUtf8(e.what());
            }
            const std::lock_guard<std::mutex> guard(lock);
            total.rows += one.rows;
            total.counted += one.counted;
            if (total.failures == 0)
                total.firstFailure = one.firstFailure;
            total.failures += one.failures;
        });
    for (std::thread& t : threads)
        t.join();
    return total;
}

}  // namespace zelva::test
