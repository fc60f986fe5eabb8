/*
 * Holds the screens that can be opened by name and builds one on request. A ScreenRegistration
 * copies its texts into the shared registry when constructed and takes its entry out when
 * destroyed, its own address being the key. The listing calls work on a sorted copy with repeated
 * names dropped, while build() searches the raw list from its newest entry.
 */
#include "platform/ui/ScreenRegistry.h"

#include <algorithm>

#include "platform/core/Errors.h"

namespace zelva {

ScreenRegistry& ScreenRegistry::instance()
{
    // Never destroyed: the registrations of a library unloaded at exit
    // still remove themselves after every static object here is gone.
    static ScreenRegistry* const registry = new ScreenRegistry;
    return *registry;
}

void ScreenRegistry::add(const ScreenRegistration* owner, RegisteredScreen screen, RecordScreenFactory factory)
{
    m_screens.push_back({owner, std::move(screen), std::move(factory)});
}

void ScreenRegistry::remove(const ScreenRegistration* owner)
{
    // Matched by owner, not by name: when two registrations share a name, the end of one leaves
    // the other's entry in place.
    std::erase_if(m_screens, [owner](const Registered& screen) { return screen.owner == owner; });
}

QStringList ScreenRegistry::names() const
{
    QStringList names;
    for (const RegisteredScreen& screen : screens())
        names.append(screen.name);
    return names;
}

std::vector<RegisteredScreen> ScreenRegistry::screens() const
{
    std::vector<RegisteredScreen> found;
    for (const Registered& registered : m_screens)
        found.push_back(registered.screen);
    // unique() drops only neighbours, so equal names must first stand together. The stable sort
    // keeps them in registration order and the earliest stays: B, A1, A2 (both named A) gives A1,
    // B.
    std::stable_sort(found.begin(), found.end(),
                     [](const RegisteredScreen& a, const RegisteredScreen& b) { return a.name < b.name; });
    found.erase(std::unique(found.begin(), found.end(),
                            [](const RegisteredScreen& a, const RegisteredScreen& b) { return a.name == b.name; }),
                found.end());
    return found;
}

bool ScreenRegistry::contains(const QString& name) const
{
    return std::any_of(m_screens.begin(), m_screens.end(),
                       [&](const Registered& registered) { return registered.screen.name == name; });
}

std::unique_ptr<QDialog> ScreenRegistry::build(const QString& name, const std::optional<QString>& record) const
{
    // The latest registration, when one library was loaded twice under two
    // paths: either builds the same screen.
    const auto found = std::find_if(m_screens.rbegin(), m_screens.rend(),
                                    [&](const Registered& registered) { return registered.screen.name == name; });
    if (found == m_screens.rend())
        throw Exception(QStringLiteral("\"") + name + QStringLiteral("\" não é uma tela registrada; use uma destas: ")
                        + names().join(QStringLiteral(", ")));
    // Tests whether a record was passed, not whether it has text: even an empty string is refused
    // here, while nullopt goes on.
    if (record && found->screen.record.isEmpty())
        throw Exception(QStringLiteral("A tela ") + name
                        + QStringLiteral(" abre sempre sobre os mesmos dados de demonstração: não se escolhe o registro."));
    // Without a choice the factory gets an empty key, its sign to take its own record.
    return found->factory(record.value_or(QString()));
}

// Leaves info.record out on purpose. The wrapper ignores its key, and the empty record text makes
// build() refuse a chosen one instead of dropping it silently.
ScreenRegistration::ScreenRegistration(const char* name, const ScreenInfo& info, ScreenFactory factory)
    : ScreenRegistration(name, {.caption = info.caption, .openedBy = info.openedBy, .menu = info.menu},
                         RecordScreenFactory([factory = std::move(factory)](const QString&) { return factory(); }))
{
}

ScreenRegistration::ScreenRegistration(const char* name, const ScreenInfo& info, RecordScreenFactory factory)
{
    // Copies: the literals are text of the registering library, which may
    // unload while the host holds a list.
    ScreenRegistry::instance().add(this,
                                   {QString::fromUtf8(name), QString::fromUtf8(info.caption),
                                    QString::fromUtf8(info.openedBy), QString::fromUtf8(info.record),
                                    QString::fromUtf8(info.menu.path), QString::fromUtf8(info.menu.item),
                                    info.menu.order},
                                   std::move(factory));
}

ScreenRegistration::~ScreenRegistration()
{
    ScreenRegistry::instance().remove(this);
}

}  // namespace zelva
