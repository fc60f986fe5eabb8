#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "platform/xml/XmlError.h"

struct _xmlDoc;
struct _xmlNode;

namespace zelva::xml {

// What a document may be before it is refused, read from the settings
// [xml] max_size (megabytes, decimals allowed), max_depth (levels of
// elements), max_nodes (elements, texts and attributes, an attribute
// counting two) and max_attributes (of one element, namespace declarations
// included; also the declarations in force at an element). A fiscal
// document is at most some hundred kilobytes, a hundred thousand nodes, a
// dozen levels deep and a few attributes to an element, so the defaults
// leave room and still stop a hostile input before it costs the machine:
// libxml2 keeps some 130 bytes for a node, so a million of them stay within
// a few times the largest text.
struct ParseLimits {
    qint64 maxBytes = 32 * 1024 * 1024;
    int maxDepth = 64;
    qint64 maxNodes = 1'000'000;
    int maxAttributes = 100;
    [[nodiscard]] static ParseLimits fromSettings();
};

struct ParseOptions {
    ParseLimits limits = ParseLimits::fromSettings();
    // The charset of a text that does not say its own (an answer declared
    // ISO-8859-1 by its service alone); empty: what the document declares,
    // else UTF-8.
    QByteArray encoding;
    // How messages name the document: a file, "a resposta de <serviço>".
    QString source;
};

enum class Canonicalization { Inclusive, InclusiveWithComments, Exclusive, ExclusiveWithComments };

class XmlNode;

// A text of a document, the characters between its tags (a CDATA section
// read as text), which an edit may rewrite: the text is given as it reads
// and written out escaped, so no value set here can become markup.
class XmlText {
public:
    XmlText() = default;
    explicit XmlText(_xmlNode* node) : m_node(node) {}

    [[nodiscard]] bool isNull() const { return m_node == nullptr; }
    [[nodiscard]] QString text() const;
    void setText(const QString& text);
    // The element that holds it.
    [[nodiscard]] XmlNode parent() const;

private:
    _xmlNode* m_node = nullptr;
};

// An element (or nothing) of a document. It points into the document,
// which must outlive it. Look-ups go by local name, in any namespace unless
// one is given, so a prefix the peer chose never matters.
class XmlNode {
public:
    XmlNode() = default;
    explicit XmlNode(_xmlNode* node) : m_node(node) {}

    [[nodiscard]] bool isNull() const { return m_node == nullptr; }
    explicit operator bool() const { return m_node != nullptr; }

    [[nodiscard]] QString localName() const;
    [[nodiscard]] QString namespaceUri() const;
    // Every text below the element, as it stands.
    [[nodiscard]] QString text() const;
    // An attribute without a namespace ("Id"), or of the namespace given
    // ("nil" of XML Schema's instance).
    [[nodiscard]] QString attribute(const QString& name) const;
    [[nodiscard]] QString attribute(const QString& name, const QString& ns) const;
    [[nodiscard]] bool hasAttribute(const QString& name) const;
    // The line of its start tag in the text it was read from.
    [[nodiscard]] int line() const;
    // "NFe/infNFe/det[3]/prod", for messages.
    [[nodiscard]] QString path() const;

    [[nodiscard]] XmlNode parent() const;
    [[nodiscard]] XmlNode child(const QString& localName, const QString& ns = QString()) const;
    [[nodiscard]] std::vector<XmlNode> children(const QString& localName = QString(), const QString& ns = QString()) const;
    // A path of local names below this element ("infNFe/ide/cUF"), each
    // step the first child of that name; "*" is any element.
    [[nodiscard]] XmlNode at(const QString& path, const QString& ns = QString()) const;
    // Every element the path reaches, in document order.
    [[nodiscard]] std::vector<XmlNode> all(const QString& path, const QString& ns = QString()) const;
    // The text at the path, or of the attribute its last step names with
    // "@" ("infNFe/@Id"); empty when it is not there.
    [[nodiscard]] QString text(const QString& path, const QString& ns = QString()) const;
    // Every text below the element, in document order.
    [[nodiscard]] std::vector<XmlText> texts() const;
    // Sets the attribute, of the namespace given by its URI (one declared at
    // the element or above it, or the XML namespace itself, whose prefix
    // "xml" is always bound), or without a namespace.
    void setAttribute(const QString& name, const QString& value, const QString& ns = QString());

    // The element written out as XML, without a declaration.
    [[nodiscard]] QByteArray toBytes() const;
    // The element's subtree in canonical form (the in-scope namespaces
    // rendered as the mode says), as a signature digests it. The document
    // is rearranged meanwhile, so no other thread may read it.
    [[nodiscard]] QByteArray canonical(Canonicalization mode = Canonicalization::Inclusive,
                                       const QStringList& inclusivePrefixes = {}) const;
    // The same less the subtree of an element inside it: the
    // enveloped-signature transform.
    [[nodiscard]] QByteArray canonicalWithout(const XmlNode& excluded, Canonicalization mode) const;

    [[nodiscard]] _xmlNode* raw() const { return m_node; }
    bool operator==(const XmlNode& other) const = default;

private:
    _xmlNode* m_node = nullptr;
};

// A document read or built whole. Reading refuses what could reach outside
// the text or eat the machine: any DOCTYPE (so no DTD is loaded and no
// entity declared or expanded), a text over the size cap, more nodes than
// the node cap, an element over the attribute cap, elements nested beyond
// the depth cap, a charset whose bytes could hide its markup; and, as
// always, what is not well formed, read no further than its first fault.
class XmlDocument {
public:
    XmlDocument();
    ~XmlDocument();
    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;

    [[nodiscard]] static XmlDocument parse(const QByteArray& text, const ParseOptions& options = {});
    // The file is measured before it is read: one over the cap is refused
    // unread.
    [[nodiscard]] static XmlDocument parseFile(const QString& path, ParseOptions options = {});

    [[nodiscard]] bool isNull() const { return m_doc == nullptr; }
    [[nodiscard]] XmlNode root() const;
    // The elements an XPath 1.0 expression selects, its prefixes bound to
    // the namespaces given (prefix, URI); other nodes it selects are left
    // out.
    [[nodiscard]] std::vector<XmlNode> select(const QString& xpath,
                                              const QList<std::pair<QString, QString>>& namespaces = {}) const;
    // The element whose attribute of that name holds the id; a document
    // with it twice is refused, since a signature's reference would then be
    // ambiguous.
    [[nodiscard]] XmlNode elementById(const QString& id, const QString& attribute = QStringLiteral("Id")) const;

    // The document written out: UTF-8 unless another charset is named
    // (characters it cannot hold become character references), with the XML
    // declaration unless told not to.
    [[nodiscard]] QByteArray toBytes(const QByteArray& encoding = "UTF-8", bool declaration = true) const;
    [[nodiscard]] QByteArray canonical(Canonicalization mode = Canonicalization::Inclusive) const;

    [[nodiscard]] _xmlDoc* raw() const { return m_doc; }
    // Takes a document of libxml2 over (for the layers that make one).
    [[nodiscard]] static XmlDocument adopt(_xmlDoc* doc);

private:
    _xmlDoc* m_doc = nullptr;
};

}  // namespace zelva::xml
