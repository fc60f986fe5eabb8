#include "platform/database/DurableRun.h"

#include "platform/core/Errors.h"
#include "platform/database/Database.h"

namespace zelva {

TDurableRun::TDurableRun(TDatabase& db) : m_db(db)
{
    m_files.emplace();
    m_db.Session().deferDurability(true);
    m_deferring = true;
}

TDurableRun::~TDurableRun()
{
    try {
        end();
    } catch (const Exception&) {
        // The run already failed, or is past where its caller could act:
        // what it wrote stays in place, only not yet surely on the disk.
    }
}

void TDurableRun::Durable()
{
    if (!m_files)
        return;
    m_files->sync();
    m_db.Session().makeDurable();
}

void TDurableRun::Done() { end(); }

// The batch ends first, so that a file written from here on waits for the
// disk itself, as the commits do once the session stops deferring.
void TDurableRun::end()
{
    if (m_files) {
        m_files->sync();
        m_files.reset();
    }
    if (m_deferring) {
        m_deferring = false;
        db::Connection& session = m_db.Session();
        session.deferDurability(false);
        session.makeDurable();
    }
}

}  // namespace zelva
