/*
 * Turns the server's plain-text events answer into values, and builds the query that asks for it
 * and the file name an event is saved under. The functions keep no state between calls.
 */
#include "purchasing/EventosNFe.h"

#include <QStringList>

#include "frame/text/UrlText.h"

namespace zelva {

QString CaminhoConsultaEventos(const QString& chave)
{
    return QStringLiteral("/ManagerAPIWeb/nfe/consulta?Campos=") + QLatin1String(kCamposEventosServidor)
           + QStringLiteral("&Visao=TspdVWEventos&Filtro=chavenota=") + CodificaURL(chave);
}

std::vector<EventoServidor> LeEventosServidor(const QString& resposta, const QString& delimitador)
{
    const QChar separador = delimitador.isEmpty() ? QChar(u'|') : delimitador.front();
    QString texto = resposta;
    // Without this a CRLF answer would leave a carriage return at the end of a record's last
    // field.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList linhas = texto.split(u'\n');
    std::vector<EventoServidor> eventos;
    // The step of 2 reads indexes 0, 2, 4 and so on. An empty line at one of them yields no event
    // and does not shift the ones after it. A record with fewer fields gets empty strings for the
    // rest.
    for (qsizetype i = 0; i < linhas.size(); i += 2) {
        if (linhas[i].isEmpty())
            continue;
        const QStringList campos = linhas[i].split(separador);
        eventos.push_back({campos.value(0), campos.value(1), campos.value(2), campos.value(3), campos.value(4),
                           campos.value(5), campos.value(6)});
    }
    return eventos;
}

std::optional<QDate> DataEventoServidor(const QString& dataHora)
{
    if (dataHora.size() < 10)
        return std::nullopt;
    // "2026-12-16 10:41:02" is rebuilt as "16/12/2026". The separators are not checked, but an
    // impossible day or month gives nullopt.
    const QDate dia = QDate::fromString(dataHora.mid(8, 2) + u'/' + dataHora.mid(5, 2) + u'/' + dataHora.left(4),
                                        QStringLiteral("dd/MM/yyyy"));
    return dia.isValid() ? std::optional<QDate>(dia) : std::nullopt;
}

QString XmlEventoServidor(const QString& xml)
{
    QString limpo = xml;
    limpo.remove(QStringLiteral("<![CDATA["));
    limpo.remove(QStringLiteral("]]>"));
    return limpo;
}

QString NomeArquivoEvento(const QString& chave, const QString& tipo, qint64 idEvento)
{
    QString nome = chave + u'_' + tipo + u'_' + QString::number(idEvento);
    static const QString proibidos = QStringLiteral("/\\:*?\"<>|");
    // Cleaning covers all three parts joined: key "35/1", kind "a:b" and id 7 give
    // "35_1_a_b_7.xml".
    for (QChar& c : nome)
        if (c.category() == QChar::Other_Control || proibidos.contains(c))
            c = u'_';
    if (nome.startsWith(u'.'))
        nome[0] = u'_';
    return nome + QStringLiteral(".xml");
}

}  // namespace zelva
