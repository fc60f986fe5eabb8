#include "platform/report/ReportPages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <optional>

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/office/PdfMerge.h"
#include "platform/report/StandardFontPdf.h"

namespace zelva {
namespace {

// A4 in report units.
constexpr double kWidth = 793.7;
constexpr double kHeight = 1122.5;

QFont font(const char* family, double points, bool bold = false)
{
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

ReportItem text(const QString& s, const QRectF& rect, const QFont& f = font("Arial", 10),
                int flags = Qt::AlignLeft | Qt::AlignTop)
{
    ReportItem item;
    item.kind = ReportItem::Text;
    item.text = s;
    item.rect = rect;
    item.font = f;
    item.flags = flags;
    return item;
}

PreparedReport report(std::vector<std::vector<ReportItem>> pages)
{
    PreparedReport r;
    r.title = QStringLiteral("Relatório de teste");
    r.width = kWidth;
    r.height = kHeight;
    for (auto& items : pages)
        r.pages.push_back(ReportPage{std::move(items)});
    return r;
}

// Black bars of one, two and three pixels with white between.
// A bar code's picture, drawn pixel for pixel.
ReportItem bars(const QRectF& rect)
{
    ReportItem item;
    item.kind = ReportItem::Image;
    item.rect = rect;
    item.image = QImage(12, 1, QImage::Format_RGB32);
    item.image.fill(Qt::white);
    for (const int x : {1, 3, 4, 7, 8, 9})
        item.image.setPixel(x, 0, qRgb(0, 0, 0));
    item.sharp = true;
    return item;
}

// The output of a poppler tool, nullopt when it is not installed.
std::optional<QString> poppler(const char* tool, const QStringList& arguments)
{
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
    if (program.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

#define POPPLER(variable, tool, ...)                                    \
    const std::optional<QString> variable = poppler(tool, __VA_ARGS__); \
    if (!variable)                                                      \
    GTEST_SKIP() << tool << " is not installed"

// The text of each page, its lines trimmed.
QStringList pageTexts(const QString& text)
{
    QStringList pages = text.split(u'\f');
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    for (QString& page : pages) {
        QStringList lines = page.split(u'\n', Qt::SkipEmptyParts);
        for (QString& line : lines)
            line = line.simplified();
        page = lines.join(u'\n');
    }
    return pages;
}

// The fonts pdffonts lists: name and whether the file carries it.
QStringList fontsOf(const QString& listing)
{
    QStringList fonts;
    for (const QString& line : listing.split(u'\n').mid(2)) {
        const QStringList columns = line.simplified().split(u' ');
        if (columns.size() >= 5)
            fonts << columns.front()
                         + (line.contains(QLatin1String(" yes ")) ? QStringLiteral(" embedded") : QString());
    }
    fonts.sort();
    return fonts;
}

class ReportPdf : public ::testing::Test {
public:
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

// Every kind of item in the standard fonts: the texts read back, in fonts
// no file needs to carry, the picture as an image and the bar code as
// rectangles.
TEST_F(ReportPdf, EveryKindOfItemReadsBackInTheStandardFonts)
{
    ReportItem line;
    line.kind = ReportItem::Line;
    line.rect = QRectF(20, 300, 700, 0);
    line.penStyle = Qt::DotLine;
    ReportItem box;
    box.kind = ReportItem::Rectangle;
    box.rect = QRectF(20, 320, 300, 60);
    box.fill = QColor(230, 230, 230);
    const ReportItem code = bars(QRectF(20, 400, 240, 50));
    ReportItem logo;
    logo.kind = ReportItem::Image;
    logo.rect = QRectF(400, 400, 40, 40);
    logo.image = QImage(4, 4, QImage::Format_RGB32);
    logo.image.fill(QColor(200, 30, 30));
    const QString pdf = path("todos.pdf");
    WriteReportPdf(report({{text(QStringLiteral("Vencimento"), QRectF(20, 20, 200, 20)),
                            text(QStringLiteral("2.450,80"), QRectF(500, 20, 200, 20), font("Arial", 10, true),
                                 Qt::AlignRight | Qt::AlignTop),
                            text(QStringLiteral("Centralizado"), QRectF(20, 60, 700, 20), font("Courier New", 10),
                                 Qt::AlignHCenter | Qt::AlignTop),
                            text(QStringLiteral("Serifado"), QRectF(20, 100, 200, 20), font("Times New Roman", 10)),
                            line, box, code, logo},
                           {text(QStringLiteral("Segunda página"), QRectF(20, 20, 300, 20))}}),
                   pdf);

    EXPECT_EQ(PdfPageCount(pdf), 2);
    POPPLER(texto, "pdftotext", {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    const QStringList pages = pageTexts(*texto);
    ASSERT_EQ(pages.size(), 2) << texto->toStdString();
    for (const char* expected : {"Vencimento", "2.450,80", "Centralizado", "Serifado"})
        EXPECT_TRUE(pages[0].contains(QString::fromLatin1(expected))) << expected << " in " << pages[0].toStdString();
    EXPECT_EQ(pages[1], QStringLiteral("Segunda página"));
    POPPLER(fontes, "pdffonts", {pdf});
    EXPECT_EQ(fontsOf(*fontes), (QStringList{QStringLiteral("Courier"), QStringLiteral("Helvetica"),
                                             QStringLiteral("Helvetica-Bold"), QStringLiteral("Times-Roman")}))
        << fontes->toStdString();
    POPPLER(imagens, "pdfimages", {QStringLiteral("-list"), pdf});
    const QStringList listadas = imagens->split(u'\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_EQ(listadas.size(), 1) << imagens->toStdString();
    EXPECT_TRUE(listadas[0].simplified().startsWith(QStringLiteral("1 0 image 4 4 rgb"))) << listadas[0].toStdString();
}

// Accented Portuguese and the other characters of Windows-1252 print in
// the standard fonts as they are.
TEST_F(ReportPdf, AccentsReadBackAsWritten)
{
    const QStringList textos = {
        QStringLiteral("AÇOUGUE CONCEIÇÃO & IRMÃOS"),
        QStringLiteral("ação açúcar pé avô Ângela Über"),
        QStringLiteral("Nº 2, 1ª parcela – 3º aviso"),
        QStringLiteral("€ 1.234,56 “entre aspas” (parênteses) \\ barra"),
    };
    std::vector<ReportItem> items;
    for (int i = 0; i < textos.size(); ++i)
        items.push_back(text(textos[i], QRectF(20, 20 + 30 * i, 700, 20)));
    const QString pdf = path("acentos.pdf");
    WriteReportPdf(report({items}), pdf);

    POPPLER(fontes, "pdffonts", {pdf});
    EXPECT_EQ(fontsOf(*fontes), QStringList{QStringLiteral("Helvetica")}) << fontes->toStdString();
    POPPLER(texto, "pdftotext", {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_EQ(pageTexts(*texto), QStringList{textos.join(u'\n')});
}

// What the standard fonts cannot print exactly goes through the painter
// with the font it chose, so nothing prints wrong.
TEST_F(ReportPdf, WhatTheStandardFontsCannotPrintKeepsItsFont)
{
    struct Case {
        const char* why;
        QString text;
        QFont font;
        int flags;
    };
    const Case cases[] = {
        {"a letter outside Windows-1252", QStringLiteral("Łódź"), font("Arial", 10), Qt::AlignLeft},
        {"a sign outside Windows-1252", QStringLiteral("2≥1"), font("Arial", 10), Qt::AlignLeft},
        {"a face with no standard font of its metrics", QStringLiteral("DejaVu"), font("DejaVu Sans", 10),
         Qt::AlignLeft},
        {"a flag the writer does not draw", QStringLiteral("Elidido"), font("Arial", 10),
         Qt::AlignLeft | Qt::TextExpandTabs},
    };
    for (const Case& c : cases) {
        const QString pdf = path("fora.pdf");
        WriteReportPdf(report({{text(c.text, QRectF(20, 20, 300, 20), c.font, c.flags)}}), pdf);
        POPPLER(fontes, "pdffonts", {pdf});
        const QStringList fonts = fontsOf(*fontes);
        ASSERT_EQ(fonts.size(), 1) << c.why << ": " << fontes->toStdString();
        EXPECT_TRUE(fonts[0].endsWith(QLatin1String(" embedded"))) << c.why << ": " << fonts[0].toStdString();
        POPPLER(texto, "pdftotext", {pdf, QStringLiteral("-")});
        EXPECT_EQ(pageTexts(*texto), QStringList{c.text}) << c.why;
    }
}

// One line of text: where its baseline begins and where its advance ends,
// in dots of the PDF's resolution.
struct TextLine {
    QString text;
    double left = 0;
    double right = 0;
    double baseline = 0;
};

// Where the painter puts each text it draws: the start of its baseline and
// how far its glyphs advance, on a device of the PDF's resolution. Nothing
// is drawn, so no face the machine has stands in for another.
class TextRecorder : public QPaintDevice {
public:
    TextRecorder(QSize dots, int dpi) : m_dots(dots), m_dpi(dpi) {}
    [[nodiscard]] QPaintEngine* paintEngine() const override { return &m_engine; }
    // The lines drawn, top to bottom; a line's trailing spaces advance
    // nothing a reader sees.
    [[nodiscard]] std::vector<TextLine> lines() const
    {
        std::vector<TextLine> lines;
        for (const Drawn& d : m_engine.drawn) {
            QString text = d.text;
            double right = d.origin.x() + d.width;
            const QFontMetricsF metrics(d.font, this);
            while (!text.isEmpty() && text.back().isSpace()) {
                right -= metrics.horizontalAdvance(text.back());
                text.chop(1);
            }
            const auto same = std::find_if(lines.begin(), lines.end(), [&](const TextLine& l) {
                return std::abs(l.baseline - d.origin.y()) < 0.01;
            });
            if (same == lines.end()) {
                lines.push_back({text, d.origin.x(), right, d.origin.y()});
            } else {
                same->text += text;
                same->left = std::min(same->left, d.origin.x());
                same->right = std::max(same->right, right);
            }
        }
        std::sort(lines.begin(), lines.end(),
                  [](const TextLine& a, const TextLine& b) { return a.baseline < b.baseline; });
        return lines;
    }

protected:
    [[nodiscard]] int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return m_dots.width();
        case PdmHeight: return m_dots.height();
        case PdmWidthMM: return qRound(m_dots.width() * 25.4 / m_dpi);
        case PdmHeightMM: return qRound(m_dots.height() * 25.4 / m_dpi);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return m_dpi;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        default: return 1;
        }
    }

private:
    struct Drawn {
        QString text;
        QPointF origin;
        double width;
        QFont font;
    };
    class Engine : public QPaintEngine {
    public:
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override
        {
            if (state.state() & DirtyTransform)
                m_transform = state.transform();
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF& p, const QTextItem& item) override
        {
            drawn.push_back({item.text(), m_transform.map(p), item.width(), item.font()});
        }
        [[nodiscard]] Type type() const override { return User; }
        std::vector<Drawn> drawn;

    private:
        QTransform m_transform;
    };
    QSize m_dots;
    int m_dpi;
    mutable Engine m_engine;
};

// A standard font's own metrics, in thousandths of its size: what a reader
// boxes each word by, whatever face it draws the font with.
struct StandardMetrics {
    double ascent;
    double descent;
};

// The lines of a page as the reader places its words (pdftotext -bbox): a
// word's box runs from its origin to the end of its advance, and from the
// font's ascent above the baseline to its descent below; sizes in dots.
std::vector<TextLine> readLines(const QString& boxes, StandardMetrics font)
{
    constexpr double kDotsPerPoint = 300.0 / 72;
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<TextLine> lines;
    for (auto it = word.globalMatch(boxes); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const double top = m.captured(2).toDouble() * kDotsPerPoint;
        const double bottom = m.captured(4).toDouble() * kDotsPerPoint;
        const double size = (bottom - top) * 1000 / (font.ascent - font.descent);
        const TextLine w{m.captured(5), m.captured(1).toDouble() * kDotsPerPoint,
                         m.captured(3).toDouble() * kDotsPerPoint, bottom + font.descent * size / 1000};
        const auto same = std::find_if(lines.begin(), lines.end(),
                                       [&](const TextLine& l) { return std::abs(l.baseline - w.baseline) < 0.5; });
        if (same == lines.end()) {
            lines.push_back(w);
        } else {
            same->text += u' ' + w.text;
            same->left = std::min(same->left, w.left);
            same->right = std::max(same->right, w.right);
        }
    }
    return lines;
}

// Each text as a reader reads it lands where the painter puts it at the
// PDF's resolution, whatever its alignment: every line begins, ends and
// sits on its baseline where the painter's does. Judged by where the file
// puts the text and the metrics of its font, not by the reader's glyphs: a
// reader may draw a standard face with the glyphs of another (Ghostscript's
// fonts draw Courier narrower than the painter's face).
TEST_F(ReportPdf, TextsLandWhereThePainterPutsThem)
{
    constexpr StandardMetrics kHelvetica{718, -207};
    constexpr StandardMetrics kTimes{683, -217};
    constexpr StandardMetrics kCourier{629, -157};
    struct Case {
        const char* why;
        ReportItem item;
        const char* standard;
        StandardMetrics metrics;
    };
    const Case cases[] = {
        {"left", text(QStringLiteral("À esquerda"), QRectF(40, 40, 300, 30), font("Arial", 12)), "Helvetica",
         kHelvetica},
        {"right, bold",
         text(QStringLiteral("À DIREITA AV"), QRectF(40, 80, 500, 30), font("Arial", 12, true),
              Qt::AlignRight | Qt::AlignTop),
         "Helvetica-Bold", kHelvetica},
        {"centred, fixed pitch",
         text(QStringLiteral("No centro"), QRectF(40, 120, 500, 30), font("Courier New", 12),
              Qt::AlignHCenter | Qt::AlignTop),
         "Courier", kCourier},
        {"justified over three lines",
         text(QStringLiteral("Após o vencimento cobrar multa de 2% e juros de 0,33% ao dia. Não receber após 30 dias "
                             "do vencimento."),
              QRectF(40, 160, 300, 120), font("Arial", 9), Qt::AlignJustify | Qt::AlignTop | Qt::TextWordWrap),
         "Helvetica", kHelvetica},
        {"clipped by a small box, serif",
         text(QStringLiteral("Cortado pela caixa pequena"), QRectF(40, 300, 60, 12), font("Times New Roman", 12)),
         "Times-Roman", kTimes},
        {"at the bottom, centred",
         text(QStringLiteral("Embaixo"), QRectF(40, 400, 300, 60), font("Arial", 10),
              Qt::AlignBottom | Qt::AlignHCenter),
         "Helvetica", kHelvetica},
    };
    for (const Case& c : cases) {
        const PreparedReport page = report({{c.item}});
        const QString pdf = path("texto.pdf");
        WriteReportPdf(page, pdf);
        POPPLER(fontes, "pdffonts", {pdf});
        ASSERT_EQ(fontsOf(*fontes), QStringList{QString::fromLatin1(c.standard)}) << c.why;
        POPPLER(caixas, "pdftotext", {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        const std::vector<TextLine> read = readLines(*caixas, c.metrics);
        TextRecorder painter(QSize(qRound(kWidth * 300 / 96), qRound(kHeight * 300 / 96)), 300);
        {
            QPainter p(&painter);
            PaintReportPage(p, page.pages[0], 300);
        }
        const std::vector<TextLine> painted = painter.lines();
        ASSERT_EQ(read.size(), painted.size()) << c.why << ": " << caixas->toStdString();
        for (std::size_t i = 0; i < read.size(); ++i) {
            const TextLine& r = read[i];
            const TextLine& p = painted[i];
            EXPECT_EQ(r.text, p.text.simplified()) << c.why;
            EXPECT_LE(
                std::max({std::abs(r.left - p.left), std::abs(r.right - p.right), std::abs(r.baseline - p.baseline)}),
                1.0)
                << c.why << ", line " << i + 1 << " \"" << p.text.toStdString() << "\": painted " << p.left << "-"
                << p.right << " on " << p.baseline << ", read " << r.left << "-" << r.right << " on " << r.baseline;
        }
    }
}

// The region of the page's dark pixels inside a rectangle (in pixels).
QRect inkIn(const QImage& page, const QRect& area)
{
    QRect ink;
    for (int y = std::max(area.top(), 0); y <= std::min(area.bottom(), page.height() - 1); ++y)
        for (int x = std::max(area.left(), 0); x <= std::min(area.right(), page.width() - 1); ++x)
            if (qGray(page.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// The page as a reader draws it lands where the painter draws it at the
// PDF's resolution: each rule, frame and bar's ink in the same place.
TEST_F(ReportPdf, ItemsLandWhereThePainterDrawsThem)
{
    ReportItem frame;
    frame.kind = ReportItem::Rectangle;
    frame.rect = QRectF(30, 500, 400, 100);
    frame.penWidth = 2;
    ReportItem cut;
    cut.kind = ReportItem::Line;
    cut.rect = QRectF(30, 650, 600, 0);
    cut.penStyle = Qt::DashLine;
    // With a text, so the page goes through the standard fonts' writer.
    const PreparedReport pages = report({{text(QStringLiteral("Código de barras"), QRectF(40, 370, 300, 20)),
                                          bars(QRectF(40, 400, 240, 50)), frame, cut}});
    ASSERT_TRUE(DrawsWithStandardFonts(pages));
    const QString pdf = path("lugar.pdf");
    WriteReportPdf(pages, pdf);
    POPPLER(convertido, "pdftoppm",
            {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
             path("lugar")});
    const QImage read(path("lugar.png"));
    const QImage painted = RenderReportPage(pages, 0, 300);
    // The reader rounds the page to whole pixels its own way.
    ASSERT_EQ(read.width(), painted.width());
    ASSERT_LE(std::abs(read.height() - painted.height()), 1);
    for (const ReportItem& item : pages.pages[0].items) {
        if (item.kind == ReportItem::Text)
            continue;
        const double dots = 300.0 / 96;
        const QRect area =
            QRectF(item.rect.left() * dots, item.rect.top() * dots, item.rect.width() * dots, item.rect.height() * dots)
                .toAlignedRect()
                .adjusted(-8, -8, 8, 8);
        const QRect expected = inkIn(painted, area);
        const QRect got = inkIn(read, area);
        ASSERT_FALSE(expected.isEmpty()) << int(item.kind);
        const QMargins apart(std::abs(got.left() - expected.left()), std::abs(got.top() - expected.top()),
                             std::abs(got.right() - expected.right()), std::abs(got.bottom() - expected.bottom()));
        EXPECT_LE(std::max({apart.left(), apart.top(), apart.right(), apart.bottom()}), 2)
            << "item " << int(item.kind) << ": painted (" << expected.left() << ", " << expected.top() << ")-("
            << expected.right() << ", " << expected.bottom() << "), read (" << got.left() << ", " << got.top() << ")-("
            << got.right() << ", " << got.bottom() << ")";
    }
}

// One file of many reports, in the standard fonts or not: every page, in
// the order added.
TEST_F(ReportPdf, MergedFileHasEveryPageInOrder)
{
    struct Case {
        const char* why;
        std::vector<QString> reports;  // one page each
    };
    const Case cases[] = {
        {"all in the standard fonts",
         {QStringLiteral("Boleto 1"), QStringLiteral("Boleto 2"), QStringLiteral("Boleto 3")}},
        {"one in the middle outside them",
         {QStringLiteral("Boleto 1"), QStringLiteral("Boleto Łódź"), QStringLiteral("Boleto 3"),
          QStringLiteral("Boleto 4")}},
        {"the first outside them", {QStringLiteral("Boleto ≥"), QStringLiteral("Boleto 2")}},
    };
    for (const Case& c : cases) {
        const QString pdf = path("juntado.pdf");
        QFile::remove(pdf);
        {
            ReportPdfFile file(pdf, QStringLiteral("Boletos"));
            for (const QString& page : c.reports)
                file.append(report({{text(page, QRectF(20, 20, 300, 20))}}));
            EXPECT_FALSE(QFile::exists(pdf)) << c.why << ": the file appears only when whole";
            file.commit();
        }
        EXPECT_EQ(PdfPageCount(pdf), int(c.reports.size())) << c.why;
        POPPLER(texto, "pdftotext", {pdf, QStringLiteral("-")});
        EXPECT_EQ(pageTexts(*texto), QStringList(c.reports.begin(), c.reports.end())) << c.why;
    }
}

// Each slip of a run as a file of its own and on the file of them all,
// in the standard fonts or not.
TEST_F(ReportPdf, ReportsWrittenAloneAndOnTheMergedFile)
{
    const QStringList slips = {QStringLiteral("Boleto 1"), QStringLiteral("Boleto Łódź"), QStringLiteral("Boleto 3")};
    const auto alone = [this](int i) { return dir.filePath(QStringLiteral("boleto%1.pdf").arg(i)); };
    const QString merged = path("juntado.pdf");
    ReportPdfFile file(merged);
    for (int i = 0; i < slips.size(); ++i)
        WriteReportPdf(report({{text(slips[i], QRectF(20, 20, 300, 20))}}), alone(i), file);
    file.commit();
    for (int i = 0; i < slips.size(); ++i) {
        POPPLER(texto, "pdftotext", {alone(i), QStringLiteral("-")});
        EXPECT_EQ(pageTexts(*texto), QStringList{slips[i]});
    }
    POPPLER(texto, "pdftotext", {merged, QStringLiteral("-")});
    EXPECT_EQ(pageTexts(*texto), slips);
}

TEST_F(ReportPdf, MergedFileDroppedBeforeCommitLeavesNothing)
{
    for (const QString& page : {QStringLiteral("Boleto"), QStringLiteral("Boleto Łódź")}) {
        {
            ReportPdfFile file(path("abandonado.pdf"));
            file.append(report({{text(page, QRectF(20, 20, 300, 20))}}));
        }
        EXPECT_TRUE(QDir(dir.path()).isEmpty()) << page.toStdString();
    }
}

TEST_F(ReportPdf, MergedFileOfNoReportIsOneBlankPage)
{
    const QString pdf = path("vazio.pdf");
    ReportPdfFile file(pdf);
    file.commit();
    EXPECT_EQ(PdfPageCount(pdf), 1);
}

}  // namespace
}  // namespace zelva
