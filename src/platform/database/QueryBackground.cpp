// A query that reads in the background (TQuery::ReadsInBackground): the
// first rows at Open, the rest from the event loop.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include "platform/database/QueryImpl.h"

namespace zelva {

namespace {

// A maximized list shows some forty rows.
constexpr int kFirstRows = 64;
// What one turn of the event loop reads: rows in batches until the time
// is up, so the screen stays live.
constexpr int kBatchRows = 128;
constexpr int kChunkMilliseconds = 20;

}  // namespace

// The timer fires in the thread of the application's event loop alone:
// elsewhere the query reads as it would without being asked to.
bool TQuery::readsInBackgroundHere() const
{
    const QCoreApplication* app = QCoreApplication::instance();
    return ReadsInBackground && app && app->thread() == QThread::currentThread();
}

bool TQuery::leaveHalfRead()
{
    // Within Open the rows are not told yet: they are the ones it tells.
    return d->statement->leaveHalfRead([this] {
        if (m_active)
            fetchRows(-1);
        else
            (void)d->fetch(-1);
    });
}

void TQuery::fetchOpening(db::Statement& statement, const db::Connection& session)
{
    d->step = session.fetchStep();
    const bool background = readsInBackgroundHere();
    // Where the session would read every row at once, whoever needs rows
    // past those read gets the rest in one go, told once.
    if (background && d->step <= 0)
        d->step = -1;
    d->more = statement.next();
    (void)d->fetch(background ? kFirstRows : d->step > 0 ? d->step : -1);
    if (!background || !d->more)
        return;
    if (!leaveHalfRead()) {
        (void)d->fetch(-1);
        return;
    }
    if (!d->reader) {
        d->reader = std::make_unique<QTimer>();
        d->reader->setSingleShot(true);
        d->reader->setInterval(0);
        QObject::connect(d->reader.get(), &QTimer::timeout, [this] { readChunk(); });
    }
    d->readingInBackground = true;
    d->reader->start();
}

// From the event loop: nothing here may throw into it, so a failure waits
// for the next call that reads rows.
void TQuery::readChunk()
{
    if (!m_active || !d->more || d->readFailure)
        return;
    const auto readAndTell = [this](bool all) {
        const int from = d->rows;
        try {
            const QDeadlineTimer turn(kChunkMilliseconds);
            do
                (void)d->fetch(all ? -1 : kBatchRows);
            while (d->more && !turn.hasExpired());
        } catch (...) {
            d->readFailure = std::current_exception();
        }
        // The rows read before a failure are told all the same.
        try {
            if (d->rows > from)
                notify({TDataEvent::RowsInserted, from, d->rows - from});
        } catch (...) {
            if (!d->readFailure)
                d->readFailure = std::current_exception();
        }
        return m_active && d->more && !d->readFailure;
    };
    if (!readAndTell(false))
        return;
    // A function the rows called may have made the read a writer: then the
    // rest is read now.
    if (leaveHalfRead())
        d->reader->start();
    else
        (void)readAndTell(true);
}

void TQuery::Impl::dropBackgroundRead()
{
    if (!readingInBackground)
        return;
    readingInBackground = false;
    readFailure = nullptr;
    if (reader)
        reader->stop();
    if (more) {
        statement.reset();
        statementSession = nullptr;
    }
}

}  // namespace zelva
