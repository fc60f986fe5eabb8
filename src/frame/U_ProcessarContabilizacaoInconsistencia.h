#pragma once

#include <QString>

#include "frame/forms/C_Form5.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"
#include "platform/report/Report.h"

class QToolButton;

namespace zelva {

class TcxGridDBTableView;

// The inconsistencies the online accounting posting recorded for this
// session, listed when the posting fails. Created for each such failure by
// the error dialog and released after use.
class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);

    TQuery Q_Inconsistencia;
    TDataSource DS_Inconsistencia;
    // Its footer counts the rows: "Total:" and the number.
    TcxGridDBTableView* cxGrid1;
    QToolButton* B_Imprime;  // on the base form's tool bar
    // The company and period of the printed header.
    QString sEmpresaContabil;
    QString sPeriodoContabil;

    // The printed list, over Q_Inconsistencia, with the whole description.
    TQuickRep Relatorio;
    TQRLabel* pplbEmpresa;
    TQRLabel* pplbPeriodo;

    void FormCreate();
    // Straight to the printer.
    void B_ImprimeClick();
    void RelatorioBeforePrint(TQuickRep& Sender, bool& PrintReport);

private:
    void MontaRelatorio();
};

}  // namespace zelva
