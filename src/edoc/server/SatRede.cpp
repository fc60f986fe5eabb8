/*
 * Translates the SAT's device commands into HTTP requests and hands back the answer's body as
 * text. Each command picks a method, path and encoded arguments in execute, and troca does the
 * single exchange for all of them. Network failures and HTTP error statuses both leave as
 * DeviceError, so a caller has one error type to handle.
 */
#include "edoc/server/SatRede.h"

#include "edoc/server/CfeSat.h"
#include "frame/EdocParametros.h"
#include "frame/text/UrlText.h"
#include "platform/core/Settings.h"

namespace zelva::edoc {

TSatRede::TSatRede(const QString& endereco, const QString& porta)
    : m_base(EnderecoServidorEdoc(
        endereco, porta, Settings::value(QStringLiteral("sat"), QStringLiteral("esquema"), QStringLiteral("https")))),
      m_http(net::ClientSettings::fromSettings(QStringLiteral("sat")))
{}

QString TSatRede::name() const { return QStringLiteral("SAT em ") + m_base; }

QString TSatRede::execute(const QString& command, const QStringList& arguments)
{
    // value() gives an empty string when the argument is absent, where indexing would be out of
    // range.
    const QString primeiro = arguments.value(0);
    if (command == comandoSat::Enviar)
        return troca("POST", QStringLiteral("/ManagerAPIWeb/nfce/envia"),
                     (QStringLiteral("arquivo=") + CodificaURL(primeiro)).toUtf8());
    if (command == comandoSat::Consultar)
        return troca("GET", QStringLiteral("/ManagerAPIWeb/nfce/consultaoffline?consulta=sat&filtro=idintegracao=")
                                + CodificaURL(primeiro));
    if (command == comandoSat::Cancelar)
        return troca("POST", QStringLiteral("/ManagerAPIWeb/nfce/cancela"),
                     (QStringLiteral("chavenota=") + CodificaURL(primeiro)).toUtf8());
    // The one command that reads a second argument, the printer's name.
    if (command == comandoSat::Imprimir)
        return troca("GET", QStringLiteral("/ManagerAPIWeb/nfce/imprime?ChaveNota=") + CodificaURL(primeiro)
                                + QStringLiteral("&Url=0&ModoImpressao=impressora&Impressora=")
                                + CodificaURL(arguments.value(1)) + QStringLiteral("&quantidade=1"));
    throw device::DeviceError(name() + QStringLiteral(": comando desconhecido ") + command);
}

QString TSatRede::troca(const QByteArray& metodo, const QString& caminho, const QByteArray& corpo)
{
    net::HttpRequest pedido;
    pedido.method = metodo;
    pedido.url = m_base + caminho;
    // A body passed with any other method is ignored.
    if (metodo == "POST") {
        pedido.headers << net::HttpHeader{"Content-Type", "application/x-www-form-urlencoded"};
        pedido.body = corpo;
    }
    try {
        const net::HttpResponse resposta = m_http.send(pedido);
        const QString texto = QString::fromUtf8(resposta.body);
        // The server's text is inserted last, so a "%1" inside it is not taken for a placeholder,
        // and it is cut to 500 characters to keep the message short.
        if (!resposta.ok())
            throw device::DeviceError(
                QStringLiteral("%1 respondeu %2: %3").arg(name()).arg(resposta.status).arg(texto.left(500)));
        return texto;
    } catch (const net::NetError& e) {
        throw device::DeviceError(name() + QStringLiteral(": ") + QString::fromUtf8(e.what()));
    }
}

}  // namespace zelva::edoc
