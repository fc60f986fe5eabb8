#pragma once

#include <QDialog>
#include <QString>

#include "platform/database/Query.h"

class QLabel;
class QTableView;
class QToolBar;
class QToolButton;

namespace zelva {

class TQueryModel;

// The inconsistencies the online accounting posting recorded for this
// session, listed when the posting fails. Created for each such failure by
// the error dialog and released after use.
class TF_ProcessarContabilizacaoInconsistencia : public QDialog {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);

    TQuery Q_Inconsistencia;
    TQueryModel* DS_Inconsistencia;
    QTableView* cxGrid1;
    // The footer: the count of the rows, "Total:" and the number.
    QLabel* cxGrid1Total;
    QToolBar* ToolBar1;
    QToolButton* B_Imprime;
    // The company and period of the printed header.
    QString sEmpresaContabil;
    QString sPeriodoContabil;

    void FormCreate();
    void FormShow();
    void B_ImprimeClick();
    // After Q_Inconsistencia opens: the grid and its footer take its rows.
    void AtualizaGrid();

protected:
    void showEvent(QShowEvent* event) override;
};

// "Total:" and the count with dots between the thousands, as the grid's
// footer writes it.
[[nodiscard]] QString FormataTotalRodape(qint64 count);

}  // namespace zelva
