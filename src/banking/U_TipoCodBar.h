#pragma once

#include "frame/forms/C_DetailGrid2.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QObject;
class QToolButton;

namespace zelva {

class TDBCheckBox;
class TDBEdit;
class TDBText;
class TF_Banco_Detalhe;
class TF_Config_Boleto;
class TcxGridDBTableView;

// One bar-code type of a bank, the bank editor's current type, with its
// boleto field rows, kept through the field-row editor.
class TF_TipoCodBar : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_TipoCodBar(TF_Banco_Detalhe& banco, QWidget* parent = nullptr);
    ~TF_TipoCodBar() override;

    TF_Banco_Detalhe& Banco;
    TDBText* DBText3;  // the type's code
    TDBEdit* dbDescricaoTipo;
    TDBCheckBox* Chk_Padrao;
    TQuery Q_Config_Boleto;
    TUpdateSQL Upd_Config_Boleto;
    TDataSource DS_Config_Boleto;
    TcxGridDBTableView* DBTVCfgBoleto;
    QToolButton* bt_Adiciona;
    QToolButton* bt_Modifica;
    QToolButton* bt_Excluir;
    TF_Config_Boleto* F_Config_Boleto;

    void FormCreate();
    void FormDestroy();
    void FormShow() override;
    void ChamaCadastroConfigBoleto(QObject* Sender);
    void Q_Config_BoletoAfterInsert(TQuery& DataSet);
    void Q_Config_BoletoBeforePost(TQuery& DataSet);
};

}  // namespace zelva
