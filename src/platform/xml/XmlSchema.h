#pragma once

#include <memory>
#include <vector>

#include <QString>

#include "platform/xml/XmlDocument.h"

namespace zelva::xml {

// One departure from the schema: where it is and what libxml2 said of it.
struct SchemaIssue {
    int line = 0;
    QString element;  // "NFe/infNFe/ide/cUF"
    QString message;
};

// A document that does not follow its layout. The message lists the
// first departures, each with its line and element.
class SchemaError : public XmlError {
public:
    SchemaError(const QString& message, std::vector<SchemaIssue> issues)
        : XmlError(message, issues.empty() ? 0 : issues.front().line), m_issues(std::move(issues))
    {
    }
    [[nodiscard]] const std::vector<SchemaIssue>& issues() const { return m_issues; }

private:
    std::vector<SchemaIssue> m_issues;
};

// An XSD layout the project ships, with what it includes and imports read
// from beside it (never from the network). Loaded once, it validates any
// number of documents.
class XmlSchema {
public:
    // Refuses a missing file or a schema libxml2 cannot compile, naming it.
    explicit XmlSchema(const QString& xsdFile);
    ~XmlSchema();
    XmlSchema(const XmlSchema&) = delete;
    XmlSchema& operator=(const XmlSchema&) = delete;

    [[nodiscard]] const QString& file() const { return m_file; }
    // Raises SchemaError when the document departs from the layout;
    // `what` names it in the message ("a NF-e 35261211222333000181550010000000011000000010").
    void validate(const XmlDocument& document, const QString& what = QString()) const;

private:
    struct Compiled;
    QString m_file;
    std::unique_ptr<Compiled> m_compiled;
};

}  // namespace zelva::xml
