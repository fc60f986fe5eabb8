/*
 * Sets up the shared report frame with this page's names and measures and loads the logo from two
 * hooks, one on the report and one on QRBand2. The shapes are references into the base class, not
 * new objects.
 */
#include "frame/reports/U_Relatorio_Default5.h"

#include "platform/report/U_Preview.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

// The base constructor must have created the footer frame, because m_footerFrame is dereferenced
// here.
TF_Relatorio_Default5::TF_Relatorio_Default5(QObject* owner)
    : TRelatorioPadrao(owner, {"F_Relatorio_Default5", "QRShape2", "QRShape1", 2, true, 26, 8,
                               QStringLiteral(" ZELVA - Sistemas Corporativos"), 2, 52}),
      QRShape2(m_titleLine),
      ShapeRodape(*m_footerFrame),
      QRShape1(m_footerLine)
{
    BeforePrint = [this](TQuickRep& sender, bool& print) { QuickRepBeforePrint(sender, print); };
    QRBand2.BeforePrint = [this](TQRBand& sender, bool& print) { QRBand2BeforePrint(sender, print); };
}

void TF_Relatorio_Default5::QuickRepBeforePrint(TQuickRep&, bool&) { CarregaLogotipo(); }

void TF_Relatorio_Default5::QRBand2BeforePrint(TQRBand&, bool&) { CarregaLogotipo(); }

}  // namespace zelva

// The page frame alone, the company's logo loaded, as the viewer shows it.
ZELVA_SCREEN(TF_Relatorio_Default5, {.caption = "Visualização"}, [] {
    zelva::TF_Relatorio_Default5 relatorio;
    return std::make_unique<zelva::TF_Preview>(relatorio.Prepare());
})
