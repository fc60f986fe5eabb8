#pragma once

#include "frame/forms/C_DetailGrid5.h"

namespace zelva {

class DateEdit;
class TDBEdit;
class TDBText;
class TF_Entidade2_Cliente;

// One certificate of good standing of the customer ("Certidão de
// Negatividade de Débitos"), bound to the customer form's list (dsCND),
// whose checks ask for number, protocol and validity.
class TF_Entidade2_Cliente_CND : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Entidade2_Cliente_CND(TF_Entidade2_Cliente& cliente, QWidget* parent = nullptr);

    TF_Entidade2_Cliente& Cliente;
    TDBText* dbtCodigo;
    TDBEdit* edtNome;
    TDBEdit* edtProtocolo;
    DateEdit* edtDataValidade;
};

}  // namespace zelva
