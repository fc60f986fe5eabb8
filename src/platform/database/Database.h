#pragma once

#include <functional>
#include <map>
#include <memory>

#include <QString>

#include "platform/database/Connection.h"
#include "platform/database/Strings.h"

namespace zelva {

class TQuery;

// The database object of the original's database engine: an alias that
// queries name, a parameter list, and a session that is either adopted from
// the host (SetHandle) or opened by this object itself (Open).
class TDatabase {
public:
    explicit TDatabase(const QString& databaseName = QStringLiteral("Data_Base"));
    ~TDatabase();
    TDatabase(const TDatabase&) = delete;
    TDatabase& operator=(const TDatabase&) = delete;

    // The alias, matched without regard to case ("Data_Base", "data_base").
    [[nodiscard]] const QString& DatabaseName() const { return m_databaseName; }
    void SetDatabaseName(const QString& name);
    [[nodiscard]] static TDatabase* FindDatabase(const QString& databaseName);
    // A database object whose session has a transaction open, if any: what
    // must not be while a user reads a message, which may take minutes that
    // every other session would wait for.
    [[nodiscard]] static const TDatabase* OneInTransaction();

    QString DriverName = QStringLiteral("ORACLE");
    bool LoginPrompt = false;
    // "SERVER NAME", "USER NAME", "PASSWORD", "DEFAULT COMPANY", ...
    TStrings Params;
    // Runs after Open connects a session of this object's own; not when a
    // host session is adopted through SetHandle.
    std::function<void(TDatabase&)> AfterConnect;

    // Adopts a session that somebody else owns (the host's); nullptr drops
    // it. Adopting does not connect anew and runs no AfterConnect.
    void SetHandle(db::Connection* handle);
    [[nodiscard]] db::Connection* Handle() const { return m_session; }

    // Opens a session of its own from Params, then runs AfterConnect.
    void Open();
    // Closes the datasets, then ends an own session or drops an adopted one.
    void Close();
    [[nodiscard]] bool Connected() const { return m_session != nullptr; }
    void CloseDataSets();

    void StartTransaction();
    // See db::Connection::startReadTransaction.
    void StartReadTransaction();
    void Commit();
    void Rollback();
    [[nodiscard]] bool InTransaction() const;

    // The session to run statements on; raises when there is none.
    [[nodiscard]] db::Connection& Session() const;

    // A query of this object's own on the statement, made on the first call
    // and kept prepared for a look-up that runs again and again; each Open
    // reads the rows anew. It goes with this object.
    [[nodiscard]] TQuery& KeptQuery(const QString& sql);

private:
    friend class TQuery;
    void attach(TQuery* query);
    void detach(TQuery* query);

    QString m_databaseName;
    db::Connection* m_session = nullptr;
    std::unique_ptr<db::Connection> m_ownSession;
    std::vector<TQuery*> m_datasets;
    std::map<QString, std::unique_ptr<TQuery>> m_keptQueries;
};

// A transaction as a scope: Commit() at the end; leaving the scope without it
// rolls back.
class TTransaction {
public:
    explicit TTransaction(TDatabase& db);
    ~TTransaction();
    TTransaction(const TTransaction&) = delete;
    TTransaction& operator=(const TTransaction&) = delete;
    void Commit();

private:
    TDatabase& m_db;
    bool m_open = true;
};

// A transaction of the scope's own unless the caller's is already open:
// then the work joins the caller's, whose owner ends it, and leaving the
// scope leaves it open. One of its own that was not committed is rolled
// back when the scope ends.
class TJoinedTransaction {
public:
    TJoinedTransaction(const TJoinedTransaction&) = delete;
    TJoinedTransaction& operator=(const TJoinedTransaction&) = delete;

protected:
    TJoinedTransaction(TDatabase& db, void (TDatabase::*start)());
    ~TJoinedTransaction();

    TDatabase& m_db;
    bool m_own;
};

// The queries of a job that only reads (a return file's look-ups, one per
// record) in one read transaction: they see one state of the database and
// take one read lock, not one each, and no other session waits for them.
class TReadTransaction : private TJoinedTransaction {
public:
    explicit TReadTransaction(TDatabase& db) : TJoinedTransaction(db, &TDatabase::StartReadTransaction) {}
};

// Work written in a transaction of its own, or in the caller's: neither
// Commit() nor leaving the scope ends the caller's.
class TOwnTransaction : private TJoinedTransaction {
public:
    explicit TOwnTransaction(TDatabase& db) : TJoinedTransaction(db, &TDatabase::StartTransaction) {}
    void Commit();
};

}  // namespace zelva
