#include <gtest/gtest.h>

#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>

#include "host/CommandLine.h"
#include "host/Jobs.h"
#include "support/TestDatabase.h"

namespace zelva::host {
namespace {

// The screenshot job on the library's word search over the demo banks, as
// "zelva-host --db X screenshot ex_demonstracao_pesquisa tela.png" runs it.
TEST(DemonstracaoPesquisa, ScreenshotOfTheSearchOverTheDemoBanks)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray savedPassword = qgetenv("ZELVA_PASSWORD");
    const bool hadPassword = qEnvironmentVariableIsSet("ZELVA_PASSWORD");
    qputenv("ZELVA_PASSWORD", "demo");

    test::copyHostDemoDatabase(dir.filePath(QStringLiteral("zelva.db")));
    const QString png = dir.filePath(QStringLiteral("tela.png"));
    const ParsedCommandLine line
        = parseCommandLine({QStringLiteral("--db"), dir.filePath(QStringLiteral("zelva.db")), QStringLiteral("--lib"),
                            QStringLiteral(ZELVA_BIN_DIR "/libzelvaext.so"), QStringLiteral("screenshot"),
                            QStringLiteral("ex_demonstracao_pesquisa"), png});
    QString out, err;
    int code = 0;
    {
        QTextStream outStream(&out), errStream(&err);
        code = runJob(line, outStream, errStream);
    }
    if (hadPassword)
        qputenv("ZELVA_PASSWORD", savedPassword);
    else
        qunsetenv("ZELVA_PASSWORD");

    ASSERT_EQ(code, 0) << err.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("Imagem de F_PesquisaGlobal5 gravada em ") + png))
        << out.toStdString();
    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.height(), 100) << "more than the tool bar";
    // A blank grab is one colour; the dialog's text and lines give many,
    // and its dark text covers a share of the picture.
    QSet<QRgb> colours;
    qint64 dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            colours.insert(pixel);
            if (qGray(pixel) < 96)
                ++dark;
        }
    EXPECT_GT(colours.size(), 8);
    EXPECT_GT(dark * 200, qint64(image.width()) * image.height()) << dark << " dark pixels";
}

}  // namespace
}  // namespace zelva::host
