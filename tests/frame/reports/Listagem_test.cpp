/*
 * Builds list reports from grids and checks which columns become report elements, where they stand
 * and what is printed. CriaRelatorio turns a grid's columns into a caption in the header band and
 * a data element in the detail band, and Prepare then runs the query and makes the pages. The
 * fixture keeps one open query, which the grids and the elements refer to. A second fixture on top
 * of it stores a company logo to check when a report reads it.
 */
#include "frame/reports/U_Listagem.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QTemporaryDir>

#include "frame/reports/U_Listagem5.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/ui/Grid.h"
#include "support/TestDatabase.h"

namespace zelva {
namespace {

// Two rows whose values differ in every filled column. FOTO stays NULL; as a BLOB it is neither
// number, text nor date, which the alignment cases rely on.
constexpr const char* kDados = R"(
INSERT INTO ZELVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorífico Modelo');
CREATE TABLE ZELVA.TESTE_LISTAGEM (
    A      NUMBER(5),
    B      NUMBER(5),
    C      NUMBER(5),
    D      NUMBER(5),
    CODIGO NUMBER(6),
    PRECO  NUMBER(15,2),
    NOME   VARCHAR2(40),
    DATA   DATE,
    FOTO   BLOB
);
INSERT INTO ZELVA.TESTE_LISTAGEM (A, B, C, D, CODIGO, PRECO, NOME, DATA)
    VALUES (11, 12, 13, 14, 7, 10.5, 'Arroz', TO_DATE('09/03/2026', 'DD/MM/YYYY'));
INSERT INTO ZELVA.TESTE_LISTAGEM (A, B, C, D, CODIGO, PRECO, NOME, DATA)
    VALUES (21, 22, 23, 24, 8, 7.25, 'Feijão', TO_DATE('10/03/2026', 'DD/MM/YYYY'));
)";

class Listagem : public ::testing::Test {
public:
    void SetUp() override
    {
        // The handle has to be in place before the query opens.
        database.SetHandle(&tdb.connection());
        // Sorting by A fixes the order of the rows, Arroz before Feijão, for the tests that
        // compare printed texts.
        q.SQL.Add(QStringLiteral("SELECT A, B, C, D, CODIGO, PRECO, NOME, DATA, FOTO FROM ZELVA.TESTE_LISTAGEM ORDER BY A"));
        q.Open();
    }

    test::TestDatabase tdb{QString::fromUtf8(kDados)};
    TDatabase database{QStringLiteral("Data_Base")};
    TQuery q;
};

// The printed columns: field, left and width of caption and data.
struct Printed {
    QString field;
    int left;
    int width;
    // Comparing member by member lets whole vectors of columns be compared in a single check.
    bool operator==(const Printed&) const = default;
};

// GoogleTest finds this function by its name and argument type and uses it to show a column in a
// failure message as, for example, A@1+100.
void PrintTo(const Printed& p, std::ostream* os) { *os << p.field.toStdString() << "@" << p.left << "+" << p.width; }

// Caption and data are paired by their index in the two bands, and each pair must have the same
// left and width. The casts are to references, so an element of another type throws instead of
// being skipped.
std::vector<Printed> printed(const TQRBand& header, const TQRBand& detail)
{
    std::vector<Printed> columns;
    EXPECT_EQ(header.ElementCount(), detail.ElementCount());
    for (int i = 0; i < detail.ElementCount(); ++i) {
        const auto& text = dynamic_cast<const TQRDBText&>(detail.Elements(i));
        const auto& label = dynamic_cast<const TQRLabel&>(header.Elements(i));
        EXPECT_EQ(label.Left, text.Left) << text.DataField.toStdString();
        EXPECT_EQ(label.Width, text.Width) << text.DataField.toStdString();
        columns.push_back({text.DataField, text.Left, text.Width});
    }
    return columns;
}

std::string describe(const std::vector<Printed>& columns)
{
    std::string text;
    for (const Printed& p : columns)
        text += p.field.toStdString() + "@" + std::to_string(p.left) + "+" + std::to_string(p.width) + " ";
    return text;
}

// A4 with margins of 10 mm: the band is 718 wide in portrait, 1046 in
// landscape; columns start at 1 and follow each other 10 apart.
TEST_F(Listagem, ColumnLayout)
{
    // A column fits when left + width does not pass the band. In portrait 1 + 717 = 718 fits, and
    // a width of 718 turns the page. In landscape 1 + 1045 = 1046 fits, and 1046 is dropped with
    // the page already turned. For 600, 600, 300, 200: A ends at 601; B from 611 would end at 1211
    // and is dropped; C takes the same 611 and ends at 911; D from 921 would end at 1121 and is
    // dropped too.
    struct Case {
        const char* name;
        std::vector<int> widths;  // of A, B, C, D in order
        std::vector<Printed> expected;
        bool landscape;
    } cases[] = {
        {"two narrow columns", {100, 200}, {{"A", 1, 100}, {"B", 111, 200}}, false},
        {"ends on the band's edge", {717}, {{"A", 1, 717}}, false},
        {"one past the edge turns the page", {718}, {{"A", 1, 718}}, true},
        {"the third column turns the page", {300, 300, 100}, {{"A", 1, 300}, {"B", 311, 300}, {"C", 621, 100}}, true},
        {"ends on the landscape edge", {1045}, {{"A", 1, 1045}}, true},
        {"too wide even for landscape", {1046}, {}, true},
        {"a dropped column leaves room for a narrower one",
         {600, 600, 300, 200},
         {{"A", 1, 600}, {"C", 611, 300}},
         true},
        {"no columns", {}, {}, false},
    };
    const QString fields[] = {"A", "B", "C", "D"};
    for (const Case& c : cases) {
        TDBGrid grid;
        // Without columns of its own the grid would show one per field: with
        // no query it shows none.
        grid.SetDataSet(c.widths.empty() ? nullptr : &q);
        for (std::size_t i = 0; i < c.widths.size(); ++i)
            grid.AddColumn(fields[i], fields[i], c.widths[i]);
        TF_Listagem listagem;
        listagem.CriaRelatorio(grid);
        EXPECT_EQ(printed(listagem.ColumnHeaderBand1, listagem.DetailBand1), c.expected)
            << c.name << ": " << describe(printed(listagem.ColumnHeaderBand1, listagem.DetailBand1));
        EXPECT_EQ(listagem.Page.Orientation == poLandscape, c.landscape) << c.name;
        // When the page turns, the date and page number elements of the footer move right by one
        // common amount; in portrait they stay where the design puts them.
        const int shift = c.landscape ? kDeslocamentoPaisagem : 0;
        EXPECT_EQ(listagem.QRLabel5.Left, 420 + shift) << c.name;
        EXPECT_EQ(listagem.QRSysData1.Left, 466 + shift) << c.name;
        EXPECT_EQ(listagem.QRLabel6.Left, 620 + shift) << c.name;
        EXPECT_EQ(listagem.QRSysData2.Left, 662 + shift) << c.name;
        EXPECT_EQ(listagem.QRLabel4.Left, 0) << c.name << ": the system line stays";
        // The moved page number still ends inside the landscape band.
        EXPECT_LE(listagem.QRSysData2.Right(), listagem.BandWidth()) << c.name;
    }
}

TEST_F(Listagem, TheNewerListingTurnsAndDropsAlike)
{
    // The widths repeat the case of the dropped column above: B would end at 1211, past 1046, and
    // C takes its place at 611.
    TDBGrid grid;
    grid.SetDataSet(&q);
    grid.AddColumn(QStringLiteral("A"), QStringLiteral("A"), 600);
    grid.AddColumn(QStringLiteral("B"), QStringLiteral("B"), 600);
    grid.AddColumn(QStringLiteral("C"), QStringLiteral("C"), 300);
    TF_Listagem5 listagem;
    listagem.CriaRelatorio(grid);
    EXPECT_EQ(printed(listagem.ColumnHeaderBand1, listagem.DetailBand1),
              (std::vector<Printed>{{"A", 1, 600}, {"C", 611, 300}}));
    EXPECT_EQ(listagem.Page.Orientation, poLandscape);
    EXPECT_EQ(listagem.QRLabel5.Left, 420 + kDeslocamentoPaisagem);
    EXPECT_EQ(listagem.QRSysData2.Left, 662 + kDeslocamentoPaisagem);
}

// Which columns each kind of grid gives, and how each prints aligned.
TEST_F(Listagem, ColumnsTakenAndTheirAlignment)
{
    struct Column {
        const char* field;
        bool visible;
    };
    // PRECO is the hidden column, so its presence in a result tells the kinds that take every
    // column from those that take the visible ones.
    const Column columns[] = {{"CODIGO", true}, {"PRECO", false}, {"NOME", true}, {"DATA", true}, {"FOTO", true}};
    struct Expected {
        const char* field;
        TAlignment label;
        TAlignment data;
    };
    struct Case {
        const char* kind;
        std::vector<Expected> expected;
    } cases[] = {
        // Visible columns; the caption as the title says, the data as the
        // column does (left unless set: the set ones are on CODIGO and DATA).
        {"TF_Listagem grid",
         {{"CODIGO", taCenter, taRightJustify}, {"NOME", taLeftJustify, taLeftJustify},
          {"DATA", taLeftJustify, taCenter}, {"FOTO", taLeftJustify, taLeftJustify}}},
        // Every column; numbers on the right.
        {"TF_Listagem5 grid",
         {{"CODIGO", taRightJustify, taRightJustify}, {"PRECO", taRightJustify, taRightJustify},
          {"NOME", taLeftJustify, taLeftJustify}, {"DATA", taLeftJustify, taLeftJustify},
          {"FOTO", taLeftJustify, taLeftJustify}}},
        // Every column; numbers, text and dates on the right.
        {"TF_Listagem5 table view",
         {{"CODIGO", taRightJustify, taRightJustify}, {"PRECO", taRightJustify, taRightJustify},
          {"NOME", taRightJustify, taRightJustify}, {"DATA", taRightJustify, taRightJustify},
          {"FOTO", taLeftJustify, taLeftJustify}}},
        // Visible columns, aligned as the table view.
        {"TF_Listagem5 banded view",
         {{"CODIGO", taRightJustify, taRightJustify}, {"NOME", taRightJustify, taRightJustify},
          {"DATA", taRightJustify, taRightJustify}, {"FOTO", taLeftJustify, taLeftJustify}}},
    };
    for (const Case& c : cases) {
        const QString kind = QString::fromLatin1(c.kind);
        TF_Listagem listagem;
        TF_Listagem5 listagem5;
        // Three of the four kinds print with TF_Listagem5, so the bands point there at first; the
        // TF_Listagem branch redirects them. The reports are declared outside the branches because
        // their bands are examined after each grid is gone.
        TQRBand* header = &listagem5.ColumnHeaderBand1;
        TQRBand* detail = &listagem5.DetailBand1;
        if (kind == QLatin1String("TF_Listagem grid")) {
            TDBGrid grid;
            grid.SetDataSet(&q);
            for (const Column& col : columns) {
                TColumn& column = grid.AddColumn(QString::fromLatin1(col.field), QString(), 80, col.visible);
                // CODIGO sets its title and its data apart, to centre and right, while DATA sets
                // its data alone. Its caption therefore stays on the left, which shows that the
                // two alignments are taken independently.
                if (column.FieldName == QLatin1String("CODIGO")) {
                    column.Title.Alignment = taCenter;
                    column.SetAlignment(taRightJustify);
                }
                if (column.FieldName == QLatin1String("DATA"))
                    column.SetAlignment(taCenter);
            }
            listagem.CriaRelatorio(grid);
            header = &listagem.ColumnHeaderBand1;
            detail = &listagem.DetailBand1;
        } else if (kind == QLatin1String("TF_Listagem5 grid")) {
            TDBGrid grid;
            grid.SetDataSet(&q);
            for (const Column& col : columns)
                grid.AddColumn(QString::fromLatin1(col.field), QString(), 80, col.visible);
            listagem5.CriaRelatorio(grid);
        } else if (kind == QLatin1String("TF_Listagem5 table view")) {
            TcxGridDBTableView view;
            view.SetDataSet(&q);
            for (const Column& col : columns)
                view.AddColumn(QString::fromLatin1(col.field), QString(), 80, col.visible);
            listagem5.CriaRelatorio(view);
        } else {
            TcxGridDBBandedTableView view;
            view.AddBand(QStringLiteral("Dados"));
            view.SetDataSet(&q);
            for (const Column& col : columns)
                view.AddColumn(QString::fromLatin1(col.field), QString(), 80, 0, col.visible);
            listagem5.CriaRelatorio(view);
        }
        // Stops the test on a wrong count, since the loop below indexes both bands by the expected
        // columns.
        ASSERT_EQ(detail->ElementCount(), int(c.expected.size())) << c.kind;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            const auto& label = dynamic_cast<const TQRLabel&>(header->Elements(int(i)));
            const auto& text = dynamic_cast<const TQRDBText&>(detail->Elements(int(i)));
            EXPECT_EQ(text.DataField, QString::fromLatin1(c.expected[i].field)) << c.kind;
            // With no caption of its own a column is titled by its field.
            EXPECT_EQ(label.Caption, QString::fromLatin1(c.expected[i].field)) << c.kind;
            EXPECT_EQ(label.Alignment, c.expected[i].label) << c.kind << " " << c.expected[i].field;
            EXPECT_EQ(text.Alignment, c.expected[i].data) << c.kind << " " << c.expected[i].field;
            EXPECT_TRUE(label.Font.bold()) << c.kind;
            EXPECT_FALSE(label.AutoSize) << c.kind;
            EXPECT_FALSE(text.AutoSize) << c.kind;
            // The data element is bound to the query itself, not to the grid, which has already
            // been destroyed at this point.
            EXPECT_EQ(text.DataSet, &q) << c.kind;
        }
    }
}

TEST_F(Listagem, PrintsWhatTheGridShows)
{
    TcxGridDBTableView view;
    view.SetDataSet(&q);
    view.AddColumn(QStringLiteral("CODIGO"), QStringLiteral("Código"), 60);
    view.AddColumn(QStringLiteral("NOME"), QStringLiteral("Nome"), 200);
    TF_Listagem5 listagem;
    // The clock is set before Prepare, which puts the issue time in the footer.
    listagem.Clock = [] { return EncodeDate(2026, 3, 9) + EncodeTime(8, 0, 0); };
    listagem.CriaRelatorio(view);
    // CriaRelatorio does not need the title: it can be set afterwards, as long as that happens
    // before Prepare.
    listagem.QRLabel1.Caption = QStringLiteral("Produtos");
    const PreparedReport pages = listagem.Prepare();
    ASSERT_EQ(pages.PageCount(), 1);
    const ReportPage& page = pages.pages[0];
    EXPECT_EQ(page.Texts(QStringLiteral("ColumnHeaderBand1")), (QStringList{"Código", "Nome"}));
    // The texts come row by row, two columns each: 7 and Arroz, then 8 and Feijão.
    EXPECT_EQ(page.Texts(QStringLiteral("DetailBand1")), (QStringList{"7", "Arroz", "8", "Feijão"}));
    EXPECT_EQ(page.Texts(QStringLiteral("QRBand2")), QStringList{"Produtos"});
    // The system line of this listing begins with a blank; the one of TF_Listagem, checked in
    // DefaultFooterTexts, does not.
    EXPECT_EQ(page.Texts(QStringLiteral("QRBand4")),
              (QStringList{" ZELVA - Sistemas Corporativos", "Emissão:", "09/03/2026 08:00:00", "Página:", "1"}));
    // Preparing walks through both rows of the same query the grid uses, so the position has to be
    // put back afterwards.
    EXPECT_EQ(q.RecNo(), 1) << "the grid's row stays current";
}

TEST_F(Listagem, DefaultFooterTexts)
{
    // No grid is given here, so what prints is the report's design with the captions it starts
    // with.
    TF_Listagem listagem;
    listagem.Clock = [] { return EncodeDate(2026, 3, 9) + EncodeTime(8, 0, 0); };
    const PreparedReport pages = listagem.Prepare();
    EXPECT_EQ(pages.pages.at(0).Texts(QStringLiteral("QRBand4")),
              (QStringList{"ZELVA - Sistemas Corporativos", "Emissão:", "09/03/2026 08:00:00", "Página:", "1"}));
    EXPECT_EQ(pages.pages.at(0).TextOf(QStringLiteral("QRLabel1")), QStringLiteral("Título do Relatório"));
}

// blank and NULL

TEST_F(Listagem, GridWithoutQueryGivesAnEmptyReport)
{
    // The grids have a column but no query, so the missing query alone must be enough to leave the
    // bands empty.
    TDBGrid grid;
    grid.AddColumn(QStringLiteral("A"), QStringLiteral("A"), 100);
    TcxGridDBTableView view;
    view.AddColumn(QStringLiteral("A"), QStringLiteral("A"), 100);
    TcxGridDBBandedTableView banded;
    banded.AddBand(QStringLiteral("Dados"));
    banded.AddColumn(QStringLiteral("A"), QStringLiteral("A"), 100);

    TF_Listagem listagem;
    listagem.CriaRelatorio(grid);
    // One report for each kind of grid, so that the elements of one cannot hide or add to those of
    // another.
    TF_Listagem5 fromGrid, fromView, fromBanded;
    fromGrid.CriaRelatorio(grid);
    fromView.CriaRelatorio(view);
    fromBanded.CriaRelatorio(banded);
    for (TQRBand* detail : {&listagem.DetailBand1, &fromGrid.DetailBand1, &fromView.DetailBand1, &fromBanded.DetailBand1})
        EXPECT_EQ(detail->ElementCount(), 0) << detail->Report().objectName().toStdString();
    EXPECT_EQ(listagem.ColumnHeaderBand1.ElementCount(), 0);
    // The caller still shows the report: its frame alone.
    const PreparedReport pages = listagem.Prepare();
    // Guards the access to the first page below: an empty detail must still give one page with its
    // footer.
    ASSERT_EQ(pages.PageCount(), 1);
    EXPECT_TRUE(pages.pages[0].Texts(QStringLiteral("DetailBand1")).isEmpty());
    EXPECT_FALSE(pages.pages[0].Texts(QStringLiteral("QRBand4")).isEmpty());
}

// the logo

QByteArray png(QColor color)
{
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    // The buffer writes directly into bytes, so the picture is complete there once save() returns,
    // though the buffer is still open.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class Logotipo : public Listagem {
public:
    void logo(const QByteArray& bytes)
    {
        TQuery u;
        u.SQL.Add(QStringLiteral("UPDATE ZELVA_FIS.EMPRESA SET LOGOTIPO = :LOGO WHERE CODIGO_EMPRESA = 1"));
        // Empty bytes are stored as NULL, which stands for a company without a logo, and not as a
        // BLOB of length zero.
        if (bytes.isEmpty())
            u.ParamByName(QStringLiteral("LOGO")).SetNull();
        else
            u.ParamByName(QStringLiteral("LOGO")).SetValue(bytes);
        u.ExecSQL();
    }
    static QRgb firstPixel(const PreparedReport& pages)
    {
        const ReportItem* item = pages.pages.at(0).Find(QStringLiteral("QRImage1"));
        // Zero stands for a missing picture and cannot be taken for one of the tests' colours,
        // because qRgb sets the alpha bits.
        return item ? item->image.pixel(0, 0) : 0;
    }
};

TEST_F(Logotipo, LoadedOncePerReportObject)
{
    logo(png(Qt::red));
    // Both reports are created before the logo changes and used again afterwards; what they print
    // shows when the logo was read.
    TF_Listagem listagem;
    TF_Listagem5 listagem5;
    EXPECT_EQ(firstPixel(listagem.Prepare()), qRgb(255, 0, 0));
    EXPECT_EQ(firstPixel(listagem5.Prepare()), qRgb(255, 0, 0));
    // Tag goes from 0 to 1 once the logo has been loaded, and the next Prepare on the same object
    // keeps the picture it has.
    EXPECT_EQ(listagem.QRImage1.Tag, 1);
    logo(png(Qt::blue));
    EXPECT_EQ(firstPixel(listagem.Prepare()), qRgb(255, 0, 0)) << "printed again, the logo is not read again";
    EXPECT_EQ(firstPixel(listagem5.Prepare()), qRgb(255, 0, 0));
    // The blue logo does reach the database, so the red ones above come from what each report
    // object kept.
    EXPECT_EQ(firstPixel(TF_Listagem().Prepare()), qRgb(0, 0, 255)) << "a new report reads it";
}

TEST_F(Logotipo, WithoutLogoTheDesignPicturePrints)
{
    // The disabled case stores a valid red picture, so its absence from the page is due to Enabled
    // alone.
    struct Case {
        const char* name;
        QByteArray bytes;
        bool enabled;
    } cases[] = {
        {"no logo", QByteArray(), true},
        {"not a picture", QByteArray("não é imagem"), true},
        {"logo element disabled", png(Qt::red), false},
    };
    for (const Case& c : cases) {
        logo(c.bytes);
        // A new report for each case, because an object that has already loaded a logo would not
        // look at the next one.
        TF_Relatorio_Default report;
        report.QRImage1.Enabled = c.enabled;
        const PreparedReport pages = report.Prepare();
        if (c.enabled) {
            // The following line uses the found item, so the test has to stop here if there is
            // none.
            ASSERT_TRUE(pages.pages.at(0).Find(QStringLiteral("QRImage1"))) << c.name;
            EXPECT_EQ(pages.pages[0].Find(QStringLiteral("QRImage1"))->image, LogotipoPadrao()) << c.name;
        } else {
            EXPECT_FALSE(pages.pages.at(0).Find(QStringLiteral("QRImage1"))) << c.name;
            // Tag still 0 shows that a disabled element is not merely left off the page: its logo
            // is not loaded either.
            EXPECT_EQ(report.QRImage1.Tag, 0) << c.name;
        }
    }
}

}  // namespace
}  // namespace zelva
