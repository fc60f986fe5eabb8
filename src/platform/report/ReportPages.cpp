#include "platform/report/ReportPages.h"

#include <algorithm>
#include <cmath>

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

#include "platform/core/Errors.h"

namespace zelva {

namespace {

constexpr double kUnitsPerInch = 96.0;

std::vector<const ReportItem*> textsInOrder(const ReportPage& page, const QString& band)
{
    std::vector<const ReportItem*> texts;
    for (const ReportItem& item : page.items)
        if (item.kind == ReportItem::Text && (band.isEmpty() || item.band == band))
            texts.push_back(&item);
    // Items of one line print at the same top; a small difference in top
    // (a taller font) still reads as the same line.
    std::stable_sort(texts.begin(), texts.end(), [](const ReportItem* a, const ReportItem* b) {
        if (std::abs(a->rect.top() - b->rect.top()) > 2)
            return a->rect.top() < b->rect.top();
        return a->rect.left() < b->rect.left();
    });
    return texts;
}

QPageLayout layoutOf(const PreparedReport& report)
{
    const double mmPerUnit = 25.4 / kUnitsPerInch;
    const double shortSide = std::min(report.width, report.height) * mmPerUnit;
    const double longSide = std::max(report.width, report.height) * mmPerUnit;
    return QPageLayout(QPageSize(QSizeF(shortSide, longSide), QPageSize::Millimeter),
                       report.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

ReportPrinter*& installedPrinter()
{
    static ReportPrinter* printer = nullptr;
    return printer;
}

// The default printer of the system; printing needs one.
class SystemPrinter final : public ReportPrinter {
public:
    void print(const PreparedReport& report) override
    {
        QPrinter printer(QPrinter::HighResolution);
        if (!report.printer.isEmpty()) {
            if (!QPrinterInfo::availablePrinterNames().contains(report.printer))
                throw Exception(QStringLiteral("A impressora \"") + report.printer
                                + QStringLiteral("\" não está instalada para imprimir \"") + report.title
                                + QStringLiteral("\""));
            printer.setPrinterName(report.printer);
        }
        if (printer.printerName().isEmpty())
            throw Exception(QStringLiteral("Nenhuma impressora instalada para imprimir \"") + report.title
                            + QStringLiteral("\""));
        printer.setDocName(report.title);
        PrintReportPages(report, printer);
    }
};

// A picture drawn pixel for pixel: each run of equal rows, and in it each
// run of dark pixels, one filled rectangle, so that the device places every
// edge where the scale puts it and no reader sees grey between bars.
void paintSharp(QPainter& painter, const QImage& source, const QRectF& target)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const double sx = target.width() / image.width();
    const double sy = target.height() / image.height();
    const auto row = [&image](int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y)); };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.fillRect(target, Qt::white);
    for (int y = 0; y < image.height();) {
        int until = y + 1;
        while (until < image.height()
               && std::equal(row(y), row(y) + image.width(), row(until)))
            ++until;
        const QRgb* pixels = row(y);
        for (int x = 0; x < image.width();) {
            const QRgb colour = pixels[x];
            int end = x + 1;
            while (end < image.width() && pixels[end] == colour)
                ++end;
            if (colour != qRgb(255, 255, 255))
                painter.fillRect(QRectF(target.left() + x * sx, target.top() + y * sy, (end - x) * sx, (until - y) * sy),
                                 QColor::fromRgb(colour));
            x = end;
        }
        y = until;
    }
    painter.restore();
}

}  // namespace

QStringList ReportPrinter::printers() const { return QPrinterInfo::availablePrinterNames(); }

QStringList ReportPage::Texts(const QString& band) const
{
    QStringList texts;
    for (const ReportItem* item : textsInOrder(*this, band))
        texts << item->text;
    return texts;
}

const ReportItem* ReportPage::Find(const QString& element) const
{
    for (const ReportItem& item : items)
        if (item.element == element)
            return &item;
    return nullptr;
}

QString ReportPage::TextOf(const QString& element) const
{
    const ReportItem* item = Find(element);
    return item ? item->text : QString();
}

std::vector<const ReportItem*> ReportPage::FindAll(const QString& element) const
{
    std::vector<const ReportItem*> found;
    for (const ReportItem& item : items)
        if (item.element == element)
            found.push_back(&item);
    return found;
}

QStringList ReportPage::Bands() const
{
    QStringList bands;
    const ReportItem* last = nullptr;
    for (const ReportItem& item : items) {
        if (!last || last->band != item.band || last->bandTop != item.bandTop)
            bands << item.band;
        last = &item;
    }
    return bands;
}

void PaintReportPage(QPainter& painter, const ReportPage& page, double dpi)
{
    const double s = dpi / kUnitsPerInch;
    const auto scaled = [s](const QRectF& r) { return QRectF(r.left() * s, r.top() * s, r.width() * s, r.height() * s); };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (const ReportItem& item : page.items) {
        const QRectF r = scaled(item.rect);
        switch (item.kind) {
        case ReportItem::Text:
            if (item.fill.alpha() > 0)
                painter.fillRect(r, item.fill);
            // Points turn into the device's dots by its own resolution, the
            // same proportion the rectangles are scaled by.
            painter.setFont(item.font);
            painter.setPen(item.color);
            painter.drawText(r, item.flags, item.text);
            break;
        case ReportItem::Line:
            painter.setPen(QPen(QBrush(item.color), std::max(item.penWidth * s, 0.5), item.penStyle));
            painter.drawLine(r.topLeft(), r.bottomRight());
            break;
        case ReportItem::Rectangle:
            painter.setPen(item.penWidth > 0 ? QPen(item.color, item.penWidth * s) : QPen(Qt::NoPen));
            painter.setBrush(item.fill.alpha() > 0 ? QBrush(item.fill) : QBrush(Qt::NoBrush));
            painter.drawRect(r);
            break;
        case ReportItem::Image:
            if (item.image.isNull())
                break;
            if (item.sharp)
                paintSharp(painter, item.image, r);
            else
                painter.drawImage(r, item.image);
            break;
        }
    }
    painter.restore();
}

QImage RenderReportPage(const PreparedReport& report, int pageIndex, double dpi)
{
    const double s = dpi / kUnitsPerInch;
    QImage image(qMax(1, qRound(report.width * s)), qMax(1, qRound(report.height * s)), QImage::Format_RGB32);
    const int dotsPerMeter = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    if (pageIndex >= 0 && pageIndex < report.PageCount()) {
        QPainter painter(&image);
        PaintReportPage(painter, report.pages[std::size_t(pageIndex)], dpi);
    }
    return image;
}

struct ReportPdfFile::Writer {
    QString path;
    QSaveFile file;
    QPdfWriter pdf;
    QPainter painter;
    bool paged = false;  // a page was drawn: the next one starts a new page

    Writer(const QString& p, const QString& title) : path(p), file(p), pdf(&file)
    {
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("ZELVA - Sistemas Corporativos"));
        pdf.setResolution(300);
    }
    // The painter begins on the first report's page size.
    void begin(const QPageLayout& layout)
    {
        pdf.setPageLayout(layout);
        if (!painter.begin(&pdf))
            throw Exception(QStringLiteral("Não foi possível escrever o PDF ") + path);
    }
};

ReportPdfFile::ReportPdfFile(const QString& path, const QString& title)
{
    auto writer = std::make_unique<Writer>(path, title);
    if (!writer->file.open(QIODevice::WriteOnly))
        throw Exception(QStringLiteral("Não foi possível criar o arquivo ") + path + QStringLiteral(": ")
                        + writer->file.errorString());
    m_writer = std::move(writer);
}

ReportPdfFile::~ReportPdfFile()
{
    if (m_writer && m_writer->painter.isActive())
        m_writer->painter.end();
}

void ReportPdfFile::append(const PreparedReport& report)
{
    Writer& w = *m_writer;
    const QPageLayout layout = layoutOf(report);
    if (!w.painter.isActive())
        w.begin(layout);
    else if (!(w.pdf.pageLayout() == layout))
        w.pdf.setPageLayout(layout);
    for (const ReportPage& page : report.pages) {
        if (w.paged)
            w.pdf.newPage();
        PaintReportPage(w.painter, page, w.pdf.resolution());
        w.paged = true;
    }
}

void ReportPdfFile::commit()
{
    Writer& w = *m_writer;
    if (!w.painter.isActive())
        w.begin(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    w.painter.end();
    if (!w.file.commit())
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo ") + w.path + QStringLiteral(": ")
                        + w.file.errorString());
}

void WriteReportPdf(const PreparedReport& report, const QString& path)
{
    ReportPdfFile file(path, report.title);
    file.append(report);
    file.commit();
}

void PrintReportPages(const PreparedReport& report, QPrinter& printer)
{
    printer.setFullPage(true);
    printer.setPageLayout(layoutOf(report));
    QPainter painter;
    if (!painter.begin(&printer))
        throw Exception(QStringLiteral("Não foi possível imprimir em ") + printer.printerName());
    for (int i = 0; i < report.PageCount(); ++i) {
        if (i > 0)
            printer.newPage();
        PaintReportPage(painter, report.pages[std::size_t(i)], printer.resolution());
    }
    painter.end();
}

ReportPrinterScope::ReportPrinterScope(ReportPrinter& printer) : m_previous(installedPrinter())
{
    installedPrinter() = &printer;
}

ReportPrinterScope::~ReportPrinterScope() { installedPrinter() = m_previous; }

ReportPrinter& CurrentReportPrinter()
{
    static SystemPrinter system;
    return installedPrinter() ? *installedPrinter() : system;
}

}  // namespace zelva
