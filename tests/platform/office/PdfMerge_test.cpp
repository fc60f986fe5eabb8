/*
 * Checks the joining of PDF files by counting the pages of the result, and checks that a failed
 * merge leaves no output file. The sources are drawn with Qt into a temporary folder, and the
 * errors must name the file concerned.
 */
#include "platform/office/PdfMerge.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "platform/core/Errors.h"

using namespace zelva;

namespace {

// A new QPdfWriter already has its first page, so newPage is called from the second on: three
// pages take two calls. The painter is declared last and so destroyed first, which ends the
// drawing while the writer still exists.
void writePdf(const QString& path, int pages)
{
    QPdfWriter writer(path);
    QPainter painter(&writer);
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            writer.newPage();
        painter.drawText(100, 100, QStringLiteral("página %1").arg(i + 1));
    }
}

TEST(PdfMerge, PagesOfAllFilesInOrder)
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("boleto 1.pdf"));
    const QString b = dir.filePath(QStringLiteral("boleto 2.pdf"));
    writePdf(a, 2);
    writePdf(b, 3);
    const QString merged = dir.filePath(QStringLiteral("juntos.pdf"));
    // A file given twice is merged twice: 2 + 3 + 2 = 7 pages.
    MergePdfFiles({a, b, a}, merged);
    EXPECT_EQ(PdfPageCount(merged), 7);
    // Merged again over the file that is there.
    MergePdfFiles({b}, merged);
    // Three and not ten: the earlier result is replaced, not added to.
    EXPECT_EQ(PdfPageCount(merged), 3);
}

TEST(PdfMerge, NothingIsWrittenWhenASourceFails)
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("a.pdf"));
    writePdf(good, 1);
    const QString notPdf = dir.filePath(QStringLiteral("texto.pdf"));
    {
        QFile file(notPdf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("isto não é um PDF");
    }
    const QString merged = dir.filePath(QStringLiteral("juntos.pdf"));
    // The bad file comes second, so a good first one must not leave a partial result. With no
    // inputs there is no source to name, and the message names the target.
    const struct { const char* caso; QStringList inputs; const char* named; } cases[] = {
        {"missing", {good, dir.filePath(QStringLiteral("falta.pdf"))}, "falta.pdf"},
        {"not a PDF", {good, notPdf}, "texto.pdf"},
        {"no files", {}, "juntos.pdf"},
    };
    for (const auto& c : cases) {
        try {
            MergePdfFiles(c.inputs, merged);
            ADD_FAILURE() << c.caso << ": merged";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.named))) << c.caso << ": " << e.what();
        }
        EXPECT_FALSE(QFile::exists(merged)) << c.caso;
    }
}

}  // namespace
