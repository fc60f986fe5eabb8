#pragma once

#include <QLineEdit>
#include <QSpinBox>

#include "platform/ui/AmountEdit.h"
#include "platform/ui/DataControl.h"

class QFocusEvent;
class QKeyEvent;

namespace zelva {

// The time of day of a date field: "hh:mm" typed in a mask ("0930" or
// "09:30" alike); empty is null. It keeps the field's day and writes the
// time on it (on the day the system counts from, for a field that had
// none); an hour that does not exist ("25:10") is refused when the edit is
// left, naming the field.
class TDBTimeEdit : public QLineEdit, public TDataControl {
    Q_OBJECT
public:
    explicit TDBTimeEdit(QWidget* parent = nullptr);

    [[nodiscard]] bool ReadOnly() const override { return isReadOnly(); }
    void SetReadOnly(bool readOnly) override { setReadOnly(readOnly); }
    [[nodiscard]] bool IsNull() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void showField(const TField* field) override;
    [[nodiscard]] bool showStands() const override { return true; }
    void writeField(TField& field) override;
    void focusOutEvent(QFocusEvent* event) override;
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

// The whole-number edit. A null field shows blank: the lowest value of the
// box stands for null, and Delete or Backspace over the whole text empties
// it.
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
