#pragma once

#include <memory>

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "platform/core/Errors.h"

struct x509_st;
struct evp_pkey_st;
struct stack_st_X509;

namespace zelva::sign {

// A certificate that cannot be used, with the reason in Portuguese and the
// file it came from: missing, unreadable, wrong password, expired, not yet
// valid.
class CertificateError : public Exception {
public:
    enum Reason { Missing, Unreadable, WrongPassword, Expired, NotYetValid };
    CertificateError(Reason reason, const QString& message) : Exception(message), m_reason(reason) {}
    [[nodiscard]] Reason reason() const { return m_reason; }

private:
    Reason m_reason;
};

// An A1 certificate: the PKCS#12 file that holds the company's key, its
// certificate and the chain of its authority. The password opens the file
// and is dropped: the key stays in memory only, for the signatures and the
// client side of TLS, and neither is ever written or logged.
//
// Loading does not judge the dates, so the due date of an expired
// certificate can still be shown; signing and TLS call checkValidity.
class Certificate {
public:
    // Raises CertificateError naming the file when it is missing, is no
    // PKCS#12, or the password does not open it.
    [[nodiscard]] static std::shared_ptr<const Certificate> load(const QString& file, const QString& password);
    // The file and password of the settings' section ([certificado]
    // arquivo, senha by default), for installations that keep them there
    // rather than in the company's parameters.
    [[nodiscard]] static std::shared_ptr<const Certificate> fromSettings(const QString& section = QStringLiteral("certificado"));

    ~Certificate();
    Certificate(const Certificate&) = delete;
    Certificate& operator=(const Certificate&) = delete;

    [[nodiscard]] const QString& file() const { return m_file; }
    // "CN=EMPRESA LTDA:11222333000181, OU=..., O=ICP-Brasil, C=BR".
    [[nodiscard]] QString subject() const;
    [[nodiscard]] QString issuer() const;
    [[nodiscard]] QString commonName() const;
    // The 14 digits the fiscal certificates carry after the name in their
    // common name ("EMPRESA LTDA:11222333000181"); empty when it has none.
    [[nodiscard]] QString cnpj() const;
    [[nodiscard]] QString serialNumber() const;
    [[nodiscard]] QDateTime notBefore() const;
    // The due date: the last moment the certificate is valid.
    [[nodiscard]] QDateTime notAfter() const;
    // Raises CertificateError (Expired, NotYetValid) naming the file and the
    // date when the moment lies outside the validity.
    void checkValidity(const QDateTime& moment = QDateTime::currentDateTimeUtc()) const;

    // The signer's certificate in DER, as KeyInfo carries it in base64.
    [[nodiscard]] QByteArray certificateDer() const;
    [[nodiscard]] x509_st* x509() const { return m_certificate; }
    [[nodiscard]] evp_pkey_st* privateKey() const { return m_key; }
    // The authority's chain that came in the file; may be empty.
    [[nodiscard]] stack_st_X509* chain() const { return m_chain; }

private:
    Certificate() = default;
    QString m_file;
    x509_st* m_certificate = nullptr;
    evp_pkey_st* m_key = nullptr;
    stack_st_X509* m_chain = nullptr;
};

// "dd/mm/aaaa" in the local time, as the messages give a certificate's dates.
[[nodiscard]] QString certificateDate(const QDateTime& moment);

}  // namespace zelva::sign
