/*
 * Prints the list of accounting inconsistencies by clicking the form's own print button, and
 * checks the texts and positions that reach a capturing printer. The fixture binds a test
 * database, fixes the clock and answers dialogs by script; linha() inserts rows and imprime()
 * opens the query, prints and returns the prepared pages. Rows must be inserted before imprime()
 * is called, since it opens the query itself.
 */
#include "frame/U_ProcessarContabilizacaoInconsistencia.h"

#include <gtest/gtest.h>

#include <QToolButton>

#include "platform/core/DateTime.h"
#include "platform/database/Database.h"
#include "platform/report/ReportPages.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/TestDatabase.h"
#include "support/CapturaImpressora.h"

namespace zelva {
namespace {

constexpr const char* kRowsInconsistencia = R"(
INSERT INTO ZELVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorífico Modelo');
)";

using zelva::test::CapturaImpressora;

class InconsistenciaImpressa : public ::testing::Test {
public:
    void SetUp() override
    {
        database.SetHandle(&tdb.connection());
        // A TDateTime counts in days, so adding 0.5 makes it noon on 9 March 2026 for the
        // database.
        tdb.state().clock = [] { return EncodeDate(2026, 3, 9) + 0.5; };
    }
    // Runs after each test, so a dialog that departs from the script fails the test even if its
    // own checks passed.
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }

    // The user matters: the list shows the rows of the session's user, ZELVA, so a row given
    // another name must not be printed.
    void linha(int empresa, const char* data, const char* chave, const char* especie, const char* documento,
               const QString& descricao, const char* usuario = "ZELVA")
    {
        TQuery q;
        // The date is bound as text and converted with an explicit mask, so the result does not
        // depend on the session's date format.
        q.SQL.Add(QStringLiteral("INSERT INTO ZELVA_FIS.INCONSISTENCIA_CONTABILIZACAO "
                                 "(CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO, USUARIO) "
                                 "VALUES (:E, TO_DATE(:D, 'DD/MM/YYYY'), :C, :S, :N, :X, :U)"));
        q.ParamByName(QStringLiteral("E")).SetAsInteger(empresa);
        q.ParamByName(QStringLiteral("D")).SetAsString(QString::fromLatin1(data));
        q.ParamByName(QStringLiteral("C")).SetAsString(QString::fromUtf8(chave));
        q.ParamByName(QStringLiteral("S")).SetAsString(QString::fromUtf8(especie));
        q.ParamByName(QStringLiteral("N")).SetAsString(QString::fromUtf8(documento));
        q.ParamByName(QStringLiteral("X")).SetAsString(descricao);
        q.ParamByName(QStringLiteral("U")).SetAsString(QString::fromLatin1(usuario));
        q.ExecSQL();
    }

    // Prints from the form as the user does, and returns what the printer got.
    PreparedReport imprime()
    {
        TF_ProcessarContabilizacaoInconsistencia lista;
        // The report's clock is separate from the database's and must be set before the click,
        // because the footer prints the issue date.
        lista.Relatorio.Clock = [] { return EncodeDate(2026, 3, 9) + EncodeTime(16, 45, 0); };
        lista.Q_Inconsistencia.Open();
        {
            // The capturing printer replaces the real one just for the click.
            ReportPrinterScope printing(printer);
            lista.B_Imprime->click();
        }
        // An ASSERT cannot be used in a function that returns a value, so a wrong count is
        // recorded here and an empty report is returned when nothing was printed.
        EXPECT_EQ(printer.printed.size(), 1u);
        return printer.printed.empty() ? PreparedReport() : printer.printed.back();
    }

    // The order of these members counts: they are destroyed in reverse, so the connection outlives
    // the TDatabase that points to it, and the responder outlives the scope that refers to it.
    test::TestDatabase tdb{QString::fromUtf8(kRowsInconsistencia)};
    TDatabase database{QStringLiteral("Data_Base")};
    TApplication application;
    ScriptedResponder responder;
    DialogResponderScope scope{responder};
    CapturaImpressora printer;
};

TEST_F(InconsistenciaImpressa, HeaderDetailAndFooter)
{
    // The later date is inserted first, so the expected order can come only from the query's
    // sorting, and the third row belongs to another user.
    linha(1, "04/03/2026", "K2", "NF", "102", QStringLiteral("Conta contábil não encontrada"));
    linha(1, "02/03/2026", "K1", "DUP", "101", QStringLiteral("Centro de custo inativo"));
    linha(1, "02/03/2026", "K9", "NF", "900", QStringLiteral("de outro usuário"), "OUTRO");
    const PreparedReport pages = imprime();
    ASSERT_EQ(pages.PageCount(), 1);
    const ReportPage& page = pages.pages[0];
    EXPECT_EQ(page.Texts(QStringLiteral("ppHeaderBand1")),
              (QStringList{"Relação Inconsistências Contabilização", "Empresa:", "FRIGORÍFICO MODELO", "Período:",
                           "09/03/2026 a 09/03/2026", "Empresa", "Data", "Chave", "Espécie", "Documento", "Descrição"}));
    // In the query's order: by date, then kind; only this session's rows.
    EXPECT_EQ(page.Texts(QStringLiteral("ppDetailBand1")),
              (QStringList{"1", "02/03/2026", "K1", "DUP", "101", "Centro de custo inativo", "1", "04/03/2026", "K2",
                           "NF", "102", "Conta contábil não encontrada"}));
    EXPECT_EQ(page.Texts(QStringLiteral("ppFooterBand1")),
              (QStringList{"Zelva - Sistemas Corporativos - RB", "Emissão:", "09/03/2026", "Pag.:", "1"}));
    EXPECT_TRUE(responder.requests().empty()) << "printing asks nothing";
}

TEST_F(InconsistenciaImpressa, MarginsOfTheList)
{
    TF_ProcessarContabilizacaoInconsistencia lista;
    // The margins are in millimetres; the bottom one, 19.05, is three times the others.
    EXPECT_DOUBLE_EQ(lista.Relatorio.Page.LeftMargin, 6.35);
    EXPECT_DOUBLE_EQ(lista.Relatorio.Page.RightMargin, 6.35);
    EXPECT_DOUBLE_EQ(lista.Relatorio.Page.TopMargin, 6.35);
    EXPECT_DOUBLE_EQ(lista.Relatorio.Page.BottomMargin, 19.05);
    EXPECT_EQ(lista.Relatorio.Page.Orientation, poPortrait);
}

// The grid shows the first 250 characters; the printout the whole text.
TEST_F(InconsistenciaImpressa, TheWholeDescriptionPrints)
{
    QString longa;
    // Each round adds eight characters, erro000 and a blank; forty rounds make 320, or 319 once
    // trimmed, well past the 250 the grid shows.
    for (int i = 0; i < 40; ++i)
        longa += QStringLiteral("erro%1 ").arg(i, 3, 10, QLatin1Char('0'));
    longa = longa.trimmed();
    ASSERT_GT(longa.size(), 250);
    linha(1, "02/03/2026", "K1", "NF", "101", longa);
    const PreparedReport pages = imprime();
    const ReportItem* descricao = pages.pages.at(0).Find(QStringLiteral("ppDBDESCRICAO_ERRO"));
    ASSERT_TRUE(descricao);
    EXPECT_EQ(descricao->text, longa);
    EXPECT_GT(descricao->rect.height(), 30) << "wraps over several lines";
    // The text must wrap inside the right margin of 6.35 mm, converted to report units, with one
    // unit allowed for rounding.
    EXPECT_LE(descricao->rect.right(), pages.width - 6.35 * kReportUnitsPerMm + 1);
}

TEST_F(InconsistenciaImpressa, ManyRowsNumberTheirPages)
{
    for (int i = 0; i < 90; ++i)
        linha(1, "02/03/2026", "K", "NF", "1", QStringLiteral("linha %1").arg(i));
    const PreparedReport pages = imprime();
    ASSERT_GE(pages.PageCount(), 2);
    int rows = 0;
    // Each page must carry its own number and repeat the company in its header. The detail rows
    // are added up over the pages, so a row lost or printed twice at a page break changes the
    // total of 90.
    for (int p = 0; p < pages.PageCount(); ++p) {
        const ReportPage& page = pages.pages[std::size_t(p)];
        EXPECT_EQ(page.TextOf(QStringLiteral("ppSystemVariable2")), QString::number(p + 1));
        EXPECT_EQ(page.TextOf(QStringLiteral("pplbEmpresa")), QStringLiteral("FRIGORÍFICO MODELO"));
        rows += int(page.FindAll(QStringLiteral("ppDBCHAVE")).size());
    }
    EXPECT_EQ(rows, 90);
}

}  // namespace
}  // namespace zelva
