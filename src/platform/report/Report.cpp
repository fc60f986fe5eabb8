/*
 * Lays bands out as lists of draw items per page and hands the pages to the viewer, the printer or
 * the PDF writer. Prepare drives it: a layout object walks the bands, measures those to be
 * printed, breaks the page when the body would run into the footer, and has the elements append
 * their items. Height and placement measure text on the same device, which keeps a stretched text
 * inside its band. A context carries page number, row number and print time to the elements; a
 * second pass fills in the page count once the pages exist.
 */
#include "platform/report/Report.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QTextLayout>
#include <QWidget>

#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "platform/report/U_Preview.h"

namespace zelva {

namespace {

// Text is measured on a device of the report's own resolution, so that the
// layout does not depend on the screen the program runs on.
const QPaintDevice& measuringDevice()
{
    // Built once, on first use. 96 dots to the inch make 3779.5 to the metre, rounded to 3780
    // because QImage takes whole numbers.
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMeter = qRound(96 / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

double textWidth(const QFont& font, const QString& text)
{
    return QFontMetricsF(font, &measuringDevice()).horizontalAdvance(text);
}

double wrappedHeight(const QFont& font, double width, const QString& text)
{
    const QFontMetricsF metrics(font, &measuringDevice());
    // An empty text still takes the height of one line. For others the box is made far taller than
    // a text needs, so that the width alone decides the breaks.
    if (text.isEmpty())
        return metrics.height();
    return metrics.boundingRect(QRectF(0, 0, std::max(width, 1.0), 1e6), Qt::TextWordWrap, text).height();
}

int horizontalFlag(TAlignment alignment)
{
    switch (alignment) {
    case taRightJustify: return Qt::AlignRight;
    case taCenter: return Qt::AlignHCenter;
    case taLeftJustify: break;
    }
    return Qt::AlignLeft;
}

}  // namespace

QFont ReportFont(double pointSize, bool bold)
{
    QFont font(QString::fromLatin1(kReportFontFamily));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    // Steers the substitute Qt picks when the family is not installed.
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QStringList WrappedLines(const QFont& font, double width, const QString& text)
{
    // The layout only measures on the device; it draws nothing there.
    QTextLayout layout(text, font, const_cast<QPaintDevice*>(&measuringDevice()));
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Setting the width is what decides how much text the line takes, so it has to come before
        // textStart and textLength are read and before the next createLine.
        line.setLineWidth(std::max(width, 1.0));
        QString part = text.mid(line.textStart(), line.textLength());
        while (!part.isEmpty() && part.back().isSpace())
            part.chop(1);
        lines << part;
    }
    layout.endLayout();
    return lines;
}

// texts

int TQRCustomLabel::neededBottom(const TQRPrintContext& context) const
{
    // Without AutoStretch the text is not even composed here. With it, Top 2, Height 17 and a
    // wrapped text 40.2 high give 2 + 41 = 43; a short text keeps the 17.
    if (!AutoStretch)
        return Top + Height;
    return Top + std::max(Height, int(std::ceil(wrappedHeight(Font, Width, PrintText(context)))));
}

void TQRCustomLabel::place(const TQRPrintContext& context, QPointF origin, std::vector<ReportItem>& items) const
{
    ReportItem item;
    item.kind = ReportItem::Text;
    item.text = PrintText(context);
    item.font = Font;
    item.element = Name;
    const bool wraps = WordWrap || AutoStretch;
    QRectF rect(origin.x() + Left, origin.y() + Top, Width, Height);
    // The box shrinks or grows to the text around the edge that Alignment names. With Left 100,
    // Width 65 and a text 40 wide, right-justified runs from 125 to 165, centred from 112.5 to
    // 152.5, left-justified from 100 to 140. Wrapping texts keep their width, since the width is
    // what they wrap at.
    if (AutoSize && !wraps) {
        const double width = std::ceil(textWidth(Font, item.text));
        if (Alignment == taRightJustify)
            rect.setLeft(rect.right() - width);
        else if (Alignment == taCenter)
            rect = QRectF(rect.center().x() - width / 2, rect.top(), width, rect.height());
        else
            rect.setWidth(width);
    }
    if (Elide && !AutoSize && !wraps)
        item.text = QFontMetricsF(Font, &measuringDevice()).elidedText(item.text, Qt::ElideRight, Width);
    // The same measure as in neededBottom, on the same text, as eliding is ruled out for a
    // wrapping text. The box therefore ends where the band was told it would.
    if (AutoStretch)
        rect.setHeight(std::max(double(Height), std::ceil(wrappedHeight(Font, Width, item.text))));
    item.rect = rect;
    item.flags = horizontalFlag(Alignment) | Qt::AlignTop | (wraps ? int(Qt::TextWordWrap) : 0);
    // Measured on the report's own resolution, a text may come out a hair
    // wider on a finer device; a text sized to itself must not lose a letter.
    if (AutoSize && !wraps)
        item.flags |= Qt::TextDontClip;
    item.fill = Transparent ? QColor(Qt::transparent) : Color;
    items.push_back(std::move(item));
}

void TQRMemo::place(const TQRPrintContext& context, QPointF origin, std::vector<ReportItem>& items) const
{
    TQRCustomLabel::place(context, origin, items);
    // Relies on the base class having appended exactly one item, the last. Only the horizontal
    // bits are swapped; top alignment and word wrap stay.
    if (FullJustify)
        items.back().flags = (items.back().flags & ~int(Qt::AlignHorizontal_Mask)) | Qt::AlignJustify;
}

QString TQRDBText::PrintText(const TQRPrintContext&) const
{
    if (!DataSet)
        return QString();
    // Checked ahead of FieldByName so that the message names the field and says the query is
    // closed. An element with no query at all prints empty instead, without reaching OnPrint.
    if (!DataSet->Active())
        throw EDatabaseError(QStringLiteral("O campo ") + DataField + QStringLiteral(" do relatório não pode ser lido: a consulta está fechada"));
    TField& field = DataSet->FieldByName(DataField);
    QString value;
    if (field.IsNull())
        value = QString();
    else if (Mask.isEmpty())
        value = field.DisplayText();
    else if (field.DataType() == TFieldType::DateTime)
        value = FormatDateMask(field.AsDateTime(), Mask);
    else if (field.DataType() == TFieldType::Integer || field.DataType() == TFieldType::Float)
        value = FormatNumberMask(field.AsFloat(), Mask);
    else
        value = field.AsString();
    // Runs for null fields too, so a handler can supply a text for them. A stretching text is
    // composed once for the band's height and again for its placement, so a handler there runs
    // twice for one print and has to give the same answer both times.
    if (OnPrint)
        OnPrint(*this, value);
    return value;
}

QString TQRSysData::PrintText(const TQRPrintContext& context) const
{
    QString value;
    switch (Data) {
    case qrsDate: value = DateToStr(context.printTime); break;
    case qrsTime: value = FormatDateMask(context.printTime, QStringLiteral("hh:nn:ss")); break;
    case qrsDateTime: value = FormatDateMask(context.printTime, QStringLiteral("dd/mm/yyyy hh:nn:ss")); break;
    case qrsPageNumber: value = QString::number(context.pageNumber); break;
    case qrsDetailNo: value = QString::number(context.detailNo); break;
    case qrsReportTitle: value = context.report ? context.report->ReportTitle : QString(); break;
    case qrsPageOfCount:
        value = QString::number(context.pageNumber);
        // While the pages are laid out the count is 0 and the text is just "2"; countPages asks
        // again with the count set and gets "2 de 5".
        if (context.pageCount > 0)
            value += QStringLiteral(" de ") + QString::number(context.pageCount);
        break;
    }
    return Text + value;
}

// shapes and images

void TQRShape::place(const TQRPrintContext&, QPointF origin, std::vector<ReportItem>& items) const
{
    ReportItem item;
    item.element = Name;
    item.color = PenColor;
    item.penWidth = PenWidth;
    item.penStyle = PenStyle;
    const double x = origin.x() + Left;
    const double y = origin.y() + Top;
    switch (Shape) {
    case qrsHorLine:
        item.kind = ReportItem::Line;
        // Lines run through the middle of the element's box: at y 100 with Height 17, a horizontal
        // one lies at 108.5. The rect has no height, so its two ends are its corners.
        item.rect = QRectF(x, y + Height / 2.0, Width, 0);
        break;
    case qrsVertLine:
        item.kind = ReportItem::Line;
        item.rect = QRectF(x + Width / 2.0, y, 0, Height);
        break;
    case qrsRectangle:
        item.kind = ReportItem::Rectangle;
        item.rect = QRectF(x, y, Width, Height);
        item.fill = BrushColor;
        break;
    }
    items.push_back(std::move(item));
}

void TQRImage::place(const TQRPrintContext&, QPointF origin, std::vector<ReportItem>& items) const
{
    if (Picture.isNull())
        return;
    ReportItem item;
    item.kind = ReportItem::Image;
    item.element = Name;
    item.image = Picture;
    item.sharp = Sharp;
    QSizeF size(Width, Height);
    const QSizeF natural(Picture.width(), Picture.height());
    // A picture of 200 by 100 pixels in a box of 65 by 17 becomes 34 by 17 with its proportions
    // kept, and Center then moves it 15.5 to the right. Without Stretch a pixel counts as one unit
    // and width and height are each capped at the box.
    if (Stretch)
        size = natural.scaled(size, Proportional ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio);
    else
        size = natural.boundedTo(size);
    QPointF at(origin.x() + Left, origin.y() + Top);
    if (Center)
        at += QPointF((Width - size.width()) / 2, (Height - size.height()) / 2);
    item.rect = QRectF(at, size);
    items.push_back(std::move(item));
}

// bands

TQRBand::TQRBand(TQuickRep& report, TQRBandType type, int height, QString name)
    : Name(std::move(name)), BandType(type), Height(height), m_report(report)
{
}

TQRBand::~TQRBand() = default;

int TQRBand::Width() const { return m_report.BandWidth(); }

void TQRBand::adopt(std::unique_ptr<TQRPrintable> element)
{
    // Parent dereferences this pointer, so it is set before the element can be reached through the
    // band.
    element->m_band = this;
    m_elements.push_back(std::move(element));
}

// An element the band does not hold is ignored. After a removal, references to the element, such
// as the one Add returned, are dangling.
void TQRBand::Remove(TQRPrintable& element)
{
    const auto it = std::find_if(m_elements.begin(), m_elements.end(),
                                 [&](const std::unique_ptr<TQRPrintable>& e) { return e.get() == &element; });
    if (it != m_elements.end())
        m_elements.erase(it);
}

void TQRBand::BringToFront(const TQRPrintable& element)
{
    const auto it = std::find_if(m_elements.begin(), m_elements.end(),
                                 [&](const std::unique_ptr<TQRPrintable>& e) { return e.get() == &element; });
    // Rotating moves the one element and keeps the order of the rest: B to front turns A B C D
    // into A C D B.
    if (it != m_elements.end())
        std::rotate(it, it + 1, m_elements.end());
}

void TQRBand::SendToBack(const TQRPrintable& element)
{
    const auto it = std::find_if(m_elements.begin(), m_elements.end(),
                                 [&](const std::unique_ptr<TQRPrintable>& e) { return e.get() == &element; });
    if (it != m_elements.end())
        std::rotate(m_elements.begin(), it, it + 1);
}

// Case is ignored and the first match wins. countPages finds its elements by this lookup, so two
// elements of one name in a band are not told apart there.
TQRPrintable* TQRBand::FindElement(const QString& name) const
{
    for (const auto& element : m_elements)
        if (element->Name.compare(name, Qt::CaseInsensitive) == 0)
            return element.get();
    return nullptr;
}

int TQRBand::RightmostEdge() const
{
    int right = 0;
    for (const auto& element : m_elements)
        right = std::max(right, element->Right());
    return right;
}

int TQRBand::PrintHeight(const TQRPrintContext& context) const
{
    int height = Height;
    // Disabled elements do not stretch the band, and Height is the least it takes. The result
    // depends on the current row and page through the context, so it is computed anew for each
    // print.
    for (const auto& element : m_elements)
        if (element->Enabled)
            height = std::max(height, element->neededBottom(context));
    return height;
}

// the report

namespace {

// Lays the bands out page after page: page header, the title on the first
// page, column header, then the body (group headers, details, group
// footers, summary) while it fits above the page footer.
class Layout {
public:
    Layout(TQuickRep& report, PreparedReport& out) : m_report(report), m_out(out)
    {
        m_context.report = &report;
        // Read once per preparation, so that every page carries the same time even when the layout
        // runs across a minute or midnight.
        m_context.printTime = report.Clock ? report.Clock() : Now();
        m_footerTop = report.PageHeight() - report.Page.BottomMargin * kReportUnitsPerMm;
        // Room for the footers is set aside once, by their design Height and before any
        // BeforePrint runs, so a footer skipped on some page still keeps its room. On upright A4
        // with a 10 mm margin and a footer of 40, the body ends at 1122.5 - 37.8 - 40 = 1044.7.
        for (TQRBand* band : bandsOf(rbPageFooter))
            if (band->Enabled)
                m_footerTop -= band->Height;
    }

    void run()
    {
        // The first page must exist before a band prints, since items go to the last page of the
        // list. Its header and title print before the rows are walked, so a field in them shows
        // the row the caller left current.
        startPage();
        TQuery* query = m_report.DataSet;
        if (!query) {
            m_context.detailNo = 1;
            for (TQRBand* band : bandsOf(rbDetail))
                printBody(*band);
        } else {
            rows(*query);
        }
        // Printed after rows has returned, with the cursor already back at the caller's row. A
        // query without rows still gets its summary.
        for (TQRBand* band : bandsOf(rbSummary))
            printBody(*band);
        endPage();
    }

private:
    std::vector<TQRBand*> bandsOf(TQRBandType type) const
    {
        std::vector<TQRBand*> bands;
        for (int i = 0; i < m_report.BandCount(); ++i)
            if (m_report.Bands(i).BandType == type)
                bands.push_back(&m_report.Bands(i));
        return bands;
    }

    void rows(TQuery& query)
    {
        // Opening comes before the cursor position is taken below. A query opened here stays open
        // afterwards.
        if (!query.Active())
            query.Open();
        // Back where the screen left it, whatever happens in between.
        struct Restore {
            TQuery& query;
            int recNo;
            ~Restore()
            {
                // Runs on exceptions as well. The checks cover an empty result and a query that
                // was closed or lost rows while the bands printed.
                if (query.Active() && recNo > 0 && recNo <= query.RecordCount())
                    query.SetRecNo(recNo);
            }
        } restore{query, query.RecNo()};

        std::vector<TQRGroup*> groups;
        std::vector<int> groupFields;
        for (TQRBand* band : bandsOf(rbGroupHeader)) {
            // The cast is unchecked: a group header band has to come from AddGroup, not from
            // AddBand with rbGroupHeader. The groups nest in the order they were added, outermost
            // first.
            auto* group = static_cast<TQRGroup*>(band);
            groups.push_back(group);
            // An empty Expression becomes -1, whose value is the same for each row: such a group
            // opens at the first row and closes at the last.
            groupFields.push_back(group->Expression.isEmpty() ? -1 : fieldIndex(query, group->Expression));
        }
        const auto groupValue = [&](std::size_t g, int row) {
            return groupFields[g] < 0 ? QString() : query.RowText(row, groupFields[g]);
        };

        std::size_t headersFrom = 0;
        const int count = query.RecordCount();
        query.First();
        for (int row = 0; row < count && !query.Eof(); ++row) {
            for (std::size_t g = headersFrom; g < groups.size(); ++g)
                printBody(*groups[g]);
            // Counted once per row, however many detail bands there are, and not reset by groups
            // or pages. Group headers print before this step and still see the previous row's
            // number, 0 at the first.
            ++m_context.detailNo;
            for (TQRBand* band : bandsOf(rbDetail))
                printBody(*band);
            // The groups that end with this row, while the row is current.
            std::size_t ending = groups.size();
            // Looks for the outermost group whose value changes at the next row; the groups inside
            // it end too, even if their own values stay equal. After the last row the outermost
            // group ends, and so all of them.
            for (std::size_t g = 0; g < groups.size(); ++g)
                if (row + 1 >= count || groupValue(g, row) != groupValue(g, row + 1)) {
                    ending = g;
                    break;
                }
            // Footers close from the inside out. With groups 0, 1 and 2 and a change in group 1,
            // the footers of 2 and 1 print now, and the headers of 1 and 2 before the next row;
            // group 0 stays open.
            for (std::size_t g = groups.size(); g > ending; --g)
                if (TQRBand* footer = groups[g - 1]->FooterBand)
                    printBody(*footer);
            headersFrom = ending;
            query.Next();
        }
    }

    static int fieldIndex(TQuery& query, const QString& name)
    {
        for (int i = 0; i < query.FieldCount(); ++i)
            if (query.Fields(i).FieldName().compare(name, Qt::CaseInsensitive) == 0)
                return i;
        // Raised before the first row prints, so a mistyped Expression stops the preparation
        // instead of printing one endless group.
        throw EDatabaseError(QStringLiteral("Campo ") + name + QStringLiteral(" não encontrado no relatório"));
    }

    ReportPage& page() { return m_out.pages.back(); }

    void startPage()
    {
        m_out.pages.emplace_back();
        ++m_context.pageNumber;
        // From here m_y moves down as bands print. The title sits between page header and column
        // header, on page 1 alone; group headers are not repeated on a new page.
        m_y = m_report.Page.TopMargin * kReportUnitsPerMm;
        m_bodyStarted = false;
        for (TQRBand* band : bandsOf(rbPageHeader))
            printFixed(*band);
        if (m_context.pageNumber == 1)
            for (TQRBand* band : bandsOf(rbTitle))
                printFixed(*band);
        for (TQRBand* band : bandsOf(rbColumnHeader))
            printFixed(*band);
    }

    void endPage()
    {
        // Footers start at the reserved line, not where the body stopped, so they stand at the
        // same height on a short last page.
        m_y = m_footerTop;
        for (TQRBand* band : bandsOf(rbPageFooter))
            if (band->Enabled)
                printFixed(*band);
    }

    // The page's frame: printed where it stands, with no page break.
    void printFixed(TQRBand& band)
    {
        if (!band.Enabled || !wanted(band))
            return;
        // Measured after BeforePrint has run, because the handler may change texts or enable
        // elements. The same order holds in printBody.
        const int height = band.PrintHeight(m_context);
        placeBand(band);
        m_y += height;
    }

    void printBody(TQRBand& band)
    {
        if (!band.Enabled || !wanted(band))
            return;
        const int height = band.PrintHeight(m_context);
        // A band taller than an empty page prints there all the same,
        // rather than break pages for ever.
        if (m_bodyStarted && (band.ForceNewPage || m_y + height > m_footerTop)) {
            // The footer has to print before startPage raises the page number and makes the new
            // page the current one.
            endPage();
            startPage();
        }
        placeBand(band);
        m_y += height;
        m_bodyStarted = true;
    }

    bool wanted(TQRBand& band)
    {
        bool print = true;
        if (band.BeforePrint)
            band.BeforePrint(band, print);
        return print;
    }

    void placeBand(const TQRBand& band)
    {
        const QPointF origin(m_report.Page.LeftMargin * kReportUnitsPerMm, m_y);
        auto& items = page().items;
        for (int i = 0; i < band.ElementCount(); ++i) {
            const TQRPrintable& element = band.Elements(i);
            if (!element.Enabled)
                continue;
            // An element may append no item, as an image without a picture does. Stamping from an
            // index rather than an iterator survives the list growing. Band name and top are what
            // countPages and ReportPage::Bands later go by.
            const std::size_t first = items.size();
            element.place(m_context, origin, items);
            for (std::size_t k = first; k < items.size(); ++k) {
                items[k].band = band.Name;
                items[k].bandTop = m_y;
            }
        }
    }

    TQuickRep& m_report;
    PreparedReport& m_out;
    TQRPrintContext m_context;
    // Top of the next band on the current page, in report units from the paper's top.
    double m_y = 0;
    // Lower limit of the body and top of the first page footer; fixed once the constructor is
    // done.
    double m_footerTop = 0;
    // False until a body band has printed on the current page; it keeps ForceNewPage and oversized
    // bands from leaving pages without a body.
    bool m_bodyStarted = false;
};

}  // namespace

TQuickRep::TQuickRep(QObject* owner) : QObject(owner) {}

TQuickRep::~TQuickRep() = default;

TQRBand& TQuickRep::AddBand(TQRBandType type, int height, const QString& name)
{
    // Bands are held by pointer, so the returned reference stays valid as more are added. The
    // order of adding is the printing order among bands of one kind.
    m_bands.push_back(std::make_unique<TQRBand>(*this, type, height, name));
    return *m_bands.back();
}

TQRGroup& TQuickRep::AddGroup(int height, const QString& name)
{
    auto group = std::make_unique<TQRGroup>(*this, height, name);
    TQRGroup& added = *group;
    m_bands.push_back(std::move(group));
    return added;
}

TQRBand* TQuickRep::FindBand(const QString& name) const
{
    for (const auto& band : m_bands)
        if (band->Name.compare(name, Qt::CaseInsensitive) == 0)
            return band.get();
    return nullptr;
}

double TQuickRep::PageWidth() const
{
    return (Page.Orientation == poPortrait ? Page.PaperWidth : Page.PaperLength) * kReportUnitsPerMm;
}

double TQuickRep::PageHeight() const
{
    return (Page.Orientation == poPortrait ? Page.PaperLength : Page.PaperWidth) * kReportUnitsPerMm;
}

int TQuickRep::BandWidth() const
{
    // Rounded down to whole units so that a band never crosses the right margin: upright A4 with
    // margins of 10 mm gives 190 mm, 718.1 units, hence 718.
    return int(std::floor(PageWidth() - (Page.LeftMargin + Page.RightMargin) * kReportUnitsPerMm));
}

PreparedReport TQuickRep::Prepare()
{
    PreparedReport out;
    // Title, size and printer are copied before BeforePrint runs, so a change the handler makes to
    // them does not show in these fields.
    out.title = ReportTitle;
    out.width = PageWidth();
    out.height = PageHeight();
    out.landscape = Page.Orientation == poLandscape;
    out.printer = PrinterName;
    bool printReport = true;
    if (BeforePrint)
        BeforePrint(*this, printReport);
    // The result then has a title and a size but no pages, and the query has not been touched by
    // the layout.
    if (!printReport)
        return out;
    Layout(*this, out).run();
    countPages(out);
    return out;
}

// The page counts of the report, now that its pages are known.
void TQuickRep::countPages(PreparedReport& out) const
{
    // Goes back from item to element by band and element name, so the names must lead to the
    // element that printed. Just the text is replaced; the box keeps the size it got for the page
    // number alone. Report, page number and count are what a qrsPageOfCount text needs, hence the
    // nearly empty context.
    TQRPrintContext context;
    context.report = this;
    context.pageCount = out.PageCount();
    for (int p = 0; p < out.PageCount(); ++p) {
        context.pageNumber = p + 1;
        for (ReportItem& item : out.pages[std::size_t(p)].items) {
            if (item.kind != ReportItem::Text)
                continue;
            const TQRBand* band = FindBand(item.band);
            const auto* data = band ? dynamic_cast<const TQRSysData*>(band->FindElement(item.element)) : nullptr;
            if (data && data->Data == qrsPageOfCount)
                item.text = data->PrintText(context);
        }
    }
}

void TQuickRep::Preview()
{
    // An owner that is not a widget, or none, gives the viewer no parent window.
    TF_Preview viewer(qobject_cast<QWidget*>(parent()));
    viewer.Execute(*this);
}

// Prepares afresh, as ExportToPdf does: the handlers run and the rows are read again at each call.
void TQuickRep::Print() { CurrentReportPrinter().print(Prepare()); }

void TQuickRep::ExportToPdf(const QString& path) { WriteReportPdf(Prepare(), path); }

}  // namespace zelva
