#include "platform/database/Query.h"

#include "platform/core/Errors.h"
#include "platform/database/QueryImpl.h"

namespace zelva {

using db::FieldType;

void TQuery::MasterLink::dataEvent(const TDataSetEvent& event)
{
    if (relinking)
        return;
    switch (event.kind) {
    case TDataEvent::Opened:
        if (event.reopened)
            m_detail.reopenWithMaster();
        else
            m_detail.followMaster(true);
        break;
    case TDataEvent::Closed:
        if (m_detail.m_active) {
            m_detail.Close();
            closedByMaster = true;
        }
        break;
    case TDataEvent::Scrolled:
    case TDataEvent::Reset:
    case TDataEvent::RowsInserted:
    case TDataEvent::RowsRemoved: m_detail.followMaster(false); break;
    case TDataEvent::RowChanged:
        if (DataSet() && event.row == DataSet()->RecNo() - 1)
            m_detail.followMaster(false);
        break;
    case TDataEvent::CheckBrowse:
        if (!event.closing)
            m_detail.keepMasterRow();
        break;
    case TDataEvent::FieldChanged:
    case TDataEvent::StateChanged:
    case TDataEvent::UpdateRecord:
    case TDataEvent::LayoutChanged: break;
    }
}

void TQuery::SetDataSource(TDataSource* dataSource)
{
    if (!d->master)
        d->master = std::make_unique<MasterLink>(*this);
    d->master->relinking = true;
    d->master->SetDataSource(dataSource);
    d->master->relinking = false;
    if (dataSource)
        followMaster(false);
}

TDataSource* TQuery::DataSource() const { return d->master ? d->master->DataSource() : nullptr; }

// What the parameters the code left to the master take from its current
// row; brings the parameter list up to date on the way.
std::vector<TQuery::MasterValue> TQuery::masterValues()
{
    (void)FindParam(QString());
    std::vector<MasterValue> values;
    const TQuery* master = d->master ? d->master->DataSet() : nullptr;
    if (!master)
        return values;
    for (const auto& p : d->params) {
        if (p->DataType() != FieldType::Unknown && !p->m_followsMaster)
            continue;
        if (!master->m_active) {
            values.push_back({p.get(), {FieldType::String, QVariant()}});
            continue;
        }
        const int column = master->d->columnIndex(p->Name());
        if (column >= 0)
            values.push_back({p.get(), master->d->currentBindValue(column)});
    }
    return values;
}

// Reopens on the master's new row; a row with the values already followed
// gives the same rows, so the detail keeps what it holds, unless told to
// read again.
void TQuery::followMaster(bool always)
{
    if (!m_active && !(d->master && d->master->closedByMaster))
        return;
    if (m_active && !always) {
        const std::vector<MasterValue> values = masterValues();
        const bool same = std::all_of(values.begin(), values.end(), [](const MasterValue& m) {
            return m.param->m_value.type == m.value.type && m.param->m_value.value == m.value.value;
        });
        if (same)
            return;
    }
    keepMasterRow();
    Reopen();
}

// The master closed and opened again in one step: so does the detail, which
// drops what it held as closing with the master drops it.
void TQuery::reopenWithMaster()
{
    if (m_active || (d->master && d->master->closedByMaster))
        Reopen();
}

// The master is about to leave its row: what was typed here is posted, and
// changes the cache still holds refuse the move, as they belong to that row.
void TQuery::keepMasterRow()
{
    if (!m_active)
        return;
    checkBrowseMode();
    if (UpdatesPending())
        throw EDatabaseError(
            QStringLiteral("Há alterações não gravadas nos detalhes; grave ou cancele antes de mudar de registro."));
}

}  // namespace zelva
