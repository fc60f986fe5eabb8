/*
 * Builds a small dialog with one memo from a declaration and closes it with mrOk or mrCancel; the
 * text stays in Memo1 for the caller to read.
 */
#include "purchasing/U_Consulta_Divergencia_Baixar.h"

#include <QMenu>

#include "frame/Recusa.h"
#include "frame/forms/FormRules.h"
#include "platform/forms/FormBuilder.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {
namespace {

using forms::Kind;

// clang-format off
const forms::FormDeclaration kConsultaDivergenciaBaixar{
    .name = "F_Consulta_Divergencia_Baixar",
    .caption = "Informe uma Justificativa...",
    .controls = {{.name = "Memo1", .kind = Kind::Memo, .row = 0, .maxLength = 250}},
};
// clang-format on

}  // namespace

TF_Consulta_Divergencia_Baixar::TF_Consulta_Divergencia_Baixar(QWidget* parent) : TFilter(parent)
{
    // Build ties the declared control to the Memo1 member, so it must run before anything uses
    // that pointer.
    forms::FormBuilder(kConsultaDivergenciaBaixar).Build(*this, {ZELVA_MEMBER(Memo1)});
    Memo1->MaxLength = 250;
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Cancela1 = criaItemMenu(PopupMenu1, this, "Cancela1", QStringLiteral("&Cancela"), QKeySequence(Qt::Key_Escape));
    // The menu item carries the Esc shortcut and runs the same handler as the cancel button, so
    // both ways out give mrCancel.
    ConnectHandler(Cancela1, &QAction::triggered, this, [this] { B_CancelaClick(); });
    setDesignSize(QSize(420, 200));
}

void TF_Consulta_Divergencia_Baixar::B_OKClick()
{
    // The text is tested untrimmed: a single space counts as a justification.
    if (Memo1->toPlainText().isEmpty())
        Recusa(QStringLiteral("Justificativa inválida !"), mtError, Memo1);
    SetModalResult(mrOk);
}

void TF_Consulta_Divergencia_Baixar::B_CancelaClick() { SetModalResult(mrCancel); }

}  // namespace zelva

ZELVA_SCREEN(TF_Consulta_Divergencia_Baixar,
             {.caption = "Informe uma Justificativa...",
              .openedBy = "Baixar Divergências do detalhe da nota de entrada (TF_NotasEntradaDetalhe)"},
             [] { return std::make_unique<zelva::TF_Consulta_Divergencia_Baixar>(); })
