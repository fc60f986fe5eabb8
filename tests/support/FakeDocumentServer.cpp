/*
 * Imitates the ManagerAPIWeb HTTP service, keeping the documents sent to it so that later queries
 * find them. Each request goes through atende(), which records it, prefers an answer scripted with
 * responde(), then asks for the session cookie and only then picks a built-in answer by path,
 * handing the nfse paths to atendeNFSe(). Notes are kept by lot and RPS by handle, with one
 * protocol counter for both. All of this state is read and written under m_mutex.
 */
#include "support/FakeDocumentServer.h"

#include <QRegularExpression>

#include <QUrl>

namespace zelva::test {
namespace {

FakeHttpServer::Reply resposta(int status, const QByteArray& corpo)
{
    FakeHttpServer::Reply r;
    r.status = status;
    r.body = corpo;
    r.headers = {{"Content-Type", "text/plain; charset=utf-8"}};
    return r;
}

// The body is split at "&" and "=" before percent-decoding, so encoded separators inside a value
// survive: "a=1%262" gives a = "1&2". When a name comes twice, the last value stays.
QMap<QString, QString> camposDoFormulario(const QByteArray& corpo)
{
    QMap<QString, QString> campos;
    for (const QByteArray& par : corpo.split('&')) {
        if (par.isEmpty())
            continue;
        // Only the first "=" separates name from value; a pair without one becomes a field with an
        // empty value.
        const qsizetype igual = par.indexOf('=');
        const QByteArray nome = igual < 0 ? par : par.left(igual);
        const QByteArray valor = igual < 0 ? QByteArray() : par.mid(igual + 1);
        campos.insert(QUrl::fromPercentEncoding(nome), QUrl::fromPercentEncoding(valor));
    }
    return campos;
}

// The value of a TX2 field line of the document.
QString campoTx2(const QStringList& linhas, const QString& nome)
{
    // The "=" belongs to the prefix, so a name does not match a longer one that begins alike. The
    // first matching line wins, and a missing field gives an empty string.
    for (const QString& l : linhas)
        if (l.startsWith(nome + u'='))
            return l.mid(nome.size() + 1);
    return {};
}

}  // namespace

QByteArray FakeDocumentServer::Pedido::cabecalho(const QByteArray& nome) const
{
    for (const auto& [n, v] : cabecalhos)
        if (n.compare(nome, Qt::CaseInsensitive) == 0)
            return v;
    return {};
}

FakeDocumentServer::FakeDocumentServer(FakeHttpServer::Tls tls) : m_http(tls)
{
    m_http.respondWith([this](const FakeHttpServer::Request& r) { return atende(r); });
}

void FakeDocumentServer::responde(const QString& caminho, const QByteArray& corpo, int status)
{
    // Answers queue up for each path, which must be given without its query string, since atende()
    // looks it up that way.
    std::lock_guard trava(m_mutex);
    m_roteiro[caminho].push_back(resposta(status, corpo));
}

std::vector<FakeDocumentServer::Pedido> FakeDocumentServer::pedidos() const
{
    std::lock_guard trava(m_mutex);
    return m_pedidos;
}

QStringList FakeDocumentServer::registro() const
{
    std::lock_guard trava(m_mutex);
    QStringList linhas;
    // The cookie's value is masked, so a line shows that a session was sent but not which: "POST
    // /ManagerAPIWeb/nfe/envia Cookie: ***".
    for (const Pedido& p : m_pedidos)
        linhas << QString::fromLatin1(p.metodo) + u' ' + QString::fromUtf8(p.alvo)
                      + (p.cookie.isEmpty() ? QString() : QStringLiteral(" Cookie: ***"));
    return linhas;
}

// A stored note holds its key, number, series and protocol, in that order, as the envia branch of
// atende() writes them; the other columns are fixed or empty.
QByteArray FakeDocumentServer::linhaNota(const QStringList& nota) const
{
    // nprotenvio|chave|cstat|xmotivo|situacao|envemail|email|dtCancelamento|dtAutorizacao|nnf|serie|nprotcanc|xmldestinatario
    return (QStringList{nota.value(3), nota.value(0), QStringLiteral("100"), QStringLiteral("Autorizado o uso da NF-e"),
                        QStringLiteral("AUTORIZADA"), QStringLiteral("0"), QString(), QString(),
                        QStringLiteral("16/12/2026 10:40:00"), nota.value(1), nota.value(2), QString(), QString()}
                .join(u'|'))
        .toUtf8();
}

FakeHttpServer::Reply FakeDocumentServer::atende(const FakeHttpServer::Request& request)
{
    // Held until the reply is built, so atendeNFSe() runs under this lock and must not take it
    // again.
    std::lock_guard trava(m_mutex);
    Pedido p;
    p.metodo = request.method;
    p.alvo = request.target;
    // The target is cut at the first "?"; what follows stays percent-encoded in consulta, and the
    // filters below compare it in that form.
    const qsizetype interrogacao = request.target.indexOf('?');
    p.caminho = QString::fromUtf8(interrogacao < 0 ? request.target : request.target.left(interrogacao));
    p.consulta = interrogacao < 0 ? QString() : QString::fromUtf8(request.target.mid(interrogacao + 1));
    p.cabecalhos = request.headers;
    p.cookie = request.header("Cookie");
    p.tipoConteudo = request.header("Content-Type");
    p.corpo = request.body;
    if (p.metodo == "POST")
        p.campos = camposDoFormulario(request.body);
    // Recorded before an answer is chosen, so refused requests and unknown paths show up in
    // pedidos() too.
    m_pedidos.push_back(p);

    // A scripted answer is used once and needs no cookie. When the path's queue runs out, the
    // built-in answers below take over again.
    if (auto roteiro = m_roteiro.find(p.caminho); roteiro != m_roteiro.end() && !roteiro->second.empty()) {
        FakeHttpServer::Reply r = roteiro->second.front();
        roteiro->second.pop_front();
        return r;
    }
    if (!p.cookie.startsWith("ManagerAPIWeb=cnpj="))
        return resposta(401, "EXCEPTION|EspdManAuthException|Cookie do ManagerAPIWeb ausente");

    // A coupon's NFC-e takes the NF-e's paths' answers.
    const QString nfe =
        QString(p.caminho).replace(QStringLiteral("/ManagerAPIWeb/nfce/"), QStringLiteral("/ManagerAPIWeb/nfe/"));
    if (nfe == u"/ManagerAPIWeb/nfe/envia" && p.metodo == "POST") {
        const QStringList linhas = p.campos.value(QStringLiteral("arquivo")).split(QStringLiteral("\r\n"));
        const QString lote = campoTx2(linhas, QStringLiteral("NumLote"));
        std::vector<QStringList> notas;
        QStringList documento;
        // A SALVAR line closes each note, and the fields are looked up only among the lines since
        // the previous one. Lines after the last SALVAR add no note.
        for (const QString& l : linhas) {
            documento << l;
            if (l != u"SALVAR")
                continue;
            // The key loses its leading letters, so "NFe3526" is kept as "3526", the form the
            // queries compare with. The counter is padded to five digits: at 1 the protocol is
            // 135260000000001.
            notas.push_back(
                {campoTx2(documento, QStringLiteral("ID_A03")).remove(QRegularExpression(QStringLiteral("^[A-Za-z]+"))),
                 campoTx2(documento, QStringLiteral("nNF_B08")), campoTx2(documento, QStringLiteral("serie_B07")),
                 QStringLiteral("1352600000%1").arg(++m_protocolos, 5, 10, QLatin1Char('0'))});
            documento.clear();
        }
        // Sending a lot number again replaces the notes kept under it.
        m_lotes[lote] = notas;
        return resposta(200, "OK");
    }
    if (nfe == u"/ManagerAPIWeb/nfe/consulta") {
        // The offsets 12 and 13 used below are the lengths of these two prefixes. The value runs
        // to the end of the query, so the filter must be its last parameter.
        const qsizetype porLote = p.consulta.indexOf(QStringLiteral("Filtro=lote="));
        const qsizetype porChave = p.consulta.indexOf(QStringLiteral("Filtro=chave="));
        QByteArrayList linhas;
        for (const auto& [lote, notas] : m_lotes)
            for (const QStringList& nota : notas)
                if ((porLote >= 0 && lote == p.consulta.mid(porLote + 12))
                    || (porChave >= 0 && nota.value(0) == p.consulta.mid(porChave + 13)))
                    linhas << linhaNota(nota)
                                  // A coupon's answer carries its processed XML.
                                  + (p.caminho.contains(u"/nfce/")
                                         ? "<![CDATA[<nfeProc><protNFe><nProt>" + nota.value(3).toUtf8()
                                               + "</nProt></protNFe></nfeProc>]]>"
                                         : QByteArray());
        // A search that finds nothing still answers 200; only the EXCEPTION text in the body tells
        // the client.
        if (linhas.isEmpty())
            return resposta(200, "EXCEPTION|EspdManNFeHandleNotFoundException|Nenhuma nota encontrada para o filtro");
        return resposta(200, linhas.join("\r\n"));
    }
    if (nfe == u"/ManagerAPIWeb/nfe/xml") {
        // Everything after the first "=" is taken as the key, whatever the parameter is called.
        const QString chave = p.consulta.section(u'=', 1);
        for (const auto& [lote, notas] : m_lotes)
            for (const QStringList& nota : notas)
                if (nota.value(0) == chave)
                    return resposta(200, ("<nfeProc versao=\"4.00\"><NFe><infNFe Id=\"NFe" + chave
                                          + "\"/></NFe><protNFe><infProt><chNFe>" + chave + "</chNFe><nProt>"
                                          + nota.value(3) + "</nProt></infProt></protNFe></nfeProc>")
                                             .toUtf8());
        return resposta(200, "EXCEPTION|EspdManNFeHandleNotFoundException|Nota não encontrada: " + chave.toUtf8());
    }
    // Acknowledged only: the stored notes stay as they are and later queries still find them.
    if (p.metodo == "POST" && (nfe == u"/ManagerAPIWeb/nfe/descarta" || nfe == u"/ManagerAPIWeb/nfe/resolve"))
        return resposta(200, "OK");
    if (p.metodo == "POST" && nfe == u"/ManagerAPIWeb/nfe/email")
        return resposta(200, "OK,Email enviado para " + p.campos.value(QStringLiteral("EmailDestinatario")).toUtf8());
    if (nfe == u"/ManagerAPIWeb/nfe/modo" || p.caminho == u"/ManagerAPIWeb/nfse/modo")
        return resposta(200, "OK");
    if (p.caminho.startsWith(u"/ManagerAPIWeb/nfse/"))
        return atendeNFSe(p);
    return resposta(404, "EXCEPTION|EspdManException|Caminho desconhecido: " + p.caminho.toUtf8());
}

// Called from atende() with m_mutex already held, as it changes m_rps and m_protocolos.
FakeHttpServer::Reply FakeDocumentServer::atendeNFSe(const Pedido& p)
{
    if (p.caminho == u"/ManagerAPIWeb/nfse/envia" && p.metodo == "POST") {
        QByteArrayList respostas;
        QStringList documento;
        for (const QString& l : p.campos.value(QStringLiteral("arquivo")).split(QStringLiteral("\r\n"))) {
            documento << l;
            if (l != u"SALVARRPS")
                continue;
            // Two field layouts are accepted: when NumeroRps is absent or empty, both number and
            // series come from Numerort and codigoseriert.
            const QString numero = campoTx2(documento, QStringLiteral("NumeroRps"));
            RpsNFSe rps{campoTx2(documento, QStringLiteral("idIntegracao")),
                        numero.isEmpty() ? campoTx2(documento, QStringLiteral("Numerort")) : numero,
                        numero.isEmpty() ? campoTx2(documento, QStringLiteral("codigoseriert"))
                                         : campoTx2(documento, QStringLiteral("SerieRps")),
                        QStringLiteral("2026%1").arg(++m_protocolos, 6, 10, QLatin1Char('0'))};
            // Nothing here removes an entry from m_rps, so its size plus one is a new handle: H1,
            // then H2.
            const QString handle = QStringLiteral("H%1").arg(m_rps.size() + 1);
            m_rps[handle] = rps;
            respostas << (handle + u'|' + rps.id + QStringLiteral("|REGISTRADA")).toUtf8();
            documento.clear();
        }
        return resposta(200, respostas.join("\r\n"));
    }
    if (p.caminho == u"/ManagerAPIWeb/nfse/consulta") {
        // A value ends at the next "+" or "&", as "+" joins conditions: from "nrps=12+serie=1",
        // nrps gives "12" and serie gives "1".
        const auto filtro = [&](const QString& nome) {
            const qsizetype i = p.consulta.indexOf(nome + u'=');
            return i < 0 ? QString() : p.consulta.mid(i + nome.size() + 1).section(u'+', 0, 0).section(u'&', 0, 0);
        };
        for (const auto& [handle, rps] : m_rps) {
            // Each filter must be non-empty to count; otherwise a query without idintegracao would
            // match an RPS stored with an empty id. A number matches only together with its
            // series.
            const bool casa =
                (!filtro(QStringLiteral("Filtro=handle")).isEmpty()
                 && filtro(QStringLiteral("Filtro=handle")) == handle)
                || (!filtro(QStringLiteral("idintegracao")).isEmpty()
                    && filtro(QStringLiteral("idintegracao")) == rps.id)
                || (!filtro(QStringLiteral("nrps")).isEmpty() && filtro(QStringLiteral("nrps")) == rps.numero
                    && filtro(QStringLiteral("serie")) == rps.serie);
            if (!casa)
                continue;
            // A query asking for the handle alone gets just that text, not the row. Either way the
            // first match ends the search.
            if (p.consulta.contains(u"Campos=handle"))
                return resposta(200, handle.toUtf8());
            // nprotocolo|idintegracao|motivo|situacao|envemail|email|dtCancelamento|dtAutorizacao|nrps|serie|nprotcanc
            return resposta(200, (QStringList{rps.protocolo, rps.id, QStringLiteral("RPS convertido em NFS-e"),
                                              QStringLiteral("AUTORIZADA"), QStringLiteral("0"), QString(), QString(),
                                              QStringLiteral("16/12/2026 11:05:00"), rps.numero, rps.serie, QString()}
                                      .join(u'|'))
                                     .toUtf8());
        }
        return resposta(200, "Nenhum registro encontrado");
    }
    if (p.metodo == "POST"
        && (p.caminho == u"/ManagerAPIWeb/nfse/descarta" || p.caminho == u"/ManagerAPIWeb/nfse/resolve"))
        return resposta(200, "OK");
    if (p.metodo == "POST" && p.caminho == u"/ManagerAPIWeb/nfse/email")
        return resposta(200, "OK,Email enviado para " + p.campos.value(QStringLiteral("EmailTomador")).toUtf8());
    return resposta(404, "EXCEPTION|EspdManException|Caminho desconhecido: " + p.caminho.toUtf8());
}

}  // namespace zelva::test
