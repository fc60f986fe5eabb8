#pragma once

#include "frame/forms/C_DetailGrid2.h"
#include "platform/validators/DocumentValidators.h"

namespace zelva {

class DateEdit;
class TDBEdit;
class TF_Entidade2_Cliente;

// One owner (partner) of the customer ("Cliente Proprietário"), bound to
// the customer form's list (DS_Entidade2_Proprietario), whose checks judge
// the document and the share when the row is posted; they use this
// dialog's validators and its percentual.
class TF_Entidade2_Cliente_Proprietario : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Entidade2_Cliente_Proprietario(TF_Entidade2_Cliente& cliente, QWidget* parent = nullptr);

    TF_Entidade2_Cliente& Cliente;
    TDBEdit* DBEdit1;
    TDBEdit* DBEdit2;
    TDBEdit* DBEdit3;
    DateEdit* DBDateEdit1;
    TCheckCPF CheckCPF1;
    TCheckCGC CheckCGC1;
    // The share typed, as leaving "Percentual" left it.
    double percentual = 0;

    void FormShow() override;
    void DBEdit3Exit();
};

}  // namespace zelva
