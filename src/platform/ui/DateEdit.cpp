#include "platform/ui/DateEdit.h"

#include <algorithm>

#include <QAction>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/core/DisplayFormat.h"
#include "platform/core/Errors.h"
#include "platform/ui/ControlCaption.h"
#include "platform/ui/Dialogs.h"

namespace zelva {

DateEdit::DateEdit(QWidget* parent) : QLineEdit(parent), TDataControl(this)
{
    setInputMask(QStringLiteral("99/99/9999;_"));
    setSizePolicy(QSizePolicy::Fixed, sizePolicy().verticalPolicy());
    // Standing alone, what is typed is the edit's own.
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (DataSource())
            userChanged();
    });
    connect(this, &QLineEdit::textChanged, this, [this] { widgetChanged(); });
    m_botao = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    m_botao->setObjectName(QStringLiteral("Calendario"));
    m_botao->setToolTip(QStringLiteral("Calendário (Alt+Seta para baixo)"));
    connect(m_botao, &QAction::triggered, this, [this] { AbreCalendario(); });
}

// A date only shown keeps the whole width for itself.
void DateEdit::mostraBotao() { m_botao->setVisible(isEnabled() && !isReadOnly()); }

void DateEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::ReadOnlyChange)
        mostraBotao();
}

QSize DateEdit::sizeHint() const
{
    QSize tamanho = QLineEdit::sizeHint();
    // The text, the button's icon and the frame's margins on both sides.
    const int largura = fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + tamanho.height() + 12;
    tamanho.setWidth(largura);
    return tamanho;
}

QCalendarWidget* DateEdit::Calendario()
{
    if (m_calendario)
        return m_calendario;
    m_popup = new QWidget(this, Qt::Popup);
    m_popup->setObjectName(QStringLiteral("CalendarioPopup"));
    auto* layout = new QVBoxLayout(m_popup);
    layout->setContentsMargins(0, 0, 0, 0);
    m_calendario = new QCalendarWidget(m_popup);
    m_calendario->setObjectName(QStringLiteral("CalendarioDia"));
    // The users' own names of months and weekdays, whatever the machine's
    // language, and their week, which starts on Sunday.
    m_calendario->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    m_calendario->setFirstDayOfWeek(Qt::Sunday);
    m_calendario->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendario->setGridVisible(true);
    layout->addWidget(m_calendario);
    connect(m_calendario, &QCalendarWidget::clicked, this, [this](QDate day) { escolhe(day); });
    connect(m_calendario, &QCalendarWidget::activated, this, [this](QDate day) { escolhe(day); });
    return m_calendario;
}

// The calendar opens on the day the edit shows; an empty or impossible
// text opens it on today, never on the first day the widget could show.
void DateEdit::AbreCalendario()
{
    if (isReadOnly() || !isEnabled())
        return;
    QCalendarWidget* calendario = Calendario();
    const std::optional<TDateTime> shown = DateTimeFromText(text());
    const QDate day = shown ? toQDate(*shown) : toQDate(Date());
    calendario->setSelectedDate(day);
    calendario->setCurrentPage(day.year(), day.month());
    m_popup->adjustSize();
    const QPoint below = mapToGlobal(QPoint(0, height()));
    m_popup->move(below);
    m_popup->show();
    calendario->setFocus(Qt::PopupFocusReason);
}

// A day chosen is typed in, as the user would type it.
void DateEdit::escolhe(const QDate& day)
{
    if (m_popup)
        m_popup->hide();
    setFocus(Qt::OtherFocusReason);
    const QString novo = DateToStr(fromQDate(day));
    if (novo == text())
        return;
    setText(novo);
    if (DataSource())
        userChanged();
}

void DateEdit::keyPressEvent(QKeyEvent* event)
{
    const bool abre =
        event->key() == Qt::Key_F4 || (event->key() == Qt::Key_Down && event->modifiers().testFlag(Qt::AltModifier));
    if (abre) {
        event->accept();
        AbreCalendario();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// The mask's text with nothing typed is its separators alone.
bool DateEdit::IsNull() const { return QString(text()).remove(QLatin1Char('/')).trimmed().isEmpty(); }

TDateTime DateEdit::dateOf(const QString& caption) const
{
    const std::optional<TDateTime> day = DateTimeFromText(text());
    if (!day)
        throw EConvertError(QLatin1Char('\'') + displayText() + QStringLiteral("' não é uma data válida (campo ") + caption
                            + QLatin1Char(')'));
    return *day;
}

std::optional<TDateTime> DateEdit::Value() const
{
    if (IsNull())
        return std::nullopt;
    return dateOf(captionOf(this));
}

void DateEdit::SetValue(std::optional<TDateTime> value) { setText(value ? DateToStr(*value) : QString()); }

// A text already shown is left alone, as the plain edit leaves it.
void DateEdit::showField(const TField* field)
{
    if (const QString shown = field && !field->IsNull() ? DateToStr(field->AsDateTime()) : QString(); shown != text())
        setText(shown);
}

void DateEdit::writeField(TField& field)
{
    if (IsNull())
        field.Clear();
    else
        field.SetAsDateTime(dateOf(field.DisplayLabel()));
}

void DateEdit::checkValue()
{
    if (!Field())
        (void)Value();
}

void DateEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    exited(*event);
    if (!hasFocus() && !ExitRejected() && Field() && !Modified())
        showField(Field());
}

TDateTime DiaInformado(const DateEdit& campo, const QString& rotulo)
{
    if (const std::optional<TDateTime> dia = campo.Value())
        return *dia;
    MessageDlg(QStringLiteral("Informe o campo ") + rotulo + u'.', mtWarning, {mbOK});
    Abort();
}

}  // namespace zelva
