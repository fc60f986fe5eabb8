/*
 * Turns message objects into the XML body of a SOAP call and fills them from the answer. A message
 * reports its fields through soapFields(), and three visitors use that one report: Namespaces
 * gathers the namespaces its classes declare, Writer emits elements and Reader sets values.
 * SoapCall holds a Writer; each argument is written at once, so calls must follow the order of the
 * elements wanted, and body() comes last. For the answer, soapResult() finds the result element
 * and readSoapMessage() runs a Reader over it, recursing into lists and nested messages.
 */
#include "platform/net/SoapMessage.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "platform/core/Errors.h"
#include "platform/xml/XmlBuilder.h"

namespace zelva::net {

SoapMessage::~SoapMessage() = default;
SoapListBase::~SoapListBase() = default;
SoapNestedBase::~SoapNestedBase() = default;
SoapFields::~SoapFields() = default;

QString SoapBinding::namespaceOf(const char* path) const
{
    // A null or empty path means the target namespace; another is appended to contractBase with no
    // separator added.
    return path && *path ? contractBase + QString::fromUtf8(path) : targetNamespace;
}

namespace {

constexpr const char* kXsi = "http://www.w3.org/2001/XMLSchema-instance";

// The namespace paths a message's classes declare, most derived last.
class Namespaces : public SoapFields {
public:
    // Holds the pointers ns() was given, not copies, so the path texts must outlive the visitor.
    // The last entry matters: list() takes it as the namespace of an item's type.
    std::vector<const char*> paths;
    void ns(const char* path) override
    {
        // Once each; a class that returns to its ancestor's namespace makes
        // it the type's own again.
        std::erase_if(paths, [&](const char* p) { return std::string_view(p) == path; });
        // Reports of "A", "B", "A" leave "B", "A".
        paths.push_back(path);
    }
    // Fields are ignored, nested messages and lists included: those declare their namespaces on
    // their own elements when they are written.
    void field(const char*, SoapField<QString>&) override {}
    void field(const char*, SoapField<std::uint8_t>&) override {}
    void field(const char*, SoapField<std::int16_t>&) override {}
    void field(const char*, SoapField<std::int32_t>&) override {}
    void field(const char*, SoapField<std::int64_t>&) override {}
    void field(const char*, SoapField<bool>&) override {}
    void field(const char*, SoapField<double>&) override {}
    void field(const char*, SoapField<Decimal>&, SoapNil) override {}
    void field(const char*, SoapField<QDateTime>&, SoapNil) override {}
    void field(const char*, SoapListBase&, const char*) override {}
    void field(const char*, SoapNestedBase&) override {}
};

std::vector<const char*> namespacesOf(const SoapMessage& message)
{
    Namespaces n;
    // Seen, not changed: the fields are only asked for their place.
    const_cast<SoapMessage&>(message).soapFields(n);
    return n.paths;
}

QString doubleText(double value)
{
    // to_chars gives the shortest text that reads back as the same double, whatever the locale:
    // 0.1 becomes "0.1". It adds no terminating zero, so the length comes from the end pointer,
    // and 32 characters hold the longest such text.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return QString::fromLatin1(text, end - text);
}

}  // namespace

// Writes the elements of one body: each element's name qualified by the
// prefix of its namespace, unless it is the target namespace every
// element starts in; a container declares the prefixes its fields need
// that no element around it declared.
struct SoapCall::Writer : SoapFields {
    Writer(const SoapBinding& b, const char* operation)
        : binding(b), xml({false, "UTF-8", xml::EmptyElement::SelfClosing}), target(b.targetNamespace.toUtf8())
    {
        xml.start(operation, target.constData());
        // Only absent() uses the xsi prefix, and only under this same rule; the two conditions
        // must stay in step or xsi:nil would have an undeclared prefix.
        if (binding.rule == SoapWriteRule::TextAndListsWhenSet)
            xml.declareNamespace("xsi", kXsi);
        scopes.emplace_back();
    }

    // A reference, so the binding given to SoapCall must live until the last argument is written.
    const SoapBinding& binding;
    xml::XmlBuilder xml;
    QByteArray target;
    // Namespace and prefix in order of first use, kept for the whole body: a namespace declared
    // again on a later sibling gets the same prefix.
    std::vector<std::pair<QString, std::string>> prefixes;
    // One entry per element now open through open(), after the first one for the operation
    // element, each listing the namespaces declared there.
    std::vector<std::vector<QString>> scopes;
    // The namespace of the class whose fields are being reported. ns() sets it, so a class must
    // call ns() before its own fields or they take whatever was current before.
    QString current;

    std::string prefixOf(const QString& uri)
    {
        for (const auto& [u, p] : prefixes)
            if (u == uri)
                return p;
        // "a" to "z", then "a1"...: a body names a few namespaces.
        const std::size_t n = prefixes.size();
        // With n = 0 this gives "a", with 25 "z", with 26 "a1" and with 52 "a2".
        std::string p(1, char('a' + n % 26));
        if (n >= 26)
            p += std::to_string(n / 26);
        prefixes.emplace_back(uri, p);
        return p;
    }

    [[nodiscard]] bool inScope(const QString& uri) const
    {
        // The constructor made the target namespace the default one on the operation element, so
        // it needs no prefix or declaration.
        if (uri == binding.targetNamespace)
            return true;
        for (const auto& scope : scopes)
            if (std::find(scope.begin(), scope.end(), uri) != scope.end())
                return true;
        return false;
    }

    std::string qualified(const QString& uri, const char* name)
    {
        if (uri == binding.targetNamespace)
            return name;
        return prefixOf(uri) + ':' + name;
    }

    // Opens the element and declares on it the namespaces given that are
    // not in force yet.
    void open(const std::string& name, const std::vector<QString>& uris)
    {
        xml.start(name.c_str());
        // Also guards against repeats within uris: declaring one prefix twice on the same element
        // is not well-formed XML.
        std::vector<QString> declared;
        for (const QString& uri : uris)
            if (!inScope(uri) && std::find(declared.begin(), declared.end(), uri) == declared.end()) {
                xml.declareNamespace(prefixOf(uri).c_str(), uri.toUtf8().constData());
                declared.push_back(uri);
            }
        // Pushed even when empty, because close() pops one entry for each element.
        scopes.push_back(std::move(declared));
    }

    void close()
    {
        xml.end();
        scopes.pop_back();
    }

    std::vector<QString> urisOf(const SoapMessage& message) const
    {
        std::vector<QString> uris;
        for (const char* path : namespacesOf(message))
            uris.push_back(binding.namespaceOf(path));
        return uris;
    }

    void message(const std::string& name, SoapMessage& m, std::vector<QString> around = {})
    {
        // A first pass over the fields, made before the start tag because the declarations have to
        // stand on it ahead of the children that use them.
        const std::vector<QString> own = urisOf(m);
        around.insert(around.end(), own.begin(), own.end());
        open(name, around);
        // The nested message's ns() calls change current. Without restoring it, fields the outer
        // message reports after this one would be written in the inner namespace.
        const QString outer = current;
        m.soapFields(*this);
        current = outer;
        close();
    }

    void list(const std::string& name, SoapListBase& l, const char* itemName)
    {
        // The entries are in the namespace of their type: its most derived
        // class's.
        QString itemUri;
        const char* itemType = itemName;
        // The first entry decides the namespace used for all the entry names, and it is declared
        // once on the list element. An empty list needs none and is written as an element without
        // children.
        if (l.size() > 0) {
            const auto paths = namespacesOf(l.item(0));
            itemUri = binding.namespaceOf(paths.empty() ? "" : paths.back());
            if (!itemType)
                itemType = l.item(0).soapTypeName();
        }
        open(name, itemUri.isEmpty() ? std::vector<QString>{} : std::vector<QString>{itemUri});
        const QString outer = current;
        for (std::size_t i = 0; i < l.size(); ++i) {
            SoapMessage& entry = l.item(i);
            // Without an itemName, each entry is named by its own type, so the names within one
            // list can differ.
            message(qualified(itemUri, itemName ? itemName : entry.soapTypeName()), entry);
        }
        current = outer;
        close();
    }

    // Whether an unset field of this kind is written, as the rule says.
    [[nodiscard]] bool always() const { return binding.rule == SoapWriteRule::TextAndListsWhenSet; }

    void ns(const char* path) override { current = binding.namespaceOf(path); }

    void field(const char* name, SoapField<QString>& v) override
    {
        // An unset text is left out under either rule, unlike the numbers and booleans below.
        if (v.specified())
            xml.element(qualified(current, name).c_str(), v.value());
    }
    template <typename T>
    void integer(const char* name, SoapField<T>& v)
    {
        // Under always() an unset field is written with whatever value() holds. The cast brings
        // the four integer widths to one element() overload.
        if (v.specified() || always())
            xml.element(qualified(current, name).c_str(), std::int64_t(v.value()));
    }
    void field(const char* name, SoapField<std::uint8_t>& v) override { integer(name, v); }
    void field(const char* name, SoapField<std::int16_t>& v) override { integer(name, v); }
    void field(const char* name, SoapField<std::int32_t>& v) override { integer(name, v); }
    void field(const char* name, SoapField<std::int64_t>& v) override { integer(name, v); }
    void field(const char* name, SoapField<bool>& v) override
    {
        if (v.specified() || always())
            xml.element(qualified(current, name).c_str(), v.value() ? "true" : "false");
    }
    void field(const char* name, SoapField<double>& v) override
    {
        if (v.specified() || always())
            xml.element(qualified(current, name).c_str(), doubleText(v.value()));
    }
    void absent(const char* name, SoapNil nil)
    {
        if (always() && nil == SoapNil::Yes)
            xml.start(qualified(current, name).c_str()).attribute("xsi:nil", u"true").end();
    }
    void field(const char* name, SoapField<Decimal>& v, SoapNil nil) override
    {
        if (v.specified())
            xml.element(qualified(current, name).c_str(), v.value().toString());
        else
            absent(name, nil);
    }
    void field(const char* name, SoapField<QDateTime>& v, SoapNil nil) override
    {
        if (v.specified())
            xml.element(qualified(current, name).c_str(), xml::XmlBuilder::dateTimeText(v.value()));
        else
            absent(name, nil);
    }
    void field(const char* name, SoapListBase& l, const char* itemName) override
    {
        // A list that is set but empty still gets its element, so the service can tell it from one
        // not set.
        if (l.specified())
            list(qualified(current, name), l, itemName);
    }
    void field(const char* name, SoapNestedBase& n) override
    {
        if (SoapMessage* m = n.message())
            message(qualified(current, name), *m);
    }
};

SoapCall::SoapCall(const SoapBinding& binding, const char* operation)
    : m_writer(std::make_unique<Writer>(binding, operation))
{}

// Defined here because destroying m_writer needs Writer to be a complete type.
SoapCall::~SoapCall() = default;

SoapCall& SoapCall::argument(const char* name, QStringView text)
{
    // The name goes out without a prefix, which puts the element in the target namespace.
    m_writer->xml.element(name, text);
    return *this;
}

SoapCall& SoapCall::argument(const char* name, std::int64_t value)
{
    m_writer->xml.element(name, value);
    return *this;
}

// A bool passed to argument() would convert to std::int64_t and go out as a number instead of
// "true" or "false".
SoapCall& SoapCall::flag(const char* name, bool value)
{
    m_writer->xml.element(name, value ? "true" : "false");
    return *this;
}

SoapCall& SoapCall::argument(const char* name, const QDateTime& value)
{
    m_writer->xml.element(name, xml::XmlBuilder::dateTimeText(value));
    return *this;
}

// A null message writes no element at all, not an empty or nil one.
SoapCall& SoapCall::argument(const char* name, const SoapMessage* message)
{
    // Written, not changed: the writer only reads the fields it is shown.
    if (message)
        m_writer->message(name, const_cast<SoapMessage&>(*message));
    return *this;
}

SoapCall& SoapCall::argument(const char* name, const SoapListBase& list, const char* itemName)
{
    // Goes straight to list(), so the element is written even when the list is not specified(),
    // unlike a list that is a message's field.
    m_writer->list(name, const_cast<SoapListBase&>(list), itemName);
    return *this;
}

xml::XmlDocument SoapCall::body()
{
    // Closes the operation element the constructor opened, so body() is called once and no
    // argument may follow it.
    m_writer->xml.end();
    return m_writer->xml.document();
}

xml::XmlNode soapResult(const xml::XmlNode& response, const char* operation)
{
    // For the operation "GetItem" this looks for "GetItemResult".
    return response.child(QString::fromUtf8(operation) + QStringLiteral("Result"));
}

namespace {

// Raises for a value that cannot be read; kind completes the sentence of the message. Callers rely
// on it not returning: the Decimal field dereferences its optional right after the check.
[[noreturn]] void unreadable(const char* name, const QString& text, const char* kind)
{
    // This form of arg() fills the three places in one pass, so a "%1" inside the answer's text
    // stays as it is.
    throw Exception(QStringLiteral("O campo %1 da resposta não é %2: \"%3\"")
                        .arg(QString::fromUtf8(name), QString::fromUtf8(kind), text));
}

// Fills what the element carries; an element without text is a value not
// carried (nil, or empty where a number belongs).
class Reader : public SoapFields {
public:
    explicit Reader(const xml::XmlNode& element) : m_element(element) {}

    // Namespaces play no part in reading: children are looked up by name alone.
    void ns(const char*) override {}
    void field(const char* name, SoapField<QString>& v) override
    {
        // A text is set whenever its element is present, even when empty, and is not trimmed; the
        // other kinds treat blank text as not carried.
        if (const xml::XmlNode c = child(name))
            v.set(c.text());
    }
    template <typename T>
    void integer(const char* name, SoapField<T>& v)
    {
        const QString t = text(name);
        if (t.isEmpty())
            return;
        bool ok = false;
        const qlonglong n = t.toLongLong(&ok);
        // The range is checked before narrowing: 300 for a std::uint8_t raises here, where the
        // cast alone would store 44.
        if (!ok || n < qlonglong(std::numeric_limits<T>::min()) || n > qlonglong(std::numeric_limits<T>::max()))
            unreadable(name, t, "um número inteiro");
        v.set(T(n));
    }
    void field(const char* name, SoapField<std::uint8_t>& v) override { integer(name, v); }
    void field(const char* name, SoapField<std::int16_t>& v) override { integer(name, v); }
    void field(const char* name, SoapField<std::int32_t>& v) override { integer(name, v); }
    void field(const char* name, SoapField<std::int64_t>& v) override { integer(name, v); }
    void field(const char* name, SoapField<bool>& v) override
    {
        const QString t = text(name);
        // The comparison is exact, so "True" or "yes" raises; a blank text leaves the field as it
        // was.
        if (t == u"true" || t == u"1")
            v.set(true);
        else if (t == u"false" || t == u"0")
            v.set(false);
        else if (!t.isEmpty())
            unreadable(name, t, "verdadeiro ou falso");
    }
    void field(const char* name, SoapField<double>& v) override
    {
        const QString t = text(name);
        if (t.isEmpty())
            return;
        bool ok = false;
        const double d = t.toDouble(&ok);
        if (!ok)
            unreadable(name, t, "um número");
        v.set(d);
    }
    void field(const char* name, SoapField<Decimal>& v, SoapNil) override
    {
        const QString t = text(name);
        if (t.isEmpty())
            return;
        // xs:decimal has "." alone; the parser's "," is no decimal there.
        const auto d = t.contains(u',') ? std::nullopt : Decimal::parse(t);
        if (!d)
            unreadable(name, t, "um número");
        v.set(*d);
    }
    void field(const char* name, SoapField<QDateTime>& v, SoapNil) override
    {
        const QString t = text(name);
        if (t.isEmpty())
            return;
        // Fractional seconds are optional. A text with "Z" or an offset keeps it; one without is
        // taken as local time.
        const QDateTime d = QDateTime::fromString(t, Qt::ISODateWithMs);
        if (!d.isValid())
            unreadable(name, t, "uma data e hora");
        v.set(d);
    }
    void field(const char* name, SoapListBase& l, const char*) override
    {
        const xml::XmlNode c = child(name);
        if (!c)
            return;
        // Marked before the loop, so an element without entries reads as a set, empty list. Each
        // child becomes an entry, whatever its name.
        l.specify();
        for (const xml::XmlNode& entry : c.children())
            readSoapMessage(entry, l.appendItem());
    }
    void field(const char* name, SoapNestedBase& n) override
    {
        // The message is created only when its element is present, so an absent one leaves the
        // field as it was.
        if (const xml::XmlNode c = child(name))
            readSoapMessage(c, n.createMessage());
    }

private:
    [[nodiscard]] xml::XmlNode child(const char* name) const { return m_element.child(QString::fromUtf8(name)); }
    // Absent, empty and blank elements all come out as empty text, which the callers take as no
    // value.
    [[nodiscard]] QString text(const char* name) const { return child(name).text().trimmed(); }

    xml::XmlNode m_element;
};

}  // namespace

void readSoapMessage(const xml::XmlNode& element, SoapMessage& message)
{
    // A null element leaves the message untouched, so the outcome of soapResult() can be passed
    // without a test. Fields the answer lacks keep their earlier values and lists are appended to,
    // so a message is best passed fresh.
    if (!element)
        return;
    Reader reader(element);
    message.soapFields(reader);
}

}  // namespace zelva::net
