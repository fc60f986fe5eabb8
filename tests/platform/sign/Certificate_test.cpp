/*
 * Loads A1 certificates from PKCS#12 files and checks the data read from them, the errors for
 * unusable ones and the loading from the settings. Certificate::load fails for a file that is
 * missing, unreadable or opened with a wrong password. A certificate outside its dates does load,
 * and fails only when an XmlSigner is made with it. Failures are a CertificateError with a reason
 * for the code and a message for the user.
 */
#include "platform/sign/Certificate.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/sign/XmlSignature.h"
#include "support/EnvScope.h"
#include "support/QtPrinters.h"
#include "support/TestCertificates.h"

namespace zelva::sign {
namespace {

using test::TestCertificates;

TEST(Certificate, GivesTheSubjectCnpjAndDueDateOfAnA1)
{
    const TestCertificates& t = TestCertificates::get();
    const auto c = Certificate::load(t.clientPfx, t.password);
    EXPECT_EQ(c->commonName(), t.companyName);
    EXPECT_EQ(c->cnpj(), QStringLiteral("11222333000181"));
    // Names are written from the most specific part to the country, and letters such as Ê come
    // through intact.
    EXPECT_EQ(c->subject(), QStringLiteral("CN=COMERCIAL IPÊ AMARELO LTDA:11222333000181, O=ICP-Brasil de Teste, C=BR"));
    EXPECT_EQ(c->issuer(), QStringLiteral("CN=AC ZELVA DE TESTE, O=ICP-Brasil de Teste, C=BR"));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // The test certificate runs from one day before it was made to 365 days after. The two minutes
    // allow for the time between its making and this check.
    EXPECT_LE(std::abs(c->notAfter().secsTo(now.addDays(365))), 120);
    EXPECT_LE(std::abs(c->notBefore().secsTo(now.addDays(-1))), 120);
    EXPECT_NO_THROW(c->checkValidity());
    EXPECT_FALSE(c->certificateDer().isEmpty());
}

// The due date of an expired certificate can still be shown; using it is
// what fails.
TEST(Certificate, EachUnusableCertificateSaysWhyNamingItsFile)
{
    const TestCertificates& t = TestCertificates::get();
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("nao-existe.pfx"));
    // This file exists but is no PKCS#12 container, so it tests the content and not the path.
    const QString notPkcs12 = QStringLiteral(ZELVA_FIXTURES_DIR "/net/fake-server.crt");
    struct Case {
        const char* name;
        QString file;
        QString password;
        CertificateError::Reason reason;
        QString message;
    };
    // These loads are outside the try block: reading the dates of an expired or not yet valid
    // certificate must not throw. certificateDate writes them as the messages do.
    const QString due = certificateDate(Certificate::load(t.expiredPfx, t.password)->notAfter());
    const QString start = certificateDate(Certificate::load(t.notYetValidPfx, t.password)->notBefore());
    const Case cases[] = {
        {"missing", missing, t.password, CertificateError::Missing,
         QStringLiteral("O arquivo do certificado digital \"%1\" não foi encontrado.").arg(missing)},
        {"wrong password", t.clientPfx, QStringLiteral("senha-errada"), CertificateError::WrongPassword,
         QStringLiteral("A senha do certificado digital \"%1\" não confere.").arg(t.clientPfx)},
        {"empty password", t.clientPfx, QString(), CertificateError::WrongPassword,
         QStringLiteral("A senha do certificado digital \"%1\" não confere.").arg(t.clientPfx)},
        {"not PKCS#12", notPkcs12, t.password, CertificateError::Unreadable,
         QStringLiteral("O arquivo \"%1\" não é um certificado digital A1 (PKCS#12) que se possa ler.").arg(notPkcs12)},
        {"expired", t.expiredPfx, t.password, CertificateError::Expired,
         QStringLiteral("O certificado digital \"%1\" venceu em %2: é preciso renová-lo.").arg(t.expiredPfx, due)},
        {"not yet valid", t.notYetValidPfx, t.password, CertificateError::NotYetValid,
         QStringLiteral("O certificado digital \"%1\" só é válido a partir de %2.").arg(t.notYetValidPfx, start)},
    };
    for (const Case& c : cases) {
        try {
            // Load and signer share one try block because the first four cases fail in load and
            // the last two in the signer's constructor.
            XmlSigner signer(Certificate::load(c.file, c.password));
            ADD_FAILURE() << c.name << ": the certificate was taken";
        } catch (const CertificateError& e) {
            EXPECT_EQ(e.reason(), c.reason) << c.name;
            EXPECT_EQ(e.Message(), c.message) << c.name;
            // Messages reach the screen, so the password must not be in them.
            EXPECT_FALSE(e.Message().contains(t.password)) << c.name;
        }
    }
}

TEST(Certificate, ComesFromTheSettingsWhenTheyNameIt)
{
    const TestCertificates& t = TestCertificates::get();
    // This part has to come before the variables are set, and needs an environment that does not
    // name a certificate.
    try {
        (void)Certificate::fromSettings();
        ADD_FAILURE() << "loaded without settings";
    } catch (const CertificateError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("O certificado digital não está configurado ([certificado] arquivo)."));
    }
    // Both scopes have to live until fromSettings has run. The earlier failure is not remembered:
    // the second call sees the new values.
    test::EnvScope file("ZELVA_CERTIFICADO_ARQUIVO", t.clientPfx.toLocal8Bit());
    test::EnvScope password("ZELVA_CERTIFICADO_SENHA", t.password.toUtf8());
    EXPECT_EQ(Certificate::fromSettings()->cnpj(), t.cnpj);
}

}  // namespace
}  // namespace zelva::sign
