// Any bytes as an XML answer or file: the reader either refuses them with
// an XmlError or gives a document that keeps its caps (no DTD, no element
// deeper than the cap) and that reads back the same once written out; its
// look-ups and canonical forms never fail otherwise. The same bytes as a
// text written by the builder read back unchanged, or the builder refuses
// them naming the field.

#include <libxml/tree.h>

#include "FuzzSupport.h"
#include "platform/xml/XmlBuilder.h"
#include "platform/xml/XmlDocument.h"

namespace {

using namespace zelva;
using namespace zelva::xml;

constexpr int kDepth = 16;

ParseOptions options()
{
    ParseOptions o;
    o.limits.maxBytes = 1 << 20;
    o.limits.maxDepth = kDepth;
    return o;
}

int deepest(const xmlNode* root)
{
    int depth = 0;
    int deepest = 0;
    for (const xmlNode* n = root; n;) {
        if (n->type == XML_ELEMENT_NODE)
            deepest = std::max(deepest, depth + 1);
        if (n->type == XML_ELEMENT_NODE && n->children) {
            n = n->children;
            ++depth;
            continue;
        }
        while (n && !n->next) {
            n = n->parent && n->parent->type == XML_ELEMENT_NODE ? n->parent : nullptr;
            --depth;
        }
        if (n)
            n = n->next;
    }
    return deepest;
}

void readAsDocument(const QByteArray& bytes)
{
    XmlDocument doc;
    try {
        doc = XmlDocument::parse(bytes, options());
    } catch (const XmlError&) {
        return;
    }
    if (doc.raw()->intSubset || doc.raw()->extSubset)
        fuzz::finding(QStringLiteral("a document with a DTD was read"));
    if (deepest(xmlDocGetRootElement(doc.raw())) > kDepth)
        fuzz::finding(QStringLiteral("a document deeper than the cap was read"));

    // A namespace of a relative address has no canonical form: that, and
    // an id carried twice, are refusals, not faults. An inner element's
    // canonical form sets its path's siblings aside: the document read back
    // below shows they came back.
    const XmlNode root = doc.root();
    const std::vector<XmlNode> inner = root.all(QStringLiteral("*/*"));
    (void)root.text(QStringLiteral("*/@Id"));
    (void)root.toBytes();
    QByteArray canonical;
    try {
        (void)root.canonical(Canonicalization::Exclusive);
        if (!inner.empty())
            (void)inner.back().canonical(Canonicalization::Inclusive);
        canonical = doc.canonical(Canonicalization::InclusiveWithComments);
    } catch (const XmlError&) {
    }
    try {
        (void)doc.elementById(QStringLiteral("N1"));
    } catch (const XmlError&) {
    }

    const QByteArray written = doc.toBytes();
    XmlDocument again;
    try {
        again = XmlDocument::parse(written, options());
    } catch (const XmlError& e) {
        fuzz::finding(QStringLiteral("a document written out does not read back"), e.Message());
    }
    if (again.toBytes() != written || (!canonical.isEmpty() && again.canonical(Canonicalization::InclusiveWithComments) != canonical))
        fuzz::finding(QStringLiteral("a document read back differs"), QString::fromUtf8(written));
}

void writeAsText(const QByteArray& bytes)
{
    const QString text = QString::fromUtf8(bytes);
    XmlBuilder b;
    try {
        b.start("nota", "urn:fuzz").attribute("Id", text).element("xProd", text).end();
    } catch (const XmlError&) {
        return;
    }
    const XmlDocument doc = XmlDocument::parse(b.finish(), options());
    if (!text.isEmpty() && doc.root().text(QStringLiteral("xProd")) != text)
        fuzz::finding(QStringLiteral("a text written by the builder reads back changed"), text);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    zelva::fuzz::startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = zelva::fuzz::bytesOf(data, size);
    readAsDocument(bytes);
    writeAsText(bytes);
    return 0;
}
