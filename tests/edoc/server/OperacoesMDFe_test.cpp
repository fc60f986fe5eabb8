/*
 * Drives the manifest operations, and the discard of TEnvioMDFe, against a test database and a
 * fake document server, then compares what was posted with what ended up in the tables. The
 * fixture points company 1 at the fake server and gives the operations callbacks that record their
 * arguments. A test queues the server's answers first, runs one operation, and afterwards reads
 * the requests, the columns, the log and the recorded calls. The query for a manifest's state
 * makes no request here: its callback answers from registroServidor, which a test fills
 * beforehand. Message boxes go to a scripted responder, so an expected box has to be announced
 * before the call that shows it.
 */
#include "edoc/server/OperacoesMDFe.h"

#include <gtest/gtest.h>

#include "edoc/server/EnvioMDFe.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/EnvScope.h"
#include "support/FakeDocumentServer.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

using test::FakeDocumentServer;

// Keeps the lines in order together with their colour, because the tests tell a success from an
// error by the colour as well as by the text.
class LogDosEventos : public TLogManager {
public:
    void exibirLog(const QString& texto, CorLog cor) override { linhas.append({texto, cor}); }
    // Compares the whole text, not a part of it, and the colour too: the right words in another
    // colour count as missing.
    [[nodiscard]] bool contem(const QString& texto, CorLog cor) const
    {
        for (const auto& [t, c] : linhas)
            if (c == cor && t == texto)
                return true;
        return false;
    }
    QList<std::pair<QString, CorLog>> linhas;
};

const QString kCancela = QStringLiteral("/ManagerAPIWeb/mdfe/cancela");
const QString kEncerra = QStringLiteral("/ManagerAPIWeb/mdfe/encerra");
const QString kIncCond = QStringLiteral("/ManagerAPIWeb/mdfe/inccond");
// The key holds the manifest's number, 000000782, while 7582 is the row's ID_MDFE. The operations
// take one or the other, so the two must not be mixed up.
const QString kChaveManifesto7582 = QStringLiteral("35261211222333000181580010000007821000075820");

// The demo's manifests of company 1 on the test's document server: 7581 in
// typing, 7582 authorised, 7583 closed.
class OperacoesMDFe : public ::testing::Test {
protected:
    // The order matters: the server's port is known only at run time, so it is written to the
    // parameters before the connection is configured for company 1.
    void SetUp() override
    {
        // The database object takes the same connection that run() and doMDFe() use, so the test
        // sees what was written through it.
        database.SetHandle(&tdb.connection());
        run(QStringLiteral(
                "UPDATE ZELVA_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = %1 WHERE CODIGO_EMPRESA = 1;")
                .arg(servidor.porta()));
        conexao.ConfigurarConexaoManager(QVariant(), 1);
        // Besides recording the ID, this really writes 'P', so a test can tell a manifest left in
        // processing from one that was never touched.
        operacoes.setarSituacaoMDFeProcessamento = [this](double id) {
            processamentos << int(id);
            run(QStringLiteral("UPDATE ZELVA_FIS.MDFE SET SITUACAO_MDFE = 'P' WHERE ID_MDFE = %1;").arg(int(id)));
        };
        // Answers with a copy of registroServidor in which just the ID and the key are replaced.
        // What a test set there, such as situacao or a protocol, reaches the operation unchanged.
        operacoes.consultarMDFePorChave = [this](const QString& chave, double id) {
            consultas << chave;
            TRetornoManager r = registroServidor;
            r.id_documento = id;
            r.chaveAcesso = chave;
            return r;
        };
        operacoes.exibirRetornoMDFe = [this](const TRetornoManager& r) { exibidos << r.situacao; };
        // Really empties the log, so a later check sees nothing from before the last clearing.
        operacoes.limparProgresso = [this] { log.linhas.clear(); };
    }
    // A mismatch between the script and the boxes shown is reported here, after the body, even
    // when the test's own checks passed.
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }
    void run(const QString& script) { tdb.connection().runScript(script); }
    // The column is pasted into the SELECT as text, so an expression such as
    // TO_CHAR(DATA_CANCELAMENTO, ...) works as well as a plain name. A NULL comes back as the text
    // "null".
    QString doMDFe(const char* coluna, int id)
    {
        return tdb.value(QStringLiteral("SELECT %1 FROM ZELVA_FIS.MDFE WHERE ID_MDFE = %2")
                             .arg(QString::fromLatin1(coluna))
                             .arg(id));
    }
    // Returns copies of the requests with exactly this path, in the server's order. The list is a
    // snapshot: after another operation it has to be fetched again.
    [[nodiscard]] std::vector<FakeDocumentServer::Pedido> pedidos(const QString& caminho) const
    {
        std::vector<FakeDocumentServer::Pedido> lista;
        for (const auto& p : servidor.pedidos())
            if (p.caminho == caminho)
                lista.push_back(p);
        return lista;
    }
    // There is one query object for the whole test, so a second call replaces the rows behind the
    // reference returned by the first. The ORDER BY fixes which manifest the operation meets
    // first.
    TQuery& selecao(const QString& ids)
    {
        sel.Close();
        sel.SQL.SetText(
            QStringLiteral("SELECT ID_MDFE, NUMERO_MDFE, CHAVE_ACESSO FROM ZELVA_FIS.MDFE WHERE ID_MDFE IN (") + ids
            + QStringLiteral(") ORDER BY ID_MDFE"));
        sel.Open();
        return sel;
    }

    // Members are built in this order and destroyed in reverse. The objects that others take by
    // reference therefore stand first: database before sel, responder before respostas, conexao
    // and log before operacoes.
    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    FakeDocumentServer servidor;
    // Names the fake server's certificate as the CA file before the connection is built, as the
    // server is reached over https.
    test::EnvScope ca{"ZELVA_NET_CA_FILE", test::FakeHttpServer::certificateFile().toLocal8Bit()};
    ScriptedResponder responder;
    DialogResponderScope respostas{responder};
    TConexaoManager conexao;
    LogDosEventos log;
    TOperacoesMDFe operacoes{conexao, log};
    TQuery sel{database};
    QList<int> processamentos;
    QStringList consultas;
    QStringList exibidos;
    TRetornoManager registroServidor;
};

// The answer has three fields, protocol, code and text: from "123|135|Evento..." the 123 goes to
// the protocol column and the text to the log in green.
TEST_F(OperacoesMDFe, AnAcceptedCancellationWritesItsProtocolAndC)
{
    servidor.responde(kCancela, "123|135|Evento registrado e vinculado a MDF-e");
    // The reason holds an ampersand and an accent on purpose: unescaped, the "&" would end the
    // form field early, and the checks below want the full text both in the post and in the
    // column.
    operacoes.cancelarMDFe(7582, QStringLiteral("Viagem desfeita: carga & caminhão trocados"), true);

    // The callback ran exactly once, so the manifest passed through 'P' on its way to the 'C'
    // found below.
    EXPECT_EQ(processamentos, QList<int>{7582});
    const auto postados = pedidos(kCancela);
    ASSERT_EQ(postados.size(), 1U);
    EXPECT_EQ(postados[0].campos.value(QStringLiteral("ChaveNota")), kChaveManifesto7582);
    EXPECT_EQ(postados[0].campos.value(QStringLiteral("Justificativa")),
              QStringLiteral("Viagem desfeita: carga & caminhão trocados"));
    // The database's clock and the issuer's (São Paulo's) time zone.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d-03:00$"))
                    .match(postados[0].campos.value(QStringLiteral("DHEvento")))
                    .hasMatch())
        << postados[0].campos.value(QStringLiteral("DHEvento")).toStdString();
    EXPECT_EQ(doMDFe("SITUACAO_MDFE", 7582), QStringLiteral("C"));
    EXPECT_EQ(doMDFe("NUMERO_PROTOCOLO_CANCELAMENTO", 7582), QStringLiteral("123"));
    EXPECT_EQ(doMDFe("JUSTIFICATIVA_CANCELAMENTO", 7582), QStringLiteral("Viagem desfeita: carga & caminhão trocados"));
    EXPECT_EQ(doMDFe("USUARIO_CANCELAMENTO", 7582), QStringLiteral("ZELVA"));
    EXPECT_TRUE(log.contem(QStringLiteral("Evento registrado e vinculado a MDF-e"), CorLog::Verde));
    EXPECT_FALSE(database.InTransaction());
}

// An empty first field means that no protocol was given. The operation then raises the third field
// as the exception's message.
TEST_F(OperacoesMDFe, ARefusedCancellationRaisesItsTextAndLeavesP)
{
    servidor.responde(kCancela, "|573|Rejeição: Duplicidade de evento");
    try {
        operacoes.cancelarMDFe(7582, QStringLiteral("Erro de digitação no manifesto"), true);
        // FAIL() returns from the test body, so the column checks after the catch run only when
        // the exception came.
        FAIL() << "a cancellation the authority refused went through";
    } catch (const Exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Rejeição: Duplicidade de evento"));
    }
    // The 'P' written by the callback outlives the refusal: the manifest does not fall back to 'A'
    // and no protocol is stored.
    EXPECT_EQ(doMDFe("SITUACAO_MDFE", 7582), QStringLiteral("P"));
    EXPECT_EQ(doMDFe("NUMERO_PROTOCOLO_CANCELAMENTO", 7582), QStringLiteral("null"));
    EXPECT_EQ(operacoes.vMensagemCancelamentoMDFe, QStringLiteral("Rejeição: Duplicidade de evento"));
    EXPECT_FALSE(database.InTransaction());
}

// The state is checked before anything else happens: for a manifest in 'E' a box is shown and the
// call returns without an exception, a callback or a post.
TEST_F(OperacoesMDFe, AClosedManifestIsNotCancelled)
{
    responder.expectMessage(
        QStringLiteral("Atenção! Somente é permitido cancelar uma MDFe na situação \"Autorizada\"!"));
    operacoes.cancelarMDFe(7583, QStringLiteral("Erro de digitação no manifesto"), true);
    EXPECT_TRUE(processamentos.isEmpty());
    EXPECT_TRUE(pedidos(kCancela).empty());
    EXPECT_EQ(doMDFe("SITUACAO_MDFE", 7583), QStringLiteral("E"));
}

// The answer arrives as "xmlcancd=" followed by the XML and a line end. The column must hold the
// XML alone, with its quotes and empty elements untouched.
TEST_F(OperacoesMDFe, ACancelledAnswerKeepsTheWholeCancellationXml)
{
    registroServidor.situacao = QStringLiteral("C");
    // The cancellation date comes from the queried record and not from the clock, which is why a
    // fixed time can be compared to the second.
    registroServidor.dataCancelamento = QStringLiteral("29/12/2026 09:41:07");
    servidor.responde(QStringLiteral("/ManagerAPIWeb/mdfe/consulta"),
                      "xmlcancd=<procCancMDFe versao=\"3.00\"><retEventoMDFe/></procCancMDFe>\r\n");
    operacoes.setarSituacaoMDFeCancelado(7582, kChaveManifesto7582);
    EXPECT_EQ(consultas, QStringList{kChaveManifesto7582});
    EXPECT_EQ(doMDFe("SITUACAO_MDFE", 7582), QStringLiteral("C"));
    EXPECT_EQ(doMDFe("XML_CANCELAMENTO", 7582),
              QStringLiteral("<procCancMDFe versao=\"3.00\"><retEventoMDFe/></procCancMDFe>"));
    EXPECT_EQ(doMDFe("TO_CHAR(DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI:SS')", 7582),
              QStringLiteral("29/12/2026 09:41:07"));
    const auto consulta = pedidos(QStringLiteral("/ManagerAPIWeb/mdfe/consulta"));
    ASSERT_EQ(consulta.size(), 1U);
    // The query asks for one record, filtered by the key, and for the one XML field that is
    // stored.
    EXPECT_EQ(consulta[0].consulta,
              QStringLiteral("limite=1&Campos=xmlcancdestinatario&Visao=TspdMDFe&Filtro=chave=") + kChaveManifesto7582);
}

// A closing needs two sources: the post tells the server, but the state, the date and the closing
// protocol written to the row come from the query made afterwards.
TEST_F(OperacoesMDFe, TheClosingPostsItsLineAndWritesEFromTheQuery)
{
    servidor.responde(kEncerra, "135|Evento registrado e vinculado a MDF-e");
    registroServidor.situacao = QStringLiteral("E");
    registroServidor.dataEncerramento = QStringLiteral("29/12/2026 18:05:00");
    registroServidor.protocoloEncerramento = QStringLiteral("935260000782551");
    operacoes.EncerrarManifesto(7582);

    const auto postados = pedidos(kEncerra);
    ASSERT_EQ(postados.size(), 1U);
    // Today is asked of the database, so the expected closing date does not depend on the clock of
    // the machine that runs the test.
    const QString hoje = tdb.value(QStringLiteral("SELECT TO_CHAR(SYSDATE, 'YYYY-MM-DD') FROM DUAL"));
    const QString corpo = QString::fromUtf8(postados[0].corpo);
    // Matches the raw body, from ^ to $, so the order of the fields and the %3A escapes count and
    // an additional field would fail. Only the time of the event is left open, as digits.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^ChaveNota=") + kChaveManifesto7582
                                   + QStringLiteral("&DHEvento=\\d{4}-\\d\\d-\\d\\dT\\d\\d%3A\\d\\d%3A\\d\\d-03%3A00"
                                                    "&NumProtocolo=935260000782110&SequenciaEvento=1&DataEncerramento=")
                                   + hoje + QStringLiteral("&CodUfEncerramento=35&CodMunicipioEncerramento=3550308$"))
                    .match(corpo)
                    .hasMatch())
        << corpo.toStdString();
    EXPECT_EQ(consultas, QStringList{kChaveManifesto7582});
    EXPECT_EQ(exibidos, QStringList{QStringLiteral("E")});
    EXPECT_EQ(doMDFe("SITUACAO_MDFE", 7582), QStringLiteral("E"));
    EXPECT_EQ(doMDFe("TO_CHAR(DATA_ENCERRAMENTO, 'DD/MM/YYYY HH24:MI:SS')", 7582),
              QStringLiteral("29/12/2026 18:05:00"));
    EXPECT_EQ(doMDFe("NUMERO_PROTOCOLO_ENCERRAMENTO", 7582), QStringLiteral("935260000782551"));
    EXPECT_EQ(doMDFe("USUARIO_ENCERRAMENTO", 7582), QStringLiteral("ZELVA"));
    // The closing logs the whole answer with its code, in red. The cancellation logs just the
    // text, in green.
    EXPECT_TRUE(log.contem(QStringLiteral("135|Evento registrado e vinculado a MDF-e"), CorLog::Vermelho));
}

// The server's "OK" is not enough: the query still says 'A', so the row stays 'A' and the screen
// is given that state.
TEST_F(OperacoesMDFe, AClosingTheQueryDoesNotConfirmLeavesTheManifestAuthorised)
{
    servidor.responde(kEncerra, "OK");
    registroServidor.situacao = QStringLiteral("A");
    operacoes.EncerrarManifesto(7582);
    EXPECT_EQ(doMDFe("SITUACAO_MDFE", 7582), QStringLiteral("A"));
    EXPECT_EQ(exibidos, QStringList{QStringLiteral("A")});
}

// The server's exception ends the closing before the query, hence the empty consultas. The caller
// gets both the box and the exception, and no transaction is left open.
TEST_F(OperacoesMDFe, AFailedClosingShowsItsBoxAfterTheRollback)
{
    servidor.responde(kEncerra, "EXCEPTION|EspdManMDFeException|Rejeição: MDF-e já encerrado");
    responder.expectMessage(
        QStringLiteral("Ocorreu um erro durante o Encerramento da MDFe.\rVerifique a mensagem "
                       "destacada em vermelho no campo \"Progresso\" !"));
    EXPECT_THROW(operacoes.EncerrarManifesto(7582), Exception);
    EXPECT_TRUE(consultas.isEmpty());
    EXPECT_EQ(doMDFe("SITUACAO_MDFE", 7582), QStringLiteral("A"));
    EXPECT_FALSE(database.InTransaction());

    // A manifest already closed is refused before anything is posted.
    responder.expectMessage(
        QStringLiteral("Atenção! Somente é permitido encerrar uma MDFe na situação \"Autorizada\"!"));
    // This call returns normally, and the count below is still the one post of the failed closing
    // above.
    operacoes.EncerrarManifesto(7583);
    EXPECT_EQ(pedidos(kEncerra).size(), 1U);
}

// The selection runs 7580, 7581, 7582. The first is 'A' and is posted, the second is in typing, so
// the box appears and the loop ends, and 7582 is not reached although it is authorised.
TEST_F(OperacoesMDFe, ADriverGoesToTheAuthorisedManifestsAndStopsAtTheFirstOther)
{
    // The demo's selection has no authorised manifest ahead of 7581, so one is added with a lower
    // ID to come first.
    run(
        QStringLiteral("INSERT INTO ZELVA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, SITUACAO_MDFE, NUMERO_MDFE, CHAVE_ACESSO,"
                       " NUMERO_PROTOCOLO, EMITENTE_UF) VALUES (7580, 1, 'A', 780,"
                       " '35261211222333000181580010000007801000075802', '935260000780001', 'SP');"));
    const CondutorMDFe condutor{
        .idEntidade = 9301, .nome = QStringLiteral("Jorge Luiz D'Ávila & Filho"), .cpf = QStringLiteral("28193741010")};
    responder.expectMessage(QStringLiteral(
        "Atenção! Somente é permitido inserir um novo condutor para uma MDFe na situação \"Autorizada\"!"));
    // Puts a line in the log beforehand. Without it the empty log at the end would not prove that
    // anything was cleared.
    log.exibirLog(QStringLiteral("antes"), CorLog::Preto);
    servidor.responde(kIncCond, "OK");
    operacoes.IncluirCondutorMDFe(selecao(QStringLiteral("7580, 7581, 7582")), condutor);

    const auto postados = pedidos(kIncCond);
    ASSERT_EQ(postados.size(), 1U);
    EXPECT_EQ(postados[0].campos.value(QStringLiteral("ChaveNota")),
              QStringLiteral("35261211222333000181580010000007801000075802"));
    EXPECT_EQ(postados[0].campos.value(QStringLiteral("NumProtocolo")), QStringLiteral("935260000780001"));
    EXPECT_EQ(postados[0].campos.value(QStringLiteral("SequenciaEvento")), QStringLiteral("1"));
    EXPECT_EQ(postados[0].campos.value(QStringLiteral("Documento")), QStringLiteral("ICO"));
    EXPECT_EQ(postados[0].campos.value(QStringLiteral("NomeCondutor")), QStringLiteral("Jorge Luiz D'Ávila & Filho"));
    EXPECT_EQ(postados[0].campos.value(QStringLiteral("CPFCondutor")), QStringLiteral("28193741010"));
    // The apostrophe and the ampersand of the name must come back unchanged from the table, next
    // to the sequence number that was posted.
    EXPECT_EQ(tdb.value(QStringLiteral("SELECT NOME || '/' || CPF || '/' || ID_ENTIDADE || '/' || SEQUENCIA_EVENTO"
                                       "  FROM ZELVA_FIS.MDFE_MOTORISTA WHERE ID_MDFE = 7580")),
              QStringLiteral("Jorge Luiz D'Ávila & Filho/28193741010/9301/1"));
    // Manifest 7582 already had one driver, so a count of 1 means that nothing was added.
    EXPECT_EQ(tdb.value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIS.MDFE_MOTORISTA WHERE ID_MDFE = 7582")),
              QStringLiteral("1"));
    // The run stopped with a clean progress log.
    EXPECT_TRUE(log.linhas.isEmpty());

    // A second driver is the manifest's second driver event.
    servidor.responde(kIncCond, "OK");
    // The driver stored above took sequence 1, so this event must be posted as 2. Repeating a
    // number would give two events of one manifest the same sequence.
    operacoes.IncluirCondutorMDFe(selecao(QStringLiteral("7580")),
                                  {.idEntidade = 1, .nome = QStringLiteral("Outro"), .cpf = QStringLiteral("1")});
    ASSERT_EQ(pedidos(kIncCond).size(), 2U);
    EXPECT_EQ(pedidos(kIncCond)[1].campos.value(QStringLiteral("SequenciaEvento")), QStringLiteral("2"));
}

TEST_F(OperacoesMDFe, ADriverTheServerRefusesIsNotWritten)
{
    servidor.responde(kIncCond, "EXCEPTION|EspdManMDFeException|Rejeição: CPF do condutor inválido");
    EXPECT_THROW(operacoes.IncluirCondutorMDFe(
                     selecao(QStringLiteral("7582")),
                     {.idEntidade = 9301, .nome = QStringLiteral("Jorge"), .cpf = QStringLiteral("1")}),
                 Exception);
    // The one row is the driver that was there before: the refused one left neither a row nor an
    // open transaction.
    EXPECT_EQ(tdb.value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIS.MDFE_MOTORISTA WHERE ID_MDFE = 7582")),
              QStringLiteral("1"));
    EXPECT_FALSE(database.InTransaction());
}

// The code is looked up by name and not written in the test. Code 17 finds nobody, and "x" is not
// even a number: both give an empty result instead of an exception.
TEST_F(OperacoesMDFe, TheDriverOfAnEmployeeCode)
{
    const QString codigo = tdb.value(
        QStringLiteral("SELECT F.CODIGO_FUNCIONARIO FROM ZELVA_RH.FUNCIONARIO F WHERE F.NOME = 'Jorge Luiz Pereira'"));
    const auto condutor = TOperacoesMDFe::buscarCondutor(codigo);
    ASSERT_TRUE(condutor);
    EXPECT_EQ(condutor->nome, QStringLiteral("Jorge Luiz Pereira"));
    EXPECT_FALSE(condutor->cpf.isEmpty());
    EXPECT_FALSE(TOperacoesMDFe::buscarCondutor(QStringLiteral("17")));
    EXPECT_FALSE(TOperacoesMDFe::buscarCondutor(QStringLiteral("x")));
}

TEST_F(OperacoesMDFe, EachAddressGetsItsOwnSevenLines)
{
    // The old addresses are deleted first, so that exactly these count. Entity 1 gets two
    // addresses of type FA and one of type FI, and the FI address must receive nothing.
    run(QStringLiteral(
        "UPDATE ZELVA_FIS.MDFE SET EMITENTE_ID_ENTIDADE = 1 WHERE ID_MDFE = 7582;"
        "UPDATE ZELVA_FIS.MDFE_DOCUMENTO SET DESTINATARIO_ID_ENTIDADE = 2 WHERE ID_MDFE_DOCUMENTO = 75821;"
        "DELETE FROM ZELVA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE IN (1, 2);"
        "INSERT INTO ZELVA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, EMAIL, TIPO_MAIL) VALUES (97581, 1, "
        "'a@emitente.invalid', 'FA');"
        "INSERT INTO ZELVA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, EMAIL, TIPO_MAIL) VALUES (97582, 1, "
        "'b@emitente.invalid', 'FA');"
        "INSERT INTO ZELVA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, EMAIL, TIPO_MAIL) VALUES (97583, 1, "
        "'financeiro@emitente.invalid', 'FI');"));
    // The CT-e's recipient: its addressee.
    run(QStringLiteral(
        "UPDATE ZELVA_FIS.CTE SET DESTINATARIO_ID_ENTIDADE = 2 WHERE ID_CTE = 7461;"
        "INSERT INTO ZELVA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, EMAIL, TIPO_MAIL) VALUES (97584, 2, "
        "'c@destinatario.invalid', 'FA');"));
    // One answer for each expected post: two addresses of the issuer and one of the recipient.
    for (int i = 0; i < 3; ++i)
        servidor.responde(QStringLiteral("/ManagerAPIWeb/mdfe/email"), "OK,");
    operacoes.enviarEmailMDFe(kChaveManifesto7582, 7582, QStringLiteral("782"));

    const auto postados = pedidos(QStringLiteral("/ManagerAPIWeb/mdfe/email"));
    ASSERT_EQ(postados.size(), 3U);
    // The order is part of the check: the issuer's addresses come before the recipient's. Entity 2
    // is addressee of both the document and the CT-e, yet its address appears once.
    const QStringList enderecos{QStringLiteral("a@emitente.invalid"), QStringLiteral("b@emitente.invalid"),
                                QStringLiteral("c@destinatario.invalid")};
    for (std::size_t i = 0; i < postados.size(); ++i) {
        const auto& campos = postados[i].campos;
        EXPECT_EQ(campos.size(), 7);
        EXPECT_EQ(campos.value(QStringLiteral("EmailDestinatario")), enderecos[qsizetype(i)]);
        EXPECT_EQ(campos.value(QStringLiteral("ChaveNota")), kChaveManifesto7582);
        EXPECT_EQ(campos.value(QStringLiteral("Assunto")),
                  QStringLiteral("Envio de Manifesto Eletrônico de Documentos Fiscais"));
        EXPECT_EQ(campos.value(QStringLiteral("AnexaPDF")), QStringLiteral("1"));
    }
    // The log line joins the server's answer, the number passed in and the address, so "OK," is
    // followed directly by "! MDFe: 782".
    EXPECT_TRUE(log.contem(QStringLiteral("OK,! MDFe: 782 ! Destinatário :c@destinatario.invalid"), CorLog::Verde))
        << log.linhas.last().first.toStdString();
}

// The XML comes in the answer itself, whereas the PDF takes two requests: the first answer is a
// link, and the link is then downloaded.
TEST_F(OperacoesMDFe, TheXmlAndTheDamdfeAreSavedUnderTheKey)
{
    QTemporaryDir pasta;
    servidor.responde(QStringLiteral("/ManagerAPIWeb/mdfe/xml"), "<mdfeProc versao=\"3.00\"/>");
    operacoes.exportarXmlMDFe(kChaveManifesto7582, pasta.path());
    QFile xml(QDir(pasta.path()).filePath(kChaveManifesto7582 + QStringLiteral(".xml")));
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    EXPECT_EQ(xml.readAll(), QByteArray("<mdfeProc versao=\"3.00\"/>"));

    servidor.responde(QStringLiteral("/ManagerAPIWeb/mdfe/imprime"),
                      QStringLiteral("https://127.0.0.1:%1/pdf/damdfe-782.pdf").arg(servidor.porta()).toUtf8());
    servidor.responde(QStringLiteral("/pdf/damdfe-782.pdf"), "%PDF-1.4 DAMDFE 782");
    // The folder is passed with its final slash here and without one to exportarXmlMDFe above. The
    // returned path is the folder, the key and ".pdf" joined as they are.
    const QString arquivo = operacoes.baixarDamdfe(kChaveManifesto7582, pasta.path() + u'/');
    EXPECT_EQ(arquivo, pasta.path() + u'/' + kChaveManifesto7582 + QStringLiteral(".pdf"));
    QFile pdf(arquivo);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_EQ(pdf.readAll(), QByteArray("%PDF-1.4 DAMDFE 782"));
    const auto imprime = pedidos(QStringLiteral("/ManagerAPIWeb/mdfe/imprime"));
    ASSERT_EQ(imprime.size(), 1U);
    EXPECT_EQ(imprime[0].consulta, QStringLiteral("ChaveNota=") + kChaveManifesto7582 + QStringLiteral("&Url=1"));
    // The account's cookie stays with the server's API.
    const auto baixado = pedidos(QStringLiteral("/pdf/damdfe-782.pdf"));
    ASSERT_EQ(baixado.size(), 1U);
    EXPECT_TRUE(baixado[0].cookie.isEmpty());

    // An answer starting with EXCEPTION must be raised and not taken for a link to download.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/mdfe/imprime"),
                      "EXCEPTION|EspdManMDFeException|MDFe não encontrado");
    EXPECT_THROW((void)operacoes.baixarDamdfe(kChaveManifesto7582, pasta.path() + u'/'), Exception);
}

// Calls TEnvioMDFe directly. Only the start of the message is compared, and after the refusal the
// same object must be able to discard again.
TEST_F(OperacoesMDFe, ADiscardTheServerRefusesSaysSo)
{
    TEnvioMDFe envio(conexao, log);
    servidor.responde(QStringLiteral("/ManagerAPIWeb/mdfe/descarta"), "EXCEPTION|EspdManMDFeException|não há lote");
    try {
        envio.descartarMDFe(kChaveManifesto7582);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_TRUE(
            QString::fromUtf8(e.what()).startsWith(QStringLiteral("Problemas ao descartar MDFe do Manager e-Doc!")));
    }
    servidor.responde(QStringLiteral("/ManagerAPIWeb/mdfe/descarta"), "OK");
    envio.descartarMDFe(kChaveManifesto7582);
    // The refused attempt is in the list too, so the last request is taken. This path names its
    // field chaveNota, with a small c, unlike the cancellation's ChaveNota.
    EXPECT_EQ(pedidos(QStringLiteral("/ManagerAPIWeb/mdfe/descarta")).back().campos.value(QStringLiteral("chaveNota")),
              kChaveManifesto7582);
}

}  // namespace
}  // namespace zelva::edoc
