#pragma once

#include <deque>
#include <mutex>
#include <vector>

#include <QByteArray>
#include <QString>

#include "support/FakeHttpServer.h"

namespace zelva::test {

// A fiscal authority of the tests' own on 127.0.0.1: HTTPS with the test
// authority's server certificate, a client certificate of that authority
// required in the handshake (a client without one is refused before any
// request), and the SOAP status service of the notes, in SOAP 1.1 or 1.2 as
// the request came. Each call answers the next scripted status, "107
// Serviço em Operação" when none is left; every request is recorded with
// the subject of the client's certificate.
class FakeAuthority {
public:
    FakeAuthority();

    [[nodiscard]] QString statusUrl() const;
    // The path of the status service and the other namespaces it speaks.
    static constexpr const char* kStatusPath = "/ws/NFeStatusServico4.asmx";
    static constexpr const char* kServiceNs = "http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4";
    static constexpr const char* kNfeNs = "http://www.portalfiscal.inf.br/nfe";

    void answerStatus(int cStat, const QString& xMotivo);
    // Answers written in this charset, declared in the XML declaration and
    // in Content-Type, or nowhere when `declared` is false (as some older
    // services answer, their charset known only from their manual).
    void answerIn(const QByteArray& charset, bool declared);

    [[nodiscard]] std::vector<FakeHttpServer::Request> requests() const { return m_server.requests(); }
    [[nodiscard]] const FakeHttpServer& server() const { return m_server; }

private:
    FakeHttpServer::Reply answer(const FakeHttpServer::Request& request);

    FakeHttpServer m_server;
    mutable std::mutex m_mutex;
    std::deque<std::pair<int, QString>> m_statuses;
    QByteArray m_charset = "UTF-8";
    bool m_declared = true;
};

}  // namespace zelva::test
