#pragma once

#include "frame/forms/GravacaoPropria.h"

class QToolButton;

namespace zelva {

class TDBEdit;
class TDBText;
class TF_Entidade2_Representante;

// A kind of charge the agent sells on, with its minimum order ("Detalhe
// Cobrança Entidade Representante"); bound to the agent form's list
// (DS_Especie_Pagamento). Closing reads the list again and asks nothing
// more.
class TF_Entidade2_Representante_Detalhe_Especie_Cobranca : public TDetalheGravacaoPropria {
    Q_OBJECT
public:
    explicit TF_Entidade2_Representante_Detalhe_Especie_Cobranca(TF_Entidade2_Representante& representante,
                                                                 QWidget* parent = nullptr);

    TF_Entidade2_Representante& Representante;
    TDBEdit* dbeCodigo;
    QToolButton* sbEspecie;
    TDBText* dbtEspecie;
    TDBEdit* dbePedidoMinimo;

    void FormShow() override;
    void dbeCodigoExit();
    void sbEspecieClick();

protected:
    void aposGravar() override;
    void fechamento(TCloseAction& Action) override;
};

}  // namespace zelva
