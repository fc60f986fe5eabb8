#pragma once

#include "frame/forms/C_Form.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

namespace zelva {

class TDBGrid;
class TGridViewColumn;

// The field changes recorded for one purchase note, oldest first: when,
// who, the table and field, the value before and after.
class TF_HistoricoAlteracaoNFEntrada : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_HistoricoAlteracaoNFEntrada(QWidget* parent = nullptr);

    TQuery Q_Historico;
    TDataSource DS_Historico;
    TDBGrid* DBGrid1;

    void SetSequencialNota(double value) { FSequencialNota = value; }

    void FormShow() override;
    void Q_HistoricoBeforeOpen(TQuery& DataSet);
    // Orders the rows by the column clicked.
    void DBGrid1TitleClick(TGridViewColumn& Column);

private:
    double FSequencialNota = 0;
};

}  // namespace zelva
