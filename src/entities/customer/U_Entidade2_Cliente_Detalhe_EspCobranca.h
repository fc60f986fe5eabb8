#pragma once

#include "frame/forms/GravacaoPropria.h"

class QToolButton;

namespace zelva {

class TDBCheckBox;
class TDBEdit;
class TDBText;
class TF_Entidade2_Cliente;

// A kind of charge of the customer, maybe its default ("Detalhes Espécie
// Cobrança "); bound to the customer form's list (DS_Especie_Cobranca),
// whose checks judge a default when the row is posted.
class TF_Entidade2_Cliente_Detalhe_Especie_Cobranca : public TDetalheGravacaoPropria {
    Q_OBJECT
public:
    explicit TF_Entidade2_Cliente_Detalhe_Especie_Cobranca(TF_Entidade2_Cliente& cliente, QWidget* parent = nullptr);

    TF_Entidade2_Cliente& Cliente;
    TDBEdit* DBEdit3;
    QToolButton* b_especie;
    TDBText* DBText1;
    TDBText* DBText2;
    TDBCheckBox* chkPadrao;

    void FormShow() override;
    void b_especieClick();
    void DBEdit3Exit();
};

}  // namespace zelva
