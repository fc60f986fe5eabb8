/*
 * Drives the bank movement list against demo accounts and checks balances, row rules, searches,
 * inserts, deletions and transfers, on screen and in the stored tables. A list is loaded with an
 * account and a day before its rows are used, because balances, buttons and the defaults of a new
 * row follow from them. Event handlers are called directly after the widgets are set. Messages and
 * modal forms are announced to the responder before the call that raises them; a form's callback
 * plays the user. The expected sums share one set of movements, so changing one shifts several
 * tests.
 */
#include "banking/U_Movimento_Bancario_Novo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "banking/BankingFixture.h"
#include "banking/U_Movimento_Bancario_Detalhe_Novo.h"
#include "banking/U_Transferencia_Manual.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/core/Errors.h"
#include "platform/ui/DataControls.h"

namespace zelva::test {
namespace {

const QDate kDia(2026, 12, 16);

// Walks from the first row to Eof and returns the species in list order, so one comparison checks
// both content and order. The cursor is left past the last row: a test that needs a certain row
// must Locate it afterwards.
QStringList especies(TQuery& q)
{
    QStringList out;
    for (q.First(); !q.Eof(); q.Next())
        out << q.FieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO")).AsString();
    return out;
}

using Movimentos = BankingScreens;

TEST_F(Movimentos, ADayShowsItsSixBalances)
{
    TF_Movimento_Bancario_Novo lista;
    carrega(lista, QStringLiteral("0054321"), kDia);
    // 2 is the internal key behind number 0054321, and the SQL of other tests filters by it. This
    // is an assert because the balances below mean nothing for another account.
    ASSERT_EQ(lista.seq_conta.toInt(), 2);
    EXPECT_EQ(lista.Label14->text(), QStringLiteral("Bradesco 0054321"));
    EXPECT_EQ(lista.Label11->text(), QStringLiteral("Banco Bradesco S.A."));
    // Hand sums: before the day 18.500,00 + 6.240,00 - 1.250,00 - 2.180,45
    // - 3.120,60; the day's debits 39,90 + 4.500,00, credits 12.400,00 +
    // 850,00; the cheque of 14/12 due on 22/12 is still pre-dated, and the
    // bank has not paid it yet either.
    const std::pair<TDBText*, const char*> saldos[] = {
        {lista.DBTextSaldoAnterior, "18.188,95"}, {lista.DBTextDebito, "4.539,90"},
        {lista.DBTextCredito, "13.250,00"},       {lista.DBTextSaldoAtual, "26.899,05"},
        {lista.DBTextSaldoSemChequePre, "28.149,05"}, {lista.DBTextSaldoBanco, "28.149,05"}};
    // 18.188,95 - 4.539,90 + 13.250,00 gives 26.899,05; adding back the pre-dated cheque of
    // 1.250,00 gives 28.149,05 for the last two balances alike. The object name in the failure
    // text tells which label is wrong.
    for (const auto& [texto, esperado] : saldos)
        EXPECT_EQ(texto->text(), QString::fromUtf8(esperado)) << texto->objectName().toStdString();
    // Species DEV only with "Lançamentos Demonstrativos"; the day in creation order.
    EXPECT_EQ(especies(lista.Q_Movimento_Bancario), (QStringList{"DEP", "TAR", "TRD"}));
    // The box only decides which rows are listed: the DEV row, a credit of 850,00, is already part
    // of the day's 13.250,00 while it is hidden.
    lista.ckbxDemonstrativos->setChecked(true);
    lista.ckbxDemonstrativosClick();
    EXPECT_EQ(especies(lista.Q_Movimento_Bancario), (QStringList{"DEP", "TAR", "DEV", "TRD"}));
    EXPECT_TRUE(lista.b_transferencia->isEnabled());
}

// The company list reads each company as "(01) Name", the code without the
// sign's blank.
TEST_F(Movimentos, TheCompanyListReadsItsCodesBare)
{
    TF_Movimento_Bancario_Novo lista;
    carrega(lista, QStringLiteral("0054321"), kDia);
    // Without this check an empty list would pass the loop below unnoticed.
    ASSERT_GT(lista.DBLookupComboBox1->count(), 0);
    for (int i = 0; i < lista.DBLookupComboBox1->count(); ++i)
        EXPECT_FALSE(lista.DBLookupComboBox1->itemText(i).startsWith(QStringLiteral("( "))) << i;
    // The item is found by its key, 1, and not by its position, so the order of the companies does
    // not matter. A number formatted with room for its sign would read "( 01)".
    EXPECT_TRUE(
        lista.DBLookupComboBox1->itemText(lista.DBLookupComboBox1->findData(1)).startsWith(QStringLiteral("(01) ")))
        << lista.DBLookupComboBox1->itemText(lista.DBLookupComboBox1->findData(1)).toStdString();
}

TEST_F(Movimentos, BalancesFollowAReversalAndTheStatementDay)
{
    // The cheque of 14/12 reversed on 15/12: on the 16th it counts as a
    // reversed cheque, no longer as a pre-dated one; the sum stays.
    run(QStringLiteral("INSERT INTO ZELVA_FIN.ESTORNO_PAGAMENTO (ID_ESTORNO_PAGAMENTO, ID_MOVIMENTO_ESTORNADO, DATA)"
                       " VALUES (1, 3, TO_DATE('15/12/2026', 'DD/MM/YYYY'));"));
    // The reversal is stored before the list is built and loaded, so the first reading of the
    // balances already takes it in.
    TF_Movimento_Bancario_Novo lista;
    carrega(lista, QStringLiteral("0054321"), kDia);
    // The cheque of 1.250,00 is added back once, 26.899,05 + 1.250,00. Counted both as pre-dated
    // and as reversed it would give 29.399,05.
    EXPECT_EQ(lista.DBTextSaldoSemChequePre->text(), QStringLiteral("28.149,05"));
    // On the 15th the cheque of that day has not reached the bank: it is
    // no debit of the statement, and the payable's debit is.
    lista.SetDataEscolhida(QDate(2026, 12, 15));
    lista.AdrockDateTimeEdit1Exit();
    // 18.500,00 + 6.240,00 - 1.250,00 = 23.490,00. The debits of the 15th, 2.180,45 and 3.120,60,
    // bring it down to 18.188,95, the same figure that opens the 16th.
    EXPECT_EQ(lista.DBTextSaldoAnterior->text(), QStringLiteral("23.490,00"));
    EXPECT_EQ(lista.DBTextSaldoAtual->text(), QStringLiteral("18.188,95"));
    // 23.490,00 + 1.250,00 for the reversed cheque - 3.120,60 for the payable = 21.619,40. The
    // 2.180,45 of the day's own cheque stays out.
    EXPECT_EQ(lista.DBTextSaldoBanco->text(), QStringLiteral("21.619,40"));
}

TEST_F(Movimentos, ConciliationDateKeptOnlyInTheConciliation)
{
    TF_Movimento_Bancario_Novo lista;
    carrega(lista, QStringLiteral("0054321"), QDate(2026, 12, 17));
    ASSERT_EQ(lista.Q_Movimento_Bancario.RecordCount(), 1);
    // The movement is of the 17th and its conciliation of the 18th, so a column filled from the
    // movement's own date would fail here.
    EXPECT_EQ(lista.Q_Movimento_Bancario.FieldByName(QStringLiteral("DATA_CONCILIADA")).DisplayText(),
              QStringLiteral("18/12/2026"));
}

TEST_F(Movimentos, RowRulesOnAlteraAndExclui)
{
    // One row of the table is a movement, the user's right to alter bank accounts and the buttons
    // expected. The TRD case appears with 0 and 1: the right opens the change of a transfer, but
    // its deletion stays closed either way.
    struct Case {
        const char* conta;
        QDate dia;
        const char* especie;
        int permiteAlterarConta;
        bool altera, exclui;
    } cases[] = {
        {"0054321", kDia, "DEP", 0, true, true},
        {"0054321", kDia, "TRD", 0, false, false},  // a transfer typed here
        {"0054321", kDia, "TRD", 1, true, false},
        {"00876543", kDia, "TRC", 1, true, false},   // its counterpart
        {"0054321", QDate(2026, 12, 15), "DEB", 0, true, false},  // from the payables
    };
    for (const Case& c : cases) {
        // The user's record is replaced before the list is built, so each pass starts with exactly
        // one record for ZELVA, carrying the right under test.
        run(QStringLiteral("DELETE FROM ZELVA_RH.FUNCIONARIO WHERE USERNAME = 'ZELVA';"
                           "INSERT INTO ZELVA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, PERMITE_ALTERAR_CONTA_BANCARIO)"
                           " VALUES (99, 'Dono', 'ZELVA', %1);")
                .arg(c.permiteAlterarConta));
        TF_Movimento_Bancario_Novo lista;
        carrega(lista, QString::fromLatin1(c.conta), c.dia);
        // The buttons follow the current row, so the cursor must stand on the species of the case
        // before they are read.
        ASSERT_TRUE(lista.Q_Movimento_Bancario.Locate(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"),
                                                      {QString::fromLatin1(c.especie)}))
            << c.especie;
        EXPECT_EQ(lista.B_Altera->isEnabled(), c.altera) << c.especie << " " << c.permiteAlterarConta;
        EXPECT_EQ(lista.B_Exclui->isEnabled(), c.exclui) << c.especie;
        EXPECT_EQ(lista.Exclui1->isEnabled(), c.exclui) << c.especie;
    }
}

TEST_F(Movimentos, RightsAreReadForTheUserExactly)
{
    TF_Movimento_Bancario_Novo lista;
    lista.Q_VerificaPermissao.ParamByName(QStringLiteral("USUARIO")).SetAsString(QStringLiteral("CAIXA_1"));
    lista.Q_VerificaPermissao.Open();
    // One row is expected for the bound name. Under LIKE the underscore would match any character,
    // and a user whose name differs only there could bring in rights of their own.
    ASSERT_EQ(lista.Q_VerificaPermissao.RecordCount(), 1);
    EXPECT_EQ(lista.Q_VerificaPermissao.FieldByName(QStringLiteral("PERMITE_ALTERAR_CONTA_BANCARIO")).AsInteger(), 0);
}

TEST_F(Movimentos, UnknownAccountAndEmptyField)
{
    TF_Movimento_Bancario_Novo lista;
    responder.expectMessage(QStringLiteral("Conta não encontrada! Por favor, verifique!"));
    carrega(lista, QStringLiteral("9999999"), kDia);
    // A number that is not found leaves the account null, not the last one loaded, and nothing can
    // be added without an account.
    EXPECT_TRUE(lista.seq_conta.isNull());
    EXPECT_FALSE(lista.B_Novo->isEnabled());
    // A known number afterwards brings the button back, so the failed search leaves no lasting
    // state.
    carrega(lista, QStringLiteral("0054321"), kDia);
    EXPECT_TRUE(lista.B_Novo->isEnabled());
    // An emptied field is no failed search: no message is announced here, yet the account is
    // dropped and both buttons close as they do for an unknown number.
    lista.Edit2->clear();
    lista.Edit2Change();
    lista.Edit2Exit();
    EXPECT_TRUE(lista.seq_conta.isNull());
    EXPECT_EQ(lista.Label14->text(), QStringLiteral("-"));
    EXPECT_FALSE(lista.B_Novo->isEnabled());
    EXPECT_FALSE(lista.b_transferencia->isEnabled());
}

// The typed number reaches the search bound: a quote in it is a character
// of the number, not the end of a literal.
TEST_F(Movimentos, ANumberOfTwoAccountsOpensTheSearchRestrictedToIt)
{
    TF_Movimento_Bancario_Novo lista;
    // The callback runs inside carrega, while the search is open. It leaves the cursor on the
    // second account, and that row is what mrOk hands back: key 51 below, not the first match.
    responder.expectForm(QStringLiteral("F_PesquisaGlobal5"), [](QDialog& form) {
        auto& pesquisa = static_cast<TF_PesquisaGlobal5&>(form);
        EXPECT_EQ(pesquisa.Query.RecordCount(), 2);
        EXPECT_TRUE(pesquisa.Query.Locate(QStringLiteral("Nome"), {QStringLiteral("Conta Aspas B")}));
        return mrOk;
    });
    carrega(lista, QStringLiteral("12'34"), kDia);
    EXPECT_EQ(lista.seq_conta.toInt(), 51);
    EXPECT_EQ(lista.Edit2->text(), QStringLiteral("12'34"));
    EXPECT_EQ(lista.Label12->text(), QStringLiteral("Agência Bradesco 2020"));
}

TEST_F(Movimentos, NewMovementDefaultsAndTheSaveRules)
{
    TF_Movimento_Bancario_Novo lista;
    carrega(lista, QStringLiteral("0054321"), kDia);
    TQuery& q = lista.Q_Movimento_Bancario;
    // Append alone must fill the defaults checked below, since no editor is open that could supply
    // them.
    q.Append();
    EXPECT_EQ(q.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsInteger(), 2);
    EXPECT_EQ(q.FieldByName(QStringLiteral("DATA")).DisplayText(), QStringLiteral("16/12/2026"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("ORIGEM")).AsString(), QStringLiteral("B"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("SITUACAO")).AsString(), QStringLiteral("L"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("IMPRIME_RECIBO")).AsInteger(), 0);
    EXPECT_EQ(q.FieldByName(QStringLiteral("TC_VALOR")).AsFloat(), 1.0);  // an account in reais
    // The key is set before the row is posted. Only a lower bound is checked, so the test does not
    // depend on the exact number drawn.
    EXPECT_GE(q.FieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).AsInteger(), 1000);
    q.FieldByName(QStringLiteral("CODIGO_HISTORICO")).SetAsInteger(3);  // the cheque: cost object required
    q.FieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO")).SetAsString(QStringLiteral("CHE"));
    q.FieldByName(QStringLiteral("VALOR")).SetAsFloat(75.5);

    // The steps work on one and the same row, which stays in insert after each refusal and keeps
    // its values. The step without a cost object must therefore come first: once 10 or 20 is set,
    // a later step with 0 would still find it in the field.
    struct Step {
        const char* empenho;
        int objeto;  // 0: none
        const char* message;
    } steps[] = {
        {"3.1.02", 0, "É obrigatório informar um Objeto de Custo!"},
        {"3.1.09", 10, "Este empenho não está permitido para lançamentos no movimento bancário! Verifique no cadastro de Empenho."},
        {"3.1.01", 20, "Objeto de Custo não cadastrado ou não pertence ao empenho informado !"},
    };
    for (const Step& s : steps) {
        q.FieldByName(QStringLiteral("CODIGO_EMPENHO")).SetAsString(QString::fromLatin1(s.empenho));
        if (s.objeto)
            q.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetAsInteger(s.objeto);
        responder.expectMessage(QString::fromUtf8(s.message));
        EXPECT_THROW(q.Post(), EAbort) << s.message;
    }
    // The cost object is still the 20 of the last step. It was refused together with 3.1.01 and is
    // accepted with 3.1.02, so the pair is checked and not the object alone.
    q.FieldByName(QStringLiteral("CODIGO_EMPENHO")).SetAsString(QStringLiteral("3.1.02"));
    q.Post();
    // Post only puts the row among the cached updates. ApplyUpdates writes it to the table and
    // CommitUpdates then clears the cache, so the count below would miss the row without the
    // former.
    q.ApplyUpdates();
    q.CommitUpdates();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_CONTA_CORRENTE = 2"
                                   " AND DATA = TO_DATE('16/12/2026', 'DD/MM/YYYY') AND VALOR = 75.5 AND ORIGEM = 'B'")),
              QStringLiteral("1"));
}

TEST_F(Movimentos, UnifiedChartAsksForTheLedgerAccountExceptOnTransfers)
{
    run(QStringLiteral("UPDATE ZELVA.CONFIG_ZELVA SET PLANO_CONTAS_UNIFICADO = 1;"));
    TF_Movimento_Bancario_Novo lista;
    // The flag is set on the editor as well as in the configuration table, and before any row is
    // posted, so the save rules work with the unified chart from the first Post.
    lista.F_Movimento_Bancario_Detalhe_Novo->plano_contas_unificado = 1;
    carrega(lista, QStringLiteral("0054321"), kDia);
    TQuery& q = lista.Q_Movimento_Bancario;
    q.Append();
    q.FieldByName(QStringLiteral("CODIGO_HISTORICO")).SetAsInteger(2);
    q.FieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO")).SetAsString(QStringLiteral("DEP"));
    q.FieldByName(QStringLiteral("VALOR")).SetAsFloat(10);
    q.FieldByName(QStringLiteral("TRANSFERENCIA")).SetAsInteger(0);
    responder.expectMessage(QStringLiteral("ATENÇÃO: É necessário informar a conta contábil !"));
    EXPECT_THROW(q.Post(), EAbort);
    // A parent account takes no postings; the leaf with one cost object gets it.
    run(QStringLiteral("INSERT INTO ZELVA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES ('3.1', 'DESPESAS');"));
    // The parent was inserted just above, so its code exists and the refusal is not merely for an
    // unknown one.
    q.FieldByName(QStringLiteral("CODIGO_EMPENHO")).SetAsString(QStringLiteral("3.1"));
    responder.expectMessage(QStringLiteral("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo "
                                           "Financeiro! É necessário configurá-la no cadastro de Plano de Contas! "));
    EXPECT_THROW(q.Post(), EAbort);
    q.FieldByName(QStringLiteral("CODIGO_EMPENHO")).SetAsString(QStringLiteral("3.1.01"));
    q.Post();
    // No cost object was typed: Post filled in 10 by itself, the only one of 3.1.01.
    EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).AsInteger(), 10);
    // Drops the cached row, so the deposit is never written and the transfer below starts from a
    // clean query.
    q.CancelUpdates();
    // A transfer movement is exempt.
    q.Append();
    q.FieldByName(QStringLiteral("CODIGO_HISTORICO")).SetAsInteger(5);
    q.FieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO")).SetAsString(QStringLiteral("TRD"));
    q.FieldByName(QStringLiteral("VALOR")).SetAsFloat(10);
    q.FieldByName(QStringLiteral("TRANSFERENCIA")).SetAsInteger(1);
    // No ledger account is set and no message is announced: the Post has to pass on TRANSFERENCIA
    // = 1 alone.
    q.Post();
    q.CancelUpdates();
}

TEST_F(Movimentos, DeleteRemovesTheRelationsAndRefusesACounterpart)
{
    // Movement 6 is the day's DEP. The relation gives the deletion a dependent row that has to go
    // with it.
    run(QStringLiteral("INSERT INTO ZELVA_FIN.RELACIONA_MOVTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_TITULO_PAGAR)"
                       " VALUES (6, 77);"));
    TF_Movimento_Bancario_Novo lista;
    carrega(lista, QStringLiteral("0054321"), kDia);
    ASSERT_TRUE(lista.Q_Movimento_Bancario.Locate(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"), {QStringLiteral("DEP")}));
    responder.expectMessage(QStringLiteral("Deseja excluir registro?"), mrYes);
    lista.B_ExcluiClick();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 6")),
              QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.RELACIONA_MOVTO_BANCARIO")), QStringLiteral("0"));
    // 13.250,00 less the deleted deposit of 12.400,00: the balances are read again after the
    // deletion.
    EXPECT_EQ(lista.DBTextCredito->text(), QStringLiteral("850,00"));

    TF_Movimento_Bancario_Novo safra;
    carrega(safra, QStringLiteral("00876543"), kDia);
    // The question comes first and the refusal only after the Yes, so both are announced in this
    // order.
    responder.expectMessage(QStringLiteral("Deseja excluir registro?"), mrYes);
    responder.expectMessage(QStringLiteral("Movimentos de contra-partida não podem ser excluídos!"));
    // The handler is called directly, whatever the state of its button, so this checks the refusal
    // made by the deletion itself.
    EXPECT_THROW(safra.B_ExcluiClick(), EAbort);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 10")),
              QStringLiteral("1"));
}

TEST_F(Movimentos, AManualTransferWritesTheTwoMovements)
{
    TF_Movimento_Bancario_Novo lista;
    carrega(lista, QStringLiteral("0054321"), kDia);
    // The callback fills in the company before the account and calls the exit handlers itself,
    // since setText moves no focus.
    responder.expectForm(QStringLiteral("F_Transferencia_Manual"), [](QDialog& form) {
        auto& t = static_cast<TF_Transferencia_Manual&>(form);
        t.edEmpresa->setText(QStringLiteral("1"));
        t.edEmpresaChange();
        t.edEmpresaExit();
        t.edConta->setText(QStringLiteral("00876543"));
        t.edContaChange();
        t.edContaExit();
        EXPECT_FALSE(t.CambioVisivel());  // both in reais
        t.edHistorico->setText(QStringLiteral("5"));
        t.edDocumento->setText(QStringLiteral("TRF-9"));
        // The value is given in cents: 123456 is 1.234,56, found as 1234.56 in the query below.
        t.edValor->SetValue(Currency::fromCents(123456));
        t.B_OKClick();
        return t.ModalResult();
    });
    responder.expectMessage(QStringLiteral("Deseja executar essa Transferência Bancária?"), mrYes);
    responder.expectMessage(QStringLiteral("Transferência Bancária Concluída!"));
    lista.b_transferenciaClick();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.MOVIMENTO_BANCARIO WHERE DOCUMENTO = 'TRF-9' AND VALOR = 1234.56"
                                   " AND TRANSFERENCIA = 1 AND TC_VALOR = 1")),
              QStringLiteral("2"));
    // Key 3 is account 00876543. The receiving side is stored as TRC, while the sending account
    // gets the TRD listed below.
    EXPECT_EQ(value(QStringLiteral("SELECT CODIGO_ESPECIE_MOVIMENTO FROM ZELVA_FIN.MOVIMENTO_BANCARIO"
                                   " WHERE DOCUMENTO = 'TRF-9' AND SEQUENCIAL_CONTA_CORRENTE = 3")),
              QStringLiteral("TRC"));
    // The list shows the new debit at once, and its balance.
    EXPECT_EQ(especies(lista.Q_Movimento_Bancario), (QStringList{"DEP", "TAR", "TRD", "TRD"}));
    // 4.539,90 + 1.234,56 = 5.774,46.
    EXPECT_EQ(lista.DBTextDebito->text(), QStringLiteral("5.774,46"));
}

TEST_F(Movimentos, ApprovalDoorShowsOneMovementReadOnly)
{
    responder.expectForm(QStringLiteral("F_Movimento_Bancario_Detalhe_Novo"), [](QDialog& form) {
        auto& editor = static_cast<TF_Movimento_Bancario_Detalhe_Novo&>(form);
        // The editor is opened for reading: the one row is shown, its value cannot be typed over,
        // saving is hidden and leaving stays possible.
        EXPECT_EQ(editor.consulta, 1);
        EXPECT_EQ(editor.MainTable->RecordCount(), 1);
        EXPECT_EQ(editor.DBEdit8->text(), QStringLiteral("39,90"));
        EXPECT_TRUE(editor.DBEdit8->isReadOnly());
        EXPECT_FALSE(editor.Grava1->isVisible());
        EXPECT_TRUE(editor.B_Sair->isEnabled());
        return mrCancel;
    });
    MostraMovimentoBancarioConsulta(2, kDia, 7);
}

TEST_F(Movimentos, NewMovementThroughTheEditorSavesAndRefreshesTheBalances)
{
    TF_Movimento_Bancario_Novo lista;
    carrega(lista, QStringLiteral("0054321"), QDate(2026, 12, 16));
    responder.expectForm(QStringLiteral("F_Movimento_Bancario_Detalhe_Novo"), [this, &lista](QDialog& form) {
        auto& editor = static_cast<TF_Movimento_Bancario_Detalhe_Novo&>(form);
        // The list appends the row before it opens the editor, so both work on the same query and
        // the values set here belong to the new movement.
        EXPECT_EQ(lista.Q_Movimento_Bancario.State(), dsInsert);
        TQuery& q = lista.Q_Movimento_Bancario;
        q.FieldByName(QStringLiteral("CODIGO_HISTORICO")).SetAsInteger(2);
        editor.DBEdit4Exit();  // the deposit's species
        q.FieldByName(QStringLiteral("VALOR")).SetAsFloat(1000);
        editor.B_GravaClick();
        return mrOk;
    });
    lista.B_NovoClick();
    // The new movement is picked out by its key of 10000 or more.
    EXPECT_EQ(value(QStringLiteral("SELECT CODIGO_ESPECIE_MOVIMENTO || ' ' || VALOR FROM ZELVA_FIN.MOVIMENTO_BANCARIO"
                                   " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO >= 10000")),
              QStringLiteral("DEP 1000"));
    // 13.250,00 + 1.000,00: the list reads its balances again once the editor has closed.
    EXPECT_EQ(lista.DBTextCredito->text(), QStringLiteral("14.250,00"));
}

}  // namespace
}  // namespace zelva::test
