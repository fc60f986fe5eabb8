#include "platform/database/Query.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/SqlText.h"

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

}  // namespace

struct TQuery::Impl {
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
    RowBuffer cells;
    std::vector<TField> fields;
    int rows = 0;
    int current = -1;
    bool eof = true;
    bool bof = true;

    // The current row's value; a null one when there is no current row.
    [[nodiscard]] const Cell& cellAt(bool active, int index) const
    {
        static const Cell none{};
        if (!active || current < 0 || current >= rows)
            return none;
        return cells.at(std::size_t(current), std::size_t(index));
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
    const Cell& cell = m_query->d->cellAt(m_query->m_active, m_index);
    switch (cell.kind) {
    case Kind::Null: return {};
    case Kind::Text: return m_query->d->cells.text(cell);
    case Kind::Bytes: return QString::fromLatin1(m_query->d->cells.bytes(cell));
    case Kind::Integer:
        return DataType() == TFieldType::DateTime ? DateTimeToStr(double(cell.integer)) : QString::number(cell.integer);
    case Kind::Float: return DataType() == TFieldType::DateTime ? DateTimeToStr(cell.real) : floatText(cell.real);
    }
    return {};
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
    m_active = true;
    First();
}

void TQuery::Close()
{
    m_active = false;
    d->cells.reset(0);
    d->columns.clear();
    d->fields.clear();
    d->rows = 0;
    d->current = -1;
    d->eof = d->bof = true;
}

namespace {
[[noreturn]] void closedDataSet()
{
    throw EDatabaseError(QStringLiteral("Operação não permitida em uma consulta fechada"));
}
}  // namespace

void TQuery::First()
{
    if (!m_active)
        closedDataSet();
    d->current = d->rows > 0 ? 0 : -1;
    d->bof = true;
    d->eof = d->rows == 0;
}

void TQuery::Last()
{
    if (!m_active)
        closedDataSet();
    d->current = d->rows - 1;
    d->eof = true;
    d->bof = d->rows == 0;
}

void TQuery::Next()
{
    if (!m_active)
        closedDataSet();
    d->bof = false;
    if (d->current + 1 < d->rows)
        ++d->current;
    else
        d->eof = true;
}

void TQuery::Prior()
{
    if (!m_active)
        closedDataSet();
    d->eof = false;
    if (d->current > 0)
        --d->current;
    else
        d->bof = true;
}

bool TQuery::Eof() const { return !m_active || d->eof; }
bool TQuery::Bof() const { return !m_active || d->bof; }
bool TQuery::IsEmpty() const { return !m_active || d->rows == 0; }

int TQuery::RecordCount() const
{
    if (!m_active)
        closedDataSet();
    return d->rows;
}

int TQuery::RecNo() const { return m_active && d->current >= 0 ? d->current + 1 : 0; }

void TQuery::SetRecNo(int recNo)
{
    if (!m_active)
        closedDataSet();
    if (recNo < 1 || recNo > d->rows)
        return;
    d->current = recNo - 1;
    d->bof = d->eof = false;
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
    if (!m_active)
        closedDataSet();
    std::vector<int> columns;
    for (const QString& name : fields.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        TField& field = FieldByName(name.trimmed());
        columns.push_back(field.m_index);
    }
    if (columns.empty() || std::size_t(values.size()) != columns.size())
        throw EDatabaseError(QStringLiteral("Locate: ") + QString::number(columns.size()) + QStringLiteral(" campo(s) e ")
                             + QString::number(values.size()) + QStringLiteral(" valor(es)"));
    for (int r = 0; r < d->rows; ++r) {
        bool all = true;
        for (std::size_t k = 0; all && k < columns.size(); ++k) {
            const int c = columns[k];
            all = matches(d->cells.value(d->cells.at(std::size_t(r), std::size_t(c))), d->columns[std::size_t(c)].type, values[qsizetype(k)],
                          options);
        }
        if (all) {
            d->current = r;
            d->bof = d->eof = false;
            return true;
        }
    }
    return false;
}

}  // namespace zelva
