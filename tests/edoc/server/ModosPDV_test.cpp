/*
 * Checks the emission modes at three depths: pure functions that map types and parse a status
 * text, requests that reach a fake document server, and updates read back from a test database.
 * The fixture writes the fake server's port into company 1's parameters before it configures the
 * connection, so the requests land on the fake. A test queues its answers and expected dialogs
 * first, makes the call, then compares the request targets, log lines or table rows.
 */
#include "edoc/server/ModosPDV.h"

#include <gtest/gtest.h>

#include "edoc/server/ModosEmissao.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/EnvScope.h"
#include "support/FakeDocumentServer.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

using test::FakeDocumentServer;

// Keeps the text of each log line in order and drops the colour, so tests can compare wording
// only.
class Fita : public TLogManager {
public:
    void exibirLog(const QString& texto, CorLog) override { linhas << texto; }
    QStringList linhas;
};

// The demo company's three points of sale and the test's document server.
class ModosPDV : public ::testing::Test {
protected:
    void SetUp() override
    {
        database.SetHandle(&tdb.connection());
        // The port is known only at run time, so it has to be in the parameters before the
        // connection is configured below.
        tdb.connection().runScript(
            QStringLiteral(
                "UPDATE ZELVA_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = %1 WHERE CODIGO_EMPRESA = 1;")
                .arg(servidor.porta()));
        conexao.ConfigurarConexaoManager(QVariant(), 1);
    }
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }
    // Path and query of request i, counted from 0 in order of arrival; i must be below the number
    // of requests received.
    QString alvo(std::size_t i) const { return QString::fromUtf8(servidor.pedidos().at(i).alvo); }

    // Declaration order matters: modos is built from conexao and progresso, so both come before it
    // and are destroyed after it.
    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    FakeDocumentServer servidor;
    test::EnvScope ca{"ZELVA_NET_CA_FILE", test::FakeHttpServer::certificateFile().toLocal8Bit()};
    ScriptedResponder responder;
    DialogResponderScope respostas{responder};
    TConexaoManager conexao;
    Fita progresso;
    TModosPDV modos{conexao, progresso};
};

TEST(ModosPDVPuro, EmissionTypesAskTheServerForTheirModes)
{
    // Type 9 becomes mode 10, while type 2 and an empty type both give an empty mode instead of an
    // error.
    const struct {
        const char* tipo;
        const char* modo;
    } casos[] = {{"1", "1"}, {"5", "FSDA"}, {"9", "10"}, {"2", ""}, {"", ""}};
    for (const auto& caso : casos)
        EXPECT_EQ(modoServidorNFCe(QString::fromLatin1(caso.tipo)), QString::fromLatin1(caso.modo)) << caso.tipo;
    EXPECT_EQ(modoServidorNFe(QStringLiteral("FS-DA")), QStringLiteral("FSDA"));
    EXPECT_EQ(modoServidorNFe(QStringLiteral("SVCAN")), QStringLiteral("SVCAN"));
}

TEST(ModosPDVPuro, NFeStatusReadsEnvironmentModeAndBothLabels)
{
    // The label wanted is the text after the bar: "SCAN=Desativado; |Serviço inoperante" must give
    // "Serviço inoperante", without the state before it. The statistics section that follows must
    // not leak into the last label.
    const QString resposta = QStringLiteral(
        "[Status]\r\nAMBIENTE=Homologação|MODOATUAL=%1\r\nSCAN=Desativado; |Serviço inoperante\r\n"
        "NORMAL=Em operação; |Serviço em Operação\r\n[Estatística]\r\nEnviadas=3");
    const struct {
        const char* palavra;
        // Several words share a number: FSDA and FS give 1, SVCAN and EPEC give 4.
        int modo;
    } casos[] = {{"Normal", 0}, {"FSDA", 1}, {"FS", 1},    {"DPEC", 2}, {"SCAN", 3},
                 {"SVCAN", 4},  {"EPEC", 4}, {"SVCRS", 5}, {"OUTRO", 7}};
    for (const auto& caso : casos) {
        // The 7 is the mode to fall back on. It lies outside the known 0 to 5, so OUTRO returning
        // 7 shows that the argument came back and no known mode was picked.
        const TStatusNFCe status = ValidarStatusNFeParametros(resposta.arg(QString::fromLatin1(caso.palavra)), 7);
        EXPECT_EQ(status.Modo, caso.modo) << caso.palavra;
        EXPECT_EQ(status.Ambiente, QStringLiteral("Homologação"));
        EXPECT_EQ(status.SitScan, QStringLiteral("Serviço inoperante"));
        EXPECT_EQ(status.SitSefaz, QStringLiteral("Serviço em Operação"));
    }
}

TEST_F(ModosPDV, NFCeModeGoesToTheServerEncoded)
{
    // One answer is queued for each of the two calls below.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfce/modo"), "OK");
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfce/modo"), "OK");
    modos.SetarModoManagerNFCe(QStringLiteral("9"));
    modos.SetarModoManagerNFCe(QStringLiteral("2"));
    EXPECT_EQ(alvo(0), QStringLiteral("/ManagerAPIWeb/nfce/modo?modo=10"));
    // A type without a mode still sends its request, with the parameter left empty.
    EXPECT_EQ(alvo(1), QStringLiteral("/ManagerAPIWeb/nfce/modo?modo="));
}

TEST_F(ModosPDV, NFeModeChangeReportsSuccessOnlyWhenTheServerTookIt)
{
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/modo"), "OK|FSDA");
    // The dialog shows the readable label while the request carries the server's word: FS-DA is
    // sent as FSDA.
    responder.expectMessage(QStringLiteral("Modo de Emissão alterado com sucesso para Contingência FS-DA\r"));
    modos.AlterarModoNFeParametros(QStringLiteral("FS-DA"));
    EXPECT_EQ(alvo(0), QStringLiteral("/ManagerAPIWeb/nfe/modo?Modo=FSDA"));

    // On an EXCEPTION answer the dialog joins the second and third fields with a space, and no
    // success message appears.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/modo"), "EXCEPTION|EspdManNFeException|Modo não permitido");
    responder.expectMessage(QStringLiteral("Problemas ao alterar Modo!\rEspdManNFeException Modo não permitido"));
    modos.AlterarModoNFeParametros(QStringLiteral("EPEC"));

    // An empty mode returns without a request or a dialog, so the count stays at the two requests
    // made above.
    modos.AlterarModoNFeParametros(QString());
    EXPECT_EQ(servidor.pedidos().size(), 2u);
}

TEST_F(ModosPDV, ActivePointsOfSaleTakeTheEmissionTypeAndTheLogNamesWhoChangedIt)
{
    // With point of sale 3 inactive, the update must reach two of the three rows and leave the
    // third at type 1.
    tdb.connection().runScript(QStringLiteral("UPDATE ZELVA_PDV.PDV SET ATIVO = 0 WHERE SEQUENCIAL_PDV = 3;"));
    modos.AtualizarTipoEmissaoPDVs(QStringLiteral("9"), tcBDE, 1, QStringLiteral("Sem internet"),
                                   EncodeDate(2026, 12, 16) + EncodeTime(10, 30, 0));
    EXPECT_EQ(tdb.value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_PDV.PDV WHERE TIPO_EMISSAO = 9"
                                       " AND CONTINGENCIA_MOTIVO = 'Sem internet'"
                                       " AND TO_CHAR(CONTINGENCIA_DATA, 'DD/MM/YYYY HH24:MI') = '16/12/2026 10:30'")),
              QStringLiteral("2"));
    EXPECT_EQ(tdb.value(QStringLiteral("SELECT TIPO_EMISSAO FROM ZELVA_PDV.PDV WHERE SEQUENCIAL_PDV = 3")),
              QStringLiteral("1"));

    // Active again, point of sale 3 gets a log row too, which makes three.
    tdb.connection().runScript(QStringLiteral("UPDATE ZELVA_PDV.PDV SET ATIVO = 1 WHERE SEQUENCIAL_PDV = 3;"));
    // Point of sale 2 made the change and keeps the 240 characters whole. The others get a
    // 42-character prefix naming it, so 282 characters are cut to 256 and 214 of the x's remain.
    const QString motivo(240, u'x');
    modos.InserirLogTipoEmissao(2, 9, 7, 1, motivo, QStringLiteral("CAIXA"), QStringLiteral("OFFLINE"), tcBDE);
    EXPECT_EQ(tdb.value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_PDV.PDV_LOG_TIPO_EMISSAO WHERE TIPO_EMISSAO = 9"
                                       " AND USUARIO = 'CAIXA' AND ID_USUARIO = 7 AND CONTINGENCIA_FORMA = 'OFFLINE'"
                                       " AND DATA IS NOT NULL")),
              QStringLiteral("3"));
    EXPECT_EQ(tdb.value(QStringLiteral("SELECT MOTIVO FROM ZELVA_PDV.PDV_LOG_TIPO_EMISSAO WHERE SEQUENCIAL_PDV = 2")),
              motivo);
    const QString outro =
        tdb.value(QStringLiteral("SELECT MOTIVO FROM ZELVA_PDV.PDV_LOG_TIPO_EMISSAO WHERE SEQUENCIAL_PDV = 1"));
    EXPECT_EQ(outro.size(), 256);
    EXPECT_TRUE(outro.startsWith(QStringLiteral("Tipo Emissão Alterado pelo PDV: 2 Motivo: xxx")));
    // The log call is given no date; this row shows the contingency date stored by the earlier
    // update, so that update has to run first.
    EXPECT_EQ(tdb.value(QStringLiteral("SELECT TO_CHAR(DATA, 'DD/MM/YYYY HH24:MI') FROM"
                                       " ZELVA_PDV.PDV_LOG_TIPO_EMISSAO WHERE SEQUENCIAL_PDV = 1")),
              QStringLiteral("16/12/2026 10:30"));
}

TEST_F(ModosPDV, ContingencyEndedClearsItsDate)
{
    // A date of 0 must be stored as NULL, not as the day that a zero date stands for.
    modos.AtualizarTipoEmissaoPDVs(QStringLiteral("1"), tcBDE, 1, QString(), 0);
    EXPECT_EQ(tdb.value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_PDV.PDV WHERE CONTINGENCIA_DATA IS NULL"
                                       " AND TIPO_EMISSAO = 1")),
              QStringLiteral("3"));
}

TEST_F(ModosPDV, NFeStatusGoesOnTheTapeAndAnExpiredCertificateLeavesItEmpty)
{
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/status"),
                      "AMBIENTE=Produção|MODOATUAL=SVCRS\r\nSCAN=Desativado; |Inativo\r\nNORMAL=Em operação; |Ativo\r\n"
                      "[Estatística]");
    // A tape of its own, apart from progresso, shows which of the two receives each message.
    Fita fita;
    EXPECT_EQ(modos.ConsultarStatusNFe(&fita).Modo, 5);
    ASSERT_EQ(fita.linhas.size(), 1);
    EXPECT_TRUE(fita.linhas.front().startsWith(QStringLiteral("   AMBIENTE=Produção")));

    // This answer is plain text and not a status. The call returns an empty result instead of
    // raising, and the warning goes to progresso.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/status"), "Certificado vencido em 01/12/2026 00:00:00 ...");
    EXPECT_TRUE(modos.ConsultarStatusNFe(&fita).Ambiente.isEmpty());
    EXPECT_TRUE(progresso.linhas.last().startsWith(QStringLiteral("Atenção! Certificado vencido em 01/12/2026")));

    // An EXCEPTION answer, unlike the expired certificate, is raised to the caller.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/status"), "EXCEPTION|EspdManNFeException|Falhou");
    EXPECT_THROW((void)modos.ConsultarStatusNFeParametros(), Exception);
}

TEST_F(ModosPDV, ServerDateIsTheDatabasesDay)
{
    // The day depends on the clock, so only bounds are checked; the day of slack below allows for
    // midnight passing between the calls.
    EXPECT_GT(modos.ServerDate(), EncodeDate(2020, 1, 1));
    EXPECT_EQ(modos.fDataServidor() >= modos.ServerDate() - 1, true);
}

}  // namespace
}  // namespace zelva::edoc
