#pragma once

#include <memory>
#include <vector>

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "platform/sign/Certificate.h"
#include "platform/xml/XmlDocument.h"

namespace zelva::sign {

enum class SignatureAlgorithm { RsaSha1, RsaSha256 };

// Which element a layout signs and how: the element by its local name
// ("infNFe", "infEvento", "InfRps"), referenced by its id attribute
// (Reference URI "#NFe3526..."), its subtree put in canonical form before
// the digest.
struct SignatureOptions {
    QString element;
    QString idAttribute = QStringLiteral("Id");
    SignatureAlgorithm algorithm = SignatureAlgorithm::RsaSha1;
    xml::Canonicalization canonicalization = xml::Canonicalization::Inclusive;
};

// A signature that cannot be made or does not hold, in Portuguese: the
// element missing, its id missing or repeated, the content changed after
// signing, a signer the trusted authorities do not vouch for.
class SignatureError : public Exception {
public:
    using Exception::Exception;
};

// Signs with one A1 certificate, enveloped XML-DSig as the fiscal layouts
// want it: a Signature in the default namespace of XML-DSig appended to the
// parent of each signed element (inside the element when it is the root),
// one Reference to "#Id" with the enveloped-signature and canonicalization
// transforms, and KeyInfo carrying the signer's X509Certificate alone, the
// base64 texts on one line. The canonical forms are libxml2's and the
// digests and RSA signature OpenSSL's; xmlsec1 checks what it makes.
class XmlSigner {
public:
    // Refuses an expired or not yet valid certificate at that moment.
    explicit XmlSigner(std::shared_ptr<const Certificate> certificate,
                       const QDateTime& moment = QDateTime::currentDateTimeUtc());
    ~XmlSigner();
    XmlSigner(const XmlSigner&) = delete;
    XmlSigner& operator=(const XmlSigner&) = delete;

    [[nodiscard]] const Certificate& certificate() const { return *m_certificate; }
    // Signs every element of the name the options give in the document, in document
    // order (each note of a lot signs alone).
    void sign(xml::XmlDocument& document, const SignatureOptions& options) const;

private:
    struct Key;
    std::shared_ptr<const Certificate> m_certificate;
    std::unique_ptr<Key> m_key;  // what every signature repeats: the certificate in base64
};

struct VerifyOptions {
    // PEM files of the authorities whose chain a signer must have; none:
    // the signature is checked against the certificate it carries, without
    // judging who issued it.
    QStringList trustedAuthorities;
    // The moment the signer's certificate must have been valid (a note
    // authorised years ago was signed while it was); null: now. Used with
    // trusted authorities only.
    QDateTime at;
    QString idAttribute = QStringLiteral("Id");
};

// What a signature vouches for. A caller reads the signed content from
// signedElement, never by looking its name up again in the document.
struct VerifiedSignature {
    QString referenceId;
    xml::XmlNode signedElement;
    QString signerSubject;
    QString signerCnpj;
    // The signer's chain reached one of the trusted authorities. False when
    // none was given: the signature was checked against the certificate it
    // carries alone, so any signer passes, and signerCnpj says who claims
    // to have signed, not who did.
    bool signerTrusted = false;
};

// Verifies every Signature of the document with xmlsec1 on OpenSSL: each
// must reference exactly one element of the same document (its parent or a
// sibling, as an enveloped signature does), and its digest and value must
// hold. A document that also carries, under a parent of the same name, an
// unsigned element of a signed one's name (an infNFe put before the signed
// one, which a look-up by name finds first), or the signed one's Id twice,
// is refused. Raises SignatureError naming the element for the first that
// does not hold; a signer the trusted authorities do not vouch for is told
// as such.
[[nodiscard]] std::vector<VerifiedSignature> verifySignatures(const xml::XmlDocument& document,
                                                              const VerifyOptions& options = {});

}  // namespace zelva::sign
