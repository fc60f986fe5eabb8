/*
 * Plays the boleto-registration service for tests, on a local FakeHttpServer that hands each
 * request to responde(). A test first says what the service knows and how it answers, then runs
 * the client, and may read the calls afterwards. An inclusion adds an id to the known ones, the
 * query lists those it finds there, and a discard removes them; a print request gives a protocol,
 * whose download gives the PDF once the set number of waiting replies is spent. Tests and the
 * server's thread share this state under one mutex. Two free functions supply the PDF's bytes and
 * the SQL of the client's title dataset.
 */
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <set>

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPdfWriter>
#include <QUrlQuery>

#include "support/FakeHttpServer.h"

namespace zelva::test {

// A one-page PDF with the text on it, as the service renders a boleto.
inline QByteArray pdfComTexto(const QString& texto)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the painter and then the writer before the buffer is read; a PDF is
        // completed only when painting ends, so reading earlier would give a truncated file.
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        // At 72 dots per inch one drawing unit is one point.
        pdf.setResolution(72);
        QPainter pintor(&pdf);
        QFont fonte(QStringLiteral("DejaVu Sans"));
        fonte.setPixelSize(18);
        pintor.setFont(fonte);
        pintor.drawRect(QRect(40, 40, 515, 200));
        pintor.drawText(QRect(60, 60, 480, 160), Qt::AlignLeft | Qt::TextWordWrap, texto);
    }
    return buffer.data();
}

// The title dataset of the boleto run for titles of the demo's covenant
// (account 7701): the columns the client reads and those of the boleto's
// layout, for the titles the condition on T picks; conta_homologada is the
// expression given.
inline QString sqlTitulosPlugBoleto(const QString& condicao, const QString& homologada = QStringLiteral("NULL"))
{
    // The condition is followed by AND, so one that contains OR needs its own parentheses. The
    // joins are inner: a title without its client, its company or billing parameters for its kind
    // on this account drops out of the result.
    return QStringLiteral(
               "SELECT T.SEQUENCIAL_TITULO_RECEBER, T.ID_INTEGRACAO_PLUGBOLETO, T.NUMERO_TITULO_BANCO,\n"
               "       CC.SEQUENCIAL_CONTA_CORRENTE SEQ_CONTA_CORRENTE_DEFAULT, T.VALOR, E.CNPJ, %2 conta_homologada,\n"
               "       P.CERTIFICADO_BOLETO_DIAS_AVISO certificado_boleto_dias_aviso,\n"
               "       P.CERTIFICADO_BOLETO_VENCIMENTO certificado_boleto_vencimento,\n"
               "       CC.NUMERO_CONTA CONTA_CORRENTE_DEFAULT, CC.DIGITO_CONTA DIGITO_CONTA_CORRENTE_DEFAULT,\n"
               "       T.ID_ESPECIE_COBRANCA, CC.CODIGO_BANCO, C.CGC CNPJ_CLIENTE, E.EMAIL_FINANCEIRO,\n"
               "       C.NUMERO ENDERECO_NUMERO_PLUGBOLETO, C.BAIRRO, C.CEP, C.CIDADE, C.ENDERECO, C.UF,\n"
               "       C.NOME NOME_CLIENTE, T.DATA_EMISSAO, T.DATA_VENCIMENTO, T.NUMERO_TITULO, T.DESCONTO,\n"
               "       T.DATA_DESCONTO, CC.TIPO_IMPRESSAO_PLUGBOLETO\n"
               "  FROM ZELVA_FIN.TITULO_RECEBER T, ZELVA_FIN.CLIENTE C, ZELVA_FIS.EMPRESA E,\n"
               "       ZELVA_FIN.CONTA_CORRENTE CC, ZELVA_FIN.PARAMETROS_COBRANCA P\n"
               " WHERE %1\n"
               "   AND C.CODIGO_CLIENTE = T.CODIGO_CLIENTE AND E.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
               "   AND CC.SEQUENCIAL_CONTA_CORRENTE = 7701\n"
               "   AND P.SEQUENCIAL_CONTA_CORRENTE = CC.SEQUENCIAL_CONTA_CORRENTE\n"
               "   AND P.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA\n"
               " ORDER BY T.SEQUENCIAL_TITULO_RECEBER")
        .arg(condicao, homologada);
}

// The boleto-registration service as the tests need it, on a fake server
// of 127.0.0.1: it knows the ids it holds, answers each inclusion as told
// for the boleto's nosso número, renders prints as told, and records
// every request (the server's record).
class PlugBoletoFalso {
public:
    // The first three are answered with HTTP 200, and the refusals show only in the body; the last
    // three are HTTP errors.
    enum class Inclusao { Sucesso, JaExiste, Recusada, Status400, Status403, Status500 };
    // Pronta and Processando give a protocol to download with, Falha and SemDados give none.
    enum class Impressao { Pronta, Processando, Falha, SemDados };

    // The handler holds a pointer to this object, which therefore must stay where it is; the mutex
    // member already prevents copying and moving.
    explicit PlugBoletoFalso(FakeHttpServer::Tls tls = FakeHttpServer::Tls::Off) : servidor(tls)
    {
        servidor.respondWith([this](const FakeHttpServer::Request& r) { return responde(r); });
    }

    // What the service answers; set before the client runs.
    void conhece(const QString& id)
    {
        std::lock_guard trava(m_trava);
        m_conhecidos.insert(id);
    }
    void esquece()
    {
        // Forgets the ids only; the answers set for inclusions stay.
        std::lock_guard trava(m_trava);
        m_conhecidos.clear();
    }
    // A later call for the same number replaces the earlier one, and a number never set is
    // included with success.
    void inclui(const QString& nossoNumero, Inclusao inclusao)
    {
        std::lock_guard trava(m_trava);
        m_inclusoes[nossoNumero] = inclusao;
    }
    // The count is the number of downloads answered as still processing before the PDF comes. With
    // 2, the third download gets it; with a negative count none does. Each call starts counting
    // anew.
    void imprime(Impressao impressao, int respostasAntesDoPdf = 0)
    {
        std::lock_guard trava(m_trava);
        m_impressao = impressao;
        m_antesDoPdf = respostasAntesDoPdf;
        m_downloads = 0;
    }
    // An HTTP error status for the print requests (0: none).
    void recusaImpressao(int status, const QByteArray& corpo)
    {
        // The text becomes the message inside the error's JSON, not the whole body. Only the
        // request for a print is refused, not the download.
        std::lock_guard trava(m_trava);
        m_statusImpressao = status;
        m_corpoErro = corpo;
    }
    // What every error answer carries besides its message (to see that it
    // is masked where it is shown or kept).
    QByteArray ecoDoErro;
    // Drawn while this object is constructed, so the QGuiApplication that Qt needs for fonts must
    // already exist. The server's thread reads it, so a test should replace it before the client
    // runs.
    QByteArray pdf = pdfComTexto(QStringLiteral("Boleto renderizado pelo PlugBoleto"));
    // Called on the server's thread as each request arrives, before it is
    // answered.
    std::function<void(const FakeHttpServer::Request&)> aoReceber;

    [[nodiscard]] bool conhecido(const QString& id)
    {
        std::lock_guard trava(m_trava);
        return m_conhecidos.count(id) > 0;
    }
    // "METHOD target" of every request, in order.
    [[nodiscard]] QStringList chamadas() const
    {
        // The target includes the query, so an entry looks like "GET
        // /api/v1/boletos?IdIntegracao=pb501".
        QStringList c;
        for (const auto& r : servidor.requests())
            c << QString::fromLatin1(r.method + ' ' + r.target);
        return c;
    }

    FakeHttpServer servidor;

private:
    static FakeHttpServer::Reply json(int status, const QJsonObject& objeto)
    {
        FakeHttpServer::Reply r;
        r.status = status;
        r.headers.emplaceBack("Content-Type", "application/json");
        r.body = QJsonDocument(objeto).toJson(QJsonDocument::Compact);
        return r;
    }
    // JSON with the service's escapes (every non-ASCII character as \uXXXX).
    static FakeHttpServer::Reply jsonEscapado(int status, const QString& texto)
    {
        FakeHttpServer::Reply r;
        r.status = status;
        r.headers.emplaceBack("Content-Type", "application/json");
        QString escapado;
        for (const QChar c : texto)
            escapado += c.unicode() < 0x80 ? QString(c) : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        r.body = escapado.toLatin1();
        return r;
    }

    FakeHttpServer::Reply responde(const FakeHttpServer::Request& r)
    {
        // Held until the reply is built, and thus during aoReceber too. That callback must not
        // call conhece(), inclui() or another method that locks, since a std::mutex can't be
        // locked twice by one thread.
        std::lock_guard trava(m_trava);
        if (aoReceber)
            aoReceber(r);
        const QString alvo = QString::fromLatin1(r.target);
        // Routes compare the path alone; the query is read only where ids are looked up.
        const QString caminho = alvo.section(u'?', 0, 0);
        if (r.method == "GET" && caminho == QLatin1String("/api/v1/boletos")) {
            const QUrlQuery q(alvo.section(u'?', 1));
            // Parameter names are case-sensitive, so both spellings are tried.
            QString ids = q.queryItemValue(QStringLiteral("IdIntegracao"));
            if (ids.isEmpty())
                ids = q.queryItemValue(QStringLiteral("idIntegracao"));
            QJsonArray dados;
            // Unknown ids are left out without an error: asked for two ids of which it knows one,
            // the service returns one entry, and with none known an empty list, still as a
            // success.
            for (const QString& id : ids.split(u',', Qt::SkipEmptyParts))
                if (m_conhecidos.count(id))
                    dados.append(QJsonObject{{"idintegracao", id}, {"situacao", "EMITIDO"}});
            return json(200, {{"_status", "sucesso"}, {"_dados", dados}});
        }
        if (r.method == "POST" && caminho == QLatin1String("/api/v1/boletos/lote")) {
            // Looks at the first boleto of the batch only, so a test that includes several should
            // send them one per request.
            const QJsonObject boleto = QJsonDocument::fromJson(r.body).array().first().toObject();
            const QString nn = boleto.value(QLatin1String("TituloNossoNumero")).toString();
            // The count comes first because indexing a map with an absent key would add an entry.
            const Inclusao inclusao = m_inclusoes.count(nn) ? m_inclusoes[nn] : Inclusao::Sucesso;
            // The id follows from the number, so a test can foresee it: 501 becomes pb501.
            const QString id = QStringLiteral("pb") + nn;
            switch (inclusao) {
            case Inclusao::Sucesso:
                m_conhecidos.insert(id);
                return json(200, {{"_status", "sucesso"},
                                  {"_dados", QJsonObject{{"_sucesso", QJsonArray{QJsonObject{{"idintegracao", id}, {"situacao", "SALVO"}}}},
                                                         {"_falha", QJsonArray{}}}}});
            case Inclusao::JaExiste:
                // The boleto that already exists goes by another id, pbExistente501 for 501. It
                // becomes known and is returned within the failure, so a client that adopts it can
                // query it next.
                m_conhecidos.insert(QStringLiteral("pbExistente") + nn);
                // Written as text and escaped, because QJsonDocument would write the accents as
                // plain UTF-8.
                return jsonEscapado(
                    200, QStringLiteral(R"({"_status":"erro","_dados":{"_sucesso":[],"_falha":[{"_status":"falha",)"
                                        R"("_dados":{"idintegracao":"pbExistente%1"},"_erro":{"erros":{"TituloNossoNumero":)"
                                        R"("Já existe um boleto com este nosso número"}}}]}})")
                             .arg(nn));
            // Carries no id and adds none, so there is nothing for the client to query afterwards.
            case Inclusao::Recusada:
                return jsonEscapado(
                    200, QStringLiteral(R"({"_status":"erro","_dados":{"_sucesso":[],"_falha":[{"_status":"falha",)"
                                        R"("_dados":{},"_erro":{"erros":{"SacadoCPFCNPJ":"CPF/CNPJ inválido"}}}]}})"));
            case Inclusao::Status400: return erro(400, "Campos obrigatórios");
            case Inclusao::Status403: return erro(403, "Conta inválida");
            case Inclusao::Status500: return erro(500, "Falha interna");
            }
        }
        if (r.method == "POST" && caminho == QLatin1String("/api/v1/boletos/impressao/lote")) {
            // An HTTP error set by recusaImpressao() comes before whatever imprime() has set.
            if (m_statusImpressao)
                return erro(m_statusImpressao, m_corpoErro);
            switch (m_impressao) {
            case Impressao::Pronta: return json(200, {{"_status", "sucesso"}, {"_dados", QJsonObject{{"protocolo", "PR-77"}}}});
            case Impressao::Processando:
                return json(200, {{"_status", "sucesso"},
                                  {"_dados", QJsonObject{{"protocolo", "PR-77"}, {"situacao", "PROCESSANDO"}}}});
            case Impressao::Falha:
                return json(200, {{"_status", "erro"}, {"_dados", QJsonObject{{"situacao", "FALHA"}}}});
            case Impressao::SemDados: return json(200, {{"_status", "erro"}});
            }
        }
        // Any protocol is accepted after the slash, not only the one given above.
        if (r.method == "GET" && caminho.contains(QLatin1String("/api/v1/boletos/impressao/lote/"))) {
            // A negative limit is tested first, so those downloads aren't even counted.
            if (m_antesDoPdf < 0 || m_downloads++ < m_antesDoPdf)
                return json(200, {{"_status", "sucesso"}, {"_dados", QJsonObject{{"situacao", "PROCESSANDO"}}}});
            FakeHttpServer::Reply pronto;
            pronto.headers.emplaceBack("Content-Type", "application/pdf");
            pronto.body = pdf;
            return pronto;
        }
        if (r.method == "POST" && caminho == QLatin1String("/api/v1/boletos/descarta/lote")) {
            // Erasing an id that isn't there does nothing, so discarding an unknown boleto
            // succeeds as well.
            for (const QJsonValue id : QJsonDocument::fromJson(r.body).array())
                m_conhecidos.erase(id.toString());
            return json(200, {{"_status", "sucesso"}});
        }
        // Reached by any method and path not matched above, so a client that calls a wrong route
        // gets a clear 404 instead of a hanging test.
        return erro(404, "Rota desconhecida");
    }

    FakeHttpServer::Reply erro(int status, const QByteArray& mensagem)
    {
        FakeHttpServer::Reply r;
        r.status = status;
        r.headers.emplaceBack("Content-Type", "application/json");
        // The body is joined by hand with no escaping, so neither the message nor the echo may
        // contain quotes or backslashes if it is to stay valid JSON.
        r.body = R"({"_status":"erro","_mensagem":")" + mensagem + R"(","eco":")" + ecoDoErro + "\"}";
        return r;
    }

    // Guards the fields below, which tests change on their thread while responde() reads and
    // updates them on the server's.
    std::mutex m_trava;
    std::set<QString> m_conhecidos;
    std::map<QString, Inclusao> m_inclusoes;
    Impressao m_impressao = Impressao::Pronta;
    int m_antesDoPdf = 0;
    int m_downloads = 0;
    int m_statusImpressao = 0;
    QByteArray m_corpoErro;
};

}  // namespace zelva::test
