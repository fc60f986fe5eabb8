#pragma once

#include <optional>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <QVariant>

#include "platform/ui/DataControl.h"
#include "platform/ui/EditMask.h"

class QFocusEvent;

namespace zelva {

// What an edit makes of the letters typed into it.
enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

// The data-aware edit: the field's display text, and its edit text while
// the edit has the focus ("1.234,50" and "1234,50" for an amount).
class TDBEdit : public QLineEdit, public TDataControl {
    Q_OBJECT
public:
    explicit TDBEdit(QWidget* parent = nullptr);

    // Letters typed become upper or lower case as they are typed, and the
    // field takes them so.
    TEditCharCase CharCase = ecNormal;

    [[nodiscard]] bool ReadOnly() const override { return isReadOnly(); }
    void SetReadOnly(bool readOnly) override { setReadOnly(readOnly); }

protected:
    void showField(const TField* field) override;
    void writeField(TField& field) override;
    // With the focus, what it shows depends on whether it may be typed into.
    [[nodiscard]] bool showStands() const override { return !typedInto(); }
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Whether the focus is in the edit.
    [[nodiscard]] bool typedInto() const;

    QString m_text;        // the edit's text, as its changes tell it
    bool m_typed = false;  // typed into since it was last shown
};

// The edit with an input mask (EditMask, in Qt's mask notation: "99999-999"
// for a postal code); the field takes the text as the mask shows it.
class TDBMaskEdit : public TDBEdit {
    Q_OBJECT
public:
    explicit TDBMaskEdit(QWidget* parent = nullptr);

    [[nodiscard]] QString EditMask() const { return inputMask(); }
    // With saveLiterals off the field takes the typed characters alone,
    // without the mask's separators.
    void SetEditMask(const QString& mask, bool saveLiterals = true);

protected:
    // A mask with nothing typed in it is an empty field, not its separators.
    void writeField(TField& field) override;

private:
    TEditMask m_editMask;
    bool m_saveLiterals = true;
};

// The data-aware memo: lines of a text or memo column.
class TDBMemo : public QPlainTextEdit, public TDataControl {
    Q_OBJECT
public:
    explicit TDBMemo(QWidget* parent = nullptr);

    // The most characters the field takes (0: no limit); typing or pasting
    // beyond it is cut there.
    int MaxLength = 0;

    [[nodiscard]] bool ReadOnly() const override { return isReadOnly(); }
    // Qt's switch restyles the memo even to the state it has: a screen
    // sets every control's state at each show.
    void SetReadOnly(bool readOnly) override
    {
        if (readOnly != isReadOnly())
            setReadOnly(readOnly);
    }

protected:
    void showField(const TField* field) override;
    void writeField(TField& field) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool m_showing = false;  // the text changes because the field is shown
    // The memo's text, read from its document once after each change of
    // it: every reopening shows the field again.
    QString m_text;
    const QTextDocument* m_textOf = nullptr;  // the document m_text was read from; null: read it again
};

// A label showing the field's display text; it takes no input.
class TDBText : public QLabel, public TDataControl {
    Q_OBJECT
public:
    explicit TDBText(QWidget* parent = nullptr);

    [[nodiscard]] bool ReadOnly() const override { return true; }
    void SetReadOnly(bool) override {}

protected:
    void showField(const TField* field) override;
    void writeField(TField&) override {}

private:
    // A number's or date's text as last shown, with what it was made from.
    struct Shown {
        QVariant value;
        TFieldType type = TFieldType::Unknown;
        int scale = -1;
        QString format;
        QString text;
        [[nodiscard]] bool same(const Shown& other) const;
    };
    std::optional<Shown> m_shown;
};

}  // namespace zelva
