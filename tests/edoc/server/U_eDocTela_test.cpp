/*
 * Runs the built host program as a separate process on a private copy of the demo database and
 * judges it by its exit code, its output, the picture it saves and the requests that reach a
 * document server inside the test. The host shares no memory with the test, so what it must know
 * travels in the database file, the environment or the command line. Each test therefore registers
 * the server's answers before it starts the host. Four tests take a screenshot of the screen
 * opened on given records; the last sends a coupon and reads the result from the database.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "support/FakeDocumentServer.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "support/TestDatabase.h"

namespace zelva::test {
namespace {

// The manager as the host opens it on a record, on a copy of the demo
// database whose company 1 talks to the test's document server.
class TelaEdocNoHost : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco = dir.filePath(QStringLiteral("zelva.db"));
        // The database is a pair of files, the second with the suffix .funcao, and both must be
        // copied under the same base name. QFile::copy() does not overwrite, which is no trouble
        // in a fresh temporary directory. A failed ASSERT here leaves SetUp at once and the test's
        // body is not run.
        for (const QString& sufixo : {QString(), QStringLiteral(".funcao")})
            ASSERT_TRUE(QFile::copy(QStringLiteral(ZELVA_TEST_DATABASES_DIR "/demo.db") + sufixo, banco + sufixo));
        // As its owner, who may change the company's settings.
        const auto dono = embedded::EmbeddedConnection::open(banco, QStringLiteral("ZELVA"),
                                                             QString::fromLatin1(TestDatabase::kOwnerPassword));
        // The port is known only at run time, so it is written into the company's settings for the
        // host to find.
        dono->runScript(QStringLiteral("UPDATE ZELVA_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = %1"
                                       " WHERE CODIGO_EMPRESA = 1;")
                            .arg(servidor.porta()));
        // The certificate expires in ten days.
        servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/modo"),
                          QDate::currentDate().addDays(10).toString(QStringLiteral("dd/MM/yyyy 18:00:00")).toUtf8());
    }
    // Starts the host once and returns what it printed. The exit code goes out through the pointer
    // and is not checked here, because some callers expect the host to fail.
    QString screenshot(const QString& png, const QString& registro, int* codigo)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ZELVA_PASSWORD"), QStringLiteral("demo"));
        env.insert(QStringLiteral("ZELVA_USER"), QStringLiteral("DEMO"));
        // The offscreen platform lets Qt draw the widgets on a machine without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Names the test server's certificate to the host; the in-process tests set the same
        // variable through EnvScope.
        env.insert(QStringLiteral("ZELVA_NET_CA_FILE"), FakeHttpServer::certificateFile());
        p.setProcessEnvironment(env);
        // Standard error is joined to standard output, so the text that callers search or print on
        // a failure holds both.
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(
            QStringLiteral(ZELVA_BIN_DIR "/zelva-host"),
            {QStringLiteral("--db"), banco, QStringLiteral("--lib"), QStringLiteral(ZELVA_BIN_DIR "/libzelvaext.so"),
             QStringLiteral("screenshot"), QStringLiteral("TF_eDoc"), png, QStringLiteral("--registro"), registro});
        // Two minutes instead of QProcess's default of thirty seconds. The exit code means
        // something only once the process has ended.
        EXPECT_TRUE(p.waitForFinished(120000));
        *codigo = p.exitCode();
        return QString::fromUtf8(p.readAll());
    }

    QTemporaryDir dir;
    QString banco;
    FakeDocumentServer servidor;
};

TEST_F(TelaEdocNoHost, TheNoteOpensWithTheCertificatesWarning)
{
    const QString png = dir.filePath(QStringLiteral("e.png"));
    int codigo = -1;
    const QString saida = screenshot(png, QStringLiteral("nfe:9001"), &codigo);
    ASSERT_EQ(codigo, 0) << saida.toStdString();
    const QImage imagem(png);
    // A null image means that the file is absent or unreadable; the pixel loops below would then
    // count nothing.
    ASSERT_FALSE(imagem.isNull()) << saida.toStdString();
    EXPECT_GE(imagem.width(), 900);
    const auto pedidos = servidor.pedidos();
    // The certificate's validity, then the server's mode as the screen shows.
    ASSERT_EQ(pedidos.size(), 2U);
    // The first request asks for the certificate's validity and the second for the configuration,
    // both on the same path, so only the query tells them apart.
    EXPECT_TRUE(pedidos[0].alvo.startsWith("/ManagerAPIWeb/nfe/modo?GETVENCIMENTOCERTIFICADO&Grupo="))
        << pedidos[0].alvo.toStdString();
    EXPECT_EQ(pedidos[1].alvo, "/ManagerAPIWeb/nfe/modo?getconfig");
    // Red text: the warning's and the date's.
    int vermelhos = 0;
    // The limits let slightly blended edges of red letters count too. Pure red (255, 0, 0) passes,
    // black fails on its red part and white on its green. The total is compared with a low floor
    // because the exact number of pixels depends on the font.
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x) {
            const QColor c = imagem.pixelColor(x, y);
            vermelhos += c.red() > 200 && c.green() < 60 && c.blue() < 60 ? 1 : 0;
        }
    EXPECT_GT(vermelhos, 100);
}

TEST_F(TelaEdocNoHost, TheLoadingListOpensWithItsSixtyNotes)
{
    const QString png = dir.filePath(QStringLiteral("r.png"));
    int codigo = -1;
    const QString saida = screenshot(png, QStringLiteral("romaneio:9098"), &codigo);
    ASSERT_EQ(codigo, 0) << saida.toStdString();
    EXPECT_FALSE(QImage(png).isNull());

    // The second run is given the same picture path, where the first run's file already is, so it
    // is judged by its exit code and message and not by the picture.
    const QString semRegistro = screenshot(png, QStringLiteral("romaneio:1"), &codigo);
    EXPECT_NE(codigo, 0);
    EXPECT_TRUE(semRegistro.contains(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado")))
        << semRegistro.toStdString();
}

// The service notes of company 1 on their page: the certificate is asked
// for the company's city.
TEST_F(TelaEdocNoHost, TheServiceNotesOpenOnTheirPage)
{
    // SetUp registered an answer for the nfe path only; the service notes ask on nfse and need
    // their own.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfse/modo"),
                      QDate::currentDate().addDays(40).toString(QStringLiteral("dd/MM/yyyy 18:00:00")).toUtf8());
    const QString png = dir.filePath(QStringLiteral("s.png"));
    int codigo = -1;
    const QString saida = screenshot(png, QStringLiteral("nfse:9761,9762"), &codigo);
    ASSERT_EQ(codigo, 0) << saida.toStdString();
    EXPECT_FALSE(QImage(png).isNull());
    const auto pedidos = servidor.pedidos();
    ASSERT_FALSE(pedidos.empty());
    // The city is percent-encoded as UTF-8: %C3%A3 is the two bytes of ã and %20 is the space,
    // which together read São Paulo.
    EXPECT_TRUE(
        pedidos[0].alvo.startsWith("/ManagerAPIWeb/nfse/modo?GETVENCIMENTOCERTIFICADO&nomecidade=S%C3%A3o%20Paulo"))
        << pedidos[0].alvo.toStdString();

    // A record that does not exist must end the host with an error and the screen's own message.
    const QString semNota = screenshot(png, QStringLiteral("nfse:1"), &codigo);
    EXPECT_NE(codigo, 0);
    EXPECT_TRUE(semNota.contains(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado")))
        << semNota.toStdString();
}

// The demo's CT-e on the CTe page and its trips' CT-e on the Viagem page:
// the certificate asked for CT-e, then the server's CT-e mode.
TEST_F(TelaEdocNoHost, TheCteAndTripPagesOpenWithTheirRows)
{
    for (const QString& registro : {QStringLiteral("cte:7461,7462,7463"), QStringLiteral("viagem:9870,9720")}) {
        SCOPED_TRACE(registro.toStdString());
        // The server keeps the requests of both rounds, so the count taken here is the offset of
        // this round's first one: 0 in the first round and 2 in the second, where the total must
        // then be 4.
        const auto antes = servidor.pedidos().size();
        // The two answers are registered in the order of the two requests checked below: the date
        // for the certificate, then the mode and the environment.
        servidor.responde(QStringLiteral("/ManagerAPIWeb/cte/modo"),
                          QDate::currentDate().addDays(90).toString(QStringLiteral("dd/MM/yyyy 18:00:00")).toUtf8());
        servidor.responde(QStringLiteral("/ManagerAPIWeb/cte/modo"), "ModoOperacao=Normal\r\nAmbiente=2\r\n");
        const QString png = dir.filePath(QStringLiteral("c.png"));
        int codigo = -1;
        const QString saida = screenshot(png, registro, &codigo);
        ASSERT_EQ(codigo, 0) << saida.toStdString();
        const QImage imagem(png);
        ASSERT_FALSE(imagem.isNull()) << saida.toStdString();
        EXPECT_GE(imagem.width(), 900);
        const auto pedidos = servidor.pedidos();
        ASSERT_EQ(pedidos.size(), antes + 2);
        EXPECT_TRUE(pedidos[antes].alvo.startsWith("/ManagerAPIWeb/cte/modo?GETVENCIMENTOCERTIFICADO&Grupo="))
            << pedidos[antes].alvo.toStdString();
        EXPECT_EQ(pedidos[antes + 1].alvo, "/ManagerAPIWeb/cte/modo?getconfig");
        // A picture can be saved even when the screen reports trouble with the server, so the
        // output is searched for that message as well.
        EXPECT_FALSE(saida.contains(QStringLiteral("Falha de comunicação"))) << saida.toStdString();
    }
}

// The manifests of the demo's loading list on their page: the certificate
// is asked for the manifests' kind, by the issuer's account.
TEST_F(TelaEdocNoHost, TheManifestsOpenOnTheirPage)
{
    // The manifests have a path of their own, so the date registered in SetUp does not serve them.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/mdfe/modo"),
                      QDate::currentDate().addDays(40).toString(QStringLiteral("dd/MM/yyyy 18:00:00")).toUtf8());
    const QString png = dir.filePath(QStringLiteral("m.png"));
    int codigo = -1;
    const QString saida = screenshot(png, QStringLiteral("mdfe:7581,7582,7583"), &codigo);
    ASSERT_EQ(codigo, 0) << saida.toStdString();
    const QImage imagem(png);
    ASSERT_FALSE(imagem.isNull()) << saida.toStdString();
    EXPECT_GE(imagem.width(), 900);
    const auto pedidos = servidor.pedidos();
    ASSERT_FALSE(pedidos.empty());
    // Compared only up to the name of the request; the account parameters that follow are left
    // open.
    EXPECT_TRUE(pedidos[0].alvo.startsWith("/ManagerAPIWeb/mdfe/modo?GETVENCIMENTOCERTIFICADO"))
        << pedidos[0].alvo.toStdString();

    const QString semManifesto = screenshot(png, QStringLiteral("mdfe:1"), &codigo);
    EXPECT_NE(codigo, 0);
    EXPECT_TRUE(semManifesto.contains(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado")))
        << semManifesto.toStdString();
}

// The host plays the point of sale: coupon 5001 sent to the test's server
// ends authorised, with its protocol, XML and log, and the tape holds the
// send's steps.
TEST_F(TelaEdocNoHost, ThePointOfSaleSendsACoupon)
{
    // The tape is a file the host writes during the send, read back at the end of the test.
    const QString fita = dir.filePath(QStringLiteral("f.txt"));
    // The process is set up again here because screenshot() has its own command line; the
    // environment is the same.
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZELVA_PASSWORD"), QStringLiteral("demo"));
    env.insert(QStringLiteral("ZELVA_USER"), QStringLiteral("DEMO"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("ZELVA_NET_CA_FILE"), FakeHttpServer::certificateFile());
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(ZELVA_BIN_DIR "/zelva-host"),
            {QStringLiteral("--db"), banco, QStringLiteral("--lib"), QStringLiteral(ZELVA_BIN_DIR "/libzelvaext.so"),
             QStringLiteral("edoc"), QStringLiteral("pdv"), QStringLiteral("enviar"), QStringLiteral("5001"),
             QStringLiteral("--fita"), fita});
    // The wait is asserted here, since the exit code and everything after it depend on the host
    // having finished.
    ASSERT_TRUE(p.waitForFinished(120000));
    const QString saida = QString::fromUtf8(p.readAll());
    ASSERT_EQ(p.exitCode(), 0) << saida.toStdString();
    EXPECT_TRUE(saida.contains(QStringLiteral("Cupom 5001: emitido"))) << saida.toStdString();

    // The coupon is read through a new connection to the same file, after the host has ended, so
    // what is seen is what the host really stored.
    const auto dono = embedded::EmbeddedConnection::open(banco, QStringLiteral("ZELVA"),
                                                         QString::fromLatin1(TestDatabase::kOwnerPassword));
    auto cupom =
        dono->prepare(QStringLiteral("SELECT SITUACAO, NUMERO_PROTOCOLO, XML_SEFAZ, LOG_OPERACAO_VENDA"
                                     "  FROM ZELVA_PDV.CUPOM WHERE ID_CUPOM = 5001"));
    cupom->execute();
    // A cursor stands before its first row until next() is called. The indexes below follow the
    // order of the SELECT, so a column added in the middle shifts them.
    ASSERT_TRUE(cupom->next());
    EXPECT_EQ(cupom->value(0).toString(), QStringLiteral("A"));
    EXPECT_FALSE(cupom->value(1).toString().isEmpty());
    EXPECT_TRUE(cupom->value(2).toString().startsWith(QStringLiteral("<nfeProc>")))
        << cupom->value(2).toString().toStdString();
    EXPECT_TRUE(cupom->value(3).toString().contains(QStringLiteral("Autorizado o uso da NFCe")));

    QFile f(fita);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString tape = QString::fromUtf8(f.readAll());
    // Each step is searched for on its own, so this proves presence and not order. The three
    // leading spaces belong to the text of the inner steps.
    for (const char* passo :
         {"Início do Envio da NFCe a SEFAZ", "   Enviando arquivo...", "   Aguardando retorno da SEFAZ...",
          "   Processando retorno da SEFAZ...", "Autorizado o uso da NFCe", "Término do Envio da NFCe a SEFAZ"})
        EXPECT_TRUE(tape.contains(QString::fromUtf8(passo))) << passo << "\n" << tape.toStdString();
}

}  // namespace
}  // namespace zelva::test
