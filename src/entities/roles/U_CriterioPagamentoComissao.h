#pragma once

#include "frame/forms/C_DetailGrid5.h"

class QToolButton;

namespace zelva {

class TDBEdit;
class TDBText;
class TF_Entidade2_Representante;

// Who receives a share of the agent's commission ("Critério Pagamento
// Comissão"): per company and title species, an entity registered as a
// supplier with its percentage. Bound to the agent form's list
// (DS_PagamentoComissao); made for each use into F_CriterioPagamentoComissao.
class TF_CriterioPagamentoComissao : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_CriterioPagamentoComissao(TF_Entidade2_Representante& representante, QWidget* parent = nullptr);

    TF_Entidade2_Representante& Representante;
    TDBEdit* dbeEspecie;
    QToolButton* sbEspecie;
    TDBText* dbtEspecie;
    TDBEdit* dbePercentual;
    TDBEdit* dbeEntidade;
    QToolButton* sbEntidade;
    TDBText* dbtEntidade;
    TDBEdit* dbeEmpresa;
    QToolButton* sbEmpresa;
    TDBText* dbtEmpresa;

    void dbeEspecieExit();
    void dbeEntidadeExit();
    void dbeEmpresaExit();
    void sbEspecieClick();
    void sbEntidadeClick();
    void sbEmpresaClick();
};

extern TF_CriterioPagamentoComissao* F_CriterioPagamentoComissao;

}  // namespace zelva
