#include "platform/net/NetLog.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace zelva::net {
namespace {

// The JSON text Qt writes for an object holding the secret.
QString inJson(const QString& secret)
{
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{QStringLiteral("senha"), secret}}).toJson(QJsonDocument::Compact));
}

// A secret is masked in every form the wire gives it: as typed, in a form
// field or a URL, inside a JSON string as this program or a service writes
// it, in an XML message, and in the Basic header a service may echo.
TEST(Masking, ASecretIsMaskedInEveryFormItTakesOnTheWire)
{
    const struct {
        const char* label;
        QString secret;
    } secrets[] = {
        {"plain", QStringLiteral("senha-demo")},
        {"quote and backslash", QStringLiteral("se\"nh\\a")},
        {"tab and newline", QStringLiteral("se\tn\nha")},
        {"slash", QStringLiteral("tok/segredo")},
        {"plus, percent and blank", QStringLiteral("a+b%41c d")},
        {"accents", QStringLiteral("ação-çé")},
        {"markup", QStringLiteral("s&e<n>h\"a'")},
    };
    for (const auto& c : secrets) {
        const QString percent = QString::fromLatin1(QUrl::toPercentEncoding(c.secret));
        QString slashEscaped = inJson(c.secret);
        slashEscaped.replace(u'/', QStringLiteral("\\/"));
        const QString forms[] = {
            c.secret,
            percent,
            percent.toLower(),
            QString(percent).replace(QStringLiteral("%20"), QStringLiteral("+")),
            inJson(c.secret),
            slashEscaped,
            // in an XML text, and in an attribute value
            QString(c.secret)
                .replace(u'&', QStringLiteral("&amp;"))
                .replace(u'<', QStringLiteral("&lt;"))
                .replace(u'>', QStringLiteral("&gt;")),
            QString(c.secret)
                .replace(u'&', QStringLiteral("&amp;"))
                .replace(u'<', QStringLiteral("&lt;"))
                .replace(u'>', QStringLiteral("&gt;"))
                .replace(u'"', QStringLiteral("&quot;"))
                .replace(u'\'', QStringLiteral("&apos;")),
        };
        Masking masking;
        masking.addSecret(c.secret);
        for (const QString& form : forms) {
            const QString shown = masking.text(QStringLiteral("antes ") + form + QStringLiteral(" depois"));
            EXPECT_FALSE(shown.contains(c.secret)) << c.label << ": " << shown.toStdString();
            EXPECT_FALSE(shown.contains(percent) && percent != c.secret) << c.label << ": " << shown.toStdString();
            EXPECT_TRUE(shown.startsWith(QStringLiteral("antes "))) << c.label << ": " << shown.toStdString();
            EXPECT_TRUE(shown.endsWith(QStringLiteral(" depois"))) << c.label << ": " << shown.toStdString();
            EXPECT_TRUE(shown.contains(QLatin1String(Masking::kMask))) << c.label << ": " << shown.toStdString();
        }
    }
}

// The JSON of a service that writes everything past ASCII as \u escapes,
// in either case of hex.
TEST(Masking, AsciiOnlyJsonEscapesAreMaskedToo)
{
    Masking masking;
    masking.addSecret(QStringLiteral("pão/1"));
    for (const char* wire : {R"({"token":"p\u00e3o\/1"})", R"({"token":"p\u00E3o/1"})"})
        EXPECT_EQ(masking.text(QString::fromLatin1(wire)), QStringLiteral(R"({"token":"****"})")) << wire;
}

TEST(Masking, TheBasicHeaderAServiceEchoesIsMasked)
{
    Masking masking;
    masking.addBasicCredentials(QStringLiteral("demo.trafegus"), QStringLiteral("senha-demo-trafegus"));
    const QString echo = QStringLiteral("Authorization: Basic ")
                         + QString::fromLatin1(QByteArray("demo.trafegus:senha-demo-trafegus").toBase64());
    EXPECT_EQ(masking.text(echo), QStringLiteral("Authorization: Basic ****"));
    EXPECT_EQ(masking.text(QStringLiteral("senha-demo-trafegus")), QStringLiteral("****"));
}

// A text too short to be a credential would mask half of every line.
TEST(Masking, ShortTextsAreNoSecrets)
{
    Masking masking;
    masking.addSecret(QStringLiteral("ab"));
    masking.addBasicCredentials(QStringLiteral("u"), QString());
    EXPECT_EQ(masking.text(QStringLiteral("abacate u:")), QStringLiteral("abacate u:"));
}

}  // namespace
}  // namespace zelva::net
