/*
 * Reads prepared pages back by band or element name and turns a report's size into a page layout.
 * A page's items stay in drawing order: lookups by element walk them as they stand, while the text
 * list goes through a helper that sorts pointers into reading order. The pointers handed out lead
 * into the page's own item list and hold until that list changes.
 */
#include "platform/report/PreparedReport.h"

#include <algorithm>
#include <cmath>

#include <QPageSize>

namespace zelva {

namespace {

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

}  // namespace

QPageLayout ReportPageLayout(const PreparedReport& report)
{
    const double mmPerUnit = 25.4 / kReportUnitsPerInch;
    // The paper is given upright and the orientation turns it: a landscape A4 of 1122.5 by 793.7
    // units goes in as 210 by 297 mm. Passed as it lies, it would be turned twice.
    const double shortSide = std::min(report.width, report.height) * mmPerUnit;
    const double longSide = std::max(report.width, report.height) * mmPerUnit;
    return QPageLayout(QPageSize(QSizeF(shortSide, longSide), QPageSize::Millimeter),
                       report.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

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
        // Two rows of one detail band differ in bandTop and so make two entries. A print that left
        // no items has no entry.
        if (!last || last->band != item.band || last->bandTop != item.bandTop)
            bands << item.band;
        last = &item;
    }
    return bands;
}

}  // namespace zelva
