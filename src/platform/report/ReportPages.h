#pragma once

#include <memory>
#include <optional>

#include <QString>
#include <QStringList>

#include "platform/report/PreparedReport.h"

class QPainter;
class QPrinter;

namespace zelva {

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
