/*
 * Shows two tick boxes and turns the preview and print buttons into one OK result plus the
 * vVisualiza flag. Both buttons end in confirma, which alone sets that result, so the rule that at
 * least one box is ticked sits in one place.
 */
#include "edoc/common/U_eDoc_Impressao_Comprovantes.h"

#include "platform/core/Errors.h"
#include "platform/forms/FormBuilder.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {
namespace {

using forms::Kind;

// clang-format off
const forms::FormDeclaration kImpressaoComprovantes{
    .name = "F_eDoc_Impressao_Comprovantes",
    .caption = "Impressão Comprovantes",
    .controls = {
        {.name = "cbxComprovanteEntrega", .kind = Kind::CheckBox, .row = 0, .caption = "Comprovante de Entrega"},
        {.name = "cbxRelacaoCanhotos", .kind = Kind::CheckBox, .row = 1, .caption = "Relação de Canhotos"}}};
// clang-format on

}  // namespace

TF_eDoc_Impressao_Comprovantes::TF_eDoc_Impressao_Comprovantes(QWidget* parent) : TF_Print_Form5(parent)
{
    // Build has to come first: the two pointers have no value until it ties them to the declared
    // controls, and the lines below use them.
    forms::FormBuilder(kImpressaoComprovantes)
        .Build(*this, {ZELVA_MEMBER(cbxComprovanteEntrega), ZELVA_MEMBER(cbxRelacaoCanhotos)});
    cbxComprovanteEntrega->setChecked(true);
    cbxRelacaoCanhotos->setChecked(true);
}

void TF_eDoc_Impressao_Comprovantes::FormShow()
{
    // Closed any other way than by the two buttons, the dialog is cancelled
    // and nothing prints.
    TF_Print_Form5::FormShow();
    vVisualiza = false;
}

void TF_eDoc_Impressao_Comprovantes::B_VisualizaClick(QObject* Sender)
{
    // The inherited handler runs before confirma, so the flag and the result set there are the
    // last word.
    TF_Print_Form5::B_VisualizaClick(Sender);
    confirma(true);
}

void TF_eDoc_Impressao_Comprovantes::B_ImprimeClick(QObject*) { confirma(false); }

void TF_eDoc_Impressao_Comprovantes::confirma(bool visualiza)
{
    if (!cbxComprovanteEntrega->isChecked() && !cbxRelacaoCanhotos->isChecked()) {
        MessageDlg(QStringLiteral("Não foi selecionado uma opção para impressão!"), mtWarning, {mbOK});
        // Has to leave the method here; going on would set OK with nothing chosen to print.
        Abort();
    }
    // Stored before the result, so the flag is ready when the caller sees OK.
    vVisualiza = visualiza;
    SetModalResult(mrOk);
}

}  // namespace zelva

ZELVA_SCREEN(TF_eDoc_Impressao_Comprovantes,
             {.caption = "Impressão Comprovantes",
              .openedBy = "os gerenciadores de documentos eletrônicos, botão Comprovantes (notas selecionadas)"},
             [] { return std::make_unique<zelva::TF_eDoc_Impressao_Comprovantes>(); })
