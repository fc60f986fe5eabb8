/*
 * Drives the title settlement screen and the dialogs it opens by calling their handlers directly,
 * then checks the result in the screen's list and in the database tables. A test lists titles by
 * customer or key, chooses a settlement type, makes a row current or marks rows, and calls
 * b_baixarClick(). Dialogs and messages are answered by a shared ScriptedResponder, so their
 * answers must be queued before the call that brings them up, in the order they will appear. The
 * dates that matter are fixed at 17/12/2026, which keeps fines, interest and due-date checks
 * repeatable.
 */
#include <memory>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "frame/DatabaseRoutines.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/serial/ComPort.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScriptedResponder.h"
#include "receivables/U_DevolucaoMercadoriaAssistente.h"
#include "receivables/settlement/U_Recebimento_Titulo.h"
#include "receivables/settlement/U_Recebimento_Titulo_Banco.h"
#include "receivables/settlement/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "receivables/settlement/U_Recebimento_Titulo_Cheque.h"
#include "receivables/settlement/U_Recebimento_Titulo_Cheque_Detalhe.h"
#include "support/PseudoTerminal.h"
#include "support/TestDatabase.h"
#include "support/Utf8.h"

namespace zelva {
namespace {

using zelva::test::q;

// The settlement screen on the demo database, as DEMO in the application's
// role, shown as the menu shows it.
class RecebimentoTitulo : public ::testing::Test {
protected:
    // The order matters: the session gets its role and its clock before the database takes it, and
    // the screen is created only once the database has a session to work on.
    void SetUp() override
    {
        // The DEMO user can take the application's role because the script given to tdb grants it
        // and sets the password used in the next statement.
        sessao = tdb.login(q("DEMO"), q("demo"));
        sessao->prepare(q("SET ROLE ZELVA_USER IDENTIFIED BY PAPEL1"))->execute();
        // The demo's late titles are worked out at its day, whatever today is:
        // the server's day, and the workstation's (the estacao member) that
        // the screen opens on and the cheques' due dates are checked against.
        sessao->state().clock = [] { return EncodeDate(2026, 12, 17) + 0.5; };
        // The database receives a bare pointer while sessao keeps the ownership, so the session
        // must stay alive until TearDown() takes the handle back.
        database.SetHandle(sessao.get());
        tela = std::make_unique<TF_Recebimento_Titulo>();
        tela->FormShow();
    }
    void TearDown() override
    {
        // The screen goes first, while its session is still attached, and the handle is cleared
        // before the members are destroyed. The responder is checked last, so dialogs raised
        // during the screen's destruction count as well.
        tela.reset();
        database.SetHandle(nullptr);
        EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
    }

    // Reads and scripts go through tdb, not through the screen's session, so they do not depend on
    // the rights of the role that the screen runs under.
    QString value(const QString& sql) { return tdb.value(sql); }
    void run(const char* script) { tdb.connection().runScript(q(script)); }

    // Setting an index or a text from code does not leave a field as a user would, so the change
    // and exit handlers are called by hand before the search. The cursor's place afterwards is not
    // promised; tests that need a given row call vaiPara().
    void listaCliente(int cliente)
    {
        tela->ComboBox1->setCurrentIndex(TF_Recebimento_Titulo::Cliente);
        tela->ComboBox1Change();
        tela->Edit2->setText(QString::number(cliente));
        tela->Edit2Exit();
        tela->b_executaClick();
    }
    // The type decides which dialog b_baixarClick() opens in these tests: 1 the bank dialog, 2 the
    // cheque dialog, 3 the value dialog. Type 7 is the conversion. Edit3Exit() must follow the
    // text, as it does the work of leaving the field.
    void tipo(int codigo)
    {
        tela->Edit3->setText(QString::number(codigo));
        tela->Edit3Exit();
    }
    // The list's row of the title, 0-based, made current.
    int vaiPara(int chave)
    {
        // Locate() moves the list's cursor, and the record number less one gives the row that
        // MarcaLinha() takes: with customer 803 listed, 7004 is the second record and the result
        // is 1. A missing title fails the test but does not stop it, since a function that returns
        // a value cannot use ASSERT; the row returned is then not the title's.
        TQuery& t = tela->Q_Titulo_Aberto;
        EXPECT_TRUE(t.Locate(q("SEQUENCIAL_TITULO_RECEBER"), {chave})) << chave;
        return t.RecNo() - 1;
    }
    // Gives the keys in the list's own order, so comparisons also check the sorting. The walk
    // leaves the cursor at the end of the list: a test that then needs a current title must call
    // vaiPara() again.
    QStringList chaves()
    {
        QStringList c;
        TQuery& t = tela->Q_Titulo_Aberto;
        for (t.First(); !t.Eof(); t.Next())
            c << t.FieldByName(q("SEQUENCIAL_TITULO_RECEBER")).AsString();
        return c;
    }

    // Members are destroyed in reverse order, so this clock, declared first, outlives the rest.
    // The added 0.5 is half a day: the clock stands at noon.
    WorkstationClockScope estacao{EncodeDate(2026, 12, 17) + 0.5};
    test::TestDatabase tdb{q("ALTER ROLE ZELVA_USER IDENTIFIED BY PAPEL1;\nGRANT ZELVA_USER TO DEMO;\n"), true};
    // Declared after tdb so that the session closes before the database it was opened on.
    std::unique_ptr<embedded::EmbeddedConnection> sessao;
    TDatabase database{q("Data_Base")};
    ScriptedResponder responder;
    // Holds a reference to responder, so it must be declared after it and is gone before it.
    DialogResponderScope scope{responder};
    std::unique_ptr<TF_Recebimento_Titulo> tela;
};

TEST_F(RecebimentoTitulo, ACustomersTitlesAreListedAtTheBaseDate)
{
    listaCliente(803);
    EXPECT_EQ(chaves(), QStringList({q("7005"), q("7004"), q("7009")}));
    // 7005 is 19 days late on 17/12/2026: its fine and interest are in.
    vaiPara(7005);
    // The title's own value is 8.000,00, so 210,73 of the updated value is the fine and interest
    // at the base date.
    EXPECT_EQ(tela->Q_Titulo_Aberto.FieldByName(q("VALOR_ATUALIZADO")).DisplayText(), q("8.210,73"));
    EXPECT_TRUE(tela->b_detalhes->isEnabled());
    // Leaving the type field with a known code shows its description and leaves the settlement
    // button enabled.
    tipo(1);
    EXPECT_EQ(tela->Label_TipoBaixa->text(), q("BAIXA POR PAGAMENTO ELETRÔNICO"));
    EXPECT_TRUE(tela->b_baixar->isEnabled());
}

// A column's title orders the list by it, with the customer's criterion
// and base date kept; a new search lists by due date again.
TEST_F(RecebimentoTitulo, AColumnsTitleOrdersTheList)
{
    listaCliente(803);
    // Collects the values as displayed, in list order, to tell the sorting apart from the titles'
    // keys.
    const auto valores = [this] {
        QStringList v;
        TQuery& t = tela->Q_Titulo_Aberto;
        for (t.First(); !t.Eof(); t.Next())
            v << t.FieldByName(q("VALOR")).DisplayText();
        return v;
    };
    tela->DBGrid3->ClickHeader(6);  // "Valor"
    // The order is by number, not by the text shown: as texts, "3.200,00" would come before
    // "740,00".
    EXPECT_EQ(valores(), QStringList({q("740,00"), q("3.200,00"), q("8.000,00")}));
    // The updated value depends on the base date, so a value here shows that the reordered query
    // still has its parameters.
    EXPECT_FALSE(tela->Q_Titulo_Aberto.FieldByName(q("VALOR_ATUALIZADO")).DisplayText().isEmpty());
    tela->b_executaClick();
    EXPECT_EQ(chaves(), QStringList({q("7005"), q("7004"), q("7009")}));
}

TEST_F(RecebimentoTitulo, TheKeyCriterionAddsEachTitleTyped)
{
    // The key criterion is the one the screen opens on, so no combo box change is needed. 7009 is
    // typed twice and must be listed once, and the result does not follow the order of typing:
    // 7001 comes before 7009.
    for (const char* chave : {"7009", "7001", "7009"}) {
        tela->Edit1->setText(q(chave));
        tela->Edit1Exit();
    }
    EXPECT_EQ(chaves(), QStringList({q("7001"), q("7009")}));
    // The answer is queued before the call because the message is shown inside Edit1Exit(), which
    // then raises EAbort so that the field is not left.
    responder.expectMessage(q("Título receber inexistente nesta empresa ou já liquidado !"));
    tela->Edit1->setText(q("7006"));  // settled
    EXPECT_THROW(tela->Edit1Exit(), EAbort);
}

// Insert in the key field and in the number field adds the title typed
// there without leaving the field, which is emptied for the next one.
TEST_F(RecebimentoTitulo, InsertAddsTheTitleTypedInTheKeyOrNumberField)
{
    // A widget reports focus only in an active window, so the screen is really shown here, and the
    // test stops if the window does not become active.
    tela->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tela.get()));
    tela->Edit1->setFocus();
    tela->Edit1->setText(q("7009"));
    QTest::keyClick(tela->Edit1, Qt::Key_Insert);
    EXPECT_EQ(chaves(), QStringList({q("7009")}));
    EXPECT_TRUE(tela->Edit1->text().isEmpty());
    EXPECT_TRUE(tela->Edit1->hasFocus());

    // Changing the criterion starts another list: 7009, added by key above, is no longer there
    // once 7001 is added by number.
    tela->ComboBox1->setCurrentIndex(TF_Recebimento_Titulo::NumeroTitulo);
    tela->ComboBox1Change();
    tela->Edit4->setFocus();
    // This field takes the title's number, not its key, so the number is read from the database
    // for key 7001.
    tela->Edit4->setText(value(q("SELECT NUMERO_TITULO FROM ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 7001")));
    QTest::keyClick(tela->Edit4, Qt::Key_Insert);
    EXPECT_EQ(chaves(), QStringList({q("7001")}));
    EXPECT_TRUE(tela->Edit4->text().isEmpty());

    // Refused there as on leaving the field.
    tela->Edit4->setText(q("NAO-EXISTE"));
    // This text has no space before the exclamation mark, unlike the key field's message. The
    // refusal stays inside the key event, so there is no EAbort to expect here, and the text typed
    // remains for correction.
    responder.expectMessage(q("Título receber inexistente nesta empresa ou já liquidado!"));
    QTest::keyClick(tela->Edit4, Qt::Key_Insert);
    EXPECT_EQ(tela->Edit4->text(), q("NAO-EXISTE"));
    // Emptied before hiding the window, which takes the focus away: leaving the field with the
    // refused number in it would call for the message again, and none is queued.
    tela->Edit4->clear();
    tela->hide();
}

// A cash settlement writes one invoice settlement of the current title,
// whose account left empty is 0, and the title leaves the list.
TEST_F(RecebimentoTitulo, ACashSettlementOfTheCurrentTitle)
{
    listaCliente(803);
    tipo(3);
    vaiPara(7009);
    // The step runs while b_baixarClick() is waiting on the dialog, and its return value is the
    // dialog's result. The cast relies on the form name given to expectForm() matching the type.
    responder.expectForm(q("F_Recebimento_Titulo_Banco_Detalhe"), [](QDialog& d) {
        auto& detalhe = static_cast<TF_Recebimento_Titulo_Banco_Detalhe&>(d);
        EXPECT_TRUE(detalhe.DBDateEdit1->isEnabled());
        // With nothing changed by the user, the gross value starts at the title's 740,00.
        EXPECT_EQ(detalhe.DBEdit1->text(), q("740,00"));
        // grab() paints the whole dialog into an image, so its drawing code runs even though
        // nobody sees the window.
        EXPECT_FALSE(detalhe.grab().isNull());
        detalhe.B_GravaClick();
        return mrOk;
    });
    tela->b_baixarClick();
    // The three parts are the number of settlements, the first surcharge account and the gross
    // value. The count guards against a second row for the same title.
    EXPECT_EQ(value(q("SELECT COUNT(*) || ' ' || MIN(CONTA_ACRESCIMO1) || ' ' || MIN(VALOR_BRUTO) FROM "
                      "ZELVA_FIN.RECEBIMENTO_FATURA WHERE SEQUENCIAL_TITULO_RECEBER = 7009")),
              q("1 0 740"));
    EXPECT_EQ(chaves(), QStringList({q("7005"), q("7004")}));
}

TEST_F(RecebimentoTitulo, LeavingTheValueDialogWritesNothing)
{
    listaCliente(803);
    tipo(3);
    vaiPara(7009);
    // A plain result in place of a step closes the dialog without calling B_GravaClick().
    responder.expectForm(q("F_Recebimento_Titulo_Banco_Detalhe"), mrCancel);
    tela->b_baixarClick();
    EXPECT_EQ(value(q("SELECT COUNT(*) FROM ZELVA_FIN.RECEBIMENTO_FATURA WHERE SEQUENCIAL_TITULO_RECEBER = 7009")), q("0"));
}

TEST_F(RecebimentoTitulo, ASurchargeNeedsItsAccountAndTheNetComputesTheGross)
{
    listaCliente(803);
    tipo(3);
    vaiPara(7009);
    responder.expectForm(q("F_Recebimento_Titulo_Banco_Detalhe"), [this](QDialog& d) {
        auto& detalhe = static_cast<TF_Recebimento_Titulo_Banco_Detalhe&>(d);
        // Checking the radio button from code is followed by an explicit Verifica_Opcao(), which
        // puts the dialog in the mode where the net is typed and the gross is worked out.
        detalhe.RadioLiquido->setChecked(true);
        detalhe.Verifica_Opcao();
        detalhe.DBEdit6->setText(q("100,00"));
        detalhe.DBEdit7->setText(q("10,00"));
        detalhe.DBEdit11->setText(q("3.3.01"));
        detalhe.DBEdit9->setText(q("5,00"));
        detalhe.DBEdit13->setText(q("3.4.01"));
        // The gross is the net less the surcharge plus the discount: 100,00 - 10,00 + 5,00 =
        // 95,00. Each amount has its account filled in beside it.
        detalhe.Atualiza_Valor();
        EXPECT_EQ(detalhe.DBEdit1->text(), q("95,00"));
        // One cent is enough to make the second surcharge's account required. The refusal leaves
        // the dialog usable, so putting the amount back to zero lets the same save go through.
        detalhe.DBEdit8->setText(q("0,01"));
        responder.expectMessage(q("Falta Conta Acréscimo 2 !"));
        EXPECT_THROW(detalhe.B_GravaClick(), EAbort);
        detalhe.DBEdit8->setText(q("0,00"));
        detalhe.B_GravaClick();
        return mrOk;
    });
    tela->b_baixarClick();
    // Accounts are stored as bare digits: 3.3.01 typed in the dialog becomes 3301 in the row.
    EXPECT_EQ(value(q("SELECT VALOR_BRUTO || ' ' || ACRESCIMO1 || ' ' || CONTA_ACRESCIMO1 || ' ' || CONTA_DESCONTO1 "
                      "FROM ZELVA_FIN.RECEBIMENTO_FATURA WHERE SEQUENCIAL_TITULO_RECEBER = 7009")),
              q("95 10 3301 3401"));
}

// "B" with nothing marked settles the current row alone, through one
// movement of its net value.
TEST_F(RecebimentoTitulo, ABankSettlementOfTheCurrentRow)
{
    listaCliente(803);
    tipo(1);
    vaiPara(7004);
    responder.expectForm(q("F_Recebimento_Titulo_Banco"), [](QDialog& d) {
        auto& banco = static_cast<TF_Recebimento_Titulo_Banco&>(d);
        EXPECT_EQ(banco.Edit3->text(), q("0054321"));
        EXPECT_EQ(banco.Edit5->text(), q("62"));
        EXPECT_EQ(banco.Edit7->text(), q("PRV-2026-12"));
        // The total is the current row's value alone, although three titles are listed.
        EXPECT_EQ(banco.Label9->text(), q("3.200,00"));
        EXPECT_FALSE(banco.grab().isNull());
        // "Total 3.200,00", a space apart.
        if (const QLabel* total = banco.findChild<QLabel*>(q("LbTotal")))
            EXPECT_GE(banco.Label9->geometry().left() - total->geometry().right(), 4);
        else
            ADD_FAILURE() << "no Total label";
        banco.B_OKClick();
        return mrOk;
    });
    tela->b_baixarClick();
    // The query covers all three listed titles of the customer, so a count of 1 proves that the
    // two unmarked and not current ones were left alone. The join reaches the value through the
    // bank movement, so it also proves that the movement exists and is linked.
    EXPECT_EQ(value(q("SELECT COUNT(*) || ' ' || MIN(M.VALOR) || ' ' || MIN(M.ORIGEM) FROM ZELVA_FIN.RECEBIMENTO_TITULO R, "
                      "ZELVA_FIN.MOVIMENTO_BANCARIO M WHERE M.SEQUENCIAL_MOVIMENTO_BANCARIO = R.SEQUENCIAL_MOVIMENTO_BANCARIO "
                      "AND R.SEQUENCIAL_TITULO_RECEBER IN (7004, 7005, 7009)")),
              q("1 3200 R"));
    EXPECT_EQ(chaves(), QStringList({q("7005"), q("7009")}));
}

// The dialog opens on the type's history, else the company's, without a
// word: only the user leaving the field empty, or OK without a history of
// that code, is told. Nothing is written then.
TEST_F(RecebimentoTitulo, TheBankDialogOpensSilentlyWithoutADefaultHistory)
{
    // Clearing the type's history makes the dialog fall back on the company's, set to 63 so that
    // it cannot be confused with the 62 that the type gives in the test above.
    run("UPDATE ZELVA_FIN.TIPO_BAIXA SET CODIGO_HISTORICO_BANCARIO = NULL WHERE CODIGO_TIPO_BAIXA = 1;"
        "UPDATE ZELVA_FIS.EMPRESA SET CODIGO_HISTORICO_RECEBIMENTO = 63;");
    listaCliente(803);
    tipo(1);
    vaiPara(7004);
    responder.expectForm(q("F_Recebimento_Titulo_Banco"), [](QDialog& d) {
        auto& banco = static_cast<TF_Recebimento_Titulo_Banco&>(d);
        EXPECT_EQ(banco.Edit5->text(), q("63"));
        EXPECT_EQ(banco.Label13->text(), q("DEPÓSITO EM CONTA"));
        return mrCancel;
    });
    tela->b_baixarClick();

    // Now neither default exists. The row is made current again before the second opening, since
    // the settlement acts on the current row.
    run("UPDATE ZELVA_FIS.EMPRESA SET CODIGO_HISTORICO_RECEBIMENTO = NULL;");
    vaiPara(7004);
    responder.expectForm(q("F_Recebimento_Titulo_Banco"), [this](QDialog& d) {
        auto& banco = static_cast<TF_Recebimento_Titulo_Banco&>(d);
        EXPECT_EQ(banco.Edit5->text(), QString());
        EXPECT_EQ(banco.Label13->text(), q("-"));
        EXPECT_EQ(banco.Edit3->text(), q("0054321")) << "the rest of the dialog opens as usual";
        EXPECT_FALSE(banco.grab().isNull());

        // Nothing was queued for the opening itself, so a message at that point would fail the
        // test. From here on the messages are the answer to something the user does.
        responder.expectMessage(q("Histórico Inexistente !"));
        banco.Edit5Exit();
        EXPECT_EQ(banco.Label13->text(), q("-"));
        responder.expectMessage(q("Falta Dados !"));
        // B_OKClick() reports the missing data and returns without raising, unlike the checks of
        // the settlement screen, so the step can go on with the same dialog.
        banco.B_OKClick();

        // A code of no history: no description, no species, so OK refuses.
        banco.Edit5->setText(q("99"));
        // An unknown code behaves differently from an empty one: leaving the field shows no
        // message and empties the description instead of showing "-". The refusal comes only with
        // OK.
        banco.Edit5Exit();
        EXPECT_EQ(banco.Label13->text(), QString());
        EXPECT_EQ(banco.Edit6->text(), QString());
        EXPECT_TRUE(banco.Edit6->isReadOnly());
        responder.expectMessage(q("Falta Dados !"));
        banco.B_OKClick();
        return mrCancel;
    });
    tela->b_baixarClick();
    EXPECT_EQ(value(q("SELECT COUNT(*) FROM ZELVA_FIN.RECEBIMENTO_TITULO WHERE SEQUENCIAL_TITULO_RECEBER = 7004")), q("0"));
    EXPECT_EQ(chaves(), QStringList({q("7005"), q("7004"), q("7009")}));
}

TEST_F(RecebimentoTitulo, TheSpeciesOfAMarkedTitleMayForbidTheType)
{
    // A row in this table forbids the pair: type 1 may no longer settle titles of charging species
    // 2.
    run("INSERT INTO ZELVA_FIN.TIPO_BAIXA_ESPECIE_COBRANCA (CODIGO_TIPO_BAIXA, ID_ESPECIE_COBRANCA) VALUES (1, 2);");
    listaCliente(801);
    tipo(1);
    // Two titles are marked but the message names one number, so the check must list the offending
    // titles rather than all the marked ones. No form is queued: the refusal has to come before
    // the bank dialog opens.
    tela->MarcaLinha(vaiPara(7001));
    tela->MarcaLinha(vaiPara(7008));
    responder.expectMessage(
        q("O tipo de baixa selecionado não é permitido para a espécie de cobrança do(s) título(s): 10234-1!"));
    EXPECT_THROW(tela->b_baixarClick(), EAbort);
}

TEST_F(RecebimentoTitulo, ConversionTakesTitlesOfOneCustomer)
{
    // The key criterion is used because it can mix customers in one list: 7009 belongs to 803 and
    // 7001 to 801. The check comes with the settlement, not while the titles are being added or
    // marked.
    tipo(7);
    for (const char* chave : {"7009", "7001"}) {
        tela->Edit1->setText(q(chave));
        tela->Edit1Exit();
    }
    tela->MarcaLinha(vaiPara(7001));
    tela->MarcaLinha(vaiPara(7009));
    responder.expectMessage(q("ATENÇÃO: Os titulos devem ser do mesmo cliente !"));
    EXPECT_THROW(tela->b_baixarClick(), EAbort);
}

// A cheque of the screen's detail form, with a due date to come.
TModalResult cheque(QDialog& d, const char* valor)
{
    auto& detalhe = static_cast<TF_Recebimento_Titulo_Cheque_Detalhe&>(d);
    detalhe.DBEdit1->setText(q("341"));
    detalhe.DBEdit7->setText(q("1234"));
    detalhe.DBEdit2->setText(q("567890"));
    detalhe.DBEdit3->setText(q("000123"));
    detalhe.DBEdit9->setText(q(valor));
    detalhe.DBDateEdit2->SetValue(EncodeDate(2027, 1, 20));
    detalhe.B_GravaClick();
    return mrOk;
}

TEST_F(RecebimentoTitulo, OneTitlePaidByThreeCheques)
{
    // A round value lets the cheques add up exactly: 30,00 + 30,00 + 40,00 = 100,00.
    run("UPDATE ZELVA_FIN.TITULO_RECEBER SET VALOR = 100 WHERE SEQUENCIAL_TITULO_RECEBER = 7009;");
    listaCliente(803);
    tipo(2);
    vaiPara(7009);
    // The list form is queued before the three detail forms because it opens first; the details
    // open from inside its step, one for each SpeedButton1Click(), and use up their answers in
    // turn.
    responder.expectForm(q("F_Recebimento_Titulo_Cheque"), [](QDialog& d) {
        auto& dialogo = static_cast<TF_Recebimento_Titulo_Cheque&>(d);
        EXPECT_EQ(dialogo.Edit3->text(), q("0091010"));
        for (int i = 0; i < 3; ++i)
            dialogo.SpeedButton1Click();
        EXPECT_EQ(dialogo.lbTotalCheque->text(), q("100,00"));
        EXPECT_FALSE(dialogo.grab().isNull());
        dialogo.B_OKClick();
        return mrOk;
    });
    responder.expectForm(q("F_Recebimento_Titulo_Cheque_Detalhe"), [](QDialog& d) { return cheque(d, "30,00"); });
    responder.expectForm(q("F_Recebimento_Titulo_Cheque_Detalhe"), [](QDialog& d) { return cheque(d, "30,00"); });
    responder.expectForm(q("F_Recebimento_Titulo_Cheque_Detalhe"), [](QDialog& d) {
        EXPECT_FALSE(d.grab().isNull());
        return cheque(d, "40,00");
    });
    tela->b_baixarClick();
    // Joining the settlement to its links gives three rows, one per cheque, while the distinct
    // count stays at 1: one settlement shared by three cheques, not three settlements.
    EXPECT_EQ(value(q("SELECT COUNT(DISTINCT R.ID_RECEBIMENTO_TITULO_CHEQUE) || ' ' || COUNT(*) "
                      "FROM ZELVA_FIN.RECEBIMENTO_TITULO_CHEQUE R, ZELVA_FIN.LINK_RECEBIMENTO_CHEQUE L "
                      "WHERE L.ID_RECEBIMENTO_TITULO_CHEQUE = R.ID_RECEBIMENTO_TITULO_CHEQUE "
                      "AND R.SEQUENCIAL_TITULO_RECEBER = 7009")),
              q("1 3"));
    EXPECT_EQ(chaves(), QStringList({q("7005"), q("7004")}));
}

TEST_F(RecebimentoTitulo, AChequeTakesTheCompanysSpeciesUnlessAnotherIsTyped)
{
    run("UPDATE ZELVA_FIN.TITULO_RECEBER SET VALOR = 100 WHERE SEQUENCIAL_TITULO_RECEBER = 7009;");
    listaCliente(803);
    tipo(2);
    vaiPara(7009);
    responder.expectForm(q("F_Recebimento_Titulo_Cheque"), [](QDialog& d) {
        auto& dialogo = static_cast<TF_Recebimento_Titulo_Cheque&>(d);
        dialogo.SpeedButton1Click();
        dialogo.SpeedButton1Click();
        dialogo.B_OKClick();
        return mrOk;
    });
    responder.expectForm(q("F_Recebimento_Titulo_Cheque_Detalhe"), [](QDialog& d) {
        auto& detalhe = static_cast<TF_Recebimento_Titulo_Cheque_Detalhe&>(d);
        // The species is already filled in before anything is typed, and this cheque keeps it.
        EXPECT_EQ(detalhe.DBEdit12->text(), q("CHQ"));
        EXPECT_EQ(detalhe.DBText15->text(), q("Cheque Pré-Datado"));
        return cheque(d, "60,00");
    });
    responder.expectForm(q("F_Recebimento_Titulo_Cheque_Detalhe"), [](QDialog& d) {
        auto& detalhe = static_cast<TF_Recebimento_Titulo_Cheque_Detalhe&>(d);
        detalhe.DBEdit12->setText(q("DUP"));
        // The exit handler looks up the description for the code typed; cheque() then saves
        // without changing the species.
        detalhe.DBEdit12Exit();
        EXPECT_EQ(detalhe.DBText15->text(), q("Duplicata"));
        return cheque(d, "40,00");
    });
    tela->b_baixarClick();
    // The two values, 60 and 40, serve to tell the cheques apart: the first carries the key of the
    // proposed species, the second that of the one typed.
    EXPECT_EQ(value(q("SELECT SEQUENCIAL_ESPECIE_TITULO FROM ZELVA_FIN.CHEQUE_PRE WHERE VALOR = 60")), q("4"));
    EXPECT_EQ(value(q("SELECT SEQUENCIAL_ESPECIE_TITULO FROM ZELVA_FIN.CHEQUE_PRE WHERE VALOR = 40")), q("1"));
}

TEST_F(RecebimentoTitulo, CancelRemovesTheChequesSaved)
{
    // The count is compared with the one taken beforehand rather than with zero, so cheques
    // already in the table do not matter.
    const QString antes = value(q("SELECT COUNT(*) FROM ZELVA_FIN.CHEQUE_PRE"));
    listaCliente(803);
    tipo(2);
    vaiPara(7009);
    responder.expectForm(q("F_Recebimento_Titulo_Cheque"), [](QDialog& d) {
        auto& dialogo = static_cast<TF_Recebimento_Titulo_Cheque&>(d);
        dialogo.SpeedButton1Click();
        dialogo.SpeedButton1Click();
        // The two cheques, 300,00 and 440,00, add up to the title's 740,00, so it is the cancel,
        // not a difference in totals, that stops this settlement.
        EXPECT_EQ(dialogo.Q_Cheque_Pre.RecordCount(), 2);
        dialogo.B_SairClick();
        return mrCancel;
    });
    responder.expectForm(q("F_Recebimento_Titulo_Cheque_Detalhe"), [](QDialog& d) { return cheque(d, "300,00"); });
    responder.expectForm(q("F_Recebimento_Titulo_Cheque_Detalhe"), [](QDialog& d) { return cheque(d, "440,00"); });
    tela->b_baixarClick();
    EXPECT_EQ(value(q("SELECT COUNT(*) FROM ZELVA_FIN.CHEQUE_PRE")), antes);
    EXPECT_EQ(chaves(), QStringList({q("7005"), q("7004"), q("7009")}));
}

// The cheques go all or none: when the database refuses the second
// deletion, the first comes back and the user sees the refusal.
TEST_F(RecebimentoTitulo, ACancelThatCannotDeleteEveryChequeDeletesNone)
{
    // Each deletion leaves its mark under one key: the second one collides.
    run("CREATE TABLE ZELVA_FIN.MARCA_EXCLUSAO (ID NUMBER(9) CONSTRAINT PK_MARCA_EXCLUSAO PRIMARY KEY);\n"
        "GRANT SELECT, INSERT ON ZELVA_FIN.MARCA_EXCLUSAO TO ZELVA_USER;\n"
        "CREATE TRIGGER ZELVA_FIN.TG_MARCA_EXCLUSAO BEFORE DELETE ON ZELVA_FIN.CHEQUE_PRE FOR EACH ROW\n"
        "BEGIN\n"
        "  INSERT INTO ZELVA_FIN.MARCA_EXCLUSAO (ID) VALUES (1);\n"
        "END;\n"
        "/\n");
    // The session takes up the role's new right.
    sessao->prepare(q("SET ROLE ZELVA_USER IDENTIFIED BY PAPEL1"))->execute();
    // Kept as a number because the two cheques saved must still be counted on top of it at the
    // end.
    const int antes = value(q("SELECT COUNT(*) FROM ZELVA_FIN.CHEQUE_PRE")).toInt();
    listaCliente(803);
    tipo(2);
    vaiPara(7009);
    responder.expectForm(q("F_Recebimento_Titulo_Cheque"), [this](QDialog& d) {
        auto& dialogo = static_cast<TF_Recebimento_Titulo_Cheque&>(d);
        dialogo.SpeedButton1Click();
        dialogo.SpeedButton1Click();
        // The first deletion inserts key 1 in the mark table and the second tries to insert it
        // again, so the primary key refuses it. The user sees the refusal as a duplicate-key
        // message.
        responder.expectMessage(q("Já existe um registro com estes valores de Id."));
        dialogo.Sair1Click();
        return mrCancel;
    });
    responder.expectForm(q("F_Recebimento_Titulo_Cheque_Detalhe"), [](QDialog& d) { return cheque(d, "300,00"); });
    responder.expectForm(q("F_Recebimento_Titulo_Cheque_Detalhe"), [](QDialog& d) { return cheque(d, "440,00"); });
    tela->b_baixarClick();
    // Both cheques are still there, and the mark table is empty: the mark left by the first
    // deletion was undone together with that deletion, which shows they shared one transaction.
    EXPECT_EQ(value(q("SELECT COUNT(*) FROM ZELVA_FIN.CHEQUE_PRE")).toInt(), antes + 2);
    EXPECT_EQ(value(q("SELECT COUNT(*) FROM ZELVA_FIN.MARCA_EXCLUSAO")), q("0"));
}

// Two titles of 60.00 and 40.00: their one cheque starts at 100.00, and
// no second cheque is taken.
TEST_F(RecebimentoTitulo, SeveralTitlesTakeOneChequeOfTheirTotal)
{
    // The due date of 7004 is set after the base date so that no fine or interest is added and the
    // total is exactly 60,00 + 40,00 = 100,00.
    run("UPDATE ZELVA_FIN.TITULO_RECEBER SET VALOR = 60 WHERE SEQUENCIAL_TITULO_RECEBER = 7009;"
        "UPDATE ZELVA_FIN.TITULO_RECEBER SET VALOR = 40, DATA_VENCIMENTO = TO_DATE('30/12/2026', 'DD/MM/YYYY') "
        "WHERE SEQUENCIAL_TITULO_RECEBER = 7004;");
    listaCliente(803);
    tipo(2);
    tela->MarcaLinha(vaiPara(7009));
    tela->MarcaLinha(vaiPara(7004));
    responder.expectForm(q("F_Recebimento_Titulo_Cheque"), [](QDialog& d) {
        auto& dialogo = static_cast<TF_Recebimento_Titulo_Cheque&>(d);
        dialogo.SpeedButton1Click();
        // With several titles marked, the button is disabled after the first cheque, so there is
        // no way to add a second one from the dialog.
        EXPECT_FALSE(dialogo.SpeedButton1->isEnabled());
        dialogo.B_OKClick();
        return mrOk;
    });
    responder.expectForm(q("F_Recebimento_Titulo_Cheque_Detalhe"), [](QDialog& d) {
        auto& detalhe = static_cast<TF_Recebimento_Titulo_Cheque_Detalhe&>(d);
        EXPECT_EQ(detalhe.DBEdit9->text(), q("100,00"));
        return cheque(d, "100,00");
    });
    tela->b_baixarClick();
    // Here the sharing runs the other way from the test with three cheques: each title has its own
    // settlement, and both are linked to the one cheque, hence two links.
    EXPECT_EQ(value(q("SELECT COUNT(*) FROM ZELVA_FIN.LINK_RECEBIMENTO_CHEQUE L, ZELVA_FIN.RECEBIMENTO_TITULO_CHEQUE R "
                      "WHERE L.ID_RECEBIMENTO_TITULO_CHEQUE = R.ID_RECEBIMENTO_TITULO_CHEQUE "
                      "AND R.SEQUENCIAL_TITULO_RECEBER IN (7004, 7009)")),
              q("2"));
}

TEST_F(RecebimentoTitulo, ChequesThatDoNotAddUpAreRefused)
{
    listaCliente(803);
    tipo(2);
    vaiPara(7009);
    responder.expectForm(q("F_Recebimento_Titulo_Cheque"), [this](QDialog& d) {
        auto& dialogo = static_cast<TF_Recebimento_Titulo_Cheque&>(d);
        // One cheque of 700,00 against a title of 740,00. OK shows the message and returns with
        // the dialog still open, so the step leaves through B_SairClick(), and no settlement may
        // be left in the table.
        dialogo.SpeedButton1Click();
        responder.expectMessage(q("Valores do(s) Recebimento(s) e do(s) Cheque(s) não podem ser diferentes !\r"
                                  "Processamento Cancelado."));
        dialogo.B_OKClick();
        dialogo.B_SairClick();
        return mrCancel;
    });
    responder.expectForm(q("F_Recebimento_Titulo_Cheque_Detalhe"), [](QDialog& d) { return cheque(d, "700,00"); });
    tela->b_baixarClick();
    EXPECT_EQ(value(q("SELECT COUNT(*) FROM ZELVA_FIN.RECEBIMENTO_TITULO_CHEQUE WHERE SEQUENCIAL_TITULO_RECEBER = 7009")),
              q("0"));
}

// A reader on the workstation's serial port: its packet fills bank,
// agency, cheque and account; a speed it does not know keeps the port's.
TEST_F(RecebimentoTitulo, AChequeReadThroughTheSerialReader)
{
    // The pseudo-terminal stands in for the serial port: the screen opens its slave end by name
    // while the test writes to the other end. Without one the test cannot go on, hence the ASSERT.
    test::PseudoTerminal pty;
    ASSERT_TRUE(pty.ok());
    run("UPDATE ZELVA.CONFIG_ZELVA SET UTILIZA_LEITOR_CHEQUE = 1;");
    // The row belongs to this company and this workstation, whose name is stored in upper case.
    // The last two values go in one arg() call, which replaces both in a single pass, so a percent
    // sign in the first cannot be taken for a placeholder of the second.
    tdb.connection().runScript(QStringLiteral("INSERT INTO ZELVA_PCP.PARAMETRO_BALANCA (CODIGO_EMPRESA, ESTACAO, "
                                              "PORTA_LEITOR, BITS_SEGUNDOS_LEITOR, BITS_DADOS_LEITOR, BITS_PARADA_LEITOR, "
                                              "PARIDADE_LEITOR, CONTROLE_FLUXO_LEITOR, TIPO_LEITOR) VALUES (%1, '%2', '%3', "
                                              "57600, 8, 1, 'Nenhum', 'Nenhum', 'S');")
                                   .arg(PegaEmpresa())
                                   .arg(PegaNomeEstacao().toUpper(), pty.slave()));
    listaCliente(803);
    tipo(2);
    vaiPara(7009);
    responder.expectForm(q("F_Recebimento_Titulo_Cheque"), [](QDialog& d) {
        auto& dialogo = static_cast<TF_Recebimento_Titulo_Cheque&>(d);
        dialogo.SpeedButton1Click();
        dialogo.B_SairClick();
        return mrCancel;
    });
    responder.expectForm(q("F_Recebimento_Titulo_Cheque_Detalhe"), [&pty](QDialog& d) {
        auto& detalhe = static_cast<TF_Recebimento_Titulo_Cheque_Detalhe&>(d);
        detalhe.Ativa = [] { return true; };
        EXPECT_TRUE(detalhe.ComPort->Connected());
        // The row asks for 57600, which the reader's settings do not know, so the port keeps 2400.
        EXPECT_EQ(detalhe.ComPort->Settings.BaudRate, 2400);
        // With the serial reader in use the bank field cannot be typed in; it is filled from the
        // packet.
        EXPECT_TRUE(detalhe.DBEdit1->isReadOnly());
        // Without the start and end bytes and the separators the packet holds 30 digits. Digits 1
        // to 3 are the bank (341), 4 to 7 the agency (1234), 12 to 17 the cheque (000123) and 24
        // to 29 the account (567890).
        EXPECT_TRUE(pty.write(QByteArray("\x02<34112345<0180001235>812345678901:\x03")));
        // The packet arrives through the event loop, so the test waits, up to ten seconds, for the
        // line field to fill before it looks at the others.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !detalhe.DBEdit4->text().isEmpty(); }, 10000));
        EXPECT_EQ(detalhe.DBEdit1->text(), q("341"));
        EXPECT_EQ(detalhe.DBEdit7->text(), q("1234"));
        EXPECT_EQ(detalhe.DBEdit3->text(), q("000123"));
        EXPECT_EQ(detalhe.DBEdit2->text(), q("567890"));
        return mrCancel;
    });
    tela->b_baixarClick();
}

// A reader that types the line: 29 digits are refused on a new cheque.
TEST_F(RecebimentoTitulo, ATypedLineMustHaveThirtyDigits)
{
    run("UPDATE ZELVA.CONFIG_ZELVA SET UTILIZA_LEITOR_CHEQUE = 1;");
    // Reader type 'L' types into the form as a keyboard does, so no port is configured; the serial
    // reader in the test above is 'S'.
    tdb.connection().runScript(QStringLiteral("INSERT INTO ZELVA_PCP.PARAMETRO_BALANCA (CODIGO_EMPRESA, ESTACAO, TIPO_LEITOR) "
                                              "VALUES (%1, '%2', 'L');")
                                   .arg(PegaEmpresa())
                                   .arg(PegaNomeEstacao().toUpper()));
    listaCliente(803);
    tipo(2);
    vaiPara(7009);
    responder.expectForm(q("F_Recebimento_Titulo_Cheque"), [](QDialog& d) {
        auto& dialogo = static_cast<TF_Recebimento_Titulo_Cheque&>(d);
        dialogo.SpeedButton1Click();
        dialogo.B_SairClick();
        return mrCancel;
    });
    responder.expectForm(q("F_Recebimento_Titulo_Cheque_Detalhe"), [this](QDialog& d) {
        auto& detalhe = static_cast<TF_Recebimento_Titulo_Cheque_Detalhe&>(d);
        // The line field accepts typing for this reader and the port stays closed.
        EXPECT_FALSE(detalhe.DBEdit4->isReadOnly());
        EXPECT_FALSE(detalhe.ComPort->Connected());
        // The same line as the serial packet's digits, without the last one: 29 digits. The exit
        // handler answers false to keep the user in the field.
        detalhe.DBEdit4->setText(q("34112345018000123581234567890"));
        responder.expectMessage(q("Quantidade de caracteres inválida para o código de barras !"));
        EXPECT_FALSE(detalhe.DBEdit4Exit());
        detalhe.DBEdit4->setText(q("341123450180001235812345678901"));
        // With all 30 digits the handler answers true, and the account is again taken from digits
        // 24 to 29.
        EXPECT_TRUE(detalhe.DBEdit4Exit());
        EXPECT_EQ(detalhe.DBEdit2->text(), q("567890"));
        return mrCancel;
    });
    tela->b_baixarClick();
}

// Two screens of one user keep their own work rows.
TEST_F(RecebimentoTitulo, EachScreenHasItsOwnWorkRows)
{
    // The second screen is built while the first is alive on the same session, and is not shown:
    // the work id is set on construction, and only it separates the two screens' rows.
    TF_Recebimento_Titulo outra;
    EXPECT_NE(outra.Work().Id(), tela->Work().Id());
}

}  // namespace
}  // namespace zelva

namespace zelva {
namespace {

// The goods-return wizard opens the screen on its customer's titles; a
// full return settles the title at zero, whatever the value dialog shows.
TEST_F(RecebimentoTitulo, AFullGoodsReturnSettlesAtZero)
{
    // The wizard, not the test, creates the settlement screen here; tela from the fixture only
    // stays in the background.
    TF_DevolucaoMercadoriaAssistente assistente;
    responder.expectForm(q("F_Recebimento_Titulo"), [this](QDialog& d) {
        auto& devolucao = static_cast<TF_Recebimento_Titulo&>(d);
        // The customer comes from the wizard and is locked, so the user cannot settle another
        // customer's titles, and the list is already filled without a search.
        EXPECT_FALSE(devolucao.Edit2->isEnabled());
        EXPECT_EQ(devolucao.Label_Cliente->text(), q("Supermercados Horizonte Ltda"));
        EXPECT_EQ(devolucao.Q_Titulo_Aberto.RecordCount(), 3);
        devolucao.Edit3->setText(q("3"));
        devolucao.Edit3Exit();
        EXPECT_TRUE(devolucao.Q_Titulo_Aberto.Locate(q("SEQUENCIAL_TITULO_RECEBER"), {7009}));
        // Queued inside the outer step because the value dialog opens from the b_baixarClick()
        // below, while the settlement screen is still up.
        responder.expectForm(q("F_Recebimento_Titulo_Banco_Detalhe"), [](QDialog& v) {
            auto& valor = static_cast<TF_Recebimento_Titulo_Banco_Detalhe&>(v);
            // A value other than zero is typed on purpose: the settlement must ignore it.
            valor.DBEdit1->setText(q("500,00"));
            valor.B_GravaClick();
            return mrOk;
        });
        devolucao.b_baixarClick();
        return mrOk;
    });
    // The arguments are the customer and the full return; it is the latter that forces the zeros
    // checked next, in the gross, the net, the surcharge and the discount account.
    assistente.B_BaixaTituloClick(803, true);
    EXPECT_EQ(value(q("SELECT VALOR_BRUTO || ' ' || VALOR_LIQUIDO || ' ' || ACRESCIMO1 || ' ' || CONTA_DESCONTO1 "
                      "FROM ZELVA_FIN.RECEBIMENTO_FATURA WHERE SEQUENCIAL_TITULO_RECEBER = 7009")),
              q("0 0 0 0"));
}

}  // namespace
}  // namespace zelva

namespace zelva {
namespace {

// A bad account refuses the new cheque alone: the one saved stays.
TEST_F(RecebimentoTitulo, ABadAccountRefusesOnlyTheNewCheque)
{
    // Only one detail form is queued, for the first cheque. The second attempt must stop at the
    // account check, before a detail form opens, or the responder would have no answer for it.
    listaCliente(803);
    tipo(2);
    vaiPara(7009);
    responder.expectForm(q("F_Recebimento_Titulo_Cheque"), [this](QDialog& d) {
        auto& dialogo = static_cast<TF_Recebimento_Titulo_Cheque&>(d);
        dialogo.SpeedButton1Click();
        dialogo.Edit3->setText(q("999999"));
        responder.expectMessage(q("Número de Conta Corrente Inválido !"));
        dialogo.SpeedButton1Click();
        // The cheque saved under the good account is still in the list after the refusal;
        // B_SairClick() then leaves without settling.
        EXPECT_EQ(dialogo.Q_Cheque_Pre.RecordCount(), 1);
        dialogo.B_SairClick();
        return mrCancel;
    });
    responder.expectForm(q("F_Recebimento_Titulo_Cheque_Detalhe"), [](QDialog& d) { return cheque(d, "100,00"); });
    tela->b_baixarClick();
}

}  // namespace
}  // namespace zelva
