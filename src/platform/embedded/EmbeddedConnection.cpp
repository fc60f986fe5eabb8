#include "platform/embedded/EmbeddedConnection.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringEncoder>

#include <sqlite3.h>

#include "platform/core/Errors.h"
#include "platform/database/ConnectionFactory.h"
#include "platform/embedded/OracleFunctions.h"
#include "platform/embedded/PackageRegistry.h"
#include "platform/embedded/PasswordHash.h"
#include "platform/embedded/SchemaFingerprint.h"
#include "platform/embedded/Translator.h"

namespace zelva::embedded {

using db::BindValue;
using db::ColumnInfo;
using db::FieldType;

namespace {

const QString kOwner = QStringLiteral("ZELVA");
constexpr int kBusyTimeoutMs = 10000;
// More distinct statement texts than the system holds; past it the caches
// start anew rather than grow without end.
constexpr int kCacheLimit = 4000;

[[noreturn]] void fail(const QString& message) { throw EDatabaseError(message); }

// The failing statement goes with the message so the user sees what failed;
// a statement that carries a password is never repeated.
QString withStatement(const QString& message, const QString& oracleSql)
{
    if (oracleSql.isEmpty() || oracleSql.contains(QLatin1String("IDENTIFIED"), Qt::CaseInsensitive))
        return message;
    return message + QLatin1Char('\n') + oracleSql.trimmed();
}

QString sqliteError(sqlite3* db)
{
    // The session authoriser refused the statement: say it as Oracle would.
    if ((sqlite3_errcode(db) & 0xff) == SQLITE_AUTH)
        return QStringLiteral("ORA-01031: privilégios insuficientes");
    return QString::fromUtf8(sqlite3_errmsg(db));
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
    const std::size_t n = std::min(columns.size(), translation.columnHints.size());
    for (std::size_t c = 0; c < n; ++c) {
        const ColumnHint& hint = translation.columnHints[c];
        if (hint.type != FieldType::Unknown)
            columns[c].type = hint.type;
        if (columns[c].size == 0)
            columns[c].size = hint.size;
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
    default: {
        const QByteArray text = value.toString().toUtf8();
        if (text.isEmpty())
            sqlite3_result_null(context);  // Oracle's '' is NULL
        else
            sqlite3_result_text(context, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
    }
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

int authorizeSession(void*, int action, const char* first, const char* second, const char*, const char*)
{
    const auto isDictionary = [](const char* table) { return table && qstrnicmp(table, "SYS.", 4) == 0; };
    switch (action) {
    case SQLITE_READ:
        if (isDictionary(first) && second
            && (qstricmp(second, "PASSWORD") == 0 || qstricmp(second, "SALT") == 0 || qstricmp(second, "ITERATIONS") == 0))
            return SQLITE_IGNORE;  // reads as NULL
        return SQLITE_OK;
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
        return isDictionary(first) ? SQLITE_DENY : SQLITE_OK;
    case SQLITE_SELECT:
    case SQLITE_FUNCTION:
    case SQLITE_TRANSACTION:
    case SQLITE_SAVEPOINT:
    case SQLITE_RECURSIVE:
        return SQLITE_OK;
    case SQLITE_PRAGMA:
    case SQLITE_ATTACH:
    case SQLITE_DETACH:
    default:
        // CREATE, DROP, ALTER and the rest change the database itself.
        return SQLITE_DENY;
    }
}

// What the connection and its statements share. Statements keep it alive, so
// one that outlives its connection object still finds a valid handle.
struct Core {
    sqlite3* db = nullptr;
    QString file;
    SessionState state;
    bool explicitTransaction = false;
    Catalog catalog = PackageRegistry::instance().catalog();
    QHash<QString, std::shared_ptr<const Translation>> translations;
    QHash<QString, std::vector<sqlite3_stmt*>> idle;  // prepared, reset, not in use
    QHash<QString, qint64> currentValues;             // CURRVAL per sequence, this session only

    ~Core()
    {
        for (auto& list : idle)
            for (sqlite3_stmt* stmt : list)
                sqlite3_finalize(stmt);
        if (db)
            sqlite3_close_v2(db);
    }

    void exec(const char* sql) const
    {
        char* message = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
            const QString text = QString::fromUtf8(message ? message : sqlite3_errmsg(db));
            sqlite3_free(message);
            fail(text);
        }
    }

    std::shared_ptr<const Translation> translation(const QString& oracleSql)
    {
        const auto it = translations.constFind(oracleSql);
        if (it != translations.cend())
            return it.value();
        std::shared_ptr<const Translation> made;
        try {
            made = std::make_shared<const Translation>(translate(oracleSql, catalog));
        } catch (const Exception& e) {
            fail(withStatement(e.Message(), oracleSql));
        }
        if (translations.size() >= kCacheLimit)
            translations.clear();
        translations.insert(oracleSql, made);
        return made;
    }

    // Only the owner changes the structure or the dictionary; no other
    // session reads the password hashes. Checked as a session's statement is
    // prepared: the engine's own statements (logins, sequences, packages) are
    // prepared without it.
    [[nodiscard]] bool isOwner() const { return state.user == kOwner; }

    void requireOwner() const
    {
        if (!isOwner())
            fail(QStringLiteral("ORA-01031: privilégios insuficientes"));
    }

    int prepareForSession(const char* sql, int size, sqlite3_stmt** stmt, const char** rest) const
    {
        if (isOwner())
            return sqlite3_prepare_v2(db, sql, size, stmt, rest);
        sqlite3_set_authorizer(db, authorizeSession, nullptr);
        const int rc = sqlite3_prepare_v2(db, sql, size, stmt, rest);
        sqlite3_set_authorizer(db, nullptr, nullptr);
        return rc;
    }

    // A prepared statement for one SQLite statement text; tail gets what
    // follows the first statement (non-empty for a view's two statements,
    // which are never kept idle).
    sqlite3_stmt* acquire(const QString& sqliteSql, const QString& oracleSql, QByteArray* tail = nullptr)
    {
        if (tail)
            tail->clear();
        auto it = idle.find(sqliteSql);
        if (it != idle.end() && !it->empty()) {
            sqlite3_stmt* stmt = it->back();
            it->pop_back();
            return stmt;
        }
        const QByteArray utf8 = sqliteSql.toUtf8();
        sqlite3_stmt* stmt = nullptr;
        const char* rest = nullptr;
        if (prepareForSession(utf8.constData(), int(utf8.size()), &stmt, &rest) != SQLITE_OK)
            fail(withStatement(sqliteError(db), oracleSql));
        if (tail)
            *tail = rest ? QByteArray(rest).trimmed() : QByteArray();
        return stmt;
    }

    void release(const QString& sqliteSql, sqlite3_stmt* stmt)
    {
        if (!stmt)
            return;
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        if (idle.size() >= kCacheLimit) {
            sqlite3_finalize(stmt);
            return;
        }
        idle[sqliteSql].push_back(stmt);
    }

    // Runs one SQLite statement (possibly several, separated by ';') to its
    // end with the named binds; returns the rows changed.
    int run(const QString& sqliteSql, const QString& oracleSql, const QStringList& names,
            const std::vector<BindValue>& values, std::vector<QVariantList>* rows = nullptr)
    {
        const QByteArray utf8 = sqliteSql.toUtf8();
        const char* at = utf8.constData();
        int changed = 0;
        while (at && *at) {
            sqlite3_stmt* stmt = nullptr;
            const char* rest = nullptr;
            if (prepareForSession(at, -1, &stmt, &rest) != SQLITE_OK)
                fail(withStatement(sqliteError(db), oracleSql));
            at = rest;
            if (!stmt)
                continue;
            std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> guard(stmt, sqlite3_finalize);
            for (int i = 0; i < names.size(); ++i) {
                const int index = sqlite3_bind_parameter_index(stmt, (QLatin1Char(':') + names[i]).toUtf8().constData());
                if (index > 0 && std::size_t(i) < values.size() && bindOne(stmt, index, values[std::size_t(i)]) != SQLITE_OK)
                    fail(withStatement(sqliteError(db), oracleSql));
            }
            const int before = sqlite3_total_changes(db);
            int rc;
            while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
                if (rows) {
                    QVariantList row;
                    for (int c = 0; c < sqlite3_column_count(stmt); ++c)
                        row.append(columnValue(stmt, c));
                    rows->push_back(std::move(row));
                }
            }
            if (rc != SQLITE_DONE)
                fail(withStatement(sqliteError(db), oracleSql));
            if (sqlite3_total_changes(db) != before)
                changed = sqlite3_changes(db);
        }
        return changed;
    }

    // --- sequences -------------------------------------------------------

    // An unqualified name is looked for in the session's schema, then in the
    // owner's, where the system's sequences live.
    QString resolveSequence(const QString& written)
    {
        const QString name = written.toUpper();
        QStringList candidates{name};
        if (!name.contains(QLatin1Char('.'))) {
            candidates << state.user + QLatin1Char('.') + name << kOwner + QLatin1Char('.') + name;
        }
        RoutineContext context(db, state);
        for (const QString& candidate : candidates)
            if (!context.run("SELECT 1 FROM \"SYS.SEQ$\" WHERE NAME = ?1", {candidate}).empty())
                return candidate;
        fail(QStringLiteral("ORA-02289: a sequência não existe: ") + name);
    }

    // One statement reads and moves the sequence, so two sessions never get
    // the same number.
    qint64 nextValue(const QString& written)
    {
        const QString name = resolveSequence(written);
        RoutineContext context(db, state);
        const auto rows = context.run("UPDATE \"SYS.SEQ$\" SET LAST_NUMBER = COALESCE(LAST_NUMBER + INCREMENT_BY, START_WITH)"
                                      " WHERE NAME = ?1 RETURNING LAST_NUMBER",
                                      {name});
        const qint64 value = rows.front().front().toLongLong();
        currentValues.insert(name, value);
        return value;
    }

    qint64 currentValue(const QString& written)
    {
        const QString name = resolveSequence(written);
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
        RoutineContext context(db, state);
        if (!context.run("SELECT 1 FROM \"SYS.SEQ$\" WHERE NAME = ?1", {name}).empty())
            fail(QStringLiteral("ORA-00955: nome já está sendo usado por um objeto existente: ") + name);
        if (t.increment == 0)
            fail(QStringLiteral("ORA-04002: INCREMENT deve ser um inteiro diferente de zero: ") + name);
        context.run("INSERT INTO \"SYS.SEQ$\" (NAME, START_WITH, INCREMENT_BY) VALUES (?1, ?2, ?3)",
                             {name, t.start, t.increment});
    }

    void dropSequence(const Translation& t)
    {
        const QString name = resolveSequence(t.name);
        RoutineContext context(db, state);
        context.run("DELETE FROM \"SYS.SEQ$\" WHERE NAME = ?1", {name});
        currentValues.remove(name);
    }

    // --- users and roles -------------------------------------------------

    struct Account {
        qint64 number = 0;
        int type = 0;
        PasswordHash password;
    };

    std::optional<Account> account(const QString& name)
    {
        RoutineContext context(db, state);
        const auto rows = context.run(
            "SELECT \"USER#\", \"TYPE#\", PASSWORD, SALT, ITERATIONS FROM \"SYS.USER$\" WHERE NAME = ?1", {name.toUpper()});
        if (rows.empty())
            return std::nullopt;
        const QVariantList& r = rows.front();
        return Account{r[0].toLongLong(), r[1].toInt(),
                       PasswordHash{r[2].toString().toLatin1(), r[3].toString().toLatin1(), r[4].toInt()}};
    }

    qint64 addAccount(const QString& name, int type, const QString& password)
    {
        if (account(name))
            fail(QStringLiteral("ORA-01920: o nome '") + name.toUpper()
                 + QStringLiteral("' conflita com outro nome de usuário ou de função"));
        QVariantList binds{name.toUpper(), type, QVariant(), QVariant(), QVariant()};
        if (!password.isEmpty()) {
            const PasswordHash hash = hashPassword(password);
            binds[2] = QString::fromLatin1(hash.hash);
            binds[3] = QString::fromLatin1(hash.salt);
            binds[4] = hash.iterations;
        }
        RoutineContext context(db, state);
        context.run(
            "INSERT INTO \"SYS.USER$\" (NAME, \"TYPE#\", PASSWORD, SALT, ITERATIONS) VALUES (?1, ?2, ?3, ?4, ?5)", binds);
        return sqlite3_last_insert_rowid(db);
    }

    void createUser(const Translation& t)
    {
        if (t.password.isEmpty())
            fail(QStringLiteral("ORA-00988: senha ausente ou inválida para o usuário '") + t.name.toUpper() + QLatin1Char('\''));
        addAccount(t.name, 1, t.password);
    }

    void grant(const Translation& t)
    {
        const auto role = account(t.name);
        if (!role || role->type != 0)
            fail(QStringLiteral("ORA-01919: a função '") + t.name.toUpper() + QStringLiteral("' não existe"));
        const auto grantee = account(t.grantee);
        if (!grantee)
            fail(QStringLiteral("ORA-01917: o usuário ou a função '") + t.grantee.toUpper() + QStringLiteral("' não existe"));
        RoutineContext context(db, state);
        context.run("INSERT OR IGNORE INTO \"SYS.SYSAUTH$\" (\"GRANTEE#\", \"PRIVILEGE#\") VALUES (?1, ?2)",
                             {grantee->number, role->number});
    }

    void setRole(const Translation& t)
    {
        const QString name = t.name.toUpper();
        const auto role = account(name);
        if (!role || role->type != 0)
            fail(QStringLiteral("ORA-01919: a função '") + name + QStringLiteral("' não existe"));
        RoutineContext context(db, state);
        if (context.run("SELECT 1 FROM \"SYS.SYSAUTH$\" WHERE \"GRANTEE#\" = ?1 AND \"PRIVILEGE#\" = ?2",
                           {state.uid, role->number})
                .empty())
            fail(QStringLiteral("ORA-01924: a função '") + name + QStringLiteral("' não foi concedida ou não existe"));
        if (!role->password.hash.isEmpty() && !verifyPassword(t.password, role->password))
            fail(QStringLiteral("ORA-01979: senha ausente ou inválida para a função '") + name + QLatin1Char('\''));
        // As in Oracle, SET ROLE enables the roles it names and no others.
        state.enabledRoles = QStringList{name};
    }

    // --- transactions ----------------------------------------------------

    void commitOpen()
    {
        if (explicitTransaction) {
            exec("COMMIT");
            explicitTransaction = false;
        }
    }

    void rollbackOpen()
    {
        if (explicitTransaction) {
            exec("ROLLBACK");
            explicitTransaction = false;
        }
    }

    void callRoutine(const QString& routine, const QVariantList& args, bool asStatement)
    {
        const RoutineDef* def = PackageRegistry::instance().find(routine);
        if (!def)
            fail(QStringLiteral("ORA-00904: ") + routine + QStringLiteral(": identificador inválido"));
        if (asStatement && def->isFunction)
            fail(QStringLiteral("PLS-00221: '") + routine + QStringLiteral("' não é um procedimento"));
        RoutineContext context(db, state);
        (void)def->run(context, args);
    }

    // An anonymous block is one statement: a failure undoes what the block
    // did (not what came before it), then the error goes on. COMMIT and
    // ROLLBACK inside end the transaction the block runs in.
    void runBlock(const Translation& t, const QString& oracleSql, const std::vector<BindValue>& values)
    {
        BlockRun r{t, values, oracleSql, {QStringLiteral("ora_block")}, -1};
        exec("SAVEPOINT ora_block");
        try {
            runSteps(r, t.steps);
        } catch (const Exception& e) {
            sqlite3_exec(db, "ROLLBACK TO ora_block; RELEASE ora_block", nullptr, nullptr, nullptr);
            const QString message = e.Message();
            fail(message.contains(oracleSql.trimmed()) ? message : withStatement(message, oracleSql));
        } catch (...) {
            sqlite3_exec(db, "ROLLBACK TO ora_block; RELEASE ora_block", nullptr, nullptr, nullptr);
            throw;
        }
        exec("RELEASE ora_block");
    }

    struct BlockRun {
        const Translation& t;
        const std::vector<BindValue>& values;
        const QString& oracleSql;
        // Open savepoints, outermost first: the block's own, then one per
        // guarded inner block, so a COMMIT can set them all up again.
        QStringList savepoints;
        int lastChanged;  // rows of the last DML (SQL%ROWCOUNT), -1 before any
    };

    void savepoint(const QString& name) { exec(("SAVEPOINT " + name).toUtf8().constData()); }

    void runSteps(BlockRun& r, const std::vector<BlockStep>& steps)
    {
        for (const BlockStep& step : steps) {
            switch (step.kind) {
            case BlockStep::Kind::Sql: r.lastChanged = run(step.sql, r.oracleSql, r.t.parameterNames, r.values); break;
            case BlockStep::Kind::Call: {
                QVariantList args;
                if (!step.sql.isEmpty()) {
                    std::vector<QVariantList> rows;
                    run(step.sql, r.oracleSql, r.t.parameterNames, r.values, &rows);
                    if (!rows.empty())
                        args = rows.front();
                }
                callRoutine(step.routine, args, true);
                break;
            }
            case BlockStep::Kind::Commit:
                exec("RELEASE ora_block");
                commitOpen();
                for (const QString& name : r.savepoints)
                    savepoint(name);
                break;
            case BlockStep::Kind::Rollback:
                exec("ROLLBACK TO ora_block");
                exec("RELEASE ora_block");
                rollbackOpen();
                for (const QString& name : r.savepoints)
                    savepoint(name);
                break;
            case BlockStep::Kind::Null: break;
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
        for (const BlockStep& inner : step.body) {
            savepoint(name);
            r.savepoints.append(name);
            try {
                runSteps(r, {inner});
            } catch (const Exception&) {
                failed = true;
            }
            r.savepoints.removeLast();
            if (failed) {
                exec(("ROLLBACK TO " + name + "; RELEASE " + name).toUtf8().constData());
                break;
            }
            exec(("RELEASE " + name).toUtf8().constData());
        }
        if (failed)
            runSteps(r, step.handler);
    }
};

}  // namespace

struct EmbeddedConnection::Impl {
    std::shared_ptr<Core> core;
};

namespace {

// --- SQL functions of the engine itself (the Oracle ones are registered apart)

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

void oraCall(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    auto* core = static_cast<Core*>(sqlite3_user_data(context));
    guarded(context, [&] {
        if (argc < 1)
            fail(QStringLiteral("ora_call sem rotina"));
        const QString routine = sqliteValue(argv[0]).toString().toUpper();
        const RoutineDef* def = PackageRegistry::instance().find(routine);
        if (!def)
            fail(QStringLiteral("ORA-00904: ") + routine + QStringLiteral(": identificador inválido"));
        if (!def->isFunction)
            fail(QStringLiteral("ORA-06553: PLS-221: '") + routine + QStringLiteral("' não é uma função"));
        QVariantList args;
        for (int i = 1; i < argc; ++i)
            args.append(sqliteValue(argv[i]));
        RoutineContext routineContext(core->db, core->state);
        resultValue(context, def->run(routineContext, args));
    });
}

void configure(Core& core)
{
    sqlite3_busy_timeout(core.db, kBusyTimeoutMs);
    sqlite3_extended_result_codes(core.db, 1);
    // A double-quoted name is a name, as in Oracle: an unknown one is an
    // error, never a string constant that quietly orders or filters nothing.
    sqlite3_db_config(core.db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(core.db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    // Oracle's LIKE tells 'a' from 'A'.
    core.exec("PRAGMA foreign_keys = ON; PRAGMA case_sensitive_like = ON");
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
    configure(*core);
    return core;
}

// --- statements --------------------------------------------------------

class EmbeddedStatement final : public db::Statement {
public:
    EmbeddedStatement(std::shared_ptr<Core> core, std::shared_ptr<const Translation> translation, QString oracleSql)
        : m_core(std::move(core)), m_translation(std::move(translation)), m_oracleSql(std::move(oracleSql))
    {
        for (const QString& name : m_translation->parameterNames)
            m_names.push_back(name);
        m_values.resize(m_names.size());
        m_bound.resize(m_names.size());
        if (m_translation->kind == Translation::Kind::Sql) {
            QByteArray tail;
            m_stmt = m_core->acquire(m_translation->sql, m_oracleSql, &tail);
            if (!tail.isEmpty() || !m_stmt) {
                // Several statements in one (a view made anew): each is
                // prepared when the one before it has run.
                sqlite3_finalize(m_stmt);
                m_stmt = nullptr;
                m_multiple = true;
            } else {
                m_indexes.reserve(m_names.size());
                for (const QString& name : m_names)
                    m_indexes.push_back(
                        sqlite3_bind_parameter_index(m_stmt, (QLatin1Char(':') + name).toUtf8().constData()));
            }
        }
    }

    ~EmbeddedStatement() override
    {
        if (m_stmt)
            m_core->release(m_translation->sql, m_stmt);
    }

    const std::vector<QString>& parameterNames() const override { return m_names; }

    void bind(const QString& name, const BindValue& value) override
    {
        std::size_t i = indexOf(name);
        if (i == m_names.size())
            i = indexOf(name.toUpper());
        if (i == m_names.size())
            return;  // the text does not use it
        if (!m_stmt) {
            m_values[i] = value;  // bound when the steps run
            return;
        }
        if (m_indexes[i] > 0 && bindOne(m_stmt, m_indexes[i], value, &m_bound[i]) != SQLITE_OK)
            fail(withStatement(sqliteError(m_core->db), m_oracleSql));
    }

    void execute() override
    {
        m_nextBind = 0;
        m_pendingRow = m_onRow = false;
        m_done = true;
        m_rowsAffected = 0;
        Core& core = *m_core;
        switch (m_translation->kind) {
        case Translation::Kind::Sql:
            if (m_multiple) {
                m_rowsAffected = core.run(m_translation->sql, m_oracleSql, m_translation->parameterNames, m_values);
                return;
            }
            runSingle();
            return;
        case Translation::Kind::Block: core.runBlock(*m_translation, m_oracleSql, m_values); return;
        case Translation::Kind::SetRole: core.setRole(*m_translation); return;
        case Translation::Kind::CreateUser: core.requireOwner(); core.createUser(*m_translation); return;
        case Translation::Kind::CreateRole:
            core.requireOwner();
            (void)core.addAccount(m_translation->name, 0, m_translation->password);
            return;
        case Translation::Kind::Grant: core.requireOwner(); core.grant(*m_translation); return;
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
            return true;
        }
        if (m_done || !m_stmt) {
            m_onRow = false;
            return false;
        }
        const int rc = sqlite3_step(m_stmt);
        if (rc == SQLITE_ROW) {
            m_onRow = true;
            return true;
        }
        m_onRow = false;
        m_done = true;
        if (rc != SQLITE_DONE) {
            const QString message = sqliteError(m_core->db);
            sqlite3_reset(m_stmt);
            fail(withStatement(message, m_oracleSql));
        }
        sqlite3_reset(m_stmt);  // ends the read, so others may write
        return false;
    }

    int columnCount() const override { return int(m_columns.size()); }
    const ColumnInfo& column(int index) const override { return m_columns.at(std::size_t(index)); }

    QVariant value(int index) const override
    {
        if (!m_onRow || !m_stmt)
            return {};
        return columnValue(m_stmt, index);
    }

    bool rawValue(int index, db::RawValue& raw) const override
    {
        using Kind = db::RawValue::Kind;
        if (!m_onRow || !m_stmt) {
            raw.kind = Kind::Null;
            return true;
        }
        // One call for the column, then the value's own cheap accessors.
        sqlite3_value* value = sqlite3_column_value(m_stmt, index);
        switch (sqlite3_value_type(value)) {
        case SQLITE_INTEGER:
            raw.kind = Kind::Integer;
            raw.integer = sqlite3_value_int64(value);
            break;
        case SQLITE_FLOAT:
            raw.kind = Kind::Float;
            raw.real = sqlite3_value_double(value);
            break;
        case SQLITE_TEXT:
            raw.kind = Kind::Text;
            raw.data = reinterpret_cast<const char*>(sqlite3_value_text(value));
            raw.size = sqlite3_value_bytes(value);
            break;
        case SQLITE_BLOB:
            raw.kind = Kind::Bytes;
            raw.data = static_cast<const char*>(sqlite3_value_blob(value));
            raw.size = sqlite3_value_bytes(value);
            break;
        default: raw.kind = Kind::Null; break;
        }
        return true;
    }

    int rowsAffected() const override { return m_rowsAffected; }

private:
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

    void runSingle()
    {
        sqlite3* db = m_core->db;
        sqlite3_reset(m_stmt);
        const int columns = sqlite3_column_count(m_stmt);
        if (m_columns.size() != std::size_t(columns)) {
            m_columns.clear();
            for (int c = 0; c < columns; ++c)
                m_columns.push_back(ColumnInfo{QString::fromUtf8(sqlite3_column_name(m_stmt, c)),
                                               typeFromDeclaration(sqlite3_column_decltype(m_stmt, c)),
                                               sizeFromDeclaration(sqlite3_column_decltype(m_stmt, c)),
                                               scaleFromDeclaration(sqlite3_column_decltype(m_stmt, c))});
            applyHints(*m_translation, m_columns);
            m_typesSettled = false;
        }
        const int before = sqlite3_total_changes(db);
        const int rc = sqlite3_step(m_stmt);
        if (rc == SQLITE_ROW) {
            m_pendingRow = true;
            m_done = false;
            if (!m_typesSettled) {
                // What the declaration does not tell, the first row's values do.
                for (int c = 0; c < columns; ++c)
                    if (m_columns[std::size_t(c)].type == FieldType::Unknown)
                        m_columns[std::size_t(c)].type = typeFromStorage(sqlite3_column_type(m_stmt, c));
                m_typesSettled = true;
            }
            return;
        }
        if (rc != SQLITE_DONE) {
            const QString message = sqliteError(db);
            sqlite3_reset(m_stmt);
            fail(withStatement(message, m_oracleSql));
        }
        if (columns == 0 && sqlite3_total_changes(db) != before)
            m_rowsAffected = sqlite3_changes(db);
        sqlite3_reset(m_stmt);
    }

    std::shared_ptr<Core> m_core;
    std::shared_ptr<const Translation> m_translation;
    QString m_oracleSql;
    std::vector<QString> m_names;
    std::vector<BindValue> m_values;   // for statements bound at each run
    std::vector<QByteArray> m_bound;   // text the prepared statement points into
    std::vector<int> m_indexes;
    std::size_t m_nextBind = 0;
    sqlite3_stmt* m_stmt = nullptr;
    bool m_multiple = false;
    std::vector<ColumnInfo> m_columns;
    bool m_typesSettled = false;
    bool m_pendingRow = false;
    bool m_onRow = false;
    bool m_done = true;
    int m_rowsAffected = 0;
};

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
CREATE TABLE "SYS.SEQ$" (
  NAME VARCHAR2(128) PRIMARY KEY,
  START_WITH NUMBER(20) NOT NULL,
  INCREMENT_BY NUMBER(20) NOT NULL,
  LAST_NUMBER NUMBER(20));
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
    // Before the login: on a file of another schema even that may fail, and
    // the user must learn to rebuild the file, not to retype a password.
    requireBuiltSchema(core->db, file);
    // As on Oracle, a session reading does not wait for one writing, nor the
    // other way round.
    sqlite3_exec(core->db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    // One answer whatever was wrong, so a guess learns nothing.
    const QString denied = QStringLiteral("ORA-01017: nome de usuário/senha inválido; logon negado");
    const auto account = core->account(user.trimmed());
    if (!account || account->type != 1 || !verifyPassword(password, account->password))
        fail(denied);
    core->state.user = user.trimmed().toUpper();
    core->state.uid = account->number;
    auto impl = std::make_unique<Impl>();
    impl->core = std::move(core);
    return std::unique_ptr<EmbeddedConnection>(new EmbeddedConnection(std::move(impl)));
}

void EmbeddedConnection::create(const QString& file, const QStringList& scriptFiles, const QString& ownerPassword)
{
    const QFileInfo target(file);
    if (!target.dir().exists() && !QDir().mkpath(target.absolutePath()))
        fail(QStringLiteral("Não foi possível criar a pasta do banco de dados: ") + target.absolutePath());
    const QString building = target.absoluteFilePath() + QStringLiteral(".criando");
    QFile::remove(building);
    try {
        {
            auto core = openCore(building, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
            // A file being built is thrown away on failure: no need to make
            // each step durable, only to be able to undo a failed block.
            core->exec("PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF");
            core->exec("BEGIN");
            core->exec(kDictionary);
            core->state.user = kOwner;
            core->state.uid = core->addAccount(kOwner, 1, ownerPassword);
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
                    fail(QStringLiteral("Script ") + QFileInfo(script).fileName() + QStringLiteral(": ") + e.Message());
                }
            }
            stampSchemaFingerprint(connection.handle());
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
    return hasBuiltSchema(core->db, file);
}

std::unique_ptr<db::Statement> EmbeddedConnection::prepare(const QString& sql)
{
    auto translation = d->core->translation(sql);
    return std::make_unique<EmbeddedStatement>(d->core, std::move(translation), sql);
}

void EmbeddedConnection::startTransaction()
{
    if (d->core->explicitTransaction)
        fail(QStringLiteral("Já existe uma transação em andamento nesta sessão"));
    d->core->exec("BEGIN");
    d->core->explicitTransaction = true;
}

void EmbeddedConnection::commit() { d->core->commitOpen(); }
void EmbeddedConnection::rollback() { d->core->rollbackOpen(); }
bool EmbeddedConnection::inTransaction() const { return d->core->explicitTransaction; }
QString EmbeddedConnection::userName() const { return d->core->state.user; }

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
            fail(QStringLiteral("Comando ") + QString::number(i + 1) + QStringLiteral(": ") + e.Message());
        }
    }
}

SessionState& EmbeddedConnection::state() { return d->core->state; }
const QString& EmbeddedConnection::file() const { return d->core->file; }
sqlite3* EmbeddedConnection::handle() const { return d->core->db; }

}  // namespace zelva::embedded
