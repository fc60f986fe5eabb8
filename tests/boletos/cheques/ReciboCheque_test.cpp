/*
 * Checks the receipts and the issued-cheque list, from the rows they select to the pages they lay
 * out. The cheques to report are passed through a table of keys, where the rows under one CHAVE
 * form one list; the receipt tests fill it themselves, while the dialogs and the issued-cheque
 * list manage their own. Opening a report reads the data, and Prepare then builds pages whose
 * texts are looked up by component name. The dialog tests also require that the key table is empty
 * again afterwards, since rows left there could mix with a later list.
 */
#include "boletos/cheques/U_Recibo_Cheque.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "boletos/cheques/U_Rel_Cheque_Emitido.h"
#include "boletos/cheques/U_Relatorio_Recibo.h"
#include "platform/database/Database.h"
#include "platform/report/ReportPages.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/TestDatabase.h"

using namespace zelva;

namespace {

// The receipts and the issued-cheque list of the demo's Safra cheques:
// 9101 pays two titles of Frigorífico Boi Gordo (1.000,00 and 850,00),
// 9102 none (320,00 to Posto Estrada Real), 9103 one title of Transportes
// Rápido Sul (7.425,90).
class ReciboCheque : public ::testing::Test {
protected:
    // The connection is handed over in the body, after both members are built and before a test
    // creates its first report.
    ReciboCheque() { database.SetHandle(&tdb.connection()); }
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }

    void executa(const QString& sql) { tdb.connection().runScript(sql); }
    // Rows still listed under a key. The -1 keeps a query without a result from passing as an
    // empty list.
    int listados(int chave)
    {
        auto s = tdb.connection().prepare(QStringLiteral("SELECT COUNT(*) FROM ZELVA.CLAUSULA_IN WHERE CHAVE = %1").arg(chave));
        s->execute();
        return s->next() ? s->value(0).toInt() : -1;
    }
    // Replaces the list under key 7 with the given cheques. The old rows are deleted first, so
    // calling it again does not add to the earlier list.
    void lista(std::initializer_list<int> movimentos)
    {
        QString script = QStringLiteral("DELETE ZELVA.CLAUSULA_IN WHERE CHAVE = 7;\n");
        for (int m : movimentos)
            script += QStringLiteral("INSERT INTO ZELVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (7, %1);\n").arg(m);
        executa(script);
    }
    QString campo(TF_Recibo_Cheque& r, const char* nome) { return r.Q_Recibo.FieldByName(QString::fromLatin1(nome)).AsString(); }
    double numero(TF_Recibo_Cheque& r, const char* nome) { return r.Q_Recibo.FieldByName(QString::fromLatin1(nome)).AsFloat(); }

    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    ScriptedResponder responder;
    DialogResponderScope scope{responder};
    QTemporaryDir dir;
};

TEST_F(ReciboCheque, TwoTitlesOfOneSupplierGiveOneReceiptWithTheSums)
{
    executa(QStringLiteral("UPDATE ZELVA_FIN.MOVIMENTO_BANCARIO SET DOCUMENTO = '1001' WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 9101;"));
    lista({9101});
    TF_Recibo_Cheque recibo;
    // The 9101 here is the demo account, whose key happens to equal that of the first cheque.
    // Which cheques get a receipt depends on the list: with 9102 listed, the same call gives the
    // receipt of 9102.
    recibo.AbreRecibos(9101, 1);
    ASSERT_EQ(recibo.Q_Recibo.RecordCount(), 1);
    EXPECT_EQ(campo(recibo, "RAZAO_SOCIAL"), QStringLiteral("Frigorífico Boi Gordo Ltda"));
    // The sums over both titles have to agree: 1.860,00 gross + 10,00 of additions - 20,00 of
    // discounts = 1.850,00 net, the amount of the cheque.
    EXPECT_DOUBLE_EQ(numero(recibo, "VALOR_BRUTO"), 1860.00);
    EXPECT_DOUBLE_EQ(numero(recibo, "ACRESCIMO1"), 10.00);
    EXPECT_DOUBLE_EQ(numero(recibo, "DESCONTO1"), 20.00);
    EXPECT_DOUBLE_EQ(numero(recibo, "VALOR_LIQUIDO"), 1850.00);
    EXPECT_EQ(campo(recibo, "RELACAO_TITULOS"), QStringLiteral("NF 7781/1, NF 7781/2"));

    // Prepare lays the pages out in memory, so their texts can be checked without a printer.
    const PreparedReport paginas = recibo.Prepare();
    ASSERT_EQ(paginas.PageCount(), 1);
    const ReportPage& p = paginas.pages[0];
    EXPECT_EQ(p.TextOf(QStringLiteral("QRDBText1")), QStringLiteral("1001"));
    EXPECT_EQ(p.TextOf(QStringLiteral("QRDBText2")), QStringLiteral("422 - Banco Safra S.A."));
    EXPECT_EQ(p.TextOf(QStringLiteral("QRDBText3")), QStringLiteral("1.860,00"));
    EXPECT_EQ(p.TextOf(QStringLiteral("QRDBText8")), QStringLiteral("1.850,00"));
    EXPECT_EQ(p.TextOf(QStringLiteral("QRDBText9")), QStringLiteral("Recebemos de COMERCIAL IPÊ AMARELO LTDA"));
    // The net amount in words, without the brackets and asterisks that the cheque itself carries.
    EXPECT_EQ(p.TextOf(QStringLiteral("QRDBText10")), QStringLiteral("MIL OITOCENTOS E CINQUENTA REAIS"));
    EXPECT_EQ(p.TextOf(QStringLiteral("QRDBText12")), QStringLiteral("SÃO PAULO, 16 de DEZEMBRO de 2026"));
    EXPECT_EQ(p.TextOf(QStringLiteral("QRDBText14")), QStringLiteral("Avenida das Indústrias 500"));
    EXPECT_EQ(p.TextOf(QStringLiteral("QRDBText17")), QStringLiteral("12.345.678/0001-95"));
}

// A cheque not numbered yet ("-") leaves the receipt's number blank.
TEST_F(ReciboCheque, AnUnnumberedChequeLeavesItsNumberBlank)
{
    lista({9101});
    TF_Recibo_Cheque recibo;
    recibo.AbreRecibos(9101, 1);
    // The dataset still holds the dash, so the blank below is made while the page is laid out and
    // not by the query.
    ASSERT_EQ(campo(recibo, "DOCUMENTO"), QStringLiteral("-"));
    const PreparedReport paginas = recibo.Prepare();
    ASSERT_EQ(paginas.PageCount(), 1);
    EXPECT_EQ(paginas.pages[0].TextOf(QStringLiteral("QRDBText1")), QString());
}

TEST_F(ReciboCheque, TitlesOfTwoPayeesGiveTwoReceiptsOfOneCheque)
{
    // Moving payment 9103 to cheque 9101 makes one cheque pay two suppliers, the case in which a
    // single receipt would name the wrong receiver for part of the money.
    executa(QStringLiteral(
        "UPDATE ZELVA_FIN.MOVIMENTO_BANCARIO SET DOCUMENTO = '1001' WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 9101;\n"
        "UPDATE ZELVA_FIN.PAGAMENTO_TITULO SET SEQUENCIAL_MOVIMENTO_BANCARIO = 9101 WHERE ID_PAGAMENTO_TITULO = 9103;"));
    lista({9101});
    TF_Recibo_Cheque recibo;
    recibo.AbreRecibos(9101, 1);
    ASSERT_EQ(recibo.Q_Recibo.RecordCount(), 2);
    QStringList nomes;
    for (recibo.Q_Recibo.First(); !recibo.Q_Recibo.Eof(); recibo.Q_Recibo.Next()) {
        // Both receipts carry the number of the one cheque that paid them.
        EXPECT_EQ(campo(recibo, "DOCUMENTO"), QStringLiteral("1001"));
        nomes << campo(recibo, "RAZAO_SOCIAL");
    }
    // Sorted before comparing, so the test does not depend on the order in which the receipts
    // come.
    nomes.sort();
    EXPECT_EQ(nomes, (QStringList{QStringLiteral("Frigorífico Boi Gordo Ltda"), QStringLiteral("Transportes Rápido Sul Ltda")}));
}

TEST_F(ReciboCheque, AChequeWithoutTitlesIsReceivedByItsPayee)
{
    lista({9102});
    TF_Recibo_Cheque recibo;
    recibo.AbreRecibos(9101, 1);
    ASSERT_EQ(recibo.Q_Recibo.RecordCount(), 1);
    // With no title there is no supplier to take the data from: the name comes from the cheque's
    // payee, and address and tax number stay null.
    EXPECT_EQ(campo(recibo, "RAZAO_SOCIAL"), QStringLiteral("Posto Estrada Real Ltda"));
    EXPECT_TRUE(recibo.Q_Recibo.FieldByName(QStringLiteral("ENDERECO")).IsNull());
    EXPECT_TRUE(recibo.Q_Recibo.FieldByName(QStringLiteral("CGC")).IsNull());
    EXPECT_DOUBLE_EQ(numero(recibo, "VALOR_LIQUIDO"), 320.00);
}

TEST_F(ReciboCheque, TitlesWithoutABankAreLeftOutWhenABankIsRequired)
{
    // Title 9102 is the one of 850,00. Without the company's rule it still counts, and the sum
    // stays at 1.850,00.
    executa(QStringLiteral("UPDATE ZELVA_FIN.TITULO_PAGAR SET CODIGO_BANCO = NULL WHERE SEQUENCIAL_TITULO_PAGAR = 9102;"));
    lista({9101});
    TF_Recibo_Cheque recibo;
    recibo.AbreRecibos(9101, 1);
    EXPECT_DOUBLE_EQ(numero(recibo, "VALOR_LIQUIDO"), 1850.00);
    executa(QStringLiteral("UPDATE ZELVA.CONFIG_ZELVA SET OBRIGATORIO_BANCO_PAGAR = 1;"));
    // The same object is opened again and follows the changed setting: the title without a bank
    // drops out and 1.000,00 is left.
    recibo.AbreRecibos(9101, 1);
    ASSERT_EQ(recibo.Q_Recibo.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(numero(recibo, "VALOR_LIQUIDO"), 1000.00);
}

// Two receipts a page: three take two pages, as pdftoppm reads the PDF.
TEST_F(ReciboCheque, ThreeReceiptsTakeTwoPages)
{
    lista({9101, 9102, 9103});
    TF_Recibo_Cheque recibo;
    recibo.AbreRecibos(9101, 1);
    ASSERT_EQ(recibo.Q_Recibo.RecordCount(), 3);
    const PreparedReport paginas = recibo.Prepare();
    ASSERT_EQ(paginas.PageCount(), 2);
    // This field occurs once in a receipt, so counting it counts the receipts: two on the first
    // page, one on the second.
    EXPECT_EQ(paginas.pages[0].FindAll(QStringLiteral("QRDBText13")).size(), 2u);
    EXPECT_EQ(paginas.pages[1].FindAll(QStringLiteral("QRDBText13")).size(), 1u);

    // Setting the variable to a folder keeps the PDF and the images for viewing. Otherwise they go
    // to the temporary folder, which is removed with the fixture.
    const QByteArray pasta = qgetenv("ZELVA_REPORT_OUT");
    const QString saida = pasta.isEmpty() ? dir.path() : QString::fromLocal8Bit(pasta);
    const QString pdf = saida + QStringLiteral("/recibos.pdf");
    recibo.ExportToPdf(pdf);
    ASSERT_TRUE(QFile::exists(pdf));
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    // Skipped this late on purpose of order: the page counts and the export above are checked even
    // where the tool is not installed.
    if (pdftoppm.isEmpty())
        GTEST_SKIP() << "pdftoppm is not installed";
    QProcess processo;
    processo.start(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), pdf,
                              saida + QStringLiteral("/recibos")});
    // Waits up to 60 seconds; the result is also false when the program could not be started.
    ASSERT_TRUE(processo.waitForFinished(60000));
    ASSERT_EQ(processo.exitCode(), 0) << processo.readAllStandardError().toStdString();
    // The tool writes one image for each page, named after the prefix with the page number added,
    // so two files mean two pages.
    EXPECT_EQ(QDir(saida).entryList({QStringLiteral("recibos-*.png")}).size(), 2);
}

TEST_F(ReciboCheque, PrintingAsksForThePrinterOnceAndPrintsOnTheOneChosen)
{
    const QString pdf = dir.filePath(QStringLiteral("impressos.pdf"));
    TF_Relatorio_Recibo dialogo({9101, 9102, 9103}, 9101);
    // Plays the user choosing a printer: the printer of the dialog is turned into a PDF file, so
    // the file appears only if the receipts are printed on the printer chosen there. One answer is
    // queued for three receipts. The path is captured by copy because the responder outlives this
    // local variable.
    responder.expectForm(QStringLiteral("PrintDialog1"), [pdf](QDialog& d) {
        QPrinter* impressora = static_cast<QPrintDialog&>(d).printer();
        impressora->setOutputFormat(QPrinter::PdfFormat);
        impressora->setOutputFileName(pdf);
        return mrOk;
    });
    dialogo.B_ImprimeClick(nullptr);
    EXPECT_TRUE(QFile::exists(pdf));
    // The dialog has removed the keys it listed for the receipts.
    EXPECT_EQ(listados(TF_Recibo_Cheque::kChaveRecibos), 0);

    responder.expectForm(QStringLiteral("PrintDialog1"), mrCancel);
    // The file of the first run is deleted before the second click, so finding it again would mean
    // that a cancelled dialog printed.
    QFile::remove(pdf);
    dialogo.B_ImprimeClick(nullptr);
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(ReciboCheque, ThePreviewAsksNothingElse)
{
    TF_Relatorio_Recibo dialogo({9101, 9102, 9103}, 9101);
    int paginas = 0;
    // No printer dialog is scripted, just the preview. The capture is by reference so that the
    // handler can report back; the variable stays 0 if the preview does not open or has no viewer.
    responder.expectForm(QStringLiteral("F_Preview"), [&](QDialog& d) {
        paginas = d.findChild<QObject*>(QStringLiteral("ppViewer1")) ? 1 : 0;
        return mrOk;
    });
    dialogo.B_VisualizaClick(nullptr);
    EXPECT_EQ(paginas, 1);
    EXPECT_EQ(listados(TF_Recibo_Cheque::kChaveRecibos), 0);
}

// The list of a batch: a group per supplier with its sum, and the total.
TEST_F(ReciboCheque, TheIssuedChequeListGroupsBySupplierWithTheirSums)
{
    TF_Rel_Cheque_Emitido relacao;
    relacao.AbreLote({9101, 9102, 9103}, QStringLiteral("Banco Safra S.A."));
    // The batch is listed under the report's own key, and the rows stay there while the report is
    // open.
    EXPECT_EQ(listados(TF_Rel_Cheque_Emitido::kChaveRelacao), 3);
    const PreparedReport paginas = relacao.Prepare();
    ASSERT_EQ(paginas.PageCount(), 1);
    const ReportPage& p = paginas.pages[0];
    EXPECT_EQ(p.TextOf(QStringLiteral("QRLabel1")), QStringLiteral("Relação Cheques Emitidos"));
    EXPECT_EQ(p.TextOf(QStringLiteral("QRLabel_Banco")), QStringLiteral("Banco: Banco Safra S.A."));
    QStringList fornecedores;
    for (const ReportItem* i : p.FindAll(QStringLiteral("QRDBText1")))
        fornecedores << i->text;
    // The cheque without titles comes first, ahead of the suppliers, so the order is not
    // alphabetical over all the names.
    EXPECT_EQ(fornecedores, (QStringList{QStringLiteral("Posto Estrada Real Ltda"), QStringLiteral("Frigorífico Boi Gordo Ltda"),
                                         QStringLiteral("Transportes Rápido Sul Ltda")}));
    QStringList somas;
    for (const ReportItem* i : p.FindAll(QStringLiteral("QRLabel_TotalGrupo")))
        somas << i->text;
    // In the same order as the names above, so each sum can be matched with its group; together
    // they give the total of 9.595,90.
    EXPECT_EQ(somas, (QStringList{QStringLiteral("320,00"), QStringLiteral("1.850,00"), QStringLiteral("7.425,90")}));
    EXPECT_EQ(p.TextOf(QStringLiteral("QRLabel_Total")), QStringLiteral("9.595,90"));
    QStringList valores;
    for (const ReportItem* i : p.FindAll(QStringLiteral("QRDBText8")))
        valores << i->text;
    // One line for each title paid: the cheque of 1.850,00 appears as 1.000,00 and 850,00, while
    // the one without titles has a line with its own amount.
    EXPECT_EQ(valores, (QStringList{QStringLiteral("320,00"), QStringLiteral("1.000,00"), QStringLiteral("850,00"),
                                    QStringLiteral("7.425,90")}));
}

TEST_F(ReciboCheque, TheListLeavesNothingListedWhenItGoes)
{
    {
        // The inner block ends the report's life before the count, because it is the destructor
        // that clears the rows.
        TF_Rel_Cheque_Emitido relacao;
        relacao.AbreLote({9101}, QStringLiteral("Banco Safra S.A."));
    }
    EXPECT_EQ(listados(TF_Rel_Cheque_Emitido::kChaveRelacao), 0);
}

}  // namespace
