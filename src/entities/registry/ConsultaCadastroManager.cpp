#include "entities/registry/ConsultaCadastroManager.h"

#include <QUrlQuery>

#include "platform/core/Errors.h"
#include "platform/core/Settings.h"
#include "platform/database/Query.h"
#include "platform/net/HttpClient.h"
#include "platform/net/NetLog.h"

namespace zelva {
namespace {

constexpr int kMaximoCache = 4000;

struct ParametrosEdoc {
    QString cnpjEmpresa;
    QString host;
    QString porta;
    QString grupo;
    QString usuario;
    QString senha;
    QString mensageiro;
};

std::optional<ParametrosEdoc> leParametros()
{
    TQuery q(QStringLiteral("Data_Base"));
    // The certificate and its password serve only the component kit, which
    // this platform does not have: they are not read.
    q.SQL.Add(QStringLiteral("SELECT E.CGC, E.UF, E.CODIGO_EMPRESA, P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO,"));
    q.SQL.Add(QStringLiteral("       P.EDOC_USUARIO, P.EDOC_SENHA, P.MENSAGEIRO"));
    q.SQL.Add(QStringLiteral("  FROM ZELVA_FIS.EMPRESA E, ZELVA_NFE.PARAMETROS P"));
    q.SQL.Add(QStringLiteral(" WHERE P.CODIGO_EMPRESA = E.CODIGO_EMPRESA"));
    q.SQL.Add(QStringLiteral("   AND E.CODIGO_EMPRESA = ZELVA.PKG_ZELVA.GET_EMPRESA"));
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    const auto texto = [&q](const char* campo) { return q.FieldByName(QString::fromLatin1(campo)).AsString(); };
    return ParametrosEdoc{texto("CGC"),          texto("EDOC_HOST"),    texto("EDOC_PORTA"), texto("EDOC_GRUPO"),
                          texto("EDOC_USUARIO"), texto("EDOC_SENHA"),   texto("MENSAGEIRO").trimmed().toUpper()};
}

// A kept answer of the last day; one without a status is no answer.
QString respostaGuardada(const QString& cnpj, const QString& uf)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("SELECT XML FROM ZELVA.CACHE_CADASTRO"));
    q.SQL.Add(QStringLiteral(" WHERE CNPJ = :CNPJ AND UF = :UF AND DATA >= SYSDATE - 1"));
    q.SQL.Add(QStringLiteral(" ORDER BY DATA DESC"));
    q.ParamByName(QStringLiteral("CNPJ")).SetAsString(cnpj);
    q.ParamByName(QStringLiteral("UF")).SetAsString(uf);
    q.Open();
    const QString xml = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("XML")).AsString();
    return GetValueTag(QStringLiteral("cStat"), xml).isEmpty() ? QString() : xml;
}

void guardaResposta(const QString& cnpj, const QString& uf, const QString& xml)
{
    TQuery bloco(QStringLiteral("Data_Base"));
    bloco.SQL.Add(QStringLiteral("BEGIN"));
    bloco.SQL.Add(QStringLiteral("  DELETE FROM ZELVA.CACHE_CADASTRO WHERE DATA <= TRUNC(SYSDATE) - 2;"));
    bloco.SQL.Add(QStringLiteral("  DELETE FROM ZELVA.CACHE_CADASTRO WHERE CNPJ = :CNPJ AND UF = :UF;"));
    bloco.SQL.Add(QStringLiteral("  INSERT INTO ZELVA.CACHE_CADASTRO (CNPJ, UF, XML, DATA) VALUES (:CNPJ, :UF, :XML, SYSDATE);"));
    bloco.SQL.Add(QStringLiteral("END;"));
    bloco.ParamByName(QStringLiteral("CNPJ")).SetAsString(cnpj);
    bloco.ParamByName(QStringLiteral("UF")).SetAsString(uf);
    bloco.ParamByName(QStringLiteral("XML")).SetAsString(xml);
    bloco.ExecSQL();
}

QString perguntaServidor(const ParametrosEdoc& p, const QString& cnpj, const QString& uf, net::HttpClient& http)
{
    if (p.mensageiro == u"N")
        throw Exception(QStringLiteral("A consulta de cadastro pelo componente fiscal (mensageiro \"N\") não está "
                                       "disponível nesta plataforma."));
    QUrlQuery consulta;
    consulta.addQueryItem(QStringLiteral("grupo"), p.grupo);
    consulta.addQueryItem(QStringLiteral("cnpj"), p.cnpjEmpresa);
    consulta.addQueryItem(QStringLiteral("CNPJConsCad"), cnpj);
    consulta.addQueryItem(QStringLiteral("UF"), uf);
    net::HttpRequest pedido;
    // A server that speaks plain HTTP is reached through the setting [edoc]
    // esquema = http, which the net layer allows only to a local tunnel.
    const QString esquema = Settings::value(QStringLiteral("edoc"), QStringLiteral("esquema"), QStringLiteral("https"));
    pedido.url = EnderecoServidorEdoc(p.host, p.porta, esquema) + QStringLiteral("/ManagerAPIWeb/nfe/conscad?")
                 + consulta.toString(QUrl::FullyEncoded);
    pedido.headers = {{"encode", "true"}, {"cnpj", p.cnpjEmpresa.toUtf8()}, {"grupo", p.grupo.toUtf8()}};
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
    std::optional<ParametrosEdoc> parametros;
    try {
        parametros = leParametros();
    } catch (const std::exception& e) {
        falha(QString::fromUtf8(e.what()));
        return;
    }
    if (!parametros) {
        falha(QStringLiteral("Parametros NFE não configurado para a empresa"));
        return;
    }
    net::Masking mascara;
    mascara.addSecret(parametros->senha);
    try {
        QString xml = respostaGuardada(CNPJ, UF);
        if (xml.isEmpty()) {
            xml = perguntaServidor(*parametros, CNPJ, UF, http);
            if (xml.size() <= kMaximoCache && !GetValueTag(QStringLiteral("cStat"), xml).isEmpty())
                guardaResposta(CNPJ, UF, xml);
        }
        resposta = LeRespostaCadastro(xml, CidadeDoMunicipio);
    } catch (const std::exception& e) {
        falha(mascara.text(QString::fromUtf8(e.what())));
    }
}

}  // namespace zelva
