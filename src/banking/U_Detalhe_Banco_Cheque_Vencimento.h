#pragma once

#include "banking/C_Detalhe_Banco_Cheque.h"

namespace zelva {

class TDBEdit;

// Line and column of the cheque's due date, with the text printed before it.
class TF_Detalhe_Banco_Cheque_Vencimento : public TF_Detalhe_Banco_Cheque {
    Q_OBJECT
public:
    explicit TF_Detalhe_Banco_Cheque_Vencimento(TDataSource& banco, QWidget* parent = nullptr);

    TDBEdit* DbDescricao;

    // The plain show: the focus stays where the form puts it.
    void FormShow() override;
};

}  // namespace zelva
