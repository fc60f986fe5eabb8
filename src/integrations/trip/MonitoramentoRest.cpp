#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "frame/text/UrlText.h"
#include "integrations/settings/IntegracaoLog.h"
#include "integrations/trip/RestRegras.h"
#include "integrations/trip/TrafegusRegras.h"
#include "integrations/trip/U_IntegracaoMonitoramentoViagens.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/Settings.h"
#include "platform/database/Query.h"
#include "platform/net/NetLog.h"

namespace zelva {

namespace {

QString textoCampo(TQuery& q, const char* nome) { return q.FieldByName(QLatin1String(nome)).AsString(); }

// The installation's Trafegus application code, three digits: [trafegus]
// app_code. Without it Trafegus refuses every call, so none is made.
QByteArray codigoAplicacaoTrafegus()
{
    const QString codigo = Settings::value(QStringLiteral("trafegus"), QStringLiteral("app_code")).trimmed();
    static const QRegularExpression tresDigitos(QStringLiteral("^[0-9]{3}$"));
    if (!tresDigitos.match(codigo).hasMatch())
        throw Exception(
            QStringLiteral("Atenção, código de aplicação Trafegus não configurado (três dígitos, "
                           "[trafegus] app_code)"));
    return codigo.toLatin1();
}

}  // namespace

bool TF_IntegracaoMonitoramentoViagens::recursoAberto(const QString& recurso, double idApi)
{
    TQuery& p = Q_ParametrosIntegracao;
    return p.Active() && !p.IsEmpty() && textoCampo(p, "NOME_RECURSO") == recurso.toUpper()
           && p.FieldByName(QStringLiteral("ID_INTEGRACAO_API")).AsFloat() == idApi;
}

void TF_IntegracaoMonitoramentoViagens::abreParametros(const QString& operacao, const QString& recurso, double idApi,
                                                       bool recursoComoErro)
{
    // A press reads a resource's row once: an operation run for item after
    // item does not read it again (each press starts with none read).
    if (!recursoAberto(recurso, idApi))
        abreRecurso(recurso, idApi);
    const auto para = [&](const QString& identificador, const QString& linha, bool comoErro) {
        vStatusCode = 999;
        vRecurso = operacao;
        vJsonEnvio.clear();
        vIdentificador = identificador;
        if (comoErro)
            throw Exception(linha);
        exibirLog(linha, kVermelho);
        Abort();
    };
    if (textoCampo(Q_ParametrosIntegracao, "USUARIO").isEmpty()
        || textoCampo(Q_ParametrosIntegracao, "SENHA").isEmpty())
        para(QStringLiteral("Autenticação Pendente"),
             QStringLiteral("Atenção, recurso login não parametrizado no Console de Integração"), false);
    if (textoCampo(Q_ParametrosIntegracao, "NOME_RECURSO") != recurso.toUpper())
        para(QStringLiteral("Recurso Pendente"),
             QStringLiteral("Atenção, recurso ") + recurso + QStringLiteral(" não parametrizado na API ")
                 + QString::number(idApi, 'g', 15) + QStringLiteral(", verifique no console de Integração."),
             recursoComoErro);
}

const TF_IntegracaoMonitoramentoViagens::Conexao& TF_IntegracaoMonitoramentoViagens::conexao()
{
    if (!m_conexao) {
        Conexao lida{.ajustes = net::ClientSettings::fromSettings(QStringLiteral("monitoramento"))};
        lida.ajustes.timeoutMs = 10000;
        if (m_layout == QLatin1String("T"))
            lida.codigoAplicacao = codigoAplicacaoTrafegus();
        m_conexao = std::move(lida);
    }
    return *m_conexao;
}

TF_IntegracaoMonitoramentoViagens::Resposta TF_IntegracaoMonitoramentoViagens::envia(const QByteArray& metodo,
                                                                                     const QString& endereco,
                                                                                     const QByteArray& corpo,
                                                                                     const QByteArray& tipoCorpo)
{
    const Conexao& conexao = this->conexao();
    net::HttpClient cliente(conexao.ajustes);
    net::HttpRequest pedido;
    pedido.method = metodo;
    pedido.url = endereco;
    // A body goes with its own type; a request without one names none.
    if (!corpo.isEmpty()) {
        pedido.body = corpo;
        pedido.headers.append({"Content-Type", tipoCorpo});
    }
    if (m_layout == QLatin1String("T")) {
        pedido.headers.append({"X-App-Trafegus", conexao.codigoAplicacao});
        pedido.auth = m_basic;
        if (m_basic)
            pedido.secrets << m_basic->password;
    } else if (!accessToken.isEmpty()) {
        pedido.headers.append({"Authorization", "Bearer " + accessToken.toUtf8()});
        pedido.secrets << accessToken;
    }
    m_ultima = {};
    const net::HttpResponse resposta = cliente.send(pedido);
    m_ultima = {resposta.status, QString::fromUtf8(resposta.body)};
    if (resposta.status >= 500)
        throw Exception(QStringLiteral("HTTP ") + QString::number(resposta.status) + QStringLiteral(": ")
                        + m_ultima.texto);
    // The client follows no redirect: the answer is not the service's.
    if (resposta.status >= 300 && resposta.status < 400)
        throw Exception(
            QStringLiteral("A resposta de %1 (HTTP %2) é um redirecionamento para \"%3\", que não é seguido.")
                .arg(nomeServico())
                .arg(resposta.status)
                .arg(m_mascara.url(QString::fromUtf8(resposta.header("Location")))));
    return m_ultima;
}

void TF_IntegracaoMonitoramentoViagens::gravaLog(const QString& recurso, integracao::OperacaoLog operacao,
                                                 const QString& identificador, const QString& retorno,
                                                 const QString& jsonEnvio, const QString& chave, int status)
{
    integracao::GravaLogIntegracao({.recurso = recurso,
                                    .operacao = operacao,
                                    .identificador = identificador,
                                    .retorno = m_mascara.text(retorno),
                                    .jsonEnvio = m_mascara.text(jsonEnvio),
                                    .chave = chave,
                                    .status = status,
                                    .idApi = double(vIdApi),
                                    .idRecurso = idRecursoAberto(recurso)},
                                   m_layout, vMsgRetorno);
}

double TF_IntegracaoMonitoramentoViagens::idRecursoAberto(const QString& recurso)
{
    TQuery& p = Q_ParametrosIntegracao;
    if (!p.Active() || p.IsEmpty() || textoCampo(p, "NOME_RECURSO") != recurso.toUpper()
        || p.FieldByName(QStringLiteral("ID_INTEGRACAO_API")).AsFloat() != double(vIdApi))
        return 0;
    return p.FieldByName(QStringLiteral("ID_INTEGRACAO_RECURSO")).AsFloat();
}

bool TF_IntegracaoMonitoramentoViagens::Autenticacao(const QString& recurso, double idApi)
{
    exibirLog(QStringLiteral("Executando Autenticação"));
    abreRecurso(recurso, idApi);
    bool resultado = true;
    const auto falha = [&](const QString& identificador, const QString& linha) {
        vStatusCode = 999;
        vRecurso = QStringLiteral("Authenticate");
        vJsonEnvio.clear();
        vIdentificador = identificador;
        exibirLog(linha, kVermelho);
        resultado = false;
        vErro = true;
    };
    if (textoCampo(Q_ParametrosIntegracao, "USUARIO").isEmpty()
        || textoCampo(Q_ParametrosIntegracao, "SENHA").isEmpty())
        falha(QStringLiteral("Autenticação Pendente"),
              QStringLiteral("Atenção, recurso login não parametrizado no Console de Integração"));
    if (textoCampo(Q_ParametrosIntegracao, "NOME_RECURSO") != recurso.toUpper())
        falha(QStringLiteral("Recurso Pendente"),
              QStringLiteral("Atenção, recurso ") + recurso + QStringLiteral(" não parametrizado na API ")
                  + QString::number(idApi, 'g', 15) + QStringLiteral(", verifique no console de Integração."));
    if (vErro)
        Abort();
    if (m_layout == QLatin1String("T")) {
        m_basic =
            net::BasicAuth{textoCampo(Q_ParametrosIntegracao, "USUARIO"), textoCampo(Q_ParametrosIntegracao, "SENHA")};
        // A service that echoes the request echoes its Authorization header.
        m_mascara.addBasicCredentials(m_basic->user, m_basic->password);
        return resultado;
    }
    if (m_layout != QLatin1String("P") && m_layout != QLatin1String("X"))
        return resultado;

    Q_ValidaToken.Close();
    Q_ValidaToken.ParamByName(QStringLiteral("id_integracao_api")).SetAsFloat(idApi);
    Q_ValidaToken.ParamByName(QStringLiteral("nome_recurso")).SetAsString(recurso);
    Q_ValidaToken.Open();
    const QString guardado = Q_ValidaToken.IsEmpty() ? QString() : textoCampo(Q_ValidaToken, "TOKEN");
    if (integracao::TokenValido(
            guardado, Q_ValidaToken.IsEmpty() ? QString() : textoCampo(Q_ValidaToken, "PONTEIRO_INTEGRACAO"), Now())) {
        accessToken = guardado;
        m_mascara.addSecret(guardado);
    } else if (!pedeTokenNovo(recurso))
        resultado = false;
    return resultado;
}

bool TF_IntegracaoMonitoramentoViagens::pedeTokenNovo(const QString& recurso)
{
    const QString usuario = textoCampo(Q_ParametrosIntegracao, "USUARIO");
    const QString senha = textoCampo(Q_ParametrosIntegracao, "SENHA");
    const QString endereco = textoCampo(Q_ParametrosIntegracao, "RECURSO");
    const double idApiLinha = Q_ParametrosIntegracao.FieldByName(QStringLiteral("ID_INTEGRACAO_API")).AsFloat();
    // The password never leaves in what is kept of the request, nor the
    // token in what is kept of the reply, nor either on the screen.
    m_mascara.addSecret(senha);
    QByteArray corpo;
    QByteArray tipo;
    if (m_layout == QLatin1String("X")) {
        // Each value percent-encoded whole, so the service reads back every
        // character as typed ("+" and "%" included).
        corpo = (QStringLiteral("password=") + CodificaURL(senha) + QStringLiteral("&username=") + CodificaURL(usuario)
                 + QStringLiteral("&grant_type=password"))
                    .toUtf8();
        tipo = "application/x-www-form-urlencoded";
    } else {
        integracao::EscritorJson json;
        json.abreObjeto();
        json.valor(QStringLiteral("operationCode"), textoCampo(Q_ParametrosIntegracao, "OPERADOR"));
        json.valor(QStringLiteral("userCode"), usuario);
        json.valor(QStringLiteral("uuid"), senha);
        json.fechaObjeto();
        corpo = json.texto().toUtf8();
        tipo = "application/json";
    }
    const QString corpoGuardado = m_mascara.text(QString::fromUtf8(corpo));
    const QString saved = accessToken;
    accessToken.clear();
    try {
        const Resposta resposta = envia("POST", endereco, corpo, tipo);
        const QString nomeToken =
            m_layout == QLatin1String("X") ? QStringLiteral("access_token") : QStringLiteral("token");
        const QString novo = respostaJson(resposta).value(nomeToken).toString();
        if (novo.isEmpty())
            throw Exception(resposta.texto);
        accessToken = novo;
        m_mascara.addSecret(novo);
        TQuery grava;
        grava.SQL.Add(
            QStringLiteral("UPDATE ZELVA_MAT.INTEGRACAO_API SET TOKEN = :TOKEN WHERE ID_INTEGRACAO_API = :ID"));
        grava.ParamByName(QStringLiteral("TOKEN")).SetAsString(novo);
        grava.ParamByName(QStringLiteral("ID")).SetAsFloat(idApiLinha);
        grava.ExecSQL();
        gravaLog(recurso, integracao::OperacaoLog::Inclusao, QStringLiteral("Atualização Token"), resposta.texto,
                 corpoGuardado, romaneio(), resposta.status);
        return true;
    } catch (const Exception& e) {
        accessToken = saved;
        vStatusCode = m_ultima.status;
        vRecurso = QStringLiteral("Authenticate");
        vJsonEnvio = corpoGuardado;
        vIdentificador = QStringLiteral("Validação Token Pendente");
        // The service's words when it answered in JSON, else what went wrong
        // (no reply, a page, a text cut off).
        const bool legivel = QJsonDocument::fromJson(m_ultima.texto.toUtf8()).isObject();
        const QString resposta = m_mascara.text(legivel ? m_ultima.texto : e.Message());
        exibirLog(QStringLiteral("Erro ao executar ") + resposta, kVermelho);
        vErro = true;
        gravaLog(recurso, integracao::OperacaoLog::Inclusao, QStringLiteral("Atualização Token Falha"), resposta,
                 corpoGuardado, romaneio(), 999);
        return false;
    }
}

}  // namespace zelva
