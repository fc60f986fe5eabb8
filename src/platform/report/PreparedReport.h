#pragma once

// A report prepared for its pages: what each page draws, in report units,
// which the viewer, the printer and both PDF writers (ReportPages.h,
// StandardFontPdf.h) take alike.
#include <vector>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace zelva {

// Report units to the inch, as the screen's pixels.
inline constexpr double kReportUnitsPerInch = 96.0;

// One thing drawn on a page, in report units from the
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
    QString element;     // the element's name
    QString band;        // the band's name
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

}  // namespace zelva
