/*
 * Sets up the printed listing of receivable titles on top of a shared listing report. The column,
 * total and mark tables go to the base class through listagem, and the constructor then binds
 * names to the marks and totals the base made from them. Before printing, ppRelatorioBeforePrint
 * lets the base do its part and stamps the emission time. The rows come from a query owned by the
 * caller, which has to outlive the report.
 */
#include "receivables/U_Relatorio_Titulo_Receber.h"

#include <QCheckBox>
#include <QComboBox>

#include "platform/core/DisplayFormat.h"
#include "platform/report/U_Preview.h"
#include "platform/ui/ScreenRegistry.h"
#include "receivables/U_Titulo_Receber_Novo.h"

namespace zelva {
namespace {

// Every column's text ends a little more than a space before the next one's
// begins: the dates have room for "00/00/0000", a long name is shortened.
constexpr ColunaRelatorio kColunas[] = {
    {"Emp.", "CODIGO_EMPRESA", 0, 26, taRightJustify},
    {"Chave", "CHAVE", 30, 38, taRightJustify},
    {"Esp.", "CODIGO_ESPECIE", 74, 24, taLeftJustify},
    {"Número", "NUMERO_TITULO", 102, 72, taLeftJustify},
    {"Favorecido", "DESCRICAO_TITULO", 176, 162, taLeftJustify},
    {"Emissão", "DATA_EMISSAO", 344, 56, taLeftJustify},
    {"Vencimento", "DATA_VENCIMENTO", 406, 62, taLeftJustify},
    {"Vr. Original", "VALOR", 470, 74, taRightJustify},
    {"Vr. Recebido", "VALOR_RECEBIDO_GRID", 548, 78, taRightJustify},
    {"Vr. Atualizado", "VALOR_ATUALIZADO", 630, 86, taRightJustify},
};
// The three summed columns, from the eighth.
constexpr const char* kTotais[] = {"TotalOriginal", "TotalRecebido", "TotalAtualizado"};
// The order is the contract: Marca(0) to Marca(2) and the values in MarcaFiltros follow it, so
// reordering one means reordering all three.
constexpr const char* kMarcas[] = {"Abertos", "Liquidados", "Vencidos"};

ListagemTitulos listagem()
{
    // primeiroValor counts from 0, so 7 is "Vr. Original", and the three totals belong to columns
    // 7, 8 and 9. The last column ends at 630 + 86 = 716, inside the line of 718.
    return {.titulo = QStringLiteral("Listagem de Títulos a Receber"),
            .colunas = kColunas,
            .primeiroValor = 7,
            .totais = kTotais,
            .marcas = kMarcas,
            .mascaraValor = QStringLiteral("##,##0.00"),
            .larguraLinha = 718};
}

}  // namespace

TF_Relatorio_Titulo_Receber::TF_Relatorio_Titulo_Receber(TQuery& titulos, QObject* owner)
    : C_Relatorio_Listagem_Titulos(titulos, listagem(), owner),
      MarcaAbertos(Marca(0)),
      MarcaLiquidados(Marca(1)),
      MarcaVencidos(Marca(2)),
      TotalOriginal(Total(0)),
      TotalRecebido(Total(1)),
      TotalAtualizado(Total(2)),
      // In place of the frame's emission field, which has the day first.
      LbEmissao(RotuloRelatorio(QRBand4, QStringLiteral("LbEmissao"), QString(), QRSysData1.Left, QRSysData1.Top,
                                QRSysData1.Width, taLeftJustify, ReportFont(7)))
{
    Page.LeftMargin = Page.RightMargin = Page.TopMargin = Page.BottomMargin = 6.35;
    // Disabled but not removed, since LbEmissao takes its position and width from it.
    QRSysData1.Enabled = false;
    QRSysData2.Data = qrsPageOfCount;
}

void TF_Relatorio_Titulo_Receber::MarcaFiltros(bool abertos, bool liquidados, bool vencidos)
{
    MarcaFiltrosListagem({abertos, liquidados, vencidos});
}

void TF_Relatorio_Titulo_Receber::ppRelatorioBeforePrint()
{
    C_Relatorio_Listagem_Titulos::ppRelatorioBeforePrint();
    // Clock, when set, replaces the system time, which makes the printed stamp repeatable. The
    // month comes first and the hour has no leading zero: 5 March at nine begins with 03/05 and
    // shows 9.
    LbEmissao.Caption = FormatDateMask(Clock ? Clock() : Now(), QStringLiteral("mm/dd/yyyy h:nn:ss"));
}

}  // namespace zelva

// The listing of the demo's list with every state searched.
ZELVA_SCREEN(TF_Relatorio_Titulo_Receber,
             {.caption = "Visualização - Listagem de Títulos a Receber",
              .openedBy = "Imprimir da lista de títulos a receber (B_Print)"},
             [] {
                 zelva::TF_Titulo_Receber_Novo lista;
                 zelva::F_Titulo_Receber_Novo = &lista;
                 // The states are ticked before FormShow so that the list it loads covers them
                 // all.
                 for (QCheckBox* estado : {lista.CheckBox1, lista.CheckBox2, lista.CheckBox3})
                     estado->setChecked(true);
                 lista.FormShow();
                 zelva::TF_Relatorio_Titulo_Receber relatorio(lista.Q_Titulo_Receber);
                 relatorio.MarcaFiltros(true, true, true);
                 relatorio.Empresa(lista.DBLookupComboBox1->currentText());
                 auto visualizacao = std::make_unique<zelva::TF_Preview>(relatorio.Prepare());
                 // The global points at a local object, so it is cleared before lista goes out of
                 // scope.
                 zelva::F_Titulo_Receber_Novo = nullptr;
                 return visualizacao;
             })
