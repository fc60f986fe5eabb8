#pragma once

#include "frame/forms/C_DetailGrid2.h"

class QToolButton;

namespace zelva {

class TDBCheckBox;
class TDBEdit;
class TDBRadioGroup;
class TDBText;
class TF_Banco_Detalhe;

// One statement text of a bank and the bank histories its line takes as a
// credit and as a debit: the bank editor's current history row.
class TF_Banco_Detalhe_Extrato_Bancario : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Banco_Detalhe_Extrato_Bancario(TF_Banco_Detalhe& banco, QWidget* parent = nullptr);

    TF_Banco_Detalhe& Banco;
    TDBEdit* DBEdit1;  // statement text
    TDBEdit* DBEdit2;  // credit history
    QToolButton* b_banco;
    TDBText* DBText_DescHistCre;
    TDBEdit* DBEdit3;  // debit history
    QToolButton* b_bancoDeb;
    TDBText* DBText_DescHistDeb;
    TDBCheckBox* DBCheckBox1;  // "Atualiza Extrato"
    TDBRadioGroup* DBRadioGroup1;  // "Forma Busca"

    void FormShow() override;
    void B_NovoClick() override;
    void b_bancoClick();
    void b_bancoDebClick();
    void DBEdit2Exit(QObject* Sender);
    void DBEdit3Exit(QObject* Sender);
};

}  // namespace zelva
