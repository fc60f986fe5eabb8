/*
 * Exercises the occurrences attached to a payable title: adding them through their dialog,
 * deleting them, and reloading the title afterwards. The tests all work on title 2020 and click
 * the editor's buttons, except the reload test, which calls the controller directly to watch its
 * effect on an open transaction. A handler registered on the responder fills in the dialog while
 * it is open, writing to the same history dataset the editor shows. Stored rows, dataset states
 * and the CLAUSULA_IN table are then checked for what was written and what was left behind.
 */
#include "payables/TituloPagarOcorrencias.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

#include "payables/SessaoCompanheiros.h"
#include "payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataValueEdits.h"

namespace zelva {
namespace {

// Shared access to the occurrence parts of the editor. The script is optional, so a derived
// fixture can change the user's rights through the same constructor.
class Ocorrencias : public test::SessaoCompanheiros {
protected:
    explicit Ocorrencias(const QString& script = QString()) : SessaoCompanheiros(script) {}

    // Found by object name among the editor's children. findChild returns null when the name does
    // not match, and the dereference has no guard, so renaming the object breaks the tests that
    // use it.
    OcorrenciasTitulo& controle() { return *editor().findChild<OcorrenciasTitulo*>(QStringLiteral("OcorrenciasTitulo")); }
    TF_Titulo_Pagar_Detalhe_Ocorrencia& dialogo() { return *editor().F_Titulo_Pagar_Detalhe_Ocorrencia; }
    TQuery& historico() { return editor().Q_HistoricoOcorrencia; }
    // Counts key-list rows left without a number. The tests expect 0 after an addition or a
    // deletion, so neither may leave such a row behind.
    int clausulasNulas() { return contagem(QStringLiteral("SELECT COUNT(*) FROM ZELVA.CLAUSULA_IN WHERE NUMERO IS NULL")); }
};

// A type without complement: "." and the edit locked; the row saved, the
// title reloaded from the database.
TEST_F(Ocorrencias, AnOccurrenceWithoutComplementIsAdded)
{
    abreTitulo(2020);
    responder.expectForm(QStringLiteral("F_Titulo_Pagar_Detalhe_Ocorrencia"), [&](QDialog&) {
        EXPECT_EQ(historico().State(), dsInsert);
        EXPECT_FALSE(dialogo().AdrockDBDateTimeEdit1->isEnabled());
        historico().FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).SetAsInteger(14);
        // Setting the field from code moves no focus, so the exit handler that reacts to the type
        // is called by hand.
        dialogo().DBEdit1Exit();
        EXPECT_EQ(historico().FieldByName(QStringLiteral("COMPLEMENTO")).AsString(), QStringLiteral("."));
        EXPECT_FALSE(dialogo().AdrockMaskEdit1->isEnabled());
        EXPECT_EQ(historico().FieldByName(QStringLiteral("DESCRICAO_OCORRENCIA")).AsString(), QStringLiteral("Observação"));
        historico().FieldByName(QStringLiteral("OBSERVACAO")).SetAsString(QStringLiteral("Conferido com o pedido."));
        dialogo().B_Grava->click();
        return mrOk;
    });
    editor().b_add_ocorrencia->click();
    // The occurrences that exist beforehand have IDs in the 6000s, so the filter from 10000 up
    // picks out the row created by the dialog.
    EXPECT_EQ(linhas(QStringLiteral("SELECT ID_OCORRENCIA_PAGAR, USUARIO, TO_CHAR(DATA, 'DD/MM/YYYY'), COMPLEMENTO, OBSERVACAO\n"
                                    "  FROM ZELVA_FIN.HISTORICO_OCORRENCIA WHERE SEQUENCIAL_TITULO_PAGAR = 2020 AND ID_HISTORICO_OCORRENCIA >= 10000")),
              (QStringList{"14|DEMO|17/12/2026|.|Conferido com o pedido."}));
    // Occurrences 6020 and 6021 were there already, and the new one makes three.
    EXPECT_EQ(historico().RecordCount(), 3);
    EXPECT_EQ(clausulasNulas(), 0);
    EXPECT_EQ(titulo().State(), dsEdit);
    EXPECT_FALSE(titulo().UpdatesPending());
    EXPECT_FALSE(editor().DBEdit7->isEnabled()) << "the header is locked after an occurrence";
    // Compares just the beginning of the log text, which has the title's key, dates and value;
    // what follows is not fixed by this test.
    EXPECT_TRUE(lista->Log_Zelva.startsWith(QStringLiteral("Chave: 2020; Emissao: 03/12/2026; Vencimento: 04/01/2027; Valor: 3.000,00")))
        << lista->Log_Zelva.toStdString();
}

TEST_F(Ocorrencias, ADateComplementKeepsItsDigits)
{
    abreTitulo(2020);
    responder.expectForm(QStringLiteral("F_Titulo_Pagar_Detalhe_Ocorrencia"), [&](QDialog&) {
        historico().FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).SetAsInteger(11);
        dialogo().DBEdit1Exit();
        EXPECT_TRUE(dialogo().AdrockMaskEdit1->isEnabled());
        // On to the complement, as the user goes from the type to it.
        dialogo().AdrockMaskEdit1->setFocus();
        // Eight digits go in and the mask adds the slashes for display: 05012027 is shown as
        // 05/01/2027, while the field and the stored row keep the bare digits. Code that reads
        // COMPLEMENTO must not expect separators.
        dialogo().AdrockMaskEdit1->setText(QStringLiteral("05012027"));
        EXPECT_EQ(dialogo().AdrockMaskEdit1->text(), QStringLiteral("05/01/2027"));
        EXPECT_EQ(historico().FieldByName(QStringLiteral("COMPLEMENTO")).AsString(), QStringLiteral("05012027"));
        dialogo().B_Grava->click();
        return mrOk;
    });
    editor().b_add_ocorrencia->click();
    EXPECT_EQ(linhas(QStringLiteral("SELECT COMPLEMENTO FROM ZELVA_FIN.HISTORICO_OCORRENCIA WHERE ID_HISTORICO_OCORRENCIA >= 10000")),
              (QStringList{"05012027"}));
}

// A type of the title's number proposes the title's number; one the user may
// not use is refused.
TEST_F(Ocorrencias, TheTypeDecidesTheComplementAndTheRight)
{
    abreTitulo(2020);
    responder.expectForm(QStringLiteral("F_Titulo_Pagar_Detalhe_Ocorrencia"), [&](QDialog&) {
        historico().FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).SetAsInteger(13);
        dialogo().DBEdit1Exit();
        EXPECT_EQ(historico().FieldByName(QStringLiteral("COMPLEMENTO")).AsString(), QStringLiteral("3305-1"));
        // Type 15 is refused twice over: when the type's edit is left and again by Post. The
        // second check catches a type that reaches the row without the exit handler having
        // accepted it, so the message is scripted once for each.
        historico().FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).SetAsInteger(15);
        responder.expectMessage(QStringLiteral("Operação não permitida! Usuário: \"DEMO\", não tem permissão na oocorrencia a pagar: "
                                               "\"Protesto\".  Por favor, verifique!"));
        EXPECT_THROW(dialogo().DBEdit1Exit(), EAbort);
        responder.expectMessage(QStringLiteral("Operação não permitida! Usuário: \"DEMO\", não tem permissão na oocorrencia a pagar: "
                                               "\"Protesto\".  Por favor, verifique!"));
        EXPECT_THROW(historico().Post(), EAbort);
        // The exit handler is not called this time, so no "." is proposed for type 14 and the
        // cleared complement reaches Post empty.
        historico().FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).SetAsInteger(14);
        historico().FieldByName(QStringLiteral("COMPLEMENTO")).Clear();
        responder.expectMessage(QStringLiteral("Por Favor informe o Complemento!"));
        EXPECT_THROW(historico().Post(), EAbort);
        // The row is still in insert state after the refused posts. Cancelling it before the
        // dialog closes leaves nothing to save, hence the count of 0 below.
        historico().Cancel();
        return mrCancel;
    });
    editor().b_add_ocorrencia->click();
    EXPECT_EQ(contagem(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.HISTORICO_OCORRENCIA WHERE ID_HISTORICO_OCORRENCIA >= 10000")), 0);
}

// Mended (4.113): the reload takes the database's row into the cache
// without writing a key-list row and without committing what else the
// session has under way.
TEST_F(Ocorrencias, TheReloadWritesNothingAndCommitsNothing)
{
    abreTitulo(2020);
    // Saved before the transaction starts, so the two updates below are the work that the rollback
    // has to undo.
    editor().Grava();
    titulo().Edit();
    database.StartTransaction();
    // What the database's own logic would have done to the title, and other
    // work of the session not yet committed.
    executa(QStringLiteral("UPDATE ZELVA_FIN.TITULO_PAGAR SET ABATIMENTO = 150, NUMERO_TITULO = '3305-1A' WHERE SEQUENCIAL_TITULO_PAGAR = 2020"));
    // A witness row outside the title's own record: if the reload committed anything, this text
    // would survive the rollback.
    executa(QStringLiteral("UPDATE ZELVA_FIN.HISTORICO_OCORRENCIA SET OBSERVACAO = 'trabalho pendente' WHERE ID_HISTORICO_OCORRENCIA = 6020"));
    // Runs in the same session as the uncommitted updates and therefore sees them, which is why
    // the new number and the abatement of 150 are expected in the fields.
    controle().RecarregaTituloPagar();
    EXPECT_TRUE(database.InTransaction()) << "the session's transaction is still its own";
    EXPECT_EQ(campo("NUMERO_TITULO").AsString(), QStringLiteral("3305-1A"));
    EXPECT_DOUBLE_EQ(campo("ABATIMENTO").AsFloat(), 150);
    EXPECT_FALSE(titulo().UpdatesPending()) << "the cache holds the fresh row as stored";
    EXPECT_EQ(clausulasNulas(), 0);
    // Stricter than the count before it: the reload may not leave any key-list row, numbered or
    // not.
    EXPECT_EQ(contagem(QStringLiteral("SELECT COUNT(*) FROM ZELVA.CLAUSULA_IN")), 0);
    EXPECT_FALSE(editor().PageControl1->isTabVisible(editor().PageControl1->indexOf(editor().TabSheet6)));
    database.Rollback();
    // The first ten characters are enough to tell the original text, which begins with
    // "Fornecedor", from "trabalho pendente".
    EXPECT_EQ(linhas(QStringLiteral("SELECT OBSERVACAO FROM ZELVA_FIN.HISTORICO_OCORRENCIA WHERE ID_HISTORICO_OCORRENCIA = 6020")).value(0).left(10),
              QStringLiteral("Fornecedor")) << "the other work was not committed by the reload";
}

// Title-updating occurrences go last in, first out; a logistics one stays.
TEST_F(Ocorrencias, DeletionRules)
{
    // Two occurrences of type 12, created a day apart: 6030 on the 10th and 6031 on the 11th.
    // DATA_CRIACAO sets the order in which they may be deleted, so 6031 has to go first.
    executa(QStringLiteral("INSERT INTO ZELVA_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, SEQUENCIAL_TITULO_PAGAR, ID_OCORRENCIA_PAGAR,\n"
                           "       DATA, USUARIO, COMPLEMENTO, SITUACAO_APROVACAO, DATA_CRIACAO)\n"
                           "VALUES (6030, 2020, 12, TO_DATE('10/12/2026', 'DD/MM/YYYY'), 'DEMO', '100', 'A', TO_DATE('10/12/2026 10:00', 'DD/MM/YYYY HH24:MI'))"));
    executa(QStringLiteral("INSERT INTO ZELVA_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, SEQUENCIAL_TITULO_PAGAR, ID_OCORRENCIA_PAGAR,\n"
                           "       DATA, USUARIO, COMPLEMENTO, SITUACAO_APROVACAO, DATA_CRIACAO)\n"
                           "VALUES (6031, 2020, 12, TO_DATE('11/12/2026', 'DD/MM/YYYY'), 'DEMO', '50', 'A', TO_DATE('11/12/2026 10:00', 'DD/MM/YYYY HH24:MI'))"));
    abreTitulo(2020);
    const QString fora = QStringLiteral("Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem "
                                        "ser excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira "
                                        "a ser excluída.");
    ASSERT_TRUE(historico().Locate(QStringLiteral("ID_HISTORICO_OCORRENCIA"), {6030}));
    // The order rule answers after the user has confirmed, so the question is scripted before the
    // refusal.
    responder.expectMessage(QStringLiteral("Deseja excluir registro?"), mrYes);
    responder.expectMessage(fora);
    editor().b_del_ocorrencia->click();
    EXPECT_EQ(contagem(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.HISTORICO_OCORRENCIA WHERE ID_HISTORICO_OCORRENCIA = 6030")), 1);

    ASSERT_TRUE(historico().Locate(QStringLiteral("ID_HISTORICO_OCORRENCIA"), {6031}));
    responder.expectMessage(QStringLiteral("Deseja excluir registro?"), mrYes);
    editor().b_del_ocorrencia->click();
    EXPECT_EQ(contagem(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.HISTORICO_OCORRENCIA WHERE ID_HISTORICO_OCORRENCIA = 6031")), 0);

    ASSERT_TRUE(historico().Locate(QStringLiteral("ID_HISTORICO_OCORRENCIA"), {6021}));
    // No question is scripted here: an occurrence that belongs to logistics is refused with its
    // own message, which names the logistics occurrence 77.
    responder.expectMessage(QStringLiteral("Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (77). Por favor, "
                                           "efetue a exclusão pela tela de Ocorrência de Logística."));
    editor().b_del_ocorrencia->click();
    EXPECT_EQ(contagem(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.HISTORICO_OCORRENCIA WHERE ID_HISTORICO_OCORRENCIA = 6021")), 1);
    EXPECT_EQ(clausulasNulas(), 0);
}

// Withdraws the deletion right from DEMO by passing its script on through the Ocorrencias
// constructor.
class OcorrenciasSemExcluir : public Ocorrencias {
protected:
    OcorrenciasSemExcluir()
        : Ocorrencias(QStringLiteral("UPDATE ZELVA_RH.FUNCIONARIO SET PERMITE_EXCLUIR_OCORRENCIA = 0 WHERE USERNAME = 'DEMO';\n"))
    {
    }
};

TEST_F(OcorrenciasSemExcluir, AUserWithoutTheRightDeletesNone)
{
    abreTitulo(2020);
    // Occurrence 6020 is not the logistics one, whose refusal has another text, so the message
    // expected here comes from the missing right.
    ASSERT_TRUE(historico().Locate(QStringLiteral("ID_HISTORICO_OCORRENCIA"), {6020}));
    responder.expectMessage(QStringLiteral("Usuário não possui permissão para excluir a Ocorrência !"));
    editor().b_del_ocorrencia->click();
    EXPECT_EQ(contagem(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.HISTORICO_OCORRENCIA WHERE ID_HISTORICO_OCORRENCIA = 6020")), 1);
}

}  // namespace
}  // namespace zelva
