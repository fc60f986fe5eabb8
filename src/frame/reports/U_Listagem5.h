#pragma once

#include "frame/reports/ListagemColunas.h"
#include "frame/reports/U_Relatorio_Default5.h"

namespace zelva {

class TDBGrid;
class TcxGridDBTableView;
class TcxGridDBBandedTableView;

// The listing of the newer browse forms, from a plain grid or from the
// component pack's table or banded table view. The alignment of each
// printed column follows its field's kind.
class TF_Listagem5 : public TF_Relatorio_Default5 {
    Q_OBJECT
public:
    explicit TF_Listagem5(QObject* owner = nullptr);

    TQRBand& DetailBand1;
    TQRBand& ColumnHeaderBand1;

    // Every column of the grid, hidden ones included.
    void CriaRelatorio(TDBGrid& Grid);
    // Every column of the view, hidden ones included.
    void CriaRelatorio(TcxGridDBTableView& cxGridTV);
    // The visible columns of the view.
    void CriaRelatorio(TcxGridDBBandedTableView& cxGridBDTV);
    bool AdicionaColuna(const ColunaListagem& coluna);
};

}  // namespace zelva
