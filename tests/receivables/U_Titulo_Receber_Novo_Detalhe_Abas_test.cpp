/*
 * Covers the parts of the title editor that lie beyond its main fields, together with the button
 * on the list that shows logged problems. A test opens a demo title with altera, enters a tab or
 * presses a button, and plays the user in the forms and messages that follow through handlers
 * queued on the responder. Results are read back from the tables, or from the dataset which the
 * editor shares with the list. Boletos go to a temporary folder and the files to be opened are
 * recorded, so nothing is left behind or shown on screen.
 */
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include "frame/search/C_PesquisaGlobal.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/shell/FileOpener.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "receivables/ReceberFixture.h"
#include "receivables/U_Acompanhamento_Titulo_Receber.h"
#include "receivables/U_Titulo_Receber_Inconsistencias.h"
#include "support/EnvScope.h"

namespace zelva::test {
namespace {

const QString kAcompanhamento = QStringLiteral("F_Acompanhamento_Titulo_Receber");

// The editor's comments and Serasa/PEFIN tabs, the customer search of the
// assignor and the list's "Gerado" button, on the demo's titles 8201 to
// 8207.
class AbasTitulo : public Receber {
protected:
    // The path comes from pasta, which works because members are initialised in the order they are
    // declared, with pasta before pastaPdf. Moving pasta below it would read a folder that is not
    // yet constructed.
    AbasTitulo() : pastaPdf("ZELVA_BOLETOS_PASTA_PDF", QDir(pasta.path()).filePath(QStringLiteral("boletos")).toUtf8()) {}
    void SetUp() override
    {
        Receber::SetUp();
        sessao->state().clock = [] { return EncodeDate(2026, 12, 17) + 0.4; };
        // A global pointer to a list that the fixture owns. It is cleared in TearDown before the
        // base fixture runs, so that it does not outlive the list.
        F_Titulo_Receber_Novo = lista.get();
    }
    void TearDown() override
    {
        // The editor goes first, while the list and the session it works with are still there.
        editor().hide();
        F_Titulo_Receber_Novo = nullptr;
        Receber::TearDown();
    }
    TF_Titulo_Receber_Novo_Detalhe& comentarios(int chave)
    {
        TF_Titulo_Receber_Novo_Detalhe& e = altera(chave);
        // Entering the tab is what loads the notes, so Q_Comentario is ready for use once this
        // function returns.
        e.PageControl1->setCurrentWidget(e.TabSheet6);
        return e;
    }
    QString comentario(TF_Titulo_Receber_Novo_Detalhe& e, const char* coluna)
    {
        return e.Q_Comentario.FieldByName(QString::fromLatin1(coluna)).AsString();
    }

    QTemporaryDir pasta;
    EnvScope pastaPdf;
    // Records the files that would be opened. The scope below is built on it and, being declared
    // after it, is destroyed before it.
    RecordingFileOpener abertos;
    FileOpenerScope escopoAbertos{abertos};
};

// Entering the tab lists the title's notes newest first; "Adiciona" writes a
// new one of the user, now, with its next follow-up date.
TEST_F(AbasTitulo, CommentsAreListedAndAdded)
{
    TF_Titulo_Receber_Novo_Detalhe& e = comentarios(8201);
    ASSERT_EQ(e.Q_Comentario.RecordCount(), 2);
    // The query leaves its cursor on the first row, so reading the field without moving shows
    // which note is on top.
    EXPECT_EQ(comentario(e, "USUARIO"), QStringLiteral("ANALISTA")) << "the newest first";
    // Queued before the button is pressed, because the form is answered while the click is still
    // running.
    responder.expectForm(kAcompanhamento, [&](QDialog& form) {
        auto& nota = dynamic_cast<TF_Acompanhamento_Titulo_Receber&>(form);
        EXPECT_FALSE(nota.cbProxAcompanhamento->isChecked());
        EXPECT_FALSE(nota.DBEDATA_PROX_OCORRENCIA->isEnabled());
        nota.DBRichEdit1->setPlainText(QStringLiteral("Cliente promete pagar na sexta."));
        nota.cbProxAcompanhamento->setChecked(true);
        // setChecked from code does not emit a click, so the handler that enables the date is
        // called by hand.
        nota.cbProxAcompanhamentoClick();
        EXPECT_TRUE(nota.DBEDATA_PROX_OCORRENCIA->isEnabled());
        // The form edits the editor's own comment record, so the date is set on that dataset, and
        // before the save that writes it.
        e.Q_Comentario.FieldByName(QStringLiteral("DATA_PROX_OCORRENCIA")).SetAsDateTime(EncodeDate(2026, 12, 19));
        nota.B_GravaClick();
        return mrOk;
    });
    e.b_add_adicionaClick();
    // The id limit picks out the note just added, as the demo's notes of this title have the ids
    // 8201 and 8202. The user was not typed in: it comes from the session.
    EXPECT_EQ(value(QStringLiteral("SELECT COMENTARIO || '|' || USUARIO || '|' || TO_CHAR(DATA_PROX_OCORRENCIA, 'DD/MM/YYYY')"
                                   "  FROM ZELVA_FIN.COMENTARIO_TITULO_RECEBER"
                                   " WHERE SEQUENCIAL_TITULO_RECEBER = 8201 AND ID_COMENTARIO_TITULO_RECEBER >= 10000")),
              QStringLiteral("Cliente promete pagar na sexta.|DEMO|19/12/2026"));
}

// A note with a next date opens checked and editable; clearing the box
// greys the date and keeps it. A note of another user is not changed.
TEST_F(AbasTitulo, OnlyTheCreatorChangesANote)
{
    TF_Titulo_Receber_Novo_Detalhe& e = comentarios(8201);
    // Note 8202 was written by another user and 8201 by DEMO, so the cursor decides whether the
    // change is refused or allowed.
    ASSERT_TRUE(e.Q_Comentario.Locate(QStringLiteral("ID_COMENTARIO_TITULO_RECEBER"), {8202}));
    responder.expectMessage(
        QStringLiteral("Não foi possível alterar o comentário. Apenas o usuário de criação poderá altera-lo!"));
    // The double click on the grid is refused with a message alone. No form is queued at this
    // point, as none may open.
    e.DBGrid4DblClick();

    ASSERT_TRUE(e.Q_Comentario.Locate(QStringLiteral("ID_COMENTARIO_TITULO_RECEBER"), {8201}));
    responder.expectForm(kAcompanhamento, [](QDialog& form) {
        auto& nota = dynamic_cast<TF_Acompanhamento_Titulo_Receber&>(form);
        EXPECT_TRUE(nota.cbProxAcompanhamento->isChecked());
        EXPECT_TRUE(nota.DBEDATA_PROX_OCORRENCIA->isEnabled());
        nota.cbProxAcompanhamento->setChecked(false);
        nota.cbProxAcompanhamentoClick();
        EXPECT_FALSE(nota.DBEDATA_PROX_OCORRENCIA->isEnabled());
        // Clearing the box disables the field but does not empty it: the date is still 18/12/2026,
        // so checking the box again would not need it typed anew.
        EXPECT_EQ(nota.DBEDATA_PROX_OCORRENCIA->Value(), EncodeDate(2026, 12, 18)) << "the date stays";
        return mrCancel;
    });
    // The allowed change goes in by the button, so between them the two halves of the test cover
    // both ways of opening a note.
    e.b_Mod_ComentarioClick();
}

// The creator may delete his note (company 1 allows it); another user's
// note only a collection user may, and company 1 allows none.
TEST_F(AbasTitulo, DeletingANoteFollowsTheSalesParameters)
{
    TF_Titulo_Receber_Novo_Detalhe& e = comentarios(8201);
    ASSERT_TRUE(e.Q_Comentario.Locate(QStringLiteral("ID_COMENTARIO_TITULO_RECEBER"), {8202}));
    // Refused before any question is asked, so no confirmation is queued, and the count below
    // still finds both notes.
    responder.expectMessage(QStringLiteral("Não foi possível excluir o comentário. Por favor, verifique os parametros de "
                                           "\"Crédito e Cobrança\" nos Parâmetros de Vendas!"));
    e.b_exclui_comentarioClick();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.COMENTARIO_TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 8201")),
              QStringLiteral("2"));

    ASSERT_TRUE(e.Q_Comentario.Locate(QStringLiteral("ID_COMENTARIO_TITULO_RECEBER"), {8201}));
    // For the user's own note the confirmation comes first, and the row goes only after the answer
    // yes.
    responder.expectMessage(QStringLiteral("Deseja excluir registro?"), mrYes);
    e.b_exclui_comentarioClick();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.COMENTARIO_TITULO_RECEBER WHERE ID_COMENTARIO_TITULO_RECEBER = 8201")),
              QStringLiteral("0"));
}

// The assignor's search writes the chosen customer as the title's assignor.
TEST_F(AbasTitulo, TheAssignorIsChosenAmongTheCustomers)
{
    TF_Titulo_Receber_Novo_Detalhe& e = altera(8201);
    responder.expectForm(QStringLiteral("F_PesquisaGlobal"), [](QDialog& form) {
        auto& p = dynamic_cast<TF_PesquisaGlobal&>(form);
        p.B_PesquisaClick();
        // Moves the search's cursor to customer 802. The answer mrOk then takes the row the cursor
        // stands on.
        EXPECT_TRUE(p.Query.Locate(QStringLiteral("Código"), {802}));
        return mrOk;
    });
    e.btnCedenteClick();
    // Both the code and the name are checked, since the record has to show the new assignor
    // without being read again.
    EXPECT_EQ(campo("CODIGO_CEDENTE").AsInteger(), 802);
    EXPECT_EQ(campo("RAZAO_SOCIAL_CEDENTE").AsString(), QStringLiteral("Frigorífico Boa Carne S.A."));
}

// The Serasa tab of 8202 lists the two titles of its PEFIN item; while the
// communication is open the boleto is refused; closed, the boleto is made
// on a temporary title, kept on the item, and the temporary title goes.
TEST_F(AbasTitulo, SerasaBoletoOfAClosedCommunication)
{
    TF_Titulo_Receber_Novo_Detalhe& e = altera(8202);
    e.PageControl1->setCurrentWidget(e.TabSerasa);
    // The two rows are titles grouped under one item, which is why the boleto made below belongs
    // to the item and not to a single title.
    EXPECT_EQ(e.Q_OrigemSerasa.RecordCount(), 2);
    ASSERT_TRUE(e.btnVisualizaBoletoSerasa->isEnabled());

    // Reopens the communication by clearing both its closing date and its closing user.
    run(QStringLiteral("UPDATE ZELVA_FIN.SERASA_PEFIN SET DATA_FECHAMENTO = NULL, USUARIO_FECHAMENTO = NULL;\nCOMMIT;"));
    // The tab still holds the rows it read earlier, so it has to be reloaded after each change
    // made by script.
    e.ReabreSerasa(8202);
    responder.expectMessage(QStringLiteral("Atenção! Não é possivel visualizar o boleto pois a remessa 41 ainda não foi fechada. "
                                           "Por favor, verifique!"));
    // The message tells the user the reason, and EAbort then ends the action before any boleto is
    // made.
    EXPECT_THROW(e.btnVisualizaBoletoSerasaClick(), EAbort);

    run(QStringLiteral("UPDATE ZELVA_FIN.SERASA_PEFIN SET DATA_FECHAMENTO = SYSDATE, USUARIO_FECHAMENTO = 'DEMO';\nCOMMIT;"));
    e.ReabreSerasa(8202);
    // Counted just before the click, so a temporary title left behind would show as one more. The
    // variable hides the fixture's function of the same name within this test.
    const QString titulos = value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.TITULO_RECEBER"));
    e.btnVisualizaBoletoSerasaClick();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.TITULO_RECEBER")), titulos) << "the temporary title is gone";
    // NVL reads a null link as 0, so the first part shows that the item does not point at the
    // title that was removed. The second part shows that the digit line was kept on the item.
    EXPECT_EQ(value(QStringLiteral("SELECT NVL(SEQUENCIAL_TITULO_GERADO, 0) || '|' || LENGTH(LINHA_DIGITAVEL)"
                                   "  FROM ZELVA_FIN.SERASA_PEFIN_ITEM WHERE ID_SERASA_PEFIN_ITEM = 9501")),
              QStringLiteral("0|54"));
    EXPECT_NE(value(QStringLiteral("SELECT NOME_ARQUIVO FROM ZELVA_FIN.SERASA_PEFIN_ITEM WHERE ID_SERASA_PEFIN_ITEM = 9501")),
              QStringLiteral("null"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = 8202")),
              QStringLiteral("0")) << "the boleto is the item's, not the title's";
    EXPECT_FALSE(abertos.opened.empty()) << "the boleto was shown";
}

// "Gerado" of a title with logged problems shows "Não" and its button,
// which lists them in the order they were logged.
TEST_F(AbasTitulo, TheGeradoButtonListsTheProblems)
{
    // With the three boxes on, both titles are listed whatever their status, and their row numbers
    // stay valid as long as no new search is made.
    lista->CheckBox1->setChecked(true);
    lista->CheckBox2->setChecked(true);
    lista->CheckBox3->setChecked(true);
    lista->B_PesquisaClick();
    ASSERT_TRUE(titulos().Locate(QStringLiteral("CHAVE"), {8204}));
    // RecNo counts from 1 while the list's functions take a row counted from 0.
    const int comProblemas = titulos().RecNo() - 1;
    ASSERT_TRUE(titulos().Locate(QStringLiteral("CHAVE"), {8201}));
    const int semProblemas = titulos().RecNo() - 1;
    EXPECT_TRUE(lista->TemInconsistencias(comProblemas));
    EXPECT_FALSE(lista->TemInconsistencias(semProblemas));
    lista->MostraInconsistencias(semProblemas);  // no button, nothing opens
    // Queued after the call for the row without problems, so a form opened by that call would have
    // found no answer waiting.
    responder.expectForm(QStringLiteral("F_Titulo_Receber_Inconsistencias"), [](QDialog& form) {
        auto& tela = dynamic_cast<TF_Titulo_Receber_Inconsistencias&>(form);
        QStringList mensagens;
        for (tela.Q_Inconsistencias.First(); !tela.Q_Inconsistencias.Eof(); tela.Q_Inconsistencias.Next())
            mensagens << tela.Q_Inconsistencias.FieldByName(QStringLiteral("MENSAGEM")).AsString();
        // Comparing the whole list checks the order and the number of messages as well as their
        // text.
        EXPECT_EQ(mensagens, (QStringList{QStringLiteral("Somente é permitido gerar boletos para títulos de Espécie Cobrança do "
                                                         "Tipo Cobrança!"),
                                          QStringLiteral("Não foi informado a Conta Corrente no Título a Receber!"),
                                          QStringLiteral("A Data Base não pode ser menor que a data corrente!")}));
        return mrOk;
    });
    lista->MostraInconsistencias(comProblemas);
}

}  // namespace
}  // namespace zelva::test
