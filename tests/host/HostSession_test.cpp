/*
 * Tests how the host finds its settings, builds a database from the scripts and opens a user's
 * session on it. Most tests work on a file in a temporary folder, through createDatabase alone or
 * through HostSession, which builds the file when it is missing, puts the role in force and sets
 * the company. The role's password comes either from a setting or from the .funcao file beside the
 * database, and several tests turn on which of the two is there. The environment is shared by the
 * whole process, so a variable is set inside a scope that ends with the case.
 */
#include "host/HostSession.h"

#include <gtest/gtest.h>

#include <optional>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/core/Settings.h"
#include "platform/database/Query.h"
#include "support/EnvScope.h"
#include "support/ErrorText.h"
#include "support/RawSqlite.h"
#include "support/TestDatabase.h"

namespace zelva::host {
using zelva::test::errorOf;

namespace {

const QString kScripts = QStringLiteral(ZELVA_SOURCE_DIR "/db");

// An ASSERT here leaves this helper and not the test that called it. The text reaches the disk
// when f is destroyed at the end.
void writeFile(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// Runs a query and returns its first column as text, in the order of the rows; no rows give an
// empty list.
QStringList column(db::Connection& session, const QString& sql)
{
    auto statement = session.prepare(sql);
    statement->execute();
    QStringList values;
    while (statement->next())
        values.append(statement->value(0).toString());
    return values;
}

TEST(HostSession, ScriptsRunSchemaFirstThenDemoInFileNameOrder)
{
    QTemporaryDir dir;
    // The names are written out of order, with a text file among them: the result must be sorted
    // within each folder, put schema before demo and leave leia.txt out.
    for (const char* name : {"schema/20_b.sql", "schema/10_a.sql", "demo/05_x.sql", "schema/leia.txt"})
        writeFile(dir.filePath(name), "");
    EXPECT_EQ(creationScripts(dir.path()),
              QStringList({dir.filePath("schema/10_a.sql"), dir.filePath("schema/20_b.sql"),
                           dir.filePath("demo/05_x.sql")}));

    QTemporaryDir empty;
    // A folder with no scripts is an error that names schema/, not an empty list that would build
    // an empty database.
    EXPECT_TRUE(errorOf([&] { (void)creationScripts(empty.path()); }).contains("schema/"));
}

TEST(HostSession, SettingsComeFromOptionsThenDefaults)
{
    CommonOptions options;
    options.database = "rel/zelva.db";
    options.user = "consulta";
    options.empresa = 2;
    const SessionSettings s = resolveSessionSettings(options);
    // A relative path is resolved against the current folder, so the session does not depend on a
    // later change of it.
    EXPECT_EQ(s.databaseFile, QDir::current().absoluteFilePath("rel/zelva.db"));
    // User names are put in upper case, so "consulta" becomes "CONSULTA".
    EXPECT_EQ(s.user, "CONSULTA");
    EXPECT_EQ(s.empresa, 2);
    // No option gave the scripts folder, so this is the default one.
    EXPECT_EQ(s.scriptsDir, QDir(kScripts).absolutePath());
}

TEST(HostSession, BuildsTheDemoDatabaseWithTheInstallationsRolePassword)
{
    QTemporaryDir dir;
    // The folder novo does not exist yet; createDatabase has to make it.
    const QString file = dir.filePath("novo/zelva.db");
    {
        // The setting lasts for the build alone. The logins below run without it and prove that
        // the password is in the database itself.
        test::EnvScope setting("ZELVA_DATABASE_ROLE_PASSWORD", "ROLE0TESTE1");
        createDatabase(file, kScripts, "dono");
    }
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_FALSE(QFileInfo::exists(file + ".criando"));
    // The password came from the setting, so the host has none of its own to keep beside the file.
    EXPECT_FALSE(QFileInfo::exists(file + ".funcao"));

    auto demo = embedded::EmbeddedConnection::open(file, "DEMO", "demo");
    EXPECT_EQ(column(*demo, "select CNPJ from ZELVA_FIS.EMPRESA order by CODIGO_EMPRESA"),
              QStringList({"11.222.333/0001-81", "44.555.666/0001-81", "77.888.999/0001-81", "55.666.777/0001-81",
                           "22.333.444/0001-81"}));
    // The package turns a server error code into the message the user reads, which also shows that
    // the packages were compiled and the demo user may call them.
    EXPECT_EQ(column(*demo, "select ZELVA.pkg_erro.MENSAGEM_PKG('ORA-00001: unique constraint') m from dual"),
              QStringList({QString::fromUtf8("Registro já cadastrado.")}));
    // The role works with the installation's password, and only with it.
    EXPECT_NO_THROW(demo->prepare("SET ROLE ZELVA_USER IDENTIFIED BY ROLE0TESTE1")->execute());
    EXPECT_ANY_THROW(demo->prepare("SET ROLE ZELVA_USER IDENTIFIED BY OUTRA")->execute());

    // CONSULTA was never granted it: the right password gives him nothing.
    auto consulta = embedded::EmbeddedConnection::open(file, "CONSULTA", "consulta");
    EXPECT_EQ(column(*consulta, "SELECT NVL(zelva.pkg_zelva.get_NO_INSERT,0) NO_INSERT from DUAL"),
              QStringList({"1"}));
    // The error differs from that of a wrong password: ORA-01924 says the role was not granted,
    // whatever password is given.
    EXPECT_TRUE(errorOf([&] { consulta->prepare("SET ROLE ZELVA_USER IDENTIFIED BY ROLE0TESTE1")->execute(); })
                    .startsWith("ORA-01924"));
    // The third argument of createDatabase is the password of the owner, ZELVA.
    EXPECT_NO_THROW((void)embedded::EmbeddedConnection::open(file, "ZELVA", "dono"));
}

// Without the setting no password is built in: the host draws one for the
// file, keeps it beside it for its owner alone, and puts the role in force
// with it for the users granted the role, and for them only.
TEST(HostSession, WithoutTheSettingTheRoleHasAPasswordOnlyTheHostKnows)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("zelva.db");
    {
        // The file is missing, so the constructor builds it, draws the password and enables the
        // role. The block closes the session before the files are looked at.
        HostSession demo(SessionSettings{file, kScripts, "DEMO", 1}, "demo");
        EXPECT_EQ(demo.connection().state().enabledRoles, QStringList{"ZELVA_USER"});
    }
    const QFileInfo kept(file + ".funcao");
    ASSERT_TRUE(kept.exists());
    // The mask keeps the read and write bits of group and others, and none may be left: mode 0600
    // passes, 0640 would leave ReadGroup.
    EXPECT_EQ(kept.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
    QFile in(kept.filePath());
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray password = in.readAll();
    // The file holds the password and nothing else; a line break at its end would make 31 bytes.
    EXPECT_EQ(password.size(), 30);

    auto demo = embedded::EmbeddedConnection::open(file, "DEMO", "demo");
    for (const char* guess : {"ZELVAUSERROLE0000000000000001", "ZELVA", "DEMO"})
        EXPECT_TRUE(errorOf([&] { demo->prepare(QStringLiteral("SET ROLE ZELVA_USER IDENTIFIED BY ") + guess)->execute(); })
                        .startsWith("ORA-01979"))
            << guess;

    HostSession consulta(SessionSettings{file, kScripts, "CONSULTA", 1}, "consulta");
    EXPECT_FALSE(consulta.connection().state().enabledRoles.contains("ZELVA_USER"));
    // The statement sets the column to itself, so it would change no data even if it were allowed.
    // It must be refused for lack of privilege.
    EXPECT_TRUE(errorOf([&] { (void)column(consulta.connection(), "UPDATE ZELVA_FIN.BANCO SET NOME = NOME"); })
                    .startsWith("ORA-01031"));
}

// A database copied without the file that keeps its role's password tells
// the clerk which file to copy with it, by its whole name, or which setting
// to give; with the file copied too, it opens.
TEST(HostSession, ACopyWithoutItsRoleFileSaysWhatToCopy)
{
    QTemporaryDir dir;
    const QString original = dir.filePath("zelva.db");
    test::copyHostDemoDatabase(original);
    const QString copy = dir.filePath("copia/zelva.db");
    QDir().mkpath(dir.filePath("copia"));
    // The .funcao file is left behind on purpose at this point.
    ASSERT_TRUE(QFile::copy(original, copy));

    const QString error = errorOf([&] { HostSession copied(SessionSettings{copy, kScripts, "DEMO", 1}, "demo"); });
    // The message names the file expected beside the copy, not the one beside the original.
    EXPECT_EQ(error, "A função ZELVA_USER não pode ser habilitada: a instalação não tem a sua senha. Copie o arquivo "
                         + copy + ".funcao junto com o banco de dados, ou informe a senha na configuração "
                                  "[database] role_password.");

    // The same settings now succeed, so the missing file was the whole cause.
    ASSERT_TRUE(QFile::copy(original + ".funcao", copy + ".funcao"));
    HostSession copied(SessionSettings{copy, kScripts, "DEMO", 1}, "demo");
    EXPECT_EQ(copied.connection().state().enabledRoles, QStringList{"ZELVA_USER"});
}

TEST(HostSession, AFailedBuildLeavesNoFile)
{
    struct Case {
        const char* why;
        QString scripts;
        const char* rolePassword;  // the setting; nullptr: unset
    } cases[] = {
        {"role password not a plain word", kScripts, "minúscula e espaço"},
        {"role password starting with a digit", kScripts, "1ROLE"},
        {"script fails", QString(), nullptr},
    };
    QTemporaryDir broken;
    // The first statement works and the second names a table that does not exist, so the build
    // fails halfway, with something already written.
    writeFile(broken.filePath("schema/10_x.sql"),
              "CREATE TABLE ZELVA.X (A NUMBER);\nINSERT INTO ZELVA.Y VALUES (1);\n");
    // Filled in here because the folder's path is known at run time only, after the table of
    // cases.
    cases[2].scripts = broken.path();
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString file = dir.filePath("zelva.db");
        // Optional, so the variable is set just for the cases that have a password; it ends with
        // each pass and does not reach the next case.
        std::optional<test::EnvScope> setting;
        if (c.rolePassword)
            setting.emplace("ZELVA_DATABASE_ROLE_PASSWORD", c.rolePassword);
        EXPECT_ANY_THROW(createDatabase(file, c.scripts, "dono")) << c.why;
        // An empty list covers the database and any working or password file beside it.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList()) << c.why;
    }
}

TEST(HostSession, OpensCreatingWhenMissingAndSetsTheCompany)
{
    QTemporaryDir dir;
    // Company 2 is asked for because 1 is what a session without a choice gets, and would prove
    // nothing.
    SessionSettings settings{dir.filePath("zelva.db"), kScripts, "DEMO", 2};
    {
        HostSession session(settings, "demo");
        EXPECT_TRUE(session.created());
        TQuery q(session.database());
        q.SQL.Add("select ZELVA.PKG_ZELVA.Get_Empresa EMPRESA, USER U from dual");
        q.Open();
        EXPECT_EQ(q.FieldByName("EMPRESA").AsInteger(), 2);
        EXPECT_EQ(q.FieldByName("U").AsString(), "DEMO");
    }
    // Same settings, but the file exists now: the session must open it and not build it again.
    HostSession again(settings, "demo");
    EXPECT_FALSE(again.created());

    const QString error = errorOf([&] { HostSession wrong(settings, "errada"); });
    EXPECT_TRUE(error.contains("ORA-01017")) << error.toStdString();
    // The password that was typed must not appear in the error, which may be shown or logged.
    EXPECT_FALSE(error.contains("errada")) << error.toStdString();
}

// As scripts/demo runs the host on its own copy: a file made for another
// db/schema is rebuilt when it is the one the setting names, in whatever
// spelling, and any other is refused and left as it was.
TEST(HostSession, RebuildsAStaleFileOnlyWhenItIsTheOneNamed)
{
    struct Case {
        const char* why;
        const char* named;  // relative to the folder; nullptr: the setting is unset
        bool rebuilt;
    };
    const Case cases[] = {
        {"nothing named", nullptr, false},
        {"another file named", "outro.db", false},
        {"a missing file named", "falta.db", false},
        {"the file named", "zelva.db", true},
        {"the file named in another spelling", "./zelva.db", true},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString file = dir.filePath("zelva.db");
        {
            const test::TestDatabase old(QStringLiteral("CREATE TABLE ZELVA.VELHA (ID NUMBER(9));"), true);
            test::rawSqlite(old.file(), "PRAGMA wal_checkpoint(TRUNCATE)");  // the table into the file copied
            // A file copy takes the main file alone, not the write-ahead log, so the checkpoint
            // has to come first or the table would be missing from both copies.
            ASSERT_TRUE(QFile::copy(old.file(), file)) << c.why;
            ASSERT_TRUE(QFile::copy(old.file(), dir.filePath("outro.db"))) << c.why;
        }
        // Marks this copy as built for another schema. outro.db was copied before and stays
        // current.
        test::rawSqlite(file, "PRAGMA user_version = 0");
        std::optional<test::EnvScope> setting;
        // For "./zelva.db" the path keeps the extra "./" and differs from file as text while it
        // leads to the same file, so comparing the two strings would not be enough.
        if (c.named)
            setting.emplace("ZELVA_DATABASE_REBUILD_STALE", dir.filePath(c.named).toUtf8());

        const SessionSettings settings{file, kScripts, "DEMO", 1};
        if (c.rebuilt) {
            HostSession session(settings, "demo");
            EXPECT_TRUE(session.created()) << c.why;
        } else {
            const QString error = errorOf([&] { HostSession session(settings, "demo"); });
            EXPECT_TRUE(error.startsWith("O banco de dados " + file + " foi criado")) << c.why << ": " << error.toStdString();
        }
        EXPECT_EQ(embedded::EmbeddedConnection::hasCurrentSchema(file), c.rebuilt) << c.why;
        // VELHA exists in the old file alone: 1 means the file was left as it was, 0 that it was
        // built anew. The % accepts whatever stands before the name in the catalogue.
        EXPECT_EQ(test::rawSqlite(file, "SELECT COUNT(*) FROM sqlite_master WHERE name LIKE '%VELHA'").toInt(),
                  c.rebuilt ? 0 : 1)
            << c.why;
        // The neighbour must survive in every case, including the one where the setting names it.
        EXPECT_TRUE(embedded::EmbeddedConnection::hasCurrentSchema(dir.filePath("outro.db"))) << c.why;
    }
}

}  // namespace
}  // namespace zelva::host
