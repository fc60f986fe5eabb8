/*
 * Drives the manager's receipt printing from the button click to finished pages, with a test
 * database and a fake document server behind it. The fixture opens a loading list, ticks its first
 * notes, answers the options dialog with a fixed choice and diverts the report output, so the
 * prepared pages stay in the fixture and can be read by item name. Rows a test needs changed are
 * changed before the screen is opened, and expected messages are scripted before the click that
 * raises them. The checks cover the page split, the optional blocks, refusal by situation, the
 * real dialog and the PDF export.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolButton>

#include "edoc/server/U_eDoc.h"
#include "frame/SqlRoutines.h"
#include "platform/ui/DataControls.h"
#include "platform/database/Database.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/Report.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/EnvScope.h"
#include "support/FakeDocumentServer.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

// The manager on loading list 9660 of the demo, whose first note (29601)
// has 27 items and is charged here in two receivable titles; the receipt
// dialog answers as each test tells and every report is kept prepared.
class ComprovantesEdoc : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Data_Base shares the test connection, so rows written by runScript() and rows read
        // through the named database come from one place.
        database.SetHandle(&tdb.connection());
        // The fake server's port is only known at run time, so company 1's parameters are pointed
        // at it here, before a screen is built.
        tdb.connection().runScript(
            QStringLiteral(
                "UPDATE ZELVA_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = %1 WHERE CODIGO_EMPRESA = 1;")
                .arg(servidor.porta()));
        // The titles halve the note's total: 2 x 14.642,10 = 29.284,20. They hang on row id 96601,
        // which is the note numbered 29601, and it is the two link rows that make them the note's
        // titles.
        tdb.connection().runScript(QStringLiteral(
            "INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, NUMERO_TITULO,"
            "       DATA_EMISSAO, DATA_VENCIMENTO, VALOR)"
            "    VALUES (99661, 1, '29601/1', TO_DATE('18/12/2026', 'DD/MM/YYYY'), TO_DATE('17/01/2027', 'DD/MM/YYYY'),"
            "            14642.10);"
            "INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, NUMERO_TITULO,"
            "       DATA_EMISSAO, DATA_VENCIMENTO, VALOR)"
            "    VALUES (99662, 1, '29601/2', TO_DATE('18/12/2026', 'DD/MM/YYYY'), TO_DATE('16/02/2027', 'DD/MM/YYYY'),"
            "            14642.10);"
            "INSERT INTO ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA)"
            "    VALUES (99661, 96601);"
            "INSERT INTO ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA)"
            "    VALUES (99662, 96601);"
            "COMMIT;"));
    }
    // Whatever the responder has to report after the test body fails the test, so the tests script
    // their dialogs and leave the final check to this method.
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }

    // Ticks the first n notes in the query's order: 29601, then 29602, then 29603. The returned
    // screen holds lambdas that point into the fixture, so it must be destroyed before the
    // fixture, as a local of the test body is.
    std::unique_ptr<TF_eDoc> romaneio(int n, TF_eDoc::OpcoesComprovante opcoes)
    {
        // Registered before the screen exists, so the answer is ready if opening the page asks the
        // server for it.
        servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/modo"), "31/12/2099 23:59:59");
        // The list id travels through in-clause 14, since prepararRomaneio() takes no argument.
        // Clearing first keeps ids from an earlier use out of the selection.
        LimpaClausulaIn(14);
        InsereClausulaIn(14, 9660);
        auto tela = std::make_unique<TF_eDoc>();
        EXPECT_TRUE(tela->prepararRomaneio());
        tela->Q_Romaneio.First();
        // Each row is posted before Next(), so the tick is stored while the cursor is still on its
        // row.
        for (int i = 0; i < n; ++i, tela->Q_Romaneio.Next()) {
            tela->Q_Romaneio.Edit();
            tela->Q_Romaneio.FieldByName(QStringLiteral("SEL")).SetAsInteger(1);
            tela->Q_Romaneio.Post();
        }
        // Takes the place of the options dialog and counts how often it is asked. The options are
        // captured by copy because the parameter ends with this method.
        tela->dialogoComprovantes = [this, opcoes] {
            ++dialogos;
            return opcoes;
        };
        // The report is only lent for the call, so it is laid out here and its pages are kept.
        // Both lists grow together: equal indexes belong to the same report.
        tela->saidaRelatorio = [this](TQuickRep& relatorio, bool naTela) {
            relatorios.push_back(relatorio.Prepare());
            naTelas.push_back(naTela);
        };
        return tela;
    }
    static constexpr TF_eDoc::OpcoesComprovante kComprovanteNaTela{
        .confirmado = true, .comprovanteEntrega = true, .relacaoCanhotos = false, .visualiza = true};

    // Members are destroyed in reverse order, so the responder's scope ends before the responder
    // it refers to, and the named database goes before the connection whose handle it was given.
    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    test::FakeDocumentServer servidor;
    test::EnvScope ca{"ZELVA_NET_CA_FILE", test::FakeHttpServer::certificateFile().toLocal8Bit()};
    ScriptedResponder responder;
    DialogResponderScope respostas{responder};
    int dialogos = 0;
    std::vector<PreparedReport> relatorios;
    std::vector<bool> naTelas;
};

// The 27 items split 13 + 13 + 1. The last page therefore carries one item and the totals, while
// the two before it carry the continuation label instead.
TEST_F(ComprovantesEdoc, TwentySevenItemsPrintOnThreePagesWithTheTotalsOnlyOnTheLast)
{
    auto tela = romaneio(1, kComprovanteNaTela);
    tela->btnComprovanteClick();
    ASSERT_EQ(dialogos, 1);
    // This has to stop the test on failure, because front() on an empty vector is undefined.
    ASSERT_EQ(relatorios.size(), 1u);
    EXPECT_TRUE(naTelas.front());
    const PreparedReport& r = relatorios.front();
    ASSERT_EQ(r.PageCount(), 3);
    for (int p = 0; p < 3; ++p) {
        const ReportPage& pagina = r.pages[std::size_t(p)];
        // Pages are indexed from 0 but printed from 1: p = 2 must read 3/3. The total is already
        // needed on the first page.
        EXPECT_EQ(pagina.TextOf(QStringLiteral("pagina")), QStringLiteral("Página %1/3").arg(p + 1));
        const bool ultima = p == 2;
        // Find() gives nullptr for an item the page lacks, so comparing with the flag checks
        // presence on the last page and absence on the others in one line.
        EXPECT_EQ(pagina.Find(QStringLiteral("ppReciboTotal")) != nullptr, ultima) << p;
        EXPECT_EQ(pagina.Find(QStringLiteral("lblContinua")) != nullptr, !ultima) << p;
        EXPECT_EQ(int(pagina.FindAll(QStringLiteral("NUMERO_ITEM")).size()), ultima ? 1 : 13) << p;
    }
    // 27 items of (20 + n) kg at 31,90: 918 kg, 29.284,20.
    EXPECT_TRUE(
        r.pages[2].TextOf(QStringLiteral("ppReciboTotal")).endsWith(QStringLiteral("a importância de R$ 29.284,20")))
        << r.pages[2].TextOf(QStringLiteral("ppReciboTotal")).toStdString();
}

TEST_F(ComprovantesEdoc, TheFirstPageIsTheFirstCopyAndEveryPageListsTheNotesTitles)
{
    auto tela = romaneio(1, kComprovanteNaTela);
    tela->btnComprovanteClick();
    ASSERT_EQ(relatorios.size(), 1u);
    const PreparedReport& r = relatorios.front();
    ASSERT_EQ(r.PageCount(), 3);
    for (int p = 0; p < 3; ++p) {
        const ReportPage& pagina = r.pages[std::size_t(p)];
        EXPECT_EQ(pagina.TextOf(QStringLiteral("lblVia")),
                  p == 0 ? QStringLiteral("1a. Via") : QStringLiteral("2a. Via"))
            << p;
        // One item holds both titles, a line each, so the same line of number, due date and value
        // must describe the same title.
        EXPECT_EQ(pagina.TextOf(QStringLiteral("ppTituloNumero")), QStringLiteral("29601/1\n29601/2")) << p;
        EXPECT_EQ(pagina.TextOf(QStringLiteral("ppTituloVencimento")), QStringLiteral("17/01/2027\n16/02/2027")) << p;
        EXPECT_EQ(pagina.TextOf(QStringLiteral("ppTituloValor")), QStringLiteral("14.642,10\n14.642,10")) << p;
        // Only note 29601 is ticked here; the traceability comes with the order of the second
        // note.
        EXPECT_EQ(pagina.Find(QStringLiteral("lblRastreabilidade")), nullptr) << p;
    }
}

TEST_F(ComprovantesEdoc, ANoteWithoutTitlesPrintsNoTitleBlock)
{
    // Only the links go. The titles remain in TITULO_RECEBER, so the block has to depend on the
    // link to the note and not on titles merely existing.
    tdb.connection().runScript(QStringLiteral(
        "DELETE FROM ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = 96601; COMMIT;"));
    auto tela = romaneio(1, kComprovanteNaTela);
    tela->btnComprovanteClick();
    ASSERT_EQ(relatorios.size(), 1u);
    for (const ReportPage& pagina : relatorios.front().pages) {
        EXPECT_EQ(pagina.Find(QStringLiteral("lblTitulos")), nullptr);
        EXPECT_EQ(pagina.Find(QStringLiteral("ppTituloNumero")), nullptr);
    }
}

// The order of the second note (a note without items, so without receipt
// pages) shipped boxes of two slaughter days: the traceability follows the
// receipts on a page of its own, and the payment receipt stays off even
// where the company prints it.
TEST_F(ComprovantesEdoc, TheOrdersTraceabilityStartsAPageAfterTheReceipts)
{
    // Switched on so that the missing payment receipt is down to the traceability page and not to
    // the company's parameter.
    tdb.connection().runScript(QStringLiteral(
        "UPDATE ZELVA_VEN.PARAMETROS SET IMPRIME_RECIBO_PGTO_ENTREGA = 1 WHERE CODIGO_EMPRESA = 1; COMMIT;"));
    auto tela = romaneio(2, kComprovanteNaTela);
    tela->btnComprovanteClick();
    ASSERT_EQ(relatorios.size(), 1u);
    const PreparedReport& r = relatorios.front();
    // Three pages of receipts for note 29601 and one of traceability; the second note adds no
    // receipt page.
    ASSERT_EQ(r.PageCount(), 4);
    const ReportPage& ultima = r.pages.back();
    EXPECT_EQ(ultima.Find(QStringLiteral("NUMERO_ITEM")), nullptr);
    EXPECT_NE(ultima.Find(QStringLiteral("lblRastreabilidade")), nullptr);
    // Order 86602 gets one line per slaughter day: 2 boxes from 14/12/2026 and 1 from 15/12/2026.
    // The four columns match line by line.
    EXPECT_EQ(ultima.TextOf(QStringLiteral("ppRastreioPedido")), QStringLiteral("86602\n86602"));
    EXPECT_EQ(ultima.TextOf(QStringLiteral("ppRastreioAbate")), QStringLiteral("14/12/2026\n15/12/2026"));
    EXPECT_EQ(ultima.TextOf(QStringLiteral("ppRastreioCaixas")), QStringLiteral("2\n1"));
    EXPECT_EQ(ultima.TextOf(QStringLiteral("ppRastreioSif")), QStringLiteral("2485\n2485"));
    for (const ReportPage& pagina : r.pages)
        EXPECT_EQ(pagina.Find(QStringLiteral("lblReciboPagamento")), nullptr);
}

// The payment receipt closes the report's last page only, and only for a
// company that prints it.
TEST_F(ComprovantesEdoc, ThePaymentOnDeliveryReceiptFollowsTheCompanysParameter)
{
    for (const int imprime : {0, 1}) {
        tdb.connection().runScript(QStringLiteral("UPDATE ZELVA_VEN.PARAMETROS SET IMPRIME_RECIBO_PGTO_ENTREGA = %1"
                                                  " WHERE CODIGO_EMPRESA = 1; COMMIT;")
                                       .arg(imprime));
        // The fixture keeps reports for the whole test, so the first round's must go or the second
        // round would count two.
        relatorios.clear();
        auto tela = romaneio(1, kComprovanteNaTela);
        tela->btnComprovanteClick();
        ASSERT_EQ(relatorios.size(), 1u);
        const PreparedReport& r = relatorios.front();
        ASSERT_EQ(r.PageCount(), 3);
        // With imprime = 0 the expected value is false for all three pages; with 1 it is true for
        // p = 2 alone.
        for (int p = 0; p < 3; ++p)
            EXPECT_EQ(r.pages[std::size_t(p)].Find(QStringLiteral("lblReciboPagamento")) != nullptr,
                      imprime == 1 && p == 2)
                << imprime << " " << p;
    }
}

TEST_F(ComprovantesEdoc, WithOneNoteNotPrintableTheOthersPrintAndItIsNamed)
{
    // 'D' keeps 29602 out, while 'G', a denied note, may still be printed. Row ids 96602 and 96603
    // are the notes numbered 29602 and 29603.
    tdb.connection().runScript(
        QStringLiteral("UPDATE ZELVA_NFE.NOTA_FISCAL SET SITUACAO = 'D' WHERE ID_NOTA_FISCAL = 96602;"
                       "UPDATE ZELVA_NFE.NOTA_FISCAL SET SITUACAO = 'G' WHERE ID_NOTA_FISCAL = 96603;"
                       "COMMIT;"));
    auto tela =
        romaneio(3, {.confirmado = true, .comprovanteEntrega = false, .relacaoCanhotos = true, .visualiza = false});
    responder.expectMessage(
        QStringLiteral("Os Documentos 29602 não serão impressos pois não se encontram Autorizados,"
                       " Cancelados ou Denegados!\rOS outros Documentos Selecionados foram impressos!"));
    tela->btnComprovanteClick();
    ASSERT_EQ(relatorios.size(), 1u);
    // The visualiza answer of the dialog must arrive unchanged as the output's naTela flag.
    EXPECT_FALSE(naTelas.front());
    // The stub list: the authorised note and the denied one.
    const QStringList notas = [&] {
        // The text is copied out item by item, as FindAll() yields pointers into the kept page.
        QStringList textos;
        for (const ReportItem* item : relatorios.front().pages.front().FindAll(QStringLiteral("NUMERO_DOCUMENTO")))
            textos << item->text;
        return textos;
    }();
    EXPECT_EQ(notas, (QStringList{QStringLiteral("29601"), QStringLiteral("29603")}));
}

TEST_F(ComprovantesEdoc, WithNoNotePrintableNothingPrintsNorOpens)
{
    // Both ticked notes become unprintable, so the message drops its second sentence about the
    // others having been printed.
    tdb.connection().runScript(QStringLiteral(
        "UPDATE ZELVA_NFE.NOTA_FISCAL SET SITUACAO = 'R' WHERE ID_NOTA_FISCAL IN (96601, 96602); COMMIT;"));
    auto tela = romaneio(2, kComprovanteNaTela);
    responder.expectMessage(QStringLiteral(
        "Os Documentos 29601, 29602 não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!"));
    tela->btnComprovanteClick();
    EXPECT_EQ(dialogos, 0);
    EXPECT_TRUE(relatorios.empty());
}

// The receipts dialog as users answer it: with both boxes cleared it
// warns and stays open; then the stub list alone, to be seen first.
TEST_F(ComprovantesEdoc, TheDialogAsksWhatToPrintAndWhetherToSeeItFirst)
{
    auto tela = romaneio(1, kComprovanteNaTela);
    tela->dialogoComprovantes = nullptr;
    responder.expectForm(QStringLiteral("F_eDoc_Impressao_Comprovantes"), [](QDialog& dialogo) {
        auto* entrega = dialogo.findChild<QCheckBox*>(QStringLiteral("cbxComprovanteEntrega"));
        auto* canhotos = dialogo.findChild<QCheckBox*>(QStringLiteral("cbxRelacaoCanhotos"));
        EXPECT_TRUE(entrega->isChecked() && canhotos->isChecked()) << "both ticked when it opens";
        // Both boxes are cleared and the preview button is clicked twice: the first click raises
        // the warning, the second, with the stub list ticked, is accepted.
        entrega->setChecked(false);
        canhotos->setChecked(false);
        auto* visualiza = dialogo.findChild<QToolButton*>(QStringLiteral("B_Visualiza"));
        visualiza->click();
        EXPECT_TRUE(dialogo.isVisible()) << "nothing chosen: the dialog stays";
        canhotos->setChecked(true);
        visualiza->click();
        // The dialog has already been closed by its own button, so its result is handed back
        // instead of a scripted one.
        return TModalResult(dialogo.result());
    });
    responder.expectMessage(QStringLiteral("Não foi selecionado uma opção para impressão!"));
    tela->btnComprovanteClick();
    ASSERT_EQ(relatorios.size(), 1u) << "the stub list only";
    EXPECT_TRUE(naTelas.front()) << "seen first";
}

TEST_F(ComprovantesEdoc, TheReceiptsReachAPdfThatRendersAsPages)
{
    auto tela = romaneio(1, kComprovanteNaTela);
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("comprovante.pdf"));
    // Replaces the fixture's capture, so the report goes straight to a file and relatorios stays
    // empty.
    tela->saidaRelatorio = [&](TQuickRep& relatorio, bool) { relatorio.ExportToPdf(pdf); };
    tela->btnComprovanteClick();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    // execute() returns a negative number when the program cannot be started, and its exit code
    // otherwise. The PDF's existence is checked before this, so that part holds without the tool.
    if (QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-v")}) < 0)
        GTEST_SKIP() << "pdftoppm is not installed";
    ASSERT_EQ(
        QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"),
                                                       QStringLiteral("40"), pdf, pasta.filePath(QStringLiteral("p"))}),
        0);
    // pdftoppm adds the page number to the prefix, so a three-page file yields p-1 to p-3.
    for (const char* pagina : {"p-1.png", "p-2.png", "p-3.png"})
        EXPECT_TRUE(QFileInfo::exists(pasta.filePath(QString::fromLatin1(pagina)))) << pagina;
}

}  // namespace
}  // namespace zelva::edoc
