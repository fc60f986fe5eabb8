/*
 * Puts the demo list and its editor in the state the companion dialogs expect, then gives two of
 * those dialogs the input a user's action would supply. The constructor runs first, since both
 * prepara overloads read the datasets behind it.
 */
#include "payables/CompanheirosDemonstracao.h"

#include <QLabel>
#include <QLineEdit>

#include "payables/U_GerarParcelasContasPagar.h"
#include "payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "platform/core/DateTime.h"
#include "platform/core/DisplayFormat.h"
#include "platform/ui/DataValueEdits.h"
#include "platform/ui/DateEdit.h"

namespace zelva {

TituloCompanheirosDemonstracao::TituloCompanheirosDemonstracao() : ListaTitulosDemonstracao(2020)
{
    // Cleared before FormShow, so that the show already finds it false.
    editor().AtivaOuDesativa = false;
    editor().FormShow();
}

void TituloCompanheirosDemonstracao::prepara(TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada& form)
{
    // Without a note row the form still opens, on note 505.
    form.AbreNota(editor().Q_NotaEntrada.IsEmpty()
                      ? QVariant(505)
                      : editor().Q_NotaEntrada.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value());
}

void TituloCompanheirosDemonstracao::prepara(TF_GerarParcelasContasPagar& form)
{
    form.Edit1->setText(QStringLiteral("3"));
    form.Label7->setText(FormatNumberMask(lista().Q_TituloPagar.FieldByName(QStringLiteral("VALOR")).AsCurrency(),
                                          QStringLiteral("##,###,##0.00")));
    // An empty due date leaves the generator's own date alone.
    if (const auto vencimento = editor().DBDateEdit2->Value())
        form.cxDateEdit1->SetValue(vencimento);
    form.DefinePrazo(TF_GerarParcelasContasPagar::ProjecaoDias);
}

}  // namespace zelva
