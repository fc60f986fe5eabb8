#include "frame/layout/RecordKind.h"

#include <string>

namespace zelva::layout {

QString Field::positions() const
{
    return from == to ? QStringLiteral("posição %1").arg(from) : QStringLiteral("posições %1-%2").arg(from).arg(to);
}

bool onlyDigits(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() < u'0' || c.unicode() > u'9')
            return false;
    return true;
}

void failField(const QString& where, const Field& field, const QString& why)
{
    throw ELayoutError(where + QStringLiteral(", ")
                       + QString::fromUtf8(field.name.data(), qsizetype(field.name.size())) + QStringLiteral(" (")
                       + field.positions() + QStringLiteral("): ") + why);
}

RecordKind::RecordKind(std::string_view name, std::initializer_list<Field> fields, Shaper shaper)
    : RecordKind(name, std::vector<Field>(fields), shaper)
{
}

RecordKind::RecordKind(std::string_view name, std::vector<Field> fields, Shaper shaper)
    : m_name(name), m_fields(std::move(fields)), m_shaper(shaper)
{
    int next = 1;
    for (const Field& f : m_fields) {
        if (f.from != next || f.to < f.from)
            throw std::logic_error(std::string(m_name) + ": campo " + std::string(f.name) + " ("
                                   + std::to_string(f.from) + "-" + std::to_string(f.to)
                                   + ") fora de ordem: a posição seguinte é " + std::to_string(next));
        for (const Field& other : m_fields)
            if (&other != &f && other.name == f.name)
                throw std::logic_error(std::string(m_name) + ": campo " + std::string(f.name) + " repetido");
        next = f.to + 1;
    }
}

std::size_t RecordKind::indexOf(std::string_view name) const
{
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].name == name)
            return i;
    throw std::logic_error(std::string(m_name) + ": campo desconhecido " + std::string(name));
}

const Field& RecordKind::field(std::string_view name) const { return m_fields[indexOf(name)]; }

}  // namespace zelva::layout
