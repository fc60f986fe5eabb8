/*
 * Draws Code 128 and QR symbols, reads them back with a bar code reader and compares the texts, so
 * a symbol passes only if it scans. Pictures go through scanned(), which saves a PNG for
 * test::scanPicture; what comes back is the symbology, CODE-128: or QR-Code:, followed by the
 * text. Symbol values, module counts and refused texts are checked on the classes themselves.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <QTemporaryDir>

#include "platform/core/Errors.h"
#include "platform/report/barcode/Code128.h"
#include "platform/report/barcode/QrCode.h"
#include "support/BarCodeReader.h"
#include "support/QtPrinters.h"

namespace zelva::barcode {
namespace {

QStringList scanned(const QImage& picture)
{
    // The folder goes away on return, so the scan has to finish inside this function.
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("codigo.png"));
    EXPECT_TRUE(picture.save(png));
    return test::scanPicture(png);
}

const QString kKey = QStringLiteral("35261211222333000181550010000000011000000010");

// The access key is 22 symbols of set C: start, 22 pairs, check and stop
// make 277 modules, and a reader gives the key back.
TEST(Code128, TheAccessKeyInSetCScansBack)
{
    const Code128 code(kKey);
    ASSERT_EQ(code.values().size(), 24u);
    EXPECT_EQ(code.values().front(), 105);
    // Pair 35 opens the key and is value 35, right after the start; pair 10 closes it at index 22,
    // and the check value is last, at 23. The stop is not in the list but adds 13 modules: 24 x 11
    // + 13 = 277.
    EXPECT_EQ(code.values()[1], 35);
    EXPECT_EQ(code.values()[22], 10);
    EXPECT_EQ(code.modules().size(), 277u);
    EXPECT_EQ(scanned(code.image(2, 80)), QStringList{QStringLiteral("CODE-128:") + kKey});
}

TEST(Code128, MixedTextsSwitchSetsAndScanBack)
{
    const QString texts[] = {QStringLiteral("NFe 35261211222333 lote-7"), QStringLiteral("12345"), QStringLiteral("A1"),
                             QStringLiteral("x123456789y"), QStringLiteral("~!@#$%^&*()_+{}|:<>?")};
    for (const QString& text : texts)
        EXPECT_EQ(scanned(Code128(text).image(2, 60)), QStringList{QStringLiteral("CODE-128:") + text}) << text.toStdString();
    // Five digits do not split into pairs, so the symbol starts in set B (104), not C (105).
    EXPECT_EQ(Code128(QStringLiteral("12345")).values().front(), 104);
    EXPECT_THROW(Code128(QStringLiteral("nota\tfiscal")), Exception);
    EXPECT_THROW(Code128(QStringLiteral("ação")), Exception);
    EXPECT_THROW(Code128(u""), Exception);
}

TEST(QrCode, TheConsultationAddressScansBack)
{
    const QString url = QStringLiteral(
        "https://www.homologacao.nfce.fazenda.sp.gov.br/NFCeConsultaPublica/Paginas/ConsultaQRCode.aspx?p=")
        + QStringLiteral("35261211222333000181650010000000011000000010|2|2|1|3F2A9C0B1D4E5F60718293A4B5C6D7E8F9012345");
    const QrCode code(url);
    // 21 modules a side is the smallest QR Code, too small for an address this long.
    EXPECT_GT(code.size(), 21);
    EXPECT_EQ(scanned(code.image(4)), QStringList{QStringLiteral("QR-Code:") + url});
    EXPECT_THROW(QrCode(QStringLiteral("")), Exception);
}

// Drawn by QPainter wherever the page puts it, as a report draws it.
TEST(QrCode, PaintsWithinTheAreaGiven)
{
    const QrCode code(QStringLiteral("https://www.sefaz.exemplo/nfce?chave=") + kKey);
    QImage page(600, 400, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        // The painter has to end before the page is read, hence the block.
        QPainter painter(&page);
        code.paint(painter, QRectF(300, 50, 250, 300));
        Code128(kKey).paint(painter, QRectF(20, 360, 277, 30));
    }
    EXPECT_EQ(page.pixelColor(10, 10), QColor(Qt::white));
    const QStringList found = scanned(page);
    EXPECT_TRUE(found.contains(QStringLiteral("QR-Code:https://www.sefaz.exemplo/nfce?chave=") + kKey)) << found.join(u' ').toStdString();
}

}  // namespace
}  // namespace zelva::barcode
