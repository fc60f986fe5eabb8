/*
 * Runs the rejection report of a Pagfor remittance against a test database seeded with refused
 * titles, with a scripted responder answering the viewer in place of a user. Several tests go
 * through mostra(), which arms the responder, calls MostraRelatorioLogRemessa and copies the
 * prepared pages out of the viewer. linhas() then turns those pages back into rows that can be
 * compared with the log. The responder must be armed before the report is shown, because the
 * viewer is answered during that call. Other tests build the report form directly to read its
 * properties or export it.
 */
#include "bankfiles/payment/U_Relatorio_Log_Remessa_Pagfor.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QPointer>
#include <QTemporaryDir>

#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/report/U_Preview.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/TestDatabase.h"

namespace zelva {
namespace {

// Two suppliers, three titles; the log holds what a run refused: a title
// failing two checks, a title of the other supplier, a transfer (title key
// 0, the destination company's code) and a title the database no longer has.
constexpr const char* kLog = R"(
INSERT INTO ZELVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorífico Modelo');
INSERT INTO ZELVA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA, CNPJ_CPF)
    VALUES (501, 'Embalagens São Jorge Ltda', 'J', '12.345.678/0001-99');
INSERT INTO ZELVA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA, CNPJ_CPF)
    VALUES (502, 'João da Silva', 'F', '123.456.789-00');
INSERT INTO ZELVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_TITULO)
    VALUES (9001, 1, 501, 'NF 1234/1');
INSERT INTO ZELVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_TITULO)
    VALUES (9002, 1, 502, 'RPA 77');
INSERT INTO ZELVA_FIN.LOG_REMESSA_PAGFOR (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, OBSERVACAO)
    VALUES (9001, 501, 'Título já está liquidado!');
INSERT INTO ZELVA_FIN.LOG_REMESSA_PAGFOR (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, OBSERVACAO)
    VALUES (9001, 501, 'CNPJ 12.345.678/0001-99 está inválido!');
INSERT INTO ZELVA_FIN.LOG_REMESSA_PAGFOR (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, OBSERVACAO)
    VALUES (9002, 502, 'CPF 123.456.789-00 está inválido!');
INSERT INTO ZELVA_FIN.LOG_REMESSA_PAGFOR (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, OBSERVACAO, DOCUMENTO)
    VALUES (0, 1, 'Modalidade de pagamento inválida ou não preenchida!', 'TRF005/12/2026');
INSERT INTO ZELVA_FIN.LOG_REMESSA_PAGFOR (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, OBSERVACAO)
    VALUES (9999, 501, 'Título já está liquidado!');
)";

// Members are destroyed in reverse order: scope, built from responder, goes before it, and
// database goes before tdb, whose connection it was given. Keep that order when adding members.
class RelatorioLogRemessa : public ::testing::Test {
public:
    void SetUp() override { database.SetHandle(&tdb.connection()); }
    // Fails a test whose responder ends with something to report and prints what it was; this runs
    // for the tests that never arm it too.
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }

    // Shows the report and keeps the pages the viewer had.
    PreparedReport mostra(QWidget* owner)
    {
        // Filled through the lambda's reference capture, so the pages outlive the form they are
        // copied from. The cast to a reference throws std::bad_cast if the form shown is not a
        // TF_Preview.
        PreparedReport seen;
        responder.expectForm(QStringLiteral("F_Preview"), [&seen](QDialog& form) {
            seen = dynamic_cast<TF_Preview&>(form).Pages();
            return mrOk;
        });
        // The company is passed in capitals while the seeded EMPRESA row has it in mixed case, so
        // a header that took the name from the table would not match.
        MostraRelatorioLogRemessa(owner, QStringLiteral("FRIGORÍFICO MODELO"), QStringLiteral("14/12/2026"),
                                  QStringLiteral("12"));
        return seen;
    }

    // The detail lines: the five texts of each print of the detail band.
    static std::vector<QStringList> linhas(const PreparedReport& pages)
    {
        // Items of one print share a bandTop, so a change of it starts a new row: prints at 100
        // and 120 with five items each give two lists of five. This needs the items of a print to
        // stand together in page.items.
        std::vector<QStringList> lines;
        for (const ReportPage& page : pages.pages) {
            // The list and the top start afresh on each page: a band can stand at the same height
            // on two pages, and a list kept across them would join two rows.
            QStringList line;
            double top = -1;
            for (const ReportItem& item : page.items) {
                if (item.band != QLatin1String("QRBand5"))
                    continue;
                // At the first detail item of a page top is still -1 but nothing has been
                // gathered, so the isEmpty test keeps an empty row out.
                if (item.bandTop != top && !line.isEmpty()) {
                    lines.push_back(line);
                    line.clear();
                }
                top = item.bandTop;
                line << item.text;
            }
            // The last print of a page has no later item to close it and is stored here; without
            // this a page with one row would give none.
            if (!line.isEmpty())
                lines.push_back(line);
        }
        return lines;
    }

    test::TestDatabase tdb{QString::fromUtf8(kLog)};
    TDatabase database{QStringLiteral("Data_Base")};
    ScriptedResponder responder;
    DialogResponderScope scope{responder};
};

TEST_F(RelatorioLogRemessa, OneLinePerLogRow)
{
    QDialog owner;
    const PreparedReport pages = mostra(&owner);
    ASSERT_EQ(pages.PageCount(), 1);
    // Title 9999 expects an empty supplier name although supplier 501 exists: the name is reached
    // through the title, while the code printed is the log's own. Title 9001 failed two checks and
    // so takes two rows.
    const std::vector<QStringList> expected = {
        {"9001", "NF 1234/1", "501", "Embalagens São Jorge Ltda", "Título já está liquidado!"},
        {"9001", "NF 1234/1", "501", "Embalagens São Jorge Ltda", "CNPJ 12.345.678/0001-99 está inválido!"},
        {"9002", "RPA 77", "502", "João da Silva", "CPF 123.456.789-00 está inválido!"},
        // A transfer has no title: its document stands for the number.
        {"0", "TRF005/12/2026", "1", "", "Modalidade de pagamento inválida ou não preenchida!"},
        // Nor has a title that is gone.
        {"9999", "", "501", "", "Título já está liquidado!"},
    };
    std::vector<QStringList> lines = linhas(pages);
    // The log keeps no order; the report prints in the order it reads.
    const auto byText = [](const QStringList& a, const QStringList& b) { return a.join('|') < b.join('|'); };
    // Both lists are sorted by the same key, the five texts joined, so equal rows meet at the same
    // index. The title key alone would not do, as 9001 stands in two rows.
    std::sort(lines.begin(), lines.end(), byText);
    std::vector<QStringList> sorted = expected;
    std::sort(sorted.begin(), sorted.end(), byText);
    // Has to stop the test on a mismatch, because the loop below indexes lines by the size of
    // sorted.
    ASSERT_EQ(lines.size(), sorted.size());
    for (std::size_t i = 0; i < sorted.size(); ++i)
        EXPECT_EQ(lines[i], sorted[i]) << sorted[i].join('|').toStdString();
}

TEST_F(RelatorioLogRemessa, HeaderNamesTheRefusedBatch)
{
    // No owner is passed, so the report has to work without a parent form as well.
    const PreparedReport pages = mostra(nullptr);
    ASSERT_GE(pages.PageCount(), 1);
    const ReportPage& page = pages.pages[0];
    EXPECT_EQ(page.TextOf(QStringLiteral("QRLabel1")), QStringLiteral("Inconsistências Arquivo Remessa Pag-For"));
    EXPECT_EQ(page.TextOf(QStringLiteral("QRLabel2")), QStringLiteral("Empresa: FRIGORÍFICO MODELO"));
    EXPECT_EQ(page.TextOf(QStringLiteral("QRLabel3")), QStringLiteral("Data Pagamento: 14/12/2026"));
    EXPECT_EQ(page.TextOf(QStringLiteral("QRLabel11")), QStringLiteral("Número Pagamento: 12"));
    // The band's first three texts are skipped and the rest must be exactly these four headings,
    // so a further one would fail too.
    EXPECT_EQ(page.Texts(QStringLiteral("QRBand3")).mid(3),
              (QStringList{"Chave", "Título", "Fornecedor", "Observação"}));
    EXPECT_EQ(page.TextOf(QStringLiteral("QRSysData2")), QStringLiteral("1"));
}

TEST_F(RelatorioLogRemessa, SupplierCodeIsRightAligned)
{
    // Neither the viewer nor the query is opened here: the settings checked are those the form has
    // once constructed.
    TF_Relatorio_Log_Remessa_Pagfor report;
    EXPECT_EQ(report.QRDBText3.DataField, QStringLiteral("CODIGO_FORNECEDOR"));
    EXPECT_EQ(report.QRDBText3.Alignment, taRightJustify);
    EXPECT_EQ(report.objectName(), QStringLiteral("F_Relatorio_Log_Remessa_Pagfor"));
}

TEST_F(RelatorioLogRemessa, FromTheBatchQuery)
{
    TQuery Q_Pagamento;
    // One row from DUAL serves as the batch. The date is a real DATE and the number is numeric, so
    // this overload has to turn them into the texts 14/12/2026 and 12 itself.
    Q_Pagamento.SQL.Add(QStringLiteral("SELECT 'FRIGORÍFICO MODELO' RAZAO_SOCIAL_EMPRESA,"));
    Q_Pagamento.SQL.Add(QStringLiteral("       TO_DATE('14/12/2026', 'DD/MM/YYYY') DATA_PAGAMENTO, 12 SEQUENCIAL_PAGAMENTO"));
    Q_Pagamento.SQL.Add(QStringLiteral("  FROM DUAL"));
    Q_Pagamento.Open();
    PreparedReport seen;
    responder.expectForm(QStringLiteral("F_Preview"), [&seen](QDialog& form) {
        seen = dynamic_cast<TF_Preview&>(form).Pages();
        return mrOk;
    });
    MostraRelatorioLogRemessa(nullptr, Q_Pagamento);
    ASSERT_EQ(seen.PageCount(), 1);
    EXPECT_EQ(seen.pages[0].TextOf(QStringLiteral("QRLabel3")), QStringLiteral("Data Pagamento: 14/12/2026"));
    EXPECT_EQ(seen.pages[0].TextOf(QStringLiteral("QRLabel11")), QStringLiteral("Número Pagamento: 12"));
}

// limits

TEST_F(RelatorioLogRemessa, ManyRejectionsRunOverPages)
{
    QString script;
    // These 120 rows are alike, and with the 5 of kLog they must give 125 lines, so the report may
    // not merge duplicates.
    for (int i = 0; i < 120; ++i)
        script += QStringLiteral("INSERT INTO ZELVA_FIN.LOG_REMESSA_PAGFOR (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, "
                                 "OBSERVACAO) VALUES (9002, 502, 'Modalidade de pagamento inválida ou não preenchida!');\n");
    tdb.connection().runScript(script);
    const PreparedReport pages = mostra(nullptr);
    ASSERT_GE(pages.PageCount(), 2);
    EXPECT_EQ(linhas(pages).size(), 125u);
    for (int p = 0; p < pages.PageCount(); ++p) {
        const ReportPage& page = pages.pages[std::size_t(p)];
        // Printed page numbers count from 1 and the vector from 0: pages[0] shows 1, pages[1]
        // shows 2.
        EXPECT_EQ(page.TextOf(QStringLiteral("QRSysData2")), QString::number(p + 1));
        EXPECT_EQ(page.TextOf(QStringLiteral("QRLabel2")), QStringLiteral("Empresa: FRIGORÍFICO MODELO"))
            << "page " << p + 1 << " names the batch too";
    }
}

TEST_F(RelatorioLogRemessa, LongObservationWrapsInsideItsColumn)
{
    // Goes into the script between single quotes as it is, so it must not contain one.
    const QString longa = QStringLiteral("Linha digitável 23790.12345 60000.000003 00000.000000 1 99990000012345 não "
                                         "confere com o código de barras informado no título!");
    // The log is emptied first, so that the one observation on the page is the long one and Find
    // has no other to return.
    tdb.connection().runScript(QStringLiteral("DELETE ZELVA_FIN.LOG_REMESSA_PAGFOR;\n"
                                              "INSERT INTO ZELVA_FIN.LOG_REMESSA_PAGFOR (SEQUENCIAL_TITULO_PAGAR, "
                                              "CODIGO_FORNECEDOR, OBSERVACAO) VALUES (9001, 501, '")
                               + longa + QStringLiteral("');\n"));
    const PreparedReport pages = mostra(nullptr);
    const ReportItem* observacao = pages.pages.at(0).Find(QStringLiteral("QRDBText5"));
    ASSERT_TRUE(observacao);
    EXPECT_EQ(observacao->text, longa);
    // The text is kept whole, so its extra length must show as height and not as a rect running
    // past the page.
    EXPECT_GT(observacao->rect.height(), 14);
    EXPECT_LE(observacao->rect.right(), pages.width);
}

TEST_F(RelatorioLogRemessa, EmptyLogShowsTheFrame)
{
    tdb.connection().runScript(QStringLiteral("DELETE ZELVA_FIN.LOG_REMESSA_PAGFOR;"));
    // With no row to print, the viewer must still receive one page.
    const PreparedReport pages = mostra(nullptr);
    ASSERT_EQ(pages.PageCount(), 1);
    EXPECT_TRUE(linhas(pages).empty());
}

// failures

TEST_F(RelatorioLogRemessa, AFailingViewerFreesTheReport)
{
    // The owner outlives the failing call, so a report or viewer left behind by the exception
    // would still be found among its children.
    QDialog owner;
    responder.expectForm(QStringLiteral("F_Preview"),
                         [](QDialog&) -> TModalResult { throw Exception(QStringLiteral("sem vídeo")); });
    EXPECT_THROW(MostraRelatorioLogRemessa(&owner, QStringLiteral("X"), QStringLiteral("14/12/2026"), QStringLiteral("1")),
                 Exception);
    EXPECT_TRUE(owner.findChildren<TQuickRep*>().isEmpty());
    EXPECT_TRUE(owner.findChildren<QDialog*>().isEmpty());
}

TEST_F(RelatorioLogRemessa, ReportIsFreedAfterTheViewerCloses)
{
    QDialog owner;
    // A QPointer turns null when its object is destroyed, so it can be read after the call, where
    // a raw pointer would dangle.
    QPointer<QObject> report;
    responder.expectForm(QStringLiteral("F_Preview"), [&](QDialog&) {
        // Looked up while the viewer is open, since the report does not outlast the call.
        report = owner.findChild<TQuickRep*>(QStringLiteral("F_Relatorio_Log_Remessa_Pagfor"));
        return mrOk;
    });
    MostraRelatorioLogRemessa(&owner, QStringLiteral("X"), QStringLiteral("14/12/2026"), QStringLiteral("1"));
    EXPECT_TRUE(report.isNull()) << "owned by the sending form while shown, freed after";
    EXPECT_TRUE(owner.findChildren<TQuickRep*>().isEmpty());
}

// Writes the report where a person can look at it (ZELVA_REPORT_OUT=folder).
TEST_F(RelatorioLogRemessa, WritesAPdfToLookAt)
{
    // Unset or empty selects the temporary folder, which is removed with the PDF when the test
    // ends; in a named folder the file stays.
    const QByteArray folder = qgetenv("ZELVA_REPORT_OUT");
    QTemporaryDir dir;
    const QString path = (folder.isEmpty() ? dir.path() : QString::fromLocal8Bit(folder))
                         + QStringLiteral("/rejeicoes.pdf");
    TF_Relatorio_Log_Remessa_Pagfor report;
    // MostraRelatorioLogRemessa is not called here, so the captions are set and the query is
    // opened by hand before the export.
    report.QRLabel2.Caption = QStringLiteral("Empresa: FRIGORÍFICO MODELO");
    report.QRLabel3.Caption = QStringLiteral("Data Pagamento: 14/12/2026");
    report.QRLabel11.Caption = QStringLiteral("Número Pagamento: 12");
    report.Q_Relatorio.Open();
    report.ExportToPdf(path);
    EXPECT_TRUE(QFile::exists(path));
}

}  // namespace
}  // namespace zelva
