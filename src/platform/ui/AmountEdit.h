#pragma once

#include <optional>

#include <QLineEdit>

#include "platform/core/Decimal.h"
#include "platform/ui/DataControl.h"

class QFocusEvent;
class QKeyEvent;

namespace zelva {

// The amount edit: a number from the field to the screen and back as a
// Decimal at the field's own places, never through a double: 2 for an
// amount, 4 for a quantity, 7 for a unit value (the field's scale; 2 where
// the field tells none, or as SetDecimals gives an edit of its own). It
// shows "24.018,95" and takes what users type the same way ("1.234,56",
// "1234,56", "-3,5"; the keypad's decimal key gives the comma); a keystroke
// past the places is refused; empty is null. Bound to a field, or standing
// alone with Value and SetValue.
class AmountEdit : public QLineEdit, public TDataControl {
    Q_OBJECT
public:
    explicit AmountEdit(QWidget* parent = nullptr);

    // What the edit holds, as typed; null when empty. Text that is no number
    // (typing stopped at "1.2") raises EConvertError naming the edit by its
    // caption.
    [[nodiscard]] std::optional<Decimal> DecimalValue() const;
    // The same as an amount, to its four places.
    [[nodiscard]] std::optional<Currency> Value() const;
    // Shows the number at the edit's places, for an edit bound to no field
    // (a bound one shows its field).
    void SetValue(std::optional<Decimal> value);
    [[nodiscard]] bool IsNull() const { return text().trimmed().isEmpty(); }

    // The places shown and accepted: the bound field's scale where it has
    // one, else those set here (2 unless set).
    [[nodiscard]] int Decimals() const;
    void SetDecimals(int decimals);

    // What may be typed: from low to high, both included (a percentage from 0
    // to 100). By default any number below a hundred billion, either way.
    void SetRange(const Decimal& low, const Decimal& high);
    [[nodiscard]] const Decimal& Low() const { return m_low; }
    [[nodiscard]] const Decimal& High() const { return m_high; }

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
    [[nodiscard]] Decimal numberOf(const QString& text, const QString& caption) const;
    [[nodiscard]] QString shown(const Decimal& value) const;

    Decimal m_low;
    Decimal m_high;
    int m_decimals = 2;
    int m_fieldDecimals = -1;  // the bound field's scale, -1 when it tells none
};

}  // namespace zelva
