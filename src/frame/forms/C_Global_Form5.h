#pragma once

#include "frame/forms/FormBase.h"

class QFrame;
class QToolBar;

namespace zelva {

// The later generation of the tool-bar frame: a thin separator opens the
// tool bar.
class TF_Global_Form5 : public TForm {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget* parent = nullptr);

    QFrame* Panel_ToolBar;
    QFrame* Panel_TopToolBar;
    QToolBar* ToolBar1;
    QFrame* Bevel_Panel;
    QFrame* Panel_Separator_1;
};

}  // namespace zelva
