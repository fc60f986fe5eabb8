#pragma once

#include <QString>

#include "frame/forms/C_Form5.h"
#include "platform/database/Query.h"
#include "platform/report/Report.h"

class QLabel;
class QTableView;
class QToolButton;

namespace zelva {

class TQueryModel;

// The inconsistencies the online accounting posting recorded for this
// session, listed when the posting fails. Created for each such failure by
// the error dialog and released after use.
class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);

    TQuery Q_Inconsistencia;
    TQueryModel* DS_Inconsistencia;
    QTableView* cxGrid1;
    // The footer: the count of the rows, "Total:" and the number.
    QLabel* cxGrid1Total;
    QToolButton* B_Imprime;  // on the base form's tool bar
    // The company and period of the printed header.
    QString sEmpresaContabil;
    QString sPeriodoContabil;

    // The printed list, over Q_Inconsistencia, with the whole description.
    TQuickRep Relatorio;
    TQRLabel* pplbEmpresa;
    TQRLabel* pplbPeriodo;

    void FormCreate();
    void FormShow() override;
    // Straight to the printer.
    void B_ImprimeClick();
    void RelatorioBeforePrint(TQuickRep& Sender, bool& PrintReport);
    // After Q_Inconsistencia opens: the grid and its footer take its rows.
    void AtualizaGrid();

private:
    void MontaRelatorio();
};

// "Total:" and the count with dots between the thousands, as the grid's
// footer writes it.
[[nodiscard]] QString FormataTotalRodape(qint64 count);

}  // namespace zelva
