/*
 * Posts a correction event to the document server as one form that carries the data twice: each
 * value as a field of its own, and all of them again as the lines of the "arquivo" text.
 */
#include "edoc/server/ConexaoManager.h"

#include <QStringList>

#include "frame/text/UrlText.h"

namespace zelva::edoc {

QString TConexaoManager::enviarCCE(const EventoCCe& evento)
{
    const QList<std::pair<QString, QString>> linhas{
        {QStringLiteral("DOCUMENTO"), QStringLiteral("CCE")},
        {QStringLiteral("chavenota"), evento.chave},
        {QStringLiteral("dhEvento"), evento.dhEvento},
        {QStringLiteral("orgao"), evento.orgao},
        {QStringLiteral("SeqEvento"), QString::number(evento.sequencia)},
        {QStringLiteral("correcao"), evento.correcao},
        {QStringLiteral("lote"), QStringLiteral("0")},
        {QStringLiteral("fuso"), evento.fuso},
    };
    QStringList texto;
    QList<std::pair<QString, QString>> campos;
    for (const auto& [nome, valor] : linhas) {
        texto << nome + u'=' + valor;
        campos.append({nome, CodificaURL(valor)});
    }
    // The text is joined from the raw values and encoded once here, line breaks included; joining
    // the fields' encoded values would encode them twice.
    campos.append({QStringLiteral("arquivo"), CodificaURL(texto.join(QStringLiteral("\r\n")))});
    return postForm(m_serverUrl + QStringLiteral("/ManagerAPIWeb/nfe/envia"), campos);
}

}  // namespace zelva::edoc
