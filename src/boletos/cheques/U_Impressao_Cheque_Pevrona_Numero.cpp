/*
 * Builds a small dialog that asks for one copy number in a spin box held between 1 and 999999 and
 * starting at 1. OK closes it with mrOk, after which the caller reads the number through Copia().
 */
#include "boletos/cheques/U_Impressao_Cheque_Pevrona_Numero.h"

#include <QFormLayout>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/ui/ScreenRegistry.h"

namespace zelva {

TF_Impressao_Cheque_Pevrona_Numero::TF_Impressao_Cheque_Pevrona_Numero(QWidget* parent)
    : TFilter(parent), E_Copia(new QSpinBox(this))
{
    setObjectName(QStringLiteral("F_Impressao_Cheque_Pevrona_Numero"));
    setWindowTitle(QStringLiteral("Informe o número da cópia cheque..."));
    E_Copia->setObjectName(QStringLiteral("E_Copia"));
    E_Copia->setRange(1, 999999);
    E_Copia->setValue(1);
    auto* campos = new QFormLayout;
    campos->setContentsMargins(8, 8, 8, 8);
    campos->addRow(QStringLiteral("Cópia"), E_Copia);
    // The cast is unchecked: TFilter's constructor must already have installed a QVBoxLayout, to
    // which the form row is appended.
    static_cast<QVBoxLayout*>(layout())->addLayout(campos);
}

void TF_Impressao_Cheque_Pevrona_Numero::B_OKClick() { SetModalResult(mrOk); }

int TF_Impressao_Cheque_Pevrona_Numero::Copia() const { return E_Copia->value(); }

}  // namespace zelva

ZELVA_SCREEN(TF_Impressao_Cheque_Pevrona_Numero,
             {.caption = "Informe o número da cópia cheque...", .openedBy = "TF_Impressao_Cheque_Pevrona, botão Cópia"},
             [] { return std::make_unique<zelva::TF_Impressao_Cheque_Pevrona_Numero>(); })
