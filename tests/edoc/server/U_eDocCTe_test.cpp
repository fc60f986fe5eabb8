/*
 * Checks how the manager's CT-e and trip pages open, and the database routines behind them, with
 * no document server involved. The page takes its documents from lists filled beforehand under key
 * 15 for CT-e and key 14 for trips, so a test clears and fills a list before it calls the matching
 * entry. The remaining tests call the situation writers and the invoicing undo directly and read
 * the result from the one CT-e that SetUp inserts.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTabWidget>

#include "edoc/server/SituacaoCTe.h"
#include "edoc/server/U_eDoc.h"
#include "frame/SqlRoutines.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

// CT-e 9830 in typing of company 1, on trip 9830.
const char* const kCTe = R"(
INSERT INTO ZELVA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, NUMERO_DOCUMENTO, SERIE, SITUACAO, VALOR_TOTAL_CARGA,
       VALOR_PRESTACAO_SERVICO_TOTAL, FORMA_EMISSAO) VALUES (9830, 1, 3983, '1', 'D', 24018.95, 1500, 1);
INSERT INTO ZELVA_FIS.CTE_VIAGEM (ID_CTE_VIAGEM, ID_CTE) VALUES (9830, 9830);
)";

class EntradasCTe : public ::testing::Test {
protected:
    void SetUp() override
    {
        database.SetHandle(&tdb.connection());
        tdb.connection().runScript(QString::fromUtf8(kCTe));
        // Has to be off before an entry is called, since no server answers in these tests.
        tela.consultaServidorAoAbrir = false;
    }
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }
    [[nodiscard]] QString cte(const char* colunas)
    {
        return tdb.value(
            QStringLiteral("SELECT %1 FROM ZELVA_FIS.CTE WHERE ID_CTE = 9830").arg(QString::fromLatin1(colunas)));
    }
    // Asks the tab widget and not the page itself: a tab's visibility is kept by index, and a page
    // that is not the current one is not visible anyway.
    [[nodiscard]] bool abaVisivel(QWidget* pagina) const
    {
        return tela.PageControl1->isTabVisible(tela.PageControl1->indexOf(pagina));
    }

    // The page comes last, so it is destroyed before the responder and the database it works with.
    // It is also built before SetUp connects the database, so no query can run until an entry is
    // called.
    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    ScriptedResponder responder;
    DialogResponderScope respostas{responder};
    TF_eDoc tela;
};

TEST_F(EntradasCTe, WithNothingToManageTheEntriesWarnAndShowNothing)
{
    // Both lists are emptied, as each entry looks at its own and warns by its own message.
    LimpaClausulaIn(15);
    LimpaClausulaIn(14);
    responder.expectMessage(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"))
        .expectMessage(QStringLiteral("Nenhum documento eletrônico a ser gerenciado"));
    tela.gerenciarCTe();
    tela.gerenciarViagem();
}

TEST_F(EntradasCTe, TheCTePageListsTheCallersCTeAlone)
{
    LimpaClausulaIn(15);
    InsereClausulaIn(15, 9830);
    ASSERT_TRUE(tela.prepararCTe());
    EXPECT_EQ(tela.Q_Cte.RecordCount(), 1);
    // The row comes up ticked without any action by the user.
    EXPECT_EQ(tela.Q_Cte.FieldByName(QStringLiteral("SEL")).AsInteger(), 1);
    EXPECT_EQ(tela.PageControl1->currentWidget(), tela.TabSheetCTe);
    for (QWidget* aba : {tela.TabSheetNFe, tela.TabSheetRomaneio, tela.TabSheetViagem, tela.TabSheetMDFe})
        EXPECT_FALSE(abaVisivel(aba));
    EXPECT_EQ(tela.LblDanfeDacte->text(), QStringLiteral("DACTE"));

    // The same page is prepared a second time, so the CT-e tab shown a moment ago has to be hidden
    // again.
    LimpaClausulaIn(14);
    InsereClausulaIn(14, 9830);
    ASSERT_TRUE(tela.prepararViagem());
    EXPECT_TRUE(abaVisivel(tela.TabSheetViagem));
    EXPECT_FALSE(abaVisivel(tela.TabSheetCTe));
    EXPECT_EQ(tela.v_id_viagem_romaneio, 9830);
}

TEST_F(EntradasCTe, TheSituationWritersFollowTheAnswers)
{
    setarSituacaoCTeProcessamento(9830);
    // NVL shows a missing user as "-", so the expected text also proves that a user was written.
    EXPECT_EQ(cte("SITUACAO || '|' || NVL(USUARIO_TRANSMISSAO, '-')"), QStringLiteral("P|ZELVA"));

    TRetornoManager retorno;
    retorno.id_documento = 9830;
    // With situation "P" the answer is not an authorisation: the writer leaves protocol and date
    // alone although both are filled in. With "A" the same answer is written in full.
    retorno.situacao = QStringLiteral("P");
    retorno.protocolo = QStringLiteral("135260000012345");
    retorno.dataAutorizacao = QStringLiteral("15/12/2026 10:11:12");
    setarSituacaoCTeAutorizado(retorno);
    EXPECT_EQ(cte("SITUACAO || '|' || NVL(NUMERO_PROTOCOLO, '-')"), QStringLiteral("P|-"));
    retorno.situacao = QStringLiteral("A");
    setarSituacaoCTeAutorizado(retorno);
    EXPECT_EQ(cte("SITUACAO || '|' || NUMERO_PROTOCOLO || '|' || TO_CHAR(DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS')"),
              QStringLiteral("A|135260000012345|15/12/2026 10:11:12"));

    setarSituacaoCTeDigitacao(9830);
    EXPECT_EQ(cte("SITUACAO || FORMA_EMISSAO"), QStringLiteral("D1"));
    setarSituacaoCTeDenegado(9830);
    EXPECT_EQ(cte("SITUACAO"), QStringLiteral("G"));

    // The text cannot be read as a date. The writer must report it by an exception with its own
    // opening words, and ADD_FAILURE is reached only if nothing was thrown.
    retorno.dataAutorizacao = QStringLiteral("não é data");
    try {
        setarSituacaoCTeAutorizado(retorno);
        ADD_FAILURE() << "a date that is none was written";
    } catch (const std::exception& e) {
        EXPECT_TRUE(
            QString::fromUtf8(e.what()).startsWith(QStringLiteral("Problemas ao setar a CTe para Autorizada\r")))
            << e.what();
    }
}

TEST_F(EntradasCTe, TheInvoicingOfACTeIsUndoneOnlyInTypingOrImported)
{
    // Runs a PL/SQL block through a query on the database's name, the way the application reaches
    // it, so an error raised in the block comes out as an exception.
    const auto desfatura = [](const char* bloco) {
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Add(QString::fromLatin1(bloco));
        q.ExecSQL();
    };
    // An authorised and closed CT-e with one title. The refusal must leave it as it is, "A1".
    tdb.connection().runScript(QStringLiteral(
        "UPDATE ZELVA_FIS.CTE SET SITUACAO = 'A', FECHADO = 1 WHERE ID_CTE = 9830;"
        "INSERT INTO ZELVA_FIS.CTE_TITULO_RECEBER (ID_CTE, SEQUENCIAL_TITULO_RECEBER) VALUES (9830, 98301);"));
    EXPECT_THROW(desfatura("BEGIN ZELVA_FIS.PKG_CTE.DESFATURAR_CTE(9830); END;"), std::exception);
    EXPECT_EQ(cte("SITUACAO || FECHADO"), QStringLiteral("A1"));

    // The situation is still "A"; the imported mark alone now lets the undo through, which reopens
    // the CT-e as "D0" and removes its title link.
    tdb.connection().runScript(
        QStringLiteral("UPDATE ZELVA_FIS.CTE SET CTE_IMPORTADO_TERCEIRO = 1 WHERE ID_CTE = 9830;"));
    desfatura("BEGIN ZELVA_FIS.PKG_CTE.DESFATURAR_CTE(9830); END;");
    EXPECT_EQ(cte("SITUACAO || FECHADO"), QStringLiteral("D0"));
    EXPECT_EQ(tdb.value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIS.CTE_TITULO_RECEBER WHERE ID_CTE = 9830")),
              QStringLiteral("0"));
}

}  // namespace
}  // namespace zelva::edoc
