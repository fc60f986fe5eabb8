#pragma once

#include "frame/forms/C_DetailGrid2.h"

namespace zelva {

class TDBCheckBox;
class TDBEdit;
class TDBText;
class TF_Tipo_Tabela;

// One price-table type of the list: the code shown, the description and
// five flags kept as "1" (ticked) or "0". The permission flag and the
// authority type are not edited here.
class TF_Tipo_Tabela_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Tipo_Tabela_Detalhe(TF_Tipo_Tabela& lista, QWidget* parent = nullptr);

    TF_Tipo_Tabela& Lista;
    TDBText* DBText1;            // ID_TIPO_TABELA
    TDBEdit* DBEdit1;            // DESCRICAO
    TDBCheckBox* DBCheckBox1;    // NECESSITA_APROVACAO
    TDBCheckBox* DBCheckBox2;    // PERMITIR_ALTERAR_PRECO
    TDBCheckBox* DBCheckBox3;    // TABELA_CUSTO
    TDBCheckBox* DBCheckBox4;    // CAMPANHA_VENDA
    TDBCheckBox* DBCheckBox5;    // TABELA_VENDA

    void FormShow() override;
};

}  // namespace zelva
