#pragma once

#include "frame/forms/C_Form.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QGroupBox;

namespace zelva {

class TDBGrid;
class TDBMemo;
class TDBText;
class TF_Aprovar_Compra_Detalhes_Novo;

// The suppliers' proposals for the approval screen's current item within
// its order's purchase process, classic proposals and quotations alike,
// the winner first; the chosen proposal's terms beneath the list.
class TF_Cotacao_Novo : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Cotacao_Novo(TF_Aprovar_Compra_Detalhes_Novo& aprovacao, QWidget* parent = nullptr);

    TQuery Q_Proposta;
    TDataSource DS_Proposta;
    TDBText* DBText1;
    TDBGrid* DBCtrlGrid1;
    QGroupBox* GroupProposta;
    TDBText* DBText2;
    TDBText* DBText3;
    TDBText* DBText4;
    TDBText* DBText5;
    TDBText* DBText6;
    TDBText* DBText7;
    TDBText* DBText8;
    TDBText* DBText9;
    TDBText* DBText10;
    TDBText* DBText11;
    TDBMemo* DBMemo1;
    TDBMemo* DBMemo2;

    void FormShow() override;
    void Q_PropostaAfterOpen(TQuery& DataSet);

private:
    TF_Aprovar_Compra_Detalhes_Novo& m_aprovacao;
};

}  // namespace zelva
