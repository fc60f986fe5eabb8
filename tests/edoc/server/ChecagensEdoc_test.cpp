/*
 * Puts the document checks and the retained-tax bookkeeping to work on rows that each test writes
 * with its own script. The usual course is to build a state, ask the function, change one thing
 * and ask again, so that the column which turns the answer is plain to see. The functions reach
 * the data through the "Data_Base" database, which the fixture connects to the same test database
 * that the scripts write to and the results are read from. Numbers such as 9001, 9080 and 9170 are
 * used without being inserted here, so the tests rely on the data that database starts with.
 */
#include "edoc/server/ChecagensEdoc.h"

#include <gtest/gtest.h>

#include "frame/DatabaseRoutines.h"
#include "frame/SqlRoutines.h"
#include "platform/database/Database.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

class ChecagensEdoc : public ::testing::Test {
protected:
    void SetUp() override { database.SetHandle(&tdb.connection()); }
    // Takes several statements at once, each closed by its semicolon, which lets a test state its
    // whole preparation in one call.
    void run(const QString& script) { tdb.connection().runScript(script); }
    QString valor(const QString& sql) { return tdb.value(sql); }

    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
};

TEST_F(ChecagensEdoc, TheCattleOrdersGuideCountsOnlyWhereTheCompanyAsksForIt)
{
    // The cases form a sequence: each preparo works on what the one before left, so they cannot be
    // reordered or run singly. Guide G-1 exists while the company does not ask, giving false; it
    // is then deleted and the parameter switched on, still false; G-2 turns the answer to true;
    // and clearing its NUMERO_GUIA turns it back, because a guide row without a number does not
    // count.
    struct Caso {
        const char* caso;
        const char* preparo;
        bool esperado;
    } casos[] = {
        {"the company does not ask", "INSERT INTO ZELVA_PEC.ORDEM_COMPRA_GUIA_REC_ICMS VALUES (1, 9080, 'G-1');",
         false},
        {"asked, without a guide",
         "DELETE FROM ZELVA_PEC.ORDEM_COMPRA_GUIA_REC_ICMS;"
         "UPDATE ZELVA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET INFORMAR_GUIA_RECOLHIMENTO = 1 WHERE CODIGO_EMPRESA = 1;",
         false},
        {"asked, with one guide", "INSERT INTO ZELVA_PEC.ORDEM_COMPRA_GUIA_REC_ICMS VALUES (2, 9080, 'G-2');", true},
        {"a guide without its number", "UPDATE ZELVA_PEC.ORDEM_COMPRA_GUIA_REC_ICMS SET NUMERO_GUIA = NULL;", false},
    };
    for (const Caso& c : casos) {
        run(QString::fromUtf8(c.preparo));
        EXPECT_EQ(verificarGuiaRecolhimentoCompraGado(9080, 1), c.esperado) << c.caso;
    }
    // Entry note 9170 leads to cattle order 9080; a note that comes from no such order gives 0,
    // not an error.
    EXPECT_EQ(buscarOrdemCompraGadoNota(9170), 9080);
    EXPECT_EQ(buscarOrdemCompraGadoNota(9001), 0);
}

TEST_F(ChecagensEdoc, ASlaughterTallyClosedAndNotApprovedBlocksTheOrder)
{
    // The rows tie order 9080 to slaughter lot 1 and that lot to tally 1. The tally starts with
    // situation 'F' and no closing date, and that missing date is what keeps the first answer
    // false.
    run(QStringLiteral(
        "INSERT INTO ZELVA_PEC.LOTE_ABATE (ID_LOTE_ABATE, DATA) VALUES (1, TO_DATE('14/12/2026', 'DD/MM/YYYY'));"
        "INSERT INTO ZELVA_PEC.ACERTO_LOTE VALUES (9080, 1);"
        "INSERT INTO ZELVA_PCP.SIGSIF_APURACAO_ABATE VALUES (1, TO_DATE('14/12/2026', 'DD/MM/YYYY'), NULL, 'F');"
        "INSERT INTO ZELVA_PCP.SIGSIF_APURACAO_ABATE_LOTE VALUES (1, 1);"));
    EXPECT_FALSE(verificarApuracaoAbateFechada(9080)) << "the tally is open";
    run(QStringLiteral(
        "UPDATE ZELVA_PCP.SIGSIF_APURACAO_ABATE SET FECHAMENTO_DATA = TO_DATE('15/12/2026', 'DD/MM/YYYY');"));
    // True is the blocking answer: closed by its date while the situation is still 'F'.
    EXPECT_TRUE(verificarApuracaoAbateFechada(9080));
    // The closing date stays in place, so the situation alone is what lifts the block.
    run(QStringLiteral("UPDATE ZELVA_PCP.SIGSIF_APURACAO_ABATE SET SITUACAO = 'A';"));
    EXPECT_FALSE(verificarApuracaoAbateFechada(9080)) << "situation A";
}

TEST_F(ChecagensEdoc, RetainedUnitsGoBackToTheEntryItemWhatOtherSalesLeft)
{
    // The last two values of a control row are the units taken and the units still available. Of
    // the 100 units of material 501, note 1 took 30 and note 2 took 25, which leaves 45. Undoing
    // note 1 must bring row 2 to 45 + 30 = 75, the same as 100 less the 25 of note 2.
    run(QStringLiteral(
        "INSERT INTO ZELVA_MAT.ITEM_ENTRADA (ID_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE)"
        " VALUES (98001, 9170, 501, 100);"
        "INSERT INTO ZELVA_MAT.ITEM_ENTRADA (ID_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE)"
        " VALUES (98002, 9170, 502, 40);"
        // Material 501: sales note 1 took 30, sales note 2 took 25.
        "INSERT INTO ZELVA_VEN.CONTROLE_ICMSST_RETIDO VALUES (1, 1, 9170, 501, 30, 0);"
        "INSERT INTO ZELVA_VEN.CONTROLE_ICMSST_RETIDO VALUES (2, 2, 9170, 501, 25, 45);"
        // Material 502: only sales note 1 took it.
        "INSERT INTO ZELVA_VEN.CONTROLE_ICMSST_RETIDO VALUES (3, 1, 9170, 502, 40, 0);"));
    // Runs before the rows of note 1 are deleted, as they are the record of what that note had
    // taken.
    restaurarControleICMSSTRetido(1);
    EXPECT_EQ(
        valor(QStringLiteral(
            "SELECT UNIDADES_DISPONIVEIS FROM ZELVA_VEN.CONTROLE_ICMSST_RETIDO WHERE ID_CONTROLE_ICMSST_RETIDO = 2")),
        QStringLiteral("75"));
    EXPECT_EQ(
        valor(QStringLiteral(
            "SELECT UNIDADES_DISPONIVEIS FROM ZELVA_VEN.CONTROLE_ICMSST_RETIDO WHERE ID_CONTROLE_ICMSST_RETIDO = 3")),
        QStringLiteral("0"))
        << "used by no other sales note: left unchanged";
    // Rows 1 and 3 belong to note 1 and go; the row of note 2 is the one left. A return of 0 is
    // the expected outcome of the delete.
    EXPECT_EQ(excluirControleICMSSTRetido(1), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ZELVA_VEN.CONTROLE_ICMSST_RETIDO")), QStringLiteral("1"));
}

TEST_F(ChecagensEdoc, RetainedUnitsGivenBackStayInTheCallersTransaction)
{
    run(QStringLiteral(
        "INSERT INTO ZELVA_MAT.ITEM_ENTRADA (ID_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE)"
        " VALUES (98001, 9170, 501, 100);"
        "INSERT INTO ZELVA_VEN.CONTROLE_ICMSST_RETIDO VALUES (1, 1, 9170, 501, 30, 0);"
        "INSERT INTO ZELVA_VEN.CONTROLE_ICMSST_RETIDO VALUES (2, 2, 9170, 501, 25, 45);"));
    // The transaction is opened on the database object the application's routines share, not
    // through the test's own connection, so the restore takes part in it.
    TDatabase& base = BaseDeDados();
    base.StartTransaction();
    restaurarControleICMSSTRetido(1);
    // If the restore committed on its own, this rollback would come too late and row 2 would read
    // 75 instead of 45.
    base.Rollback();
    EXPECT_EQ(
        valor(QStringLiteral(
            "SELECT UNIDADES_DISPONIVEIS FROM ZELVA_VEN.CONTROLE_ICMSST_RETIDO WHERE ID_CONTROLE_ICMSST_RETIDO = 2")),
        QStringLiteral("45"))
        << "an undo rolled back gives nothing back";
}

TEST_F(ChecagensEdoc, AnOpenTitleAmongSettledOnesIsOpen)
{
    // One note with one title, already settled because its DATA_BAIXA is filled.
    run(QStringLiteral(
        "INSERT INTO ZELVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA) VALUES (98001, 1, 98001);"
        "INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, NUMERO_TITULO, "
        "CODIGO_CLIENTE,"
        "       DATA_EMISSAO, DATA_VENCIMENTO, VALOR, DATA_BAIXA)"
        " VALUES (98001, 1, '98001-1', 1001, SYSDATE, SYSDATE, 10, SYSDATE);"
        "INSERT INTO ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA)"
        " VALUES (98001, 98001);"));
    // The check takes no argument: it reads its notes from key 9 of the clause table. The key is
    // emptied first so that no note but 98001 takes part.
    LimpaClausulaIn(9);
    InsereClausulaIn(9, 98001);
    // True means that no title is open.
    EXPECT_TRUE(verificarTitulosAbertosNotas());
    // A second title of the same note, this time without DATA_BAIXA. One open title outweighs the
    // settled one and turns the answer to false.
    run(QStringLiteral(
        "INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, NUMERO_TITULO, "
        "CODIGO_CLIENTE,"
        "       DATA_EMISSAO, DATA_VENCIMENTO, VALOR)"
        " VALUES (98002, 1, '98001-2', 1001, SYSDATE, SYSDATE, 10);"
        "INSERT INTO ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA)"
        " VALUES (98002, 98001);"));
    EXPECT_FALSE(verificarTitulosAbertosNotas());
}

TEST_F(ChecagensEdoc, AManifestDecidesByItsSituation)
{
    // Being in a manifest is not enough: the note is refused with no manifest at all and with one
    // in situation 'D', and accepted once that same manifest is in 'A'.
    EXPECT_FALSE(verificarMDFeValidoDocumento(0, 9001)) << "in no manifest";
    run(
        QStringLiteral("INSERT INTO ZELVA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, SITUACAO) VALUES (98001, 1, 'D');"
                       "INSERT INTO ZELVA_FIS.MDFE_DOCUMENTO (ID_MDFE, ID_NOTA_FISCAL) VALUES (98001, 9001);"));
    EXPECT_FALSE(verificarMDFeValidoDocumento(0, 9001)) << "in typing";
    run(QStringLiteral("UPDATE ZELVA_FIS.MDFE SET SITUACAO = 'A';"));
    EXPECT_TRUE(verificarMDFeValidoDocumento(0, 9001));
    EXPECT_EQ(buscarEmpresaModeloMDFe(98001).modelo, QStringLiteral("58"));
    // An unknown manifest is told through the existe flag of the result, so a caller has to look
    // at it before using the model.
    EXPECT_FALSE(buscarEmpresaModeloMDFe(98999).existe);
    EXPECT_FALSE(notaTecnica2021001VigenteMDFe(98999, QStringLiteral("Produção"))) << "no such manifest";
}

TEST_F(ChecagensEdoc, AReceivedTitleOfTheCteAndAReturnReportOfTheOrder)
{
    // The CT-e and its title are joined by a row of CTE_TITULO_RECEBER. The title has no
    // DATA_BAIXA yet, so nothing counts as received.
    run(QStringLiteral(
        "INSERT INTO ZELVA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, NUMERO_DOCUMENTO, SITUACAO) VALUES (98001, 1, 98001, 'A');"
        "INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, NUMERO_TITULO, "
        "CODIGO_CLIENTE,"
        "       DATA_EMISSAO, DATA_VENCIMENTO, VALOR)"
        " VALUES (98001, 1, 'CTE-1', 1001, SYSDATE, SYSDATE, 10);"
        "INSERT INTO ZELVA_FIS.CTE_TITULO_RECEBER VALUES (98001, 98001);"));
    EXPECT_FALSE(verificarCTeComRecebimento(98001));
    // The settlement date by itself makes the title count as received; no receipt row is added.
    run(QStringLiteral(
        "UPDATE ZELVA_FIN.TITULO_RECEBER SET DATA_BAIXA = SYSDATE - 1 WHERE SEQUENCIAL_TITULO_RECEBER = 98001;"));
    EXPECT_TRUE(verificarCTeComRecebimento(98001)) << "settled whole";

    EXPECT_FALSE(VerificaBO(9001));
    // The report names order 9061, not the note, so it is found only once the note carries that
    // order in SEQUENCIAL_PEDIDO.
    run(
        QStringLiteral("UPDATE ZELVA_MAT.NOTA_SAIDA SET SEQUENCIAL_PEDIDO = 9061 WHERE ID_NOTA_FISCAL = 9001;"
                       "INSERT INTO ZELVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM VALUES (98001, 98001, 9061);"));
    EXPECT_TRUE(VerificaBO(9001));
}

}  // namespace
}  // namespace zelva::edoc
