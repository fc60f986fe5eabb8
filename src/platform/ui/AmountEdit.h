#pragma once

#include <optional>

#include <QLineEdit>

#include "platform/core/Currency.h"
#include "platform/ui/DataControl.h"

class QFocusEvent;
class QKeyEvent;

namespace zelva {

// The amount edit: a Currency from the field to the screen and back, never
// through a double. It shows "24.018,95" and takes what users type the same
// way ("1.234,56", "1234,56", "-3,5"; the keypad's decimal key gives the
// comma); empty is null. Bound to a field, or standing alone with Value and
// SetValue.
class AmountEdit : public QLineEdit, public TDataControl {
    Q_OBJECT
public:
    explicit AmountEdit(QWidget* parent = nullptr);

    // What the edit holds, as typed; null when empty. Text that is no amount
    // (typing stopped at "1.2") raises EConvertError naming the edit by its
    // caption.
    [[nodiscard]] std::optional<Currency> Value() const;
    // Shows the amount, for an edit bound to no field (a bound one shows its
    // field).
    void SetValue(std::optional<Currency> value);
    [[nodiscard]] bool IsNull() const { return text().trimmed().isEmpty(); }

    // What may be typed: from low to high, both included (a percentage from 0
    // to 100). By default any amount below a hundred billion, either way.
    void SetRange(Currency low, Currency high);
    [[nodiscard]] Currency Low() const { return m_low; }
    [[nodiscard]] Currency High() const { return m_high; }

    [[nodiscard]] bool ReadOnly() const override { return isReadOnly(); }
    void SetReadOnly(bool readOnly) override { setReadOnly(readOnly); }

protected:
    void showField(const TField* field) override;
    [[nodiscard]] bool showStands() const override { return true; }
    void writeField(TField& field) override;
    void checkValue() override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    [[nodiscard]] Currency amountOf(const QString& text, const QString& caption) const;

    Currency m_low;
    Currency m_high;
};

}  // namespace zelva
