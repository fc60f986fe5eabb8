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
        for (const QString& sufixo : {QString(), QStringLiteral(".funcao")})
            ASSERT_TRUE(QFile::copy(QStringLiteral(ZELVA_TEST_DATABASES_DIR "/demo.db") + sufixo, banco + sufixo));
        // As its owner, who may change the company's settings.
        const auto dono = embedded::EmbeddedConnection::open(banco, QStringLiteral("ZELVA"),
                                                             QString::fromLatin1(TestDatabase::kOwnerPassword));
        dono->runScript(QStringLiteral("UPDATE ZELVA_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = %1"
                                       " WHERE CODIGO_EMPRESA = 1;")
                            .arg(servidor.porta()));
        // The certificate expires in ten days.
        servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/modo"),
                          QDate::currentDate().addDays(10).toString(QStringLiteral("dd/MM/yyyy 18:00:00")).toUtf8());
    }
    QString screenshot(const QString& png, const QString& registro, int* codigo)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ZELVA_PASSWORD"), QStringLiteral("demo"));
        env.insert(QStringLiteral("ZELVA_USER"), QStringLiteral("DEMO"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("ZELVA_NET_CA_FILE"), FakeHttpServer::certificateFile());
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(
            QStringLiteral(ZELVA_BIN_DIR "/zelva-host"),
            {QStringLiteral("--db"), banco, QStringLiteral("--lib"), QStringLiteral(ZELVA_BIN_DIR "/libzelvaext.so"),
             QStringLiteral("screenshot"), QStringLiteral("TF_eDoc"), png, QStringLiteral("--registro"), registro});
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
    ASSERT_FALSE(imagem.isNull()) << saida.toStdString();
    EXPECT_GE(imagem.width(), 900);
    const auto pedidos = servidor.pedidos();
    // The certificate's validity, then the server's mode as the screen shows.
    ASSERT_EQ(pedidos.size(), 2U);
    EXPECT_TRUE(pedidos[0].alvo.startsWith("/ManagerAPIWeb/nfe/modo?GETVENCIMENTOCERTIFICADO&Grupo="))
        << pedidos[0].alvo.toStdString();
    EXPECT_EQ(pedidos[1].alvo, "/ManagerAPIWeb/nfe/modo?getconfig");
    // Red text: the warning's and the date's.
    int vermelhos = 0;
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

    const QString semRegistro = screenshot(png, QStringLiteral("romaneio:1"), &codigo);
    EXPECT_NE(codigo, 0);
    EXPECT_TRUE(semRegistro.contains(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado")))
        << semRegistro.toStdString();
}

// The service notes of company 1 on their page: the certificate is asked
// for the company's city.
TEST_F(TelaEdocNoHost, TheServiceNotesOpenOnTheirPage)
{
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfse/modo"),
                      QDate::currentDate().addDays(40).toString(QStringLiteral("dd/MM/yyyy 18:00:00")).toUtf8());
    const QString png = dir.filePath(QStringLiteral("s.png"));
    int codigo = -1;
    const QString saida = screenshot(png, QStringLiteral("nfse:9701,9702"), &codigo);
    ASSERT_EQ(codigo, 0) << saida.toStdString();
    EXPECT_FALSE(QImage(png).isNull());
    const auto pedidos = servidor.pedidos();
    ASSERT_FALSE(pedidos.empty());
    EXPECT_TRUE(
        pedidos[0].alvo.startsWith("/ManagerAPIWeb/nfse/modo?GETVENCIMENTOCERTIFICADO&nomecidade=S%C3%A3o%20Paulo"))
        << pedidos[0].alvo.toStdString();

    const QString semNota = screenshot(png, QStringLiteral("nfse:1"), &codigo);
    EXPECT_NE(codigo, 0);
    EXPECT_TRUE(semNota.contains(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado")))
        << semNota.toStdString();
}

}  // namespace
}  // namespace zelva::test
