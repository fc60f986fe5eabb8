// The fiscal documents' foundations against their floors, 1,000 NF-e of
// 100 items each:
// - signing them (read, enveloped XML-DSig RSA-SHA1 with the A1
//   certificate, written out) against the same work done directly: libxml2
//   reads each and puts its infNFe in canonical form, OpenSSL digests it
//   and signs the canonical SignedInfo, and the Signature is spliced into
//   the bytes;
// - building their XML with the builder against writing the same bytes
//   with plain string appends from the same values;
// - reading the authority's replies through the capped reader against
//   libxml2's plain parse of the same bytes: a distribution reply of 32 MB
//   (documents zipped in base64, as the service sends them), and a lot's
//   receipt of a million nodes, the reader's cap, where the cost of each
//   node tells most. Each is also read once more apart, its peak memory
//   printed beside the text's size.
// Prints the four ratios.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <malloc.h>

#include <QCoreApplication>
#include <QFile>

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

// Loaded on the first call and kept to the end of the process, so both signing benchmarks use the
// same key and neither loads it again.
std::shared_ptr<const sign::Certificate> certificate()
{
    static const auto c = sign::Certificate::load(test::TestCertificates::get().clientPfx, test::TestCertificates::get().password);
    return c;
}

// The lambda runs once, on the first call, and the texts then stay in memory. Both signers read
// these same bytes, and neither may change them.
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
    // Signer and options are made once for all documents, so the loop holds only the reading, the
    // signing and the writing out.
    const sign::XmlSigner signer(certificate());
    const sign::SignatureOptions options{QStringLiteral("infNFe")};
    for (auto _ : state) {
        qsizetype bytes = 0;
        // Each text is parsed anew because sign works on the document itself: a tree used twice
        // would already hold a signature.
        for (const QByteArray& text : documents()) {
            xml::XmlDocument doc = xml::XmlDocument::parse(text);
            signer.sign(doc, options);
            bytes += doc.toBytes().size();
        }
        benchmark::DoNotOptimize(bytes);
    }
}
// One iteration is already 1,000 documents, so the count is fixed at one and the steadiness comes
// from the repetitions.
BENCHMARK(BM_Sign)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

// Each three bytes, or the rest of them, become four characters: a SHA-1 digest of 20 bytes gives
// (20 + 2) / 3 = 7 groups, 28 characters. EVP_EncodeBlock also writes a closing NUL, which falls
// on the string's own terminator and so needs no extra room.
std::string base64(const unsigned char* data, int size)
{
    std::string out(std::size_t(4 * ((size + 2) / 3)), '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data, size);
    return out;
}

// Tells the canonicalizer which nodes to write: it climbs from the node to the root and answers 1
// if it meets the apex, so the apex itself and all below it are in.
int insideSubtree(void* apex, xmlNode* node, xmlNode* parent)
{
    // A namespace node is really an xmlNs, which has no parent link to follow, so the climb starts
    // from the element passed beside it.
    for (const xmlNode* n = node->type == XML_NAMESPACE_DECL ? parent : node; n; n = n->parent)
        if (n == apex)
            return 1;
    return 0;
}

void BM_SignFloor(benchmark::State& state)
{
    EVP_PKEY* key = certificate()->privateKey();
    const QByteArray der = certificate()->certificateDer();
    // The certificate's text is the same in every Signature, so it is encoded once, outside the
    // loop.
    const std::string certificateText = base64(reinterpret_cast<const unsigned char*>(der.constData()), int(der.size()));
    // Names inclusive canonical XML 1.0 without comments. The call to xmlC14NExecute has to use
    // the same form, or the digest would not match what the signature declares.
    const std::string c14n = "http://www.w3.org/TR/2001/REC-xml-c14n-20010315";
    for (auto _ : state) {
        qsizetype bytes = 0;
        for (const QByteArray& text : documents()) {
            xmlDoc* doc = xmlReadMemory(text.constData(), int(text.size()), nullptr, nullptr, XML_PARSE_NONET);
            // Takes the root's first child as infNFe, which holds only while the sample has no
            // blank or line break between the two start tags.
            xmlNode* infNFe = xmlDocGetRootElement(doc)->children;
            const std::string id = reinterpret_cast<const char*>(xmlGetProp(infNFe, BAD_CAST "Id"));
            xmlOutputBuffer* out = xmlAllocOutputBuffer(nullptr);
            // The namespace declared on NFe is in scope here, so the canonical form writes it on
            // infNFe, though the text itself does not. The 0 leaves comments out.
            xmlC14NExecute(doc, insideSubtree, infNFe, XML_C14N_1_0, nullptr, 0, out);
            unsigned char digest[EVP_MAX_MD_SIZE];
            unsigned int digestSize = 0;
            // Digested before any Signature exists, so the enveloped-signature transform named
            // below has nothing to take out. It also has to come before the close, which frees the
            // buffer being read.
            EVP_Digest(xmlOutputBufferGetContent(out), xmlOutputBufferGetSize(out), digest, &digestSize, EVP_sha1(), nullptr);
            xmlOutputBufferClose(out);
            xmlFreeDoc(doc);

            // Everything of SignedInfo after its start tag. It is used twice: signed behind a
            // start tag that carries the namespace, and spliced in behind a bare one, since there
            // the enclosing Signature declares it. Empty elements are written as a start and an
            // end tag because the canonical form does so; a short form would change the signed
            // bytes.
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
            // Room for an RSA signature of a key of up to 8,192 bits.
            unsigned char signature[1024];
            // Goes in as the room available and comes out as the signature's true length, which
            // the base64 below relies on.
            std::size_t signatureSize = sizeof signature;
            EVP_DigestSignInit(context, nullptr, EVP_sha1(), nullptr, key);
            EVP_DigestSign(context, signature, &signatureSize, reinterpret_cast<const unsigned char*>(signedInfo.data()),
                           signedInfo.size());
            EVP_MD_CTX_free(context);

            // The copy shares its bytes until the insert, which then gives it its own, so the text
            // kept by documents() stays unsigned for the next repetition.
            QByteArray result = text;
            const std::string element = "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>" + references
                                        + "<SignatureValue>" + base64(signature, int(signatureSize))
                                        + "</SignatureValue><KeyInfo><X509Data><X509Certificate>" + certificateText
                                        + "</X509Certificate></X509Data></KeyInfo></Signature>";
            // The last closing tag is the root's, so the Signature lands right after infNFe, as
            // the last child of NFe.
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
        // The number changes with each note, so the builder does not write one identical document
        // 1,000 times.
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
    // An empty value writes no element at all, not an empty one. Only the three marks that matter
    // in element text are escaped, so A&B becomes A&amp;B and quotes stay as they are.
    void text(const char* name, const QString& value)
    {
        if (value.isEmpty())
            return;
        open(name);
        const QByteArray utf8 = value.toUtf8();
        // Going byte by byte is sound in UTF-8: every byte of a longer character is 0x80 or above
        // and can never be taken for one of the three marks.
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
    // Nothing is escaped, so the value must hold no markup characters.
    void raw(const char* name, const char* value) { open(name); out += value; close(name); }
    void number(const char* name, std::int64_t value)
    {
        // The longest 64-bit number takes 20 characters with its sign. to_chars writes no closing
        // NUL, which is why the text is appended up to end.
        char buffer[24];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        open(name);
        out.append(buffer, end);
        close(name);
    }
    void decimal(const char* name, double value, int decimals)
    {
        // Fixed notation keeps trailing zeros, so 12.5 with 4 decimals gives 12.5000, with a point
        // whatever the locale.
        char buffer[64];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals).ptr;
        open(name);
        out.append(buffer, end);
        close(name);
    }
    // Works on whole cents, with no floating point: 123456 gives 1234, then a point, 5 and 6; 5
    // gives 0.05, its zero tenth kept. It counts on an amount of zero or more, as the digits come
    // from remainders.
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

// Element order, decimals and line breaks all have to follow SampleNfe::build, since BM_BuildFloor
// compares the two results byte for byte. A change to the sample's layout has to be repeated here.
QByteArray writeDirectly(int items, int number)
{
    Writer w;
    // 262,144 bytes are asked for at once, so the appends need not keep growing and copying the
    // string.
    w.out.reserve(1 << 18);
    w.out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"";
    w.out += SampleNfe::id(number).toStdString();
    w.out += "\" versao=\"4.00\"><ide>";
    w.number("cUF", 35);
    // Fixed texts also go in as QString, so their turning into UTF-8 and their escaping are part
    // of the floor's work.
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
    // Summed in the currency type, so the total stays in cents and gathers no rounding error over
    // the items.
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
        // Quantities carry 4 decimals and unit values 10; any other count would break the match
        // with the builder.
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
        // The tax is worked out in double and turned back into cents. An item of 200.00 gives
        // 36.00 here, 3.30 for PIS and 15.20 for COFINS.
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
    // Both totals are the plain sum of the items; none of the taxes above is added to it.
    w.amount("vProd", total);
    w.amount("vNF", total);
    w.out += "</ICMSTot></total></infNFe></NFe>\n";
    return QByteArray(w.out.data(), qsizetype(w.out.size()));
}

void BM_BuildFloor(benchmark::State& state)
{
    // Checked once, before the loop and outside the time, on note 1. If the bytes differ the floor
    // is skipped with an error, since a time for other output would make the ratio mean nothing.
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

// The distribution service's answer, grown to 32 MB: each docZip holds a
// document zipped and in base64, some kilobytes long. The reader sees only
// base64 text there, so the bytes are a fixed pseudo-random stream, not a
// real zip.
QByteArray distributionReply()
{
    constexpr qsizetype kSize = 32'000'000;
    QByteArray text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<retDistDFeInt xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
        "versao=\"1.01\"><tpAmb>1</tpAmb><verAplic>1.5.11</verAplic><cStat>138</cStat><xMotivo>Documento "
        "localizado</xMotivo><dhResp>2026-12-16T10:30:00-03:00</dhResp><ultNSU>000000000004999</ultNSU>"
        "<maxNSU>000000000009999</maxNSU><loteDistDFeInt>";
    // The spare room is for the closing tags and keeps the loop from growing the buffer. A piece
    // has at most 2,048 + 8,191 = 10,239 bytes, 13,652 characters in base64, so with its tags it
    // stays below the 16,384 held back by the loop's condition, and the text never passes kSize.
    text.reserve(kSize + 16384);
    // A fixed start makes every run read the same bytes, so times can be compared between runs.
    std::uint32_t seed = 12345;
    // Unsigned arithmetic wraps at 32 bits, which is the modulus the generator needs.
    const auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    QByteArray zipped;
    for (int nsu = 1; text.size() < kSize - 16384; ++nsu) {
        zipped.resize(qsizetype(2048 + next() % 8192));
        // Each byte is the top eight bits of a draw, because in a generator with such a modulus
        // the lowest bits repeat soonest.
        for (char& c : zipped)
            c = char(next() >> 24);
        // The number is padded to 15 digits, so 7 is written 000000000000007. Every third piece is
        // named as a summary schema, the others as a full document.
        text += "<docZip NSU=\"" + QByteArray::number(nsu).rightJustified(15, '0') + "\" schema=\""
                + (nsu % 3 ? "procNFe_v4.00.xsd" : "resNFe_v1.01.xsd") + "\">" + zipped.toBase64() + "</docZip>";
    }
    return text + "</loteDistDFeInt></retDistDFeInt>\n";
}

// A lot's receipt of as many protocols as stay within the reader's million
// nodes: 22 nodes each (elements, texts, attributes two).
QByteArray receiptReply()
{
    QByteArray text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<retConsReciNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
        "versao=\"4.00\"><tpAmb>1</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic><nRec>351000000000001</nRec>"
        "<cStat>104</cStat><xMotivo>Lote processado</xMotivo><cUF>35</cUF>"
        "<dhRecbto>2026-12-16T10:30:00-03:00</dhRecbto>";
    // Ten elements, eight texts and two attributes with a text each make the 22 nodes; 45,000
    // times 22 is 990,000, which leaves 10,000 for the head. A new field here needs fewer
    // protocols, or the reader would refuse the text.
    for (int n = 1; n <= 45'000; ++n) {
        // The first three characters of the id are cut off, leaving the key alone.
        const QByteArray key = SampleNfe::id(n).mid(3).toLatin1();
        text += "<protNFe versao=\"4.00\"><infProt Id=\"ID" + key.left(15) + "\"><tpAmb>1</tpAmb><verAplic>SP_NFE_PL009_V4"
                "</verAplic><chNFe>" + key + "</chNFe><dhRecbto>2026-12-16T10:30:00-03:00</dhRecbto><nProt>1352600"
                + QByteArray::number(n).rightJustified(8, '0') + "</nProt><digVal>vFL68WETQ+mvj1aJAMDx+oVi928=</digVal>"
                "<cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe>";
    }
    return text + "</retConsReciNFe>\n";
}

// 0 is the distribution reply and 1 the receipt; no other index is valid. The first call builds
// both, whichever was asked for.
const QByteArray& reply(int which)
{
    static const QByteArray replies[] = {distributionReply(), receiptReply()};
    return replies[which];
}

void readThroughTheReader(benchmark::State& state, const QByteArray& text)
{
    // The document goes out of scope inside the iteration, so freeing its tree is timed here just
    // as xmlFreeDoc is in the plain reading.
    for (auto _ : state) {
        const xml::XmlDocument doc = xml::XmlDocument::parse(text);
        benchmark::DoNotOptimize(doc.root().raw());
    }
}

void readPlain(benchmark::State& state, const QByteArray& text)
{
    for (auto _ : state) {
        // No option for huge texts is needed: the limit is on a single text node, and the longest
        // one in these replies is under 14 KB.
        xmlDoc* doc = xmlReadMemory(text.constData(), int(text.size()), nullptr, nullptr, XML_PARSE_NONET);
        benchmark::DoNotOptimize(doc);
        xmlFreeDoc(doc);
    }
}

// The reply is fetched as an argument, before the other function starts its loop, so making the 32
// MB text is not counted.
void BM_ReadDistribution(benchmark::State& state) { readThroughTheReader(state, reply(0)); }
void BM_ReadDistributionFloor(benchmark::State& state) { readPlain(state, reply(0)); }
void BM_ReadReceipt(benchmark::State& state) { readThroughTheReader(state, reply(1)); }
void BM_ReadReceiptFloor(benchmark::State& state) { readPlain(state, reply(1)); }
BENCHMARK(BM_ReadDistribution)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);
BENCHMARK(BM_ReadDistributionFloor)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);
BENCHMARK(BM_ReadReceipt)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);
BENCHMARK(BM_ReadReceiptFloor)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);

// The most the process held at once while the work ran, above what it
// held before: the kernel's high-water mark, reset first.
qint64 peakAbove(const std::function<void()>& work)
{
    // Finds the line that starts with the field and turns its kB into bytes: a VmRSS of 5120 kB
    // gives 5,242,880. A file that does not open, or a field that is not there, gives -1.
    const auto status = [](const char* field) {
        QFile file(QStringLiteral("/proc/self/status"));
        if (!file.open(QIODevice::ReadOnly))
            return qint64(-1);
        for (const QByteArray& line : file.readAll().split('\n'))
            if (line.startsWith(field))
                return line.mid(qsizetype(std::strlen(field))).trimmed().split(' ').front().toLongLong() * 1024;
        return qint64(-1);
    };
    // What earlier work freed goes back to the system first, or this work
    // would take it again unseen.
    malloc_trim(0);
    // Writing 5 to clear_refs makes Linux set the process's peak back to what it holds at that
    // moment. If that fails the work is not run at all, since the peak would still be that of the
    // benchmarks.
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    if (!reset.open(QIODevice::WriteOnly) || reset.write("5") != 1)
        return -1;
    // QFile buffers what it is given, so the 5 may reach the kernel only at this close. It has to
    // come before the first reading and the work.
    reset.close();
    const qint64 before = status("VmRSS:");
    work();
    const qint64 peak = status("VmHWM:");
    // A reading that failed makes the whole result -1, never a difference between a real figure
    // and a missing one.
    return before < 0 || peak < 0 ? -1 : peak - before;
}

void printPeakMemory()
{
    // Rounds to the nearest unit of 1,048,576 bytes by adding half of one before the shift, so a
    // text of 32,000,000 bytes prints as 31. A negative size stands for no measurement and prints
    // as a question mark.
    const auto mb = [](qint64 bytes) {
        return bytes < 0 ? std::string("?") : std::to_string((bytes + (1 << 19)) >> 20);
    };
    std::printf("\npeak memory above the text, read once apart:\n");
    // A hostile text beside the two replies: 32 MB of empty elements, which
    // the reader refuses at its node cap.
    const QByteArray empty = "<r>" + QByteArray("<a/>").repeated(8'000'000) + "</r>";
    // All three texts exist before the first measurement, so their own memory is in the starting
    // figure and not in the peaks.
    const QByteArray* texts[] = {&reply(0), &reply(1), &empty};
    const char* labels[] = {"distribution reply", "receipt of 1,000,000 nodes", "empty elements (refused)"};
    for (int which = 0; which < 3; ++which) {
        const QByteArray& text = *texts[which];
        // The refusal is expected for the last text and is swallowed: what counts is the memory
        // taken up to that point, which the peak still shows after the parser has let it go.
        const qint64 reader = peakAbove([&] {
            try {
                (void)xml::XmlDocument::parse(text);
            } catch (const xml::XmlError&) {
            }
        });
        // Read and freed in one go; the kernel's mark keeps the height reached in between.
        const qint64 plain = peakAbove(
            [&] { xmlFreeDoc(xmlReadMemory(text.constData(), int(text.size()), nullptr, nullptr, XML_PARSE_NONET)); });
        std::printf("  %-28s text %s MB: reader %s MB, libxml2 %s MB\n", labels[which], mb(text.size()).c_str(),
                    mb(reader).c_str(), mb(plain).c_str());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // libxml2's global state is set up here, so the first benchmark to parse does not pay for it.
    xmlInitParser();
    const int code =
        bench::RunWithRatios(argc, argv,
                             {{"sign 1,000 NF-e / floor", "BM_Sign", "BM_SignFloor"},
                              {"build 1,000 NF-e / floor", "BM_Build", "BM_BuildFloor"},
                              {"read 32 MB reply / libxml2", "BM_ReadDistribution", "BM_ReadDistributionFloor"},
                              {"read 1M nodes / libxml2", "BM_ReadReceipt", "BM_ReadReceiptFloor"}});
    // Memory is measured only after a run that ended with 0, and after the timings, so its large
    // texts and its trimming of the heap do not disturb them.
    if (code == 0)
        printPeakMemory();
    return code;
}
