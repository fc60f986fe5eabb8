#include "payables/U_Relatorio_Titulo_Pagar.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>

#include "frame/DatabaseRoutines.h"
#include "payables/SessaoTitulosPagar.h"
#include "platform/core/Errors.h"
#include "platform/report/U_Preview.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/VisualizacaoRelatorio.h"

namespace zelva {
namespace {

// The list's A4 listing on the demo list as DEMO opens it.
class RelatorioTituloPagar : public test::SessaoTitulosPagar {
protected:
    void SetUp() override
    {
        test::SessaoTitulosPagar::SetUp();
        lista->FormShow();
    }

    // The listing the list's print button shows, as the viewer gets it.
    PreparedReport imprime() { return test::PaginasVisualizadas(responder, [this] { lista->B_PrintClick(); }); }
};

// No column runs into the next: a long name ends in "…" before the emission
// date, and the dates and totals stand apart.
TEST_F(RelatorioTituloPagar, TheColumnsNeverTouch)
{
    const PreparedReport paginas = imprime();
    ASSERT_GE(paginas.PageCount(), 1);
    const QStringList colunas{QStringLiteral("LbColuna"), QStringLiteral("TxColuna"), QStringLiteral("LbTotal"),
                              QStringLiteral("Total")};
    EXPECT_EQ(test::ColunasQueSeTocam(paginas.pages.at(0), colunas).join(u'\n').toStdString(), "");
    bool encurtado = false;
    for (const ReportItem* i : paginas.pages.at(0).FindAll(QStringLiteral("TxColuna5")))
        encurtado |= i->text.startsWith(QStringLiteral("Companhia de Saneamento")) && i->text.endsWith(QChar(0x2026));
    EXPECT_TRUE(encurtado);
}

TEST_F(RelatorioTituloPagar, ListsTheRowsWithTheirTotalsMarksCompanyAndUser)
{
    ASSERT_TRUE(lista->Q_TituloPagar.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), {2002}));
    const int linha = lista->Q_TituloPagar.RecNo();
    lista->CheckBox4->setChecked(true);
    const PreparedReport paginas = imprime();
    ASSERT_EQ(paginas.PageCount(), 1);
    const ReportPage& pagina = paginas.pages.at(0);
    EXPECT_EQ(paginas.title, QStringLiteral("Listagem de Títulos a Pagar"));
    EXPECT_FALSE(paginas.landscape);
    EXPECT_EQ(pagina.TextOf(QStringLiteral("QRLabel1")), QStringLiteral("Listagem de Títulos a Pagar"));

    // The marks of the four boxes: Abertos and PagFor checked.
    EXPECT_EQ(pagina.TextOf(QStringLiteral("MarcaAbertos")), QStringLiteral("X"));
    EXPECT_TRUE(pagina.TextOf(QStringLiteral("MarcaLiquidados")).isNull());
    EXPECT_TRUE(pagina.TextOf(QStringLiteral("MarcaVencidos")).isNull());
    EXPECT_EQ(pagina.TextOf(QStringLiteral("MarcaPagFor")), QStringLiteral("X"));
    EXPECT_EQ(pagina.TextOf(QStringLiteral("MarcaVencidosRotulo")), QStringLiteral("Vencidos"));
    EXPECT_EQ(pagina.TextOf(QStringLiteral("TxEmpresa")), lista->Combo_Empresa->currentText());

    // One line per row of the list, in its order, with its eleven
    // columns.
    const QStringList cabecalho = pagina.Texts(QStringLiteral("QRBandCabecalho"));
    for (const char* coluna : {"Emp.", "Chave", "Esp.", "Número", "Favorecido", "Emissão", "Vencimento", "Vr. Original",
                               "Vr. Aberto", "Vr. Atualizado", "Vr.Pago"})
        EXPECT_TRUE(cabecalho.contains(QString::fromUtf8(coluna))) << coluna;
    const auto chaves = pagina.FindAll(QStringLiteral("TxColuna2"));
    QStringList lidas;
    for (const ReportItem* item : chaves)
        lidas.append(item->text.trimmed());
    EXPECT_EQ(lidas, (QStringList{"2007", "2003", "2002", "2005", "2001", "6701", "2004", "2006", "2020", "2009"}));
    EXPECT_EQ(pagina.FindAll(QStringLiteral("TxColuna5")).at(2)->text, QStringLiteral("Transportes Rápido Sul Ltda"));
    EXPECT_EQ(pagina.FindAll(QStringLiteral("TxColuna8")).at(4)->text, QStringLiteral("24.018,95"));

    // The "Total" line sums the four values of the rows.
    EXPECT_EQ(pagina.TextOf(QStringLiteral("LbTotal")), QStringLiteral("Total"));
    EXPECT_EQ(pagina.TextOf(QStringLiteral("TotalOriginal")), QStringLiteral("53.620,67"));
    EXPECT_EQ(pagina.TextOf(QStringLiteral("TotalAberto")), QStringLiteral("52.970,67"));
    EXPECT_EQ(pagina.TextOf(QStringLiteral("TotalAtualizado")), QStringLiteral("52.970,67"));
    EXPECT_EQ(pagina.TextOf(QStringLiteral("TotalPago")), QStringLiteral("0,00"));

    // The footer: the system, the user, the emission time and the page.
    EXPECT_EQ(pagina.TextOf(QStringLiteral("QRLabel4")), QStringLiteral("ZELVA - Sistemas Corporativos"));
    EXPECT_EQ(pagina.TextOf(QStringLiteral("LbUsuario")), QStringLiteral("Usuário: ") + PegaUsuario());
    EXPECT_FALSE(PegaUsuario().isEmpty());
    EXPECT_EQ(pagina.TextOf(QStringLiteral("QRSysData2")), QStringLiteral("1"));
    EXPECT_FALSE(pagina.TextOf(QStringLiteral("QRSysData1")).isEmpty());
    EXPECT_NE(pagina.Find(QStringLiteral("QRImage1")), nullptr);

    // The list is back on its row, its controls on.
    EXPECT_EQ(lista->Q_TituloPagar.RecNo(), linha);
    EXPECT_FALSE(lista->Q_TituloPagar.ControlsDisabled());
}

TEST_F(RelatorioTituloPagar, TheControlsComeBackOnAlsoWhenTheViewerFails)
{
    ASSERT_TRUE(lista->Q_TituloPagar.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), {2005}));
    const int linha = lista->Q_TituloPagar.RecNo();
    responder.expectForm(QStringLiteral("F_Preview"), [](QDialog&) -> TModalResult {
        throw EDatabaseError(QStringLiteral("impressora indisponível"));
    });
    EXPECT_THROW(lista->B_PrintClick(), EDatabaseError);
    EXPECT_FALSE(lista->Q_TituloPagar.ControlsDisabled());
    EXPECT_EQ(lista->Q_TituloPagar.RecNo(), linha);
}

TEST_F(RelatorioTituloPagar, RendersToPdf)
{
    TF_Relatorio_Titulo_Pagar relatorio(lista->Q_TituloPagar);
    relatorio.MarcaFiltros(true, true, false, false);
    relatorio.Empresa(lista->Combo_Empresa->currentText());
    const QByteArray pdf = test::PdfExportado(relatorio);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_GT(pdf.size(), 2000);
}

}  // namespace
}  // namespace zelva
