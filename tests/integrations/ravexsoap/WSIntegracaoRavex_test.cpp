/*
 * Checks the service's messages on their own, without sending them. ObtemServicoSiviraFull gives a
 * service for an address, its corpo builds a request body from the arguments a lambda hands over,
 * and net::readSoapMessage fills a Retorno from an answer's XML. The bodies are compared with a
 * literal or by their namespace, which comes from the address or from an environment variable.
 */
#include "integrations/ravexsoap/WSIntegracaoRavex.h"

#include <gtest/gtest.h>

#include "support/EnvScope.h"
#include "support/XmlShape.h"

namespace zelva::ravex {
namespace {

// The .invalid domain is reserved and resolves to no host, so a request sent by mistake would
// reach nobody.
constexpr const char* kEndereco = "https://ravex.invalid/sivirafull/Service.asmx";

// Both sides of a comparison go through xmlShape, so the literal can be indented freely between
// its elements.
QString forma(const xml::XmlDocument& d) { return test::xmlShape(d.root()); }
QString forma(const char* xml) { return test::xmlShape(QByteArray(xml)); }

// Texts and lists go when set; numbers and flags always; a decimal or a
// date-time that holds nothing goes as nil where the schema allows it.
TEST(RavexMensagens, TheTripIsWrittenByTheServiceRuleInDeclarationOrder)
{
    const auto porta = ObtemServicoSiviraFull(false, QLatin1String(kEndereco), nullptr);
    Viagem viagem;
    viagem.Identificador = QStringLiteral("5004");
    viagem.Peso = Decimal::fromString(u"38420.500");
    // A single blank is a set text, so Produto is written, while texts left alone, such as
    // CNPJUnidade, are missing from the expected body.
    viagem.Produto = QStringLiteral(" ");
    Entrega& entrega = viagem.Entregas.add();
    entrega.Codigo = QStringLiteral("CD");
    NotaFiscal& nota = entrega.NotasFiscais.add();
    nota.Numero = QStringLiteral("80402");
    nota.Itens.add().Codigo = QStringLiteral("10245");
    // The lambda passes the address of viagem, so the trip must live until corpo returns. The
    // arguments appear in the body in the order given here.
    const xml::XmlDocument corpo = porta->corpo("ImportarViagem", [&](net::SoapCall& c) {
        c.argument("Login", u"demo.ravex");
        c.argument("Senha", u"s3nh@");
        c.argument("Viagem", &viagem);
    });
    // Whether nil is allowed depends on the field: a note's unset weights go as nil, while an
    // item's, such as PesoTotalBruto, are left out. IdCliente goes as 0 without having been set.
    // ViagemPrioritaria is written as a number, 0, and PossuiOrdemEspecial as a flag, false.
    EXPECT_EQ(forma(corpo).toStdString(), forma(R"(
        <ImportarViagem xmlns="https://ravex.invalid/sivirafull/Service.asmx"
                        xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
          <Login>demo.ravex</Login><Senha>s3nh@</Senha>
          <Viagem>
            <Identificador>5004</Identificador>
            <IdCliente>0</IdCliente><IdEmbarcador>0</IdEmbarcador><IdUnidade>0</IdUnidade>
            <IdCooperativa>0</IdCooperativa><IdTransportadora>0</IdTransportadora>
            <TemperaturaMinima>0</TemperaturaMinima><TemperaturaMaxima>0</TemperaturaMaxima>
            <Produto> </Produto>
            <Peso>38420.500</Peso><Valor xsi:nil="true"/><Cubagem xsi:nil="true"/>
            <ViagemPrioritaria>0</ViagemPrioritaria>
            <Entregas>
              <Entrega>
                <Sequencia>0</Sequencia><Codigo>CD</Codigo>
                <Latitude xsi:nil="true"/><Longitude xsi:nil="true"/>
                <Peso xsi:nil="true"/><Cubagem xsi:nil="true"/><Valor xsi:nil="true"/>
                <NotasFiscais>
                  <NotaFiscal>
                    <Sequencia>0</Sequencia><Numero>80402</Numero><Serie>0</Serie>
                    <Peso xsi:nil="true"/><PesoLiquido xsi:nil="true"/><Cubagem xsi:nil="true"/>
                    <Valor xsi:nil="true"/>
                    <Itens><Item><Sequencia>0</Sequencia><Codigo>10245</Codigo>
                      <ValidoAte xsi:nil="true"/><FabricadoEm xsi:nil="true"/><DiasValidade>0</DiasValidade>
                    </Item></Itens>
                    <DivisaoEmpresarial>0</DivisaoEmpresarial><QtdCaixas>0</QtdCaixas>
                    <OrdemEspecial>false</OrdemEspecial><NumeroPedido>0</NumeroPedido>
                  </NotaFiscal>
                </NotasFiscais>
                <QtdCaixas>0</QtdCaixas><TempoEntrega>0</TempoEntrega>
              </Entrega>
            </Entregas>
            <QtdCaixas>0</QtdCaixas><PossuiOrdemEspecial>false</PossuiOrdemEspecial>
            <InicioCarregamento xsi:nil="true"/><FimCarregamento xsi:nil="true"/><InicioPreFrio xsi:nil="true"/>
          </Viagem>
        </ImportarViagem>)")
                                              .toStdString());
}

TEST(RavexMensagens, TheNamespaceIsTheInstallationsOrTheAddressCalled)
{
    Viagem viagem;
    const auto semAjuste = ObtemServicoSiviraFull(false, QLatin1String(kEndereco), nullptr);
    EXPECT_EQ(semAjuste->corpo("ImportarViagem", [&](net::SoapCall&) {}).root().namespaceUri(),
              QLatin1String(kEndereco));
    // The second service is obtained after the variable is set and with the same address, so the
    // variable alone accounts for the new namespace.
    test::EnvScope ns{"ZELVA_RAVEX_NAMESPACE", "http://ravex.com.br/sivirafull/Service.asmx"};
    const auto ajustado = ObtemServicoSiviraFull(false, QLatin1String(kEndereco), nullptr);
    EXPECT_EQ(ajustado->corpo("ImportarViagem", [&](net::SoapCall&) {}).root().namespaceUri(),
              QStringLiteral("http://ravex.com.br/sivirafull/Service.asmx"));
}

TEST(RavexMensagens, AnAddressIsNeeded)
{
    // There is no address to fall back on: an empty one throws here, before a message is built.
    EXPECT_THROW((void)ObtemServicoSiviraFull(false, QString(), nullptr), Exception);
}

TEST(RavexRespostas, TheAnswerIsRead)
{
    const auto documento = xml::XmlDocument::parse(R"(
        <CancelarViagemResult xmlns="https://ravex.invalid/sivirafull/Service.asmx">
          <Id>0</Id><Mensagem>Viagem em andamento</Mensagem>
        </CancelarViagemResult>)");
    Retorno retorno;
    net::readSoapMessage(documento.root(), retorno);
    // 0 is the service's refusal, so it has to count as a value received; taken for absent, it
    // would hide the refusal. The answer has no Identificador, and that field stays unset.
    EXPECT_TRUE(retorno.Id.specified());
    EXPECT_EQ(retorno.Id.value(), 0);
    EXPECT_EQ(retorno.Mensagem.value(), QStringLiteral("Viagem em andamento"));
    EXPECT_FALSE(retorno.Identificador.specified());
}

}  // namespace
}  // namespace zelva::ravex
