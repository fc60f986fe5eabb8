/*
 * Drives the payable title editor through the list that opens it and checks both what the screen
 * holds and what the database keeps. The list and the editor share one dataset, Q_TituloPagar: a
 * value typed in the editor is read back as a field of the list. Forms and messages are scripted,
 * so an answer is queued before the call that raises it, and the steps inside an expectForm
 * handler run while the editor is open. Other tests open no form and call the exit handlers, Post
 * or the search directly. What was stored is read back by separate queries on the same database.
 */
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "payables/TituloPagarDetalheSql.h"
#include "payables/U_Relatorio_Historico_Pagamento.h"
#include "payables/U_Titulo_Pagar.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/report/Report.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataValueEdits.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/TestDatabase.h"
#include "payables/SessaoTitulosPagar.h"

namespace zelva {
namespace {

using test::digita;

// Leaves the control the way the user does: the focus goes elsewhere.
void sai(QWidget* outro) { outro->setFocus(); }

// The editor on the demo titles, as DEMO on 17/12/2026, opened from the
// list the way the user opens it.
class EditorTitulo : public test::EditorTitulosPagar {
protected:
    // Reads the list's dataset, the one the editor's boxes are bound to, so a value set here
    // stands for one the user gave and may still be unsaved. Use linha() for what is stored.
    TField& campo(const char* nome) { return lista->Q_TituloPagar.FieldByName(QString::fromLatin1(nome)); }
    // The row of the title as it is in the database.
    QString linha(int chave, const QString& colunas)
    {
        // A query of its own, so edits still pending in the list's dataset do not show in the
        // result. It runs on the same database object as the code under test, so rows written in
        // an open transaction are seen too.
        TQuery q(database);
        q.SQL.SetText(QStringLiteral("SELECT ") + colunas
                      + QStringLiteral(" FROM ZELVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE"));
        q.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(chave);
        q.Open();
        QStringList valores;
        // Columns are joined with a bar in the order asked for, and a null becomes "-", which
        // keeps it apart from an empty text or a zero: a null MULTA reads "-", a zero one "0.00".
        for (int i = 0; i < q.FieldCount(); ++i)
            valores.append(q.Fields(i).IsNull() ? QStringLiteral("-") : q.Fields(i).AsString());
        return valores.join(QLatin1Char('|'));
    }
    // Takes the first column of the first row as an integer, so the statement has to return a row,
    // as a SELECT COUNT(*) does even when nothing matches.
    int contagem(const QString& sql)
    {
        TQuery q(database);
        q.SQL.SetText(sql);
        q.Open();
        return q.Fields(0).AsInteger();
    }
};

TEST_F(EditorTitulo, ATitleOpensFromTheListEditsSavesAndCloses)
{
    vaiPara(2004);
    // Queued before B_AlteraClick because the editor is modal: the handler runs inside that call,
    // and the checks after the call see the state once the editor has closed.
    responder.expectForm(QStringLiteral("F_Titulo_Pagar_Detalhe"), [this](QDialog&) {
        EXPECT_TRUE(editor().AtivaOuDesativa) << "a title without approval rows is changed";
        EXPECT_EQ(lista->Q_TituloPagar.State(), dsEdit);
        EXPECT_EQ(editor().DBEdit1->text(), QStringLiteral("BG-55120"));
        EXPECT_EQ(editor().DBEdit7->text(), QStringLiteral("12.500,00"));
        // From the list the title keeps its identity and amounts: its
        // charges change.
        EXPECT_FALSE(editor().DBEdit1->isEnabled());
        EXPECT_TRUE(editor().DBEdit8->isEnabled());
        // Typing alone does not finish the entry. Moving the focus to another box is what runs the
        // leaving of this one, so sai() comes before the net value is checked.
        digita(editor().DBEdit8, QStringLiteral("50"));
        sai(editor().DBEdit14);
        EXPECT_EQ(campo("VALOR_LIQUIDO").AsFloat(), 12500) << "due on the 30th: the penalty waits";
        editor().B_Grava->click();
        EXPECT_FALSE(editor().isVisible()) << "Grava saves and closes";
        return mrOk;
    });
    lista->B_AlteraClick();
    EXPECT_EQ(lista->Q_TituloPagar.State(), dsBrowse);
    EXPECT_FALSE(lista->Q_TituloPagar.UpdatesPending());
    // Read from the table, the amount has the database's form, 50.00, while the screen's boxes
    // show the Brazilian one, 12.500,00. The favoured party and the modality 00 were not typed
    // here: they are expected in the row after the save.
    EXPECT_EQ(linha(2004, QStringLiteral("MULTA, FAVORECIDO, MODALIDADE_PAGAMENTO")),
              QStringLiteral("50.00|Frigorífico Boi Gordo Ltda|00"));
}

// Sair, "Dados alterados...", Não: the editor closes with nothing written
// and the list's row as the database holds it.
TEST_F(EditorTitulo, NoToTheSaveQuestionClosesWithoutSaving)
{
    vaiPara(2004);
    // Taken before the editor opens, so the test does not depend on the demo title's penalty being
    // null or zero.
    const QString antes = linha(2004, QStringLiteral("MULTA"));
    responder.expectForm(QStringLiteral("F_Titulo_Pagar_Detalhe"), [this](QDialog&) {
        digita(editor().DBEdit8, QStringLiteral("50"));
        sai(editor().DBEdit14);
        responder.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
        editor().B_Sair->click();
        EXPECT_FALSE(editor().isVisible()) << "Não closes";
        return mrCancel;
    });
    // The list's button, as the user presses it: the editor opens once.
    lista->B_Altera->click();
    EXPECT_EQ(linha(2004, QStringLiteral("MULTA")), antes);
    EXPECT_NE(lista->Q_TituloPagar.State(), dsEdit);
    EXPECT_FALSE(lista->Q_TituloPagar.UpdatesPending());
    // linha() writes a null as "-" while AsString of a null field gives an empty text, so the mark
    // is turned back before the two are compared.
    EXPECT_EQ(campo("MULTA").AsString(), antes == u"-" ? QString() : antes);
}

// An emptied "Local Cobrança" loses its name at once and is asked for by
// its label at the save, nothing written.
TEST_F(EditorTitulo, AnEmptiedLocalIsAskedForByItsLabel)
{
    vaiPara(2004);
    const QString antes = linha(2004, QStringLiteral("CODIGO_EMPRESA_LOCAL"));
    TQuery& titulo = lista->Q_TituloPagar;
    // No form is opened in this test, so the editor is given its dataset by hand before its exit
    // handler is called directly.
    editor().MainTable = &titulo;
    titulo.Edit();
    campo("CODIGO_EMPRESA_LOCAL").Clear();
    editor().DBEdit13Exit();
    EXPECT_TRUE(campo("RAZAO_SOCIAL_LOCAL").IsNull());
    responder.expectMessage(QStringLiteral("Informe o campo Local Cobrança."));
    // The refusal shows its message and then stops the post with EAbort. The dataset therefore
    // stays in edit, and the Cancel below is needed to leave the row as it was.
    EXPECT_THROW(titulo.Post(), EAbort);
    EXPECT_EQ(titulo.State(), dsEdit) << "kept for the user to mend";
    titulo.Cancel();
    EXPECT_EQ(linha(2004, QStringLiteral("CODIGO_EMPRESA_LOCAL")), antes);
}

// The penalty and the daily interest from their percentages, each to the
// cent half away from zero as the database rounds them: 12.500,00 x 2% is
// 250,00; x 0,033% is 4,125, so 4,13 a day, which a fixed interest gives
// way to.
TEST_F(EditorTitulo, ChargesFromTheirPercentagesToTheCent)
{
    vaiPara(2004);
    responder.expectForm(QStringLiteral("F_Titulo_Pagar_Detalhe"), [this](QDialog&) {
        // A fixed interest of 7,00 is put in first so that its removal can be seen: once the daily
        // interest is worked out, the saved VALOR_JUROS has to be 0.00.
        campo("VALOR_JUROS").SetAsCurrency(Currency::fromCents(700));
        digita(editor().dbMultaPerc, QStringLiteral("2"));
        // Leaving the percentage box is what works out the amount: 2% of 12.500,00 gives 250,00,
        // or 25000 cents. The comparison is in Currency, so it is exact to the cent.
        sai(editor().dbMoraPerc);
        EXPECT_EQ(campo("MULTA").AsCurrency(), Currency::fromCents(25000));
        digita(editor().dbMoraPerc, QStringLiteral("0,033"));
        sai(editor().DBEdit14);
        EXPECT_EQ(editor().DBEdit9->text(), QStringLiteral("4,13"));
        editor().B_Grava->click();
        return mrOk;
    });
    lista->B_AlteraClick();
    EXPECT_EQ(linha(2004, QStringLiteral("MULTA, MORA_DIARIA, VALOR_JUROS")), QStringLiteral("250.00|4.13|0.00"));
}

// Follows a title from the list's Novo button to the stored row: the defaults present when the
// editor opens, the supplier's name looked up from the code, and the changes made to the data on
// the way to the table.
TEST_F(EditorTitulo, ANewTitleIsSavedWithTheListsRules)
{
    vaiPara(2004);
    responder.expectForm(QStringLiteral("F_Titulo_Pagar_Detalhe"), [this](QDialog&) {
        EXPECT_EQ(lista->Q_TituloPagar.State(), dsInsert);
        EXPECT_TRUE(editor().b_parcela->isEnabled());
        EXPECT_EQ(campo("MODALIDADE_PAGAMENTO").AsString(), QStringLiteral("00"));
        EXPECT_EQ(campo("CODIGO_INDICE").AsInteger(), 1) << "the company's currency";
        EXPECT_EQ(campo("ORIGEM").AsString(), QStringLiteral("D"));
        digita(editor().DBEdit2, QStringLiteral("5"));
        // The supplier's name is fetched when the code box loses the focus, so the focus has to
        // move before the name is checked.
        sai(editor().DBEdit1);
        EXPECT_EQ(campo("RAZAO_SOCIAL_FORNECEDOR").AsString(), QStringLiteral("José Antônio da Silva"));
        // The ordinal sign does not survive the save: "RPA-Nº1001" typed here is looked for below
        // as "RPA-N.1001".
        digita(editor().DBEdit1, QStringLiteral("RPA-Nº1001"));
        sai(editor().DBEdit2);
        campo("DATA_VENCIMENTO_ORIGINAL").SetAsDateTime(EncodeDate(2026, 12, 28));
        campo("DATA_VENCIMENTO").SetAsDateTime(EncodeDate(2026, 12, 28));
        campo("VALOR").SetAsFloat(420);
        editor().B_Grava->click();
        return mrOk;
    });
    lista->B_NovoClick();
    // JUROS_MULTA and VALOR_DOCUMENTO were not filled in by the test. Comparing them with 0 also
    // proves they are stored as zeros, since a null would not match and the count would be 0. A
    // count of exactly 1 shows the title was inserted once.
    EXPECT_EQ(contagem(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.TITULO_PAGAR WHERE NUMERO_TITULO = 'RPA-N.1001' "
                                      "AND CODIGO_FORNECEDOR = 5 AND VALOR_TITULO = 420 AND JUROS_MULTA = 0 "
                                      "AND VALOR_DOCUMENTO = 0 AND MODALIDADE_PAGAMENTO = '00'")),
              1);
}

TEST_F(EditorTitulo, TheGoodsReturnSaveStaysInTheCallersTransaction)
{
    // Selects the goods return flow, in which the save is one step of a larger transaction: Gravar
    // has to write the row without committing it and leave the dataset in edit.
    lista->utiliza_devolucao = 1;
    vaiPara(2004);
    database.StartTransaction();
    lista->Q_TituloPagar.Edit();
    campo("MULTA").SetAsFloat(10);
    editor().Gravar(lista->Q_TituloPagar);
    EXPECT_EQ(lista->Q_TituloPagar.State(), dsEdit) << "back in edit for the rest of the flow";
    EXPECT_FALSE(lista->Q_TituloPagar.UpdatesPending());
    // The row is read inside the still open transaction, which shows that the save reached the
    // database and did not stay in the dataset's pending updates.
    EXPECT_EQ(linha(2004, QStringLiteral("MULTA")), QStringLiteral("10.00"));
    database.Rollback();
    EXPECT_EQ(linha(2004, QStringLiteral("MULTA")), QStringLiteral("0.00")) << "the caller's rollback takes it back";
    // The rollback undoes the table's row but not the dataset's state, which is still in edit, so
    // that is ended separately.
    lista->Q_TituloPagar.Cancel();
}

TEST_F(EditorTitulo, AnApprovedTitleIsOnlyShownAndNothingIsAsked)
{
    // The whole row is kept as text, so a change to any column, not just those on the screen,
    // would make the comparison at the end fail.
    const QString antes = linha(2010, QStringLiteral("*"));
    vaiPara(2010);
    responder.expectForm(QStringLiteral("F_Titulo_Pagar_Detalhe"), [this](QDialog&) {
        EXPECT_FALSE(editor().AtivaOuDesativa);
        EXPECT_EQ(lista->Q_TituloPagar.State(), dsBrowse) << "the show puts nothing into edit";
        EXPECT_FALSE(editor().pnlFechamentoCambio->isVisible()) << "a title in reais has no exchange closing";
        editor().B_Sair->click();
        return mrCancel;
    });
    lista->B_AlteraClick();
    EXPECT_FALSE(lista->Q_TituloPagar.UpdatesPending());
    EXPECT_EQ(linha(2010, QStringLiteral("*")), antes);
}

TEST_F(EditorTitulo, TheNotesLeaveTheTitleWithItsSaveOnly)
{
    // The link to the note is a column of the title itself: the count is 1 while title 2006 still
    // points to note 502 and 0 once the link is gone.
    const auto notas = [this] {
        return contagem(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 2006 "
                                       "AND SEQUENCIAL_NOTA_ENTRADA = 502"));
    };
    vaiPara(2006);
    // Opened by a screen that keeps the list hidden: the origin may change.
    lista->hide();
    // Shared by both passes. Because it first expects the note to be listed, the second pass also
    // shows that giving up the first change left the note in place for the next opening.
    const auto trocaOrigem = [this] {
        EXPECT_EQ(editor().Q_NotaEntrada.RecordCount(), 1) << "note 502";
        responder.expectMessage(QStringLiteral("As notas relacionadas ao título serão excluidas!\rConfirma a exclusão?"), mrYes);
        QAbstractButton* outras = editor().RG_Origem->Button(3);
        ASSERT_TRUE(outras->isEnabled());
        outras->click();
        EXPECT_EQ(campo("ORIGEM").AsString(), QStringLiteral("D"));
    };
    // Given up: the notes stay.
    responder.expectForm(QStringLiteral("F_Titulo_Pagar_Detalhe"), [&](QDialog&) {
        trocaOrigem();
        responder.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
        editor().B_Sair->click();
        return mrCancel;
    });
    // The notes were confirmed for removal in this pass, but the title was not saved, so both the
    // link and the origin M must still be in the table. Removing them at the confirmation itself
    // would fail here.
    lista->B_AlteraClick();
    EXPECT_EQ(notas(), 1);
    EXPECT_EQ(contagem(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 2006 "
                                      "AND ORIGEM = 'M'")),
              1);

    // Saved: they leave with it.
    responder.expectForm(QStringLiteral("F_Titulo_Pagar_Detalhe"), [&](QDialog&) {
        trocaOrigem();
        editor().B_Grava->click();
        return mrOk;
    });
    lista->B_AlteraClick();
    EXPECT_EQ(notas(), 0);
    EXPECT_EQ(contagem(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 2006 "
                                      "AND ORIGEM = 'D' AND SEQUENCIAL_NOTA_ENTRADA IS NULL")),
              1);
}

TEST_F(EditorTitulo, HeaderLookUpsRefuseWhatTheTitleCannotTake)
{
    // Prepares two different refusals: supplier 3 is blocked in its own record, while supplier 6
    // is refused below because its entity, 106, is inactive.
    tdb.connection().runScript(QStringLiteral("UPDATE ZELVA_MAT.FORNECEDOR SET BLOQUEADO = 1 WHERE CODIGO_FORNECEDOR = 3;\n"
                                     "UPDATE ZELVA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 106;\nCOMMIT;\n"));
    vaiPara(2004);
    responder.expectForm(QStringLiteral("F_Titulo_Pagar_Detalhe"), [this](QDialog&) {
        responder.expectMessage(QStringLiteral("Não é possível realizar esta operação com um fornecedor bloqueado"), mrOk,
                                QStringLiteral("Fornecedor bloqueado"));
        campo("CODIGO_FORNECEDOR").SetAsInteger(3);
        EXPECT_THROW(editor().DBEdit2Exit(), EAbort);
        responder.expectMessage(
            QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
        campo("CODIGO_FORNECEDOR").SetAsInteger(6);
        EXPECT_THROW(editor().DBEdit2Exit(), EAbort);
        // A contract of no supplier is anybody's; one of another supplier is not.
        campo("CODIGO_FORNECEDOR").SetAsInteger(1);
        // The origin is switched to contract before the contract box is left. Contract 72 has no
        // supplier and is accepted for supplier 1; contract 71 belongs to another supplier and is
        // refused.
        editor().RG_Origem->Button(1)->setChecked(true);
        campo("ID_CONTRATO").SetAsInteger(72);
        EXPECT_NO_THROW(editor().DBEdit18Exit());
        campo("ID_CONTRATO").SetAsInteger(71);
        responder.expectMessage(QStringLiteral("Este contrato não pertence a este fornecedor !"));
        EXPECT_THROW(editor().DBEdit18Exit(), EAbort);
        // Cancelled before Sair, so that there are no changes left for the editor to ask about and
        // no save question has to be scripted.
        lista->Q_TituloPagar.Cancel();
        editor().B_Sair->click();
        return mrCancel;
    });
    lista->B_AlteraClick();
}

TEST_F(EditorTitulo, PostRulesOfContractsAndAcademicTitles)
{
    vaiPara(2004);
    lista->Q_TituloPagar.Edit();
    // Origin T makes the contract compulsory. The two posts that follow fail for different
    // reasons, first no contract and then another supplier's, and the dataset stays in edit after
    // each, so the test goes on from the same record.
    campo("ORIGEM").SetAsString(QStringLiteral("T"));
    campo("ID_CONTRATO").Clear();
    responder.expectMessage(QStringLiteral("É necessário informar o contrato !"));
    EXPECT_THROW(lista->Q_TituloPagar.Post(), EAbort);
    campo("ID_CONTRATO").SetAsInteger(71);  // Transportes Rápido Sul's
    responder.expectMessage(QStringLiteral("Este contrato não pertence a este fornecedor !"));
    EXPECT_THROW(lista->Q_TituloPagar.Post(), EAbort);

    // Parent rows go in before the rows that refer to them. Enrolment 77 leads through grade 1 to
    // course 1, which belongs to company 2, so it cannot serve this title, which is of a different
    // company.
    tdb.connection().runScript(QStringLiteral(
        "INSERT INTO ZELVA_ACAD.PESSOA (ID_PESSOA, NOME) VALUES (1, 'Aluno');\n"
        "INSERT INTO ZELVA_ACAD.CURSO (ID_CURSO, CODIGO_EMPRESA, DESCRICAO) VALUES (1, 2, 'Técnico');\n"
        "INSERT INTO ZELVA_ACAD.SERIE (ID_SERIE, ID_CURSO, DESCRICAO) VALUES (1, 1, '1º ano');\n"
        "INSERT INTO ZELVA_ACAD.MATRICULA (ID_MATRICULA, ANO, ID_PESSOA_MATRICULADA, ID_SERIE) VALUES (77, 2026, 1, 1);\n"
        "COMMIT;\n"));
    campo("ORIGEM").SetAsString(QStringLiteral("C"));
    campo("DOCUMENTO").SetAsString(QStringLiteral("77"));
    responder.expectMessage(QStringLiteral("A matrícula informada não pertence a mesma empresa do título!"));
    EXPECT_THROW(lista->Q_TituloPagar.Post(), EAbort);
    // A document that is not a number fails earlier, in the conversion: the exception is
    // EConvertError instead of EAbort, and no message is expected.
    campo("DOCUMENTO").SetAsString(QStringLiteral("7a"));
    EXPECT_THROW(lista->Q_TituloPagar.Post(), EConvertError);

    // The favoured party's account follows the two entities.
    campo("ORIGEM").SetAsString(QStringLiteral("D"));
    campo("CODIGO_FORNECEDOR").SetAsInteger(3);
    campo("RAZAO_SOCIAL_FORNECEDOR").SetAsString(QStringLiteral("Embalagens Araucária S.A."));
    campo("CODIGO_FAVORECIDO").SetAsInteger(6);
    lista->Q_TituloPagar.Post();
    EXPECT_EQ(campo("ID_CONTA_CORRENTE_ENTIDADE").AsInteger(), 2);
    lista->Q_TituloPagar.Edit();
    // A favoured party of 0 counts as none: the account found for supplier 3 and favoured party 6,
    // number 2, has to be cleared by the next post instead of staying behind.
    campo("CODIGO_FAVORECIDO").SetAsInteger(0);
    lista->Q_TituloPagar.Post();
    EXPECT_TRUE(campo("ID_CONTA_CORRENTE_ENTIDADE").IsNull());
    lista->Q_TituloPagar.CancelUpdates();
}

TEST_F(EditorTitulo, ALooseTitlesEmissionDateKeepsToTheDaysAllowed)
{
    // The update covers a database that already has the parameter and the guarded insert one that
    // does not, so the limit is 5 days either way and the row is not duplicated.
    tdb.connection().runScript(QStringLiteral("UPDATE ZELVA_FIS.PARAMETRO_CONTABIL SET VALOR_N = 5 WHERE NOME = 'p$dias_emissao_titulo_avulso';\n"
                                     "INSERT INTO ZELVA_FIS.PARAMETRO_CONTABIL (NOME, VALOR_N) SELECT 'p$dias_emissao_titulo_avulso', 5"
                                     " FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM ZELVA_FIS.PARAMETRO_CONTABIL"
                                     " WHERE NOME = 'p$dias_emissao_titulo_avulso');\nCOMMIT;\n"));
    lista->Q_TituloPagar.Append();
    campo("CODIGO_FORNECEDOR").SetAsInteger(5);
    campo("RAZAO_SOCIAL_FORNECEDOR").SetAsString(QStringLiteral("José Antônio da Silva"));
    campo("NUMERO_TITULO").SetAsString(QStringLiteral("RPA-2002"));
    // With today at 17/12 and 5 days allowed, the window runs from 12/12 to 17/12. The 1st falls
    // outside it; the 12th, used next, is its first day and is accepted, so the lower limit is
    // inclusive.
    campo("DATA_EMISSAO").SetAsDateTime(EncodeDate(2026, 12, 1));
    responder.expectMessage(QStringLiteral("Data de Emissão não permitida!\r Informe uma data entre 12/12/2026 e 17/12/2026"), mrOk,
                            QStringLiteral("Atenção"));
    EXPECT_THROW(lista->Q_TituloPagar.Post(), EAbort);
    campo("DATA_EMISSAO").SetAsDateTime(EncodeDate(2026, 12, 12));
    lista->Q_TituloPagar.Post();
    EXPECT_FALSE(editor().DBDateEdit1->isEnabled()) << "the date given stays";
    lista->Q_TituloPagar.CancelUpdates();
}

TEST_F(EditorTitulo, DueDateAheadOfTheCostDistributionsLimit)
{
    tdb.connection().runScript(QStringLiteral("UPDATE ZELVA_FIN.PARAMETROS SET DIAS_VENCIMENTO_FUTURO_PAGAR = 10 WHERE CODIGO_EMPRESA = 1;\n"
                                     "COMMIT;\n"));
    vaiPara(2010);  // emitted on the 1st, with a cost row
    // The editor is not shown, so its cost rows are loaded by hand. The query is closed first, so
    // that reopening it reads the rows for the new key.
    editor().Q_Custo_Titulo_Pagar.Close();
    editor().Q_Custo_Titulo_Pagar.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetAsInteger(2010);
    editor().Q_Custo_Titulo_Pagar.Open();
    lista->Q_TituloPagar.Edit();
    // The limit counts from the emission date: from the 1st to the 20th is 19 days, over the 10
    // allowed. Counted from today, the 17th, it would be 3 days and the post would pass.
    campo("DATA_VENCIMENTO").SetAsDateTime(EncodeDate(2026, 12, 20));
    responder.expectMessage(QStringLiteral("Data vencimento maior que 10 dias!"));
    EXPECT_THROW(lista->Q_TituloPagar.Post(), EAbort);
    lista->Q_TituloPagar.Cancel();
}

TEST_F(EditorTitulo, SearchOnTheSalesOrders)
{
    // Note 501 went into two orders' invoices: its title 2001 lists both.
    ASSERT_TRUE(lista->Q_TituloPagar.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), {2001}));
    EXPECT_EQ(campo("NUMERO_ORDEM_VENDA").AsString(), QStringLiteral("OV-2026-088, OV-2026-091"));
    EXPECT_EQ(campo("NUMERO_REFERENCIA_CLIENTE").AsString(), QStringLiteral("CLI-77-12, CLI-77-13"));
    // The search column is chosen by its position in the list: 11 is the sales order and 12,
    // further down, the customer's reference. Inserting a column before them would make these
    // searches look elsewhere.
    lista->ComboBox1->setCurrentIndex(11);
    lista->ComboBox2->setCurrentText(QStringLiteral("="));
    // Typed in lower case although the order is stored in upper case, so the comparison must
    // ignore case. With "=" it must match one order of the title, not the joined text
    // "OV-2026-088, OV-2026-091".
    lista->Word_Search->setText(QStringLiteral("ov-2026-091"));
    lista->B_PesquisaClick();
    // The keys are gathered from all the rows found, so a failure names the titles that came back
    // instead of giving just their number.
    QStringList chaves;
    for (lista->Q_TituloPagar.First(); !lista->Q_TituloPagar.Eof(); lista->Q_TituloPagar.Next())
        chaves.append(lista->Q_TituloPagar.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsString());
    EXPECT_EQ(chaves, QStringList{QStringLiteral("2001")}) << "one of the title's orders is the one asked for";
    lista->ComboBox1->setCurrentIndex(12);
    // "Iniciado" matches the beginning of the text: "FRG-44" finds one title, and "FRG-99" shows
    // that a search without a match empties the list.
    lista->ComboBox2->setCurrentText(QStringLiteral("Iniciado"));
    lista->Word_Search->setText(QStringLiteral("FRG-44"));
    lista->B_PesquisaClick();
    EXPECT_EQ(lista->Q_TituloPagar.RecordCount(), 1);
    lista->Word_Search->setText(QStringLiteral("FRG-99"));
    lista->B_PesquisaClick();
    EXPECT_TRUE(lista->Q_TituloPagar.IsEmpty());
}

TEST_F(EditorTitulo, TheHistoryOfATitle)
{
    vaiPara(2010);
    responder.expectForm(QStringLiteral("F_Titulo_Pagar_Detalhe"), [this](QDialog&) {
        // The movements are walked and kept as text so that, if there are not four, the failure
        // message shows the status and net value of those present.
        TQuery& baixa = editor().Q_Baixa;
        QStringList linhas;
        for (baixa.First(); !baixa.Eof(); baixa.Next())
            linhas.append(baixa.FieldByName(QStringLiteral("SITUACAO")).AsString() + QLatin1Char(' ')
                          + baixa.FieldByName(QStringLiteral("VALOR_LIQUIDO")).AsString());
        EXPECT_EQ(linhas.size(), 4) << linhas.join(QLatin1Char(';')).toStdString();
        EXPECT_TRUE(editor().b_imprimir->isEnabled());
        // The payment through the modality is left out of the modalities' check.
        EXPECT_EQ(editor().SomaBaixasSemModalidade(), Currency::fromCents(40000));
        // A page that is not the current one is hidden even when its tab is on offer, so either
        // the page being visible or its tab being shown is enough.
        EXPECT_TRUE(editor().TabSheet7->isVisibleTo(editor().PageControl1) || editor().PageControl1->isTabVisible(
                        editor().PageControl1->indexOf(editor().TabSheet7)))
            << "a cancelled electronic payment";
        editor().B_Sair->click();
        return mrCancel;
    });
    lista->B_AlteraClick();
}

TEST_F(EditorTitulo, TheHistoryPrintoutRendersToPdf)
{
    vaiPara(2010);
    responder.expectForm(QStringLiteral("F_Titulo_Pagar_Detalhe"), [this](QDialog&) {
        // The report is built from the open editor's data, so it is taken, checked and exported
        // inside the handler, before Sair closes the title.
        auto relatorio = editor().RelatorioHistorico();
        EXPECT_EQ(relatorio->ValorLiquidadoEstrangeiro.DataField, QStringLiteral("VALOR_LIQUIDADO1_E"));
        EXPECT_EQ(relatorio->ValorLiquidadoEstrangeiro2.DataField, QStringLiteral("VALOR_LIQUIDADO2_E"));
        // Paid in reais only: the configured foreign currency shows its
        // nothing, a second one is left out.
        EXPECT_TRUE(relatorio->LbLiquidadoEstrangeiro.Enabled);
        EXPECT_EQ(relatorio->LbLiquidadoEstrangeiro.Caption, QStringLiteral("Liquidado (US$) "));
        EXPECT_FALSE(relatorio->LbLiquidadoEstrangeiro2.Enabled);
        QTemporaryDir pasta;
        const QString pdf = pasta.filePath(QStringLiteral("historico.pdf"));
        relatorio->ExportToPdf(pdf);
        QFile arquivo(pdf);
        EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly));
        // The signature proves the file is a PDF, and the size check below guards against a
        // document that was written with next to nothing in it.
        EXPECT_TRUE(arquivo.read(5).startsWith("%PDF"));
        EXPECT_GT(arquivo.size(), 2000);
        editor().B_Sair->click();
        return mrCancel;
    });
    lista->B_AlteraClick();
}

TEST_F(EditorTitulo, TheForeignCurrenciesOfThePaymentsInTheirOrder)
{
    // 2004 paid in euros first, then in dollars: the first foreign currency
    // is the one of the earlier movement.
    tdb.connection().runScript(QStringLiteral(
        "INSERT INTO ZELVA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, SIGLA) VALUES (3, 'Euro', '€');\n"
        "INSERT INTO ZELVA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA,"
        " CODIGO_ESPECIE_MOVIMENTO, CODIGO_HISTORICO, VALOR, ORIGEM, SITUACAO, SITUACAO_APROVACAO)"
        " VALUES (3090, 4, TO_DATE('14/12/2026', 'DD/MM/YYYY'), 'DEB', 4, 100, 'P', 'L', 'A');\n"
        "INSERT INTO ZELVA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA,"
        " CODIGO_ESPECIE_MOVIMENTO, CODIGO_HISTORICO, VALOR, ORIGEM, SITUACAO, SITUACAO_APROVACAO)"
        " VALUES (3091, 4, TO_DATE('15/12/2026', 'DD/MM/YYYY'), 'DEB', 4, 200, 'P', 'L', 'A');\n"
        "INSERT INTO ZELVA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, DATA, VALOR, CODIGO_TIPO_BAIXA,"
        " SEQUENCIAL_MOVIMENTO_BANCARIO, MOEDA_PAGAMENTO) VALUES (91, 2004, TO_DATE('15/12/2026', 'DD/MM/YYYY'), 200, 1, 3091, 2);\n"
        "INSERT INTO ZELVA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, DATA, VALOR, CODIGO_TIPO_BAIXA,"
        " SEQUENCIAL_MOVIMENTO_BANCARIO, MOEDA_PAGAMENTO) VALUES (90, 2004, TO_DATE('14/12/2026', 'DD/MM/YYYY'), 100, 1, 3090, 3);\n"
        "COMMIT;\n"));
    // Runs the configuration statement by itself, without opening the editor, as the order of the
    // two currencies is decided in that SQL.
    TQuery config(database);
    config.SQL.SetText(SqlConfigZelva());
    config.ParamByName(QStringLiteral("sequencial")).SetAsInteger(2004);
    config.Open();
    EXPECT_EQ(config.FieldByName(QStringLiteral("MOEDA_INTERNACIONAL1")).AsInteger(), 3);
    EXPECT_EQ(config.FieldByName(QStringLiteral("MOEDA_INTERNACIONAL2")).AsInteger(), 2);
}

}  // namespace
}  // namespace zelva
