#include "platform/office/Spreadsheet.h"

#include <map>

#include <gtest/gtest.h>
#include <zip.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/ui/Grid.h"
#include "support/TestDatabase.h"

using namespace zelva;
using zelva::test::TestDatabase;

namespace {

const char* const kTitulos =
    "CREATE TABLE ZELVA.TITULO_T (CODIGO VARCHAR2(10), QTDE NUMBER(5), VALOR NUMBER(15,2), FATOR NUMBER,"
    " VENCIMENTO DATE, OBS VARCHAR2(20));\n"
    "INSERT INTO ZELVA.TITULO_T VALUES ('0012', 7, 1234.5, 0.125, TO_DATE('17/12/2026','DD/MM/YYYY'), NULL);\n"
    "INSERT INTO ZELVA.TITULO_T VALUES ('00A1', -3, 0.1, 2, TO_DATE('17/12/2026 13:30','DD/MM/YYYY HH24:MI'), 'ação');\n";

// One cell of a written sheet as the workbook's XML holds it.
struct Cell {
    QString type;  // "s" shared text, "n" or empty for numbers
    QString value;
    int style = 0;
};

QByteArray entry(zip_t* archive, const char* name)
{
    zip_file_t* file = zip_fopen(archive, name, 0);
    if (!file)
        return {};
    QByteArray data;
    char buffer[4096];
    for (zip_int64_t n; (n = zip_fread(file, buffer, sizeof buffer)) > 0;)
        data.append(buffer, qsizetype(n));
    zip_fclose(file);
    return data;
}

// The workbook read back: its cells by reference ("A2"), shared texts
// resolved, and the number formats of the cell styles.
struct Workbook {
    std::map<QString, Cell> cells;
    QString sheetName;
    std::vector<QString> styleFormats;  // per style index, the format code

    [[nodiscard]] QString format(const QString& ref) const
    {
        const int s = cells.at(ref).style;
        return std::size_t(s) < styleFormats.size() ? styleFormats[std::size_t(s)] : QString();
    }
};

Workbook readBack(const QString& path)
{
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive)
        throw Exception(QStringLiteral("not a ZIP: ") + path);
    const QByteArray sheet = entry(archive, "xl/worksheets/sheet1.xml");
    const QByteArray shared = entry(archive, "xl/sharedStrings.xml");
    const QByteArray styles = entry(archive, "xl/styles.xml");
    const QByteArray book = entry(archive, "xl/workbook.xml");
    zip_close(archive);

    Workbook out;
    std::vector<QString> texts;
    for (QXmlStreamReader xml(shared); !xml.atEnd();)
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("t"))
            texts.push_back(xml.readElementText());
    for (QXmlStreamReader xml(book); !xml.atEnd();)
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("sheet"))
            out.sheetName = xml.attributes().value(QLatin1String("name")).toString();
    std::map<int, QString> codes;
    bool inCellXfs = false;
    for (QXmlStreamReader xml(styles); !xml.atEnd();) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement && xml.name() == QLatin1String("numFmt"))
            codes[xml.attributes().value(QLatin1String("numFmtId")).toInt()] =
                xml.attributes().value(QLatin1String("formatCode")).toString();
        else if (token == QXmlStreamReader::StartElement && xml.name() == QLatin1String("cellXfs"))
            inCellXfs = true;
        else if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("cellXfs"))
            inCellXfs = false;
        else if (token == QXmlStreamReader::StartElement && inCellXfs && xml.name() == QLatin1String("xf")) {
            const int id = xml.attributes().value(QLatin1String("numFmtId")).toInt();
            // 49 is the spreadsheet's own text format "@".
            out.styleFormats.push_back(id == 49 ? QStringLiteral("@") : codes.count(id) ? codes[id] : QString());
        }
    }
    QString ref;
    for (QXmlStreamReader xml(sheet); !xml.atEnd();) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("c")) {
            ref = xml.attributes().value(QLatin1String("r")).toString();
            out.cells[ref] = {xml.attributes().value(QLatin1String("t")).toString(), QString(),
                              xml.attributes().value(QLatin1String("s")).toInt()};
        } else if (xml.name() == QLatin1String("v")) {
            Cell& cell = out.cells[ref];
            cell.value = xml.readElementText();
            if (cell.type == QLatin1String("s"))
                cell.value = texts.at(std::size_t(cell.value.toInt()));
        }
    }
    return out;
}

class Spreadsheet : public ::testing::Test {
protected:
    Spreadsheet() : db(QString::fromUtf8(kTitulos))
    {
        database.SetHandle(&db.connection());
        Q_Titulo.SQL.Add(QStringLiteral("SELECT CODIGO, QTDE, VALOR, FATOR, VENCIMENTO, OBS FROM ZELVA.TITULO_T ORDER BY QTDE DESC"));
        Q_Titulo.Open();
    }
    [[nodiscard]] QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    TestDatabase db;
    TDatabase database;
    TQuery Q_Titulo{database};
    QTemporaryDir dir;
};

// Each field kind keeps what it is: text as text (zeros and all), numbers as
// numbers, amounts with two decimals, dates as day numbers shown as dates.
TEST_F(Spreadsheet, EachKindIsWrittenAsWhatItIs)
{
    Q_Titulo.Last();
    WriteXlsx(SheetFromDataSet(Q_Titulo), path("titulos.xlsx"));
    EXPECT_EQ(Q_Titulo.RecNo(), 2) << "the cursor stays where it was";
    const Workbook book = readBack(path("titulos.xlsx"));
    EXPECT_EQ(book.sheetName, QStringLiteral("Relatório"));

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
        const Cell& cell = book.cells.at(QString::fromLatin1(c.ref));
        EXPECT_EQ(cell.type, QString::fromLatin1(c.type));
        EXPECT_EQ(cell.value, QString::fromUtf8(c.value));
        if (*c.format) {
            EXPECT_EQ(book.format(QString::fromLatin1(c.ref)), QString::fromLatin1(c.format));
        }
    }
    EXPECT_EQ(book.cells.count(QStringLiteral("F2")), 0u) << "a null cell stays blank";
}

// The grid gives its visible columns, in order, under their captions; a
// column formatted with two decimals is an amount.
TEST_F(Spreadsheet, TheGridGivesItsVisibleColumnsUnderTheirCaptions)
{
    TcxGridDBTableView view;
    view.SetDataSet(&Q_Titulo);
    view.AddColumn(QStringLiteral("FATOR"), QStringLiteral("Fator"), 60).DisplayFormat = QStringLiteral("#,##0.00");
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
    WriteXlsx(SheetFromDataSet(Q_Titulo), existing);
    EXPECT_EQ(readBack(existing).cells.at(QStringLiteral("A2")).value, QStringLiteral("0012"));

    EXPECT_THROW(WriteXlsx(SheetFromDataSet(Q_Titulo), path("nao/existe/x.xlsx")), Exception);
    Sheet badName = SheetFromDataSet(Q_Titulo);
    badName.name = QStringLiteral("a/b");
    EXPECT_THROW(WriteXlsx(badName, path("nome.xlsx")), Exception);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("existente.xlsx")});
}

}  // namespace
