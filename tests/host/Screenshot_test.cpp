/*
 * Checks that FormGrabber, installed as the dialog responder, answers messages and forms without a
 * user, saves the first form shown as a PNG and keeps its name and the messages seen. The scope
 * object puts the grabber in place, so it stands before the first dialog call of a test. The last
 * test covers the arguments of the screenshot command.
 */
#include "host/Screenshot.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include "host/CommandLine.h"

namespace zelva::host {
namespace {

// The caller owns the returned dialog; the label and button belong to it as children. No size is
// set, and the object name is what the grabber later reports as formName.
QDialog* sampleForm(const QString& name)
{
    auto* form = new QDialog;
    form->setObjectName(name);
    auto* layout = new QVBoxLayout(form);
    layout->addWidget(new QLabel(QStringLiteral("Títulos a aprovar"), form));
    layout->addWidget(new QPushButton(QStringLiteral("&Aprova"), form));
    return form;
}

TEST(Screenshot, TheFirstFormShownIsSavedAndNothingWaits)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("tela.png"));
    FormGrabber grabber(png);
    const DialogResponderScope scope(grabber);

    EXPECT_EQ(MessageDlg(QStringLiteral("Atenção! Aviso antes da tela."), mtWarning, {mbOK}), mrOk);
    std::unique_ptr<QDialog> first(sampleForm(QStringLiteral("TF_Primeiro")));
    std::unique_ptr<QDialog> second(sampleForm(QStringLiteral("TF_Segundo")));
    // mrCancel comes back at once, so the modal form does not block the test.
    EXPECT_EQ(ShowModal(*first), mrCancel);
    // A second form must replace neither the picture nor the recorded name.
    Show(*second);

    ASSERT_TRUE(grabber.saved());
    EXPECT_EQ(grabber.formName(), QStringLiteral("TF_Primeiro"));
    EXPECT_EQ(grabber.messages(), QStringList{QStringLiteral("Atenção! Aviso antes da tela.")});
    const QImage image(png);
    EXPECT_FALSE(image.isNull());
    // Loose bounds, because the exact size depends on fonts and style.
    EXPECT_GT(image.width(), 50);
    EXPECT_GT(image.height(), 20);
}

// A form that sets its own size (a grid of batches, say) is taken at that
// size, not shrunk to what its layout would need at least.
TEST(Screenshot, AFormKeepsTheSizeItWasGiven)
{
    struct Case {
        const char* caso;
        QSize given;  // empty: none given
        bool keeps;
    } cases[] = {
        {"size given", QSize(700, 300), true},
        {"no size given", QSize(), false},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString png = dir.filePath(QStringLiteral("tela.png"));
        FormGrabber grabber(png);
        const DialogResponderScope scope(grabber);
        std::unique_ptr<QDialog> form(sampleForm(QStringLiteral("TF_Grade")));
        if (c.given.isValid())
            form->resize(c.given);
        (void)ShowModal(*form);
        const QImage image(png);
        ASSERT_FALSE(image.isNull()) << c.caso;
        // With no size given, c.given is -1 x -1, which no loaded image has, so the comparison is
        // false as keeps expects.
        EXPECT_EQ(image.size() == c.given, c.keeps) << c.caso << ": " << image.width() << "x" << image.height();
        EXPECT_GE(image.width(), form->minimumSizeHint().width()) << c.caso;
    }
}

TEST(Screenshot, CommandLine)
{
    const ParsedCommandLine line = parseCommandLine(
        {QStringLiteral("screenshot"), QStringLiteral("ex_aprovacaotitulopagar"), QStringLiteral("a.png")});
    EXPECT_EQ(line.command->name(), QStringLiteral("screenshot"));
    EXPECT_EQ(line.argumentsAs<ScreenshotArgs>().name, QStringLiteral("ex_aprovacaotitulopagar"));
    EXPECT_EQ(line.argumentsAs<ScreenshotArgs>().pngFile, QStringLiteral("a.png"));
    EXPECT_THROW((void)parseCommandLine({QStringLiteral("screenshot"), QStringLiteral("ex_x")}), UsageError);
}

}  // namespace
}  // namespace zelva::host
