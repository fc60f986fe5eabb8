/*
 * Checks a layout's table of fields when it is built and prepares what its records share: an index
 * from field name to place in the table, and a line in which nothing has been set. The constructor
 * does this work once, and lookups afterwards only read the result. The free helpers fill a field,
 * test for digits and raise field errors.
 */
#include "frame/layout/RecordKind.h"

#include <algorithm>
#include <string>

namespace zelva::layout {

QString Field::positions() const
{
    return from == to ? QStringLiteral("posição %1").arg(from) : QStringLiteral("posições %1-%2").arg(from).arg(to);
}

bool isDate(Kind k)
{
    // The time kind counts as a date here, so isNumeric has it filled with zeros too.
    return k == Kind::DataDDMMAAAA || k == Kind::DataAAAAMMDD || k == Kind::DataDDMMAA || k == Kind::DataAAMMDD
           || k == Kind::HoraHHMMSS;
}

bool isNumeric(Kind k) { return k == Kind::Num || k == Kind::Valor || isDate(k); }

QChar* writeFilled(QChar* out, QStringView text, qsizetype width, bool leftAligned, char16_t filler)
{
    // A text longer than the width leaves nothing missing and is copied whole, so `out` needs room
    // for the longer of the two. "12" at width 5 with zeros on the left becomes "00012".
    const qsizetype missing = std::max<qsizetype>(width - text.size(), 0);
    if (!leftAligned)
        out = std::fill_n(out, missing, QChar(filler));
    out = std::copy(text.begin(), text.end(), out);
    return leftAligned ? std::fill_n(out, missing, QChar(filler)) : out;
}

bool onlyDigits(QStringView text)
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
    std::size_t slotCount = 8;
    // At least two slots per field, in a power of two: the mask can then stand for a remainder,
    // and a free slot remains to end every search. Twenty fields get 64 slots.
    while (slotCount < 2 * m_fields.size())
        slotCount *= 2;
    m_slots.assign(slotCount, 0);
    int next = 1;
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        const Field& f = m_fields[i];
        // A field must start right after the one before it: after 1-3 the next starts at 4.
        if (f.from != next || f.to < f.from)
            throw std::logic_error(std::string(m_name) + ": campo " + std::string(f.name) + " ("
                                   + std::to_string(f.from) + "-" + std::to_string(f.to)
                                   + ") fora de ordem: a posição seguinte é " + std::to_string(next));
        std::size_t s = hashOf(f.name) & (slotCount - 1);
        // Equal names hash alike, so a repeated name meets its earlier copy before a free slot.
        for (; m_slots[s] != 0; s = (s + 1) & (slotCount - 1))
            if (m_fields[m_slots[s] - 1].name == f.name)
                throw std::logic_error(std::string(m_name) + ": campo " + std::string(f.name) + " repetido");
        m_slots[s] = std::uint32_t(i + 1);
        next = f.to + 1;
        const qsizetype at = m_blank.size();
        // Not simply from - 1: a constant longer than its field moves the start of those after it.
        m_blankAt.push_back(at);
        const QString constant = QString::fromUtf8(f.constant.data(), qsizetype(f.constant.size()));
        const bool numeric = isNumeric(f.kind);
        m_blank.resize(at + std::max<qsizetype>(constant.size(), f.width()));
        writeFilled(m_blank.data() + at, constant, f.width(), !numeric, numeric ? u'0' : u' ');
    }
    // One entry past the last field, so that blankAt(i + 1) ends that one too.
    m_blankAt.push_back(m_blank.size());
}

std::size_t RecordKind::indexOf(std::string_view name) const
{
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t s = hashOf(name) & mask; m_slots[s] != 0; s = (s + 1) & mask) {
        // The name a writer gives is mostly the table's own literal, which
        // the linker keeps once: the same address needs no comparison.
        const std::string_view known = m_fields[m_slots[s] - 1].name;
        if (known.size() == name.size() && (known.data() == name.data() || known == name))
            return m_slots[s] - 1;
    }
    throw std::logic_error(std::string(m_name) + ": campo desconhecido " + std::string(name));
}

const Field& RecordKind::field(std::string_view name) const { return m_fields[indexOf(name)]; }

}  // namespace zelva::layout
