/*
 * Drives the tab of settled titles as a clerk would, calling its click handlers and then reading
 * both the screen and the tables. The fixture logs in, fixes the clock and opens the screen over
 * December 2026; each test moves to a settlement, scripts the answers to the dialogs and clicks.
 * The demo rows are shared by the expectations, so a changed demo value shows up in several tests.
 * The cases cover listing, undoing each kind of settlement, taking one title out of a movement,
 * editing accounts and printing. The checks on open transactions matter as much as the values:
 * outside a goods return, an undo must close its own.
 */
#include <memory>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

#include "frame/forms/DetailGridRules.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScriptedResponder.h"
#include "receivables/settlement/BaixaDesfazer.h"
#include "receivables/settlement/BaixaTitulos.h"
#include "receivables/settlement/TitulosLiquidados.h"
#include "receivables/settlement/U_Recebimento_Titulo.h"
#include "receivables/settlement/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "support/TestDatabase.h"
#include "support/VisualizacaoRelatorio.h"
#include "support/Utf8.h"

namespace zelva {
namespace {

using zelva::test::q;

// "Títulos Liquidados" of the settlement screen on the demo database, as
// DEMO (who may undo settlements) in the application's role, over December
// 2026: the demo's settlements of the four kinds.
class TitulosLiquidadosTest : public ::testing::Test {
protected:
    // The role and the clock are set before the screen opens, since opening it already works on
    // this session.
    void SetUp() override
    {
        sessao = tdb.login(q("DEMO"), q("demo"));
        sessao->prepare(q("SET ROLE ZELVA_USER IDENTIFIED BY PAPEL1"))->execute();
        // Half a day added to the date is noon of 17/12/2026, so the results do not depend on the
        // day the tests run.
        sessao->state().clock = [] { return EncodeDate(2026, 12, 17) + 0.5; };
        database.SetHandle(sessao.get());
        abreTela();
    }
    // The screen goes first, while its queries still have a session to close on. The responder is
    // asked last, when no more dialogs can come.
    void TearDown() override
    {
        tela.reset();
        database.SetHandle(nullptr);
        EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
    }
    // Also called by a test that changes the user's rights, to get a fresh screen. The dates go in
    // before the second tab is shown, and the tests then find the list filled without pressing
    // SpeedButton1.
    void abreTela()
    {
        tela = std::make_unique<TF_Recebimento_Titulo>();
        tela->FormShow();
        aba().DataInicial->SetValue(EncodeDate(2026, 12, 1));
        aba().DataFinal->SetValue(EncodeDate(2026, 12, 31));
        tela->PageControl1->setCurrentIndex(1);
    }

    // Read through tela at each call, so it stays valid after abreTela replaces the screen; a
    // reference kept across that call would not.
    TitulosLiquidados& aba() { return *tela->Liquidados; }
    TQuery& baixas() { return aba().Q_Baixa; }
    QString value(const QString& sql) { return tdb.value(sql); }
    void run(const char* script) { tdb.connection().runScript(q(script)); }

    // The settled rows as "kind document value".
    QStringList linhas()
    {
        QStringList l;
        for (baixas().First(); !baixas().Eof(); baixas().Next())
            l << baixas().FieldByName(q("ESPECIE")).AsString() + q(" ") + baixas().FieldByName(q("DOCUMENTO")).AsString()
                     + q(" ") + baixas().FieldByName(q("VALOR")).DisplayText();
        // The walk loses the current row and ends on the first one, so vaiPara has to come after
        // linhas, not before it.
        baixas().First();
        return l;
    }
    // ASSERT_TRUE leaves just this helper when the row is not found; the calling test records the
    // failure and goes on from another row.
    void vaiPara(const char* especie, const char* documento)
    {
        ASSERT_TRUE(baixas().Locate(q("ESPECIE;DOCUMENTO"), {q(especie), q(documento)})) << especie << documento;
    }
    QStringList titulosDaBaixa()
    {
        QStringList l;
        // The detail query depends on the kind of the current row, and there may be none; the
        // result is then an empty list.
        TQuery* d = aba().Detalhe();
        if (d == nullptr)
            return l;
        for (d->First(); !d->Eof(); d->Next())
            l << d->FieldByName(q("NUMERO_TITULO")).AsString() + q(" ") + d->FieldByName(q("VALOR_LIQUIDO")).DisplayText();
        d->First();
        return l;
    }
    // Gives the settlement date and the value received, as in "14/12/2026 1200". A title without
    // either reads "aberto 0", so one comparison proves both columns cleared.
    QString aberto(int titulo)
    {
        return value(q("SELECT NVL(TO_CHAR(DATA_BAIXA, 'DD/MM/YYYY'), 'aberto') || ' ' || NVL(VALOR_RECEBIDO, 0)"
                       " FROM ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = %1")
                         .arg(titulo));
    }
    // Goes before the click, because the question is asked and answered inside it. Each undo needs
    // its own call.
    void confirma() { responder.expectMessage(q("Deseja Realmente Cancelar a Baixa ?"), mrYes); }

    // Members are destroyed in reverse order: the screen before the responder and the session it
    // uses, and the test database last.
    test::TestDatabase tdb{q("ALTER ROLE ZELVA_USER IDENTIFIED BY PAPEL1;\nGRANT ZELVA_USER TO DEMO;\n"), true};
    std::unique_ptr<embedded::EmbeddedConnection> sessao;
    TDatabase database{q("Data_Base")};
    ScriptedResponder responder;
    DialogResponderScope scope{responder};
    std::unique_ptr<TF_Recebimento_Titulo> tela;
};

TEST(TipoDaLiquidacao, TheKeysNameTheKindAndTheButtonsFollowIt)
{
    // The keys stand for title, movement, cheque and conversion, in that order. The title's key
    // decides here even though the fourth one is also filled.
    EXPECT_EQ(TipoDaLiquidacao({7006, 0, 0, 1}), TipoLiquidacao::Titulo);
    EXPECT_EQ(TipoDaLiquidacao({0, 9621, 0, 0}), TipoLiquidacao::Movimento);
    EXPECT_EQ(TipoDaLiquidacao({0, 0, 9621, 0}), TipoLiquidacao::Cheque);
    EXPECT_EQ(TipoDaLiquidacao({0, 0, 0, 9621}), TipoLiquidacao::Conversao);
    // Four zero keys belong to no settlement, and the answer is empty instead of a default kind.
    EXPECT_EQ(TipoDaLiquidacao({0, 0, 0, 0}), std::nullopt);

    const struct {
        TipoLiquidacao tipo;
        // Whether the user may undo settlements. For a movement it changes only the button that
        // takes a title out; editing the accounts stays possible.
        bool permite;
        bool modifica, retira, imprime;
    } casos[] = {
        {TipoLiquidacao::Titulo, true, true, false, false},   {TipoLiquidacao::Movimento, true, true, true, false},
        {TipoLiquidacao::Movimento, false, true, false, false}, {TipoLiquidacao::Cheque, true, true, false, false},
        {TipoLiquidacao::Conversao, true, false, false, true},
    };
    for (const auto& c : casos) {
        const BotoesLiquidacao b = BotoesDaLiquidacao(c.tipo, c.permite);
        EXPECT_EQ(b.modifica, c.modifica) << int(c.tipo);
        EXPECT_EQ(b.retiraTitulo, c.retira) << int(c.tipo);
        EXPECT_EQ(b.imprime, c.imprime) << int(c.tipo);
    }
}

// The four kinds of settlement, each once, with their totals; the details
// and buttons follow the current row.
TEST_F(TitulosLiquidadosTest, ThePeriodListsTheFourKindsOfSettlement)
{
    EXPECT_EQ(linhas(), QStringList({q("T I T 10201-1 950,00"), q("T I T 10260-1 1.200,00"), q("61 DIVERSOS 3.590,00"),
                                     q("P R E 001234 980,00"), q("CONV. 9621 1.000,00")}));
    EXPECT_EQ(aba().Label_Quantidade->text(), q("5"));
    // 950 + 1.200 + 3.590 + 980 + 1.000 = 7.720, one amount per settlement and not per title.
    EXPECT_EQ(aba().Label_Valor_Total->text(), q("7.720,00"));
    // Reading the list left it on its first row, the title of 950,00.
    EXPECT_EQ(baixas().FieldByName(q("DATA")).DisplayText(), q("11/12/2026"));
    EXPECT_TRUE(aba().b_cancelar->isEnabled());

    vaiPara("61", "DIVERSOS");
    // The titles add up to the movement: 2.040 + 1.550 = 3.590.
    EXPECT_EQ(titulosDaBaixa(), QStringList({q("10261-1 2.040,00"), q("10262-1 1.550,00")}));
    EXPECT_TRUE(aba().SpeedButton2->isEnabled());
    EXPECT_TRUE(aba().b_modifica->isEnabled());
    // isVisibleTo tells whether the button would show if its tab did, so the answer does not
    // depend on a window being on screen.
    EXPECT_FALSE(aba().B_Imprime->isVisibleTo(&aba()));

    vaiPara("P R E", "001234");
    EXPECT_EQ(titulosDaBaixa(), QStringList({q("10263-1 980,00")}));
    EXPECT_FALSE(aba().SpeedButton2->isEnabled());

    vaiPara("CONV.", "9621");
    EXPECT_EQ(titulosDaBaixa(), QStringList({q("10264-1 600,00"), q("10264-2 400,00")}));
    // A conversion has no accounts to edit here; printing takes the place of that button.
    EXPECT_FALSE(aba().b_modifica->isEnabled());
    EXPECT_TRUE(aba().B_Imprime->isVisibleTo(&aba()));

    vaiPara("T I T", "10260-1");
    EXPECT_EQ(titulosDaBaixa(), QStringList({q("10260-1 1.200,00")}));
    // A title settled on its own has its receipt in another query, so the grid changes its source
    // and the query of the other kinds is closed.
    EXPECT_EQ(aba().DBGrid2->DataSet(), &aba().Q_Recebimento_Fatura);
    EXPECT_FALSE(aba().Q_Recebimento.Active());

    // A column's title orders the list by it.
    ordenaPorCampo(baixas(), q("VALOR"));
    // The order is by amount, not by text: as text, "1.200,00" would come before "950,00".
    EXPECT_EQ(linhas().first(), q("T I T 10201-1 950,00"));
    EXPECT_EQ(linhas().at(1), q("P R E 001234 980,00"));
    EXPECT_EQ(linhas().last(), q("61 DIVERSOS 3.590,00"));

    // One type, a reversed period.
    aba().DBLookupComboBox3->setCurrentIndex(aba().DBLookupComboBox3->findData(2));
    aba().SpeedButton1Click();
    EXPECT_EQ(linhas(), QStringList({q("P R E 001234 980,00")}));
    aba().DBLookupComboBox3->setCurrentIndex(0);
    // The end now lies before the start, 30/11 against 01/12. That is no error: the list comes
    // back empty, the total is 0,00 and the buttons go off.
    aba().DataFinal->SetValue(EncodeDate(2026, 11, 30));
    aba().SpeedButton1Click();
    EXPECT_TRUE(baixas().IsEmpty());
    EXPECT_FALSE(aba().b_modifica->isEnabled());
    EXPECT_FALSE(aba().b_cancelar->isEnabled());
    EXPECT_EQ(aba().Label_Valor_Total->text(), q("0,00"));
}

// A bank movement whose titles carry two types is listed once per type.
// The period's dates are typed as the clerk types them, with or without
// their slashes; a period not given is asked for instead of listing
// nothing, and a day that does not exist is refused naming its field.
TEST_F(TitulosLiquidadosTest, ThePeriodIsTypedAndAskedFor)
{
    // Eight digits without slashes are read as 01/12/2026; the other field uses the slashes.
    aba().DataInicial->setText(q("01122026"));
    aba().DataFinal->setText(q("31/12/2026"));
    aba().SpeedButton1Click();
    EXPECT_FALSE(linhas().isEmpty());

    aba().DataInicial->clear();
    // The request is shown first and EAbort then ends the click, so the search does not run with
    // half a period.
    responder.expectMessage(q("Informe o campo Período (Data Inicial)."));
    EXPECT_THROW(aba().SpeedButton1Click(), EAbort);

    // Well formed, but February has no day 31. The exception is caught by hand because its text
    // has to be checked for the field's name.
    tela->DataBase->setText(q("31/02/2026"));
    try {
        (void)tela->DataBaseValor();
        ADD_FAILURE() << "31/02 was taken";
    } catch (const EConvertError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(q("campo Data Base"))) << e.what();
    }
}

TEST_F(TitulosLiquidadosTest, AMovementOfTwoTypesIsListedOncePerType)
{
    // Changes one of the movement's two receipts, so that its titles no longer share a type.
    run("UPDATE ZELVA_FIN.RECEBIMENTO_TITULO SET CODIGO_TIPO_BAIXA = 3 WHERE ID_RECEBIMENTO_TITULO = 9622;");
    aba().SpeedButton1Click();
    // Both rows show the movement's whole 3.590,00, not the share of each type.
    EXPECT_EQ(linhas().filter(q("DIVERSOS")), QStringList({q("61 DIVERSOS 3.590,00"), q("61 DIVERSOS 3.590,00")}));
}

// A full goods return settles at zero; its movement stays listed, to be
// undone, as every title with a value received is (0 included).
TEST_F(TitulosLiquidadosTest, ASettlementAtZeroStaysListed)
{
    run("UPDATE ZELVA_FIN.RECEBIMENTO_TITULO SET VALOR_BRUTO = 0, ACRESCIMO1 = 0, VALOR_LIQUIDO = 0"
        " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 9621;"
        "UPDATE ZELVA_FIN.MOVIMENTO_BANCARIO SET VALOR = 0 WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 9621;");
    // The script did not touch the title: its received value follows the receipts in the database,
    // here from 2.040 down to 0.
    EXPECT_EQ(value(q("SELECT VALOR_RECEBIDO FROM ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 9622")), q("0"));
    aba().SpeedButton1Click();
    EXPECT_TRUE(linhas().contains(q("61 DIVERSOS 0,00")));
}

TEST_F(TitulosLiquidadosTest, AUserWhoMayNotUndoSeesBothCancelButtonsDisabled)
{
    run("UPDATE ZELVA_RH.FUNCIONARIO SET CANCELAR_LIQUIDACAO = 0 WHERE USERNAME = 'DEMO';");
    // The first screen was opened in SetUp, before the right was withdrawn.
    abreTela();
    vaiPara("61", "DIVERSOS");
    EXPECT_FALSE(aba().b_cancelar->isEnabled());
    EXPECT_FALSE(aba().SpeedButton2->isEnabled());
    EXPECT_TRUE(aba().b_modifica->isEnabled());
}

TEST_F(TitulosLiquidadosTest, NoAnswerYesLeavesTheSettlementWhole)
{
    vaiPara("T I T", "10260-1");
    responder.expectMessage(q("Deseja Realmente Cancelar a Baixa ?"), mrNo);
    aba().b_cancelarClick();
    // Date and value are the ones from before the click.
    EXPECT_EQ(aberto(9621), q("14/12/2026 1200"));
}

// Each kind undone whole: its receipts go, its titles are open again and
// the undone receipts are kept in the title's history.
TEST_F(TitulosLiquidadosTest, UndoingEachKindReopensItsTitles)
{
    vaiPara("T I T", "10260-1");
    confirma();
    aba().b_cancelarClick();
    EXPECT_EQ(aberto(9621), q("aberto 0"));
    // The history keeps the user and the receipt's own date, 14/12/2026, not the 17/12 on which it
    // is undone.
    EXPECT_EQ(value(q("SELECT USUARIO || ' ' || TO_CHAR(DATA_BAIXA, 'DD/MM/YYYY') || ' ' || VALOR"
                      " FROM ZELVA_FIN.V_CANCELAMENTO_TIT_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 9621")),
              q("DEMO 14/12/2026 1200"));

    vaiPara("61", "DIVERSOS");
    confirma();
    aba().b_cancelarClick();
    EXPECT_EQ(aberto(9622) + q(";") + aberto(9623), q("aberto 0;aberto 0"));
    EXPECT_EQ(value(q("SELECT COUNT(*) FROM ZELVA_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 9621")), q("0"));

    vaiPara("P R E", "001234");
    confirma();
    aba().b_cancelarClick();
    EXPECT_EQ(aberto(9624), q("aberto 0"));
    EXPECT_EQ(value(q("SELECT COUNT(*) FROM ZELVA_FIN.CHEQUE_PRE WHERE SEQUENCIAL_CHEQUE_PRE = 96")), q("0"));
    // The link between cheque and receipt goes too, not just the cheque.
    EXPECT_EQ(value(q("SELECT COUNT(*) FROM ZELVA_FIN.LINK_RECEBIMENTO_CHEQUE WHERE SEQUENCIAL_CHEQUE_PRE = 96")), q("0"));

    vaiPara("CONV.", "9621");
    confirma();
    aba().b_cancelarClick();
    EXPECT_EQ(aberto(9625) + q(";") + aberto(9626), q("aberto 0;aberto 0"));
    EXPECT_EQ(value(q("SELECT COUNT(*) FROM ZELVA_FIN.ITEM_CONVERSAO_RECEBER WHERE SEQUENCIAL_CONVERSAO = 9621")), q("0"));

    // Of five settlements the one not undone remains. The list was refreshed by the clicks
    // themselves, without a new search.
    EXPECT_EQ(linhas(), QStringList({q("T I T 10201-1 950,00")}));
    EXPECT_FALSE(sessao->inTransaction());
}

// The titles a conversion made go with it; while one of them is settled
// or has a boleto the conversion stays whole.
TEST_F(TitulosLiquidadosTest, UndoingAConversionRemovesTheTitlesItMade)
{
    // A boleto on one of the two titles made, 9627 and 9628, is enough to hold back the whole
    // conversion.
    run("INSERT INTO ZELVA_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER, NOSSO_NUMERO)"
        " VALUES (9621, 9628, '123');");
    vaiPara("CONV.", "9621");
    confirma();
    // The refusal comes after the user has confirmed, and names just the title in the way.
    responder.expectMessage(q("Atenção! A conversão não pode ser cancelada: o(s) título(s) 9628 gerado(s) por ela já"
                              " possui(em) baixa ou boleto."));
    EXPECT_THROW(aba().b_cancelarClick(), EAbort);
    // The origins keep their settlement, and both new titles are still there.
    EXPECT_EQ(aberto(9625), q("16/12/2026 600"));
    EXPECT_EQ(value(q("SELECT COUNT(*) FROM ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN (9627, 9628)")), q("2"));
    // Refused by the undo itself as well, whoever calls it.
    EXPECT_THROW(DesfazLiquidacao(TipoLiquidacao::Conversao, 9621, false), Exception);
    EXPECT_FALSE(sessao->inTransaction());

    // Swaps the obstacle: the boleto leaves 9628 and a receipt settles 9627, so the answer must
    // now name the other title.
    run("DELETE FROM ZELVA_FIN.TITULO_RECEBER_BOLETO WHERE ID_TITULO_RECEBER_BOLETO = 9621;"
        "INSERT INTO ZELVA_FIN.RECEBIMENTO_FATURA (ID_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, DATA,"
        " VALOR_BRUTO, VALOR_LIQUIDO) VALUES (9629, 9627, 3, TO_DATE('17/12/2026', 'DD/MM/YYYY'), 100, 100);");
    EXPECT_EQ(TitulosGeradosImpedidos(9621), QStringList({q("9627")}));
    // The receipt goes, and a link row takes its place. Such a link does not stop the undo, but it
    // refers to the title and has to be removed with it.
    run("DELETE FROM ZELVA_FIN.RECEBIMENTO_FATURA WHERE ID_RECEBIMENTO_FATURA = 9629;"
        "INSERT INTO ZELVA_FIN.LINK_RECEBIMENTO_NOTA (ID_LINK_RECEBIMENTO_NOTA, ID_RECEBIMENTO_TITULO, SEQUENCIAL_TITULO_RECEBER)"
        " VALUES (9621, 9622, 9627);");

    // No vaiPara is needed, as the refused click left the list on the conversion.
    confirma();
    aba().b_cancelarClick();
    EXPECT_EQ(value(q("SELECT COUNT(*) FROM ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN (9627, 9628)")), q("0"));
    EXPECT_EQ(value(q("SELECT COUNT(*) FROM ZELVA_FIN.LINK_RECEBIMENTO_NOTA WHERE SEQUENCIAL_TITULO_RECEBER = 9627")), q("0"));
    EXPECT_EQ(value(q("SELECT COUNT(*) FROM ZELVA_FIN.CONVERSAO_TITULO_RECEBER WHERE SEQUENCIAL_CONVERSAO = 9621")), q("0"));
    EXPECT_EQ(aberto(9625) + q(";") + aberto(9626), q("aberto 0;aberto 0"));
}

// The conversion settles its origins with receipts of its kind; undoing it
// takes those receipts with the items, and the titles are open again.
TEST_F(TitulosLiquidadosTest, UndoingAConversionReopensItsOrigins)
{
    // A conversion with one origin and no new title, with the receipt of type 7 that settles that
    // origin.
    run("INSERT INTO ZELVA_FIN.CONVERSAO_TITULO_RECEBER (SEQUENCIAL_CONVERSAO, CODIGO_EMPRESA, DATA_CONVERSAO)"
        " VALUES (9631, 1, TO_DATE('17/12/2026', 'DD/MM/YYYY'));"
        "INSERT INTO ZELVA_FIN.ITEM_CONVERSAO_RECEBER (ID_ITEM_CONVERSAO_RECEBER, SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_ORIGEM)"
        " VALUES (9631, 9631, 7009);"
        "INSERT INTO ZELVA_FIN.RECEBIMENTO_FATURA (ID_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, DATA,"
        " VALOR_BRUTO, VALOR_LIQUIDO, USUARIO) VALUES (9631, 7009, 7, TO_DATE('17/12/2026', 'DD/MM/YYYY'), 740, 740, 'DEMO');");
    // Inserting the receipt was enough to settle the title; the script never updates it.
    EXPECT_EQ(aberto(7009), q("17/12/2026 740"));
    aba().SpeedButton1Click();
    // The value of this conversion shows as empty text, so the line ends in the blank that linhas
    // puts before it.
    EXPECT_TRUE(linhas().contains(q("CONV. 9631 ")));

    vaiPara("CONV.", "9631");
    confirma();
    aba().b_cancelarClick();
    EXPECT_EQ(aberto(7009), q("aberto 0"));
    EXPECT_EQ(value(q("SELECT COUNT(*) FROM ZELVA_FIN.RECEBIMENTO_FATURA WHERE SEQUENCIAL_TITULO_RECEBER = 7009")), q("0"));
}

// The cheques paid together are one settlement: undoing through any of
// them takes the receipts of every title and every one of its cheques.
TEST_F(TitulosLiquidadosTest, UndoingAChequeUndoesTheSettlementItPaidWhole)
{
    // The two cheques together cover the title: 30 + 710 = 740.
    run("INSERT INTO ZELVA_FIN.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, VALOR) VALUES (501, 30);"
        "INSERT INTO ZELVA_FIN.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, VALOR) VALUES (502, 710);");
    WorkRecebimento work;
    LinhaTrabalho l;
    l.titulo = 7009;
    // The same type code that the list's filter uses for the cheque settlement.
    l.tipoBaixa = 2;
    l.data = EncodeDate(2026, 12, 17);
    l.valores.valorBruto = Currency::fromCents(74000);
    l.valores.valorLiquido = Currency::fromCents(74000);
    // The line must be in the work rows before the recording call, which takes its titles and
    // amounts from there; 74000 cents are 740,00.
    work.Insere(l, 1);
    GravaRecebimentoCheque(work, {501, 502});
    EXPECT_EQ(aberto(7009), q("17/12/2026 740"));

    // Called with the second cheque alone; the first one must disappear as well.
    DesfazLiquidacao(TipoLiquidacao::Cheque, 502, false);
    EXPECT_EQ(aberto(7009), q("aberto 0"));
    EXPECT_EQ(value(q("SELECT COUNT(*) FROM ZELVA_FIN.CHEQUE_PRE WHERE SEQUENCIAL_CHEQUE_PRE IN (501, 502)")), q("0"));
    EXPECT_EQ(value(q("SELECT COUNT(*) FROM ZELVA_FIN.RECEBIMENTO_TITULO_CHEQUE WHERE SEQUENCIAL_TITULO_RECEBER = 7009")),
              q("0"));
    // The demo's own cheque is another settlement and stays.
    EXPECT_EQ(aberto(9624), q("16/12/2026 980"));
}

// A cheque the undo package refuses leaves no transaction open behind it.
TEST_F(TitulosLiquidadosTest, AFailedChequeUndoRollsItsTransactionBack)
{
    // With a return date on the cheque the database refuses the undo, after the click has already
    // begun its work.
    run("UPDATE ZELVA_FIN.CHEQUE_PRE SET DATA_DEVOLUCAO = TO_DATE('17/12/2026', 'DD/MM/YYYY')"
        " WHERE SEQUENCIAL_CHEQUE_PRE = 96;");
    vaiPara("P R E", "001234");
    confirma();
    // The database error still reaches the caller; the rollback does not swallow it.
    EXPECT_THROW(aba().b_cancelarClick(), EDatabaseError);
    EXPECT_FALSE(sessao->inTransaction());
    EXPECT_EQ(aberto(9624), q("16/12/2026 980"));
    // The link row is back or was never removed: either way the settlement is not left half
    // undone.
    EXPECT_EQ(value(q("SELECT COUNT(*) FROM ZELVA_FIN.LINK_RECEBIMENTO_CHEQUE WHERE SEQUENCIAL_CHEQUE_PRE = 96")), q("1"));
}

// One of two titles out: the movement keeps the other's net; the last one
// out takes the movement with it and it leaves the list.
TEST_F(TitulosLiquidadosTest, TakingTitlesOutOfAMovement)
{
    vaiPara("61", "DIVERSOS");
    // The button works on the current row of the detail, so the title has to be chosen there
    // first.
    ASSERT_TRUE(aba().Detalhe()->Locate(q("NUMERO_TITULO"), {q("10261-1")}));
    aba().SpeedButton2Click();
    // 3.590 - 2.040 = 1.550, the net of the title that stays.
    EXPECT_EQ(value(q("SELECT VALOR FROM ZELVA_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 9621")), q("1550"));
    EXPECT_EQ(aberto(9622), q("aberto 0"));
    // The list still stands on the movement and shows its new value without another search.
    EXPECT_EQ(baixas().FieldByName(q("VALOR")).DisplayText(), q("1.550,00"));
    EXPECT_EQ(titulosDaBaixa(), QStringList({q("10262-1 1.550,00")}));

    // The remaining title is already the current detail row. Taking it out would leave a movement
    // without titles, so the movement goes too.
    aba().SpeedButton2Click();
    EXPECT_EQ(value(q("SELECT COUNT(*) FROM ZELVA_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 9621")), q("0"));
    EXPECT_EQ(aberto(9623), q("aberto 0"));
    EXPECT_TRUE(linhas().filter(q("DIVERSOS")).isEmpty());
    EXPECT_FALSE(sessao->inTransaction());
}

// In a goods return nothing is committed: the caller's transaction holds
// the undo.
TEST_F(TitulosLiquidadosTest, AGoodsReturnLeavesTheUndoToItsCaller)
{
    tela->devolucao = true;
    vaiPara("T I T", "10260-1");
    confirma();
    aba().b_cancelarClick();
    // The undo is done but neither committed nor rolled back; the caller may still give up the
    // return.
    EXPECT_TRUE(sessao->inTransaction());
    // Plays the caller giving up: the title is settled again as before.
    database.Rollback();
    EXPECT_EQ(aberto(9621), q("14/12/2026 1200"));
}

// The account edit shows the receipt's amounts without letting them change
// and writes its four accounts alone.
TEST_F(TitulosLiquidadosTest, ModificaWritesTheReceiptsAccounts)
{
    vaiPara("61", "DIVERSOS");
    ASSERT_TRUE(aba().Detalhe()->Locate(q("NUMERO_TITULO"), {q("10261-1")}));
    // The script runs while the form is open, inside b_modificaClick, so it is registered first.
    // It checks the loaded receipt, types the accounts, saves and returns the form's result.
    responder.expectForm(q("F_Recebimento_Titulo_Banco_Detalhe"), [](QDialog& d) {
        auto& detalhe = static_cast<TF_Recebimento_Titulo_Banco_Detalhe&>(d);
        EXPECT_EQ(detalhe.DBEdit1->text(), q("2.000,00"));
        EXPECT_EQ(detalhe.DBEdit7->text(), q("40,00"));
        EXPECT_EQ(detalhe.DBEdit11->text(), q("3.3.01"));
        EXPECT_TRUE(detalhe.DBEdit1->isReadOnly());
        EXPECT_TRUE(detalhe.DBEdit7->isReadOnly());
        // The date is locked as well, so only the accounts can be typed over.
        EXPECT_FALSE(detalhe.DBDateEdit1->isEnabled());
        detalhe.DBEdit11->setText(q("3.3.02"));
        detalhe.DBEdit13->setText(q("3.4.01"));
        detalhe.B_GravaClick();
        return mrOk;
    });
    aba().b_modificaClick();
    // Accounts are typed with dots and stored without them, 3.3.02 as 3302. The net of 2040 and
    // the addition of 40 are unchanged.
    EXPECT_EQ(value(q("SELECT CONTA_ACRESCIMO1 || ' ' || CONTA_DESCONTO1 || ' ' || VALOR_LIQUIDO || ' ' || ACRESCIMO1"
                      " FROM ZELVA_FIN.RECEBIMENTO_TITULO WHERE ID_RECEBIMENTO_TITULO = 9621")),
              q("3302 3401 2040 40"));
    EXPECT_FALSE(sessao->inTransaction());
    // The screen's work rows read their own statement again.
    EXPECT_TRUE(tela->Q_Recebimento_Titulo.SQL.Text().contains(q("ID_FORMULARIO")));

    // The same form serves a cheque's receipt, which is stored in another table; the second
    // discount account must be written there.
    vaiPara("P R E", "001234");
    responder.expectForm(q("F_Recebimento_Titulo_Banco_Detalhe"), [](QDialog& d) {
        auto& detalhe = static_cast<TF_Recebimento_Titulo_Banco_Detalhe&>(d);
        detalhe.DBEdit14->setText(q("3.4.02"));
        detalhe.B_GravaClick();
        return mrOk;
    });
    aba().b_modificaClick();
    EXPECT_EQ(value(q("SELECT CONTA_DESCONTO2 FROM ZELVA_FIN.RECEBIMENTO_TITULO_CHEQUE WHERE ID_RECEBIMENTO_TITULO_CHEQUE = 9621")),
              q("3402"));
}

// The promissory notes of a conversion: its new titles under key 0.
TEST_F(TitulosLiquidadosTest, ImprimeListsTheConversionsNewTitlesUnderKeyZero)
{
    vaiPara("CONV.", "9621");
    // The click runs inside the helper, which hands back the pages that were previewed.
    const PreparedReport paginas = test::PaginasVisualizadas(responder, [this] { aba().B_ImprimeClick(); });
    EXPECT_EQ(paginas.PageCount(), 2) << "a note per new title";
    // The report's titles are handed over through this table, and key 0 must hold exactly the two
    // new ones. Sorting by number keeps the check independent of the order of insertion.
    EXPECT_EQ(value(q("SELECT LISTAGG(NUMERO, ',') WITHIN GROUP (ORDER BY NUMERO) FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 0")),
              q("9627,9628"));
}

}  // namespace
}  // namespace zelva
