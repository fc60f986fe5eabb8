#include "frame/forms/FormRules.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/ScreenControls.h"
#include "platform/ui/Application.h"
#include "platform/ui/Grid.h"

namespace zelva {
namespace {

// The grid the active control belongs to: the grid itself, or its cell
// editor.
TGridView* gridOf(QWidget* active, const QWidget* form)
{
    for (QWidget* w = active; w && w != form; w = w->parentWidget())
        if (auto* grid = qobject_cast<TGridView*>(w))
            return grid;
    return nullptr;
}

}  // namespace

void FocaProximoControle(QWidget* form)
{
    QWidget* start = form->focusWidget() ? form->focusWidget() : form;
    for (QWidget* w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain()) {
        if (w == form || w->window() != form || w->focusProxy())
            continue;
        if (w->isEnabled() && w->isVisibleTo(form) && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void RegraEnter(QWidget* form, QChar& Key, int exemptions)
{
    if (Key != QChar(13))
        return;
    QWidget* active = form->focusWidget();
    if (TGridView* grid = gridOf(active, form)) {
        if (auto* dbGrid = qobject_cast<TDBGrid*>(grid)) {
            dbGrid->SetSelectedIndex(dbGrid->SelectedIndex() < dbGrid->ColumnCount() - 1 ? dbGrid->SelectedIndex() + 1 : 0);
            return;
        }
        if (exemptions & exemptPackGrid)
            return;
    }
    if ((exemptions & exemptMemo) && kindOf(active) == ControlKind::Memo)
        return;
    Key = QChar();
    FocaProximoControle(form);
}

KeyPreview::KeyPreview(QWidget* form, Handler onKeyPress)
    : QObject(form), m_form(form), m_onKeyPress(std::move(onKeyPress))
{
    qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview()
{
    qApp->removeEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != m_form)
        return false;
    // A key a control does not take travels on to its parents; the form
    // looks at it once, where it was first sent.
    QWidget* target = m_form->focusWidget() ? m_form->focusWidget() : m_form;
    if (widget != target)
        return false;
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    QChar key;
    if (keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter)
        key = QChar(13);
    else if (!keyEvent->text().isEmpty())
        key = keyEvent->text().front();
    else
        return false;
    RunGuarded([&] { m_onKeyPress(widget, key); });
    return key.isNull();
}

namespace {

// Claims Esc for the control of an open popup, so no short cut takes it.
class EscDoPopup : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType())
            return false;
        const QWidget* popup = QApplication::activePopupWidget();
        auto* key = static_cast<QKeyEvent*>(event);
        if (!popup || static_cast<QWidget*>(watched)->window() != popup || !key->matches(QKeySequence::Cancel))
            return false;
        key->accept();  // the key goes on to the popup, which closes
        return true;
    }
};

}  // namespace

void reservaEscAosPopups()
{
    static QPointer<EscDoPopup> filtro;
    if (filtro || !qApp)
        return;
    filtro = new EscDoPopup(qApp);
    qApp->installEventFilter(filtro);
}

TToolBarFrame criaBarraFerramentas(QDialog& form, QSize buttonSize)
{
    auto* layout = qobject_cast<QVBoxLayout*>(form.layout());
    if (!layout) {
        layout = new QVBoxLayout(&form);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    TToolBarFrame frame{new QFrame(&form), nullptr, nullptr, nullptr};
    frame.Panel_ToolBar->setObjectName(QStringLiteral("Panel_ToolBar"));
    frame.Panel_ToolBar->setFixedHeight(37);
    frame.Panel_ToolBar->setAutoFillBackground(true);
    QPalette white = frame.Panel_ToolBar->palette();
    white.setColor(QPalette::Window, Qt::white);
    frame.Panel_ToolBar->setPalette(white);

    frame.Panel_TopToolBar = new QFrame(frame.Panel_ToolBar);
    frame.Panel_TopToolBar->setObjectName(QStringLiteral("Panel_TopToolBar"));
    frame.Panel_TopToolBar->setFixedHeight(5);

    frame.ToolBar1 = new QToolBar(frame.Panel_ToolBar);
    frame.ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    frame.ToolBar1->setFixedHeight(30);
    frame.ToolBar1->setIconSize(QSize(16, 16));
    frame.ToolBar1->setAutoFillBackground(true);
    frame.ToolBar1->setPalette(white);
    frame.ToolBar1->setStyleSheet(QStringLiteral("QToolBar { background: white; border: none; }"));
    frame.ToolBar1->setProperty("ButtonWidth", buttonSize.width());
    frame.ToolBar1->setProperty("ButtonHeight", buttonSize.height());

    frame.Bevel_Panel = new QFrame(frame.Panel_ToolBar);
    frame.Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    frame.Bevel_Panel->setFrameShape(QFrame::HLine);
    frame.Bevel_Panel->setFrameShadow(QFrame::Sunken);
    frame.Bevel_Panel->setFixedHeight(2);

    auto* inner = new QVBoxLayout(frame.Panel_ToolBar);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(0);
    inner->addWidget(frame.Panel_TopToolBar);
    inner->addWidget(frame.ToolBar1);
    inner->addStretch(1);
    inner->addWidget(frame.Bevel_Panel);
    layout->insertWidget(0, frame.Panel_ToolBar, 0, Qt::AlignTop);
    return frame;
}

QToolButton* criaBotao(QToolBar* bar, const char* name, const QString& caption, const QString& hint, QSize size,
                       QToolButton* before)
{
    auto* button = new QToolButton(bar);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(size);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QAction* place = nullptr;
    if (before)
        for (QAction* action : bar->actions())
            if (bar->widgetForAction(action) == before)
                place = action;
    if (place)
        bar->insertWidget(place, button);
    else
        bar->addWidget(button);
    return button;
}

void mostraBotao(QToolBar* bar, QToolButton* button, bool visible)
{
    for (QAction* action : bar->actions())
        if (bar->widgetForAction(action) == button)
            action->setVisible(visible);
}

QAction* criaItemMenu(QMenu* menu, QWidget* form, const char* name, const QString& caption, const QKeySequence& shortCut)
{
    return criaItemMenu(menu, form, name, caption, shortCut.isEmpty() ? QList<QKeySequence>() : QList{shortCut});
}

QAction* criaItemMenu(QMenu* menu, QWidget* form, const char* name, const QString& caption,
                      const QList<QKeySequence>& shortCuts)
{
    auto* item = new QAction(caption, menu);
    item->setObjectName(QString::fromLatin1(name));
    if (!shortCuts.isEmpty()) {
        item->setShortcuts(shortCuts);
        // Without a form the item's short cut waits for the control that
        // takes the menu.
        item->setShortcutContext(form ? Qt::WindowShortcut : Qt::WidgetWithChildrenShortcut);
        if (form)
            form->addAction(item);
    }
    menu->addAction(item);
    return item;
}

QList<QKeySequence> atalhosEnter(Qt::KeyboardModifiers modifiers)
{
    return {QKeySequence(modifiers | Qt::Key_Enter), QKeySequence(modifiers | Qt::Key_Return)};
}

QAction* criaSeparador(QMenu* menu, const char* name)
{
    QAction* separator = menu->addSeparator();
    separator->setObjectName(QString::fromLatin1(name));
    return separator;
}

void definePopupMenu(QWidget* form, QMenu* menu)
{
    form->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(form, &QWidget::customContextMenuRequested, menu,
                     [form, menu](const QPoint& at) { menu->popup(form->mapToGlobal(at)); });
}

}  // namespace zelva
