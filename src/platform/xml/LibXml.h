#pragma once

// What the units that speak libxml2 directly share (this layer's and the
// signature's): the library set up once, with the network closed to it, and
// owners for its objects.

#include <memory>

#include <libxml/tree.h>

#include <QString>
#include <QStringDecoder>

namespace zelva::xml {

// Sets libxml2 up once per process: the parser's globals, and an entity
// loader that never reaches the network (a schema's import of an http
// address is refused, not fetched).
void initialiseLibXml();

struct LibXmlFree {
    void operator()(xmlChar* p) const { xmlFree(p); }
};
struct LibXmlDocFree {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using LibXmlText = std::unique_ptr<xmlChar, LibXmlFree>;
using LibXmlDoc = std::unique_ptr<xmlDoc, LibXmlDocFree>;

// QString::fromUtf8 drops a byte-order mark at the start, which here is a
// character of the text like any other.
[[nodiscard]] inline QString fromXmlChar(const xmlChar* text)
{
    if (!text)
        return {};
    const auto* bytes = reinterpret_cast<const char*>(text);
    if (bytes[0] == '\xEF' && bytes[1] == '\xBB' && bytes[2] == '\xBF') {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        return decoder(QByteArrayView(bytes));
    }
    return QString::fromUtf8(bytes);
}

[[nodiscard]] inline const xmlChar* asXmlChar(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

// The element after this one in document order: its first child element,
// else the next element after it or after an ancestor; null after the
// last. A walk without recursion, so no depth can exhaust the stack.
[[nodiscard]] xmlNode* nextElement(xmlNode* node);

// The element's place for a message: its local names from the root, each
// with its position among siblings of the same name when it has any
// ("NFe/infNFe/det[3]/prod/vProd").
[[nodiscard]] QString elementPath(const xmlNode* node);

}  // namespace zelva::xml
