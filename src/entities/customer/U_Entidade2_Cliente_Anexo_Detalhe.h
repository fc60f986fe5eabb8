#pragma once

#include "frame/forms/C_DetailGrid5.h"
#include "platform/database/DataSource.h"
#include "platform/ui/OpenDialog.h"

class QGroupBox;
class QPushButton;

namespace zelva {

class TDBEdit;
class TDBMemo;
class TQuery;

// One attachment of the customer's list, on the list's query: its comment,
// and the file attached at once (the row saved first, so that it exists).
class TF_Entidade2_Cliente_Anexo_Detalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Entidade2_Cliente_Anexo_Detalhe(TQuery& anexos, QWidget* parent = nullptr);

    TDataSource DS_Anexo;
    QGroupBox* GroupBox1;
    TDBMemo* DBMemo1;
    TDBEdit* DBEdit1;
    QPushButton* B_AnexarArquivo;
    TOpenDialog OpenDialog1;

    // Saves the row, then stores the chosen file's bytes and name in it;
    // the row is back in edit afterwards, whether a file was chosen or not.
    void B_AnexarArquivoClick();

private:
    TQuery& m_anexos;
};

}  // namespace zelva
