/*
 * Turns the geo-monitoring service's raw texts into the forms the callers keep: cut JSON,
 * Brazilian dates, plain texts and status words. Every function is stateless and answers unusable
 * input with an empty text or 0 instead of raising.
 */
#include "integrations/geo/NicePlanetRegras.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace zelva::geo {

QString CortaTextoAteUltimaChave(const QString& texto)
{
    return texto.left(PosicaoUltimoCaractere(texto, QLatin1Char('}')));
}

int PosicaoUltimoCaractere(const QString& texto, QChar caractere) { return int(texto.lastIndexOf(caractere)) + 1; }

QString ConverteDataIsoParaBr(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return t;
    // For "2024-03-05 10:20:30" the pieces are "05", "03", "2024" and " 10:20:30". The tail starts
    // at the separating blank, so a bare date gets nothing appended.
    return t.mid(8, 2) + QLatin1Char('/') + t.mid(5, 2) + QLatin1Char('/') + t.left(4) + t.mid(10, 9);
}

TDateTime DataDoServico(const QString& texto)
{
    const QString br = ConverteDataIsoParaBr(texto);
    if (br.isEmpty())
        return 0;
    // A format has to match the whole text, so a date without seconds, or without a time, falls
    // through to a later one.
    for (const QString& formato :
         {QStringLiteral("dd/MM/yyyy HH:mm:ss"), QStringLiteral("dd/MM/yyyy HH:mm"), QStringLiteral("dd/MM/yyyy")}) {
        const QDateTime lido = QDateTime::fromString(br, formato);
        if (lido.isValid())
            return fromQDateTime(lido);
    }
    return 0;
}

QString MontaJsonErro(const QString& texto)
{
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{QStringLiteral("Erro"), texto}}).toJson(QJsonDocument::Compact));
}

QString TextoJson(const QJsonValue& valor)
{
    switch (valor.type()) {
    case QJsonValue::String: return valor.toString();
    case QJsonValue::Bool: return valor.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        // Below 9e15, which is under 2^53, a double holds integers exactly: 1234567890123456 keeps
        // its 16 digits here, where the 15 significant digits below would round it.
        const double d = valor.toDouble();
        // The range is checked before converting: a peer's huge number would make the conversion undefined.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9e15)
            return QString::number(qint64(d));
        return QString::number(d, 'g', 15);
    }
    case QJsonValue::Array:
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument::fromVariant(valor.toVariant()).toJson(QJsonDocument::Compact));
    default: return QString();
    }
}

namespace {

// The bound 3 belongs to the array size 4 in the signature. " 2 " gives textos[2]; "4", "-1" and
// "x" give an empty text.
QString descricao(const QString& situacao, const char* const (&textos)[4])
{
    bool ok = false;
    const int n = situacao.trimmed().toInt(&ok);
    return ok && n >= 0 && n <= 3 ? QString::fromUtf8(textos[n]) : QString();
}

}  // namespace

QString DescricaoSolicitacao(const QString& situacao)
{
    static const char* const textos[4] = {"Em Aberto", "Em Análise", "Respondida", "Dados Insuficientes"};
    return descricao(situacao, textos);
}

QString DescricaoMonitoramento(const QString& situacao)
{
    static const char* const textos[4] = {"Em Aberto", "Liberado", "Alerta", "Bloqueado"};
    return descricao(situacao, textos);
}

}  // namespace zelva::geo
