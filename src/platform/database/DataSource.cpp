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
    const std::vector<TDataLink*>& told = m_told[std::size_t(event.kind)];
    // Each link lives in its control, anywhere in memory, and a reopening
    // tells every control of a screen and of its hidden editors: a link is
    // fetched a few links ahead of its turn instead of waited for.
    constexpr std::size_t kAhead = 4;
    ++m_telling;
    try {
        for (std::size_t i = 0; i < told.size(); ++i) {
            if (i + kAhead < told.size())
                __builtin_prefetch(told[i + kAhead]);
            if (TDataLink* link = told[i])
                link->dataEvent(event);
        }
    } catch (...) {
        --m_telling;
        throw;
    }
    --m_telling;
    if (m_telling == 0 && m_holes) {
        dropHoles(m_links);
        for (std::vector<TDataLink*>& links : m_told)
            dropHoles(links);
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

void TDataSource::attach(TDataLink* link)
{
    m_links.push_back(link);
    for (std::size_t kind = 0; kind < kDataEventKinds; ++kind)
        if (link->told(TDataEvent(kind)))
            m_told[kind].push_back(link);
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
