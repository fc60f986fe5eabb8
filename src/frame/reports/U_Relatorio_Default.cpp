/*
 * Sets up the shared report frame with this page's names and measures and loads the logo before
 * printing starts. QRShape1 and QRShape2 are further names for lines the base class holds.
 */
#include "frame/reports/U_Relatorio_Default.h"

#include "platform/report/U_Preview.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

TF_Relatorio_Default::TF_Relatorio_Default(QObject* owner)
    : TRelatorioPadrao(owner, {"F_Relatorio_Default", "QRShape1", "QRShape2", 4, false, 24, 7,
                               QStringLiteral("ZELVA - Sistemas Corporativos"), 0, 54}),
      QRShape1(m_titleLine),
      QRShape2(m_footerLine)
{
    BeforePrint = [this](TQuickRep& sender, bool& print) { F_Relatorio_DefaultBeforePrint(sender, print); };
}

void TF_Relatorio_Default::F_Relatorio_DefaultBeforePrint(TQuickRep&, bool&) { CarregaLogotipo(); }

}  // namespace zelva

// The page frame alone, the company's logo loaded, as the viewer shows it.
ZELVA_SCREEN(TF_Relatorio_Default, {.caption = "Visualização"}, [] {
    // The report ends with this lambda, so the viewer is built from the result of Prepare().
    zelva::TF_Relatorio_Default relatorio;
    return std::make_unique<zelva::TF_Preview>(relatorio.Prepare());
})
