#pragma once

#include "frame/reports/ListagemColunas.h"
#include "frame/reports/U_Relatorio_Default.h"

namespace zelva {

class TDBGrid;

// The listing of a browse form: whatever the grid shows, one printed
// column per visible grid column, one detail line per row of the grid's
// query.
class TF_Listagem : public TF_Relatorio_Default {
    Q_OBJECT
public:
    explicit TF_Listagem(QObject* owner = nullptr);

    TQRBand& ColumnHeaderBand1;
    TQRBand& DetailBand1;

    // The columns of the grid; a grid without a query gives none, and the
    // report prints its frame alone.
    void CriaRelatorio(TDBGrid& Grid);
    bool AdicionaColuna(const ColunaListagem& coluna);
};

}  // namespace zelva
