/*
 * Looks up Brazilian postal codes and addresses through a SOAP service. GetIMVXCep settles the
 * address and creates the client; its two queries differ only in operation and arguments, and both
 * go through chama, which sends the request and turns the reply into address records.
 */
#include "entities/registry/CepServico.h"

#include "platform/core/Errors.h"
#include "platform/core/Settings.h"

namespace zelva {
namespace {

const QString kCaminhoWsdl = QStringLiteral("/WS/ConsultaCepWS.dll/wsdl/IMVXCep");
const QString kCaminhoSoap = QStringLiteral("/WS/ConsultaCepWS.dll/soap/IMVXCep");

}  // namespace

QString EnderecoPadraoCep(bool UseWSDL)
{
    QString host = Settings::value(QStringLiteral("cep"), QStringLiteral("host")).trimmed();
    if (host.isEmpty())
        throw Exception(QStringLiteral("O endereço do serviço de CEP não está configurado ([cep] host)."));
    // A scheme already given is kept, so plain HTTP remains possible; otherwise HTTPS is put in
    // front.
    if (!host.contains(QStringLiteral("://")))
        host = QStringLiteral("https://") + host;
    while (host.endsWith(u'/'))
        host.chop(1);
    return host + (UseWSDL ? kCaminhoWsdl : kCaminhoSoap);
}

std::unique_ptr<IMVXCep> GetIMVXCep(bool UseWSDL, const QString& Addr, net::HttpClient* HTTPRIO)
{
    QString endereco = Addr.isEmpty() ? EnderecoPadraoCep(UseWSDL) : Addr;
    // Applies to a caller's own address as well; one without "/wsdl/" is left unchanged.
    if (UseWSDL)
        endereco.replace(QStringLiteral("/wsdl/"), QStringLiteral("/soap/"));
    return std::make_unique<IMVXCep>(endereco, HTTPRIO);
}

// A client passed in stays the caller's and must outlive this object. With null, one is created
// from the "cep" settings and owned by m_proprio; m_cliente points to whichever is in use.
IMVXCep::IMVXCep(QString endereco, net::HttpClient* cliente) : m_endereco(std::move(endereco)), m_cliente(cliente)
{
    if (!m_cliente) {
        m_proprio = std::make_unique<net::HttpClient>(net::ClientSettings::fromSettings(QStringLiteral("cep")));
        m_cliente = m_proprio.get();
    }
}

IMVXCep::~IMVXCep() = default;

CepStructArray IMVXCep::ConsultaCep(const QString& cep)
{
    return chama(QStringLiteral("ConsultaCep"), {{QStringLiteral("cep"), cep}});
}

CepStructArray IMVXCep::ConsultaEndereco(const QString& endereco, const QString& bairro, const QString& nome_munic,
                                         const QString& uf, int limit)
{
    // The limit travels as text like the others, so its XML type is stated explicitly.
    return chama(QStringLiteral("ConsultaEndereco"), {{QStringLiteral("endereco"), endereco},
                                                      {QStringLiteral("bairro"), bairro},
                                                      {QStringLiteral("nome_munic"), nome_munic},
                                                      {QStringLiteral("uf"), uf},
                                                      {QStringLiteral("limit"), QString::number(limit), QStringLiteral("xsd:int")}});
}

// The action is the namespace, "#" and the operation, as in "urn:U_MVX-IMVXCep#ConsultaCep".
CepStructArray IMVXCep::chama(const QString& operacao, const QList<net::SoapArgument>& argumentos)
{
    const QString ns = QString::fromLatin1(kNamespace);
    const net::HttpResponse resposta = m_cliente->send(
        net::soapRequest(m_endereco, ns + u'#' + operacao, net::soapEnvelope(ns, operacao, argumentos)));
    const net::SoapReply reply(resposta, m_endereco);
    CepStructArray enderecos;
    // Each item of the result becomes one record in the service's order, its texts trimmed; no
    // items give an empty array.
    for (const xml::XmlNode& item : reply.items(reply.result())) {
        CepStruct c;
        c.cod_munic = reply.childText(item, QStringLiteral("cod_munic")).trimmed();
        c.cep = reply.childText(item, QStringLiteral("cep")).trimmed();
        c.endereco = reply.childText(item, QStringLiteral("endereco")).trimmed();
        c.uf = reply.childText(item, QStringLiteral("uf")).trimmed();
        c.nome_munic = reply.childText(item, QStringLiteral("nome_munic")).trimmed();
        c.bairro = reply.childText(item, QStringLiteral("bairro")).trimmed();
        enderecos.push_back(std::move(c));
    }
    return enderecos;
}

}  // namespace zelva
