#pragma once

#include "banking/C_Detalhe_Banco_Cheque.h"

namespace zelva {

// Line and column of the cheque item "Detalhes do Nominal".
class TF_Detalhe_Banco_Cheque_Nominal : public TF_Detalhe_Banco_Cheque {
    Q_OBJECT
public:
    explicit TF_Detalhe_Banco_Cheque_Nominal(TDataSource& banco, QWidget* parent = nullptr);
};

}  // namespace zelva
