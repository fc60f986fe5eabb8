#include "platform/embedded/EmbeddedConnection.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStringEncoder>

#include <sqlite3.h>

#include "platform/core/Errors.h"
#include "platform/core/Settings.h"
#include "platform/database/ConnectionFactory.h"
#include "platform/embedded/Dictionary.h"
#include "platform/embedded/OracleDateFormat.h"
#include "platform/embedded/ConstraintErrors.h"
#include "platform/embedded/OracleFunctions.h"
#include "platform/embedded/PackageRegistry.h"
#include "platform/embedded/PasswordHash.h"
#include "platform/embedded/RoutineAnswers.h"
#include "platform/embedded/SchemaFingerprint.h"
#include "platform/embedded/SessionAccess.h"
#include "platform/embedded/SessionLocks.h"
#include "platform/embedded/StatementLimits.h"
#include "platform/embedded/ViewRows.h"
#include "platform/embedded/Translator.h"

namespace zelva::embedded {

using db::BindValue;
using db::ColumnInfo;
using db::FieldType;

namespace {

const QString kOwner = QStringLiteral("ZELVA");
// More distinct statement texts than the system holds; past it the caches
// start anew rather than grow without end.
constexpr int kCacheLimit = 4000;
// The reads of routines kept for one row of a query (Core::rowReads).
constexpr std::size_t kRowReadsLimit = 64;

[[noreturn]] void fail(const QString& message) { throw EDatabaseError(message); }

// The failing statement goes with the error, for the technical detail; a
// statement that carries a password, or may (one about users and roles,
// where the password may be written without its IDENTIFIED BY), is never
// repeated.
[[noreturn]] void fail(const QString& message, const QString& oracleSql)
{
    static const QRegularExpression aboutAccounts(QStringLiteral("^\\s*(SET\\s+ROLE|(CREATE|ALTER)\\s+(USER|ROLE))\\b"),
                                                  QRegularExpression::CaseInsensitiveOption);
    if (oracleSql.isEmpty() || oracleSql.contains(QLatin1String("IDENTIFIED"), Qt::CaseInsensitive)
        || aboutAccounts.match(oracleSql).hasMatch())
        throw EDatabaseError(message);
    throw EDatabaseError(message, oracleSql.trimmed());
}

[[noreturn]] void fail(const StepFailure& failure, const QString& oracleSql = QString())
{
    try {
        fail(failure.message, oracleSql);
    } catch (const EDatabaseError& e) {
        throw EDatabaseError(e.Message(), e.Statement(), failure.refusal);
    }
}

FieldType typeFromDeclaration(const char* declared)
{
    if (!declared)
        return FieldType::Unknown;
    const QByteArray decl = QByteArray(declared).trimmed().toUpper();
    auto starts = [&decl](const char* prefix) { return decl.startsWith(prefix); };
    if (starts("DATE") || starts("TIMESTAMP"))
        return FieldType::DateTime;
    if (starts("NUMBER") || starts("NUMERIC") || starts("DECIMAL")) {
        const qsizetype open = decl.indexOf('(');
        if (open < 0)
            return FieldType::Float;
        const qsizetype comma = decl.indexOf(',', open);
        if (comma < 0)
            return FieldType::Integer;
        const QByteArray scale = decl.mid(comma + 1, decl.indexOf(')', comma) - comma - 1).trimmed();
        return scale.toInt() > 0 ? FieldType::Float : FieldType::Integer;
    }
    if (starts("INT") || starts("SMALLINT") || starts("BIGINT"))
        return FieldType::Integer;
    if (starts("FLOAT") || starts("REAL") || starts("DOUBLE") || starts("BINARY_"))
        return FieldType::Float;
    if (starts("CLOB") || starts("NCLOB") || decl == "LONG" || starts("TEXT"))
        return FieldType::Memo;
    if (starts("BLOB") || starts("RAW") || starts("LONG RAW"))
        return FieldType::Blob;
    if (starts("CHAR") || starts("VARCHAR") || starts("NCHAR") || starts("NVARCHAR"))
        return FieldType::String;
    return FieldType::Unknown;
}

// The n of CHAR(n), VARCHAR2(n), NVARCHAR2(n BYTE): text longer than that
// is what the dataset cuts, as Oracle's string fields would not hold it.
int sizeFromDeclaration(const char* declared)
{
    if (!declared)
        return 0;
    const QByteArray decl = QByteArray(declared).trimmed().toUpper();
    if (!decl.startsWith("CHAR") && !decl.startsWith("VARCHAR") && !decl.startsWith("NCHAR") && !decl.startsWith("NVARCHAR"))
        return 0;
    const qsizetype open = decl.indexOf('(');
    if (open < 0)
        return 0;
    QByteArray digits;
    for (qsizetype i = open + 1; i < decl.size() && (std::isdigit(static_cast<unsigned char>(decl[i])) || decl[i] == ' '); ++i)
        digits += decl[i];
    return digits.trimmed().toInt();
}

// The s of NUMBER(p,s): the decimals a grid shows. NUMBER(p) and the integer
// types have none; NUMBER alone and the floating types may have any (-1).
int scaleFromDeclaration(const char* declared)
{
    if (!declared)
        return -1;
    const QByteArray decl = QByteArray(declared).trimmed().toUpper();
    if (decl.startsWith("INT") || decl.startsWith("SMALLINT") || decl.startsWith("BIGINT"))
        return 0;
    if (!decl.startsWith("NUMBER") && !decl.startsWith("NUMERIC") && !decl.startsWith("DECIMAL"))
        return -1;
    const qsizetype open = decl.indexOf('(');
    if (open < 0)
        return -1;
    const qsizetype comma = decl.indexOf(',', open);
    if (comma < 0)
        return 0;
    return std::max(0, decl.mid(comma + 1, decl.indexOf(')', comma) - comma - 1).trimmed().toInt());
}

// The p of NUMBER(p,s) and NUMBER(p); Oracle's INTEGER is NUMBER(38). NUMBER
// alone and the other types have none (0).
int precisionFromDeclaration(const char* declared)
{
    if (!declared)
        return 0;
    const QByteArray decl = QByteArray(declared).trimmed().toUpper();
    if (decl.startsWith("INT") || decl.startsWith("SMALLINT") || decl.startsWith("BIGINT"))
        return 38;
    if (!decl.startsWith("NUMBER") && !decl.startsWith("NUMERIC") && !decl.startsWith("DECIMAL"))
        return 0;
    const qsizetype open = decl.indexOf('(');
    if (open < 0)
        return 0;
    const qsizetype end = decl.indexOf(',', open) >= 0 ? decl.indexOf(',', open) : decl.indexOf(')', open);
    const QByteArray digits = decl.mid(open + 1, end - open - 1).trimmed();
    return digits == "*" ? 38 : std::max(0, digits.toInt());
}

// SQLite's rules, in their order: the first part of the type found decides.
TableColumn::Affinity affinityOf(const QString& upperDeclaration)
{
    const auto has = [&](const char* part) { return upperDeclaration.contains(QLatin1String(part)); };
    if (has("INT"))
        return TableColumn::Affinity::Integer;
    if (has("CHAR") || has("CLOB") || has("TEXT"))
        return TableColumn::Affinity::Text;
    if (has("BLOB") || upperDeclaration.isEmpty())
        return TableColumn::Affinity::Blob;
    if (has("REAL") || has("FLOA") || has("DOUB"))
        return TableColumn::Affinity::Real;
    return TableColumn::Affinity::Numeric;
}

// NUMBER(p,s), NUMBER(p) and the integer types (Oracle's NUMBER(38)) bound
// what a column keeps; NUMBER alone and the other types do not. A date
// column is told, for what the select list makes of it (TRUNC(T.D)).
TableColumn tableColumn(const QString& name, const QString& declared)
{
    TableColumn c;
    c.name = name;
    const QString decl = declared.trimmed().toUpper();
    c.date = typeFromDeclaration(decl.toUtf8().constData()) == FieldType::DateTime;
    c.affinity = affinityOf(decl);
    if (decl == u"INTEGER" || decl == u"INT" || decl == u"SMALLINT") {
        c.bounded = true;
        c.precision = 38;
        return c;
    }
    static const QRegularExpression number(QStringLiteral(R"(^(NUMBER|NUMERIC|DECIMAL)\s*\(\s*(\d+)\s*(?:,\s*(-?\d+)\s*)?\)$)"));
    const QRegularExpressionMatch m = number.match(decl);
    if (m.hasMatch()) {
        c.bounded = true;
        c.precision = m.captured(2).toInt();
        c.scale = m.captured(3).toInt();
    }
    return c;
}

FieldType typeFromStorage(int storage)
{
    switch (storage) {
    case SQLITE_INTEGER: return FieldType::Integer;
    case SQLITE_FLOAT: return FieldType::Float;
    case SQLITE_TEXT: return FieldType::String;
    case SQLITE_BLOB: return FieldType::Blob;
    default: return FieldType::Unknown;
    }
}

// An expression has no declared type or width; what its form tells stands
// for them, before the first row's values tell the rest.
void applyHints(const Translation& translation, std::vector<ColumnInfo>& columns)
{
    const auto apply = [](const ColumnHint& hint, ColumnInfo& column) {
        if (hint.type != FieldType::Unknown)
            column.type = hint.type;
        if (column.size == 0)
            column.size = hint.size;
        if (column.scale < 0 && hint.scale >= 0) {
            column.scale = hint.scale;
            column.precision = hint.precision;
        }
    };
    for (std::size_t c = 0; c < translation.columnHints.size(); ++c) {
        const ColumnHint& hint = translation.columnHints[c];
        if (!hint.byName) {
            if (c < columns.size())
                apply(hint, columns[c]);
            continue;
        }
        // The last of the name: an item after a star comes after the
        // table's column of the same name, which Oracle would show first.
        for (auto column = columns.rbegin(); column != columns.rend(); ++column)
            if (column->name.compare(hint.name, Qt::CaseInsensitive) == 0) {
                apply(hint, *column);
                break;
            }
    }
}

QVariant columnValue(sqlite3_stmt* stmt, int index)
{
    switch (sqlite3_column_type(stmt, index)) {
    case SQLITE_INTEGER: return QVariant(qint64(sqlite3_column_int64(stmt, index)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(stmt, index));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, index)),
                                          sqlite3_column_bytes(stmt, index)));
    case SQLITE_BLOB: {
        const void* data = sqlite3_column_blob(stmt, index);
        return QVariant(QByteArray(static_cast<const char*>(data), sqlite3_column_bytes(stmt, index)));
    }
    default: return QVariant();
    }
}

QVariant sqliteValue(sqlite3_value* value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER: return QVariant(qint64(sqlite3_value_int64(value)));
    case SQLITE_FLOAT: return QVariant(sqlite3_value_double(value));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(value)),
                                          sqlite3_value_bytes(value)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_value_blob(value)), sqlite3_value_bytes(value)));
    default: return QVariant();
    }
}

void resultValue(sqlite3_context* context, const QVariant& value)
{
    if (value.isNull()) {
        sqlite3_result_null(context);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Bool: sqlite3_result_int64(context, value.toLongLong()); return;
    case QMetaType::Double:
    case QMetaType::Float: sqlite3_result_double(context, value.toDouble()); return;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        sqlite3_result_blob(context, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        return;
    }
    default: resultText(context, value.toString());
    }
}

// The statement's position of each name, 0 for a name it does not use.
// SQLite numbers parameters in the order they first appear, which is the
// order the translation lists them in, so each name is first looked for
// just after the one before it: a statement of a thousand keys finds them
// in one pass instead of searching all its parameters for each.
template <typename Names>
std::vector<int> bindPositions(sqlite3_stmt* stmt, const Names& names)
{
    std::vector<int> positions;
    positions.reserve(std::size_t(names.size()));
    int next = 1;
    for (const QString& name : names) {
        const QByteArray key = (QLatin1Char(':') + name).toUtf8();
        const char* there = sqlite3_bind_parameter_name(stmt, next);
        const int position = there && key == there ? next : sqlite3_bind_parameter_index(stmt, key.constData());
        if (position > 0)
            next = position + 1;
        positions.push_back(position);
    }
    return positions;
}

// With keep, text and bytes are held there and bound without a copy; the
// caller keeps it untouched until the value is bound anew.
int bindOne(sqlite3_stmt* stmt, int index, const BindValue& bound, QByteArray* keep = nullptr)
{
    const QVariant& v = bound.value;
    if (!v.isValid() || v.isNull())
        return sqlite3_bind_null(stmt, index);
    FieldType type = bound.type;
    // The usual cases read the variant in place, without conversion.
    const int held = v.typeId();
    if (type == FieldType::Integer && held == QMetaType::LongLong)
        return sqlite3_bind_int64(stmt, index, *static_cast<const qint64*>(v.constData()));
    if ((type == FieldType::Float || type == FieldType::DateTime) && held == QMetaType::Double)
        return sqlite3_bind_double(stmt, index, *static_cast<const double*>(v.constData()));
    if (keep && (type == FieldType::String || type == FieldType::Memo) && held == QMetaType::QString) {
        const QString& text = *static_cast<const QString*>(v.constData());
        if (text.isEmpty())
            return sqlite3_bind_null(stmt, index);
        // Encoded into the buffer kept for this parameter, which keeps its
        // room from one execution to the next.
        keep->resize(text.size() * 3);
        QStringEncoder encoder(QStringEncoder::Utf8);
        char* end = encoder.appendToBuffer(keep->data(), text);
        keep->resize(end - keep->constData());
        return sqlite3_bind_text(stmt, index, keep->constData(), int(keep->size()), SQLITE_STATIC);
    }
    if (type == FieldType::Unknown) {
        switch (v.typeId()) {
        case QMetaType::LongLong:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
        case QMetaType::Bool: type = FieldType::Integer; break;
        case QMetaType::Double:
        case QMetaType::Float: type = FieldType::Float; break;
        case QMetaType::QDate:
        case QMetaType::QDateTime: type = FieldType::DateTime; break;
        case QMetaType::QByteArray: type = FieldType::Blob; break;
        default: type = FieldType::String; break;
        }
    }
    switch (type) {
    case FieldType::Integer: return sqlite3_bind_int64(stmt, index, v.toLongLong());
    case FieldType::Float: return sqlite3_bind_double(stmt, index, v.toDouble());
    case FieldType::DateTime:
        if (v.typeId() == QMetaType::QDate)
            return sqlite3_bind_double(stmt, index, fromQDate(v.toDate()));
        if (v.typeId() == QMetaType::QDateTime)
            return sqlite3_bind_double(stmt, index, fromQDateTime(v.toDateTime()));
        return sqlite3_bind_double(stmt, index, v.toDouble());
    case FieldType::Blob: {
        const QByteArray bytes = v.toByteArray();
        if (bytes.isEmpty())
            return sqlite3_bind_null(stmt, index);
        if (keep) {
            *keep = bytes;
            return sqlite3_bind_blob(stmt, index, keep->constData(), int(keep->size()), SQLITE_STATIC);
        }
        return sqlite3_bind_blob(stmt, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
    }
    default: {
        // Oracle keeps no empty text: '' is NULL, bound or written.
        const QString text = v.toString();
        if (text.isEmpty())
            return sqlite3_bind_null(stmt, index);
        if (keep) {
            *keep = text.toUtf8();
            return sqlite3_bind_text(stmt, index, keep->constData(), int(keep->size()), SQLITE_STATIC);
        }
        const QByteArray utf8 = text.toUtf8();
        return sqlite3_bind_text(stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    }
}

// What the connection and its statements share. Statements keep it alive, so
// one that outlives its connection object still finds a valid handle.
struct Core final : RoutineStatements, std::enable_shared_from_this<Core> {
    sqlite3* db = nullptr;
    QString file;
    SessionState state;
    SessionAccess access;
    StatementLimits limits;
    std::unique_ptr<ViewRows> viewRows;
    bool explicitTransaction = false;
    Catalog catalog = PackageRegistry::instance().catalog();
    // The database links of the session: each another database file
    // attached under the link's name (see EmbeddedConnection::attachLink),
    // and the catalog its routines' statements are translated with.
    QStringList links;
    QHash<QString, Catalog> linkCatalogs;
    // By the Oracle text, and by the link and the text for what a routine
    // called over a link runs (linkedKey).
    QHash<QString, std::shared_ptr<const Translation>> translations;
    QHash<QString, std::vector<sqlite3_stmt*>> idle;  // prepared, reset, not in use
    // The same for what was prepared with the owner's rights (a routine's
    // statements), which no statement of the session's may be handed.
    QHash<QString, std::vector<sqlite3_stmt*>> idleForDefiner;
    // The engine's own statements (RoutineContext::run), by their text as
    // the program holds it, which is neither converted nor copied to find one.
    QHash<QByteArray, std::vector<sqlite3_stmt*>> engineIdle;
    QHash<QByteArray, std::vector<sqlite3_stmt*>> engineIdleForDefiner;
    QHash<QString, qint64> currentValues;             // CURRVAL per sequence, this session only
    QHash<QString, QString> sequenceNames;            // the sequence a name, as written, resolved to
    struct LastDrawn {
        qint64 number;
        qint64 increment;
    };
    QHash<QString, LastDrawn> lastDrawn;  // where this session left each sequence it drew from
    // The sequences moved in the session's open transaction (drawHeld), and
    // whether lastDrawn has a number of theirs not yet written.
    QHash<QString, bool> held;
    std::chrono::steady_clock::time_point waitingSince;  // for the lock another session holds
    // What routines read while one row of the session's outermost query is
    // made. The query reads one state of the tables, so a routine asking
    // the same again for that row (a list calls one package for several of
    // its columns) is answered from here; a routine's statement that may
    // write forgets it, and so does the row's end.
    struct RoutineRead {
        QString sql;
        bool definer = false;
        bool ownerOnly = false;
        std::vector<std::pair<const char*, QVariant>> binds;
        std::vector<QVariantList> rows;
    };
    std::vector<RoutineRead> rowReads;
    // What functions answered for that row, and result-cache functions for
    // the query's read: the same routine called again with the same
    // arguments is answered from here, when all it did was read through
    // rowReads.
    RoutineAnswers answers;
    // The outermost statement the answers of the read belong to.
    const sqlite3_stmt* answersOf = nullptr;
    // What a translation's statement declares of its columns (hints
    // applied, before any row tells the rest) and where its binds go, found
    // at its first run: a routine's statement, made anew at every call of a
    // list's row, reads them from here. Each names the translation it
    // describes, which a later one at the same address is not.
    struct Described {
        std::weak_ptr<const Translation> of;
        std::vector<int> positions;
        std::vector<ColumnInfo> columns;
    };
    QHash<const Translation*, Described> described;
    // The statements routines ran, those rowReads keeps and the others.
    quint64 keptReads = 0;
    quint64 otherRuns = 0;
    int stepping = 0;            // statements being stepped, each inside the one before
    bool keepsRowReads = false;  // the outermost of them is a query
    // The statement a query left half read, and what reads the rest of it
    // (db::Statement::leaveHalfRead): its read snapshot would be stale for
    // a write and would outlive the reading, so it is finished before
    // anything else runs. A routine's statement, run while a row is made,
    // is part of that reading.
    const void* halfRead = nullptr;
    std::function<void()> readRest;

    void finishHalfRead()
    {
        if (!halfRead || stepping > 0)
            return;
        halfRead = nullptr;
        std::exchange(readRest, {})();
    }

    void forgetHalfRead(const void* statement)
    {
        if (halfRead != statement)
            return;
        halfRead = nullptr;
        readRest = {};
    }

    ~Core()
    {
        const auto finalizeAll = [](const auto& pool) {
            for (const auto& list : pool)
                for (sqlite3_stmt* stmt : list)
                    sqlite3_finalize(stmt);
        };
        finalizeAll(idle);
        finalizeAll(idleForDefiner);
        finalizeAll(engineIdle);
        finalizeAll(engineIdleForDefiner);
        if (db)
            sqlite3_close_v2(db);
    }

    // One of the engine's own statements that a block runs for every row
    // of a list (its savepoint and its release): prepared once.
    void execPrepared(const char* sql)
    {
        forgetReadAnswers();
        SessionAccess::DefinerRights engine(access);
        sqlite3_stmt* stmt = takeEngineStatement(sql);
        const int rc = sqlite3_step(stmt);
        giveBackEngineStatement(sql, stmt);
        if (rc != SQLITE_DONE)
            fail(connectionFailure(db));
    }

    // The engine's own statements (transactions, savepoints, settings).
    void exec(const char* sql)
    {
        forgetReadAnswers();
        SessionAccess::DefinerRights engine(access);
        char* message = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
            sqlite3_free(message);
            fail(connectionFailure(db));
        }
    }

    // A text as a routine called over a link runs it: no statement of the
    // session's own begins with '@'.
    static QString linkedKey(const QString& link, const QString& oracleSql)
    {
        return link.isEmpty() ? oracleSql : u'@' + link + u'\n' + oracleSql;
    }

    const Catalog& catalogOver(const QString& link)
    {
        if (link.isEmpty())
            return catalog;
        auto it = linkCatalogs.find(link);
        if (it == linkCatalogs.end()) {
            Catalog over = catalog;
            over.link = link;
            it = linkCatalogs.insert(link, std::move(over));
        }
        return *it;
    }

    // A statement over a link the session does not have fails as Oracle's
    // does, before anything runs.
    void requireLinks(const Translation& t, const QString& oracleSql) const
    {
        for (const QString& link : t.links)
            if (!links.contains(link))
                fail(QStringLiteral("ORA-02019: descrição de conexão para banco de dados remoto não encontrada: ")
                         + link,
                     oracleSql);
    }

    std::shared_ptr<const Translation> translation(const QString& oracleSql, const QString& link = {})
    {
        const QString key = linkedKey(link, oracleSql);
        std::shared_ptr<const Translation> made;
        if (const auto it = translations.constFind(key); it != translations.cend()) {
            made = it.value();
        } else {
            try {
                made = std::make_shared<const Translation>(translate(oracleSql, catalogOver(link)));
            } catch (const Exception& e) {
                fail(e.Message(), oracleSql);
            }
            if (translations.size() >= kCacheLimit)
                forgetTranslations();
            translations.insert(key, made);
        }
        if (!made->links.isEmpty())
            requireLinks(*made, oracleSql);
        return made;
    }

    void forgetTranslations()
    {
        translations.clear();
        described.clear();
    }

    [[nodiscard]] const Described* describedAs(const std::shared_ptr<const Translation>& translation) const
    {
        const auto it = described.constFind(translation.get());
        return it != described.cend() && it->of.lock() == translation ? &*it : nullptr;
    }

    void describe(const std::shared_ptr<const Translation>& translation, const std::vector<int>& positions,
                  const std::vector<ColumnInfo>& columns)
    {
        if (described.size() >= kCacheLimit)
            described.clear();
        described.insert(translation.get(), Described{translation, positions, columns});
    }

    [[nodiscard]] bool isOwner() const { return access.isOwner(); }

    // The translator's look at a table's columns (Catalog::columns).
    std::vector<TableColumn> tableColumns(const QString& table)
    {
        RoutineContext routine = context();
        std::vector<TableColumn> columns;
        for (const QVariantList& row : routine.run("SELECT name, type FROM pragma_table_info(?1)", {table}))
            columns.push_back(tableColumn(row.value(0).toString(), row.value(1).toString()));
        return columns;
    }

    // The translator's look at a table's unique keys (Catalog::uniqueKeys).
    std::vector<QStringList> tableUniqueKeys(const QString& table)
    {
        RoutineContext routine = context();
        std::vector<QStringList> keys;
        QStringList primary;
        for (const QVariantList& row :
             routine.run("SELECT name FROM pragma_table_info(?1) WHERE pk > 0 ORDER BY pk", {table}))
            primary << row.value(0).toString().toUpper();
        if (!primary.isEmpty())
            keys.push_back(primary);
        // An index of expressions, of another collation than the columns
        // compare by, or of some rows only, proves nothing of the rest.
        for (const QVariantList& index :
             routine.run("SELECT name FROM pragma_index_list(?1) WHERE \"unique\" = 1 AND partial = 0", {table})) {
            QStringList columns;
            bool plain = true;
            for (const QVariantList& column :
                 routine.run("SELECT name, coll FROM pragma_index_xinfo(?1) WHERE key = 1", {index.value(0)})) {
                plain = plain && !column.value(0).isNull() && column.value(1).toString() == QLatin1String("BINARY");
                columns << column.value(0).toString().toUpper();
            }
            if (plain && !columns.isEmpty() && std::find(keys.begin(), keys.end(), columns) == keys.end())
                keys.push_back(columns);
        }
        return keys;
    }

    // The translator's look at a view's INSTEAD OF triggers
    // (Catalog::insteadTriggers), as the translator wrote them.
    QStringList viewInsteadTriggers(const QString& view, const QString& event)
    {
        RoutineContext routine = context();
        QStringList triggers;
        const QString timing = QStringLiteral(" INSTEAD OF ") + event + u' ';
        for (const QVariantList& row : routine.run(
                 "SELECT name, sql FROM sqlite_master WHERE type = 'trigger' AND tbl_name = ?1 COLLATE NOCASE", {view}))
            if (row.value(1).toString().contains(timing, Qt::CaseInsensitive))
                triggers << row.value(0).toString();
        return triggers;
    }

    // The failure of the last failed call, or of the failed step of stmt.
    [[nodiscard]] StepFailure failure(sqlite3_stmt* stmt = nullptr) const
    {
        return sessionFailure(db, access, limits, stmt, state.user);
    }

    [[nodiscard]] RoutineContext context(const QString& routine = {}, bool callerRights = false,
                                         const QString& link = {})
    {
        return RoutineContext(db, state, access, limits, *this, routine, callerRights, link);
    }

    std::vector<QVariantList> runRoutineStatement(const QString& oracleSql, Binds binds, int& changed,
                                                  const QString& link) override;

    void forgetRowReads()
    {
        rowReads.clear();
        answers.endRow();
    }

    // A statement of the session's own run anew, or an engine's: what the
    // read kept may be stale after it.
    void forgetReadAnswers()
    {
        answers.forget();
        answersOf = nullptr;
    }

    // Equal and of one type: 1 and 1.0, or 1 and '1', may answer apart.
    static bool sameValue(const QVariant& a, const QVariant& b) { return a.typeId() == b.typeId() && a == b; }

    sqlite3_stmt* takeEngineStatement(const char* sqliteSql) override
    {
        ++otherRuns;
        auto& pool = access.definerRightsInForce() ? engineIdleForDefiner : engineIdle;
        sqlite3_stmt* stmt = takeIdle(pool, QByteArray::fromRawData(sqliteSql, qstrlen(sqliteSql)));
        if (!stmt)
            stmt = prepareOne(sqliteSql, -1, QString());
        if (!stmt)
            fail(QStringLiteral("Comando vazio"));
        return stmt;
    }
    void giveBackEngineStatement(const char* sqliteSql, sqlite3_stmt* stmt) override
    {
        keepIdle(access.definerRightsInForce() ? engineIdleForDefiner : engineIdle,
                 QByteArray::fromRawData(sqliteSql, qstrlen(sqliteSql)), stmt);
    }

    // A routine's failure that SQLite carries out of the statement calling
    // it as its text alone: the statement that failed inside the routine,
    // kept for the error of the statement that called it.
    struct RoutineFailure {
        QString message;
        QString statement;
    } routineFailure;

    // The statement a failure names: the routine's that failed, when the
    // failure is the one it raised, else the one given.
    [[nodiscard]] QString failedStatement(const StepFailure& failure, const QString& oracleSql)
    {
        RoutineFailure raised = std::exchange(routineFailure, {});
        return !raised.statement.isEmpty() && raised.message == failure.message ? raised.statement : oracleSql;
    }

    void requireOwner() const
    {
        if (!isOwner())
            fail(insufficientPrivileges());
    }

    // The session's own statements: SessionAccess decides what they may do.
    int prepareForSession(const char* sql, int size, sqlite3_stmt** stmt, const char** rest) const
    {
        return sqlite3_prepare_v2(db, sql, size, stmt, rest);
    }

    // A text holds one statement, whatever came in: a second one would run
    // unchecked behind the first. Comments may follow it.
    void refuseRest(sqlite3_stmt* first, const char* rest, const QString& oracleSql) const
    {
        if (!rest || QByteArray(rest).trimmed().isEmpty())
            return;
        sqlite3_stmt* next = nullptr;
        const bool another = prepareForSession(rest, -1, &next, nullptr) != SQLITE_OK || next;
        sqlite3_finalize(next);
        if (!another)
            return;
        sqlite3_finalize(first);
        fail(QStringLiteral("Um comando por vez: o texto depois do ';' não é executado"), oracleSql);
    }

    // A prepared statement for one SQLite statement text, or null for a
    // text of comments alone.
    sqlite3_stmt* acquire(const QString& sqliteSql, const QString& oracleSql, bool definer)
    {
        if (sqlite3_stmt* stmt = takeIdle(definer ? idleForDefiner : idle, sqliteSql))
            return stmt;
        const QByteArray utf8 = sqliteSql.toUtf8();
        return prepareOne(utf8.constData(), int(utf8.size()), oracleSql);
    }

    template <typename Text>
    static sqlite3_stmt* takeIdle(QHash<Text, std::vector<sqlite3_stmt*>>& pool, const Text& text)
    {
        auto it = pool.find(text);
        if (it == pool.end() || it->empty())
            return nullptr;
        sqlite3_stmt* stmt = it->back();
        it->pop_back();
        return stmt;
    }

    sqlite3_stmt* prepareOne(const char* sql, int size, const QString& oracleSql) const
    {
        sqlite3_stmt* stmt = nullptr;
        const char* rest = nullptr;
        if (prepareForSession(sql, size, &stmt, &rest) != SQLITE_OK)
            fail(failure(), oracleSql);
        refuseRest(stmt, rest, oracleSql);
        return stmt;
    }

    void release(const QString& sqliteSql, sqlite3_stmt* stmt, bool definer)
    {
        if (stmt)
            keepIdle(definer ? idleForDefiner : idle, sqliteSql, stmt);
    }

    // Reset for the next run of its text, or finalized when the pool is full.
    // A text new to the pool is copied: the one given may not outlive the call.
    template <typename Text>
    static void keepIdle(QHash<Text, std::vector<sqlite3_stmt*>>& pool, const Text& text, sqlite3_stmt* stmt)
    {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        if (pool.size() >= kCacheLimit) {
            sqlite3_finalize(stmt);
            return;
        }
        auto it = pool.find(text);
        if (it == pool.end())
            it = pool.insert(Text(text.constData(), text.size()), {});
        it->push_back(stmt);
    }

    // Runs one SQLite statement to its end with the named binds; returns the
    // rows changed (those of a view as its INSTEAD OF triggers, named, write
    // them: see ViewRows).
    int run(const QString& sqliteSql, const QString& oracleSql, const QStringList& names,
            const std::vector<BindValue>& values, std::vector<QVariantList>* rows = nullptr,
            const QStringList& insteadTriggers = {})
    {
        int changed = 0;
        {
            // A block run for every row of a list runs the same steps again:
            // each is prepared once, kept as the session's statements are.
            const bool definer = access.definerRightsInForce();
            sqlite3_stmt* stmt = acquire(sqliteSql, oracleSql, definer);
            if (!stmt)
                return 0;
            const auto guard = qScopeGuard([&] { release(sqliteSql, stmt, definer); });
            const std::vector<int> positions = bindPositions(stmt, names);
            for (std::size_t i = 0; i < positions.size(); ++i)
                if (positions[i] > 0 && i < values.size() && bindOne(stmt, positions[i], values[i]) != SQLITE_OK)
                    fail(failure(), oracleSql);
            const int before = sqlite3_total_changes(db);
            const ViewRows::Counting viewRowsCounted(*viewRows, stmt, insteadTriggers);
            int rc;
            while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
                if (rows) {
                    QVariantList row;
                    for (int c = 0; c < sqlite3_column_count(stmt); ++c)
                        row.append(columnValue(stmt, c));
                    rows->push_back(std::move(row));
                }
            }
            if (rc != SQLITE_DONE) {
                const StepFailure failed = failure(stmt);
                fail(failed, failedStatement(failed, oracleSql));
            }
            if (sqlite3_total_changes(db) != before)
                changed = sqlite3_changes(db);
            changed = viewRowsCounted.rows(changed);
        }
        return changed;
    }

    // sequences

    // An unqualified name is looked for in the session's schema, then in the
    // owner's, where the system's sequences live.
    QString resolveSequence(const QString& written)
    {
        const QString name = written.toUpper();
        QStringList candidates{name};
        if (!name.contains(QLatin1Char('.'))) {
            candidates << state.user + QLatin1Char('.') + name << kOwner + QLatin1Char('.') + name;
        }
        RoutineContext context = this->context();
        for (const QString& candidate : candidates)
            if (!context.run("SELECT 1 FROM \"SYS.SEQ$\" WHERE NAME = ?1", {candidate}).empty())
                return candidate;
        fail(QStringLiteral("ORA-02289: a sequência não existe: ") + name);
    }

    // The move takes the file's write lock, which the statement drawing the
    // number holds until it ends, so the read after it sees this session's
    // number alone: two sessions never get the same one. A RETURNING clause
    // would build a temporary table for every number drawn. The name it
    // resolved to is kept, as a key drawn per row of a long list would
    // resolve it again each time; a sequence another session dropped
    // meanwhile reads no row and is resolved anew.
    qint64 nextValue(const QString& written)
    {
        if (written.contains(u'@'))
            return nextValueOverLink(written);
        QString name = sequenceNames.value(written);
        std::optional<qint64> value;
        if (!name.isEmpty()) {
            requireSelect(name);
            value = drawHeld(name);
            if (!value)
                value = moveOnFromLastDrawn(name);
            if (!value)
                value = move(name);
        }
        if (!value) {
            sequenceNames.remove(written);
            name = resolveSequence(written);
            requireSelect(name);
            value = move(name);
            if (!value)
                fail(QStringLiteral("ORA-02289: a sequência não existe: ") + written.toUpper());
            sequenceNames.insert(written, name);
        }
        if (explicitTransaction && !held.contains(name))
            held.insert(name, false);
        currentValues.insert(name, *value);
        return *value;
    }

    // A transaction of the session's own that has moved a sequence holds the
    // file's write lock to its end, so no other session moves it meanwhile:
    // the next numbers follow from the last, and the sequence is written
    // once, as the transaction commits (writeHeldSequences). A rollback
    // throws them away with the rest of the transaction.
    std::optional<qint64> drawHeld(const QString& name)
    {
        const auto unwritten = held.find(name);
        if (unwritten == held.end() || !explicitTransaction)
            return std::nullopt;
        *unwritten = true;
        LastDrawn& last = lastDrawn[name];
        last.number += last.increment;
        return last.number;
    }

    void writeHeldSequences()
    {
        for (auto at = held.cbegin(); at != held.cend(); ++at)
            if (*at)
                (void)context().run("UPDATE \"SYS.SEQ$\" SET LAST_NUMBER = ?2 WHERE NAME = ?1",
                                    {at.key(), lastDrawn.value(at.key()).number});
        held.clear();
    }

    // A commit that would leave a held number unwritten is refused: the
    // sequence would then give that number again.
    [[nodiscard]] bool holdsUnwrittenNumbers() const
    {
        return std::any_of(held.cbegin(), held.cend(), [](bool unwritten) { return unwritten; });
    }

    std::optional<qint64> move(const QString& name)
    {
        RoutineContext context = this->context();
        (void)context.run(
            "UPDATE \"SYS.SEQ$\" SET LAST_NUMBER = COALESCE(LAST_NUMBER + INCREMENT_BY, START_WITH) WHERE NAME = ?1",
            {name});
        const std::vector<QVariantList> rows =
            context.run("SELECT LAST_NUMBER, INCREMENT_BY FROM \"SYS.SEQ$\" WHERE NAME = ?1", {name});
        if (rows.empty())
            return std::nullopt;
        const qint64 value = rows.front().at(0).toLongLong();
        lastDrawn.insert(name, {value, rows.front().at(1).toLongLong()});
        return value;
    }

    // A list drawing one key per row would read the sequence back after
    // every move. Where the sequence still stands where this session left it,
    // the move alone tells the number: it is made only on that condition, so
    // it gives what the move and the read would. A rollback, another
    // session's draw or a sequence made anew leaves it elsewhere, and the
    // number is drawn the whole way.
    std::optional<qint64> moveOnFromLastDrawn(const QString& name)
    {
        const auto seen = lastDrawn.constFind(name);
        if (seen == lastDrawn.cend())
            return std::nullopt;
        const LastDrawn last = *seen;
        (void)context().run(
            "UPDATE \"SYS.SEQ$\" SET LAST_NUMBER = LAST_NUMBER + INCREMENT_BY"
            " WHERE NAME = ?1 AND LAST_NUMBER = ?2 AND INCREMENT_BY = ?3",
            {name, last.number, last.increment});
        if (sqlite3_changes(db) != 1)
            return std::nullopt;
        const qint64 value = last.number + last.increment;
        lastDrawn.insert(name, {value, last.increment});
        return value;
    }

    // As in Oracle, drawing a sequence or reading its CURRVAL needs SELECT on it.
    void requireSelect(const QString& sequence) const
    {
        if (!access.permits(sequence, Select))
            fail(SessionAccess::refusal(Select, sequence));
    }

    // A sequence of the database a link reaches, named as the system's
    // statements name theirs, with its schema. Its number is drawn there
    // each time, in the session's transaction as the rest of the statement.
    qint64 nextValueOverLink(const QString& written)
    {
        const auto [sequence, link] = splitLink(written.toUpper());
        if (!links.contains(link))
            fail(QStringLiteral("ORA-02019: descrição de conexão para banco de dados remoto não encontrada: ") + link);
        requireSelect(sequence);
        const QByteArray table = '"' + link.toUtf8() + "\".\"SYS.SEQ$\"";
        RoutineContext context = this->context();
        (void)context.run(
            ("UPDATE " + table + " SET LAST_NUMBER = COALESCE(LAST_NUMBER + INCREMENT_BY, START_WITH) WHERE NAME = ?1")
                .constData(),
            {sequence});
        const std::vector<QVariantList> rows =
            context.run(("SELECT LAST_NUMBER FROM " + table + " WHERE NAME = ?1").constData(), {sequence});
        if (rows.empty())
            fail(QStringLiteral("ORA-02289: a sequência não existe: ") + written.toUpper());
        const qint64 value = rows.front().at(0).toLongLong();
        currentValues.insert(sequence + u'@' + link, value);
        return value;
    }

    qint64 currentValue(const QString& written)
    {
        if (written.contains(u'@')) {
            const QString name = written.toUpper();
            requireSelect(splitLink(name).name);
            const auto it = currentValues.constFind(name);
            if (it == currentValues.cend())
                fail(QStringLiteral("ORA-08002: sequência ") + name
                     + QStringLiteral(".CURRVAL ainda não definida nesta sessão"));
            return it.value();
        }
        const QString name = resolveSequence(written);
        requireSelect(name);
        const auto it = currentValues.constFind(name);
        if (it == currentValues.cend())
            fail(QStringLiteral("ORA-08002: sequência ") + written.toUpper()
                 + QStringLiteral(".CURRVAL ainda não definida nesta sessão"));
        return it.value();
    }

    void createSequence(const Translation& t)
    {
        QString name = t.name.toUpper();
        if (!name.contains(QLatin1Char('.')))
            name = state.user + QLatin1Char('.') + name;
        RoutineContext context = this->context();
        if (!context.run("SELECT 1 FROM \"SYS.SEQ$\" WHERE NAME = ?1", {name}).empty())
            fail(QStringLiteral("ORA-00955: nome já está sendo usado por um objeto existente: ") + name);
        if (t.increment == 0)
            fail(QStringLiteral("ORA-04002: INCREMENT deve ser um inteiro diferente de zero: ") + name);
        context.run("INSERT INTO \"SYS.SEQ$\" (NAME, START_WITH, INCREMENT_BY) VALUES (?1, ?2, ?3)",
                             {name, t.start, t.increment});
        sequenceNames.clear();  // a new one may stand before one resolved
    }

    void dropSequence(const Translation& t)
    {
        const QString name = resolveSequence(t.name);
        RoutineContext context = this->context();
        context.run("DELETE FROM \"SYS.SEQ$\" WHERE NAME = ?1", {name});
        dictionary::forgetPrivileges(context, name);
        currentValues.remove(name);
        lastDrawn.remove(name);
        held.remove(name);
        sequenceNames.clear();
    }

    // users, roles and grants

    [[nodiscard]] RoutineContext engine() { return context(); }

    void createUser(const Translation& t)
    {
        if (t.password.isEmpty())
            fail(QStringLiteral("ORA-00988: senha ausente ou inválida para o usuário '") + t.name.toUpper() + QLatin1Char('\''));
        (void)dictionary::addAccount(engine(), t.name, dictionary::User, t.password);
    }

    // An unqualified object is the session's own, as in Oracle.
    [[nodiscard]] QString objectNamed(const QString& written) const
    {
        const QString name = written.toUpper();
        return name.contains(QLatin1Char('.')) ? name : state.user + QLatin1Char('.') + name;
    }

    void applyRights(const dictionary::Rights& rights)
    {
        state.enabledRoles = rights.roles;
        access.setPrivileges(rights.privileges, rights.hiddenColumns);
    }

    // As in Oracle, SET ROLE puts the roles it names in force and no others.
    void setRole(const Translation& t)
    {
        applyRights(dictionary::rightsWithRole(engine(), state.uid, t.name, t.password));
    }

    // transactions

    void commitOpen()
    {
        if (explicitTransaction) {
            writeHeldSequences();
            exec("COMMIT");
            explicitTransaction = false;
            restoreSafety();
        }
    }

    void rollbackOpen()
    {
        if (explicitTransaction) {
            exec("ROLLBACK");
            explicitTransaction = false;
            restoreSafety();
        }
    }

    // durability (db::Connection::deferDurability)

    int deferring = 0;
    // SQLite's safety level to go back to once nothing defers; none when it
    // was not lowered. It changes only outside a transaction.
    std::optional<int> safetyBefore;

    void deferDurability(bool defer)
    {
        if (defer) {
            if (deferring++ == 0 && sqlite3_get_autocommit(db)) {
                sqlite3_stmt* stmt = nullptr;
                int level = 0;
                if (sqlite3_prepare_v2(db, "PRAGMA synchronous", -1, &stmt, nullptr) == SQLITE_OK
                    && sqlite3_step(stmt) == SQLITE_ROW)
                    level = sqlite3_column_int(stmt, 0);
                sqlite3_finalize(stmt);
                // In WAL mode, NORMAL commits into the WAL without waiting
                // for the disk; a crash may undo the last commits, never
                // part of one.
                if (level > 1) {
                    exec("PRAGMA synchronous = NORMAL");
                    safetyBefore = level;
                }
            }
        } else if (deferring > 0) {
            --deferring;
            restoreSafety();
        }
    }

    void restoreSafety()
    {
        if (deferring > 0 || !safetyBefore || !sqlite3_get_autocommit(db))
            return;
        exec(("PRAGMA synchronous = " + std::to_string(*safetyBefore)).c_str());
        safetyBefore.reset();
    }

    // Every commit so far, in the WAL, onto the disk.
    void makeDurable()
    {
        sqlite3_file* wal = nullptr;
        if (sqlite3_file_control(db, "main", SQLITE_FCNTL_JOURNAL_POINTER, &wal) != SQLITE_OK || !wal || !wal->pMethods)
            return;
        if (wal->pMethods->xSync(wal, SQLITE_SYNC_NORMAL) != SQLITE_OK)
            fail(QStringLiteral("Não foi possível gravar no disco o banco de dados ") + file);
    }

    // Every call asks for EXECUTE on what the routine belongs to, as
    // Oracle's does, unless the routine calling it runs with its definer's
    // rights; the owner's own routines take the owner himself.
    // A routine called over a link runs its statements in the database the
    // link reaches, with the session's grants there as here.
    [[nodiscard]] RoutineContext contextToCall(const RoutineDef& routine, const QString& link = {})
    {
        if (routine.ownerOnly ? !access.isOwner() : !access.permits(routine.grantedAs, Execute))
            fail(SessionAccess::refusal(Execute, routine.grantedAs));
        if (!link.isEmpty() && !links.contains(link))
            fail(QStringLiteral("ORA-02019: descrição de conexão para banco de dados remoto não encontrada: ") + link);
        return context(routine.name, routine.callerRights, link);
    }

    void callRoutine(const QString& written, const QVariantList& args, bool asStatement)
    {
        const auto [routine, link] = splitLink(written);
        const RoutineDef* def = PackageRegistry::instance().find(routine);
        if (!def)
            fail(QStringLiteral("ORA-00904: ") + written + QStringLiteral(": identificador inválido"));
        if (asStatement && def->isFunction)
            fail(QStringLiteral("PLS-00221: '") + written + QStringLiteral("' não é um procedimento"));
        RoutineContext context = contextToCall(*def, link);
        (void)def->run(context, args);
    }

    // A transaction that will write begins as a writer: one that read first
    // could not wait for another writer's commit, SQLite refuses its upgrade
    // at once ("database is locked"), while the busy timeout holds here.
    void beginWriting() { exec("BEGIN IMMEDIATE"); }

    // An anonymous block is one statement: a failure undoes what the block
    // did (not what came before it), then the error goes on. COMMIT and
    // ROLLBACK inside end the transaction the block runs in. Outside the
    // session's transaction a block runs in one of its own.
    void runBlock(const Translation& t, const QString& oracleSql, const std::vector<BindValue>& values)
    {
        BlockRun r{t, values, oracleSql, {QStringLiteral("ora_block")}, -1, !explicitTransaction};
        if (r.ownTransaction)
            beginWriting();
        execPrepared("SAVEPOINT ora_block");
        const auto undo = [&] {
            sqlite3_exec(db, "ROLLBACK TO ora_block; RELEASE ora_block", nullptr, nullptr, nullptr);
            if (r.ownTransaction)
                sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        };
        try {
            runSteps(r, t.steps);
        } catch (const EDatabaseError& e) {
            undo();
            // A routine's failure names the statement that failed inside it.
            fail(e.Message(), e.Statement().isEmpty() ? oracleSql : e.Statement());
        } catch (const Exception& e) {
            undo();
            fail(e.Message(), oracleSql);
        } catch (...) {
            undo();
            throw;
        }
        execPrepared("RELEASE ora_block");
        if (r.ownTransaction)
            exec("COMMIT");
    }

    struct BlockRun {
        const Translation& t;
        const std::vector<BindValue>& values;
        const QString& oracleSql;
        // Open savepoints, outermost first: the block's own, then one per
        // guarded inner block, so a COMMIT can set them all up again.
        QStringList savepoints;
        int lastChanged;  // rows of the last DML (SQL%ROWCOUNT), -1 before any
        // The block runs in a transaction it began (not the session's).
        bool ownTransaction;
        // What the handlers running now caught, innermost last: a RAISE
        // there raises it again.
        std::vector<std::exception_ptr> caught = {};
    };

    // After a COMMIT or ROLLBACK inside: the rest of the block runs in a
    // transaction of its own, under savepoints set up again.
    void continueBlock(BlockRun& r)
    {
        r.ownTransaction = true;
        beginWriting();
        for (const QString& name : r.savepoints)
            savepoint(name);
    }

    void savepoint(const QString& name) { exec(("SAVEPOINT " + name).toUtf8().constData()); }

    void runSteps(BlockRun& r, const std::vector<BlockStep>& steps)
    {
        for (const BlockStep& step : steps) {
            switch (step.kind) {
            case BlockStep::Kind::Sql:
                r.lastChanged = run(step.sql, r.oracleSql, r.t.parameterNames, r.values, nullptr, step.insteadTriggers);
                break;
            case BlockStep::Kind::Call: {
                QVariantList args;
                if (!step.sql.isEmpty()) {
                    std::vector<QVariantList> rows;
                    run(step.sql, r.oracleSql, r.t.parameterNames, r.values, &rows);
                    if (!rows.empty())
                        args = rows.front();
                }
                callRoutine(step.routine, args, !step.assignment);
                break;
            }
            case BlockStep::Kind::Commit:
                exec("RELEASE ora_block");
                if (r.ownTransaction)
                    exec("COMMIT");
                else
                    commitOpen();
                continueBlock(r);
                break;
            case BlockStep::Kind::Rollback:
                exec("ROLLBACK TO ora_block");
                exec("RELEASE ora_block");
                if (r.ownTransaction)
                    exec("ROLLBACK");
                else
                    rollbackOpen();
                continueBlock(r);
                break;
            case BlockStep::Kind::Null: break;
            case BlockStep::Kind::Raise:
                // Only a handler holds one (the translator sees to it).
                std::rethrow_exception(r.caught.back());
            case BlockStep::Kind::IfNotFound:
            case BlockStep::Kind::IfFound:
                if ((r.lastChanged > 0) == (step.kind == BlockStep::Kind::IfFound))
                    runSteps(r, step.body);
                break;
            case BlockStep::Kind::Inner:
                if (!step.guarded) {
                    runSteps(r, step.body);
                    break;
                }
                runGuarded(r, step);
                break;
            }
        }
    }

    // Oracle keeps what the inner block did before the failing statement and
    // undoes only that statement; SQLite undoes a failed statement itself,
    // and a routine call, which may be several, runs under a savepoint here.
    void runGuarded(BlockRun& r, const BlockStep& step)
    {
        const QString name = QStringLiteral("ora_inner") + QString::number(r.savepoints.size());
        bool failed = false;
        std::exception_ptr failure;
        for (const BlockStep& inner : step.body) {
            savepoint(name);
            r.savepoints.append(name);
            try {
                runSteps(r, {inner});
            } catch (const Exception&) {
                failed = true;
                failure = std::current_exception();
            }
            r.savepoints.removeLast();
            if (failed) {
                exec(("ROLLBACK TO " + name + "; RELEASE " + name).toUtf8().constData());
                break;
            }
            exec(("RELEASE " + name).toUtf8().constData());
        }
        if (!failed)
            return;
        r.caught.push_back(failure);
        const auto handled = qScopeGuard([&r] { r.caught.pop_back(); });
        runSteps(r, step.handler);
    }
};

}  // namespace

struct EmbeddedConnection::Impl {
    std::shared_ptr<Core> core;
};

namespace {

// SQL functions of the engine itself (the Oracle ones are registered apart)

template <typename F>
void guarded(sqlite3_context* context, F&& body)
{
    try {
        body();
    } catch (const std::exception& e) {
        sqlite3_result_error(context, e.what(), -1);
    }
}

void oraNextval(sqlite3_context* context, int, sqlite3_value** argv)
{
    auto* core = static_cast<Core*>(sqlite3_user_data(context));
    guarded(context, [&] { sqlite3_result_int64(context, core->nextValue(sqliteValue(argv[0]).toString())); });
}

void oraCurrval(sqlite3_context* context, int, sqlite3_value** argv)
{
    auto* core = static_cast<Core*>(sqlite3_user_data(context));
    guarded(context, [&] { sqlite3_result_int64(context, core->currentValue(sqliteValue(argv[0]).toString())); });
}

// The routine an ora_call names, and the link it is called over.
struct CallTarget {
    const RoutineDef* def;
    QString link;
};

void oraCall(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    auto* core = static_cast<Core*>(sqlite3_user_data(context));
    guarded(context, [&] {
        if (argc < 1)
            fail(QStringLiteral("ora_call sem rotina"));
        // The name is the call's constant: looked up once per statement.
        const auto* target = static_cast<const CallTarget*>(sqlite3_get_auxdata(context, 0));
        if (!target) {
            const QString written = sqliteValue(argv[0]).toString().toUpper();
            const auto [routine, link] = splitLink(written);
            const RoutineDef* found = PackageRegistry::instance().find(routine);
            if (!found)
                fail(QStringLiteral("ORA-00904: ") + written + QStringLiteral(": identificador inválido"));
            if (!found->isFunction)
                fail(QStringLiteral("ORA-06553: PLS-221: '") + written + QStringLiteral("' não é uma função"));
            auto* made = new CallTarget{found, link};
            sqlite3_set_auxdata(context, 0, made, [](void* p) { delete static_cast<CallTarget*>(p); });
            target = static_cast<const CallTarget*>(sqlite3_get_auxdata(context, 0));
            if (!target)
                fail(QStringLiteral("Memória insuficiente para chamar ") + written);
        }
        const RoutineDef* def = target->def;
        RoutineContext routineContext = core->contextToCall(*def, target->link);
        // What a function answers over a link is the other database's: kept
        // apart from nothing here, so it is not kept.
        const bool keeps = core->keepsRowReads && target->link.isEmpty();
        std::string key;
        if (keeps) {
            const std::string_view call =
                core->answers.key(*def, core->access.definerRightsInForce(), argc - 1, argv + 1);
            if (const QVariant* known = core->answers.find(call, *def, core->db)) {
                resultValue(context, *known);
                return;
            }
            key = call;
        }
        QVariantList args;
        args.reserve(argc - 1);
        for (int i = 1; i < argc; ++i)
            args.append(sqliteValue(argv[i]));
        // A routine that ran no statement may answer from the session's
        // state, which another call may change: only reads are kept.
        const quint64 kept = core->keptReads;
        const quint64 others = core->otherRuns;
        try {
            const QVariant value = def->run(routineContext, args);
            if (keeps && core->keepsRowReads && core->keptReads != kept && core->otherRuns == others)
                core->answers.keep(std::move(key), *def, value, core->db);
            resultValue(context, value);
        } catch (const EDatabaseError& e) {
            // SQLite takes the message alone out of the statement that called it.
            core->routineFailure = {e.Message(), e.Statement()};
            throw;
        }
    });
}

// A writer waits for the one writing now, up to the timeout. SQLite's own
// handler sleeps up to 100 ms between tries, and a session that writes
// again right after its commit takes the lock back inside that sleep, time
// after time: tries a millisecond apart give every waiter its turn.
int waitForTheLock(void* data, int tries)
{
    auto* core = static_cast<Core*>(data);
    const auto now = std::chrono::steady_clock::now();
    if (tries == 0)
        core->waitingSince = now;
    if (now - core->waitingSince >= std::chrono::seconds(kLockTimeoutSeconds))
        return 0;
    // Spread a little, so that waiters do not wake in step.
    thread_local std::minstd_rand spread(std::random_device{}());
    std::this_thread::sleep_for(std::chrono::microseconds(500 + spread() % 1000));
    return 1;
}

void refuseFts3Tokenizer(sqlite3_context* context, int, sqlite3_value**)
{
    sqlite3_result_error(context, "fts3_tokenizer() está desativada neste banco de dados", -1);
}

void refuseUnknownFunction(sqlite3_context* context, int, sqlite3_value**)
{
    const QByteArray message = "ORA-00904: \"" + QByteArray(static_cast<const char*>(sqlite3_user_data(context)))
                               + "\": identificador inválido";
    sqlite3_result_error(context, message.constData(), int(message.size()));
}

void configure(Core& core)
{
    sqlite3_busy_handler(core.db, waitForTheLock, &core);
    sqlite3_commit_hook(
        core.db, [](void* c) { return int(static_cast<Core*>(c)->holdsUnwrittenNumbers()); }, &core);
    sqlite3_rollback_hook(
        core.db, [](void* c) { static_cast<Core*>(c)->held.clear(); }, &core);
    sqlite3_extended_result_codes(core.db, 1);
    // A double-quoted name is a name, as in Oracle: an unknown one is an
    // error, never a string constant that quietly orders or filters nothing.
    sqlite3_db_config(core.db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(core.db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    // fts3_tokenizer() gives away the address of a tokenizer, and with two
    // arguments installs one from an address it is given: no session calls
    // it. Defensive mode keeps SQLite's own pages and schema out of reach
    // of a statement, whoever writes it.
    sqlite3_db_config(core.db, SQLITE_DBCONFIG_ENABLE_FTS3_TOKENIZER, 0, nullptr);
    for (const int arguments : {1, 2})
        sqlite3_create_function_v2(core.db, "fts3_tokenizer", arguments, SQLITE_ANY, nullptr, refuseFts3Tokenizer, nullptr,
                                   nullptr, nullptr);
    sqlite3_db_config(core.db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    // SQLite's printf() is no function of Oracle's, and a width of two
    // billion keeps one call of it busy for seconds, out of the progress
    // handler's reach: as on Oracle, there is no such function.
    for (const char* name : {"PRINTF", "FORMAT"})
        sqlite3_create_function_v2(core.db, name, -1, SQLITE_UTF8, const_cast<char*>(name), refuseUnknownFunction, nullptr,
                                   nullptr, nullptr);
    // Oracle's LIKE tells 'a' from 'A'.
    core.exec("PRAGMA foreign_keys = ON; PRAGMA case_sensitive_like = ON");
    // The rows an analytic function or a sort gathers (every item of a
    // payment batch for its count and total) stay in memory: past SQLite's
    // few megabytes of cache a temporary file takes each of them through
    // the system once more.
    core.exec("PRAGMA temp_store = MEMORY");
    registerOracleFunctions(core.db, &core.state);
    const int flags = SQLITE_UTF8;
    sqlite3_create_function_v2(core.db, "ora_nextval", 1, flags, &core, oraNextval, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(core.db, "ora_currval", 1, flags, &core, oraCurrval, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(core.db, "ora_call", -1, flags, &core, oraCall, nullptr, nullptr, nullptr);
}

std::shared_ptr<Core> openCore(const QString& file, int flags)
{
    auto core = std::make_shared<Core>();
    core->file = file;
    // A session belongs to one thread at a time, as the original's did, so
    // SQLite need not lock around every call.
    const int rc = sqlite3_open_v2(QFile::encodeName(file).constData(), &core->db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK)
        fail(QStringLiteral("Não foi possível abrir o banco de dados ") + file + QStringLiteral(": ")
             + (core->db ? sqliteError(core->db) : QString::fromUtf8(sqlite3_errstr(rc))));
    core->access.install(core->db);
    core->limits.install(core->db);
    core->viewRows = std::make_unique<ViewRows>(core->db);
    configure(*core);
    core->catalog.columns = [c = core.get()](const QString& table) { return c->tableColumns(table); };
    core->catalog.uniqueKeys = [c = core.get()](const QString& table) { return c->tableUniqueKeys(table); };
    core->catalog.insteadTriggers = [c = core.get()](const QString& view, const QString& event) {
        return c->viewInsteadTriggers(view, event);
    };
    return core;
}

// The file holds every password hash: only its owner reads it, whatever
// the umask. SQLite gives its journal and WAL the mode of the database file.
void makePrivateFile(const QString& file)
{
    const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 || ::fchmod(fd, 0600) != 0) {
        if (fd >= 0)
            ::close(fd);
        fail(QStringLiteral("Não foi possível criar o banco de dados ") + file + QStringLiteral(": ")
             + QString::fromLocal8Bit(std::strerror(errno)));
    }
    ::close(fd);
}

// statements

// One step of a statement: the outermost, when it is a query, keeps what
// routines read for the row it makes (Core::rowReads) until it ends.
class Stepping {
public:
    Stepping(Core& core, sqlite3_stmt* stmt) : m_core(core), m_outermost(core.stepping++ == 0)
    {
        if (m_outermost) {
            m_core.keepsRowReads = sqlite3_stmt_readonly(stmt) != 0;
            if (m_core.answersOf != stmt) {
                m_core.forgetReadAnswers();
                m_core.answersOf = stmt;
            }
        }
    }
    ~Stepping()
    {
        --m_core.stepping;
        if (m_outermost) {
            m_core.keepsRowReads = false;
            m_core.forgetRowReads();
        }
    }
    Stepping(const Stepping&) = delete;
    Stepping& operator=(const Stepping&) = delete;

    static int step(Core& core, sqlite3_stmt* stmt)
    {
        const Stepping row(core, stmt);
        return sqlite3_step(stmt);
    }

private:
    Core& m_core;
    bool m_outermost;
};

class EmbeddedStatement final : public db::Statement {
public:
    EmbeddedStatement(std::shared_ptr<Core> core, std::shared_ptr<const Translation> translation, QString oracleSql)
        : m_core(std::move(core)), m_translation(std::move(translation)), m_oracleSql(std::move(oracleSql)),
          m_definer(m_core->access.definerRightsInForce())
    {
        for (const QString& name : m_translation->parameterNames)
            m_names.push_back(name);
        m_values.resize(m_names.size());
        m_bound.resize(m_names.size());
        if (m_translation->kind == Translation::Kind::Sql) {
            // A view made anew is prepared once the old one is gone.
            if (m_translation->replaces.isEmpty())
                m_stmt = m_core->acquire(m_translation->sql, m_oracleSql, m_definer);
            if (!m_stmt) {
                m_deferred = true;
            } else if (const Core::Described* known = m_core->describedAs(m_translation)) {
                m_indexes = known->positions;
                m_columns = known->columns;
            } else {
                m_indexes = bindPositions(m_stmt, m_names);
            }
        }
    }

    ~EmbeddedStatement() override
    {
        m_core->forgetHalfRead(this);
        endOwnTransaction(true);
        if (m_stmt)
            m_core->release(m_translation->sql, m_stmt, m_definer);
    }

    const std::vector<QString>& parameterNames() const override { return m_names; }

    void bind(const QString& name, const BindValue& value) override
    {
        std::size_t i = indexOf(name);
        if (i == m_names.size())
            i = indexOf(name.toUpper());
        if (i == m_names.size())
            return;  // the text does not use it
        if (value.type == FieldType::DateTime && value.value.typeId() == QMetaType::Double
            && !isInDateRange(value.value.toDouble())) {
            try {
                refuseDateOutOfRange();
            } catch (const Exception& e) {
                fail(e.Message() + QStringLiteral(" (parâmetro :") + name.toUpper() + u')', m_oracleSql);
            }
        }
        if (!m_stmt) {
            m_values[i] = value;  // bound when the steps run
            return;
        }
        if (m_indexes[i] > 0 && bindOne(m_stmt, m_indexes[i], value, &m_bound[i]) != SQLITE_OK)
            fail(m_core->failure(), m_oracleSql);
    }

    void execute() override
    {
        // Run again, it reads anew; another's half read is finished first.
        // Whatever it does, a read under way keeps no answer past it.
        if (m_core->stepping == 0)
            m_core->forgetReadAnswers();
        m_core->forgetHalfRead(this);
        m_core->finishHalfRead();
        m_nextBind = 0;
        m_rowNumber = 0;
        m_pendingRow = m_onRow = false;
        m_done = true;
        m_rowsAffected = 0;
        Core& core = *m_core;
        const StatementLimits::Step step(core.limits);
        switch (m_translation->kind) {
        case Translation::Kind::Sql:
            if (m_deferred) {
                if (!m_translation->replaces.isEmpty())
                    (void)core.run(m_translation->replaces, m_oracleSql, {}, {});
                m_rowsAffected = core.run(m_translation->sql, m_oracleSql, m_translation->parameterNames, m_values,
                                          nullptr, m_translation->insteadTriggers);
                return;
            }
            runSingle();
            if (!m_translation->drops.isEmpty())
                dictionary::forgetPrivileges(core.engine(), core.objectNamed(m_translation->drops));
            if (m_translation->changesCatalog)
                core.forgetTranslations();
            return;
        case Translation::Kind::Block: core.runBlock(*m_translation, m_oracleSql, m_values); return;
        case Translation::Kind::SetRole: core.setRole(*m_translation); return;
        case Translation::Kind::CreateUser: core.requireOwner(); core.createUser(*m_translation); return;
        case Translation::Kind::CreateRole:
            core.requireOwner();
            (void)dictionary::addAccount(core.engine(), m_translation->name, dictionary::Role, m_translation->password);
            return;
        case Translation::Kind::Grant:
            core.requireOwner();
            dictionary::grantRole(core.engine(), m_translation->name, m_translation->grantee);
            return;
        case Translation::Kind::Revoke:
            core.requireOwner();
            dictionary::revokeRole(core.engine(), m_translation->name, m_translation->grantee);
            return;
        case Translation::Kind::GrantObject:
            core.requireOwner();
            dictionary::grantPrivileges(core.engine(), m_translation->privileges, core.objectNamed(m_translation->name),
                                        m_translation->grantees);
            return;
        case Translation::Kind::RevokeObject:
            core.requireOwner();
            dictionary::revokePrivileges(core.engine(), m_translation->privileges, core.objectNamed(m_translation->name),
                                         m_translation->grantees);
            return;
        case Translation::Kind::AlterPassword:
            core.requireOwner();
            dictionary::setPassword(core.engine(), m_translation->name,
                                    m_translation->role ? dictionary::Role : dictionary::User, m_translation->password);
            return;
        case Translation::Kind::CreateSequence: core.requireOwner(); core.createSequence(*m_translation); return;
        case Translation::Kind::DropSequence: core.requireOwner(); core.dropSequence(*m_translation); return;
        case Translation::Kind::Commit: core.commitOpen(); return;
        case Translation::Kind::Rollback: core.rollbackOpen(); return;
        case Translation::Kind::Nothing: return;
        }
    }

    bool next() override
    {
        if (m_pendingRow) {
            m_pendingRow = false;
            m_onRow = true;
            ++m_rowNumber;
            return true;
        }
        if (m_done || !m_stmt) {
            m_onRow = false;
            return false;
        }
        const StatementLimits::Step step(m_core->limits);
        const int rc = Stepping::step(*m_core, m_stmt);
        if (rc == SQLITE_ROW) {
            refuseDatesOutOfRange();
            m_onRow = true;
            ++m_rowNumber;
            return true;
        }
        m_onRow = false;
        m_done = true;
        m_core->forgetHalfRead(this);
        if (rc != SQLITE_DONE) {
            const StepFailure failure = m_core->failure();
            sqlite3_reset(m_stmt);
            endOwnTransaction(false);
            fail(failure, m_core->failedStatement(failure, m_oracleSql));
        }
        sqlite3_reset(m_stmt);  // ends the read, so others may write
        endOwnTransaction(true);
        return false;
    }

    int columnCount() const override { return int(m_columns.size()); }
    const ColumnInfo& column(int index) const override { return m_columns.at(std::size_t(index)); }

    QVariant value(int index) const override
    {
        if (!m_onRow || !m_stmt)
            return {};
        if (isRowNumber(index))
            return QVariant(m_rowNumber);
        return columnValue(m_stmt, index);
    }

    bool rawValue(int index, db::RawValue& raw) const override
    {
        using Kind = db::RawValue::Kind;
        if (!m_onRow || !m_stmt) {
            raw.kind = Kind::Null;
            return true;
        }
        if (isRowNumber(index)) {
            raw.kind = Kind::Integer;
            raw.integer = m_rowNumber;
            return true;
        }
        columnRaw(index, raw);
        return true;
    }

    // A row of a statement with no ROWNUM to number is read column after
    // column with nothing asked in between.
    bool rawValues(db::RawValue* values, int count) const override
    {
        if (!m_onRow || !m_stmt || !m_translation->rowNumbers.empty())
            return db::Statement::rawValues(values, count);
        for (int c = 0; c < count; ++c)
            columnRaw(c, values[c]);
        return true;
    }

    int rowsAffected() const override { return m_rowsAffected; }

    bool leaveHalfRead(std::function<void()> readRest) override
    {
        if (m_done)
            return true;
        if (m_core->stepping > 0 || (m_ownTransaction && sqlite3_txn_state(m_core->db, nullptr) == SQLITE_TXN_WRITE))
            return false;
        if (m_core->halfRead != this)
            m_core->finishHalfRead();
        m_core->halfRead = this;
        m_core->readRest = std::move(readRest);
        return true;
    }

    void mayLeaveHalfRead() override { m_mayWait = true; }

private:
    // One call for the column, then the value's own cheap accessors.
    void columnRaw(int index, db::RawValue& raw) const
    {
        using Kind = db::RawValue::Kind;
        sqlite3_value* value = sqlite3_column_value(m_stmt, index);
        const int type = sqlite3_value_type(value);
        switch (type) {
        case SQLITE_INTEGER:
            raw.kind = Kind::Integer;
            raw.integer = sqlite3_value_int64(value);
            break;
        case SQLITE_FLOAT:
            raw.kind = Kind::Float;
            raw.real = sqlite3_value_double(value);
            break;
        // Text is taken as its bytes, which the database keeps in UTF-8:
        // the size says where it ends, so nothing asks SQLite to make sure
        // of a terminating NUL.
        case SQLITE_TEXT:
        case SQLITE_BLOB:
            raw.kind = type == SQLITE_TEXT ? Kind::Text : Kind::Bytes;
            raw.data = static_cast<const char*>(sqlite3_value_blob(value));
            raw.size = sqlite3_value_bytes(value);
            break;
        default: raw.kind = Kind::Null; break;
        }
    }

    // ROWNUM that the statement numbers as it hands the rows out.
    [[nodiscard]] bool isRowNumber(int index) const
    {
        const std::vector<int>& numbered = m_translation->rowNumbers;
        return !numbered.empty() && std::find(numbered.cbegin(), numbered.cend(), index) != numbered.cend();
    }

    // Binds usually come in the order of the text, so the one after the
    // last is tried first.
    std::size_t indexOf(const QString& name)
    {
        const std::size_t n = m_names.size();
        if (m_nextBind < n && m_names[m_nextBind] == name)
            return m_nextBind++;
        for (std::size_t i = 0; i < n; ++i)
            if (m_names[i] == name) {
                m_nextBind = i + 1;
                return i;
            }
        return n;
    }

    // Outside the session's transaction, a query whose functions write runs
    // in one of its own, begun as a writer (see beginWriting) and ended with
    // its last row or with the statement. One that may be left half read
    // begins it as a reader, which becomes a writer only if a function
    // writes: until then, waiting holds no writer's lock.
    void beginOwnTransaction()
    {
        endOwnTransaction(true);
        if (!m_translation->writesAsItReads || m_core->explicitTransaction || !sqlite3_get_autocommit(m_core->db))
            return;
        if (m_mayWait)
            m_core->exec("BEGIN");
        else
            m_core->beginWriting();
        m_ownTransaction = true;
    }

    void endOwnTransaction(bool keep)
    {
        if (!m_ownTransaction)
            return;
        m_ownTransaction = false;
        sqlite3_reset(m_stmt);
        sqlite3_exec(m_core->db, keep ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
    }

    // A date column holds only Oracle's dates: a day number past them
    // (SYSDATE + 1e300) fails the statement as Oracle's arithmetic would.
    void refuseDatesOutOfRange()
    {
        for (const int c : m_dateColumns) {
            const int storage = sqlite3_column_type(m_stmt, c);
            if ((storage == SQLITE_FLOAT || storage == SQLITE_INTEGER) && !isInDateRange(sqlite3_column_double(m_stmt, c))) {
                sqlite3_reset(m_stmt);
                endOwnTransaction(false);
                m_done = true;
                m_core->forgetHalfRead(this);
                m_pendingRow = m_onRow = false;
                try {
                    refuseDateOutOfRange();
                } catch (const Exception& e) {
                    fail(e.Message(), m_oracleSql);
                }
            }
        }
    }

    void runSingle()
    {
        sqlite3* db = m_core->db;
        sqlite3_reset(m_stmt);
        beginOwnTransaction();
        const int columns = sqlite3_column_count(m_stmt);
        if (m_columns.size() != std::size_t(columns)) {
            m_columns.clear();
            for (int c = 0; c < columns; ++c) {
                const char* declared = sqlite3_column_decltype(m_stmt, c);
                m_columns.push_back(ColumnInfo{QString::fromUtf8(sqlite3_column_name(m_stmt, c)),
                                               typeFromDeclaration(declared), sizeFromDeclaration(declared),
                                               scaleFromDeclaration(declared), precisionFromDeclaration(declared),
                                               QString::fromUtf8(sqlite3_column_table_name(m_stmt, c)),
                                               QString::fromUtf8(sqlite3_column_origin_name(m_stmt, c))});
            }
            applyHints(*m_translation, m_columns);
            m_typesSettled = false;
            m_core->describe(m_translation, m_indexes, m_columns);
        }
        m_dateColumns.clear();
        for (int c = 0; c < columns; ++c)
            if (m_columns[std::size_t(c)].type == FieldType::DateTime)
                m_dateColumns.push_back(c);
        const int before = sqlite3_total_changes(db);
        const ViewRows::Counting viewRowsCounted(*m_core->viewRows, m_stmt, m_translation->insteadTriggers);
        const int rc = Stepping::step(*m_core, m_stmt);
        if (rc == SQLITE_ROW) {
            m_pendingRow = true;
            m_done = false;
            if (!m_typesSettled) {
                // What the declaration does not tell, the first row's values do.
                for (int c = 0; c < columns; ++c)
                    if (m_columns[std::size_t(c)].type == FieldType::Unknown)
                        m_columns[std::size_t(c)].type =
                            typeFromStorage(isRowNumber(c) ? SQLITE_INTEGER : sqlite3_column_type(m_stmt, c));
                m_typesSettled = true;
            }
            refuseDatesOutOfRange();
            return;
        }
        if (rc != SQLITE_DONE) {
            const StepFailure failure = m_core->failure(m_stmt);
            sqlite3_reset(m_stmt);
            endOwnTransaction(false);
            fail(failure, m_core->failedStatement(failure, m_oracleSql));
        }
        if (columns == 0 && sqlite3_total_changes(db) != before)
            m_rowsAffected = sqlite3_changes(db);
        m_rowsAffected = viewRowsCounted.rows(m_rowsAffected);
        sqlite3_reset(m_stmt);
        endOwnTransaction(true);
    }

    std::shared_ptr<Core> m_core;
    std::shared_ptr<const Translation> m_translation;
    QString m_oracleSql;
    bool m_definer;  // prepared with the owner's rights
    std::vector<QString> m_names;
    std::vector<BindValue> m_values;   // for statements bound at each run
    std::vector<QByteArray> m_bound;   // text the prepared statement points into
    std::vector<int> m_indexes;
    std::size_t m_nextBind = 0;
    sqlite3_stmt* m_stmt = nullptr;
    bool m_deferred = false;  // prepared as it runs
    std::vector<int> m_dateColumns;
    bool m_ownTransaction = false;
    bool m_mayWait = false;  // the query may leave it half read
    std::vector<ColumnInfo> m_columns;
    bool m_typesSettled = false;
    bool m_pendingRow = false;
    bool m_onRow = false;
    bool m_done = true;
    int m_rowsAffected = 0;
    qint64 m_rowNumber = 0;  // of the row handed out last, from 1
};

// A routine's statement runs as the session's would, on a statement of its
// own prepared once per connection; a bind the text does not use, or a
// parameter left unbound, is the stand-in's mistake and is refused.
std::vector<QVariantList> Core::runRoutineStatement(const QString& oracleSql, Binds binds, int& changed,
                                                    const QString& link)
{
    // A text run over a link reads the other database: kept apart.
    const QString key = linkedKey(link, oracleSql);
    const bool definer = access.definerRightsInForce();
    const auto sameBinds = [&](const RoutineRead& read) {
        if (read.binds.size() != binds.size())
            return false;
        auto given = binds.begin();
        for (const auto& [name, value] : read.binds) {
            if (qstrcmp(name, given->name) != 0 || !sameValue(value, given->value))
                return false;
            ++given;
        }
        return true;
    };
    // A text kept for the row was a read: asked again, it is answered
    // without looking its translation up.
    if (keepsRowReads)
        for (const RoutineRead& read : rowReads)
            if (read.definer == definer && read.sql == key && sameBinds(read)) {
                if (read.ownerOnly)
                    requireOwner();
                ++keptReads;
                changed = 0;
                return read.rows;
            }
    auto translation = this->translation(oracleSql, link);
    const bool ownerOnly = translation->ownerOnly;
    if (ownerOnly)
        requireOwner();
    const bool remembered = keepsRowReads && translation->kind == Translation::Kind::Sql && translation->readsOnly;
    if (!translation->readsOnly) {
        forgetRowReads();
        forgetReadAnswers();
    }
    ++(remembered ? keptReads : otherRuns);
    EmbeddedStatement statement(shared_from_this(), std::move(translation), oracleSql);
    // Each bind is matched to the text's names as it is written, so a call
    // of a list's row makes no upper-case copy of the names it binds.
    const std::vector<QString>& names = statement.parameterNames();
    std::vector<bool> bound(names.size(), false);
    for (const Bind& bind : binds) {
        const QLatin1StringView name(bind.name);
        std::size_t first = names.size();
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i].compare(name, Qt::CaseInsensitive) == 0) {
                first = std::min(first, i);
                bound[i] = true;
            }
        if (first == names.size())
            fail(QStringLiteral("ORA-01036: nome/número de variável ilegal: :") + QString(name).toUpper(), oracleSql);
        statement.bind(names[first], BindValue{FieldType::Unknown, bind.value});
    }
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!bound[i])
            fail(QStringLiteral("ORA-01008: nem todas as variáveis são limitadas: :") + names[i], oracleSql);
    statement.execute();
    std::vector<QVariantList> rows;
    const int columns = statement.columnCount();
    while (statement.next()) {
        QVariantList row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row.append(statement.value(c));
        rows.push_back(std::move(row));
    }
    changed = statement.rowsAffected();
    if (remembered) {
        if (rowReads.size() >= kRowReadsLimit)
            forgetRowReads();
        RoutineRead read{key, definer, ownerOnly, {}, rows};
        for (const Bind& bind : binds)
            read.binds.emplace_back(bind.name, bind.value);
        rowReads.push_back(std::move(read));
    }
    return rows;
}

// The dictionary every file starts with. "SYS.OBJAUTH$" holds the object
// privileges granted, one row per grantee and table or view, PRIVILEGE# the
// Privilege bits; "SYS.COLPROT$" the protected columns, one row per
// reader. ALL_TAB_COLUMNS lists the columns of the schemas' tables and views
// from SQLite's own catalogue, so a screen can check that a name typed is a
// column of a table. ALL_USERS names the accounts that log in, by the
// number a row keeps of the user who wrote it.
const char* const kDictionary = R"(
CREATE TABLE DUAL (DUMMY VARCHAR2(1));
INSERT INTO DUAL (DUMMY) VALUES ('X');
CREATE TABLE "SYS.USER$" (
  "USER#" INTEGER PRIMARY KEY,
  NAME VARCHAR2(128) NOT NULL UNIQUE,
  "TYPE#" NUMBER(1) NOT NULL,
  PASSWORD VARCHAR2(128),
  SALT VARCHAR2(64),
  ITERATIONS NUMBER(10));
CREATE TABLE "SYS.SYSAUTH$" (
  "GRANTEE#" NUMBER(10) NOT NULL REFERENCES "SYS.USER$" ("USER#") ON DELETE CASCADE,
  "PRIVILEGE#" NUMBER(10) NOT NULL REFERENCES "SYS.USER$" ("USER#") ON DELETE CASCADE,
  PRIMARY KEY ("GRANTEE#", "PRIVILEGE#"));
CREATE TABLE "SYS.OBJAUTH$" (
  "GRANTEE#" NUMBER(10) NOT NULL REFERENCES "SYS.USER$" ("USER#") ON DELETE CASCADE,
  NAME VARCHAR2(261) NOT NULL,
  "PRIVILEGE#" NUMBER(2) NOT NULL,
  PRIMARY KEY ("GRANTEE#", NAME));
CREATE VIEW ALL_TAB_COLUMNS AS
  SELECT substr(t.name, 1, instr(t.name, '.') - 1) OWNER,
         substr(t.name, instr(t.name, '.') + 1) TABLE_NAME,
         upper(c.name) COLUMN_NAME,
         upper(CASE WHEN instr(c.type, '(') > 0 THEN substr(c.type, 1, instr(c.type, '(') - 1) ELSE c.type END) DATA_TYPE,
         CASE WHEN c."notnull" = 1 OR c.pk > 0 THEN 'N' ELSE 'Y' END NULLABLE,
         c.cid + 1 COLUMN_ID
    FROM sqlite_schema t, pragma_table_xinfo(t.name) c
   WHERE t.type IN ('table', 'view') AND instr(t.name, '.') > 1 AND t.name NOT LIKE 'SYS.%';
CREATE TABLE "SYS.COLPROT$" (
  NAME VARCHAR2(261) NOT NULL,
  COLUMN_NAME VARCHAR2(128) NOT NULL,
  "READER#" NUMBER(10) NOT NULL REFERENCES "SYS.USER$" ("USER#") ON DELETE CASCADE,
  PRIMARY KEY (NAME, COLUMN_NAME, "READER#"));
CREATE TABLE "SYS.SEQ$" (
  NAME VARCHAR2(128) PRIMARY KEY,
  START_WITH NUMBER(20) NOT NULL,
  INCREMENT_BY NUMBER(20) NOT NULL,
  LAST_NUMBER NUMBER(20));
CREATE VIEW ALL_USERS AS
  SELECT NAME USERNAME, "USER#" USER_ID FROM "SYS.USER$" WHERE "TYPE#" = 1;
)";

const db::EngineRegistrar registrar("embedded", [](const QString& file, const QString& user,
                                                    const QString& password) -> std::unique_ptr<db::Connection> {
    return EmbeddedConnection::open(file, user, password);
});

}  // namespace

EmbeddedConnection::EmbeddedConnection(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}

EmbeddedConnection::~EmbeddedConnection()
{
    if (d && d->core && d->core->explicitTransaction) {
        sqlite3_exec(d->core->db, "ROLLBACK", nullptr, nullptr, nullptr);
        d->core->explicitTransaction = false;
    }
}

std::unique_ptr<EmbeddedConnection> EmbeddedConnection::open(const QString& file, const QString& user,
                                                             const QString& password)
{
    if (!QFileInfo(file).isFile())
        fail(QStringLiteral("Banco de dados não encontrado: ") + file);
    auto core = openCore(file, SQLITE_OPEN_READWRITE);
    {
        SessionAccess::DefinerRights engine(core->access);
        // Before the login: on a file of another schema even that may fail,
        // and the user must learn to rebuild the file, not to retype a password.
        requireBuiltSchema(core->db, file);
        // As on Oracle, a session reading does not wait for one writing, nor
        // the other way round.
        sqlite3_exec(core->db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    }
    // One answer whatever was wrong, after the same work, so a guess learns
    // nothing, not even whether the user exists.
    const QString denied = QStringLiteral("ORA-01017: nome de usuário/senha inválido; logon negado");
    const auto account = dictionary::account(core->engine(), user.trimmed());
    const bool isUser = account && account->type == dictionary::User;
    if (!verifyPassword(password, isUser ? account->password : absentPassword()) || !isUser)
        fail(denied);
    dictionary::renewHash(core->engine(), *account, password);
    core->state.user = user.trimmed().toUpper();
    core->state.uid = account->number;
    core->access.setOwner(core->state.user == kOwner);
    core->applyRights(dictionary::rightsAtLogin(core->engine(), account->number));
    auto impl = std::make_unique<Impl>();
    impl->core = std::move(core);
    std::unique_ptr<EmbeddedConnection> connection(new EmbeddedConnection(std::move(impl)));
    if (const QString master = masterDatabaseFor(file); QFileInfo(master).isFile())
        connection->attachLink(QStringLiteral("MASTER"), master);
    return connection;
}

QString EmbeddedConnection::masterDatabaseFor(const QString& file)
{
    const QString named = Settings::value(QStringLiteral("database"), QStringLiteral("master")).trimmed();
    if (!named.isEmpty())
        return named;
    const QFileInfo info(file);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral("-master")
                               + (info.suffix().isEmpty() ? QString() : u'.' + info.suffix()));
}

void EmbeddedConnection::attachLink(const QString& link, const QString& file)
{
    static const QRegularExpression word(QStringLiteral("^[A-Za-z][A-Za-z0-9_]{0,29}$"));
    const QString name = link.toUpper();
    if (!word.match(link).hasMatch() || name == u"MAIN" || name == u"TEMP")
        fail(QStringLiteral("Nome de link de banco de dados inválido: ") + link);
    Core& core = *d->core;
    if (core.links.contains(name))
        fail(QStringLiteral("O link de banco de dados ") + name + QStringLiteral(" já existe nesta sessão"));
    if (core.explicitTransaction)
        fail(QStringLiteral("O link de banco de dados ") + name
             + QStringLiteral(" não pode ser criado dentro de uma transação"));
    // ATTACH would make an empty file of a name that is not there.
    if (!QFileInfo(file).isFile())
        fail(QStringLiteral("Banco de dados do link ") + name + QStringLiteral(" não encontrado: ") + file);
    if (!hasCurrentSchema(file))
        fail(QStringLiteral("O banco de dados do link ") + name + QStringLiteral(" (") + file
             + QStringLiteral(") foi criado por outra versão de db/schema: refaça-o"));
    core.finishHalfRead();
    SessionAccess::DefinerRights engine(core.access);
    sqlite3_stmt* attach = nullptr;
    const QByteArray sql = "ATTACH DATABASE ?1 AS \"" + name.toUtf8() + '"';
    if (sqlite3_prepare_v2(core.db, sql.constData(), -1, &attach, nullptr) != SQLITE_OK)
        fail(sqliteError(core.db));
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> guard(attach, sqlite3_finalize);
    const QByteArray path = QFile::encodeName(file);
    sqlite3_bind_text(attach, 1, path.constData(), int(path.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(attach) != SQLITE_DONE)
        fail(QStringLiteral("Não foi possível abrir o banco de dados do link ") + name + QStringLiteral(": ")
             + sqliteError(core.db));
    core.links << name;
}

void EmbeddedConnection::create(const QString& file, const QStringList& scriptFiles, const QString& ownerPassword)
{
    const QFileInfo target(file);
    if (!target.dir().exists() && !QDir().mkpath(target.absolutePath()))
        fail(QStringLiteral("Não foi possível criar a pasta do banco de dados: ") + target.absolutePath());
    const QString building = target.absoluteFilePath() + QStringLiteral(".criando");
    QFile::remove(building);
    try {
        makePrivateFile(building);
        {
            auto core = openCore(building, SQLITE_OPEN_READWRITE);
            // A file being built is thrown away on failure: no need to make
            // each step durable, only to be able to undo a failed block.
            core->exec("PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF");
            core->exec("BEGIN");
            core->exec(kDictionary);
            core->state.user = kOwner;
            core->access.setOwner(true);
            core->state.uid = dictionary::addAccount(core->engine(), kOwner, dictionary::User, ownerPassword);
            core->exec("COMMIT");
            auto impl = std::make_unique<Impl>();
            impl->core = std::move(core);
            EmbeddedConnection connection(std::move(impl));
            for (const QString& script : scriptFiles) {
                QFile in(script);
                if (!in.open(QIODevice::ReadOnly))
                    fail(QStringLiteral("Script não encontrado: ") + script);
                try {
                    connection.runScript(QString::fromUtf8(in.readAll()));
                } catch (const Exception& e) {
                    // Whoever builds the database reads this: the statement goes in it.
                    const auto* failed = dynamic_cast<const EDatabaseError*>(&e);
                    const QString statement = failed && !failed->Statement().isEmpty()
                                                  ? QLatin1Char('\n') + failed->Statement()
                                                  : QString();
                    fail(QStringLiteral("Script ") + QFileInfo(script).fileName() + QStringLiteral(": ") + e.Message()
                         + statement);
                }
            }
            stampSchemaFingerprint(connection.handle());
            // Made whole, the file keeps Oracle's behaviour from its first
            // session on: readers and a writer do not wait for one another.
            connection.d->core->exec("PRAGMA journal_mode = WAL");
        }
        if (std::rename(QFile::encodeName(building).constData(), QFile::encodeName(target.absoluteFilePath()).constData())
            != 0)
            fail(QStringLiteral("Não foi possível gravar o banco de dados: ") + file);
    } catch (...) {
        QFile::remove(building);
        throw;
    }
}

bool EmbeddedConnection::hasCurrentSchema(const QString& file)
{
    const auto core = openCore(file, SQLITE_OPEN_READWRITE);
    SessionAccess::DefinerRights engine(core->access);
    return hasBuiltSchema(core->db, file);
}

std::unique_ptr<db::Statement> EmbeddedConnection::prepare(const QString& sql)
{
    d->core->finishHalfRead();
    auto translation = d->core->translation(sql);
    if (translation->ownerOnly)
        d->core->requireOwner();
    return std::make_unique<EmbeddedStatement>(d->core, std::move(translation), sql);
}

void EmbeddedConnection::startTransaction()
{
    d->core->finishHalfRead();
    if (d->core->explicitTransaction)
        fail(QStringLiteral("Já existe uma transação em andamento nesta sessão"));
    d->core->beginWriting();
    d->core->explicitTransaction = true;
}

// Deferred: the first query takes the file's read lock and keeps it, and
// its snapshot, to the end, instead of each query taking and leaving its
// own; no writer's lock is taken unless something in it writes.
void EmbeddedConnection::startReadTransaction()
{
    d->core->finishHalfRead();
    if (d->core->explicitTransaction)
        fail(QStringLiteral("Já existe uma transação em andamento nesta sessão"));
    d->core->exec("BEGIN");
    d->core->explicitTransaction = true;
}

void EmbeddedConnection::commit()
{
    d->core->finishHalfRead();
    d->core->commitOpen();
}

void EmbeddedConnection::rollback()
{
    d->core->finishHalfRead();
    d->core->rollbackOpen();
}
bool EmbeddedConnection::inTransaction() const { return d->core->explicitTransaction; }

void EmbeddedConnection::deferDurability(bool defer)
{
    d->core->finishHalfRead();
    d->core->deferDurability(defer);
}

void EmbeddedConnection::makeDurable()
{
    d->core->finishHalfRead();
    d->core->makeDurable();
}
QString EmbeddedConnection::userName() const { return d->core->state.user; }

std::optional<bool> EmbeddedConnection::holds(const QString& privilege, const QString& object) const
{
    for (const int bit : {Select, Insert, Update, Delete, Execute})
        if (privilegeName(bit).compare(privilege, Qt::CaseInsensitive) == 0)
            return d->core->access.permits(object, bit);
    return false;
}

std::optional<std::unique_ptr<db::SessionLock>> EmbeddedConnection::tryLock(const QString& name)
{
    // SQLite's own name of the file is absolute, wherever the process has
    // moved since it opened it.
    return trySessionLock(QString::fromUtf8(sqlite3_db_filename(d->core->db, "main")), name);
}

void EmbeddedConnection::runScript(const QString& script)
{
    const QStringList statements = splitScript(script);
    for (int i = 0; i < statements.size(); ++i) {
        try {
            auto statement = prepare(statements[i]);
            statement->execute();
            while (statement->next()) {
            }
        } catch (const Exception& e) {
            fail(QStringLiteral("Comando ") + QString::number(i + 1) + QStringLiteral(": ") + e.Message(), statements[i]);
        }
    }
}

SessionState& EmbeddedConnection::state() { return d->core->state; }
const QString& EmbeddedConnection::file() const { return d->core->file; }
sqlite3* EmbeddedConnection::handle() const { return d->core->db; }
const Catalog& EmbeddedConnection::catalog() const { return d->core->catalog; }
QString EmbeddedConnection::translated(const QString& oracleSql) const { return translate(oracleSql, catalog()).sql; }

}  // namespace zelva::embedded
