/*
 * Drives the cancellation of fiscal notes end to end against a scripted document server and a test
 * database, and checks the requests sent, the messages shown and the rows left behind. Most tests
 * queue the server's answers and the user's replies first, then click the cancel button of a form
 * opened on one loading list. A note passes from A (authorised) to P (in processing) and reaches C
 * only when the server confirms, so a failed run is expected to end in P. The last test skips the
 * form and calls the cancelling class directly for service notes.
 */
#include "edoc/server/CancelamentoEdoc.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include "edoc/server/U_eDoc.h"
#include "edoc/server/U_eDocCancelamento.h"
#include "frame/SqlRoutines.h"
#include "platform/database/Database.h"
#include "platform/embedded/SessionState.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/EnvScope.h"
#include "support/FakeDocumentServer.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

using test::FakeDocumentServer;

// Asked once the selection checks have passed. The tests that reach the dialog queue the answer to
// this question before the dialog's own answer.
const QString kPergunta = QStringLiteral("Deseja realmente Cancelar esta(s) NFe(s)?");
const QString kSelecione = QStringLiteral("Atenção! Selecione uma nota para prosseguir! ");
const QString kChave9192 = QStringLiteral("35261211222333000181550010000119192148291923");
// The "&" and "=" are deliberate: sent unencoded in a form body, they would end the field early
// and start another one named " pediu".
const QString kJustificativa = QStringLiteral("Cliente desistiu & pediu=outra nota");

// The demo's loading list 9096 on the manager's Romaneio page, its notes
// 9191 (shipped with the reader) and 9192 (by weight), both authorised, on
// the test's document server.
class Cancelamento : public ::testing::Test {
protected:
    // The connection is attached first, then the parameters of company 1 are pointed at the fake
    // server's port on the local host, so the code under test finds the server through its
    // ordinary configuration.
    void SetUp() override
    {
        database.SetHandle(&tdb.connection());
        run(QStringLiteral(
                "UPDATE ZELVA_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = %1 WHERE CODIGO_EMPRESA = 1;")
                .arg(servidor.porta()));
    }
    // Fails the test with the responder's own list of problems, so the queued questions and
    // dialogs are checked even where a test body asserts nothing about them.
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }
    void run(const QString& script) { tdb.connection().runScript(script); }
    QString valor(const QString& sql) { return tdb.value(sql); }
    // Reads the status straight from the table instead of from the form's query, so it shows what
    // was written and not what the form still holds.
    QString situacao(int nota)
    {
        return valor(QStringLiteral("SELECT SITUACAO FROM ZELVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = %1").arg(nota));
    }
    // The manager on the list with the notes ticked.
    std::unique_ptr<TF_eDoc> tela(const QList<int>& notas)
    {
        // Queued before the form is created, so the answer is ready whenever the form asks for the
        // emission mode.
        servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/modo"), "31/12/2099 23:59:59");
        // List 14 is emptied before 9096 goes in, because a test may call this helper several
        // times and the form should open on that one loading list.
        LimpaClausulaIn(14);
        InsereClausulaIn(14, 9096);
        auto t = std::make_unique<TF_eDoc>();
        EXPECT_TRUE(t->prepararRomaneio());
        // Each row gets an explicit value, not just the ticked ones: with {9192}, note 9192 gets
        // SEL = 1 and 9191 gets 0. Edit and Post surround the assignment because a dataset takes
        // field values only while in an edit state.
        for (t->Q_Romaneio.First(); !t->Q_Romaneio.Eof(); t->Q_Romaneio.Next()) {
            t->Q_Romaneio.Edit();
            t->Q_Romaneio.FieldByName(QStringLiteral("SEL"))
                .SetAsInteger(notas.contains(t->Q_Romaneio.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger()));
            t->Q_Romaneio.Post();
        }
        return t;
    }
    // The dialog answered with the justification and "&OK", or "&Sair".
    void dialogo(const QString& justificativa, bool confirma)
    {
        // The handler runs later, when the form opens the dialog, after this function has
        // returned. It therefore captures its arguments by value; references would dangle by then.
        responder.expectForm(QStringLiteral("TF_eDocCancelamento"), [justificativa, confirma](QDialog& d) {
            auto& dialogo = static_cast<TF_eDocCancelamento&>(d);
            dialogo.MemoJustificativaCancelamento->setPlainText(justificativa);
            // Go by the branch and not by the button names: B_Sair is the one clicked to confirm,
            // and SpeedButton3 leaves. The returned modal result has to agree with the button
            // clicked.
            if (confirma)
                dialogo.B_Sair->click();
            else
                dialogo.SpeedButton3->click();
            return confirma ? mrOk : mrCancel;
        });
    }
    // The server's line of a note queried by key.
    static QByteArray linhaConsulta(const QString& chave, const char* situacaoServidor)
    {
        // Thirteen fields joined by "|". The fifth is the status that decides the outcome, the
        // eighth the date the first test expects in the note, and the twelfth the cancellation
        // protocol. The first field holds a different protocol number, so storing the wrong one
        // would show.
        return (QStringList{QStringLiteral("135260000099192"), chave, QStringLiteral("101"),
                            QStringLiteral("Cancelamento de NF-e homologado"), QString::fromLatin1(situacaoServidor),
                            QStringLiteral("0"), QString(), QStringLiteral("18/12/2026 09:30:00"),
                            QStringLiteral("17/12/2026 10:40:00"), QStringLiteral("19192"), QStringLiteral("1"),
                            QStringLiteral("135260000055555"), QString()}
                    .join(u'|'))
            .toUtf8();
    }
    // Gives the requests in arrival order as method and path, for example "POST
    // /ManagerAPIWeb/nfe/cancela". The query string is left out, so a test can compare the
    // sequence without the parameters.
    [[nodiscard]] QStringList caminhos() const
    {
        QStringList c;
        for (const auto& p : servidor.pedidos())
            c << QString::fromLatin1(p.metodo) + u' ' + p.caminho;
        return c;
    }

    // Declaration order matters, since members are built from top to bottom and destroyed in
    // reverse: the connection outlives the database object that points to it, and the responder
    // exists before the scope that refers to it.
    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    FakeDocumentServer servidor;
    // Names the fake server's certificate as the authority file while the fixture lives, so that
    // the client can accept its connection.
    test::EnvScope ca{"ZELVA_NET_CA_FILE", test::FakeHttpServer::certificateFile().toLocal8Bit()};
    ScriptedResponder responder;
    DialogResponderScope respostas{responder};
};

// The whole road of one note: posted with its key and the justification
// encoded as one field, queried back by key, written cancelled with the
// protocol, date and XML of the answer, in replication mode, and the
// justification the database's cancellation kept is not undone by the
// writer.
TEST_F(Cancelamento, AnAuthorisedNoteIsCancelledAtTheServerAndInTheDatabase)
{
    // Context for the hook below, which is a plain C callback and can capture nothing. It pairs
    // the session state with one sample for each write to the notes table.
    struct Escrita {
        embedded::SessionState* estado;
        std::vector<bool> replicacao;
    } escritas{&tdb.state(), {}};
    auto t = tela({9192});
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/cancela"), "135260000055555|101|Cancelamento homologado");
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/consulta"), linhaConsulta(kChave9192, "CANCELADA"));
    // Second answer for the same path, so the order of these two calls counts: the note's record
    // comes first, then the XML. The stored XML must lose both the "xmlcanc=|" prefix and the text
    // after the line break.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/consulta"),
                      "xmlcanc=|<procCancNFe versao=\"4.00\"><retEvento>ok</retEvento></procCancNFe>\r\nsobra");
    responder.expectMessage(kPergunta, mrYes);
    dialogo(kJustificativa, true);
    // SQLite calls this hook during each row change, which lets the test see whether replication
    // mode was on at that very moment. Looking after the click would be too late, as the mode is
    // off again by then.
    sqlite3_update_hook(
        tdb.connection().handle(),
        [](void* dados, int, const char*, const char* tabela, sqlite3_int64) {
            auto* e = static_cast<Escrita*>(dados);
            // The table name is wrapped in a QByteArray to compare its text; comparing two char
            // pointers would compare addresses.
            if (QByteArray(tabela) == "ZELVA_NFE.NOTA_FISCAL")
                e->replicacao.push_back(e->estado->replicationMode.contains(QString()));
        },
        &escritas);
    t->btnCancelaClick();
    // Unhooked before the checks, because the connection belongs to the fixture and outlives the
    // local variable the hook writes to.
    sqlite3_update_hook(tdb.connection().handle(), nullptr, nullptr);

    // One string covers status, protocol, date and justification. The date is formatted to the
    // minute, so 18/12/2026 09:30:00 from the server's line appears as 18/12/2026 09:30.
    EXPECT_EQ(
        valor(QStringLiteral("SELECT SITUACAO || ' ' || NUMERO_PROTOCOLO_CANCELAMENTO || ' '"
                             " || TO_CHAR(DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI') || ' ' || JUSTIFICATIVA_CANCELAMENTO"
                             " FROM ZELVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 9192")),
        QStringLiteral("C 135260000055555 18/12/2026 09:30 ") + kJustificativa);
    EXPECT_EQ(valor(QStringLiteral("SELECT XML_CANCELAMENTO FROM ZELVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 9192")),
              QStringLiteral("<procCancNFe versao=\"4.00\"><retEvento>ok</retEvento></procCancNFe>"));
    EXPECT_EQ(situacao(9191), QStringLiteral("A")) << "a note not ticked is left alone";

    // The list is kept in a local so that begin, end and the iterator found all belong to the same
    // container.
    const auto pedidos = servidor.pedidos();
    const auto post = std::find_if(pedidos.begin(), pedidos.end(),
                                   [](const auto& p) { return p.caminho == u"/ManagerAPIWeb/nfe/cancela"; });
    // An assertion that stops the test, since the lines below dereference the iterator.
    ASSERT_NE(post, pedidos.end());
    EXPECT_TRUE(
        post->corpo.startsWith("ChaveNota=" + kChave9192.toLatin1() + "&Justificativa=Cliente%20desistiu%20%26"))
        << post->corpo.toStdString();
    // The raw body above shows the escapes (%20 for a space, %26 for the ampersand); this shows
    // that decoding it gives back exactly the text that was typed.
    EXPECT_EQ(post->campos.value(QStringLiteral("Justificativa")), kJustificativa);
    EXPECT_EQ(post->campos.value(QStringLiteral("ChaveNota")), kChave9192);
    EXPECT_FALSE(post->campos.contains(QStringLiteral(" pediu"))) << "the \"&\" typed adds no field";
    // The list is cut at the first cancellation request, so requests made while the form was
    // opening do not count. From there exactly three are allowed: the post, the query for the
    // record and the query for the XML.
    EXPECT_EQ(caminhos().mid(caminhos().indexOf(QStringLiteral("POST /ManagerAPIWeb/nfe/cancela"))),
              (QStringList{QStringLiteral("POST /ManagerAPIWeb/nfe/cancela"),
                           QStringLiteral("GET /ManagerAPIWeb/nfe/consulta"),
                           QStringLiteral("GET /ManagerAPIWeb/nfe/consulta")}));
    // "P" committed on its own, then the database's cancellation, then the
    // writer of "C" in replication mode: that last write is the only one in
    // it.
    ASSERT_FALSE(escritas.replicacao.empty());
    EXPECT_TRUE(escritas.replicacao.back());
    EXPECT_FALSE(escritas.replicacao.front());
    EXPECT_TRUE(tdb.state().replicationMode.isEmpty()) << "replication mode is off again";
    EXPECT_FALSE(database.InTransaction());
}

// The query by key does not show the note cancelled: the database's
// cancellation is rolled back and the note stays in processing for the
// resolve, with the answer's text logged.
TEST_F(Cancelamento, AnAnswerThatIsNotCancelledRollsBackAndLeavesTheNoteInProcessing)
{
    auto t = tela({9192});
    // A rejection from the cancellation request is not the last word here: the note is still
    // queried by key, and that record, AUTORIZADA, settles the matter.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/cancela"), "0|573|Rejeicao: Duplicidade de Evento");
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/consulta"), linhaConsulta(kChave9192, "AUTORIZADA"));
    responder.expectMessage(kPergunta, mrYes);
    dialogo(kJustificativa, true);
    t->btnCancelaClick();

    // P survives the rollback because it was committed beforehand, in a transaction of its own.
    EXPECT_EQ(situacao(9192), QStringLiteral("P"));
    // NVL turns a null into "-", so this result proves that the justification written by the
    // database's cancellation was undone as well.
    EXPECT_EQ(
        valor(QStringLiteral(
            "SELECT NVL(JUSTIFICATIVA_CANCELAMENTO, '-') FROM ZELVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 9192")),
        QStringLiteral("-"));
    EXPECT_TRUE(t->RichProgresso->toPlainText().contains(QStringLiteral("Rejeicao: Duplicidade de Evento")));
    EXPECT_FALSE(database.InTransaction());
}

// A server exception: rolled back before the error box, the note stays in
// processing and the message is logged in red.
TEST_F(Cancelamento, AServerExceptionIsShownAfterTheRollback)
{
    auto t = tela({9192});
    // The answer has three parts, the marker, the exception's class and its message. The third is
    // the text looked for in the progress log below.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/cancela"),
                      "EXCEPTION|EspdManNFeHandleNotFoundException|Nota nao encontrada");
    responder.expectMessage(kPergunta, mrYes);
    dialogo(kJustificativa, true);
    responder.expectMessage(
        QStringLiteral("Ocorreu um erro durante o cancelamento da NFe.\rVerifique a mensagem "
                       "destacada em vermelho no campo \"Progresso\" !"));
    t->btnCancelaClick();

    EXPECT_EQ(situacao(9192), QStringLiteral("P"));
    EXPECT_TRUE(t->RichProgresso->toPlainText().contains(QStringLiteral("Nota nao encontrada")));
    EXPECT_FALSE(database.InTransaction());
}

// The justification is filled in even though the dialog is left, so it is the button and not a
// missing text that stops the cancellation. The note stays in A: it must not have been moved to P
// before the dialog was confirmed.
TEST_F(Cancelamento, LeavingTheDialogWithSairCancelsNothing)
{
    auto t = tela({9192});
    responder.expectMessage(kPergunta, mrYes);
    dialogo(kJustificativa, false);
    t->btnCancelaClick();

    EXPECT_EQ(situacao(9192), QStringLiteral("A"));
    EXPECT_FALSE(caminhos().contains(QStringLiteral("POST /ManagerAPIWeb/nfe/cancela")));
    EXPECT_FALSE(t->cancelamento().dados.vConfirmaCancelamento);
    EXPECT_EQ(t->cancelamento().dados.vReimprimeNota, 0);
}

// The confirmation question is never queued here, only the refusals. Every case must end with note
// 9192 still authorised and without a cancellation request.
TEST_F(Cancelamento, TheSelectionChecksRefuseBeforeAnyQuestion)
{
    // All cases share one database, so each brings a script that creates its obstacle and another
    // that removes it for the next case.
    struct Caso {
        const char* caso;
        const char* preparo;
        const char* desfaz;
        QList<int> notas;
        QStringList mensagens;
    };
    // The first case expects two messages: the only ticked note is refused for its occurrence
    // report, and that leaves nothing selected. In the second, one note in P is enough to refuse
    // the whole selection, and the message names only its number, 19191.
    const Caso casos[] = {
        {"a return occurrence report on the only note",
         "INSERT INTO ZELVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV_ITEM, ID_BOLETIM_OCORRENCIA_DEV,"
         " SEQUENCIAL_PEDIDO) VALUES (1, 1, 9612);",
         "DELETE FROM ZELVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM;",
         {9192},
         {QStringLiteral("Nota fiscal [00019192] \r\ncontem Ocorrencia de Devolução não podendo ser cancelada!"),
          kSelecione}},
        {"authorised and other notes",
         "UPDATE ZELVA_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE ID_NOTA_FISCAL = 9191;",
         "UPDATE ZELVA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = 9191;",
         {9191, 9192},
         {QStringLiteral("Não é permitido o cancelamento da(s) nota(s) 19191 pois somente é permitido o cancelamento "
                         "de notas fiscais Autorizadas! ")}},
        {"a note sent in SCAN contingency, with no mode that is SCAN",
         "UPDATE ZELVA_NFE.NOTA_FISCAL SET FORMA_EMISSAO = 3 WHERE ID_NOTA_FISCAL = 9192;",
         "UPDATE ZELVA_NFE.NOTA_FISCAL SET FORMA_EMISSAO = 1 WHERE ID_NOTA_FISCAL = 9192;",
         {9192},
         {QStringLiteral("Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe NFe selecionada "
                         "transmitida em Contigência SCAN ")}},
        {"nothing ticked", "", "", {}, {kSelecione}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // The obstacle is created before the form opens, so the rows the form loads already
        // include it.
        run(QString::fromLatin1(c.preparo));
        auto t = tela(c.notas);
        for (const QString& m : c.mensagens)
            responder.expectMessage(m);
        t->btnCancelaClick();
        EXPECT_EQ(situacao(9192), QStringLiteral("A"));
        run(QString::fromLatin1(c.desfaz));
    }
    EXPECT_FALSE(caminhos().contains(QStringLiteral("POST /ManagerAPIWeb/nfe/cancela")));
}

// Cancelling changes the documents at the authority: a user who may not
// change them is refused before any question.
TEST_F(Cancelamento, AUserWhoMayNotChangeDocumentsCannotCancel)
{
    // The form is opened under the owner's connection and the handle is switched afterwards, so
    // the refusal comes from the click and not from loading the list.
    auto t = tela({9192});
    const auto consulta = tdb.login(QStringLiteral("CONSULTA"), QStringLiteral("consulta"));
    database.SetHandle(consulta.get());
    responder.expectMessage(
        QStringLiteral("Atenção! O usuário CONSULTA não tem permissão para alterar documentos "
                       "fiscais (falta UPDATE em ZELVA_NFE.NOTA_FISCAL)."));
    t->btnCancelaClick();
    // Put back before the checks, and before the local login is destroyed at the end of the test,
    // so the database object is not left pointing to a closed session.
    database.SetHandle(&tdb.connection());
    EXPECT_EQ(situacao(9192), QStringLiteral("A"));
    EXPECT_FALSE(caminhos().contains(QStringLiteral("POST /ManagerAPIWeb/nfe/cancela")));
}

// The lines a run logged.
class LogDoCancelamento : public TLogManager {
public:
    // Keeps the text and drops the colour, since this test only asks whether a line was logged.
    void exibirLog(const QString& texto, CorLog) override { linhas << texto; }
    QStringList linhas;
};

// A service note is cancelled only when the server says so: in its answer
// to the cancellation, or in its record of the note by integration id.
TEST_F(Cancelamento, AServiceNoteIsCancelledOnlyWhenTheServerSaysSo)
{
    struct Caso {
        const char* caso;
        QByteArray resposta;
        QByteArray consulta;  // empty: not asked
        const char* situacao;
    };
    // Case one ends in P because neither the answer nor the record, still ENVIADA, confirms
    // anything. In case two the record's fourth field says CANCELADA, so the note becomes C. In
    // case three the answer itself says CANCELADA, and no query may follow.
    const Caso casos[] = {
        {"the answer says nothing, the record is still sent", "OK|Pedido de cancelamento recebido",
         "1|9192|Aguardando prefeitura|ENVIADA|0||||1|1|", "P"},
        {"the record says cancelled", "OK|Pedido de cancelamento recebido",
         "1|9192|Cancelamento homologado|CANCELADA|0||18/12/2026|||1|", "C"},
        {"the answer says cancelled", "1|CANCELADA|Cancelamento homologado", QByteArray(), "C"},
    };
    TConexaoManager conexao;
    conexao.ConfigurarConexaoManager(QVariant(), 1);
    LogDoCancelamento log;
    TEnvioNFe envio(conexao, log);
    TCancelamentoEdoc cancelamento(conexao, log, envio);
    // Selects the service note page; the answers below are accordingly queued under the nfse paths
    // and not the nfe ones.
    cancelamento.paginaNFSe = true;
    // The two macros are string literals joined into the SQL at compile time, so this query takes
    // its cancellation columns and joins from the same definitions as the header.
    TQuery selecao(QStringLiteral("Data_Base"));
    selecao.SQL.Add(QStringLiteral("SELECT N.ID_NOTA_FISCAL, N.SITUACAO,\n" ZELVA_EDOC_COLUNAS_CANCELAMENTO
                                   "  FROM ZELVA_NFE.NOTA_FISCAL N\n" ZELVA_EDOC_JUNCAO_CANCELAMENTO
                                   " WHERE N.ID_NOTA_FISCAL = 9192"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // Undoes what the case before left, such as a P or a C with its justification, so that
        // each case starts from an authorised note.
        run(
            QStringLiteral("UPDATE ZELVA_NFE.NOTA_FISCAL SET SITUACAO = 'A', JUSTIFICATIVA_CANCELAMENTO = NULL"
                           " WHERE ID_NOTA_FISCAL = 9192;"));
        // Reopened so that the query reads the row just reset instead of the one fetched for the
        // previous case.
        selecao.Close();
        selecao.Open();
        // The justification is handed over directly here, taking the place of the dialog used by
        // the form tests.
        cancelamento.dadosCancelamento(QStringLiteral("Servico nao prestado ao cliente"), QStringLiteral("D"), 0, 0, 0,
                                       true);
        servidor.responde(QStringLiteral("/ManagerAPIWeb/nfse/cancela"), c.resposta);
        if (!c.consulta.isEmpty())
            servidor.responde(QStringLiteral("/ManagerAPIWeb/nfse/consulta"), c.consulta);
        // The server's list of requests grows over all the cases, so each one counts from this
        // mark. Index "antes" is then the cancellation request, followed by the query where one is
        // expected.
        const size_t antes = servidor.pedidos().size();
        cancelamento.cancelarNFe(QString(), 9192, selecao, false);

        EXPECT_EQ(situacao(9192), QString::fromLatin1(c.situacao));
        // Only the first character of the expected status is tested: C must come with the
        // justification, while P must have none.
        EXPECT_EQ(valor(QStringLiteral("SELECT NVL(JUSTIFICATIVA_CANCELAMENTO, '-') FROM ZELVA_NFE.NOTA_FISCAL"
                                       " WHERE ID_NOTA_FISCAL = 9192")),
                  *c.situacao == 'C' ? QStringLiteral("Servico nao prestado ao cliente") : QStringLiteral("-"));
        const auto pedidos = servidor.pedidos();
        ASSERT_EQ(pedidos.size(), antes + (c.consulta.isEmpty() ? 1 : 2));
        EXPECT_EQ(pedidos[antes].campos.value(QStringLiteral("IDIntegracao")), QStringLiteral("9192"));
        if (!c.consulta.isEmpty()) {
            // The integration id may arrive with its "=" sent as it is or percent-encoded as %3D;
            // both forms are accepted.
            EXPECT_TRUE(pedidos.back().consulta.endsWith(QStringLiteral("idintegracao%3D9192"))
                        || pedidos.back().consulta.endsWith(QStringLiteral("idintegracao=9192")))
                << pedidos.back().consulta.toStdString();
        }
        EXPECT_EQ(log.linhas.contains(QStringLiteral("Cancelamento de NFSe feito com sucesso!")), *c.situacao == 'C');
        // Cleared for each case, or the success line of the second case would still be found in a
        // later one.
        log.linhas.clear();
        EXPECT_FALSE(database.InTransaction());
    }
    EXPECT_TRUE(tdb.state().replicationMode.isEmpty());
}

}  // namespace
}  // namespace zelva::edoc
