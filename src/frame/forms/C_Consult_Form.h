#pragma once

#include "frame/forms/C_Form.h"

namespace zelva {

// The older consultation screen: after B_Sair a divider, the legend and
// chart buttons (hidden), the detail and print buttons. It has no handlers
// of its own; the derived screen binds the buttons it shows.
class TF_Consult_Form : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Consult_Form(QWidget* parent = nullptr);

    QAction* ToolButton1;
    QToolButton* b_legenda;
    QToolButton* b_grafico;
    QToolButton* b_detalhe;
    QToolButton* b_imprime;
};

}  // namespace zelva
