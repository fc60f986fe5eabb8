/*
 * Shows a small dialog asking for an invoice number and passes the confirmation on to the base
 * filter only when the number agrees with the expected one. The controls come from a declaration
 * that the constructor hands to the form builder. The caller must set v_numero_nota before the
 * user confirms, because it starts at 0 and the confirm handler compares the typed text with it.
 */
#include "logistics/printed/U_eDocValidaNumeroNota.h"

#include <QGroupBox>

#include "logistics/printed/NumeroNota.h"
#include "platform/forms/FormBuilder.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

using forms::Kind;

// clang-format off
const forms::FormDeclaration kValidaNumeroNota{
    .name = "F_eDocValidaNumeroNota",
    .caption = "Formulário de Confirmação",
    .controls = {
        {.name = "GroupBox1", .kind = Kind::GroupBox, .row = 0, .caption = "Informe o Número da Nota"},
        {.name = "Edit1", .parent = "GroupBox1", .row = 0, .caption = "Número", .width = 120, .alignRight = true}}};
// clang-format on

}  // namespace

TF_eDocValidaNumeroNota::TF_eDocValidaNumeroNota(QWidget* parent) : TFilter5(parent)
{
    forms::FormBuilder(kValidaNumeroNota).Build(*this, {ZELVA_MEMBER(GroupBox1), ZELVA_MEMBER(Edit1)});
    setDesignSize(QSize(300, 140));
}

void TF_eDocValidaNumeroNota::SpeedButton2Click()
{
    // Text of blanks only counts as missing, so the comparison below does not have to deal with
    // it.
    if (Edit1->text().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("É necessário informar o número da Nota!"), mtError, {mbOK});
        Edit1->setFocus();
        return;
    }
    // A value here is the message to show, and nullopt means the numbers agree.
    if (const std::optional<QString> divergencia = formularios::DivergenciaNumeroNota(Edit1->text(), v_numero_nota)) {
        MessageDlg(*divergencia, mtError, {mbOK});
        Edit1->setFocus();
        return;
    }
    // Reached only after both checks pass, so a refused number never gets to the base class's
    // handling.
    TFilter5::SpeedButton2Click();
}

}  // namespace zelva

// As the managers ask before printing the demo's first invoice.
ZELVA_SCREEN(TF_eDocValidaNumeroNota,
             {.caption = "Formulário de Confirmação",
              .openedBy = "os gerenciadores de documentos eletrônicos, antes de imprimir notas em formulário contínuo"},
             [] {
                 auto dialogo = std::make_unique<zelva::TF_eDocValidaNumeroNota>();
                 dialogo->v_numero_nota = 4711;
                 return dialogo;
             })
