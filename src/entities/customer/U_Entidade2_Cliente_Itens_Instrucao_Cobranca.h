#pragma once

#include "frame/forms/GravacaoPropria.h"

class QToolButton;

namespace zelva {

class TDBEdit;
class TDBText;
class TF_Entidade2_Cliente;

// A collection instruction of the customer with its complement ("Itens das
// Instruções de Cobrança"); bound to the customer form's list
// (DS_Instrucao_Cliente). An instruction that takes no complement
// (TIPO_COMPLEMENTO 'V') locks it.
class TF_Entidade2_Cliente_Itens_Instrucao_Cobranca : public TDetalheGravacaoPropria {
    Q_OBJECT
public:
    explicit TF_Entidade2_Cliente_Itens_Instrucao_Cobranca(TF_Entidade2_Cliente& cliente, QWidget* parent = nullptr);

    TF_Entidade2_Cliente& Cliente;
    TDBEdit* DBEdit3;
    QToolButton* b_familia;
    TDBText* DBText1;
    TDBEdit* DBEdit4;

    void FormShow() override;
    void b_familiaClick();
    void DBEdit3Exit();
};

}  // namespace zelva
