#pragma once

#include "frame/forms/C_EntryGrid5.h"

namespace zelva {

class TcxGridDBTableView;

// The employee records of the entity open in the entity detail, one line
// per company (its latest record there), where payroll runs here: "Novo"
// opens the employee form without a record, "Altera" on the company's.
// While it exists it is F_Entidade2_Detalhe_Funcionario_Empresa.
class TF_Entidade2_Detalhe_Funcionario_Empresa : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_Entidade2_Detalhe_Funcionario_Empresa(QWidget* parent = nullptr);
    ~TF_Entidade2_Detalhe_Funcionario_Empresa() override;

    TcxGridDBTableView* cxGrid1DBTableView1;

    void FormShow() override;
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    // The list read again for the entity, after the employee form closed.
    void ReabreLista();
};

extern TF_Entidade2_Detalhe_Funcionario_Empresa* F_Entidade2_Detalhe_Funcionario_Empresa;

}  // namespace zelva
