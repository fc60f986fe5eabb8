#pragma once

#include "frame/forms/C_Form5.h"

namespace zelva {

class TGridViewColumn;

// The base of the consultation screens: after B_Sair a divider, the locate,
// detail and print buttons and the chart button (hidden); sizeable, with a
// maximise button. Titles clicked order the clicked column's query.
class TF_Consult_Form5 : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Consult_Form5(QWidget* parent = nullptr);

    QAction* ToolButton1;
    QToolButton* B_Localiza;
    QToolButton* b_detalhe;
    QToolButton* b_imprime;
    QToolButton* b_grafico;

    // Takes the focus off the active control, so its value is posted; the
    // derived screen adds its search.
    virtual void B_LocalizaClick();
    // Orders the query behind the column's grid by the column, ascending,
    // between the markers (which a query without them gets).
    void CliqueTitulo(TGridViewColumn& Column);
};

}  // namespace zelva
