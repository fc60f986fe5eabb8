#pragma once

#include <functional>
#include <memory>

#include <QString>
#include <QVariant>

namespace zelva {

// An object of an outside automation component, reached late-bound as the
// original reached it through a Variant: members are named by text and
// set, read, called, or followed to the component's own objects. Nothing
// of the component is known to the program but these names.
class TOleObject {
public:
    virtual ~TOleObject() = default;

    // obj.Member := value (dates as text, amounts as numbers, flags as integers).
    virtual void Set(const QString& member, const QVariant& value) = 0;
    // The same for a value that no record of the calls may show (a password).
    virtual void SetSecret(const QString& member, const QString& value) = 0;
    // x := obj.Member.
    [[nodiscard]] virtual QVariant Get(const QString& member) = 0;
    // obj.Member where the member is an object of the component; a dotted
    // path ("PadroesBoleto.PadroesBoletoImpresso") follows each step. The
    // object lives as long as this one.
    [[nodiscard]] virtual TOleObject& Object(const QString& path) = 0;
    // obj.Method, for a method that gives an object (DocumentosCobranca.Add).
    [[nodiscard]] virtual TOleObject& CallObject(const QString& method) = 0;
    // obj.Method.
    virtual void Call(const QString& method) = 0;
};

// The component registered under the programmatic identifier
// ("CobreBemX.ContaCorrente"). There is no COM on this system: unless a
// factory is in place (a test's), the answer is an Exception saying that
// the component is not available on this platform.
[[nodiscard]] std::unique_ptr<TOleObject> CreateOleObject(const QString& progId);

using OleFactory = std::function<std::unique_ptr<TOleObject>(const QString& progId)>;

// Puts a factory in charge of CreateOleObject for the life of the scope.
class OleFactoryScope {
public:
    explicit OleFactoryScope(OleFactory factory);
    ~OleFactoryScope();
    OleFactoryScope(const OleFactoryScope&) = delete;
    OleFactoryScope& operator=(const OleFactoryScope&) = delete;

private:
    OleFactory m_previous;
};

}  // namespace zelva
