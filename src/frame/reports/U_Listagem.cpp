#include "frame/reports/U_Listagem.h"

namespace zelva {

TF_Listagem::TF_Listagem(QObject* owner)
    : TF_Relatorio_Default(owner),
      ColumnHeaderBand1(AddBand(rbColumnHeader, 20, QStringLiteral("ColumnHeaderBand1"))),
      DetailBand1(AddBand(rbDetail, 16, QStringLiteral("DetailBand1")))
{
    setObjectName(QStringLiteral("F_Listagem"));
}

bool TF_Listagem::AdicionaColuna(const ColunaListagem& coluna)
{
    return AdicionaColunaListagem(*this, ColumnHeaderBand1, DetailBand1, Rodape(), DataSet, coluna);
}

void TF_Listagem::CriaRelatorio(TDBGrid& Grid)
{
    DataSet = Grid.DataSet();
    if (!DataSet)
        return;
    for (int i = 0; i < Grid.Columns.Count(); ++i) {
        const TColumn& column = Grid.Columns[i];
        if (!column.Visible)
            continue;
        AdicionaColuna({column.HeaderCaption(), column.FieldName, column.Width, column.Title.Alignment,
                        column.Alignment()});
    }
}

}  // namespace zelva
