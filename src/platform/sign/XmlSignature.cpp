/*
 * Signs XML elements with an RSA key and verifies the signatures a document carries, through
 * shared helpers that build and find nodes of the XML-DSig namespace. Signing links an empty
 * Signature into the tree, digests the element, fills in DigestValue and then signs SignedInfo;
 * each step feeds the next, so their order is fixed. Verification settles for itself what a
 * signature refers to, lets xmlsec check it, and at the end compares the signed elements with the
 * rest of the document. xmlsec's errors arrive through a callback into two thread-local variables,
 * cleared before each signature is checked and read afterwards on the same thread.
 */
#include "platform/sign/XmlSignature.h"

#include <memory>
#include <mutex>
#include <set>
#include <string>

#include <openssl/evp.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include <xmlsec/xmlsec.h>
#include <xmlsec/errors.h>
#include <xmlsec/keys.h>
#include <xmlsec/keysmngr.h>
#include <xmlsec/transforms.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmltree.h>
#include <xmlsec/openssl/app.h>
#include <xmlsec/openssl/crypto.h>
#include <xmlsec/openssl/evp.h>
#include <xmlsec/openssl/x509.h>

#include "platform/sign/X509Text.h"
#include "platform/xml/LibXml.h"

namespace zelva::sign {
namespace {

using xml::asXmlChar;
using xml::fromXmlChar;

const xmlChar* const kDsigNs = asXmlChar("http://www.w3.org/2000/09/xmldsig#");

// xmlsec reports a chain of errors, innermost first: the first since the
// operation began says what went wrong, and a refusal of the signer's
// certificate anywhere in it says why the signer was refused.
thread_local std::string t_firstError;
// Zero means that no certificate was refused; otherwise it holds the first xmlsec reason code of a
// refusal. verifySignatures chooses between its two kinds of message by it.
thread_local int t_certificateRefused = 0;

void keepXmlsecError(const char*, int, const char*, const char*, const char* subject, int reason, const char* message)
{
    // Recorded ahead of the early return below, because the refusal often comes after another
    // error has already filled t_firstError. The test relies on xmlsec numbering its certificate
    // reasons in one run, from CERT_VERIFY_FAILED to CERT_HAS_EXPIRED.
    if (t_certificateRefused == 0 && reason >= XMLSEC_ERRORS_R_CERT_VERIFY_FAILED
        && reason <= XMLSEC_ERRORS_R_CERT_HAS_EXPIRED)
        t_certificateRefused = reason;
    if (!t_firstError.empty())
        return;
    // The message may be null or nothing but spaces; the subject of the error then stands in for
    // it. When both are missing the text stays empty, and the next error of the chain may still
    // fill it.
    const std::string text = message ? message : "";
    if (text.find_first_not_of(' ') != std::string::npos)
        t_firstError = text;
    else if (subject)
        t_firstError = subject;
}

void clearXmlsecErrors()
{
    t_firstError.clear();
    t_certificateRefused = 0;
}

// Reads and empties in one go, so a text is reported once and does not turn up in the message of a
// later operation. The copy into a QString has to come before the clearing.
QString takeXmlsecError()
{
    QString text = QString::fromUtf8(t_firstError.c_str());
    clearXmlsecErrors();
    return text.isEmpty() ? QStringLiteral("erro não identificado") : text;
}

// Safe to call from several threads and as often as wanted: the first call does the work and the
// others wait for it. If it throws, call_once leaves the flag unset and the next call tries again.
void initialiseXmlsec()
{
    static std::once_flag once;
    std::call_once(once, [] {
        xml::initialiseLibXml();
        // The version check returns 1 only for a compatible library, so both a mismatch and a
        // failed check end here. The error callback is installed after these calls because
        // xmlSecOpenSSLInit sets one of its own, which would replace it.
        if (xmlSecInit() < 0 || xmlSecCheckVersion() != 1 || xmlSecOpenSSLAppInit(nullptr) < 0 || xmlSecOpenSSLInit() < 0)
            throw SignatureError(QStringLiteral("A biblioteca de assinaturas XML (xmlsec1) não pôde ser iniciada."));
        // Its errors are kept for our messages, never printed.
        xmlSecErrorsSetCallback(keepXmlsecError);
    });
}

// The href of the transform chosen here is written into the signature, while sign produces the
// bytes through XmlNode with the same mode. The two must name the same algorithm, or a verifier
// would digest other bytes than the ones signed.
xmlSecTransformId canonicalTransform(xml::Canonicalization mode)
{
    switch (mode) {
    case xml::Canonicalization::Inclusive: return xmlSecTransformInclC14NId;
    case xml::Canonicalization::InclusiveWithComments: return xmlSecTransformInclC14NWithCommentsId;
    case xml::Canonicalization::Exclusive: return xmlSecTransformExclC14NId;
    case xml::Canonicalization::ExclusiveWithComments: return xmlSecTransformExclC14NWithCommentsId;
    }
    // Reached only by a value outside the enumeration; it falls back to the inclusive form, the
    // default of SignatureOptions.
    return xmlSecTransformInclC14NId;
}

struct DsigContextFree {
    void operator()(xmlSecDSigCtx* c) const { xmlSecDSigCtxDestroy(c); }
};
struct KeysManagerFree {
    void operator()(xmlSecKeysMngr* m) const { xmlSecKeysMngrDestroy(m); }
};

// The child takes the parent's namespace object, so the namespace is declared once, on Signature,
// and not again on each descendant. A null algorithm leaves the attribute out.
xmlNode* addDsig(xmlNode* parent, const char* name, const xmlChar* algorithm = nullptr)
{
    xmlNode* node = xmlNewChild(parent, parent->ns, asXmlChar(name), nullptr);
    if (algorithm)
        xmlNewProp(node, asXmlChar("Algorithm"), algorithm);
    return node;
}

// The template the fiscal layouts show, without the line breaks a generic
// template carries between its elements.
xmlNode* signatureTemplate(xmlDoc* doc, const QByteArray& uri, const SignatureOptions& options)
{
    const bool sha256 = options.algorithm == SignatureAlgorithm::RsaSha256;
    // The node belongs to the document but is not yet linked into its tree; the caller links it or
    // must free it. The namespace is declared with a null prefix, which makes it the default one
    // for the whole signature.
    xmlNode* signature = xmlNewDocNode(doc, nullptr, asXmlChar("Signature"), nullptr);
    xmlSetNs(signature, xmlNewNs(signature, kDsigNs, nullptr));
    xmlNode* signedInfo = addDsig(signature, "SignedInfo");
    addDsig(signedInfo, "CanonicalizationMethod", canonicalTransform(options.canonicalization)->href);
    addDsig(signedInfo, "SignatureMethod", (sha256 ? xmlSecOpenSSLTransformRsaSha256Id : xmlSecOpenSSLTransformRsaSha1Id)->href);
    xmlNode* reference = addDsig(signedInfo, "Reference");
    xmlNewProp(reference, asXmlChar("URI"), asXmlChar(uri.constData()));
    xmlNode* transforms = addDsig(reference, "Transforms");
    // Transforms apply in the order written: the signature is taken out first, then the rest is
    // put in canonical form. canonicalWithout does both in one step when signing, so a change to
    // this list needs the same change there.
    addDsig(transforms, "Transform", xmlSecTransformEnvelopedId->href);
    addDsig(transforms, "Transform", canonicalTransform(options.canonicalization)->href);
    addDsig(reference, "DigestMethod", (sha256 ? xmlSecOpenSSLTransformSha256Id : xmlSecOpenSSLTransformSha1Id)->href);
    addDsig(reference, "DigestValue");
    addDsig(signature, "SignatureValue");
    // The calls nest from the inside out: KeyInfo is created first, then X509Data in it, then
    // X509Certificate. This element, DigestValue and SignatureValue stay empty until sign fills
    // them.
    addDsig(addDsig(addDsig(signature, "KeyInfo"), "X509Data"), "X509Certificate");
    return signature;
}

// A null namespace matches the name in any namespace. The nodes are gathered before the caller
// works on them, so signatures added to the tree meanwhile do not disturb the walk.
std::vector<xmlNode*> elementsNamed(xmlDoc* doc, const xmlChar* localName, const xmlChar* ns = nullptr)
{
    std::vector<xmlNode*> found;
    for (xmlNode* n = xmlDocGetRootElement(doc); n; n = xml::nextElement(n))
        if (xmlStrEqual(n->name, localName) && (!ns || (n->ns && xmlStrEqual(n->ns->href, ns))))
            found.push_back(n);
    return found;
}

// Makes the id attribute one that "#id" resolves to, as a DTD would.
void registerId(xmlDoc* doc, xmlNode* element, const QString& idAttribute, const QByteArray& id)
{
    // The element must carry the attribute; both callers look the id up before they come here.
    xmlAttr* attribute = xmlHasProp(element, asXmlChar(idAttribute.toUtf8().constData()));
    xmlAttr* known = xmlGetID(doc, asXmlChar(id.constData()));
    // The id already points to this attribute, as when a document is signed and then verified in
    // memory, so there is nothing to add.
    if (known == attribute)
        return;
    // A known attribute at this point belongs to another element. With two elements of Id "NFe1",
    // the first is registered, and the second finds the first's attribute under that id and is
    // refused.
    if (known || !xmlAddID(nullptr, doc, asXmlChar(id.constData()), attribute))
        throw SignatureError(QStringLiteral("O identificador \"%1\" está em mais de um elemento do XML.")
                                 .arg(QString::fromUtf8(id)));
}

// Looks at direct children only and compares the namespace address, so the prefix does not matter.
// A null parent gives null, which lets calls be chained through levels that may be absent.
xmlNode* dsigChild(xmlNode* parent, const char* localName)
{
    for (xmlNode* c = parent ? parent->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && xmlStrEqual(c->name, asXmlChar(localName)) && c->ns
            && xmlStrEqual(c->ns->href, kDsigNs))
            return c;
    return nullptr;
}

using X509Owner = std::unique_ptr<X509, decltype(&X509_free)>;

// The certificates a signature's KeyInfo carries, the signer's first.
std::vector<X509Owner> carriedCertificates(xmlNode* signature)
{
    std::vector<X509Owner> found;
    xmlNode* data = dsigChild(dsigChild(signature, "KeyInfo"), "X509Data");
    for (xmlNode* c = data ? data->children : nullptr; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE || !xmlStrEqual(c->name, asXmlChar("X509Certificate")))
            continue;
        // fromBase64 skips characters outside its alphabet by default, so a certificate broken
        // over several lines decodes as well as one on a single line.
        const QByteArray der = QByteArray::fromBase64(xml::XmlNode(c).text().toLatin1());
        // d2i_X509 moves the pointer it is given past what it read, hence a separate variable. A
        // certificate it cannot parse is left out of the result.
        const auto* bytes = reinterpret_cast<const unsigned char*>(der.constData());
        if (X509* certificate = d2i_X509(nullptr, &bytes, long(der.size())))
            found.emplace_back(certificate, X509_free);
    }
    return found;
}

// Why the trusted authorities do not vouch for the signer, asked of
// OpenSSL directly: xmlsec tells it in its own English only.
QString whyNotVouched(const std::vector<X509Owner>& carried, const VerifyOptions& options)
{
    if (carried.empty())
        return QStringLiteral("a assinatura não traz o certificado de quem assinou");
    std::unique_ptr<X509_STORE, decltype(&X509_STORE_free)> store(X509_STORE_new(), X509_STORE_free);
    // The results are not looked at: verifySignatures has already loaded the same files and raised
    // an error for one it could not read.
    for (const QString& file : options.trustedAuthorities)
        X509_STORE_load_locations(store.get(), file.toLocal8Bit().constData(), nullptr);
    // The stack only borrows the certificates, which carried goes on owning. sk_X509_free releases
    // the stack alone; sk_X509_pop_free would free each certificate a second time.
    std::unique_ptr<STACK_OF(X509), void (*)(STACK_OF(X509)*)> chain(sk_X509_new_null(),
                                                                     [](STACK_OF(X509) * s) { sk_X509_free(s); });
    // Starts at 1 because the certificate at 0 is the one being judged and is passed on its own.
    // The others only help to build the path and are not trusted for being there.
    for (std::size_t i = 1; i < carried.size(); ++i)
        sk_X509_push(chain.get(), carried[i].get());
    std::unique_ptr<X509_STORE_CTX, decltype(&X509_STORE_CTX_free)> context(X509_STORE_CTX_new(), X509_STORE_CTX_free);
    X509_STORE_CTX_init(context.get(), store.get(), carried.front().get(), chain.get());
    // Must follow X509_STORE_CTX_init, which resets the context. Without a valid moment OpenSSL
    // judges the dates by the current time.
    if (options.at.isValid())
        X509_STORE_CTX_set_time(context.get(), 0, time_t(options.at.toSecsSinceEpoch()));
    // If OpenSSL accepts a chain that xmlsec refused, the error is X509_V_OK, which falls to the
    // default case and is told as code 0.
    const int error = X509_verify_cert(context.get()) == 1 ? X509_V_OK : X509_STORE_CTX_get_error(context.get());
    switch (error) {
    case X509_V_ERR_CERT_HAS_EXPIRED:
        return QStringLiteral("um certificado da sua cadeia estava vencido na data verificada");
    case X509_V_ERR_CERT_NOT_YET_VALID:
        return QStringLiteral("um certificado da sua cadeia ainda não valia na data verificada");
    case X509_V_ERR_CERT_REVOKED: return QStringLiteral("um certificado da sua cadeia foi revogado");
    // These codes differ in where the search stopped, but all mean that no path led to a given
    // authority. A signer who issued his own certificate, for example, ends in
    // DEPTH_ZERO_SELF_SIGNED_CERT.
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT:
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY:
    case X509_V_ERR_UNABLE_TO_VERIFY_LEAF_SIGNATURE:
    case X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN:
    case X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT: return QStringLiteral("não foi emitido por nenhuma delas");
    default: return QStringLiteral("a sua cadeia não foi aceita (código %1 do OpenSSL)").arg(error);
    }
}

[[noreturn]] void refuseSigner(xmlNode* signature, const xml::XmlNode& element, const VerifyOptions& options)
{
    // The explanation comes from whyNotVouched, so xmlsec's texts are dropped here to keep them
    // out of a later message.
    clearXmlsecErrors();
    const std::vector<X509Owner> carried = carriedCertificates(signature);
    // Without a readable certificate or a common name the signer stays empty, and the message
    // leaves out its "de ..., " part.
    const QString signer = carried.empty() ? QString() : x509CommonName(carried.front().get());
    throw SignatureError(
        QStringLiteral("O certificado %1que assinou o elemento %2 não é aceito pelas autoridades confiáveis: "
                       "%3.")
            .arg(signer.isEmpty() ? QString() : QStringLiteral("de %1, ").arg(signer), element.path(),
                 whyNotVouched(carried, options)));
}

// A look-up by name finds the first element of that name: one put beside
// or before the signed one, under a parent of the same name, would be read
// for it. An event and the authority's reply to it both hold an infEvento,
// under evento and retEvento, and the reply's signature is optional: they
// are told apart by their parents.
void refuseUnsignedNamesakes(xmlDoc* doc, const std::vector<VerifiedSignature>& verified)
{
    // Local name, namespace address and parent's name together. The root's parent is the document
    // node, not an element, so its third part is empty. A signed infEvento under evento therefore
    // does not clash with one under retEvento, while a second infNFe under another NFe does clash
    // with a signed one.
    const auto key = [](const xmlNode* n) {
        return QStringList{
            xml::fromXmlChar(n->name), n->ns ? xml::fromXmlChar(n->ns->href) : QString(),
            n->parent && n->parent->type == XML_ELEMENT_NODE ? xml::fromXmlChar(n->parent->name) : QString()};
    };
    std::set<const xmlNode*> signedNodes;
    std::set<QStringList> names;
    for (const VerifiedSignature& v : verified) {
        signedNodes.insert(v.signedElement.raw());
        names.insert(key(v.signedElement.raw()));
    }
    // Walks the whole document, since the namesake may stand before or after the signed element.
    // Nodes are told apart by address, so several signed elements with the same key pass.
    for (xmlNode* n = xmlDocGetRootElement(doc); n; n = xml::nextElement(n))
        if (!signedNodes.count(n) && names.count(key(n)))
            throw SignatureError(
                QStringLiteral("O XML traz o elemento %1 sem assinatura, de mesmo nome que um elemento "
                               "assinado: recusado, pois seria lido no lugar dele.")
                    .arg(xml::elementPath(n)));
}

}  // namespace

// Defined here and only declared in the header, which is why the destructor is defaulted in this
// file, where unique_ptr can see the complete type.
struct XmlSigner::Key {
    QByteArray certificateBase64;
};

XmlSigner::XmlSigner(std::shared_ptr<const Certificate> certificate, const QDateTime& moment)
    : m_certificate(std::move(certificate)), m_key(std::make_unique<Key>())
{
    initialiseXmlsec();
    // The dates are judged once, at construction; sign does not ask again. The certificate pointer
    // must not be null.
    m_certificate->checkValidity(moment);
    m_key->certificateBase64 = m_certificate->certificateDer().toBase64();
}

XmlSigner::~XmlSigner() = default;

// The signature xmlsec would make, made directly: the element's canonical
// form less the signature (the enveloped-signature transform) digested,
// SignedInfo put in canonical form where it stands and signed with the key.
// xmlsec's own signing walks a node set for every node it canonicalizes and
// took twice as long; every signature is still checked by xmlsec, here in
// verifySignatures and in the tests by the xmlsec1 command.
void XmlSigner::sign(xml::XmlDocument& document, const SignatureOptions& options) const
{
    xmlDoc* doc = document.raw();
    const QByteArray name = options.element.toUtf8();
    // A document without a tree gives an empty list and ends in the same error as one that lacks
    // the element.
    const std::vector<xmlNode*> elements = doc ? elementsNamed(doc, asXmlChar(name.constData())) : std::vector<xmlNode*>{};
    if (elements.empty())
        throw SignatureError(QStringLiteral("O XML não traz o elemento %1 que o leiaute assina.").arg(options.element));
    const bool sha256 = options.algorithm == SignatureAlgorithm::RsaSha256;
    const EVP_MD* digestAlgorithm = sha256 ? EVP_sha256() : EVP_sha1();
    // Elements are signed one by one, and an exception stops the loop: signatures already made for
    // earlier elements stay in the document.
    for (xmlNode* element : elements) {
        const QByteArray id = xml::XmlNode(element).attribute(options.idAttribute).toUtf8();
        if (id.isEmpty())
            throw SignatureError(QStringLiteral("O elemento %1 não tem o atributo %2 que a assinatura referencia.")
                                     .arg(xml::elementPath(element), options.idAttribute));
        registerId(doc, element, options.idAttribute, id);
        xmlNode* signature = signatureTemplate(doc, '#' + id, options);
        // Linked before anything is computed, because the canonical form of SignedInfo may take in
        // namespaces declared on its ancestors. The root has no parent element, so its signature
        // goes inside it.
        xmlAddChild(element->parent && element->parent->type == XML_ELEMENT_NODE ? element->parent : element, signature);
        // Takes the unfinished signature out of the tree again. Unlinking comes first, as
        // xmlFreeNode does not detach the node and the document would keep a pointer to freed
        // memory.
        const auto failed = [&](const QString& why) {
            xmlUnlinkNode(signature);
            xmlFreeNode(signature);
            return SignatureError(QStringLiteral("O elemento %1 não pôde ser assinado: %2").arg(xml::elementPath(element), why));
        };

        // Leaving the signature out matters when it lies inside the element, as with the root;
        // beside the element it is not part of this content anyway.
        const QByteArray content = xml::XmlNode(element).canonicalWithout(xml::XmlNode(signature), options.canonicalization);
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int digestSize = 0;
        if (EVP_Digest(content.constData(), std::size_t(content.size()), digest, &digestSize, digestAlgorithm, nullptr) != 1)
            throw failed(QStringLiteral("o resumo do conteúdo não pôde ser calculado"));
        xmlNode* signedInfo = dsigChild(signature, "SignedInfo");
        // SHA-1 gives 20 bytes and thus 28 characters of base64, SHA-256 gives 32 bytes and 44
        // characters.
        const QByteArray digestText = QByteArray(reinterpret_cast<const char*>(digest), int(digestSize)).toBase64();
        xmlNodeSetContent(dsigChild(dsigChild(signedInfo, "Reference"), "DigestValue"), asXmlChar(digestText.constData()));

        // Taken only now that DigestValue is filled in: the RSA signature covers the digest
        // through these bytes, and any later change inside SignedInfo would break it.
        const QByteArray signedBytes = xml::XmlNode(signedInfo).canonical(options.canonicalization);
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
        std::size_t size = 0;
        // With a null output EVP_DigestSign only reports the largest size the signature may take,
        // which sizes the buffer below.
        if (!context || EVP_DigestSignInit(context.get(), nullptr, digestAlgorithm, nullptr, m_certificate->privateKey()) != 1
            || EVP_DigestSign(context.get(), nullptr, &size, reinterpret_cast<const unsigned char*>(signedBytes.constData()),
                              std::size_t(signedBytes.size())) != 1)
            throw failed(QStringLiteral("a chave do certificado \"%1\" não assina com RSA").arg(m_certificate->file()));
        QByteArray value(qsizetype(size), '\0');
        if (EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(value.data()), &size,
                           reinterpret_cast<const unsigned char*>(signedBytes.constData()), std::size_t(signedBytes.size())) != 1)
            throw failed(QStringLiteral("a assinatura RSA falhou"));
        // The second call replaces size with the length actually written. A 2048-bit RSA key gives
        // 256 bytes, or 344 characters of base64.
        value.resize(qsizetype(size));
        // xmlNodeSetContent reads "&" as the start of an entity; base64 has no such character, so
        // the text needs no escaping.
        xmlNodeSetContent(dsigChild(signature, "SignatureValue"), asXmlChar(value.toBase64().constData()));
        xmlNode* certificate = dsigChild(dsigChild(dsigChild(signature, "KeyInfo"), "X509Data"), "X509Certificate");
        xmlNodeSetContent(certificate, asXmlChar(m_key->certificateBase64.constData()));
    }
}

// The document is const, yet its tree gains id entries through registerId. The result is all or
// nothing: the first failure throws and no partial list is returned.
std::vector<VerifiedSignature> verifySignatures(const xml::XmlDocument& document, const VerifyOptions& options)
{
    initialiseXmlsec();
    xmlDoc* doc = document.raw();
    const std::vector<xmlNode*> signatures = doc ? elementsNamed(doc, asXmlChar("Signature"), kDsigNs) : std::vector<xmlNode*>{};
    if (signatures.empty())
        throw SignatureError(QStringLiteral("O XML não traz assinatura digital."));

    // Shared by all the signatures and declared outside the loop, so it outlives each context that
    // refers to it.
    std::unique_ptr<xmlSecKeysMngr, KeysManagerFree> keys(xmlSecKeysMngrCreate());
    if (!keys || xmlSecOpenSSLAppDefaultKeysMngrInit(keys.get()) < 0)
        throw SignatureError(QStringLiteral("O verificador de assinaturas não pôde ser iniciado: %1").arg(takeXmlsecError()));
    for (const QString& file : options.trustedAuthorities)
        if (xmlSecOpenSSLAppKeysMngrCertLoad(keys.get(), file.toLocal8Bit().constData(), xmlSecKeyDataFormatPem,
                                             xmlSecKeyDataTypeTrusted) < 0)
            throw SignatureError(QStringLiteral("O certificado de autoridade \"%1\" não pôde ser lido: %2")
                                     .arg(file, takeXmlsecError()));

    std::vector<VerifiedSignature> verified;
    for (xmlNode* signature : signatures) {
        xmlNode* signedInfo = dsigChild(signature, "SignedInfo");
        int count = 0;
        xmlNode* reference = nullptr;
        // References are counted by local name in any namespace, and a missing SignedInfo counts
        // as none. Exactly one is demanded, so each signature vouches for a single element.
        for (xmlNode* c = signedInfo ? signedInfo->children : nullptr; c; c = c->next)
            if (c->type == XML_ELEMENT_NODE && xmlStrEqual(c->name, asXmlChar("Reference"))) {
                reference = c;
                ++count;
            }
        const QString uri = xml::XmlNode(reference).attribute(QStringLiteral("URI"));
        // An empty URI, which means the whole document, and a bare "#" are both refused; the
        // shortest accepted is "#" with one character. From "#NFe35" the id becomes "NFe35".
        if (count != 1 || !uri.startsWith(u'#') || uri.size() < 2)
            throw SignatureError(QStringLiteral("A assinatura em %1 não referencia um único elemento do documento (\"#Id\").")
                                     .arg(xml::elementPath(signature)));
        const QString id = uri.mid(1);
        xml::XmlNode element;
        try {
            element = document.elementById(id, options.idAttribute);
        } catch (const xml::XmlError& e) {
            // Turned into a SignatureError, so the caller has one type to catch for a look-up that
            // is refused.
            throw SignatureError(e.Message());
        }
        xmlNode* signedNode = element.raw();
        if (!signedNode)
            throw SignatureError(QStringLiteral("A assinatura referencia \"%1\", que o XML não traz.").arg(uri));
        // The signed element must be the signature's parent or share its parent. A signature that
        // points elsewhere in the document is refused even if its digest would hold.
        if (signedNode != signature->parent && signedNode->parent != signature->parent)
            throw SignatureError(QStringLiteral("A assinatura de \"%1\" não envolve o elemento %2 que referencia.")
                                     .arg(id, element.path()));
        // Ties the id to the very node found above, so that xmlsec resolves the Reference to the
        // same element that is handed back to the caller.
        registerId(doc, signedNode, options.idAttribute, id.toUtf8());

        std::unique_ptr<xmlSecDSigCtx, DsigContextFree> context(xmlSecDSigCtxCreate(keys.get()));
        // Keeps xmlsec from opening a file or an address named by a Reference.
        context->enabledReferenceUris = xmlSecTransformUriTypeSameDocument;
        // With no authorities the certificate in KeyInfo supplies the key without its chain being
        // checked. With them, a moment left unset means the current time.
        if (options.trustedAuthorities.isEmpty())
            context->keyInfoReadCtx.flags |= XMLSEC_KEYINFO_FLAGS_X509DATA_DONT_VERIFY_CERTS;
        else if (options.at.isValid())
            context->keyInfoReadCtx.certsVerificationTime = time_t(options.at.toSecsSinceEpoch());
        // Clears what earlier calls left, so that a refusal found after the check belongs to this
        // signature.
        clearXmlsecErrors();
        // A negative result means the check could not be carried out, for instance for want of an
        // accepted key. A check that was done and did not hold returns normally and shows in the
        // status below.
        if (xmlSecDSigCtxVerify(context.get(), signature) < 0) {
            if (t_certificateRefused != 0)
                refuseSigner(signature, element, options);
            throw SignatureError(QStringLiteral("A assinatura do elemento %1 não pôde ser verificada: %2")
                                     .arg(element.path(), takeXmlsecError()));
        }
        if (context->status != xmlSecDSigStatusSucceeded) {
            // A Reference that failed means the content no longer matches its digest; if none
            // failed, it is the signature value that does not match the key.
            bool digestBroken = false;
            for (xmlSecSize i = 0; i < xmlSecPtrListGetSize(&context->signedInfoReferences); ++i) {
                const auto* r = static_cast<xmlSecDSigReferenceCtx*>(xmlSecPtrListGetItem(&context->signedInfoReferences, i));
                digestBroken = digestBroken || (r && r->status != xmlSecDSigStatusSucceeded);
            }
            clearXmlsecErrors();
            throw SignatureError(digestBroken
                                     ? QStringLiteral("A assinatura do elemento %1 não confere: o conteúdo foi alterado "
                                                      "depois de assinado.")
                                           .arg(element.path())
                                     : QStringLiteral("A assinatura do elemento %1 não confere: o valor da assinatura "
                                                      "não corresponde ao certificado.")
                                           .arg(element.path()));
        }
        VerifiedSignature v;
        v.referenceId = id;
        v.signedElement = element;
        // Reaching this point with authorities given means that xmlsec accepted the signer's
        // chain.
        v.signerTrusted = !options.trustedAuthorities.isEmpty();
        // The key may come without certificate data; the subject and the CNPJ then stay empty. The
        // certificate belongs to the context's key, so its texts are copied out before the context
        // goes.
        if (xmlSecKeyData* x509 = context->signKey ? xmlSecKeyGetData(context->signKey, xmlSecOpenSSLKeyDataX509Id) : nullptr)
            if (X509* signer = xmlSecOpenSSLKeyDataX509GetKeyCert(x509)) {
                v.signerSubject = x509NameText(X509_get_subject_name(signer));
                v.signerCnpj = cnpjOfCommonName(x509CommonName(signer));
            }
        verified.push_back(std::move(v));
    }
    // Has to wait for the end of the loop: before that, an element whose signature comes later
    // would be taken for an unsigned one.
    refuseUnsignedNamesakes(doc, verified);
    return verified;
}

}  // namespace zelva::sign
