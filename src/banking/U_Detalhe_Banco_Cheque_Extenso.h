#pragma once

#include "banking/C_Detalhe_Banco_Cheque.h"

namespace zelva {

// Line and column of the cheque item "Detalhes do Extenso 1".
class TF_Detalhe_Banco_Cheque_Extenso : public TF_Detalhe_Banco_Cheque {
    Q_OBJECT
public:
    explicit TF_Detalhe_Banco_Cheque_Extenso(TDataSource& banco, QWidget* parent = nullptr);
};

}  // namespace zelva
