/*
 * Exercises the consumer coupon operations from query to cancellation, printing and mail, with a
 * test database and a fake document server. The fixture chains the objects as the operations need
 * them: the connection and the progress log feed the senders and the modes, and these feed
 * TOperacoesNFCe. setarParametrosEDocNFCe has to run before requests are made, and again after a
 * test changes the point of sale's parameters. Each operation reports on a tape, fita, and the
 * tests compare that tape, coupon 5001's columns and the requests in their order. Opening and
 * printing files is replaced by callbacks that note the path.
 */
#include "edoc/server/OperacoesNFCe.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>

#include "edoc/server/EnvioNFe.h"
#include "edoc/server/ModosEmissao.h"
#include "edoc/server/ModosPDV.h"
#include "edoc/server/TextoSAT.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/EnvScope.h"
#include "support/FakeDocumentServer.h"
#include "support/RecordingNetLog.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

using test::FakeDocumentServer;

// Keeps the texts and drops the colour, as these tests read the tape and not the progress log.
class ProgressoOperacoes : public TLogManager {
public:
    void exibirLog(const QString& texto, CorLog) override { linhas << texto; }
    QStringList linhas;
};

// The key contains the coupon's number as 000005001. It also names the PDF that a print leaves on
// disk.
const QString kChaveNFCe = QStringLiteral("35261211222333000181650010000050011123456783");

// The demo's coupon 5001 and its point of sale, Caixa 01, on the test's
// document server.
class OperacoesNFCe : public ::testing::Test {
protected:
    // The fake server's port has to be in the parameters of company 1 before
    // setarParametrosEDocNFCe reads them. A derived fixture calls this first and then changes the
    // coupon.
    void SetUp() override
    {
        database.SetHandle(&tdb.connection());
        run(QStringLiteral("UPDATE ZELVA_PDV.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = %1"
                           " WHERE CODIGO_EMPRESA = 1;")
                .arg(servidor.porta()));
        operacoes.setarParametrosEDocNFCe(1, tcDBE, 1, oePDV);
        // Both callbacks answer true, as if a viewer or printer had taken the file, and keep the
        // path so that a test can open the file and read it.
        operacoes.abrirArquivo = [this](const QString& arquivo) {
            abertos << arquivo;
            return true;
        };
        operacoes.imprimirArquivo = [this](const QString& arquivo) {
            impressos << arquivo;
            return true;
        };
    }
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }
    void run(const QString& script) { tdb.connection().runScript(script); }
    // Reads one column or expression of coupon 5001, pasted into the SELECT as text. A NULL comes
    // back as the text "null".
    QString cupom(const char* coluna)
    {
        return tdb.value(
            QStringLiteral("SELECT %1 FROM ZELVA_PDV.CUPOM WHERE ID_CUPOM = 5001").arg(QString::fromLatin1(coluna)));
    }
    // The server's line of the coupon.
    static QByteArray linha(const char* situacao, const char* motivo, const char* cstat = "100")
    {
        // Builds protocol, key, code, text and state, then a 0, two empty fields, a date, the
        // coupon, a 1 and a second protocol. For an authorised coupon that is
        // "135260000000777|key|100|Autorizado...|AUTORIZADA|0|||16/12/2026
        // 11:16:00|5001|1|135260000000999|". A test that needs a cancellation date puts it in the
        // second of the empty fields.
        return QByteArray("135260000000777|") + kChaveNFCe.toLatin1() + '|' + cstat + '|' + motivo + '|' + situacao
               + "|0|||16/12/2026 11:16:00|5001|1|135260000000999|";
    }
    // Gives method and path together, such as "GET /ManagerAPIWeb/nfce/consulta", so a comparison
    // of the list shows both which requests went out and that no others did.
    QStringList caminhos() const
    {
        QStringList lista;
        for (const auto& p : servidor.pedidos())
            lista << QString::fromLatin1(p.metodo) + u' ' + p.caminho;
        return lista;
    }

    // The declaration order is the construction order, and several members hold references to
    // earlier ones: envio needs envioNFe, and operacoes needs conexao, envio and modos. Moving one
    // above what it uses would pass on an object not yet built.
    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    FakeDocumentServer servidor;
    test::EnvScope ca{"ZELVA_NET_CA_FILE", test::FakeHttpServer::certificateFile().toLocal8Bit()};
    ScriptedResponder responder;
    DialogResponderScope respostas{responder};
    test::RecordingNetLog netLog;
    TConexaoManager conexao;
    ProgressoOperacoes progresso;
    TEnvioNFe envioNFe{conexao, progresso};
    TEnvioNFCe envio{conexao, progresso, envioNFe};
    TModosPDV modos{conexao, progresso};
    TOperacoesNFCe operacoes{conexao, envio, modos};
    TFitaNFCe fita;
    QStringList abertos;
    QStringList impressos;
    TFormaEmissao normal{1, QStringLiteral("Normal"), QString()};
};

TEST_F(OperacoesNFCe, ThePointOfSalesAccountGoesWithEachRequest)
{
    // The group is changed in the table after SetUp has configured the connection, so the
    // parameters must be loaded again for it to reach the cookie.
    run(QStringLiteral("UPDATE ZELVA_PDV.PARAMETROS SET EDOC_GRUPO = 'caixas' WHERE CODIGO_EMPRESA = 1;"));
    operacoes.setarParametrosEDocNFCe(1, tcDBE, 1, oeThreadEnvio);
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfce/modo"), "Modo=Normal");
    EXPECT_TRUE(operacoes.verificarManagerAtivoNFCe());
    const auto pedidos = servidor.pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    // The cookie is compared whole, since it carries the account in a fixed order: CNPJ, group,
    // user, password.
    EXPECT_EQ(pedidos[0].cookie,
              QByteArray("ManagerAPIWeb=cnpj=11222333000181&grupo=caixas&usuario=demo&senha=demo-edoc;"));
    // The origin given with the parameters is handed on to the sender, which the operations hold
    // by reference.
    EXPECT_EQ(envio.fOrigemEnvioNota, oeThreadEnvio);
    EXPECT_FALSE(netLog.lines.join(u'\n').contains(QStringLiteral("demo-edoc"))) << "the password is masked in the log";

    // An exception from the server means "not active" here: the check returns false and does not
    // raise.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfce/modo"), "EXCEPTION|EspdManException|Fora do ar");
    EXPECT_FALSE(operacoes.verificarManagerAtivoNFCe());
}

// With tcBDE the address comes from another account than the point of sale's, so the URL is no
// longer the fake server's. The test makes no request and looks at the configured values alone.
TEST_F(OperacoesNFCe, OnTheErpsConnectionTheCompanysOwnAccountIsTaken)
{
    operacoes.setarParametrosEDocNFCe(1, tcBDE, 1, oeGerenciadoreDOC);
    EXPECT_EQ(operacoes.FtipoConexao, tcBDE);
    EXPECT_TRUE(conexao.ServerURL().contains(QStringLiteral("edoc.demo.invalid"))) << conexao.ServerURL().toStdString();
    EXPECT_EQ(envio.fOrigemEnvioNota, oeGerenciadoreDOC);
}

TEST_F(OperacoesNFCe, AQueryTellsTheAuthoritysAnswerOnTheTape)
{
    // The state word is shortened to its letter, AUTORIZADA to "A", and the "NF-e" in the
    // authority's text reads "NFCe" on the tape.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfce/consulta"), linha("AUTORIZADA", "Autorizado o uso da NF-e"));
    const TRetornoManager r = operacoes.ConsultarNFCe(5001, kChaveNFCe, &fita, teNFCE);
    EXPECT_EQ(r.situacao, QStringLiteral("A"));
    // The whole tape is compared, so a missing separator, another indentation or an additional
    // line fails the test.
    EXPECT_EQ(
        fita.linhas,
        (QStringList{QStringLiteral("   ----------------------------------------"),
                     QStringLiteral("   Consultando NFCe..."), QStringLiteral("      Aguardando retorno da SEFAZ..."),
                     QStringLiteral("      Autorizado o uso da NFCe"), QStringLiteral("   Término da Consulta."),
                     QStringLiteral("   ----------------------------------------")}));
    EXPECT_EQ(cupom("SITUACAO"), QStringLiteral("D")) << "a query changes nothing";
}

TEST_F(OperacoesNFCe, AMissingParameterIsNamedInItsOrderAndNothingOfTheAccountStays)
{
    // The first case clears host and password together and expects the host's message, which shows
    // that the host is checked before the password. The others clear a single column.
    const struct {
        const char* atribuicao;
        const char* erro;
    } casos[] = {
        {"EDOC_HOST = NULL, EDOC_SENHA = NULL", "Atenção! Host não configurado!"},
        {"EDOC_PORTA = NULL", "Atenção! Porta não configurada!"},
        {"EDOC_GRUPO = NULL", "Atenção! Grupo não configurado!"},
        {"EDOC_USUARIO = NULL", "Atenção! Usuario não configurado!"},
        {"EDOC_SENHA = NULL", "Atenção! Senha não configurada!"},
        {"EDOC_DELIMITADOR = NULL", "Atenção! Delimitador não configurado!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.erro);
        // Fills the row completely before each case, or the columns cleared by the case before
        // would still be NULL and raise the wrong message.
        run(QStringLiteral("UPDATE ZELVA_PDV.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = %1,"
                           " EDOC_GRUPO = 'matriz', EDOC_USUARIO = 'demo', EDOC_SENHA = 'demo-edoc',"
                           " EDOC_DELIMITADOR = '|' WHERE CODIGO_EMPRESA = 1;")
                .arg(servidor.porta()));
        run(QStringLiteral("UPDATE ZELVA_PDV.PARAMETROS SET %1 WHERE CODIGO_EMPRESA = 1;")
                .arg(QString::fromLatin1(c.atribuicao)));
        try {
            operacoes.setarParametrosEDocNFCe(1, tcDBE, 1, oePDV);
            ADD_FAILURE() << "accepted";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.erro));
        }
        // SetUp had configured a working address, so an empty URL proves that the failed call
        // removed the earlier account and did not simply leave it.
        EXPECT_TRUE(conexao.ServerURL().isEmpty());
    }
    // A company without the point of sale's parameters changes nothing.
    run(QStringLiteral("UPDATE ZELVA_PDV.PARAMETROS SET EDOC_DELIMITADOR = '|' WHERE CODIGO_EMPRESA = 1;"));
    // Only the delimiter was still NULL after the last case, so restoring that one column is
    // enough for this call to succeed.
    operacoes.setarParametrosEDocNFCe(1, tcDBE, 1, oePDV);
    const QString url = conexao.ServerURL();
    // Company 77 has no row. The call neither raises nor touches the URL, and the origin stays
    // oePDV although another one was passed.
    operacoes.setarParametrosEDocNFCe(77, tcDBE, 0, oeGerenciadoreDOC);
    EXPECT_EQ(conexao.ServerURL(), url);
    EXPECT_EQ(envio.fOrigemEnvioNota, oePDV);
}

// An old entry is put in first, to show that the list is replaced and not extended.
TEST_F(OperacoesNFCe, TheContingencyReasonsFillTheComboNoneChosen)
{
    QComboBox combo;
    combo.addItem(QStringLiteral("antigo"));
    combo.setCurrentIndex(0);
    operacoes.CarregarMotivosContingenciaNFCe(combo);
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("Falha de comunicação com a SEFAZ"));
    EXPECT_EQ(combo.itemText(1), QStringLiteral("SEFAZ fora do ar"));
    // A QComboBox selects the first item added to an empty list by itself, so having none chosen
    // takes an explicit reset after filling.
    EXPECT_EQ(combo.currentIndex(), -1);
}

TEST(ValidarStatusNFCe, TheLabelsAndTheModeAreCutFromTheirMarkers)
{
    // The values end differently in the answer, with a bar, a semicolon or just a line end, and
    // none of these may stay in the field: "Homologação|" becomes "Homologação".
    const TStatusNFCe s = ValidarStatusNFCe(
        QStringLiteral("[Status]\r\nAMBIENTE=Homologação|\r\nMODOATUAL=Normal;\r\nSCAN=Sit=Inativo\r\n"
                       "NORMAL=Sit=Em operação|\r\n[Estatística]\r\nEnviadas=3"));
    EXPECT_EQ(s.Ambiente, QStringLiteral("Homologação"));
    EXPECT_EQ(s.SitScan, QStringLiteral("Inativo"));
    EXPECT_EQ(s.SitSefaz, QStringLiteral("Em operação"));

    // The mode word ends where the authority's label starts.
    const struct {
        const char* modo;
        int codigo;
    } modos[] = {{"Normal", 0}, {"FSDA", 1}, {"FS", 1}, {"DPEC", 2}, {"SCAN", 3}, {"SVCAN", 7}};
    // FS and FSDA share code 1, so the longer word must not be cut or mistaken. The 7 expected for
    // SVCAN is also the second argument of the call, while the other modes keep their own codes
    // whatever is passed there.
    for (const auto& m : modos) {
        const QString resposta =
            QStringLiteral("AMBIENTE=Produção MODOATUAL=%1; NORMAL=Sit=Ok").arg(QString::fromLatin1(m.modo));
        EXPECT_EQ(ValidarStatusNFCe(resposta, 7).Modo, m.codigo) << m.modo;
    }
    // Without the scan and authority markers the environment still comes.
    const TStatusNFCe curto = ValidarStatusNFCe(QStringLiteral("AMBIENTE=Produção\r\nMODOATUAL=Normal"));
    EXPECT_EQ(curto.Ambiente, QStringLiteral("Produção"));
    // A marker that is missing leaves its field empty. It must not raise or take text from a
    // neighbouring field.
    EXPECT_TRUE(curto.SitScan.isEmpty());
    EXPECT_TRUE(curto.SitSefaz.isEmpty());
}

// The tape gets a title and then the answer itself, indented. The returned structure holds the
// parsed values.
TEST_F(OperacoesNFCe, TheStatusIsAskedAndItsAnswerGoesToTheTape)
{
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfce/status"),
                      "AMBIENTE=Homologação MODOATUAL=Normal SCAN=Sit=Inativo NORMAL=Sit=Ativo [Estatística]");
    const TStatusNFCe s = operacoes.ConsultarStatusNFCe(&fita);
    EXPECT_EQ(s.SitSefaz, QStringLiteral("Ativo"));
    EXPECT_EQ(fita.linhas.value(0), QStringLiteral("   Consultando Status do Serviço..."));
    EXPECT_TRUE(fita.linhas.value(1).startsWith(QStringLiteral("      AMBIENTE=Homologação")));
    // An HTTP status of 503 raises, so a body that is no status report is not parsed as one.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfce/status"), "indisponível", 503);
    EXPECT_THROW((void)operacoes.ConsultarStatusNFCe(&fita), Exception);
}

// Three answers are used up in turn: the query finds the coupon still in processing, the resolve
// is posted, and a second query brings the authorisation. Both queries use the same path, so the
// order in which they are queued matters.
TEST_F(OperacoesNFCe, ACouponInProcessingIsResolvedToItsAuthorisation)
{
    run(QStringLiteral("UPDATE ZELVA_PDV.CUPOM SET SITUACAO = 'P' WHERE ID_CUPOM = 5001;"));
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfce/consulta"),
                      linha("RECEBIDA", "Lote em processamento", "105"));
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfce/resolve"), "Resolução concluída");
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfce/consulta"), linha("AUTORIZADA", "Autorizado o uso da NF-e"));
    // The server's text is returned without its accents, "Resolução concluída" as "Resolucao
    // concluida".
    EXPECT_EQ(operacoes.ResolverNFCe(5001, kChaveNFCe, &fita, teNFCE), QStringLiteral("Resolucao concluida"));
    EXPECT_EQ(cupom("SITUACAO"), QStringLiteral("A"));
    // The protocol is the first field of the second query's line. The resolve answer carries none.
    EXPECT_EQ(cupom("NUMERO_PROTOCOLO"), QStringLiteral("135260000000777"));
    const auto pedidos = servidor.pedidos();
    ASSERT_EQ(pedidos.size(), 3u);
    EXPECT_EQ(pedidos[1].corpo, QByteArray("chaveNota=") + kChaveNFCe.toLatin1());
    EXPECT_TRUE(fita.linhas.contains(QStringLiteral("   Autorizado o uso da NFCe")));
    EXPECT_EQ(fita.linhas.last(), QStringLiteral("   ----------------------------------------"));
    // The stored log equals the complete tape, closing separator included, so it must be saved
    // after the last line is written.
    EXPECT_EQ(cupom("LOG_OPERACAO_VENDA"), fita.texto());
}

// The coupon is queried first in any case. Then its own state, 'A', stops the resolve, and the
// result is empty: the single request shows that nothing was posted.
TEST_F(OperacoesNFCe, OnlyACouponStillOnItsWayIsResolved)
{
    run(QStringLiteral("UPDATE ZELVA_PDV.CUPOM SET SITUACAO = 'A' WHERE ID_CUPOM = 5001;"));
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfce/consulta"), linha("AUTORIZADA", "Autorizado o uso da NF-e"));
    EXPECT_TRUE(operacoes.ResolverNFCe(5001, kChaveNFCe, &fita, teNFCE).isEmpty());
    EXPECT_TRUE(
        fita.linhas.contains(QStringLiteral("   Somente os Cupons com a situação em: Processamento, "
                                            "Registrado, Enviado ou Recebido podem ser resolvidos!")));
    EXPECT_EQ(caminhos(), QStringList{QStringLiteral("GET /ManagerAPIWeb/nfce/consulta")});
    EXPECT_EQ(cupom("SITUACAO"), QStringLiteral("A"));
}

TEST_F(OperacoesNFCe, AFailedResolveDiscardsTheCouponUnlessTheServerKeepsIt)
{
    // The exception's class name decides: a general failure leads to a discard at the server, a
    // note not found does not, and a stand-by sets exceptionStandBy instead.
    const struct {
        QByteArray erro;
        bool descarta;
        bool standBy;
    } casos[] = {
        {"EXCEPTION|EspdManNFCeException|Falha ao resolver", true, false},
        {"EXCEPTION|EspdManNFCeHandleNotFoundException|Nota não encontrada", false, false},
        {"EXCEPTION|EspdManNFCeStandByException|Em stand-by", false, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.erro.toStdString());
        run(QStringLiteral("UPDATE ZELVA_PDV.CUPOM SET SITUACAO = 'P' WHERE ID_CUPOM = 5001;"));
        // The fake server keeps its requests from one case to the next, so they are counted from
        // here and not from zero.
        const std::size_t antes = servidor.pedidos().size();
        servidor.responde(QStringLiteral("/ManagerAPIWeb/nfce/consulta"), linha("ENVIADA", "Enviada"));
        servidor.responde(QStringLiteral("/ManagerAPIWeb/nfce/resolve"), c.erro);
        (void)operacoes.ResolverNFCe(5001, kChaveNFCe, &fita, teNFCE);
        // In all three cases the coupon itself ends in 'D', whether or not a discard was posted.
        EXPECT_EQ(cupom("SITUACAO"), QStringLiteral("D"));
        EXPECT_EQ(envio.exceptionStandBy, c.standBy);
        const auto pedidos = servidor.pedidos();
        // Query and resolve make two requests, so a discard is at least the third: in the first
        // case antes is 0 and the list must be longer than 2. The size is tested before back() is
        // compared.
        const bool descartou = pedidos.size() > antes + 2 && pedidos.back().caminho == u"/ManagerAPIWeb/nfce/descarta";
        EXPECT_EQ(descartou, c.descarta);
    }
}

// The query settles it: the coupon is already authorised, so the call returns true, writes 'A' and
// sends nothing. A second sending would repeat a document the authority already has.
TEST_F(OperacoesNFCe, AResendOfACouponTheAuthorityAuthorisedUpdatesItWithoutSending)
{
    run(QStringLiteral("UPDATE ZELVA_PDV.CUPOM SET SITUACAO = 'P' WHERE ID_CUPOM = 5001;"));
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfce/consulta"), linha("AUTORIZADA", "Autorizado o uso da NF-e"));
    EXPECT_TRUE(operacoes.ReenviarNFCe(5001, &fita, normal, QStringLiteral("CAIXA1"), teNFCE, 0));
    EXPECT_EQ(cupom("SITUACAO"), QStringLiteral("A"));
    EXPECT_EQ(caminhos(), QStringList{QStringLiteral("GET /ManagerAPIWeb/nfce/consulta")});
    EXPECT_TRUE(fita.linhas.contains(QStringLiteral("   Atualização realizada!")));
}

TEST_F(OperacoesNFCe, AResendOfACouponTheAuthorityCancelledMarksItCancelled)
{
    run(QStringLiteral("UPDATE ZELVA_PDV.CUPOM SET SITUACAO = 'A' WHERE ID_CUPOM = 5001;"));
    QByteArray cancelada = linha("CANCELADA", "Cancelamento homologado", "135");
    // Puts a cancellation date into the second of the two empty fields: "|0|||16/12/2026" becomes
    // "|0||16/12/2026 12:00:00|16/12/2026". The date of issue after it stays where it was.
    cancelada.replace("|0|||16/12/2026", "|0||16/12/2026 12:00:00|16/12/2026");
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfce/consulta"), cancelada);
    // False, since the coupon is not a valid sale, though the row is brought up to date.
    EXPECT_FALSE(operacoes.ReenviarNFCe(5001, &fita, normal, QStringLiteral("CAIXA1"), teNFCE, 0));
    EXPECT_EQ(cupom("SITUACAO"), QStringLiteral("C"));
    // A resend has no reason typed by a user, so a fixed text is stored, with the user name passed
    // to the call and the date from the server's line.
    EXPECT_EQ(cupom("CANCELAMENTO_MOTIVO"), QStringLiteral("Cancelamento da NFCe"));
    EXPECT_EQ(cupom("CANCELAMENTO_USER"), QStringLiteral("CAIXA1"));
    EXPECT_EQ(cupom("TO_CHAR(CANCELAMENTO_DATA, 'DD/MM/YYYY HH24:MI')"), QStringLiteral("16/12/2026 12:00"));
    EXPECT_EQ(cupom("SITUACAO_WS_OFFLINE"), QStringLiteral("P"));
}

TEST_F(OperacoesNFCe, ACouponTheServerNeverSawIsSentAgainUnlessItWasIgnored)
{
    run(QStringLiteral("UPDATE ZELVA_PDV.CUPOM SET SITUACAO = 'P' WHERE ID_CUPOM = 5001;"));
    // A not-found exception is an answer here and not a failure: it means that the coupon may be
    // sent. No answer is queued for the sending, so the fake server's own reply leads to the
    // authorisation.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfce/consulta"),
                      "EXCEPTION|EspdManNFeHandleNotFoundException|Nenhuma nota encontrada para o filtro");
    EXPECT_TRUE(operacoes.ReenviarNFCe(5001, &fita, normal, QStringLiteral("CAIXA1"), teNFCE, 0));
    EXPECT_EQ(cupom("SITUACAO"), QStringLiteral("A"));
    EXPECT_TRUE(caminhos().contains(QStringLiteral("POST /ManagerAPIWeb/nfce/envia")));

    // The same situation for an ignored coupon, state 'I'. An empty answer also counts as not
    // found, and the coupon is then annulled as 'B' instead of being sent.
    run(
        QStringLiteral("UPDATE ZELVA_PDV.CUPOM SET SITUACAO = 'I', SITUACAO_CUPOM_IGNORADO = 'N'"
                       " WHERE ID_CUPOM = 5001;"));
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfce/consulta"), "");
    const std::size_t antes = servidor.pedidos().size();
    EXPECT_FALSE(operacoes.ReenviarNFCe(5001, &fita, normal, QStringLiteral("CAIXA1"), teNFCE, 0));
    EXPECT_EQ(cupom("SITUACAO"), QStringLiteral("B"));
    // The one additional request is the query itself.
    EXPECT_EQ(servidor.pedidos().size(), antes + 1) << "nothing sent";
    EXPECT_EQ(fita.linhas.last(), QStringLiteral("   Documento Não encontrado. Cupom foi ANULADA"));
}

// The resolve answers that the date of issue is too late, and the following queries still say
// REGISTRADA. Waiting longer would not change that, so the offline mark goes from 1 to 0 and the
// resend returns false.
TEST_F(OperacoesNFCe, AResolveThatStillWaitsClearsTheOfflineWatchOfALateCoupon)
{
    run(
        QStringLiteral("UPDATE ZELVA_PDV.CUPOM SET SITUACAO = 'P', RESOLVER_CONTINGENCIA_OFFLINE = 1"
                       " WHERE ID_CUPOM = 5001;"));
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfce/consulta"), linha("REGISTRADA", "Registrada"));
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfce/resolve"), "Rejeicao: Data-Hora de Emissao atrasada");
    // Queues three answers with the coupon unchanged, so that repeated queries after the resolve
    // do not find an authorisation.
    for (int vez = 0; vez < 3; ++vez)
        servidor.responde(QStringLiteral("/ManagerAPIWeb/nfce/consulta"), linha("REGISTRADA", "Registrada"));
    EXPECT_FALSE(operacoes.ReenviarNFCe(5001, &fita, normal, QStringLiteral("CAIXA1"), teNFCE, 1));
    EXPECT_EQ(cupom("RESOLVER_CONTINGENCIA_OFFLINE"), QStringLiteral("0"));

    run(QStringLiteral("UPDATE ZELVA_PDV.CUPOM SET RESOLVER_CONTINGENCIA_OFFLINE = 1 WHERE ID_CUPOM = 5001;"));
    // The counterpart, called directly: a rejection for another cause must leave the mark at 1.
    operacoes.TratarRejeicaoManagerNFCe(QStringLiteral("Rejeição: CPF inválido"), 5001);
    EXPECT_EQ(cupom("RESOLVER_CONTINGENCIA_OFFLINE"), QStringLiteral("1"));
}

TEST_F(OperacoesNFCe, TheSendDiscardsARefusedCouponAndPrintsAnAuthorisedOne)
{
    // Sending is answered by the fake server itself, and the query that follows reports the
    // rejection. The coupon is then discarded at the server and set to 'D'.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfce/consulta"),
                      linha("REJEITADA", "Rejeição: CPF inválido", "237"));
    EXPECT_FALSE(operacoes.EnviarNFCe(5001, &fita, normal, teNFCE));
    EXPECT_EQ(cupom("SITUACAO"), QStringLiteral("D"));
    EXPECT_TRUE(caminhos().contains(QStringLiteral("POST /ManagerAPIWeb/nfce/descarta")));
    EXPECT_TRUE(fita.linhas.contains(QStringLiteral("      Descartando NFCe...")));
    EXPECT_TRUE(cupom("TXT2").contains(QStringLiteral("TPAMB_B24=2"))) << "the company's environment";

    // Caixa 01 printing its coupons from a PDF link: the first copy after
    // the authorisation.
    run(QStringLiteral("UPDATE ZELVA_PDV.PDV SET FORMA_IMPRESSAO = 'L' WHERE SEQUENCIAL_PDV = 1;"));
    // The printing form was changed in the table, so the parameters are loaded again before it can
    // take effect.
    operacoes.setarParametrosEDocNFCe(1, tcDBE, 1, oePDV);
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfce/imprime"),
                      QStringLiteral("https://127.0.0.1:%1/ManagerAPIWeb/pdf/5001.pdf").arg(servidor.porta()).toUtf8());
    servidor.responde(QStringLiteral("/ManagerAPIWeb/pdf/5001.pdf"), "%PDF-1.4 cupom");
    // This time no query answer is queued, and the fake server's own reply authorises the coupon.
    // Printing then takes the link and downloads the PDF.
    EXPECT_TRUE(operacoes.EnviarNFCe(5001, &fita, normal, teNFCE));
    EXPECT_EQ(impressos.size(), 1);
    // The download is the last request, so the print request is the one before it. A first copy
    // carries no TextoLivre, whereas a reprint sends "SEGUNDA VIA" there.
    EXPECT_FALSE(servidor.pedidos()[servidor.pedidos().size() - 2].alvo.contains("TextoLivre"));
}

// Coupon 5001 authorised on Caixa 01.
class CancelamentoNFCe : public OperacoesNFCe {
protected:
    void SetUp() override
    {
        // The common set-up has to come first, as it connects the database that the script below
        // changes.
        OperacoesNFCe::SetUp();
        // RECEBIMENTO_ENVIADO starts at 1 so that a cancellation shows as a change to 0 and a
        // refused one as a 1 that stayed.
        run(
            QStringLiteral("UPDATE ZELVA_PDV.CUPOM SET SITUACAO = 'A', NUMERO_PROTOCOLO = '135260000000777'"
                           " WHERE ID_CUPOM = 5001;"
                           "UPDATE ZELVA_PDV.CUPOM_RECEBIMENTO SET RECEBIMENTO_ENVIADO = 1 WHERE ID_CUPOM = 5001;"
                           "INSERT INTO ZELVA_PDV.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO, DESCRICAO, CODIGO_SEFAZ,"
                           " TIPO_PAGAMENTO) VALUES (5, 'Crédito Loja', '05', 5);"));
    }
    // The default reason contains an ampersand, to check that it survives both the form post and
    // the SQL.
    void cancelar(const QString& justificativa = QStringLiteral("Cliente desistiu da compra & pediu o estorno"))
    {
        operacoes.CancelarNFCe(5001, kChaveNFCe, justificativa, &fita, QStringLiteral("CAIXA1"), teNFCE);
    }
};

// The cancellation answer alone does not finish the matter: a query follows and confirms the
// state. The row then gets reason, user, date and protocol together.
TEST_F(CancelamentoNFCe, TheAuthorityConfirmsAndTheCouponIsCancelledWithItsProtocol)
{
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfce/cancela"), "135260000000999|135|Evento registrado");
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfce/consulta"), linha("CANCELADA", "Cancelamento homologado"));
    cancelar();
    EXPECT_EQ(cupom("SITUACAO"), QStringLiteral("C"));
    EXPECT_EQ(cupom("CANCELAMENTO_PROTOCOLO"), QStringLiteral("135260000000999"));
    EXPECT_EQ(cupom("CANCELAMENTO_MOTIVO"), QStringLiteral("Cliente desistiu da compra & pediu o estorno"));
    EXPECT_EQ(cupom("CANCELAMENTO_USER"), QStringLiteral("CAIXA1"));
    EXPECT_NE(cupom("CANCELAMENTO_DATA"), QStringLiteral("null"));
    // The receipt is marked as not sent again, in the same operation that cancels its coupon.
    EXPECT_EQ(tdb.value(QStringLiteral("SELECT RECEBIMENTO_ENVIADO FROM ZELVA_PDV.CUPOM_RECEBIMENTO"
                                       " WHERE ID_CUPOM = 5001")),
              QStringLiteral("0"));
    const auto pedidos = servidor.pedidos();
    ASSERT_FALSE(pedidos.empty());
    EXPECT_EQ(pedidos[0].campos.value(QStringLiteral("ChaveNota")), kChaveNFCe);
    EXPECT_EQ(pedidos[0].campos.value(QStringLiteral("Justificativa")),
              QStringLiteral("Cliente desistiu da compra & pediu o estorno"));
    EXPECT_EQ(pedidos[0].campos.value(QStringLiteral("CNPJ")), QStringLiteral("11222333000181"));
    EXPECT_EQ(pedidos[0].campos.value(QStringLiteral("Grupo")), QStringLiteral("matriz"));
    EXPECT_TRUE(fita.linhas.contains(QStringLiteral("      Evento Registrado e Vinculado a NFCe!")));
    EXPECT_FALSE(database.InTransaction());
}

// The protocol field is empty and the query still says AUTORIZADA, so the work is rolled back. The
// call does not raise: the refusal appears on the tape alone.
TEST_F(CancelamentoNFCe, WithoutTheAuthoritysConfirmationNothingStays)
{
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfce/cancela"), "|539|Rejeição: prazo de cancelamento superado");
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfce/consulta"), linha("AUTORIZADA", "Autorizado o uso da NF-e"));
    cancelar();
    EXPECT_EQ(cupom("SITUACAO"), QStringLiteral("A"));
    EXPECT_EQ(cupom("CANCELAMENTO_MOTIVO"), QStringLiteral("null"));
    EXPECT_EQ(tdb.value(QStringLiteral("SELECT RECEBIMENTO_ENVIADO FROM ZELVA_PDV.CUPOM_RECEBIMENTO"
                                       " WHERE ID_CUPOM = 5001")),
              QStringLiteral("1"));
    EXPECT_TRUE(fita.linhas.contains(QStringLiteral("      Rejeição: prazo de cancelamento superado")));
    EXPECT_FALSE(database.InTransaction());
}

TEST_F(CancelamentoNFCe, ACouponOfAClosedCashIsRefusedAndStaysAuthorised)
{
    // A closing of the same point of sale on the coupon's day blocks the cancellation before any
    // request is made.
    run(
        QStringLiteral("INSERT INTO ZELVA_PDV.FECHAMENTO (ID_FECHAMENTO, SEQUENCIAL_PDV, DATA_FECHAMENTO)"
                       " VALUES (5002, 1, TO_DATE('16/12/2026 22:00', 'DD/MM/YYYY HH24:MI'));"));
    responder.expectMessage(
        QStringLiteral("Ocorreu um erro durante o cancelamento do Cupom! Fechamento de caixa já "
                       "realizado."));
    // The message box has already told the user what happened, and the caller gets an EAbort as
    // the sign that the operation was given up.
    EXPECT_THROW(cancelar(), EAbort);
    EXPECT_EQ(cupom("SITUACAO"), QStringLiteral("A"));
    EXPECT_TRUE(servidor.pedidos().empty());
    EXPECT_TRUE(fita.linhas.contains(QStringLiteral("   Fechamento de caixa já realizado.")));

    // Another point of sale's closing is none of this cash's.
    run(QStringLiteral("UPDATE ZELVA_PDV.FECHAMENTO SET SEQUENCIAL_PDV = 2 WHERE ID_FECHAMENTO = 5002;"));
    // The closing now belongs to point of sale 2, so the same call goes through for the coupon of
    // point of sale 1.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfce/cancela"), "135260000000999|135|Evento registrado");
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfce/consulta"), linha("CANCELADA", "Cancelamento homologado"));
    cancelar();
    EXPECT_EQ(cupom("SITUACAO"), QStringLiteral("C"));
}

// A wrong state is handled more mildly than a closed cash: the box appears and the call returns
// without an exception, and the tape still gets its closing separator.
TEST_F(CancelamentoNFCe, ACouponOnlyInProcessIsRefusedAndNothingChanges)
{
    run(QStringLiteral("UPDATE ZELVA_PDV.CUPOM SET SITUACAO = 'P' WHERE ID_CUPOM = 5001;"));
    responder.expectMessage(
        QStringLiteral("Atenção! Somente é permitido cancelar uma nota fiscal de consumidor "
                       "eletrônica na situação \"Autorizada\"!"));
    cancelar();
    EXPECT_EQ(cupom("SITUACAO"), QStringLiteral("P"));
    EXPECT_TRUE(servidor.pedidos().empty());
    EXPECT_EQ(fita.linhas.last(), QStringLiteral("   ----------------------------------------"));
}

// The box joins the exception's class and text with a space, leaving out the leading EXCEPTION.
// The coupon must still be 'A' after it.
TEST_F(CancelamentoNFCe, AServerExceptionIsShownAfterTheRollback)
{
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfce/cancela"), "EXCEPTION|EspdManException|Sem certificado");
    responder.expectMessage(
        QStringLiteral("Ocorreu um erro durante o cancelamento do Cupom! EspdManException Sem certificado"));
    EXPECT_THROW(cancelar(), EAbort);
    EXPECT_EQ(cupom("SITUACAO"), QStringLiteral("A"));
}

TEST_F(OperacoesNFCe, ADiscardTheServerRefusesIsRaisedNamingTheDiscard)
{
    // The raised message puts the name of the failed step before the server's class and text, so
    // the caller can tell a failed discard from a failed sending.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfce/descarta"), "EXCEPTION|EspdManException|Nota autorizada");
    try {
        operacoes.DescartarNFCe(5001, kChaveNFCe, &fita, teNFCE);
        ADD_FAILURE() << "accepted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Problemas ao descartar no Manager e-Doc! EspdManException Nota autorizada"));
    }
    // The document type chooses both the path and the word on the tape: TeNFE posts to nfe and not
    // to nfce.
    operacoes.DescartarNFCe(5001, kChaveNFCe, &fita, TeNFE);
    EXPECT_EQ(servidor.pedidos().back().caminho, QStringLiteral("/ManagerAPIWeb/nfe/descarta"));
    EXPECT_TRUE(fita.linhas.contains(QStringLiteral("      Descartando NFe...")));
}

TEST_F(OperacoesNFCe, AVoidedRangeIsPostedAndItsAnswerRead)
{
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfce/inutiliza"),
                      "135260000001234|102|Inutilização de número homologado");
    // With the fifth argument false, the answer is returned in its three parts, protocol, code and
    // text, and nothing is raised.
    const TRetornoManager r = operacoes.InutilizarNFCe(QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("12"),
                                                       QStringLiteral("Falha no sistema"), false, teNFCE);
    EXPECT_EQ(r.protocolo, QStringLiteral("135260000001234"));
    EXPECT_EQ(r.codigoRetorno, QStringLiteral("102"));
    EXPECT_EQ(r.descricaoRetorno, QStringLiteral("Inutilização de número homologado"));
    const auto campos = servidor.pedidos().back().campos;
    // The year goes out with two digits. The test checks the length and not the value, so it does
    // not depend on the day it runs.
    EXPECT_EQ(campos.value(QStringLiteral("Ano")).size(), 2);
    EXPECT_EQ(campos.value(QStringLiteral("NFIni")), QStringLiteral("10"));
    EXPECT_EQ(campos.value(QStringLiteral("NFFin")), QStringLiteral("12"));
    EXPECT_EQ(campos.value(QStringLiteral("CNPJ")), QStringLiteral("11222333000181"));
    EXPECT_EQ(campos.value(QStringLiteral("Justificativa")), QStringLiteral("Falha no sistema"));

    // Shown, the authority's "102" reaches the caller raised with its text.
    const struct {
        QByteArray resposta;
        const char* texto;
    } casos[] = {
        {"135260000001234|102|Inutilização de número homologado", "Inutilização de número homologado"},
        {"|241|Rejeicao: Um numero da faixa ja foi utilizado", "Rejeicao: Um numero da faixa ja foi utilizado"},
        {"EXCEPTION|EspdManException|Série inválida", "Série inválida"},
    };
    // With the argument true, all three answers raise, the successful 102 too, and the message is
    // the last field alone. The exception's class name is left out here, unlike in a discard.
    for (const auto& c : casos) {
        servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/inutiliza"), c.resposta);
        try {
            (void)operacoes.InutilizarNFCe(QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("12"),
                                           QStringLiteral("Falha"), true, TeNFE);
            ADD_FAILURE() << "accepted " << c.resposta.toStdString();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.texto));
        }
    }
}

TEST_F(OperacoesNFCe, APrintFollowsThePointOfSalesPrintingForm)
{
    const QString base = QStringLiteral("https://127.0.0.1:%1").arg(servidor.porta());
    const QByteArray link =
        (base + QStringLiteral("/ManagerAPIWeb/pdf/") + kChaveNFCe + QStringLiteral(".pdf")).toUtf8();
    const QString pdf = QStringLiteral("/ManagerAPIWeb/pdf/") + kChaveNFCe + QStringLiteral(".pdf");

    // Caixa 01 prints at the server, on its printer: the server prints the
    // first copy from the document itself.
    EXPECT_TRUE(operacoes.ImprimirNFe_NFCeManagerEdoc(QStringLiteral("5001"), kChaveNFCe, teNFCE, QStringLiteral("I"))
                    .isEmpty());
    // The call above, made with "I", returned an empty text and sent nothing, as in this printing
    // form the first copy is the server's own work.
    EXPECT_TRUE(servidor.pedidos().empty());
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfce/imprime"), "Impresso");
    operacoes.ImprimirNFCe(kChaveNFCe, &fita);
    // The whole request target is compared: the printer's name is escaped, its spaces as %20, and
    // the reprint is marked SEGUNDA VIA.
    EXPECT_EQ(servidor.pedidos().back().alvo,
              "/ManagerAPIWeb/nfce/imprime?ChaveNota=" + kChaveNFCe.toLatin1()
                  + "&Url=0&ModoImpressao=impressora&Impressora=Bematech%20Caixa%2001&quantidade=1"
                    "&TextoLivre=SEGUNDA%20VIA");

    // A PDF link printed here.
    run(QStringLiteral("UPDATE ZELVA_PDV.PDV SET FORMA_IMPRESSAO = 'L' WHERE SEQUENCIAL_PDV = 1;"));
    // The form 'L' is read from the table when the parameters are set, so without this call the
    // printer form would still be in use.
    operacoes.setarParametrosEDocNFCe(1, tcDBE, 1, oePDV);
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfce/imprime"), link);
    servidor.responde(pdf, "%PDF-1.4 segunda via");
    operacoes.ImprimirNFCe(kChaveNFCe, &fita);
    ASSERT_EQ(impressos.size(), 1);
    // The file is saved under the key and then handed to the printing callback. It is opened here
    // to prove that the downloaded bytes were on disk.
    EXPECT_TRUE(impressos[0].endsWith(kChaveNFCe + QStringLiteral(".pdf")));
    QFile impresso(impressos[0]);
    ASSERT_TRUE(impresso.open(QIODevice::ReadOnly));
    EXPECT_EQ(impresso.readAll(), QByteArray("%PDF-1.4 segunda via"));
    const auto pedidos = servidor.pedidos();
    // The PDF download comes last, so the print request is the second from the end. Its parameter
    // is a lower-case url=1, whereas the printer form sends Url=0.
    EXPECT_TRUE(pedidos[pedidos.size() - 2].alvo.endsWith("&url=1&TextoLivre=SEGUNDA%20VIA"));
    EXPECT_TRUE(pedidos.back().cookie.isEmpty()) << "the account's cookie goes to the server alone";

    // The server's print manager.
    run(QStringLiteral("UPDATE ZELVA_PDV.PDV SET FORMA_IMPRESSAO = 'P' WHERE SEQUENCIAL_PDV = 1;"));
    operacoes.setarParametrosEDocNFCe(1, tcDBE, 1, oePDV);
    servidor.responde(QStringLiteral("/ManagerAPIWeb/printmanager"), "OK");
    // With form 'P' the request goes to another path, and the server's answer is returned as it
    // is.
    EXPECT_EQ(operacoes.ImprimirNFe_NFCeManagerEdoc(QString(), kChaveNFCe, teNFCE, QStringLiteral("R")),
              QStringLiteral("OK"));
    EXPECT_EQ(servidor.pedidos().back().corpo,
              "chave=" + kChaveNFCe.toLatin1() + "&Visao=TspdNFCe&sincronizadopm=0&cnpj=11222333000181&grupo=matriz");

    // The preview takes the NF-e's PDF and opens it.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/imprime"), link);
    servidor.responde(pdf, "%PDF-1.4 danfe");
    // The preview opens its file and does not print it: abertos grows and the request asks for
    // ModoImpressao=PDF, without the reprint text.
    operacoes.PreviewNFCe(kChaveNFCe, &fita);
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_TRUE(fita.linhas.contains(QStringLiteral("     Gerando PDF...")));
    EXPECT_TRUE(servidor.pedidos()[servidor.pedidos().size() - 2].alvo.endsWith("&url=1&ModoImpressao=PDF"));
}

TEST_F(OperacoesNFCe, AKeyThatIsNoKeyNamesNoFile)
{
    run(QStringLiteral("UPDATE ZELVA_PDV.PDV SET FORMA_IMPRESSAO = 'L' WHERE SEQUENCIAL_PDV = 1;"));
    operacoes.setarParametrosEDocNFCe(1, tcDBE, 1, oePDV);
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfce/imprime"),
                      QStringLiteral("https://127.0.0.1:%1/x.pdf").arg(servidor.porta()).toUtf8());
    // The key becomes part of a file name, so one with path parts must raise before a file is
    // printed. The real keys consist of digits alone.
    EXPECT_THROW(operacoes.ImprimirNFCe(QStringLiteral("../../outro"), &fita), Exception);
    EXPECT_TRUE(impressos.isEmpty());
}

TEST_F(OperacoesNFCe, TheEMailIsPostedAndTheTapeSaysToWhom)
{
    // An empty address is no error: the call returns and nothing is posted.
    operacoes.EnviarEmailNFCe(5001, QString(), kChaveNFCe, &fita, teNFCE);
    EXPECT_TRUE(servidor.pedidos().empty());
    // No answer is queued, so the fake server's own reply counts as success, and the tape then
    // names the address.
    operacoes.EnviarEmailNFCe(5001, QStringLiteral("cliente@exemplo.com.br"), kChaveNFCe, &fita, teNFCE);
    const auto pedido = servidor.pedidos().back();
    EXPECT_EQ(pedido.caminho, QStringLiteral("/ManagerAPIWeb/nfce/email"));
    EXPECT_EQ(pedido.campos.value(QStringLiteral("EmailDestinatario")), QStringLiteral("cliente@exemplo.com.br"));
    EXPECT_EQ(pedido.campos.value(QStringLiteral("ChaveNota")), kChaveNFCe);
    EXPECT_TRUE(fita.linhas.contains(QStringLiteral("      E-mail enviado para: cliente@exemplo.com.br")));

    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfce/email"), "EXCEPTION|EspdManException|Sem servidor SMTP");
    EXPECT_THROW(operacoes.EnviarEmailNFCe(5001, QStringLiteral("a@b.com"), kChaveNFCe, &fita, teNFCE), Exception);
    // The closing separator is written although the call raised, so the tape does not end in the
    // middle of an operation.
    EXPECT_EQ(fita.linhas.last(), QStringLiteral("   ----------------------------------------"));
}

// The XML arrives inside a CDATA wrapper, which must be removed before the file is saved, or the
// file would not hold the bare document.
TEST_F(OperacoesNFCe, TheAuthorisedXmlIsSavedAndShownOnRequest)
{
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfce/consulta"), "<![CDATA[<nfeProc versao=\"4.00\"/>]]>");
    // The responder answers yes, and only then is the file opened through the callback, which
    // gives the test its path.
    responder.expectMessage(QStringLiteral("Deseja visualizar o arquivo XML referente ao cupom nº 5001?"), mrYes);
    operacoes.RecuperarXMLNFCe(kChaveNFCe, &fita, 5001, teNFCE);
    ASSERT_EQ(abertos.size(), 1);
    QFile xml(abertos[0]);
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    EXPECT_EQ(xml.readAll(), QByteArray("<nfeProc versao=\"4.00\"/>"));
    // The filter asks for authorised documents of this key, ordered by handle from the highest
    // down.
    EXPECT_TRUE(servidor.pedidos().back().consulta.endsWith(
        QStringLiteral("Filtro=chave=") + kChaveNFCe
        + QStringLiteral("+and+situacao=AUTORIZADA&Limite=100&Inicio=0&Ordem=handle%20desc")));

    // A blank answer counts as no XML: the tape says so and no question is asked, since the script
    // expects just one box.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfce/consulta"), " ");
    operacoes.RecuperarXMLNFCe(kChaveNFCe, &fita, 5001, teNFCE);
    EXPECT_TRUE(fita.linhas.contains(QStringLiteral("     Não foi possível recuperar o xml.")));
}

TEST(ReplaceCaracteres, AccentsAndOrdinalsBecomePlainLetters)
{
    // The ordinal signs become the letters o and a, and capitals stay capitals. Quotes are not
    // touched.
    EXPECT_EQ(ReplaceCaracteres(QStringLiteral("Ação nº 1ª: ÉÇÃO \"ok\"")), QStringLiteral("Acao no 1a: ECAO \"ok\""));
}

}  // namespace
}  // namespace zelva::edoc
