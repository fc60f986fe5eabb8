#pragma once

#include <memory>
#include <vector>

#include <QString>

#include "platform/net/HttpClient.h"
#include "platform/net/Soap.h"

namespace zelva {

// One address of the postal-code service (its remotable CepStruct): the
// IBGE municipality code, the CEP as eight digits, street, state,
// municipality and district.
struct CepStruct {
    QString cod_munic;
    QString cep;
    QString endereco;
    QString uf;
    QString nome_munic;
    QString bairro;
};
using CepStructArray = std::vector<CepStruct>;

// The postal-code web service (SOAP, UTF-8, RPC style in the namespace
// "urn:U_MVX-IMVXCep"). Its host is the installation's setting [cep] host
// ("https://cep.empresa.com.br"; a host without a scheme is taken as
// HTTPS); the time-outs are [net]'s or [cep]'s own. The service's other
// operations (the data-provider ones) are never called.
class IMVXCep {
public:
    IMVXCep(QString endereco, net::HttpClient* cliente);
    ~IMVXCep();

    [[nodiscard]] const QString& Endereco() const { return m_endereco; }

    // The CEP as eight digits; the service's array, empty when it does not
    // know it. Failures of the exchange and the service's faults raise.
    [[nodiscard]] CepStructArray ConsultaCep(const QString& cep);
    // The addresses matching the texts (upper case; any may be empty), at
    // most limit of them.
    [[nodiscard]] CepStructArray ConsultaEndereco(const QString& endereco, const QString& bairro,
                                                  const QString& nome_munic, const QString& uf, int limit);

    static constexpr const char* kNamespace = "urn:U_MVX-IMVXCep";

private:
    [[nodiscard]] CepStructArray chama(const QString& operacao, const QList<net::SoapArgument>& argumentos);

    QString m_endereco;
    std::unique_ptr<net::HttpClient> m_proprio;
    net::HttpClient* m_cliente;
};

// The service's default addresses: the host of [cep] host followed by
// "/WS/ConsultaCepWS.dll/wsdl/IMVXCep" (WSDL) or "/WS/ConsultaCepWS.dll/soap/IMVXCep".
// Raises when the setting is missing.
[[nodiscard]] QString EnderecoPadraoCep(bool UseWSDL);

// The service's client: at Addr, or at the default address when none is
// given; on the caller's HTTP client, or on one of its own. With UseWSDL the
// address is the service description's ("IMVXCepservice", port
// "IMVXCepPort"), whose calls go to its SOAP twin ("/wsdl/" read as
// "/soap/"): the description itself is never fetched.
[[nodiscard]] std::unique_ptr<IMVXCep> GetIMVXCep(bool UseWSDL = false, const QString& Addr = QString(),
                                                  net::HttpClient* HTTPRIO = nullptr);

}  // namespace zelva
