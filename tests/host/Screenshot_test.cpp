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
    EXPECT_EQ(ShowModal(*first), mrCancel);
    Show(*second);

    ASSERT_TRUE(grabber.saved());
    EXPECT_EQ(grabber.formName(), QStringLiteral("TF_Primeiro"));
    EXPECT_EQ(grabber.messages(), QStringList{QStringLiteral("Atenção! Aviso antes da tela.")});
    const QImage image(png);
    EXPECT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 50);
    EXPECT_GT(image.height(), 20);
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
