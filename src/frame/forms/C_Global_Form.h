#pragma once

#include "frame/forms/FormBase.h"

class QFrame;
class QToolBar;

namespace zelva {

// The white tool-bar frame that the plain screens stand on.
class TF_Global_Form : public TForm {
    Q_OBJECT
public:
    explicit TF_Global_Form(QWidget* parent = nullptr);

    QFrame* Panel_ToolBar;
    QFrame* Panel_TopToolBar;
    QToolBar* ToolBar1;
    QFrame* Bevel_Panel;

    // Closes the form.
    virtual void B_SairClick();
};

}  // namespace zelva
