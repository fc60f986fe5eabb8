#pragma once

#include "frame/forms/C_DetailGrid2.h"

class QLabel;
class QPushButton;
class QToolButton;

namespace zelva {

class TDBEdit;
class TDBMemo;
class TDBText;
class TF_Entidade2_Cliente;

// One credit-limit request of the customer ("Solicitação de Crédito"),
// bound to the customer form's list (DS_Limite). Amount and requested
// situation are given when the request is made; later only the remark
// changes.
class TF_Entidade2_Cliente_Solicitacao_Credito : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Entidade2_Cliente_Solicitacao_Credito(TF_Entidade2_Cliente& cliente, QWidget* parent = nullptr);
    ~TF_Entidade2_Cliente_Solicitacao_Credito() override;

    TF_Entidade2_Cliente& Cliente;
    TDBText* DBText1;
    TDBText* DBText2;
    TDBEdit* edtValor;
    TDBMemo* DBMemo1;
    TDBEdit* edtSituacao;
    QToolButton* b_situacao;
    QLabel* lblSituacao;
    QPushButton* B_Simulador;

    void FormShow() override;
    void b_situacaoClick();
    void edtSituacaoExit();
    void B_SimuladorClick();
};

extern TF_Entidade2_Cliente_Solicitacao_Credito* F_Entidade2_Cliente_Solicitacao_Credito;

}  // namespace zelva
