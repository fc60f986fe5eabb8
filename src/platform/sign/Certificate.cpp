/*
 * Loads an A1 certificate file (PKCS#12) with its private key through OpenSSL and answers
 * questions about its names, serial number and dates. load opens the file, proves the password and
 * only then extracts the contents into a Certificate, which owns the OpenSSL objects until its
 * destructor. Failures leave as CertificateError with a kind, so a caller can tell a missing file
 * from a wrong password. The dates are not looked at while loading: an expired certificate loads,
 * and checkValidity is what rejects it.
 */
#include "platform/sign/Certificate.h"

#include <algorithm>
#include <mutex>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/x509.h>

#include <QFile>
#include <QFileInfo>

#include "platform/core/Settings.h"
#include "platform/sign/X509Text.h"

namespace zelva::sign {
namespace {

// Many A1 files of the Brazilian authorities are still sealed with RC2 or
// 3DES, which OpenSSL 3 keeps in its legacy provider.
void loadProviders()
{
    static std::once_flag once;
    std::call_once(once, [] {
        OSSL_PROVIDER_load(nullptr, "legacy");
        // OpenSSL brings in the default provider by itself only while no other has been loaded, so
        // after the legacy one it must be asked for by name.
        OSSL_PROVIDER_load(nullptr, "default");
    });
}

// The password's bytes are wiped once the file is open.
struct SecretBytes {
    QByteArray bytes;
    explicit SecretBytes(const QString& text) : bytes(text.toUtf8()) {}
    ~SecretBytes() { bytes.fill('\0'); }
};

}  // namespace

QString x509NameText(const X509_NAME* name)
{
    BIO* bio = BIO_new(BIO_s_mem());
    // Without ESC_MSB accented letters stay as UTF-8 instead of backslash escapes. The separator
    // is a number within the flags, not separate bits, so the old one is masked out first:
    // comma-plus is 1 and the spaced form 2, and joining them would give 3, the semicolon style.
    X509_NAME_print_ex(bio, name, 0, (XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB & ~XN_FLAG_SEP_MASK) | XN_FLAG_SEP_CPLUS_SPC);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    // The data belongs to the BIO and has no closing zero, so it is copied by its size before the
    // BIO is freed.
    QString text = QString::fromUtf8(data, qsizetype(size));
    BIO_free(bio);
    return text;
}

QString x509CommonName(const X509* certificate)
{
    const X509_NAME* name = X509_get_subject_name(certificate);
    // Starting from -1 searches from the first entry; when there are several common names, the
    // first is used.
    const int index = X509_NAME_get_index_by_NID(name, NID_commonName, -1);
    if (index < 0)
        return {};
    // OpenSSL allocates this buffer, which is why it is copied and then released with
    // OPENSSL_free.
    unsigned char* text = nullptr;
    const int size = ASN1_STRING_to_UTF8(&text, X509_NAME_ENTRY_get_data(X509_NAME_get_entry(name, index)));
    if (size < 0)
        return {};
    const QString cn = QString::fromUtf8(reinterpret_cast<const char*>(text), size);
    OPENSSL_free(text);
    return cn;
}

// Takes the 14 digits after the last colon, as in "NAME:12345678901234"; a tail of 11 digits, or
// one with punctuation, gives an empty text.
QString cnpjOfCommonName(const QString& cn)
{
    const qsizetype colon = cn.lastIndexOf(u':');
    // With no colon the index is -1 and the tail is the whole name, hence the colon test below: 14
    // digits alone do not count.
    const QString tail = cn.mid(colon + 1).trimmed();
    if (colon >= 0 && tail.size() == 14 && std::all_of(tail.begin(), tail.end(), [](QChar ch) { return ch.isDigit(); }))
        return tail;
    return {};
}

QDateTime x509Time(const ASN1_TIME* time)
{
    tm parts{};
    // The null test comes first because ASN1_TIME_to_tm reads null as the current time.
    if (!time || ASN1_TIME_to_tm(time, &parts) != 1)
        return {};
    // tm counts years from 1900 and months from 0, so March 2025 arrives as 125 and 2. The parts
    // are in UTC.
    return QDateTime(QDate(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday),
                     QTime(parts.tm_hour, parts.tm_min, parts.tm_sec), Qt::UTC);
}

// The local day can differ from the UTC one: 01:00 UTC shows as the day before where clocks are
// three hours behind.
QString certificateDate(const QDateTime& moment) { return moment.toLocalTime().toString(QStringLiteral("dd/MM/yyyy")); }

std::shared_ptr<const Certificate> Certificate::load(const QString& file, const QString& password)
{
    loadProviders();
    if (!QFileInfo(file).isFile())
        throw CertificateError(CertificateError::Missing,
                               QStringLiteral("O arquivo do certificado digital \"%1\" não foi encontrado.").arg(file));
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        throw CertificateError(CertificateError::Unreadable,
                               QStringLiteral("O arquivo do certificado digital \"%1\" não pôde ser lido: %2")
                                   .arg(file, in.errorString()));
    const QByteArray content = in.readAll();
    // d2i_PKCS12 moves the pointer it is given past what it read, so it gets one of its own.
    const auto* cursor = reinterpret_cast<const unsigned char*>(content.constData());
    PKCS12* p12 = d2i_PKCS12(nullptr, &cursor, long(content.size()));
    const auto unreadable = [&] {
        // OpenSSL queues errors per thread; left there, these could be taken for the failure of a
        // later call.
        ERR_clear_error();
        return CertificateError(CertificateError::Unreadable,
                                QStringLiteral("O arquivo \"%1\" não é um certificado digital A1 (PKCS#12) que se possa ler.")
                                    .arg(file));
    };
    if (!p12)
        throw unreadable();
    // pass may point into these bytes, so they must live until PKCS12_parse has returned; they are
    // wiped on leaving, by an exception too.
    const SecretBytes secret(password);
    // A file sealed without a password takes either no password or an empty one.
    const char* pass = secret.bytes.isEmpty() && PKCS12_verify_mac(p12, nullptr, 0) ? nullptr : secret.bytes.constData();
    // The seal is checked before parsing so that a wrong password is told apart from contents that
    // cannot be read.
    if (!PKCS12_verify_mac(p12, pass, pass ? int(secret.bytes.size()) : 0)) {
        PKCS12_free(p12);
        ERR_clear_error();
        throw CertificateError(CertificateError::WrongPassword,
                               QStringLiteral("A senha do certificado digital \"%1\" não confere.").arg(file));
    }
    // Owned from the start, so if the key or the certificate is absent, the throw below still
    // frees the other through the destructor.
    std::shared_ptr<Certificate> c(new Certificate);
    c->m_file = file;
    const int parsed = PKCS12_parse(p12, pass, &c->m_key, &c->m_certificate, &c->m_chain);
    PKCS12_free(p12);
    if (parsed != 1 || !c->m_key || !c->m_certificate)
        throw unreadable();
    return c;
}

std::shared_ptr<const Certificate> Certificate::fromSettings(const QString& section)
{
    const QString file = Settings::value(section, QStringLiteral("arquivo"));
    if (file.isEmpty())
        throw CertificateError(CertificateError::Missing,
                               QStringLiteral("O certificado digital não está configurado ([%1] arquivo).").arg(section));
    // An empty password is passed on, since load accepts a file sealed without one.
    return load(file, Settings::value(section, QStringLiteral("senha")));
}

Certificate::~Certificate()
{
    X509_free(m_certificate);
    EVP_PKEY_free(m_key);
    // Frees the certificates of the chain as well as the stack that holds them.
    sk_X509_pop_free(m_chain, X509_free);
}

QString Certificate::subject() const { return x509NameText(X509_get_subject_name(m_certificate)); }

QString Certificate::issuer() const { return x509NameText(X509_get_issuer_name(m_certificate)); }

QString Certificate::commonName() const { return x509CommonName(m_certificate); }

QString Certificate::cnpj() const { return cnpjOfCommonName(commonName()); }

QString Certificate::serialNumber() const
{
    // The serial number still belongs to the certificate, while the BIGNUM and the hex text made
    // from it are freed here. The digits come in pairs: serial 10 reads "0A".
    BIGNUM* number = ASN1_INTEGER_to_BN(X509_get0_serialNumber(m_certificate), nullptr);
    char* hex = BN_bn2hex(number);
    const QString text = QString::fromLatin1(hex);
    OPENSSL_free(hex);
    BN_free(number);
    return text;
}

QDateTime Certificate::notBefore() const { return x509Time(X509_get0_notBefore(m_certificate)); }

QDateTime Certificate::notAfter() const { return x509Time(X509_get0_notAfter(m_certificate)); }

void Certificate::checkValidity(const QDateTime& moment) const
{
    // Both limits are inclusive: a moment equal to notAfter or notBefore passes.
    if (moment > notAfter())
        throw CertificateError(CertificateError::Expired,
                               QStringLiteral("O certificado digital \"%1\" venceu em %2: é preciso renová-lo.")
                                   .arg(m_file, certificateDate(notAfter())));
    if (moment < notBefore())
        throw CertificateError(CertificateError::NotYetValid,
                               QStringLiteral("O certificado digital \"%1\" só é válido a partir de %2.")
                                   .arg(m_file, certificateDate(notBefore())));
}

QByteArray Certificate::certificateDer() const
{
    // The first call, with no buffer, only measures. The second writes and moves out to the end,
    // so the start is kept by der.
    const int size = i2d_X509(m_certificate, nullptr);
    QByteArray der(size, '\0');
    auto* out = reinterpret_cast<unsigned char*>(der.data());
    i2d_X509(m_certificate, &out);
    return der;
}

}  // namespace zelva::sign
