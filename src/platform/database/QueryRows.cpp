#include "platform/database/QueryRows.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace zelva::dataset {

using Kind = db::RawValue::Kind;

// Nearly every stored text is ASCII, which reads as Latin-1 does: the
// decoding of Latin-1 is a widening, cheaper than the general decoder's on
// the short values of a row.
QString utf8Text(std::string_view utf8)
{
    const char* const bytes = utf8.data();
    const std::size_t size = utf8.size();
    // Eight bytes at a time: ASCII has no high bit.
    std::uint64_t bits = 0;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        bits |= word;
    }
    for (; i < size; ++i)
        bits |= static_cast<unsigned char>(bytes[i]);
    // The empty text stays fromUtf8's: empty, not null.
    if (size == 0 || (bits & 0x8080808080808080u) != 0)
        return QString::fromUtf8(bytes, qsizetype(size));
    return QString::fromLatin1(bytes, qsizetype(size));
}

std::size_t RowBuffer::appendNulls()
{
    Cell none;
    none.integer = 0;
    m_cells.append(m_width, none);
    return rows() - 1;
}

void RowBuffer::padRow()
{
    Cell none;
    none.integer = 0;
    m_cells.append(m_width - m_fetched, none);
}

void RowBuffer::widen(std::size_t extra)
{
    Cell none;
    none.integer = 0;
    const std::size_t count = rows();
    LargeArray<Cell> wider;
    wider.reserve(count * (m_width + extra));
    for (std::size_t r = 0; r < count; ++r) {
        wider.append(m_cells.data() + r * m_width, m_width);
        wider.append(extra, none);
    }
    m_cells.swap(wider);
    m_width += extra;
}

std::size_t RowBuffer::copyRow(std::size_t source)
{
    // Room grows by doubling: a row copied at every edit of a long-lived
    // query must not move the whole buffer each time. The room is made
    // before the loop, which reads cells of the same buffer.
    if (m_cells.capacity() < m_cells.size() + m_width)
        m_cells.reserve(std::max(m_cells.capacity() * 2, m_cells.size() + m_width));
    const std::size_t from = source * m_width;
    for (std::size_t c = 0; c < m_width; ++c)
        m_cells.push_back(m_cells[from + c]);
    return rows() - 1;
}

void RowBuffer::setNull(std::size_t row, std::size_t column)
{
    Cell& cell = m_cells[row * m_width + column];
    cell.kind = Kind::Null;
    cell.size = 0;
    cell.integer = 0;
}

void RowBuffer::setInteger(std::size_t row, std::size_t column, qint64 value)
{
    Cell& cell = m_cells[row * m_width + column];
    cell.kind = Kind::Integer;
    cell.size = 0;
    cell.integer = value;
}

void RowBuffer::setReal(std::size_t row, std::size_t column, double value)
{
    Cell& cell = m_cells[row * m_width + column];
    cell.kind = Kind::Float;
    cell.size = 0;
    cell.real = value;
}

void RowBuffer::setBytes(std::size_t row, std::size_t column, Kind kind, const QByteArray& bytes)
{
    Cell& cell = m_cells[row * m_width + column];
    cell.kind = kind;
    cell.offset = m_bytes.size();
    cell.size = quint32(bytes.size());
    m_bytes.append(bytes.constData(), std::size_t(bytes.size()));
}

void RowBuffer::setText(std::size_t row, std::size_t column, QStringView text)
{
    const std::size_t at = m_bytes.size();
    const auto size = std::size_t(text.size());
    // Plain ASCII, nearly every text a program writes, goes in unit for
    // unit; anything else through the encoder.
    m_bytes.resize(at + size);
    const char16_t* units = text.utf16();
    std::size_t i = 0;
    for (; i < size && units[i] < 0x80; ++i)
        m_bytes[at + i] = char(units[i]);
    if (i < size) {
        m_bytes.resize(at);
        const QByteArray utf8 = text.toUtf8();
        m_bytes.append(utf8.constData(), std::size_t(utf8.size()));
    }
    Cell& cell = m_cells[row * m_width + column];
    cell.kind = Kind::Text;
    cell.offset = at;
    cell.size = quint32(m_bytes.size() - at);
}

void RowBuffer::set(std::size_t row, std::size_t column, const NewValue& value)
{
    switch (value.kind) {
    case Kind::Null: setNull(row, column); break;
    case Kind::Integer: setInteger(row, column, value.integer); break;
    case Kind::Float: setReal(row, column, value.real); break;
    case Kind::Text: setText(row, column, value.text); break;
    case Kind::Bytes: setBytes(row, column, Kind::Bytes, value.bytes); break;
    }
}

db::RawValue RowBuffer::fromVariant(const QVariant& v)
{
    db::RawValue raw;
    if (!v.isValid() || v.isNull())
        return raw;
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Bool:
        raw.kind = Kind::Integer;
        raw.integer = v.toLongLong();
        return raw;
    case QMetaType::Double:
    case QMetaType::Float:
        raw.kind = Kind::Float;
        raw.real = v.toDouble();
        return raw;
    case QMetaType::QByteArray:
        m_scratch = v.toByteArray();
        raw.kind = Kind::Bytes;
        break;
    default:
        m_scratch = v.toString().toUtf8();
        raw.kind = Kind::Text;
        break;
    }
    raw.data = m_scratch.constData();
    raw.size = int(m_scratch.size());
    return raw;
}

}  // namespace zelva::dataset
