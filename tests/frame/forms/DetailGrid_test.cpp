/*
 * Drives a browse screen and its detail editor through inserting, changing, viewing and deleting
 * rows, and checks what reaches the database. Browse screen and editor work on the same query,
 * Q_Unidade, whose changes are cached until a save writes them in a transaction together with a
 * history row. A test queues a callback for the editor and then calls the browse button's handler;
 * the callback types and clicks while the editor is shown, and the tables are read afterwards.
 * Most tests use the first generation of the editor; the later one, TF_Unidade_Detalhe5, is built
 * by the tests themselves over the same query. Rights, language and transaction ownership are
 * varied around this path.
 */
#include "frame/forms/C_DetailGrid2.h"
#include "frame/forms/C_DetailGrid5.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <sqlite3.h>

#include "SampleForms.h"
#include "frame/Recusa.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/QueryUpdates.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScriptedResponder.h"
#include "platform/ui/Translation.h"
#include "support/QtPrinters.h"
#include "support/SqlValues.h"
#include "support/TestDatabase.h"

namespace zelva {
namespace {

// The user the screens run as, with the grants on the sample tables the
// application's role would give, and what every session writes.
const char* const kDemo =
    "CREATE USER DEMO IDENTIFIED BY demo;\n"
    "GRANT SELECT, INSERT, UPDATE, DELETE ON ZELVA.AMOSTRA_UNIDADE TO DEMO;\n"
    "GRANT SELECT, INSERT, UPDATE, DELETE ON ZELVA.AMOSTRA_UNIDADE_HIST TO DEMO;\n"
    "GRANT ZELVA_SESSAO TO DEMO;\n";

using test::TF_Unidade;
using test::TF_Unidade_Detalhe;
using test::TF_Unidade_Detalhe5;

// Caption expected on the error messages, as opposed to the questions, which are queued without
// one.
const QString kErroTitulo = QString::fromUtf8(kCaptionErro);

// Types into an edit as a user would: the edit takes the focus, its text is
// replaced.
void digita(TDBEdit* edit, const QString& text)
{
    // Focus moves between controls, with their exit handlers, only in the
    // active window.
    if (!edit->window()->isActiveWindow())
        QApplication::setActiveWindow(edit->window());
    // Taking the focus makes the edit that had it run its exit handler, so typing into the next
    // edit also completes the previous one. Selecting the text lets the first key replace it; an
    // empty text sends no keys at all, which is why it needs Delete.
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

// Fixture for the detail editor tests: a fresh database per test holding units 1 (UN) and 2 (KG),
// a connection component the screens work through, and a responder that plays the user.
class DetailForms : public ::testing::Test {
protected:
    // Tests run on the test database's own connection unless they switch to a DEMO session.
    void SetUp() override { database.SetHandle(&tdb.connection()); }

    // The rows of a table as "a|b|c" lines, in key order.
    QStringList rows(const QString& sql)
    {
        // The query goes through the same connection as the screens, so inside an open transaction
        // it would also see rows not yet committed. That is why the tables are read after the save
        // or rollback is over.
        TQuery q(database);
        q.SQL.Add(sql);
        q.Open();
        QStringList out;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList cells;
            // A NULL comes out as empty text, so a unit without a description ends in a bare bar:
            // "5|LT|".
            for (int i = 0; i < q.FieldCount(); ++i)
                cells << q.Fields(i).AsString();
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    QStringList unidades() { return rows(QStringLiteral("SELECT CODIGO, SIGLA, DESCRICAO FROM ZELVA.AMOSTRA_UNIDADE ORDER BY CODIGO")); }
    // ACAO is 0 for an inserted or changed row and 1 for a deleted one, as the expectations show:
    // "3|0|CX" after an insert, "1|1|UN" after a delete.
    QStringList historico() { return rows(QStringLiteral("SELECT CODIGO, ACAO, SIGLA FROM ZELVA.AMOSTRA_UNIDADE_HIST ORDER BY CODIGO, ACAO")); }

    // The session of a user with the given missing rights.
    void entraComo(bool noInsert, bool noUpdate, bool noDelete)
    {
        // The rights are written before the login, so the session finds them from its start. The
        // flags go in as 0 or 1, and 1 takes the right away.
        tdb.connection().runScript(QStringLiteral("INSERT INTO ZELVA.DIREITO_USUARIO (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) "
                                                  "VALUES ('DEMO', %1, %2, %3);\n")
                                       .arg(int(noInsert))
                                       .arg(int(noUpdate))
                                       .arg(int(noDelete)));
        demo = tdb.login(QStringLiteral("DEMO"), QStringLiteral("demo"));
        database.SetHandle(nullptr);
        database.SetHandle(demo.get());
    }

    // The schema comes first in the script because the grants name the tables it creates.
    test::TestDatabase tdb{QString::fromLatin1(test::kAmostraSchema) + QString::fromLatin1(kDemo)};
    // Declared above database so that it outlives it: database holds just the raw pointer to this
    // session.
    std::unique_ptr<embedded::EmbeddedConnection> demo;
    TDatabase database{QStringLiteral("Data_Base")};
    ScriptedResponder responder;
    DialogResponderScope scope{responder};
};

// main path: the browse-and-detail pair

TEST_F(DetailForms, CreatesChangesAndDeletesThroughGrava)
{
    TF_Unidade browse;
    browse.show();
    TF_Unidade_Detalhe& detail = *browse.F_Unidade_Detalhe;

    // The callback runs inside B_NovoClick below, while the editor is shown. It captures by
    // reference, which holds because browse and detail live until the end of the test.
    responder.expectForm(QStringLiteral("F_Unidade_Detalhe"), [&](QDialog&) {
        EXPECT_EQ(browse.Q_Unidade.State(), dsInsert);
        digita(detail.E_Codigo, QStringLiteral("3"));
        // Typed in lower case and stored as CX, in the main table as well as in the history.
        digita(detail.E_Sigla, QStringLiteral("cx"));
        digita(detail.E_Descricao, QStringLiteral("Caixa"));
        detail.B_Grava->click();
        EXPECT_FALSE(detail.isVisible()) << "B_Grava closes the editor";
        return mrOk;
    });
    browse.B_NovoClick();
    EXPECT_EQ(unidades(), QStringList({"1|UN|Unidade", "2|KG|Quilograma", "3|CX|Caixa"}));
    EXPECT_EQ(historico(), QStringList({"3|0|CX"}));
    // After a save that went through, nothing may stay in the query's cache, or a later save would
    // send it again.
    EXPECT_FALSE(browse.Q_Unidade.UpdatesPending());

    // The buttons act on the query's current row, so the cursor has to be moved to unit 2 first.
    ASSERT_TRUE(browse.Q_Unidade.Locate(QStringLiteral("CODIGO"), {2}));
    responder.expectForm(QStringLiteral("F_Unidade_Detalhe"), [&](QDialog&) {
        EXPECT_EQ(browse.Q_Unidade.State(), dsEdit);
        EXPECT_EQ(detail.E_Sigla->text(), QStringLiteral("KG"));
        digita(detail.E_Descricao, QStringLiteral("Quilo"));
        detail.B_Grava->click();
        return mrOk;
    });
    browse.B_AlteraClick();
    EXPECT_EQ(unidades(), QStringList({"1|UN|Unidade", "2|KG|Quilo", "3|CX|Caixa"}));
    // The change of unit 2 adds its own history row, listed first because the rows are sorted by
    // CODIGO.
    EXPECT_EQ(historico(), QStringList({"2|0|KG", "3|0|CX"}));

    ASSERT_TRUE(browse.Q_Unidade.Locate(QStringLiteral("CODIGO"), {1}));
    responder.expectMessage(QStringLiteral("Deseja excluir registro?"), mrYes);
    browse.B_ExcluiClick();
    EXPECT_EQ(unidades(), QStringList({"2|KG|Quilo", "3|CX|Caixa"}));
    EXPECT_EQ(historico(), QStringList({"1|1|UN", "2|0|KG", "3|0|CX"}));
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
}

TEST_F(DetailForms, NovoSavesAndStartsTheNextRow)
{
    TF_Unidade browse;
    browse.show();
    TF_Unidade_Detalhe& detail = *browse.F_Unidade_Detalhe;
    responder.expectForm(QStringLiteral("F_Unidade_Detalhe"), [&](QDialog&) {
        // Read inside the callback, after the editor's first show, so the + 1 below counts just
        // the show caused by B_Novo.
        const int shows = detail.showCount;
        digita(detail.E_Codigo, QStringLiteral("5"));
        digita(detail.E_Sigla, QStringLiteral("LT"));
        // Saves unit 5 and goes straight on to a new row in the same editor, which is why one
        // queued form covers both units.
        detail.B_Novo->click();
        EXPECT_EQ(detail.showCount, shows + 1) << "the show handler runs again for the next row";
        EXPECT_EQ(browse.Q_Unidade.State(), dsInsert);
        EXPECT_EQ(detail.E_Codigo->text(), QString()) << "the edits show the new, empty row";
        digita(detail.E_Codigo, QStringLiteral("6"));
        digita(detail.E_Sigla, QStringLiteral("ML"));
        detail.B_Grava->click();
        return mrOk;
    });
    browse.B_NovoClick();
    EXPECT_EQ(unidades(), QStringList({"1|UN|Unidade", "2|KG|Quilograma", "5|LT|", "6|ML|"}));
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
}

// the questions

TEST_F(DetailForms, SaveQuestionOnClose)
{
    // The database and the query are checked apart because they may differ: after Cancel the table
    // still says Quilograma while the query holds the typed Quilo.
    struct Case {
        const char* name;
        TModalResult answer;
        bool staysOpen;
        QStringList rows;  // afterwards, in the database
        QString field;     // DESCRICAO in the query afterwards
    } cases[] = {
        {"Yes saves", mrYes, false, {"1|UN|Unidade", "2|KG|Quilo"}, "Quilo"},
        {"No discards the cached change", mrNo, false, {"1|UN|Unidade", "2|KG|Quilograma"}, "Quilograma"},
        {"Cancel keeps the form open with the change", mrCancel, true, {"1|UN|Unidade", "2|KG|Quilograma"}, "Quilo"},
    };
    for (const Case& c : cases) {
        // The cases share one database, and the Yes case leaves Quilo behind. The history is not
        // cleared, which works because just one case saves: a second save of unit 2 would clash
        // with the history row (2, 0).
        tdb.connection().runScript(
            QStringLiteral("UPDATE ZELVA.AMOSTRA_UNIDADE SET DESCRICAO = 'Quilograma' WHERE CODIGO = 2;\n"));
        TF_Unidade browse;
        browse.show();
        TF_Unidade_Detalhe& detail = *browse.F_Unidade_Detalhe;
        ASSERT_TRUE(browse.Q_Unidade.Locate(QStringLiteral("CODIGO"), {2}));
        responder.expectForm(QStringLiteral("F_Unidade_Detalhe"), [&](QDialog&) {
            digita(detail.E_Descricao, QStringLiteral("Quilo"));
            detail.E_Sigla->setFocus();  // the text reaches its field
            // Queued just before the click that raises the question, once the change has been
            // typed.
            responder.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), c.answer);
            detail.B_Sair->click();
            EXPECT_EQ(detail.isVisible(), c.staysOpen) << c.name;
            // Read while the editor is still up, because returning to the browse screen cancels
            // the edit and would take the kept change away.
            EXPECT_EQ(browse.Q_Unidade.FieldByName(QStringLiteral("DESCRICAO")).AsString(), c.field) << c.name;
            return mrCancel;
        });
        browse.B_AlteraClick();
        EXPECT_EQ(unidades(), c.rows) << c.name;
        EXPECT_TRUE(responder.verify()) << c.name << ": " << responder.problems().toStdString();
    }
}

TEST_F(DetailForms, NoQuestionWithoutChanges)
{
    TF_Unidade browse;
    browse.show();
    TF_Unidade_Detalhe& detail = *browse.F_Unidade_Detalhe;
    responder.expectForm(QStringLiteral("F_Unidade_Detalhe"), [&](QDialog&) {
        // The row is in edit, but nothing was typed. No message is queued, so a question here
        // would show up as a problem in the responder.
        detail.B_Sair->click();
        EXPECT_FALSE(detail.isVisible());
        return mrCancel;
    });
    browse.B_AlteraClick();
    EXPECT_EQ(browse.Q_Unidade.State(), dsBrowse) << "the edit state is cancelled on return";
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
}

TEST_F(DetailForms, SaveQuestionWhenTheSaveFails)
{
    TF_Unidade browse;
    browse.show();
    TF_Unidade_Detalhe& detail = *browse.F_Unidade_Detalhe;
    responder.expectForm(QStringLiteral("F_Unidade_Detalhe"), [&](QDialog&) {
        // The code alone makes the row changed but not complete: the missing SIGLA is what the
        // save refuses. Moving the focus puts the typed code into its field.
        digita(detail.E_Codigo, QStringLiteral("9"));
        detail.E_Descricao->setFocus();
        // The order matters: first the question, then the refusal raised by answering Yes.
        responder.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrYes)
            .expectMessage(QStringLiteral("Informe a sigla da unidade."), mrOk, kErroTitulo);
        detail.B_Sair->click();
        EXPECT_TRUE(detail.isVisible()) << "a failed save keeps the editor open";
        EXPECT_EQ(browse.Q_Unidade.State(), dsInsert);
        return mrCancel;
    });
    browse.B_NovoClick();
    EXPECT_EQ(unidades(), QStringList({"1|UN|Unidade", "2|KG|Quilograma"}));
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
}

TEST_F(DetailForms, DeleteQuestion)
{
    // No row is located here, so the delete falls on the first one, unit 1.
    struct Case {
        const char* name;
        TModalResult answer;
        QStringList rows;
    } cases[] = {
        {"Yes deletes", mrYes, {"2|KG|Quilograma"}},
        {"No changes nothing", mrNo, {"1|UN|Unidade", "2|KG|Quilograma"}},
    };
    for (const Case& c : cases) {
        TF_Unidade browse;
        browse.show();
        responder.expectMessage(QStringLiteral("Deseja excluir registro?"), c.answer);
        browse.B_ExcluiClick();
        EXPECT_EQ(unidades(), c.rows) << c.name;
        // The query must agree with the table without being reopened: one row after Yes, two after
        // No.
        EXPECT_EQ(browse.Q_Unidade.RecordCount(), c.rows.size()) << c.name;
        EXPECT_TRUE(responder.verify()) << c.name << ": " << responder.problems().toStdString();
        // Brings both tables back to their starting rows for the next case. The history goes too,
        // since the delete has left an entry for unit 1.
        tdb.connection().runScript(
            QStringLiteral("DELETE FROM ZELVA.AMOSTRA_UNIDADE_HIST;\nDELETE FROM ZELVA.AMOSTRA_UNIDADE;\n"
                           "INSERT INTO ZELVA.AMOSTRA_UNIDADE (CODIGO, SIGLA, DESCRICAO) VALUES (1, 'UN', 'Unidade');\n"
                           "INSERT INTO ZELVA.AMOSTRA_UNIDADE (CODIGO, SIGLA, DESCRICAO) VALUES (2, 'KG', 'Quilograma');\n"));
    }
}

// The later generation asks in the user's language and may delete without
// asking.
TEST_F(DetailForms, QuestionsOfTheLaterGenerationFollowTheLanguage)
{
    struct Case {
        int language;
        const char* excluir;
        const char* gravar;
    } cases[] = {
        {1, "Deseja excluir registro?", "Dados alterados. Deseja gravar o registro?"},
        {2, "Desea borrar el registro?", "Desea gravar el registro?"},
        {3, "Do you delete record?", "Do you save record?"},
    };
    // Languages are numbered from 1 in the order of this list, so 2 is Spanish and 3 is English,
    // as in the cases above.
    TsiLangDispatcher dispatcher(QStringLiteral("siLangDispatcher_Main"),
                                 {QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")});
    for (const Case& c : cases) {
        dispatcher.SetActiveLanguage(c.language);
        TF_Unidade browse;
        browse.show();
        TF_Unidade_Detalhe5 detail(browse.Q_Unidade);
        responder.expectMessage(QString::fromUtf8(c.excluir), mrNo);
        // With true the user's answer decides: the result is mrNo although mrYes is passed as the
        // third argument.
        EXPECT_EQ(detail.ExcluiRegistro(browse.Q_Unidade, true, mrYes), mrNo) << c.language;
        EXPECT_EQ(browse.Q_Unidade.RecordCount(), 2) << c.language;

        responder.expectForm(QStringLiteral("F_Unidade_Detalhe5"), [&](QDialog&) {
            digita(detail.E_Sigla, QStringLiteral("UND"));
            // No throws the typed UND away, so the next language starts from the same two rows.
            responder.expectMessage(QString::fromUtf8(c.gravar), mrNo);
            detail.B_Sair->click();
            return mrCancel;
        });
        detail.AlteraRegistro(browse.Q_Unidade);
        EXPECT_TRUE(responder.verify()) << c.language << ": " << responder.problems().toStdString();
    }
    dispatcher.SetActiveLanguage(1);
    TF_Unidade browse;
    browse.show();
    TF_Unidade_Detalhe5 detail(browse.Q_Unidade);
    // With false the third argument stands in for the answer: it is returned, and the current row,
    // unit 1, is deleted.
    EXPECT_EQ(detail.ExcluiRegistro(browse.Q_Unidade, false, mrYes), mrYes) << "no question asked";
    EXPECT_EQ(unidades(), QStringList({"2|KG|Quilograma"}));
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
}

// The first generation keeps asking in Portuguese, whatever the user's
// language.
TEST_F(DetailForms, QuestionsOfTheFirstGenerationStayInPortuguese)
{
    TsiLangDispatcher dispatcher(QStringLiteral("siLangDispatcher_Main"),
                                 {QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")});
    for (const int language : {1, 2, 3}) {
        dispatcher.SetActiveLanguage(language);
        TF_Unidade browse;
        browse.show();
        TF_Unidade_Detalhe& detail = *browse.F_Unidade_Detalhe;
        // Both questions are answered No for each language, so the data stays as it was and needs
        // no reset between the rounds.
        responder.expectMessage(QStringLiteral("Deseja excluir registro?"), mrNo);
        detail.ExcluiRegistro(browse.Q_Unidade);
        EXPECT_EQ(browse.Q_Unidade.RecordCount(), 2) << language;

        ASSERT_TRUE(browse.Q_Unidade.Locate(QStringLiteral("CODIGO"), {2})) << language;
        responder.expectForm(QStringLiteral("F_Unidade_Detalhe"), [&](QDialog&) {
            digita(detail.E_Descricao, QStringLiteral("Quilo"));
            detail.E_Sigla->setFocus();  // the text reaches its field
            responder.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
            detail.B_Sair->click();
            return mrCancel;
        });
        browse.B_AlteraClick();
        EXPECT_TRUE(responder.verify()) << language << ": " << responder.problems().toStdString();
    }
    dispatcher.SetActiveLanguage(1);
}

// rights and the read-only mode

struct Locked {
    // One control's label for failure messages, and whether the user can work with it.
    std::string name;
    bool enabled;
};

// Takes the state of ten controls in a fixed order. The expected vectors below are matched by
// position, so a control added or moved here must be added or moved there as well. The grid
// reports the reverse of ReadOnly so that true means usable for it too.
std::vector<Locked> estados(TF_Unidade_Detalhe& d)
{
    return {{"B_Novo", d.B_Novo->isEnabled()},       {"B_Grava", d.B_Grava->isEnabled()},
            {"B_Sair", d.B_Sair->isEnabled()},       {"B_Copia", d.B_Copia->isEnabled()},
            {"Novo1", d.Novo1->isEnabled()},         {"Grava1", d.Grava1->isEnabled()},
            {"Sair1", d.Sair1->isEnabled()},         {"Adiciona1", d.Adiciona1->isEnabled()},
            {"E_Sigla", d.E_Sigla->isEnabled()},     {"G_Historico editable", !d.G_Historico->ReadOnly()}};
}

// The sizes are compared first because the loop indexes both lists; on a mismatch the assertion
// leaves this function before an index can run past the end.
void expectEstados(TF_Unidade_Detalhe& d, const std::vector<bool>& expected, const std::string& when)
{
    const auto got = estados(d);
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i].enabled, expected[i]) << when << ": " << got[i].name;
}

// Positions follow estados: 0 is B_Novo, 2 B_Sair, 3 B_Copia, 6 Sair1, 8 E_Sigla and 9 the grid.
// The read-only vector is true at 2, 6 and 8.
const std::vector<bool> kTodosLivres{true, true, true, true, true, true, true, true, true, true};
// Only the exit button and item stay; edits are left as they are.
const std::vector<bool> kSomenteLeitura{false, false, true, false, false, false, true, false, true, false};

TEST_F(DetailForms, RightsMatrix)
{
    // The first three flags are the missing rights, the rest what the screens make of them. In
    // these rows novo follows the insert right and exclui the delete right, while a missing update
    // right turns the button into "&Visualiza" and makes the editor read-only. Without the insert
    // right alone, B_Novo in the editor stays enabled; just the browse button is locked.
    struct Case {
        bool noInsert, noUpdate, noDelete;
        bool novo, exclui;
        const char* altera;
        bool readOnly;  // the editor after AlteraRegistro
    } cases[] = {
        {false, false, false, true, true, "&Altera", false},
        {true, false, false, false, true, "&Altera", false},
        {false, true, false, true, true, "&Visualiza", true},
        {false, false, true, true, false, "&Altera", false},
        {true, true, true, false, false, "&Visualiza", true},
    };
    for (const Case& c : cases) {
        const std::string name = "no insert " + std::to_string(c.noInsert) + ", no update " + std::to_string(c.noUpdate)
                                 + ", no delete " + std::to_string(c.noDelete);
        // Each case gets its own database, so exactly one rights row exists for DEMO when it logs
        // in.
        test::TestDatabase own{QString::fromLatin1(test::kAmostraSchema)
                               + QString::fromLatin1(kDemo)};
        own.connection().runScript(QStringLiteral("INSERT INTO ZELVA.DIREITO_USUARIO (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) "
                                                  "VALUES ('DEMO', %1, %2, %3);\n")
                                       .arg(int(c.noInsert))
                                       .arg(int(c.noUpdate))
                                       .arg(int(c.noDelete)));
        auto session = own.login(QStringLiteral("DEMO"), QStringLiteral("demo"));
        database.SetHandle(nullptr);
        database.SetHandle(session.get());

        TF_Unidade browse;
        browse.show();
        EXPECT_EQ(browse.B_Novo->isEnabled(), c.novo) << name;
        EXPECT_EQ(browse.B_Exclui->isEnabled(), c.exclui) << name;
        EXPECT_EQ(browse.B_Altera->text().toStdString(), c.altera) << name;

        TF_Unidade_Detalhe& detail = *browse.F_Unidade_Detalhe;
        // Checked while the editor is open: the missing rights have been copied into it, and its
        // controls are in the state that goes with them.
        responder.expectForm(QStringLiteral("F_Unidade_Detalhe"), [&](QDialog&) {
            EXPECT_EQ(detail.NO_Insert, c.noInsert) << name;
            EXPECT_EQ(detail.NO_Update, c.noUpdate) << name;
            EXPECT_EQ(detail.NO_Delete, c.noDelete) << name;
            expectEstados(detail, c.readOnly ? kSomenteLeitura : kTodosLivres, name);
            return mrCancel;
        });
        browse.B_AlteraClick();
        EXPECT_TRUE(responder.verify()) << name << ": " << responder.problems().toStdString();
        // The session and its database end with this round of the loop, so the connection
        // component has to let go of them first; it would otherwise keep a pointer to a destroyed
        // session.
        database.SetHandle(nullptr);
    }
}

TEST_F(DetailForms, ReadOnlyModeIsUndoneByNovoRegistro)
{
    // Without the update right B_AlteraClick opens the editor read-only, while a new row may still
    // be entered.
    entraComo(false, true, false);
    TF_Unidade browse;
    browse.show();
    TF_Unidade_Detalhe& detail = *browse.F_Unidade_Detalhe;
    // Position 3 in the state list is B_Copia. Disabling it beforehand shows whether the editor
    // gives back the states it found or simply enables everything.
    detail.B_Copia->setEnabled(false);  // the derived editor's own state is kept too
    std::vector<bool> livres = kTodosLivres;
    livres[3] = false;

    // Twice in a row: the second use must not take the locked states as the
    // ones to give back.
    for (int vez = 1; vez <= 2; ++vez) {
        responder.expectForm(QStringLiteral("F_Unidade_Detalhe"), [&](QDialog&) {
            expectEstados(detail, kSomenteLeitura, "read-only use " + std::to_string(vez));
            // Compared with the + 1 below: the handler is away during read-only use and must be
            // back before the editor is shown for a new row.
            EXPECT_FALSE(detail.OnShow) << "the show handler is detached";
            return mrCancel;
        });
        browse.B_AlteraClick();
    }
    // Taken after both read-only uses, so the count below can come from the new row alone.
    const int shows = detail.showCount;
    responder.expectForm(QStringLiteral("F_Unidade_Detalhe"), [&](QDialog&) {
        expectEstados(detail, livres, "NovoRegistro after read-only uses");
        return mrCancel;
    });
    browse.B_NovoClick();
    EXPECT_EQ(detail.showCount, shows + 1) << "NovoRegistro gives the form its show handler back";
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
}

TEST_F(DetailForms, ConsultaRegistroLocksSaving)
{
    TF_Unidade browse;
    browse.show();
    TF_Unidade_Detalhe& detail = *browse.F_Unidade_Detalhe;
    responder.expectForm(QStringLiteral("F_Unidade_Detalhe"), [&](QDialog&) {
        EXPECT_FALSE(detail.B_Grava->isEnabled());
        EXPECT_FALSE(detail.B_Novo->isEnabled());
        EXPECT_FALSE(detail.Grava1->isEnabled());
        EXPECT_FALSE(detail.Novo1->isEnabled());
        return mrCancel;
    });
    // Disabled before the call to tell the two generations apart: the first one enables the button
    // on return, the later one leaves it disabled as it was found.
    detail.B_Novo->setEnabled(false);
    detail.ConsultaRegistro(browse.Q_Unidade);
    EXPECT_TRUE(detail.B_Novo->isEnabled()) << "the first generation enables all four again";

    TF_Unidade_Detalhe5 detail5(browse.Q_Unidade);
    detail5.B_Novo->setEnabled(false);
    responder.expectForm(QStringLiteral("F_Unidade_Detalhe5"), [&](QDialog&) {
        EXPECT_FALSE(detail5.B_Grava->isEnabled());
        return mrCancel;
    });
    detail5.ConsultaRegistro(browse.Q_Unidade);
    EXPECT_FALSE(detail5.B_Novo->isEnabled()) << "the later generation gives each its own state back";
    // B_Grava was enabled before the consultation, so giving back its own state means enabled
    // again, even though it was locked while the form was shown.
    EXPECT_TRUE(detail5.B_Grava->isEnabled());
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
}

// the save's transaction

TEST_F(DetailForms, OnCommitFailingRollsBackTheMainRow)
{
    // Takes the history key (2, 0) in advance. Saving unit 2 writes a history row with the same
    // key and fails there, after the main row has been sent. The X tells this row from the KG one
    // the save would have written.
    tdb.connection().runScript(QStringLiteral("INSERT INTO ZELVA.AMOSTRA_UNIDADE_HIST (CODIGO, ACAO, SIGLA) VALUES (2, 0, 'X');\n"));
    TF_Unidade browse;
    browse.show();
    TF_Unidade_Detalhe& detail = *browse.F_Unidade_Detalhe;
    ASSERT_TRUE(browse.Q_Unidade.Locate(QStringLiteral("CODIGO"), {2}));
    responder.expectForm(QStringLiteral("F_Unidade_Detalhe"), [&](QDialog&) {
        digita(detail.E_Descricao, QStringLiteral("Quilo"));
        // Grava is called directly so that the exception reaches the test; a click on B_Grava
        // shows a refusal as a message.
        EXPECT_THROW(detail.Grava(), EDatabaseError);
        EXPECT_EQ(browse.Q_Unidade.State(), dsEdit) << "the row is back in edit";
        // The rollback undoes the database but not the user's work: the change stays cached and
        // the row in edit, so the save can be tried again.
        EXPECT_TRUE(browse.Q_Unidade.UpdatesPending()) << "the cached change waits";
        EXPECT_EQ(browse.Q_Unidade.FieldByName(QStringLiteral("DESCRICAO")).AsString(), QStringLiteral("Quilo"));
        EXPECT_FALSE(database.InTransaction());
        return mrCancel;
    });
    browse.B_AlteraClick();
    EXPECT_EQ(unidades(), QStringList({"1|UN|Unidade", "2|KG|Quilograma"})) << "the main row is not written";
    EXPECT_EQ(historico(), QStringList({"2|0|X"}));
}

TEST_F(DetailForms, DeleteRefusedByTheDatabaseBringsTheRowBack)
{
    TF_Unidade browse;
    browse.show();
    // Somebody else deletes the row meanwhile: the delete finds nothing.
    tdb.connection().runScript(QStringLiteral("DELETE FROM ZELVA.AMOSTRA_UNIDADE WHERE CODIGO = 1;\n"));
    responder.expectMessage(QStringLiteral("Deseja excluir registro?"), mrYes);
    // The question is answered Yes, then the delete fails because its row is gone from the table.
    EXPECT_THROW(browse.F_Unidade_Detalhe->ExcluiRegistro(browse.Q_Unidade), EDatabaseError);
    // The query still counts 2 although the table has one row left: the removed row is put back
    // from the cache, becomes the current one again, and is no longer marked for deletion.
    EXPECT_EQ(browse.Q_Unidade.RecordCount(), 2);
    EXPECT_EQ(browse.Q_Unidade.FieldByName(QStringLiteral("CODIGO")).AsInteger(), 1);
    EXPECT_FALSE(browse.Q_Unidade.UpdatesPending());
    // A delete that failed must not be recorded either.
    EXPECT_TRUE(historico().isEmpty());
}

// A transaction the caller opened belongs to the caller: the save writes into
// it and neither commits nor rolls it back.
TEST_F(DetailForms, CallersTransactionIsLeftToItsOwner)
{
    // Both cases end with the same table but prove different things: the first that the save does
    // not commit, the second that a failure does not roll back.
    struct Case {
        const char* name;
        bool failing;
    } cases[] = {{"save", false}, {"failing save", true}};
    for (const Case& c : cases) {
        // The setup runs before the caller's transaction starts, so the rollback further down does
        // not undo it. The failing case fills the history key (2, 0), which makes the save clash.
        tdb.connection().runScript(QStringLiteral("DELETE FROM ZELVA.AMOSTRA_UNIDADE_HIST;\n"));
        if (c.failing)
            tdb.connection().runScript(QStringLiteral("INSERT INTO ZELVA.AMOSTRA_UNIDADE_HIST (CODIGO, ACAO) VALUES (2, 0);\n"));
        TF_Unidade browse;
        browse.show();
        TF_Unidade_Detalhe& detail = *browse.F_Unidade_Detalhe;
        ASSERT_TRUE(browse.Q_Unidade.Locate(QStringLiteral("CODIGO"), {2}));
        database.StartTransaction();
        // The editor is shown while the caller's transaction is open, which the responder has to
        // be told to accept.
        responder.allowOpenTransaction();
        responder.expectForm(QStringLiteral("F_Unidade_Detalhe"), [&](QDialog&) {
            digita(detail.E_Descricao, QStringLiteral("Quilo"));
            if (c.failing)
                EXPECT_THROW(detail.Grava(), EDatabaseError) << c.name;
            else
                detail.Grava();
            EXPECT_TRUE(database.InTransaction()) << c.name << ": still the caller's to end";
            return mrCancel;
        });
        browse.B_AlteraClick();
        // The test plays the owner and ends the transaction. Had Grava committed, Quilo would
        // survive this.
        database.Rollback();
        EXPECT_EQ(unidades(), QStringList({"1|UN|Unidade", "2|KG|Quilograma"})) << c.name << ": the caller rolled back";
        EXPECT_TRUE(responder.verify()) << c.name << ": " << responder.problems().toStdString();
    }
}

// the exit handler of the active edit

TEST_F(DetailForms, ExitHandlerRunsOnceBeforeTheSave)
{
    TF_Unidade browse;
    browse.show();
    TF_Unidade_Detalhe& detail = *browse.F_Unidade_Detalhe;
    responder.expectForm(QStringLiteral("F_Unidade_Detalhe"), [&](QDialog&) {
        digita(detail.E_Codigo, QStringLiteral("7"));
        digita(detail.E_Sigla, QStringLiteral("pc"));
        // The focus is still in E_Sigla, so its handler has not yet run for the typed text. A
        // click made from code does not move the focus, which leaves it to the save to run the
        // handler, once and not twice.
        const int exits = detail.siglaExits;
        detail.B_Grava->click();
        EXPECT_EQ(detail.siglaExits, exits + 1);
        // The text is put into the field before the handler runs. The handler still sees pc, and
        // the row is stored as PC.
        EXPECT_EQ(detail.siglaAtExit, QStringLiteral("pc")) << "the handler sees the typed text in its field";
        return mrOk;
    });
    browse.B_NovoClick();
    EXPECT_EQ(unidades(), QStringList({"1|UN|Unidade", "2|KG|Quilograma", "7|PC|"}));
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
}

TEST_F(DetailForms, FailingExitHandlerStopsTheSave)
{
    TF_Unidade browse;
    browse.show();
    TF_Unidade_Detalhe& detail = *browse.F_Unidade_Detalhe;
    responder.expectForm(QStringLiteral("F_Unidade_Detalhe"), [&](QDialog&) {
        digita(detail.E_Codigo, QStringLiteral("8"));
        // The space in "P C" is what the exit check refuses.
        digita(detail.E_Sigla, QStringLiteral("P C"));
        EXPECT_THROW(detail.Grava(), Exception);
        EXPECT_EQ(detail.focusWidget(), detail.E_Sigla) << "the edit keeps the focus";
        // The save must give the handler back even when it fails; an edit left without one would
        // let the same value through next time.
        EXPECT_TRUE(detail.E_Sigla->OnExit) << "the handler is attached again";
        EXPECT_FALSE(database.InTransaction());
        // Drops the unfinished new row, so nothing is left to save when the editor returns.
        browse.Q_Unidade.Cancel();
        return mrCancel;
    });
    browse.B_NovoClick();
    EXPECT_EQ(unidades(), QStringList({"1|UN|Unidade", "2|KG|Quilograma"}));
}

// A value its exit check refused cannot be saved by moving on: Tab brings
// the focus back to the edit, and Ctrl+S checks it again and stops.
TEST_F(DetailForms, RefusedExitKeepsTheFocusAndTheSaveRefusesTheValue)
{
    TF_Unidade browse;
    browse.show();
    TF_Unidade_Detalhe& detail = *browse.F_Unidade_Detalhe;
    const QString recusa = QStringLiteral("A sigla não pode ter espaços.");
    responder.expectForm(QStringLiteral("F_Unidade_Detalhe"), [&](QDialog&) {
        digita(detail.E_Codigo, QStringLiteral("8"));
        digita(detail.E_Sigla, QStringLiteral("P C"));
        // The same message is queued again before each of the three attempts, because each attempt
        // runs the check anew.
        responder.expectMessage(recusa, mrOk, kErroTitulo);
        QTest::keyClick(detail.E_Sigla, Qt::Key_Tab);
        EXPECT_EQ(detail.focusWidget(), detail.E_Sigla) << "Tab does not leave a refused value";
        // The edit remembers the refusal, which is how a later save can find it when the focus is
        // somewhere else.
        EXPECT_TRUE(detail.E_Sigla->ExitRejected());

        responder.expectMessage(recusa, mrOk, kErroTitulo);
        QTest::keyClick(detail.E_Sigla, Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(detail.isVisible()) << "Ctrl+S does not save it";
        EXPECT_EQ(browse.Q_Unidade.State(), dsInsert);

        // Focus taken away without an exit (another window's for a moment):
        // the save still checks the edit that holds the refused value.
        detail.E_Descricao->setFocus(Qt::ActiveWindowFocusReason);
        responder.expectMessage(recusa, mrOk, kErroTitulo);
        QTest::keyClick(detail.E_Descricao, Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(detail.isVisible());
        EXPECT_EQ(detail.focusWidget(), detail.E_Sigla) << "the focus goes back to the refused value";

        // Put right, the value saves.
        digita(detail.E_Sigla, QStringLiteral("pc"));
        QTest::keyClick(detail.E_Sigla, Qt::Key_S, Qt::ControlModifier);
        EXPECT_FALSE(detail.isVisible());
        return mrOk;
    });
    browse.B_NovoClick();
    EXPECT_EQ(unidades(), QStringList({"1|UN|Unidade", "2|KG|Quilograma", "8|PC|"}));
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
}

// title-click ordering of the later editor's grids

TEST_F(DetailForms, CliqueTituloOrdersAscending)
{
    // Both starting texts must end up as the same four lines: the first has its ORDER BY line
    // replaced, the second gets both markers and the order added.
    struct Case {
        const char* name;
        QStringList sql;
        QStringList expected;
    } cases[] = {
        {"replaces the order part",
         {"SELECT CODIGO, SIGLA FROM ZELVA.AMOSTRA_UNIDADE", "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY CODIGO"},
         {"SELECT CODIGO, SIGLA FROM ZELVA.AMOSTRA_UNIDADE", "/* Clausula WHERE */", "/* Clausula ORDER BY */",
          "ORDER BY \"SIGLA\""}},
        {"no order part: the WHERE marker comes first",
         {"SELECT CODIGO, SIGLA FROM ZELVA.AMOSTRA_UNIDADE"},
         {"SELECT CODIGO, SIGLA FROM ZELVA.AMOSTRA_UNIDADE", "/* Clausula WHERE */", "/* Clausula ORDER BY */",
          "ORDER BY \"SIGLA\""}},
    };
    for (const Case& c : cases) {
        TF_Unidade browse;
        TF_Unidade_Detalhe5 detail(browse.Q_Unidade);
        // The query is not opened here; being active after the click shows that CliqueTitulo opens
        // it.
        TQuery q(database);
        for (const QString& line : c.sql)
            q.SQL.Add(line);
        auto* grid = new TDBGrid(&detail);
        grid->SetDataSet(&q);
        TColumn& sigla = grid->AddColumn(QStringLiteral("SIGLA"));
        detail.CliqueTitulo(sigla);
        QStringList got;
        for (int i = 0; i < q.SQL.Count(); ++i)
            got << q.SQL[i];
        EXPECT_EQ(got, c.expected) << c.name;
        ASSERT_TRUE(q.Active()) << c.name;
        // Ordered by SIGLA, KG comes before UN. Ordered by CODIGO the first row would be UN, so
        // this shows that the new order is in effect.
        EXPECT_EQ(q.FieldByName(QStringLiteral("SIGLA")).AsString(), QStringLiteral("KG")) << c.name;
    }
}

// A column name that would not stay one quoted name is refused before the
// text changes.
TEST_F(DetailForms, CliqueTituloRefusesANameThatLeavesItsQuotes)
{
    // Between quotes, the first name would end at its own quote after SIGLA and the rest would be
    // read as SQL. The second is empty and names no column.
    const QStringList names{QStringLiteral("SIGLA\" DESC, (SELECT 1) --"), QString()};
    for (const QString& name : names) {
        TF_Unidade browse;
        TF_Unidade_Detalhe5 detail(browse.Q_Unidade);
        TQuery q(database);
        q.SQL.Add(QStringLiteral("SELECT CODIGO, SIGLA FROM ZELVA.AMOSTRA_UNIDADE"));
        auto* grid = new TDBGrid(&detail);
        grid->SetDataSet(&q);
        TColumn& column = grid->AddColumn(name);
        EXPECT_THROW(detail.CliqueTitulo(column), EDatabaseError) << name.toStdString();
        // One line means that not even the markers were added: the name is checked before the
        // query is touched.
        EXPECT_EQ(q.SQL.Count(), 1) << name.toStdString();
        EXPECT_FALSE(q.Active()) << name.toStdString();
    }
}

// While a refused save's message is on screen the user reads it, for as
// long as that takes: meanwhile another session reads and writes the very
// table, without waiting, and the edit waits in the editor.
TEST_F(DetailForms, NoSessionWaitsWhileTheSavesRefusalIsOnScreen)
{
    // A second session, logged in as the owner of the tables, stands for another user at work.
    auto other = tdb.login(QStringLiteral("ZELVA"), QString::fromLatin1(test::TestDatabase::kOwnerPassword));
    sqlite3_busy_handler(other->handle(), nullptr, nullptr);  // fails at once where it would wait
    // Runs one statement in the other session. Called outside a transaction it takes effect by
    // itself, as the third case relies on; in the message callback it is part of a transaction.
    const auto othersWrite = [&](const char* sql) {
        auto statement = other->prepare(QString::fromUtf8(sql));
        statement->execute();
    };
    // refuse sets up the reason for the refusal after the text has been typed, and message is what
    // the user is then shown.
    struct Case {
        const char* name;
        std::function<void(TF_Unidade&, TF_Unidade_Detalhe&)> refuse;
        QString message;
        const char* stored;  // row 2 afterwards
    };
    const Case cases[] = {
        {"a check of the post",
         [](TF_Unidade& b, TF_Unidade_Detalhe&) {
             // Refuses at the post, before anything is written. The message is shown by the
             // handler itself, and Abort then stops the post without a second one.
             b.Q_Unidade.BeforePost = [](TQuery&) {
                 MessageDlg(QStringLiteral("Informe a sigla da unidade."), mtError, {mbOK});
                 Abort();
             };
         },
         QStringLiteral("Informe a sigla da unidade."), "2|KG|Quilograma"},
        {"a refusal met inside the save's transaction",
         [](TF_Unidade&, TF_Unidade_Detalhe& d) {
             // Thrown once the save's transaction is under way, so the message must wait until
             // that has been rolled back; shown earlier, it would keep the other session from
             // writing for as long as the user reads.
             d.OnCommit = [](int) { throw ERecusa(QStringLiteral("A unidade está em uso."), mtWarning); };
         },
         QStringLiteral("A unidade está em uso."), "2|KG|Quilograma"},
        {"the row changed by another session since it was read",
         [&](TF_Unidade&, TF_Unidade_Detalhe&) {
             // Quilo grama differs from the text read, Quilograma, and from the text typed, Quilo,
             // so the stored value tells whose write stands. This change stays in the database, so
             // the case has to remain the last.
             othersWrite("UPDATE ZELVA.AMOSTRA_UNIDADE SET DESCRICAO = 'Quilo grama' WHERE CODIGO = 2");
         },
         dataset::rowChangedMessage(), "2|KG|Quilo grama"},
    };
    for (const Case& c : cases) {
        TF_Unidade browse;
        browse.show();
        TF_Unidade_Detalhe& detail = *browse.F_Unidade_Detalhe;
        ASSERT_TRUE(browse.Q_Unidade.Locate(QStringLiteral("CODIGO"), {2}));
        responder.expectForm(QStringLiteral("F_Unidade_Detalhe"), [&](QDialog&) {
            digita(detail.E_Descricao, QStringLiteral("Quilo"));
            c.refuse(browse, detail);
            // The callback runs while the message is on screen and returns the user's answer.
            responder.expectMessage(c.message, [&] {
                try {
                    EXPECT_EQ(test::firstColumn(*other, QStringLiteral("SELECT COUNT(*) FROM ZELVA.AMOSTRA_UNIDADE")),
                              QStringList{QStringLiteral("2")})
                        << c.name;
                    other->startTransaction();
                    // Setting SIGLA to itself changes no data but still needs the right to write.
                    // It touches unit 1, leaving unit 2 to the save being tested.
                    othersWrite("UPDATE ZELVA.AMOSTRA_UNIDADE SET SIGLA = SIGLA WHERE CODIGO = 1");
                    other->commit();
                } catch (const Exception& e) {
                    // A lock met by the other session arrives as an exception. It is turned into a
                    // test failure here so that it does not travel on through the message being
                    // shown.
                    ADD_FAILURE() << c.name << ": the other session waited: " << e.what();
                }
                return mrOk;
            });
            detail.B_Grava->click();
            // The click came back without saving, and the typed text is still there for the user
            // to correct or try again.
            EXPECT_EQ(browse.Q_Unidade.State(), dsEdit) << c.name << ": the edit is kept";
            EXPECT_EQ(browse.Q_Unidade.FieldByName(QStringLiteral("DESCRICAO")).AsString(), QStringLiteral("Quilo"))
                << c.name;
            return mrCancel;
        });
        browse.B_AlteraClick();
        // Index 1 is the second row, unit 2. value() gives an empty text if that row were missing,
        // which fails the comparison instead of reading past the end.
        EXPECT_EQ(unidades().value(1), QString::fromUtf8(c.stored)) << c.name << ": nothing of the save written";
        EXPECT_FALSE(database.InTransaction()) << c.name;
        EXPECT_TRUE(responder.verify()) << c.name << ": " << responder.problems().toStdString();
    }
}

}  // namespace
}  // namespace zelva
