/*
 * Runs the external programs pdftoppm and zbarimg to turn a PDF or a picture into the text of its
 * bar codes. Both readers look their programs up through tool() on each call, and both return an
 * empty result when zbarimg does not finish within 60 seconds.
 */
#include "support/BarCodeReader.h"

#include <stdexcept>

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace zelva::test {
namespace {

QString tool(const char* name, const char* package)
{
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (path.isEmpty())
        throw std::runtime_error(std::string(name) + " (" + package + ") is needed: scripts/setup-deps installs it");
    return path;
}

}  // namespace

QString readBarCode(const QString& pdf)
{
    const QString pdftoppm = tool("pdftoppm", "poppler-utils");
    const QString zbarimg = tool("zbarimg", "zbar-tools");
    QTemporaryDir folder;
    const QDir pages(folder.path());
    QProcess::execute(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("200"), pdf,
                                 pages.filePath(QStringLiteral("page"))});
    // pdftoppm pads page numbers with zeros to one width, so order by name is page order:
    // page-09.png sorts before page-10.png, and last() is the last page.
    const QStringList drawn = pages.entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
    if (drawn.isEmpty())
        return QString();
    QProcess reader;
    // -Sdisable turns every symbology off and must come before the option that turns one back on.
    reader.start(zbarimg, {QStringLiteral("-q"), QStringLiteral("--raw"), QStringLiteral("-Sdisable"),
                           QStringLiteral("-Si25.enable"), pages.filePath(drawn.last())});
    if (!reader.waitForFinished(60000))
        return QString();
    return QString::fromLatin1(reader.readAllStandardOutput()).trimmed();
}

QStringList scanPicture(const QString& png)
{
    QProcess reader;
    reader.start(tool("zbarimg", "zbar-tools"), {QStringLiteral("-q"), png});
    if (!reader.waitForFinished(60000))
        return {};
    return QString::fromUtf8(reader.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

}  // namespace zelva::test
