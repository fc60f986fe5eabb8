// The fiscal documents' foundations against their floors, 1,000 NF-e of
// 100 items each:
// - signing them (read, enveloped XML-DSig RSA-SHA1 with the A1
//   certificate, written out) against the same work done directly: libxml2
//   reads each and puts its infNFe in canonical form, OpenSSL digests it
//   and signs the canonical SignedInfo, and the Signature is spliced into
//   the bytes;
// - building their XML with the builder against writing the same bytes
//   with plain string appends from the same values.
// Prints both ratios.
#include <benchmark/benchmark.h>

#include <charconv>
#include <string>
#include <vector>

#include <QCoreApplication>

#include <libxml/c14n.h>
#include <libxml/parser.h>
#include <openssl/evp.h>

#include "platform/sign/XmlSignature.h"
#include "platform/xml/XmlBuilder.h"
#include "support/SampleNfe.h"
#include "support/TestCertificates.h"

#include "RatioReporter.h"

using namespace zelva;
using test::SampleNfe;

namespace {

constexpr int kDocuments = 1000;
constexpr int kItems = 100;

std::shared_ptr<const sign::Certificate> certificate()
{
    static const auto c = sign::Certificate::load(test::TestCertificates::get().clientPfx, test::TestCertificates::get().password);
    return c;
}

const std::vector<QByteArray>& documents()
{
    static const std::vector<QByteArray> made = [] {
        std::vector<QByteArray> d;
        for (int n = 1; n <= kDocuments; ++n)
            d.push_back(SampleNfe::build(kItems, n));
        return d;
    }();
    return made;
}

void BM_Sign(benchmark::State& state)
{
    const sign::XmlSigner signer(certificate());
    const sign::SignatureOptions options{QStringLiteral("infNFe")};
    for (auto _ : state) {
        qsizetype bytes = 0;
        for (const QByteArray& text : documents()) {
            xml::XmlDocument doc = xml::XmlDocument::parse(text);
            signer.sign(doc, options);
            bytes += doc.toBytes().size();
        }
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_Sign)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

std::string base64(const unsigned char* data, int size)
{
    std::string out(std::size_t(4 * ((size + 2) / 3)), '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data, size);
    return out;
}

int insideSubtree(void* apex, xmlNode* node, xmlNode* parent)
{
    for (const xmlNode* n = node->type == XML_NAMESPACE_DECL ? parent : node; n; n = n->parent)
        if (n == apex)
            return 1;
    return 0;
}

void BM_SignFloor(benchmark::State& state)
{
    EVP_PKEY* key = certificate()->privateKey();
    const QByteArray der = certificate()->certificateDer();
    const std::string certificateText = base64(reinterpret_cast<const unsigned char*>(der.constData()), int(der.size()));
    const std::string c14n = "http://www.w3.org/TR/2001/REC-xml-c14n-20010315";
    for (auto _ : state) {
        qsizetype bytes = 0;
        for (const QByteArray& text : documents()) {
            xmlDoc* doc = xmlReadMemory(text.constData(), int(text.size()), nullptr, nullptr, XML_PARSE_NONET);
            xmlNode* infNFe = xmlDocGetRootElement(doc)->children;
            const std::string id = reinterpret_cast<const char*>(xmlGetProp(infNFe, BAD_CAST "Id"));
            xmlOutputBuffer* out = xmlAllocOutputBuffer(nullptr);
            xmlC14NExecute(doc, insideSubtree, infNFe, XML_C14N_1_0, nullptr, 0, out);
            unsigned char digest[EVP_MAX_MD_SIZE];
            unsigned int digestSize = 0;
            EVP_Digest(xmlOutputBufferGetContent(out), xmlOutputBufferGetSize(out), digest, &digestSize, EVP_sha1(), nullptr);
            xmlOutputBufferClose(out);
            xmlFreeDoc(doc);

            const std::string references =
                "<CanonicalizationMethod Algorithm=\"" + c14n
                + "\"></CanonicalizationMethod><SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\">"
                  "</SignatureMethod><Reference URI=\"#" + id + "\"><Transforms><Transform Algorithm=\"http://www.w3.org/2000/09/"
                  "xmldsig#enveloped-signature\"></Transform><Transform Algorithm=\"" + c14n + "\"></Transform></Transforms>"
                  "<DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"></DigestMethod><DigestValue>"
                + base64(digest, int(digestSize)) + "</DigestValue></Reference></SignedInfo>";
            // Canonical, SignedInfo carries the namespace it inherits.
            const std::string signedInfo = "<SignedInfo xmlns=\"http://www.w3.org/2000/09/xmldsig#\">" + references;
            EVP_MD_CTX* context = EVP_MD_CTX_new();
            unsigned char signature[1024];
            std::size_t signatureSize = sizeof signature;
            EVP_DigestSignInit(context, nullptr, EVP_sha1(), nullptr, key);
            EVP_DigestSign(context, signature, &signatureSize, reinterpret_cast<const unsigned char*>(signedInfo.data()),
                           signedInfo.size());
            EVP_MD_CTX_free(context);

            QByteArray result = text;
            const std::string element = "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>" + references
                                        + "<SignatureValue>" + base64(signature, int(signatureSize))
                                        + "</SignatureValue><KeyInfo><X509Data><X509Certificate>" + certificateText
                                        + "</X509Certificate></X509Data></KeyInfo></Signature>";
            result.insert(result.lastIndexOf("</NFe>"), element.data(), qsizetype(element.size()));
            bytes += result.size();
        }
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_SignFloor)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

void BM_Build(benchmark::State& state)
{
    for (auto _ : state) {
        qsizetype bytes = 0;
        for (int n = 1; n <= kDocuments; ++n)
            bytes += SampleNfe::build(kItems, n).size();
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_Build)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// The same bytes, from the same values, with nothing between them and the
// buffer: escaping, UTF-8 and the fixed decimals done by hand.
class Writer {
public:
    std::string out;
    void open(const char* name) { out += '<'; out += name; out += '>'; }
    void close(const char* name) { out += "</"; out += name; out += '>'; }
    void text(const char* name, const QString& value)
    {
        if (value.isEmpty())
            return;
        open(name);
        const QByteArray utf8 = value.toUtf8();
        for (const char c : utf8) {
            switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += c;
            }
        }
        close(name);
    }
    void raw(const char* name, const char* value) { open(name); out += value; close(name); }
    void number(const char* name, std::int64_t value)
    {
        char buffer[24];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        open(name);
        out.append(buffer, end);
        close(name);
    }
    void decimal(const char* name, double value, int decimals)
    {
        char buffer[64];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals).ptr;
        open(name);
        out.append(buffer, end);
        close(name);
    }
    void amount(const char* name, Currency value)
    {
        const std::int64_t cents = value.cents();
        char buffer[32];
        auto end = std::to_chars(buffer, buffer + sizeof buffer, cents / 100).ptr;
        *end++ = '.';
        *end++ = char('0' + (cents % 100) / 10);
        *end++ = char('0' + cents % 10);
        open(name);
        out.append(buffer, end);
        close(name);
    }
};

QByteArray writeDirectly(int items, int number)
{
    Writer w;
    w.out.reserve(1 << 18);
    w.out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"";
    w.out += SampleNfe::id(number).toStdString();
    w.out += "\" versao=\"4.00\"><ide>";
    w.number("cUF", 35);
    w.text("natOp", QStringLiteral("VENDA DE PRODUCAO DO ESTABELECIMENTO"));
    w.number("mod", 55);
    w.number("serie", 1);
    w.number("nNF", number);
    w.raw("dhEmi", "2026-12-16T10:30:00-03:00");
    w.number("tpNF", 1);
    w.number("tpAmb", 2);
    w.out += "</ide><emit>";
    w.text("CNPJ", QStringLiteral("11222333000181"));
    w.text("xNome", QStringLiteral("COMERCIAL IPÊ AMARELO LTDA"));
    w.out += "<enderEmit>";
    w.text("xLgr", QStringLiteral("Rua das Acácias"));
    w.text("nro", QStringLiteral("100"));
    w.text("UF", QStringLiteral("SP"));
    w.out += "</enderEmit>";
    w.text("IE", QStringLiteral("110042490114"));
    w.number("CRT", 3);
    w.out += "</emit><dest>";
    w.text("CNPJ", QStringLiteral("07526557000100"));
    w.text("xNome", QStringLiteral("INDÚSTRIA DE ALIMENTOS SERRA AZUL S.A."));
    w.out += "</dest>";
    Currency total;
    for (int i = 1; i <= items; ++i) {
        const SampleNfe::Item it = SampleNfe::item(i);
        total += it.total;
        w.out += "<det nItem=\"" + std::to_string(i) + "\"><prod>";
        w.text("cProd", it.code);
        w.text("cEAN", QStringLiteral("SEM GTIN"));
        w.text("xProd", it.description);
        w.text("NCM", QStringLiteral("02013000"));
        w.number("CFOP", 5101);
        w.text("uCom", QStringLiteral("KG"));
        w.decimal("qCom", it.quantity, 4);
        w.decimal("vUnCom", it.unitValue, 10);
        w.amount("vProd", it.total);
        w.text("cEANTrib", QStringLiteral("SEM GTIN"));
        w.text("uTrib", QStringLiteral("KG"));
        w.decimal("qTrib", it.quantity, 4);
        w.decimal("vUnTrib", it.unitValue, 10);
        w.number("indTot", 1);
        w.out += "</prod><imposto><ICMS><ICMS00>";
        w.number("orig", 0);
        w.text("CST", QStringLiteral("00"));
        w.number("modBC", 3);
        w.amount("vBC", it.total);
        w.decimal("pICMS", 18.0, 4);
        w.amount("vICMS", Currency::fromDouble(it.total.toDouble() * 0.18));
        w.out += "</ICMS00></ICMS><PIS><PISAliq>";
        w.text("CST", QStringLiteral("01"));
        w.amount("vBC", it.total);
        w.decimal("pPIS", 1.65, 4);
        w.amount("vPIS", Currency::fromDouble(it.total.toDouble() * 0.0165));
        w.out += "</PISAliq></PIS><COFINS><COFINSAliq>";
        w.text("CST", QStringLiteral("01"));
        w.amount("vBC", it.total);
        w.decimal("pCOFINS", 7.6, 4);
        w.amount("vCOFINS", Currency::fromDouble(it.total.toDouble() * 0.076));
        w.out += "</COFINSAliq></COFINS></imposto></det>";
    }
    w.out += "<total><ICMSTot>";
    w.amount("vProd", total);
    w.amount("vNF", total);
    w.out += "</ICMSTot></total></infNFe></NFe>\n";
    return QByteArray(w.out.data(), qsizetype(w.out.size()));
}

void BM_BuildFloor(benchmark::State& state)
{
    if (writeDirectly(kItems, 1) != SampleNfe::build(kItems, 1)) {
        state.SkipWithError("the floor does not write the builder's bytes");
        return;
    }
    for (auto _ : state) {
        qsizetype bytes = 0;
        for (int n = 1; n <= kDocuments; ++n)
            bytes += writeDirectly(kItems, n).size();
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_BuildFloor)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    xmlInitParser();
    return bench::RunWithRatios(argc, argv,
                                {{"sign 1,000 NF-e / floor", "BM_Sign", "BM_SignFloor"},
                                 {"build 1,000 NF-e / floor", "BM_Build", "BM_BuildFloor"}});
}
