#pragma once

#include <functional>

#include <QChar>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>

class QAction;
class QDialog;
class QFrame;
class QMenu;
class QToolBar;
class QToolButton;
class QWidget;

namespace zelva {

// What a form does when it is asked to close; caNone keeps it open.
enum TCloseAction { caNone, caHide, caFree, caMinimize };

// Controls that keep their Enter on a form, besides the plain data-aware
// grid (whose Enter always moves to the next column).
enum EnterExemption { exemptNone = 0, exemptMemo = 1, exemptPackGrid = 2 };

// The Enter rule of the base forms, for their FormKeyPress: any key but
// Enter (character 13) is left alone; in a plain data-aware grid Enter stays
// and the grid's selected column moves one right, from the last back to the
// first; in an exempt control it stays; otherwise Key becomes 0 (the key is
// swallowed) and focus moves to the next control in tab order.
void RegraEnter(QWidget* form, QChar& Key, int exemptions);
// Focus to the control after the active one in tab order, as the dialog
// manager's next-control step does.
void FocaProximoControle(QWidget* form);

// The form sees every key first (the original's key preview): each key
// press meant for a control of the form reaches onKeyPress once, before the
// control; a Key set to 0 there never reaches the control. Exceptions of
// the handler go to the application's error route.
class KeyPreview : public QObject {
public:
    using Handler = std::function<void(QObject* Sender, QChar& Key)>;
    KeyPreview(QWidget* form, Handler onKeyPress);
    ~KeyPreview() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_form;
    Handler m_onKeyPress;
};

// Esc on an open drop-down (a combo box's list) closes the drop-down alone:
// the forms' Esc short cuts wait until it is closed. Qt asks the control of
// the popup whether a key is its own before it tries the short cuts, and a
// combo box's list does not claim Esc, so Sair1 would close the form under
// it. Every form calls this as it is built; the rule is set up once for the
// application.
void reservaEscAosPopups();
// One key, one thing done: of the short cuts a key has on a form, the
// focused control's own items (a list's Ins) come first, then the underlined
// letter of a control ("&Aprovar"), then the items of the form's menus, so a
// menu item with the key of a button's letter leaves it to the button. Qt
// would run neither of two. Set up once for the application, like the rule
// above.
void precedenciaDeAtalhos();

// The white tool-bar frame every base form carries at its top: the panel,
// its top strip, the tool bar and the bottom line.
struct TToolBarFrame {
    QFrame* Panel_ToolBar;
    QFrame* Panel_TopToolBar;
    QToolBar* ToolBar1;
    QFrame* Bevel_Panel;
};
// Builds it on the form (the form's vertical layout is created here when
// it has none) with tool bar buttons of the given size.
TToolBarFrame criaBarraFerramentas(QDialog& form, QSize buttonSize);

// A flat tool-bar button (the original's speed button: it never takes the
// focus) of the given size, wider when its caption needs it, added to the bar; ahead of the bar's button `before` when one is
// given (a screen's own buttons come before the base form's Sair).
QToolButton* criaBotao(QToolBar* bar, const char* name, const QString& caption, const QString& hint, QSize size,
                       QToolButton* before = nullptr);
// The tool bar's divider between groups of buttons.
QFrame* criaDivisor(QToolBar* bar, const char* name);
// A tool-bar button is shown or hidden through its place in the bar (the
// bar lays out what its places show, not the widgets themselves).
void mostraBotao(QToolButton* button, bool visible);
[[nodiscard]] bool botaoVisivel(const QToolButton* button);
// A menu item with its short cut, active on the whole form while the form
// is shown, as the items of a form's pop-up menu are; with no form, active
// only in the controls that are given the item.
QAction* criaItemMenu(QMenu* menu, QWidget* form, const char* name, const QString& caption,
                      const QKeySequence& shortCut = QKeySequence());
// The same with several keys; the menu shows the first.
QAction* criaItemMenu(QMenu* menu, QWidget* form, const char* name, const QString& caption,
                      const QList<QKeySequence>& shortCuts);
// The short cut the system calls Enter (with modifiers, Alt+Enter): the main
// key reaches Qt as Return and the key pad's as Enter; Enter comes first, so
// a menu names it "Enter" as the system does.
[[nodiscard]] QList<QKeySequence> atalhosEnter(Qt::KeyboardModifiers modifiers = Qt::NoModifier);
QAction* criaSeparador(QMenu* menu, const char* name);
// Makes the menu the form's pop-up menu (right click).
void definePopupMenu(QWidget* form, QMenu* menu);

}  // namespace zelva
