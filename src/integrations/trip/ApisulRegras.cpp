/*
 * Converts trip, cargo and vehicle values into the forms an SMP uses, and SMP results into text,
 * through free functions that share no state.
 */
#include "integrations/trip/ApisulRegras.h"

#include <QRegularExpression>
#include <QTimeZone>

#include "platform/core/Errors.h"

namespace zelva::integracao {

// Without a valid date there is no start; without a valid time the trip starts at midnight.
std::optional<QDateTime> InicioViagemSMP(const QDate& dataSaida, const QTime& horarioSaida, const QString& fusoHorario)
{
    if (!dataSaida.isValid())
        return std::nullopt;
    // Whole seconds: the time of day as the list keeps it, to the second.
    const QTime hora =
        horarioSaida.isValid() ? QTime(horarioSaida.hour(), horarioSaida.minute(), horarioSaida.second()) : QTime(0, 0);
    static const QRegularExpression desvio(QStringLiteral("^([+-])([01][0-9]|2[0-3]):([0-5][0-9])$"));
    const auto m = desvio.match(fusoHorario.trimmed());
    // Without a signed offset from 00:00 to 23:59, the moment is taken in local time.
    if (!m.hasMatch())
        return QDateTime(dataSaida, hora);
    // For "-03:00" this gives (3 * 60 + 0) * 60 = 10800, negated below.
    const int segundos = (m.captured(2).toInt() * 60 + m.captured(3).toInt()) * 60;
    return QDateTime(dataSaida, hora, QTimeZone(m.captured(1) == u"-" ? -segundos : segundos));
}

Decimal ValorCargaSMP(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return Decimal();
    // A decimal comma is accepted: "1234,56" is parsed as "1234.56".
    const auto valor = Decimal::parse(QString(t).replace(u',', u'.'));
    if (!valor)
        throw EConvertError(QStringLiteral("O valor da carga \"%1\" não é um número.").arg(t));
    return *valor;
}

std::int16_t ClassificacaoVeiculoSMP(const QString& tipo) { return tipo == u"PLACA_VEICULO" ? 1 : 2; }

bool LiberaRomaneioSMP(const QString& status)
{
    // The match is exact, including case and accents.
    return status == u"Cancelada" || status == u"Não aprovada" || status == u"Recusada";
}

QString LinhaMensagemSMP(std::int32_t codigo, const QString& mensagem, bool erro)
{
    return QStringLiteral("Código: ") + QString::number(codigo)
           + (erro ? QStringLiteral(" - Mensagem: ") : QStringLiteral(" - ")) + mensagem;
}

QString IdentidadeSMP(std::int32_t numero, std::int16_t ano)
{
    return QString::number(numero) + u'/' + QString::number(ano);
}

}  // namespace zelva::integracao
