#pragma once

#include <functional>

#include <QScrollArea>

#include "platform/report/ReportPages.h"

class QLabel;

namespace zelva {

// How the viewer sizes a page: to the width of the view, whole in the view,
// or at a percentage of its real size.
enum TZoomSetting { zsWholePage, zsPageWidth, zsPercentage };

// The viewer control of the report layer: one prepared page at a time on
// the window's colour, with room around it, scrolled both ways. TF_Preview
// wraps it with its tool bar, page edit and zoom list.
class TReportViewer : public QScrollArea {
    Q_OBJECT
public:
    explicit TReportViewer(QWidget* parent = nullptr);

    // The pages to show, from the first; none shows an empty view.
    void SetPages(PreparedReport pages);
    [[nodiscard]] const PreparedReport& Pages() const { return m_pages; }
    [[nodiscard]] int PageCount() const { return m_pages.PageCount(); }

    // 1-based; 0 with no page.
    [[nodiscard]] int AbsolutePageNo() const { return m_page; }
    // A page outside the report goes to the nearest one.
    void GotoPage(int page);
    void FirstPage() { GotoPage(1); }
    void PriorPage() { GotoPage(m_page - 1); }
    void NextPage() { GotoPage(m_page + 1); }
    void LastPage() { GotoPage(PageCount()); }

    [[nodiscard]] TZoomSetting ZoomSetting() const { return m_zoomSetting; }
    void SetZoomSetting(TZoomSetting setting);
    // Setting a percentage makes the zoom setting zsPercentage.
    [[nodiscard]] int ZoomPercentage() const { return m_zoomPercentage; }
    void SetZoomPercentage(int percent);
    // Screen pixels per report unit, as the zoom gives it now.
    [[nodiscard]] double Scale() const;

    // Pixels around the page.
    int DeadSpace = 30;

    // "Página 2 de 5", or what the last action told.
    [[nodiscard]] const QString& Status() const { return m_status; }

    // The pages on the printer in charge.
    void Print();

    std::function<void()> OnPageChange;
    std::function<void()> OnStatusChange;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void render();
    void setStatus(const QString& status);
    [[nodiscard]] QString pageStatus() const;

    QLabel* m_image;
    PreparedReport m_pages;
    int m_page = 0;
    TZoomSetting m_zoomSetting = zsPageWidth;
    int m_zoomPercentage = 100;
    QString m_status;
};

}  // namespace zelva
