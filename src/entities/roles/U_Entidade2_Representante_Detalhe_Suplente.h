#pragma once

#include "frame/forms/C_DetailGrid2.h"

class QToolButton;

namespace zelva {

class DateEdit;
class TDBEdit;
class TDBText;
class TF_Entidade2_Representante;

// An agent standing in for this one over a period ("Detalhes Suplente");
// bound to the agent form's substitute list (DS_Suplente), saved as the
// base record editor saves.
class TF_Entidade2_Representante_Detalhe_Suplente : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Entidade2_Representante_Detalhe_Suplente(TF_Entidade2_Representante& representante, QWidget* parent = nullptr);

    TF_Entidade2_Representante& Representante;
    TDBEdit* dbeSuplente;
    QToolButton* sbSuplente;
    TDBText* dbtNome;
    TDBText* dbtFone;
    TDBText* dbtCelular;
    TDBText* dbtEmail;
    DateEdit* dbeDataInicial;
    DateEdit* dbeDataFinal;

    void FormShow() override;
    // An agent that may stand in (TIPO_AGENTE 'P', with an entity); any
    // other code, an empty one too, is refused.
    void dbeSuplenteExit();
    void sbSuplenteClick();
};

}  // namespace zelva
