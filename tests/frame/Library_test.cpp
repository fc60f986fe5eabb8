/*
 * Tests the life of the library from InicializaBiblioteca through DBSync and MostraFormulario to
 * LibExit and DescarregaBiblioteca. The host hands over its settings as rows of ZELVA_SESSION
 * whose names start with *BDE*; DBSync turns them into the parameters of Database1, sets the
 * language, adopts the host's connection and removes the rows. The tests share global objects such
 * as Application, F_Erro and DataModule_Library, which the fixture creates and releases around
 * each test. Dialogs are answered by a scripted responder that is verified after the unload.
 */
#include "frame/Library.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QPlainTextEdit>
#include <QPointer>

#include "frame/DataModuleLibrary.h"
#include "frame/U_Erro.h"
#include "platform/core/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/TestDatabase.h"

namespace zelva {
namespace {

// Runs a statement without parameters or results; a database error leaves as an exception.
void exec(db::Connection& connection, const QString& sql)
{
    connection.prepare(sql)->execute();
}

// One ZELVA_SESSION row: n_value gives the position among the parameters and c_value the text.
struct Row {
    const char* name;
    int n_value;
    const char* c_value;
};

// Plays the part of the host. Rows are inserted in the order given, which may differ from the
// order of n_value.
void handOver(db::Connection& connection, std::initializer_list<Row> rows)
{
    for (const Row& r : rows) {
        auto s = connection.prepare(
            QStringLiteral("insert into ZELVA.ZELVA_SESSION (NAME, N_VALUE, C_VALUE) values (:NAME, :N_VALUE, :C_VALUE)"));
        s->bind(QStringLiteral("NAME"), {db::FieldType::String, QString::fromUtf8(r.name)});
        s->bind(QStringLiteral("N_VALUE"), {db::FieldType::Integer, qint64(r.n_value)});
        s->bind(QStringLiteral("C_VALUE"), {db::FieldType::String, QString::fromUtf8(r.c_value)});
        s->execute();
    }
}

qint64 count(db::Connection& connection, const QString& sql)
{
    auto s = connection.prepare(sql);
    s->execute();
    // EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
    // function that returns one.
    EXPECT_TRUE(s->next()) << sql.toStdString();
    return s->value(0).toLongLong();
}

class Library : public ::testing::Test {
protected:
    void SetUp() override
    {
        InicializaBiblioteca();
        // The tests use these globals without checking them, so a failed start has to stop the
        // test here.
        ASSERT_NE(Application, nullptr);
        ASSERT_NE(F_Erro, nullptr);
        ASSERT_NE(DataModule_Library, nullptr);
    }
    void TearDown() override
    {
        // A test may have called LibExit itself, which sets DataModule_Library to null; it is then
        // not called again.
        if (DataModule_Library)
            LibExit();
        DescarregaBiblioteca();
        // Verified after the unload, so a dialog raised while the library shuts down is covered as
        // well.
        EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
    }
    TDatabase& database() { return DataModule_Library->Database1; }
    int language() { return DataModule_Library->siLangDispatcher_Main.ActiveLanguage(); }

    // Declared first and so destroyed last: the connection outlives the responder and its scope.
    test::TestDatabase tdb;
    ScriptedResponder responder;
    DialogResponderScope scope{responder};
};

// The parameter order comes from N_VALUE, not from insertion: PASSWORD is inserted first but has
// number 3 and ends up third. The marker is removed wherever it occurs in a name, so *BDE*X*BDE*Y
// becomes XY. LANGUAGE also stays in the list as an ordinary line.
TEST_F(Library, DBSyncBuildsTheParameterLinesInOrder)
{
    handOver(tdb.connection(), {
                                   {"*BDE*PASSWORD", 3, "segredo"},
                                   {"*BDE*USER NAME", 1, "DEMO"},
                                   {"*BDE*SERVER NAME", 2, "data/zelva.db"},
                                   {"*BDE*X*BDE*Y", 4, "dois"},
                                   {"*BDE*LANGUAGE", 5, "2"},
                                   {"*BDE*USER NAME", 6, "OUTRO"},
                                   {"OUTRO PROGRAMA", 7, "fica"},
                               });
    DBSync(&tdb.connection());
    EXPECT_EQ(database().Params.Lines(),
              (QStringList{QStringLiteral("USER NAME=DEMO"), QStringLiteral("SERVER NAME=data/zelva.db"),
                           QStringLiteral("PASSWORD=segredo"), QStringLiteral("XY=dois"), QStringLiteral("LANGUAGE=2"),
                           QStringLiteral("USER NAME=OUTRO")}));
    // Both lines of a repeated name stay; a look-up finds the first.
    EXPECT_EQ(database().Params.Values(QStringLiteral("USER NAME")), QStringLiteral("DEMO"));
    EXPECT_EQ(language(), 2);
    EXPECT_EQ(database().Handle(), &tdb.connection());
    // The library's rows are gone; another program's stay.
    EXPECT_EQ(count(tdb.connection(), QStringLiteral("select count(*) from ZELVA.ZELVA_SESSION where name like '*BDE*%'")), 0);
    // The one row left is OUTRO PROGRAMA, whose name lacks the marker.
    EXPECT_EQ(count(tdb.connection(), QStringLiteral("select count(*) from ZELVA.ZELVA_SESSION")), 1);
}

// A missing, empty or non-integer value gives language 1. '2.5' is not cut down to 2.
TEST_F(Library, DBSyncLanguage)
{
    struct Case {
        const char* name;
        const char* value;  // nullptr: no LANGUAGE row
        int language;
    };
    const Case cases[] = {
        {"absent", nullptr, 1}, {"empty", "", 1}, {"not a number", "abc", 1}, {"decimal", "2.5", 1},
        {"Spanish", "2", 2},    {"English", "3", 3},
    };
    for (const Case& c : cases) {
        // Each round starts from language 2, so a result of 1 shows that DBSync set the default
        // and did not merely leave the language as it was.
        DataModule_Library->siLangDispatcher_Main.SetActiveLanguage(2);
        handOver(tdb.connection(), {{"*BDE*USER NAME", 1, "DEMO"}});
        if (c.value)
            handOver(tdb.connection(), {{"*BDE*LANGUAGE", 2, c.value}});
        DBSync(&tdb.connection());
        EXPECT_EQ(language(), c.language) << c.name;
    }
    // Depends on the order of the cases: the last one leaves language 3 active.
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.ActiveLanguageName(), QStringLiteral("English"));
}

// The first call removes the rows it reads, so the second finds none. It then starts afresh and
// does not keep the earlier values: no parameters, and language 1 again.
TEST_F(Library, SecondDBSyncWithoutRowsEmptiesTheParameters)
{
    handOver(tdb.connection(), {{"*BDE*LANGUAGE", 1, "3"}, {"*BDE*DEFAULT COMPANY", 2, "2"}});
    DBSync(&tdb.connection());
    ASSERT_EQ(language(), 3);
    DBSync(&tdb.connection());
    EXPECT_EQ(database().Params.Count(), 0);
    EXPECT_EQ(language(), 1);
}

TEST_F(Library, DBSyncReplacesTheDesignTimeParameters)
{
    // Makes sure there is a design-time line to lose; without it the comparison below would prove
    // nothing about replacement.
    ASSERT_GE(database().Params.IndexOfName(QStringLiteral("NET PROTOCOL")), 0);
    handOver(tdb.connection(), {{"*BDE*USER NAME", 1, "DEMO"}});
    DBSync(&tdb.connection());
    EXPECT_EQ(database().Params.Lines(), QStringList{QStringLiteral("USER NAME=DEMO")});
}

// Dropping the table makes the read fail. Parameters, language and handle must then be those of
// the first call, so DBSync may not clear or change them before it has read the rows.
TEST_F(Library, FailingDBSyncKeepsThePreviousState)
{
    handOver(tdb.connection(), {{"*BDE*USER NAME", 1, "DEMO"}, {"*BDE*LANGUAGE", 2, "3"}});
    DBSync(&tdb.connection());
    exec(tdb.connection(), QStringLiteral("drop table ZELVA.ZELVA_SESSION"));
    EXPECT_THROW(DBSync(&tdb.connection()), EDatabaseError);
    EXPECT_EQ(database().Params.Lines(), (QStringList{QStringLiteral("USER NAME=DEMO"), QStringLiteral("LANGUAGE=3")}));
    EXPECT_EQ(language(), 3);
    EXPECT_EQ(database().Handle(), &tdb.connection());
}

TEST_F(Library, AdoptingTheHostSessionRunsNoAfterConnect)
{
    // The session stands at company 5 while the rows ask for 2. Adopting the connection must leave
    // the host's company alone and enable no roles in its session.
    tdb.state().company = 5;
    handOver(tdb.connection(), {{"*BDE*DEFAULT COMPANY", 1, "2"}});
    DBSync(&tdb.connection());
    EXPECT_EQ(tdb.state().company, 5);
    EXPECT_TRUE(tdb.state().enabledRoles.isEmpty());
}

// After DBSync, Application->OnException leads to F_Erro. One form is scripted for two exceptions,
// because Abort raises a silent one that must not open a dialog.
TEST_F(Library, UnhandledExceptionsReachTheErrorDialogAfterDBSync)
{
    DBSync(&tdb.connection());
    ASSERT_TRUE(bool(Application->OnException));
    QString shown;
    // The text is read inside the callback, while the dialog is on show; the capture by reference
    // is sound because the callback runs within RunGuarded below.
    responder.expectForm(QStringLiteral("F_Erro"), [&shown](QDialog&) {
        shown = F_Erro->Memo1->toPlainText();
        return mrOk;
    });
    RunGuarded([] { throw Exception(QStringLiteral("falhou no meio")); });
    RunGuarded([] { Abort(); });
    EXPECT_EQ(shown, QStringLiteral("falhou no meio"));
}

TEST_F(Library, LibExitFreesTheGlobalsAndClearsTheRoute)
{
    DBSync(&tdb.connection());
    // A QPointer becomes null when its object is deleted, so it tells a freed form from a global
    // that was merely set to null.
    QPointer<TF_Erro> erro = F_Erro;
    LibExit();
    EXPECT_TRUE(erro.isNull());
    EXPECT_EQ(F_Erro, nullptr);
    EXPECT_EQ(DataModule_Library, nullptr);
    EXPECT_EQ(TDatabase::FindDatabase(QStringLiteral("Data_Base")), nullptr);
    EXPECT_EQ(TsiLangDispatcher::Find(QStringLiteral("siLangDispatcher_Main")), nullptr);
    // LibExit leaves Application in place and just removes its exception route, which pointed to
    // the freed dialog.
    ASSERT_NE(Application, nullptr);
    EXPECT_FALSE(bool(Application->OnException));
    // What is raised before the unload still reaches the user, not the freed dialog.
    responder.expectMessage(QStringLiteral("depois do fim"), mrOk, QString::fromUtf8(kCaptionErro));
    RunGuarded([] { throw Exception(QStringLiteral("depois do fim")); });
}

// The dispatcher is found through its registered name, without going through DataModule_Library.
TEST_F(Library, TheHostReadsTheLanguageByName)
{
    handOver(tdb.connection(), {{"*BDE*LANGUAGE", 1, "3"}});
    DBSync(&tdb.connection());
    TsiLangDispatcher* d = TsiLangDispatcher::Find(QStringLiteral("siLangDispatcher_Main"));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->ActiveLanguage(), 3);
}

// Both 46000.5 and 0.125 are exact in binary, so the sums in the clock test land on the limit
// itself and not a rounding error beside it.
constexpr TDateTime kLocal = 46000.5;  // noon, a whole second
constexpr TDateTime kSecond = 1.0 / 86400.0;

// A modal form is shown if the server clock differs by at most 0.125 day, which is three hours, in
// either direction; one second more brings the warning instead. Modeless forms skip the check. A
// modal form is freed whether it was shown or refused, while a modeless one lives on.
TEST_F(Library, MostraFormularioClockCheck)
{
    struct Case {
        const char* name;
        bool modal;
        TDateTime serverOffset;
        bool shown;
        bool freed;
    };
    const Case cases[] = {
        {"same clock", true, 0.0, true, true},
        {"exactly 0.125 ahead", true, 0.125, true, true},
        {"exactly 0.125 behind", true, -0.125, true, true},
        {"0.125 and a second ahead", true, 0.125 + kSecond, false, true},
        {"0.125 and a second behind", true, -0.125 - kSecond, false, true},
        {"modeless, days ahead", false, 3.0, true, false},
        {"modeless, days behind", false, -3.0, true, false},
    };
    DBSync(&tdb.connection());
    for (const Case& c : cases) {
        // Sets the server's clock; the offset is copied into the function, which stays in the
        // state after this line.
        tdb.state().clock = [offset = c.serverOffset] { return kLocal + offset; };
        QPointer<QDialog> form = Application->CreateForm<QDialog>();
        form->setObjectName(QStringLiteral("F_Teste"));
        if (c.shown)
            responder.expectForm(QStringLiteral("F_Teste"), mrOk);
        else
            responder.expectMessage(QStringLiteral("Data/hora do servidor é muito diferente do computador local."), mrOk,
                                    QString::fromUtf8(kCaptionAdvertencia));
        // The last argument supplies the local time, so the outcome does not depend on the real
        // clock of the machine.
        MostraFormulario(form, c.modal, [] { return kLocal; });
        EXPECT_TRUE(responder.verify()) << c.name << ": " << responder.problems().toStdString();
        // Stops the test before back() is called on an empty list.
        ASSERT_FALSE(responder.requests().empty()) << c.name;
        const DialogRequest& last = responder.requests().back();
        if (c.shown) {
            EXPECT_EQ(last.kind, c.modal ? DialogRequest::ModalForm : DialogRequest::ModelessForm) << c.name;
        } else {
            EXPECT_EQ(last.buttons, TMsgDlgButtons{mbOK}) << c.name;
        }
        EXPECT_EQ(form.isNull(), c.freed) << c.name;
        if (!c.freed) {
            EXPECT_TRUE(form->isVisible()) << c.name;
        }
    }
}

// A modeless form belongs to Application, not to the data module, so it survives LibExit and ends
// with DescarregaBiblioteca. TearDown unloads once more afterwards, so a second call has to be
// harmless.
TEST_F(Library, ModelessFormsEndWithTheApplicationObject)
{
    DBSync(&tdb.connection());
    QPointer<QDialog> form = Application->CreateForm<QDialog>();
    form->setObjectName(QStringLiteral("F_Teste"));
    responder.expectForm(QStringLiteral("F_Teste"), mrNone);
    MostraFormulario(form, false);
    LibExit();
    EXPECT_FALSE(form.isNull());
    DescarregaBiblioteca();
    EXPECT_TRUE(form.isNull());
}

}  // namespace
}  // namespace zelva
