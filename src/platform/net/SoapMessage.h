#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringView>

#include "platform/core/Decimal.h"
#include "platform/net/HttpClient.h"
#include "platform/xml/XmlDocument.h"

namespace zelva::net {

// The messages of a document/literal service as its client runtime keeps
// them: each field a value with the flag that says it was set, written in
// the order of the service's schema; lists of messages written as one
// element holding an element per entry; each class's fields in the
// namespace of the class that declares them.
//
//   struct Busca : SoapMessage {
//       SoapField<std::int16_t> AnoSMP;
//       SoapField<std::int32_t> NumeroSMP;
//       const char* soapTypeName() const override { return "BuscaSMPModeloIntegracao"; }
//       void soapFields(SoapFields& f) override
//       {
//           f.ns("2004/07/ApisulLog.Integracao.Modelo.Chamada");
//           f.field(ZELVA_SOAP(AnoSMP));
//           f.field(ZELVA_SOAP(NumeroSMP));
//       }
//   };

// A field of a message: its value once set. Setting it is what puts it on
// the wire under the rule that writes only what was set.
template <typename T>
class SoapField {
public:
    void set(T value) { m_value = std::move(value); }
    SoapField& operator=(T value)
    {
        set(std::move(value));
        return *this;
    }
    void clear() { m_value.reset(); }
    [[nodiscard]] bool specified() const { return m_value.has_value(); }
    // The value; the type's empty value (0, false, empty) while unset.
    [[nodiscard]] T value() const { return m_value.value_or(T{}); }
    [[nodiscard]] const std::optional<T>& optional() const { return m_value; }

private:
    std::optional<T> m_value;
};

// Whether an absent value object (a decimal or a date-time never set) goes
// on the wire as a nil element where the schema allows one.
enum class SoapNil { No, Yes };

class SoapFields;

// A message (the runtime's remotable): it owns everything it holds.
class SoapMessage {
public:
    SoapMessage() = default;
    virtual ~SoapMessage();
    SoapMessage(const SoapMessage&) = delete;
    SoapMessage& operator=(const SoapMessage&) = delete;

    // The type's name in the service's schema; list entries of no item name
    // of their own are written under it.
    [[nodiscard]] virtual const char* soapTypeName() const = 0;
    // Every field in wire order, the ancestors' first, each class's after
    // the namespace path it declares them in.
    virtual void soapFields(SoapFields& fields) = 0;
};

// A list field, seen without its entries' class.
class SoapListBase {
public:
    virtual ~SoapListBase();
    [[nodiscard]] bool specified() const { return m_specified; }
    // The list set, even while it holds nothing.
    void specify() { m_specified = true; }
    [[nodiscard]] virtual std::size_t size() const = 0;
    [[nodiscard]] virtual SoapMessage& item(std::size_t index) = 0;
    // A new entry at the end (the reader's), the list set.
    virtual SoapMessage& appendItem() = 0;

protected:
    bool m_specified = false;
};

template <typename T>
class SoapList : public SoapListBase {
public:
    T& add()
    {
        m_specified = true;
        return *m_items.emplace_back(std::make_unique<T>());
    }
    void reserve(std::size_t size) { m_items.reserve(size); }
    [[nodiscard]] std::size_t size() const override { return m_items.size(); }
    [[nodiscard]] T& operator[](std::size_t index) { return *m_items[index]; }
    [[nodiscard]] const T& operator[](std::size_t index) const { return *m_items[index]; }
    [[nodiscard]] SoapMessage& item(std::size_t index) override { return *m_items[index]; }
    SoapMessage& appendItem() override { return add(); }

private:
    std::vector<std::unique_ptr<T>> m_items;
};

// A field holding one message.
class SoapNestedBase {
public:
    virtual ~SoapNestedBase();
    [[nodiscard]] virtual SoapMessage* message() = 0;
    virtual SoapMessage& createMessage() = 0;
};

template <typename T>
class SoapNested : public SoapNestedBase {
public:
    T& create()
    {
        m_value = std::make_unique<T>();
        return *m_value;
    }
    [[nodiscard]] bool specified() const { return m_value != nullptr; }
    [[nodiscard]] const T* get() const { return m_value.get(); }
    [[nodiscard]] T* get() { return m_value.get(); }
    [[nodiscard]] SoapMessage* message() override { return m_value.get(); }
    SoapMessage& createMessage() override { return create(); }

private:
    std::unique_ptr<T> m_value;
};

// What a message shows of its fields to whoever writes, reads or inspects
// it.
class SoapFields {
public:
    virtual ~SoapFields();
    // The fields after this belong to the namespace at this path after the
    // service's base of namespaces (empty: the service's own namespace).
    virtual void ns(const char* path) = 0;
    virtual void field(const char* name, SoapField<QString>& value) = 0;
    virtual void field(const char* name, SoapField<std::uint8_t>& value) = 0;
    virtual void field(const char* name, SoapField<std::int16_t>& value) = 0;
    virtual void field(const char* name, SoapField<std::int32_t>& value) = 0;
    virtual void field(const char* name, SoapField<std::int64_t>& value) = 0;
    virtual void field(const char* name, SoapField<bool>& value) = 0;
    virtual void field(const char* name, SoapField<double>& value) = 0;
    virtual void field(const char* name, SoapField<Decimal>& value, SoapNil nil = SoapNil::No) = 0;
    virtual void field(const char* name, SoapField<QDateTime>& value, SoapNil nil = SoapNil::No) = 0;
    // Entries under itemName, or under their type's name when none is given.
    virtual void field(const char* name, SoapListBase& list, const char* itemName = nullptr) = 0;
    virtual void field(const char* name, SoapNestedBase& nested) = 0;
};

// The field's name as its member is named: f.field(ZELVA_SOAP(Placa)).
#define ZELVA_SOAP(member) #member, member

// Which fields a service's runtime writes.
enum class SoapWriteRule {
    // Only those set, of every kind.
    SetOnly,
    // Texts, lists and messages when set; numbers and flags always (0 and
    // false while unset); decimals and date-times while they hold a value,
    // or as nil where the schema allows when they hold none.
    TextAndListsWhenSet,
};

// How a service names its elements and which fields it writes: the
// operations and their parameters in its target namespace, the messages'
// fields in the namespaces their classes declare, taken after the base of
// its data contracts (a class of the path "" is in the target namespace).
struct SoapBinding {
    QString targetNamespace;
    QString contractBase;
    SoapWriteRule rule = SoapWriteRule::SetOnly;

    [[nodiscard]] QString namespaceOf(const char* path) const;
};

// The client component a call goes through (the runtime's HTTPRIO): the
// settings of its exchanges, and the hook that sees the text of each request
// before it leaves, with the secrets of the call already masked.
struct THTTPRIO {
    std::optional<ClientSettings> settings;
    std::function<void(const QByteArray& request)> OnBeforeExecute;
};

// The body element of one call in the wrapped style: an element named after
// the operation, in the target namespace, holding its parameters in order.
class SoapCall {
public:
    SoapCall(const SoapBinding& binding, const char* operation);
    ~SoapCall();
    SoapCall(const SoapCall&) = delete;
    SoapCall& operator=(const SoapCall&) = delete;

    SoapCall& argument(const char* name, QStringView text);
    SoapCall& argument(const char* name, std::int64_t value);
    // A flag, and nothing else: a pointer given here is no flag.
    template <typename T>
    requires std::same_as<T, bool> SoapCall& argument(const char* name, T value) { return flag(name, value); }
    SoapCall& argument(const char* name, const QDateTime& value);
    // The message as the parameter's content, its fields in their classes'
    // namespaces; nothing at all for a message not given.
    SoapCall& argument(const char* name, const SoapMessage* message);
    // A list parameter: its entries under itemName.
    SoapCall& argument(const char* name, const SoapListBase& list, const char* itemName);

    [[nodiscard]] xml::XmlDocument body();

private:
    SoapCall& flag(const char* name, bool value);
    struct Writer;
    std::unique_ptr<Writer> m_writer;
};

// The result of a wrapped answer: the element named after the operation and
// "Result" inside its response element; nothing when the answer carries no
// result.
[[nodiscard]] xml::XmlNode soapResult(const xml::XmlNode& response, const char* operation);

// Fills the message's fields that the element carries, each found by its
// name in any namespace, raising their flags; a value that does not read as
// its kind raises, naming the field.
void readSoapMessage(const xml::XmlNode& element, SoapMessage& message);

}  // namespace zelva::net
