#pragma once

#include <QStringList>

#include "frame/forms/FormBase.h"

class QFrame;
class QToolBar;
class QToolButton;

namespace zelva {

class TQuery;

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
};

// Its record editor: "&Novo" shows the form again (the descendant starts
// over), "&Grava" for the descendant, "&Sair" closes.
class TCF_DetailGrid7 : public TCF_Global_Form7 {
    Q_OBJECT
public:
    explicit TCF_DetailGrid7(QWidget* parent = nullptr);

    QToolButton* B_Novo;
    QToolButton* B_Grava;
    QToolButton* B_Sair;

    void B_NovoClick();
    void B_SairClick();
};

}  // namespace zelva
