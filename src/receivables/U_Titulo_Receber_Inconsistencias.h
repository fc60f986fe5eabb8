#pragma once

#include "platform/database/DataSource.h"
#include "platform/database/Query.h"
#include "receivables/C_Global_Form7.h"

namespace zelva {

class TDBGrid;

// The problems the last boleto runs of a title met, in the order they were
// logged: opened from the title list's "Gerado" column for its current row.
class TF_Titulo_Receber_Inconsistencias : public TCF_DetailGrid7 {
    Q_OBJECT
public:
    explicit TF_Titulo_Receber_Inconsistencias(QWidget* parent = nullptr);

    TQuery Q_Inconsistencias;
    TDataSource DS_Inconsistencias;
    TDBGrid* cxGrid1DBTableView1;
    // The title listed when no title list is open.
    double SequencialTitulo = 0;

    void FormShow() override;
};

}  // namespace zelva
