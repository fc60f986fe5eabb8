/*
 * Parses XML text into a libxml2 tree, looks elements up in it, edits it, and writes it back as
 * plain or canonical bytes. Parsing checks the size, lets textToRead and countMarkup vet the
 * bytes, and only then feeds libxml2 the prefix that was counted; a Reading carries what the
 * callbacks saw back to the message. XmlDocument owns the tree, while XmlNode and XmlText are bare
 * pointers into it and die with it. Canonical forms of one element relink the tree for the length
 * of the call, so even const methods need exclusive use of the document. Failures are thrown as
 * XmlError, while look-ups that find nothing give null or empty values.
 */
#include "platform/xml/XmlDocument.h"

#include <algorithm>
#include <cstring>

#include <QFile>
#include <QFileInfo>

#include <libxml/c14n.h>
#include <libxml/parser.h>
#include <libxml/SAX2.h>
#include <libxml/valid.h>
#include <libxml/xmlsave.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include "platform/core/DisplayFormat.h"
#include "platform/core/Settings.h"
#include "platform/xml/LibXml.h"
#include "platform/xml/ReadingCaps.h"

namespace zelva::xml {
namespace {

// What one reading saw, for its message, and the text it reads from.
struct Reading {
    // The unread part of the text. It starts at the prefix countMarkup accepted, not at the whole
    // text, and the bytes belong to the caller, who must keep them alive until the parse ends.
    const char* next = nullptr;
    qsizetype left = 0;
    bool doctype = false;
    int doctypeLine = 0;
    // Set by a fatal error alone; from then on readText reports the end of the input.
    bool failed = false;
    QString firstError;
    int errorLine = 0;
};

// SAX callbacks are handed the parser context, so the Reading travels in its _private field, which
// parse must set before reading starts. readText is the exception: it gets the Reading itself.
Reading& readingOf(void* context) { return *static_cast<Reading*>(static_cast<xmlParserCtxt*>(context)->_private); }

// libxml2 goes on past a fault, reading the rest without building it, and
// may take apart there what the count took as one value or comment: once
// it has failed it is given no more text, so it reads no further than a
// few kilobytes past what was counted.
int readText(void* context, char* buffer, int size)
{
    auto* reading = static_cast<Reading*>(context);
    if (reading->failed)
        return 0;
    // libxml2 asks for its own chunk size and takes 0 as the end. With 10000 bytes left and a
    // buffer of 4000, the calls give 4000, 4000, 2000 and then 0.
    const int n = int(std::min<qsizetype>(size, reading->left));
    std::memcpy(buffer, reading->next, std::size_t(n));
    reading->next += n;
    reading->left -= n;
    return n;
}

// The count refuses a DOCTYPE before libxml2 starts; this stops libxml2 at
// one all the same, should it ever read one the count did not.
void doctype(void* context, const xmlChar*, const xmlChar*, const xmlChar*)
{
    Reading& reading = readingOf(context);
    // The flag decides the outcome, not the stop: parse refuses the text whenever it is set, even
    // if libxml2 hands back a document.
    reading.doctype = true;
    reading.doctypeLine = xmlSAX2GetLineNumber(context);
    xmlStopParser(static_cast<xmlParserCtxt*>(context));
}

// libxml2 would print its errors on the terminal: they are kept for the
// message instead.
void keepError(void* context, xmlError* error)
{
    Reading& reading = readingOf(context);
    // Warnings are dropped. An error below fatal is kept for the message but does not set failed,
    // and it does not by itself make parse refuse a document that libxml2 returns.
    if (!error || error->level < XML_ERR_ERROR)
        return;
    // The first error is the one nearest the cause; those after it are often its consequences, so
    // they do not replace the text or the line.
    if (reading.firstError.isEmpty()) {
        reading.firstError = QString::fromUtf8(error->message).trimmed();
        reading.errorLine = error->line;
    }
    reading.failed = reading.failed || error->level == XML_ERR_FATAL;
}

// Divides as floating point so the fraction survives: 1572864 bytes is 1.5, where whole numbers
// would give 1. The unit is the one the max_size setting uses.
QString megabytes(qint64 bytes) { return FormatFloatText(double(bytes) / (1024.0 * 1024.0), true); }

[[noreturn]] void refuseSize(const QString& source, qint64 size, qint64 limit)
{
    throw XmlError(QStringLiteral("O XML %1 tem %2 MB, mais que o limite de %3 MB ([xml] max_size): recusado.")
                       .arg(namedDocument(source), megabytes(size), megabytes(limit)));
}

// Frees the parser context alone. The document it built is a separate allocation, which parse
// either hands to an XmlDocument or frees itself.
struct ParserContextFree {
    void operator()(xmlParserCtxt* c) const { xmlFreeParserCtxt(c); }
};

// NONET keeps libxml2 off the network, NOCDATA turns CDATA sections into ordinary text nodes, and
// BIG_LINES lets line numbers go past 65535, which messages about long texts depend on.
int xmlOptions() { return XML_PARSE_NONET | XML_PARSE_NOCDATA | XML_PARSE_BIG_LINES; }

// An empty name or "*" accepts any element, and an empty namespace accepts any namespace or none.
// Texts, comments and processing instructions never match, so look-ups pass over the blanks
// between tags.
bool matches(const xmlNode* node, const QString& localName, const QString& ns)
{
    if (node->type != XML_ELEMENT_NODE)
        return false;
    if (!localName.isEmpty() && localName != u"*" && fromXmlChar(node->name) != localName)
        return false;
    return ns.isEmpty() || (node->ns && fromXmlChar(node->ns->href) == ns);
}

// Follows every matching branch, one level of recursion per step, so the depth is bounded by the
// path and not by the document. Going depth first is what keeps the results in document order.
// With no steps at all, the starting node itself is the result.
void walk(xmlNode* node, const QStringList& steps, int step, const QString& ns, std::vector<XmlNode>& found)
{
    if (step == steps.size()) {
        found.emplace_back(node);
        return;
    }
    for (xmlNode* c = node->children; c; c = c->next)
        if (matches(c, steps[step], ns))
            walk(c, steps, step + 1, ns, found);
}

void keepFirstError(void* target, xmlError* error)
{
    auto* text = static_cast<QString*>(target);
    if (error && text->isEmpty())
        *text = QString::fromUtf8(error->message).trimmed();
}

// The nodes of one element's subtree, less an excluded one, for the
// canonical form of that element alone: an attribute or a namespace node
// belongs where its element does.
struct Subtree {
    const xmlNode* apex;
    const xmlNode* excluded;
};

// Answers libxml2's question of whether a node is rendered by climbing from it until an end of the
// range is met. Under an excluded Signature the climb meets Signature before the apex and gives 0;
// elsewhere below the apex it gives 1; above the apex it runs out of parents and gives 0.
int insideSubtree(void* subtree, xmlNode* node, xmlNode* parent)
{
    const auto* s = static_cast<const Subtree*>(subtree);
    // A namespace node is really an xmlNs, which has no parent link to follow, so the climb must
    // start at the element passed beside it.
    for (const xmlNode* n = node->type == XML_NAMESPACE_DECL ? parent : node; n; n = n->parent) {
        // Tested before the apex, so excluding the apex itself leaves nothing. A null exclusion
        // never matches, since n is not null inside the loop.
        if (n == s->excluded)
            return 0;
        if (n == s->apex)
            return 1;
    }
    return 0;
}

// libxml2 walks the whole document for any node set, looking at every
// ancestor's namespaces at each element it passes. One element's canonical
// form depends only on its subtree and on the path from the root (the
// namespaces and xml: attributes in scope), so the siblings along that path
// are set aside meanwhile: a SignedInfo is not a walk of the whole note.
class PathOnly {
public:
    explicit PathOnly(xmlNode* apex)
    {
        // Climbs until the document node, whose child list is cut as well. For a SignedInfo inside
        // Signature inside NFe this makes three links: SignedInfo in Signature, Signature in NFe,
        // and NFe in the document. A null apex makes none.
        for (xmlNode* n = apex; n && n->parent; n = n->parent) {
            xmlNode* parent = n->parent;
            // The old pointers must be saved before the next two lines overwrite them; they are
            // the only way back to the siblings set aside.
            m_links.push_back({parent, n, parent->children, parent->last, n->prev, n->next});
            parent->children = parent->last = n;
            n->prev = n->next = nullptr;
        }
    }
    ~PathOnly()
    {
        // Each link restores fields that no other link touches, so the order does not matter.
        // Running in the destructor puts the tree back when canonicalForm throws too.
        for (const Links& l : m_links) {
            l.parent->children = l.children;
            l.parent->last = l.last;
            l.node->prev = l.prev;
            l.node->next = l.next;
        }
    }
    PathOnly(const PathOnly&) = delete;
    PathOnly& operator=(const PathOnly&) = delete;

private:
    // One level of the path: the parent's child list and the node's place among its siblings, as
    // they were.
    struct Links {
        xmlNode* parent;
        xmlNode* node;
        xmlNode* children;
        xmlNode* last;
        xmlNode* prev;
        xmlNode* next;
    };
    std::vector<Links> m_links;
};

// Renders the subtree at apex less the excluded element, or the whole document when apex is null.
// The tree stays cut down to the path until this function returns, so nothing in between may look
// at siblings of the path.
QByteArray canonicalForm(xmlDoc* doc, xmlNode* apex, const xmlNode* excluded, Canonicalization mode,
                         const QStringList& inclusivePrefixes)
{
    const bool exclusive = mode == Canonicalization::Exclusive || mode == Canonicalization::ExclusiveWithComments;
    const bool comments = mode == Canonicalization::InclusiveWithComments || mode == Canonicalization::ExclusiveWithComments;
    std::vector<QByteArray> prefixes;
    std::vector<xmlChar*> list;
    for (const QString& p : inclusivePrefixes)
        prefixes.push_back(p.toUtf8());
    // The list only borrows the bytes that prefixes owns, so prefixes must outlive the call to
    // xmlC14NExecute and not change meanwhile.
    for (QByteArray& p : prefixes)
        list.push_back(reinterpret_cast<xmlChar*>(p.data()));
    // libxml2 finds the end of the list by this null pointer.
    list.push_back(nullptr);
    Subtree subtree{apex, excluded};
    xmlOutputBuffer* out = xmlAllocOutputBuffer(nullptr);
    // Its errors go to the message, not to the terminal.
    QString why;
    xmlSetStructuredErrorFunc(&why, keepFirstError);
    const PathOnly path(apex);
    // The prefix list has a meaning only in exclusive mode and is withheld otherwise, so prefixes
    // given with an inclusive mode have no effect.
    const int written = xmlC14NExecute(doc, apex ? insideSubtree : nullptr, &subtree, exclusive ? XML_C14N_EXCLUSIVE_1_0 : XML_C14N_1_0,
                                       exclusive && !prefixes.empty() ? list.data() : nullptr, comments ? 1 : 0, out);
    // The handler points at the local string above, so it must be gone before this function is
    // left by either way out.
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    QByteArray result;
    // Copied while the output buffer is still open, since closing it frees the content.
    if (written >= 0)
        result = QByteArray(reinterpret_cast<const char*>(xmlOutputBufferGetContent(out)), qsizetype(xmlOutputBufferGetSize(out)));
    // Closed before the failure is thrown, so the buffer is released on both paths.
    xmlOutputBufferClose(out);
    if (written < 0)
        throw XmlError(QStringLiteral("O XML não pôde ser posto na forma canônica: %1").arg(why));
    return result;
}

QByteArray saved(xmlDoc* doc, const QByteArray& encoding, bool declaration)
{
    xmlBuffer* buffer = xmlBufferCreate();
    xmlSaveCtxt* save = xmlSaveToBuffer(buffer, encoding.constData(), declaration ? 0 : XML_SAVE_NO_DECL);
    xmlSaveDoc(save, doc);
    // Closing flushes what the save context still holds; the buffer is complete only after it, so
    // it must come before the bytes are copied.
    xmlSaveClose(save);
    QByteArray bytes(reinterpret_cast<const char*>(xmlBufferContent(buffer)), xmlBufferLength(buffer));
    xmlBufferFree(buffer);
    return bytes;
}

}  // namespace

// Each setting stands alone: one that is absent, is not a number or is not above zero leaves its
// built-in default and does not disturb the others. A max_size of "0.5" gives 524288 bytes.
ParseLimits ParseLimits::fromSettings()
{
    ParseLimits limits;
    bool ok = false;
    const double mb = Settings::value(QStringLiteral("xml"), QStringLiteral("max_size")).trimmed().toDouble(&ok);
    if (ok && mb > 0)
        limits.maxBytes = qint64(mb * 1024 * 1024);
    const int depth = Settings::value(QStringLiteral("xml"), QStringLiteral("max_depth")).trimmed().toInt(&ok);
    if (ok && depth > 0)
        limits.maxDepth = depth;
    const qint64 nodes = Settings::value(QStringLiteral("xml"), QStringLiteral("max_nodes")).trimmed().toLongLong(&ok);
    if (ok && nodes > 0)
        limits.maxNodes = nodes;
    const int attributes =
        Settings::value(QStringLiteral("xml"), QStringLiteral("max_attributes")).trimmed().toInt(&ok);
    if (ok && attributes > 0)
        limits.maxAttributes = attributes;
    return limits;
}

QString XmlNode::localName() const { return m_node ? fromXmlChar(m_node->name) : QString(); }

QString XmlNode::namespaceUri() const { return m_node && m_node->ns ? fromXmlChar(m_node->ns->href) : QString(); }

QString XmlNode::text() const
{
    if (!m_node)
        return {};
    // xmlNodeGetContent returns a string the caller must free, and LibXmlText holds it while it is
    // copied. The attribute readers below work the same way.
    return fromXmlChar(LibXmlText(xmlNodeGetContent(m_node)).get());
}

QString XmlNode::attribute(const QString& name) const
{
    if (!m_node)
        return {};
    // Sees only attributes without a namespace: asking for "nil" does not find "xsi:nil", which
    // needs the overload taking a namespace.
    return fromXmlChar(LibXmlText(xmlGetNoNsProp(m_node, reinterpret_cast<const xmlChar*>(name.toUtf8().constData()))).get());
}

QString XmlNode::attribute(const QString& name, const QString& ns) const
{
    if (!m_node)
        return {};
    return fromXmlChar(
        LibXmlText(xmlGetNsProp(m_node, asXmlChar(name.toUtf8().constData()), asXmlChar(ns.toUtf8().constData())))
            .get());
}

// Tells an attribute written empty from one that is absent.
bool XmlNode::hasAttribute(const QString& name) const
{
    return m_node && xmlHasNsProp(m_node, reinterpret_cast<const xmlChar*>(name.toUtf8().constData()), nullptr);
}

int XmlNode::line() const { return m_node ? int(xmlGetLineNo(m_node)) : 0; }

QString XmlNode::path() const { return elementPath(m_node); }

// The root's parent is the document node, not an element, so the root gives a null node here.
XmlNode XmlNode::parent() const
{
    return XmlNode(m_node && m_node->parent && m_node->parent->type == XML_ELEMENT_NODE ? m_node->parent : nullptr);
}

XmlNode XmlNode::child(const QString& localName, const QString& ns) const
{
    if (m_node)
        for (xmlNode* c = m_node->children; c; c = c->next)
            if (matches(c, localName, ns))
                return XmlNode(c);
    return {};
}

// Direct children only, not deeper descendants. Without a name it gives every child element.
std::vector<XmlNode> XmlNode::children(const QString& localName, const QString& ns) const
{
    std::vector<XmlNode> found;
    if (m_node)
        for (xmlNode* c = m_node->children; c; c = c->next)
            if (matches(c, localName, ns))
                found.emplace_back(c);
    return found;
}

// Takes the first match at each step and never goes back. If the first det has no prod, "det/prod"
// is null even when the second det has one; all() would find it. An empty path gives this same
// node.
XmlNode XmlNode::at(const QString& path, const QString& ns) const
{
    XmlNode node = *this;
    for (const QString& step : path.split(u'/', Qt::SkipEmptyParts)) {
        node = node.child(step, ns);
        if (node.isNull())
            break;
    }
    return node;
}

std::vector<XmlNode> XmlNode::all(const QString& path, const QString& ns) const
{
    std::vector<XmlNode> found;
    if (m_node)
        walk(m_node, path.split(u'/', Qt::SkipEmptyParts), 0, ns, found);
    return found;
}

// For "infNFe/@Id" the part before the last slash is walked with at() and Id is read from the
// element reached. For "@Id" there is no slash and the attribute is read from this element. The
// namespace narrows the elements only, not the attribute.
QString XmlNode::text(const QString& path, const QString& ns) const
{
    const qsizetype slash = path.lastIndexOf(u'/');
    const QString last = path.mid(slash + 1);
    if (last.startsWith(u'@'))
        return (slash < 0 ? *this : at(path.left(slash), ns)).attribute(last.mid(1));
    return at(path, ns).text();
}

// A walk of the subtree without recursion, as nextElement's, so no depth
// can exhaust the stack.
std::vector<XmlText> XmlNode::texts() const
{
    std::vector<XmlText> found;
    if (!m_node)
        return found;
    xmlNode* n = m_node->children;
    while (n && n != m_node) {
        if (n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE)
            found.emplace_back(n);
        // Goes down before going sideways, which gives document order.
        if (n->type == XML_ELEMENT_NODE && n->children) {
            n = n->children;
            continue;
        }
        // At the end of a list of siblings, climbs to the nearest ancestor that has a next one.
        // The climb must stop at m_node, or the walk would carry on into the element's own
        // siblings.
        while (n != m_node && !n->next)
            n = n->parent;
        if (n != m_node)
            n = n->next;
    }
    return found;
}

void XmlNode::setAttribute(const QString& name, const QString& value, const QString& ns)
{
    if (!m_node)
        return;
    const QByteArray nome = name.toUtf8();
    const QByteArray valor = value.toUtf8();
    if (ns.isEmpty()) {
        xmlSetProp(m_node, asXmlChar(nome.constData()), asXmlChar(valor.constData()));
        return;
    }
    // An attribute can only refer to a namespace already in scope. None is declared on the fly, so
    // the call throws and leaves the element as it was.
    xmlNs* declarado = xmlSearchNsByHref(m_node->doc, m_node, asXmlChar(ns.toUtf8().constData()));
    if (!declarado)
        throw XmlError(QStringLiteral("O namespace \"%1\" não está declarado em %2.").arg(ns, path()));
    xmlSetNsProp(m_node, declarado, asXmlChar(nome.constData()), asXmlChar(valor.constData()));
}

QString XmlText::text() const { return m_node ? fromXmlChar(m_node->content) : QString(); }

// A text node keeps its characters as they read (libxml2 escapes them when
// it writes the document), so the value is set as it is, never parsed.
void XmlText::setText(const QString& text)
{
    if (!m_node)
        return;
    const QByteArray bytes = text.toUtf8();
    xmlNodeSetContentLen(m_node, asXmlChar(bytes.constData()), int(bytes.size()));
}

XmlNode XmlText::parent() const
{
    return XmlNode(m_node && m_node->parent && m_node->parent->type == XML_ELEMENT_NODE ? m_node->parent : nullptr);
}

// Copied into a document of its own first, so the namespaces it inherits
// are declared on it and the text stands alone.
QByteArray XmlNode::toBytes() const
{
    if (!m_node)
        return {};
    LibXmlDoc alone(xmlNewDoc(asXmlChar("1.0")));
    // The copy is deep and belongs to the temporary document, which frees it; the original tree is
    // left alone.
    xmlDocSetRootElement(alone.get(), xmlDocCopyNode(m_node, alone.get(), 1));
    // Saving a document ends it with a line break, which trimming takes off so the element can be
    // embedded in other text.
    return saved(alone.get(), "UTF-8", false).trimmed();
}

QByteArray XmlNode::canonical(Canonicalization mode, const QStringList& inclusivePrefixes) const
{
    return m_node ? canonicalForm(m_node->doc, m_node, nullptr, mode, inclusivePrefixes) : QByteArray();
}

// A null node, or one that is not inside this element, excludes nothing, and the result is then
// the same as canonical's.
QByteArray XmlNode::canonicalWithout(const XmlNode& excluded, Canonicalization mode) const
{
    return m_node ? canonicalForm(m_node->doc, m_node, excluded.raw(), mode, {}) : QByteArray();
}

XmlDocument::XmlDocument() = default;

XmlDocument::~XmlDocument()
{
    if (m_doc)
        xmlFreeDoc(m_doc);
}

XmlDocument::XmlDocument(XmlDocument&& other) noexcept : m_doc(std::exchange(other.m_doc, nullptr)) {}

XmlDocument& XmlDocument::operator=(XmlDocument&& other) noexcept
{
    // Without this test, moving a document onto itself would free the tree and then keep nothing.
    if (this != &other) {
        if (m_doc)
            xmlFreeDoc(m_doc);
        m_doc = std::exchange(other.m_doc, nullptr);
    }
    return *this;
}

// From here on the XmlDocument frees the tree, so the caller must not.
XmlDocument XmlDocument::adopt(_xmlDoc* doc)
{
    XmlDocument d;
    d.m_doc = doc;
    return d;
}

XmlDocument XmlDocument::parse(const QByteArray& text, const ParseOptions& options)
{
    initialiseLibXml();
    // Checked before any other work is done on the text. A text of exactly the limit passes.
    if (text.size() > options.limits.maxBytes)
        refuseSize(options.source, text.size(), options.limits.maxBytes);
    const TextToRead toRead = textToRead(text, options);
    const qsizetype counted = countMarkup(toRead.bytes, options.limits, options.source);
    std::unique_ptr<xmlParserCtxt, ParserContextFree> context(xmlNewParserCtxt());
    if (!context)
        throw XmlError(QStringLiteral("Não foi possível iniciar a leitura do XML."));
    Reading reading;
    reading.next = toRead.bytes.constData();
    // libxml2 is offered only what countMarkup went through, even when the text is longer, so it
    // never meets markup that was not counted.
    reading.left = counted;
    xmlParserCtxt* c = context.get();
    c->_private = &reading;
    // Takes the place of libxml2's own handler, so no DTD is built from a DOCTYPE. It and the
    // error handler must be set before the read starts.
    c->sax->internalSubset = doctype;
    c->sax->serror = keepError;
    // When textToRead says the declaration is to be ignored, this stops libxml2 from switching to
    // the charset the text declares.
    const int flags = xmlOptions() | (toRead.declarationIgnored ? XML_PARSE_IGNORE_ENC : 0);
    xmlDoc* doc = xmlCtxtReadIO(c, readText, nullptr, &reading, nullptr,
                                toRead.encoding.isEmpty() ? nullptr : toRead.encoding.constData(), flags);
    // A count that stopped early means the rest was not vetted, so the document is refused even if
    // the prefix happened to be well formed on its own.
    const bool whole = counted == toRead.bytes.size();
    if (doc && !reading.doctype && whole)
        return adopt(doc);
    if (doc)
        xmlFreeDoc(doc);
    // Goes before the general message, because stopping the parser leaves no more useful reason
    // than the DOCTYPE itself.
    if (reading.doctype)
        refuseDoctype(options.source, reading.doctypeLine);
    QString why = reading.firstError;
    int line = reading.errorLine;
    if (why.isEmpty() && !whole) {
        why = QStringLiteral("marcação incompleta ou malformada");
        line = 1 + int(toRead.bytes.first(counted).count('\n'));
    }
    if (why.isEmpty())
        why = QStringLiteral("documento vazio ou incompleto");
    throw XmlError(
        QStringLiteral("O XML %1 não é válido (linha %2): %3").arg(namedDocument(options.source)).arg(line).arg(why),
        line);
}

XmlDocument XmlDocument::parseFile(const QString& path, ParseOptions options)
{
    // Named before the first check, so a refusal for size already says which file it was. A source
    // given by the caller is kept.
    if (options.source.isEmpty())
        options.source = QStringLiteral("do arquivo \"%1\"").arg(path);
    const QFileInfo info(path);
    if (!info.isFile())
        throw XmlError(QStringLiteral("O arquivo XML \"%1\" não existe.").arg(path));
    if (info.size() > options.limits.maxBytes)
        refuseSize(options.source, info.size(), options.limits.maxBytes);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw XmlError(QStringLiteral("O arquivo XML \"%1\" não pôde ser lido: %2").arg(path, file.errorString()));
    // A file that grows while it is read is still cut at the cap.
    const QByteArray text = file.read(options.limits.maxBytes + 1);
    return parse(text, options);
}

XmlNode XmlDocument::root() const { return XmlNode(m_doc ? xmlDocGetRootElement(m_doc) : nullptr); }

std::vector<XmlNode> XmlDocument::select(const QString& xpath, const QList<std::pair<QString, QString>>& namespaces) const
{
    std::vector<XmlNode> found;
    if (!m_doc)
        return found;
    std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)> context(xmlXPathNewContext(m_doc),
                                                                             xmlXPathFreeContext);
    for (const auto& [prefix, uri] : namespaces)
        xmlXPathRegisterNs(context.get(), reinterpret_cast<const xmlChar*>(prefix.toUtf8().constData()),
                           reinterpret_cast<const xmlChar*>(uri.toUtf8().constData()));
    // Declared after the context and so freed before it.
    std::unique_ptr<xmlXPathObject, decltype(&xmlXPathFreeObject)> result(
        xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(xpath.toUtf8().constData()), context.get()),
        xmlXPathFreeObject);
    // No result means the expression could not be evaluated, which includes a prefix that was not
    // bound above. An expression that merely selects nothing gives an empty list instead.
    if (!result)
        throw XmlError(QStringLiteral("A expressão XPath \"%1\" não é válida.").arg(xpath));
    // An expression such as "count(//det)" gives a number and not nodes, and so an empty list.
    if (result->type == XPATH_NODESET && result->nodesetval)
        for (int i = 0; i < result->nodesetval->nodeNr; ++i)
            if (xmlNode* n = result->nodesetval->nodeTab[i]; n->type == XML_ELEMENT_NODE)
                found.emplace_back(n);
    return found;
}

XmlNode XmlDocument::elementById(const QString& id, const QString& attribute) const
{
    XmlNode found;
    const QByteArray name = attribute.toUtf8();
    const QByteArray wanted = id.toUtf8();
    // Does not stop at the first match: only a walk to the end can show that the id is unique.
    for (xmlNode* n = m_doc ? xmlDocGetRootElement(m_doc) : nullptr; n; n = nextElement(n)) {
        const LibXmlText value(xmlGetNoNsProp(n, reinterpret_cast<const xmlChar*>(name.constData())));
        // The value is null where the element lacks the attribute. The comparison is byte for byte
        // in UTF-8, so case and spaces count.
        if (value && wanted == reinterpret_cast<const char*>(value.get())) {
            if (found)
                throw XmlError(QStringLiteral("O XML traz o identificador \"%1\" em mais de um elemento (%2 e %3).")
                                   .arg(id, found.path(), elementPath(n)));
            found = XmlNode(n);
        }
    }
    return found;
}

QByteArray XmlDocument::toBytes(const QByteArray& encoding, bool declaration) const
{
    return m_doc ? saved(m_doc, encoding, declaration) : QByteArray();
}

QByteArray XmlDocument::canonical(Canonicalization mode) const
{
    // With no apex there is no filter and no sibling is set aside, so comments and processing
    // instructions outside the root are covered too, comments only in the modes that keep them.
    return m_doc ? canonicalForm(m_doc, nullptr, nullptr, mode, {}) : QByteArray();
}

}  // namespace zelva::xml
