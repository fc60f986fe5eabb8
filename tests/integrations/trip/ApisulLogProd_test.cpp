/*
 * Checks the SOAP messages exchanged with the trip service: the requests written from the model
 * objects, the replies read back into them, and the endpoint built from the configured base.
 * Requests are taken from the port's envelope, so nothing goes over the network. Both the real and
 * the expected XML are reduced with xmlShape before they are compared. Environment variables
 * supply the base address and the namespaces, and they must be set before ObtemServicoISMP creates
 * a port.
 */
#include "integrations/trip/ApisulLogProd.h"

#include <gtest/gtest.h>

#include "support/EnvScope.h"
#include "support/XmlShape.h"

namespace zelva::apisul {
namespace {

// The operation element of a request as it goes on the wire.
QString corpo(const ISMP& porta, const char* operacao, const std::function<void(net::SoapCall&)>& argumentos)
{
    // The second argument is the token, which the envelope writes as the first child of the
    // operation, ahead of the arguments added by the callback.
    const QByteArray envelope = porta.envelope(operacao, u"731904", argumentos);
    const xml::XmlDocument documento = xml::XmlDocument::parse(envelope);
    // Takes the operation element out of the Body, so the expected texts need not repeat the
    // envelope around it.
    return test::xmlShape(documento.root().at(QStringLiteral("Body/*")));
}

// Puts the expected text through the same reduction as the request. Names appear in it with their
// full namespace, so the prefixes chosen in a literal need not match those on the wire.
QString forma(const char* xml) { return test::xmlShape(QByteArray(xml)); }

class ApisulMensagens : public ::testing::Test {
protected:
    // Declared before porta because members are built in order and creating a port with an empty
    // base address throws.
    test::EnvScope base{"ZELVA_APISUL_BASE_URL", "https://smp.apisul.invalid"};
    std::unique_ptr<ISMP> porta = ObtemServicoISMP(false, QString(), nullptr);
};

TEST_F(ApisulMensagens, RequestCarriesOnlyTheFieldsSetInSchemaOrder)
{
    SMPModeloIntegracao smp;
    // Set out of order: the schema's order is the wire's.
    smp.Observacao = QStringLiteral("Carga congelada");
    smp.IdTipoOperacao = std::int16_t(3);
    smp.CNPJEmbarcador = QStringLiteral("77888999000181");
    // The zone is a fixed offset of minus 10800 seconds, written as -03:00, so the expected text
    // doesn't depend on the time zone of the machine running the test.
    smp.DataInicioViagem = QDateTime(QDate(2026, 12, 16), QTime(7, 30), QTimeZone(-3 * 3600));
    // Assigning an empty string still counts as setting the field, so it goes out as an empty
    // element. A field that is not assigned is left out.
    smp.CNPJTransportadora = QString();
    EXPECT_EQ(corpo(*porta, "InsereSMP", [&](net::SoapCall& c) { c.argument("smp", &smp); }).toStdString(),
              forma(R"(<InsereSMP xmlns="http://tempuri.org/">
                         <token>731904</token>
                         <smp xmlns:m="http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo">
                           <m:CNPJEmbarcador>77888999000181</m:CNPJEmbarcador>
                           <m:CNPJTransportadora/>
                           <m:DataInicioViagem>2026-12-16T07:30:00-03:00</m:DataInicioViagem>
                           <m:IdTipoOperacao>3</m:IdTipoOperacao>
                           <m:Observacao>Carga congelada</m:Observacao>
                         </smp>
                       </InsereSMP>)")
                  .toStdString());
}

TEST_F(ApisulMensagens, EachListEntryCarriesItsOwnFieldsAndAnEmptyListIsWritten)
{
    SMPModeloIntegracao smp;
    // The first vehicle and its tracker are filled completely before the second vehicle is added,
    // so no reference into the list is used after the list has grown.
    VeiculoModeloIntegracao& cavalo = smp.Veiculos.add();
    cavalo.Placa = QStringLiteral("IJK5F67");
    cavalo.IdTipoClassificacao = std::int16_t(1);
    RastreadorModeloIntegracao& rastreador = cavalo.Rastreadores.add();
    rastreador.Numero = QStringLiteral("880045123");
    // An eight-bit value must be written as the number 2 and not as the character with that code.
    rastreador.IdTipoComunicacao = std::uint8_t(2);
    VeiculoModeloIntegracao& carreta = smp.Veiculos.add();
    carreta.Autonomo = true;
    carreta.Placa = QStringLiteral("LMN8G90");
    // Marks the list as set without adding an entry, which writes an empty Motoristas. The second
    // vehicle's Rastreadores is left alone and so doesn't appear.
    smp.Motoristas.specify();
    EXPECT_EQ(corpo(*porta, "InsereSMP", [&](net::SoapCall& c) { c.argument("smp", &smp); }).toStdString(),
              forma(R"(<InsereSMP xmlns="http://tempuri.org/">
                         <token>731904</token>
                         <smp xmlns:m="http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo">
                           <m:Motoristas/>
                           <m:Veiculos>
                             <m:VeiculoModeloIntegracao>
                               <m:IdTipoClassificacao>1</m:IdTipoClassificacao>
                               <m:Placa>IJK5F67</m:Placa>
                               <m:Rastreadores>
                                 <m:RastreadorModeloIntegracao>
                                   <m:IdTipoComunicacao>2</m:IdTipoComunicacao>
                                   <m:Numero>880045123</m:Numero>
                                 </m:RastreadorModeloIntegracao>
                               </m:Rastreadores>
                             </m:VeiculoModeloIntegracao>
                             <m:VeiculoModeloIntegracao>
                               <m:Autonomo>true</m:Autonomo>
                               <m:Placa>LMN8G90</m:Placa>
                             </m:VeiculoModeloIntegracao>
                           </m:Veiculos>
                         </smp>
                       </InsereSMP>)")
                  .toStdString());
}

TEST_F(ApisulMensagens, QueryAndCancelRequestsAreInTheCallNamespace)
{
    BuscaSMPModeloIntegracao busca;
    // Set with the number first, yet the year comes first in the request, because the schema
    // decides the order.
    busca.NumeroSMP = 1234;
    busca.AnoSMP = std::int16_t(2024);
    // The fields of a query belong to the contract namespace ending in Chamada, not to the Modelo
    // one used for inserting. The argument element around them stays in the service's own
    // namespace.
    EXPECT_EQ(corpo(*porta, "BuscaSMP", [&](net::SoapCall& c) { c.argument("buscaSMPModeloIntegracao", &busca); })
                  .toStdString(),
              forma(R"(<BuscaSMP xmlns="http://tempuri.org/">
                         <token>731904</token>
                         <buscaSMPModeloIntegracao
                             xmlns:c="http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo.Chamada">
                           <c:AnoSMP>2024</c:AnoSMP>
                           <c:NumeroSMP>1234</c:NumeroSMP>
                         </buscaSMPModeloIntegracao>
                       </BuscaSMP>)")
                  .toStdString());

    CancelaSMPModeloIntegracao cancela;
    cancela.AnoSMP = std::int16_t(2024);
    cancela.NumeroSMP = 1234;
    // A reduced document shows a value as the name in braces-and-namespace form, an equals sign
    // and the value, so one line proves both the namespace and the number.
    EXPECT_TRUE(
        corpo(*porta, "CancelaSMP", [&](net::SoapCall& c) { c.argument("cancelaSMPModeloIntegracao", &cancela); })
            .contains(QStringLiteral("{http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo.Chamada}"
                                     "NumeroSMP = 1234")));
}

TEST_F(ApisulMensagens, NamespacesFollowTheContractBaseOfTheInstallation)
{
    // Both variables must be in place before the port below is created. The fixture's porta
    // already exists by now, so a second port is made to pick them up.
    test::EnvScope alvo{"ZELVA_APISUL_TARGET_NAMESPACE", "urn:apisul:smp/"};
    test::EnvScope contrato{"ZELVA_APISUL_CONTRACT_BASE", "urn:contratos/"};
    const auto outra = ObtemServicoISMP(false, QString(), nullptr);
    CancelaSMPModeloIntegracao cancela;
    cancela.NumeroSMP = 7;
    // The contract base replaces what comes before 2004/07 in the field's namespace, and the
    // target namespace replaces the one of the operation, the token and the argument element.
    EXPECT_EQ(corpo(*outra, "CancelaSMP", [&](net::SoapCall& c) { c.argument("cancelaSMPModeloIntegracao", &cancela); })
                  .toStdString(),
              forma(R"(<CancelaSMP xmlns="urn:apisul:smp/"><token>731904</token>
                         <cancelaSMPModeloIntegracao>
                           <NumeroSMP xmlns="urn:contratos/2004/07/ApisulLog.Integracao.Modelo.Chamada">7</NumeroSMP>
                         </cancelaSMPModeloIntegracao></CancelaSMP>)")
                  .toStdString());
}

TEST(ApisulRespostas, AnAnswerWithoutMessagesYieldsEmptyLists)
{
    // The reply mixes two namespaces, a for the general result and b for the trip's numbers, and a
    // single read must fill the fields of both.
    const auto documento = xml::XmlDocument::parse(R"(
        <InsereSMPResult xmlns:a="http://schemas.datacontract.org/2004/07/ApisulLog.Modelo.Retorno"
                         xmlns:b="http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo.Retorno">
          <a:TransacaoOk>true</a:TransacaoOk>
          <b:AnoSMP>2024</b:AnoSMP><b:IdSMP>99887766</b:IdSMP><b:NumeroSMP>1234</b:NumeroSMP>
        </InsereSMPResult>)");
    RetornoInsereSMP retorno;
    net::readSoapMessage(documento.root(), retorno);
    EXPECT_TRUE(retorno.TransacaoOk.value());
    // The message lists are absent from the reply and read as size 0, so a caller can loop over
    // them without first asking whether they came.
    EXPECT_EQ(retorno.MensagensErro.size(), 0u);
    EXPECT_EQ(retorno.MensagensAviso.size(), 0u);
    EXPECT_EQ(retorno.MensagensSucesso.size(), 0u);
    EXPECT_EQ(retorno.NumeroSMP.value(), 1234);
    EXPECT_EQ(retorno.AnoSMP.value(), 2024);
    EXPECT_EQ(retorno.IdSMP.value(), 99887766);
}

TEST(ApisulRespostas, EntriesAndTheNestedSmpAreRead)
{
    // Covers nil in two places: on the text of the second message and on the number of the nested
    // trip.
    const auto documento = xml::XmlDocument::parse(R"(
        <BuscaSMPResult xmlns:a="http://schemas.datacontract.org/2004/07/ApisulLog.Modelo.Retorno"
                        xmlns:i="http://www.w3.org/2001/XMLSchema-instance">
          <a:MensagensErro>
            <a:RetornoMensagem><a:Codigo>12</a:Codigo><a:Mensagem>Placa inválida</a:Mensagem></a:RetornoMensagem>
            <a:RetornoMensagem><a:Codigo>13</a:Codigo><a:Mensagem i:nil="true"/></a:RetornoMensagem>
          </a:MensagensErro>
          <a:TransacaoOk>false</a:TransacaoOk>
          <SMP xmlns:m="http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo">
            <m:NumeroSMP i:nil="true"/><m:Status>Cancelada</m:Status>
          </SMP>
        </BuscaSMPResult>)");
    RetornoBuscaSMP retorno;
    net::readSoapMessage(documento.root(), retorno);
    EXPECT_FALSE(retorno.TransacaoOk.value());
    // Asserted and not just expected, because the entries are indexed right after.
    ASSERT_EQ(retorno.MensagensErro.size(), 2u);
    EXPECT_EQ(retorno.MensagensErro[0].Codigo.value(), 12);
    EXPECT_EQ(retorno.MensagensErro[0].Mensagem.value(), QStringLiteral("Placa inválida"));
    // A nil text reads as an empty string, while the nil NumeroSMP below is reported as not
    // specified.
    EXPECT_EQ(retorno.MensagensErro[1].Mensagem.value(), QString());
    // The nested trip is reached through a pointer, so the test stops here if it is null.
    ASSERT_TRUE(retorno.SMP.get());
    EXPECT_EQ(retorno.SMP.get()->Status.value(), QStringLiteral("Cancelada"));
    EXPECT_FALSE(retorno.SMP.get()->NumeroSMP.specified());
}

TEST(ApisulRespostas, AValueThatIsNotOfItsKindIsRefusedByName)
{
    // The element has no namespace and is still taken for NumeroSMP, so the reader goes by the
    // local name. The value 12a must be refused as a whole and not cut down to 12.
    const auto documento = xml::XmlDocument::parse(R"(<r><NumeroSMP>12a</NumeroSMP></r>)");
    RetornoInsereSMP retorno;
    try {
        net::readSoapMessage(documento.root(), retorno);
        FAIL() << "lido";
    } catch (const Exception& e) {
        // The message names the field and quotes the text received, which lets a bad reply be
        // traced from the log alone.
        EXPECT_EQ(e.Message(), QStringLiteral("O campo NumeroSMP da resposta não é um número inteiro: \"12a\""));
    }
}

TEST(ApisulEndereco, ThePortGoesToTheEndpointOfTheBaseAndRefusesNone)
{
    // The base ends in a slash here and the result still has a single one before the service's
    // file name. With the other two parts empty, the default file name and the singleWsdl query
    // are used.
    const EnderecoSMP e{QStringLiteral("https://smp.apisul.invalid/"), QString(), QString()};
    EXPECT_EQ(e.endpoint(), QStringLiteral("https://smp.apisul.invalid/ApisulLog.Integracao.SMP.svc"));
    EXPECT_EQ(e.descricao(), QStringLiteral("https://smp.apisul.invalid/ApisulLog.Integracao.SMP.svc?singleWsdl"));
    // An empty base address gives no endpoint to call, so creating the port throws at once instead
    // of leaving the failure to the first request.
    test::EnvScope semBase{"ZELVA_APISUL_BASE_URL", ""};
    EXPECT_THROW((void)ObtemServicoISMP(false, QString(), nullptr), Exception);
}

}  // namespace
}  // namespace zelva::apisul
