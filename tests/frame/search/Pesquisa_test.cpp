/*
 * Runs the three search dialogs and the grid-ordering function OrdenaGrid against a small table in
 * a test database, checking what a user would see and what the caller gets back. A dialog test
 * queues a lambda with the responder, then calls Open; the lambda plays the user while the form is
 * up, and the value it returns is the dialog's result. The lambdas capture the test's locals by
 * reference, so the dialog has to outlive its Open call. Results are mostly read from the dialog's
 * own Query, through names() for the rows and conditionLines() for the SQL text. The last test
 * needs no database and follows the library's global dialogs from creation to destruction.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QAction>

#include "frame/Library.h"
#include "frame/U_Erro.h"
#include "frame/search/C_PesquisaGlobal.h"
#include "frame/search/C_PesquisaGlobal2.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/ErrorText.h"
#include "support/TestDatabase.h"

using namespace zelva;
using zelva::test::errorOf;
using zelva::test::kNoError;
using zelva::test::TestDatabase;

namespace {

// The rows are chosen for their differences: "Ana Souza" and "ana maria" differ in case, "João"
// has a letter outside ASCII, and O'Brien has an apostrophe, doubled here as SQL requires. CD
// follows the insertion order, so expected lists without an ordering read 1 to 5. Changing a name
// shifts the expected rows of many tests below.
const char* const kPessoasPesquisa =
    "CREATE TABLE ZELVA.PESSOA_T (CD NUMBER(5) PRIMARY KEY, NOME VARCHAR2(40));\n"
    "INSERT INTO ZELVA.PESSOA_T VALUES (1, 'Ana Souza');\n"
    "INSERT INTO ZELVA.PESSOA_T VALUES (2, 'O''Brien');\n"
    "INSERT INTO ZELVA.PESSOA_T VALUES (3, 'Bruno');\n"
    "INSERT INTO ZELVA.PESSOA_T VALUES (4, 'João');\n"
    "INSERT INTO ZELVA.PESSOA_T VALUES (5, 'ana maria');\n";

// Column 1 is CD and column 2 is NOME; the tests pass these 1-based positions to Open. The text
// has no WHERE, so any condition counted later was added by a dialog.
const QString kSql = QStringLiteral("SELECT CD, NOME FROM ZELVA.PESSOA_T");

// The names of the query's rows, in order, read without moving its cursor.
QStringList names(TQuery& q)
{
    // A closed query and an open one without rows both give an empty list. The column is looked up
    // by name because its position depends on the test's SELECT.
    QStringList list;
    if (!q.Active())
        return list;
    int field = -1;
    for (int i = 0; i < q.FieldCount(); ++i)
        if (q.Fields(i).FieldName().compare(QLatin1String("NOME"), Qt::CaseInsensitive) == 0)
            field = i;
    for (int r = 0; r < q.RecordCount(); ++r)
        list << q.RowText(r, field);
    return list;
}

// Gives the entries in display order, so a comparison checks both which fields are offered and
// their sequence.
QStringList comboItems(const QComboBox& box)
{
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    return items;
}

// Counts only lines that begin with "WHERE " in capitals, which is how a dialog's search condition
// shows up in the text. A count of 1 after two searches means the second replaced the first
// instead of piling up.
int conditionLines(const TQuery& q)
{
    int n = 0;
    for (const QString& line : q.SQL.Lines())
        if (line.startsWith(QLatin1String("WHERE ")))
            ++n;
    return n;
}

// Member order matters. The database keeps the address of tdb's connection, and scope refers to
// responder, so tdb and responder are declared first and destroyed last. Dialogs are locals of the
// test body and are gone before any of these members.
class Pesquisa : public ::testing::Test {
protected:
    Pesquisa() : tdb(QString::fromUtf8(kPessoasPesquisa)) { database.SetHandle(&tdb.connection()); }
    // Runs after the test body, so a scripted form or message that did not turn up fails the test
    // here, with the responder's own account of the problem.
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }

    TestDatabase tdb;
    TDatabase database;  // "Data_Base", which the dialogs' queries name
    ScriptedResponder responder;
    DialogResponderScope scope{responder};
};

// TF_PesquisaGlobal5

TEST_F(Pesquisa, Global5SingleMatchReturnsAtOnceEvenWithAnApostrophe)
{
    // Operator 3 finds the word anywhere in the name, and the default case setting ignores case,
    // so "o'bri" matches only O'Brien. A single match accepts itself: the dialog closes inside
    // B_LocalizaClick, and the lambda must hand back form.result() rather than a value of its own.
    TF_PesquisaGlobal5 dlg;
    responder.expectForm(QStringLiteral("F_PesquisaGlobal5"), [&](QDialog& form) {
        dlg.Word_Search->setText(QStringLiteral("o'bri"));
        dlg.B_LocalizaClick();
        EXPECT_FALSE(form.isVisible()) << "the single match closed the dialog";
        return form.result();
    });
    // Result field 1 is CD, so the answer is O'Brien's 2. The query is closed again by the time
    // Open returns.
    const QVariant chosen = dlg.Open(kSql, 1, 2, 3, pgWordSearch);
    EXPECT_EQ(chosen.toInt(), 2);
    EXPECT_FALSE(dlg.Query.Active());
}

// Covers operator and case setting together. With "Ana" and RadioIdentico, "ana maria" drops out
// because its first letter is small; with "ANA" under the same setting no row fits. "ÃO" finds
// "João" only if case folding reaches accented letters, and "  bruno  " only if the outer spaces
// are removed.
TEST_F(Pesquisa, Global5WordSearchFollowsOperatorAndCase)
{
    struct Case {
        const char* word;
        int operador;  // 1-based, in this dialog's order
        QRadioButton* TF_PesquisaGlobal5::*caixa;
        QStringList rows;
    };
    const Case cases[] = {
        // main path: several rows stay for the user to pick
        {"ana", 3, &TF_PesquisaGlobal5::RadioMaiuscula, {"Ana Souza", "ana maria"}},
        {"ANA", 1, &TF_PesquisaGlobal5::RadioMinuscula, {"Ana Souza", "ana maria"}},
        {"Ana", 1, &TF_PesquisaGlobal5::RadioIdentico, {"Ana Souza"}},
        {"ÃO", 2, &TF_PesquisaGlobal5::RadioMaiuscula, {QString::fromUtf8("João")}},
        {"  bruno  ", 4, &TF_PesquisaGlobal5::RadioMaiuscula, {"Bruno"}},
        // none found: the empty list stays open
        {"ANA", 3, &TF_PesquisaGlobal5::RadioIdentico, {}},
        {"zzz", 3, &TF_PesquisaGlobal5::RadioMaiuscula, {}},
    };
    for (const Case& c : cases) {
        // A fresh dialog for every case, since a dialog keeps its word and case setting between
        // calls.
        TF_PesquisaGlobal5 dlg;
        responder.expectForm(QStringLiteral("F_PesquisaGlobal5"), [&](QDialog& form) {
            (dlg.*c.caixa)->setChecked(true);
            dlg.Word_Search->setText(QString::fromUtf8(c.word));
            dlg.B_LocalizaClick();
            EXPECT_EQ(names(dlg.Query), c.rows) << c.word << " " << c.operador;
            // With several matches the dialog has to stay open with the cursor on the first row,
            // ready for the user to choose.
            if (c.rows.size() > 1) {
                EXPECT_TRUE(form.isVisible()) << c.word;
                EXPECT_EQ(dlg.Query.RecNo(), 1) << c.word;
            }
            // A single match has already set mrOk, which must be passed on or the choice would be
            // lost. In the other cases the form is cancelled, so Open returns null.
            return form.result() == mrOk ? mrOk : mrCancel;
        });
        const QVariant chosen = dlg.Open(kSql, 2, 2, c.operador, pgWordSearch);
        if (c.rows.size() == 1)
            EXPECT_EQ(chosen.toString(), c.rows[0]) << c.word;
        else
            EXPECT_TRUE(chosen.isNull()) << c.word;
    }
}

TEST_F(Pesquisa, Global5TwoSearchesLeaveOneConditionAndTheUserPicksARow)
{
    // The first word, "o", occurs in four names, so the dialog does not close on a single match
    // and a second search is possible.
    TF_PesquisaGlobal5 dlg;
    responder.expectForm(QStringLiteral("F_PesquisaGlobal5"), [&](QDialog&) {
        dlg.Word_Search->setText(QStringLiteral("o"));
        dlg.B_LocalizaClick();
        dlg.Word_Search->setText(QStringLiteral("a"));
        dlg.B_LocalizaClick();
        EXPECT_EQ(conditionLines(dlg.Query), 1);
        // "João" holds an Ã, not an A.
        EXPECT_EQ(names(dlg.Query), (QStringList{"Ana Souza", "ana maria"}));
        // Model rows count from 0, so row 1 is the second match, "ana maria", whose CD is the 5
        // expected from Open.
        dlg.DBGrid1->setCurrentIndex(dlg.DBGrid1->model()->index(1, 0));
        dlg.DBGrid1DblClick();
        return dlg.result();
    });
    EXPECT_EQ(dlg.Open(kSql, 1, 2, 3, pgWordSearch).toInt(), 5);
}

TEST_F(Pesquisa, Global5HidesRowidAndCountsItInTheDefaultField)
{
    // ROWID is hidden in the grid and left out of the field list, yet it still counts as a column:
    // default field 2 and result field 2 both mean NOME, not a column after it.
    TF_PesquisaGlobal5 dlg;
    responder.expectForm(QStringLiteral("F_PesquisaGlobal5"), [&](QDialog&) {
        EXPECT_EQ(comboItems(*dlg.ComboBox1), (QStringList{"NOME"}));
        EXPECT_EQ(dlg.ComboBox1->currentText(), "NOME");
        EXPECT_TRUE(dlg.DBGrid1->isColumnHidden(0));
        EXPECT_FALSE(dlg.DBGrid1->isColumnHidden(1));
        // Locate moves the query's cursor, and B_OKClick takes the row the cursor is on.
        dlg.Query.Locate(QStringLiteral("NOME"), {QStringLiteral("Bruno")});
        dlg.B_OKClick();
        return dlg.result();
    });
    const QVariant chosen = dlg.Open(QStringLiteral("SELECT ROWID, NOME FROM ZELVA.PESSOA_T"), 2, 2, 3, pgWordSearch);
    EXPECT_EQ(chosen.toString(), "Bruno");
}

TEST_F(Pesquisa, Global5OrderFieldOrdersAndTitleClicksOrderAscendingKeepingTheSearch)
{
    // The order field is passed as " NOME " to show that surrounding spaces do no harm. Names sort
    // by character code, capitals before small letters, which puts "ana maria" last.
    TF_PesquisaGlobal5 dlg;
    responder.expectForm(QStringLiteral("F_PesquisaGlobal5"), [&](QDialog&) {
        EXPECT_EQ(names(dlg.Query),
                  (QStringList{"Ana Souza", "Bruno", QString::fromUtf8("João"), "O'Brien", "ana maria"}));
        // Exact case with "n" drops only "João". The other four stay in name order, so searching
        // keeps the ordering.
        dlg.RadioIdentico->setChecked(true);
        dlg.Word_Search->setText(QStringLiteral("n"));
        dlg.B_LocalizaClick();
        EXPECT_EQ(names(dlg.Query), (QStringList{"Ana Souza", "Bruno", "O'Brien", "ana maria"}));
        const int cd = dlg.DBGrid1->Columns.FindByField(QStringLiteral("CD"))->Index();
        // Ordering by CD gives 1, 2, 3, 5, still without "João" (4), so the search condition
        // survives the click. A second click gives the same order here, whereas TF_PesquisaGlobal
        // reverses it.
        dlg.DBGrid1->ClickHeader(cd);
        EXPECT_EQ(names(dlg.Query), (QStringList{"Ana Souza", "O'Brien", "Bruno", "ana maria"}));
        dlg.DBGrid1->ClickHeader(cd);
        EXPECT_EQ(names(dlg.Query), (QStringList{"Ana Souza", "O'Brien", "Bruno", "ana maria"})) << "no toggle";
        EXPECT_EQ(conditionLines(dlg.Query), 1);
        return mrCancel;
    });
    EXPECT_TRUE(dlg.Open(kSql, 1, 2, 3, pgWordSearch, QStringLiteral(" NOME ")).isNull());
}

TEST_F(Pesquisa, Global5ListOnlyStyleHidesTheSearch)
{
    // With pgSingle the dialog is a plain list: the search panel and button are hidden and the
    // menu action is disabled.
    TF_PesquisaGlobal5 dlg;
    responder.expectForm(QStringLiteral("F_PesquisaGlobal5"), [&](QDialog&) {
        EXPECT_FALSE(dlg.Panel1->isVisible());
        EXPECT_FALSE(dlg.B_Localiza->isVisibleTo(&dlg));
        EXPECT_FALSE(dlg.Pesquisar1->isEnabled());
        EXPECT_EQ(dlg.Tag, 0);
        // Triggering a disabled QAction does nothing, so no condition may appear in the SQL.
        dlg.Pesquisar1->trigger();
        EXPECT_EQ(conditionLines(dlg.Query), 0);
        dlg.B_CancelaClick();
        return dlg.result();
    });
    EXPECT_TRUE(dlg.Open(kSql, 1, 1, 3, pgSingle).isNull());
}

TEST_F(Pesquisa, Global5KeepsTheWordAndCaseForTheNextCall)
{
    // Two forms are queued for two calls of Open on the same dialog, and they are used in that
    // order. The word and the case setting carry over, but the search does not: the second call
    // starts from the caller's SQL.
    TF_PesquisaGlobal5 dlg;
    responder.expectForm(QStringLiteral("F_PesquisaGlobal5"), [&](QDialog&) {
        dlg.Word_Search->setText(QStringLiteral("bru"));
        dlg.RadioMinuscula->setChecked(true);
        EXPECT_TRUE(dlg.B_Localiza->isEnabled());
        return mrCancel;
    });
    responder.expectForm(QStringLiteral("F_PesquisaGlobal5"), [&](QDialog&) {
        EXPECT_EQ(dlg.Word_Search->text(), "bru");
        EXPECT_TRUE(dlg.RadioMinuscula->isChecked());
        EXPECT_EQ(conditionLines(dlg.Query), 0) << "a new call starts with the whole list";
        // The search button follows the word edit: enabled while there is text, disabled once it
        // is cleared.
        dlg.Word_Search->clear();
        EXPECT_FALSE(dlg.B_Localiza->isEnabled());
        return mrCancel;
    });
    EXPECT_TRUE(dlg.Open(kSql, 1, 2, 3, pgWordSearch).isNull());
    EXPECT_TRUE(dlg.Open(kSql, 1, 2, 3, pgWordSearch).isNull());
}

TEST_F(Pesquisa, Global5FaultOfTheCallersSqlReachesTheCaller)
{
    // No form is scripted, because the faulty SELECT is expected to raise its error out of Open.
    TF_PesquisaGlobal5 dlg;
    EXPECT_NE(errorOf([&] { (void)dlg.Open(QStringLiteral("SELECT NADA FROM ZELVA.NAO_EXISTE"), 1, 1, 3, pgWordSearch); }),
              kNoError);
}

TEST_F(Pesquisa, Global5KeysAsTheUserMeetsThem)
{
    TF_PesquisaGlobal5 dlg;
    responder.expectForm(QStringLiteral("F_PesquisaGlobal5"), [&](QDialog& form) {
        // Qt reports a focus widget only for the active window, so the form is activated before
        // any focus check or key press.
        QApplication::setActiveWindow(&form);
        EXPECT_EQ(QApplication::focusWidget(), dlg.Word_Search) << "the word edit has the focus";
        QTest::keyClicks(dlg.Word_Search, QStringLiteral("a"));
        QTest::keyClick(dlg.Word_Search, Qt::Key_Return);
        EXPECT_EQ(names(dlg.Query), (QStringList{"Ana Souza", "ana maria"})) << "Enter searched";
        EXPECT_EQ(QApplication::focusWidget(), dlg.DBGrid1) << "and moved to the grid";
        // The search left two rows with the cursor on the first. Down moves to "ana maria", and
        // Enter chooses it, giving CD 5.
        QTest::keyClick(dlg.DBGrid1, Qt::Key_Down);
        QTest::keyClick(dlg.DBGrid1, Qt::Key_Return);
        EXPECT_FALSE(form.isVisible()) << "Enter in the grid chose the row";
        return form.result();
    });
    EXPECT_EQ(dlg.Open(kSql, 1, 2, 3, pgWordSearch).toInt(), 5);

    responder.expectForm(QStringLiteral("F_PesquisaGlobal5"), [&](QDialog& form) {
        QApplication::setActiveWindow(&form);
        // The word "a" is still there from the first call. It matches two rows, so the F3 search
        // leaves the form open for the Escape checks.
        QTest::keyClick(&form, Qt::Key_F3);
        EXPECT_EQ(conditionLines(dlg.Query), 1) << "F3 searched";
        dlg.ComboBox1->showPopup();
        // Escape has two levels: while the field list is open it closes just that list, and the
        // next one cancels the form.
        QTest::keyClick(dlg.ComboBox1->view(), Qt::Key_Escape);
        EXPECT_FALSE(dlg.ComboBox1->view()->isVisible()) << "Esc closed the open list";
        EXPECT_TRUE(form.isVisible()) << "and only the list";
        QTest::keyClick(&form, Qt::Key_Escape);
        EXPECT_FALSE(form.isVisible()) << "Esc cancelled";
        return form.result();
    });
    EXPECT_TRUE(dlg.Open(kSql, 1, 2, 3, pgWordSearch).isNull());
}

// TF_PesquisaGlobal2

TEST_F(Pesquisa, Global2CountsOperatorsInItsOwnOrderAndKeepsRowid)
{
    // This dialog numbers its operators differently from TF_PesquisaGlobal5: 3 is "Finalizado", a
    // match at the end of the name, where the other dialog's 3 matches anywhere. It also shows
    // ROWID in the grid and offers it in the field list.
    TF_PesquisaGlobal2 dlg;
    responder.expectForm(QStringLiteral("F_PesquisaGlobal2"), [&](QDialog&) {
        EXPECT_EQ(dlg.ComboBox2->currentText(), "Finalizado");
        EXPECT_EQ(comboItems(*dlg.ComboBox1), (QStringList{"ROWID", "NOME"}));
        EXPECT_EQ(dlg.ComboBox1->currentText(), "NOME");
        EXPECT_FALSE(dlg.DBGrid1->isColumnHidden(0));
        dlg.Word_Search->setText(QString::fromUtf8("ão"));
        dlg.B_PesquisaClick();
        EXPECT_EQ(names(dlg.Query), (QStringList{QString::fromUtf8("João")})) << "one row does not choose it here";
        // A single match stays on screen in this dialog, so the row has to be taken with Enter in
        // the grid.
        int key = Qt::Key_Return;
        dlg.DBGrid1KeyDown(key, Qt::NoModifier);
        return dlg.result();
    });
    EXPECT_EQ(dlg.Open(QStringLiteral("SELECT ROWID, NOME FROM ZELVA.PESSOA_T"), 2, 2, 3, pgWordSearch).toString(),
              QString::fromUtf8("João"));
}

TEST_F(Pesquisa, Global2ApostropheSearchIsNoSqlError)
{
    // The word must reach the database as data, not as SQL. The last two words contain quotes, an
    // OR and a comment mark, and no name contains them, so the right outcome is an empty list
    // without an error.
    struct Case {
        const char* word;
        int operador;
        QStringList rows;
    };
    const Case cases[] = {
        {"'", 1, {"O'Brien"}},
        {"o'brien", 4, {"O'Brien"}},
        {"x' OR '1'='1", 1, {}},
        {"') OR 1=1 --", 1, {}},
    };
    for (const Case& c : cases) {
        TF_PesquisaGlobal2 dlg;
        responder.expectForm(QStringLiteral("F_PesquisaGlobal2"), [&](QDialog&) {
            dlg.Word_Search->setText(QString::fromUtf8(c.word));
            EXPECT_EQ(errorOf([&] { dlg.B_PesquisaClick(); }), kNoError) << c.word;
            EXPECT_EQ(names(dlg.Query), c.rows) << c.word;
            return mrCancel;
        });
        (void)dlg.Open(kSql, 1, 2, c.operador, pgWordSearch);
    }
}

// TF_PesquisaGlobal

void prepara(TF_PesquisaGlobal& dlg, bool wordSearch)
{
    // This dialog takes its SQL from the caller through Query, not as arguments of Open. MAXCD is
    // set to 5 after the text that names it, which leaves CD 1 to 4 and so keeps "ana maria" out.
    // :WordSearch gets no value here, because filling it is the dialog's part. The condition
    // compares UPPER(NOME), so a word typed in small letters matches only once it is in capitals
    // too.
    dlg.Query.SQL.Clear();
    dlg.Query.SQL.Add(QStringLiteral("SELECT CD, NOME FROM ZELVA.PESSOA_T"));
    dlg.Query.SQL.Add(wordSearch ? QStringLiteral("WHERE UPPER(NOME) LIKE :WordSearch AND CD < :MAXCD")
                                 : QStringLiteral("WHERE CD < :MAXCD"));
    dlg.Query.ParamByName(QStringLiteral("MAXCD")).SetAsInteger(5);
    dlg.ResultField = 1;
    dlg.WordSearch = wordSearch;
}

TEST_F(Pesquisa, GlobalReturnsTheChosenRowWithEveryColumn)
{
    // Follows a full search: the form first lists all four rows below MAXCD, the word narrows them
    // to O'Brien, and OK returns his CD.
    TF_PesquisaGlobal dlg;
    prepara(dlg, true);
    responder.expectForm(QStringLiteral("F_PesquisaGlobal"), [&](QDialog&) {
        EXPECT_TRUE(dlg.Panel1->isVisible());
        EXPECT_TRUE(dlg.Pesquisar1->isEnabled());
        EXPECT_EQ(dlg.Word_Search->text(), "") << "the design text is cleared on show";
        EXPECT_EQ(names(dlg.Query).size(), 4) << "the whole list, below MAXCD";
        dlg.Word_Search->setText(QStringLiteral("o'b"));
        dlg.B_PesquisaClick();
        EXPECT_EQ(names(dlg.Query), (QStringList{"O'Brien"}));
        dlg.OK1Click();
        return dlg.result();
    });
    EXPECT_EQ(dlg.Open().toInt(), 2);
    // Results holds one value per column of the chosen row and stays readable after the query is
    // closed. GetResults counts from 1, so 1 is CD and 2 is NOME. The size is asserted first
    // because the reads below depend on it.
    ASSERT_EQ(dlg.Results.size(), 2u);
    EXPECT_EQ(dlg.GetResults(1).toInt(), 2);
    EXPECT_EQ(dlg.GetResults(2).toString(), "O'Brien");
    EXPECT_FALSE(dlg.Query.Active());
}

TEST_F(Pesquisa, GlobalWordModes)
{
    // RadioButton1 matches inside the name: "r" finds O'Brien and Bruno. RadioButton3 matches at
    // the end: "o" finds "Bruno" and "João" but not O'Brien, which starts with it, nor "Ana
    // Souza", which has it in the middle. A word of spaces only lists all four rows.
    struct Case {
        const char* word;
        QRadioButton* TF_PesquisaGlobal::*modo;
        QStringList rows;
    };
    const Case cases[] = {
        {"a", &TF_PesquisaGlobal::RadioButton1, {"Ana Souza"}},
        {"r", &TF_PesquisaGlobal::RadioButton1, {"O'Brien", "Bruno"}},
        {"a", &TF_PesquisaGlobal::RadioButton2, {"Ana Souza"}},
        {"a", &TF_PesquisaGlobal::RadioButton3, {"Ana Souza"}},
        {"o", &TF_PesquisaGlobal::RadioButton3, {"Bruno", QString::fromUtf8("João")}},
        {"   ", &TF_PesquisaGlobal::RadioButton2, {"Ana Souza", "O'Brien", "Bruno", QString::fromUtf8("João")}},
    };
    for (const Case& c : cases) {
        TF_PesquisaGlobal dlg;
        prepara(dlg, true);
        responder.expectForm(QStringLiteral("F_PesquisaGlobal"), [&](QDialog&) {
            (dlg.*c.modo)->setChecked(true);
            dlg.Word_Search->setText(QString::fromUtf8(c.word));
            dlg.Pesquisar2Click();
            EXPECT_EQ(names(dlg.Query), c.rows) << c.word;
            return mrCancel;
        });
        (void)dlg.Open();
    }
}

TEST_F(Pesquisa, GlobalCancelReturnsNullAndKeepsTheLastResults)
{
    TF_PesquisaGlobal dlg;
    prepara(dlg, false);
    // Filled in beforehand so that the test can tell whether a cancelled Open overwrites or clears
    // the values of an earlier choice.
    dlg.Results = {QVariant(7), QVariant(QStringLiteral("antes"))};
    responder.expectForm(QStringLiteral("F_PesquisaGlobal"), [&](QDialog&) {
        EXPECT_FALSE(dlg.Panel1->isVisible());
        EXPECT_FALSE(dlg.Pesquisar1->isEnabled());
        dlg.Cancela1Click();
        return dlg.result();
    });
    EXPECT_TRUE(dlg.Open().isNull());
    EXPECT_EQ(dlg.GetResults(2).toString(), "antes");
    EXPECT_FALSE(dlg.Query.Active());
    // Two values are stored, so position 3 is past the end and must raise an error.
    EXPECT_NE(errorOf([&] { (void)dlg.GetResults(3); }), kNoError);
}

TEST_F(Pesquisa, GlobalTitleClicksToggleTheOrderAndKeepTheParameters)
{
    // Clicks on the same title alternate between ascending and descending. Every list has four
    // names without "ana maria", so MAXCD keeps its value each time the query is reordered.
    TF_PesquisaGlobal dlg;
    prepara(dlg, false);
    responder.expectForm(QStringLiteral("F_PesquisaGlobal"), [&](QDialog&) {
        const QStringList ascending{"Ana Souza", "Bruno", QString::fromUtf8("João"), "O'Brien"};
        const QStringList descending{"O'Brien", QString::fromUtf8("João"), "Bruno", "Ana Souza"};
        const int nome = dlg.DBGrid1->Columns.FindByField(QStringLiteral("NOME"))->Index();
        // The first click is sent as the header's own Qt signal, which checks that the signal is
        // connected to the ordering; the later ones go through ClickHeader.
        emit dlg.DBGrid1->horizontalHeader()->sectionClicked(nome);
        EXPECT_EQ(names(dlg.Query), ascending);
        dlg.DBGrid1->ClickHeader(nome);
        EXPECT_EQ(names(dlg.Query), descending);
        dlg.DBGrid1->ClickHeader(nome);
        EXPECT_EQ(names(dlg.Query), ascending);
        return mrCancel;
    });
    (void)dlg.Open();
}

TEST_F(Pesquisa, OrdenaGridFailedReopenShowsTheMessageAndRestoresTheQuery)
{
    // The first "where" of the text, here inside a string, splits it: the
    // new text leaves the string open.
    TF_PesquisaGlobal dlg;
    // The text is valid as it stands and opens normally. Only the rebuilt text fails, so the error
    // comes from the reopening inside OrdenaGrid, which is called directly without showing the
    // form.
    dlg.Query.SQL.Add(QStringLiteral("SELECT CD, NOME, 'where' ONDE FROM ZELVA.PESSOA_T WHERE CD < :MAXCD"));
    dlg.Query.ParamByName(QStringLiteral("MAXCD")).SetAsInteger(5);
    dlg.Query.Open();
    const QString before = dlg.Query.SQL.Text();
    responder.expectMessage(QStringLiteral("Erro no filtro!"));
    // The user sees the message, and EAbort then stops the caller's work, so both have to happen.
    bool aborted = false;
    try {
        OrdenaGrid(*dlg.DBGrid1, *dlg.DBGrid1->Columns.FindByField(QStringLiteral("NOME")));
    } catch (const EAbort&) {
        aborted = true;
    }
    EXPECT_TRUE(aborted);
    // After the failure the old text is back and the query is open again. Four rows show that
    // MAXCD was restored as well, not just the SQL.
    EXPECT_EQ(dlg.Query.SQL.Text(), before);
    EXPECT_TRUE(dlg.Query.Active());
    EXPECT_EQ(names(dlg.Query).size(), 4);
}

TEST_F(Pesquisa, OrdenaGridRefusesAnInjectedColumnName)
{
    TF_PesquisaGlobal dlg;
    prepara(dlg, false);
    dlg.Query.Open();
    const QString before = dlg.Query.SQL.Text();
    // A column built by hand, not taken from the grid, whose name closes the quoted identifier and
    // carries a second statement. OrdenaGrid has to raise an error and leave the query open with
    // its text unchanged.
    TColumn injected;
    injected.FieldName = QStringLiteral("NOME\" DESC; DELETE FROM ZELVA.PESSOA_T --");
    EXPECT_NE(errorOf([&] { OrdenaGrid(*dlg.DBGrid1, injected); }), kNoError);
    EXPECT_EQ(dlg.Query.SQL.Text(), before);
    EXPECT_TRUE(dlg.Query.Active());
}

TEST_F(Pesquisa, OrdenaGridWithoutAQueryDoesNothing)
{
    // A grid with no query attached has nothing to order, so the call must return without an
    // error.
    TDBGrid grid;
    TColumn column;
    column.FieldName = QStringLiteral("NOME");
    EXPECT_EQ(errorOf([&] { OrdenaGrid(grid, column); }), kNoError);
}

// lifetime

TEST(PesquisaBiblioteca, TheDialogsLiveFromLoadToLibExit)
{
    // The library creates its three dialogs as globals on loading. They are asserted non-null
    // because the checks that follow dereference them.
    InicializaBiblioteca();
    ASSERT_NE(F_PesquisaGlobal, nullptr);
    ASSERT_NE(F_PesquisaGlobal2, nullptr);
    ASSERT_NE(F_PesquisaGlobal5, nullptr);
    EXPECT_EQ(F_PesquisaGlobal->objectName(), "F_PesquisaGlobal");
    EXPECT_EQ(F_PesquisaGlobal2->objectName(), "F_PesquisaGlobal2");
    EXPECT_EQ(F_PesquisaGlobal5->objectName(), "F_PesquisaGlobal5");
    EXPECT_EQ(F_PesquisaGlobal->windowTitle(), "Pesquisa ");
    // A QPointer turns null when its object is destroyed. Together with the globals this shows
    // that LibExit really deletes the dialogs and also resets the global pointers, so none is left
    // dangling.
    const QPointer<QDialog> um = F_PesquisaGlobal;
    const QPointer<QDialog> dois = F_PesquisaGlobal2;
    const QPointer<QDialog> cinco = F_PesquisaGlobal5;
    LibExit();
    EXPECT_EQ(F_PesquisaGlobal, nullptr);
    EXPECT_EQ(F_PesquisaGlobal2, nullptr);
    EXPECT_EQ(F_PesquisaGlobal5, nullptr);
    EXPECT_TRUE(um.isNull());
    EXPECT_TRUE(dois.isNull());
    EXPECT_TRUE(cinco.isNull());
    DescarregaBiblioteca();
}

}  // namespace
