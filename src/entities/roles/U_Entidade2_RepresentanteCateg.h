#pragma once

#include "frame/forms/C_DetailGrid5.h"

class QFrame;
class QToolButton;

namespace zelva {

class TDBCheckBox;
class TDBEdit;
class TDBText;
class TF_Entidade2_Representante;

// "Categorias do Representante": an order category the agent may sell
// with, and whether it is the agent's default. Bound to the agent form's
// list (DS_Categoria_Pedido); the search offers the active categories the
// agent has not yet (screen tag 7832).
class TF_Entidade2_RepresentanteCateg : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Entidade2_RepresentanteCateg(TF_Entidade2_Representante& representante, QWidget* parent = nullptr);

    TF_Entidade2_Representante& Representante;
    QFrame* pnlDados;
    TDBEdit* dbeCategoria;
    QToolButton* sbCategoria;
    TDBText* dbtCategoria;
    TDBCheckBox* chkPadrao;

    void FormShow() override;
    void dbeCategoriaExit();
    void sbCategoriaClick();
};

}  // namespace zelva
