/*
 * Answers a taxpayer registry look-up from a table of recent answers, or over HTTP when that table
 * has no usable one. ConsultaCadastroManager reads the company's parameters, tries
 * respostaGuardada, falls back to perguntaServidor, stores a usable new answer with guardaResposta
 * and hands the XML to LeRespostaCadastro, with CidadeDoMunicipio as its city look-up. The helpers
 * report trouble by throwing, and the entry point turns that into the reason text of the result.
 */
#include "entities/registry/ConsultaCadastroManager.h"

#include <QUrlQuery>

#include "frame/DatabaseRoutines.h"
#include "frame/EdocParametros.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "platform/net/HttpClient.h"
#include "platform/net/NetLog.h"

namespace zelva {
namespace {

// Compared with QString::size(), which counts UTF-16 units and not bytes. A longer answer is still
// read and returned, but the next look-up asks the server again.
constexpr int kMaximoCache = 4000;

// A kept answer of the last day; one without a status is no answer.
QString respostaGuardada(const QString& cnpj, const QString& uf)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("SELECT XML FROM ZELVA.CACHE_CADASTRO"));
    // A rolling 24 hours, not a calendar day: an answer stored on Monday at 15:00 serves until
    // Tuesday at 15:00.
    q.SQL.Add(QStringLiteral(" WHERE CNPJ = :CNPJ AND UF = :UF AND DATA >= SYSDATE - 1"));
    q.SQL.Add(QStringLiteral(" ORDER BY DATA DESC"));
    q.ParamByName(QStringLiteral("CNPJ")).SetAsString(cnpj);
    q.ParamByName(QStringLiteral("UF")).SetAsString(uf);
    q.Open();
    const QString xml = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("XML")).AsString();
    // No row leaves xml empty, so its cStat is empty too and both cases give the caller the same
    // "ask the server" result.
    return GetValueTag(QStringLiteral("cStat"), xml).isEmpty() ? QString() : xml;
}

void guardaResposta(const QString& cnpj, const QString& uf, const QString& xml)
{
    TQuery bloco(QStringLiteral("Data_Base"));
    bloco.SQL.Add(QStringLiteral("BEGIN"));
    // The cut falls at midnight: at any hour of a Thursday, rows dated up to Tuesday 00:00 go and
    // later ones stay.
    bloco.SQL.Add(QStringLiteral("  DELETE FROM ZELVA.CACHE_CADASTRO WHERE DATA <= TRUNC(SYSDATE) - 2;"));
    // Deleting the pair's row before the insert keeps a repeated look-up from piling up rows for
    // the same CNPJ and UF.
    bloco.SQL.Add(QStringLiteral("  DELETE FROM ZELVA.CACHE_CADASTRO WHERE CNPJ = :CNPJ AND UF = :UF;"));
    bloco.SQL.Add(QStringLiteral("  INSERT INTO ZELVA.CACHE_CADASTRO (CNPJ, UF, XML, DATA) VALUES (:CNPJ, :UF, :XML, SYSDATE);"));
    bloco.SQL.Add(QStringLiteral("END;"));
    bloco.ParamByName(QStringLiteral("CNPJ")).SetAsString(cnpj);
    bloco.ParamByName(QStringLiteral("UF")).SetAsString(uf);
    bloco.ParamByName(QStringLiteral("XML")).SetAsString(xml);
    bloco.ExecSQL();
}

QString perguntaServidor(const TParametrosEdocEmpresa& p, const QString& cnpj, const QString& uf, net::HttpClient& http)
{
    if (p.mensageiro.trimmed().toUpper() == u"N")
        throw Exception(QStringLiteral("A consulta de cadastro pelo componente fiscal (mensageiro \"N\") não está "
                                       "disponível nesta plataforma."));
    QUrlQuery consulta;
    consulta.addQueryItem(QStringLiteral("grupo"), p.grupo);
    // Two different numbers travel here: "cnpj" is the asking company's own, "CNPJConsCad" the one
    // looked up.
    consulta.addQueryItem(QStringLiteral("cnpj"), p.cgc);
    consulta.addQueryItem(QStringLiteral("CNPJConsCad"), cnpj);
    consulta.addQueryItem(QStringLiteral("UF"), uf);
    net::HttpRequest pedido;
    // A server that speaks plain HTTP is reached through the setting [edoc]
    // esquema = http, which the net layer allows only to a local tunnel.
    pedido.url = EnderecoServidorEdoc(p.host, p.porta, EsquemaServidorEdoc()) + QStringLiteral("/ManagerAPIWeb/nfe/conscad?")
                 + consulta.toString(QUrl::FullyEncoded);
    pedido.headers = {{"encode", "true"}, {"cnpj", p.cgc.toUtf8()}, {"grupo", p.grupo.toUtf8()}};
    pedido.auth = net::BasicAuth{p.usuario, p.senha};
    const net::HttpResponse resposta = http.send(pedido);
    if (!resposta.ok())
        throw Exception(QStringLiteral("O servidor de documentos eletrônicos respondeu HTTP %1 à consulta de cadastro.")
                            .arg(resposta.status));
    return QString::fromUtf8(resposta.body);
}

}  // namespace

QString CidadeDoMunicipio(const QString& codigoMunicipio, const QString& uf)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("SELECT DESCRICAO FROM ZELVA_FIN.CIDADE"));
    q.SQL.Add(QStringLiteral(" WHERE CODIGO_MUNICIPIO_IBGE = :CODIGO_MUNICIPIO_IBGE AND UF = :UF"));
    q.ParamByName(QStringLiteral("CODIGO_MUNICIPIO_IBGE")).SetAsString(codigoMunicipio.trimmed());
    q.ParamByName(QStringLiteral("UF")).SetAsString(uf);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
}

void ConsultaCadastroManager(const QString& CNPJ, const QString& UF, TXMLCadastro& resposta, net::HttpClient& http)
{
    const auto falha = [&resposta](const QString& motivo) {
        resposta.SituacaoCadastro.clear();
        resposta.SituacaoRetorno.clear();
        resposta.MotivoRetorno = motivo;
    };
    // Declared outside the try because it is used after it; an empty optional means that the
    // company has no parameters.
    std::optional<TParametrosEdocEmpresa> parametros;
    try {
        parametros = LerParametrosEdocEmpresa(PegaEmpresa());
    } catch (const std::exception& e) {
        falha(QString::fromUtf8(e.what()));
        return;
    }
    if (!parametros) {
        falha(QStringLiteral("Parametros NFE não configurado para a empresa"));
        return;
    }
    // Set up before the request, so that an exception text from there on has the password masked
    // before it reaches MotivoRetorno.
    net::Masking mascara;
    mascara.addSecret(parametros->senha);
    try {
        QString xml = respostaGuardada(CNPJ, UF);
        if (xml.isEmpty()) {
            xml = perguntaServidor(*parametros, CNPJ, UF, http);
            if (xml.size() <= kMaximoCache && !GetValueTag(QStringLiteral("cStat"), xml).isEmpty())
                guardaResposta(CNPJ, UF, xml);
        }
        // CidadeDoMunicipio runs a query of its own during the reading, so a database error in it
        // also ends in the catch below.
        resposta = LeRespostaCadastro(xml, CidadeDoMunicipio);
    } catch (const std::exception& e) {
        falha(mascara.text(QString::fromUtf8(e.what())));
    }
}

}  // namespace zelva
