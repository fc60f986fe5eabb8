#pragma once

#include <QDialog>

#include "platform/report/ReportPages.h"

class QLabel;
class QScrollArea;
class QToolButton;
class QComboBox;

namespace zelva {

// The report layer's own viewer: the prepared pages one at a time, with
// page navigation, zoom, printing and saving as PDF. Shown modally through
// the dialogs service (objectName "QRPreview").
class TQRPreview : public QDialog {
    Q_OBJECT
public:
    explicit TQRPreview(PreparedReport pages, QWidget* parent = nullptr);

    [[nodiscard]] const PreparedReport& Pages() const { return m_pages; }
    [[nodiscard]] int PageCount() const { return m_pages.PageCount(); }
    // 1-based; 0 when the report has no page.
    [[nodiscard]] int CurrentPage() const { return m_current; }
    // Moves to the page, kept within the report.
    void GoToPage(int page);
    // The zoom in percent of the real size.
    void SetZoom(int percent);
    [[nodiscard]] int Zoom() const { return m_zoom; }

    QToolButton* B_Primeira;
    QToolButton* B_Anterior;
    QToolButton* B_Proxima;
    QToolButton* B_Ultima;
    QLabel* L_Pagina;  // "Página n de m"
    QComboBox* CB_Zoom;
    QToolButton* B_Imprime;
    QToolButton* B_SalvaPdf;
    QToolButton* B_Fecha;
    QScrollArea* ScrollArea;
    QLabel* L_Imagem;

    void B_PrimeiraClick() { GoToPage(1); }
    void B_AnteriorClick() { GoToPage(m_current - 1); }
    void B_ProximaClick() { GoToPage(m_current + 1); }
    void B_UltimaClick() { GoToPage(PageCount()); }
    // On the printer in charge.
    void B_ImprimeClick();
    // Asks for the file through the dialogs service, then SalvaPdf.
    void B_SalvaPdfClick();
    void SalvaPdf(const QString& path);

private:
    void showPage();
    PreparedReport m_pages;
    int m_current = 0;
    int m_zoom = 100;
};

}  // namespace zelva
