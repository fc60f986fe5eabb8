/*
 * Drives the instructions tab of the title editor through its handlers and checks both the stored
 * rows and what the editor shows. A test usually opens title 7001, queues the answers that the
 * coming dialogs and messages need, and only then calls the handler that raises them. The queued
 * callback works inside the open dialog: it enters a code, looks at how the complement field
 * reacts, and ends by saving or cancelling. Tests that change or refuse something then read
 * INSTRUCAO_TITULO or TITULO_RECEBER with SQL, so a change held only in the dataset would not
 * satisfy them.
 */
#include <QAction>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>

#include "platform/core/Errors.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "receivables/ReceberFixture.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"
#include "receivables/U_Titulo_Receber_Novo_Observacao_Instrucao.h"

namespace zelva::test {
namespace {

// The responder is told which dialog to expect by these names, so they have to follow the names of
// the forms.
const QString kInstrucao = QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Instrucao");
const QString kObservacao = QStringLiteral("F_Titulo_Receber_Novo_Observacao_Instrucao");

// The editor's instructions tab on the demo's title 7001: a due-date
// extension (9601), a text, a value and a no-complement instruction, and a
// later due-date extension (9605).
class InstrucoesTitulo : public Receber {
protected:
    void SetUp() override
    {
        Receber::SetUp();
        // A fixed clock keeps the date checks independent of the day the tests run. The 0.4 is a
        // fraction of a day, 9 h 36 min, so the moment is 17/12/2026 09:36 and a new instruction
        // must carry that date.
        sessao->state().clock = [] { return EncodeDate(2026, 12, 17) + 0.4; };
    }
    void TearDown() override
    {
        // Tests leave the editor open on the title, so it is hidden while the base fixture is
        // still up; the base clean-up comes last.
        editor().hide();
        Receber::TearDown();
    }
    TF_Titulo_Receber_Novo_Detalhe& instrucoes()
    {
        // The title is opened for change first and the tab selected afterwards, as a user would
        // reach it; the dialog tests rely on the title being in edit.
        TF_Titulo_Receber_Novo_Detalhe& e = altera(7001);
        e.PageControl1->setCurrentWidget(e.TabSheet5);
        return e;
    }
    // Reads the stored due date as text, DD/MM/YYYY. Compare with campo("DATA_VENCIMENTO"), which
    // shows what the editor holds.
    QString vencimento() { return value(QStringLiteral("SELECT TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY') FROM ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 7001")); }
    QString instrucoesGravadas() { return value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.INSTRUCAO_TITULO WHERE SEQUENCIAL_TITULO_RECEBER = 7001")); }
    // Types the code into the dialog and leaves it.
    static void informa(TF_Titulo_Receber_Novo_Detalhe_Instrucao& d, int codigo)
    {
        // The code is set on the field behind the dialog and the exit handler is called directly,
        // so no keyboard focus is needed. The handler's effects appear in the editor's
        // Q_Instrucao, and an EAbort raised by a refused code passes through to the caller.
        d.DSQ_Instrucao_Titulo.DataSet()->FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).SetAsInteger(codigo);
        d.DBEdit1Exit();
    }
};

TEST_F(InstrucoesTitulo, TheTabListsTheTitlesInstructions)
{
    TF_Titulo_Receber_Novo_Detalhe& e = instrucoes();
    EXPECT_EQ(e.Q_Instrucao.RecordCount(), 5);
    EXPECT_TRUE(e.b_add_instrucao->isEnabled());
    EXPECT_TRUE(e.b_del_instrucao->isEnabled());
    EXPECT_TRUE(e.b_mod_Instrucao->isEnabled());
    EXPECT_TRUE(e.Exclui2->isEnabled());
}

// A title without instructions offers only "Adiciona", also from the menu.
TEST_F(InstrucoesTitulo, WithoutInstructionsOnlyAddingIsOffered)
{
    TF_Titulo_Receber_Novo_Detalhe& e = altera(7002);
    ASSERT_TRUE(e.Q_Instrucao.IsEmpty());
    EXPECT_FALSE(e.b_del_instrucao->isEnabled());
    EXPECT_FALSE(e.Exclui2->isEnabled());
    EXPECT_FALSE(e.b_mod_Instrucao->isEnabled());
    // The answer is queued before the trigger because the menu action runs its handler at once.
    // Cancelling is enough here: the point is that the menu entry opens the dialog.
    responder.expectForm(kInstrucao, mrCancel);
    e.Adiciona2->trigger();
}

// The older of two instructions that moved the due date cannot go first;
// the later one goes and the due date falls back to the older one's.
TEST_F(InstrucoesTitulo, UpdatingInstructionsAreDeletedLastCreatedFirst)
{
    TF_Titulo_Receber_Novo_Detalhe& e = instrucoes();
    ASSERT_TRUE(e.Q_Instrucao.Locate(QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER"), {9601}));
    responder.expectMessage(QStringLiteral("Deseja excluir registro?"), mrYes);
    // The order rule is checked after the user has confirmed, so a refused deletion shows two
    // messages: the question, then the refusal.
    responder.expectMessage(QStringLiteral(
        "Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem ser "
        "excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira a ser excluída."));
    // Both an abort and a plain return are accepted from the handler; the test rests on the
    // refusal message and on the count staying at 5.
    try {
        e.b_del_instrucaoClick();
    } catch (const EAbort&) {
    }
    EXPECT_EQ(instrucoesGravadas(), QStringLiteral("5"));

    ASSERT_TRUE(e.Q_Instrucao.Locate(QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER"), {9605}));
    responder.expectMessage(QStringLiteral("Deseja excluir registro?"), mrYes);
    e.b_del_instrucaoClick();
    EXPECT_EQ(instrucoesGravadas(), QStringLiteral("4"));
    // The stored due date starts at 10/12/2026, so 15/01/2027 is not simply the old value left
    // alone: deleting 9605 writes the date of the remaining extension, 9601, to the title.
    EXPECT_EQ(vencimento(), QStringLiteral("15/01/2027"));
    EXPECT_EQ(campo("DATA_VENCIMENTO").AsDateTime(), EncodeDate(2027, 1, 15)) << "the editor shows it";
}

// Without the employee's right nothing is deleted.
TEST_F(InstrucoesTitulo, DeletingNeedsTheEmployeesRight)
{
    run(QStringLiteral("UPDATE ZELVA_RH.FUNCIONARIO SET PERMITE_EXCLUIR_INSTRUCOES = 0 WHERE USERNAME = 'DEMO';\nCOMMIT;\n"));
    TF_Titulo_Receber_Novo_Detalhe& e = instrucoes();
    // 9604 is not one of the two due-date extensions, so the order rule cannot be what stops this
    // deletion. Only the refusal is queued, with no "Deseja excluir registro?", because the right
    // is checked before the question.
    ASSERT_TRUE(e.Q_Instrucao.Locate(QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER"), {9604}));
    responder.expectMessage(QStringLiteral("Usuário não possui permissão para excluir a Instrução !"));
    EXPECT_THROW(e.b_del_instrucaoClick(), EAbort);
    EXPECT_EQ(instrucoesGravadas(), QStringLiteral("5"));
}

// A new due-date extension is dated today, takes a date-shaped complement
// and moves the title's due date.
TEST_F(InstrucoesTitulo, ADueDateExtensionMovesTheTitle)
{
    TF_Titulo_Receber_Novo_Detalhe& e = instrucoes();
    // The callback runs while the dialog is open and the value it returns is the dialog's result.
    // It may capture locals by reference because the click below finishes before they go out of
    // scope.
    responder.expectForm(kInstrucao, [&](QDialog& form) {
        auto& d = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe_Instrucao&>(form);
        EXPECT_TRUE(d.DBEdit1->isEnabled());
        EXPECT_FALSE(d.AdrockDBDateTimeEdit1->isEnabled()) << "the title is in edit";
        informa(d, 9701);
        EXPECT_EQ(d.DBEdit2->EditMask(), QStringLiteral("00/00/9999"));
        EXPECT_TRUE(d.DBEdit2->isEnabled());
        // The complement is kept as text even when it stands for a date; saving turns "12/02/2027"
        // into the title's due date, 12 February.
        e.Q_Instrucao.FieldByName(QStringLiteral("COMPLEMENTO")).SetAsString(QStringLiteral("12/02/2027"));
        EXPECT_EQ(e.Q_Instrucao.FieldByName(QStringLiteral("DESCRICAO")).AsString(), QStringLiteral("Prorrogação de vencimento"));
        d.B_GravaClick();
        return mrOk;
    });
    e.b_add_instrucaoClick();
    EXPECT_EQ(instrucoesGravadas(), QStringLiteral("6"));
    EXPECT_EQ(vencimento(), QStringLiteral("12/02/2027"));
    // The first due date survives the extension in its own column: DATA_VENCIMENTO goes to
    // 12/02/2027 while DATA_VENCIMENTO_ORIGINAL holds 10/12/2026.
    EXPECT_EQ(value(QStringLiteral("SELECT TO_CHAR(DATA_VENCIMENTO_ORIGINAL, 'DD/MM/YYYY') FROM ZELVA_FIN.TITULO_RECEBER"
                                   " WHERE SEQUENCIAL_TITULO_RECEBER = 7001")),
              QStringLiteral("10/12/2026"));
    // The new row's key is not known here, so the row is found by the complement just typed.
    EXPECT_EQ(value(QStringLiteral("SELECT USUARIO_CRIACAO || '|' || TO_CHAR(DATA_INSTRUCAO, 'DD/MM/YYYY') FROM ZELVA_FIN.INSTRUCAO_TITULO"
                                   " WHERE SEQUENCIAL_TITULO_RECEBER = 7001 AND COMPLEMENTO = '12/02/2027'")),
              QStringLiteral("DEMO|17/12/2026"));
}

// Each kind of complement, and the codes the dialog refuses when left.
TEST_F(InstrucoesTitulo, LeavingTheCodeSetsUpTheComplement)
{
    TF_Titulo_Receber_Novo_Detalhe& e = instrucoes();
    responder.expectForm(kInstrucao, [&](QDialog& form) {
        auto& d = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe_Instrucao&>(form);
        TField& complemento = e.Q_Instrucao.FieldByName(QStringLiteral("COMPLEMENTO"));
        // The codes are tried on one row in turn, so each exit must also undo what the previous
        // code set: 9704 disables the field, 9703 enables it read-only, and 9702 makes it writable
        // with no mask.
        informa(d, 9704);
        EXPECT_EQ(complemento.AsString(), QStringLiteral("."));
        EXPECT_FALSE(d.DBEdit2->isEnabled());
        informa(d, 9703);
        EXPECT_EQ(complemento.AsString(), QStringLiteral("."));
        EXPECT_TRUE(d.DBEdit2->isEnabled());
        EXPECT_TRUE(d.DBEdit2->isReadOnly());
        informa(d, 9702);
        EXPECT_TRUE(d.DBEdit2->EditMask().isEmpty());
        EXPECT_FALSE(d.DBEdit2->isReadOnly());
        EXPECT_THROW(informa(d, 9706), EAbort) << "hidden from titles";
        EXPECT_THROW(informa(d, 9707), EAbort) << "DEMO may not give it";
        // Leaving an empty code is allowed, and it must empty the complement too, or a value
        // belonging to the earlier code would stay in the row.
        e.Q_Instrucao.FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).Clear();
        d.DBEdit1Exit();
        EXPECT_TRUE(complemento.IsNull());
        return mrCancel;
    });
    // The two messages are queued in the order the callback provokes them: 9706 first, then 9707.
    responder.expectMessage(QStringLiteral("A instrução de cobrança informada não é válida."));
    responder.expectMessage(QStringLiteral("Operação não permitida! Usuário: \"DEMO\", não tem permissão na instrução de "
                                           "cobrança: \"Baixa por acordo judicial\".  Por favor, verifique"));
    e.b_add_instrucaoClick();
    EXPECT_EQ(instrucoesGravadas(), QStringLiteral("5"));
}

// What saving refuses: no code, an instruction that changes the collection
// species, a text instruction without its complement.
TEST_F(InstrucoesTitulo, SavingRefusesIncompleteOrForeignInstructions)
{
    TF_Titulo_Receber_Novo_Detalhe& e = instrucoes();
    responder.expectForm(kInstrucao, [&](QDialog& form) {
        auto& d = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe_Instrucao&>(form);
        // Post is called directly, without the dialog's save button, so the refusals are shown to
        // belong to the dataset. Each failed Post leaves the row open, and the next attempt
        // corrects that same row.
        EXPECT_THROW(e.Q_Instrucao.Post(), EAbort);
        informa(d, 9705);
        EXPECT_THROW(e.Q_Instrucao.Post(), EAbort) << "kind I";
        informa(d, 9702);
        e.Q_Instrucao.FieldByName(QStringLiteral("COMPLEMENTO")).Clear();
        EXPECT_THROW(e.Q_Instrucao.Post(), EAbort) << "no complement";
        return mrCancel;
    });
    responder.expectMessage(QStringLiteral("É necessário informar uma instrução de cobrança! Por Favor verifique! ."));
    responder.expectMessage(QStringLiteral("ATENÇÃO: Instrução que altera a espécie de cobrança do titulo deverá ser cadastrada "
                                           "a partir do programa específico para inclusão de instruções -> \"Cadastro de "
                                           "Instruções\""),
                            mrOk, QStringLiteral(".:: Atenção ::."));
    responder.expectMessage(QStringLiteral("É necessário preencher o complemento para esta instrução! Por Favor verifique! ."));
    e.b_add_instrucaoClick();
    EXPECT_EQ(instrucoesGravadas(), QStringLiteral("5"));
}

// "Modifica" changes only the note: the instruction itself stays locked
// and the due date is not touched.
TEST_F(InstrucoesTitulo, ChangingAnInstructionWritesOnlyItsNote)
{
    TF_Titulo_Receber_Novo_Detalhe& e = instrucoes();
    ASSERT_TRUE(e.Q_Instrucao.Locate(QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER"), {9605}));
    responder.expectForm(kInstrucao, [&](QDialog& form) {
        auto& d = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe_Instrucao&>(form);
        EXPECT_FALSE(d.DBEdit1->isEnabled());
        EXPECT_FALSE(d.DBEdit2->isEnabled());
        EXPECT_FALSE(d.b_instrucao->isEnabled());
        e.Q_Instrucao.FieldByName(QStringLiteral("OBSERVACAO")).SetAsString(QStringLiteral("Confirmado por e-mail."));
        d.B_GravaClick();
        return mrOk;
    });
    e.b_mod_InstrucaoClick();
    EXPECT_EQ(value(QStringLiteral("SELECT OBSERVACAO || '|' || COMPLEMENTO FROM ZELVA_FIN.INSTRUCAO_TITULO"
                                   " WHERE SEQUENCIAL_INSTRUCAO_RECEBER = 9605")),
              QStringLiteral("Confirmado por e-mail.|29/01/2027"));
    // 9605 carries 29/01/2027 as its complement. Had saving the note applied the instruction
    // again, the title would now show that date instead of 10/12/2026.
    EXPECT_EQ(vencimento(), QStringLiteral("10/12/2026"));
}

// The note dialog scrolls only past 500 characters.
TEST_F(InstrucoesTitulo, TheNoteScrollsPastFiveHundredCharacters)
{
    TF_Titulo_Receber_Novo_Detalhe& e = instrucoes();
    // The two lengths sit on either side of the limit: 500 characters must not force the scroll
    // bar, 501 must.
    for (const int tamanho : {500, 501}) {
        run(QStringLiteral("UPDATE ZELVA_FIN.INSTRUCAO_TITULO SET OBSERVACAO = RPAD('a', %1, 'a') WHERE SEQUENCIAL_INSTRUCAO_RECEBER = 9605;\nCOMMIT;\n")
                .arg(tamanho));
        // The note was changed behind the editor's back with SQL, so the open query still holds
        // the old text. It is reopened for the title and the row located again before the double
        // click that shows the note.
        e.ReabreInstrucoes(7001);
        ASSERT_TRUE(e.Q_Instrucao.Locate(QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER"), {9605}));
        responder.expectForm(kObservacao, [tamanho](QDialog& form) {
            auto& nota = dynamic_cast<TF_Titulo_Receber_Novo_Observacao_Instrucao&>(form);
            EXPECT_TRUE(nota.DBMemo1->isReadOnly());
            EXPECT_EQ(nota.DBMemo1->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn, tamanho > 500) << tamanho;
            return mrOk;
        });
        e.DBGrid2DblCick();
    }
}

}  // namespace
}  // namespace zelva::test
