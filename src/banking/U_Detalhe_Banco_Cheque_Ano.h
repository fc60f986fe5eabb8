#pragma once

#include "banking/C_Detalhe_Banco_Cheque.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

namespace zelva {

class TDBLookupComboBox;

// Line and column of the cheque's year, and how many digits it prints.
class TF_Detalhe_Banco_Cheque_Ano : public TF_Detalhe_Banco_Cheque {
    Q_OBJECT
public:
    explicit TF_Detalhe_Banco_Cheque_Ano(TDataSource& banco, QWidget* parent = nullptr);

    // The two choices of the year's digits: 4 "4 - AAAA" and 2 "2 - AA".
    TQuery Q_Caracteres;
    TDataSource DS_Caracteres;
    TDBLookupComboBox* DBLookupComboBox1;

    // The choices are read again, then the base show.
    void FormShow() override;
};

}  // namespace zelva
