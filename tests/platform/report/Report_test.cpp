/*
 * Checks how a report lays its bands out on pages and how those pages become a PDF, an image or a
 * print job. The shared fixture supplies a database table, a query over it and a report of a usual
 * shape. A test typically inserts rows, opens the query, builds the report, adjusts bands or
 * elements and calls Prepare(). The resulting PreparedReport is then read back by element name, as
 * texts and rectangles in units of 1/96 inch. Output tests go on to render the pages or hand them
 * to a capturing printer put in charge for a scope. A few tests need no data and build a report of
 * their own.
 */
#include "platform/report/Report.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/TestDatabase.h"
#include "support/CapturaImpressora.h"

namespace zelva {
namespace {

// Only N is mandatory, so a row can be inserted with every other column null. VALOR keeps two
// decimals, which the display and mask checks rely on.
constexpr const char* kTabela = R"(
CREATE TABLE ZELVA.TESTE_RELATORIO (
    N      NUMBER(6) NOT NULL,
    NOME   VARCHAR2(400),
    GRUPO  VARCHAR2(10),
    VALOR  NUMBER(14,2),
    DATA   DATE
);
)";

// Page header 40, page footer 20, detail 20 on A4 portrait with margins of
// 10 mm: the body is 1122.52 - 75.59 - 40 - 20 = 986.93 units high, room
// for 49 detail lines.
constexpr int kLinhasPorPagina = 49;

// Members are destroyed in reverse order of declaration, so the report goes before the query its
// elements point at, and the responder's scope goes before the responder it refers to. Keep that
// order when adding members.
class Relatorio : public ::testing::Test {
public:
    // The database gets the same connection that linhas() writes through, so inserting and reading
    // happen in one session.
    void SetUp() override { database.SetHandle(&tdb.connection()); }
    // No test of this fixture scripts a dialog answer here, so the responder is verified against
    // an empty script.
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }

    // Inserts rows numbered 1 to count. When grupos is given it holds one character per row and
    // must be at least count long, since row i reads grupos[i - 1]: "AABBB" puts rows 1 and 2 in A
    // and rows 3 to 5 in B. Without it all rows share group X.
    void linhas(int count, const char* grupos = nullptr)
    {
        QString script;
        for (int i = 1; i <= count; ++i) {
            const QString grupo = grupos ? QString(QLatin1Char(grupos[i - 1])) : QStringLiteral("X");
            // QString::arg replaces every occurrence of the lowest marker, so one arg(i) fills
            // both the number and the name. Row 2 without groups becomes (2, 'Linha 2', 'X',
            // 3.00). The 'f' format writes a decimal point, as an SQL number literal needs.
            script += QStringLiteral("INSERT INTO ZELVA.TESTE_RELATORIO (N, NOME, GRUPO, VALOR) VALUES (%1, 'Linha %1', '%2', %3);\n")
                          .arg(i)
                          .arg(grupo)
                          .arg(QString::number(i * 1.5, 'f', 2));
        }
        tdb.connection().runScript(script);
    }
    // Closing and clearing first lets a test call this again after changing the rows, without the
    // statement being added twice. The ORDER BY matters: the page checks expect the numbers in
    // ascending order.
    void abre()
    {
        q.Close();
        q.SQL.Clear();
        q.SQL.Add(QStringLiteral("SELECT N, NOME, GRUPO, VALOR, DATA FROM ZELVA.TESTE_RELATORIO ORDER BY N"));
        q.Open();
    }

    // A report of the usual shape: page header, column header, detail with
    // the row's number and name, page footer with the page number.
    void monta()
    {
        // A fixed clock makes the printed date and time predictable: the Emissao element must read
        // 09/03/2026 14:30:05.
        report.Clock = [] { return EncodeDate(2026, 3, 9) + EncodeTime(14, 30, 5); };
        report.ReportTitle = QStringLiteral("Teste");
        TQRBand& header = report.AddBand(rbPageHeader, 40, QStringLiteral("Cabecalho"));
        header.Add<TQRLabel>(QStringLiteral("Titulo")).Caption = QStringLiteral("Relatório de teste");
        TQRBand& columns = report.AddBand(rbColumnHeader, 0, QStringLiteral("Colunas"));
        // The column header starts disabled and without height, so it takes nothing from the body
        // and kLinhasPorPagina holds. A test that wants it must set both Enabled and Height.
        columns.Enabled = false;
        TQRBand& detail = report.AddBand(rbDetail, 20, QStringLiteral("Detalhe"));
        auto& numero = detail.Add<TQRDBText>(QStringLiteral("Numero"));
        numero.DataSet = &q;
        numero.DataField = QStringLiteral("N");
        auto& nome = detail.Add<TQRDBText>(QStringLiteral("Nome"));
        nome.DataSet = &q;
        nome.DataField = QStringLiteral("NOME");
        nome.Left = 80;
        TQRBand& footer = report.AddBand(rbPageFooter, 20, QStringLiteral("Rodape"));
        auto& pagina = footer.Add<TQRSysData>(QStringLiteral("Pagina"));
        pagina.Data = qrsPageNumber;
        pagina.Text = QStringLiteral("Página: ");
        auto& emissao = footer.Add<TQRSysData>(QStringLiteral("Emissao"));
        emissao.Data = qrsDateTime;
        emissao.Left = 300;
        auto& paginas = footer.Add<TQRSysData>(QStringLiteral("Paginas"));
        paginas.Data = qrsPageOfCount;
        paginas.Left = 500;
        report.DataSet = &q;
    }

    test::TestDatabase tdb{QString::fromUtf8(kTabela)};
    TDatabase database{QStringLiteral("Data_Base")};
    ScriptedResponder responder;
    DialogResponderScope scope{responder};
    TQuery q;
    TQuickRep report;
};

// Gives the texts of one element in the order FindAll returns them. For an element of the detail
// band, the size of the list is the number of rows printed on that page.
QStringList textos(const ReportPage& page, const QString& element)
{
    QStringList texts;
    for (const ReportItem* item : page.FindAll(element))
        texts << item->text;
    return texts;
}

// main path

TEST_F(Relatorio, DetailPrintsOncePerRowWithPageNumbers)
{
    // The cases sit on the edges of the page: 49 rows fill it exactly and must not open an empty
    // second page, 50 push a single row over, and 100 split as 49, 49 and 2.
    struct Case {
        int rows;
        std::vector<int> perPage;
    } cases[] = {
        {3, {3}},
        {kLinhasPorPagina, {kLinhasPorPagina}},
        {kLinhasPorPagina + 1, {kLinhasPorPagina, 1}},
        {100, {kLinhasPorPagina, kLinhasPorPagina, 2}},
    };
    // The report is built once and prepared again for each case, so the test also shows that
    // nothing from one Prepare(), such as page numbers or totals, carries into the next.
    monta();
    for (const Case& c : cases) {
        tdb.connection().runScript(QStringLiteral("DELETE ZELVA.TESTE_RELATORIO;"));
        linhas(c.rows);
        abre();
        const PreparedReport pages = report.Prepare();
        ASSERT_EQ(pages.PageCount(), int(c.perPage.size())) << c.rows << " rows";
        // Runs on across the pages instead of restarting, so a row lost or repeated at a page
        // break fails. With 50 rows the second page must begin with 50.
        int expected = 1;
        for (int p = 0; p < pages.PageCount(); ++p) {
            const ReportPage& page = pages.pages[std::size_t(p)];
            const QStringList numbers = textos(page, QStringLiteral("Numero"));
            ASSERT_EQ(numbers.size(), c.perPage[std::size_t(p)]) << c.rows << " rows, page " << p + 1;
            for (const QString& n : numbers)
                EXPECT_EQ(n, QString::number(expected++)) << c.rows << " rows, page " << p + 1;
            EXPECT_EQ(page.TextOf(QStringLiteral("Pagina")), QStringLiteral("Página: ") + QString::number(p + 1))
                << c.rows << " rows";
            // The total is already right on the first page: 100 rows give "1 de 3" there, although
            // the later pages are filled after it.
            EXPECT_EQ(page.TextOf(QStringLiteral("Paginas")),
                      QStringLiteral("%1 de %2").arg(p + 1).arg(c.perPage.size()))
                << c.rows << " rows";
            EXPECT_EQ(page.TextOf(QStringLiteral("Titulo")), QStringLiteral("Relatório de teste")) << c.rows << " rows";
            EXPECT_EQ(page.TextOf(QStringLiteral("Emissao")), QStringLiteral("09/03/2026 14:30:05")) << c.rows << " rows";
            // The footer sits at the bottom margin, whatever the body holds.
            EXPECT_NEAR(page.Find(QStringLiteral("Pagina"))->rect.top(), 1122.52 - 37.8 - 20, 0.1) << c.rows << " rows";
        }
    }
}

TEST_F(Relatorio, BandsPrintInTheirPlaces)
{
    linhas(5, "AABBB");
    abre();
    report.Clock = [] { return EncodeDate(2026, 3, 9); };
    // Each label takes its band's name. The database texts added below reuse their band's name
    // too, so one name finds both the band in Bands() and its text in textos().
    const auto label = [](TQRBand& band, const QString& text) { band.Add<TQRLabel>(band.Name).Caption = text; };
    // Added out of order: the kind decides where a band prints.
    label(report.AddBand(rbSummary, 20, QStringLiteral("Resumo")), QStringLiteral("fim"));
    label(report.AddBand(rbPageFooter, 20, QStringLiteral("Rodape")), QStringLiteral("rodapé"));
    TQRGroup& group = report.AddGroup(20, QStringLiteral("Grupo"));
    group.Expression = QStringLiteral("GRUPO");
    auto& groupText = group.Add<TQRDBText>(QStringLiteral("Grupo"));
    groupText.DataSet = &q;
    groupText.DataField = QStringLiteral("GRUPO");
    TQRBand& groupFooter = report.AddBand(rbGroupFooter, 20, QStringLiteral("FimGrupo"));
    auto& lastOfGroup = groupFooter.Add<TQRDBText>(QStringLiteral("FimGrupo"));
    lastOfGroup.DataSet = &q;
    lastOfGroup.DataField = QStringLiteral("N");
    // The footer band is tied to its group explicitly. Being of kind rbGroupFooter says where it
    // prints, and this link says which group closes it.
    group.FooterBand = &groupFooter;
    TQRBand& detail = report.AddBand(rbDetail, 20, QStringLiteral("Detalhe"));
    auto& n = detail.Add<TQRDBText>(QStringLiteral("Detalhe"));
    n.DataSet = &q;
    n.DataField = QStringLiteral("N");
    label(report.AddBand(rbColumnHeader, 20, QStringLiteral("Colunas")), QStringLiteral("colunas"));
    label(report.AddBand(rbTitle, 20, QStringLiteral("Titulo")), QStringLiteral("título"));
    label(report.AddBand(rbPageHeader, 20, QStringLiteral("Cabecalho")), QStringLiteral("cabeçalho"));
    report.DataSet = &q;

    const PreparedReport pages = report.Prepare();
    ASSERT_EQ(pages.PageCount(), 1);
    // Rows A, A, B, B, B give two groups. The first prints its header, two details and its footer,
    // the second its header, three details and its footer. The summary follows the last group
    // footer, and the page footer comes last although it was added second.
    EXPECT_EQ(pages.pages[0].Bands(),
              (QStringList{"Cabecalho", "Titulo", "Colunas", "Grupo", "Detalhe", "Detalhe", "FimGrupo", "Grupo",
                           "Detalhe", "Detalhe", "Detalhe", "FimGrupo", "Resumo", "Rodape"}));
    // A group footer prints while the group's last row is current.
    EXPECT_EQ(textos(pages.pages[0], QStringLiteral("FimGrupo")), (QStringList{"2", "5"}));
    EXPECT_EQ(textos(pages.pages[0], QStringLiteral("Grupo")), (QStringList{"A", "B"}));
}

TEST_F(Relatorio, TitleOnTheFirstPageHeadersOnEveryPage)
{
    linhas(kLinhasPorPagina + 10);
    abre();
    monta();
    // The title band is added after the detail and footer, yet it must print between the page
    // header and the column header.
    report.AddBand(rbTitle, 20, QStringLiteral("BandaTitulo")).Add<TQRLabel>(QStringLiteral("TextoTitulo")).Caption =
        QStringLiteral("só na primeira");
    TQRBand* columns = report.FindBand(QStringLiteral("Colunas"));
    columns->Enabled = true;
    columns->Height = 20;
    columns->Add<TQRLabel>(QStringLiteral("Cabecalhos")).Caption = QStringLiteral("Nº  Nome");
    const PreparedReport pages = report.Prepare();
    ASSERT_EQ(pages.PageCount(), 2);
    EXPECT_EQ(pages.pages[0].Bands().mid(0, 3), (QStringList{"Cabecalho", "BandaTitulo", "Colunas"}));
    EXPECT_EQ(pages.pages[1].Bands().mid(0, 2), (QStringList{"Cabecalho", "Colunas"}));
    EXPECT_FALSE(pages.pages[1].Find(QStringLiteral("TextoTitulo")));
    // The title and the column header take 40 units of the first page.
    EXPECT_EQ(textos(pages.pages[0], QStringLiteral("Numero")).size(), kLinhasPorPagina - 2);
}

TEST_F(Relatorio, HooksDecideWhatPrints)
{
    linhas(4);
    abre();
    monta();
    TQRBand& detail = *report.FindBand(QStringLiteral("Detalhe"));
    // Odd rows only.
    detail.BeforePrint = [this](TQRBand&, bool& print) { print = q.FieldByName(QStringLiteral("N")).AsInteger() % 2 == 1; };
    // The cast is valid because monta() adds Nome as a TQRDBText. Changing the element's type
    // there would make this cast, and the same ones further down, undefined behaviour.
    auto& nome = static_cast<TQRDBText&>(*detail.FindElement(QStringLiteral("Nome")));
    nome.OnPrint = [](const TQRDBText&, QString& value) { value = value.toUpper(); };
    PreparedReport pages = report.Prepare();
    EXPECT_EQ(textos(pages.pages[0], QStringLiteral("Numero")), (QStringList{"1", "3"}));
    EXPECT_EQ(textos(pages.pages[0], QStringLiteral("Nome")), (QStringList{"LINHA 1", "LINHA 3"}));
    // The kept rows follow each other without a gap.
    EXPECT_EQ(pages.pages[0].FindAll(QStringLiteral("Numero"))[1]->rect.top()
                  - pages.pages[0].FindAll(QStringLiteral("Numero"))[0]->rect.top(),
              20);

    // The report's own BeforePrint is asked for the whole run, and a refusal yields a result
    // without pages instead of one blank page.
    report.BeforePrint = [](TQuickRep&, bool& print) { print = false; };
    EXPECT_EQ(report.Prepare().PageCount(), 0);
}

TEST_F(Relatorio, ForcedPageBreak)
{
    linhas(5, "AABBC");
    abre();
    monta();
    TQRGroup& group = report.AddGroup(20, QStringLiteral("Grupo"));
    group.Expression = QStringLiteral("GRUPO");
    group.ForceNewPage = true;
    auto& text = group.Add<TQRDBText>(QStringLiteral("Grupo"));
    text.DataSet = &q;
    text.DataField = QStringLiteral("GRUPO");
    const PreparedReport pages = report.Prepare();
    // Three groups give three pages, not four: the first group starts on the page already open,
    // and only a later change of group breaks. Rows 1 and 2, 3 and 4, then 5 end up together.
    ASSERT_EQ(pages.PageCount(), 3);
    const QStringList expected[] = {{"1", "2"}, {"3", "4"}, {"5"}};
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(textos(pages.pages[std::size_t(p)], QStringLiteral("Numero")), expected[p]) << "page " << p + 1;
}

TEST_F(Relatorio, CursorComesBack)
{
    linhas(6);
    abre();
    monta();
    // Starting in the middle shows that the position is restored, which neither the first nor the
    // last row would prove as clearly. Preparing walks all six rows before row 4 is current again.
    q.SetRecNo(4);
    (void)report.Prepare();
    EXPECT_EQ(q.RecNo(), 4);
    EXPECT_EQ(q.FieldByName(QStringLiteral("N")).AsInteger(), 4);
}

TEST_F(Relatorio, StretchingTextGrowsItsLine)
{
    tdb.connection().runScript(QStringLiteral(
        "INSERT INTO ZELVA.TESTE_RELATORIO (N, NOME) VALUES (1, 'curto');\n"
        "INSERT INTO ZELVA.TESTE_RELATORIO (N, NOME) VALUES (2, 'um texto bem mais longo que a largura da coluna, "
        "que precisa de várias linhas para caber inteiro no relatório');\n"
        "INSERT INTO ZELVA.TESTE_RELATORIO (N, NOME) VALUES (3, 'curto');\n"));
    abre();
    monta();
    // All three settings work together: AutoSize off keeps the width at 120, so the text has to
    // wrap, and AutoStretch lets the element and its band grow downwards with the lines.
    auto& nome = static_cast<TQRDBText&>(*report.FindBand(QStringLiteral("Detalhe"))->FindElement(QStringLiteral("Nome")));
    nome.AutoSize = false;
    nome.Width = 120;
    nome.AutoStretch = true;
    const PreparedReport pages = report.Prepare();
    const auto rows = pages.pages[0].FindAll(QStringLiteral("Numero"));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1]->rect.top() - rows[0]->rect.top(), 20) << "a short text keeps the band's height";
    const auto names = pages.pages[0].FindAll(QStringLiteral("Nome"));
    EXPECT_GT(names[1]->rect.height(), 40);
    // The row after the long text starts where that text ends, within one unit. The growth belongs
    // to that one line only, as the 20 units between the first two rows show.
    EXPECT_NEAR(rows[2]->rect.top() - rows[1]->rect.top(), names[1]->rect.height(), 1);
    EXPECT_TRUE(names[1]->flags & Qt::TextWordWrap);
}

// The label's box runs from 100 to 300. When it shrinks to its text, a left-aligned label keeps
// the edge at 100 and a right-aligned one the edge at 300. Without AutoSize both edges stay,
// whatever the alignment.
TEST_F(Relatorio, AutoSizeKeepsTheAlignedEdge)
{
    struct Case {
        TAlignment alignment;
        bool autoSize;
        double left, right;  // of the printed text; -1 where it depends on the font
    } cases[] = {
        {taLeftJustify, false, 100, 300},
        {taLeftJustify, true, 100, -1},
        {taRightJustify, true, -1, 300},
        {taRightJustify, false, 100, 300},
    };
    for (const Case& c : cases) {
        TQuickRep r;
        // With no left margin the page coordinates equal the label's own, so Left = 100 can be
        // compared directly.
        r.Page.LeftMargin = 0;
        auto& label = r.AddBand(rbDetail, 20, QStringLiteral("B")).Add<TQRLabel>(QStringLiteral("L"));
        label.Caption = QStringLiteral("Texto");
        label.Left = 100;
        label.Width = 200;
        label.Alignment = c.alignment;
        label.AutoSize = c.autoSize;
        // The rectangle is copied out because the prepared pages are a temporary that ends with
        // this statement, and a reference or pointer into them would dangle.
        const QRectF rect = r.Prepare().pages.at(0).Find(QStringLiteral("L"))->rect;
        if (c.left >= 0) {
            EXPECT_DOUBLE_EQ(rect.left(), c.left) << c.alignment << " " << c.autoSize;
        }
        if (c.right >= 0) {
            EXPECT_DOUBLE_EQ(rect.right(), c.right) << c.alignment << " " << c.autoSize;
        }
        if (c.autoSize) {
            EXPECT_LT(rect.width(), 60) << "follows the text";
        }
    }
}

// limits and blanks

TEST_F(Relatorio, EmptyQueryPrintsTheFrame)
{
    abre();
    monta();
    const PreparedReport pages = report.Prepare();
    // No rows still means one page, with the page header and footer but no detail, unlike a report
    // refused by BeforePrint, which has none.
    ASSERT_EQ(pages.PageCount(), 1);
    EXPECT_TRUE(textos(pages.pages[0], QStringLiteral("Numero")).isEmpty());
    EXPECT_EQ(pages.pages[0].Bands(), (QStringList{"Cabecalho", "Rodape"}));
}

TEST_F(Relatorio, WithoutQueryTheDetailPrintsOnce)
{
    TQuickRep r;
    r.AddBand(rbDetail, 20, QStringLiteral("D")).Add<TQRLabel>(QStringLiteral("L")).Caption = QStringLiteral("só uma");
    const PreparedReport pages = r.Prepare();
    ASSERT_EQ(pages.PageCount(), 1);
    EXPECT_EQ(pages.pages[0].Texts(), QStringList{"só uma"});
}

// The query gets its statement but is never opened here: Prepare() opens it and leaves it open.
// The null NOME and VALOR print as empty text, and the mask on VALOR does not turn the null into
// "0,00".
TEST_F(Relatorio, ClosedQueryIsOpenedAndNullsPrintEmpty)
{
    tdb.connection().runScript(QStringLiteral("INSERT INTO ZELVA.TESTE_RELATORIO (N) VALUES (7);"));
    monta();
    q.SQL.Add(QStringLiteral("SELECT N, NOME, VALOR FROM ZELVA.TESTE_RELATORIO"));
    auto& valor = report.FindBand(QStringLiteral("Detalhe"))->Add<TQRDBText>(QStringLiteral("Valor"));
    valor.DataSet = &q;
    valor.DataField = QStringLiteral("VALOR");
    // In a mask the comma asks for grouping and the point marks the decimals. The printed
    // separators are the Brazilian ones.
    valor.Mask = QStringLiteral("#,##0.00");
    const PreparedReport pages = report.Prepare();
    EXPECT_TRUE(q.Active());
    EXPECT_EQ(pages.pages[0].TextOf(QStringLiteral("Numero")), QStringLiteral("7"));
    EXPECT_EQ(pages.pages[0].TextOf(QStringLiteral("Nome")), QString());
    EXPECT_EQ(pages.pages[0].TextOf(QStringLiteral("Valor")), QString());
}

// Without a mask a field prints as the screens show it: amounts and dates
// in the Brazilian form; with one, as the mask says.
TEST_F(Relatorio, FieldsPrintTheirDisplayTextUnlessMasked)
{
    tdb.connection().runScript(QStringLiteral(
        "INSERT INTO ZELVA.TESTE_RELATORIO (N, VALOR, DATA) VALUES (1, 24018.95, TO_DATE('17/12/2026','DD/MM/YYYY'));"));
    abre();
    monta();
    TQRBand& detail = *report.FindBand(QStringLiteral("Detalhe"));
    struct Case {
        const char* field;
        const char* mask;
        const char* text;
    } const cases[] = {
        {"VALOR", "", "24.018,95"},
        {"VALOR", "0.0", "24019,0"},
        {"DATA", "", "17/12/2026"},
        {"DATA", "mm/yyyy", "12/2026"},
    };
    for (const Case& c : cases) {
        // Field and mask together make a distinct element name, such as VALOR and VALOR0.0, so
        // each case finds its own text on the page.
        auto& text = detail.Add<TQRDBText>(QString::fromLatin1(c.field) + QString::fromLatin1(c.mask));
        text.DataSet = &q;
        text.DataField = QString::fromLatin1(c.field);
        text.Mask = QString::fromLatin1(c.mask);
    }
    const PreparedReport pages = report.Prepare();
    for (const Case& c : cases)
        EXPECT_EQ(pages.pages[0].TextOf(QString::fromLatin1(c.field) + QString::fromLatin1(c.mask)),
                  QString::fromLatin1(c.text))
            << c.field << " " << c.mask;
}

TEST_F(Relatorio, MissingFieldNamesIt)
{
    linhas(1);
    abre();
    monta();
    // The wrong name is assigned outside the try, so only Prepare() may raise the error, when it
    // looks the field up.
    static_cast<TQRDBText&>(*report.FindBand(QStringLiteral("Detalhe"))->FindElement(QStringLiteral("Nome"))).DataField =
        QStringLiteral("SEM_CAMPO");
    try {
        (void)report.Prepare();
        FAIL() << "a missing field must fail";
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("SEM_CAMPO"), Qt::CaseInsensitive)) << e.what();
    }
}

TEST_F(Relatorio, ATallerBandThanThePageStillPrints)
{
    linhas(2);
    abre();
    monta();
    // At 2000 units the band exceeds the 986.93 of an empty body, so no page break could ever make
    // it fit. It must print anyway, one row to a page, without a blank page first and without
    // breaking forever.
    report.FindBand(QStringLiteral("Detalhe"))->Height = 2000;
    const PreparedReport pages = report.Prepare();
    ASSERT_EQ(pages.PageCount(), 2);
    EXPECT_EQ(textos(pages.pages[0], QStringLiteral("Numero")), QStringList{"1"});
    EXPECT_EQ(textos(pages.pages[1], QStringLiteral("Numero")), QStringList{"2"});
}

TEST(RelatorioPagina, OrientationTurnsThePage)
{
    // Widths are cut down to whole units, not rounded. Portrait A4 is 793.70 wide: less two
    // margins of 10 mm it is 718.11, giving 718, and less two of 6.35 mm (48 units) it is 745.70,
    // giving 745. Landscape takes 75.59 from 1122.52, giving 1046.
    struct Case {
        TPrinterOrientation orientation;
        double leftMargin, rightMargin;
        int bandWidth;
    } cases[] = {
        {poPortrait, 10, 10, 718},
        {poLandscape, 10, 10, 1046},
        {poPortrait, 6.35, 6.35, 745},
        {poPortrait, 0, 0, 793},
    };
    for (const Case& c : cases) {
        TQuickRep r;
        r.Page.Orientation = c.orientation;
        r.Page.LeftMargin = c.leftMargin;
        r.Page.RightMargin = c.rightMargin;
        EXPECT_EQ(r.BandWidth(), c.bandWidth) << c.orientation << " " << c.leftMargin;
        const bool landscape = c.orientation == poLandscape;
        EXPECT_EQ(r.PageWidth() > r.PageHeight(), landscape);
        EXPECT_EQ(r.AddBand(rbDetail, 10, QStringLiteral("B")).Width(), c.bandWidth);
    }
}

// output

TEST_F(Relatorio, PdfHasOnePagePerPreparedPage)
{
    linhas(kLinhasPorPagina + 1);
    abre();
    monta();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("teste.pdf"));
    report.ExportToPdf(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // The character after "/Page" is part of each pattern so that the "/Type /Pages" node of the
    // page tree is not counted as a page. Fifty rows make two pages.
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 2);
    EXPECT_TRUE(pdf.contains("DejaVu")) << "the text is in the report's font";
}

TEST_F(Relatorio, PdfThatCannotBeWrittenLeavesNothing)
{
    monta();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sem/pasta/teste.pdf"));
    EXPECT_THROW(report.ExportToPdf(path), Exception);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(Relatorio, PageImageAtTheAskedResolution)
{
    linhas(1);
    abre();
    monta();
    const PreparedReport pages = report.Prepare();
    // Pixel sizes are rounded to the nearest: 793.70 by 1122.52 units give 794 by 1123 at 96 dpi,
    // and half of that, 396.85 by 561.26, gives 397 by 561 at 48.
    struct Case {
        double dpi;
        QSize size;
    } cases[] = {{96, {794, 1123}}, {48, {397, 561}}};
    for (const Case& c : cases) {
        const QImage image = RenderReportPage(pages, 0, c.dpi);
        EXPECT_EQ(image.size(), c.size) << c.dpi;
        // Ink where the title prints, white far below it.
        const QRectF title = pages.pages[0].Find(QStringLiteral("Titulo"))->rect;
        // Report units are 1/96 inch, so this factor turns them into pixels: 1 at 96 dpi and 0.5
        // at 48.
        const double s = c.dpi / 96;
        bool ink = false;
        // Looks for one dark pixel in the first 60 by 12 units of the title and stops at the first
        // found. The threshold on grey ignores the pale edges of smoothed letters.
        for (int x = int(title.left() * s); x < int((title.left() + 60) * s) && !ink; ++x)
            for (int y = int(title.top() * s); y < int((title.top() + 12) * s) && !ink; ++y)
                ink = qGray(image.pixel(x, y)) < 128;
        EXPECT_TRUE(ink) << c.dpi;
        // The point 400, 700 lies well below the single row and above the footer at about 1065, so
        // it must stay pure white.
        EXPECT_EQ(image.pixel(int(400 * s), int(700 * s)), qRgb(255, 255, 255)) << c.dpi;
    }
    report.Page.Orientation = poLandscape;
    const QImage landscape = RenderReportPage(report.Prepare(), 0, 96);
    EXPECT_EQ(landscape.size(), QSize(1123, 794));
}

using zelva::test::CapturaImpressora;

TEST_F(Relatorio, PrintGoesToThePrinterInCharge)
{
    linhas(2);
    abre();
    monta();
    CapturaImpressora printer;
    {
        // The printer is in charge only while this object lives, so Print() has to be called
        // inside the block. The captured job is examined afterwards.
        ReportPrinterScope printing(printer);
        report.Print();
    }
    ASSERT_EQ(printer.printed.size(), 1u);
    EXPECT_EQ(printer.printed[0].title, QStringLiteral("Teste"));
    EXPECT_EQ(textos(printer.printed[0].pages[0], QStringLiteral("Numero")), (QStringList{"1", "2"}));
}

// The report's printer goes with its pages: the printer in charge sends
// them there, not to the default.
TEST_F(Relatorio, PrintNamesItsPrinter)
{
    linhas(1);
    abre();
    monta();
    report.PrinterName = QStringLiteral("Laser do Financeiro");
    CapturaImpressora printer;
    {
        ReportPrinterScope printing(printer);
        report.Print();
    }
    ASSERT_EQ(printer.printed.size(), 1u);
    EXPECT_EQ(printer.printed[0].printer, QStringLiteral("Laser do Financeiro"));
}

// A long job asks the printer in charge for its printers once, and still
// prints there.
TEST(ImpressorasUmaVez, AsksForThePrintersOnceAndPrintsOnThePrinterInCharge)
{
    // Counts how often its list of printers is requested. The counter is mutable because
    // printers() is const.
    struct Contadora : CapturaImpressora {
        [[nodiscard]] QStringList printers() const override
        {
            ++asked;
            return {QStringLiteral("Laser do Financeiro"), QStringLiteral("PDF24")};
        }
        mutable int asked = 0;
    } printer;
    const ReportPrinterScope inCharge(printer);
    {
        // It is created while the capturing printer is in charge and then takes its place through
        // the second scope. Three requests for the list reach the real printer once, while the
        // print job still passes through to it. At the end of the block the scope is destroyed
        // before the object it refers to.
        ReportPrintersOnce once;
        const ReportPrinterScope job(once);
        for (int page = 0; page < 3; ++page)
            EXPECT_EQ(CurrentReportPrinter().printers(),
                      (QStringList{QStringLiteral("Laser do Financeiro"), QStringLiteral("PDF24")}));
        PreparedReport slip;
        slip.title = QStringLiteral("Boleto");
        CurrentReportPrinter().print(slip);
    }
    EXPECT_EQ(printer.asked, 1);
    ASSERT_EQ(printer.printed.size(), 1u);
    EXPECT_EQ(printer.printed[0].title, QStringLiteral("Boleto"));
    EXPECT_EQ(&CurrentReportPrinter(), &printer) << "the job's scope ends with it";
}

// A memo's lines, justified when asked; a picture stretched whatever its
// proportions and drawn pixel for pixel; elements brought to front or sent
// to back print last or first.
TEST(RelatorioElementos, MemoSharpPictureAndOrder)
{
    TQuickRep report;
    TQRBand& band = report.AddBand(rbTitle, 100, QStringLiteral("Banda"));
    auto& memo = band.Add<TQRMemo>(QStringLiteral("Memo"));
    memo.Lines = {QStringLiteral("um"), QStringLiteral("dois")};
    memo.Width = 200;
    memo.FullJustify = true;
    auto& imagem = band.Add<TQRImage>(QStringLiteral("Barras"));
    QImage barras(4, 2, QImage::Format_RGB32);
    barras.fill(Qt::white);
    // Only column 1 of the four is black. Stretched from 4 to 40 units each column becomes 10
    // wide, so the bar covers 10 to 19.
    for (int y = 0; y < 2; ++y)
        barras.setPixel(1, y, qRgb(0, 0, 0));
    imagem.Picture = barras;
    imagem.Left = 10;
    imagem.Top = 40;
    imagem.Width = 40;
    imagem.Height = 20;
    imagem.Proportional = false;
    imagem.Center = false;
    imagem.Sharp = true;
    auto& linha = band.Add<TQRShape>(QStringLiteral("Linha"));
    linha.Shape = qrsHorLine;
    linha.PenStyle = Qt::DotLine;

    // The elements were added as memo, picture, line. Moving the memo to the front and the line to
    // the back leaves line, picture, memo, with the picture at index 1.
    band.BringToFront(memo);
    band.SendToBack(linha);
    EXPECT_EQ(&band.Elements(0), &linha);
    EXPECT_EQ(&band.Elements(2), &memo);

    const PreparedReport pronto = report.Prepare();
    const ReportPage& pagina = pronto.pages[0];
    EXPECT_EQ(pagina.TextOf(QStringLiteral("Memo")), QStringLiteral("um\ndois"));
    EXPECT_TRUE(pagina.Find(QStringLiteral("Memo"))->flags & Qt::AlignJustify);
    EXPECT_EQ(pagina.Find(QStringLiteral("Linha"))->penStyle, Qt::DotLine);
    const ReportItem* item = pagina.Find(QStringLiteral("Barras"));
    EXPECT_EQ(item->rect.size(), QSizeF(40, 20));
    EXPECT_TRUE(item->sharp);
    // Drawn at 96 dpi the bar is exactly columns 10 to 19 of the element:
    // black, with white at once beside it, no grey between.
    const QImage desenho = RenderReportPage(pronto, 0, 96);
    // The margin of 10 mm is 37.80 units, so the picture starts at 47.80, which rounds to pixel
    // 48. The row checked, 87, runs through the middle of its 20 units of height.
    const int x0 = int(report.Page.LeftMargin * kReportUnitsPerMm + 10 + 0.5);
    const int y = int(report.Page.TopMargin * kReportUnitsPerMm + 40 + 10);
    for (int x = x0; x < x0 + 40; ++x) {
        const bool barra = x >= x0 + 10 && x < x0 + 20;
        EXPECT_EQ(desenho.pixel(x, y), barra ? qRgb(0, 0, 0) : qRgb(255, 255, 255)) << "column " << x - x0;
    }
}

}  // namespace
}  // namespace zelva

namespace zelva {
namespace {

// The lines a wrapping text breaks into: whole words, none with the blank
// it broke at, the narrower the more lines, and the words all there.
TEST(LinhasQuebradas, WordsWrapAtTheWidth)
{
    const QFont fonte = ReportFont(9);
    const QString texto = QStringLiteral("mil duzentos e cinquenta reais e cinquenta centavos");
    // A width with ample room returns the text whole, as a single line.
    EXPECT_EQ(WrappedLines(fonte, 2000, texto), QStringList{texto});
    const QStringList estreitas = WrappedLines(fonte, 120, texto);
    ASSERT_GT(estreitas.size(), 2);
    for (const QString& linha : estreitas)
        EXPECT_FALSE(linha.endsWith(u' ')) << linha.toStdString();
    // Each break drops exactly the one blank it fell on, so joining with single blanks must
    // restore the text with no word lost, split or repeated.
    EXPECT_EQ(estreitas.join(u' '), texto);
    // Empty text gives one empty line, not an empty list, so a caller can count on at least one
    // line.
    EXPECT_EQ(WrappedLines(fonte, 120, QString()), QStringList{QString()});
}

}  // namespace
}  // namespace zelva
