#pragma once

#include "frame/forms/GravacaoPropria.h"

class QToolButton;

namespace zelva {

class TDBEdit;
class TDBText;
class TF_Entidade2_Representante;

// A sales region of the agent ("Detalhes Entidade Região Venda"), chosen
// by sector among the regions the agent does not sell in yet; bound to the
// agent form's region list (DS_Regiao_Venda).
class TF_Entidade2_Representante_Detalhe_Regiao : public TDetalheGravacaoPropria {
    Q_OBJECT
public:
    explicit TF_Entidade2_Representante_Detalhe_Regiao(TF_Entidade2_Representante& representante, QWidget* parent = nullptr);

    TF_Entidade2_Representante& Representante;
    TDBEdit* dbeSetor;
    QToolButton* sbSetor;
    TDBText* dbtSetor;
    TDBEdit* dbeRegiao;
    QToolButton* sbRegiao;
    TDBText* dbtRegiao;

    void FormShow() override;
    void dbeSetorExit();
    void dbeRegiaoExit();
    void sbSetorClick();
    void sbRegiaoClick();

protected:
    void aposGravar() override;
};

}  // namespace zelva
