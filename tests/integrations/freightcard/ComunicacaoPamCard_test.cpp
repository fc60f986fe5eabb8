/*
 * Tests the freight card client from its name tables up to a whole SOAP call over TLS. The first
 * tests take the steps one at a time: naming contexts and fields, numbering the pairs, building
 * the envelope, reading the answer and writing the masked text. The service fixture then sends a
 * real request to a fake HTTPS server, with address, authority file and namespace handed over in
 * environment variables. Two helpers play the service's side: resposta writes an answer and
 * paresDoEnvelope reads back what was sent.
 */
#include "integrations/freightcard/ComunicacaoPamCard.h"

#include <gtest/gtest.h>

#include <QXmlStreamReader>

#include "platform/core/Errors.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Soap.h"
#include "support/EnvScope.h"
#include "support/FakeHttpServer.h"

namespace zelva::cartaofrete {
namespace {

using test::EnvScope;
using test::FakeHttpServer;

// The pairs of a request's fields, as the fake read them.
std::vector<ParEnviado> paresDoEnvelope(const QByteArray& corpo, QString* contexto = nullptr)
{
    std::vector<ParEnviado> pares;
    QXmlStreamReader xml(corpo);
    // readNextStartElement returns false at each closing tag, so the second condition keeps the
    // walk going through the whole document at any depth. A parse error makes atEnd true, which
    // ends the loop on a broken body.
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"context" && contexto)
            *contexto = xml.readElementText();
        else if (xml.name() == u"fields") {
            ParEnviado par;
            // Stops at the closing tag of fields. A child not named key is taken as the value, so
            // the order of the two does not matter.
            while (xml.readNextStartElement()) {
                if (xml.name() == u"key")
                    par.key = xml.readElementText();
                else
                    par.value = xml.readElementText();
            }
            pares.push_back(par);
        }
    }
    return pares;
}

// The texts go in without escaping, so callers must pass pairs free of markup characters. An empty
// list gives an empty return element, which is a valid answer.
QByteArray resposta(const std::vector<TRecResposta>& pares)
{
    QByteArray corpo =
        "<?xml version=\"1.0\"?><S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\">"
        "<S:Body><ns2:executeResponse xmlns:ns2=\"http://webservice.pamcard/\"><return>";
    for (const auto& p : pares)
        corpo += "<fields><key>" + p.codigo.toUtf8() + "</key><value>" + p.valor.toUtf8() + "</value></fields>";
    return corpo + "</return></ns2:executeResponse></S:Body></S:Envelope>";
}

TEST(ComunicacaoPamCard, ContextNamesAndKeys)
{
    // The title is the text that the envelope carries, and it need not match the enumerator:
    // cFinCard is sent as "FindCard".
    const struct {
        TContext context;
        const char* nome;
    } contextos[] = {{TContext::cFinCard, "FindCard"},
                     {TContext::cFindFavored, "FindFavored"},
                     {TContext::cFindRNTRC, "FindRNTRC"},
                     {TContext::cFindFleet, "FindFleet"},
                     {TContext::cInsertCardFreight, "InsertCardFreight"},
                     {TContext::cInsertFreightContract, "InsertFreightContract"},
                     {TContext::cCancelTrip, "CancelTrip"},
                     {TContext::cCloseFreightContract, "CloseFreightContract"}};
    for (const auto& c : contextos)
        EXPECT_EQ(TTComunicacaoPamCard::contextTitle(c.context), QLatin1String(c.nome));

    // A sample of the table with its first and last entries. Fields 3 and 20 share one key, so a
    // key does not lead back to a single field. The %s in 272 and 273 is the place of the freight
    // item's number, filled in when the pairs are built.
    const struct {
        int campo;
        const char* chave;
    } chaves[] = {{0, "viagem.contratante.documento.numero"},
                  {3, "viagem.cartao.numero"},
                  {20, "viagem.cartao.numero"},
                  {43, "viagem.cartao.portador.endereco.reside.desde"},
                  {52, "viagem.cartao.empresa.rntrc"},
                  {199, "viagem.origem.cidade.latitude"},
                  {271, "viagem.antt.cancelamento.motivo"},
                  {272, "viagem.frete.item%s.tipo"},
                  {273, "viagem.frete.item%s.valor"}};
    for (const auto& c : chaves)
        EXPECT_EQ(TTComunicacaoPamCard::fieldsTitle(TFields(c.campo)), QLatin1String(c.chave)) << c.campo;
    // 274 is one past the last field; a number outside the table raises instead of giving an empty
    // key.
    EXPECT_THROW((void)TTComunicacaoPamCard::fieldsTitle(TFields(274)), Exception);

    // A context may have no field list at all, and then the result is empty and nothing is raised.
    EXPECT_EQ(TTComunicacaoPamCard::getFields(TContext::cFinCard),
              (AFields{TFields(0), TFields(1), TFields(2), TFields(3)}));
    EXPECT_TRUE(TTComunicacaoPamCard::getFields(TContext::cInsertCardFreight).empty());
}

// Each "tipo" opens the next freight item and its "valor" follows; empty
// values go nowhere and do not advance the number.
TEST(ComunicacaoPamCard, FreightItemsAreNumberedAndEmptyValuesSkipped)
{
    // The number starts at 0, so the value 5, which comes before any tipo, lands in item 0. Then A
    // opens item 1 and 10 joins it. The empty card number and the empty tipo produce no pair, so B
    // opens item 2 and not 3.
    const auto pares = ParesEnviados({{fFreteItemValor, QStringLiteral("5")},
                                      {fFreteItemTipo, QStringLiteral("A")},
                                      {fFreteItemValor, QStringLiteral("10")},
                                      {fCartaoNum, QString()},
                                      {fFreteItemTipo, QString()},
                                      {fFreteItemTipo, QStringLiteral("B")},
                                      {fFreteItemValor, QStringLiteral("20")}});
    const std::vector<std::pair<const char*, const char*>> esperados = {{"viagem.frete.item0.valor", "5"},
                                                                        {"viagem.frete.item1.tipo", "A"},
                                                                        {"viagem.frete.item1.valor", "10"},
                                                                        {"viagem.frete.item2.tipo", "B"},
                                                                        {"viagem.frete.item2.valor", "20"}};
    // Stops the test on a length mismatch, since the loop indexes both lists with the same i.
    ASSERT_EQ(pares.size(), esperados.size());
    for (std::size_t i = 0; i < pares.size(); ++i) {
        EXPECT_EQ(pares[i].key, QLatin1String(esperados[i].first)) << i;
        EXPECT_EQ(pares[i].value, QLatin1String(esperados[i].second)) << i;
    }
}

TEST(ComunicacaoPamCard, AnswerText)
{
    TReturnPamCard r;
    EXPECT_EQ(r.toString(), QString());
    r.retorno = {{QStringLiteral("a"), QStringLiteral("1")}, {QStringLiteral("b"), QStringLiteral("2")}};
    // Each pair is preceded by a carriage return, the first one too, so a text that isn't empty
    // starts with one.
    EXPECT_EQ(r.toString(), QStringLiteral("\ra - 1\rb - 2"));
    // Points and commas trade places in one pass; replacing one after the other would merge them.
    EXPECT_EQ(TReturnPamCard::TrocaVirgPPto(QStringLiteral("1.234,56")), QStringLiteral("1,234.56"));
    EXPECT_EQ(TReturnPamCard::status(TContext::cFinCard), QStringLiteral("viagem.cartao.status.descricao"));
    EXPECT_EQ(TReturnPamCard::status(TContext::cCancelTrip), QString());
}

// A text that looks like markup stays a value.
TEST(ComunicacaoPamCard, EnvelopeEscapesEveryText)
{
    // The value holds a closing tag, an ampersand and an opening tag. Put in unescaped, it would
    // end the element early or break the document; reading it back whole with a real parser shows
    // that it did neither.
    const QByteArray envelope =
        EnvelopeExecute(QStringLiteral("http://ns/"), QStringLiteral("FindCard"),
                        {{QStringLiteral("viagem.cartao.numero"), QStringLiteral("1</value>&<x>")}});
    QString contexto;
    const auto pares = paresDoEnvelope(envelope, &contexto);
    EXPECT_EQ(contexto, QStringLiteral("FindCard"));
    ASSERT_EQ(pares.size(), 1u);
    EXPECT_EQ(pares[0].value, QStringLiteral("1</value>&<x>"));
}

TEST(ComunicacaoPamCard, AnswerReading)
{
    const TReturnPamCard r =
        LeRespostaExecute(200, resposta({{QStringLiteral("mensagem.codigo"), QStringLiteral("0")},
                                         {QStringLiteral("mensagem.descricao"), QStringLiteral("OK")}}));
    // The result code is the number in the first pair's value.
    EXPECT_EQ(r.codigoResultado, 0);
    ASSERT_EQ(r.retorno.size(), 2u);
    EXPECT_EQ(r.retorno[1].valor, QStringLiteral("OK"));
    // The key here is just "c", so the code is found by position and not by name.
    EXPECT_EQ(LeRespostaExecute(200, resposta({{QStringLiteral("c"), QStringLiteral("17")}})).codigoResultado, 17);
    // An answer without pairs is no error: the code stays 0 and the list is empty.
    const TReturnPamCard vazia = LeRespostaExecute(200, resposta({}));
    EXPECT_EQ(vazia.codigoResultado, 0);
    EXPECT_TRUE(vazia.retorno.empty());

    // What XML lets the service write: prefixes, comments, an empty value,
    // entities, character references and CDATA.
    const TReturnPamCard rica = LeRespostaExecute(
        200,
        "<?xml version=\"1.0\"?><!-- srv --><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
        "<soap:Body><a:executeResponse xmlns:a=\"x\"><a:return><a:fields><a:key>c</a:key><a:value> 3 </a:value>"
        "</a:fields><fields><key>vazio</key><value/></fields><fields><key>m</key>"
        "<value>A &amp; B &lt;1&gt; &#233;&#xE7;<![CDATA[<cru>]]><!-- x --></value></fields></a:return>"
        "</a:executeResponse></soap:Body></soap:Envelope>");
    // The blanks around the 3 are ignored when the number is read. Elements are matched by local
    // name, so a:fields and plain fields both count.
    EXPECT_EQ(rica.codigoResultado, 3);
    ASSERT_EQ(rica.retorno.size(), 3u);
    EXPECT_EQ(rica.retorno[1].codigo, QStringLiteral("vazio"));
    EXPECT_EQ(rica.retorno[1].valor, QString());
    // &#233; is é and &#xE7; is ç. The CDATA text joins the rest of the value with its angle
    // brackets kept, and the comment inside the value drops out.
    EXPECT_EQ(rica.retorno[2].valor, QStringLiteral("A & B <1> éç<cru>"));

    // A first value that is not a number raises; it does not pass as code 0, which would look like
    // a normal answer.
    EXPECT_THROW((void)LeRespostaExecute(200, resposta({{QStringLiteral("c"), QStringLiteral("x")}})), Exception);
    // This and the next three are a document cut off in the middle, an undefined entity, a body
    // that is no XML and a gateway's HTML page. Each must raise, even where a key or value had
    // already been read.
    EXPECT_THROW((void)LeRespostaExecute(200, "<S:Envelope><S:Body><return><fields><key>c</key><value>1"), Exception);
    EXPECT_THROW((void)LeRespostaExecute(200, "<S:Envelope><return><fields><key>a&bogus;</key>"), Exception);
    EXPECT_THROW((void)LeRespostaExecute(200, "not xml"), Exception);
    EXPECT_THROW((void)LeRespostaExecute(502, "<html>gateway</html>"), Exception);
    // A try block instead of EXPECT_THROW, because the code and text inside the exception are
    // checked as well.
    try {
        (void)LeRespostaExecute(500,
                                "<S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\"><S:Body><S:Fault>"
                                "<faultcode>S:Server</faultcode><faultstring>Cartão inválido</faultstring>"
                                "</S:Fault></S:Body></S:Envelope>");
        // Reached only if nothing was thrown; without it the test would pass silently.
        FAIL() << "a fault is raised";
    } catch (const net::SoapFault& falha) {
        EXPECT_EQ(falha.code(), QStringLiteral("S:Server"));
        EXPECT_EQ(falha.text(), QStringLiteral("Cartão inválido"));
    }
}

// The holder's documents and birth date never reach the log.
TEST(ComunicacaoPamCard, SentTextMasksTheHolder)
{
    // The contractor's number stays readable while the holder's three fields become ***. The empty
    // field still gets its line, unlike in the pairs to be sent, where empty values are dropped.
    // Here the carriage return ends each line, whereas the answer text puts it in front.
    EXPECT_EQ(TextoEnvio({{fContratanteDocNum, QStringLiteral("11222333000181")},
                          {fCartaoPortadorDocNum, QStringLiteral("12345678909")},
                          {fCartaoPortadorRg, QStringLiteral("MG123")},
                          {fCartaoPortadorDataNasc, QStringLiteral("01/02/1980")},
                          {fCartaoPortadorSexo, QString()}}),
              QStringLiteral("viagem.contratante.documento.numero = 11222333000181\r"
                             "viagem.cartao.portador.documento.numero = ***\r"
                             "viagem.cartao.portador.rg = ***\r"
                             "viagem.cartao.portador.data.nascimento = ***\r"
                             "viagem.cartao.portador.sexo = \r"));
}

// The order of the members matters: the server must be up before its address can be asked for, and
// the address must exist before it goes into the environment.
class ServicoPamCard : public ::testing::Test {
protected:
    FakeHttpServer servidor{FakeHttpServer::Tls::On};
    QByteArray url = servidor.url(QString()).toUtf8();
    EnvScope endereco{"ZELVA_PAMCARD_URL", url};
    // Points the client at the fake's own certificate file, so that its certificate can be
    // verified.
    EnvScope autoridade{"ZELVA_PAMCARD_CA_FILE", FakeHttpServer::certificateFile().toUtf8()};
    // A value made up for the test, so that finding it in the body shows that the setting was
    // used.
    EnvScope espaco{"ZELVA_PAMCARD_NAMESPACE", "http://ns.teste/"};
};

// One POST over verified HTTPS to the service's path, in document style
// with an empty action; the answer comes back as it was sent.
TEST_F(ServicoPamCard, CallPostsTheRequestAndReadsTheAnswer)
{
    servidor.reply(200,
                   resposta({{QStringLiteral("mensagem.codigo"), QStringLiteral("0")},
                             {QStringLiteral("mensagem.descricao"), QStringLiteral("Sucesso")}}),
                   "text/xml");
    const TReturnPamCard r = TTComunicacaoPamCard().getPamCard(
        TContext::cFinCard,
        {{fContratanteDocNum, QStringLiteral("11222333000181")}, {fCartaoNum, QStringLiteral("4321")}});
    EXPECT_EQ(r.codigoResultado, 0);
    EXPECT_EQ(r.toString(), QStringLiteral("\rmensagem.codigo - 0\rmensagem.descricao - Sucesso"));
    const auto pedidos = servidor.requests();
    // Stops here if the count is wrong, since the checks below index the first request.
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].method, "POST");
    // The configured address has no path of its own and the fixture sets none, so this is the
    // client's default path.
    EXPECT_EQ(pedidos[0].target, "/sistemapamcard/services/WSTransacional");
    // The header is sent with two quote characters as its value; it is not left out.
    EXPECT_EQ(pedidos[0].header("SOAPAction"), "\"\"");
    EXPECT_TRUE(pedidos[0].body.contains("xmlns:ws=\"http://ns.teste/\""));
    QString contexto;
    const auto pares = paresDoEnvelope(pedidos[0].body, &contexto);
    EXPECT_EQ(contexto, QStringLiteral("FindCard"));
    // The pairs arrive in the order they were passed, so index 1 is the card number.
    ASSERT_EQ(pares.size(), 2u);
    EXPECT_EQ(pares[1].key, QStringLiteral("viagem.cartao.numero"));
    EXPECT_EQ(pares[1].value, QStringLiteral("4321"));
}

TEST_F(ServicoPamCard, UntrustedServerIsRefused)
{
    // Overrides the fixture's authority file until the end of this test. The fake's certificate
    // can then no longer be verified, and the call must end in a NetError although a good reply is
    // waiting.
    const EnvScope semAutoridade{"ZELVA_PAMCARD_CA_FILE", ""};
    servidor.reply(200, resposta({}), "text/xml");
    EXPECT_THROW((void)TTComunicacaoPamCard().getPamCard(TContext::cFinCard, {}), net::NetError);
}

TEST(ComunicacaoPamCardAjustes, AddressMustBeConfigured)
{
    // A plain TEST without the fixture, so no address has been set yet; reading the settings
    // raises at once and does not fall back to a default address.
    EXPECT_THROW((void)EnderecoPamCard::fromSettings(), Exception);
    const EnvScope url{"ZELVA_PAMCARD_URL", "https://cartao.example/"};
    const EnvScope caminho{"ZELVA_PAMCARD_PATH", "servicos/WS"};
    // The address ends with a slash and the path has none in front; they are joined with exactly
    // one.
    EXPECT_EQ(EnderecoPamCard::fromSettings().url, QStringLiteral("https://cartao.example/servicos/WS"));
}

}  // namespace
}  // namespace zelva::cartaofrete
