#pragma once

#include <QString>

namespace zelva::test {

// The certificates of the tests, made with OpenSSL in a temporary folder the
// first time a program asks for them, never kept in the repository: a test
// authority (its PEM is the CA bundle), a server certificate for 127.0.0.1
// signed by it, and three A1 files (PKCS#12) of a company whose CNPJ is in
// the common name as the fiscal certificates carry it: one valid, one
// expired, one not yet valid. Every A1 file opens with `password`.
struct TestCertificates {
    QString folder;
    QString authorityPem;
    QString serverCertificatePem;
    QString serverKeyPem;
    QString clientPfx;
    QString expiredPfx;
    QString notYetValidPfx;
    // Signed by an authority of its own, which no test trusts.
    QString strangerPfx;
    QString password;
    QString companyName;  // the common name: "<name>:<cnpj>"
    QString cnpj;

    [[nodiscard]] static const TestCertificates& get();
};

}  // namespace zelva::test
