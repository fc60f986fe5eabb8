#include "frame/reports/U_Listagem5.h"

namespace zelva {

TF_Listagem5::TF_Listagem5(QObject* owner)
    : TF_Relatorio_Default5(owner),
      DetailBand1(AddBand(rbDetail, 16, QStringLiteral("DetailBand1"))),
      ColumnHeaderBand1(AddBand(rbColumnHeader, 20, QStringLiteral("ColumnHeaderBand1")))
{
    setObjectName(QStringLiteral("F_Listagem5"));
}

bool TF_Listagem5::AdicionaColuna(const ColunaListagem& coluna)
{
    return AdicionaColunaListagem(*this, ColumnHeaderBand1, DetailBand1, Rodape(), DataSet, coluna);
}

void TF_Listagem5::CriaRelatorio(TDBGrid& Grid)
{
    DataSet = Grid.DataSet();
    if (!DataSet)
        return;
    for (int i = 0; i < Grid.Columns.Count(); ++i) {
        const TColumn& column = Grid.Columns[i];
        const TAlignment alignment = AlinhamentoGrade5(column);
        AdicionaColuna({column.HeaderCaption(), column.FieldName, column.Width, alignment, alignment});
    }
}

void TF_Listagem5::CriaRelatorio(TcxGridDBTableView& cxGridTV)
{
    DataSet = cxGridTV.DataSet();
    if (!DataSet)
        return;
    for (int i = 0; i < cxGridTV.ColumnCount(); ++i) {
        const TcxGridDBColumn& column = cxGridTV.Columns(i);
        const TAlignment alignment = AlinhamentoVisao5(column);
        AdicionaColuna({column.HeaderCaption(), column.DataBinding.FieldName, column.Width, alignment, alignment});
    }
}

void TF_Listagem5::CriaRelatorio(TcxGridDBBandedTableView& cxGridBDTV)
{
    DataSet = cxGridBDTV.DataSet();
    if (!DataSet)
        return;
    for (int i = 0; i < cxGridBDTV.ColumnCount(); ++i) {
        const TcxGridDBBandedColumn& column = cxGridBDTV.Columns(i);
        if (!column.Visible)
            continue;
        const TAlignment alignment = AlinhamentoVisao5(column);
        AdicionaColuna({column.HeaderCaption(), column.DataBinding.FieldName, column.Width, alignment, alignment});
    }
}

}  // namespace zelva
