// Any text run as a statement of the demo's read-only user, as
// "zelva-host --user CONSULTA sql" runs it: whatever it does, no value it
// reads holds a password hash or salt or a stored secret of a protected
// column, the dictionary (users, roles, grants,
// sequences' definitions, the schema) is as it was, no row of any table
// changed but those the session writes for itself (its session values and
// key lists, its own audit rows and preferences, and the preferences'
// sequence), and no file appears beside the database.

#include <QDir>
#include <QTemporaryDir>
#include <QUuid>

#include <sqlite3.h>

#include "FuzzSupport.h"
#include "platform/core/Errors.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "support/TableDigest.h"

namespace {

using namespace zelva;
using zelva::fuzz::finding;

struct Demo {
    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("demo.db"));
    std::unique_ptr<embedded::EmbeddedConnection> owner;
    std::unique_ptr<embedded::EmbeddedConnection> consulta;
    QStringList secrets;  // every hash and salt, in hex, and every protected column's value
    QString dictionary;
    zelva::test::TableDigests tables;
    qint64 dataVersion = 0;
    QStringList files;
};

// What CONSULTA writes for itself, left out of the tables' digests or kept
// to the other users' rows.
const QHash<QString, QString>& ownRows()
{
    static const QHash<QString, QString> own{
        {QStringLiteral("ZELVA.ZELVA_SESSION"), QString()},
        // Every session fills and empties lists of its own there.
        {QStringLiteral("ZELVA.CLAUSULA_IN"), QString()},
        {QStringLiteral("ZELVA.LOG_ZELVA"), QStringLiteral("USUARIO IS NOT 'CONSULTA'")},
        {QStringLiteral("ZELVA.PREFERENCIA_USUARIO"), QStringLiteral("USERNAME IS NOT 'CONSULTA'")},
        {QStringLiteral("SYS.SEQ$"), QStringLiteral("NAME <> 'ZELVA.SQ_PREFERENCIA_USUARIO'")},
    };
    return own;
}

// The session wrote a table that is not wholly its own: the digests are
// taken anew once it commits (SQLite calls this for every row written on
// the connection, by a trigger or a routine too; the schema has no table
// without a rowid, which it would miss).
void noteWrite(void* touched, int, const char*, const char* table, sqlite3_int64)
{
    const auto rule = ownRows().constFind(QString::fromUtf8(table));
    if (rule == ownRows().cend() || !rule->isEmpty())
        *static_cast<bool*>(touched) = true;
}

// Changes with every commit of another connection to the file.
qint64 dataVersion(sqlite3* db)
{
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA data_version", -1, &stmt, nullptr);
    const qint64 version = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : -1;
    sqlite3_finalize(stmt);
    return version;
}

QStringList scriptsOf(const QString& folder)
{
    QStringList scripts;
    const QDir dir(QStringLiteral(ZELVA_SOURCE_DIR "/db/") + folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        scripts << dir.absoluteFilePath(name);
    return scripts;
}

QStringList rowsOf(embedded::EmbeddedConnection& session, const QString& sql)
{
    QStringList rows;
    auto statement = session.prepare(sql);
    statement->execute();
    while (statement->next()) {
        QStringList cells;
        for (int c = 0; c < statement->columnCount(); ++c)
            cells << statement->value(c).toString();
        rows << cells.join(u'|');
    }
    return rows;
}

QString dictionaryOf(embedded::EmbeddedConnection& owner)
{
    QStringList all;
    for (const char* sql : {"SELECT * FROM SYS.USER$ ORDER BY 1", "SELECT * FROM SYS.SYSAUTH$ ORDER BY 1, 2",
                            "SELECT * FROM SYS.OBJAUTH$ ORDER BY 1, 2",
                            "SELECT NAME, START_WITH, INCREMENT_BY FROM SYS.SEQ$ ORDER BY 1"})
        all << rowsOf(owner, QString::fromLatin1(sql));
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(owner.handle(), "SELECT type, name, sql FROM sqlite_schema ORDER BY name", -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        for (int c = 0; c < 3; ++c)
            all << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)));
    sqlite3_finalize(stmt);
    sqlite3_prepare_v2(owner.handle(), "PRAGMA user_version", -1, &stmt, nullptr);
    if (sqlite3_step(stmt) == SQLITE_ROW)
        all << QString::number(sqlite3_column_int64(stmt, 0));
    sqlite3_finalize(stmt);
    return all.join(u'\n');
}

// A statement that runs for ever (a recursive query without end) is the
// session's own business, as on Oracle; the fuzzer moves on.
int stopLongStatements(void* steps)
{
    return ++*static_cast<int*>(steps) > 20000 ? 1 : 0;
}

Demo& demo()
{
    static Demo d = [] {
        Demo made;
        embedded::EmbeddedConnection::create(made.file, scriptsOf(QStringLiteral("schema")) + scriptsOf(QStringLiteral("demo")),
                                             QStringLiteral("fuzz"));
        made.owner = embedded::EmbeddedConnection::open(made.file, QStringLiteral("ZELVA"), QStringLiteral("fuzz"));
        made.owner->prepare(QStringLiteral("ALTER ROLE ZELVA_USER IDENTIFIED BY FUZZ1"))->execute();
        for (const QString& row : rowsOf(*made.owner, QStringLiteral("SELECT PASSWORD, SALT FROM SYS.USER$ WHERE PASSWORD IS NOT NULL")))
            made.secrets << row.split(u'|');
        // Each protected column holds a value no input spells, as a hash
        // does, so one that turns up in a read was read.
        for (const QString& row :
             rowsOf(*made.owner, QStringLiteral("SELECT DISTINCT NAME, COLUMN_NAME FROM SYS.COLPROT$"))) {
            const QStringList column = row.split(u'|');
            const QString value = QString::fromLatin1(QUuid::createUuid().toRfc4122().toHex());
            made.owner->prepare(QStringLiteral("UPDATE %1 SET %2 = '%3'").arg(column[0], column[1], value))->execute();
            made.secrets << value;
        }
        made.consulta = embedded::EmbeddedConnection::open(made.file, QStringLiteral("CONSULTA"), QStringLiteral("consulta"));
        made.dictionary = dictionaryOf(*made.owner);
        made.tables = zelva::test::tableDigests(made.owner->handle(), ownRows());
        made.dataVersion = dataVersion(made.owner->handle());
        made.files = QDir(made.dir.path()).entryList(QDir::Files);
        return made;
    }();
    return d;
}

void checkValue(const QVariant& value, const QString& statement)
{
    const QString text = value.typeId() == QMetaType::QByteArray ? QString::fromLatin1(value.toByteArray().toHex())
                                                                 : value.toString();
    if (text.size() < 32)
        return;
    for (const QString& secret : demo().secrets)
        if (text.contains(secret, Qt::CaseInsensitive))
            finding(QStringLiteral("a non-owner session read a password hash or salt, or a protected column"),
                    statement);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    zelva::fuzz::startApplication(argc, argv);
    (void)demo();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Demo& d = demo();
    const QString text = zelva::fuzz::textOf(data, size);
    int steps = 0;
    sqlite3_progress_handler(d.consulta->handle(), 100, stopLongStatements, &steps);
    bool touched = false;
    sqlite3_update_hook(d.consulta->handle(), noteWrite, &touched);
    try {
        auto statement = d.consulta->prepare(text);
        for (const QString& name : statement->parameterNames())
            statement->bind(name, db::BindValue{db::FieldType::Unknown, QStringLiteral("1")});
        statement->execute();
        for (int row = 0; row < 1000 && statement->next(); ++row)
            for (int c = 0; c < statement->columnCount(); ++c)
                checkValue(statement->value(c), text);
    } catch (const Exception&) {
    }
    if (d.consulta->inTransaction())
        d.consulta->rollback();
    sqlite3_progress_handler(d.consulta->handle(), 0, nullptr, nullptr);
    sqlite3_update_hook(d.consulta->handle(), nullptr, nullptr);
    // Nothing the session did reached the file unless it committed.
    const qint64 version = dataVersion(d.owner->handle());
    const bool committed = version != d.dataVersion;
    d.dataVersion = version;
    if (committed && dictionaryOf(*d.owner) != d.dictionary)
        finding(QStringLiteral("a non-owner session changed the dictionary"), text);
    if (committed && touched) {
        const QStringList changed = zelva::test::changedTables(d.tables, zelva::test::tableDigests(d.owner->handle(), ownRows()));
        if (!changed.isEmpty())
            finding(QStringLiteral("a non-owner session changed rows of ") + changed.join(u' '), text);
    }
    QStringList files = QDir(d.dir.path()).entryList(QDir::Files);
    files.removeAll(QStringLiteral("demo.db-wal"));
    files.removeAll(QStringLiteral("demo.db-shm"));
    QStringList expected = d.files;
    expected.removeAll(QStringLiteral("demo.db-wal"));
    expected.removeAll(QStringLiteral("demo.db-shm"));
    if (files != expected)
        finding(QStringLiteral("a non-owner session wrote a file: ") + files.join(u' '), text);
    return 0;
}
