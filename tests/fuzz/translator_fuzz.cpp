// The tokenizer and the translator on any text: the tokens put together
// give the text back, and a translation either refuses with EDatabaseError
// or gives statements SQLite reads one at a time (each prepares, or SQLite
// refuses it with its own message; nothing follows it in its text).

#include <QDir>
#include <QTemporaryDir>

#include <sqlite3.h>

#include "FuzzSupport.h"
#include "platform/core/Errors.h"
#include "platform/database/SqlTokenizer.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/embedded/PackageRegistry.h"
#include "platform/embedded/Translator.h"

namespace {

using namespace zelva;
using zelva::fuzz::finding;

// A database of db/schema, for SQLite to see the system's tables and the
// engine's functions while it prepares.
embedded::EmbeddedConnection& schemaDatabase()
{
    static QTemporaryDir dir;
    static std::unique_ptr<embedded::EmbeddedConnection> connection = [] {
        QStringList scripts;
        const QDir schema(QStringLiteral(ZELVA_SOURCE_DIR "/db/schema"));
        for (const QString& name : schema.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
            scripts << schema.absoluteFilePath(name);
        const QString file = dir.filePath(QStringLiteral("schema.db"));
        embedded::EmbeddedConnection::create(file, scripts, QStringLiteral("fuzz"));
        return embedded::EmbeddedConnection::open(file, QStringLiteral("ZELVA"), QStringLiteral("fuzz"));
    }();
    return *connection;
}

void checkTokens(const QString& text)
{
    std::vector<db::Token> tokens;
    try {
        tokens = db::tokenize(text);
    } catch (const EDatabaseError&) {
        return;
    }
    QString joined;
    qsizetype at = 0;
    for (const db::Token& t : tokens) {
        if (t.begin != at || t.length <= 0)
            finding(QStringLiteral("tokens leave a gap or overlap"), text);
        joined += QStringView(text).mid(t.begin, t.length);
        at = t.begin + t.length;
    }
    if (joined != text)
        finding(QStringLiteral("tokens do not give the text back"), text);
}

void checkPrepares(const QString& sqliteSql, const QString& oracle)
{
    if (sqliteSql.isEmpty())
        return;
    sqlite3* db = schemaDatabase().handle();
    const QByteArray utf8 = sqliteSql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &stmt, &tail) != SQLITE_OK)
        return;  // SQLite refuses it with its own message
    sqlite3_finalize(stmt);
    sqlite3_stmt* next = nullptr;
    if (tail && sqlite3_prepare_v2(db, tail, -1, &next, nullptr) == SQLITE_OK && next) {
        sqlite3_finalize(next);
        finding(QStringLiteral("a translation holds a second statement"), oracle + QStringLiteral("\n=> ") + sqliteSql);
    }
}

void checkSteps(const std::vector<embedded::BlockStep>& steps, const QString& oracle)
{
    for (const embedded::BlockStep& step : steps) {
        checkPrepares(step.sql, oracle);
        checkSteps(step.body, oracle);
        checkSteps(step.handler, oracle);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    zelva::fuzz::startApplication(argc, argv);
    (void)schemaDatabase();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = zelva::fuzz::textOf(data, size);
    checkTokens(text);
    embedded::Translation t;
    try {
        t = embedded::translate(text, embedded::PackageRegistry::instance().catalog());
    } catch (const EDatabaseError&) {
        return 0;
    }
    checkPrepares(t.replaces, text);
    checkPrepares(t.sql, text);
    checkSteps(t.steps, text);
    return 0;
}
