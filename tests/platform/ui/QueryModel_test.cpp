/*
 * Checks the item model that lays a query's rows under Qt views, over a table of four rows. Each
 * test builds a Fixture, whose query is already open, and puts one or more models on it. Some then
 * reopen, move or edit the query and expect the model to follow; others write through setData and
 * expect the value in the query with its cursor back in place. Expected texts and row numbers rest
 * on the rows in kContas and on their order by CD.
 */
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QTableView>

#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/ui/QueryModel.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/ModelWatch.h"
#include "support/TestDatabase.h"

using namespace zelva;
using zelva::test::ModelWatch;
using zelva::test::TestDatabase;

namespace {

// Each row has its part: the first has a date without time, the second a date with time, the third
// only nulls beside its key, the fourth a small negative. Opened from 1, the model row is CD - 1.
const char* const kContas =
    "CREATE TABLE ZELVA.CONTA_T (CD NUMBER(5) PRIMARY KEY, NOME VARCHAR2(20), SALDO NUMBER(15,2), DT DATE);\n"
    "INSERT INTO ZELVA.CONTA_T VALUES (1, 'Ana', 10.5, TO_DATE('10/01/2024','DD/MM/YYYY'));\n"
    "INSERT INTO ZELVA.CONTA_T VALUES (2, 'Bia', 20, TO_DATE('05/03/2024 13:45:10','DD/MM/YYYY HH24:MI:SS'));\n"
    "INSERT INTO ZELVA.CONTA_T VALUES (3, NULL, NULL, NULL);\n"
    "INSERT INTO ZELVA.CONTA_T VALUES (4, 'Davi', -0.126, TO_DATE('29/02/2024','DD/MM/YYYY'));\n";  // kept as -0.13

// The parameter lets a test reopen on fewer rows: from 3, only the accounts 3 and 4 remain.
const char* const kSelect = "SELECT CD, NOME, SALDO, DT FROM ZELVA.CONTA_T WHERE CD >= :CD ORDER BY CD";

// Follows the order of the select list, so it fits only models made without columns of their own.
enum Col { cCd, cNome, cSaldo, cDt };

// With cached set to false the query gets neither cached updates nor an update object, which makes
// it one that cannot be edited. The update object is declared before the query and so outlives it.
struct Fixture {
    explicit Fixture(bool cached = true) : db(QString::fromUtf8(kContas))
    {
        database.SetHandle(&db.connection());
        UPD_Conta.ModifySQL.Add(QStringLiteral("UPDATE ZELVA.CONTA_T SET NOME = :NOME, SALDO = :SALDO, DT = :DT"));
        // The row is found by the key as it was read, not by the one now in the edited row.
        UPD_Conta.ModifySQL.Add(QStringLiteral(" WHERE CD = :OLD_CD"));
        Q_Conta.SQL.Add(QString::fromUtf8(kSelect));
        if (cached) {
            Q_Conta.CachedUpdates = true;
            Q_Conta.UpdateObject = &UPD_Conta;
        }
        open(1);
    }

    // The parameter is changed between Close and Open, so models on the query see a close and then
    // a reset to the new rows. The constructor calls this too, when the query has not been opened
    // yet.
    void open(int from)
    {
        Q_Conta.Close();
        Q_Conta.ParamByName(QStringLiteral(":CD")).SetAsInteger(from);
        Q_Conta.Open();
    }

    // Reads one column through a second query, so it tells what the table holds and not what waits
    // in Q_Conta's cache. Nulls come out as empty text between the bars, as in "Ana|Bia||Davi".
    QString table(const QString& column)
    {
        TQuery q(database);
        q.SQL.Add(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ZELVA.CONTA_T ORDER BY CD"));
        q.Open();
        QStringList values;
        for (q.First(); !q.Eof(); q.Next())
            values << q.Fields(0).AsString();
        return values.join(QLatin1Char('|'));
    }

    TestDatabase db;
    TDatabase database;
    TUpdateSQL UPD_Conta;
    TQuery Q_Conta{database};
};

// Turns the variant into text, so an invalid variant and an empty string both come back as empty.
QString shown(const TQueryModel& model, int row, int column, int role = Qt::DisplayRole)
{
    return model.data(model.index(row, column), role).toString();
}

// Looks at the horizontal flag alone, whatever vertical alignment comes with it.
bool rightAligned(const TQueryModel& model, int row, int column)
{
    const auto alignment = model.data(model.index(row, column), Qt::TextAlignmentRole).value<Qt::Alignment>();
    return alignment.testFlag(Qt::AlignRight);
}

// main path

// Numbers and dates as the users know them, whatever the machine's locale:
// the field's display text, or the column's own format.
TEST(QueryModel, FormatsEachKindInTheBrazilianForm)
{
    Fixture f;
    TQueryModel plain(f.Q_Conta);
    TQueryModel formatted(f.Q_Conta, {{QStringLiteral("CD")}, {QStringLiteral("NOME")},
                                      {QStringLiteral("SALDO"), QString(), 0, true, QStringLiteral("#,##0.000")},
                                      {QStringLiteral("DT"), QString(), 0, true, QStringLiteral("dd/mm/yy")}});
    // In a format the comma groups and the point marks the decimals, while the text comes out the
    // Brazilian way: 10.5 under "#,##0.000" is "10,500". Without a format, a date shows its time
    // only where it has one: row 0 gives "10/01/2024", row 1 adds "13:45:10".
    struct Case {
        const TQueryModel* model;
        int row;
        int column;
        const char* text;
        bool right;
    } const cases[] = {
        {&plain, 0, cCd, "1", true},
        {&plain, 0, cNome, "Ana", false},
        {&plain, 0, cSaldo, "10,50", true},
        {&plain, 1, cSaldo, "20,00", true},
        {&plain, 3, cSaldo, "-0,13", true},
        {&plain, 0, cDt, "10/01/2024", false},
        {&plain, 1, cDt, "05/03/2024 13:45:10", false},
        {&plain, 3, cDt, "29/02/2024", false},
        {&formatted, 0, cSaldo, "10,500", true},
        {&formatted, 3, cSaldo, "-0,130", true},
        {&formatted, 1, cDt, "05/03/24", false},
        {&formatted, 3, cCd, "4", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shown(*c.model, c.row, c.column), QString::fromUtf8(c.text)) << c.row << "," << c.column;
        EXPECT_EQ(rightAligned(*c.model, c.row, c.column), c.right) << c.row << "," << c.column;
    }
}

TEST(QueryModel, EditorStartsFromTheFieldsValue)
{
    Fixture f;
    // Both formats lose part of the value: "0" shows 10.50 as "11" and "dd/mm" drops year and
    // time. The edit role must give the full value, or opening a cell and leaving it would write
    // the shortened one back.
    TQueryModel model(f.Q_Conta, {{QStringLiteral("SALDO"), QString(), 0, true, QStringLiteral("0")}, {QStringLiteral("DT"), QString(), 0, true, QStringLiteral("dd/mm")}});
    EXPECT_EQ(shown(model, 0, 0), QStringLiteral("11"));
    EXPECT_EQ(shown(model, 0, 0, Qt::EditRole), QStringLiteral("10,50"));
    EXPECT_EQ(shown(model, 1, 1, Qt::EditRole), QStringLiteral("05/03/2024 13:45:10"));
}

TEST(QueryModel, HeadersAreCaptionsOrFieldNames)
{
    Fixture f;
    TQueryModel plain(f.Q_Conta);
    // The lower-case "dt" still finds DT, and a column without a caption falls back to its name.
    TQueryModel captioned(f.Q_Conta, {{QStringLiteral("dt"), QStringLiteral("Vencimento")},
                                      {QStringLiteral("SALDO"), QStringLiteral("Valor (R$)")},
                                      {QStringLiteral("NOME")}});
    struct Case {
        const TQueryModel* model;
        int section;
        const char* caption;
    } const cases[] = {
        {&plain, cCd, "CD"},       {&plain, cDt, "DT"},
        {&captioned, 0, "Vencimento"}, {&captioned, 1, "Valor (R$)"}, {&captioned, 2, "NOME"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.model->headerData(c.section, Qt::Horizontal).toString(), QString::fromUtf8(c.caption)) << c.section;
    EXPECT_EQ(plain.columnCount(), 4);
    EXPECT_EQ(captioned.columnCount(), 3);
    EXPECT_EQ(plain.rowCount(), 4);
    // A column picked by name shows that field, whatever its place in the query.
    EXPECT_EQ(shown(captioned, 1, 0), QStringLiteral("05/03/2024 13:45:10"));
    EXPECT_EQ(shown(captioned, 0, 2), QStringLiteral("Ana"));
}

TEST(QueryModel, ReadingLeavesTheCursorWhereItWas)
{
    Fixture f;
    TQueryModel model(f.Q_Conta);
    // Eof is checked apart from RecNo because the loop ends on record 4 with Eof set; going back
    // to record 4 alone would not restore that state.
    struct Case {
        const char* where;
        void (*place)(TQuery&);
        int recNo;
        bool eof;
    } const cases[] = {
        {"second row", [](TQuery& q) { q.SetRecNo(2); }, 2, false},
        {"after the loop", [](TQuery& q) { for (q.First(); !q.Eof(); q.Next()) {} }, 4, true},
        {"first", [](TQuery& q) { q.First(); }, 1, false},
    };
    for (const Case& c : cases) {
        c.place(f.Q_Conta);
        // Reads every cell, so the model has to visit rows on both sides of the cursor.
        for (int r = 0; r < model.rowCount(); ++r)
            for (int col = 0; col < model.columnCount(); ++col)
                (void)shown(model, r, col);
        EXPECT_EQ(f.Q_Conta.RecNo(), c.recNo) << c.where;
        EXPECT_EQ(f.Q_Conta.Eof(), c.eof) << c.where;
    }
}

TEST(QueryModel, RowInEditShowsWhatIsBeingTyped)
{
    Fixture f;
    TQueryModel model(f.Q_Conta);
    // Records count from 1 and model rows from 0, so record 2 is row 1 here.
    f.Q_Conta.SetRecNo(2);
    f.Q_Conta.Edit();
    f.Q_Conta.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Beatriz"));
    EXPECT_EQ(shown(model, 1, cNome), QStringLiteral("Beatriz"));
    EXPECT_EQ(shown(model, 0, cNome), QStringLiteral("Ana"));
    // Reading row 0 must neither post nor cancel the edit open on the other row.
    EXPECT_EQ(f.Q_Conta.State(), dsEdit);
    f.Q_Conta.Cancel();
    EXPECT_EQ(shown(model, 1, cNome), QStringLiteral("Bia"));
}

TEST(QueryModel, FollowsTheReopenedRows)
{
    Fixture f;
    TQueryModel model(f.Q_Conta);
    f.open(3);
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(shown(model, 0, cCd), QStringLiteral("3"));
    EXPECT_EQ(shown(model, 1, cNome), QStringLiteral("Davi"));
    f.Q_Conta.Close();
    EXPECT_EQ(model.rowCount(), 0);
    // This model was given no columns and takes them from the query, so closing leaves it with
    // none.
    EXPECT_EQ(model.columnCount(), 0);
}

TEST(QueryModel, EditsThroughCachedUpdates)
{
    Fixture f;
    TQueryModel model(f.Q_Conta, {{QStringLiteral("NOME")}, {QStringLiteral("SALDO"), QString(), 0, true, QStringLiteral("#,##0.00")},
                                  {QStringLiteral("DT")}});
    // Record 3 is row 2, which no case edits, so each write has to leave the cursor's row and come
    // back to it.
    f.Q_Conta.SetRecNo(3);
    // Values arrive as typed text or as numbers. "1.234,5" is read the Brazilian way as 1234.5 and
    // shown as "1.234,50"; a plain 7.25 is taken as it is.
    struct Case {
        int row;
        int column;
        QVariant value;
        const char* shows;
    } const cases[] = {
        {0, 0, QStringLiteral("Ana Maria"), "Ana Maria"},
        {1, 1, QStringLiteral("1.234,5"), "1.234,50"},
        {1, 2, QStringLiteral("31/12/2024"), "31/12/2024"},
        {3, 1, QVariant(7.25), "7,25"},
        {3, 0, QString(), ""},  // emptied text is null, as Oracle keeps it
    };
    for (const Case& c : cases) {
        const QModelIndex index = model.index(c.row, c.column);
        ASSERT_TRUE(model.flags(index).testFlag(Qt::ItemIsEditable)) << c.row << "," << c.column;
        EXPECT_TRUE(model.setData(index, c.value)) << c.row << "," << c.column;
        EXPECT_EQ(shown(model, c.row, c.column), QString::fromUtf8(c.shows)) << c.row << "," << c.column;
        EXPECT_EQ(f.Q_Conta.RecNo(), 3) << c.row << "," << c.column;
        // Back in browse means that setData has posted its edit before returning and left none
        // open.
        EXPECT_EQ(f.Q_Conta.State(), dsBrowse) << c.row << "," << c.column;
    }
    EXPECT_TRUE(f.Q_Conta.UpdatesPending());
    // The table still has its old names, as posting reaches only the cache until ApplyUpdates.
    EXPECT_EQ(f.table(QStringLiteral("NOME")), QStringLiteral("Ana|Bia||Davi"));
    f.Q_Conta.ApplyUpdates();
    // The name emptied in the fourth row was written as null, so the text ends in two bars.
    EXPECT_EQ(f.table(QStringLiteral("NOME")), QStringLiteral("Ana Maria|Bia||"));
    EXPECT_EQ(f.table(QStringLiteral("SALDO")), QStringLiteral("10.50|1234.50||7.25"));
    EXPECT_EQ(f.table(QStringLiteral("DT")), QStringLiteral("10/01/2024|31/12/2024||29/02/2024"));
}

// A check-box column shows its field as ticked or not, with no text, and a
// click writes the matching value; a query that cannot be edited keeps it.
TEST(QueryModel, ACheckBoxColumnWritesItsValues)
{
    for (const bool editavel : {true, false}) {
        Fixture f(editavel);
        TGridColumn marca(QStringLiteral("NOME"));
        // The value for ticked comes first, then the one for unticked: Ana's row is ticked and
        // Bia's is not.
        marca.CheckValues = QStringLiteral("Ana;Bia");
        TQueryModel model(f.Q_Conta, {marca});
        const QModelIndex bia = model.index(1, 0);
        EXPECT_EQ(model.data(model.index(0, 0), Qt::CheckStateRole), QVariant(Qt::Checked));
        EXPECT_EQ(model.data(bia, Qt::CheckStateRole), QVariant(Qt::Unchecked));
        EXPECT_EQ(shown(model, 0, 0), QString());
        // The text flag is off even where the query can be edited; the column changes by its tick
        // alone.
        EXPECT_FALSE(model.flags(bia).testFlag(Qt::ItemIsEditable));
        EXPECT_EQ(model.flags(bia).testFlag(Qt::ItemIsUserCheckable), editavel);
        EXPECT_EQ(model.setData(bia, Qt::Checked, Qt::CheckStateRole), editavel);
        EXPECT_EQ(model.data(bia, Qt::CheckStateRole), QVariant(editavel ? Qt::Checked : Qt::Unchecked));
        // The field is read from the current row, so the query is first moved to record 2, the row
        // that was ticked.
        f.Q_Conta.SetRecNo(2);
        EXPECT_EQ(f.Q_Conta.FieldByName(QStringLiteral("NOME")).AsString(), editavel ? u"Ana" : u"Bia");
        if (editavel) {
            EXPECT_TRUE(model.setData(bia, Qt::Unchecked, Qt::CheckStateRole));
            EXPECT_EQ(f.Q_Conta.FieldByName(QStringLiteral("NOME")).AsString(), u"Bia");
        }
    }
}

// limits

TEST(QueryModel, WorksUnderTheModelTester)
{
    // Declared before the model, so the watch is still there when the model goes.
    ModelWatch watch;
    Fixture f;
    TQueryModel model(f.Q_Conta, {{QStringLiteral("CD")}, {QStringLiteral("SALDO"), QStringLiteral("Saldo"), 80, true, QStringLiteral("#,##0.00")},
                                  {QStringLiteral("NOME"), QString(), 0, false}});
    watch.watch(&model);
    // Starts at a value no check expects, since -1 already means that there is no current row.
    int current = -2;
    QObject::connect(&model, &TQueryModel::currentRowChanged, [&](int row) { current = row; });
    f.open(2);
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(current, 0);
    EXPECT_TRUE(model.setData(model.index(0, 1), QStringLiteral("3,5")));
    f.Q_Conta.SetRecNo(3);
    EXPECT_EQ(current, 2);
    // Insert opens the new row before the current one. The cursor was on row 2, so the new row
    // takes that place, the old one moves down to 3, and the current row stays 2.
    f.Q_Conta.Insert();
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(current, 2);
    f.Q_Conta.FieldByName(QStringLiteral("CD")).SetAsInteger(9);
    EXPECT_EQ(shown(model, 2, 0), QStringLiteral("9"));
    f.Q_Conta.Post();
    // The posted row with CD 9 is still the current one, so it is the one deleted and the count
    // goes from 4 back to 3.
    f.Q_Conta.Delete();
    EXPECT_EQ(model.rowCount(), 3);
    // A row appended and cancelled must be taken out of the model again.
    f.Q_Conta.Append();
    f.Q_Conta.Cancel();
    EXPECT_EQ(model.rowCount(), 3);
    // Drops the "3,5" written above as well, so account 2 shows its 20,00 again.
    f.Q_Conta.CancelUpdates();
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(shown(model, 0, 1), QStringLiteral("20,00"));
    f.Q_Conta.Close();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(current, -1);
    f.open(1);
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_TRUE(ModelWatch::seen().isEmpty()) << ModelWatch::report();
}

TEST(QueryModel, SmallNegativeRoundsToPlainZero)
{
    Fixture f;
    struct Case {
        const char* format;
        const char* text;
    } const cases[] = {{"0", "0"}, {"0.0", "-0,1"}, {"0.00", "-0,13"}, {"0.000", "-0,130"}};
    // The stored value is -0.13. At no places it rounds to zero and must lose its sign, giving "0"
    // and not "-0"; at one place "-0,1" keeps it.
    for (const Case& c : cases) {
        TQueryModel model(f.Q_Conta, {{QStringLiteral("SALDO"), QString(), 0, true, QString::fromLatin1(c.format)}});
        EXPECT_EQ(shown(model, 3, 0), QString::fromUtf8(c.text)) << c.format;
    }
}

TEST(QueryModel, KeepsWidthsAndHiddenColumnsInItsView)
{
    Fixture f;
    TQueryModel model(f.Q_Conta, {{QStringLiteral("CD"), QString(), 0, false}, {QStringLiteral("NOME"), QString(), 150}});
    QTableView view;
    // Sets the view's model and gives its header the widths and hidden columns in one step.
    model.showIn(view);
    EXPECT_EQ(view.model(), &model);
    f.open(2);  // a reset of the model: the view keeps the columns' own
    EXPECT_TRUE(view.isColumnHidden(0));
    EXPECT_FALSE(view.isColumnHidden(1));
    EXPECT_EQ(view.columnWidth(1), 150);
}

// A header that counts the times it is laid out.
class CountedHeader : public QHeaderView {
public:
    CountedHeader() : QHeaderView(Qt::Horizontal) {}
    void doItemsLayout() override
    {
        // Counts, then lets the base class do the layout, so the header works as any other.
        ++layouts;
        QHeaderView::doItemsLayout();
    }
    int layouts = 0;
};

// A reopening keeps the columns: a header out of sight is laid out when it
// is shown, not at every reset.
TEST(QueryModel, AResetKeepingTheColumnsLeavesTheHeaderAlone)
{
    Fixture f;
    TQueryModel model(f.Q_Conta,
                      {{QStringLiteral("CD"), QString(), 0, false}, {QStringLiteral("NOME"), QString(), 150}});
    QTableView view;
    auto* header = new CountedHeader;
    // The counting header goes in before showIn, so that it is the one given the widths and hidden
    // columns. The view owns it from here on.
    view.setHorizontalHeader(header);
    model.showIn(view);
    // Layouts made while the model was being set do not count, only those of the two reopenings
    // below.
    header->layouts = 0;
    f.open(2);
    f.open(1);
    EXPECT_EQ(header->layouts, 0);
    EXPECT_TRUE(view.isColumnHidden(0));
    EXPECT_FALSE(view.isColumnHidden(1));
    EXPECT_EQ(view.columnWidth(1), 150);
}

// Whatever else changed the header's sections, the next reset gives the
// columns back their own.
TEST(QueryModel, AResetGivesTheColumnsBackWhatTheHeaderLost)
{
    // Each change touches one thing that the columns define: the width of 150, the hidden CD, or
    // the visible NOME.
    const struct {
        const char* name;
        std::function<void(QHeaderView&)> change;
    } cases[] = {
        {"a width dragged", [](QHeaderView& h) { h.resizeSection(1, 321); }},
        {"a hidden column shown", [](QHeaderView& h) { h.setSectionHidden(0, false); }},
        {"a shown column hidden", [](QHeaderView& h) { h.setSectionHidden(1, true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        TQueryModel model(f.Q_Conta,
                          {{QStringLiteral("CD"), QString(), 0, false}, {QStringLiteral("NOME"), QString(), 150}});
        QTableView view;
        model.showIn(view);
        c.change(*view.horizontalHeader());
        // Reopening is the only step between the change and the checks, so the reset itself has to
        // put the header right, as in 321 going back to 150.
        f.open(2);
        EXPECT_TRUE(view.isColumnHidden(0));
        EXPECT_FALSE(view.isColumnHidden(1));
        EXPECT_EQ(view.columnWidth(1), 150);
    }
}

// blank or NULL

TEST(QueryModel, NullShowsEmpty)
{
    Fixture f;
    TQueryModel plain(f.Q_Conta);
    TQueryModel twoPlaces(f.Q_Conta, {{QStringLiteral("SALDO"), QString(), 0, true, QStringLiteral("#,##0.00")}});
    // Row 2 is account 3, whose name, balance and date are all null.
    for (int column : {cNome, cSaldo, cDt})
        EXPECT_EQ(shown(plain, 2, column), QString()) << column;
    // A number format must not turn a null into "0,00".
    EXPECT_EQ(shown(twoPlaces, 2, 0), QString());
}

TEST(QueryModel, ClosedQueryGivesAnEmptyModel)
{
    Fixture f;
    f.Q_Conta.Close();
    // Both models are built while the query is closed, so they cannot count on fields being there.
    TQueryModel plain(f.Q_Conta);
    TQueryModel columns(f.Q_Conta, {{QStringLiteral("CD"), QStringLiteral("Código")}});
    EXPECT_EQ(plain.rowCount(), 0);
    EXPECT_EQ(plain.columnCount(), 0);
    EXPECT_EQ(columns.rowCount(), 0);
    // The given columns keep their headers over no rows.
    EXPECT_EQ(columns.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Código"));
    // Without rows index(0, 0) is invalid, and setData has to refuse it.
    EXPECT_FALSE(columns.setData(columns.index(0, 0), 5));
}

// A grid finds each column's field by its name, as the query names it: in
// any case, the first of two of one name, a field of the query's own after
// the statement's; a name the query lacks, blanks around it included, is none.
TEST(QueryModel, AColumnFindsTheFieldOfItsName)
{
    Fixture f;
    f.Q_Conta.Close();
    f.Q_Conta.SQL.SetText(
        QStringLiteral("SELECT CD, NOME, SALDO, NOME AS NOME2, CD AS CD FROM ZELVA.CONTA_T WHERE CD >= :CD"));
    (void)f.Q_Conta.AddCalculatedField(QStringLiteral("Dobro"), TFieldType::Float);
    f.Q_Conta.Open();
    // The positions are CD 0, NOME 1, SALDO 2, NOME2 3, the second CD 4 and the calculated Dobro
    // 5. So "CD" gives 0 and not 4, and "dobro" gives 5.
    const struct {
        const char* name;
        int index;
    } cases[] = {{"NOME", 1},  {"nome", 1},  {"Saldo", 2},  {"NOME2", 3},  {"CD", 0},
                 {"DOBRO", 5}, {"dobro", 5}, {"VALOR", -1}, {" NOME", -1}, {"", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fieldIndexOf(f.Q_Conta, QString::fromLatin1(c.name)), c.index);
        TQueryModel model(f.Q_Conta, {{QString::fromLatin1(c.name)}});
        // The model must find the same field as the free function, -1 included.
        EXPECT_EQ(model.fieldIndex(0), c.index);
    }
    f.Q_Conta.Close();
    // A closed query has no fields to find, so even a name it had a moment ago gives -1.
    EXPECT_EQ(fieldIndexOf(f.Q_Conta, QStringLiteral("NOME")), -1);
}

// refusals

// As a grid column bound to a field that is not there.
TEST(QueryModel, AColumnTheQueryLacksShowsBlank)
{
    Fixture f;
    // The second column names no field of the query. It still counts as a column, but is blank and
    // takes no edits.
    TQueryModel model(f.Q_Conta, {{QStringLiteral("CD")}, {QStringLiteral("VALOR")}});
    EXPECT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.fieldIndex(1), -1);
    EXPECT_EQ(shown(model, 0, 1), QString());
    EXPECT_FALSE(model.flags(model.index(0, 1)).testFlag(Qt::ItemIsEditable));
}

TEST(QueryModel, ReadOnlyQueryIsNotEditable)
{
    // Here setData has to refuse by its result alone and leave the shown value as it was.
    Fixture f(false);
    TQueryModel model(f.Q_Conta);
    EXPECT_FALSE(model.flags(model.index(0, cNome)).testFlag(Qt::ItemIsEditable));
    EXPECT_FALSE(model.setData(model.index(0, cNome), QStringLiteral("Zé")));
    EXPECT_EQ(shown(model, 0, cNome), QStringLiteral("Ana"));
}

TEST(QueryModel, RefusedValueCancelsTheEditAndIsShown)
{
    Fixture f;
    TQueryModel model(f.Q_Conta);
    // The cursor stands on the last record while row 0 is edited, so a refused value must also
    // bring the cursor back.
    f.Q_Conta.SetRecNo(4);
    ScriptedResponder responder;
    // The refusal reaches the user as this message, while setData itself just returns false.
    responder.expectMessage(QStringLiteral("'abc' não é um valor numérico válido (campo Saldo)"));
    DialogResponderScope scope(responder);
    EXPECT_FALSE(model.setData(model.index(0, cSaldo), QStringLiteral("abc")));
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
    EXPECT_EQ(f.Q_Conta.State(), dsBrowse);
    EXPECT_EQ(f.Q_Conta.RecNo(), 4);
    // The edit was cancelled and not posted, so nothing is left for a later ApplyUpdates to write.
    EXPECT_FALSE(f.Q_Conta.UpdatesPending());
    EXPECT_EQ(shown(model, 0, cSaldo), QStringLiteral("10,50"));
}

}  // namespace
