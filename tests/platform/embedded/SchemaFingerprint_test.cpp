/*
 * Checks the number that ties a database file to the schema scripts it was made from. The first
 * test recomputes it from the sources and compares it with the built value. The others follow it
 * into the file's user_version: create stores it there, and a file with another number must be
 * refused and left unchanged.
 */
#include "platform/embedded/SchemaFingerprint.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/embedded/EmbeddedConnection.h"
#include "support/ErrorText.h"
#include "support/RawSqlite.h"
#include "support/SourceScripts.h"
#include "support/TestDatabase.h"

namespace zelva::embedded {
namespace {

using zelva::test::errorOf;
using zelva::test::rawSqlite;
using zelva::test::sourceScripts;
using zelva::test::TestDatabase;

// A failed ASSERT returns from this helper alone. The file is closed when f goes out of scope,
// before create reads it.
void writeFile(const QString& path, const QByteArray& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// The build's value against the scripts as they are now: a header computed
// once and left behind by a schema change fails here.
TEST(SchemaFingerprint, IsTheHashOfTheSchemaScriptsInFileNameOrder)
{
    QFile rules(QStringLiteral(ZELVA_SOURCE_DIR "/cmake/SchemaFingerprint.cmake"));
    ASSERT_TRUE(rules.open(QIODevice::ReadOnly));
    const auto revision = QRegularExpression(QStringLiteral("set\\(ZELVA_TABLE_MAKING_REVISION (\\d+)\\)"))
                              .match(QString::fromUtf8(rules.readAll()));
    ASSERT_TRUE(revision.hasMatch());
    QByteArray bytes = "table-making revision " + revision.captured(1).toLatin1() + '\n';
    // The scripts are joined without separators after the revision line, so a change in their
    // order alone changes the hash.
    for (const QString& script : sourceScripts(QStringLiteral("db/schema"))) {
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << script.toStdString();
        bytes += f.readAll();
    }
    const QByteArray hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    // The first four bytes, highest first. Each goes through quint8 because a plain char may be
    // signed, and 0x8a would then widen to 0xffffff8a and spoil the other bytes.
    const quint32 head = quint32(quint8(hash[0])) << 24 | quint32(quint8(hash[1])) << 16
                         | quint32(quint8(hash[2])) << 8 | quint32(quint8(hash[3]));
    // Dropping the top bit keeps the value within a non-negative int: a head of 0x8a010203 becomes
    // 0x0a010203.
    EXPECT_EQ(builtSchemaFingerprint(), int(head & 0x7fffffff));
    // SQLite gives 0 for a user_version never set, so a fingerprint of 0 would make an unmarked
    // file look current.
    EXPECT_NE(builtSchemaFingerprint(), 0);
}

TEST(SchemaFingerprint, AFileCreatedFromTheSchemaAndMoreOpens)
{
    QTemporaryDir dir;
    const QString extra = dir.filePath(QStringLiteral("99_extra.sql"));
    writeFile(extra, "CREATE TABLE ZELVA.EXTRA (ID NUMBER(9));\nINSERT INTO ZELVA.EXTRA (ID) VALUES (7);\n");
    const QString file = dir.filePath(QStringLiteral("novo.db"));
    EmbeddedConnection::create(file, sourceScripts(QStringLiteral("db/schema")) << extra, QStringLiteral("dono"));

    // The extra script adds a table and a row but must leave the fingerprint as it is.
    EXPECT_EQ(rawSqlite(file, "PRAGMA user_version").toInt(), builtSchemaFingerprint());
    EXPECT_TRUE(EmbeddedConnection::hasCurrentSchema(file));
    auto owner = EmbeddedConnection::open(file, QStringLiteral("ZELVA"), QStringLiteral("dono"));
    auto read = owner->prepare(QStringLiteral("SELECT ID FROM ZELVA.EXTRA"));
    read->execute();
    ASSERT_TRUE(read->next());
    EXPECT_EQ(read->value(0).toInt(), 7);
}

TEST(SchemaFingerprint, AStaleFileIsRefusedNamingItAndLeftAsItWas)
{
    struct Case {
        const char* why;
        int stored;
    };
    const Case cases[] = {
        {"made before files carried a fingerprint", 0},
        {"made for other scripts", builtSchemaFingerprint() ^ 1},
    };
    for (const Case& c : cases) {
        TestDatabase db;
        const QString file = db.file();
        const std::string set = "PRAGMA user_version = " + std::to_string(c.stored);
        rawSqlite(file, set.c_str());

        EXPECT_FALSE(EmbeddedConnection::hasCurrentSchema(file)) << c.why;
        // Both names must get the same refusal, so a login error cannot take its place.
        for (const char* user : {"ZELVA", "NINGUEM"}) {
            const QString error = errorOf([&] {
                (void)EmbeddedConnection::open(file, QString::fromLatin1(user),
                                               QString::fromLatin1(TestDatabase::kOwnerPassword));
            });
            EXPECT_TRUE(error.startsWith(QStringLiteral("O banco de dados ") + file + QStringLiteral(" foi criado")))
                << c.why << " / " << user << ": " << error.toStdString();
            EXPECT_TRUE(error.contains(QStringLiteral("db/schema e db/demo"))) << c.why << ": " << error.toStdString();
            EXPECT_TRUE(error.contains(QStringLiteral("scripts/demo"))) << c.why << ": " << error.toStdString();
        }
        // A refused open must not store the current number, or the next open would accept the old
        // tables.
        EXPECT_EQ(rawSqlite(file, "PRAGMA user_version").toInt(), c.stored) << c.why;
    }
}

}  // namespace
}  // namespace zelva::embedded
