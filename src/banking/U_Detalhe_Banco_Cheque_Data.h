#pragma once

#include "banking/C_Detalhe_Banco_Cheque.h"

namespace zelva {

// Line and column of the cheque item "Detalhes da Cidade e Data".
class TF_Detalhe_Banco_Cheque_Data : public TF_Detalhe_Banco_Cheque {
    Q_OBJECT
public:
    explicit TF_Detalhe_Banco_Cheque_Data(TDataSource& banco, QWidget* parent = nullptr);
};

}  // namespace zelva
