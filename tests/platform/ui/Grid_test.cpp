/*
 * Runs the grid views on real queries and checks what a user would see: headers, cells, the
 * current row, footers and cell editors. The fixture opens a three-row query whose changes stay in
 * a cache; a test attaches a view to it and then acts either on the query, expecting the grid to
 * follow, or on the grid, expecting the query to follow. Views passed to watched() are also
 * followed by a model tester, whose complaints fail the test in TearDown. Small helpers turn
 * headers and columns into strings, so that a whole column is compared at once. Tests that need
 * focus, mouse presses or editors put the grid on an active window first.
 */
#include "platform/ui/Grid.h"

#include <algorithm>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/database/QtSqlConnection.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/ErrorText.h"
#include "support/ModelWatch.h"
#include "support/TestDatabase.h"

using namespace zelva;
using zelva::test::errorOf;
using zelva::test::kNoError;
using zelva::test::ModelWatch;
using zelva::test::TestDatabase;

namespace {

// CD runs from 1 to 3, so in the opening order it equals RecNo, and the row in the grid is one
// less. The prices have one, two and no decimals, which makes padding visible: 2 has to show as
// "2,00".
const char* const kItens =
    "CREATE TABLE ZELVA.ITEM_T (CD NUMBER(5) PRIMARY KEY, NOME VARCHAR2(10), PRECO NUMBER(15,2));\n"
    "INSERT INTO ZELVA.ITEM_T VALUES (1, 'Arroz', 10.5);\n"
    "INSERT INTO ZELVA.ITEM_T VALUES (2, 'Feijão', 7.25);\n"
    "INSERT INTO ZELVA.ITEM_T VALUES (3, 'Sal', 2);\n";

// Every grid here is watched by Qt's model tester while its query opens,
// moves, inserts, posts, deletes, cancels and closes.
class Grid : public ::testing::Test {
protected:
    // Leaves Q_Item open on its first row for every test. The handle, the update object and the
    // statement have to be in place before Open().
    Grid() : db(QString::fromUtf8(kItens))
    {
        database.SetHandle(&db.connection());
        // Kept in the cache alone: the statements write nothing.
        UPD_Item.InsertSQL.Add(QStringLiteral("/* em memória */"));
        UPD_Item.ModifySQL.Add(QStringLiteral("/* em memória */"));
        UPD_Item.DeleteSQL.Add(QStringLiteral("/* em memória */"));
        // Posts and deletes stay in the query's cache, so a later CancelUpdates() can bring the
        // three original rows back.
        Q_Item.CachedUpdates = true;
        Q_Item.UpdateObject = &UPD_Item;
        Q_Item.SQL.Add(QStringLiteral("SELECT CD, NOME, PRECO FROM ZELVA.ITEM_T ORDER BY CD"));
        Q_Item.Open();
    }
    // Runs after the test body has returned and its local grids are gone, so complaints raised
    // while a grid is being taken down count as well.
    void TearDown() override { EXPECT_TRUE(ModelWatch::seen().isEmpty()) << ModelWatch::report(); }

    template <class View>
    View& watched(View& view)
    {
        // Watches the model the view holds at this moment. Tests choose when to call it: whatever
        // happened earlier goes unchecked.
        watch.watch(view.model());
        return view;
    }

    // Members are destroyed in reverse order, so the declaration order matters: the query goes
    // first, then its update object, then the TDatabase, and last the connection that the
    // TDatabase was given.
    TestDatabase db;
    TDatabase database;
    TUpdateSQL UPD_Item;
    TQuery Q_Item{database};
    ModelWatch watch;
};

// Hidden columns are marked and not skipped, so a list still shows their place: "Código(oculta)"
// in third position means the column exists in the model but is hidden in the view.
QStringList headers(const QTableView& view)
{
    QStringList texts;
    for (int c = 0; c < view.model()->columnCount(); ++c)
        texts << view.model()->headerData(c, Qt::Horizontal).toString()
                     + (view.isColumnHidden(c) ? QStringLiteral("(oculta)") : QString());
    return texts;
}

QString cell(const QTableView& view, int row, int column)
{
    return view.model()->index(row, column).data().toString();
}

// A column's cells top to bottom, "|" between them.
QString column(const QTableView& view, int column)
{
    // Blank cells keep their separators: three blank rows read "||". One blank row reads the same
    // as no rows, an empty string, so tests that care about the difference also check rowCount().
    QStringList texts;
    for (int r = 0; r < view.model()->rowCount(); ++r)
        texts << cell(view, r, column);
    return texts.join(QLatin1Char('|'));
}

// The role's value may also hold vertical flags. Masking them off lets a cell aligned right and
// centred vertically compare equal to AlignRight. A missing value becomes 0, which equals none of
// the flags the tests expect.
Qt::Alignment alignmentOf(const QVariant& value) { return Qt::Alignment(value.toInt()) & Qt::AlignHorizontal_Mask; }

// The room a header gives its caption: never less than the text itself.
int textWidth(const QTableView& view, const QString& text)
{
    return view.horizontalHeader()->fontMetrics().horizontalAdvance(text);
}

// main path

TEST_F(Grid, PlainGridWithoutColumnsShowsEveryField)
{
    // No AddColumn() call is made, so the three columns come from the query's own fields, in the
    // order of the SELECT.
    TDBGrid grid;
    grid.SetDataSet(&Q_Item);
    watched(grid);

    EXPECT_EQ(headers(grid), (QStringList{"CD", "NOME", "PRECO"}));
    ASSERT_EQ(grid.Columns.Count(), 3);
    EXPECT_EQ(grid.Columns[1].FieldName.Value(), "NOME");
    EXPECT_EQ(grid.Columns[1].Index(), 1);
    ASSERT_NE(grid.Columns[1].Field(), nullptr);
    EXPECT_EQ(grid.Columns[1].Field()->FieldName(), "NOME");
    EXPECT_EQ(cell(grid, 1, 1), QString::fromUtf8("Feijão"));
    EXPECT_EQ(grid.model()->rowCount(), 3);
}

TEST_F(Grid, ColumnsOfTheScreenGiveCaptionWidthVisibilityAndAlignment)
{
    TDBGrid grid;
    grid.SetDataSet(&Q_Item);
    watched(grid);
    grid.AddColumn("NOME", "Produto", 120);
    // AddColumn() hands back a reference to the grid's own column, so the settings made on it
    // below reach the cells and the header.
    TColumn& preco = grid.AddColumn("PRECO", "Preço", 70);
    preco.DisplayFormat = QStringLiteral("#,##0.00");
    preco.Title.Alignment = taCenter;
    // The last argument hides the column. It still occupies model column 2, which is why its cell
    // alignment can be checked further down.
    TColumn& cd = grid.AddColumn("CD", "Código", 50, false);
    cd.SetAlignment(taCenter);

    EXPECT_EQ(headers(grid), (QStringList{"Produto", QString::fromUtf8("Preço"), QString::fromUtf8("Código(oculta)")}));
    EXPECT_EQ(grid.columnWidth(0), 120);
    EXPECT_EQ(grid.columnWidth(1), 70);
    // The format is written with a comma for thousands and a point for decimals, while the output
    // uses the Brazilian signs: 10.5 through "#,##0.00" gives "10,50".
    EXPECT_EQ(column(grid, 1), QStringLiteral("10,50|7,25|2,00"));
    // A number lies right unless the column says otherwise; titles keep
    // their own alignment.
    EXPECT_EQ(preco.Alignment(), taRightJustify);
    EXPECT_EQ(alignmentOf(grid.model()->index(0, 1).data(Qt::TextAlignmentRole)), Qt::AlignRight);
    EXPECT_EQ(alignmentOf(grid.model()->headerData(1, Qt::Horizontal, Qt::TextAlignmentRole)), Qt::AlignHCenter);
    EXPECT_EQ(alignmentOf(grid.model()->index(0, 0).data(Qt::TextAlignmentRole)), Qt::AlignLeft);
    EXPECT_EQ(alignmentOf(grid.model()->index(0, 2).data(Qt::TextAlignmentRole)), Qt::AlignHCenter);
    // Alignment() reports the effective value, and AlignmentAssigned() whether the screen set it.
    // The price reads as right-aligned because it is a number, yet counts as unassigned; centring
    // its title does not change that.
    EXPECT_TRUE(cd.AlignmentAssigned());
    EXPECT_FALSE(preco.AlignmentAssigned());
}

// What the query does shows in the grid with no call of the screen's: the
// rows, their values and the selected row.
TEST_F(Grid, FollowsTheQuery)
{
    // Here the columns are added before the data set, the opposite of the other table view tests,
    // so binding has to work in this order too.
    TcxGridDBTableView view;
    view.AddColumn("CD");
    view.AddColumn("NOME");
    view.SetDataSet(&Q_Item);
    watched(view);
    // The steps share one query, and each starts where the one before ended, so their order is
    // part of the test. From record 3, Insert() puts a blank row at index 2 and pushes Sal to 3;
    // Append() then adds index 4, and cancelling it falls back to 3.
    struct Step {
        const char* what;
        std::function<void(TQuery&)> act;
        const char* nomes;
        // Besides -1 there is -2, which means the expected row is taken from the query's RecNo().
        int selected;  // -1: none
    } const steps[] = {
        {"open", [](TQuery&) {}, "Arroz|Feijão|Sal", 0},
        {"scroll", [](TQuery& q) { q.SetRecNo(3); }, "Arroz|Feijão|Sal", 2},
        {"insert before the current row", [](TQuery& q) { q.Insert(); }, "Arroz|Feijão||Sal", 2},
        {"field set in the new row",
         [](TQuery& q) { q.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Milho")); },
         "Arroz|Feijão|Milho|Sal", 2},
        {"post", [](TQuery& q) { q.Post(); }, "Arroz|Feijão|Milho|Sal", 2},
        {"append", [](TQuery& q) { q.Append(); }, "Arroz|Feijão|Milho|Sal|", 4},
        {"cancel of the insert", [](TQuery& q) { q.Cancel(); }, "Arroz|Feijão|Milho|Sal", 3},
        {"edit", [](TQuery& q) {
             // The new text has to appear while the row is still in edit, before any post; the
             // next step cancels it and the old text returns.
             q.First();
             q.Edit();
             q.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Arroz 5kg"));
         },
         "Arroz 5kg|Feijão|Milho|Sal", 0},
        {"cancel of the edit", [](TQuery& q) { q.Cancel(); }, "Arroz|Feijão|Milho|Sal", 0},
        {"delete", [](TQuery& q) {
             // RecNo is one-based, so 2 is Feijão at index 1. Once it is deleted, Milho moves up
             // and the selection stays at index 1.
             q.SetRecNo(2);
             q.Delete();
         },
         "Arroz|Milho|Sal", 1},
        {"cancel of the cache", [](TQuery& q) { q.CancelUpdates(); }, "Arroz|Feijão|Sal", -2},
        {"reopen", [](TQuery& q) {
             q.Close();
             q.Open();
         },
         "Arroz|Feijão|Sal", 0},
        {"close", [](TQuery& q) { q.Close(); }, "", -1},
    };
    // With no current row Qt returns an invalid index whose row() is -1, which is how the closed
    // query is checked.
    for (const Step& s : steps) {
        s.act(Q_Item);
        EXPECT_EQ(column(view, 1), QString::fromUtf8(s.nomes)) << s.what;
        if (s.selected == -2)  // wherever the query put its cursor
            EXPECT_EQ(view.currentIndex().row(), Q_Item.RecNo() - 1) << s.what;
        else
            EXPECT_EQ(view.currentIndex().row(), s.selected) << s.what;
    }
}

// A field the query declares of its own, added while it is open, joins the
// plain grid's columns.
TEST_F(Grid, ACalculatedFieldAddedToTheOpenQueryShows)
{
    TDBGrid grid;
    grid.SetDataSet(&Q_Item);
    watched(grid);
    // The hook is set before the field is added, so the values are already computed when the
    // column appears: 10.5 * 2 shows as "21,00".
    Q_Item.OnCalcFields = [](TQuery& q) {
        q.FieldByName(QStringLiteral("DOBRO")).SetAsFloat(q.FieldByName(QStringLiteral("PRECO")).AsFloat() * 2);
    };
    Q_Item.AddCalculatedField(QStringLiteral("DOBRO"), TFieldType::Float);
    EXPECT_EQ(headers(grid), (QStringList{"CD", "NOME", "PRECO", "DOBRO"}));
    EXPECT_EQ(column(grid, 3), QStringLiteral("21,00|14,50|4,00"));
}

TEST_F(Grid, ChoosingARowMovesTheQuery)
{
    TDBGrid grid;
    grid.SetDataSet(&Q_Item);
    watched(grid);
    EXPECT_EQ(grid.currentIndex().row(), 0);

    // Model row 2 is record 3. Column 1 becomes the selected field in the same move, so one call
    // changes both the query's record and the grid's column.
    grid.setCurrentIndex(grid.model()->index(2, 1));
    EXPECT_EQ(Q_Item.RecNo(), 3);
    EXPECT_EQ(grid.SelectedIndex(), 1);
    EXPECT_EQ(grid.SelectedField()->FieldName(), "NOME");

    // A row being edited stays for the screen to post or cancel.
    Q_Item.Edit();
    // With the row in edit, the move is turned down: the query keeps its record, and the grid's
    // current row goes back to 2 so that the two do not drift apart.
    grid.setCurrentIndex(grid.model()->index(0, 1));
    EXPECT_EQ(Q_Item.RecNo(), 3);
    EXPECT_EQ(grid.currentIndex().row(), 2);
    Q_Item.Cancel();
}

TEST_F(Grid, ColumnChangesShowWithoutACall)
{
    TcxGridDBTableView view;
    view.SetDataSet(&Q_Item);
    watched(view);
    // Unlike the plain grid, this view shows only the columns it was given: one column, although
    // the query has three fields.
    TcxGridDBColumn& nome = view.AddColumn("NOME", "Nome", 100);
    EXPECT_EQ(headers(view), (QStringList{"Nome"}));

    // The changes below are plain assignments on a column already shown, and the checks follow
    // with no refresh call in between.
    nome.Caption = QStringLiteral("Produto");
    nome.Width = 150;
    view.AddColumn("PRECO", QString::fromUtf8("Preço"));
    EXPECT_EQ(headers(view), (QStringList{"Produto", QString::fromUtf8("Preço")}));
    EXPECT_EQ(view.columnWidth(0), 150);
    EXPECT_EQ(column(view, 1), QStringLiteral("10,50|7,25|2,00"));

    nome.Visible = false;
    EXPECT_EQ(headers(view), (QStringList{"Produto(oculta)", QString::fromUtf8("Preço")}));
    // Rebinding changes where the cells come from. The column is hidden, but its cells can still
    // be read through the model and now give the codes.
    nome.DataBinding.FieldName = QStringLiteral("CD");
    EXPECT_EQ(column(view, 0), QStringLiteral("1|2|3"));
    // With its columns cleared the view stays empty and does not fall back to the fields of the
    // query.
    view.ClearItems();
    EXPECT_EQ(view.model()->columnCount(), 0);
}

// A column is never narrower than its caption with the sort mark beside it.
TEST_F(Grid, ColumnsAreAtLeastAsWideAsTheirCaption)
{
    // Ten pixels is too little for "CODIGO_BANCO", so that width is raised, while 200 already has
    // room for "Nome" and is kept exactly. The comparison is strict because the sort mark needs
    // space beside the text.
    TDBGrid grid;
    grid.SetDataSet(&Q_Item);
    watched(grid);
    grid.AddColumn("CD", "CODIGO_BANCO", 10);
    grid.AddColumn("NOME", "Nome", 200);
    EXPECT_GT(grid.columnWidth(0), textWidth(grid, QStringLiteral("CODIGO_BANCO")));
    EXPECT_EQ(grid.columnWidth(1), 200);
    // Still so after the query opens again.
    Q_Item.Close();
    Q_Item.Open();
    EXPECT_GT(grid.columnWidth(0), textWidth(grid, QStringLiteral("CODIGO_BANCO")));
}

TEST_F(Grid, TitleClickReachesTheColumnUnderIt)
{
    TDBGrid grid;
    grid.SetDataSet(&Q_Item);
    watched(grid);
    // The hidden column keeps its section number, so the visible one is section 1. A lookup that
    // counted visible columns only would name the wrong column.
    grid.AddColumn("CD", "Código", 50, false);
    grid.AddColumn("NOME", "Produto");
    QStringList clicked;
    grid.OnTitleClick = [&](TColumn& column) { clicked << "titulo:" + column.FieldName.Value(); };
    grid.OnHeaderClick = [&](TGridViewColumn& column) { clicked << "cabecalho:" + column.BoundFieldName(); };

    // Emitting the header's signal stands in for the mouse. Both hooks run for one click, the
    // title hook first, which the order of the list checks.
    emit grid.horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(clicked, (QStringList{"titulo:NOME", "cabecalho:NOME"}));
}

TEST_F(Grid, KeyHookCanKeepAKeyFromTheGrid)
{
    TDBGrid grid;
    grid.SetDataSet(&Q_Item);
    watched(grid);
    std::vector<int> seen;
    // The key arrives by reference, and setting it to 0 is how a hook keeps it from the grid.
    // Other keys would be passed on unchanged.
    grid.OnKeyDown = [&](int& key, Qt::KeyboardModifiers) {
        seen.push_back(key);
        if (key == Qt::Key_Down)
            key = 0;
    };
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(grid.currentIndex().row(), 0) << "the hook kept the key";
    EXPECT_EQ(seen, (std::vector<int>{Qt::Key_Down}));
    // With the hook removed the same key reaches the view and moves the query to record 2, so the
    // earlier stillness was the hook's doing.
    grid.OnKeyDown = nullptr;
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(Q_Item.RecNo(), 2) << "the key moved the query";
}

TEST_F(Grid, FollowsAnotherDataSource)
{
    TQuery outra(database);
    outra.SQL.Add(QStringLiteral("SELECT NOME FROM ZELVA.ITEM_T WHERE CD > 1 ORDER BY CD"));
    outra.Open();
    // Both sources are declared before the grid, so the grid is destroyed first and does not
    // outlive a source it is attached to.
    TDataSource DS_Item(&Q_Item);
    TDataSource DS_Outra(&outra);
    TDBGrid grid;
    watched(grid);
    grid.SetDataSource(&DS_Item);
    EXPECT_EQ(grid.model()->rowCount(), 3);
    // Switching source replaces the columns as well as the rows, because this grid has no columns
    // of its own and takes them from the fields.
    grid.SetDataSource(&DS_Outra);
    EXPECT_EQ(headers(grid), (QStringList{"NOME"}));
    EXPECT_EQ(column(grid, 0), QString::fromUtf8("Feijão|Sal"));
    // Disabling the source empties the grid though the query stays open, so enabling it brings
    // back both rows without another Open().
    DS_Outra.SetEnabled(false);
    EXPECT_EQ(grid.model()->rowCount(), 0);
    DS_Outra.SetEnabled(true);
    EXPECT_EQ(grid.model()->rowCount(), 2);
    // The grid stays on the same source, and it is the source that now points to another query.
    // DataSet() therefore reports Q_Item without a call on the grid.
    DS_Outra.SetDataSet(&Q_Item);
    EXPECT_EQ(grid.model()->rowCount(), 3);
    EXPECT_EQ(grid.DataSet(), &Q_Item);
}

// Where the session reads rows in steps (the pass-through engine), the grid
// shows the rows read and the view asks for more as it goes down; a grid
// with a footer reads them all, for the footer sums every row.
TEST_F(Grid, RowsReadInStepsArriveAsTheViewAsks)
{
    // Declared before the session, so the database file is closed before its directory is removed.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto session = db::QtSqlConnection::open(QStringLiteral("QSQLITE"), dir.filePath(QStringLiteral("passo.db")),
                                                   QStringLiteral("demo"), QString());
    TDatabase passo(QStringLiteral("Grid_Passos"));
    // Only a plain pointer is passed; the local session object keeps ownership and has to stay
    // alive while the queries run.
    passo.SetHandle(session.get());
    TQuery cria(passo);
    cria.SQL.Add(QStringLiteral("CREATE TABLE NOTA (ID INTEGER, NOME TEXT)"));
    cria.ExecSQL();
    TQuery enche(passo);
    // The recursive part counts from 1 to 600, and the line added next inserts a row for each
    // number. 600 is more than two steps of 256, so the reads below stop at 256, then 512, then
    // 600.
    enche.SQL.Add(QStringLiteral("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 600)"));
    enche.SQL.Add(QStringLiteral("INSERT INTO NOTA SELECT I, 'nota ' || I FROM N"));
    enche.ExecSQL();
    TQuery Q_Nota(passo);
    Q_Nota.SQL.Add(QStringLiteral("SELECT ID, NOME FROM NOTA ORDER BY ID"));
    Q_Nota.Open();

    TDBGrid grid;
    grid.SetDataSet(&Q_Nota);
    EXPECT_EQ(grid.model()->rowCount(), 256);
    ASSERT_TRUE(grid.model()->canFetchMore(QModelIndex()));
    grid.model()->fetchMore(QModelIndex());
    EXPECT_EQ(grid.model()->rowCount(), 512);
    // The model tester asks for every row itself, and after a reset it asks
    // before it takes the reset as done: watched from here on, with no
    // reopening while rows are left to read.
    watched(grid);
    // Going to the last row makes the query read what is left: 512 becomes 600, the current row is
    // 599, and there is nothing more to fetch.
    Q_Nota.Last();
    EXPECT_EQ(grid.model()->rowCount(), 600);
    EXPECT_EQ(grid.currentIndex().row(), 599);
    EXPECT_FALSE(grid.model()->canFetchMore(QModelIndex()));

    TQuery Q_Rodape(passo);
    Q_Rodape.SQL.Add(QStringLiteral("SELECT ID FROM NOTA"));
    Q_Rodape.Open();
    TcxGridDBTableView view;
    view.SetDataSet(&Q_Rodape);
    TcxGridDBColumn& id = view.AddColumn("ID");
    // Counting needs the rows that have not been read yet. With the footer on, the count is 600
    // and not the 256 of a first step.
    id.Summary.FooterKind = skCount;
    view.OptionsView.Footer = true;
    EXPECT_EQ(view.FooterText(0), QStringLiteral("600"));
    EXPECT_EQ(view.model()->rowCount(), 600);
    // Detaches the database from the session while the session is still open.
    passo.SetHandle(nullptr);
}

// the component pack's views

TEST_F(Grid, TableViewShowsItsColumnsAndClicksTheirHeader)
{
    TcxGridDBTableView view;
    view.SetDataSet(&Q_Item);
    watched(view);
    TcxGridDBColumn& nome = view.AddColumn("NOME", "Produto", 100);
    nome.HeaderAlignmentHorz = taRightJustify;
    // The sort order set on the column has to reach the header as an indicator on section 1,
    // pointing down.
    view.AddColumn("PRECO").SortOrder = soDescending;
    EXPECT_EQ(headers(view), (QStringList{"Produto", "PRECO"}));
    // The lookup ignores case: "preco" finds the column bound to PRECO.
    EXPECT_EQ(view.GetColumnByFieldName("preco"), &view.Columns(1));
    EXPECT_EQ(alignmentOf(view.model()->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole)), Qt::AlignRight);
    EXPECT_TRUE(view.horizontalHeader()->isSortIndicatorShown());
    EXPECT_EQ(view.horizontalHeader()->sortIndicatorSection(), 1);
    EXPECT_EQ(view.horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);

    QString clicked;
    view.OnColumnHeaderClick = [&](TcxGridDBColumn& column) { clicked = column.DataBinding.FieldName; };
    emit view.horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(clicked, "PRECO");
}

TEST_F(Grid, BandedViewOrdersColumnsByBandAndHidesWhatAHiddenBandHolds)
{
    TcxGridDBBandedTableView view;
    view.SetDataSet(&Q_Item);
    watched(view);
    view.AddBand("Produto");
    view.AddBand("Valores");
    // The last argument is the band. PRECO is added first but belongs to band 1, so it ends up
    // after both columns of band 0.
    view.AddColumn("PRECO", "Preço", 64, 1);
    view.AddColumn("NOME", "Nome", 64, 0);
    TcxGridDBBandedColumn& cd = view.AddColumn("CD", "Código", 64, 0);
    // A position lower than the one Nome holds moves this column to the front of its band although
    // it was added last.
    cd.Position.ColIndex = -1;  // first in its band
    EXPECT_EQ(headers(view), (QStringList{QString::fromUtf8("Código"), "Nome", QString::fromUtf8("Preço")}));

    QString clicked;
    view.OnColumnHeaderClick = [&](TcxGridDBBandedColumn& column) { clicked = column.DataBinding.FieldName; };
    // Section 0 is CD in the order shown but the third column in the order added, so the click has
    // to be mapped through the band order to reach the right column.
    emit view.horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(clicked, "CD");

    // Hiding a band hides its columns without removing them: they keep their places in the header
    // list, and BandColumns() still returns both.
    view.Bands[0].Visible = false;
    EXPECT_EQ(headers(view), (QStringList{QString::fromUtf8("Código(oculta)"), "Nome(oculta)", QString::fromUtf8("Preço")}));
    EXPECT_EQ(view.BandColumns(0).size(), 2u);
}

// footer summaries

TEST_F(Grid, FooterAddsAmountsExactlyAndCountsRows)
{
    // 0.1 and 0.2 have no exact binary form, which makes them a useful pair for a sum that has to
    // come out as 0.30.
    db.connection().runScript(QStringLiteral("DELETE FROM ZELVA.ITEM_T;\n"
                                             "INSERT INTO ZELVA.ITEM_T VALUES (1, 'A', 0.1);\n"
                                             "INSERT INTO ZELVA.ITEM_T VALUES (2, 'B', 0.2);\n"));
    // The script changes the table behind the open query, which keeps showing the rows it has read
    // until it is opened again.
    Q_Item.Close();
    Q_Item.Open();
    TcxGridDBTableView view;
    view.SetDataSet(&Q_Item);
    watched(view);
    TcxGridDBColumn& cd = view.AddColumn("CD");
    TcxGridDBColumn& preco = view.AddColumn("PRECO");
    cd.Summary.FooterKind = skCount;
    // The text before the pattern is printed as it stands, and ",0" means a whole number with
    // thousands separated: 2 gives "Total:2".
    cd.Summary.FooterFormat = QStringLiteral("Total:,0");
    preco.Summary.FooterKind = skSum;
    view.OptionsView.Footer = true;
    EXPECT_EQ(view.FooterText(0), QStringLiteral("Total:2"));
    EXPECT_EQ(view.FooterText(1), QStringLiteral("0,30"));

    // The footer follows the rows.
    Q_Item.Append();
    // The value is typed with a point and shown with a comma. Added to the 0.30 already there it
    // makes 24018.95, printed as "24.018,95". The post reaches the footer with no call on the
    // view.
    Q_Item.FieldByName(QStringLiteral("PRECO")).SetAsString(QStringLiteral("24018.65"));
    Q_Item.Post();
    EXPECT_EQ(view.FooterText(0), QStringLiteral("Total:3"));
    EXPECT_EQ(view.FooterText(1), QStringLiteral("24.018,95"));
    preco.Summary.FooterFormat = QStringLiteral("R$ ,0.00");
    EXPECT_EQ(view.FooterText(1), QStringLiteral("R$ 24.018,95"));
    // With the query closed the footer is blank, not zero: there are no rows to sum.
    Q_Item.Close();
    EXPECT_EQ(view.FooterText(1), QString());
}

TEST_F(Grid, FooterCountHasDotsBetweenThousands)
{
    // A table of the ten digits, joined to itself four times below, yields the numbers 0 to 9999
    // without a loop of inserts.
    QString digitos = QStringLiteral("CREATE TABLE ZELVA.DIGITO_T (N NUMBER(1));\n");
    for (int n = 0; n < 10; ++n)
        digitos += QStringLiteral("INSERT INTO ZELVA.DIGITO_T VALUES (%1);\n").arg(n);
    db.connection().runScript(digitos);
    // Zero rows in an open query read "Total:0", unlike the blank footer of a closed one. 1234 is
    // the case that needs a separator.
    struct Case {
        int rows;
        const char* text;
    } const cases[] = {{0, "Total:0"}, {7, "Total:7"}, {1234, "Total:1.234"}};
    for (const Case& c : cases) {
        // The filter keeps the numbers below the wanted count: for 1234 that is 0 to 1233, exactly
        // 1234 different codes, so the primary key is respected.
        db.connection().runScript(
            QStringLiteral("DELETE FROM ZELVA.ITEM_T;\n"
                           "INSERT INTO ZELVA.ITEM_T (CD, NOME, PRECO)\n"
                           "SELECT A.N * 1000 + B.N * 100 + C.N * 10 + D.N, 'x', 1\n"
                           "  FROM ZELVA.DIGITO_T A, ZELVA.DIGITO_T B, ZELVA.DIGITO_T C, ZELVA.DIGITO_T D\n"
                           " WHERE A.N * 1000 + B.N * 100 + C.N * 10 + D.N < %1;\n")
                .arg(c.rows));
        Q_Item.Close();
        Q_Item.Open();
        TcxGridDBTableView view;
        view.SetDataSet(&Q_Item);
        TcxGridDBColumn& cd = view.AddColumn("CD");
        cd.Summary.FooterKind = skCount;
        cd.Summary.FooterFormat = QStringLiteral("Total:,0");
        EXPECT_EQ(view.FooterText(0), QString::fromUtf8(c.text)) << c.rows;
    }
}

// limits

TEST_F(Grid, AColumnTheQueryLacksShowsBlank)
{
    TDBGrid grid;
    grid.SetDataSet(&Q_Item);
    watched(grid);
    grid.AddColumn("NOME");
    grid.AddColumn("NAO_EXISTE");
    EXPECT_EQ(headers(grid), (QStringList{"NOME", "NAO_EXISTE"}));
    // Three rows give three blank cells. The column stays in place with its field name as caption,
    // and Field() is null, so code that uses it has to check first.
    EXPECT_EQ(column(grid, 1), QStringLiteral("||"));
    EXPECT_EQ(grid.Columns[1].Field(), nullptr);
}

TEST_F(Grid, DefaultColumnsSurviveWhileTheFieldsStay)
{
    TDBGrid grid;
    grid.SetDataSet(&Q_Item);
    watched(grid);
    // Changed on a column the grid made by itself. Opening the same fields again keeps this
    // setting; only a different set of fields makes the grid build its columns anew.
    grid.Columns[0].Visible = false;
    Q_Item.Close();
    Q_Item.Open();
    EXPECT_EQ(headers(grid), (QStringList{"CD(oculta)", "NOME", "PRECO"}));

    Q_Item.Close();
    Q_Item.SQL.Clear();
    Q_Item.SQL.Add(QStringLiteral("SELECT NOME FROM ZELVA.ITEM_T"));
    Q_Item.Open();
    EXPECT_EQ(headers(grid), (QStringList{"NOME"}));
}

// Every show reopens its queries: a grid keeps each column on its field by
// name, whatever the new statement reads and in whatever order.
TEST_F(Grid, AReopenedQueryShowsEachColumnsFieldByName)
{
    // The third statement lacks NOME, so that column goes blank, and the fourth brings it back: a
    // column has to find its field again after losing it. The fourth also gives the name PRECO to
    // the codes, which then show as "1|2|3" without decimals.
    const struct {
        const char* statement;
        const char* names;
        const char* prices;
    } cases[] = {
        {"SELECT CD, NOME, PRECO FROM ZELVA.ITEM_T ORDER BY CD", "Arroz|Feijão|Sal", "10,50|7,25|2,00"},
        {"SELECT PRECO, CD, NOME FROM ZELVA.ITEM_T ORDER BY CD", "Arroz|Feijão|Sal", "10,50|7,25|2,00"},
        {"SELECT CD, PRECO FROM ZELVA.ITEM_T ORDER BY CD", "||", "10,50|7,25|2,00"},
        {"SELECT CD, NOME, CD AS PRECO FROM ZELVA.ITEM_T ORDER BY CD", "Arroz|Feijão|Sal", "1|2|3"},
    };
    TcxGridDBTableView view;
    view.SetDataSet(&Q_Item);
    watched(view);
    view.AddColumn("NOME");
    view.AddColumn("PRECO");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement);
        // Twice: once with other fields, once with the same.
        for (int time = 0; time < 2; ++time) {
            // The statement is replaced inside the callback given to Reopen(), so the change of
            // text and the new opening happen in one call.
            Q_Item.Reopen([&] { Q_Item.SQL.SetText(QString::fromUtf8(c.statement)); });
            EXPECT_EQ(column(view, 0), QString::fromUtf8(c.names));
            EXPECT_EQ(column(view, 1), QString::fromUtf8(c.prices));
            // Both sources of PRECO, the price and the renamed code, are numbers, so the cells
            // stay right-aligned in all four cases.
            EXPECT_EQ(alignmentOf(view.model()->index(0, 1).data(Qt::TextAlignmentRole)), Qt::AlignRight);
        }
    }
}

// A click on a section moves the header's sort mark; the query reopened
// (as a screen does with the new order) shows the columns' own again.
TEST_F(Grid, AReopenShowsTheColumnsSortMarkOverTheHeadersOwn)
{
    TcxGridDBTableView view;
    view.SetDataSet(&Q_Item);
    watched(view);
    view.AddColumn("NOME");
    view.AddColumn("PRECO").SortOrder = soDescending;
    // Moves the mark on the header alone, as Qt does on a click. The column's SortOrder is
    // untouched, and that is what the reopened query restores.
    view.horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    Q_Item.Reopen();
    EXPECT_EQ(view.horizontalHeader()->sortIndicatorSection(), 1);
    EXPECT_EQ(view.horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
}

// Captions are measured again for a header given another font.
TEST_F(Grid, AReopenWidensAColumnToItsCaptionInTheHeadersNewFont)
{
    TDBGrid grid;
    grid.SetDataSet(&Q_Item);
    watched(grid);
    grid.AddColumn("CD", "CODIGO_BANCO", 10);
    // Settles the width in the original font first, so that the check after the font change starts
    // from a known state.
    Q_Item.Reopen();
    QFont larger = grid.horizontalHeader()->font();
    // fontInfo() gives the real size in pixels, whereas the font's own pixelSize() is -1 when its
    // size was set in points.
    larger.setPixelSize(grid.horizontalHeader()->fontInfo().pixelSize() * 3);
    grid.horizontalHeader()->setFont(larger);
    // Confirms that the new font alone has left the column too narrow. Without this the last check
    // could pass even if the reopening measured nothing.
    ASSERT_LT(grid.columnWidth(0), textWidth(grid, QStringLiteral("CODIGO_BANCO")));
    Q_Item.Reopen();
    EXPECT_GT(grid.columnWidth(0), textWidth(grid, QStringLiteral("CODIGO_BANCO")));
}

// blank / null

TEST_F(Grid, NoQueryOrAClosedOneShowsNothing)
{
    struct Case {
        const char* what;
        bool withQuery;
    };
    const Case cases[] = {{"sem consulta", false}, {"consulta fechada", true}};
    // Closed once for both cases: the first grid is attached to nothing, the second to a query
    // that has no rows or fields to offer.
    Q_Item.Close();
    for (const Case& c : cases) {
        TDBGrid grid;
        if (c.withQuery)
            grid.SetDataSet(&Q_Item);
        EXPECT_EQ(grid.model()->rowCount(), 0) << c.what;
        EXPECT_EQ(grid.Columns.Count(), 0) << c.what;
        EXPECT_EQ(grid.FocusedColumn(), nullptr) << c.what;
    }
}

TEST_F(Grid, ReadOnlyGridStartsNoEditor)
{
    TDBGrid grid;
    grid.SetDataSet(&Q_Item);
    grid.SetReadOnly(true);
    EXPECT_EQ(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
    // Taking read-only off has to bring back some way of starting an editor, so the setting can be
    // switched while the screen is open.
    grid.SetReadOnly(false);
    EXPECT_NE(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
}

// Leaving a column tells the column left, once the typed value is in its
// field; a move the hook makes itself does not call it again, and a row's
// own column staying put calls nothing.
TEST_F(Grid, ColumnExitTellsTheColumnLeft)
{
    TDBGrid grid;
    grid.SetDataSet(&Q_Item);
    watched(grid);
    grid.SetEditsByRow(true);
    QStringList saidas;
    // Runs for the column being left. The field is read inside the hook, so the list shows whether
    // the typed text had already arrived at that moment.
    grid.OnColExit = [&](TGridViewColumn& column) {
        saidas << column.BoundFieldName();
        if (column.BoundFieldName() == u"NOME")
            saidas << column.Field()->AsString();
        // Leaving PRECO, the hook sends the focus to CD. If that inner move called the hook again,
        // the list would have extra entries.
        if (column.Index() == 2)
            grid.SetFocusedColumn(0);
    };
    grid.SetFocusedColumn(1);
    ASSERT_TRUE(grid.model()->setData(grid.model()->index(0, 1), QStringLiteral("Arroz T1")));
    grid.SetFocusedColumn(2);
    grid.SetFocusedColumn(1);  // the hook takes it on to the first column
    EXPECT_EQ(grid.SelectedIndex(), 0);
    // The first of these two calls leaves CD and adds the last "CD" to the list. The second stays
    // on the same column and adds nothing.
    grid.SetFocusedColumn(2);
    grid.SetFocusedColumn(2);
    EXPECT_EQ(saidas, (QStringList{"CD", "NOME", "Arroz T1", "PRECO", "CD"}));
    EXPECT_EQ(grid.SelectedIndex(), 2);
    EXPECT_EQ(Q_Item.State(), dsEdit) << "the row stays in edit across its cells";
}

// Leaving the grid, from itself or from the cell open in it, for another
// control calls its exit hook once; moves inside the grid and a window that
// loses the focus do not.
TEST_F(Grid, ExitTellsTheFocusLeftTheGrid)
{
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    // The layout gives the grid and the edit to the form as children, so the form deletes them.
    auto* grid = new TDBGrid;
    auto* outro = new QLineEdit;
    layout->addWidget(grid);
    layout->addWidget(outro);
    grid->SetDataSet(&Q_Item);
    grid->AddColumn(QStringLiteral("CD"));
    grid->AddColumn(QStringLiteral("NOME"));
    int saidas = 0;
    grid->OnExit = [&] { ++saidas; };
    form.show();
    // Qt gives keyboard focus only to widgets of the active window, so without this the focus
    // changes below would not take place.
    QApplication::setActiveWindow(&form);

    grid->setFocus(Qt::TabFocusReason);
    grid->SetFocusedColumn(1);
    grid->edit(grid->currentIndex());
    // isAncestorOf() is false for the grid itself, so this holds only if a child of the grid, the
    // cell's editor, has the focus.
    ASSERT_TRUE(grid->isAncestorOf(QApplication::focusWidget())) << "a cell is open for typing";
    EXPECT_EQ(saidas, 0) << "the cell's editor is inside the grid";
    // This exit starts from the open editor. The later one starts from the grid itself, so both
    // ways out are counted.
    outro->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(saidas, 1);
    // The edit already has the focus, so nothing is left and the count stays at 1.
    outro->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(saidas, 1);
    grid->setFocus(Qt::TabFocusReason);
    outro->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(saidas, 2);
}

// Editing by row: the row stays in edit from cell to cell, a value the field
// refuses keeps it in edit, and another row's cell is not taken while one is
// in edit. A read-only column is never typed into.
TEST_F(Grid, EditingByRowKeepsTheRowInEdit)
{
    TDBGrid grid;
    grid.SetDataSet(&Q_Item);
    watched(grid);
    grid.AddColumn(QStringLiteral("CD"));
    grid.AddColumn(QStringLiteral("NOME"));
    grid.AddColumn(QStringLiteral("PRECO")).ReadOnly = true;
    grid.SetEditsByRow(true);
    QAbstractItemModel* m = grid.model();
    EXPECT_FALSE(m->flags(m->index(0, 2)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m->flags(m->index(0, 1)) & Qt::ItemIsEditable);

    // The query is on record 1, but the value is for the second row: writing it moves the query to
    // record 2 and puts that row in edit.
    ASSERT_TRUE(m->setData(m->index(1, 1), QStringLiteral("Feijão P")));
    EXPECT_EQ(Q_Item.State(), dsEdit);
    EXPECT_EQ(Q_Item.RecNo(), 2);
    EXPECT_FALSE(m->setData(m->index(0, 1), QStringLiteral("Outro"))) << "the row in edit comes first";
    {
        ScriptedResponder responder;
        // The refusal reaches the user as a message, so it has to be expected here. The text names
        // both the value and the field.
        responder.expectMessage(QStringLiteral("'x' não é um valor inteiro válido (campo CD)"));
        DialogResponderScope scope(responder);
        EXPECT_FALSE(m->setData(m->index(1, 0), QStringLiteral("x")));
        EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
    }
    // The refused value has not ended the edit, so the name typed earlier is still there and the
    // post below keeps it.
    EXPECT_EQ(Q_Item.State(), dsEdit);
    Q_Item.Post();
    EXPECT_EQ(Q_Item.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("Feijão P"));
    EXPECT_EQ(cell(grid, 0, 1), QStringLiteral("Arroz"));
}

// cell buttons and masks

// A grid shown on a window of its own, active, so that presses, focus and
// the cell editors behave as they do for a user.
struct ShownGrid {
    // The data set is attached before the window is shown. Columns are left to the test, which
    // adds them through the public grid pointer.
    explicit ShownGrid(TQuery& query)
    {
        auto* layout = new QVBoxLayout(&form);
        layout->addWidget(grid);
        grid->SetDataSet(&query);
        form.resize(500, 200);
        form.show();
        QApplication::setActiveWindow(&form);
    }
    // A press where a cell's "..." stands: its right end, half its height.
    void pressButtonOf(int row, int column) const
    {
        // visualRect() is in viewport coordinates, so the click goes to the viewport and not to
        // the grid. The point lies 3 pixels inside the right edge; a cell scrolled out of view
        // would have no usable rectangle.
        const QRect cell = grid->visualRect(grid->model()->index(row, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(cell.right() - 3, cell.center().y()));
    }
    QWidget form;
    // Becomes a child of the form through the layout and is deleted with it, so there is no delete
    // here.
    TDBGrid* grid = new TDBGrid;
};

// Whether a cell of the grid is open for typing.
bool cellOpen(const TDBGrid& grid)
{
    // Qt hides a closed editor at once but deletes it later, so finding a QLineEdit is not enough;
    // it also has to be visible.
    const QList<QLineEdit*> editors = grid.viewport()->findChildren<QLineEdit*>();
    return std::any_of(editors.begin(), editors.end(), [](const QLineEdit* e) { return e->isVisible(); });
}

// The "..." of an ellipsis column answers in the current cell only, and
// only while the grid takes typing; it opens no editor.
TEST_F(Grid, EllipsisOfTheCurrentCellClicksTheGridWithItsColumn)
{
    struct Case {
        const char* what;
        int currentRow, currentColumn;
        int pressRow, pressColumn;
        bool readOnly;
        const char* clicked;  // the column the hook was given; empty: no call
    } const cases[] = {
        {"current cell of the ellipsis column", 1, 1, 1, 1, false, "NOME"},
        {"another row of the ellipsis column", 0, 1, 2, 1, false, ""},
        {"current cell of a column without it", 1, 2, 1, 2, false, ""},
        {"grid that takes no typing", 1, 1, 1, 1, true, ""},
    };
    for (const Case& c : cases) {
        ShownGrid shown(Q_Item);
        TDBGrid& grid = *shown.grid;
        grid.AddColumn(QStringLiteral("CD"));
        grid.AddColumn(QStringLiteral("NOME")).ButtonStyle = cbsEllipsis;
        grid.AddColumn(QStringLiteral("PRECO"));
        grid.SetReadOnly(c.readOnly);
        QStringList clicked;
        grid.OnEditButtonClick = [&](TGridViewColumn& column) { clicked << column.BoundFieldName(); };
        // The current cell is set before the press because the button answers only where the cell
        // was already current. In the second case row 0 is current and row 2 is pressed, so that
        // press makes no call.
        grid.setCurrentIndex(grid.model()->index(c.currentRow, c.currentColumn));

        shown.pressButtonOf(c.pressRow, c.pressColumn);
        // Joined with commas, this also checks the number of calls: two of them would read
        // "NOME,NOME", and none gives an empty string.
        EXPECT_EQ(clicked.join(u','), QString::fromLatin1(c.clicked)) << c.what;
        EXPECT_FALSE(cellOpen(grid)) << c.what;
    }
}

// The cell open for typing shows the "..." at its right; a click on it
// puts what was typed into the field and closes the cell before the hook
// runs, as a key hook finds it.
TEST_F(Grid, EllipsisOfTheCellBeingTypedIntoTakesTheTypingFirst)
{
    ShownGrid shown(Q_Item);
    TDBGrid& grid = *shown.grid;
    grid.AddColumn(QStringLiteral("CD"));
    grid.AddColumn(QStringLiteral("NOME")).ButtonStyle = cbsEllipsis;
    // Lets the typed value go into the field while the row stays in edit, so nothing is posted
    // before the hook reads it.
    grid.SetEditsByRow(true);
    QString seen;
    grid.OnEditButtonClick = [&](TGridViewColumn& column) {
        seen = column.BoundFieldName() + QLatin1Char('=') + column.Field()->AsString();
    };
    grid.setFocus(Qt::TabFocusReason);
    grid.setCurrentIndex(grid.model()->index(2, 1));
    grid.edit(grid.currentIndex());
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr) << "the cell is open for typing";
    auto* button = editor->findChild<QToolButton*>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("..."));
    EXPECT_EQ(button->geometry().right(), editor->rect().right()) << "at the cell's right end";
    // Selecting the old text makes the typing replace "Sal" instead of adding to it.
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Milho"));

    // The hook runs inside this call, so the order is visible afterwards: "NOME=Milho" can be read
    // only if the typing reached the field first.
    button->click();
    EXPECT_EQ(seen, QStringLiteral("NOME=Milho"));
    EXPECT_FALSE(cellOpen(grid));
    EXPECT_EQ(Q_Item.RecNo(), 3);
    Q_Item.Cancel();
}

// A masked column shows each value as the masked edit shows it, its editor
// takes the mask, and a mask left with nothing typed is an empty field.
TEST_F(Grid, AMaskedColumnShowsAndTakesValuesAsTheMaskedEdit)
{
    // The four rows cover bare digits, a value that already has its punctuation, one too short to
    // fill the mask, and a null.
    db.connection().runScript(
        QStringLiteral("CREATE TABLE ZELVA.PESSOA_T (CD NUMBER(5), CPF VARCHAR2(20));\n"
                       "INSERT INTO ZELVA.PESSOA_T VALUES (1, '12345678901');\n"
                       "INSERT INTO ZELVA.PESSOA_T VALUES (2, '529.982.247-25');\n"
                       "INSERT INTO ZELVA.PESSOA_T VALUES (3, '123');\n"
                       "INSERT INTO ZELVA.PESSOA_T VALUES (4, NULL);\n"));
    TQuery Q_Pessoa(database);
    Q_Pessoa.CachedUpdates = true;
    // The fixture's update object can serve this second query too, since its statements are
    // comments and name no table.
    Q_Pessoa.UpdateObject = &UPD_Item;
    Q_Pessoa.SQL.Add(QStringLiteral("SELECT CD, CPF FROM ZELVA.PESSOA_T ORDER BY CD"));
    Q_Pessoa.Open();
    // Each 9 stands for a digit, the points and the dash are fixed, and the character after the
    // semicolon fills the places not yet typed.
    const QString mask = QStringLiteral("999.999.999-99;_");
    ShownGrid shown(Q_Pessoa);
    TDBGrid& grid = *shown.grid;
    watched(grid);
    grid.AddColumn(QStringLiteral("CD"));
    TColumn& cpf = grid.AddColumn(QStringLiteral("CPF"));
    EXPECT_EQ(column(grid, 1), QStringLiteral("12345678901|529.982.247-25|123|")) << "no mask yet";
    cpf.EditMask = mask;

    struct Case {
        int row;
        const char* shown;
    } const cases[] = {{0, "123.456.789-01"}, {1, "529.982.247-25"}, {2, "123.___.___-__"}, {3, ""}};
    TDBMaskEdit edit;
    edit.SetEditMask(mask);
    for (const Case& c : cases) {
        EXPECT_EQ(cell(grid, c.row, 1), QString::fromUtf8(c.shown)) << c.row;
        if (*c.shown) {
            // The masked edit gets the row's text from the query and serves as the reference, so
            // the grid and the edit are held to the same display.
            edit.setText(Q_Pessoa.RowDisplayText(c.row, 1));
            EXPECT_EQ(edit.displayText(), QString::fromUtf8(c.shown)) << "as the masked edit shows row " << c.row;
        }
    }

    grid.setFocus(Qt::TabFocusReason);
    grid.setCurrentIndex(grid.model()->index(3, 1));
    grid.edit(grid.currentIndex());
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->inputMask(), mask);
    EXPECT_EQ(editor->findChild<QToolButton*>(), nullptr) << "no button in a column without one";
    // Puts the cursor at the first place of the mask, so that the eleven digits fill it from the
    // left and step over the fixed signs.
    editor->home(false);
    QTest::keyClicks(editor, QStringLiteral("98765432100"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();  // the view commits a cell left by Enter once the key is done
    // The field takes the text with its punctuation, although the first row holds bare digits; the
    // display is the same for both.
    EXPECT_EQ(Q_Pessoa.FieldByName(QStringLiteral("CPF")).AsString(), QStringLiteral("987.654.321-00"));
    EXPECT_EQ(cell(grid, 3, 1), QStringLiteral("987.654.321-00"));

    // "..-" is what remains of the mask when no digit was typed: the fixed signs alone. It has to
    // be stored as null and not as those three characters.
    ASSERT_TRUE(grid.model()->setData(grid.model()->index(0, 1), QStringLiteral("..-")));
    Q_Pessoa.First();
    EXPECT_TRUE(Q_Pessoa.FieldByName(QStringLiteral("CPF")).IsNull()) << "nothing typed in the mask";
}

}  // namespace
