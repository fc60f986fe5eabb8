/*
 * Runs the older and the newer browse form against a test database, with dialogs answered by
 * script instead of by a user. A handler given to expectForm runs when the form under test opens
 * that dialog, so it is registered before the click that needs it. What a title click or a filter
 * did is then read from the rows, from the SQL text and from what the form remembers for the next
 * filter. The fixture ends each test by checking that the script was fulfilled.
 */
#include "frame/forms/C_EntryGrid2.h"
#include "frame/forms/C_EntryGrid5.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include "frame/AuditLog.h"
#include "frame/filters/C_FiltroGlobal.h"
#include "frame/filters/C_FiltroGlobal2.h"
#include "frame/forms/DemonstracaoLista.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"
#include "support/FiltroCriterio.h"

namespace zelva {
namespace {

// Responder matches messages by this prefix, so when the form's wording changes the message goes
// to the script instead of into erros.
const QString kErroFiltro = QStringLiteral(
    "Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r");

// The codes of the bank rows in the order the query gives them.
QStringList codigos(TQuery& q)
{
    QStringList out;
    // The walk leaves the query past its last row, so reading a field afterwards needs the cursor
    // placed again, as by reopening the query.
    for (q.First(); !q.Eof(); q.Next())
        out << q.FieldByName(QStringLiteral("CODIGO_BANCO")).AsString();
    return out;
}

// The scripted responder, but a message that begins with the filter's error
// text is taken (the database's part of it is the engine's own wording) and
// kept in erros.
class Responder : public ScriptedResponder {
public:
    // Filter errors need no entry in the script, so a test that expects them has to check the size
    // of erros itself.
    TModalResult answer(const DialogRequest& request) override
    {
        if (request.kind == DialogRequest::Message && request.text.startsWith(kErroFiltro)) {
            erros << request.text;
            return mrOk;
        }
        return ScriptedResponder::answer(request);
    }
    QStringList erros;
};

// Without entraComo a test works on the test database's own connection; with it, the same
// TDatabase is moved to a session of the user DEMO.
class BrowseForms : public ::testing::Test {
protected:
    void SetUp() override { database.SetHandle(&tdb.connection()); }
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }

    // The session of a user with the given missing rights.
    void entraComo(bool noInsert, bool noUpdate, bool noDelete)
    {
        // The rights are stored through the test database's connection before DEMO logs in, so the
        // new session starts with them in place. The flags go in as 0 or 1.
        tdb.connection().runScript(QStringLiteral("UPDATE ZELVA.DIREITO_USUARIO SET NO_INSERT = %1, NO_UPDATE = %2, "
                                                  "NO_DELETE = %3 WHERE USUARIO = 'DEMO';\n")
                                       .arg(int(noInsert))
                                       .arg(int(noUpdate))
                                       .arg(int(noDelete)));
        demo = tdb.login(QStringLiteral("DEMO"), QStringLiteral("demo"));
        database.SetHandle(nullptr);
        database.SetHandle(demo.get());
    }

    // The order of these members matters. They are destroyed in reverse, so the scope ends before
    // the responder it refers to, and the database goes before the connections its handle can
    // point to.
    test::TestDatabase tdb{QString(), true};
    std::unique_ptr<embedded::EmbeddedConnection> demo;
    TDatabase database{QStringLiteral("Data_Base")};
    Responder responder;
    DialogResponderScope scope{responder};
};

// rights

TEST_F(BrowseForms, OlderFormHonoursEachMissingRight)
{
    // A missing update right does not disable the change button, it only turns its caption into
    // &Visualiza. The other two rights disable both the button and its menu item.
    struct Case {
        bool noInsert, noUpdate, noDelete;
        bool novo, exclui;
        const char* altera;
    } cases[] = {
        {false, false, false, true, true, "&Altera"},
        {true, false, false, false, true, "&Altera"},
        {false, true, false, true, true, "&Visualiza"},
        {false, false, true, true, false, "&Altera"},
    };
    for (const Case& c : cases) {
        // The login comes before the form is built, and each case gets a new form, so no enabled
        // state carries over from the case before.
        entraComo(c.noInsert, c.noUpdate, c.noDelete);
        TF_DemonstracaoBancos2 lista;
        lista.show();
        EXPECT_EQ(lista.B_Novo->isEnabled(), c.novo);
        EXPECT_EQ(lista.Novo1->isEnabled(), c.novo);
        EXPECT_EQ(lista.B_Exclui->isEnabled(), c.exclui);
        EXPECT_EQ(lista.Exclui1->isEnabled(), c.exclui);
        EXPECT_TRUE(lista.B_Altera->isEnabled()) << "the editor opens read-only instead";
        EXPECT_EQ(lista.B_Altera->text(), QString::fromUtf8(c.altera));
        EXPECT_EQ(lista.Q_Banco.RecordCount(), 12);
    }
}

// Esc leaves a list, of either generation, as it leaves the other screens.
TEST_F(BrowseForms, EscLeavesTheList)
{
    entraComo(false, false, false);
    TF_DemonstracaoBancos2 antiga;
    TF_DemonstracaoBancos5 nova;
    // The element type is spelled out because pointers to two different form classes would not
    // deduce to one list type.
    for (QWidget* lista : std::initializer_list<QWidget*>{&antiga, &nova}) {
        lista->show();
        // Qt runs window shortcuts only in the active window, so the list is made active before
        // the key is sent.
        QApplication::setActiveWindow(lista);
        QTest::keyClick(lista, Qt::Key_Escape);
        EXPECT_FALSE(lista->isVisible()) << lista->metaObject()->className();
    }
}

TEST_F(BrowseForms, NewerFormFollowsRightsAndRows)
{
    // Insert is allowed while update and delete are not, so the checks below can tell the effect
    // of rights from the effect of rows.
    entraComo(false, true, true);
    TF_DemonstracaoBancos5 lista;
    lista.show();
    EXPECT_TRUE(lista.B_Novo->isEnabled());
    EXPECT_TRUE(lista.B_Altera->isEnabled()) << "the update right does not change this form";
    EXPECT_EQ(lista.B_Altera->text(), QStringLiteral("&Altera"));
    EXPECT_FALSE(lista.B_Exclui->isEnabled()) << "no delete right, rows or not";
    EXPECT_FALSE(lista.Exclui1->isEnabled());
    EXPECT_TRUE(lista.B_Print->isEnabled());

    // An empty list: change, delete and print go; a posted new row brings them back.
    lista.MainTable.Close();
    // Index 1 is the second line of the query, its FROM part. The condition 1 = 0 yields no rows
    // but keeps the columns, so a row can still be appended below.
    lista.MainTable.SQL.Set(1, QStringLiteral("  FROM ZELVA_FIN.BANCO WHERE 1 = 0"));
    lista.MainTable.Open();
    EXPECT_FALSE(lista.B_Altera->isEnabled());
    EXPECT_FALSE(lista.B_Print->isEnabled());
    EXPECT_FALSE(lista.Imprime1->isEnabled());
    // The posted row exists only in the open list at first, and that is enough to bring the
    // buttons back. Delete stays off because the right is still missing.
    lista.MainTable.Append();
    lista.MainTable.FieldByName(QStringLiteral("CODIGO_BANCO")).SetAsInteger(999);
    lista.MainTable.FieldByName(QStringLiteral("NOME_BANCO")).SetAsString(QStringLiteral("Banco Novo"));
    lista.MainTable.Post();
    EXPECT_TRUE(lista.B_Altera->isEnabled());
    EXPECT_TRUE(lista.B_Print->isEnabled());
    EXPECT_FALSE(lista.B_Exclui->isEnabled());

    // The opposite rights: with delete allowed and rows present the delete button is enabled,
    // which shows that it was the right that held it back above.
    entraComo(true, false, false);
    TF_DemonstracaoBancos5 semInclusao;
    semInclusao.show();
    EXPECT_FALSE(semInclusao.B_Novo->isEnabled());
    EXPECT_FALSE(semInclusao.Novo1->isEnabled());
    EXPECT_TRUE(semInclusao.B_Exclui->isEnabled());
}

// A hidden button stays as the screen left it.
TEST_F(BrowseForms, InvisibleButtonsAreNotTouched)
{
    TF_DemonstracaoBancos5 lista;
    mostraBotao(lista.B_Print, false);
    // With rows in the list, showing the form would enable this button. It is hidden and disabled
    // before show, so finding it still disabled proves that hidden buttons are skipped.
    lista.B_Print->setEnabled(false);
    lista.show();
    EXPECT_FALSE(lista.B_Print->isEnabled());
    // This one was never touched by the test: the form itself starts with it hidden.
    EXPECT_FALSE(botaoVisivel(lista.B_Pesquisa_Principal));
}

TEST_F(BrowseForms, CreatingABrowseFormTurnsTheAuditOn)
{
    // The audit switch outlives the forms, so one built by an earlier test may have left it on. It
    // is reset before each half and once more at the end, so that later tests do not inherit it.
    ReiniciaAuditoria();
    EXPECT_FALSE(AuditoriaLigada());
    { TF_DemonstracaoBancos5 lista; }
    EXPECT_TRUE(AuditoriaLigada()) << "and it stays on after the form is gone";
    ReiniciaAuditoria();
    { TF_DemonstracaoBancos2 lista; }
    EXPECT_TRUE(AuditoriaLigada());
    ReiniciaAuditoria();
}

// ordering by title click

TEST_F(BrowseForms, OlderTitleClickTogglesAndTellsTheNextFilter)
{
    TF_DemonstracaoBancos2 lista;
    lista.show();
    // The list as first opened serves as the ascending order, which works because its query
    // already gives the codes in that order.
    const QStringList asc = codigos(lista.Q_Banco);
    QStringList desc = asc;
    std::reverse(desc.begin(), desc.end());
    // The first click orders ascending although the rows already stand that way, because the query
    // carries no direction mark yet. Only the second click turns it round.
    for (const QStringList& esperado : {asc, desc, asc}) {
        lista.DBGrid1->ClickHeader(0);
        EXPECT_EQ(codigos(lista.Q_Banco), esperado);
    }
    // After the third click the order is ascending again, and what is remembered is the quoted
    // field name alone, without a direction.
    EXPECT_EQ(lista.ULTIMO_ORDER_BY_Filtro, QStringLiteral("\"CODIGO_BANCO\""));

    lista.DBGrid1->ClickHeader(1);
    EXPECT_EQ(lista.Q_Banco.FieldByName(QStringLiteral("NOME_BANCO")).AsString(), QStringLiteral("Banco Bradesco S.A."));
    // The handler runs inside B_FiltroClick below. It shows that the order of the last title click
    // reaches the dialog as if it had been chosen there.
    responder.expectForm(QStringLiteral("F_FiltroGlobal"), [&](QDialog& d) {
        auto& filtro = static_cast<TF_FiltroGlobal&>(d);
        EXPECT_EQ(filtro.ListFieldOrderSelect->count(), 1);
        EXPECT_EQ(filtro.ListFieldOrderSelect->item(0)->text(), QStringLiteral("Nome")) << "the column's title";
        EXPECT_EQ(filtro.Classificacao(), QStringList({"NOME_BANCO"}));
        // A chosen field is moved, not copied: it leaves the list of available fields, so it
        // cannot be chosen twice.
        EXPECT_TRUE(filtro.ListFieldOrder->findItems(QStringLiteral("Nome"), Qt::MatchExactly).isEmpty());
        return mrCancel;
    });
    lista.B_FiltroClick();
}

TEST_F(BrowseForms, NewerTitleClickOrdersAscendingAndTheViewToggles)
{
    TF_DemonstracaoBancos5 lista;
    lista.show();
    TcxGridDBTableView& view = *lista.cxGrid1DBTableView1;
    // Two calls give the same ascending result, since CliqueTitulo does not toggle by itself. The
    // toggling belongs to the view's ClickHeader, tested below.
    for (int vez = 0; vez < 2; ++vez) {
        lista.CliqueTitulo(view.Columns(1));
        EXPECT_EQ(lista.MainTable.FieldByName(QStringLiteral("NOME_BANCO")).AsString(),
                  QStringLiteral("Banco Bradesco S.A."));
    }
    const QStringList asc = codigos(lista.MainTable);
    QStringList desc = asc;
    std::reverse(desc.begin(), desc.end());
    lista.CliqueTitulo(view.Columns(0));
    const QStringList porCodigo = codigos(lista.MainTable);
    QStringList porCodigoDesc = porCodigo;
    std::reverse(porCodigoDesc.begin(), porCodigoDesc.end());
    // The rows are already ordered by code here, yet the view's first click still gives ascending;
    // the second and third then alternate.
    for (const QStringList& esperado : {porCodigo, porCodigoDesc, porCodigo}) {
        view.ClickHeader(0);
        EXPECT_EQ(codigos(lista.MainTable), esperado);
    }
    EXPECT_EQ(view.Columns(0).SortOrder.Value(), soAscending);
    // The two lines are the marker comment and the clause itself. More than two would mean that
    // clicks pile up orders instead of replacing the last one.
    EXPECT_EQ(lista.MainTable.SQL.Lines().filter(QStringLiteral("ORDER BY")).size(), 2)
        << lista.MainTable.SQL.Text().toStdString();
}

// the expression filter of the older form

TEST_F(BrowseForms, ExpressionFilterBuiltWithTheButtons)
{
    TF_DemonstracaoBancos2 lista;
    lista.show();
    responder.expectForm(QStringLiteral("F_FiltroGlobal"), [&](QDialog& d) {
        auto& filtro = static_cast<TF_FiltroGlobal&>(d);
        // The operator buttons work on the field selected here, so the selection has to come
        // before the click.
        filtro.ListFieldWhere->setCurrentItem(
            filtro.ListFieldWhere->findItems(QStringLiteral("Nome"), Qt::MatchExactly).first());
        // The value is asked for in a second dialog, opened by the operator button while the
        // filter is still open. Its handler is therefore registered inside this one, just before
        // the click.
        responder.expectForm(QStringLiteral("InputBox"), [](QDialog& box) {
            static_cast<TInputBox&>(box).Edit->setText(QStringLiteral("Banco"));
            return mrOk;
        });
        filtro.SpeedButton7->click();  // Iniciado por
        filtro.SpeedButton9->click();  // E
        filtro.ListFieldWhere->setCurrentItem(
            filtro.ListFieldWhere->findItems(QStringLiteral("Código"), Qt::MatchExactly).first());
        responder.expectForm(QStringLiteral("InputBox"), [](QDialog& box) {
            static_cast<TInputBox&>(box).Edit->setText(QStringLiteral("400"));
            return mrOk;
        });
        filtro.SpeedButton16->click();  // >
        // Each condition brings its own leading space, hence the two spaces after AND. The text
        // value is quoted and gets its % from the operator, while the numeric one stays bare.
        EXPECT_EQ(filtro.MemoWhere->toPlainText(), QStringLiteral(" \"NOME_BANCO\" like 'Banco%' AND  \"CODIGO_BANCO\" > 400"));
        filtro.PageControl1->setCurrentIndex(1);
        // The box is ticked before the field is added, and the added entry then carries the
        // direction, as its text shows.
        filtro.ckDesc->setChecked(true);
        filtro.ListFieldOrder->setCurrentItem(
            filtro.ListFieldOrder->findItems(QStringLiteral("Código"), Qt::MatchExactly).first());
        filtro.B_adiciona->click();
        EXPECT_EQ(filtro.ListFieldOrderSelect->item(0)->text(), QStringLiteral("Código (decrescente)"));
        filtro.B_OK->click();
        return mrOk;
    });
    lista.B_FiltroClick();
    // Both conditions and the order show in the rows: codes above 400 whose name begins with
    // Banco, from the highest down.
    EXPECT_EQ(codigos(lista.Q_Banco), QStringList({"756", "748", "745", "422"}));
    EXPECT_EQ(lista.ULTIMO_CRITERIO_Filtro, QStringLiteral(" \"NOME_BANCO\" like 'Banco%' AND  \"CODIGO_BANCO\" > 400"));
    // A descending order is remembered with desc inside the quotes, next to the field name.
    EXPECT_EQ(lista.ULTIMO_ORDER_BY_Filtro, QStringLiteral("\"CODIGO_BANCO desc\""));
}

TEST_F(BrowseForms, ExpressionFilterValuesCannotEndTheirLiteral)
{
    // The doubled quote is SQL's way of writing one, so the stored name is O'Brien Bank. The row
    // has to exist before the list opens and runs its query.
    tdb.connection().runScript(QStringLiteral("INSERT INTO ZELVA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (901, 'O''Brien Bank');\n"));
    TF_DemonstracaoBancos2 lista;
    lista.show();
    responder.expectForm(QStringLiteral("F_FiltroGlobal"), [&](QDialog& d) {
        auto& filtro = static_cast<TF_FiltroGlobal&>(d);
        filtro.ListFieldWhere->setCurrentItem(
            filtro.ListFieldWhere->findItems(QStringLiteral("Nome"), Qt::MatchExactly).first());
        responder.expectForm(QStringLiteral("InputBox"), [](QDialog& box) {
            // The value is typed with a single quote, as a user would. Put into the condition as
            // it is, it would end the literal after the O and the filter would fail.
            static_cast<TInputBox&>(box).Edit->setText(QStringLiteral("O'Brien Bank"));
            return mrOk;
        });
        filtro.SpeedButton3->click();  // =
        filtro.B_OK->click();
        return mrOk;
    });
    lista.B_FiltroClick();
    EXPECT_EQ(codigos(lista.Q_Banco), QStringList({"901"}));
}

// The memo is the user's own SQL: it runs, but only as the wrapped select's condition.
TEST_F(BrowseForms, FreeConditionRunsOnlyInsideTheWrappedSelect)
{
    TF_DemonstracaoBancos2 lista;
    lista.show();
    // The unfiltered text serves twice: a refused condition must leave exactly this in the query,
    // and each case is reset to it.
    const QString antes = lista.Q_Banco.SQL.Text();
    // The accepted case finds 422 by its layout and 1 through the subselect. The refused ones
    // bring a second statement, a parenthesis that closes the wrapping select too early, and a
    // column that does not exist.
    struct Case {
        const char* memo;
        bool aceito;
    } cases[] = {
        {"LEIAUTE_PAGFOR = 'CNAB 400' OR CODIGO_BANCO IN (SELECT 1 FROM DUAL)", true},
        {"1 = 1; DELETE FROM ZELVA_FIN.BANCO", false},
        {"1 = 1) X UNION SELECT 1, 'a', 'b', 'c' FROM DUAL --", false},
        {"COLUNA_QUE_NAO_HA = 1", false},
    };
    for (const Case& c : cases) {
        responder.expectForm(QStringLiteral("F_FiltroGlobal"), [&](QDialog& d) {
            auto& filtro = static_cast<TF_FiltroGlobal&>(d);
            filtro.MemoWhere->setPlainText(QString::fromUtf8(c.memo));
            filtro.B_OK->click();
            EXPECT_EQ(filtro.isVisible(), !c.aceito) << c.memo << ": a refused condition keeps the dialog open";
            // A refused condition leaves the dialog open, so the handler has to end it with
            // Cancel, as the user would.
            return c.aceito ? mrOk : mrCancel;
        });
        lista.B_FiltroClick();
        if (c.aceito)
            EXPECT_EQ(codigos(lista.Q_Banco), QStringList({"1", "422"})) << c.memo;
        else
            EXPECT_EQ(lista.Q_Banco.SQL.Text(), antes) << c.memo;
        // A refusal must not leave the list closed or empty either: the old rows are still there.
        EXPECT_EQ(lista.Q_Banco.RecordCount() > 0, true);
        // The accepted criterion is remembered by the form and would show up in the next dialog.
        // It is cleared and the query reopened unfiltered, so that the cases do not depend on
        // their order.
        lista.ULTIMO_CRITERIO_Filtro.clear();
        lista.Q_Banco.Close();
        lista.Q_Banco.SQL.SetText(antes);
        lista.Q_Banco.Open();
    }
    // A query of its own counts the table itself, since the list could still show rows that were
    // gone. All 12 are there, so the DELETE did not run.
    TQuery bancos(database);
    bancos.SQL.Add(QStringLiteral("SELECT COUNT(*) N FROM ZELVA_FIN.BANCO"));
    bancos.Open();
    EXPECT_EQ(bancos.Fields(0).AsInteger(), 12);
    // One message for each of the three refused cases, and none for the accepted one.
    EXPECT_EQ(responder.erros.size(), 3) << responder.erros.join(QLatin1Char('\n')).toStdString();
}

TEST_F(BrowseForms, CancelledFilterDoesNotReopenTheList)
{
    TF_DemonstracaoBancos2 lista;
    lista.show();
    int aberturas = 0;
    // The counter is attached after show, so the list's first opening is not counted and any
    // opening seen comes from the filter.
    lista.Q_Banco.AfterOpen = [&](TQuery&) { ++aberturas; };
    responder.expectForm(QStringLiteral("F_FiltroGlobal"), [](QDialog& d) {
        // A condition is typed before cancelling, so the test also shows that text left in the
        // dialog is not remembered.
        static_cast<TF_FiltroGlobal&>(d).MemoWhere->setPlainText(QStringLiteral("CODIGO_BANCO = 1"));
        return mrCancel;
    });
    lista.B_FiltroClick();
    EXPECT_EQ(aberturas, 0);
    EXPECT_TRUE(lista.ULTIMO_CRITERIO_Filtro.isEmpty());
}

TEST_F(BrowseForms, AplicaFiltroAddsTheExtraConditionWithoutTheDialog)
{
    TF_DemonstracaoBancos2 lista;
    lista.show();
    // AplicaFiltro joins the remembered criterion with its argument: of the codes below 400, only
    // those with the CNAB 240 layout remain.
    lista.ULTIMO_CRITERIO_Filtro = QStringLiteral("CODIGO_BANCO < 400");
    lista.AplicaFiltro(QStringLiteral("LEIAUTE_PAGFOR = 'CNAB 240'"));
    EXPECT_EQ(codigos(lista.Q_Banco), QStringList({"1", "33", "104", "341", "356", "399"}));
    EXPECT_EQ(lista.ULTIMA_CONDICAO_EXTRA, QStringLiteral("LEIAUTE_PAGFOR = 'CNAB 240'"));

    // A title click orders the filtered rows and keeps the filter.
    lista.DBGrid1->ClickHeader(0);
    // The first click orders ascending and the second descending. The same six rows come back
    // reversed, so the filter is still in the query.
    lista.DBGrid1->ClickHeader(0);
    EXPECT_EQ(codigos(lista.Q_Banco), QStringList({"399", "356", "341", "104", "33", "1"}));

    // The text saved here holds both filter and order, so the failing call below must bring back
    // all of it, not just the plain query.
    const QString antes = lista.Q_Banco.SQL.Text();
    // A failure is shown to the user first and then raised as EAbort, which lets the caller stop
    // without a second message.
    EXPECT_THROW(lista.AplicaFiltro(QStringLiteral("COLUNA_QUE_NAO_HA = 1")), EAbort);
    EXPECT_EQ(lista.Q_Banco.SQL.Text(), antes);
    EXPECT_EQ(responder.erros.size(), 1);
}

// the criteria filter of the newer form

// Adds a criteria row in the dialog as a user fills it.
using zelva::test::criterio;

TEST_F(BrowseForms, CriteriaFilterAndItsRememberedRows)
{
    tdb.connection().runScript(QStringLiteral("INSERT INTO ZELVA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (901, 'O''Brien Bank');\n"));
    TF_DemonstracaoBancos5 lista;
    lista.show();
    responder.expectForm(QStringLiteral("F_FiltroGlobal2"), [&](QDialog& d) {
        auto& filtro = static_cast<TF_FiltroGlobal2&>(d);
        // The form points to the dialog only while it is open; after the run the pointer is null
        // again.
        EXPECT_EQ(lista.F_FiltroGlobal2, &filtro);
        EXPECT_EQ(filtro.DBComboBox1->Items().value(0), QStringLiteral("Código")) << "the column's title";
        EXPECT_EQ(filtro.DBComboBox1->Values().value(0), QStringLiteral("CODIGO_BANCO"));
        // A new row starts with defaults: connector E, operator IGUAL and the first field of the
        // list. It is cancelled after the check, so only the row added by criterio below counts.
        filtro.NavInsert->click();
        EXPECT_EQ(filtro.Q_Criterio.FieldByName(QStringLiteral("CONECTOR")).AsString(), QStringLiteral("E"));
        EXPECT_EQ(filtro.Q_Criterio.FieldByName(QStringLiteral("OPERADOR")).AsString(), QStringLiteral("IGUAL"));
        EXPECT_EQ(filtro.Q_Criterio.FieldByName(QStringLiteral("CAMPO")).AsString(), QStringLiteral("CODIGO_BANCO"));
        filtro.Q_Criterio.Cancel();
        criterio(filtro, QStringLiteral("NOME_BANCO"), QStringLiteral("CONTENDO"), QStringLiteral("O'Brien"));
        filtro.B_OK->click();
        return mrOk;
    });
    lista.B_FiltroClick();
    EXPECT_EQ(codigos(lista.MainTable), QStringList({"901"})) << lista.MainTable.SQL.Text().toStdString();
    EXPECT_EQ(lista.F_FiltroGlobal2, nullptr);
    // The form keeps its own set of the criteria rows, which outlives the dialog and fills the
    // next one.
    EXPECT_EQ(lista.Q_Criterio_Filtro2.RecordCount(), 1);

    // The next run starts with the remembered row; one more row with OU.
    responder.expectForm(QStringLiteral("F_FiltroGlobal2"), [&](QDialog& d) {
        auto& filtro = static_cast<TF_FiltroGlobal2&>(d);
        EXPECT_EQ(filtro.Q_Criterio.RecordCount(), 1);
        EXPECT_EQ(filtro.Q_Criterio.FieldByName(QStringLiteral("VALOR1")).AsString(), QStringLiteral("O'Brien"));
        // ENTRE takes both values as its bounds, so 1 to 40 finds the codes 1 and 33.
        criterio(filtro, QStringLiteral("CODIGO_BANCO"), QStringLiteral("ENTRE"), QStringLiteral("1"), QStringLiteral("40"));
        // The navigator inserts before the current row: the remembered one is now the second.
        filtro.Q_Criterio.Last();
        // The connector of a row joins it to the row before it. OU on the second row therefore
        // gives codes 1 to 40 or a name containing O'Brien, while E would leave no row at all.
        filtro.Q_Criterio.Edit();
        filtro.Q_Criterio.FieldByName(QStringLiteral("CONECTOR")).SetAsString(QStringLiteral("OU"));
        filtro.B_OK->click();
        return mrOk;
    });
    lista.B_FiltroClick();
    EXPECT_EQ(codigos(lista.MainTable), QStringList({"1", "33", "901"})) << lista.MainTable.SQL.Text().toStdString();
    EXPECT_EQ(lista.Q_Criterio_Filtro2.RecordCount(), 2);

    // Cancel leaves query and remembered rows as they were.
    const QString sql = lista.MainTable.SQL.Text();
    responder.expectForm(QStringLiteral("F_FiltroGlobal2"), [&](QDialog& d) {
        // NULO compares with no value, so the value is left empty. The row is added and then
        // dropped by Cancel, and the remembered count stays at two.
        criterio(static_cast<TF_FiltroGlobal2&>(d), QStringLiteral("CODIGO_BANCO"), QStringLiteral("NULO"), QString());
        return mrCancel;
    });
    lista.B_FiltroClick();
    EXPECT_EQ(lista.MainTable.SQL.Text(), sql);
    EXPECT_EQ(lista.Q_Criterio_Filtro2.RecordCount(), 2);

    // Closing the form forgets them.
    lista.close();
    EXPECT_FALSE(lista.Q_Criterio_Filtro2.Active());
}

TEST_F(BrowseForms, CriteriaThatFailChangeNothing)
{
    TF_DemonstracaoBancos5 lista;
    lista.show();
    // The list is ordered first, so the text compared below includes an order that a failed filter
    // must not lose.
    lista.CliqueTitulo(lista.cxGrid1DBTableView1->Columns(1));
    const QString sql = lista.MainTable.SQL.Text();
    // The first value is not a number although the field is numeric. In the second the value would
    // do, so it is the operator CONTENDO that does not fit a numeric field.
    struct Case {
        const char* campo;
        const char* operador;
        const char* valor1;
        const char* mensagem;
    } cases[] = {
        {"CODIGO_BANCO", "IGUAL", "1 OR 1=1", "Erro no Critério de Seleção!"},
        {"CODIGO_BANCO", "CONTENDO", "1", "Erro no Critério de Seleção!"},
    };
    for (const Case& c : cases) {
        responder.expectForm(QStringLiteral("F_FiltroGlobal2"), [&](QDialog& d) {
            auto& filtro = static_cast<TF_FiltroGlobal2&>(d);
            criterio(filtro, QString::fromUtf8(c.campo), QString::fromUtf8(c.operador), QString::fromUtf8(c.valor1));
            // The message is expected before the handler returns OK, because the criteria are only
            // checked after that.
            responder.expectMessage(QString::fromUtf8(c.mensagem));
            return mrOk;
        });
        lista.B_FiltroClick();
        EXPECT_EQ(lista.MainTable.SQL.Text(), sql) << c.valor1;
        // Criteria that failed are not remembered, so the next case starts with an empty dialog
        // again.
        EXPECT_EQ(lista.Q_Criterio_Filtro2.RecordCount(), 0) << c.valor1;
    }
}

TEST_F(BrowseForms, NoCriteriaDropTheConditionAndKeepTheOrder)
{
    TF_DemonstracaoBancos5 lista;
    lista.show();
    lista.CliqueTitulo(lista.cxGrid1DBTableView1->Columns(1));
    responder.expectForm(QStringLiteral("F_FiltroGlobal2"), [&](QDialog& d) {
        criterio(static_cast<TF_FiltroGlobal2&>(d), QStringLiteral("CODIGO_BANCO"), QStringLiteral("MENOR"), QStringLiteral("300"));
        return mrOk;
    });
    lista.B_FiltroClick();
    // Four of the 12 banks have a code below 300, so the condition is in force before it is
    // removed below.
    EXPECT_EQ(lista.MainTable.RecordCount(), 4);
    responder.expectForm(QStringLiteral("F_FiltroGlobal2"), [&](QDialog& d) {
        auto& filtro = static_cast<TF_FiltroGlobal2&>(d);
        // The remembered row is the only one and the current one, so one delete leaves the dialog
        // without criteria.
        filtro.NavDelete->click();
        return mrOk;
    });
    lista.B_FiltroClick();
    EXPECT_EQ(lista.MainTable.RecordCount(), 12);
    // With all 12 rows back, the first is still the first by name: only the condition was dropped,
    // not the order.
    EXPECT_EQ(lista.MainTable.FieldByName(QStringLiteral("NOME_BANCO")).AsString(), QStringLiteral("Banco Bradesco S.A."));
}

// the row refresh

TEST_F(BrowseForms, AtualizaValueFieldsShowsTheDatabasesRow)
{
    TF_DemonstracaoBancos2 lista;
    lista.show();
    // The refresh works on the current row, so the rest of the test makes no sense unless 341 is
    // found.
    ASSERT_TRUE(lista.Q_Banco.Locate(QStringLiteral("CODIGO_BANCO"), {341}));
    // The row is changed behind the open list, which keeps the old name until it is refreshed. The
    // table's column NOME appears in the list as NOME_BANCO.
    tdb.connection().runScript(QStringLiteral("UPDATE ZELVA_FIN.BANCO SET NOME = 'Itaú' WHERE CODIGO_BANCO = 341;\n"));
    lista.AtualizaValueFields(QStringLiteral("CODIGO_BANCO"));
    EXPECT_EQ(lista.Q_Banco.FieldByName(QStringLiteral("NOME_BANCO")).AsString(), QStringLiteral("Itaú"));
    // The fetched values must not count as an edit by the user, or they would wait to be written
    // back to the database.
    EXPECT_FALSE(lista.Q_Banco.UpdatesPending());
    // The update object has its own statement again after the refresh, so later edits are saved as
    // before. The 22 characters are the length of the expected beginning.
    EXPECT_EQ(lista.UPD_Banco.ModifySQL.Text().left(22), QStringLiteral("UPDATE ZELVA_FIN.BANCO")) << "given back";

    tdb.connection().runScript(QStringLiteral("DELETE FROM ZELVA_FIN.BANCO WHERE CODIGO_BANCO = 341;\n"));
    // With the row gone from the database there is nothing to fetch, so the list keeps the values
    // it had and the row stays in it.
    lista.AtualizaValueFields(QStringLiteral("CODIGO_BANCO"));
    EXPECT_EQ(lista.Q_Banco.FieldByName(QStringLiteral("NOME_BANCO")).AsString(), QStringLiteral("Itaú"));
    EXPECT_EQ(lista.Q_Banco.RecordCount(), 12);
}

// the listing

// Whatever the report layer's viewer is called, each print shows it once.
class Visualizacoes : public DialogResponder {
public:
    // Every request is answered with OK and no script, but only modal forms are noted, so a plain
    // message does not count as a viewer.
    TModalResult answer(const DialogRequest& request) override
    {
        if (request.kind == DialogRequest::ModalForm)
            formularios << request.formName;
        return mrOk;
    }
    QStringList formularios;
};

TEST_F(BrowseForms, ListingOfTheGridInTheViewer)
{
    TF_DemonstracaoBancos2 antiga;
    antiga.show();
    TF_DemonstracaoBancos5 nova;
    nova.show();
    Visualizacoes visualizacoes;
    // From here to the end of the test this responder takes the place of the fixture's, whose
    // script stays empty and so still passes its check.
    const DialogResponderScope viewer(visualizacoes);
    antiga.B_Print->click();
    nova.B_Print->click();
    EXPECT_EQ(visualizacoes.formularios.size(), 2) << visualizacoes.formularios.join(QLatin1Char(' ')).toStdString();
}

}  // namespace
}  // namespace zelva
