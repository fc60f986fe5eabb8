#include "platform/ui/Grid.h"

#include <vector>

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTest>

#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "support/ErrorText.h"
#include "support/TestDatabase.h"

using namespace zelva;
using zelva::test::errorOf;
using zelva::test::kNoError;
using zelva::test::TestDatabase;

namespace {

const char* const kItens =
    "CREATE TABLE ZELVA.ITEM_T (CD NUMBER(5) PRIMARY KEY, NOME VARCHAR2(10), PRECO NUMBER(15,2));\n"
    "INSERT INTO ZELVA.ITEM_T VALUES (1, 'Arroz', 10.5);\n"
    "INSERT INTO ZELVA.ITEM_T VALUES (2, 'Feijão', 7.25);\n"
    "INSERT INTO ZELVA.ITEM_T VALUES (3, 'Sal', 2);\n";

struct Fixture {
    Fixture() : db(QString::fromUtf8(kItens))
    {
        database.SetHandle(&db.connection());
        Q_Item.SQL.Add(QStringLiteral("SELECT CD, NOME, PRECO FROM ZELVA.ITEM_T ORDER BY CD"));
        Q_Item.Open();
    }
    TestDatabase db;
    TDatabase database;
    TQuery Q_Item{database};
};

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

Qt::Alignment alignmentOf(const QVariant& value) { return Qt::Alignment(value.toInt()) & Qt::AlignHorizontal_Mask; }

}  // namespace

// --- main path ------------------------------------------------------------

TEST(Grid, PlainGridWithoutColumnsShowsEveryField)
{
    Fixture f;
    TDBGrid grid;
    grid.SetDataSet(&f.Q_Item);
    grid.Refresh();

    EXPECT_EQ(headers(grid), (QStringList{"CD", "NOME", "PRECO"}));
    ASSERT_EQ(grid.Columns.Count(), 3);
    EXPECT_EQ(grid.Columns[1].FieldName, "NOME");
    EXPECT_EQ(grid.Columns[1].Index(), 1);
    ASSERT_NE(grid.Columns[1].Field(), nullptr);
    EXPECT_EQ(grid.Columns[1].Field()->FieldName(), "NOME");
    EXPECT_EQ(cell(grid, 1, 1), QString::fromUtf8("Feijão"));
    EXPECT_EQ(grid.model()->rowCount(), 3);
}

TEST(Grid, ColumnsOfTheScreenGiveCaptionWidthVisibilityAndAlignment)
{
    Fixture f;
    TDBGrid grid;
    grid.SetDataSet(&f.Q_Item);
    grid.AddColumn("NOME", "Produto", 120);
    TColumn& preco = grid.AddColumn("PRECO", "Preço", 70);
    preco.Decimals = 2;
    preco.Title.Alignment = taCenter;
    TColumn& cd = grid.AddColumn("CD", "Código", 50, false);
    cd.SetAlignment(taCenter);
    grid.Refresh();

    EXPECT_EQ(headers(grid), (QStringList{"Produto", QString::fromUtf8("Preço"), QString::fromUtf8("Código(oculta)")}));
    EXPECT_EQ(grid.columnWidth(0), 120);
    EXPECT_EQ(grid.columnWidth(1), 70);
    EXPECT_EQ(cell(grid, 2, 1), "2.00");
    // A number lies right unless the column says otherwise; titles keep
    // their own alignment.
    EXPECT_EQ(preco.Alignment(), taRightJustify);
    EXPECT_EQ(alignmentOf(grid.model()->index(0, 1).data(Qt::TextAlignmentRole)), Qt::AlignRight);
    EXPECT_EQ(alignmentOf(grid.model()->headerData(1, Qt::Horizontal, Qt::TextAlignmentRole)), Qt::AlignHCenter);
    EXPECT_EQ(alignmentOf(grid.model()->index(0, 0).data(Qt::TextAlignmentRole)), Qt::AlignLeft);
    EXPECT_EQ(alignmentOf(grid.model()->index(0, 2).data(Qt::TextAlignmentRole)), Qt::AlignHCenter);
    EXPECT_TRUE(cd.AlignmentAssigned());
    EXPECT_FALSE(preco.AlignmentAssigned());
}

TEST(Grid, ChoosingARowMovesTheQueryAndRefreshShowsTheQueryRow)
{
    Fixture f;
    TDBGrid grid;
    grid.SetDataSet(&f.Q_Item);
    grid.Refresh();
    EXPECT_EQ(grid.currentIndex().row(), 0);

    grid.setCurrentIndex(grid.model()->index(2, 1));
    EXPECT_EQ(f.Q_Item.RecNo(), 3);
    EXPECT_EQ(grid.SelectedIndex(), 1);
    EXPECT_EQ(grid.SelectedField()->FieldName(), "NOME");

    f.Q_Item.SetRecNo(2);
    grid.Refresh();
    EXPECT_EQ(grid.currentIndex().row(), 1);
    EXPECT_EQ(f.Q_Item.RecNo(), 2);
}

TEST(Grid, TitleClickReachesTheColumnUnderIt)
{
    Fixture f;
    TDBGrid grid;
    grid.SetDataSet(&f.Q_Item);
    grid.AddColumn("CD", "Código", 50, false);
    grid.AddColumn("NOME", "Produto");
    grid.Refresh();
    QStringList clicked;
    grid.OnTitleClick = [&](TColumn& column) { clicked << "titulo:" + column.FieldName; };
    grid.OnHeaderClick = [&](TGridViewColumn& column) { clicked << "cabecalho:" + column.BoundFieldName(); };

    emit grid.horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(clicked, (QStringList{"titulo:NOME", "cabecalho:NOME"}));
}

TEST(Grid, KeyHookCanKeepAKeyFromTheGrid)
{
    Fixture f;
    TDBGrid grid;
    grid.SetDataSet(&f.Q_Item);
    grid.Refresh();
    std::vector<int> seen;
    grid.OnKeyDown = [&](int& key, Qt::KeyboardModifiers) {
        seen.push_back(key);
        if (key == Qt::Key_Down)
            key = 0;
    };
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(grid.currentIndex().row(), 0) << "the hook kept the key";
    EXPECT_EQ(seen, (std::vector<int>{Qt::Key_Down}));
}

// The tester reports through Qt's warnings.
QStringList& warnings()
{
    static QStringList seen;
    return seen;
}

void keepWarning(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings() << text;
}

TEST(Grid, ShownModelPassesTheModelTester)
{
    Fixture f;
    TcxGridDBTableView view;
    view.SetDataSet(&f.Q_Item);
    view.AddColumn("NOME").SetAlignment(taCenter);
    view.AddColumn("PRECO");
    view.Refresh();
    warnings().clear();
    const QtMessageHandler previous = qInstallMessageHandler(&keepWarning);
    {
        QAbstractItemModelTester tester(view.model(), QAbstractItemModelTester::FailureReportingMode::Warning);
        f.Q_Item.SetRecNo(3);
        view.setCurrentIndex(view.model()->index(1, 1));
    }
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join('\n').toStdString();
    EXPECT_EQ(f.Q_Item.RecNo(), 2);
}

// --- the component pack's views --------------------------------------------

TEST(Grid, TableViewShowsItsColumnsAndClicksTheirHeader)
{
    Fixture f;
    TcxGridDBTableView view;
    view.SetDataSet(&f.Q_Item);
    TcxGridDBColumn& nome = view.AddColumn("NOME", "Produto", 100);
    nome.HeaderAlignmentHorz = taRightJustify;
    view.AddColumn("PRECO");
    view.Refresh();
    EXPECT_EQ(headers(view), (QStringList{"Produto", "PRECO"}));
    EXPECT_EQ(view.GetColumnByFieldName("preco"), &view.Columns(1));
    EXPECT_EQ(alignmentOf(view.model()->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole)), Qt::AlignRight);

    QString clicked;
    view.OnColumnHeaderClick = [&](TcxGridDBColumn& column) { clicked = column.DataBinding.FieldName; };
    emit view.horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(clicked, "PRECO");
}

TEST(Grid, BandedViewOrdersColumnsByBandAndHidesWhatAHiddenBandHolds)
{
    Fixture f;
    TcxGridDBBandedTableView view;
    view.SetDataSet(&f.Q_Item);
    view.AddBand("Produto");
    view.AddBand("Valores");
    view.AddColumn("PRECO", "Preço", 64, 1);
    view.AddColumn("NOME", "Nome", 64, 0);
    TcxGridDBBandedColumn& cd = view.AddColumn("CD", "Código", 64, 0);
    cd.Position.ColIndex = -1;  // first in its band
    view.Refresh();
    EXPECT_EQ(headers(view), (QStringList{QString::fromUtf8("Código"), "Nome", QString::fromUtf8("Preço")}));

    QString clicked;
    view.OnColumnHeaderClick = [&](TcxGridDBBandedColumn& column) { clicked = column.DataBinding.FieldName; };
    emit view.horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(clicked, "CD");

    view.Bands[0].Visible = false;
    view.Refresh();
    EXPECT_EQ(headers(view), (QStringList{QString::fromUtf8("Código(oculta)"), "Nome(oculta)", QString::fromUtf8("Preço")}));
    EXPECT_EQ(view.BandColumns(0).size(), 2u);
}

// --- limits --------------------------------------------------------------

TEST(Grid, AColumnTheQueryLacksIsRefusedAndTheGridKeepsWhatItShowed)
{
    Fixture f;
    TDBGrid grid;
    grid.SetDataSet(&f.Q_Item);
    grid.AddColumn("NOME");
    grid.Refresh();
    const QAbstractItemModel* shown = grid.model();
    grid.AddColumn("NAO_EXISTE");
    EXPECT_NE(errorOf([&] { grid.Refresh(); }), kNoError);
    EXPECT_EQ(grid.model(), shown);
    EXPECT_EQ(headers(grid), (QStringList{"NOME"}));
}

TEST(Grid, DefaultColumnsSurviveARefreshOfTheSameFieldsOnly)
{
    Fixture f;
    TDBGrid grid;
    grid.SetDataSet(&f.Q_Item);
    grid.Refresh();
    grid.Columns[0].Visible = false;
    grid.Refresh();
    EXPECT_EQ(headers(grid), (QStringList{"CD(oculta)", "NOME", "PRECO"}));

    f.Q_Item.Close();
    f.Q_Item.SQL.Clear();
    f.Q_Item.SQL.Add(QStringLiteral("SELECT NOME FROM ZELVA.ITEM_T"));
    f.Q_Item.Open();
    grid.Refresh();
    EXPECT_EQ(headers(grid), (QStringList{"NOME"}));
}

// --- blank / null --------------------------------------------------------

TEST(Grid, NoQueryOrAClosedOneShowsNothing)
{
    struct Case {
        const char* what;
        bool withQuery;
    };
    const Case cases[] = {{"sem consulta", false}, {"consulta fechada", true}};
    for (const Case& c : cases) {
        Fixture f;
        f.Q_Item.Close();
        TDBGrid grid;
        if (c.withQuery)
            grid.SetDataSet(&f.Q_Item);
        EXPECT_EQ(errorOf([&] { grid.Refresh(); }), kNoError) << c.what;
        EXPECT_EQ(grid.model() ? grid.model()->rowCount() : 0, 0) << c.what;
        EXPECT_EQ(grid.Columns.Count(), 0) << c.what;
        EXPECT_EQ(grid.FocusedColumn(), nullptr) << c.what;
    }
}

TEST(Grid, ReadOnlyGridStartsNoEditor)
{
    Fixture f;
    TDBGrid grid;
    grid.SetDataSet(&f.Q_Item);
    grid.Refresh();
    grid.SetReadOnly(true);
    EXPECT_EQ(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
    grid.SetReadOnly(false);
    EXPECT_NE(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
}
