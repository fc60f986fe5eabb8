/*
 * Ties queries and transactions to one session, which is either lent by a host or opened here. The
 * raw session pointer is what the rest of the code asks; the owning pointer beside it is filled
 * just for a session opened here, so dropping an adopted one merely forgets it. Queries attach
 * themselves, and before the session changes or ends they are made to drop the statements prepared
 * on it. The scope classes at the end build on the start, Commit and Rollback calls, and differ in
 * whether they accept a transaction that is already open.
 */
#include "platform/database/Database.h"

#include <algorithm>

#include "platform/core/Errors.h"
#include "platform/database/ConnectionFactory.h"
#include "platform/database/ConstraintWording.h"
#include "platform/database/Query.h"
#include "platform/database/SqlText.h"

namespace zelva {
namespace {

// Every database object alive, so that queries naming an alias find it.
std::vector<TDatabase*>& registry()
{
    static std::vector<TDatabase*> databases;
    return databases;
}

}  // namespace

TDatabase::TDatabase(const QString& databaseName) : m_databaseName(databaseName) { registry().push_back(this); }

TDatabase::~TDatabase()
{
    // Kept queries detach themselves from this object as they are destroyed, so they go first,
    // while the session their statements need is still there.
    m_keptQueries.clear();
    try {
        Close();
    } catch (...) {
        // Ending a session must not fail the destruction of its owner.
    }
    // A copy is walked, since what a query sets off may change m_datasets. The query forgets this
    // object here, so that one living longer does not call detach on it.
    for (TQuery* query : std::vector<TQuery*>(m_datasets))
        query->databaseGone(this);
    auto& all = registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const TDatabase* TDatabase::OneInTransaction()
{
    for (const TDatabase* db : registry())
        if (db->m_session && db->m_session->inTransaction())
            return db;
    return nullptr;
}

void TDatabase::SetDatabaseName(const QString& name) { m_databaseName = name; }

TDatabase* TDatabase::FindDatabase(const QString& databaseName)
{
    // Of two objects under one alias the one constructed first is found.
    for (TDatabase* db : registry())
        if (SameName(db->m_databaseName, databaseName))
            return db;
    return nullptr;
}

void TDatabase::SetHandle(db::Connection* handle)
{
    if (handle == m_session && !m_ownSession)
        return;
    for (TQuery* query : m_datasets)
        query->dropStatement();
    m_ownSession.reset();
    m_session = handle;
}

void TDatabase::Open()
{
    if (m_session)
        return;
    m_ownSession = db::openConnection(DriverName, Params);
    // Both pointers are set before the hook, so that AfterConnect can already use Session().
    m_session = m_ownSession.get();
    if (AfterConnect)
        AfterConnect(*this);
}

void TDatabase::Close()
{
    // Closing comes first, so that dropStatement finds no unread rows to fetch. A transaction on
    // an adopted session is left to its owner.
    CloseDataSets();
    for (TQuery* query : m_datasets)
        query->dropStatement();
    if (m_ownSession && m_ownSession->inTransaction())
        m_ownSession->rollback();
    m_ownSession.reset();
    m_session = nullptr;
}

void TDatabase::CloseDataSets()
{
    for (TQuery* query : std::vector<TQuery*>(m_datasets))
        query->Close();
}

namespace {

void start(db::Connection& session, const QString& databaseName, void (db::Connection::*begin)())
{
    if (session.inTransaction())
        throw EDatabaseError(QStringLiteral("Já existe uma transação ativa no banco de dados '") + databaseName
                             + QLatin1Char('\''));
    try {
        (session.*begin)();
    } catch (const EDatabaseError& e) {
        raiseInUserWords(e, nullptr, {});
    }
}

// Already unwinding or closing: the session ends the transaction anyway.
void rollBackQuietly(TDatabase& db)
{
    try {
        db.Rollback();
    } catch (...) {
    }
}

}  // namespace

void TDatabase::StartTransaction() { start(Session(), m_databaseName, &db::Connection::startTransaction); }

void TDatabase::StartReadTransaction() { start(Session(), m_databaseName, &db::Connection::startReadTransaction); }

void TDatabase::Commit()
{
    try {
        Session().commit();
    } catch (const EDatabaseError& e) {
        raiseInUserWords(e, nullptr, {});
    }
}
void TDatabase::Rollback() { Session().rollback(); }
bool TDatabase::InTransaction() const { return m_session && m_session->inTransaction(); }

db::Connection& TDatabase::Session() const
{
    if (!m_session)
        throw EDatabaseError(QStringLiteral("Banco de dados '") + m_databaseName + QStringLiteral("' não está conectado"));
    return *m_session;
}

TQuery& TDatabase::KeptQuery(const QString& sql)
{
    // The key is the exact text: one blank more makes a second query.
    std::unique_ptr<TQuery>& kept = m_keptQueries[sql];
    if (!kept) {
        kept = std::make_unique<TQuery>(*this);
        kept->SQL.Add(sql);
    }
    return *kept;
}

void TDatabase::attach(TQuery* query)
{
    if (std::find(m_datasets.begin(), m_datasets.end(), query) == m_datasets.end())
        m_datasets.push_back(query);
}

void TDatabase::detach(TQuery* query) { m_datasets.erase(std::remove(m_datasets.begin(), m_datasets.end(), query), m_datasets.end()); }

TTransaction::TTransaction(TDatabase& db) : m_db(db) { m_db.StartTransaction(); }

TTransaction::~TTransaction()
{
    if (!m_open)
        return;
    rollBackQuietly(m_db);
}

void TTransaction::Commit()
{
    // If this raises, m_open stays true and the destructor still rolls back.
    m_db.Commit();
    m_open = false;
}

TJoinedTransaction::TJoinedTransaction(TDatabase& db, void (TDatabase::*start)()) : m_db(db), m_own(!db.InTransaction())
{
    if (m_own)
        (m_db.*start)();
}

TJoinedTransaction::~TJoinedTransaction()
{
    if (m_own)
        rollBackQuietly(m_db);
}

void TOwnTransaction::Commit()
{
    if (m_own)
        m_db.Commit();
    // Cleared after the commit, so that the destructor leaves it alone and a second call does
    // nothing.
    m_own = false;
}

}  // namespace zelva
