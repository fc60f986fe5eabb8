#pragma once

#include <QColor>

#include "frame/forms/C_Form.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

namespace zelva {

class TDBGrid;

// The divergences of one note from the purchase orders it delivers, read
// only; whoever shows it binds SEQUENCIAL_NOTA_ENTRADA of Q_Compra and
// opens it first (Abre).
class TF_Consulta_Divergencia_Detalhe : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Consulta_Divergencia_Detalhe(QWidget* parent = nullptr);

    TQuery Q_Compra;
    TDataSource DS_Compra;
    TDBGrid* grdDivergencias;

    // The note's divergences, the grid on the first.
    void Abre(qint64 sequencialNota);
    void FormShow() override;
    // Red text for the kind "O", black for any other (the focused row is
    // drawn white on dark blue by the grid's selection).
    [[nodiscard]] static QColor grdDivergenciasDBTableView1CustomDrawCell(TQuery& dados, int linha);
};

}  // namespace zelva
