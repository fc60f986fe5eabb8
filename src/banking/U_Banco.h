#pragma once

#include <QStringList>

#include "frame/forms/C_EntryGrid2.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

namespace zelva {

class TDBGrid;
class TF_Banco_Detalhe;

// The list of banks: every row of ZELVA_FIN.BANCO with the settings other
// screens read from it (payment files, cheque layout, boleto numbering),
// kept through its editor, which edits the list's current row in place.
class TF_Banco : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Banco(QWidget* parent = nullptr);
    ~TF_Banco() override;

    TQuery Q_Banco;
    TUpdateSQL UpdateSQL1;
    TDataSource DS_Banco;
    TDBGrid* DBGrid1;
    TF_Banco_Detalhe* F_Banco_Detalhe;

    void FormCreate();
    void FormDestroy();
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_PrintClick() override;
    void DBGrid1DblClick();
    void Q_BancoAfterInsert(TQuery& DataSet);
    void Q_BancoBeforePost(TQuery& DataSet);
};

// The columns of a bank row the registry writes back, in statement order.
[[nodiscard]] const QStringList& ColunasGravadasBanco();

// The list as the payment-modality editor creates it.
extern TF_Banco* F_Banco;

}  // namespace zelva
