#pragma once

#include "frame/forms/FormBase.h"

class QToolBar;
class QToolButton;

namespace zelva {

// The small dialog frame: a tool bar with "&OK", which a descendant gives
// its action, and "&Cancela", which closes the form.
class TDetail_Form : public TForm {
    Q_OBJECT
public:
    explicit TDetail_Form(QWidget* parent = nullptr);

    QToolBar* ToolBar1;
    QToolButton* B_OK;
    QToolButton* B_Sair;

    void B_SairClick();
};

}  // namespace zelva
