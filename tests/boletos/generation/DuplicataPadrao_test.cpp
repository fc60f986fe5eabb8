/*
 * Checks the printed duplicata from a list of note numbers to report pages and to a PDF file. The
 * fixture puts the notes in the IN list under key 8, opens the report's query and prepares the
 * report, and the tests read the prepared pages by item name. The PDF checks call
 * GravaDuplicataPadraoPDF instead, which takes the notes itself and returns a page count. Each
 * test has a database of its own.
 */
#include "boletos/generation/DuplicataPadrao.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "frame/SqlRoutines.h"
#include "platform/database/Database.h"
#include "platform/office/PdfMerge.h"
#include "platform/report/ReportPages.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

using namespace zelva;
using namespace zelva::boletos;

namespace {

class DuplicataPadrao : public ::testing::Test {
protected:
    DuplicataPadrao() { database.SetHandle(&tdb.connection()); }

    // The prepared duplicatas of the notes.
    PreparedReport paginas(const QList<qint64>& notas)
    {
        // Emptied first, so that a second call within one test does not print the notes of the
        // first as well.
        LimpaClausulaIn(8);
        for (const qint64 nota : notas)
            InsereClausulaIn(8, QVariant(double(nota)));
        TDuplicataPadrao duplicata;
        // The query is open while the report is prepared, since its rows become the pages. The
        // result is returned by value and outlives both the form and the query.
        duplicata.Q_Duplicata.Open();
        PreparedReport preparado = duplicata.ppRpDuplicata.Prepare();
        duplicata.Q_Duplicata.Close();
        return preparado;
    }

    // Declared before database, so it is built first and destroyed last, and the handle set in the
    // constructor stays valid for as long as database exists.
    test::TestDatabase tdb{QString(), true};
    TDatabase database;
};

// The demo's notes: 7001 with its own titles at their value, 7002 whose
// titles hang on its order, each at the note's total. A page per title,
// by payer, note and due date, the bill twice.
TEST_F(DuplicataPadrao, APagePerTitleWithTwoCopies)
{
    const PreparedReport r = paginas({7001, 7002});
    ASSERT_EQ(r.PageCount(), 4);
    EXPECT_NEAR(r.width / kReportUnitsPerMm, 210, 0.5);
    EXPECT_NEAR(r.height / kReportUnitsPerMm, 297, 0.5);
    EXPECT_FALSE(r.landscape);
    // In page order, which is not the order of the notes passed in: Maria sorts before Mercado, so
    // both titles of 7002 come ahead of those of 7001.
    const struct {
        const char* sacado;
        const char* duplicata;
        const char* valor;
        const char* extenso;
        const char* vencimento;
        const char* desconto;
        const char* empresa;
    } esperado[] = {
        {"Maria Aparecida Souza", "027002/1", "3.150,00", "**três mil cento e cinquenta reais**", "11/01/2027", "",
         "Indústria de Alimentos Serra Azul S.A."},
        {"Maria Aparecida Souza", "027002/2", "3.150,00", "**três mil cento e cinquenta reais**", "10/02/2027", "",
         "Indústria de Alimentos Serra Azul S.A."},
        {"Mercado Bom Preço Ltda", "017001/1", "1.530,75", "**mil quinhentos e trinta reais e setenta e cinco centavos**",
         "11/01/2027", "15,30", "Comercial Ipê Amarelo Ltda"},
        {"Mercado Bom Preço Ltda", "017001/2", "1.530,75", "**mil quinhentos e trinta reais e setenta e cinco centavos**",
         "09/02/2027", "", "Comercial Ipê Amarelo Ltda"},
    };
    for (int p = 0; p < r.PageCount(); ++p) {
        const ReportPage& pagina = r.pages[std::size_t(p)];
        const auto& e = esperado[p];
        SCOPED_TRACE(e.duplicata);
        for (const char* via : {"_1", "_2"}) {
            // Items of the two copies differ only in their suffix: campo("SACADO") reads SACADO_1
            // in the first pass and SACADO_2 in the second.
            const auto campo = [&](const char* nome) { return pagina.TextOf(QLatin1String(nome) + QLatin1String(via)); };
            EXPECT_EQ(campo("SACADO"), QString::fromUtf8(e.sacado));
            EXPECT_EQ(campo("NUMERO_DUPLICATA"), QLatin1String(e.duplicata));
            EXPECT_EQ(campo("VALOR_DUPLICATA"), QLatin1String(e.valor));
            EXPECT_EQ(campo("VALOR_EXTENSO"), QString::fromUtf8(e.extenso));
            EXPECT_EQ(campo("DATA_VENCIMENTO"), QLatin1String(e.vencimento));
            EXPECT_EQ(campo("DESCONTO"), QLatin1String(e.desconto)) << "a title without discount: labels alone";
            EXPECT_EQ(campo("EMPRESA"), QString::fromUtf8(e.empresa));
            EXPECT_EQ(campo("RotuloDesconto"), QStringLiteral("Desconto de "));
            EXPECT_TRUE(campo("MENSAGEM").endsWith(QString::fromUtf8(e.empresa) + QStringLiteral("., ou à sua ordem na praça "
                                                                                           "e vencimento acima indicados.")));
        }
        EXPECT_EQ(pagina.TextOf(QStringLiteral("RotuloVia_1")), QStringLiteral("1ª Via"));
        EXPECT_EQ(pagina.TextOf(QStringLiteral("RotuloVia_2")), QStringLiteral("2ª Via"));
        const ReportItem* primeira = pagina.Find(QStringLiteral("Moldura_1"));
        const ReportItem* segunda = pagina.Find(QStringLiteral("Moldura_2"));
        ASSERT_TRUE(primeira && segunda);
        // The second frame starts 141 mm below the first; at 133.6 mm high that leaves 7.4 mm
        // between the copies, and together they span 274.6 mm of the 297 mm page.
        EXPECT_NEAR((segunda->rect.top() - primeira->rect.top()) / kReportUnitsPerMm, 141.0, 0.1);
        EXPECT_NEAR(primeira->rect.width() / kReportUnitsPerMm, 197.3, 0.1);
        EXPECT_NEAR(primeira->rect.height() / kReportUnitsPerMm, 133.6, 0.1);
    }
    // First page of note 7001. Its invoice value is the sum of its two titles, 2 x 1.530,75 =
    // 3.061,50, while VALOR_DUPLICATA holds one title's share.
    const ReportPage& mercado = r.pages[2];
    EXPECT_EQ(mercado.TextOf(QStringLiteral("CNPJ_1")), QStringLiteral("12.345.678/0001-95"));
    EXPECT_EQ(mercado.TextOf(QStringLiteral("VALOR_FATURA_1")), QStringLiteral("3.061,50"));
    EXPECT_EQ(mercado.TextOf(QStringLiteral("NUMERO_FATURA_1")), QStringLiteral("17001"));
    EXPECT_EQ(mercado.TextOf(QStringLiteral("DATA_EMISSAO_1")), QStringLiteral("10/12/2026"));
    EXPECT_EQ(mercado.TextOf(QStringLiteral("DATA_DESCONTO_1")), QStringLiteral("05/01/2027"));
    EXPECT_EQ(mercado.TextOf(QStringLiteral("CIDADE_FONE_EMPRESA_1")),
              QStringLiteral("São Paulo-SP             Fone (11) 3222-1000"));
    EXPECT_EQ(mercado.TextOf(QStringLiteral("CNPJ_INSC_EMPRESA_1")),
              QStringLiteral("Insc. CNPJ: 11.222.333/0001-81             Insc. Est.: 110.042.490.114"));
    EXPECT_EQ(mercado.TextOf(QStringLiteral("PRACA_PAGAMENTO_1")), QStringLiteral("São Paulo"));

    // Pages are saved only when the variable is set. Its value needs a %1, replaced by the page
    // number from 1; without it each page would be saved over the one before.
    const QString png = qEnvironmentVariable("ZELVA_TEST_KEEP_PNG");
    if (!png.isEmpty())
        for (int p = 0; p < r.PageCount(); ++p)
            RenderReportPage(r, p, 100).save(png.arg(p + 1));
}

// A company the user may not work with prints nothing.
TEST_F(DuplicataPadrao, ACompanyNotPermittedGivesNoPage)
{
    // After this row the user ZELVA gets only the company of note 7001: the same two notes give
    // four pages in the test above and two here.
    tdb.connection().runScript(QStringLiteral("INSERT INTO ZELVA.EMPRESA_USUARIO (USUARIO, CODIGO_EMPRESA) VALUES ('ZELVA', 1);\n"
                                              "COMMIT;\n"));
    const PreparedReport r = paginas({7001, 7002});
    ASSERT_EQ(r.PageCount(), 2);
    for (const ReportPage& pagina : r.pages)
        EXPECT_EQ(pagina.TextOf(QStringLiteral("SACADO_1")), QStringLiteral("Mercado Bom Preço Ltda"));
    QTemporaryDir pasta;
    EXPECT_EQ(GravaDuplicataPadraoPDF({7002}, pasta.filePath(QStringLiteral("d.pdf"))), 0);
    EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("d.pdf"))));
}

// The return value is the number of pages, one per title, and agrees with the file's own page
// count. Note 9999 has no title to print, so it gives 0 and no file.
TEST_F(DuplicataPadrao, ThePdfIsWrittenOnlyWithTitles)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("d.pdf"));
    EXPECT_EQ(GravaDuplicataPadraoPDF({7001, 7002}, arquivo), 4);
    EXPECT_EQ(PdfPageCount(arquivo), 4);
    const QString vazio = pasta.filePath(QStringLiteral("vazio.pdf"));
    EXPECT_EQ(GravaDuplicataPadraoPDF({9999}, vazio), 0);
    EXPECT_FALSE(QFile::exists(vazio));
    // Read after the call that wrote nothing, so the list must be empty on that path too and not
    // just after a written file.
    TQuery resto(database);
    resto.SQL.Add(QStringLiteral("SELECT COUNT(*) FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 8"));
    resto.Open();
    EXPECT_EQ(resto.Fields(0).AsInteger(), 0) << "the list is emptied afterwards";
}

}  // namespace
