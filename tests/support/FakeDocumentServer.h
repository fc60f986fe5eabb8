#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <vector>

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include "support/FakeHttpServer.h"

namespace zelva::test {

// The document server of the tests, on FakeHttpServer (127.0.0.1, a free
// port, HTTPS unless told): the paths of the manager under /ManagerAPIWeb,
// each request recorded. A path answers from its script first; without
// one, the server answers as a server that authorises every note would: a
// posted NF-e lot is kept, its query by lot answers a line per note (the
// fields of the request's Campos, "|" between them), a note's query by key
// its line and its XML by key its processed XML; a discard, a resolve and
// the mode and print settings answer "OK", an e-mail "OK," and its
// addressee. A posted NFS-e lot answers a line per RPS (its handle, id
// and "REGISTRADA") and its queries, by handle, id or number and series,
// the RPS authorised ("Nenhum registro encontrado" for another); the
// handle look-up its handle. A request without the
// account's cookie answers 401 with the server's exception text; an
// unknown path 404.
class FakeDocumentServer {
public:
    struct Pedido {
        QByteArray metodo;
        QByteArray alvo;     // path and query as sent
        QString caminho;     // the path alone
        QString consulta;    // the query, as sent
        QByteArray cookie;
        QByteArray tipoConteudo;
        QByteArray corpo;    // as sent
        // The form's fields, percent-decoded.
        QMap<QString, QString> campos;
        QList<std::pair<QByteArray, QByteArray>> cabecalhos;
        [[nodiscard]] QByteArray cabecalho(const QByteArray& nome) const;
    };

    explicit FakeDocumentServer(FakeHttpServer::Tls tls = FakeHttpServer::Tls::On);

    [[nodiscard]] int porta() const { return m_http.port(); }

    // The next answer of the path (without its query).
    void responde(const QString& caminho, const QByteArray& corpo, int status = 200);

    [[nodiscard]] std::vector<Pedido> pedidos() const;
    // What the server's own log keeps of each request: method and target,
    // the cookie masked.
    [[nodiscard]] QStringList registro() const;

private:
    FakeHttpServer::Reply atende(const FakeHttpServer::Request& request);
    [[nodiscard]] QByteArray linhaNota(const QStringList& nota) const;
    FakeHttpServer::Reply atendeNFSe(const Pedido& pedido);

    FakeHttpServer m_http;
    mutable std::mutex m_mutex;
    std::map<QString, std::deque<FakeHttpServer::Reply>> m_roteiro;
    std::vector<Pedido> m_pedidos;
    // The notes of each lot posted: key, number, series.
    std::map<QString, std::vector<QStringList>> m_lotes;
    int m_protocolos = 0;
    struct RpsNFSe {
        QString id;
        QString numero;
        QString serie;
        QString protocolo;
    };
    // The RPS posted, by the handle the server gave them.
    std::map<QString, RpsNFSe> m_rps;
};

}  // namespace zelva::test
