/*
 * Runs the sending of one consumer coupon end to end against a local document server and a test
 * database. A test scripts the server's answer for a path, calls EnviarNFCe, and then checks the
 * coupon's row, the lines on the tape, the print and discard callbacks and the requests the server
 * received. The fixture writes the server's run-time port into the company's parameters before the
 * connection is configured, so answers must be scripted before the send but after SetUp. The last
 * tests skip the sending and check how an answer line and its CDATA wrapper are read.
 */
#include "edoc/server/EnvioNFCe.h"

#include <gtest/gtest.h>

#include "edoc/server/EnvioNFe.h"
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

// Takes the progress texts of both senders and drops the colour, since no coupon test looks at it.
class Progresso : public TLogManager {
public:
    void exibirLog(const QString& texto, CorLog) override { linhas << texto; }
    QStringList linhas;
};

// The demo's coupon 5001 sent to the test's document server.
class EnvioNFCe : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The TDatabase gets the test connection, so code that goes through it sees the same rows
        // that run() changes and cupom() reads.
        database.SetHandle(&tdb.connection());
        run(QStringLiteral(
                "UPDATE ZELVA_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = %1 WHERE CODIGO_EMPRESA = 1;")
                .arg(servidor.porta()));
        // Comes after the UPDATE: the fake's port is known only at run time, and the connection is
        // set up for company 1, whose row has just been pointed at it.
        conexao.ConfigurarConexaoManager(QVariant(), 1);
        envio.ambiente = QStringLiteral("Homologação");
        // Both callbacks only record their calls, so a test can tell an issued coupon (one print)
        // from a refused one (its key in descartadas).
        envio.imprimirPrimeiraVia = [this](double, TTipoEnvioNFCe) { ++impressoes; };
        envio.descartarNFCe = [this](double, const QString& chave, TTipoEnvioNFCe) { descartadas << chave; };
    }
    // Checked after every test, so a dialog script that did not play out as expected fails the
    // test even when its other expectations held.
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }
    void run(const QString& script) { tdb.connection().runScript(script); }
    QString cupom(const char* coluna)
    {
        return tdb.value(
            QStringLiteral("SELECT %1 FROM ZELVA_PDV.CUPOM WHERE ID_CUPOM = 5001").arg(QString::fromLatin1(coluna)));
    }
    // The line of the server's query of the coupon.
    static QByteArray linha(const char* situacao, const char* motivo, const char* cstat = "100")
    {
        // The parameters come in another order than the fields: reason is field 4 and situation
        // field 5, after protocol, key and status code. The date is field 9, the coupon's id field
        // 10 and the XML field 13, so the empty fields between must stay. The first operand has to
        // be a QByteArray, or + would not join the char pointers.
        return QByteArray("135260000000777|35261211222333000181650010000050011123456783|") + cstat + '|' + motivo + '|'
               + situacao + "|0|||16/12/2026 11:16:00|5001|1||<![CDATA[<nfeProc><protNFe/></nfeProc>]]>";
    }

    // Members are built in this order and destroyed in reverse. The senders hold on to conexao and
    // progresso, and envio also to envioNFe, so these must stay declared before them; likewise
    // responder before its scope.
    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    FakeDocumentServer servidor;
    // Names the fake's certificate as the CA file for the life of the fixture, set before the
    // connection object exists.
    test::EnvScope ca{"ZELVA_NET_CA_FILE", test::FakeHttpServer::certificateFile().toLocal8Bit()};
    ScriptedResponder responder;
    DialogResponderScope respostas{responder};
    test::RecordingNetLog netLog;
    TConexaoManager conexao;
    Progresso progresso;
    TEnvioNFe envioNFe{conexao, progresso};
    TEnvioNFCe envio{conexao, progresso, envioNFe};
    TFitaNFCe fita;
    int impressoes = 0;
    QStringList descartadas;
    // The first value is the emission code: sending with offline leaves 9 in the coupon's
    // TIPO_EMISSAO_NFCE.
    TFormaEmissao normal{1, QStringLiteral("Normal"), QString()};
    TFormaEmissao offline{9, QStringLiteral("OFFLINE"), QStringLiteral("Sem conexão com a SEFAZ")};
};

TEST_F(EnvioNFCe, AnAuthorisedCouponKeepsItsProtocolXmlAndLog)
{
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfce/consulta"), linha("AUTORIZADA", "Autorizado o uso da NF-e"));
    EXPECT_TRUE(envio.EnviarNFCe(5001, &fita, normal, teNFCE));

    EXPECT_EQ(cupom("SITUACAO"), QStringLiteral("A"));
    EXPECT_FALSE(cupom("NUMERO_PROTOCOLO").isEmpty());
    EXPECT_TRUE(cupom("TXT2").startsWith(QStringLiteral("Formato=tx2\r\nNumLote=1\r\nINCLUIR\r\n")));
    // The answer carried this XML inside CDATA; the column must hold it without the wrapper.
    EXPECT_EQ(cupom("XML_SEFAZ"), QStringLiteral("<nfeProc><protNFe/></nfeProc>"));
    EXPECT_EQ(cupom("NUMERO_PROTOCOLO"), QStringLiteral("135260000000777"));
    EXPECT_TRUE(fita.linhas.contains(QStringLiteral("   Início do Envio da NFCe a SEFAZ")));
    // The scripted reason says NF-e while the tape says NFCe, so this line is not a plain copy of
    // the server's text.
    EXPECT_TRUE(fita.linhas.contains(QStringLiteral("   Autorizado o uso da NFCe")));
    EXPECT_EQ(fita.linhas.last(), QStringLiteral("   ----------------------------------------"));
    EXPECT_EQ(cupom("LOG_OPERACAO_VENDA"), fita.texto()) << "the coupon's log holds the tape to its last line";
    EXPECT_EQ(impressoes, 1);
    const auto pedidos = servidor.pedidos();
    // An assertion that stops the test, because back() on an empty vector is undefined.
    ASSERT_FALSE(pedidos.empty());
    EXPECT_EQ(pedidos.back().caminho, QStringLiteral("/ManagerAPIWeb/nfce/consulta"));
    EXPECT_TRUE(pedidos.back().consulta.endsWith(
        QStringLiteral("&Visao=TspdNFCe&Filtro=chave=35261211222333000181650010000050011123456783")));
}

// Offline emission does not rescue a rejection: the call returns false, the key goes to the
// discard callback once, nothing is printed and the coupon is back at D.
TEST_F(EnvioNFCe, ARejectedCouponInContingencyIsNotIssued)
{
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfce/consulta"),
                      linha("REJEITADA", "Rejeição: CPF do destinatário inválido", "237"));
    EXPECT_FALSE(envio.EnviarNFCe(5001, &fita, offline, teNFCE));
    EXPECT_EQ(cupom("SITUACAO"), QStringLiteral("D"));
    EXPECT_EQ(descartadas, QStringList{QStringLiteral("35261211222333000181650010000050011123456783")});
    EXPECT_EQ(impressoes, 0);
}

// Registration alone counts as issued when sending offline: the call returns true and prints once,
// although the situation is D as before the send. The emission code 9 is what sets this coupon
// apart from one never sent.
TEST_F(EnvioNFCe, ACouponTheServerRegisteredOfflineIsIssuedAndBackInTyping)
{
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfce/consulta"), linha("REGISTRADA", "Registrada no Manager"));
    EXPECT_TRUE(envio.EnviarNFCe(5001, &fita, offline, teNFCE));
    EXPECT_EQ(cupom("SITUACAO"), QStringLiteral("D"));
    EXPECT_EQ(cupom("TIPO_EMISSAO_NFCE"), QStringLiteral("9"));
    EXPECT_TRUE(fita.linhas.contains(QStringLiteral("   NFCe emitida em Contingência OFFLINE")));
    EXPECT_EQ(impressoes, 1);
}

// Neither success nor rejection: the call returns false but the coupon stays at P, which keeps it
// from being sent again until it is resolved.
TEST_F(EnvioNFCe, ALotInProcessingLeavesTheCouponInProcessing)
{
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfce/consulta"),
                      linha("RECEBIDA", "Lote em processamento", "105"));
    EXPECT_FALSE(envio.EnviarNFCe(5001, &fita, normal, teNFCE));
    EXPECT_EQ(cupom("SITUACAO"), QStringLiteral("P"));
}

// Digit 35 of the 44-digit access key is the emission type. This key has 9 there, where the usual
// one of coupon 5001 has 1, while the send itself is normal; that mix must add ignorarmodo=true as
// the last line of the file, with no line break after it. The result of the send does not matter
// here.
TEST_F(EnvioNFCe, AnOfflineKeyResentNormallyIgnoresTheServersMode)
{
    run(
        QStringLiteral("UPDATE ZELVA_PDV.CUPOM SET CHAVE_ACESSO = '35261211222333000181650010000050019123456783'"
                       " WHERE ID_CUPOM = 5001;"));
    (void)envio.EnviarNFCe(5001, &fita, normal, teNFCE);
    EXPECT_TRUE(cupom("TXT2").endsWith(QStringLiteral("SALVAR\r\nignorarmodo=true")));
}

// The message must be scripted before the call that shows it. The refusal is an EAbort raised
// before any request, so the server's list stays empty.
TEST_F(EnvioNFCe, ACouponNotInTypingIsRefusedBeforeTheServer)
{
    run(QStringLiteral("UPDATE ZELVA_PDV.CUPOM SET SITUACAO = 'P' WHERE ID_CUPOM = 5001;"));
    responder.expectMessage(
        QStringLiteral("Atenção! Somente é permitido enviar NFCe em Digitação!\rUtilize o botão "
                       "resolver caso tenha NFCe em Processamento."));
    EXPECT_THROW((void)envio.EnviarNFCe(5001, &fita, normal, teNFCE), EAbort);
    EXPECT_TRUE(servidor.pedidos().empty());
}

// An error answer is EXCEPTION, a class name and a message split by bars. The stand-by class sets
// exceptionStandBy, and the coupon stays at P instead of going back to typing.
TEST_F(EnvioNFCe, AServerInStandByIsNoted)
{
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfce/envia"),
                      "EXCEPTION|EspdManNFCeStandByException|Manager em stand-by", 500);
    EXPECT_FALSE(envio.EnviarNFCe(5001, &fita, normal, teNFCE));
    EXPECT_TRUE(envio.exceptionStandBy);
    EXPECT_EQ(cupom("SITUACAO"), QStringLiteral("P"));
}

// The last argument picks the route: with TeNFE the same coupon goes to the nfe path and never to
// the nfce one. No answer is scripted, so the result rests on the fake's own replies.
TEST_F(EnvioNFCe, ACouponSentAsNFeTakesTheNFePaths)
{
    run(QStringLiteral("UPDATE ZELVA_PDV.CUPOM SET NUMERO_DOCUMENTO = 19501 WHERE ID_CUPOM = 5001;"));
    EXPECT_TRUE(envio.EnviarNFCe(5001, &fita, normal, TeNFE));
    EXPECT_EQ(cupom("SITUACAO"), QStringLiteral("A"));
    EXPECT_TRUE(fita.linhas.contains(QStringLiteral("   Autorizado o uso da NFe")));
    QStringList caminhos;
    for (const auto& p : servidor.pedidos())
        caminhos << p.caminho;
    EXPECT_TRUE(caminhos.contains(QStringLiteral("/ManagerAPIWeb/nfe/envia")));
    EXPECT_FALSE(caminhos.contains(QStringLiteral("/ManagerAPIWeb/nfce/envia")));
}

// The situation alone does not decide the letter: REJEITADA gives D, but with a duplicate as its
// reason it gives P. A reason of "null" changes nothing, and REGISTRADA has no letter and comes
// back as it is, which leaves the caller to judge it by emission form.
TEST_F(EnvioNFCe, AnAnswerIsReadInTheOrderOfItsFields)
{
    struct Caso {
        const char* situacao;
        const char* motivo;
        const char* letra;
    };
    for (const Caso& c : {Caso{"AUTORIZADA", "Autorizado o uso da NF-e", "A"}, Caso{"CANCELADA", "Cancelada", "C"},
                          Caso{"DENEGADA", "Uso denegado", "G"}, Caso{"REJEITADA", "Rejeição", "D"},
                          Caso{"INUTILIZADA", "Inutilizada", "D"}, Caso{"REJEITADA", "Duplicidade de NF-e", "P"},
                          Caso{"RECEBIDA", "null", "P"}, Caso{"AUTORIZADA", "null", "A"},
                          Caso{"REGISTRADA", "Registrada", "REGISTRADA"}}) {
        // Decoded as UTF-8 because some reasons have accents; the line read after the loop is
        // plain ASCII, so Latin-1 does there.
        const TRetornoManager r = envio.lerRetornoConsultaNFCe(
            QString::fromUtf8(QByteArray("1|K|100|") + c.motivo + '|' + c.situacao + "|0||||5001|1||"), 5001);
        EXPECT_EQ(r.situacao, QString::fromLatin1(c.letra)) << c.situacao << " " << c.motivo;
    }
    const TRetornoManager r = envio.lerRetornoConsultaNFCe(QString::fromLatin1(linha("AUTORIZADA", "ok")), 5001);
    EXPECT_EQ(r.protocolo, QStringLiteral("135260000000777"));
    // The check digit is the last digit of the key, 3 in ...56783.
    EXPECT_EQ(r.digitoChaveAcesso, QStringLiteral("3"));
    EXPECT_EQ(r.dataAutorizacao, QStringLiteral("16/12/2026 11:16:00"));
    EXPECT_EQ(r.descricaoSituacao, QStringLiteral("Autorizada"));
    EXPECT_EQ(limparCDATA(r.xmlDestinatario), QStringLiteral("<nfeProc><protNFe/></nfeProc>"));
}

// The \linedelimiter mark is literal text, a backslash and a word, and goes together with the
// closing brackets. Text without a wrapper comes back unchanged, so the function can be applied
// twice.
TEST(LimparCDATA, TheWrapperGoesAndTheXmlStays)
{
    EXPECT_EQ(limparCDATA(QStringLiteral("<![CDATA[<a/>\\linedelimiter]]>")), QStringLiteral("<a/>"));
    EXPECT_EQ(limparCDATA(QStringLiteral("<![CDATA[<a/>]]>")), QStringLiteral("<a/>"));
    EXPECT_EQ(limparCDATA(QStringLiteral("<a/>")), QStringLiteral("<a/>"));
}

}  // namespace
}  // namespace zelva::edoc
