#pragma once

#include "frame/forms/C_DetailGrid5.h"

class QToolButton;

namespace zelva {

class TDBCheckBox;
class TDBEdit;
class TDBText;
class TF_Entidade2_Cliente;

// One order category of the customer (ZELVA_VEN.CATEGORIA_PEDIDO_CLIENTE),
// edited in place on the customer form's category list: the category by
// its code, with its description, and whether it is the customer's default.
class TF_Entidade2_ClienteCateg : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Entidade2_ClienteCateg(TF_Entidade2_Cliente& cliente, QWidget* parent = nullptr);

    TF_Entidade2_Cliente& Cliente;
    TDBEdit* dbSequencialCateg;
    QToolButton* psqCategoria;
    TDBText* dbLbDescricao;
    TDBCheckBox* ckDefault;

    void FormShow() override;
    // The description of an active category, none for another code.
    void dbSequencialCategExit(QObject* Sender);
    // The active categories the customer has not yet.
    void psqCategoriaClick();
};

}  // namespace zelva
