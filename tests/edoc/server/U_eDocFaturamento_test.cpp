/*
 * Undoes the invoicing of a loading list's notes against a test database and checks what is left
 * in the tables. A test puts the list's number under key 14 of the IN clause, opens the manager on
 * it, ticks notes and then calls the button's click method. A hook registered under a step's name
 * shows when that step runs in relation to the commit. Dialog answers have to be queued before the
 * click, and TearDown settles whether they were used as scripted.
 */
#include <gtest/gtest.h>

#include "edoc/server/U_eDoc.h"
#include "frame/DatabaseRoutines.h"
#include "frame/SqlRoutines.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

// Loading list 9810 with three notes in typing, orders 98101 to 98103; the
// first two took retained ICMS-ST units of entry note 9810 (material 501
// and 502 respectively), the third note of list 9811 took some of both.
// List 9812 is a re-delivery of two notes, one authorised.
const char* const kRomaneios = R"(
INSERT INTO ZELVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA) VALUES (9810, 1);
INSERT INTO ZELVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, REENTREGA) VALUES (9812, 1, 1);
INSERT INTO ZELVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, NUMERO_DOCUMENTO, SERIE, SITUACAO, CODIGO_EMPRESA, VALOR_TOTAL,
       SEQUENCIAL_ROMANEIO, SEQUENCIAL_NOTA_SAIDA) VALUES (9811, 29811, '1', 'D', 1, 100, 9810, 9811);
INSERT INTO ZELVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, NUMERO_DOCUMENTO, SERIE, SITUACAO, CODIGO_EMPRESA, VALOR_TOTAL,
       SEQUENCIAL_ROMANEIO, SEQUENCIAL_NOTA_SAIDA) VALUES (9812, 29812, '1', 'D', 1, 200, 9810, 9812);
INSERT INTO ZELVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, NUMERO_DOCUMENTO, SERIE, SITUACAO, CODIGO_EMPRESA, VALOR_TOTAL,
       SEQUENCIAL_ROMANEIO, SEQUENCIAL_NOTA_SAIDA) VALUES (9814, 29814, '1', 'A', 1, 400, 9812, 9814);
INSERT INTO ZELVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, NUMERO_DOCUMENTO, SERIE, SITUACAO, CODIGO_EMPRESA, VALOR_TOTAL,
       SEQUENCIAL_ROMANEIO, SEQUENCIAL_NOTA_SAIDA) VALUES (9815, 29815, '1', 'D', 1, 500, 9812, 9815);
INSERT INTO ZELVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, SEQUENCIAL_ROMANEIO, ID_NOTA_FISCAL,
       SEQUENCIAL_PEDIDO) VALUES (9811, 1, 29811, 9810, 9811, 98101);
INSERT INTO ZELVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, SEQUENCIAL_ROMANEIO, ID_NOTA_FISCAL,
       SEQUENCIAL_PEDIDO) VALUES (9812, 1, 29812, 9810, 9812, 98102);
INSERT INTO ZELVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, SEQUENCIAL_ROMANEIO, ID_NOTA_FISCAL,
       SEQUENCIAL_PEDIDO) VALUES (9814, 1, 29814, 9812, 9814, 98104);
INSERT INTO ZELVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, SEQUENCIAL_ROMANEIO, ID_NOTA_FISCAL,
       SEQUENCIAL_PEDIDO) VALUES (9815, 1, 29815, 9812, 9815, 98105);
INSERT INTO ZELVA_MAT.ITEM_ENTRADA (ID_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE)
    VALUES (98101, 9810, 501, 100);
INSERT INTO ZELVA_MAT.ITEM_ENTRADA (ID_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE)
    VALUES (98102, 9810, 502, 100);
INSERT INTO ZELVA_VEN.CONTROLE_ICMSST_RETIDO VALUES (98101, 9811, 9810, 501, 30, 0);
INSERT INTO ZELVA_VEN.CONTROLE_ICMSST_RETIDO VALUES (98102, 9812, 9810, 502, 40, 0);
INSERT INTO ZELVA_VEN.CONTROLE_ICMSST_RETIDO VALUES (98103, 9813, 9810, 501, 25, 0);
INSERT INTO ZELVA_VEN.CONTROLE_ICMSST_RETIDO VALUES (98104, 9813, 9810, 502, 10, 0);
)";

// The script inserts two lists of two notes. In 9810 both are in typing (SITUACAO 'D'); in 9812
// note 9814 is 'A' and 9815 is 'D'. The retained units are inserted by position, without column
// names, so they depend on that table's column order.
class Faturamento : public ::testing::Test {
protected:
    void SetUp() override
    {
        database.SetHandle(&tdb.connection());
        tdb.connection().runScript(QString::fromUtf8(kRomaneios));
        tela.consultaServidorAoAbrir = false;
    }
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }
    [[nodiscard]] QString valor(const char* sql) { return tdb.value(QString::fromUtf8(sql)); }
    void abrir(int romaneio)
    {
        LimpaClausulaIn(14);
        InsereClausulaIn(14, romaneio);
        // ASSERT_TRUE leaves only this helper when it fails; the test body goes on after the call,
        // with a list that did not open.
        ASSERT_TRUE(tela.prepararRomaneio());
    }

    // Members are destroyed in reverse order, so the screen goes first, while the database, its
    // connection and the dialog responder still exist. Keep tela last.
    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    ScriptedResponder responder;
    DialogResponderScope respostas{responder};
    TF_eDoc tela;
};

// The two notes drew on different entry items, 30 units of material 501 and 40 of 502, so units
// given back to the wrong item would show in the totals.
TEST_F(Faturamento, EachNoteGetsItsOwnRetainedUnitsBackAndTheHookFollowsTheCommit)
{
    abrir(9810);
    QStringList avisos;
    // The hook notes the list, the transaction's state and the rows left for the sales note. It
    // holds avisos by reference although tela outlives this body, so the click belongs inside the
    // test.
    tela.ganchosPasso[QStringLiteral("enviarReclassificacaoWebhook")] = [&](TQuery& grade) {
        // The row's undo is already committed when the hook goes out.
        avisos << QStringLiteral("%1:%2:%3")
                      .arg(grade.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsString())
                      .arg(BaseDeDados().InTransaction() ? QStringLiteral("aberta") : QStringLiteral("fechada"))
                      .arg(tdb.value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_MAT.NOTA_SAIDA WHERE "
                                                    "SEQUENCIAL_NOTA_SAIDA = ")
                                     + grade.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsString()));
    };
    tela.b_SelecionarTodosClick();
    responder.expectMessage(QStringLiteral("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?"), mrYes)
        .expectMessage(QStringLiteral("Processamento Concluído!"));
    tela.btnDesfazerClick();

    // One entry per note: "9810:fechada:0" means list 9810, no open transaction and no NOTA_SAIDA
    // row left for the note.
    EXPECT_EQ(avisos, (QStringList{QStringLiteral("9810:fechada:0"), QStringLiteral("9810:fechada:0")}));
    // The other sales note's rows hold what the entry items have left once
    // each undone note's own units came back: 100 - 25 and 100 - 10.
    EXPECT_EQ(valor("SELECT UNIDADES_DISPONIVEIS FROM ZELVA_VEN.CONTROLE_ICMSST_RETIDO WHERE ID_CONTROLE_ICMSST_RETIDO "
                    "= 98103"),
              QStringLiteral("75"));
    // Material 502: before the undo 40 + 10 of the 100 units are taken; without note 9812's 40
    // only 10 are, hence 90. Had they stayed counted, the result would be 50.
    EXPECT_EQ(valor("SELECT UNIDADES_DISPONIVEIS FROM ZELVA_VEN.CONTROLE_ICMSST_RETIDO WHERE ID_CONTROLE_ICMSST_RETIDO "
                    "= 98104"),
              QStringLiteral("90"));
    EXPECT_EQ(
        valor("SELECT COUNT(*) FROM ZELVA_VEN.CONTROLE_ICMSST_RETIDO WHERE SEQUENCIAL_NOTA_SAIDA IN (9811, 9812)"),
        QStringLiteral("0"));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL IN (9811, 9812)"),
              QStringLiteral("0"));
}

TEST_F(Faturamento, AFailedRowIsRolledBackAndNeverAnnounced)
{
    tdb.connection().runScript(
        QStringLiteral("UPDATE ZELVA_MAT.NOTA_SAIDA SET SEQUENCIAL_PEDIDO = NULL WHERE SEQUENCIAL_NOTA_SAIDA = 9812;"));
    abrir(9810);
    int avisos = 0;
    tela.ganchosPasso[QStringLiteral("enviarReclassificacaoWebhook")] = [&](TQuery&) { ++avisos; };
    tela.b_SelecionarTodosClick();
    responder.expectMessage(QStringLiteral("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?"), mrYes);
    EXPECT_THROW(tela.btnDesfazerClick(), std::exception);
    // The single announcement is 9811's, so the notes are handled in that order: with 9812 first,
    // the throw would come before any hook and the count would be 0.
    EXPECT_EQ(avisos, 1);
    EXPECT_FALSE(BaseDeDados().InTransaction());
    // One of the two notes is left: 9811's undo was committed on its own and survives the failure,
    // while 9812 keeps both its note and its retained units.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL IN (9811, 9812)"),
              QStringLiteral("1"));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELVA_VEN.CONTROLE_ICMSST_RETIDO WHERE SEQUENCIAL_NOTA_SAIDA = 9812"),
              QStringLiteral("1"));
}

TEST_F(Faturamento, AnUnselectedReDeliveryIsAskedAboutAndNoStopsBeforeAnyChange)
{
    abrir(9812);
    // Only the note in typing: the authorised one is a re-delivery too, but
    // left out.
    tela.Q_Romaneio.First();
    while (tela.Q_Romaneio.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger() != 9815)
        tela.Q_Romaneio.Next();
    tela.Q_Romaneio.Edit();
    tela.Q_Romaneio.FieldByName(QStringLiteral("SEL")).SetAsInteger(1);
    tela.Q_Romaneio.Post();
    // The row was ticked through the query and not by a click, so the count is set here to match:
    // one ticked of the list's two notes.
    tela.V_QtdeReentradaSelecionado = 1;
    responder.expectMessage(QStringLiteral("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?"), mrYes)
        .expectMessage(QStringLiteral("Atenção! Este Romaneio possui pedidos de Reentrega que não foram selecionados. "
                                      "Deseja continuar?"),
                       mrNo);
    EXPECT_THROW(tela.btnDesfazerClick(), EAbort);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 9815"), QStringLiteral("1"));
}

TEST_F(Faturamento, OnlyNotesInTypingOrReInvoicedMayBeUndone)
{
    tdb.connection().runScript(
        QStringLiteral("UPDATE ZELVA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = 9811;"));
    abrir(9810);
    tela.b_SelecionarTodosClick();
    // Just the refusal is scripted: the check comes before the question whether to undo, and one
    // authorised note among the ticked ones stops the click for both.
    responder.expectMessage(
        QStringLiteral("Somente é permitido Desfazer o faturamento de notas fiscais em digitaçao!"));
    EXPECT_THROW(tela.btnDesfazerClick(), EAbort);

    // Its order invoiced again on another note: it may.
    tdb.connection().runScript(QStringLiteral(
        "UPDATE ZELVA_MAT.NOTA_SAIDA SET SEQUENCIAL_PEDIDO_FATURADO = 98109 WHERE SEQUENCIAL_NOTA_SAIDA = 9811;"));
    // The list is not reopened after the update, so the check has to see the new order number when
    // it is called. It is called directly because the click would go on to undo the notes.
    EXPECT_NO_THROW(tela.verificaSelecaoFaturamento(tela.selecionarNFe()));

    tela.b_DesmarcarTodosClick();
    responder.expectMessage(QStringLiteral("Selecione uma nota para prosseguir!"));
    EXPECT_THROW(tela.btnDesfazerClick(), EAbort);
}

}  // namespace
}  // namespace zelva::edoc
