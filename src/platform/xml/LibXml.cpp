/*
 * Sets libxml2 up once for the process and offers two helpers over its node tree: a document-order
 * walk and a readable path to an element. Both follow the tree's own links and change nothing in
 * it.
 */
#include "platform/xml/LibXml.h"

#include <mutex>

#include <libxml/parser.h>
#include <libxml/xmlIO.h>

#include <QStringList>

namespace zelva::xml {

void initialiseLibXml()
{
    static std::once_flag once;
    std::call_once(once, [] {
        xmlInitParser();
        xmlSetExternalEntityLoader(xmlNoNetExternalEntityLoader);
    });
}

// The node must not be null, as its type is read at once.
xmlNode* nextElement(xmlNode* node)
{
    xmlNode* n = node;
    do {
        if (n->type == XML_ELEMENT_NODE && n->children) {
            n = n->children;
            continue;
        }
        // Climbs until some ancestor has a next sibling; a parent that is no element, such as the
        // document, ends the walk.
        while (n && !n->next)
            n = n->parent && n->parent->type == XML_ELEMENT_NODE ? n->parent : nullptr;
        if (n)
            n = n->next;
    } while (n && n->type != XML_ELEMENT_NODE);
    return n;
}

QString elementPath(const xmlNode* node)
{
    QStringList steps;
    for (const xmlNode* n = node; n && n->type == XML_ELEMENT_NODE; n = n->parent) {
        int position = 0;
        int same = 0;
        for (const xmlNode* s = n->parent ? n->parent->children : nullptr; s; s = s->next) {
            if (s->type != XML_ELEMENT_NODE || !xmlStrEqual(s->name, n->name))
                continue;
            ++same;
            if (s == n)
                position = same;
        }
        QString step = fromXmlChar(n->name);
        if (same > 1)
            step += u'[' + QString::number(position) + u']';
        steps.prepend(step);
    }
    return steps.join(u'/');
}

}  // namespace zelva::xml
