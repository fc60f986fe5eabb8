#include "frame/layout/RecordLine.h"

#include <string>

#include <QDate>

namespace zelva::layout {
namespace {

QString quoted(const QString& t) { return QLatin1Char('"') + t + QLatin1Char('"'); }

}  // namespace

std::optional<std::int64_t> digitsNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || !onlyDigits(t))
        return std::nullopt;
    qsizetype first = 0;
    while (first < t.size() - 1 && t[first] == u'0')
        ++first;
    if (t.size() - first > 18)
        return std::nullopt;
    std::int64_t n = 0;
    for (qsizetype i = first; i < t.size(); ++i)
        n = n * 10 + (t[i].unicode() - u'0');
    return n;
}

RecordLine::RecordLine(const RecordKind& kind, const QString& text, int number)
    : m_kind(kind), m_text(text), m_number(number)
{
}

void RecordLine::fail(std::string_view field, const QString& why) const
{
    failField(QStringLiteral("Linha %1").arg(m_number), m_kind.field(field), why);
}

void RecordLine::fail(const QString& why) const
{
    throw ELayoutError(QStringLiteral("Linha %1: %2").arg(m_number).arg(why));
}

void RecordLine::requireNotLonger() const
{
    if (m_text.size() > m_kind.length())
        fail(QStringLiteral("a linha tem %1 posições, mais que as %2 do registro %3")
                 .arg(m_text.size())
                 .arg(m_kind.length())
                 .arg(QString::fromUtf8(m_kind.name().data(), qsizetype(m_kind.name().size()))));
}

QString RecordLine::raw(std::string_view name) const
{
    const Field& f = m_kind.field(name);
    return m_text.mid(f.from - 1, f.width());
}

QString RecordLine::text(std::string_view name) const { return raw(name).trimmed(); }

std::int64_t RecordLine::number(std::string_view name) const
{
    const QString r = raw(name);
    const auto n = digitsNumber(r);
    if (!n) {
        const QString t = r.trimmed();
        // Digits that are only too many say so: "não é numérico" would send the
        // user looking for a letter.
        if (!t.isEmpty() && onlyDigits(t))
            fail(name, quoted(r) + QStringLiteral(" é um valor grande demais"));
        fail(name, quoted(r) + QStringLiteral(" não é numérico"));
    }
    return *n;
}

std::optional<std::int64_t> RecordLine::numberIfAny(std::string_view name) const
{
    if (text(name).isEmpty())
        return std::nullopt;
    return number(name);
}

Currency RecordLine::amount(std::string_view name) const
{
    const std::int64_t cents = number(name);
    if (!Currency::fitsCents(cents))
        fail(name, quoted(raw(name)) + QStringLiteral(" é um valor grande demais"));
    return Currency::fromCents(cents);
}

std::optional<TDateTime> RecordLine::date(std::string_view name, const std::function<int(int)>& fullYear) const
{
    const Field& f = m_kind.field(name);
    const QString r = raw(name);
    const QString t = r.trimmed();
    if (t.isEmpty() || t == QString(t.size(), u'0'))
        return std::nullopt;
    const bool longYear = f.kind == Kind::DataDDMMAAAA || f.kind == Kind::DataAAAAMMDD;
    const bool shortYear = f.kind == Kind::DataDDMMAA || f.kind == Kind::DataAAMMDD;
    if (!longYear && !shortYear)
        throw std::logic_error(std::string(m_kind.name()) + ": o campo " + std::string(f.name) + " não é uma data");
    if (shortYear && !fullYear)
        throw std::logic_error(std::string(m_kind.name()) + ": o campo " + std::string(f.name)
                               + " tem ano de dois dígitos e nenhuma regra para o século");
    if (t.size() != (longYear ? 8 : 6) || !onlyDigits(t))
        fail(name, quoted(r) + QStringLiteral(" não é uma data"));
    int day = 0, month = 0, year = 0;
    switch (f.kind) {
    case Kind::DataDDMMAAAA: day = t.mid(0, 2).toInt(), month = t.mid(2, 2).toInt(), year = t.mid(4, 4).toInt(); break;
    case Kind::DataAAAAMMDD: year = t.mid(0, 4).toInt(), month = t.mid(4, 2).toInt(), day = t.mid(6, 2).toInt(); break;
    case Kind::DataDDMMAA:
        day = t.mid(0, 2).toInt(), month = t.mid(2, 2).toInt(), year = fullYear(t.mid(4, 2).toInt());
        break;
    default: year = fullYear(t.mid(0, 2).toInt()), month = t.mid(2, 2).toInt(), day = t.mid(4, 2).toInt(); break;
    }
    if (year < 1 || !QDate::isValid(year, month, day))
        fail(name, quoted(r) + QStringLiteral(" não é uma data válida"));
    return EncodeDate(year, month, day);
}

}  // namespace zelva::layout
