#pragma once

#include "frame/forms/C_Form.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

namespace zelva {

class TDBGrid;

// How the supplier of an order is paid within its purchase process: a
// form of payment, or the date of a payment, each with its share. The
// approval screen opens Q_Pagamento on its order before showing it.
class TF_Aprovar_Compra_Detalhes_Pagamento : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Aprovar_Compra_Detalhes_Pagamento(QWidget* parent = nullptr);

    TQuery Q_Pagamento;
    TDataSource DS_Pagamento;
    TDBGrid* DBGrid1;

    void Q_PagamentoAfterOpen(TQuery& DataSet);
};

}  // namespace zelva
