/*
 * Builds the two default report pages and compares them with tables written by hand: the geometry
 * of their band elements, their named shapes and their footers. Each test constructs its own pair
 * of pages, so no state passes from one test to the next. A row names its page by object name or
 * picks it through a small function; the checks then go through the shared base type where both
 * pages have the member, and through the concrete types where they differ.
 */
#include "frame/reports/U_Relatorio_Default.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "frame/reports/U_Relatorio_Default5.h"

namespace zelva {
namespace {

// main path

// Where each element of the two default pages sits: its band, its place in
// the band's order (the order they print in, so the footer frame lies under
// the footer texts) and its geometry.
TEST(RelatorioDefault, ElementsOfBothPages)
{
    // The numbers fit together. In the header the line at top 58 with height 4 ends at 62, inside
    // a band 64 high; in the later page's footer the frame runs from 3 to 25, inside a band of 26.
    // The texts end at 716 or before, within the lines' width of 718.
    struct Element {
        const char* page;
        const char* band;
        int index;
        const char* name;
        int left, top, width, height;
    } elements[] = {
        {"F_Relatorio_Default", "QRBand2", 0, "QRImage1", 0, 4, 150, 52},
        {"F_Relatorio_Default", "QRBand2", 1, "QRLabel1", 200, 20, 516, 26},
        {"F_Relatorio_Default", "QRBand2", 2, "QRShape1", 0, 58, 718, 4},
        {"F_Relatorio_Default", "QRBand4", 0, "QRShape2", 0, 0, 718, 4},
        {"F_Relatorio_Default", "QRBand4", 1, "QRLabel4", 0, 7, 200, 14},
        {"F_Relatorio_Default", "QRBand4", 2, "QRLabel5", 420, 7, 44, 14},
        {"F_Relatorio_Default", "QRBand4", 3, "QRSysData1", 466, 7, 110, 14},
        {"F_Relatorio_Default", "QRBand4", 4, "QRLabel6", 620, 7, 40, 14},
        {"F_Relatorio_Default", "QRBand4", 5, "QRSysData2", 662, 7, 54, 14},
        {"F_Relatorio_Default5", "QRBand2", 0, "QRImage1", 0, 4, 150, 52},
        {"F_Relatorio_Default5", "QRBand2", 1, "QRLabel1", 200, 20, 516, 26},
        {"F_Relatorio_Default5", "QRBand2", 2, "QRShape2", 0, 58, 718, 4},
        {"F_Relatorio_Default5", "QRBand4", 0, "ShapeRodape", 0, 3, 718, 22},
        {"F_Relatorio_Default5", "QRBand4", 1, "QRShape1", 0, 0, 718, 2},
        {"F_Relatorio_Default5", "QRBand4", 2, "QRLabel4", 2, 8, 200, 14},
        {"F_Relatorio_Default5", "QRBand4", 3, "QRLabel5", 420, 8, 44, 14},
        {"F_Relatorio_Default5", "QRBand4", 4, "QRSysData1", 466, 8, 110, 14},
        {"F_Relatorio_Default5", "QRBand4", 5, "QRLabel6", 620, 8, 40, 14},
        {"F_Relatorio_Default5", "QRBand4", 6, "QRSysData2", 662, 8, 52, 14},
    };
    TF_Relatorio_Default page;
    TF_Relatorio_Default5 page5;
    for (const Element& e : elements) {
        const std::string name = std::string(e.page) + ", " + e.name;
        // Any name other than the first page's falls to page5, which is why the next check
        // compares the object name and stops the test if the row was given the wrong page.
        const TRelatorioPadrao& rep = page.objectName() == QLatin1String(e.page)
                                          ? static_cast<const TRelatorioPadrao&>(page)
                                          : static_cast<const TRelatorioPadrao&>(page5);
        ASSERT_EQ(rep.objectName(), QLatin1String(e.page)) << name;
        const TQRBand& band = QLatin1String(e.band) == QLatin1String("QRBand2") ? rep.QRBand2 : rep.QRBand4;
        // An assertion rather than an expectation: the index is used on the next line, so a band
        // with too few elements has to end the test here.
        ASSERT_LT(e.index, band.ElementCount()) << name;
        const TQRPrintable& element = band.Elements(e.index);
        EXPECT_EQ(element.Name, QLatin1String(e.name)) << name;
        EXPECT_EQ(element.Left, e.left) << name;
        EXPECT_EQ(element.Top, e.top) << name;
        EXPECT_EQ(element.Width, e.width) << name;
        EXPECT_EQ(element.Height, e.height) << name;
    }
    // The table proves that the listed elements exist; these counts prove that the footers hold
    // nothing more, indexes 0 to 5 on the first page and 0 to 6 on the later one.
    EXPECT_EQ(page.QRBand4.ElementCount(), 6);
    EXPECT_EQ(page5.QRBand4.ElementCount(), 7) << "the footer frame is the later page's own";
}

// The named members are the elements of those names, and the shapes draw
// what each page draws there.
TEST(RelatorioDefault, ShapesByName)
{
    // The pages use QRShape1 and QRShape2 the other way round: the header line is QRShape1 on the
    // first page and QRShape2 on the later one. Hence a function per row picks the member from the
    // right type. Its written return type matters, since a deduced one would be a value, not a
    // reference to the page's own shape.
    struct Shape {
        const char* page;
        const char* name;
        std::function<TQRShape&(TF_Relatorio_Default&, TF_Relatorio_Default5&)> member;
        const char* band;
        TQRShapeType type;
    } shapes[] = {
        {"F_Relatorio_Default", "QRShape1", [](auto& p, auto&) -> TQRShape& { return p.QRShape1; }, "QRBand2", qrsHorLine},
        {"F_Relatorio_Default", "QRShape2", [](auto& p, auto&) -> TQRShape& { return p.QRShape2; }, "QRBand4", qrsHorLine},
        {"F_Relatorio_Default5", "QRShape2", [](auto&, auto& p) -> TQRShape& { return p.QRShape2; }, "QRBand2", qrsHorLine},
        {"F_Relatorio_Default5", "ShapeRodape", [](auto&, auto& p) -> TQRShape& { return p.ShapeRodape; }, "QRBand4",
         qrsRectangle},
        {"F_Relatorio_Default5", "QRShape1", [](auto&, auto& p) -> TQRShape& { return p.QRShape1; }, "QRBand4", qrsHorLine},
    };
    TF_Relatorio_Default page;
    TF_Relatorio_Default5 page5;
    for (const Shape& s : shapes) {
        const std::string name = std::string(s.page) + ", " + s.name;
        TQRShape& shape = s.member(page, page5);
        EXPECT_EQ(shape.Name, QLatin1String(s.name)) << name;
        EXPECT_EQ(shape.Parent().Name, QLatin1String(s.band)) << name;
        EXPECT_EQ(shape.Shape, s.type) << name;
    }
    EXPECT_EQ(page5.ShapeRodape.PenColor, QColor(150, 150, 150));
    EXPECT_EQ(page5.ShapeRodape.BrushColor, QColor(242, 242, 242));
}

TEST(RelatorioDefault, FooterOfEachPage)
{
    struct Footer {
        const char* page;
        std::function<TRelatorioPadrao&(TF_Relatorio_Default&, TF_Relatorio_Default5&)> pick;
        const char* system;
        int height;
    } footers[] = {
        {"F_Relatorio_Default", [](auto& p, auto&) -> TRelatorioPadrao& { return p; }, "ZELVA - Sistemas Corporativos", 24},
        {"F_Relatorio_Default5", [](auto&, auto& p) -> TRelatorioPadrao& { return p; }, " ZELVA - Sistemas Corporativos",
         26},
    };
    TF_Relatorio_Default page;
    TF_Relatorio_Default5 page5;
    for (const Footer& f : footers) {
        TRelatorioPadrao& rep = f.pick(page, page5);
        EXPECT_EQ(rep.objectName(), QLatin1String(f.page));
        EXPECT_EQ(rep.QRLabel4.Caption, QString::fromUtf8(f.system)) << f.page;
        EXPECT_EQ(rep.QRBand4.Height, f.height) << f.page;
        EXPECT_EQ(rep.QRBand2.Height, 64) << f.page;
        // Addresses are compared, not texts: Rodape must hand out this page's own label and page
        // number field, so that a change made through them reaches the page itself.
        const RodapeRelatorio rodape = rep.Rodape();
        EXPECT_EQ(rodape.emissao, &rep.QRLabel5) << f.page;
        EXPECT_EQ(rodape.numeroPagina, &rep.QRSysData2) << f.page;
    }
}

}  // namespace
}  // namespace zelva
