/*
 * Checks the data module's design-time connection parameters, its choice of translation language,
 * the reading of the default company and the steps taken as its database connects. The first tests
 * only construct the module, with environment variables set beforehand where a value comes from
 * there. The fixture tests swap the parameters for those of a test database, open it and read the
 * role, number format and company back from the embedded session's state. PegaEmpresa is asked as
 * well, to show that the free look-ups see the same company as that session.
 */
#include "frame/DataModuleLibrary.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "frame/DatabaseRoutines.h"
#include "platform/core/Errors.h"
#include "platform/core/Settings.h"
#include "support/EnvScope.h"
#include "support/TestDatabase.h"

namespace zelva {
namespace {

using test::EnvScope;

TEST(DataModuleLibrary, DesignTimeParameters)
{
    // The variables must be in place before dm is built: the parameters are read straight after
    // construction, with no Open in between.
    EnvScope server("ZELVA_DEVELOPMENT_SERVER", "servidor-dev");
    EnvScope user("ZELVA_DEVELOPMENT_USER", "USUARIO_DEV");
    EnvScope password("ZELVA_DEVELOPMENT_PASSWORD", "senha-dev");
    TDataModule_Library dm;
    const TStrings& p = dm.Database1.Params;
    struct Case {
        const char* name;
        const char* value;
    };
    const Case cases[] = {
        {"SERVER NAME", "servidor-dev"}, {"USER NAME", "USUARIO_DEV"}, {"PASSWORD", "senha-dev"},
        {"NET PROTOCOL", "TNS"}, {"SQLPASSTHRU MODE", "SHARED AUTOCOMMIT"}, {"SCHEMA CACHE DIR", ""},
        {"BLOB SIZE", "8192"}, {"DEFAULT COMPANY", "1"}, {"LANGDRIVER", "BLLT1PT0"},
    };
    // Presence is checked apart from the value, since an empty expected value, as for SCHEMA CACHE
    // DIR, says little about whether the line is there.
    for (const Case& c : cases) {
        EXPECT_GE(p.IndexOfName(QString::fromUtf8(c.name)), 0) << c.name;
        EXPECT_EQ(p.Values(QString::fromUtf8(c.name)), QString::fromUtf8(c.value)) << c.name;
    }
    // The table names nine of the 21 parameters; the count catches a line added or dropped among
    // the others.
    EXPECT_EQ(p.Count(), 21);
    EXPECT_EQ(dm.Database1.DatabaseName(), QStringLiteral("Data_Base"));
    EXPECT_EQ(TDatabase::FindDatabase(QStringLiteral("data_base")), &dm.Database1);
    EXPECT_EQ(dm.Database1.DriverName, QStringLiteral("ORACLE"));
    EXPECT_FALSE(dm.Database1.LoginPrompt);
    EXPECT_EQ(dm.siLangDispatcher_Main.LangNames(),
              (QStringList{QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")}));
    EXPECT_EQ(dm.siLangDispatcher_Main.ActiveLanguage(), 1);
}

TEST(DataModuleLibrary, NoTranslationFileLeavesTheLocalizerInactive)
{
    // A precondition, not a check of the module: with a translation file in this folder the
    // expectations below would not apply.
    ASSERT_FALSE(QFile::exists(TDataModule_Library::PastaExecutavel() + QStringLiteral("/traducaodevexpress.ini")));
    TDataModule_Library dm;
    EXPECT_FALSE(dm.cxLocalizer.Active);
    EXPECT_EQ(dm.cxLocalizer.Translate(QStringLiteral("sdxOK"), QStringLiteral("OK")), QStringLiteral("OK"));
}

TEST(DataModuleLibrary, TranslationFileSelectsTheSecondLanguage)
{
    struct Case {
        const char* name;
        QByteArray content;
        int index;
        const char* text;
    };
    // The index counts from zero and the second section is chosen when there is one: of Inglês,
    // Português and Espanhol that is 1, hence Confirma. A file with a single section falls back to
    // 0.
    const Case cases[] = {
        {"three languages", "[Inglês]\nsdxOK=OK\n[Português]\nsdxOK=Confirma\n[Espanhol]\nsdxOK=Acepta\n", 1, "Confirma"},
        {"one language", "[Português]\nsdxOK=Confirma\n", 0, "Confirma"},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("traducaodevexpress.ini"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.content);
        // Closed before the module reads the path, so that buffered bytes are on disk by then.
        f.close();
        TDataModule_Library dm;
        dm.CarregaTraducoes(path);
        EXPECT_TRUE(dm.cxLocalizer.Active) << c.name;
        EXPECT_EQ(dm.cxLocalizer.LanguageIndex(), c.index) << c.name;
        EXPECT_EQ(dm.cxLocalizer.Translate(QStringLiteral("sdxOK"), QStringLiteral("OK")), QString::fromUtf8(c.text))
            << c.name;
    }
}

TEST(DataModuleLibrary, EmpresaPadrao)
{
    struct Case {
        const char* value;
        double company;
    };
    // Point and comma both serve as the decimal sign and blanks around the number are dropped, so
    // "1,5" gives 1.5 and " 3 " gives 3. Text that is not one whole finite number gives company 1:
    // "1.000,5" has two separators and "2x" a letter left over.
    const Case cases[] = {
        {"2", 2}, {"2.0", 2}, {"2,0", 2}, {" 3 ", 3}, {"1,5", 1.5},
        {"", 1}, {"abc", 1}, {"1.000,5", 1}, {"2x", 1}, {"inf", 1}, {"nan", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EmpresaPadrao(QString::fromUtf8(c.value)), c.company) << "[" << c.value << "]";
}

// A data module that opens a session of its own on a test database, as a
// screen with its own connection does.
class OwnConnection : public ::testing::Test {
protected:
    void open(TDataModule_Library& dm, const char* company)
    {
        TStrings& p = dm.Database1.Params;
        // Drops the design-time parameters, so that a null company leaves no DEFAULT COMPANY line
        // at all instead of the design-time 1.
        p.Clear();
        p.Add(QStringLiteral("SERVER NAME=") + tdb.file());
        p.Add(QStringLiteral("USER NAME=ZELVA"));
        p.Add(QStringLiteral("PASSWORD=") + QString::fromLatin1(test::TestDatabase::kOwnerPassword));
        if (company)
            p.Add(QStringLiteral("DEFAULT COMPANY=") + QString::fromUtf8(company));
        // The role, number format and company are set in the course of this call, so a failure in
        // them comes out of open() as an exception.
        dm.Database1.Open();
    }
    // The test database's role has the installation's password as the build
    // read it, which the data module reads again as it connects.
    test::TestDatabase tdb;
};

TEST_F(OwnConnection, AfterConnectSetsRoleNlsAndCompany)
{
    struct Case {
        const char* company;  // nullptr: no DEFAULT COMPANY line
        int expected;
    };
    const Case cases[] = {{nullptr, 1}, {"abc", 1}, {"", 1}, {"2", 2}, {"2,0", 2}};
    for (const Case& c : cases) {
        TDataModule_Library dm;
        open(dm, c.company);
        // Casting to a reference throws std::bad_cast for another kind of session, where a pointer
        // cast would yield null.
        auto& session = dynamic_cast<embedded::EmbeddedConnection&>(dm.Database1.Session());
        EXPECT_TRUE(session.state().enabledRoles.contains(QStringLiteral("ZELVA_USER"), Qt::CaseInsensitive))
            << (c.company ? c.company : "(absent)");
        // SET_NLS_PARAMETERS gives the session the Brazilian number format.
        EXPECT_EQ(session.state().nlsNumericCharacters, QStringLiteral(",.")) << (c.company ? c.company : "(absent)");
        EXPECT_EQ(session.state().company, c.expected) << (c.company ? c.company : "(absent)");
        EXPECT_EQ(PegaEmpresa(), c.expected) << (c.company ? c.company : "(absent)");
    }
}

TEST_F(OwnConnection, AFailingRoleStopsTheRest)
{
    // The fixture has already made tdb, so its role keeps the right password and only the module's
    // later reading of it is wrong.
    EnvScope wrong("ZELVA_DATABASE_ROLE_PASSWORD", "OUTRASENHA");
    TDataModule_Library dm;
    try {
        open(dm, "2");
        ADD_FAILURE() << "no error";
    } catch (const EDatabaseError& e) {
        EXPECT_FALSE(QString::fromUtf8(e.what()).contains(QStringLiteral("OUTRASENHA"))) << e.what();
    }
    // Whether the connection survives the failure is left open. If it does, the session must still
    // have its starting values, the point as decimal sign and company 1 instead of the 2 asked
    // for, because the role comes before both.
    if (dm.Database1.Connected()) {
        auto& session = dynamic_cast<embedded::EmbeddedConnection&>(dm.Database1.Session());
        EXPECT_EQ(session.state().nlsNumericCharacters, QStringLiteral(".,"));
        EXPECT_EQ(session.state().company, 1);
    }
}

TEST_F(OwnConnection, RolePasswordMustBeLettersAndDigits)
{
    EnvScope wrong("ZELVA_DATABASE_ROLE_PASSWORD", "X; DROP TABLE Y");
    TDataModule_Library dm;
    EXPECT_THROW(open(dm, "2"), EDatabaseError);
}

TEST_F(OwnConnection, SetEmpresa)
{
    TDataModule_Library dm;
    open(dm, nullptr);
    // Opened without a company the session starts at 1, so reading 3 afterwards shows that the
    // call reached it.
    dm.SetEmpresa(3);
    EXPECT_EQ(PegaEmpresa(), 3);
}

}  // namespace
}  // namespace zelva
