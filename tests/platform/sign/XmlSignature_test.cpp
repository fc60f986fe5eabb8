/*
 * Signs XML documents with the test A1 certificate and checks the result with verifySignatures
 * and, for many of them, with the xmlsec1 command as an independent judge. signedNote builds and
 * signs a sample note; the tests then read its signature, change its bytes or move its parts, and
 * look at the message verifyError brings back. Altered documents are edited as text and parsed
 * again, since that is how a received document arrives. Two questions are kept apart: whether a
 * signature matches its element, and whether its signer is trusted.
 */
#include "platform/sign/XmlSignature.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <QCryptographicHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "support/QtPrinters.h"
#include "support/SampleNfe.h"
#include "support/TestCertificates.h"

namespace zelva::sign {
namespace {

using test::SampleNfe;
using test::TestCertificates;
using xml::XmlDocument;

const QString kDsig = QStringLiteral("http://www.w3.org/2000/09/xmldsig#");
// Only the element is named. The defaults for the rest show in the tests: the Id attribute, RSA
// with SHA-1 and inclusive canonicalization.
const SignatureOptions kNfe{QStringLiteral("infNFe")};

VerifyOptions trustingTheTestAuthority()
{
    // The authority is given as a PEM file, the same one xmlsec1 gets as --trusted-pem. Options
    // without authorities check the signature but not who signed.
    VerifyOptions o;
    o.trustedAuthorities = {TestCertificates::get().authorityPem};
    return o;
}

std::shared_ptr<const Certificate> a1() { return Certificate::load(TestCertificates::get().clientPfx, TestCertificates::get().password); }

XmlDocument signedNote(const SignatureOptions& options = kNfe, int items = 3)
{
    XmlDocument doc = XmlDocument::parse(SampleNfe::build(items));
    // sign changes the document in place, adding the Signature element to it.
    XmlSigner(a1()).sign(doc, options);
    return doc;
}

// What the xmlsec1 command says of a document: 0 when it verifies against
// the test authority.
int xmlsec1Verify(const QByteArray& text, const QString& element = QLatin1String(SampleNfe::kNs) + QStringLiteral(":infNFe"))
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("xmlsec1"));
    // A missing tool fails the test instead of skipping it, so the comparison cannot drop out
    // unnoticed.
    if (tool.isEmpty())
        throw std::runtime_error("xmlsec1 (package xmlsec1) is needed: scripts/setup-deps installs it");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("nota.xml"));
    QFile out(file);
    out.open(QIODevice::WriteOnly);
    out.write(text);
    out.close();
    QProcess p;
    // With no DTD, xmlsec1 does not know which attribute is an identifier, and could not resolve
    // the reference "#...". --id-attr names it for one element, written as namespace:name, or as
    // the bare name when there is no namespace.
    p.start(tool, {QStringLiteral("--verify"), QStringLiteral("--trusted-pem"), TestCertificates::get().authorityPem,
                   QStringLiteral("--id-attr:Id"), element, file});
    p.waitForFinished(30000);
    // A crash gives -1, which no caller can take for the 0 of a good signature.
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

QString verifyError(const XmlDocument& doc, const VerifyOptions& options = {})
{
    // Gives the refusal's message, or an empty string when the document verifies. Exceptions of
    // other types pass through and fail the test.
    try {
        (void)verifySignatures(doc, options);
    } catch (const SignatureError& e) {
        return e.Message();
    }
    return QString();
}

TEST(XmlSignature, SignsTheNoteAsTheLayoutShowsIt)
{
    const XmlDocument doc = signedNote();
    const xml::XmlNode nfe = doc.root();
    const auto children = nfe.children();
    // infNFe comes first and its Signature second, as a sibling and not inside it.
    ASSERT_EQ(children.size(), 2u);
    const xml::XmlNode signature = children[1];
    EXPECT_EQ(signature.localName(), QStringLiteral("Signature"));
    EXPECT_EQ(signature.namespaceUri(), kDsig);
    EXPECT_EQ(signature.text(QStringLiteral("SignedInfo/CanonicalizationMethod/@Algorithm")),
              QStringLiteral("http://www.w3.org/TR/2001/REC-xml-c14n-20010315"));
    EXPECT_EQ(signature.text(QStringLiteral("SignedInfo/SignatureMethod/@Algorithm")), kDsig + QStringLiteral("rsa-sha1"));
    EXPECT_EQ(signature.text(QStringLiteral("SignedInfo/Reference/@URI")), u'#' + SampleNfe::id(1));
    const auto transforms = signature.all(QStringLiteral("SignedInfo/Reference/Transforms/Transform"));
    // Transforms are applied in the order written: the signature is taken out first, then the rest
    // is canonicalized.
    ASSERT_EQ(transforms.size(), 2u);
    EXPECT_EQ(transforms[0].attribute(QStringLiteral("Algorithm")), kDsig + QStringLiteral("enveloped-signature"));
    EXPECT_EQ(transforms[1].attribute(QStringLiteral("Algorithm")), QStringLiteral("http://www.w3.org/TR/2001/REC-xml-c14n-20010315"));
    // The digest is the one of the canonical infNFe, and the certificate the signer's alone, each on one line.
    const QByteArray digest = QCryptographicHash::hash(nfe.child(QStringLiteral("infNFe")).canonical(), QCryptographicHash::Sha1);
    EXPECT_EQ(signature.text(QStringLiteral("SignedInfo/Reference/DigestValue")), QString::fromLatin1(digest.toBase64()));
    EXPECT_EQ(signature.all(QStringLiteral("KeyInfo/X509Data/X509Certificate")).size(), 1u);
    EXPECT_EQ(signature.text(QStringLiteral("KeyInfo/X509Data/X509Certificate")), QString::fromLatin1(a1()->certificateDer().toBase64()));
    EXPECT_FALSE(signature.text(QStringLiteral("SignatureValue")).contains(u'\n'));
}

// Our verifier and the xmlsec1 command agree: the signed note holds, and a
// single character changed in the signed element breaks it for both.
TEST(XmlSignature, VerifiesAndRefusesAChangedCharacterAsXmlsecDoes)
{
    // The note is written out and parsed again before the check, so the signature is also shown to
    // survive the round trip.
    const QByteArray text = signedNote().toBytes();
    const XmlDocument good = XmlDocument::parse(text);
    const auto verified = verifySignatures(good, trustingTheTestAuthority());
    ASSERT_EQ(verified.size(), 1u);
    EXPECT_EQ(verified[0].referenceId, SampleNfe::id(1));
    EXPECT_EQ(verified[0].signedElement.localName(), QStringLiteral("infNFe"));
    EXPECT_EQ(verified[0].signerCnpj, TestCertificates::get().cnpj);
    EXPECT_EQ(xmlsec1Verify(text), 0);

    QByteArray changed = text;
    const qsizetype at = changed.indexOf("<xNome>COMERCIAL");
    ASSERT_GT(at, 0);
    // "<xNome>" is 7 characters, so offset 8 is the second letter of the name: COMERCIAL becomes
    // CKMERCIAL. The XML stays well formed and only the digest can tell.
    changed[at + 8] = 'K';
    const QString why = verifyError(XmlDocument::parse(changed));
    EXPECT_EQ(why, QStringLiteral("A assinatura do elemento NFe/infNFe não confere: o conteúdo foi alterado depois de assinado."));
    EXPECT_NE(xmlsec1Verify(changed), 0);

    QByteArray forged = text;
    // "<SignatureValue>" is 16 characters, so offset 20 is the fifth of the base64 value. Swapping
    // it for A, or for B where it already is A, always changes it and keeps it valid base64. The
    // digest still matches here, so the refusal is about the signature value.
    const qsizetype value = forged.indexOf("<SignatureValue>") + 20;
    forged[value] = forged[value] == 'A' ? 'B' : 'A';
    EXPECT_TRUE(verifyError(XmlDocument::parse(forged)).contains(QStringLiteral("o valor da assinatura não corresponde")));
    EXPECT_NE(xmlsec1Verify(forged), 0);
}

TEST(XmlSignature, SignsWithEachAlgorithmAndCanonicalization)
{
    struct Case {
        SignatureAlgorithm algorithm;
        xml::Canonicalization c14n;
        const char* method;
    };
    const Case cases[] = {
        {SignatureAlgorithm::RsaSha1, xml::Canonicalization::Inclusive, "http://www.w3.org/2000/09/xmldsig#rsa-sha1"},
        {SignatureAlgorithm::RsaSha256, xml::Canonicalization::Inclusive, "http://www.w3.org/2001/04/xmldsig-more#rsa-sha256"},
        {SignatureAlgorithm::RsaSha256, xml::Canonicalization::Exclusive, "http://www.w3.org/2001/04/xmldsig-more#rsa-sha256"},
    };
    for (const Case& c : cases) {
        const XmlDocument doc = signedNote({QStringLiteral("infNFe"), QStringLiteral("Id"), c.algorithm, c.c14n});
        EXPECT_EQ(doc.root().text(QStringLiteral("Signature/SignedInfo/SignatureMethod/@Algorithm")), QString::fromLatin1(c.method));
        // Our verifier reads the document in memory, xmlsec1 the bytes written from it.
        EXPECT_EQ(verifyError(doc), QString()) << c.method;
        EXPECT_EQ(xmlsec1Verify(doc.toBytes()), 0) << c.method;
    }
}

// A layout that signs its root element gets the signature inside it, left
// out of its own digest.
TEST(XmlSignature, SignsARootElementFromInside)
{
    XmlDocument rps = XmlDocument::parse("<Rps Id=\"R1\"><Numero>1</Numero><Discriminacao>Abate</Discriminacao></Rps>");
    XmlSigner(a1()).sign(rps, {QStringLiteral("Rps"), QStringLiteral("Id"), SignatureAlgorithm::RsaSha256});
    // With the root itself signed there is no parent element to hold the signature, so it goes
    // inside. The enveloped-signature transform then keeps it out of the digest.
    EXPECT_EQ(rps.root().child(QStringLiteral("Signature"), kDsig).parent(), rps.root());
    EXPECT_EQ(verifyError(rps), QString());
    EXPECT_EQ(xmlsec1Verify(rps.toBytes(), QStringLiteral("Rps")), 0);
}

// Each note of a lot is signed alone, its signature beside it.
TEST(XmlSignature, SignsEveryElementOfALot)
{
    xml::XmlBuilder b;
    b.start("enviNFe", SampleNfe::kNs).element("idLote", 7);
    // The notes are numbered 1 and 2 so that their Ids differ; a repeated Id would make sign
    // refuse the lot.
    for (int n = 1; n <= 2; ++n)
        b.element(XmlDocument::parse(SampleNfe::build(1, n)));
    b.end();
    XmlDocument lot = b.document();
    // One call signs every infNFe it finds, and the results come back in document order.
    XmlSigner(a1()).sign(lot, kNfe);
    const auto verified = verifySignatures(lot);
    ASSERT_EQ(verified.size(), 2u);
    EXPECT_EQ(verified[1].referenceId, SampleNfe::id(2));
    EXPECT_EQ(lot.root().all(QStringLiteral("NFe/Signature")).size(), 2u);
}

TEST(XmlSignature, RefusesWhatCannotBeSignedOrTrusted)
{
    // Three documents sign refuses: an element with no Id for the reference to point to, no
    // element of the name asked for, and two elements with the same Id, where the reference could
    // mean either.
    XmlDocument noId = XmlDocument::parse("<NFe><infNFe versao=\"4.00\"/></NFe>");
    XmlSigner signer(a1());
    EXPECT_THROW(signer.sign(noId, kNfe), SignatureError);
    XmlDocument other = XmlDocument::parse("<CTe><infCte Id=\"CTe1\"/></CTe>");
    EXPECT_THROW(signer.sign(other, kNfe), SignatureError);
    XmlDocument twice = XmlDocument::parse("<lote><NFe><infNFe Id=\"N1\"/></NFe><NFe><infNFe Id=\"N1\"/></NFe></lote>");
    EXPECT_THROW(signer.sign(twice, kNfe), SignatureError);
    // An unsigned document is an error and not an empty list, so a caller cannot take it for one
    // that passed.
    EXPECT_EQ(verifyError(XmlDocument::parse(SampleNfe::build(1))), QStringLiteral("O XML não traz assinatura digital."));
}

// Without trusted authorities any signer passes, and the result says so; a
// signer they do not vouch for is refused in words the user reads.
TEST(XmlSignature, TellsWhetherTheSignerWasVouchedFor)
{
    XmlDocument stranger = XmlDocument::parse(SampleNfe::build(1));
    XmlSigner(Certificate::load(TestCertificates::get().strangerPfx, TestCertificates::get().password)).sign(stranger, kNfe);
    // The signature matches its element, so without authorities nothing is thrown. A caller that
    // cares who signed has to give authorities or look at signerTrusted.
    const auto unjudged = verifySignatures(stranger);
    ASSERT_EQ(unjudged.size(), 1u);
    EXPECT_FALSE(unjudged[0].signerTrusted);
    EXPECT_TRUE(verifySignatures(signedNote(), trustingTheTestAuthority())[0].signerTrusted);

    VerifyOptions later = trustingTheTestAuthority();
    // The chain is judged at the moment given in the options. In 30 years the signer's
    // certificate, which lasts 365 days, has long expired, though the signature still matches.
    later.at = QDateTime::currentDateTimeUtc().addYears(30);
    struct Case {
        const char* name;
        XmlDocument document;
        VerifyOptions options;
        const char* why;
    } cases[] = {
        {"another authority's signer", std::move(stranger), trustingTheTestAuthority(),
         "não foi emitido por nenhuma delas."},
        {"a chain no longer valid at the moment asked", signedNote(), later,
         "um certificado da sua cadeia estava vencido na data verificada."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            verifyError(c.document, c.options),
            QStringLiteral("O certificado de %1, que assinou o elemento NFe/infNFe não é aceito pelas autoridades "
                           "confiáveis: %2")
                .arg(TestCertificates::get().companyName, QString::fromUtf8(c.why)))
            << c.name;
}

// Fixed fault: an unsigned infNFe put before the signed one verified (the
// reference's Id found the signed one) while a look-up by name read the
// forged one. A document with an unsigned element of a signed one's name
// under a parent of the same name, or with its Id twice, is refused; an
// event and the authority's unsigned reply to it, both infEvento under
// other parents, still verify.
TEST(XmlSignature, TheSignedElementIsTheOneRead)
{
    const QByteArray text = signedNote().toBytes();
    const qsizetype start = text.indexOf("<infNFe");
    const QByteArray forged = "<infNFe versao=\"4.00\"><emit><xNome>OUTRA EMPRESA</xNome></emit></infNFe>";
    // Cuts the NFe element out of the text, leaving behind whatever precedes it, so that it can be
    // put inside a lot; 6 is the length of "</NFe>".
    const QByteArray note = text.mid(text.indexOf("<NFe"), text.indexOf("</NFe>") + 6 - text.indexOf("<NFe"));
    struct Case {
        const char* name;
        QByteArray text;
        QByteArray refusal;
    } cases[] = {
        {"an unsigned namesake before the signed one", text.left(start) + forged + text.mid(start),
         "O XML traz o elemento NFe/infNFe[1] sem assinatura, de mesmo nome que um elemento assinado: recusado, "
         "pois seria lido no lugar dele."},
        {"an unsigned note beside the signed one in a lot",
         "<enviNFe xmlns=\"" + QByteArray(SampleNfe::kNs) + "\"><NFe>" + forged + "</NFe>" + note + "</enviNFe>",
         "O XML traz o elemento enviNFe/NFe[1]/infNFe sem assinatura"},
        {"the signed Id twice under another parent",
         text.left(text.indexOf("</NFe>")) + "<outro><infNFe Id=\"" + SampleNfe::id(1).toUtf8() + "\"/></outro>"
             + text.mid(text.indexOf("</NFe>")),
         "O XML traz o identificador \"" + SampleNfe::id(1).toUtf8() + "\" em mais de um elemento"},
    };
    for (const Case& c : cases) {
        const QString why = verifyError(XmlDocument::parse(c.text));
        // Some of the refusals above are only the beginning of the message, hence startsWith.
        EXPECT_TRUE(why.startsWith(QString::fromUtf8(c.refusal))) << c.name << ": " << why.toStdString();
    }

    XmlDocument event = XmlDocument::parse("<procEventoNFe xmlns=\"" + QByteArray(SampleNfe::kNs)
                                           + "\"><evento><infEvento Id=\"ID1101113526\"><tpEvento>110111</tpEvento>"
                                             "</infEvento></evento></procEventoNFe>");
    XmlSigner(a1()).sign(event, {QStringLiteral("infEvento")});
    QByteArray withReply = event.toBytes();
    // The reply is added after signing, outside the signed infEvento, so the digest is not
    // touched. Its parent is retEvento and not evento, which is why it does not count as a
    // namesake.
    withReply.insert(withReply.lastIndexOf("</procEventoNFe>"),
                     "<retEvento><infEvento><cStat>135</cStat></infEvento></retEvento>");
    const XmlDocument replied = XmlDocument::parse(withReply);
    const auto verified = verifySignatures(replied);
    ASSERT_EQ(verified.size(), 1u);
    // The path shows that the element returned is the event's and not the reply's. Callers should
    // read from signedElement, not look the name up again.
    EXPECT_EQ(verified[0].signedElement.path(), QStringLiteral("procEventoNFe/evento/infEvento"));
}

// A valid signature moved to vouch for another element than the one
// around it is refused, not taken for the note's.
TEST(XmlSignature, RefusesASignatureThatDoesNotEnvelopItsElement)
{
    const QByteArray text = signedNote().toBytes();
    const qsizetype from = text.indexOf("<Signature");
    // 12 is the length of "</Signature>", so the cut takes the whole element.
    const qsizetype to = text.indexOf("</Signature>") + 12;
    QByteArray moved = text.left(from) + text.mid(to);
    // The signature itself is unchanged; only its parent is now dest instead of NFe. The places
    // accepted elsewhere in these tests are beside the signed element, as in a note, and directly
    // inside it, as in the Rps.
    moved.replace("<dest>", "<dest>" + text.mid(from, to - from));
    EXPECT_TRUE(verifyError(XmlDocument::parse(moved)).contains(QStringLiteral("não envolve o elemento NFe/infNFe")));
}

}  // namespace
}  // namespace zelva::sign
