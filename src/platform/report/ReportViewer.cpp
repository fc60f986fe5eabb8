/*
 * Shows one page of a PreparedReport at a time as an image in a scroll area. Navigation goes
 * through GotoPage, which limits the page number, redraws and reports changes through the
 * callbacks. Zoom changes, and resizing in the modes that fit the view, go straight to render,
 * which takes its size from Scale.
 */
#include "platform/report/ReportViewer.h"

#include <algorithm>

#include <QLabel>
#include <QPixmap>
#include <QResizeEvent>
#include <QScrollBar>

namespace zelva {

namespace {

// Report units are screen pixels at 96 to the inch.
constexpr double kUnitsPerInch = 96.0;

}  // namespace

TReportViewer::TReportViewer(QWidget* parent) : QScrollArea(parent), m_image(new QLabel(this))
{
    m_image->setObjectName(QStringLiteral("Pagina"));
    m_image->setAlignment(Qt::AlignCenter);
    setWidget(m_image);
    setWidgetResizable(false);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setBackgroundRole(QPalette::Window);
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
}

void TReportViewer::SetPages(PreparedReport pages)
{
    m_pages = std::move(pages);
    // Forgetting the old page makes GotoPage see a move, so OnPageChange fires even when page 1
    // was already showing; with no pages it stays silent.
    m_page = 0;
    GotoPage(1);
}

void TReportViewer::GotoPage(int page)
{
    // The empty case is kept apart because clamp needs an upper limit not below 1.
    const int wanted = PageCount() == 0 ? 0 : std::clamp(page, 1, PageCount());
    const bool moved = wanted != m_page;
    m_page = wanted;
    render();
    setStatus(pageStatus());
    if (moved && OnPageChange)
        OnPageChange();
}

void TReportViewer::SetZoomSetting(TZoomSetting setting)
{
    m_zoomSetting = setting;
    render();
}

void TReportViewer::SetZoomPercentage(int percent)
{
    m_zoomPercentage = std::clamp(percent, 10, 400);
    m_zoomSetting = zsPercentage;
    render();
}

// The lower limits prevent division by zero and a scale of zero or less in a tiny view. A viewport
// 860 wide with DeadSpace 30 leaves 800, so a page 800 wide gets scale 1.
double TReportViewer::Scale() const
{
    const double width = std::max(1.0, m_pages.width);
    const double height = std::max(1.0, m_pages.height);
    const QSize room = viewport()->size() - QSize(2 * DeadSpace, 2 * DeadSpace);
    switch (m_zoomSetting) {
    case zsPageWidth: return std::max(0.05, room.width() / width);
    case zsWholePage: return std::max(0.05, std::min(room.width() / width, room.height() / height));
    case zsPercentage: break;
    }
    return m_zoomPercentage / 100.0;
}

void TReportViewer::Print() { CurrentReportPrinter().print(m_pages); }

void TReportViewer::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    if (m_zoomSetting != zsPercentage)
        render();
}

// Drawn at the zoom's own resolution, so the text stays sharp at any size.
void TReportViewer::render()
{
    if (m_page == 0) {
        m_image->clear();
        m_image->resize(viewport()->size());
        return;
    }
    const double scale = Scale();
    const qreal ratio = devicePixelRatioF();
    // Scale 1.5 on a screen with ratio 2 renders at 288 per inch; the ratio is divided out again
    // for the label's size.
    QImage page = RenderReportPage(m_pages, m_page - 1, kUnitsPerInch * scale * ratio);
    page.setDevicePixelRatio(ratio);
    m_image->setPixmap(QPixmap::fromImage(page));
    const QSize shown = (QSizeF(page.size()) / ratio).toSize();
    m_image->resize(shown + QSize(2 * DeadSpace, 2 * DeadSpace));
}

QString TReportViewer::pageStatus() const
{
    return QStringLiteral("Página ") + QString::number(m_page) + QStringLiteral(" de ") + QString::number(PageCount());
}

void TReportViewer::setStatus(const QString& status)
{
    if (status == m_status)
        return;
    m_status = status;
    if (OnStatusChange)
        OnStatusChange();
}

}  // namespace zelva
