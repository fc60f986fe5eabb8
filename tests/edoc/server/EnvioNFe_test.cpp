/*
 * Runs TEnvioNFe against a scripted HTTPS document server and a test database, then checks what
 * its calls leave in NOTA_FISCAL, in the requests the server received, in the dialogs and in the
 * log. A typical test scripts replies with servidor.responde, builds a selection with selecao,
 * calls envio and reads the outcome back by SQL. Replies and expected messages have to be scripted
 * before the call that consumes them. Paths without a scripted reply fall back on the fake
 * server's own answers, which authorise a note that was sent. The SITUACAO letters checked are D
 * in typing, P in processing, A authorised, G denied and C cancelled.
 */
#include "edoc/server/EnvioNFe.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "frame/SqlRoutines.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/EnvScope.h"
#include "support/FakeDocumentServer.h"
#include "support/RecordingNetLog.h"
#include "support/TestDatabase.h"
#include "support/LogRegistrado.h"

namespace zelva::edoc {
namespace {

using test::FakeDocumentServer;

// The lines the run logged, with their colour.
// The demo's company 1 on the test's document server: note 9001 and the
// 60 notes of loading list 9098 in typing.
class EnvioNFe : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The port is known only once servidor exists, so the company's row is pointed at it here
        // and not in fixed demo data. The row is written before the connection is configured for
        // company 1.
        database.SetHandle(&tdb.connection());
        run(QStringLiteral(
                "UPDATE ZELVA_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = %1 WHERE CODIGO_EMPRESA = 1;")
                .arg(servidor.porta()));
        conexao.ConfigurarConexaoManager(QVariant(), 1);
        envio.contextoTx2.ambiente = QStringLiteral("Homologação");
    }
    // A test fails here when the responder's script and the dialogs that really appeared do not
    // agree, so a test that scripts no message also asserts that none is shown.
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }
    void run(const QString& script) { tdb.connection().runScript(script); }
    QString valor(const QString& sql) { return tdb.value(sql); }
    QString situacao(int nota)
    {
        return valor(QStringLiteral("SELECT SITUACAO FROM ZELVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = %1").arg(nota));
    }
    // Keys are read from the database, so scripted answers and expectations follow the demo data
    // and do not repeat it. The note has to exist there.
    QString chave(int nota)
    {
        return valor(
            QStringLiteral("SELECT CHAVE_ACESSO FROM ZELVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = %1").arg(nota));
    }
    // The notes as the manager's selection: in the IN-clause list under
    // key 1, and the query over them.
    TQuery& selecao(const QList<int>& notas)
    {
        // The list under key 1 outlives a call. Without clearing it, a second selection in the
        // same test would still hold the notes of the first.
        LimpaClausulaIn(1);
        for (int n : notas)
            InsereClausulaIn(1, n);
        // The one member sel serves all selections, so a reference returned earlier shows the new
        // rows after the next call.
        sel.Close();
        sel.SQL.SetText(
            QStringLiteral("SELECT ID_NOTA_FISCAL, CHAVE_ACESSO, NUMERO_DOCUMENTO, FORMA_EMISSAO, TIPO_DOCUMENTO,"
                           "       SITUACAO FROM ZELVA_NFE.NOTA_FISCAL"
                           " WHERE ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 1)"
                           " ORDER BY ID_NOTA_FISCAL"));
        // Rows come ordered by id, not in the order of the argument: {9172, 9001} is read as 9001,
        // then 9172. An empty list gives an open query without rows.
        sel.Open();
        return sel;
    }
    // A line of the server's lot answer for the note.
    QByteArray linha(int nota, const char* situacaoServidor, const char* motivo,
                     const char* protocolo = "135260000000001")
    {
        // Thirteen fields joined by "|", where the position carries the meaning: protocol first,
        // key second, reason fourth, server status fifth, date ninth and note number tenth. The
        // number is derived from the id, so 9001 gives 19001. The empty strings hold their places;
        // dropping one in the middle would shift the date and the number.
        return (QStringList{QString::fromLatin1(protocolo), chave(nota), QStringLiteral("100"),
                            QString::fromUtf8(motivo), QString::fromLatin1(situacaoServidor), QStringLiteral("0"),
                            QString(), QString(), QStringLiteral("16/12/2026 10:40:00"), QString::number(10000 + nota),
                            QStringLiteral("1"), QString(), QString()}
                    .join(u'|'))
            .toUtf8();
    }
    // Gives "METHOD path" for each request since the fixture was built. The history is not reset
    // between calls, so a test that makes several calls has to count from a remembered size or
    // from the end.
    [[nodiscard]] QStringList caminhos() const
    {
        QStringList c;
        for (const auto& p : servidor.pedidos())
            c << QString::fromLatin1(p.metodo) + u' ' + p.caminho;
        return c;
    }

    // Declaration order matters, since members are built downwards and destroyed upwards. The
    // connection outlives the TDatabase that holds its handle, responder outlives the scope that
    // refers to it, and conexao and log exist before envio takes them.
    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    FakeDocumentServer servidor;
    // The fake server speaks HTTPS with its own certificate, so the variable names that
    // certificate's file while the fixture lives. It is set before conexao is constructed.
    test::EnvScope ca{"ZELVA_NET_CA_FILE", test::FakeHttpServer::certificateFile().toLocal8Bit()};
    ScriptedResponder responder;
    DialogResponderScope respostas{responder};
    test::RecordingNetLog netLog;
    TConexaoManager conexao;
    test::LogRegistrado log;
    TEnvioNFe envio{conexao, log};
    TQuery sel;
};

TEST_F(EnvioNFe, AnAuthorisedNoteKeepsItsProtocolDateAndXml)
{
    // Nothing is scripted here, so this is the plain path with the fake server's own answers.
    TRetornoManager retorno;
    envio.EnviarLoteNFe(selecao({9001}), retorno);

    EXPECT_EQ(situacao(9001), QStringLiteral("A"));
    // Protocol, date and user are joined into one string and compared at once. The transmitting
    // user is expected to be the database user of the session, not a name given by the caller.
    EXPECT_EQ(
        valor(
            QStringLiteral("SELECT NUMERO_PROTOCOLO || ' ' || TO_CHAR(DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS') || ' '"
                           " || USUARIO_TRANSMISSAO FROM ZELVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 9001")),
        QStringLiteral("135260000000001 16/12/2026 10:40:00 ") + valor(QStringLiteral("SELECT TRIM(USER) FROM DUAL")));
    EXPECT_TRUE(valor(QStringLiteral("SELECT ARQUIVO_NFE FROM ZELVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 9001"))
                    .contains(QStringLiteral("<nProt>135260000000001</nProt>")));
    // The whole history is compared, so order and number count: mode first, then the lot, then the
    // query for its result, and the XML only after that. An extra request fails the test too.
    EXPECT_EQ(
        caminhos(),
        (QStringList{QStringLiteral("GET /ManagerAPIWeb/nfe/modo"), QStringLiteral("POST /ManagerAPIWeb/nfe/envia"),
                     QStringLiteral("GET /ManagerAPIWeb/nfe/consulta"), QStringLiteral("GET /ManagerAPIWeb/nfe/xml")}));
    // The lot number comes from the sequence, one per lot.
    const QString lote =
        servidor.pedidos()[1].campos.value(QStringLiteral("arquivo")).section(QStringLiteral("\r\n"), 0, 0);
    // Request 1 is the post to envia, after the mode query at 0. The lot travels as text in its
    // field "arquivo", and section(..., 0, 0) cuts out the first CRLF line.
    EXPECT_EQ(lote, QStringLiteral("NumLote=1"));
    EXPECT_TRUE(log.contem(QStringLiteral("NFe 19001 adicionado ao lote."), CorLog::Preto));
    EXPECT_TRUE(log.contem(QStringLiteral("Autorizada"), CorLog::Verde));
}

// A lot of three whose answer holds two of them and a line of another
// note: those two are applied, the third stays in processing and the
// stranger is ignored.
TEST_F(EnvioNFe, AnswersAreMatchedByKeyAndAMissingNoteStaysInProcessing)
{
    // The stranger stands second, where 9102 stands in the selection. Code that matched by
    // position would set 9102 to A; matched by key, 9102 has no answer and stays in P. The last
    // line shows that a denial in the same answer is still applied to its own note.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/consulta"),
                      linha(9101, "AUTORIZADA", "Autorizado o uso da NF-e") + "\r\n"
                          + linha(9172, "AUTORIZADA", "Autorizado") + "\r\n" + linha(9103, "DENEGADA", "Uso Denegado"));
    TRetornoManager retorno;
    envio.EnviarLoteNFe(selecao({9101, 9102, 9103}), retorno);
    EXPECT_EQ(situacao(9101), QStringLiteral("A"));
    EXPECT_EQ(situacao(9102), QStringLiteral("P"));
    EXPECT_EQ(situacao(9103), QStringLiteral("G"));
    EXPECT_EQ(situacao(9172), QStringLiteral("P")) << "a note outside the lot is left alone";
}

TEST_F(EnvioNFe, ARejectionThatSaysAuthorisedIsSetInProcessingAgainAndNotDiscarded)
{
    // The status says rejected, but the reason says the authority already has the note authorised.
    // Discarding it would put a note that is valid at the authority back in typing, so the words
    // of the reason outweigh the status.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/consulta"),
                      linha(9101, "REJEITADA", "Rejeicao: NF-e ja AUTORIZADO"));
    TRetornoManager retorno;
    envio.EnviarLoteNFe(selecao({9101}), retorno);
    EXPECT_EQ(situacao(9101), QStringLiteral("P"));
    EXPECT_FALSE(caminhos().contains(QStringLiteral("POST /ManagerAPIWeb/nfe/descarta")));
}

TEST_F(EnvioNFe, ARejectedNoteIsDiscardedAndBackInTyping)
{
    // The same status as in the test before, with a reason that does not speak of an
    // authorisation: now the note goes back to D and the server is told to discard it.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/consulta"),
                      linha(9101, "REJEITADA", "Rejeicao: CFOP invalido"));
    TRetornoManager retorno;
    envio.EnviarLoteNFe(selecao({9101}), retorno);
    EXPECT_EQ(situacao(9101), QStringLiteral("D"));
    const auto pedidos = servidor.pedidos();
    // The discard is the last request of the run. The assertion stops the test here if it is not,
    // so that the key below is not read from some other request.
    ASSERT_EQ(pedidos.back().caminho, QStringLiteral("/ManagerAPIWeb/nfe/descarta"));
    EXPECT_EQ(pedidos.back().campos.value(QStringLiteral("chaveNota")), chave(9101));
}

TEST_F(EnvioNFe, ABlockedCarrierStopsTheLotBeforeAnythingIsSent)
{
    // The demo's carrier blocked for NF-e.
    run(QStringLiteral(
        "UPDATE ZELVA_NFE.NOTA_FISCAL SET SEQUENCIAL_TRANSPORTADORA = 9099 WHERE ID_NOTA_FISCAL = 9001;"));
    TRetornoManager retorno;
    // Caught by hand and not with EXPECT_THROW, because the text has to be checked as well. FAIL()
    // returns from the test, so the checks after the block run only when the exception came.
    try {
        envio.EnviarLoteNFe(selecao({9001}), retorno);
        FAIL() << "the carrier's rule refuses the note";
    } catch (const Exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("Problemas na Validação\r"))) << e.what();
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("bloqueada"))) << e.what();
    }
    EXPECT_EQ(situacao(9001), QStringLiteral("P")) << "put in processing before the check, to be resolved";
    EXPECT_FALSE(caminhos().contains(QStringLiteral("POST /ManagerAPIWeb/nfe/envia")));
}

TEST_F(EnvioNFe, ServerNumberingRefusesTheLot)
{
    // The mode answer is a list of name=value lines parted by CRLF. NumeroAutomatico=1 says that
    // the server does the numbering, and the lot is refused on that.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/modo"), "Modo=Normal\r\nNumeroAutomatico=1");
    TRetornoManager retorno;
    EXPECT_THROW(envio.EnviarLoteNFe(selecao({9001}), retorno), Exception);
    // This refusal leaves the note in typing, whereas the carrier's refusal leaves it in
    // processing.
    EXPECT_EQ(situacao(9001), QStringLiteral("D"));
    // Remembered before the call, since the refused lot has already made requests of its own.
    const size_t pedidos = servidor.pedidos().size();
    EXPECT_TRUE(envio.verificarNumeracaoAutomatica(QStringLiteral("NFSE")).isEmpty());
    EXPECT_EQ(servidor.pedidos().size(), pedidos) << "no request for a kind without the setting";
}

// The stored XML is the authority's; an exception in its place is no XML.
TEST_F(EnvioNFe, AnExceptionInPlaceOfTheXmlKeepsTheStoredOne)
{
    run(QStringLiteral(
        "UPDATE ZELVA_NFE.NOTA_FISCAL SET ARQUIVO_NFE = '<nfeProc>antigo</nfeProc>' WHERE ID_NOTA_FISCAL = 9173;"));
    // Only the id and the key are filled in, as gravarXmlNFe is called directly without a lot. The
    // server was never sent note 9173 and has no scripted XML for it; the red log line expected
    // below shows that it answers with an exception.
    TRetornoManager r;
    r.id_documento = 9173;
    r.chaveAcesso = chave(9173);
    envio.gravarXmlNFe(r);
    EXPECT_EQ(valor(QStringLiteral("SELECT ARQUIVO_NFE FROM ZELVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 9173")),
              QStringLiteral("<nfeProc>antigo</nfeProc>"));
    EXPECT_TRUE(log.contem(QStringLiteral("EXCEPTION"), CorLog::Vermelho));
}

// A resolve whose request fails says nothing of the note: only the query
// by key decides, and a note it cannot read stays in processing.
TEST_F(EnvioNFe, AFailedResolveSetsTypingOnlyWhenTheQueryShowsTheNoteUnsettled)
{
    // One row for each way the second query can end. The status expected afterwards and whether a
    // discard is posted are separate fields, since only a rejection that was really read may cause
    // a discard.
    struct Caso {
        const char* caso;
        QByteArray segundaConsulta;  // the query after the failure; empty: it fails too
        const char* esperada;
        bool descarta;
    };
    const QString k = chave(9172);
    // Builds the answer from the key already read and with a protocol other than the one linha
    // uses by default.
    const auto linhaChave = [&](const char* s, const char* m) {
        return (QStringList{QStringLiteral("135260000000077"), k, QStringLiteral("100"), QString::fromUtf8(m),
                            QString::fromLatin1(s), QStringLiteral("0"), QString(), QString(),
                            QStringLiteral("16/12/2026 10:40:00"), QStringLiteral("19172"), QStringLiteral("1"),
                            QString()}
                    .join(u'|'))
            .toUtf8();
    };
    // The resolve fails in the same way in all four rows, so the second query alone makes the
    // difference. Only the rejected row reaches D; an unreadable query counts like a note still in
    // process and leaves P.
    const Caso casos[] = {
        {"the authority authorised it", linhaChave("AUTORIZADA", "Autorizado o uso da NF-e"), "A", false},
        {"still in process", linhaChave("REGISTRADA", "Lote em processamento"), "P", false},
        {"the query fails too", QByteArray(), "P", false},
        {"rejected", linhaChave("REJEITADA", "Rejeicao: CFOP invalido"), "D", true},
    };
    for (const Caso& c : casos) {
        // The case before may have moved the note, as the first one leaves it in A, so each case
        // starts again from P.
        run(QStringLiteral("UPDATE ZELVA_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE ID_NOTA_FISCAL = 9172;"));
        // The request history grows over all the cases. Counting from here keeps a discard made in
        // one case from being charged to a later one.
        const size_t antes = servidor.pedidos().size();
        // Two answers are queued for the same query path and served in turn. The run is then:
        // query says REGISTRADA, resolve fails with 504, second query gives the row's answer. Both
        // have to be queued before resolverNFe, which makes all these requests in one call.
        servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/consulta"), linhaChave("REGISTRADA", "Lote recebido"));
        servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/resolve"), "Tempo esgotado", 504);
        if (c.segundaConsulta.isEmpty())
            servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/consulta"), "indisponível", 503);
        else
            servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/consulta"), c.segundaConsulta);
        // Without this the 504 logged by an earlier case would satisfy the check of a later one.
        log.linhas.clear();
        TRetornoManager retorno;
        envio.resolverNFe(9172, k, retorno);
        EXPECT_EQ(situacao(9172), QString::fromLatin1(c.esperada)) << c.caso;
        bool descartou = false;
        const auto pedidos = servidor.pedidos();
        for (size_t i = antes; i < pedidos.size(); ++i)
            descartou = descartou || pedidos[i].caminho == u"/ManagerAPIWeb/nfe/descarta";
        EXPECT_EQ(descartou, c.descarta) << c.caso;
        EXPECT_TRUE(log.contem(QStringLiteral("504"), CorLog::Vermelho)) << c.caso << ": the failure is logged";
    }
}

TEST_F(EnvioNFe, ResolveAsksTheServerAndAppliesTheNoteReadAgain)
{
    // The note the server has: its lot was sent before and left in P.
    TRetornoManager retorno;
    // This answer is used up by the query that follows the sending, so the lot ends with the note
    // still in P.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/consulta"), linha(9172, "REGISTRADA", "Lote recebido"));
    envio.EnviarLoteNFe(selecao({9172}), retorno);
    ASSERT_EQ(situacao(9172), QStringLiteral("P"));
    // Scripted again for the first query of the resolve. The query after it finds nothing scripted
    // and gets the server's own answer, which authorises the note; hence A below.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/consulta"), linha(9172, "REGISTRADA", "Lote recebido"));
    envio.resolverNFe(9172, chave(9172), retorno);
    EXPECT_EQ(situacao(9172), QStringLiteral("A"));
    const auto pedidos = servidor.pedidos();
    // Two more requests follow the resolve, which puts it third from the end. A request added
    // after it would shift this index.
    EXPECT_EQ(pedidos[pedidos.size() - 3].caminho, QStringLiteral("/ManagerAPIWeb/nfe/resolve"));
    EXPECT_EQ(pedidos[pedidos.size() - 3].campos.value(QStringLiteral("chaveNota")), chave(9172));
}

TEST_F(EnvioNFe, FiftyNotesPassAndFiftyOneAreRefusedFirst)
{
    QList<int> notas;
    // 9101 to 9150 with both ends included makes exactly 50, the largest selection allowed; 9151
    // is the 51st.
    for (int n = 9101; n <= 9150; ++n)
        notas << n;
    EXPECT_TRUE(envio.validarSelecaoEnvioNFe(selecao(notas), QStringLiteral("E")));
    notas << 9151;
    // One note not in typing among them: the count refuses before it.
    run(QStringLiteral("UPDATE ZELVA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = 9101;"));
    // The limit is the same for "E" and "R", but each has its own wording. Getting this message
    // and not the one about the status proves that the count is checked first, since 9101 in A
    // suits neither operation.
    responder.expectMessage(QStringLiteral("Atenção! Envio não permitido, selecione no máximo 50 NFe´s"));
    EXPECT_FALSE(envio.validarSelecaoEnvioNFe(selecao(notas), QStringLiteral("E")));
    responder.expectMessage(QStringLiteral("Atenção! Resolução não permitida, selecione no máximo 50 NFe´s"));
    EXPECT_FALSE(envio.validarSelecaoEnvioNFe(selecao(notas), QStringLiteral("R")));
}

TEST_F(EnvioNFe, TheSelectionChecksOfSendAndResolve)
{
    // The mixed selections hold one note that suits the operation and one that does not, and the
    // whole selection is refused. Because selecao orders by id, both arrive as 9001, 9172: the
    // unsuitable note comes second for "E" and first for "R", so a check of only one end of the
    // list would miss a case.
    struct Caso {
        const char* caso;
        QList<int> notas;
        const char* operacao;
        QStringList mensagens;
    } casos[] = {
        {"nothing selected", {}, "E", {QStringLiteral("Atenção! Selecione uma nota para prosseguir! ")}},
        {"send of a note in processing",
         {9001, 9172},
         "E",
         {QStringLiteral(
             "Atenção! Somente é permitido enviar NFe em Digitação!\rUtilize o botão resolver caso tenha NFe em "
             "Processamento.")}},
        {"resolve of a note in typing",
         {9172, 9001},
         "R",
         {QStringLiteral(
             "Atenção! Somente é permitido resolver NFe em Processamento!\rUtilize o botão enviar caso tenha NFe em "
             "Digitação.")}},
    };
    for (const Caso& c : casos) {
        // The expected texts are given whole, with their carriage returns and closing blank, and
        // are announced before the call that shows them.
        for (const QString& m : c.mensagens)
            responder.expectMessage(m);
        EXPECT_FALSE(envio.validarSelecaoEnvioNFe(selecao(c.notas), QString::fromLatin1(c.operacao))) << c.caso;
    }
    // lerModoNFe is a replaceable function, so a contingency mode can be supplied without the
    // server. It is replaced only after the table has run, and 9001 alone is a valid selection in
    // typing, so the refusal below can come only from the mode.
    envio.lerModoNFe = [] {
        ModoNFe m;
        m.forma = {5, QStringLiteral("FS-DA"), QString()};
        return m;
    };
    responder.expectMessage(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "));
    EXPECT_FALSE(envio.validarSelecaoEnvioNFe(selecao({9001}), QStringLiteral("E")));
}

// One post per invoicing address, each field percent-encoded.
TEST_F(EnvioNFe, TheEmailGoesOncePerInvoicingAddress)
{
    // The entity's own addresses are removed first, so the number of posts depends on these three
    // rows alone. Two are of type FA and one of type CO, which must receive nothing.
    run(
        QStringLiteral("DELETE FROM ZELVA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = 1;"
                       "INSERT INTO ZELVA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, EMAIL, TIPO_MAIL)"
                       " VALUES (98001, 1, 'fiscal@valeverde.com.br', 'FA');"
                       "INSERT INTO ZELVA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, EMAIL, TIPO_MAIL)"
                       " VALUES (98002, 1, 'compras+nfe@valeverde.com.br', 'FA');"
                       "INSERT INTO ZELVA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, EMAIL, TIPO_MAIL)"
                       " VALUES (98003, 1, 'vendas@valeverde.com.br', 'CO');"));
    const QString k = chave(9001);
    envio.enviarEmailNFe(k, QStringLiteral("Distribuidora Vale Verde"), QStringLiteral("19001"), 1);
    QList<FakeDocumentServer::Pedido> emails;
    // Only posts to the e-mail path are kept, so other requests in the history do not disturb the
    // count.
    for (const auto& p : servidor.pedidos())
        if (p.caminho == u"/ManagerAPIWeb/nfe/email")
            emails << p;
    // An assertion and not an expectation, because the loop below indexes both entries.
    ASSERT_EQ(emails.size(), 2);
    const QStringList destinos{QStringLiteral("fiscal@valeverde.com.br"),
                               QStringLiteral("compras+nfe@valeverde.com.br")};
    for (int i = 0; i < 2; ++i) {
        // The names are compared as a complete list, so a missing or an additional field fails.
        // The two copy fields have to be present as well, though their content is not checked.
        const auto& campos = emails[i].campos;
        EXPECT_EQ(campos.keys(),
                  (QStringList{QStringLiteral("AnexaPDF"), QStringLiteral("Assunto"), QStringLiteral("ChaveNota"),
                               QStringLiteral("EmailCC"), QStringLiteral("EmailCCo"),
                               QStringLiteral("EmailDestinatario"), QStringLiteral("Texto")}));
        EXPECT_EQ(campos.value(QStringLiteral("EmailDestinatario")), destinos[i]);
        EXPECT_EQ(campos.value(QStringLiteral("ChaveNota")), k);
        EXPECT_EQ(campos.value(QStringLiteral("Assunto")), QStringLiteral("NOTA FISCAL ELETRÔNICA : 19001"));
        EXPECT_EQ(campos.value(QStringLiteral("Texto")),
                  QStringLiteral("Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica"));
        EXPECT_EQ(campos.value(QStringLiteral("AnexaPDF")), QStringLiteral("1"));
    }
    // Encoded on the wire: the "+" and the blanks do not travel as they are.
    EXPECT_TRUE(emails[1].corpo.contains("compras%2Bnfe%40valeverde.com.br")) << emails[1].corpo.toStdString();
    // The subject begins with these words, so finding them with a plain blank would mean that it
    // was sent unencoded.
    EXPECT_FALSE(emails[0].corpo.contains("NOTA FISCAL"));
    EXPECT_TRUE(log.contem(
        QStringLiteral("Email enviado para fiscal@valeverde.com.br! Nota: 19001 ! Destinatário :Distribuidora "
                       "Vale Verde"),
        CorLog::Verde));
}

TEST_F(EnvioNFe, WithoutAnInvoicingAddressTheEmailIsLoggedInRed)
{
    // No address belongs to entity 999999. This is no exception: the call returns after a red log
    // line, and the server is not contacted at all. The two blanks in the expected text belong to
    // the message.
    envio.enviarEmailNFe(chave(9001), QStringLiteral("Ninguém"), QStringLiteral("19001"), 999999);
    EXPECT_TRUE(log.contem(QStringLiteral("Não  existe email cadastrado para destinatário: Ninguém, nota :19001"),
                           CorLog::Vermelho));
    EXPECT_TRUE(servidor.pedidos().empty());
}

// The service note's XML is asked for its own number in the company's
// city, and fetched only from the server the account talks to.
TEST_F(EnvioNFe, TheServiceNoteXmlIsTheNotesOwnAndComesOnlyFromTheServer)
{
    QTemporaryDir pasta;
    // Scheme, host and port together identify the configured server; the addresses tried further
    // down each break at least one of them.
    const QString base = QStringLiteral("https://127.0.0.1:%1").arg(servidor.porta());
    // The export takes two steps: the first answer is only the address of the file, and the second
    // request fetches it. Both replies are scripted before the call.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfse/exportaxml"),
                      (base + QStringLiteral("/ManagerAPIWeb/nfse/arquivo/19001.xml")).toUtf8());
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfse/arquivo/19001.xml"), "<CompNfse>19001</CompNfse>");
    envio.exportarXmlDocumento(QString(), pasta.path(), 9001, true);
    const auto pedidos = servidor.pedidos();
    ASSERT_EQ(pedidos.size(), 2U);
    // The caller passes the id 9001, but the range asked for is the note number 19001 at both
    // ends, so exactly one note is exported.
    EXPECT_EQ(pedidos[0].campos.value(QStringLiteral("NInicial")), QStringLiteral("19001"));
    EXPECT_EQ(pedidos[0].campos.value(QStringLiteral("NFinal")), QStringLiteral("19001"));
    EXPECT_EQ(pedidos[0].campos.value(QStringLiteral("NomeCidade")),
              valor(QStringLiteral("SELECT CIDADE FROM ZELVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1")));
    QFile arquivo(QDir(pasta.path()).filePath(QStringLiteral("19001.xml")));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), QByteArray("<CompNfse>19001</CompNfse>"));

    // The first address names another host, the second keeps host and port but drops to http, and
    // the third keeps scheme and host but changes the port. Each has to be refused with an
    // exception.
    for (const QString& estranho : {QStringLiteral("https://arquivos.example.com/19001.xml"),
                                    QStringLiteral("http://127.0.0.1:%1/x.xml").arg(servidor.porta()),
                                    QStringLiteral("https://127.0.0.1:1/x.xml")}) {
        // The one request allowed on top of this count is the export query itself, which returned
        // the foreign address.
        const size_t antes = servidor.pedidos().size();
        servidor.responde(QStringLiteral("/ManagerAPIWeb/nfse/exportaxml"), estranho.toUtf8());
        EXPECT_THROW(envio.exportarXmlDocumento(QString(), pasta.path(), 9001, true), Exception)
            << estranho.toStdString();
        EXPECT_EQ(servidor.pedidos().size(), antes + 1) << estranho.toStdString() << ": nothing fetched";
    }
}

TEST_F(EnvioNFe, TheNoteXmlIsSavedByItsKey)
{
    // Sending first leaves the note authorised with its XML stored, so there is a document to
    // export.
    TRetornoManager retorno;
    envio.EnviarLoteNFe(selecao({9001}), retorno);
    QTemporaryDir pasta;
    envio.exportarXmlDocumento(chave(9001), pasta.path(), 9001, false);
    // With the flag false the file is named after the access key, while the service note's file
    // bears the note number.
    QFile arquivo(QDir(pasta.path()).filePath(chave(9001) + QStringLiteral(".xml")));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(arquivo.readAll().startsWith("<nfeProc"));
}

TEST_F(EnvioNFe, ACancellationAnswerWritesTheNoteCancelledInReplicationMode)
{
    // The query for the cancellation's XML answers with an exception. The cancellation must be
    // recorded all the same, from the protocol and the date passed in.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/consulta"),
                      "EXCEPTION|EspdManNFeHandleNotFoundException|sem XML de cancelamento");
    envio.setarSituacaoNFeCancelada(9173, chave(9173), QStringLiteral("135260000012345"),
                                    QStringLiteral("17/12/2026 08:15:00"));
    // The date was passed as text with seconds; it is read back to the minute to show that day and
    // month were not swapped on the way into the column.
    EXPECT_EQ(valor(QStringLiteral("SELECT SITUACAO || ' ' || NUMERO_PROTOCOLO_CANCELAMENTO || ' '"
                                   " || TO_CHAR(DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI') FROM ZELVA_NFE.NOTA_FISCAL"
                                   " WHERE ID_NOTA_FISCAL = 9173")),
              QStringLiteral("C 135260000012345 17/12/2026 08:15"));
    EXPECT_TRUE(tdb.state().replicationMode.isEmpty()) << "replication mode is off again";
}

}  // namespace
}  // namespace zelva::edoc
