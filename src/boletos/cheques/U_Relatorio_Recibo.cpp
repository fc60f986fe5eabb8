/*
 * Shows how many receipts the chosen cheques give and a picture of the first, then previews or
 * prints them. FormShow prepares the receipts just for the count and the sample and keeps none of
 * them; both buttons go through executa, which hands the same movements and account to
 * ImprimeRecibosCheque.
 */
#include "boletos/cheques/U_Relatorio_Recibo.h"

#include <algorithm>
#include <cmath>

#include <QBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QToolButton>

#include "boletos/cheques/U_Recibo_Cheque.h"
#include "platform/report/ReportPages.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

// The receipt's band (505 of the page's 96-per-inch rows) below the top
// margin, drawn at this resolution: one receipt, as the payee will sign it.
constexpr double kDpiAmostra = 72;
constexpr double kAlturaRecibo = 10 / 25.4 * 96 + 505;

}  // namespace

TF_Relatorio_Recibo::TF_Relatorio_Recibo(std::vector<int> movimentos, int conta, QWidget* parent)
    : TF_Print_Form(parent), ImagemRecibo(new QLabel(this)), LbRecibos(new QLabel(this)),
      m_movimentos(std::move(movimentos)), m_conta(conta)
{
    setObjectName(QStringLiteral("F_Relatorio_Recibo"));
    setWindowTitle(QStringLiteral("Impressão de Recibos"));
    ImagemRecibo->setObjectName(QStringLiteral("ImagemRecibo"));
    ImagemRecibo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LbRecibos->setObjectName(QStringLiteral("LbRecibos"));
    LbRecibos->setContentsMargins(8, 6, 8, 2);
    // The cast gives null when the form's layout is not a box; the labels then stay children of
    // the form, placed by no layout.
    if (auto* corpo = qobject_cast<QBoxLayout*>(layout())) {
        corpo->addWidget(LbRecibos);
        corpo->addWidget(ImagemRecibo, 1);
    }
    setDesignSize(QSize(640, 520));
    FormCreate();
}

// What the buttons will print, shown before either is pressed.
void TF_Relatorio_Recibo::FormShow()
{
    TF_Print_Form::FormShow();
    B_Visualiza->setEnabled(true);
    B_Imprime->setEnabled(true);
    const PreparedReport paginas = PreparaRecibosCheque(m_movimentos, m_conta);
    int recibos = 0;
    // Counts captions rather than pages, so the figure holds when a page carries more than one
    // receipt; each match adds true as 1.
    for (const ReportPage& p : paginas.pages)
        for (const ReportItem& i : p.items)
            recibos += i.element == u"QRLabel1";  // "R E C I B O", once a receipt
    LbRecibos->setText(recibos == 0   ? QStringLiteral("Nenhum recibo para os cheques selecionados.")
                       : recibos == 1 ? QStringLiteral("1 recibo; o primeiro:")
                                      : QStringLiteral("%1 recibos; o primeiro:").arg(recibos));
    // Page 0 can be rendered only if there is one. Clearing removes the picture an earlier showing
    // may have left.
    if (paginas.pages.empty()) {
        ImagemRecibo->clear();
        return;
    }
    const QImage pagina = RenderReportPage(paginas, 0, kDpiAmostra);
    // 10 mm are 37.8 rows at 96 per inch, plus 505 makes 542.8; at 72 per inch that is 407.1,
    // rounded up to 408 so the last row is not cut. The page height caps it, since copying past an
    // image's edge adds blank rows.
    const int altura = std::min(pagina.height(), int(std::ceil(kAlturaRecibo * kDpiAmostra / 96)));
    ImagemRecibo->setPixmap(QPixmap::fromImage(pagina.copy(0, 0, pagina.width(), altura)));
}

void TF_Relatorio_Recibo::B_VisualizaClick(QObject*) { executa(true); }
void TF_Relatorio_Recibo::B_ImprimeClick(QObject*) { executa(false); }

void TF_Relatorio_Recibo::executa(bool visualiza)
{
    if (visualiza) {
        ImprimeRecibosCheque(m_movimentos, m_conta, true, this);
        return;
    }
    QPrinter impressora(QPrinter::HighResolution);
    // The dialog writes the user's choices into impressora, which is why that same printer is
    // passed on to the printing call.
    QPrintDialog dialogo(&impressora, this);
    dialogo.setObjectName(QStringLiteral("PrintDialog1"));
    if (ShowModal(dialogo) != mrOk)
        return;
    impressora.setDocName(QStringLiteral("Recibos de cheques"));
    ImprimeRecibosCheque(m_movimentos, m_conta, false, this, &impressora);
}

}  // namespace zelva

// The receipts of the demo's cheques of Safra 0091010.
ZELVA_SCREEN(TF_Relatorio_Recibo, {.caption = "Impressão de Recibos", .openedBy = "TF_Impressao_Cheque_Pevrona, botão Recibo"},
             [] { return std::make_unique<zelva::TF_Relatorio_Recibo>(std::vector<int>{9101, 9102, 9103}, 9101); })
