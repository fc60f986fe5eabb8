/*
 * Draws the pages of a prepared report as an image, as PDF or on a printer, with one routine
 * scaling report units to the device's dots for the image, the printer and the painter's PDFs. A
 * PDF goes through the standard-font writer when the report allows it and through QPainter
 * otherwise, and a file of many reports switches between the two by starting a new part. Calls on
 * such a file run in the order construct, append, commit, and only commit puts the result in
 * place. Printing goes through a replaceable printer held in one process-wide pointer, with the
 * system's printer as the fallback. Failures to open, write or print raise Exception with the path
 * or printer in the message.
 */
#include "platform/report/ReportPages.h"

#include <algorithm>
#include <cmath>

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include "platform/core/Errors.h"
#include "platform/core/WholeFile.h"
#include "platform/office/PdfMerge.h"
#include "platform/report/SharpRuns.h"
#include "platform/report/StandardFontPdf.h"

namespace zelva {

namespace {

// Returns a reference to the pointer, so the scope class can both read and replace it. Null means
// nothing is installed and the system printer serves. The pointer does not own the printer.
ReportPrinter*& installedPrinter()
{
    static ReportPrinter* printer = nullptr;
    return printer;
}

// The default printer of the system; printing needs one.
class SystemPrinter final : public ReportPrinter {
public:
    // A named printer is looked up before it is set, so an unknown name raises an error instead of
    // printing elsewhere. With no name QPrinter keeps the system default, and a printerName still
    // empty after that means there is no printer at all.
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

// A picture drawn pixel for pixel, on white, one filled rectangle a run.
void paintSharp(QPainter& painter, const QImage& source, const QRectF& target)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const double sx = target.width() / image.width();
    const double sy = target.height() / image.height();
    painter.save();
    // Smoothing would blend the edges of runs that fall between dots and blur the picture.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.fillRect(target, Qt::white);
    ForEachSharpRun(image, [&](const QRect& run, QRgb colour) {
        painter.fillRect(
            QRectF(target.left() + run.x() * sx, target.top() + run.y() * sy, run.width() * sx, run.height() * sy),
            QColor::fromRgb(colour));
    });
    painter.restore();
}

}  // namespace

QStringList ReportPrinter::printers() const { return QPrinterInfo::availablePrinterNames(); }

QStringList ReportPrintersOnce::printers() const
{
    // The optional tells "not asked yet" from "asked, and there are none", so an empty list is
    // kept too and not asked for again.
    if (!m_printers)
        m_printers = m_printer.printers();
    return *m_printers;
}

// The painter's state is saved and restored, so fonts, pens and brushes set here do not leak into
// the next page. Items are drawn in list order, later ones over earlier ones.
void PaintReportPage(QPainter& painter, const ReportPage& page, double dpi)
{
    const double s = dpi / kReportUnitsPerInch;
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
            // The width never falls below half a dot, so a hairline still shows at low
            // resolutions.
            painter.setPen(QPen(QBrush(item.color), std::max(item.penWidth * s, 0.5), item.penStyle));
            painter.drawLine(r.topLeft(), r.bottomRight());
            break;
        case ReportItem::Rectangle:
            // A width of zero has to become NoPen, because Qt draws a zero-width pen as a one-dot
            // line. Pen and brush are both set each time, so nothing carries over from the item
            // before.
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
    const double s = dpi / kReportUnitsPerInch;
    // At least one dot each way, as an image with a zero side would be null and could not be
    // painted on.
    QImage image(qMax(1, qRound(report.width * s)), qMax(1, qRound(report.height * s)), QImage::Format_RGB32);
    // Fonts are sized in points, so the image must carry the same resolution the rectangles are
    // scaled by. At 96 dpi this is 96 / 0.0254, rounded to 3780.
    const int dotsPerMeter = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    // An index outside the report leaves a blank white page instead of failing.
    if (pageIndex >= 0 && pageIndex < report.PageCount()) {
        QPainter painter(&image);
        PaintReportPage(painter, report.pages[std::size_t(pageIndex)], dpi);
    }
    return image;
}

namespace {

const QString& creator()
{
    static const QString name = QStringLiteral("ZELVA - Sistemas Corporativos");
    return name;
}

// A PDF drawn by the painter, for the reports the standard fonts cannot
// draw exactly.
struct PainterPdf {
    // Declared before the painter so that it is destroyed after it; the painter draws on this
    // device.
    QPdfWriter pdf;
    QPainter painter;
    bool paged = false;  // a page was drawn: the next one starts a new page

    PainterPdf(QIODevice& device, const QString& title) : pdf(&device)
    {
        pdf.setTitle(title);
        pdf.setCreator(creator());
        pdf.setResolution(300);
    }
    // After finish the painter is already inactive; this ends it when an exception cut the work
    // short.
    ~PainterPdf()
    {
        if (painter.isActive())
            painter.end();
    }
    // The painter begins on the first report's page size.
    void begin(const QPageLayout& layout, const QString& path)
    {
        pdf.setPageLayout(layout);
        if (!painter.begin(&pdf))
            throw Exception(QStringLiteral("Não foi possível escrever o PDF ") + path);
    }
    void append(const PreparedReport& report, const QString& path)
    {
        const QPageLayout layout = ReportPageLayout(report);
        if (!painter.isActive())
            begin(layout, path);
        else if (!(pdf.pageLayout() == layout))
            pdf.setPageLayout(layout);
        for (const ReportPage& page : report.pages) {
            // Beginning the painter already opens the first page. Reports of two pages and one
            // page thus call newPage twice, before the second and the third page.
            if (paged)
                pdf.newPage();
            PaintReportPage(painter, page, pdf.resolution());
            paged = true;
        }
    }
    void finish(const QString& path)
    {
        if (!painter.isActive())
            begin(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)), path);
        painter.end();
    }
};

// A run of reports in one PDF, by the one writer or the other.
class PdfPart {
public:
    PdfPart(QIODevice& device, const QString& title, bool standard)
    {
        if (standard)
            m_standard = std::make_unique<StandardFontPdf>(device, title);
        else
            m_painter = std::make_unique<PainterPdf>(device, title);
    }
    [[nodiscard]] bool standard() const { return m_standard != nullptr; }
    void append(const PreparedReport& report, const QString& path)
    {
        if (m_standard)
            m_standard->append(report);
        else
            m_painter->append(report, path);
    }
    // Only for a standard part: m_standard is used without a check, so the caller makes sure of
    // the kind first.
    void append(const StandardFontPages& pages) { m_standard->append(pages); }
    // A write refused shows when the file is committed.
    void finish(const QString& path)
    {
        if (m_standard)
            (void)m_standard->finish();
        else
            m_painter->finish(path);
    }

private:
    std::unique_ptr<StandardFontPdf> m_standard;
    std::unique_ptr<PainterPdf> m_painter;
};

void openForWriting(QFileDevice& file, const QString& path, QIODevice::OpenMode mode)
{
    if (!file.open(mode))
        throw Exception(QStringLiteral("Não foi possível criar o arquivo ") + path + QStringLiteral(": ")
                        + file.errorString());
}

void openForWriting(WholeFile& file, const QString& path)
{
    if (!file.open())
        throw Exception(QStringLiteral("Não foi possível criar o arquivo ") + path + QStringLiteral(": ")
                        + file.errorString());
}

void commitFile(WholeFile& file, const QString& path)
{
    if (!file.commit())
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo ") + path + QStringLiteral(": ")
                        + file.errorString());
}

}  // namespace

// The reports go into parts, each of one writer: a part ends where a
// report needs the other one, and the parts are merged at the end.
struct ReportPdfFile::Writer {
    QString path;
    QString title;
    WholeFile file;
    QTemporaryDir partsFolder;
    QStringList parts;
    std::unique_ptr<QFile> partFile;
    // Last on purpose: members are destroyed in reverse, so the part lets go of its device before
    // partFile closes, and the temporary folder goes after both.
    std::unique_ptr<PdfPart> part;

    Writer(const QString& p, const QString& t) : path(p), title(t), file(p) {}

    // Closes the part in progress, then opens the next, named by its position: 0.pdf, 1.pdf and so
    // on.
    void startPart(bool standard)
    {
        endPart();
        parts << partsFolder.filePath(QString::number(parts.size()) + QStringLiteral(".pdf"));
        partFile = std::make_unique<QFile>(parts.back());
        openForWriting(*partFile, parts.back(), QIODevice::ReadWrite);
        part = std::make_unique<PdfPart>(*partFile, title, standard);
    }
    void endPart()
    {
        if (!part)
            return;
        part->finish(path);
        part.reset();
        // The merge reads the parts by path, so buffered bytes must reach the disk here. partFile
        // stays open, as commit may read it back.
        if (!partFile->flush())
            throw Exception(QStringLiteral("Não foi possível gravar o arquivo ") + path + QStringLiteral(": ")
                            + partFile->errorString());
    }
};

ReportPdfFile::ReportPdfFile(const QString& path, const QString& title)
{
    auto writer = std::make_unique<Writer>(path, title);
    // Opened at once, so a path that cannot be written is reported before any report is drawn.
    // m_writer is set only after that succeeds.
    openForWriting(writer->file, path);
    m_writer = std::move(writer);
}

// Defined here because Writer is an incomplete type in the header, and unique_ptr needs the whole
// type to delete it.
ReportPdfFile::~ReportPdfFile() = default;

void ReportPdfFile::append(const PreparedReport& report)
{
    Writer& w = *m_writer;
    const bool standard = DrawsWithStandardFonts(report);
    // Two standard reports, a painter one and another standard one make three parts: the first two
    // share 0.pdf, and the others get 1.pdf and 2.pdf.
    if (!w.part || w.part->standard() != standard)
        w.startPart(standard);
    w.part->append(report, w.path);
}

void ReportPdfFile::append(const StandardFontPages& pages)
{
    Writer& w = *m_writer;
    if (!w.part || !w.part->standard())
        w.startPart(true);
    w.part->append(pages);
}

void ReportPdfFile::commit()
{
    Writer& w = *m_writer;
    // With no report appended, an empty standard part is started so that there is still a document
    // to commit.
    if (!w.part)
        w.startPart(true);
    w.endPart();
    if (w.parts.size() > 1) {
        // With several parts the merge writes to the path itself, so the pending file is given up
        // first. A single part skips the merge and is copied below.
        w.file.cancelWriting();
        MergePdfFiles(w.parts, w.path);
        return;
    }
    // Writing left the position at the end. The copy goes in pieces of up to 1 MiB, so a large PDF
    // is not held in memory whole.
    w.partFile->seek(0);
    QByteArray chunk;
    while (!(chunk = w.partFile->read(1 << 20)).isEmpty())
        w.file.device().write(chunk);
    commitFile(w.file, w.path);
}

void WriteReportPdf(const PreparedReport& report, const QString& path, ReportPdfFile& alsoOn)
{
    // The painter draws straight into its device, so such a report is drawn again for the second
    // file. On both routes alsoOn gets the pages only after path is committed, so a failure there
    // leaves alsoOn without them.
    if (!DrawsWithStandardFonts(report)) {
        WriteReportPdf(report, path);
        alsoOn.append(report);
        return;
    }
    const StandardFontPages pages(report);
    WholeFile file(path);
    openForWriting(file, path);
    StandardFontPdf pdf(file.device(), report.title);
    pdf.append(pages);
    (void)pdf.finish();
    commitFile(file, path);
    alsoOn.append(pages);
}

void WriteReportPdf(const PreparedReport& report, const QString& path)
{
    WholeFile file(path);
    openForWriting(file, path);
    PdfPart pdf(file.device(), report.title, DrawsWithStandardFonts(report));
    pdf.append(report, path);
    pdf.finish(path);
    commitFile(file, path);
}

void PrintReportPages(const PreparedReport& report, QPrinter& printer)
{
    // Coordinates then count from the paper's corner and not from the printable area. This and the
    // layout are set before begin, which opens the first page.
    printer.setFullPage(true);
    printer.setPageLayout(ReportPageLayout(report));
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

// The previous printer is read before it is replaced, so scopes can nest as long as they end in
// reverse order. The printer given must outlive the scope.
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
