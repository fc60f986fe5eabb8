/*
 * Small stateless helpers that turn operation letters, call statuses and transport failures into
 * the codes and texts the connectors log. A refused connection travels as text:
 * TextoFalhaTransporte writes the prefix, StatusFalha finds 10061 in it, and SituacaoConector and
 * ResumoConector turn that number into words.
 */
#include "integrations/connectors/ConectorRest.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "platform/core/Errors.h"
#include "platform/net/HttpClient.h"

namespace zelva::integracao {

// Only the first character counts, and only in upper case. Empty text is mapped to a null
// character first, because at(0) needs at least one.
int RetornaMetodo(const QString& operacao)
{
    switch (operacao.isEmpty() ? u'\0' : operacao.at(0).unicode()) {
    case u'I': return 0;
    case u'U': return 1;
    case u'G': return 2;
    case u'D': return 3;
    default: return 4;
    }
}

// The cast relies on OperacaoLog numbering its values as RetornaMetodo does.
OperacaoLog OperacaoDoMetodo(int metodo) { return static_cast<OperacaoLog>(metodo); }

QString RetornaOperacao(const QString& operacao)
{
    switch (RetornaMetodo(operacao)) {
    case 0: return QStringLiteral("insert");
    case 3: return QStringLiteral("delete");
    default: return QStringLiteral("update");
    }
}

QString RetornaJsonErro(const QString& texto)
{
    JsonOrdenado erro = JsonOrdenado::objeto();
    erro.adiciona(QStringLiteral("errorCode"), QStringLiteral("404"));
    erro.adiciona(QStringLiteral("status"), QStringLiteral("Erro"));
    erro.adiciona(QStringLiteral("message"), texto);
    return erro.texto();
}

JsonOrdenado RetornaHeadJson(const QString& documento, const QString& operacao, const QString& idIntegracao)
{
    const QString id = idIntegracao.trimmed();
    // Starts false for an empty id, which the loop alone would let through.
    bool digitos = !id.isEmpty();
    for (const QChar c : id)
        digitos = digitos && c >= u'0' && c <= u'9';
    if (!digitos)
        throw Exception(QStringLiteral("O identificador da integração deve ser um número: \"") + idIntegracao + u'"');
    JsonOrdenado head = JsonOrdenado::objeto();
    head.adiciona(QStringLiteral("documento"), documento);
    head.adiciona(QStringLiteral("operacao"), operacao);
    head.adiciona(QStringLiteral("id_integracao"), JsonOrdenado::numero(id));
    return head;
}

SituacaoLog SituacaoConector(int status)
{
    if (status == 10061)
        return {QStringLiteral("Conexão Recusada (Servidor não está online)"), 1};
    // Status 999 is looked up as 0.
    return SituacaoIntegracao(status == 999 ? 0 : status);
}

QString ResumoConector(int status)
{
    if (status >= 200 && status <= 299)
        return QStringLiteral("Integração OK");
    if (status == 10061)
        return QStringLiteral("Não Houve Integração");
    return QStringLiteral("Integração com pendências");
}

QString TextoFalhaTransporte(const std::exception& falha)
{
    const QString texto = QString::fromUtf8(falha.what());
    const auto* rede = dynamic_cast<const net::NetError*>(&falha);
    // A name that could not be resolved is also a connect error, but no server refused it, so it
    // keeps its plain text and ends as 404.
    if (rede && rede->kind() == net::NetError::Connect
        && !texto.contains(QLatin1String("resolve"), Qt::CaseInsensitive))
        return QStringLiteral("Socket Error # 10061\r\n") + texto;
    return texto;
}

// "Socket Error # " is 15 characters long, so the code starts at index 15. Changing that prefix in
// TextoFalhaTransporte would turn refused connections into 404.
int StatusFalha(const QString& texto) { return texto.trimmed().mid(15, 5) == QLatin1String("10061") ? 10061 : 404; }

}  // namespace zelva::integracao
