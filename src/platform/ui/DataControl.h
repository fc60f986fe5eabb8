#pragma once

#include <functional>

#include <QPointer>
#include <QString>

#include "platform/database/DataSource.h"

class QFocusEvent;
class QWidget;

namespace zelva {

// What every data-aware control is, whatever its widget: bound by a data
// source and a field name, it shows the field at the query's current row
// and follows the query (an open, a scroll, code setting the field, a
// cancel); the user's first change puts the query in edit, and what the
// user changed reaches the field when focus leaves the control and when the
// query posts (UpdateRecord). Then OnExit runs, as the original's controls
// did: an exit handler sees the value already in its field.
//
// A widget class derives from its Qt widget and from this, shows the value
// in showField, writes it in writeField, and calls userChanged and exited
// from its own signals and focus-out.
class TDataControl {
public:
    virtual ~TDataControl();
    TDataControl(const TDataControl&) = delete;
    TDataControl& operator=(const TDataControl&) = delete;

    [[nodiscard]] TDataSource* DataSource() const { return m_link.DataSource(); }
    void SetDataSource(TDataSource* dataSource);
    [[nodiscard]] const QString& DataField() const { return m_dataField; }
    void SetDataField(const QString& dataField);
    // The data source's query; null with none.
    [[nodiscard]] TQuery* DataSet() const { return m_link.DataSet(); }
    // The bound field of the open query; null when closed or not there.
    [[nodiscard]] TField* Field() const;

    // A read-only control shows its field and takes no change.
    [[nodiscard]] virtual bool ReadOnly() const = 0;
    virtual void SetReadOnly(bool readOnly) = 0;

    // What the user changed since the field was last shown.
    [[nodiscard]] bool Modified() const { return m_modified; }
    // Writes what the user changed into the field, putting the query in
    // edit first; nothing when nothing changed. A value the field refuses
    // raises and stays in the control.
    void UpdateRecord();

    // Runs when focus moves from the control to another control of its
    // window, after the value reached the field; not when the window loses
    // focus.
    std::function<void(QObject* Sender)> OnExit;
    // What leaving the control does: checkValue, UpdateRecord, then OnExit.
    // A failure of any leaves the control holding a rejected value (until a
    // check passes or the field is shown again) and travels on.
    void CheckExit();
    [[nodiscard]] bool ExitRejected() const { return m_exitRejected; }

    // The widget itself.
    [[nodiscard]] QWidget* Widget() const { return m_widget; }

protected:
    explicit TDataControl(QWidget* widget);

    // Shows the field's value; a null field (unbound, closed query) shows
    // the control empty.
    virtual void showField(const TField* field) = 0;
    // Puts the control's value into the field.
    virtual void writeField(TField& field) = 0;
    // Refuses, by raising, a value the control cannot hold whatever field
    // it has (an impossible date typed into an edit bound to none); runs
    // first when the control is left.
    virtual void checkValue() {}
    // The field is shown again: after a scroll, a post, a cancel or code
    // setting it. What the user changed is forgotten. Closed: the query
    // is leaving, so the control shows empty.
    void recordChanged(bool closed = false);
    // Whether the field as last shown stands while its row does: only for
    // a control that calls widgetChanged from every signal of its widget
    // that tells of a change of what it shows, and then only while the
    // show depends on nothing else. Such a control is passed over for a
    // row that comes again unchanged.
    [[nodiscard]] virtual bool showStands() const { return false; }
    // The widget changed what it shows (the user, code, a show of its
    // own): the next row is shown whatever it is.
    void widgetChanged() { m_link.SetSteady(false); }

    // The user changed the value: the first change puts the query in edit;
    // one the query refuses (or with no field to take it) goes back to the
    // field's value. A control bound to no data source keeps it.
    void userChanged();
    // The widget's focus-out: CheckExit, unless the window lost the focus;
    // a failure goes to the error dialog and brings the focus back.
    void exited(const QFocusEvent& event);

private:
    class Link : public TDataLink {
    public:
        // A control has nothing to do at a change of state or before a move.
        explicit Link(TDataControl& control)
            : TDataLink(kEveryDataEvent & ~dataEvents({TDataEvent::StateChanged, TDataEvent::CheckBrowse})),
              m_control(control)
        {}

        using TDataLink::SetSteady;

    protected:
        void dataEvent(const TDataSetEvent& event) override;
        [[nodiscard]] QString fieldCaption(const QString& fieldName) const override;

    private:
        TDataControl& m_control;
    };

    Link m_link{*this};
    QWidget* m_widget;
    QString m_dataField;
    // The field last found, in the query and fields it was found in.
    struct Found {
        const TQuery* query = nullptr;
        quint64 version = 0;
        TField* field = nullptr;
    };
    mutable Found m_found;
    bool m_modified = false;
    bool m_exitRejected = false;
    bool m_editing = false;  // while this control puts the query in edit
};

// The data-aware controls under a widget, in their order.
[[nodiscard]] QList<TDataControl*> dataControlsOf(const QWidget* parent);

}  // namespace zelva
