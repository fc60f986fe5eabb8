/*
 * Turns a browse grid into a printed listing that reads its rows from the grid's own query.
 * CriaRelatorio takes over the query first and then passes each visible column to AdicionaColuna,
 * which places it on the two bands. The screen registered at the end runs this path on sample
 * titles and shows the prepared pages.
 */
#include "frame/reports/U_Listagem.h"

#include "platform/database/Query.h"
#include "platform/report/U_Preview.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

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
    // Set before the columns, because AdicionaColuna hands this pointer to each data text it
    // creates. The listing does not own the query.
    DataSet = Grid.DataSet();
    if (!DataSet)
        return;
    for (int i = 0; i < Grid.Columns.Count(); ++i) {
        const TColumn& column = Grid.Columns[i];
        if (!column.Visible)
            continue;
        // The result is ignored on purpose of layout: a column too wide for the page is dropped,
        // and a narrower one after it can still be placed. Caption and data keep the separate
        // alignments they have in the grid.
        AdicionaColuna({column.HeaderCaption(), column.FieldName, column.Width, column.Title.Alignment,
                        column.Alignment()});
    }
}

}  // namespace zelva

// The listing of a browse grid over the demo's payable titles, in the viewer.
ZELVA_SCREEN(TF_Listagem,
             {.caption = "Visualização - Títulos a Pagar", .openedBy = "a impressão das telas de lista (TDBGrid)"},
             [] {
    zelva::TQuery titulos;
    titulos.SQL.Add(QStringLiteral("SELECT T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, F.RAZAO_SOCIAL, T.DATA_VENCIMENTO,"));
    titulos.SQL.Add(QStringLiteral("       T.VALOR_TITULO"));
    titulos.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.TITULO_PAGAR T, ZELVA_MAT.FORNECEDOR F"));
    titulos.SQL.Add(QStringLiteral(" WHERE F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"));
    // The key settles the order of titles due on the same day.
    titulos.SQL.Add(QStringLiteral(" ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_PAGAR"));
    titulos.Open();
    zelva::TDBGrid grade;
    grade.SetDataSet(&titulos);
    // The widths add up to 560; with four gaps of 10 and the start at 1 the last column ends at
    // 601, inside the 718 units of the frame's lines.
    grade.AddColumn(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), QStringLiteral("Chave"), 50);
    grade.AddColumn(QStringLiteral("NUMERO_TITULO"), QStringLiteral("Título"), 90);
    grade.AddColumn(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Fornecedor"), 250);
    grade.AddColumn(QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("Vencimento"), 80);
    grade.AddColumn(QStringLiteral("VALOR_TITULO"), QStringLiteral("Valor"), 90).DisplayFormat = QStringLiteral("#,##0.00");
    zelva::TF_Listagem listagem;
    listagem.ReportTitle = QStringLiteral("Títulos a Pagar");
    // The printed heading is this label's caption, which the frame fills with a placeholder.
    listagem.QRLabel1.Caption = listagem.ReportTitle;
    listagem.CriaRelatorio(grade);
    // Query, grid and report are locals that end with this function, so the viewer receives the
    // result of Prepare() and not the report.
    return std::make_unique<zelva::TF_Preview>(listagem.Prepare());
})
