/*
 * Prints a listing from a plain grid or from either of two grid views, with one CriaRelatorio
 * overload for each. All three take over the source's query, stop if there is none, and send
 * columns through AdicionaColuna in the source's order. They differ in which columns they take and
 * in the rule that picks the alignment. The registered screen at the end shows the table view's
 * path on sample payment batches.
 */
#include "frame/reports/U_Listagem5.h"

#include "platform/database/Query.h"
#include "platform/report/U_Preview.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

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
    // DataSet is passed as it stands now, so a column added before CriaRelatorio has set it would
    // be bound to whatever it held then.
    return AdicionaColunaListagem(*this, ColumnHeaderBand1, DetailBand1, Rodape(), DataSet, coluna);
}

void TF_Listagem5::CriaRelatorio(TDBGrid& Grid)
{
    DataSet = Grid.DataSet();
    if (!DataSet)
        return;
    for (int i = 0; i < Grid.Columns.Count(); ++i) {
        const TColumn& column = Grid.Columns[i];
        // One alignment serves caption and data, so a number's heading stands on the right above
        // its figures. The alignment set in the grid is not consulted; dates and texts go left
        // here.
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
        // Unlike the plain grid, a view also sends texts and dates to the right: a supplier name
        // that prints on the left from a TDBGrid prints on the right from here.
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
        // Skipped before anything is placed, so a hidden column leaves no gap: the next visible
        // one takes its position.
        if (!column.Visible)
            continue;
        // Same rule as the table view, so both views print a given field on the same side.
        const TAlignment alignment = AlinhamentoVisao5(column);
        AdicionaColuna({column.HeaderCaption(), column.DataBinding.FieldName, column.Width, alignment, alignment});
    }
}

}  // namespace zelva

// The listing of a table view over the demo's payment batches, in the viewer.
ZELVA_SCREEN(TF_Listagem5,
             {.caption = "Visualização - Pagamentos Eletrônicos",
              .openedBy = "a impressão das telas de lista (TDBGrid e as visões da grade)"},
             [] {
    zelva::TQuery lotes;
    lotes.SQL.Add(QStringLiteral("SELECT SEQUENCIAL_PAGAMENTO, RAZAO_SOCIAL_EMPRESA, NOME_BANCO, LEIAUTE_PAGFOR,"));
    lotes.SQL.Add(QStringLiteral("       DATA_PAGAMENTO, SITUACAO, VALOR_TOTAL"));
    lotes.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.V_PAGAMENTO_ELETRONICO"));
    lotes.SQL.Add(QStringLiteral(" ORDER BY SEQUENCIAL_PAGAMENTO"));
    lotes.Open();
    zelva::TcxGridDBTableView visao;
    visao.SetDataSet(&lotes);
    // The seven widths add up to 620; six gaps of 10 and the start at 1 put the end of the last
    // column at 681, within the 718 units of the frame's lines. A column added here has 37 units
    // left, gap included, before it passes them.
    visao.AddColumn(QStringLiteral("SEQUENCIAL_PAGAMENTO"), QStringLiteral("Lote"), 40);
    visao.AddColumn(QStringLiteral("RAZAO_SOCIAL_EMPRESA"), QStringLiteral("Empresa"), 160);
    visao.AddColumn(QStringLiteral("NOME_BANCO"), QStringLiteral("Banco"), 185);
    visao.AddColumn(QStringLiteral("LEIAUTE_PAGFOR"), QStringLiteral("Leiaute"), 60);
    visao.AddColumn(QStringLiteral("DATA_PAGAMENTO"), QStringLiteral("Pagamento"), 70);
    visao.AddColumn(QStringLiteral("SITUACAO"), QStringLiteral("Sit."), 25);
    visao.AddColumn(QStringLiteral("VALOR_TOTAL"), QStringLiteral("Valor Total"), 80).DisplayFormat = QStringLiteral("#,##0.00");
    zelva::TF_Listagem5 listagem;
    listagem.ReportTitle = QStringLiteral("Pagamentos Eletrônicos");
    listagem.QRLabel1.Caption = listagem.ReportTitle;
    // The argument's type selects the table view overload, and the query has to be attached to the
    // view by now or no column would be made.
    listagem.CriaRelatorio(visao);
    return std::make_unique<zelva::TF_Preview>(listagem.Prepare());
})
