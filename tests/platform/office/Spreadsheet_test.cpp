/*
 * Checks the export of data to .xlsx files, from a query and from a grid view. Both sources are
 * first turned into a Sheet, which holds captions, cell kinds and values; WriteXlsx then writes
 * it, and readBack opens the file again so that cells, formats and widths can be compared. The
 * fixture opens a query over two rows in a test database, and the tests write into its temporary
 * folder.
 */
#include "platform/office/Spreadsheet.h"

#include <map>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/ui/Grid.h"
#include "support/TestDatabase.h"
#include "support/XlsxReader.h"

using namespace zelva;
using zelva::test::readBack;
using zelva::test::TestDatabase;
using zelva::test::Workbook;
using zelva::test::WorkbookCell;

namespace {

// The values are picked to show up a wrong conversion: '0012' would lose its zeros as a number,
// the second date has a time of day while the first has none, and one OBS is null.
const char* const kTitulos =
    "CREATE TABLE ZELVA.TITULO_T (CODIGO VARCHAR2(10), QTDE NUMBER(5), VALOR NUMBER(15,2), FATOR NUMBER,"
    " VENCIMENTO DATE, OBS VARCHAR2(20));\n"
    "INSERT INTO ZELVA.TITULO_T VALUES ('0012', 7, 1234.5, 0.125, TO_DATE('17/12/2026','DD/MM/YYYY'), NULL);\n"
    "INSERT INTO ZELVA.TITULO_T VALUES ('00A1', -3, 0.1, 2, TO_DATE('17/12/2026 13:30','DD/MM/YYYY HH24:MI'), 'ação');\n";

class Spreadsheet : public ::testing::Test {
protected:
    Spreadsheet() : db(QString::fromUtf8(kTitulos))
    {
        database.SetHandle(&db.connection());
        // The descending order fixes the rows: quantity 7 comes first and lands in row 2 of the
        // sheet, under the captions, and -3 in row 3.
        Q_Titulo.SQL.Add(QStringLiteral("SELECT CODIGO, QTDE, VALOR, FATOR, VENCIMENTO, OBS FROM ZELVA.TITULO_T ORDER BY QTDE DESC"));
        Q_Titulo.Open();
    }
    [[nodiscard]] QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // The order of these members matters. The connection is made first and the query after the
    // TDatabase it is bound to; destruction runs the other way, so the query goes before the
    // connection it reads from.
    TestDatabase db;
    TDatabase database;
    TQuery Q_Titulo{database};
    QTemporaryDir dir;
};

// Each field kind keeps what it is: text as text (zeros and all), numbers as
// numbers, amounts with two decimals, dates as day numbers shown as dates.
TEST_F(Spreadsheet, EachKindIsWrittenAsWhatItIs)
{
    // Starting on the last record shows two things: an export that began at the cursor would lose
    // the first row, and one that did not restore the cursor would fail the RecNo check.
    Q_Titulo.Last();
    WriteXlsx(SheetFromDataSet(Q_Titulo), path("titulos.xlsx"));
    EXPECT_EQ(Q_Titulo.RecNo(), 2) << "the cursor stays where it was";
    const Workbook book = readBack(path("titulos.xlsx"));
    // No name was passed in, so this is the one a sheet gets by default.
    EXPECT_EQ(book.sheetName, QStringLiteral("Relatório"));

    // Type "s" marks a shared string and an empty type a number. An empty format means that the
    // format is not checked. Times are fractions of a day: 13:30 is 13.5 / 24 = 0.5625, hence
    // 46373.5625 in E3.
    struct Case {
        const char* ref;
        const char* type;
        const char* value;
        const char* format;
    } const cases[] = {
        {"A1", "s", "CODIGO", ""},
        {"F1", "s", "OBS", ""},
        {"A2", "s", "0012", "@"},
        {"B2", "", "7", "0"},
        {"C2", "", "1234.5", "#,##0.00"},
        {"D2", "", "0.125", ""},
        {"E2", "", "46373", "dd/mm/yyyy"},  // 17/12/2026: 46023 for 1 January, + 350
        {"A3", "s", "00A1", "@"},
        {"B3", "", "-3", "0"},
        {"C3", "", "0.1", "#,##0.00"},
        {"E3", "", "46373.5625", "dd/mm/yyyy hh:mm:ss"},
        {"F3", "s", "ação", "@"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ref);
        ASSERT_EQ(book.cells.count(QString::fromLatin1(c.ref)), 1u);
        const WorkbookCell& cell = book.cells.at(QString::fromLatin1(c.ref));
        EXPECT_EQ(cell.type, QString::fromLatin1(c.type));
        EXPECT_EQ(cell.value, QString::fromUtf8(c.value));
        if (*c.format) {
            EXPECT_EQ(book.format(QString::fromLatin1(c.ref)), QString::fromLatin1(c.format));
        }
    }
    EXPECT_EQ(book.cells.count(QStringLiteral("F2")), 0u) << "a null cell stays blank";

    // A column is its title plus 3 wide, or a longer value plus 10.
    struct Width {
        int column;
        int characters;
    } const widths[] = {
        {1, 9},   // CODIGO: 6 + 3, over "0012"
        {2, 7},   // QTDE
        {3, 8},   // VALOR: 5 + 3, over "1.234,50"
        {5, 29},  // VENCIMENTO: 10 + 3, widened by "17/12/2026 13:30:00" to 19 + 10
        {6, 6},   // OBS: 3 + 3, over "ação"
    };
    // The cast drops any fraction in the stored width, so whole characters are compared.
    for (const Width& w : widths)
        EXPECT_EQ(int(book.columnWidths.at(w.column)), w.characters) << "column " << w.column;
}

// The grid gives its visible columns, in order, under their captions; a
// column formatted with two decimals is an amount.
TEST_F(Spreadsheet, TheGridGivesItsVisibleColumnsUnderTheirCaptions)
{
    TcxGridDBTableView view;
    view.SetDataSet(&Q_Titulo);
    // FATOR is declared as a NUMBER without a scale, so the Amount kind expected below comes from
    // this display format.
    view.AddColumn(QStringLiteral("FATOR"), QStringLiteral("Fator"), 60).DisplayFormat = QStringLiteral("#,##0.00");
    // The hidden column stands between the two visible ones, so the export has to close the gap:
    // CODIGO ends up in column B, not C.
    view.AddColumn(QStringLiteral("QTDE"), QStringLiteral("Qtde"), 40, false);
    view.AddColumn(QStringLiteral("CODIGO"), QStringLiteral("Código"), 60);
    const Sheet sheet = SheetFromGrid(view);
    ASSERT_EQ(sheet.columns.size(), 2u);
    EXPECT_EQ(sheet.columns[0].caption, QStringLiteral("Fator"));
    EXPECT_EQ(sheet.columns[0].kind, SheetCellKind::Amount);
    EXPECT_EQ(sheet.columns[1].caption, QStringLiteral("Código"));
    EXPECT_EQ(sheet.columns[1].kind, SheetCellKind::Text);
    ASSERT_EQ(sheet.rows.size(), 2u);
    EXPECT_EQ(sheet.rows[0][1].toString(), QStringLiteral("0012"));

    WriteXlsx(sheet, path("grade.xlsx"));
    const Workbook book = readBack(path("grade.xlsx"));
    EXPECT_EQ(book.cells.at(QStringLiteral("B1")).value, QStringLiteral("Código"));
    EXPECT_EQ(book.cells.at(QStringLiteral("B2")).value, QStringLiteral("0012"));
    EXPECT_EQ(book.format(QStringLiteral("A2")), QStringLiteral("#,##0.00"));
}

// A file that cannot be written raises and leaves nothing behind; one
// that is there is replaced whole.
TEST_F(Spreadsheet, WritesWholeOrNotAtAll)
{
    const QString existing = path("existente.xlsx");
    {
        QFile old(existing);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("velho");
    }
    // The old content is no workbook, so being able to read the file back shows that nothing of it
    // was kept.
    WriteXlsx(SheetFromDataSet(Q_Titulo), existing);
    EXPECT_EQ(readBack(existing).cells.at(QStringLiteral("A2")).value, QStringLiteral("0012"));

    EXPECT_THROW(WriteXlsx(SheetFromDataSet(Q_Titulo), path("nao/existe/x.xlsx")), Exception);
    // Excel allows no slash in a sheet name. The path is a good one this time, so the failure
    // comes from the content and not from opening the file.
    Sheet badName = SheetFromDataSet(Q_Titulo);
    badName.name = QStringLiteral("a/b");
    EXPECT_THROW(WriteXlsx(badName, path("nome.xlsx")), Exception);
    // The folder's files are listed rather than the one path tested, so a leftover under another
    // visible name would show up too.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("existente.xlsx")});
}

}  // namespace
