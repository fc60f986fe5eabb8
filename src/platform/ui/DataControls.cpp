#include "platform/ui/DataControls.h"

#include <QFocusEvent>

#include "platform/ui/Application.h"

namespace zelva {

TDBEdit::TDBEdit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, [this] { RunGuarded([this] { edited(); }); });
}

void TDBEdit::SetDataBinding(TQuery* dataSet, const QString& dataField)
{
    m_dataSet = dataSet;
    m_dataField = dataField;
    Refresh();
}

TField* TDBEdit::Field() const
{
    if (!m_dataSet || !m_dataSet->Active() || m_dataField.isEmpty())
        return nullptr;
    return m_dataSet->FindField(m_dataField);
}

void TDBEdit::Refresh()
{
    const TField* field = Field();
    setText(field ? field->AsString() : QString());
    setModified(false);
    m_changed = false;
}

// The first key typed on a row in browse puts the query in edit, so that a
// query that cannot be changed says so at once.
void TDBEdit::edited()
{
    m_changed = true;
    if (Field() && m_dataSet->State() == dsBrowse)
        m_dataSet->Edit();
}

void TDBEdit::UpdateRecord()
{
    if (!m_changed)
        return;
    TField* field = Field();
    if (!field)
        return;
    if (m_dataSet->State() != dsEdit && m_dataSet->State() != dsInsert)
        m_dataSet->Edit();
    field->SetAsString(text());
    m_changed = false;
}

void TDBEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A message box or menu taking the focus for a moment is no exit.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    bool posted = false;
    RunGuarded([&] {
        UpdateRecord();
        posted = true;
    });
    if (!posted) {
        selectAll();
        setFocus();
        return;
    }
    if (OnExit)
        RunGuarded([this] { OnExit(this); });
}

namespace {

template <class Action>
void forEachEdit(QWidget* parent, const TQuery* dataSet, Action action)
{
    if (!parent)
        return;
    for (TDBEdit* edit : parent->findChildren<TDBEdit*>())
        if (!dataSet || edit->DataSet() == dataSet)
            action(*edit);
}

}  // namespace

void refreshDataControls(QWidget* parent, const TQuery* dataSet)
{
    forEachEdit(parent, dataSet, [](TDBEdit& edit) { edit.Refresh(); });
}

void postDataControls(QWidget* parent, const TQuery* dataSet)
{
    forEachEdit(parent, dataSet, [](TDBEdit& edit) { edit.UpdateRecord(); });
}

}  // namespace zelva
