#pragma once

#include <QByteArray>
#include <QString>

#include "platform/xml/XmlDocument.h"

namespace zelva::test {

// A document as a reader of it sees it, whatever prefixes and declarations
// its writer chose: one line per element, indented by its depth, "{namespace}
// name", then " = text" for an element of text alone, or " nil" for a nil
// one. Two documents of the same shape say the same thing.
inline void xmlShapeOf(const xml::XmlNode& node, int depth, QString& out)
{
    out += QString(depth * 2, u' ') + u'{' + node.namespaceUri() + u'}' + node.localName();
    const auto children = node.children();
    if (children.empty()) {
        if (node.toBytes().contains("nil=\"true\""))
            out += QStringLiteral(" nil");
        else if (!node.text().isEmpty())
            out += QStringLiteral(" = ") + node.text();
    }
    out += u'\n';
    for (const xml::XmlNode& child : children)
        xmlShapeOf(child, depth + 1, out);
}

inline QString xmlShape(const xml::XmlNode& node)
{
    QString out;
    xmlShapeOf(node, 0, out);
    return out;
}

inline QString xmlShape(const QByteArray& text) { return xmlShape(xml::XmlDocument::parse(text).root()); }

}  // namespace zelva::test
