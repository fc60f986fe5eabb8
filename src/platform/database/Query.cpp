#include "platform/database/Query.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include <QHash>

#include "platform/core/DisplayFormat.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/SqlText.h"
#include "platform/database/SqlTokenizer.h"

namespace zelva {

using db::FieldType;

namespace {

// Every query alive, so that the queries of a form can be found by owner.
std::vector<TQuery*>& liveQueries()
{
    static std::vector<TQuery*> queries;
    return queries;
}

// Shortest text that reads back as the same double, with '.' whatever the
// locale: 1.5, 10, 0.125.
QString floatText(double value)
{
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc{} ? QString::fromLatin1(buffer, end - buffer) : QString();
}

bool isNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool: return true;
    default: return false;
    }
}

QString valueText(const QVariant& v, FieldType type)
{
    if (!v.isValid() || v.isNull())
        return {};
    if (type == FieldType::DateTime && isNumber(v))
        return DateTimeToStr(v.toDouble());
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: return floatText(v.toDouble());
    case QMetaType::QByteArray: return QString::fromLatin1(v.toByteArray());
    default: return v.toString();
    }
}

// Text as a float with '.' as the decimal separator, or ',' when it is the
// only separator the text has (as the users of this system type amounts).
std::optional<double> parseFloat(const QString& text)
{
    QString t = text.trimmed();
    if (!t.contains(QLatin1Char('.')) && t.count(QLatin1Char(',')) == 1)
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double d = t.toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

std::optional<TDateTime> parseDateTime(const QString& text)
{
    const QString t = text.trimmed();
    for (const char* format : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd"}) {
        const QDateTime dt = QDateTime::fromString(t, QLatin1String(format));
        if (dt.isValid())
            return fromQDateTime(dt);
    }
    return std::nullopt;
}

QString statementSummary(const TStrings& sql)
{
    QString text = sql.Lines().join(QLatin1Char(' ')).simplified();
    if (text.size() > 200)
        text = text.left(200) + QStringLiteral("...");
    return text;
}

QString bareName(const QString& name)
{
    return name.startsWith(QLatin1Char(':')) ? name.mid(1) : name;
}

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

// The rows of an open query, compact: 16 bytes a value plus the text itself.
class RowBuffer {
public:
    void reset(std::size_t width)
    {
        m_cells.clear();
        m_bytes.clear();
        m_width = width;
    }

    void append(const db::Statement& statement)
    {
        using Kind = db::RawValue::Kind;
        db::RawValue raw;
        for (std::size_t c = 0; c < m_width; ++c) {
            Cell cell;
            cell.integer = 0;
            if (!statement.rawValue(int(c), raw))
                raw = fromVariant(statement.value(int(c)));
            cell.kind = raw.kind;
            switch (raw.kind) {
            case Kind::Integer: cell.integer = raw.integer; break;
            case Kind::Float: cell.real = raw.real; break;
            case Kind::Text:
            case Kind::Bytes:
                cell.offset = m_bytes.size();
                cell.size = quint32(raw.size);
                m_bytes.insert(m_bytes.end(), raw.data, raw.data + raw.size);
                break;
            case Kind::Null: break;
            }
            m_cells.push_back(cell);
        }
    }

    [[nodiscard]] const Cell& at(std::size_t row, std::size_t column) const { return m_cells[row * m_width + column]; }

    // Rows being edited are appended, never written over: the fetched row
    // stays as the old values, and a cancelled edit leaves nothing to undo.
    std::size_t appendNulls()
    {
        Cell none;
        none.integer = 0;
        m_cells.insert(m_cells.end(), m_width, none);
        return rows() - 1;
    }

    std::size_t copyRow(std::size_t source)
    {
        m_cells.reserve(m_cells.size() + m_width);
        const std::size_t from = source * m_width;
        for (std::size_t c = 0; c < m_width; ++c)
            m_cells.push_back(m_cells[from + c]);
        return rows() - 1;
    }

    void setNull(std::size_t row, std::size_t column)
    {
        Cell& cell = m_cells[row * m_width + column];
        cell.kind = db::RawValue::Kind::Null;
        cell.size = 0;
        cell.integer = 0;
    }

    void setInteger(std::size_t row, std::size_t column, qint64 value)
    {
        Cell& cell = m_cells[row * m_width + column];
        cell.kind = db::RawValue::Kind::Integer;
        cell.size = 0;
        cell.integer = value;
    }

    void setReal(std::size_t row, std::size_t column, double value)
    {
        Cell& cell = m_cells[row * m_width + column];
        cell.kind = db::RawValue::Kind::Float;
        cell.size = 0;
        cell.real = value;
    }

    void setBytes(std::size_t row, std::size_t column, db::RawValue::Kind kind, const QByteArray& bytes)
    {
        Cell& cell = m_cells[row * m_width + column];
        cell.kind = kind;
        cell.offset = m_bytes.size();
        cell.size = quint32(bytes.size());
        m_bytes.insert(m_bytes.end(), bytes.constData(), bytes.constData() + bytes.size());
    }
    [[nodiscard]] std::size_t rows() const { return m_width ? m_cells.size() / m_width : 0; }
    [[nodiscard]] QString text(const Cell& cell) const
    {
        return QString::fromUtf8(m_bytes.data() + cell.offset, qsizetype(cell.size));
    }
    [[nodiscard]] QByteArray bytes(const Cell& cell) const
    {
        return QByteArray(m_bytes.data() + cell.offset, qsizetype(cell.size));
    }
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
    // For engines that hand over values only as variants.
    db::RawValue fromVariant(const QVariant& v)
    {
        using Kind = db::RawValue::Kind;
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

    std::vector<Cell> m_cells;
    std::vector<char> m_bytes;
    std::size_t m_width = 0;
    QByteArray m_scratch;
};

using db::Token;
using db::TokenKind;

bool isWord(QStringView sql, const Token& t, QLatin1StringView word)
{
    return t.kind == TokenKind::Identifier && sql.mid(t.begin, t.length).compare(word, Qt::CaseInsensitive) == 0;
}

}  // namespace

struct TQuery::Impl {
    std::vector<TDataSetObserver*> observers;
    int controlsDisabled = 0;
    // What the observers last saw before the controls were disabled.
    bool disabledActive = false;
    TDataSetState disabledState = dsInactive;
    bool closedWhileDisabled = false;
    // Set while a move leaves its row, so that the edit it ends is not told
    // as a move of its own.
    bool moving = false;
    struct Moving {
        explicit Moving(Impl& d) : d(d), was(d.moving) { d.moving = true; }
        ~Moving() { d.moving = was; }
        Moving(const Moving&) = delete;
        Moving& operator=(const Moving&) = delete;
        Impl& d;
        bool was;
    };

    TDatabase* fixed = nullptr;
    QString alias;
    TDatabase* attached = nullptr;

    QStringList parsedLines;
    bool parsed = false;
    std::vector<std::unique_ptr<TParam>> params;
    std::vector<QString> bindNames;  // the parameters' names as statements take them

    // The prepared statement stays while the text and the session do, so a
    // statement run again with new values is not prepared again.
    std::unique_ptr<db::Statement> statement;
    db::Connection* statementSession = nullptr;
    QStringList statementLines;

    std::vector<db::ColumnInfo> columns;
    // Display formats by upper-case field name, and as they apply to the
    // open query's columns.
    QHash<QString, QString> displayFormats;
    std::vector<QString> formats;
    RowBuffer cells;
    std::vector<TField> fields;
    int rows = 0;  // visible rows
    int current = -1;
    bool eof = true;
    bool bof = true;

    // Rows as edited. Until the first change the visible rows are the
    // fetched ones in order, and none of this is kept, so reading costs
    // nothing more. A record's values are a row of the buffer: the one it
    // shows (current) and the one written in the database (original, -1
    // for a row not yet there).
    enum class Pending { None, Inserted, Modified, Deleted };
    struct Record {
        int current;
        int original;
        Pending pending = Pending::None;
    };
    // A change of the visible rows, so that CancelUpdates can undo them in
    // reverse and every row comes back to its place.
    struct Undo {
        bool inserted;
        int record;
        int index;
    };
    bool tracked = false;
    std::vector<Record> records;
    std::vector<int> view;     // the visible records, in order
    std::vector<int> pending;  // records changed, in the order of their first change
    std::vector<Undo> journal;

    TDataSetState state = dsInactive;
    int editRow = -1;     // buffer row being edited
    int editRecord = -1;  // its record
    bool modified = false;
    std::vector<bool> fieldModified;

    // The update object's statements, prepared while their text and the
    // session stay.
    enum UpdateKind { ukModify, ukInsert, ukDelete };
    struct UpdateStatement {
        std::unique_ptr<db::Statement> statement;
        db::Connection* session = nullptr;
        QStringList lines;
        bool checked = false;
        bool runs = false;  // holds more than comments
        bool dml = false;   // INSERT, UPDATE or DELETE: must touch one row
    };
    UpdateStatement updates[3];

    struct Change {
        UpdateKind kind;
        int newRow;  // -1: none
        int oldRow;
    };

    [[nodiscard]] int rowOf(int visible) const
    {
        return tracked ? records[std::size_t(view[std::size_t(visible)])].current : visible;
    }
    [[nodiscard]] int originalOf(int visible) const
    {
        return tracked ? records[std::size_t(view[std::size_t(visible)])].original : visible;
    }

    void track()
    {
        if (tracked)
            return;
        records.clear();
        view.clear();
        records.reserve(std::size_t(rows));
        view.reserve(std::size_t(rows));
        for (int r = 0; r < rows; ++r) {
            records.push_back(Record{r, r});
            view.push_back(r);
        }
        tracked = true;
    }

    void resetEditing()
    {
        tracked = false;
        records.clear();
        view.clear();
        pending.clear();
        journal.clear();
        editRow = editRecord = -1;
        modified = false;
    }

    void beginEdit(int row, int record, TDataSetState newState)
    {
        editRow = row;
        editRecord = record;
        state = newState;
        modified = false;
        fieldModified.assign(columns.size(), false);
    }

    void endEdit()
    {
        editRow = editRecord = -1;
        state = dsBrowse;
        modified = false;
        fieldModified.assign(columns.size(), false);
    }

    // Where a move would put the cursor.
    [[nodiscard]] int target(Move move, int to) const
    {
        if (rows == 0)
            return -1;
        switch (move) {
        case Move::First: return 0;
        case Move::Prior: return std::max(current - 1, 0);
        case Move::Next: return std::min(current + 1, rows - 1);
        case Move::Last: return rows - 1;
        case Move::To: return to;
        }
        return current;
    }

    // Moves the cursor: Next past the last row stays on it with Eof set,
    // Prior before the first with Bof, as the original's cursors did.
    void place(Move move, int to)
    {
        const int at = target(move, to);
        switch (move) {
        case Move::First:
            bof = true;
            eof = rows == 0;
            break;
        case Move::Last:
            eof = true;
            bof = rows == 0;
            break;
        case Move::Next:
            bof = false;
            eof = at == current;
            break;
        case Move::Prior:
            eof = false;
            bof = at == current;
            break;
        case Move::To: bof = eof = false; break;
        }
        current = at;
    }

    void placeCursor(int at)
    {
        if (rows == 0) {
            current = -1;
            eof = bof = true;
            return;
        }
        current = std::clamp(at, 0, rows - 1);
        eof = bof = false;
    }

    // The current row's value; a null one when there is no current row.
    [[nodiscard]] const Cell& cellAt(bool active, int index) const
    {
        static const Cell none{};
        if (!active || current < 0 || current >= rows)
            return none;
        const int row = editRow >= 0 ? editRow : rowOf(current);
        return cells.at(std::size_t(row), std::size_t(index));
    }

    // A visible row's value without moving the cursor; the row being
    // edited reads from its edit buffer, as the current row does.
    [[nodiscard]] const Cell& cellOfRow(bool active, int visible, int index) const
    {
        static const Cell none{};
        if (!active || visible < 0 || visible >= rows || index < 0 || std::size_t(index) >= columns.size())
            return none;
        const int row = visible == current && editRow >= 0 ? editRow : rowOf(visible);
        return cells.at(std::size_t(row), std::size_t(index));
    }

    [[nodiscard]] QString cellText(const Cell& cell, int index) const
    {
        using Kind = db::RawValue::Kind;
        if (cell.kind == Kind::Null)
            return {};
        const bool isDate = columns[std::size_t(index)].type == FieldType::DateTime;
        switch (cell.kind) {
        case Kind::Null: return {};
        case Kind::Text: return cells.text(cell);
        case Kind::Bytes: return QString::fromLatin1(cells.bytes(cell));
        case Kind::Integer: return isDate ? DateTimeToStr(double(cell.integer)) : QString::number(cell.integer);
        case Kind::Float: return isDate ? DateTimeToStr(cell.real) : floatText(cell.real);
        }
        return {};
    }

    void applyDisplayFormats()
    {
        formats.assign(columns.size(), QString());
        for (std::size_t i = 0; i < columns.size(); ++i)
            formats[i] = displayFormats.value(columns[i].name.toUpper());
    }

    // What a grid shows (grouped) or an edit holds (not grouped) for a cell.
    // The mask given (a grid column's own), else the field's.
    [[nodiscard]] QString shownText(const Cell& cell, int index, bool grouped, const QString* ownMask = nullptr) const
    {
        using Kind = db::RawValue::Kind;
        if (cell.kind != Kind::Integer && cell.kind != Kind::Float)
            return cellText(cell, index);
        const db::ColumnInfo& column = columns[std::size_t(index)];
        const double number = cell.kind == Kind::Integer ? double(cell.integer) : cell.real;
        QString mask = ownMask ? *ownMask : formats[std::size_t(index)];
        if (column.type == FieldType::DateTime)
            return mask.isEmpty() || !grouped ? DateTimeToStr(number) : FormatDateMask(number, mask);
        if (column.type == FieldType::String || column.type == FieldType::Memo || column.type == FieldType::Blob)
            return cellText(cell, index);
        if (mask.isEmpty() && column.scale > 0)
            mask = QStringLiteral("#,##0.") + QString(column.scale, QLatin1Char('0'));
        if (!mask.isEmpty()) {
            if (!grouped)
                mask.remove(QLatin1Char(','));
            return maskedNumber(cell, number, mask, column.scale);
        }
        const bool whole = column.type == FieldType::Integer || column.scale == 0
                           || (column.type == FieldType::Unknown && cell.kind == Kind::Integer);
        if (whole && cell.kind == Kind::Integer)
            return QString::number(cell.integer);
        if (whole && std::trunc(number) == number && std::fabs(number) < 9e15)
            return QString::number(qint64(number));
        return FormatFloatText(number, grouped && !whole);
    }

    // Numbers of four decimals or fewer go through the exact amount, so a
    // value such as 0.125 rounds as written rather than as stored in binary.
    [[nodiscard]] static QString maskedNumber(const Cell& cell, double number, const QString& mask, int scale)
    {
        constexpr double kAmountRange = 9e14;
        if (cell.kind == db::RawValue::Kind::Integer && std::llabs(cell.integer) < qint64(kAmountRange))
            return FormatNumberMask(Currency::fromRaw(cell.integer * 10000), mask);
        if (scale >= 0 && scale <= 4 && std::fabs(number) < kAmountRange)
            return FormatNumberMask(Currency::fromDouble(number), mask);
        return FormatNumberMask(number, mask);
    }

    [[nodiscard]] db::BindValue bindValue(int row, int column) const
    {
        using Kind = db::RawValue::Kind;
        const FieldType declared = columns[std::size_t(column)].type;
        if (row < 0)
            return {declared == FieldType::Unknown ? FieldType::String : declared, QVariant()};
        const Cell& cell = cells.at(std::size_t(row), std::size_t(column));
        switch (cell.kind) {
        case Kind::Integer:
            if (declared == FieldType::DateTime)
                return {FieldType::DateTime, QVariant(double(cell.integer))};
            return {FieldType::Integer, QVariant(cell.integer)};
        case Kind::Float:
            return {declared == FieldType::DateTime ? FieldType::DateTime : FieldType::Float, QVariant(cell.real)};
        case Kind::Text:
            return {declared == FieldType::Memo ? FieldType::Memo : FieldType::String, QVariant(cells.text(cell))};
        case Kind::Bytes: return {FieldType::Blob, QVariant(cells.bytes(cell))};
        case Kind::Null: break;
        }
        return {declared == FieldType::Unknown ? FieldType::String : declared, QVariant()};
    }

    [[nodiscard]] int columnIndex(QStringView name) const
    {
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
                return int(i);
        return -1;
    }

    UpdateStatement& updateStatement(UpdateKind kind, const TStrings& text)
    {
        UpdateStatement& u = updates[kind];
        if (!u.checked || u.lines != text.Lines()) {
            u.statement.reset();
            u.session = nullptr;
            u.lines = text.Lines();
            const QString sql = text.Text();
            u.runs = u.dml = false;
            for (const Token& t : db::tokenize(sql)) {
                if (t.kind == TokenKind::Space || t.kind == TokenKind::Comment)
                    continue;
                u.runs = true;
                u.dml = isWord(sql, t, QLatin1StringView("INSERT")) || isWord(sql, t, QLatin1StringView("UPDATE"))
                        || isWord(sql, t, QLatin1StringView("DELETE"));
                break;
            }
            u.checked = true;
        }
        return u;
    }

    void write(TQuery& query, const std::vector<Change>& changes);

    void dropUpdateStatements()
    {
        for (UpdateStatement& u : updates) {
            u.statement.reset();
            u.session = nullptr;
        }
    }

    db::Statement& prepared(db::Connection& session, const TStrings& sql)
    {
        if (!statement || statementSession != &session || statementLines != sql.Lines()) {
            statement.reset();
            statement = session.prepare(sql.Text());
            statementSession = &session;
            statementLines = sql.Lines();
        }
        return *statement;
    }

    // Every parameter must have been given a value, if only NULL: a name
    // left unset is a mistake the original's engine refused too.
    void bindAll(db::Statement& target, const TStrings& sql) const
    {
        for (std::size_t i = 0; i < params.size(); ++i) {
            const TParam& p = *params[i];
            if (p.DataType() == FieldType::Unknown)
                throw EDatabaseError(QStringLiteral("Nenhum valor para o parâmetro '") + p.Name()
                                     + QStringLiteral("' na consulta: ") + statementSummary(sql));
            target.bind(bindNames[i], p.Bound());
        }
    }

};

// --- TField ----------------------------------------------------------------

namespace {
using Kind = db::RawValue::Kind;

[[noreturn]] void closedDataSet()
{
    throw EDatabaseError(QStringLiteral("Operação não permitida em uma consulta fechada"));
}
}  // namespace

const QString& TField::FieldName() const { return m_query->d->columns.at(std::size_t(m_index)).name; }
TFieldType TField::DataType() const { return m_query->d->columns.at(std::size_t(m_index)).type; }

QVariant TField::Value() const
{
    const Cell& cell = m_query->d->cellAt(m_query->m_active, m_index);
    return m_query->d->cells.value(cell);
}

bool TField::IsNull() const
{
    const Cell& cell = m_query->d->cellAt(m_query->m_active, m_index);
    return cell.kind == Kind::Null;
}

QString TField::AsString() const
{
    return m_query->d->cellText(m_query->d->cellAt(m_query->m_active, m_index), m_index);
}

int TField::AsInteger() const { return int(AsLargeInt()); }

qint64 TField::AsLargeInt() const
{
    const Cell& cell = m_query->d->cellAt(m_query->m_active, m_index);
    switch (cell.kind) {
    case Kind::Null: return 0;
    case Kind::Integer: return cell.integer;
    // A float read as an integer rounds as the original's Round does: half to even.
    case Kind::Float: return qint64(std::nearbyint(cell.real));
    case Kind::Text:
    case Kind::Bytes: break;
    }
    const QString text = AsString();
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    if (!ok)
        throw EConvertError(QLatin1Char('\'') + text + QStringLiteral("' não é um valor inteiro válido (campo ") + FieldName()
                            + QLatin1Char(')'));
    return n;
}

namespace {

// What a cell holds as a number; text and bytes are read through AsString.
std::optional<double> numberIn(const Cell& cell)
{
    switch (cell.kind) {
    case Kind::Null: return 0.0;
    case Kind::Integer: return double(cell.integer);
    case Kind::Float: return cell.real;
    case Kind::Text:
    case Kind::Bytes: break;
    }
    return std::nullopt;
}

}  // namespace

double TField::AsFloat() const
{
    if (const auto n = numberIn(m_query->d->cellAt(m_query->m_active, m_index)))
        return *n;
    const QString text = AsString();
    const auto d = parseFloat(text);
    if (!d)
        throw EConvertError(QLatin1Char('\'') + text + QStringLiteral("' não é um valor numérico válido (campo ") + FieldName()
                            + QLatin1Char(')'));
    return *d;
}

Currency TField::AsCurrency() const
{
    const Cell& cell = m_query->d->cellAt(m_query->m_active, m_index);
    switch (cell.kind) {
    case Kind::Null: return {};
    case Kind::Integer: return Currency::fromRaw(cell.integer * 10000);
    case Kind::Float: return Currency::fromDouble(cell.real);
    case Kind::Text:
    case Kind::Bytes: break;
    }
    const QString text = AsString();
    try {
        return Currency::fromString(text);
    } catch (const EConvertError&) {
        throw EConvertError(QLatin1Char('\'') + text + QStringLiteral("' não é um valor numérico válido (campo ") + FieldName()
                            + QLatin1Char(')'));
    }
}

TDateTime TField::AsDateTime() const
{
    if (const auto n = numberIn(m_query->d->cellAt(m_query->m_active, m_index)))
        return *n;
    const QString text = AsString();
    const auto d = parseDateTime(text);
    if (!d)
        throw EConvertError(QLatin1Char('\'') + text + QStringLiteral("' não é uma data válida (campo ") + FieldName()
                            + QLatin1Char(')'));
    return *d;
}

bool TField::AsBoolean() const
{
    const Cell& cell = m_query->d->cellAt(m_query->m_active, m_index);
    switch (cell.kind) {
    case Kind::Null: return false;
    case Kind::Integer: return cell.integer != 0;
    case Kind::Float: return cell.real != 0.0;
    case Kind::Text:
    case Kind::Bytes: break;
    }
    const QString text = AsString();
    const QString t = text.trimmed().toUpper();
    if (!t.isEmpty() && QStringLiteral("TSY1").contains(t.front()))
        return true;
    if (!t.isEmpty() && QStringLiteral("FN0").contains(t.front()))
        return false;
    throw EConvertError(QLatin1Char('\'') + text + QStringLiteral("' não é um valor lógico válido (campo ") + FieldName()
                        + QLatin1Char(')'));
}

QByteArray TField::AsBytes() const
{
    const Cell& cell = m_query->d->cellAt(m_query->m_active, m_index);
    switch (cell.kind) {
    case Kind::Null: return {};
    case Kind::Text:
    case Kind::Bytes: return m_query->d->cells.bytes(cell);
    default: return AsString().toUtf8();
    }
}

int TField::Size() const { return m_query->d->columns.at(std::size_t(m_index)).size; }
int TField::Scale() const { return m_query->d->columns.at(std::size_t(m_index)).scale; }

QString TField::DisplayText() const
{
    return m_query->d->shownText(m_query->d->cellAt(m_query->m_active, m_index), m_index, true);
}

QString TField::Text() const
{
    return m_query->d->shownText(m_query->d->cellAt(m_query->m_active, m_index), m_index, false);
}

QString TField::DisplayFormat() const { return m_query->d->displayFormats.value(FieldName().toUpper()); }

void TField::SetDisplayFormat(const QString& mask) { m_query->SetDisplayFormat(FieldName(), mask); }

bool TField::IsBlob() const
{
    const TFieldType type = DataType();
    return type == TFieldType::Blob || type == TFieldType::Memo;
}

namespace {

const QString& notEditing()
{
    static const QString message = QStringLiteral("O conjunto de dados não está em modo de edição ou inserção");
    return message;
}

QString convertMessage(const QString& text, const char* what, const QString& field)
{
    return QLatin1Char('\'') + text + QStringLiteral("' não é ") + QString::fromUtf8(what) + QStringLiteral(" (campo ") + field
           + QLatin1Char(')');
}

}  // namespace

void TField::store(Kind kind, const QVariant& value)
{
    TQuery::Impl& d = *m_query->d;
    if (!m_query->m_active)
        closedDataSet();
    if (d.state != dsEdit && d.state != dsInsert)
        throw EDatabaseError(notEditing() + QStringLiteral(" (campo ") + FieldName() + QLatin1Char(')'));
    const auto row = std::size_t(d.editRow);
    const auto column = std::size_t(m_index);
    switch (kind) {
    case Kind::Null: d.cells.setNull(row, column); break;
    case Kind::Integer: d.cells.setInteger(row, column, value.toLongLong()); break;
    case Kind::Float: d.cells.setReal(row, column, value.toDouble()); break;
    case Kind::Text: d.cells.setBytes(row, column, kind, value.toString().toUtf8()); break;
    case Kind::Bytes: d.cells.setBytes(row, column, kind, value.toByteArray()); break;
    }
    d.modified = true;
    d.fieldModified[column] = true;
    m_query->notify({TDataEvent::FieldChanged, d.current, 0, this});
}

void TField::SetAsString(const QString& value)
{
    switch (DataType()) {
    case TFieldType::Integer: {
        const QString t = value.trimmed();
        if (t.isEmpty())
            return Clear();
        bool ok = false;
        const qint64 n = t.toLongLong(&ok);
        if (!ok)
            throw EConvertError(convertMessage(value, "um valor inteiro válido", FieldName()));
        return store(Kind::Integer, QVariant(n));
    }
    case TFieldType::Float: {
        if (value.trimmed().isEmpty())
            return Clear();
        const auto n = parseFloat(value);
        if (!n)
            throw EConvertError(convertMessage(value, "um valor numérico válido", FieldName()));
        return store(Kind::Float, QVariant(*n));
    }
    case TFieldType::DateTime: {
        if (value.trimmed().isEmpty())
            return Clear();
        const auto t = parseDateTime(value);
        if (!t)
            throw EConvertError(convertMessage(value, "uma data válida", FieldName()));
        return store(Kind::Float, QVariant(*t));
    }
    case TFieldType::Blob:
        if (value.isEmpty())
            return Clear();
        return store(Kind::Bytes, QVariant(value.toLatin1()));
    case TFieldType::String:
    case TFieldType::Memo:
    case TFieldType::Unknown: break;
    }
    // Oracle keeps no empty text: it is null.
    if (value.isEmpty())
        return Clear();
    const int size = Size();
    store(Kind::Text, QVariant(size > 0 && value.size() > size ? value.left(size) : value));
}

void TField::SetAsInteger(qint64 value)
{
    switch (DataType()) {
    case TFieldType::Integer:
    case TFieldType::Unknown: return store(Kind::Integer, QVariant(value));
    case TFieldType::Float:
    case TFieldType::DateTime: return store(Kind::Float, QVariant(double(value)));
    case TFieldType::String:
    case TFieldType::Memo:
    case TFieldType::Blob: return SetAsString(QString::number(value));
    }
}

void TField::SetAsFloat(double value)
{
    switch (DataType()) {
    // Rounded as the original's integer fields did: half to even.
    case TFieldType::Integer: return store(Kind::Integer, QVariant(qint64(std::nearbyint(value))));
    case TFieldType::Float:
    case TFieldType::DateTime:
    case TFieldType::Unknown: return store(Kind::Float, QVariant(value));
    case TFieldType::String:
    case TFieldType::Memo:
    case TFieldType::Blob: return SetAsString(floatText(value));
    }
}

void TField::SetAsCurrency(Currency value)
{
    switch (DataType()) {
    case TFieldType::String:
    case TFieldType::Memo:
    case TFieldType::Blob: return SetAsString(value.exactText());
    default: return SetAsFloat(value.toDouble());
    }
}

void TField::SetAsDateTime(TDateTime value)
{
    switch (DataType()) {
    case TFieldType::Integer: return store(Kind::Integer, QVariant(qint64(std::floor(value))));
    case TFieldType::Float:
    case TFieldType::DateTime:
    case TFieldType::Unknown: return store(Kind::Float, QVariant(value));
    case TFieldType::String:
    case TFieldType::Memo:
    case TFieldType::Blob: return SetAsString(DateTimeToStr(value));
    }
}

void TField::SetAsBoolean(bool value)
{
    switch (DataType()) {
    case TFieldType::String:
    case TFieldType::Memo: return SetAsString(value ? QStringLiteral("T") : QStringLiteral("F"));
    default: return SetAsInteger(value ? 1 : 0);
    }
}

void TField::SetText(const QString& text)
{
    const QString t = text.trimmed();
    switch (DataType()) {
    case TFieldType::Integer:
    case TFieldType::Float: {
        if (t.isEmpty())
            return Clear();
        const auto plain = PlainNumberText(t);
        const bool integer = DataType() == TFieldType::Integer;
        if (integer) {
            bool ok = plain && !plain->contains(QLatin1Char('.'));
            const qint64 n = ok ? plain->toLongLong(&ok) : 0;
            if (!ok)
                throw EConvertError(convertMessage(text, "um valor inteiro válido", FieldName()));
            return store(Kind::Integer, QVariant(n));
        }
        const QByteArray c = plain ? plain->toLatin1() : QByteArray();
        double n = 0;
        const auto [end, ec] = std::from_chars(c.constData(), c.constData() + c.size(), n);
        if (!plain || ec != std::errc{} || end != c.constData() + c.size())
            throw EConvertError(convertMessage(text, "um valor numérico válido", FieldName()));
        return store(Kind::Float, QVariant(n));
    }
    case TFieldType::DateTime: {
        if (t.isEmpty())
            return Clear();
        const auto when = DateTimeFromText(t);
        if (!when)
            throw EConvertError(convertMessage(text, "uma data válida", FieldName()));
        return store(Kind::Float, QVariant(*when));
    }
    case TFieldType::String:
    case TFieldType::Memo:
    case TFieldType::Blob:
    case TFieldType::Unknown: break;
    }
    SetAsString(text);
}

void TField::Clear() { store(Kind::Null, QVariant()); }

void TField::SetValue(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return Clear();
    switch (value.typeId()) {
    case QMetaType::Bool: return SetAsBoolean(value.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort: return SetAsInteger(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float: return SetAsFloat(value.toDouble());
    case QMetaType::QDate: return SetAsDateTime(fromQDate(value.toDate()));
    case QMetaType::QDateTime: return SetAsDateTime(fromQDateTime(value.toDateTime()));
    case QMetaType::QByteArray:
        if (DataType() == TFieldType::Blob || DataType() == TFieldType::Memo || DataType() == TFieldType::Unknown)
            return store(Kind::Bytes, value);
        return SetAsString(QString::fromLatin1(value.toByteArray()));
    default: return SetAsString(value.toString());
    }
}

QVariant TField::OldValue() const
{
    const TQuery::Impl& d = *m_query->d;
    if (!m_query->m_active || d.current < 0 || d.current >= d.rows)
        return {};
    const int row = d.originalOf(d.current);
    if (row < 0)
        return {};
    return d.cells.value(d.cells.at(std::size_t(row), std::size_t(m_index)));
}

QString TField::OldAsString() const { return valueText(OldValue(), DataType()); }

QVariant TField::NewValue() const { return Value(); }

bool TField::Modified() const
{
    const TQuery::Impl& d = *m_query->d;
    return (d.state == dsEdit || d.state == dsInsert) && d.fieldModified[std::size_t(m_index)];
}

// --- TParam ----------------------------------------------------------------

bool TParam::IsNull() const { return !m_value.value.isValid() || m_value.value.isNull(); }
// Set in place: a parameter given a value of the same type row after row
// reuses its storage.
void TParam::SetAsString(const QString& value)
{
    m_value.type = FieldType::String;
    m_value.value.setValue(value);
}

void TParam::SetAsInteger(qint64 value)
{
    m_value.type = FieldType::Integer;
    m_value.value.setValue(value);
}

void TParam::SetAsFloat(double value)
{
    m_value.type = FieldType::Float;
    m_value.value.setValue(value);
}

void TParam::SetAsCurrency(Currency value) { SetAsFloat(value.toDouble()); }

void TParam::SetAsDateTime(TDateTime value)
{
    m_value.type = FieldType::DateTime;
    m_value.value.setValue(value);
}

void TParam::SetAsBoolean(bool value) { SetAsInteger(value ? 1 : 0); }

void TParam::SetNull()
{
    // A null keeps the type it had; untyped, it still counts as given.
    m_value = {m_value.type == FieldType::Unknown ? FieldType::String : m_value.type, QVariant()};
}

void TParam::SetValue(const QVariant& value)
{
    if (!value.isValid() || value.isNull()) {
        SetNull();
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Bool: SetAsBoolean(value.toBool()); return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort: SetAsInteger(value.toLongLong()); return;
    case QMetaType::Double:
    case QMetaType::Float: SetAsFloat(value.toDouble()); return;
    case QMetaType::QDate: SetAsDateTime(fromQDate(value.toDate())); return;
    case QMetaType::QDateTime: SetAsDateTime(fromQDateTime(value.toDateTime())); return;
    case QMetaType::QByteArray: m_value = {FieldType::Blob, value.toByteArray()}; return;
    default: SetAsString(value.toString()); return;
    }
}

// --- TQuery ----------------------------------------------------------------

TQuery::TQuery(TDatabase& database) : d(std::make_unique<Impl>())
{
    d->fixed = &database;
    d->alias = database.DatabaseName();
    d->attached = &database;
    database.attach(this);
    liveQueries().push_back(this);
}

TQuery::TQuery(const QString& databaseName) : d(std::make_unique<Impl>())
{
    d->alias = databaseName;
    liveQueries().push_back(this);
}

TQuery::~TQuery()
{
    if (d->attached)
        d->attached->detach(this);
    auto& all = liveQueries();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    while (!d->observers.empty()) {
        TDataSetObserver* observer = d->observers.back();
        d->observers.pop_back();
        observer->dataSetDestroyed(*this);
    }
}

void TQuery::AddObserver(TDataSetObserver* observer)
{
    if (std::find(d->observers.begin(), d->observers.end(), observer) == d->observers.end())
        d->observers.push_back(observer);
}

void TQuery::RemoveObserver(TDataSetObserver* observer)
{
    d->observers.erase(std::remove(d->observers.begin(), d->observers.end(), observer), d->observers.end());
}

void TQuery::DisableControls()
{
    if (d->controlsDisabled++ == 0) {
        d->disabledActive = m_active;
        d->disabledState = State();
        d->closedWhileDisabled = false;
    }
}

// Observers missed everything meanwhile: an open or a close is told as such
// (fields may be new), anything else as one Reset.
void TQuery::EnableControls()
{
    if (d->controlsDisabled == 0 || --d->controlsDisabled > 0)
        return;
    const bool reopened = d->disabledActive && d->closedWhileDisabled;
    if (d->disabledActive && (reopened || !m_active))
        notify({TDataEvent::Closed});
    if (m_active && (!d->disabledActive || reopened)) {
        notify({TDataEvent::Opened, d->current});
    } else if (m_active) {
        notify({TDataEvent::Reset, d->current});
        if (State() != d->disabledState)
            notify({TDataEvent::StateChanged, d->current});
    }
}

bool TQuery::ControlsDisabled() const { return d->controlsDisabled > 0; }

// Each observer is told once; one removed by an earlier one's handler is
// skipped, and one added meanwhile waits for the next event. With controls
// disabled, what was typed still reaches the row before it is written or
// left.
void TQuery::notify(const TDataSetEvent& event)
{
    if (d->observers.empty())
        return;
    if (d->controlsDisabled > 0 && event.kind != TDataEvent::UpdateRecord && event.kind != TDataEvent::CheckBrowse)
        return;
    const std::vector<TDataSetObserver*> told = d->observers;
    for (TDataSetObserver* observer : told)
        if (std::find(d->observers.begin(), d->observers.end(), observer) != d->observers.end())
            observer->dataSetEvent(*this, event);
}

std::vector<TQuery*> TQuery::OwnedBy(const QObject* owner)
{
    std::vector<TQuery*> owned;
    for (TQuery* query : liveQueries())
        if (query->Owner == owner)
            owned.push_back(query);
    return owned;
}

void TQuery::databaseGone(TDatabase* database)
{
    if (d->attached != database)
        return;
    dropStatement();
    d->attached = nullptr;
    if (d->fixed == database)
        d->fixed = nullptr;
}

void TQuery::dropStatement()
{
    d->statement.reset();
    d->statementSession = nullptr;
    d->dropUpdateStatements();
}

TDatabase& TQuery::Database() const
{
    TDatabase* database = d->fixed;
    if (!database)
        database = TDatabase::FindDatabase(d->alias);
    if (!database)
        throw EDatabaseError(QStringLiteral("Banco de dados '") + d->alias + QStringLiteral("' não encontrado"));
    if (d->attached != database) {
        if (d->attached)
            d->attached->detach(const_cast<TQuery*>(this));
        database->attach(const_cast<TQuery*>(this));
        d->attached = database;
        d->statement.reset();
        d->statementSession = nullptr;
        d->dropUpdateStatements();
    }
    return *database;
}


TParam* TQuery::FindParam(const QString& name)
{
    if (!d->parsed || d->parsedLines != SQL.Lines()) {
        std::vector<std::unique_ptr<TParam>> params;
        for (const QString& bind : BindNames(SQL.Text())) {
            auto old = std::find_if(d->params.begin(), d->params.end(), [&bind](const auto& p) {
                return p && p->Name().compare(bind, Qt::CaseInsensitive) == 0;
            });
            if (old != d->params.end())
                params.push_back(std::move(*old));
            else
                params.push_back(std::unique_ptr<TParam>(new TParam(bind)));
        }
        d->params = std::move(params);
        d->bindNames.clear();
        for (const auto& p : d->params)
            d->bindNames.push_back(p->Name().toUpper());
        d->parsedLines = SQL.Lines();
        d->parsed = true;
    }
    if (name.isEmpty())
        return nullptr;  // only brought the list up to date
    const QStringView wanted = name.startsWith(QLatin1Char(':')) ? QStringView(name).mid(1) : QStringView(name);
    for (const auto& p : d->params)
        if (p->Name() == wanted)
            return p.get();
    for (const auto& p : d->params)
        if (p->Name().compare(wanted, Qt::CaseInsensitive) == 0)
            return p.get();
    return nullptr;
}

TParam& TQuery::ParamByName(const QString& name)
{
    TParam* param = FindParam(name);
    if (!param)
        throw EDatabaseError(QStringLiteral("Parâmetro '") + bareName(name) + QStringLiteral("' não encontrado na consulta: ")
                             + statementSummary(SQL));
    return *param;
}

int TQuery::ParamCount()
{
    (void)FindParam(QString());
    return int(d->params.size());
}

TParam& TQuery::Params(int index)
{
    (void)FindParam(QString());
    return *d->params.at(std::size_t(index));
}

void TQuery::ExecSQL()
{
    db::Connection& session = Database().Session();
    (void)FindParam(QString());
    db::Statement& statement = d->prepared(session, SQL);
    d->bindAll(statement, SQL);
    statement.execute();
    m_rowsAffected = statement.rowsAffected();
    if (statement.columnCount() > 0)
        while (statement.next()) {
        }
}

void TQuery::Open()
{
    if (m_active)
        return;
    run(BeforeOpen);
    db::Connection& session = Database().Session();
    (void)FindParam(QString());
    db::Statement& statement = d->prepared(session, SQL);
    d->bindAll(statement, SQL);
    statement.execute();
    const int columns = statement.columnCount();
    if (columns == 0)
        throw EDatabaseError(QStringLiteral("O comando não retorna registros: ") + statementSummary(SQL));
    d->cells.reset(std::size_t(columns));
    while (statement.next())
        d->cells.append(statement);
    d->columns.clear();
    d->fields.clear();
    for (int c = 0; c < columns; ++c) {
        d->columns.push_back(statement.column(c));
        d->fields.push_back(TField(this, c));
    }
    d->rows = int(d->cells.rows());
    d->applyDisplayFormats();
    // A column the statement could not type (an expression, null in the
    // first row) takes the kind of its first value.
    for (int c = 0; c < columns; ++c) {
        auto& type = d->columns[std::size_t(c)].type;
        for (int r = 0; type == FieldType::Unknown && r < d->rows; ++r) {
            switch (d->cells.at(std::size_t(r), std::size_t(c)).kind) {
            case db::RawValue::Kind::Integer: type = FieldType::Integer; break;
            case db::RawValue::Kind::Float: type = FieldType::Float; break;
            case db::RawValue::Kind::Text: type = FieldType::String; break;
            case db::RawValue::Kind::Bytes: type = FieldType::Blob; break;
            case db::RawValue::Kind::Null: break;
            }
        }
    }
    m_rowsAffected = 0;
    d->resetEditing();
    d->endEdit();
    m_active = true;
    d->place(Move::First, -1);
    notify({TDataEvent::Opened, d->current});
    run(AfterOpen);
    if (d->rows > 0)
        run(AfterScroll);
}

// An edit in progress is dropped, as closing a form drops what was typed.
void TQuery::Close()
{
    const bool wasActive = m_active;
    if (wasActive) {
        run(BeforeClose);
        notify({TDataEvent::CheckBrowse, d->current, 0, nullptr, true});
        if (d->controlsDisabled > 0)
            d->closedWhileDisabled = true;
    }
    m_active = false;
    d->resetEditing();
    d->state = dsInactive;
    d->cells.reset(0);
    d->columns.clear();
    d->formats.clear();
    d->fields.clear();
    d->rows = 0;
    d->current = -1;
    d->eof = d->bof = true;
    if (wasActive) {
        notify({TDataEvent::Closed});
        run(AfterClose);
    }
}

bool TQuery::editing() const { return m_active && (d->state == dsEdit || d->state == dsInsert); }

void TQuery::requireActive() const
{
    if (!m_active)
        closedDataSet();
}

// The row being edited ends before the cursor leaves it: observers may
// refuse first, then the edit is posted when something was set and dropped
// otherwise, as the original's datasets did.
void TQuery::leaveRow()
{
    run(BeforeScroll);
    notify({TDataEvent::CheckBrowse, d->current});
    const Impl::Moving moving(*d);
    checkBrowseMode();
}

void TQuery::scroll(Move move, int to)
{
    requireActive();
    if (!editing() && d->target(move, to) == d->current) {
        d->place(move, to);
        return;
    }
    leaveRow();
    const int from = d->current;
    d->place(move, to);
    arrived(from);
}

void TQuery::arrived(int from)
{
    if (d->current == from)
        return;
    notify({TDataEvent::Scrolled, d->current});
    run(AfterScroll);
}

void TQuery::run(const std::function<void(TQuery&)>& hook)
{
    if (hook)
        hook(*this);
}

void TQuery::First() { scroll(Move::First); }
void TQuery::Last() { scroll(Move::Last); }
void TQuery::Next() { scroll(Move::Next); }
void TQuery::Prior() { scroll(Move::Prior); }

bool TQuery::Eof() const { return !m_active || d->eof; }
bool TQuery::Bof() const { return !m_active || d->bof; }
bool TQuery::IsEmpty() const { return !m_active || d->rows == 0; }

int TQuery::RecordCount() const
{
    requireActive();
    return d->rows;
}

int TQuery::RecNo() const { return m_active && d->current >= 0 ? d->current + 1 : 0; }

void TQuery::SetRecNo(int recNo)
{
    requireActive();
    if (recNo < 1 || recNo > d->rows)
        return;
    scroll(Move::To, recNo - 1);
}

QVariant TQuery::RowValue(int row, int index) const { return d->cells.value(d->cellOfRow(m_active, row, index)); }

QString TQuery::RowText(int row, int index) const { return d->cellText(d->cellOfRow(m_active, row, index), index); }

QString TQuery::RowDisplayText(int row, int index) const
{
    return d->shownText(d->cellOfRow(m_active, row, index), index, true);
}

QString TQuery::RowDisplayText(int row, int index, const QString& mask) const
{
    return d->shownText(d->cellOfRow(m_active, row, index), index, true, mask.isEmpty() ? nullptr : &mask);
}

void TQuery::SetDisplayFormat(const QString& fieldName, const QString& mask)
{
    const QString key = fieldName.trimmed().toUpper();
    if (mask.isEmpty())
        d->displayFormats.remove(key);
    else
        d->displayFormats.insert(key, mask);
    if (m_active)
        d->applyDisplayFormats();
}

int TQuery::FieldCount() const { return int(d->fields.size()); }

TField& TQuery::Fields(int index)
{
    if (index < 0 || std::size_t(index) >= d->fields.size())
        throw EDatabaseError(QStringLiteral("Índice de campo fora dos limites: ") + QString::number(index));
    return d->fields[std::size_t(index)];
}

TField* TQuery::FindField(const QString& name)
{
    const QString wanted = name.trimmed();
    for (std::size_t i = 0; i < d->columns.size(); ++i)
        if (d->columns[i].name.compare(wanted, Qt::CaseInsensitive) == 0)
            return &d->fields[i];
    return nullptr;
}

TField& TQuery::FieldByName(const QString& name)
{
    TField* field = FindField(name);
    if (!field)
        throw EDatabaseError(QStringLiteral("Campo '") + name + QStringLiteral("' não encontrado na consulta: ")
                             + statementSummary(SQL));
    return *field;
}

namespace {

bool matches(const QVariant& cell, FieldType type, const QVariant& wanted, int options)
{
    const bool cellNull = !cell.isValid() || cell.isNull();
    if (!wanted.isValid() || wanted.isNull())
        return cellNull;
    if (cellNull)
        return false;
    if (wanted.typeId() == QMetaType::QDate || wanted.typeId() == QMetaType::QDateTime) {
        if (!isNumber(cell))
            return false;
        const TDateTime day = wanted.typeId() == QMetaType::QDate ? fromQDate(wanted.toDate())
                                                                   : fromQDateTime(wanted.toDateTime());
        return std::fabs(cell.toDouble() - day) < 0.5 / 86400.0;
    }
    if (isNumber(wanted) && isNumber(cell))
        return cell.toDouble() == wanted.toDouble();
    const QString have = valueText(cell, type);
    const QString want = valueText(wanted, FieldType::Unknown);
    const auto cs = (options & int(LocateOption::CaseInsensitive)) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    if (options & int(LocateOption::PartialKey))
        return have.startsWith(want, cs);
    return have.compare(want, cs) == 0;
}

}  // namespace

bool TQuery::Locate(const QString& fields, const QVariantList& values, int options)
{
    requireActive();
    std::vector<int> columns;
    for (const QString& name : fields.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        TField& field = FieldByName(name.trimmed());
        columns.push_back(field.m_index);
    }
    if (columns.empty() || std::size_t(values.size()) != columns.size())
        throw EDatabaseError(QStringLiteral("Locate: ") + QString::number(columns.size()) + QStringLiteral(" campo(s) e ")
                             + QString::number(values.size()) + QStringLiteral(" valor(es)"));
    // The row being edited is posted first, so the search sees what was typed.
    const bool left = editing();
    if (left)
        leaveRow();
    for (int r = 0; r < d->rows; ++r) {
        const auto row = std::size_t(d->rowOf(r));
        bool all = true;
        for (std::size_t k = 0; all && k < columns.size(); ++k) {
            const int c = columns[k];
            all = matches(d->cells.value(d->cells.at(row, std::size_t(c))), d->columns[std::size_t(c)].type,
                          values[qsizetype(k)], options);
        }
        if (all) {
            if (r != d->current && !left)
                leaveRow();
            const int from = d->current;
            d->place(Move::To, r);
            arrived(from);
            return true;
        }
    }
    return false;
}

// --- editing ---------------------------------------------------------------

TDataSetState TQuery::State() const { return m_active ? d->state : dsInactive; }
bool TQuery::Modified() const { return m_active && d->modified; }
bool TQuery::UpdatesPending() const { return m_active && !d->pending.empty(); }

void TQuery::requireWritable() const
{
    if (!CachedUpdates && !UpdateObject)
        throw EDatabaseError(QStringLiteral("Não é possível modificar um conjunto de dados somente leitura: ")
                             + statementSummary(SQL));
}

void TQuery::checkBrowseMode()
{
    if (!editing())
        return;
    notify({TDataEvent::UpdateRecord, d->current});
    if (d->modified)
        postRecord();
    else
        Cancel();
}

void TQuery::Insert() { newRecord(false); }
void TQuery::Append() { newRecord(true); }

void TQuery::newRecord(bool append)
{
    requireActive();
    requireWritable();
    run(BeforeInsert);
    leaveRow();
    d->track();
    const int at = append || d->rows == 0 ? d->rows : std::max(d->current, 0);
    const int row = int(d->cells.appendNulls());
    d->records.push_back(Impl::Record{row, -1});
    const int record = int(d->records.size()) - 1;
    d->view.insert(d->view.begin() + at, record);
    ++d->rows;
    d->placeCursor(at);
    d->beginEdit(row, record, dsInsert);
    notify({TDataEvent::RowsInserted, at, 1});
    notify({TDataEvent::StateChanged, at});
    if (OnNewRecord) {
        try {
            OnNewRecord(*this);
        } catch (...) {
            Cancel();
            throw;
        }
    }
    // Defaults given by the new-record handler are no change of the user's.
    d->modified = false;
    d->fieldModified.assign(d->columns.size(), false);
    run(AfterInsert);
    run(AfterScroll);
}

void TQuery::Edit()
{
    requireActive();
    if (editing())
        return;
    requireWritable();
    if (d->rows == 0) {
        Insert();
        return;
    }
    run(BeforeEdit);
    d->track();
    const int record = d->view[std::size_t(d->current)];
    const int row = int(d->cells.copyRow(std::size_t(d->records[std::size_t(record)].current)));
    d->beginEdit(row, record, dsEdit);
    notify({TDataEvent::StateChanged, d->current});
    run(AfterEdit);
}

void TQuery::Post()
{
    requireActive();
    if (!editing())
        return;
    notify({TDataEvent::UpdateRecord, d->current});
    postRecord();
}

void TQuery::postRecord()
{
    run(BeforePost);
    const bool inserting = d->state == dsInsert;
    const int record = d->editRecord;
    if (!CachedUpdates) {
        // Written at once; a failure leaves the row in edit, as it was.
        const int original = d->records[std::size_t(record)].original;
        d->write(*this, {Impl::Change{inserting ? Impl::ukInsert : Impl::ukModify, d->editRow, original}});
        Impl::Record& r = d->records[std::size_t(record)];
        r.current = r.original = d->editRow;
    } else {
        Impl::Record& r = d->records[std::size_t(record)];
        r.current = d->editRow;
        if (inserting) {
            r.pending = Impl::Pending::Inserted;
            d->pending.push_back(record);
            d->journal.push_back(Impl::Undo{true, record, d->current});
        } else if (r.pending == Impl::Pending::None) {
            r.pending = Impl::Pending::Modified;
            d->pending.push_back(record);
        }
    }
    d->endEdit();
    notify({TDataEvent::RowChanged, d->current, 1});
    notify({TDataEvent::StateChanged, d->current});
    run(AfterPost);
}

void TQuery::Cancel()
{
    if (!editing())
        return;
    run(BeforeCancel);
    const bool inserting = d->state == dsInsert;
    // Within a move the move itself runs the scroll hooks.
    const bool scrolls = inserting && !d->moving;
    if (scrolls)
        run(BeforeScroll);
    const int row = d->current;
    if (inserting) {
        d->view.erase(d->view.begin() + d->current);
        --d->rows;
        d->placeCursor(d->current);
    }
    d->endEdit();
    notify({inserting ? TDataEvent::RowsRemoved : TDataEvent::RowChanged, row, 1});
    notify({TDataEvent::StateChanged, d->current});
    run(AfterCancel);
    if (scrolls)
        run(AfterScroll);
}

void TQuery::Delete()
{
    requireActive();
    if (d->state == dsInsert) {
        Cancel();
        return;
    }
    if (d->rows == 0)
        throw EDatabaseError(QStringLiteral("Não é possível executar esta operação em um conjunto de dados vazio"));
    requireWritable();
    run(BeforeDelete);
    run(BeforeScroll);
    notify({TDataEvent::CheckBrowse, d->current});
    const bool wasEditing = editing();
    d->track();
    const int index = d->current;
    const int record = d->view[std::size_t(index)];
    Impl::Record& r = d->records[std::size_t(record)];
    if (!CachedUpdates) {
        if (r.original >= 0)
            d->write(*this, {Impl::Change{Impl::ukDelete, r.original, r.original}});
    } else if (r.pending == Impl::Pending::Inserted) {
        // Never written: it leaves no trace to apply.
        d->pending.erase(std::find(d->pending.begin(), d->pending.end(), record));
        r.pending = Impl::Pending::None;
        d->journal.push_back(Impl::Undo{false, record, index});
    } else {
        if (r.pending == Impl::Pending::None)
            d->pending.push_back(record);
        r.pending = Impl::Pending::Deleted;
        d->journal.push_back(Impl::Undo{false, record, index});
    }
    d->endEdit();
    d->view.erase(d->view.begin() + index);
    --d->rows;
    d->placeCursor(index);
    // Deleting the last row leaves the cursor past the end, so a loop of
    // "delete or next" ends.
    if (index >= d->rows)
        d->eof = true;
    notify({TDataEvent::RowsRemoved, index, 1});
    if (wasEditing)
        notify({TDataEvent::StateChanged, d->current});
    run(AfterDelete);
    run(AfterScroll);
}

void TQuery::ApplyUpdates()
{
    requireActive();
    Post();
    if (d->pending.empty())
        return;
    std::vector<Impl::Change> changes;
    changes.reserve(d->pending.size());
    for (const int record : d->pending) {
        const Impl::Record& r = d->records[std::size_t(record)];
        switch (r.pending) {
        case Impl::Pending::Inserted: changes.push_back({Impl::ukInsert, r.current, -1}); break;
        case Impl::Pending::Modified: changes.push_back({Impl::ukModify, r.current, r.original}); break;
        case Impl::Pending::Deleted: changes.push_back({Impl::ukDelete, r.original, r.original}); break;
        case Impl::Pending::None: break;
        }
    }
    d->write(*this, changes);
}

void TQuery::CommitUpdates()
{
    if (!m_active)
        return;
    for (const int record : d->pending) {
        Impl::Record& r = d->records[std::size_t(record)];
        r.original = r.pending == Impl::Pending::Deleted ? -1 : r.current;
        r.pending = Impl::Pending::None;
    }
    d->pending.clear();
    d->journal.clear();
}

void TQuery::CancelUpdates()
{
    if (!m_active)
        return;
    Cancel();
    if (d->journal.empty() && d->pending.empty())
        return;
    for (auto u = d->journal.rbegin(); u != d->journal.rend(); ++u) {
        if (u->inserted)
            d->view.erase(std::find(d->view.begin(), d->view.end(), u->record));
        else
            d->view.insert(d->view.begin() + u->index, u->record);
    }
    for (const int record : d->pending) {
        Impl::Record& r = d->records[std::size_t(record)];
        if (r.original >= 0)
            r.current = r.original;
        r.pending = Impl::Pending::None;
    }
    d->pending.clear();
    d->journal.clear();
    d->rows = int(d->view.size());
    d->placeCursor(d->current);
    notify({TDataEvent::Reset, d->current});
}

// Runs each change's statement with the row's values bound, in one
// transaction; only one started here is ended here.
void TQuery::Impl::write(TQuery& query, const std::vector<Change>& changes)
{
    static const char* const names[] = {"alteração", "inclusão", "exclusão"};
    TUpdateSQL* update = query.UpdateObject;
    if (!update)
        throw EDatabaseError(QStringLiteral("A consulta não tem objeto de atualização para gravar as alterações: ")
                             + statementSummary(query.SQL));
    const TStrings* texts[] = {&update->ModifySQL, &update->InsertSQL, &update->DeleteSQL};
    bool anything = false;
    for (const Change& change : changes)
        anything = updateStatement(change.kind, *texts[change.kind]).runs || anything;
    if (!anything)
        return;  // an in-memory table: the rows live here alone
    TDatabase& database = query.Database();
    db::Connection& session = database.Session();
    const bool own = !session.inTransaction();
    if (own)
        database.StartTransaction();
    try {
        for (const Change& change : changes) {
            const TStrings& text = *texts[change.kind];
            UpdateStatement& u = updateStatement(change.kind, text);
            if (!u.runs)
                continue;
            if (!u.statement || u.session != &session) {
                u.statement = session.prepare(text.Text());
                u.session = &session;
            }
            db::Statement& statement = *u.statement;
            for (const QString& name : statement.parameterNames()) {
                const bool old = name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive);
                const int column = columnIndex(old ? QStringView(name).mid(4) : QStringView(name));
                if (column < 0)
                    throw EDatabaseError(QStringLiteral("Parâmetro '") + name + QStringLiteral("' do comando de ")
                                         + QString::fromUtf8(names[change.kind])
                                         + QStringLiteral(" não corresponde a nenhum campo da consulta: ")
                                         + statementSummary(text));
                statement.bind(name, bindValue(old ? change.oldRow : change.newRow, column));
            }
            statement.execute();
            if (statement.columnCount() > 0)
                while (statement.next()) {
                }
            // One row per change, or the row was not where it was read
            // (changed or deleted by someone else meanwhile).
            if (u.dml && statement.rowsAffected() != 1)
                throw EDatabaseError(QStringLiteral("Falha na atualização: o comando de ") + QString::fromUtf8(names[change.kind])
                                     + QStringLiteral(" alterou ") + QString::number(statement.rowsAffected())
                                     + QStringLiteral(" registro(s) em vez de 1: ") + statementSummary(text));
        }
        if (own)
            database.Commit();
    } catch (...) {
        if (own && session.inTransaction()) {
            try {
                database.Rollback();
            } catch (...) {
                // The first failure is the one to report.
            }
        }
        throw;
    }
}

}  // namespace zelva
