#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;
class QPrinter;

namespace zelva {

// One thing drawn on a page, in report units (96 to the inch) from the
// paper's top left corner. A prepared report is a list of these per page,
// so the same pages go to the viewer, the PDF and the printer.
struct ReportItem {
    enum Kind { Text, Line, Rectangle, Image };
    Kind kind = Text;
    QRectF rect;
    QString text;
    QFont font;
    int flags = 0;  // Qt::AlignmentFlag and Qt::TextFlag
    QColor color = Qt::black;
    QColor fill = Qt::transparent;
    double penWidth = 1;
    Qt::PenStyle penStyle = Qt::SolidLine;
    QImage image;
    bool sharp = false;  // an image drawn pixel for pixel, without smoothing
    QString element;  // the element's name
    QString band;     // the band's name
    double bandTop = 0;  // where that print of the band begins
};

struct ReportPage {
    std::vector<ReportItem> items;
    // The texts printed, top to bottom and left to right; of one band when
    // it is named.
    [[nodiscard]] QStringList Texts(const QString& band = QString()) const;
    // The text of the first item of an element, null when it did not print.
    [[nodiscard]] QString TextOf(const QString& element) const;
    [[nodiscard]] const ReportItem* Find(const QString& element) const;
    // Every item of an element (a detail element prints once per row).
    [[nodiscard]] std::vector<const ReportItem*> FindAll(const QString& element) const;
    // The bands in the order they printed, one entry per print.
    [[nodiscard]] QStringList Bands() const;
};

struct PreparedReport {
    QString title;
    double width = 0;  // report units
    double height = 0;
    bool landscape = false;
    QString printer;  // where it is to print; empty, the system's default
    std::vector<ReportPage> pages;
    [[nodiscard]] int PageCount() const { return int(pages.size()); }
};

// The paper of the report's pages, without margins.
[[nodiscard]] QPageLayout ReportPageLayout(const PreparedReport& report);
// Draws one page on a device whose resolution is dpi (dots per inch).
void PaintReportPage(QPainter& painter, const ReportPage& page, double dpi);
// One page as an image on white.
[[nodiscard]] QImage RenderReportPage(const PreparedReport& report, int pageIndex, double dpi = 96);
// All pages as a PDF; the file appears only when whole.
void WriteReportPdf(const PreparedReport& report, const QString& path);

class ReportPdfFile;
class StandardFontPages;
// All pages as a PDF, and after the pages already on alsoOn; each page is
// drawn once for both.
void WriteReportPdf(const PreparedReport& report, const QString& path, ReportPdfFile& alsoOn);

// One PDF of many reports, each report's pages written as it is added (each
// page in its report's size), so no report needs to be held until the end.
// The file appears only when committed; dropped before, nothing is left.
class ReportPdfFile {
public:
    explicit ReportPdfFile(const QString& path, const QString& title = QString());
    ~ReportPdfFile();
    ReportPdfFile(const ReportPdfFile&) = delete;
    ReportPdfFile& operator=(const ReportPdfFile&) = delete;

    void append(const PreparedReport& report);
    // Raises Exception when the file cannot be written whole.
    void commit();

private:
    friend void WriteReportPdf(const PreparedReport& report, const QString& path, ReportPdfFile& alsoOn);
    void append(const StandardFontPages& pages);

    struct Writer;
    std::unique_ptr<Writer> m_writer;
};
// All pages on a printer that is set up and ready.
void PrintReportPages(const PreparedReport& report, QPrinter& printer);

// Where Print sends the pages: the system's default printer, or what a test
// installs to look at them instead.
class ReportPrinter {
public:
    virtual ~ReportPrinter() = default;
    // On report.printer, or the default printer when it names none.
    virtual void print(const PreparedReport& report) = 0;
    // The printers installed, in the system's order.
    [[nodiscard]] virtual QStringList printers() const;
};

class ReportPrinterScope {
public:
    explicit ReportPrinterScope(ReportPrinter& printer);
    ~ReportPrinterScope();
    ReportPrinterScope(const ReportPrinterScope&) = delete;
    ReportPrinterScope& operator=(const ReportPrinterScope&) = delete;

private:
    ReportPrinter* m_previous;
};

[[nodiscard]] ReportPrinter& CurrentReportPrinter();

// The current printer, its list of printers asked once: for a job that
// looks for a printer on every page of a long run, where the system takes
// long to answer and no printer comes or goes that the job would use.
class ReportPrintersOnce final : public ReportPrinter {
public:
    ReportPrintersOnce() : m_printer(CurrentReportPrinter()) {}
    void print(const PreparedReport& report) override { m_printer.print(report); }
    [[nodiscard]] QStringList printers() const override;

private:
    ReportPrinter& m_printer;
    mutable std::optional<QStringList> m_printers;
};

}  // namespace zelva
