/*
 * Compiles an XSD once with libxml2 and then checks parsed documents against the result. Both the
 * compile step and each validation hand libxml2 the same callback, which appends errors to a
 * vector local to the running call. Nothing is thrown from inside the callback. The calling method
 * looks at the outcome after libxml2 returns, frees its context and then raises XmlError or
 * SchemaError.
 */
#include "platform/xml/XmlSchema.h"

#include <QFileInfo>

#include <libxml/xmlschemas.h>

#include "platform/xml/LibXml.h"

namespace zelva::xml {
namespace {

// The issues beyond these add nothing a user can act on at once.
constexpr std::size_t kIssuesShown = 5;

void keepIssue(void* target, xmlError* error)
{
    auto& issues = *static_cast<std::vector<SchemaIssue>*>(target);
    // Warnings are dropped here, so the collected issues are errors or worse.
    if (!error || error->level < XML_ERR_ERROR)
        return;
    SchemaIssue issue;
    issue.line = error->line;
    // An error on an attribute is reported under the element that carries it. Any other node kind
    // leaves the path empty, which validate shows as "?".
    const auto* node = static_cast<const xmlNode*>(error->node);
    if (node && node->type == XML_ATTRIBUTE_NODE)
        node = node->parent;
    if (node && node->type == XML_ELEMENT_NODE)
        issue.element = elementPath(node);
    issue.message = QString::fromUtf8(error->message).trimmed();
    issues.push_back(std::move(issue));
}

}  // namespace

struct XmlSchema::Compiled {
    xmlSchema* schema = nullptr;
    // Runs even when the XmlSchema constructor throws, because the member is already built by
    // then; schema is still null in that case.
    ~Compiled()
    {
        if (schema)
            xmlSchemaFree(schema);
    }
};

XmlSchema::XmlSchema(const QString& xsdFile) : m_file(xsdFile), m_compiled(std::make_unique<Compiled>())
{
    initialiseLibXml();
    if (!QFileInfo(xsdFile).isFile())
        throw XmlError(QStringLiteral("O esquema XML \"%1\" não existe.").arg(xsdFile));
    xmlSchemaParserCtxt* parser = xmlSchemaNewParserCtxt(QFileInfo(xsdFile).absoluteFilePath().toLocal8Bit().constData());
    std::vector<SchemaIssue> issues;
    xmlSchemaSetParserStructuredErrors(parser, keepIssue, &issues);
    // The schema's own text is read by the generic parser, which reports
    // through the thread's handler.
    xmlSetStructuredErrorFunc(&issues, keepIssue);
    m_compiled->schema = xmlSchemaParse(parser);
    // The handler holds the address of the local issues, so it must be cleared before this
    // constructor ends by return or by throw.
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    xmlSchemaFreeParserCtxt(parser);
    if (!m_compiled->schema)
        throw XmlError(QStringLiteral("O esquema XML \"%1\" não pôde ser lido%2")
                           .arg(xsdFile, issues.empty() ? QStringLiteral(".")
                                                        : QStringLiteral(" (linha %1): %2")
                                                              .arg(issues.front().line)
                                                              .arg(issues.front().message)));
}

XmlSchema::~XmlSchema() = default;

void XmlSchema::validate(const XmlDocument& document, const QString& what) const
{
    std::vector<SchemaIssue> issues;
    xmlSchemaValidCtxt* context = xmlSchemaNewValidCtxt(m_compiled->schema);
    xmlSchemaSetValidStructuredErrors(context, keepIssue, &issues);
    // A null document takes the -1 path without reaching libxml2. It leaves no issues and so ends
    // in the "could not be validated" message.
    const int result = document.isNull() ? -1 : xmlSchemaValidateDoc(context, document.raw());
    xmlSchemaFreeValidCtxt(context);
    if (result == 0)
        return;
    const QString name = QFileInfo(m_file).fileName();
    const QString subject = what.isEmpty() ? QStringLiteral("O XML") : what;
    if (issues.empty())
        throw SchemaError(QStringLiteral("%1 não pôde ser validado pelo esquema %2.").arg(subject, name), {});
    QStringList lines;
    for (std::size_t i = 0; i < issues.size() && i < kIssuesShown; ++i)
        lines << QStringLiteral("linha %1, elemento %2: %3")
                     .arg(issues[i].line)
                     .arg(issues[i].element.isEmpty() ? QStringLiteral("?") : issues[i].element, issues[i].message);
    // With 7 issues the message lists 5 and adds "e mais 2"; the exception still carries all 7.
    if (issues.size() > kIssuesShown)
        lines << QStringLiteral("e mais %1 problema(s)").arg(issues.size() - kIssuesShown);
    throw SchemaError(QStringLiteral("%1 não segue o esquema %2:\n").arg(subject, name) + lines.join(u'\n'),
                      std::move(issues));
}

}  // namespace zelva::xml
