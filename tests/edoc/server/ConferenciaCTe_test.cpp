/*
 * Checks the texts that the CT-e check report puts on its prepared pages, read back from a demo
 * database. The documents to print are not passed as arguments: a test leaves their ids in the
 * clause table under key 5, builds TRelatorioConferenciaCTe and calls Prepare. The assertions then
 * collect the texts of one named element over the whole report and compare them in printing order.
 * The page counter belongs to the caller and is advanced through a reference, so the caller
 * decides which reports share it.
 */
#include <gtest/gtest.h>

#include "edoc/server/ConferenciaCTe.h"
#include "frame/SqlRoutines.h"
#include "platform/database/Database.h"
#include "platform/report/PreparedReport.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

// The check report of the demo's CT-e 7461 (4461, substituting 7463), 7462
// (4462) and 7463 (4463); 7463 is carried by a subcontractor.
class ConferenciaCTe : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Neither the clause routines nor the report takes a connection, so the database object
        // must hold the test one before any of them runs.
        database.SetHandle(&tdb.connection());
        tdb.connection().runScript(QStringLiteral(
            "UPDATE ZELVA_FIS.CTE SET SUBCONTRATADO_ID_ENTIDADE ="
            "       (SELECT ID_ENTIDADE FROM ZELVA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = 9660) WHERE ID_CTE = 7463;"
            "COMMIT;"));
        // Clearing key 5 first keeps leftover ids from adding documents to the report.
        LimpaClausulaIn(5);
        for (const int cte : {7461, 7462, 7463})
            InsereClausulaIn(5, cte);
    }

    // The texts an element printed, page after page, in their order.
    static QStringList textos(const PreparedReport& r, const QString& elemento)
    {
        // A column that is blank for a document still adds an empty string, while an element that
        // was not printed adds nothing. The size of the list therefore counts the printed
        // occurrences.
        QStringList lista;
        for (const ReportPage& pagina : r.pages)
            for (const ReportItem* item : pagina.FindAll(elemento))
                lista << item->text;
        return lista;
    }

    // Declared before the database object, which holds a pointer to its connection, so that it is
    // destroyed after it.
    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
};

TEST_F(ConferenciaCTe, EachCTePrintsItsOwnCarrier)
{
    int pagina = 0;
    TRelatorioConferenciaCTe relatorio(false, pagina);
    const PreparedReport r = relatorio.Prepare();
    EXPECT_EQ(textos(r, QStringLiteral("ppDBNUMERO_DOCUMENTO")),
              (QStringList{QStringLiteral("4461"), QStringLiteral("4462"), QStringLiteral("4463")}));
    const QStringList transportadores = textos(r, QStringLiteral("ppDBTRANSPORTADOR"));
    // Stops here on a wrong count, since the lines below index the list.
    ASSERT_EQ(transportadores.size(), 3);
    EXPECT_EQ(transportadores[1], transportadores[0]);
    EXPECT_EQ(transportadores[2], QStringLiteral("TRANSPORTADORA CERRADO FRIO LTDA"));
    EXPECT_NE(transportadores[1], transportadores[2]);
    // The third document shares its plate with the first and its driver with the second, so a
    // value carried over from the previous document would show.
    EXPECT_EQ(textos(r, QStringLiteral("ppDBPLACA")),
              (QStringList{QStringLiteral("ABC1D23"), QStringLiteral("QRS6T78"), QStringLiteral("ABC1D23")}));
    EXPECT_EQ(textos(r, QStringLiteral("ppDBCPF_MOTORISTA")),
              (QStringList{QStringLiteral("111.222.333-96"), QStringLiteral("987.654.321-00"),
                           QStringLiteral("987.654.321-00")}));
}

TEST_F(ConferenciaCTe, TheValuesPrintInTheirDisplayFormats)
{
    int pagina = 0;
    TRelatorioConferenciaCTe relatorio(false, pagina);
    const PreparedReport r = relatorio.Prepare();
    struct Caso {
        const char* coluna;
        QStringList valores;  // of 4461, 4462 and 4463
    };
    // For 4462 the base is the service value less 10 %: 1.875,40 x 0,90 = 1.687,86, and 12 % of
    // that is 202,54. The substituted value of 4461 equals the service total of 4463, the document
    // it replaces.
    const Caso casos[] = {
        {"VALOR_TOTAL_CARGA", {"48.600,00", "31.250,00", "48.600,00"}},
        {"VALOR_PREST_SERVICO_TOTAL", {"2.350,00", "1.875,40", "2.350,00"}},
        {"ICMS_BASE_CALCULO", {"", "1.687,86", "2.350,00"}},
        {"ICMS_ALIQUOTA", {"", "12,00", "12,00"}},
        {"ICMS_ALIQUOTA_REDUCAO", {"", "10,00", ""}},
        {"ICMS_VALOR", {"", "202,54", "282,00"}},
        {"CTESUB_VALOR_DOCUMENTO", {"2.350,00", "", ""}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(textos(r, QStringLiteral("ppDB") + QString::fromLatin1(c.coluna)), c.valores) << c.coluna;
}

// 4463 carries an NF-e by its key, a note of model 01 and a declaration:
// the key prints for the first, the description and CPF for the others.
// Its service has two components, listed after its documents.
TEST_F(ConferenciaCTe, DocumentsWithoutAKeyShowTheirDescriptionAndEachCTeItsComponents)
{
    // Replaces the three documents of SetUp, so that every text below belongs to 7463.
    LimpaClausulaIn(5);
    InsereClausulaIn(5, 7463);
    int pagina = 0;
    TRelatorioConferenciaCTe relatorio(false, pagina);
    const PreparedReport r = relatorio.Prepare();
    EXPECT_EQ(textos(r, QStringLiteral("ppDBCHAVE_DOCUMENTO")),
              QStringList{QStringLiteral("35261221333444000150550010000123451000123454")});
    EXPECT_EQ(textos(r, QStringLiteral("ppDBNUMERO_DOCUMENTO_CARGA")).size(), 3);
    EXPECT_EQ(textos(r, QStringLiteral("ppDBCPF_DOCUMENTO")).size(), 2);
    // Names and values are two separate memos whose lines match by position: 2.200,00 and 150,00
    // add up to the service total of 2.350,00.
    EXPECT_EQ(textos(r, QStringLiteral("ppMemoComponente")),
              QStringList{QStringLiteral("FRETE PESO REFRIGERADO\nPEDAGIO")});
    EXPECT_EQ(textos(r, QStringLiteral("ppMemoValorComponente")), QStringList{QStringLiteral("2.200,00\n150,00")});
}

// The screen's counter numbers the pages across the reports until the
// preview resets it.
TEST_F(ConferenciaCTe, ThePageCounterGoesOnUntilReset)
{
    // A single document keeps each report to one page, so the counter moves by one per report.
    LimpaClausulaIn(5);
    InsereClausulaIn(5, 7462);
    int pagina = 0;
    // The report object is new on each turn, so the second label can go on to 2 only through the
    // shared variable.
    for (const char* esperado : {"1/1", "1/2"}) {
        TRelatorioConferenciaCTe relatorio(false, pagina);
        EXPECT_EQ(textos(relatorio.Prepare(), QStringLiteral("ppLabelPagina")),
                  QStringList{QString::fromLatin1(esperado)});
    }
    pagina = 0;
    TRelatorioConferenciaCTe depois(false, pagina);
    EXPECT_EQ(textos(depois.Prepare(), QStringLiteral("ppLabelPagina")), QStringList{QStringLiteral("1/1")});
}

}  // namespace
}  // namespace zelva::edoc
