// Any bytes as an XML answer or file: the reader either refuses them with
// an XmlError or gives a document that keeps its caps (no DTD, no element
// deeper than the cap, no more nodes than the cap, no element with more
// attributes and namespace declarations, or more declarations in force,
// than the cap) and that reads back the same once written out; its
// look-ups and canonical forms never fail otherwise. The same bytes as a
// text written by the builder read back unchanged, or the builder refuses
// them naming the field.

#include <vector>

#include <libxml/tree.h>

#include "FuzzSupport.h"
#include "platform/xml/XmlBuilder.h"
#include "platform/xml/XmlDocument.h"

namespace {

using namespace zelva;
using namespace zelva::xml;

constexpr int kDepth = 16;
constexpr qint64 kNodes = 50'000;
constexpr int kAttributes = 32;

ParseOptions options()
{
    ParseOptions o;
    o.limits.maxBytes = 1 << 20;
    o.limits.maxDepth = kDepth;
    o.limits.maxNodes = kNodes;
    o.limits.maxAttributes = kAttributes;
    return o;
}

// What the tree holds against the caps, counted as the reader counts.
struct Shape {
    int deepest = 0;
    qint64 nodes = 0;
    int attributes = 0;  // of the element that has most, declarations included
    int inForce = 0;     // namespace declarations in force at an element, at most
};

int declarations(const xmlNode* element)
{
    int n = 0;
    for (const xmlNs* ns = element->nsDef; ns; ns = ns->next)
        ++n;
    return n;
}

void measure(const xmlNode* node, Shape& shape)
{
    // Without recursion, so no depth the reader lets through exhausts the stack.
    int depth = 0;
    std::vector<int> inForce{0};
    for (const xmlNode* n = node; n;) {
        ++shape.nodes;
        if (n->type == XML_ELEMENT_NODE) {
            shape.deepest = std::max(shape.deepest, depth + 1);
            int attributes = declarations(n);
            for (const xmlAttr* a = n->properties; a; a = a->next)
                ++attributes;
            shape.nodes += 2 * (attributes - declarations(n)) + declarations(n);
            shape.attributes = std::max(shape.attributes, attributes);
            shape.inForce = std::max(shape.inForce, inForce.back() + declarations(n));
        }
        if (n->type == XML_ELEMENT_NODE && n->children) {
            inForce.push_back(inForce.back() + declarations(n));
            n = n->children;
            ++depth;
            continue;
        }
        while (n && !n->next) {
            n = n->parent && n->parent->type == XML_ELEMENT_NODE ? n->parent : nullptr;
            if (n) {
                inForce.pop_back();
                --depth;
            }
        }
        if (n)
            n = n->next;
    }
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
    Shape shape;
    for (const xmlNode* top = doc.raw()->children; top; top = top->next)
        if (top->type == XML_ELEMENT_NODE)
            measure(top, shape);
        else
            ++shape.nodes;
    if (shape.deepest > kDepth)
        fuzz::finding(QStringLiteral("a document deeper than the cap was read"));
    if (shape.nodes > kNodes)
        fuzz::finding(QStringLiteral("a document of more nodes than the cap was read"), QString::number(shape.nodes));
    if (shape.attributes > kAttributes || shape.inForce > kAttributes)
        fuzz::finding(QStringLiteral("an element of more attributes or declarations than the cap was read"));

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

    // Written out, a text may grow (a character reference for what it
    // cannot hold as it stands), not its nodes.
    const QByteArray written = doc.toBytes();
    ParseOptions readBack = options();
    readBack.limits.maxBytes = std::max<qint64>(readBack.limits.maxBytes, written.size());
    XmlDocument again;
    try {
        again = XmlDocument::parse(written, readBack);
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
    // The text goes in twice: past half the size cap, it is the builder's
    // document that reads back, as every document it builds does.
    const XmlDocument doc = b.document();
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
