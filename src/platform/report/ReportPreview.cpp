/*
 * Shows a prepared report in a dialog, one page at a time, and prints or saves all of it. Each
 * change of page or zoom ends in showPage, which sets the label and buttons and renders the
 * current page again. The current page is counted from 1 and is 0 for a report without pages,
 * while the renderer counts from 0. Printing and saving work from the report itself, so the zoom
 * and the page on screen do not affect them.
 */
#include "platform/report/ReportPreview.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

namespace zelva {

namespace {

QToolButton* button(QWidget* parent, const char* name, const QString& text, const QString& hint)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setToolTip(hint);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

// The third entry is 100, the starting value of m_zoom; the constructor selects it by index 2, so
// the two must change together.
constexpr int kZooms[] = {50, 75, 100, 125, 150, 200};

}  // namespace

// The widgets have the dialog as parent, and Qt deletes them with it. The report is moved into
// m_pages, so the body reads m_pages and not the emptied parameter.
TQRPreview::TQRPreview(PreparedReport pages, QWidget* parent)
    : QDialog(parent),
      B_Primeira(button(this, "B_Primeira", QStringLiteral("|<"), QStringLiteral("Primeira página"))),
      B_Anterior(button(this, "B_Anterior", QStringLiteral("<"), QStringLiteral("Página anterior"))),
      B_Proxima(button(this, "B_Proxima", QStringLiteral(">"), QStringLiteral("Próxima página"))),
      B_Ultima(button(this, "B_Ultima", QStringLiteral(">|"), QStringLiteral("Última página"))),
      L_Pagina(new QLabel(this)),
      CB_Zoom(new QComboBox(this)),
      B_Imprime(button(this, "B_Imprime", QStringLiteral("&Imprime"), QStringLiteral("Imprimir o relatório"))),
      B_SalvaPdf(button(this, "B_SalvaPdf", QStringLiteral("Salvar &PDF"), QStringLiteral("Salvar o relatório em PDF"))),
      B_Fecha(button(this, "B_Fecha", QStringLiteral("&Fechar"), QStringLiteral("Fechar a janela"))),
      ScrollArea(new QScrollArea(this)),
      L_Imagem(new QLabel(this)),
      m_pages(std::move(pages))
{
    setObjectName(QStringLiteral("QRPreview"));
    setWindowTitle(m_pages.title.isEmpty() ? QStringLiteral("Visualização") : QStringLiteral("Visualização - ") + m_pages.title);
    resize(900, 760);
    L_Pagina->setObjectName(QStringLiteral("L_Pagina"));
    CB_Zoom->setObjectName(QStringLiteral("CB_Zoom"));
    for (int zoom : kZooms)
        CB_Zoom->addItem(QString::number(zoom) + QLatin1Char('%'), zoom);
    CB_Zoom->setCurrentIndex(2);
    ScrollArea->setObjectName(QStringLiteral("ScrollArea"));
    L_Imagem->setObjectName(QStringLiteral("L_Imagem"));
    L_Imagem->setAlignment(Qt::AlignCenter);
    ScrollArea->setWidget(L_Imagem);
    // The label grows to fill the area, which keeps a small page centred; a page larger than the
    // area gets scroll bars.
    ScrollArea->setWidgetResizable(true);
    ScrollArea->setBackgroundRole(QPalette::Dark);

    auto* tools = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(B_Primeira), static_cast<QWidget*>(B_Anterior), static_cast<QWidget*>(L_Pagina),
                       static_cast<QWidget*>(B_Proxima), static_cast<QWidget*>(B_Ultima), static_cast<QWidget*>(CB_Zoom)})
        tools->addWidget(w);
    tools->addStretch(1);
    tools->addWidget(B_Imprime);
    tools->addWidget(B_SalvaPdf);
    tools->addWidget(B_Fecha);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(ScrollArea, 1);

    ConnectHandler(B_Primeira, &QToolButton::clicked, this, &TQRPreview::B_PrimeiraClick);
    ConnectHandler(B_Anterior, &QToolButton::clicked, this, &TQRPreview::B_AnteriorClick);
    ConnectHandler(B_Proxima, &QToolButton::clicked, this, &TQRPreview::B_ProximaClick);
    ConnectHandler(B_Ultima, &QToolButton::clicked, this, &TQRPreview::B_UltimaClick);
    ConnectHandler(B_Imprime, &QToolButton::clicked, this, &TQRPreview::B_ImprimeClick);
    ConnectHandler(B_SalvaPdf, &QToolButton::clicked, this, &TQRPreview::B_SalvaPdfClick);
    ConnectHandler(B_Fecha, &QToolButton::clicked, this, [this] { accept(); });
    // Connected after the first index is set, so filling the list does not render a page. The
    // percentage comes from the item's data, not from its text.
    QObject::connect(CB_Zoom, &QComboBox::currentIndexChanged, this,
                     [this](int index) { SetZoom(CB_Zoom->itemData(index).toInt()); });

    // Draws the first page, once all the widgets that showPage touches are set up.
    GoToPage(1);
}

void TQRPreview::GoToPage(int page)
{
    // In a report of 5 pages, 9 becomes 5 and 0 becomes 1, so the previous and next handlers need
    // no checks of their own. The empty report is handled apart because std::clamp needs a low
    // bound no greater than the high one.
    m_current = PageCount() == 0 ? 0 : std::clamp(page, 1, PageCount());
    showPage();
}

// Values outside 10 to 400 are pulled to the nearer limit. The combo box is not moved, so a call
// from code can leave it showing another percentage.
void TQRPreview::SetZoom(int percent)
{
    m_zoom = std::clamp(percent, 10, 400);
    showPage();
}

void TQRPreview::showPage()
{
    L_Pagina->setText(QStringLiteral("Página ") + QString::number(m_current) + QStringLiteral(" de ")
                      + QString::number(PageCount()));
    // With no pages both numbers are 0, so all four buttons end up disabled.
    B_Primeira->setEnabled(m_current > 1);
    B_Anterior->setEnabled(m_current > 1);
    B_Proxima->setEnabled(m_current < PageCount());
    B_Ultima->setEnabled(m_current < PageCount());
    // Without this an empty report would show a blank sheet, as the renderer returns one for index
    // -1. At 150% a page is rendered at 96 * 150 / 100 = 144 dpi.
    if (m_current == 0) {
        L_Imagem->clear();
        return;
    }
    // Drawn at the zoom's own resolution, so text stays sharp.
    L_Imagem->setPixmap(QPixmap::fromImage(RenderReportPage(m_pages, m_current - 1, 96.0 * m_zoom / 100.0)));
}

// The printer is looked up at each click, so one installed after the dialog opened is used.
void TQRPreview::B_ImprimeClick() { CurrentReportPrinter().print(m_pages); }

void TQRPreview::B_SalvaPdfClick()
{
    const QString proposed = (m_pages.title.isEmpty() ? QStringLiteral("relatorio") : m_pages.title) + QStringLiteral(".pdf");
    // No path means no file was chosen, and nothing is written.
    if (const auto path = ChooseFileToSave(QStringLiteral("Salvar PDF"), proposed, QStringLiteral("PDF (*.pdf)"),
                                           QStringLiteral("pdf")))
        SalvaPdf(*path);
}

void TQRPreview::SalvaPdf(const QString& path) { WriteReportPdf(m_pages, path); }

}  // namespace zelva
