#pragma once

#include "frame/forms/GravacaoPropria.h"

class QFrame;
class QToolButton;

namespace zelva {

class TDBCheckBox;
class TDBEdit;
class TDBText;
class TF_Entidade2_Representante;

// A product line the agent sells, with its discount and surcharge
// ("Detalhes Linha Entidade Representante"); bound to the agent form's
// line list (DS_Linha).
class TF_Entidade2_Representante_Detalhe_Linha : public TDetalheGravacaoPropria {
    Q_OBJECT
public:
    explicit TF_Entidade2_Representante_Detalhe_Linha(TF_Entidade2_Representante& representante, QWidget* parent = nullptr);

    TF_Entidade2_Representante& Representante;
    QFrame* pnlDados;
    TDBEdit* dbeCodigo;
    QToolButton* sbLinha;
    TDBText* dbtLinha;
    TDBEdit* dbeDesconto;
    TDBEdit* dbeAcrescimo;
    TDBCheckBox* chkPrincipal;

    void FormShow() override;
    // A line of the registry the agent does not sell under another row.
    void dbeCodigoExit();
    void sbLinhaClick();
};

}  // namespace zelva
