#pragma once

#include "frame/forms/FormBase.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QLabel;
class QPushButton;

namespace zelva {

class TDBGrid;
class TF_Entidade2_Detalhe;

// The warning before an entity becomes a customer: the customers already
// registered at its address. "Confirmar" lets the customer form open,
// "Cancelar" keeps it closed (the detail's cadastraEnderecoCliente).
class TF_Entidade2_Cliente_EnderecoR : public TForm {
    Q_OBJECT
public:
    explicit TF_Entidade2_Cliente_EnderecoR(TF_Entidade2_Detalhe& detalhe, QWidget* parent = nullptr);

    TF_Entidade2_Detalhe& Detalhe;
    QLabel* lblAtencao;
    TQuery Q_Clientes;
    TDataSource DS_Clientes;
    TDBGrid* DBGrid1;
    QPushButton* bbConfirmar;
    QPushButton* bbCancelar;

    // The customers at the entity's CEP, street and number, other than the
    // entity itself, newest first.
    void AbreClientes();
    void bbConfirmarClick();
    void bbCancelarClick();
};

// Shows the warning when another customer has the entity's address; the
// answer is left in the detail's cadastraEnderecoCliente.
void VerificaClientesMesmoEndereco(TF_Entidade2_Detalhe& detalhe);

}  // namespace zelva
