#pragma once

#include <functional>

#include <QLineEdit>
#include <QString>

#include "platform/database/Query.h"

class QFocusEvent;

namespace zelva {

// The data-aware edit: a line edit bound to one field of a query. It shows
// the field at the query's current row when refreshed; typing puts the
// query in edit, and the text reaches the field when focus leaves the edit
// (or when the form posts its controls), then OnExit runs, as the
// original's edits did: an exit handler sees the value already in its field.
class TDBEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TDBEdit(QWidget* parent = nullptr);

    void SetDataBinding(TQuery* dataSet, const QString& dataField);
    [[nodiscard]] TQuery* DataSet() const { return m_dataSet; }
    [[nodiscard]] const QString& DataField() const { return m_dataField; }
    // The bound field of the open query; null when closed or not there.
    [[nodiscard]] TField* Field() const;

    // Shows the field's text at the current row (empty with no field) and
    // forgets what was typed.
    void Refresh();
    // Writes what was typed into the field, putting the query in edit
    // first; nothing when nothing was typed. Text the field refuses raises
    // and stays typed.
    void UpdateRecord();
    [[nodiscard]] bool Changed() const { return m_changed; }

    // Runs when focus moves from the edit to another control of its window,
    // after the text reached the field; not when the window loses focus.
    std::function<void(QObject* Sender)> OnExit;

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void edited();

    TQuery* m_dataSet = nullptr;
    QString m_dataField;
    bool m_changed = false;
};

// Every data-aware edit under the widget (bound to the query, or to any
// query when none is given): Refresh, or UpdateRecord.
void refreshDataControls(QWidget* parent, const TQuery* dataSet = nullptr);
void postDataControls(QWidget* parent, const TQuery* dataSet = nullptr);

}  // namespace zelva
