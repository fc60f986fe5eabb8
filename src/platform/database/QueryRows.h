#pragma once

#include <string_view>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QVariant>

#include "platform/core/LargeBlocks.h"
#include "platform/database/Connection.h"

namespace zelva::dataset {

// Text as the engine gives it, UTF-8, as QString::fromUtf8 reads it.
[[nodiscard]] QString utf8Text(std::string_view utf8);

// One value of a fetched row: numbers in place, text and bytes as a slice of
// the buffer's byte store, kept as the engine gave them (UTF-8) and turned
// into a QString only when a field is read.
struct Cell {
    db::RawValue::Kind kind = db::RawValue::Kind::Null;
    quint32 size = 0;
    union {
        qint64 integer;
        double real;
        quint64 offset;
    };
};

// A value a field's setter writes: a number in place, text as given (the
// buffer encodes it straight into its store), bytes as they are.
struct NewValue {
    db::RawValue::Kind kind = db::RawValue::Kind::Null;
    qint64 integer = 0;
    double real = 0.0;
    QStringView text{};
    QByteArray bytes{};

    static NewValue null() { return {}; }
    static NewValue ofInteger(qint64 v) { return {db::RawValue::Kind::Integer, v}; }
    static NewValue ofReal(double v) { return {db::RawValue::Kind::Float, 0, v}; }
    static NewValue ofText(QStringView v) { return {db::RawValue::Kind::Text, 0, 0.0, v}; }
    static NewValue ofBytes(QByteArray v) { return {db::RawValue::Kind::Bytes, 0, 0.0, {}, std::move(v)}; }
};

// The rows of an open query, compact: 16 bytes a value plus the text itself.
// Reading a value is on every grid's paint and every loop over the rows, so
// what reads stays here, inline.
class RowBuffer {
public:
    // Rows of `width` values, the first `fetched` of them read from the
    // statement, the others (the query's own fields) null until set.
    void reset(std::size_t width, std::size_t fetched)
    {
        m_cells.clear();
        m_bytes.clear();
        m_width = width;
        m_fetched = fetched;
    }
    void reset(std::size_t width) { reset(width, width); }

    // The statement's current row, as the next row of the buffer.
    void append(const db::Statement& statement)
    {
        m_row.resize(m_fetched);
        if (statement.rawValues(m_row.data(), int(m_fetched))) {
            for (const db::RawValue& raw : m_row)
                appendCell(raw);
        } else {
            for (std::size_t c = 0; c < m_fetched; ++c)
                appendCell(fromVariant(statement.value(int(c))));
        }
        if (m_width > m_fetched)
            padRow();
    }

    [[nodiscard]] const Cell& at(std::size_t row, std::size_t column) const { return m_cells[row * m_width + column]; }

    // Rows being edited are appended, never written over: the fetched row
    // stays as the old values, and a cancelled edit leaves nothing to undo.
    std::size_t appendNulls();
    std::size_t copyRow(std::size_t source);
    // Room for `rows` more rows of `textBytes` each of text, so that a long
    // run of appends neither moves the rows already held nor touches fresh
    // memory twice.
    void reserveRows(std::size_t rows, std::size_t textBytes)
    {
        m_cells.reserve(m_cells.size() + rows * m_width);
        m_bytes.reserve(m_bytes.size() + rows * textBytes);
    }
    // Every row gains `extra` null values at its end.
    void widen(std::size_t extra);

    void setNull(std::size_t row, std::size_t column);
    void setInteger(std::size_t row, std::size_t column, qint64 value);
    void setReal(std::size_t row, std::size_t column, double value);
    void setBytes(std::size_t row, std::size_t column, db::RawValue::Kind kind, const QByteArray& bytes);
    // UTF-8, as the engine gives text.
    void setText(std::size_t row, std::size_t column, QStringView text);
    void set(std::size_t row, std::size_t column, const NewValue& value);

    [[nodiscard]] std::size_t rows() const { return m_width ? m_cells.size() / m_width : 0; }
    [[nodiscard]] QString text(const Cell& cell) const { return utf8Text(stored(cell)); }
    [[nodiscard]] QByteArray bytes(const Cell& cell) const
    {
        return QByteArray(m_bytes.data() + cell.offset, qsizetype(cell.size));
    }
    // A text's or bytes' value as stored, to compare without copying.
    [[nodiscard]] std::string_view stored(const Cell& cell) const { return {m_bytes.data() + cell.offset, cell.size}; }
    [[nodiscard]] QVariant value(const Cell& cell) const
    {
        using Kind = db::RawValue::Kind;
        switch (cell.kind) {
        case Kind::Integer: return QVariant(cell.integer);
        case Kind::Float: return QVariant(cell.real);
        case Kind::Text: return QVariant(text(cell));
        case Kind::Bytes: return QVariant(bytes(cell));
        case Kind::Null: break;
        }
        return {};
    }

private:
    void appendCell(const db::RawValue& raw)
    {
        using Kind = db::RawValue::Kind;
        Cell cell;
        cell.integer = 0;
        cell.kind = raw.kind;
        switch (raw.kind) {
        case Kind::Integer: cell.integer = raw.integer; break;
        case Kind::Float: cell.real = raw.real; break;
        case Kind::Text:
        case Kind::Bytes:
            cell.offset = m_bytes.size();
            cell.size = quint32(raw.size);
            m_bytes.append(raw.data, std::size_t(raw.size));
            break;
        case Kind::Null: break;
        }
        m_cells.push_back(cell);
    }
    // For engines that hand over values only as variants.
    db::RawValue fromVariant(const QVariant& v);
    void padRow();

    // A result of many rows fills hundreds of megabytes once: large blocks,
    // which grow without copying the rows already read.
    LargeArray<Cell> m_cells;
    LargeArray<char> m_bytes;
    std::size_t m_width = 0;
    std::size_t m_fetched = 0;
    QByteArray m_scratch;
    std::vector<db::RawValue> m_row;  // the row being appended, as the statement gives it
};

}  // namespace zelva::dataset
