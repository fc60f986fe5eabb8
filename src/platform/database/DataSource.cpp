#include "platform/database/DataSource.h"

#include <algorithm>

namespace zelva {

// TDataLink

// Nothing is told here: what derives from the link is already gone.
TDataLink::~TDataLink()
{
    if (m_dataSource)
        m_dataSource->detach(this);
}

void TDataLink::SetDataSource(TDataSource* dataSource)
{
    if (dataSource == m_dataSource)
        return;
    const bool wasActive = Active();
    if (m_dataSource)
        m_dataSource->detach(this);
    m_dataSource = dataSource;
    if (m_dataSource)
        m_dataSource->attach(this);
    if (wasActive)
        tell({TDataEvent::Closed});
    if (Active())
        tell({TDataEvent::Opened, DataSet()->RecNo() - 1});
}

void TDataLink::SetSteady(bool steady)
{
    m_steady = steady;
    if (!steady && m_dataSource && !m_listed)
        m_dataSource->listUnsteady(this);
}

TQuery* TDataLink::DataSet() const { return m_dataSource ? m_dataSource->DataSet() : nullptr; }

bool TDataLink::Active() const
{
    return m_dataSource && m_dataSource->Enabled() && m_dataSource->DataSet() && m_dataSource->DataSet()->Active();
}

// TDataSource

TDataSource::TDataSource(TQuery* dataSet) { SetDataSet(dataSet); }

TDataSource::~TDataSource()
{
    SetDataSet(nullptr);
    for (TDataLink* link : m_links)
        if (link)
            link->m_dataSource = nullptr;
}

namespace {

void dropHoles(std::vector<TDataLink*>& links)
{
    links.erase(std::remove(links.begin(), links.end(), nullptr), links.end());
}

}  // namespace

void TDataSource::SetDataSet(TQuery* dataSet)
{
    if (dataSet == m_dataSet)
        return;
    // Links told Closed see no query, and told Opened the new one.
    const bool wasShowing = m_enabled && m_dataSet && m_dataSet->Active();
    if (m_dataSet)
        m_dataSet->RemoveObserver(this);
    m_dataSet = nullptr;
    if (wasShowing)
        tell({TDataEvent::Closed});
    m_dataSet = dataSet;
    if (m_dataSet)
        m_dataSet->AddObserver(this);
    if (m_enabled && m_dataSet && m_dataSet->Active())
        tell({TDataEvent::Opened, m_dataSet->RecNo() - 1});
}

void TDataSource::SetEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    // Told Closed, a link already finds the data source disabled.
    const bool open = m_dataSet && m_dataSet->Active();
    m_enabled = enabled;
    if (!enabled && open)
        tell({TDataEvent::Closed});
    if (enabled && open)
        tell({TDataEvent::Opened, m_dataSet->RecNo() - 1});
}

TDataSetState TDataSource::State() const
{
    return m_enabled && m_dataSet ? m_dataSet->State() : dsInactive;
}

void TDataSource::dataSetEvent(TQuery& /*dataSet*/, const TDataSetEvent& event)
{
    if (m_enabled)
        tell(event);
}

void TDataSource::dataSetDestroyed(TQuery& /*dataSet*/)
{
    const bool wasShowing = m_enabled;
    m_dataSet = nullptr;
    if (wasShowing)
        tell({TDataEvent::Closed});
}

// Links first, so that the screen's handler sees its controls already
// showing the new row.
void TDataSource::tell(const TDataSetEvent& event)
{
    if (event.kind == TDataEvent::Opened && event.unchanged && m_telling == 0)
        tellUnsteady(event);
    else
        tellLinks(m_told[std::size_t(event.kind)], event);
    if (m_telling == 0 && m_holes) {
        dropHoles(m_links);
        for (std::vector<TDataLink*>& links : m_told)
            dropHoles(links);
        dropHoles(m_unsteady);
        m_holes = false;
    }
    switch (event.kind) {
    case TDataEvent::StateChanged:
        if (OnStateChange)
            OnStateChange(*this);
        break;
    case TDataEvent::UpdateRecord:
        if (OnUpdateData)
            OnUpdateData(*this);
        break;
    case TDataEvent::FieldChanged:
        if (OnDataChange)
            OnDataChange(*this, event.field);
        break;
    case TDataEvent::Opened:
    case TDataEvent::Closed:
    case TDataEvent::Reset:
    case TDataEvent::Scrolled:
    case TDataEvent::RowChanged:
    case TDataEvent::RowsInserted:
    case TDataEvent::RowsRemoved:
        if (OnDataChange)
            OnDataChange(*this, nullptr);
        if (event.kind == TDataEvent::Opened || event.kind == TDataEvent::Closed) {
            if (OnStateChange)
                OnStateChange(*this);
        }
        break;
    case TDataEvent::CheckBrowse:
    case TDataEvent::LayoutChanged: break;
    }
}

void TDataSource::tellLinks(const std::vector<TDataLink*>& told, const TDataSetEvent& event)
{
    // Each link lives in its control, anywhere in memory, and a reopening
    // tells every control of a screen and of its hidden editors: a link is
    // fetched a few links ahead of its turn instead of waited for.
    constexpr std::size_t kAhead = 4;
    ++m_telling;
    try {
        for (std::size_t i = 0; i < told.size(); ++i) {
            if (i + kAhead < told.size())
                __builtin_prefetch(told[i + kAhead]);
            if (TDataLink* link = told[i]; link && !(event.unchanged && link->m_steady))
                link->dataEvent(event);
        }
    } catch (...) {
        --m_telling;
        throw;
    }
    --m_telling;
}

// What telling every link would do, told to the links not steady at their
// turn, in the order they came: one that a show before it unsettles is
// told in its turn, one after it at the next row. A row told while links
// are being told goes to every link instead, so as not to reorder them.
void TDataSource::tellUnsteady(const TDataSetEvent& event)
{
    unlistSteady();
    std::sort(m_unsteady.begin(), m_unsteady.end(),
              [](const TDataLink* a, const TDataLink* b) { return a->m_order < b->m_order; });
    const std::size_t sorted = m_unsteady.size();
    std::size_t next = 0;
    quint64 last = 0;
    ++m_telling;
    try {
        for (;;) {
            while (next < sorted && (!m_unsteady[next] || m_unsteady[next]->m_steady))
                ++next;
            TDataLink* turn = next < sorted ? m_unsteady[next] : nullptr;
            for (std::size_t i = sorted; i < m_unsteady.size(); ++i)
                if (TDataLink* late = m_unsteady[i];
                    late && !late->m_steady && late->m_order > last && (!turn || late->m_order < turn->m_order))
                    turn = late;
            if (!turn)
                break;
            if (next < sorted && turn == m_unsteady[next])
                ++next;
            last = turn->m_order;
            turn->dataEvent(event);
        }
    } catch (...) {
        --m_telling;
        throw;
    }
    --m_telling;
    if (m_telling == 0)
        unlistSteady();
}

void TDataSource::unlistSteady()
{
    std::erase_if(m_unsteady, [](TDataLink* link) {
        if (link && !link->m_steady)
            return false;
        if (link)
            link->m_listed = false;
        return true;
    });
}

void TDataSource::attach(TDataLink* link)
{
    m_links.push_back(link);
    for (std::size_t kind = 0; kind < kDataEventKinds; ++kind)
        if (link->told(TDataEvent(kind)))
            m_told[kind].push_back(link);
    link->m_order = ++m_attached;
    link->m_steady = false;
    listUnsteady(link);
}

void TDataSource::listUnsteady(TDataLink* link)
{
    if (!link->told(TDataEvent::Opened))
        return;
    m_unsteady.push_back(link);
    link->m_listed = true;
}

void TDataSource::detach(TDataLink* link)
{
    const auto leave = [&](std::vector<TDataLink*>& links) {
        const auto it = std::find(links.begin(), links.end(), link);
        if (it == links.end())
            return;
        if (m_telling > 0)
            *it = nullptr;
        else
            links.erase(it);
    };
    leave(m_links);
    for (std::vector<TDataLink*>& links : m_told)
        leave(links);
    if (link->m_listed)
        leave(m_unsteady);
    link->m_listed = false;
    link->m_steady = false;
    m_holes = m_holes || m_telling > 0;
}

QString TDataSource::fieldCaption(const QString& fieldName) const
{
    for (const TDataLink* link : m_links)
        if (link)
            if (QString caption = link->fieldCaption(fieldName); !caption.isEmpty())
                return caption;
    return {};
}

}  // namespace zelva
