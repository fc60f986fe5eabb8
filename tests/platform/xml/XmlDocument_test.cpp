#include "platform/xml/XmlDocument.h"

#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include <QFile>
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

}  // namespace
}  // namespace zelva::xml
