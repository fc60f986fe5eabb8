#include "platform/report/U_Preview.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "platform/report/Report.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/CapturaImpressora.h"

namespace zelva {
namespace {

// Three A4 pages, each with its number in a text.
PreparedReport tresPaginas()
{
    PreparedReport pages;
    pages.title = QStringLiteral("Teste");
    pages.width = 210 * kReportUnitsPerMm;
    pages.height = 297 * kReportUnitsPerMm;
    for (int i = 1; i <= 3; ++i) {
        ReportItem text;
        text.rect = QRectF(40, 40, 200, 20);
        text.text = QStringLiteral("Página ") + QString::number(i);
        text.font = ReportFont(10);
        ReportPage page;
        page.items.push_back(text);
        pages.pages.push_back(page);
    }
    return pages;
}

using zelva::test::CapturaImpressora;

class Visualizacao : public ::testing::Test {
protected:
    Visualizacao() : scope(responder) {}
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }

    // Shows the viewer on the pages, runs the check on it, closes it.
    void mostra(const std::function<void(TF_Preview&)>& check)
    {
        responder.expectForm(QStringLiteral("F_Preview"), [&](QDialog& form) {
            auto& viewer = dynamic_cast<TF_Preview&>(form);
            // A size of its own, so scrolling has room to work in.
            viewer.resize(900, 700);
            QTest::qWait(0);
            check(viewer);
            return mrOk;
        });
        TF_Preview viewer;
        viewer.Execute(tresPaginas());
    }

    static void tecla(TF_Preview& viewer, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        int code = key;
        viewer.NumEdit1KeyDown(code, modifiers);
        EXPECT_EQ(code, 0) << "the page edit keeps the key from the edit";
    }

    ScriptedResponder responder;
    DialogResponderScope scope;
};

// Opening shows the first page at page width; the buttons, the typed page
// and Ctrl+Home / Ctrl+End move between pages, kept within the report, and
// the edit always shows the page reached.
TEST_F(Visualizacao, NavigatesByButtonsTypedPageAndKeys)
{
    mostra([](TF_Preview& viewer) {
        EXPECT_TRUE(viewer.Executed);
        EXPECT_EQ(viewer.AdrockComboBox1->currentText(), QStringLiteral("Largura da Página"));
        EXPECT_EQ(viewer.ppViewer1->ZoomSetting(), zsPageWidth);
        struct Step {
            const char* action;
            int page;
        } const steps[] = {
            {"open", 1}, {"prior", 1}, {"next", 2}, {"last", 3}, {"next", 3}, {"first", 1},
            {"type 2", 2}, {"type 9", 3}, {"type 0", 1}, {"ctrl+end", 3}, {"ctrl+home", 1},
        };
        for (const Step& s : steps) {
            const QString a = QString::fromLatin1(s.action);
            if (a == QLatin1String("prior"))
                viewer.SpeedButton4->click();
            else if (a == QLatin1String("next"))
                viewer.SpeedButton5->click();
            else if (a == QLatin1String("last"))
                viewer.SpeedButton6->click();
            else if (a == QLatin1String("first"))
                viewer.SpeedButton3->click();
            else if (a.startsWith(QLatin1String("type "))) {
                viewer.NumEdit1->setText(a.mid(5));
                tecla(viewer, Qt::Key_Return);
            } else if (a == QLatin1String("ctrl+end"))
                tecla(viewer, Qt::Key_End, Qt::ControlModifier);
            else if (a == QLatin1String("ctrl+home"))
                tecla(viewer, Qt::Key_Home, Qt::ControlModifier);
            EXPECT_EQ(viewer.ppViewer1->AbsolutePageNo(), s.page) << s.action;
            EXPECT_EQ(viewer.NumEdit1->text(), QString::number(s.page)) << s.action;
            EXPECT_EQ(viewer.L_Status->text(), QStringLiteral("Página %1 de 3").arg(s.page)) << s.action;
        }
    });
}

// Page Down scrolls until the bottom, then turns to the next page at its
// top; at the bottom of the last page it stays. Page Up at the top of page
// 1 leaves page 1 scrolled to its bottom. Home and End without Ctrl scroll
// within the page.
TEST_F(Visualizacao, PageKeysReadOnFromOnePageToTheNext)
{
    mostra([](TF_Preview& viewer) {
        QScrollBar* bar = viewer.ppViewer1->verticalScrollBar();
        ASSERT_GT(bar->maximum(), 0) << "a page at page width is taller than the view";
        EXPECT_EQ(bar->value(), 0);
        tecla(viewer, Qt::Key_PageDown);
        EXPECT_EQ(bar->value(), 10 * bar->singleStep());
        EXPECT_EQ(viewer.ppViewer1->AbsolutePageNo(), 1);
        tecla(viewer, Qt::Key_End);
        EXPECT_EQ(bar->value(), bar->maximum());
        tecla(viewer, Qt::Key_PageDown);
        EXPECT_EQ(viewer.ppViewer1->AbsolutePageNo(), 2);
        EXPECT_EQ(bar->value(), 0);
        tecla(viewer, Qt::Key_PageUp);
        EXPECT_EQ(viewer.ppViewer1->AbsolutePageNo(), 1);
        EXPECT_EQ(bar->value(), bar->maximum());
        tecla(viewer, Qt::Key_Home);
        EXPECT_EQ(bar->value(), 0);
        tecla(viewer, Qt::Key_PageUp);
        EXPECT_EQ(viewer.ppViewer1->AbsolutePageNo(), 1);
        EXPECT_EQ(bar->value(), bar->maximum()) << "page 1 scrolled to its bottom";

        tecla(viewer, Qt::Key_End, Qt::ControlModifier);
        tecla(viewer, Qt::Key_End);
        tecla(viewer, Qt::Key_PageDown);
        EXPECT_EQ(viewer.ppViewer1->AbsolutePageNo(), 3);
        EXPECT_EQ(bar->value(), bar->maximum()) << "the last page's bottom stays";
        tecla(viewer, Qt::Key_Up);
        EXPECT_EQ(bar->value(), bar->maximum() - bar->singleStep());
        tecla(viewer, Qt::Key_Down);
        EXPECT_EQ(bar->value(), bar->maximum());
    });
}

// Each entry of the zoom list sets the viewer; "Tamanho Normal" and "100%"
// give the same view, page width fills the view's width.
TEST_F(Visualizacao, ZoomListSetsTheViewer)
{
    mostra([](TF_Preview& viewer) {
        const auto escolhe = [&](const char* caption) {
            viewer.AdrockComboBox1->setCurrentText(QString::fromUtf8(caption));
            viewer.AdrockComboBox1Change();
            return viewer.ppViewer1->Scale();
        };
        const double largura = escolhe("Largura da Página");
        const double room = viewer.ppViewer1->viewport()->width() - 2 * viewer.ppViewer1->DeadSpace;
        EXPECT_NEAR(largura * viewer.Pages().width, room, 1.0);
        EXPECT_LT(escolhe("Página Inteira"), largura);
        EXPECT_EQ(viewer.ppViewer1->ZoomSetting(), zsWholePage);
        struct Case {
            const char* caption;
            double scale;
        } const cases[] = {{"Tamanho Normal", 1.0}, {"100%", 1.0}, {"10%", 0.1}, {"25%", 0.25},
                           {"50%", 0.5}, {"75%", 0.75}, {"150%", 1.5}};
        for (const Case& c : cases) {
            EXPECT_DOUBLE_EQ(escolhe(c.caption), c.scale) << c.caption;
            EXPECT_EQ(viewer.ppViewer1->ZoomSetting(), zsPercentage) << c.caption;
        }
        EXPECT_EQ(viewer.focusWidget(), viewer.NumEdit1) << "the zoom gives the focus back to the page edit";
    });
}

// Printing goes to the printer in charge; saving asks for the file and
// writes the PDF, a cancelled choice writes nothing.
TEST_F(Visualizacao, PrintsAndSavesAsPdf)
{
    CapturaImpressora printer;
    const ReportPrinterScope printing(printer);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("visto.pdf"));
    responder.expectForm(QStringLiteral("F_Preview"), [&](QDialog& form) {
        auto& viewer = dynamic_cast<TF_Preview&>(form);
        viewer.Imprime1->trigger();
        viewer.B_SalvaPdf->click();
        viewer.B_SalvaPdf->click();
        return mrOk;
    });
    responder.expectFileDialog(QStringLiteral("Teste.pdf"), path);
    responder.expectFileDialog(QStringLiteral("Teste.pdf"), std::nullopt);
    TF_Preview viewer;
    viewer.Execute(tresPaginas());
    ASSERT_EQ(printer.printed.size(), 1u);
    EXPECT_EQ(printer.printed[0].PageCount(), 3);
    EXPECT_TRUE(QFile::exists(path));
    for (const DialogRequest& request : responder.requests()) {
        if (request.kind == DialogRequest::FileChoice) {
            EXPECT_TRUE(request.save) << "the PDF is written: a save dialog";
        }
    }
}

// A report's own preview is this viewer, on the report's pages.
TEST_F(Visualizacao, TheReportLayerPreviewsThroughIt)
{
    TQuickRep report;
    report.ReportTitle = QStringLiteral("Só o título");
    report.AddBand(rbTitle, 30, QStringLiteral("Titulo")).Add<TQRLabel>(QStringLiteral("Texto")).Caption =
        QStringLiteral("Olá");
    responder.expectForm(QStringLiteral("F_Preview"), [](QDialog& form) {
        auto& viewer = dynamic_cast<TF_Preview&>(form);
        EXPECT_EQ(viewer.Pages().PageCount(), 1);
        EXPECT_EQ(viewer.Pages().pages[0].TextOf(QStringLiteral("Texto")), QStringLiteral("Olá"));
        EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Visualização - Só o título"));
        viewer.Sair1->trigger();
        return viewer.result();
    });
    report.Preview();
}

}  // namespace
}  // namespace zelva
