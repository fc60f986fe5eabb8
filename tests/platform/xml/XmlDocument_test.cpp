#include "platform/xml/XmlDocument.h"

#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include "support/EnvScope.h"

namespace zelva::xml {
namespace {

const QString kNfe = QStringLiteral("http://www.portalfiscal.inf.br/nfe");

const QByteArray kNota = R"(<?xml version="1.0" encoding="UTF-8"?>
<soap:Envelope xmlns:soap="http://www.w3.org/2003/05/soap-envelope">
  <soap:Body>
    <NFe xmlns="http://www.portalfiscal.inf.br/nfe">
      <infNFe Id="NFe35261211222333000181550010000000011000000010" versao="4.00">
        <ide><cUF>35</cUF><natOp>Venda de mercadoria</natOp></ide>
        <det nItem="1"><prod><xProd>Carne bovina</xProd></prod></det>
        <det nItem="2"><prod><xProd>Pão &amp; queijo</xProd></prod></det>
        <outro:cUF xmlns:outro="urn:outro">99</outro:cUF>
      </infNFe>
    </NFe>
  </soap:Body>
</soap:Envelope>
)";

ParseOptions limited(qint64 maxBytes, int maxDepth)
{
    ParseOptions o;
    o.limits.maxBytes = maxBytes;
    o.limits.maxDepth = maxDepth;
    return o;
}

QString refusal(const QByteArray& text, const ParseOptions& options = {})
{
    try {
        (void)XmlDocument::parse(text, options);
    } catch (const XmlError& e) {
        return e.Message();
    }
    return QString();
}

TEST(XmlDocument, FindsElementsByPathWhateverThePrefix)
{
    const XmlDocument doc = XmlDocument::parse(kNota);
    const XmlNode nfe = doc.root().at(QStringLiteral("Body/NFe"));
    ASSERT_FALSE(nfe.isNull());
    EXPECT_EQ(nfe.namespaceUri(), kNfe);
    EXPECT_EQ(nfe.text(QStringLiteral("infNFe/@Id")), QStringLiteral("NFe35261211222333000181550010000000011000000010"));
    EXPECT_EQ(nfe.text(QStringLiteral("infNFe/ide/natOp")), QStringLiteral("Venda de mercadoria"));
    EXPECT_EQ(nfe.at(QStringLiteral("infNFe/ide/cUF")).line(), 6);

    const auto products = nfe.all(QStringLiteral("infNFe/det/prod/xProd"));
    ASSERT_EQ(products.size(), 2u);
    EXPECT_EQ(products[1].text(), QStringLiteral("Pão & queijo"));
    EXPECT_EQ(products[1].path(), QStringLiteral("Envelope/Body/NFe/infNFe/det[2]/prod/xProd"));

    // The same local name in another namespace is told apart when one is asked for.
    EXPECT_EQ(nfe.all(QStringLiteral("infNFe/cUF")).size(), 1u);
    EXPECT_TRUE(nfe.at(QStringLiteral("infNFe/cUF"), kNfe).isNull());
    EXPECT_EQ(nfe.at(QStringLiteral("infNFe")).text(QStringLiteral("cUF"), QStringLiteral("urn:outro")), QStringLiteral("99"));
    EXPECT_TRUE(nfe.at(QStringLiteral("infNFe/ide/nada")).isNull());
    EXPECT_EQ(nfe.text(QStringLiteral("infNFe/nada/@Id")), QString());

    const auto items = doc.select(QStringLiteral("//n:det[@nItem='2']/n:prod/n:xProd"), {{QStringLiteral("n"), kNfe}});
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0], products[1]);
    EXPECT_EQ(doc.elementById(QStringLiteral("NFe35261211222333000181550010000000011000000010")).localName(),
              QStringLiteral("infNFe"));
}

// An element written out alone declares the namespaces it inherited.
TEST(XmlDocument, AnElementWrittenAloneStandsAlone)
{
    const XmlDocument doc = XmlDocument::parse(kNota);
    const XmlNode ide = doc.root().at(QStringLiteral("Body/NFe/infNFe/ide"));
    EXPECT_EQ(ide.toBytes(), QByteArray(R"(<ide xmlns="http://www.portalfiscal.inf.br/nfe"><cUF>35</cUF><natOp>Venda de mercadoria</natOp></ide>)"));
    const XmlDocument again = XmlDocument::parse(ide.toBytes());
    EXPECT_EQ(again.root().namespaceUri(), kNfe);
}

// What reaches outside the text, or would eat the machine, is refused
// before anything is read from it; and a text that is not XML says where.
TEST(XmlDocument, RefusesDtdsEntitiesAndBrokenTexts)
{
    struct Case {
        const char* name;
        QByteArray text;
        const char* expected;
    };
    const Case cases[] = {
        {"external entity", R"(<?xml version="1.0"?>
<!DOCTYPE nfe [<!ENTITY xxe SYSTEM "file:///etc/passwd">]>
<nfe>&xxe;</nfe>)", "traz uma declaração DOCTYPE (linha 2)"},
        {"external DTD", R"(<!DOCTYPE nfe SYSTEM "http://127.0.0.1:9/nfe.dtd"><nfe/>)", "DOCTYPE"},
        {"entity expansion", R"(<!DOCTYPE a [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;">]><a>&b;</a>)", "DOCTYPE"},
        {"bare doctype", "<!DOCTYPE nfe><nfe/>", "DOCTYPE"},
        {"undeclared entity", "<nfe>&xxe;</nfe>", "não é válido (linha 1)"},
        {"unclosed", "<nfe>\n<ide>\n</nfe>", "não é válido (linha 3)"},
        {"empty", "", "não é válido"},
        {"two roots", "<a/><b/>", "não é válido"},
    };
    for (const Case& c : cases) {
        const QString message = refusal(c.text);
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.expected))) << c.name << ": " << message.toStdString();
        EXPECT_FALSE(message.contains(QStringLiteral("root:"))) << c.name;
    }
}

QByteArray nested(int depth)
{
    return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
}

TEST(XmlDocument, RefusesNestingBeyondTheDepthCap)
{
    EXPECT_NO_THROW((void)XmlDocument::parse(nested(8), limited(1 << 20, 8)));
    EXPECT_TRUE(refusal(nested(9), limited(1 << 20, 8)).contains(QStringLiteral("mais de 8 níveis")));
    const QString deep = refusal(nested(10000));
    EXPECT_TRUE(deep.contains(QStringLiteral("aninhados em mais de 64 níveis"))) << deep.toStdString();

    test::EnvScope depth("ZELVA_XML_MAX_DEPTH", "3");
    EXPECT_TRUE(refusal(nested(4)).contains(QStringLiteral("mais de 3 níveis")));
}

ParseOptions capped(qint64 maxNodes, int maxAttributes)
{
    ParseOptions o;
    o.limits.maxNodes = maxNodes;
    o.limits.maxAttributes = maxAttributes;
    return o;
}

QByteArray attributes(int count, const char* name = "a")
{
    QByteArray text;
    for (int i = 1; i <= count; ++i)
        text += ' ' + QByteArray(name) + QByteArray::number(i) + "=\"\"";
    return text;
}

// Nodes are counted as libxml2 makes them: an element, a text (adjacent
// texts and character data are one), a comment or an instruction one each,
// an attribute two (itself and its value), a namespace declaration one.
TEST(XmlDocument, CountsNodesAsTheTreeHoldsThem)
{
    const QByteArray text =
        "<?xml version=\"1.0\"?>\n<r xmlns=\"urn:r\"><a b=\"1\"/>texto<![CDATA[ e mais]]><!--c--><?pi x?></r>";
    struct Case {
        qint64 maxNodes;
        bool read;
    } cases[] = {{8, true}, {7, false}};
    for (const Case& c : cases) {
        const QString message = refusal(text, capped(c.maxNodes, 100));
        EXPECT_EQ(message.isEmpty(), c.read) << c.maxNodes << ": " << message.toStdString();
    }
    EXPECT_EQ(
        refusal(text, capped(7, 100)),
        QStringLiteral(
            "O XML recebido passa de 7 nós (elementos, atributos e textos) na linha 2 ([xml] max_nodes): recusado."));
}

// What would cost libxml2 memory or time out of proportion to the text is
// refused before it builds anything, naming the line: a million empty
// elements in a few megabytes took gigabytes, an element of 80,000
// attributes (or namespace declarations) was checked for repeats pair by
// pair for seconds.
TEST(XmlDocument, RefusesNodesAndAttributesOverTheirCaps)
{
    struct Case {
        const char* name;
        QByteArray text;
        ParseOptions options;
        const char* expected;  // empty: read
    };
    const Case cases[] = {
        {"many empty elements",
         "<r>\n" + QByteArray("<a/>").repeated(2'000'000) + "</r>",
         {},
         "passa de 1.000.000 nós (elementos, atributos e textos) na linha 2"},
        {"many attributes",
         "<r>\n<a" + attributes(80'000) + "/></r>",
         {},
         "tem mais de 100 atributos e declarações de namespace num elemento (linha 2) ([xml] max_attributes)"},
        {"many namespace declarations",
         "<r" + attributes(80'000, "xmlns:p") + "/>",
         {},
         "tem mais de 100 atributos e declarações de namespace num elemento (linha 1)"},
        {"declarations in force along the path",
         "<a xmlns:p1=\"u\" xmlns:p2=\"u\"><b xmlns:p3=\"u\">\n<c xmlns:p4=\"u\"/></b></a>", capped(100, 3),
         "tem mais de 3 declarações de namespace em vigor num elemento (linha 2)"},
        {"attributes at the cap", "<a" + attributes(3) + "/>", capped(100, 3), ""},
        {"declarations at the cap in sibling elements", "<a xmlns:p1=\"u\"><b xmlns:p2=\"u\"/><c xmlns:p3=\"u\"/></a>",
         capped(100, 2), ""},
        {"a quote or a greater-than inside a value", "<a b=\"x'>y\" c='\"/>'/>", capped(100, 2), ""},
    };
    for (const Case& c : cases) {
        const QString message = refusal(c.text, c.options);
        if (*c.expected == 0)
            EXPECT_EQ(message, QString()) << c.name;
        else
            EXPECT_TRUE(message.contains(QString::fromUtf8(c.expected))) << c.name << ": " << message.toStdString();
    }

    test::EnvScope nodes("ZELVA_XML_MAX_NODES", "3");
    test::EnvScope perElement("ZELVA_XML_MAX_ATTRIBUTES", "1");
    EXPECT_TRUE(refusal("<a><b/><c/><d/></a>").contains(QStringLiteral("passa de 3 nós")));
    EXPECT_TRUE(refusal("<a b=\"1\" c=\"2\"/>").contains(QStringLiteral("mais de 1 atributos")));
}

// libxml2 reads on past a fault without building, and there may take apart
// what the count took for one value: it is given no more text once it has
// failed, so an element of 80,000 attributes hidden behind a fault is not
// checked pair by pair. The fault itself is told as libxml2 tells it.
TEST(XmlDocument, ReadsNoFurtherThanTheFirstFault)
{
    struct Case {
        const char* name;
        QByteArray text;
        const char* expected;
    };
    const Case cases[] = {
        {"a name no XML allows, before a value holding markup",
         "<r>\n<a ^b=\"<x" + attributes(80'000, "y") + ">\"/></r>", "não é válido (linha 2)"},
        {"a character no XML allows, inside a comment", "<r>\n<!-- \x01 <x" + attributes(80'000, "y") + "/> --></r>",
         "não é válido (linha 2)"},
        {"an attribute without a value", "<r><a b" + attributes(80'000) + "/></r>", "não é válido (linha 1)"},
        {"a comment never closed", "<r><!-- " + QByteArray("<a/>").repeated(100'000), "não é válido (linha 1)"},
        {"an end tag without a start", "<r/></a>", "não é válido (linha 1)"},
    };
    for (const Case& c : cases) {
        const QString message = refusal(c.text);
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.expected))) << c.name << ": " << message.toStdString();
    }
}

// The count reads markup as ASCII bytes: UTF-16 and UTF-32 are read as
// their characters, a charset whose bytes could hide a "<" or a quote is
// refused, whether the text or its service names it.
TEST(XmlDocument, ReadsWideCharsetsAndRefusesThoseThatHideTheMarkup)
{
    const QString text =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?><xMotivo a=\"é\">Operação</xMotivo>");
    const auto wide = [&](QStringConverter::Encoding encoding, bool bom) {
        QStringEncoder encoder(encoding, bom ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
        return QByteArray(encoder(text));
    };
    for (const QByteArray& bytes : {wide(QStringConverter::Utf16LE, true), wide(QStringConverter::Utf16BE, false),
                                    wide(QStringConverter::Utf16LE, false), wide(QStringConverter::Utf32BE, true)}) {
        const XmlDocument doc = XmlDocument::parse(bytes);
        EXPECT_EQ(doc.root().text(), QStringLiteral("Operação"));
        EXPECT_EQ(doc.root().attribute(QStringLiteral("a")), QStringLiteral("é"));
    }
    EXPECT_TRUE(refusal(wide(QStringConverter::Utf16LE, true).chopped(1)).contains(QStringLiteral("não é válido")));
    // Without a declaration, UTF-16 is told by the service that sends it.
    ParseOptions named;
    named.encoding = "utf-16le";
    QStringEncoder encoder(QStringConverter::Utf16LE);
    const QByteArray bare = encoder(QStringLiteral("<xMotivo>Operação</xMotivo>"));
    EXPECT_EQ(XmlDocument::parse(bare, named).root().text(), QStringLiteral("Operação"));

    struct Case {
        const char* name;
        QByteArray text;
        QByteArray given;
        const char* expected;
    };
    const Case cases[] = {
        {"declared ISO-2022-JP",
         R"(<?xml version="1.0" encoding="ISO-2022-JP"?><a/>)",
         {},
         "na codificação ISO-2022-JP, que não é lida"},
        {"declared UTF-7", R"(<?xml version='1.0' encoding = 'utf-7' ?><a/>)", {}, "na codificação utf-7"},
        {"given by the service", "<a/>", "EBCDIC-US", "na codificação EBCDIC-US"},
        {"EBCDIC by its bytes", QByteArray("\x4C\x6F\xA7\x94\x40", 5), {}, "na codificação EBCDIC"},
        {"declared Windows-1252", R"(<?xml version="1.0" encoding="windows-1252"?><a/>)", {}, ""},
        {"declared latin1 given UTF-8", R"(<?xml version="1.0" encoding="ISO-8859-1"?><a/>)", "utf-8", ""},
    };
    for (const Case& c : cases) {
        ParseOptions options;
        options.encoding = c.given;
        const QString message = refusal(c.text, options);
        if (*c.expected == 0)
            EXPECT_EQ(message, QString()) << c.name;
        else
            EXPECT_TRUE(message.contains(QString::fromUtf8(c.expected))) << c.name << ": " << message.toStdString();
    }
}

TEST(XmlDocument, RefusesTextsAndFilesOverTheSizeCap)
{
    EXPECT_TRUE(refusal(QByteArray("<a>") + QByteArray(2048, 'x') + "</a>", limited(2048, 64))
                    .contains(QStringLiteral("mais que o limite")));

    // A file of 1 GB is measured, not read: the sparse file costs no disk.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("enorme.xml"));
    QFile big(path);
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write("<a>");
    ASSERT_TRUE(big.resize(qint64(1) << 30));
    big.close();
    try {
        (void)XmlDocument::parseFile(path);
        FAIL() << "a file of 1 GB was read";
    } catch (const XmlError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("O XML do arquivo \"%1\" tem 1.024,00 MB, mais que o limite de 32,00 MB "
                                              "([xml] max_size): recusado.")
                                   .arg(path));
    }

    test::EnvScope size("ZELVA_XML_MAX_SIZE", "0.5");
    EXPECT_TRUE(refusal(QByteArray("<a>") + QByteArray(600000, 'x') + "</a>").contains(QStringLiteral("limite de 0,50 MB")));
}

// An answer in ISO-8859-1 reads right whether it says so or its service
// does.
TEST(XmlDocument, ReadsTheCharsetDeclaredOrGiven)
{
    const QByteArray latin1 = QByteArray("<xMotivo>Servi") + char(0xE7) + "o em Opera" + char(0xE7) + char(0xE3) + "o</xMotivo>";
    EXPECT_EQ(XmlDocument::parse(R"(<?xml version="1.0" encoding="ISO-8859-1"?>)" + latin1).root().text(),
              QStringLiteral("Serviço em Operação"));
    ParseOptions given;
    given.encoding = "ISO-8859-1";
    EXPECT_EQ(XmlDocument::parse(latin1, given).root().text(), QStringLiteral("Serviço em Operação"));
    EXPECT_TRUE(refusal(latin1).contains(QStringLiteral("não é válido")));
}

// The siblings along the path are set aside while an element is put in
// canonical form: what it inherits still shows, and the document comes back
// whole.
TEST(XmlDocument, CanonicalFormsOfAnElement)
{
    const XmlDocument doc = XmlDocument::parse(
        R"(<a:Envelope xmlns:a="urn:a" xmlns:u="urn:nao-usado" xml:lang="pt-BR"><a:Header/><NFe xmlns="urn:nfe"><!-- nota -->)"
        R"(<infNFe b="2" a='1' Id="N1"><x>1 &amp; 2 &gt; 0</x><y/><!-- fim --></infNFe><depois/></NFe><a:Fim/></a:Envelope>)");
    const QByteArray whole = doc.toBytes();
    const XmlNode inf = doc.root().at(QStringLiteral("NFe/infNFe"));
    EXPECT_EQ(inf.canonical(Canonicalization::Inclusive),
              QByteArray(R"(<infNFe xmlns="urn:nfe" xmlns:a="urn:a" xmlns:u="urn:nao-usado" Id="N1" a="1" b="2" xml:lang="pt-BR">)"
                         R"(<x>1 &amp; 2 &gt; 0</x><y></y></infNFe>)"));
    EXPECT_EQ(inf.canonical(Canonicalization::InclusiveWithComments),
              QByteArray(R"(<infNFe xmlns="urn:nfe" xmlns:a="urn:a" xmlns:u="urn:nao-usado" Id="N1" a="1" b="2" xml:lang="pt-BR">)"
                         R"(<x>1 &amp; 2 &gt; 0</x><y></y><!-- fim --></infNFe>)"));
    EXPECT_EQ(inf.canonical(Canonicalization::Exclusive),
              QByteArray(R"(<infNFe xmlns="urn:nfe" Id="N1" a="1" b="2"><x>1 &amp; 2 &gt; 0</x><y></y></infNFe>)"));
    EXPECT_EQ(inf.canonical(Canonicalization::Exclusive, {QStringLiteral("u")}),
              QByteArray(R"(<infNFe xmlns="urn:nfe" xmlns:u="urn:nao-usado" Id="N1" a="1" b="2"><x>1 &amp; 2 &gt; 0</x><y></y></infNFe>)"));
    EXPECT_EQ(doc.toBytes(), whole);
    EXPECT_EQ(doc.root().children().size(), 3u);
}

// A relative namespace has no canonical form: refused with a message,
// nothing printed on the terminal.
TEST(XmlDocument, ANamespaceWithoutCanonicalFormIsRefused)
{
    const XmlDocument doc = XmlDocument::parse(R"(<a xmlns="nfe"><b/></a>)");
    EXPECT_THROW((void)doc.root().canonical(), XmlError);
    // A text that starts with a byte-order mark keeps it.
    EXPECT_EQ(XmlDocument::parse("<a>\xEF\xBB\xBF\xEF\xBB\xBFx</a>").root().text(), QString(2, QChar(0xFEFF)) + u'x');
}

TEST(XmlDocument, RefusesAnIdCarriedTwice)
{
    const XmlDocument doc = XmlDocument::parse(R"(<lote><infNFe Id="N1"/><infNFe Id="N1"/></lote>)");
    EXPECT_THROW((void)doc.elementById(QStringLiteral("N1")), XmlError);
    EXPECT_TRUE(doc.elementById(QStringLiteral("N2")).isNull());
}

// A text set is written out escaped and reads back as it was set, so a
// value can never become markup; the texts come in document order, deep
// ones among them.
TEST(XmlDocument, TextsAreEditedInPlaceAndWrittenEscaped)
{
    XmlDocument doc = XmlDocument::parse(
        R"(<p xmlns:w="urn:w"><w:r><w:t>um</w:t></w:r><w:r><b><w:t>dois</w:t></b></w:r>tr&amp;s</p>)");
    std::vector<XmlText> texts = doc.root().texts();
    QStringList lidos;
    for (const XmlText& t : texts)
        lidos << t.text();
    EXPECT_EQ(lidos, (QStringList{QStringLiteral("um"), QStringLiteral("dois"), QStringLiteral("tr&s")}));
    EXPECT_EQ(texts[1].parent().localName(), QStringLiteral("t"));

    texts[0].setText(QStringLiteral("<b>a & b</b>"));
    texts[0].parent().setAttribute(QStringLiteral("space"), QStringLiteral("preserve"),
                                   QStringLiteral("http://www.w3.org/XML/1998/namespace"));
    const QByteArray escrito = doc.toBytes("UTF-8", false);
    EXPECT_TRUE(escrito.contains(R"(<w:t xml:space="preserve">&lt;b&gt;a &amp; b&lt;/b&gt;</w:t>)"))
        << escrito.toStdString();
    const XmlDocument relido = XmlDocument::parse(escrito);
    EXPECT_EQ(relido.root().texts().front().text(), QStringLiteral("<b>a & b</b>"));
    EXPECT_THROW(doc.root().setAttribute(QStringLiteral("x"), QStringLiteral("1"), QStringLiteral("urn:nenhum")),
                 XmlError);
}

}  // namespace
}  // namespace zelva::xml
