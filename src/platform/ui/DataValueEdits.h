#pragma once

#include <QDateEdit>
#include <QSpinBox>

#include "platform/ui/AmountEdit.h"
#include "platform/ui/DataControl.h"

class QFocusEvent;
class QKeyEvent;

namespace zelva {

// The edits of a date and a whole number. Each shows a null field blank:
// the lowest value of the box stands for null (shown as a blank), and
// Delete or Backspace over the whole text empties it.

// The date edit ("dd/mm/aaaa"); an empty one is a null date.
class TDBDateEdit : public QDateEdit, public TDataControl {
    Q_OBJECT
public:
    explicit TDBDateEdit(QWidget* parent = nullptr);

    [[nodiscard]] bool ReadOnly() const override { return isReadOnly(); }
    void SetReadOnly(bool readOnly) override { setReadOnly(readOnly); }
    [[nodiscard]] bool IsNull() const { return date() == minimumDate(); }

protected:
    void showField(const TField* field) override;
    [[nodiscard]] bool showStands() const override { return true; }
    void writeField(TField& field) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool m_showing = false;
    QDate m_shownDate;      // the date last shown
    bool m_drifted = true;  // the text changed since, or nothing was shown yet
};

// The component pack's date edit behaves as the plain one.
class TcxDBDateEdit : public TDBDateEdit {
    Q_OBJECT
public:
    using TDBDateEdit::TDBDateEdit;
};

// The component pack's amount edit is the kit's.
class TcxDBCurrencyEdit : public AmountEdit {
    Q_OBJECT
public:
    using AmountEdit::AmountEdit;
};

// The calculator edit: an amount edit as far as the screens use it.
class TcxDBCalcEdit : public TcxDBCurrencyEdit {
    Q_OBJECT
public:
    using TcxDBCurrencyEdit::TcxDBCurrencyEdit;
};

// The whole-number edit.
class TcxDBSpinEdit : public QSpinBox, public TDataControl {
    Q_OBJECT
public:
    explicit TcxDBSpinEdit(QWidget* parent = nullptr);

    [[nodiscard]] bool ReadOnly() const override { return isReadOnly(); }
    void SetReadOnly(bool readOnly) override { setReadOnly(readOnly); }
    [[nodiscard]] bool IsNull() const { return value() == minimum(); }

protected:
    void showField(const TField* field) override;
    void writeField(TField& field) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool m_showing = false;
};

}  // namespace zelva
