#pragma once

#include <QStringList>

#include "frame/forms/FormBase.h"
#include "platform/database/Query.h"

class QAction;
class QFrame;
class QMenu;
class QToolBar;
class QToolButton;

namespace zelva {

// A generation of base forms of its own: a single-border form with a white
// tool bar, where Enter moves to the next control (in a grid, to the next
// column, from the last back to the first).
class TCF_Global_Form7 : public TForm {
    Q_OBJECT
public:
    explicit TCF_Global_Form7(QWidget* parent = nullptr);

    QFrame* Panel_ToolBar;
    QFrame* Panel_TopToolBar;
    QToolBar* ToolBar1;
    QFrame* Bevel_Panel;

    void FormKeyPress(QObject* Sender, QChar& Key) override;

    // The named fields take exactly these provider flags and stop being
    // required; a name the dataset lacks raises.
    static void SetFlagField(TQuery& DataSet, const QStringList& Field, TProviderFlags Flags);
    // The named fields become the key (written, compared, key); every other
    // field leaves the WHERE and keeps its other flags.
    static void SetFlagKey(TQuery& DataSet, const QStringList& Keys);
};

// Its record editor: "&Novo" shows the form again (the descendant starts
// over), "&Grava" for the descendant, "&Sair" closes. The form's pop-up menu
// presses them (Insert, Ctrl+S, Ctrl+F4); the child menu's items (Ctrl+Insert,
// Ctrl+Enter, Ctrl+Delete) are the descendant's to handle, their keys
// active on the whole form.
class TCF_DetailGrid7 : public TCF_Global_Form7 {
    Q_OBJECT
public:
    explicit TCF_DetailGrid7(QWidget* parent = nullptr);

    QToolButton* B_Novo;
    QToolButton* B_Grava;
    QToolButton* B_Sair;
    QMenu* Detail_PopupMenu;
    QAction* Novo1;
    QAction* Grava1;
    QAction* N1;
    QAction* Sair1;
    QMenu* Child_PopupMenu;
    QAction* Adiciona1;
    QAction* Modifica1;
    QAction* Exclui1;

    void B_NovoClick();
    void B_SairClick();
    void B_Novo2Click();
    void B_Grava2Click();
};

}  // namespace zelva
