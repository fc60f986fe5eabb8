#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

#include <QObject>
#include <QString>

#include "platform/core/Errors.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"
#include "platform/forms/FormDeclaration.h"

class QWidget;

namespace zelva {
class TGridViewColumn;
}

namespace zelva::forms {

// What an event hands its handler: the control that raised it, the
// dataset of a dataset's hook, the column of a title click.
struct EventArgs {
    QObject* sender = nullptr;
    TQuery* dataSet = nullptr;
    TGridViewColumn* column = nullptr;
};

enum class MemberKind { Widget, Query, DataSource, Update, Handler };

// What a handler's arguments ask of its event.
inline constexpr unsigned kTakesSender = 1, kTakesDataSet = 2, kTakesColumn = 4;

// A member as the builder sees it, on the screen being built.
struct BoundMember {
    QString name;
    MemberKind kind;
    QString type;                         // its class, for messages
    const QMetaObject* widgetClass = nullptr;
    std::function<bool(QObject*)> store;  // a widget: false when the object is not of its class
    void* object = nullptr;               // the query, data source or update object
    std::function<void(const EventArgs&)> call;  // a handler
    unsigned takes = 0;
};

// A declaration the screen's members do not match, or that does not hold
// together; the message names what is missing on either side.
class EFormDeclaration : public Exception {
public:
    using Exception::Exception;
};

// A named member of the screen, by pointer to member: a widget pointer the
// builder fills, a query, data source or update object it sets up, or a
// handler it connects. Written ZELVA_MEMBER(DBEdit1), the name once; a
// member bound under another name than its own, as a test does, is written
// {"DBEdit01", &TF_Banco_Detalhe::DBEdit1}.
template <class Form>
class Member {
public:
    // What ZELVA_MEMBER writes: the name and what picks the member of the
    // class being bound, so one line serves a screen, a shared part and a
    // test's form alike.
    template <std::invocable<Form*> Pick>
    Member(const char* name, Pick pick) : Member(name, pick(static_cast<Form*>(nullptr)))
    {}
    template <class Owner, class W>
        requires std::is_base_of_v<Owner, Form> && std::is_base_of_v<QObject, W>
    Member(const char* name, W* Owner::*slot)
        : m_name(name), m_kind(MemberKind::Widget), m_type(W::staticMetaObject.className()),
          m_widgetClass(&W::staticMetaObject), m_store([slot](Form& form, QObject* object) {
              W* widget = dynamic_cast<W*>(object);
              if (widget)
                  form.*slot = widget;
              return widget != nullptr;
          })
    {
    }
    template <class Owner, class T>
        requires std::is_base_of_v<Owner, Form>
                 && (std::is_same_v<T, TQuery> || std::is_same_v<T, TDataSource> || std::is_same_v<T, TUpdateSQL>)
    Member(const char* name, T Owner::*slot)
        : m_name(name), m_kind(objectKind<T>()), m_type(objectType<T>()),
          m_object([slot](Form& form) -> void* { return &(form.*slot); })
    {
    }
    template <class Owner, class... Args>
        requires std::is_base_of_v<Owner, Form>
    Member(const char* name, void (Owner::*handler)(Args...))
        : m_name(name), m_kind(MemberKind::Handler), m_type("void(...)"), m_takes((takes<Args>() | ... | 0u)),
          m_call([handler](Form& form, const EventArgs& e) { (form.*handler)(argument<Args>(e)...); })
    {
    }

    [[nodiscard]] BoundMember bind(Form& form) const
    {
        BoundMember b{QString::fromUtf8(m_name), m_kind, QString::fromLatin1(m_type), m_widgetClass, {}, nullptr, {},
                      m_takes};
        if (m_store)
            b.store = [store = m_store, &form](QObject* object) { return store(form, object); };
        if (m_object)
            b.object = m_object(form);
        if (m_call)
            b.call = [call = m_call, &form](const EventArgs& e) { call(form, e); };
        return b;
    }

private:
    template <class T>
    static constexpr MemberKind objectKind()
    {
        if constexpr (std::is_same_v<T, TQuery>)
            return MemberKind::Query;
        else if constexpr (std::is_same_v<T, TDataSource>)
            return MemberKind::DataSource;
        else
            return MemberKind::Update;
    }
    template <class T>
    static constexpr const char* objectType()
    {
        if constexpr (std::is_same_v<T, TQuery>)
            return "TQuery";
        else if constexpr (std::is_same_v<T, TDataSource>)
            return "TDataSource";
        else
            return "TUpdateSQL";
    }
    template <class A>
    static constexpr unsigned takes()
    {
        if constexpr (std::is_same_v<A, QObject*>)
            return kTakesSender;
        else if constexpr (std::is_same_v<A, TQuery&>)
            return kTakesDataSet;
        else {
            static_assert(std::is_same_v<A, TGridViewColumn&>,
                          "a handler takes QObject* Sender, TQuery& DataSet or TGridViewColumn& Column");
            return kTakesColumn;
        }
    }
    template <class A>
    static decltype(auto) argument(const EventArgs& e)
    {
        if constexpr (std::is_same_v<A, QObject*>)
            return e.sender;
        else if constexpr (std::is_same_v<A, TQuery&>)
            return (*e.dataSet);
        else
            return (*e.column);
    }

    const char* m_name;
    MemberKind m_kind;
    const char* m_type;
    const QMetaObject* m_widgetClass = nullptr;
    unsigned m_takes = 0;
    std::function<bool(Form&, QObject*)> m_store;
    std::function<void*(Form&)> m_object;
    std::function<void(Form&, const EventArgs&)> m_call;
};

// The members of a part several screens share, bound on the part: a
// struct of members (and of the handlers it declares) that each screen
// holding it derives from, named by its declaration part. Composed into a
// screen's own members at its build, so each name of the part is bound in
// one place for all its screens; a name bound twice is refused as one
// member bound twice is.
class PartMembers {
public:
    template <class Part>
    PartMembers(Part& part, std::initializer_list<Member<Part>> members)
    {
        m_bound.reserve(members.size());
        for (const Member<Part>& m : members)
            m_bound.push_back(m.bind(part));
    }

private:
    friend class FormBuilder;
    std::vector<BoundMember> m_bound;
};

// Builds a screen from its declaration: sets up its queries (owned by the form), update objects and
// data sources, makes its controls on the one kit (each objectName once,
// from the declaration), lays them out, binds them to their fields, wires master
// and detail, connects the handlers (a button's click through the
// application's guard, so the error dialog catches what they raise) and
// fills the screen's members. Every named entry of the declaration must have its
// member and every member its entry, of a matching kind: otherwise the build
// raises EFormDeclaration naming both, before any object is touched.
class FormBuilder {
public:
    explicit FormBuilder(const FormDeclaration& declaration) : m_declaration(declaration) {}

    // A data source the screen shows but does not own (the list's, for the
    // editor of its current row), under the name the declaration gives it.
    FormBuilder& Outside(const char* name, TDataSource& dataSource)
    {
        m_outside.emplace_back(QString::fromUtf8(name), &dataSource);
        return *this;
    }

    // A page control or panel the screen made itself, under the name the
    // declaration gives it: the declaration's pages and controls go into it.
    FormBuilder& Into(const char* name, QWidget& container)
    {
        m_into.emplace_back(QString::fromUtf8(name), &container);
        return *this;
    }

    // The screen's own members, and those of the parts it holds.
    template <class Form, std::same_as<PartMembers>... Parts>
    void Build(Form& form, std::initializer_list<Member<Form>> members, const Parts&... parts)
    {
        std::vector<BoundMember> bound;
        bound.reserve(members.size() + (parts.m_bound.size() + ... + 0));
        for (const Member<Form>& m : members)
            bound.push_back(m.bind(form));
        (bound.insert(bound.end(), parts.m_bound.begin(), parts.m_bound.end()), ...);
        build(form, bound);
    }

private:
    void build(QWidget& form, const std::vector<BoundMember>& members);

    const FormDeclaration& m_declaration;
    std::vector<std::pair<QString, TDataSource*>> m_outside;
    std::vector<std::pair<QString, QWidget*>> m_into;
};

}  // namespace zelva::forms

// The binding of the member of that name, written once: its name as text and
// its pointer to member on the class the list binds (the form, or the part
// that holds it), as uic writes each objectName once from the form file.
// clang-format off
#define ZELVA_MEMBER(name) {#name, [](auto* zelvaForm) { return &std::remove_pointer_t<decltype(zelvaForm)>::name; }}
// clang-format on
