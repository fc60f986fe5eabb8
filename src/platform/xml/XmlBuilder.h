#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringView>

#include "platform/core/Currency.h"
#include "platform/xml/XmlDocument.h"

namespace zelva::xml {

// What an element given no text becomes. The fiscal layouts leave an empty
// optional field out (an authority refuses "<xCpl></xCpl>"), a few peers
// want it written.
enum class EmptyElement { Omit, SelfClosing, StartEnd };

struct BuilderOptions {
    bool declaration = true;
    // The charset written and declared: UTF-8 or ISO-8859-1, the
    // characters it cannot hold as character references. ISO-8859-1 needs
    // the declaration.
    QByteArray encoding = "UTF-8";
    EmptyElement empty = EmptyElement::Omit;
};

// Writes a document front to back, element by element, straight into its
// buffer (libxml2's own writer took five times as long as the bytes cost):
// names are the program's own literals (qualified as written,
// "soap12:Envelope"); texts and attribute values are escaped, and a
// character XML cannot carry (a control character pasted into a
// description) is refused naming its element, never written. In another
// charset than UTF-8, a character it cannot hold becomes a character
// reference.
//
//   XmlBuilder b;
//   b.start("NFe", "http://www.portalfiscal.inf.br/nfe").start("infNFe").attribute("Id", id);
//   b.element("cUF", "35").element("vProd", total).end().end();
//   QByteArray xml = b.finish();
class XmlBuilder {
public:
    explicit XmlBuilder(BuilderOptions options = {});
    ~XmlBuilder();
    XmlBuilder(const XmlBuilder&) = delete;
    XmlBuilder& operator=(const XmlBuilder&) = delete;

    // Opens an element; with a namespace, declares it as the default one.
    XmlBuilder& start(const char* name, const char* defaultNamespace = nullptr);
    // xmlns:prefix="uri" on the element just opened.
    XmlBuilder& declareNamespace(const char* prefix, const char* uri);
    XmlBuilder& attribute(const char* name, QStringView value);
    XmlBuilder& end();

    // An element holding a text; empty, as the options say.
    XmlBuilder& element(const char* name, QStringView text);
    XmlBuilder& element(const char* name, const char* text) { return element(name, QString::fromUtf8(text)); }
    XmlBuilder& element(const char* name, std::int64_t value);
    XmlBuilder& element(const char* name, int value) { return element(name, std::int64_t(value)); }
    // Amounts and quantities with exactly the decimals the field has, a "."
    // between, never an exponent, rounded half away from zero: an amount
    // from its four decimals, a number kept as binary floating point from
    // the shortest decimal text that reads back as it (2.675 gives 2.68). A
    // value that is not finite is refused.
    XmlBuilder& element(const char* name, Currency value, int decimals = 2);
    XmlBuilder& element(const char* name, double value, int decimals);
    // "2026-12-16T10:30:00-03:00": seconds and the offset from UTC, as the
    // fiscal layouts write a moment.
    XmlBuilder& element(const char* name, const QDateTime& moment);

    // The root element of a document already made (a signed note inside
    // its lot), written as it is.
    XmlBuilder& element(const XmlDocument& document);

    // The text written; every element must be closed.
    [[nodiscard]] QByteArray finish();
    // The text read back as a document (to sign it, to validate it).
    [[nodiscard]] XmlDocument document();

    // The texts of numbers as the fields write them, for whoever writes a
    // value outside a builder (an attribute, a TX2 line).
    [[nodiscard]] static QString decimalText(Currency value, int decimals);
    [[nodiscard]] static QString decimalText(double value, int decimals);
    [[nodiscard]] static QString dateTimeText(const QDateTime& moment);

private:
    enum class Escape { Text, Attribute };
    void closeStartTag();
    void escaped(QStringView text, const char* name, Escape escape);
    void simple(const char* name, const char* text, std::size_t size);
    BuilderOptions m_options;
    bool m_latin1 = false;
    std::string m_out;
    std::vector<std::string> m_open;
    bool m_startTagOpen = false;
    bool m_finished = false;
};

}  // namespace zelva::xml
