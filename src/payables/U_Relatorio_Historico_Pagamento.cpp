/*
 * Lays out the printed payment history of one payable title from three queries that the caller
 * passes in and keeps alive. The title query fills the header band, the history query drives the
 * detail band row by row, and the totals query feeds the settled amounts in the summary. The
 * constructor builds the bands, labels and fields and then calls MostraLiquidados once, so the
 * summary has a valid layout even if the caller never changes it. A later call to
 * MostraLiquidados, made before the report is prepared, picks which settled lines print and closes
 * the gaps between them.
 */
#include "payables/U_Relatorio_Historico_Pagamento.h"

#include "frame/reports/ReportElements.h"
#include "payables/TituloPagarDemonstracao.h"
#include "platform/database/Query.h"
#include "platform/report/U_Preview.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {
namespace {

// Rows of the summary, in report units from the band's top.
constexpr int kLinhaLiquidadoNacional = 67;
// The distance to the row above, 83 - 67 = 16, is also the step MostraLiquidados uses between
// visible lines, so moving either row changes the spacing of the settled and open lines together.
constexpr int kLinhaLiquidadoEstrangeiro = 83;
constexpr int kLinhaEmAberto = 100;
constexpr int kColunaRotuloResumo = 470;
constexpr int kColunaValorResumo = 590;

// Caption, field, left edge, width and alignment of the history columns. Neighbours must not
// overlap: "Moeda" ends at 117 + 35 = 152, exactly where "Bruto" starts, and "Usuário" ends at 656
// + 62 = 718, the length of the rules drawn across the bands.
constexpr ColunaRelatorio kColunas[] = {
    {"Conc.", "CONCILIADO", 0, 28, taCenter},
    {"Data", "DATA", 30, 55, taLeftJustify},
    {"Tipo", "CODIGO_TIPO_BAIXA", 87, 28, taLeftJustify},
    {"Moeda", "CIFRA", 117, 35, taLeftJustify},
    {"Bruto", "VALOR_BRUTO", 152, 58, taRightJustify},
    {"Acréscimos", "ACRESCIMOS", 214, 62, taRightJustify},
    {"Descontos", "DESCONTOS", 280, 56, taRightJustify},
    {"Líquido", "VALOR_LIQUIDO", 338, 60, taRightJustify},
    {"Banco", "CODIGO_BANCO", 404, 34, taCenter},
    {"Agência", "CODIGO_AGENCIA", 442, 42, taLeftJustify},
    {"Conta", "NUMERO_CONTA", 486, 62, taLeftJustify},
    {"Documento", "DOCUMENTO", 552, 100, taLeftJustify},
    {"Usuário", "USUARIO", 656, 62, taLeftJustify},
};

}  // namespace

// The bands come first in the initialiser list because the labels and fields after them are placed
// on QRBandResumo. The second foreign line and the open line both start at kLinhaEmAberto; they
// don't print over each other because MostraLiquidados, called at the end of the body, gives each
// visible line its own row.
TF_Relatorio_Historico_Pagamento::TF_Relatorio_Historico_Pagamento(TQuery& titulo, TQuery& baixa, TQuery& resumo,
                                                                   QObject* owner)
    : TF_Relatorio_Default(owner),
      QRBandTitulo(AddBand(rbColumnHeader, 82, QStringLiteral("QRBandTitulo"))),
      QRBandDetalhe(AddBand(rbDetail, 15, QStringLiteral("QRBandDetalhe"))),
      QRBandResumo(AddBand(rbSummary, 134, QStringLiteral("QRBandResumo"))),
      LbLiquidadoNacional(RotuloRelatorio(QRBandResumo, QStringLiteral("LbLiquidadoNacional"),
                                          QStringLiteral("Liquidado"), kColunaRotuloResumo, kLinhaLiquidadoNacional,
                                          118)),
      ValorLiquidadoNacional(CampoRelatorio(QRBandResumo, QStringLiteral("ValorLiquidadoNacional"), resumo,
                                            "VALOR_LIQUIDADO_N", kColunaValorResumo, kLinhaLiquidadoNacional, 110,
                                            taRightJustify)),
      LbLiquidadoEstrangeiro(RotuloRelatorio(QRBandResumo, QStringLiteral("LbLiquidadoEstrangeiro"),
                                             QStringLiteral("Liquidado"), kColunaRotuloResumo,
                                             kLinhaLiquidadoEstrangeiro, 118)),
      // The first foreign currency's total, as the totals query names it.
      ValorLiquidadoEstrangeiro(CampoRelatorio(QRBandResumo, QStringLiteral("ValorLiquidadoEstrangeiro"), resumo,
                                               "VALOR_LIQUIDADO1_E", kColunaValorResumo, kLinhaLiquidadoEstrangeiro,
                                               110, taRightJustify)),
      LbLiquidadoEstrangeiro2(RotuloRelatorio(QRBandResumo, QStringLiteral("LbLiquidadoEstrangeiro2"),
                                              QStringLiteral("Liquidado"), kColunaRotuloResumo, kLinhaEmAberto, 118)),
      ValorLiquidadoEstrangeiro2(CampoRelatorio(QRBandResumo, QStringLiteral("ValorLiquidadoEstrangeiro2"), resumo,
                                                "VALOR_LIQUIDADO2_E", kColunaValorResumo, kLinhaEmAberto, 110,
                                                taRightJustify)),
      LbEmAberto(RotuloRelatorio(QRBandResumo, QStringLiteral("LbEmAberto"), QStringLiteral("Em Aberto"),
                                 kColunaRotuloResumo, kLinhaEmAberto, 118)),
      ValorEmAberto(CampoRelatorio(QRBandResumo, QStringLiteral("ValorEmAberto"), baixa, "VALOR_ABERTO",
                                   kColunaValorResumo, kLinhaEmAberto, 110, taRightJustify))
{
    setObjectName(QStringLiteral("RB_Relatorio"));
    // The history is the dataset the report walks, giving one detail band per settlement or
    // reversal; the title and totals queries are only read through the fields placed on the bands.
    DataSet = &baixa;
    ReportTitle = QStringLiteral("Histórico Pagamento");
    QRLabel1.Caption = ReportTitle;
    QRLabel4.Caption = QStringLiteral("ZELVA - Sistemas Corporativos (RB)");

    // The title, from the editor's row.
    RotuloRelatorio(QRBandTitulo, QStringLiteral("LbEmpresa"), QStringLiteral("Empresa:"), 0, 4, 62);
    CampoRelatorio(QRBandTitulo, QStringLiteral("TxEmpresa"), titulo, "RAZAO_SOCIAL_EMPRESA", 64, 4, 650);
    RotuloRelatorio(QRBandTitulo, QStringLiteral("LbNumero"), QStringLiteral("N° Título:"), 0, 20, 62);
    CampoRelatorio(QRBandTitulo, QStringLiteral("TxNumero"), titulo, "NUMERO_TITULO", 64, 20, 200);
    RotuloRelatorio(QRBandTitulo, QStringLiteral("LbVencimento"), QStringLiteral("Vencimento:"), 300, 20, 62);
    CampoRelatorio(QRBandTitulo, QStringLiteral("TxVencimento"), titulo, "DATA_VENCIMENTO", 364, 20, 80);
    RotuloRelatorio(QRBandTitulo, QStringLiteral("LbValor"), QStringLiteral("Valor:"), 500, 20, 40);
    CampoRelatorio(QRBandTitulo, QStringLiteral("TxValor"), titulo, "VALOR", 540, 20, 100, taRightJustify);
    RotuloRelatorio(QRBandTitulo, QStringLiteral("LbFornecedor"), QStringLiteral("Fornecedor:"), 0, 36, 62);
    CampoRelatorio(QRBandTitulo, QStringLiteral("TxFornecedor"), titulo, "RAZAO_SOCIAL_FORNECEDOR", 64, 36, 650);
    // Puts the captions on the title band at 62 and the matching fields on the detail band, both
    // from kColunas, so a heading and its values share position and width.
    ColunasRelatorio(QRBandTitulo, 62, QRBandDetalhe, baixa, kColunas);
    LinhaRelatorio(QRBandTitulo, QStringLiteral("QRShapeColunas"), 77, 718);

    LinhaRelatorio(QRBandResumo, QStringLiteral("QRShapeResumo"), 4, 718);
    RotuloRelatorio(QRBandResumo, QStringLiteral("LbOriginal"), QStringLiteral("Original"), kColunaRotuloResumo, 33,
                    118);
    CampoRelatorio(QRBandResumo, QStringLiteral("ValorOriginal"), titulo, "VALOR", kColunaValorResumo, 33, 110,
                   taRightJustify);
    RotuloRelatorio(QRBandResumo, QStringLiteral("LbAtualizado"), QStringLiteral("Atualizado"), kColunaRotuloResumo, 50,
                    118);
    CampoRelatorio(QRBandResumo, QStringLiteral("ValorAtualizado"), titulo, "VALOR_LIQUIDO", kColunaValorResumo, 50, 110,
                   taRightJustify);
    // The starting layout shows the national and first foreign totals and hides the second foreign
    // one, which puts the open amount at 67 + 2 * 16 = 99.
    MostraLiquidados(true, QStringLiteral("Liquidado"), true, QStringLiteral("Liquidado"), false, QString());
}

// Works on the four label and value pairs below the original and updated amounts: it sets the
// captions, switches each pair on or off, and restacks the visible ones from the top row. It
// recomputes positions from scratch, so it can be called again with other choices.
void TF_Relatorio_Historico_Pagamento::MostraLiquidados(bool nacional, const QString& captionNacional, bool estrangeiro,
                                                        const QString& captionEstrangeiro, bool estrangeiro2,
                                                        const QString& captionEstrangeiro2)
{
    const std::pair<TQRLabel*, TQRDBText*> linhas[] = {{&LbLiquidadoNacional, &ValorLiquidadoNacional},
                                                       {&LbLiquidadoEstrangeiro, &ValorLiquidadoEstrangeiro},
                                                       {&LbLiquidadoEstrangeiro2, &ValorLiquidadoEstrangeiro2},
                                                       {&LbEmAberto, &ValorEmAberto}};
    // The second foreign total needs the first one as well, so asking for it alone hides both. The
    // open amount has no switch and stays on.
    const bool mostra[] = {nacional, estrangeiro, estrangeiro && estrangeiro2, true};
    LbLiquidadoNacional.Caption = captionNacional;
    LbLiquidadoEstrangeiro.Caption = captionEstrangeiro;
    LbLiquidadoEstrangeiro2.Caption = captionEstrangeiro2;
    // The row advances only past a visible line. With all four shown the tops are 67, 83, 99 and
    // 115; without the national total the first foreign line takes 67, and with no second one the
    // open amount follows at 83.
    int top = kLinhaLiquidadoNacional;
    for (int i = 0; i < 4; ++i) {
        auto [rotuloLinha, valorLinha] = linhas[i];
        // Label and value are switched and moved together; treating them apart would leave a
        // caption without its amount or on another row.
        rotuloLinha->Enabled = mostra[i];
        valorLinha->Enabled = mostra[i];
        if (!mostra[i])
            continue;
        rotuloLinha->Top = top;
        valorLinha->Top = top;
        top += kLinhaLiquidadoEstrangeiro - kLinhaLiquidadoNacional;
    }
}

}  // namespace zelva

// The printout of demo title 2010's history, as its editor prints it.
ZELVA_SCREEN(TF_Relatorio_Historico_Pagamento,
             {.caption = "Visualização - Histórico Pagamento", .openedBy = "Imprimir do histórico de pagamento do título (b_imprimir)"},
             [] {
                 // The report reads the editor's queries, so Prepare has to run while this local
                 // editor exists; it is destroyed when the lambda returns.
                 zelva::EditorTituloDemonstracao editor;
                 return std::make_unique<zelva::TF_Preview>(editor.RelatorioHistorico()->Prepare());
             })
