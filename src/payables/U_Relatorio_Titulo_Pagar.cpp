/*
 * Describes the printed list of payable titles as data and leaves the building of the page to the
 * shared listing base class. The description names the columns, the four filter marks and the four
 * totals, and the constructor binds named references to the marks and totals the base made. A
 * caller creates the report on an open query, sets the marks and the company, and then prepares or
 * previews it. The order of the marks and totals is the same in the arrays, the references and the
 * MarcaFiltros arguments, and must stay so.
 */
#include "payables/U_Relatorio_Titulo_Pagar.h"

#include <QCheckBox>
#include <QComboBox>

#include "payables/U_Titulo_Pagar.h"
#include "platform/report/U_Preview.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {
namespace {

// Every column's text ends a little more than a space before the next one's
// begins: the dates have room for "00/00/0000", a long name is shortened.
constexpr ColunaRelatorio kColunas[] = {
    {"Emp.", "CODIGO_EMPRESA", 0, 26, taRightJustify},
    {"Chave", "SEQUENCIAL_TITULO_PAGAR", 30, 34, taRightJustify},
    {"Esp.", "CODIGO_ESPECIE", 70, 24, taLeftJustify},
    {"Número", "NUMERO_TITULO", 98, 68, taLeftJustify},
    {"Favorecido", "RAZAO_SOCIAL_FORNECEDOR", 168, 140, taLeftJustify},
    {"Emissão", "DATA_EMISSAO", 314, 56, taLeftJustify},
    {"Vencimento", "DATA_VENCIMENTO", 376, 64, taLeftJustify},
    {"Vr. Original", "VALOR", 442, 64, taRightJustify},
    {"Vr. Aberto", "VALOR_ABERTO", 508, 62, taRightJustify},
    {"Vr. Atualizado", "VALOR_ATUALIZADO", 574, 76, taRightJustify},
    {"Vr.Pago", "VALOR_PAGO", 654, 64, taRightJustify},
};
// The four summed columns, from the eighth.
constexpr const char* kTotais[] = {"TotalOriginal", "TotalAberto", "TotalAtualizado", "TotalPago"};
// The position in this array is the index given to Marca in the constructor and the place of the
// value in MarcaFiltros.
constexpr const char* kMarcas[] = {"Abertos", "Liquidados", "Vencidos", "PagFor"};

ListagemTitulos listagem()
{
    // Index 7, counted from zero, is "Vr. Original", the first of the four amount columns that
    // pair with kTotais. The line width 718 is where the last column ends: 654 + 64. Inserting a
    // column before the amounts means raising primeiroValor too.
    return {.titulo = QStringLiteral("Listagem de Títulos a Pagar"),
            .colunas = kColunas,
            .primeiroValor = 7,
            .totais = kTotais,
            .marcas = kMarcas,
            .mascaraValor = QStringLiteral("###,###,##0.00"),
            .larguraLinha = 718};
}

}  // namespace

// The references can be bound here because the base class is constructed before the members, so
// its marks and totals already exist.
TF_Relatorio_Titulo_Pagar::TF_Relatorio_Titulo_Pagar(TQuery& titulos, QObject* owner)
    : C_Relatorio_Listagem_Titulos(titulos, listagem(), owner),
      MarcaAbertos(Marca(0)),
      MarcaLiquidados(Marca(1)),
      MarcaVencidos(Marca(2)),
      MarcaPagFor(Marca(3)),
      TotalOriginal(Total(0)),
      TotalAberto(Total(1)),
      TotalAtualizado(Total(2)),
      TotalPago(Total(3))
{
}

void TF_Relatorio_Titulo_Pagar::MarcaFiltros(bool abertos, bool liquidados, bool vencidos, bool pagFor)
{
    // Passed by position, in the order of kMarcas; swapping two values would put a cross beside
    // the wrong filter.
    MarcaFiltrosListagem({abertos, liquidados, vencidos, pagFor});
}

}  // namespace zelva

// The listing of the demo's list as DEMO opens it (open titles not yet due).
ZELVA_SCREEN(TF_Relatorio_Titulo_Pagar,
             {.caption = "Visualização - Listagem de Títulos a Pagar",
              .openedBy = "Imprimir da lista de títulos a pagar (B_Print)"},
             [] {
                 zelva::TF_Titulo_Pagar lista;
                 // FormShow runs the list's search, so the report has an open query and the check
                 // boxes and company shown on paper are those the rows were selected with.
                 lista.FormShow();
                 zelva::TF_Relatorio_Titulo_Pagar relatorio(lista.Q_TituloPagar);
                 relatorio.MarcaFiltros(lista.CheckBox1->isChecked(), lista.CheckBox2->isChecked(),
                                        lista.CheckBox3->isChecked(), lista.CheckBox4->isChecked());
                 relatorio.Empresa(lista.Combo_Empresa->currentText());
                 return std::make_unique<zelva::TF_Preview>(relatorio.Prepare());
             })
