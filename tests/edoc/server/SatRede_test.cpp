/*
 * Drives the SAT client against a local HTTPS server and checks both the requests it makes and
 * what it does with the answers. Each test queues its replies before the first call, points the
 * client at the server's port and reads the outcome afterwards. The last test gives no address to
 * the client: it goes through the database, where the point-of-sale row supplies host and port.
 */
#include "edoc/server/SatRede.h"

#include <gtest/gtest.h>

#include "edoc/server/CfeSat.h"
#include "platform/database/Database.h"
#include "support/EnvScope.h"
#include "support/FakeHttpServer.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

using test::FakeHttpServer;

// The SAT's document interface played by the test's server on 127.0.0.1,
// over HTTPS as the network SAT speaks unless told otherwise.
class SatRede : public ::testing::Test {
protected:
    FakeHttpServer servidor{FakeHttpServer::Tls::On};
    // Hands over the server's certificate through the environment for the length of one test; the
    // HTTPS calls below need the client to accept it.
    test::EnvScope ca{"ZELVA_NET_CA_FILE", FakeHttpServer::certificateFile().toLocal8Bit()};
};

TEST_F(SatRede, EachCommandIsTheInterfacesRequest)
{
    // One reply for each of the four commands. Only the first answer is compared; the others just
    // let their calls finish.
    for (int i = 0; i < 4; ++i)
        servidor.reply(200, "5001|06000|0000|ok");
    TSatRede sat(QStringLiteral("127.0.0.1"), QString::number(servidor.port()));
    EXPECT_EQ(sat.execute(comandoSat::Enviar, {QStringLiteral("INCLUIR\r\nXNOME_C03=Ipê & Cia\r\nSALVAR")}),
              QStringLiteral("5001|06000|0000|ok"));
    (void)sat.execute(comandoSat::Consultar, {QStringLiteral("5001")});
    (void)sat.execute(comandoSat::Cancelar, {QStringLiteral("35261211222333000181590009000040190001234567")});
    (void)sat.execute(comandoSat::Imprimir,
                      {QStringLiteral("35261211222333000181590009000040190001234567"), QStringLiteral("Caixa 01")});

    const auto pedidos = servidor.requests();
    ASSERT_EQ(pedidos.size(), 4U);
    EXPECT_EQ(pedidos[0].method, "POST");
    EXPECT_EQ(pedidos[0].target, "/ManagerAPIWeb/nfce/envia");
    // The body is percent-encoded UTF-8: ê becomes %C3%AA, a space %20 and the & inside the name
    // %26, so it cannot pass for a field separator. CR LF goes as %0D%0A and keeps the command's
    // lines apart.
    EXPECT_EQ(pedidos[0].body, "arquivo=INCLUIR%0D%0AXNOME_C03%3DIp%C3%AA%20%26%20Cia%0D%0ASALVAR");
    EXPECT_EQ(pedidos[1].method, "GET");
    EXPECT_EQ(pedidos[1].target, "/ManagerAPIWeb/nfce/consultaoffline?consulta=sat&filtro=idintegracao=5001");
    EXPECT_EQ(pedidos[2].target, "/ManagerAPIWeb/nfce/cancela");
    EXPECT_EQ(pedidos[2].body, "chavenota=35261211222333000181590009000040190001234567");
    EXPECT_EQ(pedidos[3].target,
              "/ManagerAPIWeb/nfce/imprime?ChaveNota=35261211222333000181590009000040190001234567&Url=0"
              "&ModoImpressao=impressora&Impressora=Caixa%2001&quantidade=1");
}

TEST_F(SatRede, AnHttpErrorIsTheDevicesFailureNamingTheSat)
{
    servidor.reply(503, "ocupado");
    TSatRede sat(QStringLiteral("127.0.0.1"), QString::number(servidor.port()));
    try {
        (void)sat.execute(comandoSat::Consultar, {QStringLiteral("5001")});
        // FAIL records the failure and returns from the test, so the handler below does not see
        // it.
        FAIL() << "a 503 is no answer of the SAT";
    } catch (const device::DeviceError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("SAT em https://127.0.0.1:%1 respondeu 503: ocupado").arg(servidor.port()));
    }
}

TEST_F(SatRede, WithNoDeviceInChargeTheCouponsSatIsTheOneAtItsPointOfSalesAddress)
{
    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    database.SetHandle(&tdb.connection());
    // The port is known only once the server runs, so the row is filled here and not by a fixed
    // script.
    tdb.connection().runScript(
        QStringLiteral("UPDATE ZELVA_PDV.PDV SET SAT_ENDERECO = '127.0.0.1', SAT_PORTA = %1 WHERE SEQUENCIAL_PDV = 1;")
            .arg(servidor.port()));
    servidor.reply(200, "5001|07005|0000|Nenhum registro foi encontrado");
    TSAT sat(tcDBE, 5001);
    TRetornoManager retorno;
    // Nothing found surfaces as an exception, not as an empty retorno; the checks after it show
    // that the request was made all the same.
    EXPECT_THROW(sat.ConsultarCFeSAT(retorno), TRegistroNaoEncontrado);
    ASSERT_EQ(servidor.requests().size(), 1U);
    EXPECT_EQ(servidor.requests().front().target,
              "/ManagerAPIWeb/nfce/consultaoffline?consulta=sat&filtro=idintegracao=5001");
}

}  // namespace
}  // namespace zelva::edoc
