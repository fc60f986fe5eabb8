#include "platform/embedded/ViewRows.h"

#include <algorithm>
#include <cstring>

#include <sqlite3.h>

namespace zelva::embedded {
namespace {

// How the trace names the run of a trigger's program, once per row.
constexpr char kTriggerRun[] = "-- TRIGGER ";

}  // namespace

ViewRows::Counting::Counting(ViewRows& rows, sqlite3_stmt* statement, const QStringList& triggers)
    : m_rows(rows), m_statement(statement)
{
    for (const QString& trigger : triggers)
        m_triggers << trigger.toUtf8();
    if (!counts())
        return;
    m_rows.m_counting.push_back(this);
    if (m_rows.m_counting.size() == 1)
        m_rows.watch(true);
}

ViewRows::Counting::~Counting()
{
    if (!counts())
        return;
    auto& all = m_rows.m_counting;
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    if (all.empty())
        m_rows.watch(false);
}

// The trace sees every statement only while something is counted: the
// rest of the session pays nothing for it.
void ViewRows::watch(bool on)
{
    if (on)
        sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, &ViewRows::traced, this);
    else
        sqlite3_trace_v2(m_db, 0, nullptr, nullptr);
}

int ViewRows::traced(unsigned kind, void* context, void* statement, void* text)
{
    if (kind != SQLITE_TRACE_STMT || !text)
        return 0;
    const char* said = static_cast<const char*>(text);
    if (std::strncmp(said, kTriggerRun, sizeof kTriggerRun - 1) != 0)
        return 0;
    const QByteArray trigger(said + sizeof kTriggerRun - 1);
    auto* self = static_cast<ViewRows*>(context);
    // A trigger of another view that these triggers write in turn is no
    // row of the statement's own view.
    for (Counting* counting : self->m_counting)
        if (counting->m_statement == statement && counting->m_triggers.contains(trigger))
            ++counting->m_runs;
    return 0;
}

}  // namespace zelva::embedded
