#include "platform/ui/DataControl.h"

#include <QFocusEvent>
#include <QScopedValueRollback>
#include <QWidget>

#include "platform/ui/Application.h"
#include "platform/ui/ControlCaption.h"

namespace zelva {

TDataControl::TDataControl(QWidget* widget) : m_widget(widget) {}

TDataControl::~TDataControl() = default;

void TDataControl::SetDataSource(TDataSource* dataSource)
{
    m_link.SetDataSource(dataSource);
    recordChanged();
}

void TDataControl::SetDataField(const QString& dataField)
{
    m_dataField = dataField;
    m_found = {};
    recordChanged();
}

// Each event of the query asks for the field: the one found by name stays
// while the query's fields do.
TField* TDataControl::Field() const
{
    if (!m_link.Active() || m_dataField.isEmpty())
        return nullptr;
    TQuery* query = m_link.DataSet();
    if (query != m_found.query || query->FieldsVersion() != m_found.version)
        m_found = {query, query->FieldsVersion(), query->FindField(m_dataField)};
    return m_found.field;
}

void TDataControl::recordChanged(bool closed)
{
    if (m_editing)
        return;
    m_modified = false;
    m_exitRejected = false;
    const TField* field = closed ? nullptr : Field();
    showField(field);
    m_link.SetSteady(field && showStands());
}

// The field's messages name it as the screen shows it.
QString TDataControl::Link::fieldCaption(const QString& fieldName) const
{
    if (m_control.m_dataField.compare(fieldName, Qt::CaseInsensitive) != 0)
        return {};
    return captionOf(m_control.m_widget);
}

void TDataControl::Link::dataEvent(const TDataSetEvent& event)
{
    switch (event.kind) {
    // Told while the data source may still look active (being disabled or
    // given another query): the field is gone all the same.
    case TDataEvent::Closed: m_control.recordChanged(true); break;
    case TDataEvent::Opened:
    case TDataEvent::Reset:
    case TDataEvent::Scrolled:
    case TDataEvent::RowsRemoved:
    case TDataEvent::LayoutChanged: m_control.recordChanged(); break;
    // A new row is current; rows read later leave the current one alone.
    case TDataEvent::RowsInserted:
        if (DataSet() && DataSet()->RecNo() - 1 >= event.row && DataSet()->RecNo() - 1 < event.row + event.count)
            m_control.recordChanged();
        break;
    case TDataEvent::RowChanged:
        if (DataSet() && event.row == DataSet()->RecNo() - 1)
            m_control.recordChanged();
        break;
    case TDataEvent::FieldChanged:
        if (!event.field || event.field == m_control.Field())
            m_control.recordChanged();
        break;
    // Post is about to write: what was typed goes first.
    case TDataEvent::UpdateRecord: m_control.UpdateRecord(); break;
    case TDataEvent::StateChanged:
    case TDataEvent::CheckBrowse: break;
    }
}

void TDataControl::userChanged()
{
    widgetChanged();
    // Standing alone (a screen's filter), what the user chose is the
    // control's own: there is no field to take it or to go back to.
    if (!DataSource())
        return;
    bool accepted = false;
    RunGuarded([&] {
        TField* field = Field();
        if (!field || ReadOnly())
            return;
        TQuery* query = DataSet();
        // The query's own events while it goes into edit would show the
        // field over what the user just typed.
        if (query->State() == dsBrowse) {
            m_editing = true;
            try {
                query->Edit();
            } catch (...) {
                m_editing = false;
                throw;
            }
            m_editing = false;
        }
        m_modified = true;
        accepted = true;
    });
    if (!accepted)
        recordChanged();
}

void TDataControl::UpdateRecord()
{
    if (!m_modified)
        return;
    TField* field = Field();
    if (!field) {
        m_modified = false;
        return;
    }
    TQuery* query = DataSet();
    if (query->State() != dsEdit && query->State() != dsInsert) {
        m_editing = true;
        try {
            query->Edit();
        } catch (...) {
            m_editing = false;
            throw;
        }
        m_editing = false;
    }
    writeField(*field);
    m_modified = false;
}

void TDataControl::CheckExit()
{
    try {
        checkValue();
        UpdateRecord();
        if (OnExit)
            OnExit(m_widget);
    } catch (...) {
        m_exitRejected = true;
        throw;
    }
    m_exitRejected = false;
}

namespace {
// While the focus goes back to a control whose value was refused.
bool g_focusReturning = false;
}  // namespace

void TDataControl::exited(const QFocusEvent& event)
{
    // A message box or menu taking the focus for a moment is no exit; nor
    // is the focus going back to a refused control through the control the
    // user had moved to, which was never left by him (its own checks would
    // tell him of the refused one a second time).
    if (event.reason() == Qt::ActiveWindowFocusReason || event.reason() == Qt::PopupFocusReason || g_focusReturning)
        return;
    const QPointer<QWidget> widget = m_widget;
    bool passed = false;
    RunGuarded([&] {
        CheckExit();
        passed = true;
    });
    // The value stays in the control and the control keeps the focus, so
    // it cannot be saved by moving on.
    if (!passed && widget && widget->isEnabled() && widget->isVisible()) {
        const QScopedValueRollback returning(g_focusReturning, true);
        widget->setFocus(Qt::OtherFocusReason);
    }
}

QList<TDataControl*> dataControlsOf(const QWidget* parent)
{
    QList<TDataControl*> controls;
    if (!parent)
        return controls;
    for (QWidget* widget : parent->findChildren<QWidget*>())
        if (auto* control = dynamic_cast<TDataControl*>(widget))
            controls.append(control);
    return controls;
}

}  // namespace zelva
