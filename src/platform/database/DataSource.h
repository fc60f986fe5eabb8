#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/database/DataEvents.h"
#include "platform/database/Query.h"

namespace zelva {

class TDataSource;

// A set of the query's events, by kind.
using TDataEvents = unsigned;
[[nodiscard]] constexpr TDataEvents dataEvents(std::initializer_list<TDataEvent> kinds)
{
    TDataEvents events = 0;
    for (const TDataEvent kind : kinds)
        events |= 1u << unsigned(kind);
    return events;
}
inline constexpr std::size_t kDataEventKinds = std::size_t(TDataEvent::LayoutChanged) + 1;
inline constexpr TDataEvents kEveryDataEvent = (1u << kDataEventKinds) - 1;

// What a control (or a detail query) is to the data source it shows: it is
// told the query's events while the data source is enabled. Leaving the data
// source, or being destroyed, ends the link.
class TDataLink {
public:
    TDataLink() = default;
    // A link told only the events it acts on: the data source passes it over
    // for the others, as a screen's reopening tells every link of it.
    explicit TDataLink(TDataEvents told) : m_told(told & kEveryDataEvent) {}
    virtual ~TDataLink();
    TDataLink(const TDataLink&) = delete;
    TDataLink& operator=(const TDataLink&) = delete;

    void SetDataSource(TDataSource* dataSource);
    [[nodiscard]] TDataSource* DataSource() const { return m_dataSource; }
    // The data source's query; null with none.
    [[nodiscard]] TQuery* DataSet() const;
    // An enabled data source over an open query.
    [[nodiscard]] bool Active() const;

protected:
    friend class TDataSource;
    // The query's events; Opened when the link starts showing an open
    // query (a new data source, a new query, the data source enabled),
    // Closed when it stops.
    virtual void dataEvent(const TDataSetEvent& event) = 0;
    // The caption the link shows the field under (a control's label);
    // empty when it does not show it.
    [[nodiscard]] virtual QString fieldCaption(const QString& fieldName) const { return {}; }
    // A link whose show of the current row stands until it says otherwise
    // (a control whose widget was not changed since it showed its field) is
    // told no Opened of an unchanged row (TDataSetEvent::unchanged); it
    // starts unsteady, and again on another data source.
    void SetSteady(bool steady);

private:
    [[nodiscard]] bool told(TDataEvent kind) const { return (m_told >> unsigned(kind)) & 1u; }
    void tell(const TDataSetEvent& event)
    {
        if (told(event.kind))
            dataEvent(event);
    }

    TDataSource* m_dataSource = nullptr;
    TDataEvents m_told = kEveryDataEvent;
    bool m_steady = false;
    bool m_listed = false;  // in its data source's unsteady links
    quint64 m_order = 0;    // when it came to its data source
};

// The original's data source: the one point through which controls and
// detail queries follow a query. Disabled, it shows its links an inactive
// query and tells them nothing until enabled again.
class TDataSource : private TDataSetObserver {
public:
    explicit TDataSource(TQuery* dataSet = nullptr);
    ~TDataSource() override;
    TDataSource(const TDataSource&) = delete;
    TDataSource& operator=(const TDataSource&) = delete;

    [[nodiscard]] TQuery* DataSet() const { return m_dataSet; }
    void SetDataSet(TQuery* dataSet);
    [[nodiscard]] bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // The query's state; dsInactive with no query or when disabled.
    [[nodiscard]] TDataSetState State() const;

    // The current row or a field of it changed (field null: the row as a
    // whole, after a scroll, an open or a post).
    std::function<void(TDataSource& Sender, TField* Field)> OnDataChange;
    std::function<void(TDataSource& Sender)> OnStateChange;
    // Post is about to write: the moment to hand over typed values.
    std::function<void(TDataSource& Sender)> OnUpdateData;

    // The form the data source belongs to.
    QObject* Owner = nullptr;

private:
    friend class TDataLink;
    void dataSetEvent(TQuery& dataSet, const TDataSetEvent& event) override;
    void dataSetDestroyed(TQuery& dataSet) override;
    [[nodiscard]] QString fieldCaption(const QString& fieldName) const override;
    void tell(const TDataSetEvent& event);
    void tellLinks(const std::vector<TDataLink*>& links, const TDataSetEvent& event);
    void tellUnsteady(const TDataSetEvent& event);
    void unlistSteady();
    void attach(TDataLink* link);
    void detach(TDataLink* link);
    void listUnsteady(TDataLink* link);

    TQuery* m_dataSet = nullptr;
    bool m_enabled = true;
    std::vector<TDataLink*> m_links;
    // The links told each kind of event, in the order they came.
    std::array<std::vector<TDataLink*>, kDataEventKinds> m_told;
    // The links told Opened that may not be steady, told an unchanged row
    // in the order they came; one steady again leaves at the next such row.
    // A screen's reopenings then reach the few controls changed since.
    std::vector<TDataLink*> m_unsteady;
    quint64 m_attached = 0;
    int m_telling = 0;  // >0 while links are being told, so removals leave holes
    bool m_holes = false;
};

}  // namespace zelva
