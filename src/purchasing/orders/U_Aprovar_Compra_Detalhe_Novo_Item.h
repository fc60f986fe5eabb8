#pragma once

#include "frame/forms/C_DetailGrid2.h"
#include "platform/database/Query.h"

namespace zelva {

class TDBEdit;
class TDBText;
class TF_Aprovar_Compra_Detalhes_Novo;

// The quantity of the approval screen's current item, the one field it
// changes: the save writes the item's quantity and total, and the screen's
// order then shows the totals read back from the order.
class TF_Aprovar_Compra_Detalhe_Novo_Item : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Aprovar_Compra_Detalhe_Novo_Item(TF_Aprovar_Compra_Detalhes_Novo& aprovacao, QWidget* parent = nullptr);

    TQuery Q_Totais;
    TDBText* DBText1;
    TDBText* DBText2;
    TDBText* DBText3;
    TDBText* DBText4;
    TDBText* DBText5;
    TDBEdit* DBEdit1;

    void FormShow() override;
    void B_GravaClick() override;

private:
    TF_Aprovar_Compra_Detalhes_Novo& m_aprovacao;
};

}  // namespace zelva
