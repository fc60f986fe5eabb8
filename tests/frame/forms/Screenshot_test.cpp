/*
 * Shows real forms through ShowModal while a host::FormGrabber is installed as the dialog
 * responder, so the grabber receives each shown dialog, writes it as a PNG and dismisses it. The
 * tests then read the file back with QImage and compare the form's object name with the one the
 * grabber recorded. Forms that read data need a TDatabase named Data_Base with the test connection
 * set as its handle before they are built. The responder scope surrounds just the showing, and the
 * checks come after it has ended.
 */
#include "host/Screenshot.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QVBoxLayout>
#include <QTemporaryDir>

#include "SampleForms.h"
#include "frame/forms/C_Filter5.h"
#include "frame/forms/C_Form5.h"
#include "frame/forms/C_Print_Form.h"
#include "frame/forms/FormBase.h"
#include "platform/database/Database.h"
#include "platform/ui/ScreenRegistry.h"
#include "support/TestDatabase.h"

namespace zelva {
namespace {

// The host's screenshot job renders the first form an export shows; the
// base forms and an editor on them render the same way.
TEST(Screenshot, BaseFormsRenderToPng)
{
    test::TestDatabase tdb{QString::fromLatin1(test::kAmostraSchema)};
    TDatabase database{QStringLiteral("Data_Base")};
    database.SetHandle(&tdb.connection());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // With the variable set, the pictures go to that directory and outlast the test; otherwise
    // they go to the temporary one, which QTemporaryDir deletes when the test ends.
    const QString keep = qEnvironmentVariable("ZELVA_FORMS_PNG_DIR");

    test::TF_Unidade browse;
    // Shown without ShowModal and before any grabber exists, so the browse form is not the one
    // taken; the picture is of the editor it opens over Q_Unidade.
    browse.show();
    TF_Single_Form5 single;
    TFilter5 filter;
    TF_Print_Form print;
    struct Case {
        const char* file;
        std::function<void()> show;
        const char* formName;
    } cases[] = {
        {"unidade_detalhe.png", [&] { browse.F_Unidade_Detalhe->AlteraRegistro(browse.Q_Unidade); }, "F_Unidade_Detalhe"},
        {"single_form5.png", [&] { ShowModal(single); }, "F_Single_Form5"},
        {"filter5.png", [&] { ShowModal(filter); }, "Filter5"},
        {"print_form.png", [&] { ShowModal(print); }, "F_Print_Form"},
    };
    for (const Case& c : cases) {
        const QString png = (keep.isEmpty() ? dir.path() : keep) + QLatin1Char('/') + QString::fromLatin1(c.file);
        // One grabber per case, because saved() and formName() are read as the result of a single
        // showing.
        host::FormGrabber grabber(png);
        {
            const DialogResponderScope scope(grabber);
            c.show();
        }
        EXPECT_TRUE(grabber.saved()) << c.file;
        EXPECT_EQ(grabber.formName(), QString::fromLatin1(c.formName)) << c.file;
        const QImage image(png);
        EXPECT_FALSE(image.isNull()) << c.file;
        EXPECT_GT(image.height(), 37) << c.file << ": more than the tool bar";
    }
}

// A form as an export hands it over, its rows not yet loaded: its show
// handler loads them (and here opens a dialog of its own and takes its
// size), and the picture is of the form as shown.
class TF_CarregaAoMostrar : public TForm {
public:
    TF_CarregaAoMostrar()
    {
        setObjectName(QStringLiteral("F_CarregaAoMostrar"));
        // linhas is declared further down but already exists here: default member initialisers run
        // before the constructor's body.
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(linhas);
    }
    void FormShow() override
    {
        QDialog aviso;
        aviso.setObjectName(QStringLiteral("F_Aviso"));
        // Runs while the outer ShowModal is still inside its show handler. The grabber must answer
        // this inner dialog with mrCancel and still take the outer form.
        respostaAviso = ShowModal(aviso);
        linhas->setText(QStringLiteral("3 títulos pendentes"));
        setDesignSize(QSize(640, 360));
    }
    QLabel* linhas = new QLabel(this);
    TModalResult respostaAviso = mrNone;
};

TEST(Screenshot, TheFormIsTakenAsShownAfterItsShowHandler)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("tela.png"));
    host::FormGrabber grabber(png);
    TF_CarregaAoMostrar form;
    {
        const DialogResponderScope scope(grabber);
        EXPECT_EQ(ShowModal(form), mrCancel);
    }
    EXPECT_EQ(grabber.formName(), QStringLiteral("F_CarregaAoMostrar"));
    EXPECT_EQ(form.respostaAviso, mrCancel) << "the dialog its showing opens is answered, not taken";
    EXPECT_EQ(form.linhas->text(), QStringLiteral("3 títulos pendentes"));
    EXPECT_EQ(QImage(png).size(), QSize(640, 360)) << "the size its show handler gave it";
    EXPECT_FALSE(form.isVisible());
}

// The list screens, their filters and the re-authentication, as the host's
// screenshot renders them from their registrations, over the demo's rows.
TEST(Screenshot, BrowseFormsAndTheirDialogsRenderFromTheRegistry)
{
    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    database.SetHandle(&tdb.connection());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString keep = qEnvironmentVariable("ZELVA_FORMS_PNG_DIR");
    struct Case {
        const char* screen;
        const char* formName;
        int minHeight;
    } cases[] = {
        {"TF_EntryGrid2", "F_DemonstracaoBancos2", 300},
        {"TF_EntryGrid5", "F_DemonstracaoBancos5", 300},
        {"TF_FiltroGlobal", "F_FiltroGlobal", 300},
        {"TF_FiltroGlobal2", "F_FiltroGlobal2", 300},
        {"TF_Login_Confirmacao", "F_Login_Confirmacao", 100},
    };
    for (const Case& c : cases) {
        // The file is named after the registered screen and not after the form's object name, for
        // example TF_EntryGrid2.png for F_DemonstracaoBancos2.
        const QString png = (keep.isEmpty() ? dir.path() : keep) + QLatin1Char('/') + QString::fromLatin1(c.screen)
                            + QStringLiteral(".png");
        host::FormGrabber grabber(png);
        {
            const DialogResponderScope scope(grabber);
            // Declared after the scope, so the form is destroyed before the responder is taken
            // away.
            const std::unique_ptr<QDialog> form = ScreenRegistry::instance().build(QString::fromLatin1(c.screen));
            (void)ShowModal(*form);
        }
        EXPECT_EQ(grabber.formName(), QString::fromLatin1(c.formName)) << c.screen;
        const QImage image(png);
        // A file that is absent or unreadable gives a null QImage of height 0, so this check also
        // covers a picture that was never written.
        EXPECT_GE(image.height(), c.minHeight) << c.screen;
    }
}

}  // namespace
}  // namespace zelva
