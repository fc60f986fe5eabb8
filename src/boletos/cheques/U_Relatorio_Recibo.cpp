#include "boletos/cheques/U_Relatorio_Recibo.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QToolButton>

#include "boletos/cheques/U_Recibo_Cheque.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

TF_Relatorio_Recibo::TF_Relatorio_Recibo(std::vector<int> movimentos, int conta, QWidget* parent)
    : TF_Print_Form(parent), m_movimentos(std::move(movimentos)), m_conta(conta)
{
    setObjectName(QStringLiteral("F_Relatorio_Recibo"));
    setWindowTitle(QStringLiteral("Impressão de Recibos"));
    FormCreate();
}

void TF_Relatorio_Recibo::FormShow()
{
    TF_Print_Form::FormShow();
    B_Visualiza->setEnabled(true);
    B_Imprime->setEnabled(true);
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
