/*
 * Checks the XML writer from its chained calls to the exact bytes it produces. Elements are opened
 * with start, filled with attributes and child elements and closed with end; finish then gives the
 * bytes, and only if every element was closed. Other tests cover the text form of decimals and
 * moments, the characters refused, charsets other than UTF-8, and a parsed document embedded in a
 * new one.
 */
#include "platform/xml/XmlBuilder.h"

#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include <QTimeZone>

namespace zelva::xml {
namespace {

TEST(XmlBuilder, WritesNamespacesAttributesAndEscapedTexts)
{
    XmlBuilder b;
    b.start("NFe", "http://www.portalfiscal.inf.br/nfe")
        .start("infNFe")
        .attribute("Id", u"NFe3526")
        .attribute("versao", u"4.00")
        .start("ide")
        .element("cUF", 35)
        .element("natOp", u"Venda \"à vista\" <balcão> & entrega")
        .element("xCpl", u"")
        .end()
        .start("det")
        .attribute("nItem", u"1")
        .attribute("obs", u"\"peça\" & <cia>\n")
        .element("xProd", u"Alcatra 🐂")
        .element("vProd", Currency::fromString(QStringLiteral("1234.5")))
        .element("qCom", 2.5, 4)
        .end()
        .end()
        .end();
    // Escaping depends on the place: quotes stay as they are in the text of natOp but become
    // &quot; in the attribute obs, where the line feed is written as &#10; because a parser would
    // turn a raw one into a space. The empty xCpl is left out by default, and the Currency gets
    // two decimals without being asked.
    const QByteArray out = b.finish();
    EXPECT_EQ(out, QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                     "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"NFe3526\" versao=\"4.00\">"
                                     "<ide><cUF>35</cUF><natOp>Venda \"à vista\" &lt;balcão&gt; &amp; entrega</natOp></ide>"
                                     "<det nItem=\"1\" obs=\"&quot;peça&quot; &amp; &lt;cia&gt;&#10;\"><xProd>Alcatra 🐂</xProd><vProd>1234.50</vProd><qCom>2.5000</qCom></det>"
                                     "</infNFe></NFe>\n"));
}

TEST(XmlBuilder, EmptyElementsTakeTheFormAsked)
{
    struct Case {
        EmptyElement form;
        const char* expected;
    };
    const Case cases[] = {
        {EmptyElement::Omit, "<a><c>1</c></a>"},
        {EmptyElement::SelfClosing, "<a><b/><c>1</c></a>"},
        {EmptyElement::StartEnd, "<a><b></b><c>1</c></a>"},
    };
    for (const Case& c : cases) {
        // With false as the first option there is no XML declaration, and the expected bytes have
        // no final line feed either.
        XmlBuilder b({false, "UTF-8", c.form});
        b.start("a").element("b", u"").element("c", u"1").end();
        EXPECT_EQ(b.finish(), QByteArray(c.expected)) << c.expected;
    }
}

// Fixed decimals, a "." and never an exponent, rounded half away from zero.
TEST(XmlBuilder, DecimalsAsTheLayoutsWriteThem)
{
    struct Case {
        QString amount;
        int decimals;
        const char* expected;
    };
    // Rounding to nothing must also drop the sign: -0.004 with two decimals is "0.00", while
    // -0.005 is a half and goes away from zero to "-0.01".
    const Case amounts[] = {
        {QStringLiteral("1234.5678"), 2, "1234.57"}, {QStringLiteral("1234.5678"), 4, "1234.5678"},
        {QStringLiteral("1234.5"), 0, "1235"},       {QStringLiteral("0"), 2, "0.00"},
        {QStringLiteral("-0.005"), 2, "-0.01"},       {QStringLiteral("-0.004"), 2, "0.00"},
        {QStringLiteral("1.5"), 6, "1.500000"},      {QStringLiteral("123456789012.3456"), 2, "123456789012.35"},
    };
    for (const Case& c : amounts)
        EXPECT_EQ(XmlBuilder::decimalText(Currency::fromString(c.amount), c.decimals), QString::fromLatin1(c.expected))
            << c.amount.toStdString() << " / " << c.decimals;

    struct Number {
        double value;
        int decimals;
        const char* expected;
    };
    // The double nearest to 2.675 lies slightly below it, so rounding its exact binary value would
    // give 2.67; the expected 2.68 follows the decimal digits as written. 1e20 exceeds a 64-bit
    // integer, which rules out scaling through one, and 999.9999 carries into a new digit.
    const Number numbers[] = {
        {2.675, 2, "2.68"},          {0.1, 10, "0.1000000000"}, {1e20, 2, "100000000000000000000.00"},
        {1.5e-7, 4, "0.0000"},       {-1e-9, 2, "0.00"},        {9.995, 2, "10.00"},
        {999.9999, 3, "1000.000"},   {12.0, 0, "12"},           {-3.25, 1, "-3.3"},
    };
    for (const Number& n : numbers)
        EXPECT_EQ(XmlBuilder::decimalText(n.value, n.decimals), QString::fromLatin1(n.expected))
            << n.value << " / " << n.decimals;

    XmlBuilder b;
    b.start("a");
    // A NaN has no decimal form, so the element is refused instead of being written as text.
    EXPECT_THROW(b.element("vUnCom", std::nan(""), 2), XmlError);
}

TEST(XmlBuilder, AMomentWithItsOffsetFromUtc)
{
    // QTimeZone takes the offset in seconds east of UTC: -3 * 3600 is written as -03:00, and 5 *
    // 3600 + 1800 below as +05:30.
    const QDateTime moment(QDate(2026, 12, 16), QTime(10, 30, 5), QTimeZone(-3 * 3600));
    EXPECT_EQ(XmlBuilder::dateTimeText(moment), QStringLiteral("2026-12-16T10:30:05-03:00"));
    EXPECT_EQ(XmlBuilder::dateTimeText(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), QTimeZone(5 * 3600 + 1800))),
              QStringLiteral("2026-01-02T03:04:05+05:30"));
}

// A control character pasted into a description would make the document
// unreadable to the authority: it is refused, naming the field.
TEST(XmlBuilder, RefusesCharactersXmlCannotCarry)
{
    // Two control characters, half of a surrogate pair without its partner, and a noncharacter:
    // XML 1.0 allows none of them, even as a numeric reference.
    const QString texts[] = {QStringLiteral("linha\u0001"), QStringLiteral("x\u000By"), QString(QChar(0xD800)),
                             QString(QChar(0xFFFF))};
    for (const QString& text : texts) {
        // A new builder for each text keeps a refused element from affecting the next case.
        XmlBuilder b;
        b.start("det");
        try {
            b.element("xProd", text);
            ADD_FAILURE() << "accepted U+" << std::hex << int(text.back().unicode());
        } catch (const XmlError& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("O campo xProd traz o caractere U+"))) << e.Message().toStdString();
        }
    }
    // Tab, line feed and carriage return are the control characters below U+0020 that XML does
    // allow. The carriage return must come back as itself, though a parser turns a raw one into a
    // line feed.
    XmlBuilder ok;
    ok.start("a").element("b", u"tab\tlinha\ncr\r").end();
    EXPECT_EQ(ok.document().root().text(QStringLiteral("b")), QStringLiteral("tab\tlinha\ncr\r"));
}

TEST(XmlBuilder, WritesAnotherCharsetWithReferencesForWhatItCannotHold)
{
    XmlBuilder b({true, "ISO-8859-1", EmptyElement::Omit});
    b.start("Rps").element("Discriminacao", u"Serviço de 10 € (sem IR)").end();
    const QByteArray out = b.finish();
    // ç exists in ISO-8859-1 and becomes the single byte E7; € is U+20AC, decimal 8364, and has no
    // byte there, so it becomes &#8364;.
    EXPECT_EQ(out, QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<Rps><Discriminacao>Servi\xE7o de 10 &#8364; "
                              "(sem IR)</Discriminacao></Rps>\n"));
    EXPECT_EQ(XmlDocument::parse(out).root().text(QStringLiteral("Discriminacao")), QStringLiteral("Serviço de 10 € (sem IR)"));
}

// A signed note goes into its lot as it is.
TEST(XmlBuilder, EmbedsADocumentAlreadyMade)
{
    const XmlDocument nota = XmlDocument::parse(
        "<?xml version=\"1.0\"?>\n<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"N1\"><x>1</x></infNFe>"
        "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignatureValue>AbC=</SignatureValue></Signature></NFe>");
    XmlBuilder b({false, "UTF-8", EmptyElement::Omit});
    b.start("enviNFe", "http://www.portalfiscal.inf.br/nfe").attribute("versao", u"4.00").element("idLote", 1);
    // The note's own XML declaration is dropped, since one may stand only at the start of a
    // document. Its xmlns is repeated although the lot already declares the same one, so the
    // note's markup stays unchanged.
    b.element(nota).end();
    EXPECT_EQ(b.finish(), QByteArray("<enviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><idLote>1</idLote>"
                                     "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"N1\"><x>1</x></infNFe>"
                                     "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignatureValue>AbC=</SignatureValue>"
                                     "</Signature></NFe></enviNFe>"));
}

TEST(XmlBuilder, RefusesADocumentLeftOpen)
{
    XmlBuilder b;
    // Two starts and one end: b is closed but a is still open, so finish throws.
    b.start("a").start("b").end();
    EXPECT_THROW((void)b.finish(), XmlError);
    XmlBuilder c;
    // The opposite imbalance, an end with nothing open, throws at once.
    EXPECT_THROW(c.end(), XmlError);
}

}  // namespace
}  // namespace zelva::xml
