#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

#include "platform/core/DateTime.h"
#include "platform/core/DisplayFormat.h"
#include "platform/report/ReportPages.h"
#include "platform/ui/Alignment.h"

class QWidget;

namespace zelva {

class TQuery;
class TQuickRep;
class TQRBand;

// Banded reports: a report holds bands, a band holds printable elements, and
// preparing the report lays the bands out on pages, the detail band once per
// row of the report's query. Positions and sizes are in report units, the
// screen pixels of the designer (96 to the inch), so that a layout written
// for the screen prints at the same proportions; page margins are in
// millimetres.

// The family every text of the reports is printed in unless the report says
// otherwise; installed with the program, so a PDF looks the same everywhere.
inline constexpr const char* kReportFontFamily = "DejaVu Sans";
[[nodiscard]] QFont ReportFont(double pointSize = 8, bool bold = false);

// The lines a word-wrapping text of the font and width breaks into, measured
// as the reports measure their texts, each without its trailing blanks.
[[nodiscard]] QStringList WrappedLines(const QFont& font, double width, const QString& text);

// Report units per millimetre.
inline constexpr double kReportUnitsPerMm = 96.0 / 25.4;

enum TQRBandType { rbTitle, rbPageHeader, rbColumnHeader, rbGroupHeader, rbDetail, rbGroupFooter, rbSummary, rbPageFooter };

// qrsPageOfCount prints the page number with the number of pages the
// report came to ("2 de 5"), known once every page is laid out.
enum TQRSysDataType { qrsDate, qrsTime, qrsDateTime, qrsPageNumber, qrsDetailNo, qrsReportTitle, qrsPageOfCount };

enum TQRShapeType { qrsRectangle, qrsHorLine, qrsVertLine };

enum TPrinterOrientation { poPortrait, poLandscape };

// What the elements see while a page is laid out.
struct TQRPrintContext {
    const TQuickRep* report = nullptr;
    int pageNumber = 0;  // 1-based
    int detailNo = 0;    // detail bands printed so far, this one included
    int pageCount = 0;   // 0 while the pages are being laid out
    TDateTime printTime = 0;
};

// Anything placed on a band.
class TQRPrintable {
public:
    virtual ~TQRPrintable() = default;
    TQRPrintable(const TQRPrintable&) = delete;
    TQRPrintable& operator=(const TQRPrintable&) = delete;

    QString Name;
    int Left = 0;
    int Top = 0;
    int Width = 65;
    int Height = 17;
    bool Enabled = true;  // a disabled element prints nothing
    int Tag = 0;

    [[nodiscard]] TQRBand& Parent() const { return *m_band; }
    [[nodiscard]] int Right() const { return Left + Width; }

    // For the layout: the band's bottom this element needs (a stretching
    // text may need more than its Height), and its items on the page at the
    // band's origin.
    [[nodiscard]] virtual int neededBottom(const TQRPrintContext& context) const { return Top + Height; }
    virtual void place(const TQRPrintContext& context, QPointF origin, std::vector<ReportItem>& items) const = 0;

protected:
    TQRPrintable() = default;

private:
    friend class TQRBand;
    TQRBand* m_band = nullptr;
};

// What the three kinds of text share.
class TQRCustomLabel : public TQRPrintable {
public:
    TAlignment Alignment = taLeftJustify;
    // Width follows the text; a right-justified text keeps its right edge,
    // a centred one its centre.
    bool AutoSize = true;
    // The text wraps at the element's width and the band grows to hold it.
    bool AutoStretch = false;
    bool WordWrap = false;
    // A text of a fixed width that does not fit ends in "…" instead of being
    // cut through a letter at the element's edge.
    bool Elide = false;
    bool Transparent = true;
    QColor Color = Qt::white;
    QFont Font = ReportFont();

    // The text as it prints now.
    [[nodiscard]] virtual QString PrintText(const TQRPrintContext& context) const = 0;

    [[nodiscard]] int neededBottom(const TQRPrintContext& context) const override;
    void place(const TQRPrintContext& context, QPointF origin, std::vector<ReportItem>& items) const override;
};

class TQRLabel : public TQRCustomLabel {
public:
    QString Caption;
    [[nodiscard]] QString PrintText(const TQRPrintContext&) const override { return Caption; }
};

// A field of a query at the row being printed.
class TQRDBText : public TQRCustomLabel {
public:
    TQuery* DataSet = nullptr;
    QString DataField;
    // Empty: the field's display text, as the screens show it (24.018,95);
    // else FormatNumberMask or FormatDateMask by the field's kind. A null
    // field prints empty.
    QString Mask;
    // Last word on the text of each print.
    std::function<void(const TQRDBText& sender, QString& value)> OnPrint;

    // A closed query or a missing field raises EDatabaseError.
    [[nodiscard]] QString PrintText(const TQRPrintContext& context) const override;
};

// Lines of text in a fixed box, one after the other, wrapped at the box's
// width; what does not fit the box is not printed.
class TQRMemo : public TQRCustomLabel {
public:
    TQRMemo() { AutoSize = false; WordWrap = true; }
    QStringList Lines;
    // Each wrapped line but the last of a paragraph spans the box's width.
    bool FullJustify = false;
    [[nodiscard]] QString PrintText(const TQRPrintContext&) const override { return Lines.join(u'\n'); }
    void place(const TQRPrintContext& context, QPointF origin, std::vector<ReportItem>& items) const override;
};

// Facts of the printing: date, time, page number, detail number, title.
class TQRSysData : public TQRCustomLabel {
public:
    TQRSysDataType Data = qrsDate;
    QString Text;  // printed before the value
    [[nodiscard]] QString PrintText(const TQRPrintContext& context) const override;
};

class TQRShape : public TQRPrintable {
public:
    TQRShapeType Shape = qrsRectangle;
    double PenWidth = 1;
    QColor PenColor = Qt::black;
    Qt::PenStyle PenStyle = Qt::SolidLine;
    QColor BrushColor = Qt::transparent;
    void place(const TQRPrintContext& context, QPointF origin, std::vector<ReportItem>& items) const override;
};

class TQRImage : public TQRPrintable {
public:
    QImage Picture;
    bool Stretch = true;  // fill the element, keeping the proportions
    // With Stretch, false fills the element whatever the picture's
    // proportions.
    bool Proportional = true;
    bool Center = true;
    // Each pixel prints as a crisp square, never smoothed into its
    // neighbours: a bar code keeps the widths of its bars at any scale.
    bool Sharp = false;
    void place(const TQRPrintContext& context, QPointF origin, std::vector<ReportItem>& items) const override;
};

// One band: its kind, height and elements. The report owns its bands, the
// band its elements.
class TQRBand {
public:
    TQRBand(TQuickRep& report, TQRBandType type, int height, QString name);
    virtual ~TQRBand();
    TQRBand(const TQRBand&) = delete;
    TQRBand& operator=(const TQRBand&) = delete;

    QString Name;
    TQRBandType BandType;
    int Height;
    bool Enabled = true;
    // Starts a new page before it prints, unless the page has no body yet.
    bool ForceNewPage = false;
    // Runs before each print of the band; PrintBand false skips it.
    std::function<void(TQRBand& sender, bool& PrintBand)> BeforePrint;

    [[nodiscard]] TQuickRep& Report() const { return m_report; }
    // The band spans the page between the margins.
    [[nodiscard]] int Width() const;

    template <class T>
    T& Add(const QString& name)
    {
        auto element = std::make_unique<T>();
        T& added = *element;
        added.Name = name;
        adopt(std::move(element));
        return added;
    }
    // Frees the element.
    void Remove(TQRPrintable& element);
    // Elements print in the order the band holds them, later over earlier:
    // to front prints the element last, to back first.
    void BringToFront(const TQRPrintable& element);
    void SendToBack(const TQRPrintable& element);
    [[nodiscard]] int ElementCount() const { return int(m_elements.size()); }
    [[nodiscard]] TQRPrintable& Elements(int index) const { return *m_elements.at(std::size_t(index)); }
    [[nodiscard]] TQRPrintable* FindElement(const QString& name) const;
    // The right edge of the rightmost element; 0 with none.
    [[nodiscard]] int RightmostEdge() const;

    // The band's height for the row being printed.
    [[nodiscard]] int PrintHeight(const TQRPrintContext& context) const;

private:
    void adopt(std::unique_ptr<TQRPrintable> element);
    TQuickRep& m_report;
    std::vector<std::unique_ptr<TQRPrintable>> m_elements;
};

// A group header: printed when Expression (a field of the report's query)
// changes, with its footer band printed after the last row of each group.
class TQRGroup : public TQRBand {
public:
    TQRGroup(TQuickRep& report, int height, QString name) : TQRBand(report, rbGroupHeader, height, std::move(name)) {}
    QString Expression;
    TQRBand* FooterBand = nullptr;  // a band of kind rbGroupFooter, or none
};

struct TQRPage {
    TPrinterOrientation Orientation = poPortrait;
    // A4 unless a report says otherwise.
    double PaperWidth = 210;  // millimetres, portrait
    double PaperLength = 297;
    double LeftMargin = 10;
    double RightMargin = 10;
    double TopMargin = 10;
    double BottomMargin = 10;
};

// Prints the report on the printer in charge (see ReportOutput.h).
class TQuickRep : public QObject {
    Q_OBJECT
public:
    explicit TQuickRep(QObject* owner = nullptr);
    ~TQuickRep() override;

    TQRPage Page;
    QString ReportTitle;
    // The printer Print sends the pages to; empty, the system's default.
    QString PrinterName;
    // Its rows feed the detail band; the caller opens it (a closed one is
    // opened). With none, the detail band prints once.
    TQuery* DataSet = nullptr;
    // Runs at the start of every preparation; PrintReport false prints nothing.
    std::function<void(TQuickRep& sender, bool& PrintReport)> BeforePrint;
    // The emission time printed by the date and time elements; the
    // computer's clock unless set.
    std::function<TDateTime()> Clock;

    TQRBand& AddBand(TQRBandType type, int height, const QString& name);
    TQRGroup& AddGroup(int height, const QString& name);
    [[nodiscard]] int BandCount() const { return int(m_bands.size()); }
    [[nodiscard]] TQRBand& Bands(int index) const { return *m_bands.at(std::size_t(index)); }
    [[nodiscard]] TQRBand* FindBand(const QString& name) const;

    // The page in report units, as the orientation turns it.
    [[nodiscard]] double PageWidth() const;
    [[nodiscard]] double PageHeight() const;
    [[nodiscard]] int BandWidth() const;

    // Lays the report out; the query's cursor is back where it was after.
    [[nodiscard]] PreparedReport Prepare();
    // The viewer TF_Preview, modal through the dialogs service.
    void Preview();
    // Straight to the printer in charge.
    void Print();
    // The pages as a PDF file, written whole or not at all.
    void ExportToPdf(const QString& path);

private:
    void countPages(PreparedReport& out) const;
    std::vector<std::unique_ptr<TQRBand>> m_bands;
};

}  // namespace zelva
