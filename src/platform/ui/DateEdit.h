#pragma once

#include <optional>

#include <QLineEdit>

#include "platform/core/DateTime.h"
#include "platform/ui/DataControl.h"

class QAction;
class QCalendarWidget;
class QFocusEvent;
class QKeyEvent;

namespace zelva {

// The date edit: "dd/mm/aaaa" shown and typed in a mask ("31022026" or
// "31/02/2026" alike), a two-digit year taken as the system takes it; empty
// is null. A day that does not exist is refused when the edit is left, with
// a message naming the field by its caption, and the edit keeps it until it
// is mended. The one date edit of every screen: bound to a field, or
// standing alone with Value and SetValue.
// Its button (or Alt+Down, F4) opens a calendar in Portuguese on the day
// shown, or on today when there is none; a day clicked there is typed in.
class DateEdit : public QLineEdit, public TDataControl {
    Q_OBJECT
public:
    explicit DateEdit(QWidget* parent = nullptr);

    // The date typed; null when empty. An impossible one raises
    // EConvertError naming the edit by its caption.
    [[nodiscard]] std::optional<TDateTime> Value() const;
    // Shows the date (its day), for an edit bound to no field.
    void SetValue(std::optional<TDateTime> value);
    [[nodiscard]] bool IsNull() const;

    // Opens the calendar under the edit; its widget, made on first use.
    void AbreCalendario();
    [[nodiscard]] QCalendarWidget* Calendario();

    // Wide enough for a whole date beside the calendar's button.
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

    [[nodiscard]] bool ReadOnly() const override { return isReadOnly(); }
    void SetReadOnly(bool readOnly) override { setReadOnly(readOnly); }

protected:
    void showField(const TField* field) override;
    [[nodiscard]] bool showStands() const override { return true; }
    void writeField(TField& field) override;
    void checkValue() override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    [[nodiscard]] TDateTime dateOf(const QString& caption) const;
    void escolhe(const QDate& day);

    // The calendar's button, shown only while a day can be chosen.
    QAction* m_botao = nullptr;
    void mostraBotao();
    QWidget* m_popup = nullptr;
    QCalendarWidget* m_calendario = nullptr;
};

// The day a date edit holds where the screen needs one: an empty edit is
// refused with "Informe o campo <label>." and a silent abort, an impossible
// day as the edit refuses it.
[[nodiscard]] TDateTime DiaInformado(const DateEdit& campo, const QString& rotulo);

}  // namespace zelva
