#pragma once

#include <functional>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QStringList>

#include "platform/ui/DataControl.h"

class QFocusEvent;
class QKeyEvent;

namespace zelva {

// A combo box has no read-only mode of its own: read-only is the property
// "readOnly", with the mouse and the keys that change the choice ignored.
void SetComboReadOnly(QComboBox& combo, bool readOnly);
[[nodiscard]] bool ComboReadOnly(const QComboBox& combo);

// The data-aware check box: checked when the field's text is one of
// ValueChecked (';'-separated, compared without regard to case), else
// unchecked; it writes the first of ValueChecked or of ValueUnchecked.
class TDBCheckBox : public QCheckBox, public TDataControl {
    Q_OBJECT
public:
    explicit TDBCheckBox(QWidget* parent = nullptr);

    QString ValueChecked = QStringLiteral("True");
    QString ValueUnchecked = QStringLiteral("False");
    // Asked before a click of the user changes the box: false leaves the box
    // (and its field) as they were.
    std::function<bool()> OnEditing;

    [[nodiscard]] bool ReadOnly() const override { return m_readOnly; }
    void SetReadOnly(bool readOnly) override { m_readOnly = readOnly; }

protected:
    void showField(const TField* field) override;
    void writeField(TField& field) override;
    void focusOutEvent(QFocusEvent* event) override;
    void nextCheckState() override;

private:
    bool m_readOnly = false;
};

enum TComboBoxStyle { csDropDown, csDropDownList };

// The data-aware combo box: the field's text, typed (csDropDown, the
// default) or chosen from Items; it writes the text. With Values, an item
// stands for its value: the field holding a value shows its item, and the
// item chosen writes its value (an item beyond Values stands for its text).
class TDBComboBox : public QComboBox, public TDataControl {
    Q_OBJECT
public:
    explicit TDBComboBox(QWidget* parent = nullptr);

    [[nodiscard]] QStringList Items() const;
    void SetItems(const QStringList& items);
    [[nodiscard]] const QStringList& Values() const { return m_values; }
    void SetValues(const QStringList& values);
    [[nodiscard]] TComboBoxStyle Style() const { return isEditable() ? csDropDown : csDropDownList; }
    void SetStyle(TComboBoxStyle style);

    [[nodiscard]] bool ReadOnly() const override { return ComboReadOnly(*this); }
    void SetReadOnly(bool readOnly) override { SetComboReadOnly(*this, readOnly); }

protected:
    void showField(const TField* field) override;
    void writeField(TField& field) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void hookLineEdit();
    // The value an item stands for.
    [[nodiscard]] QString value(int index) const;
    // The first item of the value, -1 with none.
    [[nodiscard]] int itemIndexOf(const QString& value);

    QStringList m_values;
    QHash<QString, int> m_itemIndex;
    const QAbstractItemModel* m_indexedModel = nullptr;
    bool m_indexed = false;
    bool m_indexedEditable = false;
};

// The look-up combo box: its list is the rows of ListSource, each shown by
// its ListField; it shows the row whose KeyField matches the field and
// writes that row's key. The list follows its query as the field does.
class TDBLookupComboBox : public QComboBox, public TDataControl {
    Q_OBJECT
public:
    explicit TDBLookupComboBox(QWidget* parent = nullptr);

    [[nodiscard]] TDataSource* ListSource() const { return m_list.DataSource(); }
    void SetListSource(TDataSource* listSource);
    [[nodiscard]] const QString& KeyField() const { return m_keyField; }
    void SetKeyField(const QString& keyField);
    [[nodiscard]] const QString& ListField() const { return m_listField; }
    void SetListField(const QString& listField);

    [[nodiscard]] bool ReadOnly() const override { return ComboReadOnly(*this); }
    void SetReadOnly(bool readOnly) override { SetComboReadOnly(*this, readOnly); }

protected:
    void showField(const TField* field) override;
    // The list is what the field's row is found in: each change of it is
    // a show of its own. Text typed into an editable one is not its choice.
    [[nodiscard]] bool showStands() const override { return !isEditable(); }
    void writeField(TField& field) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    class ListLink : public TDataLink {
    public:
        // The list's rows, not its cursor, state or edits.
        explicit ListLink(TDBLookupComboBox& combo)
            : TDataLink(dataEvents({TDataEvent::Opened, TDataEvent::Closed, TDataEvent::Reset, TDataEvent::RowsInserted,
                                    TDataEvent::RowsRemoved, TDataEvent::RowChanged, TDataEvent::LayoutChanged})),
              m_combo(combo)
        {}

    protected:
        void dataEvent(const TDataSetEvent& event) override;

    private:
        TDBLookupComboBox& m_combo;
    };
    // The list's rows again, then the field's row among them.
    void fillList();

    ListLink m_list{*this};
    QString m_keyField;
    QString m_listField;
    QStringList m_keys;  // the key of each row of the list, as text
    int m_keyIndex = -1;  // the list query's key field
    bool m_showing = false;
    bool m_filling = false;
};

// The data-aware radio group: a button per item of Items, in a column; it
// checks the item whose value is the field's text (none when none is) and
// writes the chosen item's value. An item's value is its entry in Values,
// or its text when Values has none for it.
class TDBRadioGroup : public QGroupBox, public TDataControl {
    Q_OBJECT
public:
    explicit TDBRadioGroup(QWidget* parent = nullptr);

    [[nodiscard]] const QStringList& Items() const { return m_items; }
    void SetItems(const QStringList& items);
    [[nodiscard]] const QStringList& Values() const { return m_values; }
    void SetValues(const QStringList& values);
    // The chosen item, -1 with none.
    [[nodiscard]] int ItemIndex() const { return m_buttons.checkedId(); }
    [[nodiscard]] QAbstractButton* Button(int index) const { return m_buttons.button(index); }
    // The items in this many columns, as the component's Columns lays them:
    // down the first column, then the next; 1 (the start) one under another.
    void SetColumns(int columns);

    [[nodiscard]] bool ReadOnly() const override { return m_readOnly; }
    void SetReadOnly(bool readOnly) override { m_readOnly = readOnly; }

protected:
    void showField(const TField* field) override;
    [[nodiscard]] bool showStands() const override { return true; }
    void writeField(TField& field) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] QString value(int index) const;
    void check(int index);
    void layButtons();

    int m_columns = 1;
    QStringList m_items;
    QStringList m_values;
    QButtonGroup m_buttons;
    int m_checked = -1;  // the checked button's number, as the group tells it
    bool m_readOnly = false;
};

}  // namespace zelva
