/*
 * Makes a small set of certificates with OpenSSL and leaves them as files in a temporary folder,
 * once per process. The first call of get() runs make(), which generates the keys, signs the
 * authorities before the leaves that depend on them, and writes the PEM and PKCS#12 files; later
 * calls return the same paths and texts. Keys and certificates live in memory only while make()
 * runs, so users work from the files. A step checked by require() ends the whole making with an
 * exception.
 */
#include "support/TestCertificates.h"

#include <memory>
#include <stdexcept>
#include <string>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <QDir>
#include <QTemporaryDir>

namespace zelva::test {
namespace {

// In seconds, and long because X509_gmtime_adj takes a long offset. The longest span used, 3650
// days, is 315360000 seconds and fits even a 32-bit long.
constexpr long kDay = 24L * 3600L;

// OpenSSL objects must go back to their own free function, also when require() throws halfway
// through make().
struct KeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct CertFree {
    void operator()(X509* c) const { X509_free(c); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Cert = std::unique_ptr<X509, CertFree>;

// OpenSSL reports failure by a null or a non-positive result, which callers turn into the
// condition here; the text names the step that failed.
void require(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(std::string("TestCertificates: ") + what);
}

Key newKey()
{
    Key key(EVP_RSA_gen(2048));
    require(key != nullptr, "RSA key");
    return key;
}

// The value is in OpenSSL's configuration syntax, where a leading "critical," marks the extension
// as critical. The context tells it the issuer and subject; no configuration database is attached,
// so a value cannot refer to a section of one.
void addExtension(X509* cert, X509* issuer, int nid, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    // Position -1 appends. X509_add_ext stores a copy, which is why the extension is still freed
    // here.
    require(extension && X509_add_ext(cert, extension, -1) == 1, "extension");
    X509_EXTENSION_free(extension);
}

// Validity from `from` to `to` seconds around now.
Cert newCertificate(EVP_PKEY* key, const char* commonName, long serial, long from, long to, X509* issuer,
                    EVP_PKEY* issuerKey, bool authority, bool server)
{
    Cert cert(X509_new());
    X509* c = cert.get();
    // The field counts from zero: 2 means X.509 version 3, the version that allows extensions.
    X509_set_version(c, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(c), serial);
    // Offsets count from the present moment, so a negative one lies in the past: -30 * kDay as the
    // end gives a certificate that expired thirty days ago.
    X509_gmtime_adj(X509_getm_notBefore(c), from);
    X509_gmtime_adj(X509_getm_notAfter(c), to);
    X509_set_pubkey(c, key);
    X509_NAME* name = X509_get_subject_name(c);
    X509_NAME_add_entry_by_txt(name, "C", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>("BR"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>("ICP-Brasil de Teste"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    // The subject has to be complete by now, because a certificate without an issuer takes its own
    // name as the issuer's.
    X509_set_issuer_name(c, issuer ? X509_get_subject_name(issuer) : name);
    X509* signerCert = issuer ? issuer : c;
    if (authority) {
        addExtension(c, signerCert, NID_basic_constraints, "critical,CA:TRUE");
        addExtension(c, signerCert, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        addExtension(c, signerCert, NID_basic_constraints, "CA:FALSE");
        addExtension(c, signerCert, NID_key_usage, "critical,digitalSignature,nonRepudiation,keyEncipherment");
        addExtension(c, signerCert, NID_ext_key_usage, server ? "serverAuth" : "clientAuth,emailProtection");
        // A client that connects by IP address checks it against this entry, not against the
        // common name.
        if (server)
            addExtension(c, signerCert, NID_subject_alt_name, "IP:127.0.0.1");
    }
    // Signing comes last since the signature covers all the fields and extensions set above.
    // Without an issuer key the certificate signs itself. X509_sign returns the signature's
    // length, hence the test for more than zero.
    require(X509_sign(c, issuerKey ? issuerKey : key, EVP_sha256()) > 0, "signature");
    return cert;
}

void writePem(const QString& path, X509* cert)
{
    FILE* f = std::fopen(path.toLocal8Bit().constData(), "wb");
    require(f && PEM_write_X509(f, cert) == 1, "PEM certificate");
    std::fclose(f);
}

// With no cipher given the key is written unencrypted, so it can be loaded without a password.
void writeKey(const QString& path, EVP_PKEY* key)
{
    FILE* f = std::fopen(path.toLocal8Bit().constData(), "wb");
    require(f && PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr) == 1, "PEM key");
    std::fclose(f);
}

void writePfx(const QString& path, const QString& password, EVP_PKEY* key, X509* cert, X509* authority)
{
    // The stack only borrows the authority: sk_X509_free releases the list and not the certificate
    // in it, which the caller still owns. The zeros passed to PKCS12_create select the library's
    // default algorithms and iteration counts.
    STACK_OF(X509)* chain = sk_X509_new_null();
    sk_X509_push(chain, authority);
    PKCS12* p12 = PKCS12_create(password.toUtf8().constData(), "A1 de teste", key, cert, chain, 0, 0, 0, 0, 0);
    sk_X509_free(chain);
    require(p12 != nullptr, "PKCS#12");
    FILE* f = std::fopen(path.toLocal8Bit().constData(), "wb");
    require(f && i2d_PKCS12_fp(f, p12) == 1, "PKCS#12 file");
    std::fclose(f);
    PKCS12_free(p12);
}

TestCertificates make(const QString& folder)
{
    TestCertificates t;
    const QDir dir(folder);
    t.folder = folder;
    t.password = QStringLiteral("Senh@DoA1-de-teste");
    t.cnpj = QStringLiteral("11222333000181");
    t.companyName = QStringLiteral("COMERCIAL IPÊ AMARELO LTDA:") + t.cnpj;
    // Kept in a variable because the calls below use its constData() pointer.
    const QByteArray cn = t.companyName.toUtf8();

    // One key for the authority and one shared by the leaves: generating
    // RSA keys is the slow part, and no test needs the leaves' keys apart.
    const Key authorityKey = newKey();
    const Key leafKey = newKey();
    // Starts 400 days back, as the expired leaf does, so that leaf's validity does not begin long
    // before its authority's.
    const Cert authority = newCertificate(authorityKey.get(), "AC ZELVA DE TESTE", 1, -400 * kDay, 3650 * kDay, nullptr,
                                          nullptr, true, false);
    const Cert server = newCertificate(leafKey.get(), "127.0.0.1", 2, -kDay, 365 * kDay, authority.get(),
                                       authorityKey.get(), false, true);
    const Cert client = newCertificate(leafKey.get(), cn.constData(), 3, -kDay, 365 * kDay, authority.get(),
                                       authorityKey.get(), false, false);
    const Cert expired = newCertificate(leafKey.get(), cn.constData(), 4, -400 * kDay, -30 * kDay, authority.get(),
                                        authorityKey.get(), false, false);
    const Cert future = newCertificate(leafKey.get(), cn.constData(), 5, 30 * kDay, 400 * kDay, authority.get(),
                                       authorityKey.get(), false, false);
    // A second self-signed root, with the leaves' key as its own. The leaf it signs has current
    // dates and the same common name as the client's, so what sets it apart is its issuer.
    const Cert strangerAuthority = newCertificate(leafKey.get(), "AC DESCONHECIDA", 6, -kDay, 365 * kDay, nullptr,
                                                  nullptr, true, false);
    const Cert stranger = newCertificate(leafKey.get(), cn.constData(), 7, -kDay, 365 * kDay, strangerAuthority.get(),
                                         leafKey.get(), false, false);

    t.authorityPem = dir.filePath(QStringLiteral("ac.pem"));
    t.serverCertificatePem = dir.filePath(QStringLiteral("servidor.pem"));
    t.serverKeyPem = dir.filePath(QStringLiteral("servidor.key"));
    t.clientPfx = dir.filePath(QStringLiteral("empresa.pfx"));
    t.expiredPfx = dir.filePath(QStringLiteral("empresa-vencido.pfx"));
    t.notYetValidPfx = dir.filePath(QStringLiteral("empresa-futuro.pfx"));
    t.strangerPfx = dir.filePath(QStringLiteral("empresa-outra-ac.pfx"));
    // Only the first authority gets a PEM file. The other one travels inside the chain of its own
    // PKCS#12 file, so a verifier that trusts just ac.pem finds no path for that leaf.
    writePem(t.authorityPem, authority.get());
    writePem(t.serverCertificatePem, server.get());
    writeKey(t.serverKeyPem, leafKey.get());
    writePfx(t.clientPfx, t.password, leafKey.get(), client.get(), authority.get());
    writePfx(t.expiredPfx, t.password, leafKey.get(), expired.get(), authority.get());
    writePfx(t.notYetValidPfx, t.password, leafKey.get(), future.get(), authority.get());
    writePfx(t.strangerPfx, t.password, leafKey.get(), stranger.get(), strangerAuthority.get());
    return t;
}

}  // namespace

const TestCertificates& TestCertificates::get()
{
    // Declared before the certificates so that it is destroyed after them; the folder and its
    // files are removed at process exit. Initialization of both is thread-safe, and if make()
    // throws, the next call tries again in the same folder.
    static QTemporaryDir folder;
    static const TestCertificates made = make(folder.path());
    return made;
}

}  // namespace zelva::test
