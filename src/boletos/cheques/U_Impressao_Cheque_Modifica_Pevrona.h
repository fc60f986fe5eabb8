#pragma once

#include "boletos/cheques/C_Detail_Grid.h"
#include "platform/database/DataSource.h"

namespace zelva {

class TDBEdit;

// Changes the payee of one cheque of the work list ("Modificar Cheque"):
// its number and value are shown, its payee edited.
class TF_Impressao_Cheque_Modifica_Pevrona : public TF_Detail_Grid {
    Q_OBJECT
public:
    explicit TF_Impressao_Cheque_Modifica_Pevrona(TQuery& lista, QWidget* parent = nullptr);

    TDataSource DS_Lista;
    TDBEdit* DBEdit_Documento;
    TDBEdit* DBEdit_Valor;
    TDBEdit* DBEdit_Nominal;
};

}  // namespace zelva
