#include "platform/ui/DataControls.h"

#include <algorithm>

#include <QApplication>
#include <QFocusEvent>
#include <QTextCursor>

namespace zelva {

// TDBEdit

namespace {

QString inCase(const QString& text, TEditCharCase charCase)
{
    switch (charCase) {
    case ecUpperCase: return text.toUpper();
    case ecLowerCase: return text.toLower();
    case ecNormal: break;
    }
    return text;
}

}  // namespace

TDBEdit::TDBEdit(QWidget* parent) : QLineEdit(parent), TDataControl(this)
{
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_text = text;
        widgetChanged();
    });
    connect(this, &QLineEdit::textEdited, this, [this](const QString& typed) {
        m_typed = true;
        const QString cased = inCase(typed, CharCase);
        if (cased != typed) {
            const int cursor = cursorPosition();
            setText(cased);
            setCursorPosition(cursor);
        }
        userChanged();
    });
}

// A screen reopens its queries often and every bound control hears each
// time: a text already shown is left as it is, since replacing it costs
// the edit's whole text machinery for nothing. What the edit holds is
// known from its own signals, and whether the user may type into it is
// asked only where the edit text is not the display text: reaching into
// every edit's widget costs more than the rest of its show.
void TDBEdit::showField(const TField* field)
{
    QString shown;
    if (field) {
        shown = field->DisplayText();
        if (QString typed = field->Text(); typed != shown && !isReadOnly() && typedInto())
            shown = std::move(typed);
    }
    if (shown != m_text)
        setText(shown);
    if (m_typed) {
        setModified(false);
        m_typed = false;
    }
}

// hasFocus() climbs to the window: the focus widget is compared with the
// edit (or the end of its focus proxies) directly.
bool TDBEdit::typedInto() const
{
    const QWidget* focused = QApplication::focusWidget();
    if (!focused)
        return false;
    const QWidget* edit = this;
    while (edit->focusProxy())
        edit = edit->focusProxy();
    return focused == edit;
}

void TDBEdit::writeField(TField& field) { field.SetText(inCase(text(), CharCase)); }

// The edit text while the user may change it.
void TDBEdit::focusInEvent(QFocusEvent* event)
{
    widgetChanged();
    if (!Modified())
        showField(Field());
    QLineEdit::focusInEvent(event);
}

void TDBEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    exited(*event);
    if (!hasFocus() && !Modified())
        showField(Field());
}

// TDBMaskEdit

TDBMaskEdit::TDBMaskEdit(QWidget* parent) : TDBEdit(parent) {}

void TDBMaskEdit::SetEditMask(const QString& mask, bool saveLiterals)
{
    setInputMask(mask);
    m_editMask = TEditMask(mask);
    m_saveLiterals = saveLiterals;
    showField(Field());
}

void TDBMaskEdit::writeField(TField& field)
{
    field.SetText(m_saveLiterals ? m_editMask.Typed(text()) : m_editMask.TypedWithoutLiterals(displayText()));
}

// TDBMemo

TDBMemo::TDBMemo(QWidget* parent) : QPlainTextEdit(parent), TDataControl(this)
{
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        m_textOf = nullptr;
        if (m_showing)
            return;
        if (MaxLength > 0 && toPlainText().size() > MaxLength) {
            QTextCursor cursor = textCursor();
            const int posicao = std::min(cursor.position(), MaxLength);
            setPlainText(toPlainText().left(MaxLength));  // changes the text again, which writes it
            cursor.setPosition(posicao);
            setTextCursor(cursor);
            return;
        }
        userChanged();
    });
}

void TDBMemo::showField(const TField* field)
{
    const QString shown = field ? field->AsString() : QString();
    if (m_textOf != document()) {
        m_text = toPlainText();
        m_textOf = document();
    }
    if (shown == m_text)
        return;
    m_showing = true;
    setPlainText(shown);
    m_showing = false;
}

void TDBMemo::writeField(TField& field) { field.SetAsString(toPlainText()); }

void TDBMemo::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    exited(*event);
}

// TDBText

TDBText::TDBText(QWidget* parent) : QLabel(parent), TDataControl(this) {}

// Every reopening shows the label again, and a number's or a date's text
// is made through its mask: the same value of the same kind under the same
// format is the text already shown, unless something else set the label.
void TDBText::showField(const TField* field)
{
    Shown shown;
    if (field) {
        shown.type = field->DataType();
        const bool text =
            shown.type == TFieldType::String || shown.type == TFieldType::Memo || shown.type == TFieldType::Blob;
        if (!text)
            shown.value = field->Value();
        if (text || (shown.value.typeId() != QMetaType::LongLong && shown.value.typeId() != QMetaType::Double)) {
            m_shown = {};
            setText(field->DisplayText());
            return;
        }
        shown.scale = field->Scale();
        shown.format = field->DisplayFormat();
    }
    if (m_shown && m_shown->same(shown) && text() == m_shown->text)
        return;
    shown.text = field ? field->DisplayText() : QString();
    setText(shown.text);
    m_shown = std::move(shown);
}

bool TDBText::Shown::same(const Shown& other) const
{
    return value.typeId() == other.value.typeId() && value == other.value && type == other.type && scale == other.scale
           && format == other.format;
}

}  // namespace zelva
