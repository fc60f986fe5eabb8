#include "frame/forms/FormRules.h"

#include <algorithm>
#include <utility>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTimer>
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

bool mostrado(const QWidget* w)
{
    return w->isVisible() && w->isEnabled();
}

// The items of the focused control and of its parents below the window that
// take the key, the nearest control's first: one list a control.
QList<QList<QAction*>> itensDoControle(QWidget* focado, const QKeySequence& tecla)
{
    QList<QList<QAction*>> niveis;
    for (QWidget* w = focado; w && !w->isWindow(); w = w->parentWidget()) {
        QList<QAction*> achados;
        for (QAction* item : w->actions()) {
            const Qt::ShortcutContext contexto = item->shortcutContext();
            if (item->isEnabled() && item->shortcuts().contains(tecla)
                && (contexto == Qt::WidgetWithChildrenShortcut || (contexto == Qt::WidgetShortcut && w == focado)))
                achados.append(item);
        }
        if (!achados.isEmpty())
            niveis.append(achados);
    }
    return niveis;
}

// The buttons of the window that show the key as their underlined letter.
QList<QAbstractButton*> botoesComLetra(QWidget* janela, const QKeySequence& tecla)
{
    QList<QAbstractButton*> achados;
    for (QAbstractButton* botao : janela->findChildren<QAbstractButton*>())
        if (mostrado(botao) && QKeySequence::mnemonic(botao->text()) == tecla)
            achados.append(botao);
    return achados;
}

// Whether a control of the window other than a button (a label for its
// edit, a group, a tab) shows the key as its underlined letter.
bool outraLetra(QWidget* janela, const QKeySequence& tecla)
{
    for (const QLabel* rotulo : janela->findChildren<QLabel*>())
        if (mostrado(rotulo) && rotulo->buddy() && QKeySequence::mnemonic(rotulo->text()) == tecla)
            return true;
    for (const QGroupBox* grupo : janela->findChildren<QGroupBox*>())
        if (mostrado(grupo) && QKeySequence::mnemonic(grupo->title()) == tecla)
            return true;
    for (const QTabBar* abas : janela->findChildren<QTabBar*>())
        if (mostrado(abas))
            for (int i = 0; i < abas->count(); ++i)
                if (abas->isTabVisible(i) && QKeySequence::mnemonic(abas->tabText(i)) == tecla)
                    return true;
    return false;
}

// The items of the form's menus whose key holds for the whole window, the
// disabled too: Qt counts them in telling whether a key is ambiguous.
QList<QAction*> itensDaJanela(QWidget* janela, const QKeySequence& tecla)
{
    QList<QWidget*> donos = janela->findChildren<QWidget*>();
    donos.prepend(janela);
    QList<QAction*> achados;
    for (QWidget* dono : donos)
        if (dono == janela || dono->isVisible())
            for (QAction* item : dono->actions())
                if (item->shortcutContext() == Qt::WindowShortcut && item->shortcuts().contains(tecla) && !achados.contains(item))
                    achados.append(item);
    return achados;
}

// Qt runs neither of two short cuts of one key: it calls the key ambiguous.
// The system's forms give one the key: the focused control's own items (a
// list's Ins) before all, then the underlined letter of a control, then the
// items of the form's menus. As a key comes, the ones it passes over step
// aside for that key alone and come back with the next; two of one rank are
// left as they are, ambiguous, for they are a fault of the form.
class PrecedenciaDeAtalhos : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType())
            return false;
        // The key is asked of the focused control, then of its parents (or
        // of the window alone): each asks the same of the focused control.
        QWidget* janela = static_cast<QWidget*>(watched)->window();
        QWidget* focado = QApplication::focusWidget();
        if (!focado || focado->window() != janela)
            focado = janela;
        devolve();
        auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence tecla(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
        QList<QList<QAction*>> doControle = itensDoControle(focado, tecla);
        const QList<QAbstractButton*> botoes = botoesComLetra(janela, tecla);
        if (doControle.isEmpty() && botoes.isEmpty() && !outraLetra(janela, tecla))
            return false;
        QList<QAction*> passados = itensDaJanela(janela, tecla);
        if (!doControle.isEmpty()) {
            doControle.removeFirst();
            for (const QList<QAction*>& nivel : doControle)
                passados += nivel;
            for (QAbstractButton* botao : botoes) {
                botao->setShortcut(QKeySequence());
                m_botoes.append(botao);
            }
        }
        // Held for its own widget alone, which is not the focused one, an
        // item passed over takes no key until its context comes back.
        for (QAction* item : passados) {
            m_itens.append({item, item->shortcutContext()});
            item->setShortcutContext(Qt::WidgetShortcut);
        }
        // Back once the key is handled, or with the next key at the latest.
        QTimer::singleShot(0, this, [this] { devolve(); });
        return false;
    }

private:
    void devolve()
    {
        for (const auto& [item, contexto] : std::exchange(m_itens, {}))
            if (item)
                item->setShortcutContext(contexto);
        for (const QPointer<QAbstractButton>& botao : std::exchange(m_botoes, {}))
            if (botao)
                botao->setShortcut(QKeySequence::mnemonic(botao->text()));
    }

    QList<std::pair<QPointer<QAction>, Qt::ShortcutContext>> m_itens;
    QList<QPointer<QAbstractButton>> m_botoes;
};

}  // namespace

void precedenciaDeAtalhos()
{
    static QPointer<PrecedenciaDeAtalhos> regra;
    if (regra || !qApp)
        return;
    regra = new PrecedenciaDeAtalhos(qApp);
    qApp->installEventFilter(regra);
}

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
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The size of the design, widened where the caption needs more in the
    // font shown, so no caption is cut or runs into the next button.
    button->setFixedSize(std::max(size.width(), button->sizeHint().width()), size.height());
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

QFrame* criaDivisor(QToolBar* bar, const char* name)
{
    auto* line = new QFrame(bar);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::VLine);
    line->setFixedWidth(8);
    bar->addWidget(line);
    return line;
}

namespace {

QAction* lugarNaBarra(const QToolButton* button)
{
    const auto* bar = qobject_cast<const QToolBar*>(button->parentWidget());
    if (!bar)
        return nullptr;
    for (QAction* action : bar->actions())
        if (bar->widgetForAction(action) == button)
            return action;
    return nullptr;
}

}  // namespace

void mostraBotao(QToolButton* button, bool visible)
{
    if (QAction* place = lugarNaBarra(button))
        place->setVisible(visible);
    else
        button->setVisible(visible);
}

bool botaoVisivel(const QToolButton* button)
{
    if (const QAction* place = lugarNaBarra(button))
        return place->isVisible();
    return !button->isHidden();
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
