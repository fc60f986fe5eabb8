#pragma once

// The texts of an OpenSSL certificate, shared by the A1 certificate and the
// signature verifier, which reads the signer's from KeyInfo.

#include <openssl/x509.h>

#include <QDateTime>
#include <QString>

namespace zelva::sign {

// "CN=EMPRESA LTDA:11222333000181, O=ICP-Brasil, C=BR", UTF-8.
[[nodiscard]] QString x509NameText(const X509_NAME* name);
[[nodiscard]] QString x509CommonName(const X509* certificate);
// The 14 digits after the last ":" of a common name, as the fiscal
// certificates carry the company's CNPJ; empty otherwise.
[[nodiscard]] QString cnpjOfCommonName(const QString& commonName);
[[nodiscard]] QDateTime x509Time(const ASN1_TIME* time);

}  // namespace zelva::sign
