// The "Financeiro" page of the note editor and its row dialog: the balance
// on add and on close, the rights and the titles' approval, the rows the
// items' distribution holds, the row's check before it is written, the
// header's save before a change, the apportionment table and the ledger
// account of a commitment under the unified chart.
#include "purchasing/NotasEntradaFinanceiro.h"

#include <QPushButton>
#include <QTabWidget>

#include "platform/core/Errors.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"
#include "purchasing/SessaoNotas.h"
#include "purchasing/U_NotasEntradaDetalhe.h"
#include "purchasing/U_NotasEntradaDetalheCusto.h"

namespace zelva::test {
namespace {

using namespace financeiro_nota;

// Amounts are given as decimal text with a point and go straight to Currency, so no expected value
// is first rounded as a double.
Currency reais(const char* texto) { return Currency::fromString(QString::fromLatin1(texto)); }

// The rule needs both conditions: nothing left and something already distributed. With 0 and 0 the
// note has no value yet and the add goes on; with -150.00 too much is distributed and it also goes
// on; one cent left is enough to allow it. Only 0 with 12480.00 stops.
TEST(FinanceiroNota, OnlyAnExactZeroBalanceWithSomethingDistributedStopsAnAdd)
{
    struct Caso {
        const char* aDistribuir;
        const char* distribuido;
        bool semSaldo;
    } casos[] = {{"0", "0", false},
                 {"0", "12480.00", true},
                 {"-150.00", "12630.00", false},
                 {"0.01", "12479.99", false},
                 {"12480.00", "0", false}};
    for (const Caso& c : casos)
        EXPECT_EQ(SemSaldo(reais(c.aDistribuir), reais(c.distribuido)), c.semSaldo)
            << c.aDistribuir << " " << c.distribuido;
}

TEST(FinanceiroNota, TheBalanceIsComparedInCents)
{
    // Each double becomes Currency before the addition. As plain doubles, 0.1 + 0.2 gives
    // 0.30000000000000004, which is not equal to 0.3.
    const Currency somaDeDoubles = Currency::fromDouble(0.1) + Currency::fromDouble(0.2);
    EXPECT_TRUE(TotalConfere(reais("0.30"), Currency{}, somaDeDoubles));
    // The second amount is added to the first before the comparison: 12000.00 + 480.00 = 12480.00,
    // the distributed total.
    EXPECT_TRUE(TotalConfere(reais("12000.00"), reais("480.00"), reais("12480.00"))) << "the items' changes count";
    // There is no tolerance: a single cent short is already a mismatch.
    EXPECT_FALSE(TotalConfere(reais("12480.00"), Currency{}, reais("12479.99")));
    // The distributed total comes first and the note's value second, both in Brazilian format. The
    // line break inside the sentence is part of the text and is compared too.
    EXPECT_EQ(
        MensagemTotalNaoConfere(reais("10480.00"), reais("12480.00")),
        QStringLiteral("O total do rateio custo ( 10.480,00 ) não confere com o \r\nvalor da nota ( 12.480,00 ) !"));
}

TEST(FinanceiroNota, TheCostSystemDateStopsOnlyNotesEnteredBeforeIt)
{
    // Both dates are optional, and the rule can stop an entry only when both are present.
    const TDateTime inicio = EncodeDate(2026, 12, 1);
    EXPECT_TRUE(EntradaAntesDoSistemaCusto(inicio, EncodeDate(2026, 11, 30)));
    // A TDateTime counts days and its fraction is the time, so + 0.75 is 18:00 on the first day.
    // An entry at any hour of that day is not before the start.
    EXPECT_FALSE(EntradaAntesDoSistemaCusto(inicio, EncodeDate(2026, 12, 1) + 0.75)) << "the same day";
    EXPECT_FALSE(EntradaAntesDoSistemaCusto(inicio, EncodeDate(2026, 12, 8)));
    // Without a start date there is no limit to compare with, so even an entry of the day before
    // passes; a missing entry date passes in the same way.
    EXPECT_FALSE(EntradaAntesDoSistemaCusto(std::nullopt, EncodeDate(2026, 11, 30)));
    EXPECT_FALSE(EntradaAntesDoSistemaCusto(inicio, std::nullopt));
}

TEST(FinanceiroNota, ApprovedTitlesNotOfThePayablesAskTheRight)
{
    // The first argument is the title's approval state and the second its origin. States A and V
    // ask for the right unless the origin is P; state N asks nothing, even with an origin that is
    // not P.
    EXPECT_TRUE(TituloPedeDireito(QStringLiteral("A"), QStringLiteral("N")));
    EXPECT_TRUE(TituloPedeDireito(QStringLiteral("V"), QStringLiteral("M")));
    EXPECT_FALSE(TituloPedeDireito(QStringLiteral("A"), QStringLiteral("P")));
    EXPECT_FALSE(TituloPedeDireito(QStringLiteral("N"), QStringLiteral("N")));
}

// Note 6001 (12.480,00, purchasing, entered on 08/12/2026) with two rows
// that leave 2.000,00 to distribute; DEMO may change and delete rows and
// charges objects 10 and 20.
class PaginaFinanceiro : public SessaoNotas {
protected:
    // The rows are handed to the base as a script: 7480.00 + 3000.00 = 10480.00 of the note's
    // 12480.00. Their keys stay below 10000, which lets the tests pick out the rows saved through
    // the page by ID_NOTA_ENTRADA_CUSTO >= 10000.
    PaginaFinanceiro()
        : SessaoNotas(QStringLiteral("INSERT INTO ZELVA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, "
                                     "SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO,\n"
                                     "       CODIGO_OBJETO_CUSTO, CODIGO_CONTA_CONTABIL, VALOR, ORIGEM)\n"
                                     "    VALUES (7001, 6001, 'EMP-2026-031', 20, 3106, 7480.00, 'M');\n"
                                     "INSERT INTO ZELVA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, "
                                     "SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO,\n"
                                     "       CODIGO_OBJETO_CUSTO, CODIGO_CONTA_CONTABIL, VALOR, ORIGEM)\n"
                                     "    VALUES (7002, 6001, 'EMP-2026-014', 10, 3105, 3000.00, 'M');\n"))
    {}

    // Opens the editor on a note, brings up the Financeiro page and runs the checks while the
    // dialog is open. The dialog then closes with mrCancel, so whatever a test finds in the
    // database afterwards was written by the page's own actions and not by confirming the editor.
    void abre(double nota, std::function<void(TF_NotasEntradaDetalhe&)> verifica)
    {
        // The list is opened by the first call only. Later calls in the same test reuse it, so a
        // test that changes the note's own record between two calls has to run the list's query
        // again.
        if (!notas)
            lista();
        vaiPara(nota);
        // The handler is registered before the click because the dialog opens within B_AlteraClick
        // and the checks run from there. The cast to the editor's class relies on the form name
        // expected here.
        responder.expectForm(QStringLiteral("F_NotasEntradaDetalhe"), [verifica](QDialog& d) {
            auto& e = static_cast<TF_NotasEntradaDetalhe&>(d);
            e.PageControl1->setCurrentWidget(e.TabSheet9);
            verifica(e);
            return mrCancel;
        });
        notas->B_AlteraClick();
    }
    // Gives the note's row count and sum as one text, such as 3|12480, read from the table and not
    // from the page's dataset. The sum is converted by the database, so trailing zeros are
    // dropped; NVL makes a note without rows read 0|0.
    QString linhas(double nota = 6001)
    {
        return value(QStringLiteral("SELECT COUNT(*) || '|' || NVL(SUM(VALOR), 0) FROM ZELVA_MAT.NOTA_ENTRADA_CUSTO"
                                    " WHERE SEQUENCIAL_NOTA_ENTRADA = %1")
                         .arg(nota));
    }
    // Reads the page's totals query, so it shows whether the page refreshed its totals after a
    // change. The text has two decimals and a point, as in 2000.00, unlike the sums given by
    // linhas().
    static QString total(TF_NotasEntradaDetalhe& e, const char* campo)
    {
        return e.Q_Total_Custo.FieldByName(QString::fromLatin1(campo)).AsCurrency().toString();
    }
};

TEST_F(PaginaFinanceiro, TheShowReadsTheRowsAndTheirTotals)
{
    abre(6001, [](TF_NotasEntradaDetalhe& e) {
        EXPECT_TRUE(e.PageControl1->isTabVisible(e.PageControl1->indexOf(e.TabSheet9)));
        // No row is selected first, so the fields checked below belong to the row the page opens
        // on: 7001, with object 20 and account 3.1.06. Other tests rely on this when they click
        // change or delete at once.
        EXPECT_EQ(e.Q_DistribuicaoCusto.RecordCount(), 2);
        EXPECT_EQ(e.Q_DistribuicaoCusto.FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).AsString(),
                  QStringLiteral("COMERCIAL"));
        EXPECT_EQ(e.Q_DistribuicaoCusto.FieldByName(QStringLiteral("CONTA")).AsString(), QStringLiteral("3.1.06"));
        EXPECT_EQ(total(e, "VALOR_DISTRIBUIDO"), QStringLiteral("10480.00"));
        // 12480.00 less the 10480.00 distributed leaves 2000.00.
        EXPECT_EQ(total(e, "A_DISTRIBUIR"), QStringLiteral("2000.00"));
        // isVisibleTo asks whether the panel would show if the editor were shown, so the answer
        // does not depend on the window's own state.
        EXPECT_FALSE(e.Panel19->isVisibleTo(&e)) << "the table bar belongs to the unified chart";
    });
}

// An add presets the balance; the saved row takes the note, its key and
// the page's origin, and the totals follow.
TEST_F(PaginaFinanceiro, AnAddGivesTheRowWhatIsLeftAndSavesIt)
{
    abre(6001, [this](TF_NotasEntradaDetalhe& e) {
        // This second handler is nested in the editor's one and must be set before the add is
        // clicked, since the row dialog runs inside that click.
        responder.expectForm(QStringLiteral("F_NotasEntradaDetalheCusto"), [&e](QDialog& d) {
            auto& dialogo = static_cast<TF_NotasEntradaDetalheCusto&>(d);
            TQuery& linha = e.Q_DistribuicaoCusto;
            // The amount and the origin are already in the row when the dialog opens: 12480.00 -
            // 10480.00 = 2000.00.
            EXPECT_EQ(linha.FieldByName(QStringLiteral("VALOR")).AsCurrency().toString(), QStringLiteral("2000.00"));
            EXPECT_EQ(linha.FieldByName(QStringLiteral("ORIGEM")).AsString(), QStringLiteral("M"));
            linha.FieldByName(QStringLiteral("CODIGO_EMPENHO")).SetAsString(QStringLiteral("EMP-2026-014"));
            // Setting a field from code moves no focus, so the exit handler is called by hand. It
            // is what looks up the commitment's description.
            dialogo.DBEdit2Exit(dialogo.DBEdit2);
            EXPECT_EQ(linha.FieldByName(QStringLiteral("DESCRICAO_EMPENHO")).AsString(),
                      QStringLiteral("Manutenção da frota"));
            linha.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetAsInteger(20);
            // The account depends on commitment and object together, so this exit comes after both
            // are filled; EMP-2026-014 with object 20 gives 3.1.05.
            dialogo.DBEdit1Exit(dialogo.DBEdit1);
            EXPECT_EQ(linha.FieldByName(QStringLiteral("CONTA")).AsString(), QStringLiteral("3.1.05"))
                << "the commitment's account for the object";
            dialogo.B_GravaClick();
            return mrOk;
        });
        e.b_AdicionaCustoClick();
        // The totals are read again after the save, within the same open editor: 2000.00 - 2000.00
        // = 0.00.
        EXPECT_EQ(total(e, "A_DISTRIBUIR"), QStringLiteral("0.00"));
    });
    // The editor was closed with mrCancel, yet the third row is there: a row is saved on its own
    // and does not wait for the editor to be confirmed.
    EXPECT_EQ(linhas(), QStringLiteral("3|12480"));
    EXPECT_EQ(value(QStringLiteral("SELECT ORIGEM || '|' || CODIGO_CONTA_CONTABIL FROM ZELVA_MAT.NOTA_ENTRADA_CUSTO"
                                   " WHERE SEQUENCIAL_NOTA_ENTRADA = 6001 AND ID_NOTA_ENTRADA_CUSTO >= 10000")),
              QStringLiteral("M|3105"));
}

TEST_F(PaginaFinanceiro, AnAddStopsOnlyOnAnExactZeroBalanceAndBeforeTheCostSystem)
{
    // 7480.00 + 5000.00 = 12480.00, exactly the note's value, so nothing is left.
    run(QStringLiteral(
        "UPDATE ZELVA_MAT.NOTA_ENTRADA_CUSTO SET VALOR = 5000.00 WHERE ID_NOTA_ENTRADA_CUSTO = 7002;\n"));
    abre(6001, [this](TF_NotasEntradaDetalhe& e) {
        responder.expectMessage(QStringLiteral("Não há mais Saldo a ser Distribuído!!!"));
        // The refusal shows its message and then raises EAbort, which ends the click before the
        // row dialog is opened.
        EXPECT_THROW(e.b_AdicionaCustoClick(), EAbort);
    });
    // Over-distributed: the add goes on.
    run(QStringLiteral(
        "UPDATE ZELVA_MAT.NOTA_ENTRADA_CUSTO SET VALOR = 5100.00 WHERE ID_NOTA_ENTRADA_CUSTO = 7002;\n"));
    // 7480.00 + 5100.00 = 12580.00 leaves -100.00, and a negative balance does not count as
    // exhausted.
    abre(6001, [this](TF_NotasEntradaDetalhe& e) {
        responder.expectForm(QStringLiteral("F_NotasEntradaDetalheCusto"), mrCancel);
        e.b_AdicionaCustoClick();
    });
    // The cost system now starts one day after the note's entry of 08/12/2026. The balance is
    // still -100.00, so the date alone causes the refusal that follows.
    run(QStringLiteral("UPDATE ZELVA.CONFIG_ZELVA SET DATA_SISTEMA_CUSTO_NE = TO_DATE('09/12/2026', 'DD/MM/YYYY');\n"));
    abre(6001, [this](TF_NotasEntradaDetalhe& e) {
        responder.expectMessage(QStringLiteral("Data de Entrada menor que a Data do Sistema de Custo!!!"));
        EXPECT_THROW(e.b_AdicionaCustoClick(), EAbort);
    });
    // Neither the refused adds nor the cancelled one left a row behind.
    EXPECT_EQ(linhas(), QStringLiteral("2|12580"));
}

// A note with no rows and no value takes a first row.
TEST_F(PaginaFinanceiro, ANoteOfNoValueAndNoRowsTakesAnAdd)
{
    // Nothing is left to distribute here either, but nothing has been distributed, so the zero
    // balance does not stop the first row.
    run(
        QStringLiteral("DELETE FROM ZELVA_MAT.NOTA_ENTRADA_CUSTO;\n"
                       "UPDATE ZELVA_MAT.NOTA_ENTRADA SET VALOR_TOTAL = 0 WHERE SEQUENCIAL_NOTA_ENTRADA = 6001;\n"));
    abre(6001, [this](TF_NotasEntradaDetalhe& e) {
        responder.expectForm(QStringLiteral("F_NotasEntradaDetalheCusto"), mrCancel);
        e.b_AdicionaCustoClick();
    });
}

// A row whose commitment the items distribute is changed on the item, but
// may be deleted here.
TEST_F(PaginaFinanceiro, ARowOfTheItemsIsNotChangedHereButMayBeDeleted)
{
    // The item's distribution uses the commitment of row 7001, EMP-2026-031, which is the row the
    // page opens on.
    run(QStringLiteral(
        "INSERT INTO ZELVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,\n"
        "       CODIGO_MATERIAL, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR)\n"
        "    VALUES (7101, 6001, 9001, 'EMP-2026-031', 20, 7480.00);\n"));
    abre(6001, [this](TF_NotasEntradaDetalhe& e) {
        responder.expectMessage(
            QStringLiteral("Não é permitido alterar esta Distribuição Financeira pois ela é proveniente "
                           "da distribuição do item. Por favor, altere a distribuição pelo item !"));
        EXPECT_THROW(e.b_ModificaCustoClick(), EAbort);
        // Deleting skips the test on the items' origin and only asks for confirmation.
        responder.expectMessage(QStringLiteral("Deseja excluir registro?"), mrYes);
        e.b_ExcluiCustoClick();
    });
    // Row 7001 with its 7480.00 is gone and 7002 with 3000.00 remains.
    EXPECT_EQ(linhas(), QStringLiteral("1|3000"));
}

TEST_F(PaginaFinanceiro, AUserWithoutTheRightNeitherChangesNorDeletes)
{
    // One flag of the employee governs both actions, although its name speaks only of deleting.
    run(QStringLiteral("UPDATE ZELVA_RH.FUNCIONARIO SET PERMITE_EXCLUIR_DISTRIB_FIN = 0 WHERE USERNAME = 'DEMO';\n"));
    abre(6001, [this](TF_NotasEntradaDetalhe& e) {
        responder.expectMessage(
            QStringLiteral("Usuário não possui permissão para alterar a Distribuição Financeira !"));
        EXPECT_THROW(e.b_ModificaCustoClick(), EAbort);
        // The delete is refused on the right itself, without the question whether to exclude the
        // record.
        responder.expectMessage(
            QStringLiteral("Usuário não possui permissão para excluir a Distribuição Financeira !"));
        EXPECT_THROW(e.b_ExcluiCustoClick(), EAbort);
    });
    EXPECT_EQ(linhas(), QStringLiteral("2|10480"));
}

// Under approval, every title of the note is looked at for a change, the
// earlier ones too; a title of the payables' own origin asks nothing.
TEST_F(PaginaFinanceiro, AChangeLooksAtEveryApprovedTitleOfTheNote)
{
    // Title 7201 is approved but of origin P; 7202 is of origin N but not approved. Neither asks
    // for the right by itself, so a check that combined the state of one title with the origin of
    // the other would wrongly refuse the change.
    run(QStringLiteral(
        "UPDATE ZELVA.CONFIG_ZELVA SET APROVACAO_PAGAMENTO = 1;\n"
        "UPDATE ZELVA_RH.FUNCIONARIO SET ALTERAR_DISTRIBUICAO = 0 WHERE USERNAME = 'DEMO';\n"
        "INSERT INTO ZELVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, "
        "NUMERO_TITULO,\n"
        "       SEQUENCIAL_ESPECIE_TITULO, DATA_EMISSAO, DATA_VENCIMENTO, VALOR_TITULO, ORIGEM, SITUACAO_APROVACAO,\n"
        "       SEQUENCIAL_NOTA_ENTRADA)\n"
        "    VALUES (7201, 1, 1, '7788-1', 1, TO_DATE('08/12/2026', 'DD/MM/YYYY'), TO_DATE('08/01/2027', "
        "'DD/MM/YYYY'),\n"
        "            6240.00, 'P', 'A', 6001);\n"
        "INSERT INTO ZELVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, "
        "NUMERO_TITULO,\n"
        "       SEQUENCIAL_ESPECIE_TITULO, DATA_EMISSAO, DATA_VENCIMENTO, VALOR_TITULO, ORIGEM, SITUACAO_APROVACAO,\n"
        "       SEQUENCIAL_NOTA_ENTRADA)\n"
        "    VALUES (7202, 1, 1, '7788-2', 1, TO_DATE('08/12/2026', 'DD/MM/YYYY'), TO_DATE('08/02/2027', "
        "'DD/MM/YYYY'),\n"
        "            6240.00, 'N', 'N', 6001);\n"));
    // The approved title is of the payables' own: the change opens.
    abre(6001, [this](TF_NotasEntradaDetalhe& e) {
        responder.expectForm(QStringLiteral("F_NotasEntradaDetalheCusto"), mrCancel);
        e.b_ModificaCustoClick();
    });
    // Now a single title, 7201, meets both conditions.
    run(QStringLiteral("UPDATE ZELVA_FIN.TITULO_PAGAR SET ORIGEM = 'N' WHERE SEQUENCIAL_TITULO_PAGAR = 7201;\n"));
    abre(6001, [this](TF_NotasEntradaDetalhe& e) {
        // The cursor is moved off the first title before the click, so a check that read only the
        // current title, or started from it, would miss the approved one.
        e.Q_Titulo_Pagar.Last();
        responder.expectMessage(
            QStringLiteral("Usuário não possui permissão para alterar a Distribuição Financeira de "
                           "Títulos Aprovados ou Vistados !"));
        EXPECT_THROW(e.b_ModificaCustoClick(), EAbort);
    });
}

// A header that cannot be saved keeps what was typed and opens no row.
TEST_F(PaginaFinanceiro, AFailedHeaderSaveKeepsItsChangesAndOpensNothing)
{
    abre(6001, [this](TF_NotasEntradaDetalhe& e) {
        // Without EXECUTE on this procedure the header cannot be saved. SET ROLE is then issued
        // again in the application's session, as it is after the grant is given back.
        run(QStringLiteral("REVOKE EXECUTE ON ZELVA_MAT.ATUALIZA_NOTA_ENTRADA FROM ZELVA_USER;\n"));
        sessao->runScript(QStringLiteral("SET ROLE ZELVA_USER IDENTIFIED BY papel1;\n"));
        // The header needs a pending change, since the click on change saves the header before it
        // opens the row.
        campo("OBSERVACOES").SetAsString(QStringLiteral("conferida"));
        responder.expectMessage(
            QStringLiteral("Seu usuário não tem permissão para esta operação no banco de dados: falta-lhe "
                           "o direito EXECUTE em ZELVA_MAT.ATUALIZA_NOTA_ENTRADA."),
            mrOk, QStringLiteral("Atenção"));
        // Only the database message is expected, so the row dialog must not appear.
        EXPECT_THROW(e.b_ModificaCustoClick(), EAbort);
        EXPECT_EQ(campo("OBSERVACOES").AsString(), QStringLiteral("conferida"));
        // The header stays in edit mode with the typed text, so the user can try again without
        // retyping.
        EXPECT_TRUE(notas->Q_Nota_Entrada.Editing());
        // GRANT and REVOKE commit by themselves in Oracle, so the right has to be given back
        // explicitly; no rollback would restore it.
        run(QStringLiteral("GRANT EXECUTE ON ZELVA_MAT.ATUALIZA_NOTA_ENTRADA TO ZELVA_USER;\n"));
        sessao->runScript(QStringLiteral("SET ROLE ZELVA_USER IDENTIFIED BY papel1;\n"));
        // Drops the typed remark so that the editor closes with no pending change.
        notas->Q_Nota_Entrada.Cancel();
    });
}

// The balance on close: told on the page, silent on any other.
TEST_F(PaginaFinanceiro, TheCloseTestsTheBalanceOnlyOnThePage)
{
    abre(6001, [this](TF_NotasEntradaDetalhe& e) {
        e.PageControl1->setCurrentWidget(e.TabSheet1);
        // The totals differ here as well, 10480.00 against 12480.00, but with another page in
        // front the call neither shows a message nor raises.
        e.VerificaTotalDistribuicao();
        e.PageControl1->setCurrentWidget(e.TabSheet9);
        responder.expectMessage(
            QStringLiteral("O total do rateio custo ( 10.480,00 ) não confere com o \r\nvalor da nota "
                           "( 12.480,00 ) !"));
        EXPECT_THROW(e.VerificaTotalDistribuicao(), EAbort);
        // After the refusal the page stays in front and the header remains in edit mode, so the
        // distribution can be corrected at once.
        EXPECT_EQ(e.PageControl1->currentWidget(), e.TabSheet9);
        EXPECT_TRUE(notas->Q_Nota_Entrada.Editing());
    });
    // Cents that add up as doubles do not agree still agree.
    run(
        QStringLiteral("UPDATE ZELVA_MAT.NOTA_ENTRADA SET VALOR_TOTAL = 0.30 WHERE SEQUENCIAL_NOTA_ENTRADA = 6001;\n"
                       "UPDATE ZELVA_MAT.NOTA_ENTRADA_CUSTO SET VALOR = 0.10 WHERE ID_NOTA_ENTRADA_CUSTO = 7001;\n"
                       "UPDATE ZELVA_MAT.NOTA_ENTRADA_CUSTO SET VALOR = 0.20 WHERE ID_NOTA_ENTRADA_CUSTO = 7002;\n"));
    // The list was read while the note was still worth 12480.00; running its query again brings in
    // the new 0.30 before the editor is reopened.
    notas->b_executaClick();
    // The check is simply that nothing is raised: 0.10 + 0.20 matches 0.30.
    abre(6001, [](TF_NotasEntradaDetalhe& e) { e.VerificaTotalDistribuicao(); });
}

// The row's check: the object must be the user's on the commitment of the
// note's company.
TEST_F(PaginaFinanceiro, ARowsObjectMustBeTheUsersOnTheCommitment)
{
    abre(6001, [this](TF_NotasEntradaDetalhe& e) {
        responder.expectForm(QStringLiteral("F_NotasEntradaDetalheCusto"), [this, &e](QDialog& d) {
            auto& dialogo = static_cast<TF_NotasEntradaDetalheCusto&>(d);
            // Row 7001 carries EMP-2026-031, for which object 10 is not accepted, while its stored
            // object 20 is.
            e.Q_DistribuicaoCusto.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetAsInteger(10);
            responder.expectMessage(
                QStringLiteral("Objeto Custo e Empenho não cadastrados ou não permitido para o usuário!"));
            EXPECT_THROW(dialogo.B_GravaClick(), EAbort);
            return mrCancel;
        });
        e.b_ModificaCustoClick();
    });
    // The refused object never reached the table.
    EXPECT_EQ(value(QStringLiteral(
                  "SELECT CODIGO_OBJETO_CUSTO FROM ZELVA_MAT.NOTA_ENTRADA_CUSTO WHERE ID_NOTA_ENTRADA_CUSTO = 7001")),
              QStringLiteral("20"));
}

// The dialog's exits refuse a commitment the company may not charge and an
// account it does not have or that has sub-accounts, and so does the row's
// check.
TEST_F(PaginaFinanceiro, TheDialogRefusesCommitmentsAndAccountsOutsideTheCompany)
{
    abre(6001, [this](TF_NotasEntradaDetalhe& e) {
        responder.expectForm(QStringLiteral("F_NotasEntradaDetalheCusto"), [this, &e](QDialog& d) {
            auto& dialogo = static_cast<TF_NotasEntradaDetalheCusto&>(d);
            TQuery& linha = e.Q_DistribuicaoCusto;
            linha.FieldByName(QStringLiteral("CODIGO_EMPENHO")).SetAsString(QStringLiteral("3.1.09"));
            responder.expectMessage(
                QStringLiteral("Este empenho pode não estar cadastrado ou então não permitido para o "
                               "usuário, pode não estar ativo ou não ser um empenho financeiro! "
                               "Verifique no cadastro de empenho!"));
            EXPECT_THROW(dialogo.DBEdit2Exit(dialogo.DBEdit2), EAbort);
            // A valid commitment is put back first, so that only the account can be the cause of
            // the next refusals.
            linha.FieldByName(QStringLiteral("CODIGO_EMPENHO")).SetAsString(QStringLiteral("EMP-2026-031"));
            linha.FieldByName(QStringLiteral("CONTA")).SetAsString(QStringLiteral("9.9.99"));
            responder.expectMessage(QStringLiteral("Conta contábil não cadastrada ou inativa!"));
            EXPECT_THROW(dialogo.DBEdit3Exit(dialogo.DBEdit3), EAbort);
            // An account with sub-accounts: the save's exit of the field refuses it first.
            linha.FieldByName(QStringLiteral("CONTA")).SetAsString(QStringLiteral("3.1"));
            responder.expectMessage(QStringLiteral("Conta contábil não cadastrada ou inativa!"));
            // The save runs the account field's exit check again, so a value set without leaving
            // the field is still caught, with the field's message.
            EXPECT_THROW(dialogo.B_GravaClick(), EAbort);
            // Unchecked by the field, the row's check refuses it.
            dialogo.vchecaFormShow = false;
            responder.expectMessage(QStringLiteral("Conta Contábil não é do último nível !"));
            // Post is called directly on the dataset, so the row's own check is reached and gives
            // a different message: 3.1 exists but is not of the last level.
            EXPECT_THROW(linha.Post(), EAbort);
            return mrCancel;
        });
        e.b_ModificaCustoClick();
    });
    EXPECT_EQ(linhas(), QStringLiteral("2|10480"));
}

// The unified chart: the commitment is an account of company 1; account
// 3105 lists two objects, 3106 one, and a third account takes no cost
// centre.
class PaginaFinanceiroUnificado : public PaginaFinanceiro {
protected:
    // The settings and accounts are in place before the inherited SetUp runs. The two updates at
    // the end rely on rows 7001 and 7002 from the constructor's script already being in the table.
    // Commitment codes here equal account numbers, so 3.1.06 is both the commitment and the
    // account of row 7001.
    void SetUp() override
    {
        run(QStringLiteral(
            "UPDATE ZELVA.CONFIG_ZELVA SET PLANO_CONTAS_UNIFICADO = 1;\n"
            "INSERT INTO ZELVA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO, "
            "CODIGO_GRUPO_EMPENHO)\n"
            "    VALUES ('3.1.05', 'FRETES E CARRETOS', 1, 1, 3);\n"
            "INSERT INTO ZELVA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO, "
            "CODIGO_GRUPO_EMPENHO)\n"
            "    VALUES ('3.1.06', 'EMBALAGENS', 1, 1, 3);\n"
            "INSERT INTO ZELVA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO, "
            "CODIGO_GRUPO_EMPENHO)\n"
            "    VALUES ('3.1.07', 'TAXAS', 1, 1, 3);\n"
            "INSERT INTO ZELVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, "
            "POSSUI_CENTRO_CUSTO)\n"
            "    VALUES (3107, 1, '3.1.07', 'TAXAS', 0);\n"
            "UPDATE ZELVA_MAT.NOTA_ENTRADA_CUSTO SET CODIGO_EMPENHO = '3.1.06' WHERE ID_NOTA_ENTRADA_CUSTO = 7001;\n"
            "UPDATE ZELVA_MAT.NOTA_ENTRADA_CUSTO SET CODIGO_EMPENHO = '3.1.05' WHERE ID_NOTA_ENTRADA_CUSTO = 7002;\n"));
        PaginaFinanceiro::SetUp();
    }
};

TEST_F(PaginaFinanceiroUnificado, TheAccountOfTheCommitmentFillsLocksOrClearsTheObject)
{
    abre(6001, [this](TF_NotasEntradaDetalhe& e) {
        // Commitment and account are the same thing under this chart, so the separate account
        // column is hidden and the commitment's column takes its title.
        EXPECT_FALSE(e.DBGrid9->Columns.FindByField(QStringLiteral("CONTA"))->Visible);
        EXPECT_EQ(e.DBGrid9->Columns.FindByField(QStringLiteral("DESCRICAO_EMPENHO"))->Title.Caption,
                  QStringLiteral("Conta Contábil"));
        responder.expectForm(QStringLiteral("F_NotasEntradaDetalheCusto"), [&e](QDialog& d) {
            auto& dialogo = static_cast<TF_NotasEntradaDetalheCusto&>(d);
            TQuery& linha = e.Q_DistribuicaoCusto;
            EXPECT_FALSE(dialogo.Panel1->isVisibleTo(&dialogo));
            EXPECT_EQ(dialogo.Label2->text(), QStringLiteral("Conta Contábil"));
            // 3.1.06 lists only object 20: taken and locked.
            linha.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Clear();
            // The three calls run on the same open row, each starting from the state the previous
            // one left, so they also show that a lock is lifted and a value removed when the
            // account changes.
            dialogo.verifica_conta_contabil(QStringLiteral("3.1.06"));
            EXPECT_EQ(linha.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).AsString(), QStringLiteral("20"));
            EXPECT_FALSE(dialogo.DBEdit1->isEnabled());
            // The row's account follows the commitment even though its panel is hidden.
            EXPECT_EQ(linha.FieldByName(QStringLiteral("CONTA")).AsString(), QStringLiteral("3.1.06"));
            // 3.1.05 lists two: free.
            dialogo.verifica_conta_contabil(QStringLiteral("3.1.05"));
            // Object 20 was locked in by the previous account; with two to choose from, the field
            // opens again.
            EXPECT_TRUE(dialogo.DBEdit1->isEnabled());
            // 3.1.07 takes no cost centre: cleared.
            dialogo.verifica_conta_contabil(QStringLiteral("3.1.07"));
            // The object left in the row must go too, not just the field be disabled, or the row
            // would keep an object its account does not take.
            EXPECT_TRUE(linha.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).IsNull());
            EXPECT_FALSE(dialogo.DBEdit1->isEnabled());
            return mrCancel;
        });
        e.b_ModificaCustoClick();
    });
}

// The object of a row is checked against the row's own account: a note
// whose header names a one-object account does not excuse it.
TEST_F(PaginaFinanceiroUnificado, TheRowsOwnAccountDecidesItsObjects)
{
    // The header's account 3.1.06 lists one object, while row 7002 is on 3.1.05 with object 10,
    // now inactive. Judged by the header, the row could be let through; judged by its own account
    // it must be refused.
    run(QStringLiteral(
        "UPDATE ZELVA_MAT.NOTA_ENTRADA SET CODIGO_EMPENHO = '3.1.06' WHERE SEQUENCIAL_NOTA_ENTRADA = 6001;\n"
        "UPDATE ZELVA_GER.OBJETO_CUSTO SET ATIVO = 0 WHERE CODIGO_OBJETO_CUSTO = 10;\n"));
    abre(6001, [this](TF_NotasEntradaDetalhe& e) {
        // The page opens on row 7001, so the cursor has to be moved to 7002. ASSERT leaves the
        // handler if the row is missing, since the rest would test the wrong row.
        ASSERT_TRUE(e.Q_DistribuicaoCusto.Locate(QStringLiteral("ID_NOTA_ENTRADA_CUSTO"), {7002}));
        responder.expectForm(QStringLiteral("F_NotasEntradaDetalheCusto"), [this](QDialog& d) {
            auto& dialogo = static_cast<TF_NotasEntradaDetalheCusto&>(d);
            // Under the unified chart the message speaks of Conta Contábil where the other chart's
            // says Empenho.
            responder.expectMessage(
                QStringLiteral("Objeto Custo e Conta Contábil não cadastrados ou não permitido para o usuário!"));
            EXPECT_THROW(dialogo.B_GravaClick(), EAbort);
            return mrCancel;
        });
        e.b_ModificaCustoClick();
    });
}

// The table spreads what is left of the note by its percentages, in one
// committed block, after the question names it.
TEST_F(PaginaFinanceiroUnificado, TheApportionmentTableDistributesWhatIsLeft)
{
    abre(6001, [this](TF_NotasEntradaDetalhe& e) {
        EXPECT_FALSE(e.Panel19->isVisibleTo(&e)) << "a note with material items keeps the bar hidden";
        // The number in this field chooses the table. The handler is called directly, so the
        // hidden bar does not prevent the run.
        e.Edit2->setText(QStringLiteral("1"));
        responder.expectMessage(
            QStringLiteral(
                "Deseja incluir a Distribuição Financeira com base na Tabela Fretes: frota 70% e comercial 30%?"),
            mrYes);
        e.SpeedButton12Click();
        // The table has two shares, so two rows join the two already there, and the grid's dataset
        // is refreshed within the open editor.
        EXPECT_EQ(e.Q_DistribuicaoCusto.RecordCount(), 4);
    });
    // The rows outlast the editor's mrCancel, and 10480.00 + 2000.00 = 12480.00 closes the
    // balance.
    EXPECT_EQ(linhas(), QStringLiteral("4|12480"));
    // Of the 2000.00 left, 70% is 1400 and 30% is 600. Ordering by key also shows that the rows
    // were written in the table's order.
    EXPECT_EQ(value(QStringLiteral("SELECT LISTAGG(VALOR, ';') WITHIN GROUP (ORDER BY ID_NOTA_ENTRADA_CUSTO)"
                                   "  FROM ZELVA_MAT.NOTA_ENTRADA_CUSTO WHERE SEQUENCIAL_NOTA_ENTRADA = 6001 AND "
                                   "ID_NOTA_ENTRADA_CUSTO >= 10000")),
              QStringLiteral("1400;600"));
    abre(6001, [this](TF_NotasEntradaDetalhe& e) {
        e.Edit2->setText(QStringLiteral("um"));
        // Text that is not a number fails in the conversion, before the question and before the
        // balance, which is already zero by now, is reported.
        EXPECT_THROW(e.SpeedButton12Click(), EConvertError);
    });
}

}  // namespace
}  // namespace zelva::test
