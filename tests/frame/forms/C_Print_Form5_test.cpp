/*
 * Runs the print form's exports, its export dialog and its preview, and the title click of the
 * consultation form, against a small test database. The fixture opens a query on two titles and
 * binds a one-band report to it; the tests hand that query or report to the form. Answers to
 * messages and dialogs are queued in the responder before the call that shows them, since they are
 * needed while that call is still running. Written files go to a temporary directory and are read
 * back, so the checks rest on file contents and not just on the messages.
 */
#include "frame/forms/C_Print_Form5.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

#include "frame/forms/C_Consult_Form5.h"
#include "frame/reports/U_RelatorioExportar.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/report/Report.h"
#include "platform/shell/FileOpener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/TestDatabase.h"
#include "support/XlsxReader.h"

using namespace zelva;
using zelva::test::readBack;
using zelva::test::TestDatabase;

namespace {

// The rows go in with Beta first, but the fixture's query orders by NOME, so Alfa (0003) comes out
// first. In a sheet, below the heading in row 1, 0003 is therefore in A2 and 0012 in A3.
const char* const kTitulos =
    "CREATE TABLE ZELVA.TITULO_T (CODIGO VARCHAR2(10), NOME VARCHAR2(20), VALOR NUMBER(15,2));\n"
    "INSERT INTO ZELVA.TITULO_T VALUES ('0012', 'Beta', 10.5);\n"
    "INSERT INTO ZELVA.TITULO_T VALUES ('0003', 'Alfa', 7);\n";

const QString kSobrescrever = QStringLiteral("O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?");
const QString kSucesso = QStringLiteral("Relatório exportado com sucesso");
const QString kVisualizar = QStringLiteral("Exportação concluída! \r\nDeseja visualizar a planilha?");

// The pages of a PDF as poppler counts them; -1 when it is no PDF.
int paginasPdf(const QString& path)
{
    // The exit code means something only after the process has finished, so the wait is tested
    // first. A pdfinfo that cannot be started also fails the wait and gives -1.
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {path});
    if (!pdfinfo.waitForFinished() || pdfinfo.exitCode() != 0)
        return -1;
    // "Pages:" has six characters, so mid(6) leaves the padded number: "Pages:   1" gives 1.
    for (const QString& line : QString::fromUtf8(pdfinfo.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

class Exportacao : public ::testing::Test {
protected:
    // The connection has to be in place before the query opens, and the report reads the query
    // that is already open. Two rows in a detail band of height 16 fit on one page, which is the
    // page count the PDF tests expect.
    Exportacao() : tdb(QString::fromUtf8(kTitulos))
    {
        database.SetHandle(&tdb.connection());
        Q_Registro.SQL.Add(QStringLiteral("SELECT CODIGO, NOME, VALOR FROM ZELVA.TITULO_T ORDER BY NOME"));
        Q_Registro.Open();
        report.ReportTitle = QStringLiteral("Títulos");
        report.DataSet = &Q_Registro;
        auto& codigo = report.AddBand(rbDetail, 16, QStringLiteral("Detalhe")).Add<TQRDBText>(QStringLiteral("Codigo"));
        codigo.DataSet = &Q_Registro;
        codigo.DataField = QStringLiteral("CODIGO");
    }
    // A queued answer that was not used fails the test here, so the tests need no check of their
    // own at the end.
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }

    [[nodiscard]] QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    void existente(const QString& file)
    {
        // The text is neither a spreadsheet nor a PDF, so finding it again shows the file was not
        // rewritten. The QFile closes on leaving, which puts the bytes on disk before the export
        // looks.
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("velho");
    }
    [[nodiscard]] static QByteArray conteudo(const QString& file)
    {
        // A file that cannot be opened reads as empty, which still differs from "velho" and fails
        // the comparison.
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Members are destroyed in reverse order: the form goes first and the test database last. Both
    // scopes refer to the object declared just above them, so they must stay below it.
    TestDatabase tdb;
    TDatabase database;
    TQuery Q_Registro;
    TQuickRep report;
    QTemporaryDir dir;
    ScriptedResponder responder;
    DialogResponderScope scope{responder};
    RecordingFileOpener opener;
    FileOpenerScope opening{opener};
    TF_Print_Form5 form;
};

// The code "0012" leaves as the text it is, zeros and all, in both exports
// (the automation's export made it the number 12); the first export takes
// the columns asked for.
TEST_F(Exportacao, TextColumnsStayTextInBothExports)
{
    responder.expectMessage(kSucesso);
    // The 2 limits the sheet to CODIGO and NOME; VALOR would have been column C, whose heading
    // cell C1 must be missing.
    form.exportar_excel(Q_Registro, path("excel.xlsx"), 2);
    const auto excel = readBack(path("excel.xlsx"));
    EXPECT_EQ(excel.cells.at(QStringLiteral("A3")).value, QStringLiteral("0012"));
    EXPECT_EQ(excel.cells.at(QStringLiteral("A3")).type, QStringLiteral("s"));
    EXPECT_EQ(excel.cells.count(QStringLiteral("C1")), 0u) << "two columns asked for";

    responder.expectMessage(kVisualizar, mrNo, QStringLiteral(".:: Processo Concluído ::."));
    form.exportar_excel2(Q_Registro, path("excel2.xlsx"));
    const auto excel2 = readBack(path("excel2.xlsx"));
    EXPECT_EQ(excel2.sheetName, QStringLiteral("Relatório"));
    EXPECT_EQ(excel2.cells.at(QStringLiteral("A3")).value, QStringLiteral("0012"));
    // The cell keeps the plain number 10.5, and the two decimals come from the format alone, which
    // shows it as 10.50.
    EXPECT_EQ(excel2.cells.at(QStringLiteral("C3")).value, QStringLiteral("10.5"));
    EXPECT_EQ(excel2.format(QStringLiteral("C3")), QStringLiteral("#,##0.00"));
    EXPECT_TRUE(opener.opened.isEmpty()) << "No: nothing opened";
}

// An existing file is replaced only when the user agrees; No leaves it as
// it was and tells no success.
TEST_F(Exportacao, AnExistingFileIsReplacedOnlyWhenAgreed)
{
    const QString xlsx = path("x.xlsx");
    const QString pdf = path("x.pdf");
    existente(xlsx);
    existente(pdf);
    // One No for the spreadsheet and one for the PDF, in the order of the calls below.
    responder.expectMessage(kSobrescrever, mrNo).expectMessage(kSobrescrever, mrNo);
    form.exportar_excel(Q_Registro, xlsx, 0);
    form.exportar_pdf(report, pdf);
    EXPECT_EQ(conteudo(xlsx), QByteArray("velho"));
    EXPECT_EQ(conteudo(pdf), QByteArray("velho"));

    responder.expectMessage(kSobrescrever, mrYes).expectMessage(kSucesso);
    form.exportar_pdf(report, pdf);
    // The old text is no PDF and would give -1, so a count of 1 also proves the replacement.
    EXPECT_EQ(paginasPdf(pdf), 1);
}

// After the spreadsheet the desktop opens it when asked; a desktop without
// a program for it gets the warning; a file that cannot be written gets
// the system's message and ends the export.
TEST_F(Exportacao, TheFinishedSpreadsheetOpensWithTheDesktop)
{
    responder.expectMessage(kVisualizar, mrYes);
    form.exportar_excel2(Q_Registro, path("aberta.xlsx"));
    EXPECT_EQ(opener.opened, QStringList{path("aberta.xlsx")});

    // This opener reports failure and takes the place of the fixture's until the test ends.
    RecordingFileOpener semPrograma(false);
    const FileOpenerScope semDesktop(semPrograma);
    responder.expectMessage(kVisualizar, mrYes)
        .expectMessage(QStringLiteral("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\r\nVerifique se "
                                      "algum destes softwares estão instalado!"),
                       mrOk, QStringLiteral(".:: Advertência ::."));
    form.exportar_excel2(Q_Registro, path("fechada.xlsx"));

    // The directory "falta" is not created, so the file cannot be written there.
    responder.expectMessage(QStringLiteral("Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: "
                                           "Office ou OpenOffice."));
    form.exportar_excel2(Q_Registro, path("falta/pasta.xlsx"));
    // The one entry is fechada.xlsx, recorded although opening it failed; the failed export did
    // not reach the opener.
    EXPECT_EQ(semPrograma.opened.size(), 1);
}

// The export dialog: a path is required; "PDF" adds ".pdf" to it, "Excel"
// writes the spreadsheet there.
TEST_F(Exportacao, TheExportDialogWritesTheChosenFormat)
{
    // Three clicks match the three messages queued below: no path yet, then the PDF, then the
    // spreadsheet. The cast to a reference throws if another dialog is shown.
    responder.expectForm(QStringLiteral("F_RelatorioExportar"), [this](QDialog& shown) {
        auto& dialog = dynamic_cast<TF_RelatorioExportar&>(shown);
        EXPECT_EQ(dialog.cxComboFormaExportar->currentText(), QStringLiteral("Excel"));
        EXPECT_EQ(dialog.B_Localiza->text(), QStringLiteral("S&alvar"));
        dialog.B_Localiza->click();
        dialog.caminho->setText(path("relatorio"));
        dialog.cxComboFormaExportar->setCurrentText(QStringLiteral("PDF"));
        dialog.B_Localiza->click();
        dialog.caminho->setText(path("relatorio.xlsx"));
        dialog.cxComboFormaExportar->setCurrentText(QStringLiteral("Excel"));
        dialog.B_Localiza->click();
        return mrOk;
    });
    responder.expectMessage(QStringLiteral("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"))
        .expectMessage(kSucesso)
        .expectMessage(kVisualizar, mrNo);
    form.exportar_relatorio(&Q_Registro, &report, 0);
    EXPECT_EQ(paginasPdf(path("relatorio.pdf")), 1);
    EXPECT_EQ(readBack(path("relatorio.xlsx")).cells.at(QStringLiteral("A2")).value, QStringLiteral("0003"));
}

// The report previews in the viewer; the export and e-mail buttons wait,
// hidden, for a derived screen.
TEST_F(Exportacao, PreviewGoesThroughTheViewer)
{
    // A toolbar shows and hides an embedded widget through its action, so the action's flag is
    // checked and not the button's.
    for (QAction* action : form.ToolBar1->actions()) {
        QWidget* button = form.ToolBar1->widgetForAction(action);
        if (button == form.B_Exportar || button == form.B_Envia) {
            EXPECT_FALSE(action->isVisible()) << button->objectName().toStdString();
        }
    }
    // The part after the dash is the ReportTitle set by the fixture.
    responder.expectForm(QStringLiteral("F_Preview"), [](QDialog& viewer) {
        EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Visualização - Títulos"));
        return mrOk;
    });
    form.Preview(nullptr, report);
}

// A title click orders the grid's query by the column, ascending each time;
// a query without the markers gets them.
TEST_F(Exportacao, ConsultationTitleClickOrdersAscending)
{
    TF_Consult_Form5 consulta;
    TDBGrid grid;
    TQuery q;
    q.SQL.Add(QStringLiteral("SELECT CODIGO, NOME FROM ZELVA.TITULO_T"));
    grid.SetDataSet(&q);
    q.Open();
    consulta.CliqueTitulo(grid.Columns[0]);
    // mid(1) skips the SELECT line. CODIGO 0003 was inserted second, so finding it first shows
    // that the query was reopened with the new order.
    EXPECT_EQ(q.SQL.Lines().mid(1), (QStringList{"/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"CODIGO\""}));
    EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO")).AsString(), QStringLiteral("0003"));
    consulta.CliqueTitulo(grid.Columns[1]);
    // The second click on the same title must neither turn the order round nor add a line: SELECT,
    // two markers and one ORDER BY make 4, and Alfa still comes before Beta.
    consulta.CliqueTitulo(grid.Columns[1]);
    EXPECT_EQ(q.SQL.Lines().last(), QStringLiteral("ORDER BY \"NOME\""));
    EXPECT_EQ(q.SQL.Count(), 4);
    EXPECT_EQ(q.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("Alfa"));
}

}  // namespace
