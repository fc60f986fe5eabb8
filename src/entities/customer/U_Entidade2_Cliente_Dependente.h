#pragma once

#include "frame/forms/C_DetailGrid2.h"

namespace zelva {

class DateEdit;
class TDBEdit;
class TDBRadioGroup;
class TF_Entidade2_Cliente;

// One dependent of the customer ("Detalhe Dependentes"), bound to the
// customer form's list (DS_Dependentes). A change (not a new one) is saved
// by "Sair" as by "Grava"; closing reads the list again.
class TF_Entidade2_Cliente_Dependente : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Entidade2_Cliente_Dependente(TF_Entidade2_Cliente& cliente, QWidget* parent = nullptr);

    TF_Entidade2_Cliente& Cliente;
    TDBEdit* DBEdit1;
    DateEdit* DBDateEdit1;
    TDBEdit* DBEdit3;
    TDBEdit* DBEdit4;
    TDBRadioGroup* DBRadioGroup1;
    TDBRadioGroup* DBRadioGroup2;
    TDBRadioGroup* DBRadioGroup3;

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void B_SairClick() override;
    // With the configuration's document check on, the CPF must be valid.
    void DBEdit4Exit();
};

}  // namespace zelva
