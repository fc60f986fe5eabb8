/*
 * Drives the notification form against a database of its own and checks what it shows in the
 * recipient grid and what it writes to the queue tables. The fixture builds a form for two
 * entities with a subject and body holding variables; the tests then edit grid rows, add
 * attachments and press buttons. Messages and dialogs the form opens are answered by a scripted
 * responder, so an expectation has to be registered before the click that triggers it. After a
 * send, the queue is read back from the tables as text lines and compared with the expected ones.
 */
#include "frame/U_Notify.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "frame/search/C_PesquisaGlobal2.h"
#include "platform/database/Database.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/TestDatabase.h"

namespace zelva {
namespace {

// The demo's two customers: 1 with two financial addresses and one of
// purchasing, 2 with a personal one only. Each has a title number.
class Notify : public ::testing::Test {
protected:
    // The order matters: the database gets its handle first, then the entities are built, and the
    // form receives raw pointers to them. The table name passed to the form comes back as TABELA
    // in the queued rows, which is what fila() filters on.
    void SetUp() override
    {
        database.SetHandle(&tdb.connection());
        for (int id : {1, 2}) {
            auto e = std::make_unique<TEntidade>();
            e->idEntidade = id;
            // With id 1 the tag's value is "501/1" and with id 2 it is "502/1", so a text filled
            // in for the wrong recipient shows up in the comparison.
            e->adicionarTag(QStringLiteral("<TITULO>"), QStringLiteral("%1/1").arg(500 + id));
            e->adicionarTag(QStringLiteral("<LISTA_ANEXO>"), QString());
            entidades.push_back(std::move(e));
        }
        form = std::make_unique<TF_Notify>();
        form->gerenciarNotificacoes(QStringLiteral("ZELVA_FIN.TITULO_RECEBER"), {entidades[0].get(), entidades[1].get()},
                                    true, 1, 1);
        form->edtAssunto->setText(QStringLiteral("Boleto <TITULO>"));
        form->meMensagens->setPlainText(QStringLiteral("Segue o boleto <TITULO>. Anexos: <LISTA_ANEXO>"));
        // Qt reports a child widget as visible only when its window is shown too, so the checks on
        // pnlAnexo and on the form closing depend on this call.
        form->show();
    }
    // The form and its queries go before the database loses its handle. The connection itself
    // belongs to tdb, which outlives this method.
    void TearDown() override
    {
        form.reset();
        database.SetHandle(nullptr);
    }

    // Writes a real file into the temporary directory, because the form reads the content from the
    // path when it sends. The size shown is formatted from the byte count, so "PDF" gives "3
    // bytes".
    TAnexo anexo(const char* nome, const QByteArray& bytes)
    {
        const QString caminho = dir.filePath(QString::fromLatin1(nome));
        QFile file(caminho);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return {QString::fromLatin1(nome), caminho, formatarTamanhoArquivo(bytes.size()), 0};
    }

    // Column values of the recipient grid, row by row.
    std::vector<std::string> destinatarios()
    {
        std::vector<std::string> rows;
        TQuery& q = form->qryDestinatario;
        for (int r = 0; r < q.RecordCount(); ++r)
            rows.push_back((q.RowText(r, 0) + QLatin1Char('|') + q.RowText(r, 1) + QLatin1Char('|') + q.RowText(r, 2)
                            + QLatin1Char('|') + q.RowText(r, 3) + QLatin1Char('|') + q.RowText(r, 4))
                               .toStdString());
        return rows;
    }

    // The row counts from 1 here, as SetRecNo does, while RowText counts from 0: seleciona(2, 0)
    // changes what RowText(1, 0) returns. The cursor stays on the edited row.
    void seleciona(int linha, int valor)
    {
        form->qryDestinatario.SetRecNo(linha);
        form->qryDestinatario.Edit();
        form->qryDestinatario.FieldByName(QStringLiteral("SELECIONADO")).SetAsInteger(valor);
        form->qryDestinatario.Post();
    }

    // Replaces the whole address list of the row, counted from 1; several addresses go in one text
    // separated by semicolons.
    void email(int linha, const QString& texto)
    {
        form->qryDestinatario.SetRecNo(linha);
        form->qryDestinatario.Edit();
        form->qryDestinatario.FieldByName(QStringLiteral("EMAIL")).SetAsString(texto);
        form->qryDestinatario.Post();
    }

    // The receivables' queue as written (the demo's other notifications
    // left aside): one line per notification, then its attachments.
    std::vector<std::string> fila()
    {
        std::vector<std::string> out;
        TQuery n(database);
        n.SQL.Add(
            QStringLiteral("SELECT ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, USUARIO_CRIACAO, TIPO, REMETENTE,"
                           " DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA"
                           " FROM ZELVA.NOTIFICACAO WHERE TABELA = 'ZELVA_FIN.TITULO_RECEBER'"
                           " ORDER BY ID_NOTIFICACAO"));
        n.Open();
        for (; !n.Eof(); n.Next()) {
            QStringList campos;
            // Starts at 1 to leave out ID_NOTIFICACAO, which serves to find the attachments below;
            // the expected lines then need no generated key.
            for (int i = 1; i < n.FieldCount(); ++i)
                campos << n.Fields(i).AsString();
            out.push_back(campos.join(QLatin1Char('|')).toStdString());
            TQuery a(database);
            a.SQL.Add(QStringLiteral("SELECT NOME_ARQUIVO, ANEXO FROM ZELVA.NOTIFICACAO_ANEXO WHERE ID_NOTIFICACAO = :ID"
                                     " ORDER BY ID_NOTIFICACAO_ANEXO"));
            a.ParamByName(QStringLiteral("ID")).SetAsInteger(n.Fields(0).AsInteger());
            a.Open();
            for (; !a.Eof(); a.Next())
                out.push_back("  " + a.Fields(0).AsString().toStdString() + "=" + a.Fields(1).AsBytes().toStdString());
        }
        return out;
    }

    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    ScriptedResponder responder;
    DialogResponderScope scope{responder};
    QTemporaryDir dir;
    // Declared before the form, so it is destroyed after it. Holding the entities by unique_ptr
    // keeps their addresses stable while the vector grows, which the raw pointers given to the
    // form need.
    std::vector<std::unique_ptr<TEntidade>> entidades;
    std::unique_ptr<TF_Notify> form;
};

// Entity 1 gets its two financial addresses joined by a semicolon, without the purchasing one.
// Entity 2 has no financial address and still appears, selected, with an empty text.
TEST_F(Notify, RecipientsComeWithTheAddressesOfTheProcess)
{
    EXPECT_EQ(destinatarios(),
              (std::vector<std::string>{
                  "1|1|1001|DISTRIBUIDORA VALE VERDE LTDA|financeiro@valeverde.com.br;contas.receber@valeverde.com.br",
                  "1|2|1002|JOÃO CARLOS PEREIRA|"}));
    ASSERT_GE(form->cmbRemetente->count(), 1);
    EXPECT_EQ(form->cmbRemetente->currentText(), QStringLiteral("cobranca@ipeamarelo.com.br"));
    EXPECT_TRUE(form->pnlAnexo->isVisible());
    EXPECT_EQ(form->meMensagens->height(), 248);
}

// Both rows start selected. Clearing the second gives 1,0; inverting gives 0,1; clearing all gives
// 0,0; selecting all gives 1,1.
TEST_F(Notify, SelectionButtons)
{
    seleciona(2, 0);
    form->b_InverterSelecaoClick();
    EXPECT_EQ(form->qryDestinatario.RowText(0, 0), QStringLiteral("0"));
    EXPECT_EQ(form->qryDestinatario.RowText(1, 0), QStringLiteral("1"));
    form->b_DesmarcarTodosClick();
    EXPECT_EQ(form->qryDestinatario.RowText(1, 0), QStringLiteral("0"));
    form->b_SelecionarTodosClick();
    EXPECT_EQ(form->qryDestinatario.RowText(0, 0), QStringLiteral("1"));
    EXPECT_EQ(form->qryDestinatario.RowText(1, 0), QStringLiteral("1"));
}

TEST_F(Notify, AttachmentsByNameOnce)
{
    EXPECT_TRUE(form->adicionarAnexo(anexo("boleto.pdf", "PDF"), 1));
    responder.expectMessage(QStringLiteral("ATENÇÃO: O Arquivo \" BOLETO.PDF\" já foi anexado. Por favor verifique."));
    TAnexo outro = anexo("outro.pdf", "x");
    // The path, content and entity differ from the first attachment, so the name alone, compared
    // without regard to case, causes the refusal.
    outro.nomeArquivo = QStringLiteral("BOLETO.PDF");
    EXPECT_FALSE(form->adicionarAnexo(outro, 0));
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
    ASSERT_EQ(form->lvAnexos->topLevelItemCount(), 1);
    EXPECT_EQ(form->lvAnexos->topLevelItem(0)->text(1), QStringLiteral("3 bytes"));
    // Removal ignores case as well, and has to empty both the visible list and listaAnexos.
    form->removerAnexo(QStringLiteral("Boleto.pdf"));
    EXPECT_EQ(form->lvAnexos->topLevelItemCount(), 0);
    EXPECT_TRUE(form->listaAnexos.empty());
}

// Each recipient gets the attachments of all and those of its own entity,
// and its variables replaced; the row and its attachments are queued
// together, and a new address is recorded for the entity.
TEST_F(Notify, QueuesEachNotificationWithItsAttachments)
{
    // The second argument is the entity the file belongs to, with 0 meaning every recipient.
    // Entity 1 therefore gets geral.txt and boleto501.pdf, but not boleto502.pdf.
    ASSERT_TRUE(form->adicionarAnexo(anexo("geral.txt", "para todos"), 0));
    ASSERT_TRUE(form->adicionarAnexo(anexo("boleto501.pdf", "boleto de 1"), 1));
    ASSERT_TRUE(form->adicionarAnexo(anexo("boleto502.pdf", "boleto de 2"), 2));
    // One address is already recorded and one is new, in mixed case. The queued row keeps the case
    // as typed, while the recorded address is in lower case.
    email(1, QStringLiteral("financeiro@valeverde.com.br;Novo@ValeVerde.com.br"));
    email(2, QStringLiteral("joao@pereira.com.br"));
    responder.expectMessage(QStringLiteral("Deseja Enviar as Notificações?"), mrYes)
        .expectMessage(QStringLiteral("Notificações Geradas com Sucesso!"));
    form->btnEnviarClick();
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
    EXPECT_EQ(fila(), (std::vector<std::string>{
        "1|ZELVA|E|cobranca@ipeamarelo.com.br|financeiro@valeverde.com.br;Novo@ValeVerde.com.br|Boleto 501/1|"
        "Segue o boleto 501/1. Anexos: geral.txt; boleto501.pdf|0|ZELVA_FIN.TITULO_RECEBER|1|1",
        "  geral.txt=para todos",
        "  boleto501.pdf=boleto de 1",
        "1|ZELVA|E|cobranca@ipeamarelo.com.br|joao@pereira.com.br|Boleto 502/1|"
        "Segue o boleto 502/1. Anexos: geral.txt; boleto502.pdf|0|ZELVA_FIN.TITULO_RECEBER|2|1",
        "  geral.txt=para todos",
        "  boleto502.pdf=boleto de 2",
    }));
    EXPECT_FALSE(form->isVisible()) << "closed once every notification was queued";

    TQuery q(database);
    q.SQL.Add(QStringLiteral("SELECT ID_ENTIDADE, EMAIL FROM ZELVA_VEN.ENTIDADE_EMAIL WHERE TIPO_MAIL = 'FI'"
                             " AND ID_ENTIDADE IN (1, 2) ORDER BY ID_ENTIDADE_EMAIL"));
    q.Open();
    QStringList fi;
    for (; !q.Eof(); q.Next())
        fi << q.Fields(0).AsString() + QLatin1Char(' ') + q.Fields(1).AsString();
    // The known address is not recorded twice, and contas.receber stays recorded although it was
    // dropped from the row.
    EXPECT_EQ(fi, (QStringList{QStringLiteral("1 financeiro@valeverde.com.br"), QStringLiteral("1 contas.receber@valeverde.com.br"),
                               QStringLiteral("1 novo@valeverde.com.br"), QStringLiteral("2 joao@pereira.com.br")}));
}

// A notification whose attachment cannot be written is not queued without
// it: the row is undone, no success is told, the form stays open, and the
// recipient that was queued leaves the selection.
TEST_F(Notify, AFailedAttachmentUndoesItsNotificationOnly)
{
    TAnexo perdido = anexo("boleto502.pdf", "boleto de 2");
    ASSERT_TRUE(form->adicionarAnexo(perdido, 2));
    // Deleted after it was accepted, so the failure comes while the notification is being written
    // and not when the file is attached.
    ASSERT_TRUE(QFile::remove(perdido.caminhoArquivo));
    email(2, QStringLiteral("joao@pereira.com.br"));
    // Opening the missing file here yields the system's own error text, so the expected message
    // holds whatever wording the platform uses.
    QFile falta(perdido.caminhoArquivo);
    EXPECT_FALSE(falta.open(QIODevice::ReadOnly));
    responder.expectMessage(QStringLiteral("Deseja Enviar as Notificações?"), mrYes)
        .expectMessage(QStringLiteral("Erro ao gerar Anexo Notificação. Erro: Não foi possível ler o anexo ")
                       + perdido.caminhoArquivo + QStringLiteral(": ") + falta.errorString());
    form->btnEnviarClick();
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
    const std::vector<std::string> queued = fila();
    ASSERT_EQ(queued.size(), 1u) << "entity 1 only, with no attachment of its own";
    EXPECT_NE(queued[0].find("|1|1"), std::string::npos);
    EXPECT_TRUE(form->isVisible());
    // With entity 1 deselected and entity 2 still selected, pressing send again would not queue
    // entity 1 twice.
    EXPECT_EQ(form->qryDestinatario.RowText(0, 0), QStringLiteral("0"));
    EXPECT_EQ(form->qryDestinatario.RowText(1, 0), QStringLiteral("1"));
    // The variable is still in the subject although entity 1 was queued: replacement does not
    // touch the text being edited.
    EXPECT_EQ(form->edtAssunto->text(), QStringLiteral("Boleto <TITULO>"));
}

// Entity 2 is selected without an address. That one row stops the whole send: entity 1 has valid
// addresses and is not queued either.
TEST_F(Notify, ARefusedValidationKeepsTheFormAndWhatWasTyped)
{
    responder.expectMessage(QStringLiteral("Deseja Enviar as Notificações?"), mrYes)
        .expectMessage(QStringLiteral("É Necessário informar o Email para a Entidade: 2 - JOÃO CARLOS PEREIRA!"));
    form->btnEnviarClick();
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
    EXPECT_TRUE(fila().empty());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->edtAssunto->text(), QStringLiteral("Boleto <TITULO>"));
    EXPECT_EQ(form->meMensagens->toPlainText(), QStringLiteral("Segue o boleto <TITULO>. Anexos: <LISTA_ANEXO>"));
    EXPECT_TRUE(form->listaNotificacoes.empty());
}

// Answering no ends the send with no further message. With yes, the empty selection is reported
// after the question, not before it.
TEST_F(Notify, NothingWithoutConfirmationOrRecipients)
{
    responder.expectMessage(QStringLiteral("Deseja Enviar as Notificações?"), mrNo);
    form->btnEnviarClick();
    form->b_DesmarcarTodosClick();
    responder.expectMessage(QStringLiteral("Deseja Enviar as Notificações?"), mrYes)
        .expectMessage(QStringLiteral("ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique."));
    form->btnEnviarClick();
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
    EXPECT_TRUE(fila().empty());
    EXPECT_TRUE(form->isVisible());
}

// A chosen row of the search: the search dialog the form opens picks it.
ScriptedResponder::FormAction escolhe(const QString& campo, const QVariant& valor)
{
    // Captures by value because the action runs later, when the dialog opens and the arguments may
    // be gone. The cast to a reference throws if another kind of form appears.
    return [campo, valor](QDialog& form) {
        auto& pesquisa = dynamic_cast<TF_PesquisaGlobal2&>(form);
        EXPECT_TRUE(pesquisa.Query.Locate(campo, {valor})) << valor.toString().toStdString();
        pesquisa.B_OKClick();
        return pesquisa.result();
    };
}

// A stored text replaces the subject but is appended to the body on a new line. A chosen address
// is likewise added after the existing ones, behind a semicolon.
TEST_F(Notify, StoredTextsAndAddressesComeFromTheSearch)
{
    const QString busca = QStringLiteral("F_PesquisaGlobal2");
    responder.expectForm(busca, escolhe(QStringLiteral("Código"), 2));
    form->btnLocalizarAssuntoClick();
    EXPECT_EQ(form->edtAssunto->text(), QStringLiteral("Aviso de vencimento"));
    EXPECT_EQ(form->meMensagens->toPlainText(),
              QStringLiteral("Segue o boleto <TITULO>. Anexos: <LISTA_ANEXO>\nLembramos que o título <TITULO> vence em breve."));

    // Process 1 lists the addresses of other kinds than its own.
    form->qryDestinatario.SetRecNo(1);
    responder.expectForm(busca, escolhe(QStringLiteral("E-mail"), QStringLiteral("compras@valeverde.com.br")));
    form->btnEmailDestinatarioClick();
    EXPECT_EQ(form->qryDestinatario.RowText(0, 4),
              QStringLiteral("financeiro@valeverde.com.br;contas.receber@valeverde.com.br;compras@valeverde.com.br"));
    responder.expectForm(busca, mrCancel);
    form->btnEmailDestinatarioClick();
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
}

}  // namespace
}  // namespace zelva
