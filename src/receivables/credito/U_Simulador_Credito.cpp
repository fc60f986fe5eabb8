#include "receivables/credito/U_Simulador_Credito.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "frame/DatabaseRoutines.h"
#include "platform/core/DisplayFormat.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

TF_Simulador_Credito::TF_Simulador_Credito(QWidget* parent)
    : TFilter(parent), edtValor(new QLineEdit(this)), lblDataBase(new QLabel(this))
{
    setObjectName(QStringLiteral("F_Simulador_Credito"));
    setWindowTitle(QStringLiteral("Simulador de Crédito"));
    edtValor->setObjectName(QStringLiteral("edtValor"));
    edtValor->setAlignment(Qt::AlignRight);
    edtValor->setMaximumWidth(140);
    lblDataBase->setObjectName(QStringLiteral("lblDataBase"));
    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Valor"), edtValor);
    campos->addRow(QStringLiteral("Data Base"), lblDataBase);
    static_cast<QVBoxLayout*>(layout())->addLayout(campos);
    static_cast<QVBoxLayout*>(layout())->addStretch(1);
    setDesignSize(QSize(320, 130));
}

void TF_Simulador_Credito::FormShow()
{
    edtValor->setText(FormatNumberMask(valor, QStringLiteral("#,##0.00")));
    lblDataBase->setText(DateToStr(PegaDataServidor()));
}

// A value that is no number keeps the dialog open, so nothing is taken by
// a guess.
void TF_Simulador_Credito::B_OKClick()
{
    const std::optional<QString> numero = PlainNumberText(edtValor->text());
    if (!numero) {
        MessageDlg(QStringLiteral("Valor inválido: \"") + edtValor->text() + u'"', mtError, {mbOK});
        edtValor->setFocus();
        return;
    }
    valor = numero->toDouble();
    SetModalResult(mrOk);
}

}  // namespace zelva

ZELVA_SCREEN(TF_Simulador_Credito,
             {.caption = "Simulador de Crédito", .openedBy = "o botão \"Simulador\" da solicitação de crédito do cliente"},
             [] {
                 auto simulador = std::make_unique<zelva::TF_Simulador_Credito>();
                 simulador->valor = 80000;
                 simulador->FormShow();
                 return simulador;
             })
