/*
 * Turns a list of addresses written in a test into the bytes of a SOAP reply, so that a test can
 * play the postal-code service. Each address becomes one item of the returned array, in the order
 * given. The texts are copied in as they stand, so one containing & or < has to be passed already
 * escaped.
 */
#pragma once

#include <initializer_list>

#include <QByteArray>

namespace zelva::test {

// Holds bare pointers and owns nothing, so the strings must live until the call returns; literals
// do. Only ibge is tested for null.
struct Endereco {
    const char* ibge;
    const char* cep;
    const char* rua;
    const char* uf;
    const char* municipio;
    const char* bairro;
};

// The service's answer to either operation: an RPC-encoded array of
// CepStruct (an IBGE code of nullptr is left out, as the service does for
// the municipalities it does not know).
inline QByteArray resposta(const char* operacao, std::initializer_list<Endereco> enderecos)
{
    QByteArray itens;
    for (const Endereco& e : enderecos) {
        itens += "<item xsi:type=\"ns1:CepStruct\">";
        if (e.ibge)
            itens += QByteArray("<cod_munic xsi:type=\"xsd:string\">") + e.ibge + "</cod_munic>";
        itens += QByteArray("<cep xsi:type=\"xsd:string\">") + e.cep + "</cep>";
        itens += QByteArray("<endereco xsi:type=\"xsd:string\">") + e.rua + "</endereco>";
        itens += QByteArray("<uf xsi:type=\"xsd:string\">") + e.uf + "</uf>";
        itens += QByteArray("<nome_munic xsi:type=\"xsd:string\">") + e.municipio + "</nome_munic>";
        itens += QByteArray("<bairro xsi:type=\"xsd:string\">") + e.bairro + "</bairro>";
        itens += "</item>";
    }
    // The operation names both the opening and the closing element: ConsultaCep gives
    // NS1:ConsultaCepResponse. An empty list still gives a complete envelope, around an array
    // without items.
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                      "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                      "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                      "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\" xmlns:ns1=\"urn:U_MVX-IMVXCep\">"
                      "<SOAP-ENV:Body><NS1:")
           + operacao + "Response xmlns:NS1=\"urn:U_MVX-IMVXCep\"><return xsi:type=\"SOAP-ENC:Array\">" + itens
           + "</return></NS1:" + operacao + "Response></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

}  // namespace zelva::test
