/*
 * Covers the printed listing of the receivable titles, mostly by way of the list's own print
 * button. The fixture sets the status boxes, searches, and lets imprime catch the pages that would
 * go to the viewer. The tests then compare those pages with the rows of the dataset behind the
 * grid. Since the report reads that same dataset, they also check that its controls are switched
 * on again after printing, even when the viewer fails. The last test builds the report directly
 * and exports it.
 */
#include "receivables/U_Relatorio_Titulo_Receber.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRegularExpression>

#include "frame/DatabaseRoutines.h"
#include "platform/core/Errors.h"
#include "platform/report/U_Preview.h"
#include "platform/ui/Grid.h"
#include "receivables/ReceberFixture.h"
#include "support/VisualizacaoRelatorio.h"

namespace zelva::test {
namespace {

// The list's A4 listing of the demo's titles.
class RelatorioTituloReceber : public Receber {
protected:
    void SetUp() override
    {
        // The base fixture comes first, because the session and the list used below are its
        // members.
        Receber::SetUp();
        sessao->state().clock = [] { return EncodeDate(2026, 12, 17) + 0.4; };
        // Open and overdue titles are on and settled ones off, which is what the X marks on the
        // page must show later. The boxes take effect at the search, so they are set before it.
        lista->CheckBox1->setChecked(true);
        lista->CheckBox2->setChecked(false);
        lista->CheckBox3->setChecked(true);
        lista->B_PesquisaClick();
    }

    // The listing the list's print button shows, as the viewer gets it.
    PreparedReport imprime() { return PaginasVisualizadas(responder, [this] { lista->B_PrintClick(); }); }
    // Collects the texts of one named element down the page, so the position in the result is the
    // row on the page. Padding is trimmed because the tests compare values and not layout.
    QStringList coluna(const ReportPage& pagina, const char* elemento)
    {
        QStringList textos;
        for (const ReportItem* item : pagina.FindAll(QString::fromLatin1(elemento)))
            textos.append(item->text.trimmed());
        return textos;
    }
};

// No column runs into the next: the emission date stands apart from the due
// date, and the totals from their caption.
TEST_F(RelatorioTituloReceber, TheColumnsNeverTouch)
{
    const PreparedReport paginas = imprime();
    const QStringList colunas{QStringLiteral("LbColuna"), QStringLiteral("TxColuna"), QStringLiteral("LbTotal"),
                              QStringLiteral("Total")};
    for (const ReportPage& pagina : paginas.pages)
        EXPECT_EQ(ColunasQueSeTocam(pagina, colunas).join(u'\n').toStdString(), "");
}

TEST_F(RelatorioTituloReceber, ListsTheRowsWithTheirTotalsMarksCompanyAndFooter)
{
    const int linhas = titulos().RecordCount();
    // With a single row the check of the order further down would prove nothing.
    ASSERT_GT(linhas, 1);
    const PreparedReport paginas = imprime();
    ASSERT_EQ(paginas.PageCount(), 1);
    const ReportPage& pagina = paginas.pages.at(0);
    EXPECT_EQ(paginas.title, QStringLiteral("Listagem de Títulos a Receber"));
    EXPECT_EQ(pagina.TextOf(QStringLiteral("QRLabel1")), QStringLiteral("Listagem de Títulos a Receber"));
    EXPECT_EQ(pagina.TextOf(QStringLiteral("MarcaAbertos")), QStringLiteral("X"));
    // A null text means that the element was not printed at all. The box's caption is still there,
    // as the assertion on its label shows.
    EXPECT_TRUE(pagina.TextOf(QStringLiteral("MarcaLiquidados")).isNull());
    EXPECT_EQ(pagina.TextOf(QStringLiteral("MarcaVencidos")), QStringLiteral("X"));
    EXPECT_EQ(pagina.TextOf(QStringLiteral("MarcaLiquidadosRotulo")), QStringLiteral("Liquidados"));
    EXPECT_EQ(pagina.TextOf(QStringLiteral("TxEmpresa")), QStringLiteral("<Todas>"));

    const QStringList cabecalho = pagina.Texts(QStringLiteral("QRBandCabecalho"));
    for (const char* c : {"Emp.", "Chave", "Esp.", "Número", "Favorecido", "Emissão", "Vencimento", "Vr. Original",
                          "Vr. Recebido", "Vr. Atualizado"})
        EXPECT_TRUE(cabecalho.contains(QString::fromUtf8(c))) << c;
    // Read from the dataset after printing, so the expected keys come in the order the list has
    // now.
    QStringList chaves;
    for (titulos().First(); !titulos().Eof(); titulos().Next())
        chaves.append(campo("CHAVE").AsString());
    EXPECT_EQ(coluna(pagina, "TxColuna2"), chaves) << "one line per row, in the list's order";

    // Amounts with thousands and two decimals, the totals of the three.
    ASSERT_TRUE(titulos().Locate(QStringLiteral("CHAVE"), {8201}));
    // RecNo counts from 1 and the collected column from 0. The loop above left the dataset at its
    // end, so the Locate is needed to give the row of 8201.
    const int linha = titulos().RecNo() - 1;
    EXPECT_EQ(coluna(pagina, "TxColuna8").at(linha), QStringLiteral("1.234,50"));
    EXPECT_EQ(pagina.TextOf(QStringLiteral("LbTotal")), QStringLiteral("Total"));
    EXPECT_EQ(pagina.TextOf(QStringLiteral("TotalOriginal")), QStringLiteral("132.335,76"));
    EXPECT_EQ(pagina.TextOf(QStringLiteral("TotalRecebido")), QStringLiteral("2.500,00"));
    // The updated total is a sum of its own column and not the difference of the other two:
    // 132.335,76 less 2.500,00 would be 129.835,76.
    EXPECT_EQ(pagina.TextOf(QStringLiteral("TotalAtualizado")), QStringLiteral("130.184,24"));

    // The footer: the system, the user, the month-first emission time and
    // the page of the pages.
    EXPECT_EQ(pagina.TextOf(QStringLiteral("QRLabel4")), QStringLiteral("ZELVA - Sistemas Corporativos"));
    EXPECT_EQ(pagina.TextOf(QStringLiteral("LbUsuario")), QStringLiteral("Usuário: DEMO"));
    // The time depends on the moment of printing, so its form is checked and not its value. The
    // hour may have one digit, minutes and seconds have two.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d{1,2}:\\d\\d:\\d\\d$"))
                    .match(pagina.TextOf(QStringLiteral("LbEmissao")))
                    .hasMatch())
        << pagina.TextOf(QStringLiteral("LbEmissao")).toStdString();
    EXPECT_TRUE(pagina.TextOf(QStringLiteral("QRSysData1")).isNull()) << "the day-first time is not printed";
    EXPECT_EQ(pagina.TextOf(QStringLiteral("QRSysData2")), QStringLiteral("1 de 1"));
    EXPECT_FALSE(titulos().ControlsDisabled());
}

// A sorted grid prints in its order; the controls come back on also when
// the viewer fails.
TEST_F(RelatorioTituloReceber, SortedGridAndFailingViewer)
{
    TcxGridDBBandedTableView& v = *lista->view_TituloReceber;
    // The column is found by its field, so the test does not depend on its position in the grid.
    for (int i = 0; i < v.ColumnCount(); ++i)
        if (v.Columns(i).BoundFieldName() == QLatin1String("VALOR")) {
            lista->view_TituloReceberColumnHeaderClick(v.Columns(i), false);
            // The second click on the same header turns the order round to descending, which the
            // comparison below expects.
            lista->view_TituloReceberColumnHeaderClick(v.Columns(i), false);
        }
    const ReportPage pagina = imprime().pages.at(0);
    const QStringList valores = coluna(pagina, "TxColuna8");
    ASSERT_FALSE(valores.isEmpty());
    // Turns the printed text back into a number: 1.234,50 loses its point, the comma becomes a
    // point, and the result is 1234.5. Compared as text, 300,00 would come after 1.234,50. The
    // parameter is taken by value because it is changed in place.
    const auto numero = [](QString t) { return t.remove(u'.').replace(u',', u'.').toDouble(); };
    // Neighbouring rows may hold equal amounts, so the check is for not rising and not for
    // falling.
    for (int i = 1; i < valores.size(); ++i)
        EXPECT_GE(numero(valores[i - 1]), numero(valores[i])) << "line " << i;

    // The handler throws in place of the viewer, which puts the failure in the middle of printing,
    // while the controls are off.
    responder.expectForm(QStringLiteral("F_Preview"), [](QDialog&) -> TModalResult {
        throw EDatabaseError(QStringLiteral("impressora indisponível"));
    });
    EXPECT_THROW(lista->B_PrintClick(), EDatabaseError);
    // The exception reaches the caller, but the dataset belongs to the list and its grid must
    // follow it again afterwards.
    EXPECT_FALSE(titulos().ControlsDisabled());
}

TEST_F(RelatorioTituloReceber, RendersToPdf)
{
    // Built here without the print button, so the marks and the company, which otherwise come from
    // the list, have to be passed in before the export.
    TF_Relatorio_Titulo_Receber relatorio(titulos());
    relatorio.MarcaFiltros(true, false, true);
    relatorio.Empresa(lista->DBLookupComboBox1->currentText());
    EXPECT_TRUE(PdfExportado(relatorio).startsWith("%PDF-"));
}

}  // namespace
}  // namespace zelva::test
