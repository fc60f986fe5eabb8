#pragma once

#include "frame/forms/C_Form.h"
#include "platform/database/Query.h"

namespace zelva {

class TcxGridDBTableView;

// When a payable title was created, endorsed and approved, and by whom.
class TF_Detalhe_Aprovacao_Titulo_Pagar : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Detalhe_Aprovacao_Titulo_Pagar(QWidget* parent = nullptr);

    // :SEQUENCIAL, the title's key.
    TQuery Q_Detalhe;
    TcxGridDBTableView* cxGrid1DBTableView1;
};

}  // namespace zelva
