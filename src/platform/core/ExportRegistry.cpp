#include "platform/core/ExportRegistry.h"

#include <algorithm>

namespace zelva {
namespace {

// A literal's text stays in the library that registered it, which may be
// unloaded while the host still holds a copy of the entry: the registry
// keeps text of its own.
QString ownCopy(const QString& text)
{
    return QString(text.constData(), text.size());
}

bool usesKey(ExportKind kind)
{
    return kind == ExportKind::PaymentWriter || kind == ExportKind::ReturnReader;
}

}  // namespace

ExportRegistry& ExportRegistry::instance()
{
    // Never destroyed: the registrations of a library unloaded at exit
    // still remove themselves after every static object here is gone.
    static ExportRegistry* const registry = new ExportRegistry;
    return *registry;
}

void ExportRegistry::add(const ExportRegistration* owner, const ExportEntry& entry)
{
    ExportEntry own = entry;
    own.name = ownCopy(entry.name);
    own.caption = ownCopy(entry.caption);
    own.menu = ownCopy(entry.menu);
    own.key = ownCopy(entry.key);
    own.layout = ownCopy(entry.layout);
    m_entries.emplace_back(owner, std::move(own));
}

void ExportRegistry::remove(const ExportRegistration* owner)
{
    std::erase_if(m_entries, [owner](const auto& registered) { return registered.first == owner; });
}

std::vector<ExportEntry> ExportRegistry::entries(ExportKind kind) const
{
    std::vector<ExportEntry> found;
    for (const auto& [owner, entry] : m_entries)
        if (entry.kind == kind)
            found.push_back(entry);
    std::sort(found.begin(), found.end(), [](const ExportEntry& a, const ExportEntry& b) {
        return std::pair(a.key, a.name) < std::pair(b.key, b.name);
    });
    // The same export registered twice (one library loaded again under
    // another path) is one export.
    found.erase(std::unique(found.begin(), found.end(),
                            [](const ExportEntry& a, const ExportEntry& b) { return a.name == b.name; }),
                found.end());
    return found;
}

std::optional<ExportEntry> ExportRegistry::find(ExportKind kind, const QString& keyOrName) const
{
    for (const auto& [owner, entry] : m_entries)
        if (entry.kind == kind && (usesKey(kind) ? entry.key : entry.name) == keyOrName)
            return entry;
    return std::nullopt;
}

QStringList ExportRegistry::keys(ExportKind kind) const
{
    QStringList keys;
    for (const ExportEntry& entry : entries(kind))
        keys.append(usesKey(kind) ? entry.key : entry.name);
    return keys;
}

QStringList ExportRegistry::writersFor(int bankCode, const QString& layout) const
{
    QStringList own;
    QStringList generic;
    for (const ExportEntry& writer : entries(ExportKind::PaymentWriter)) {
        if (writer.bankCode == bankCode && (writer.layout.isEmpty() || writer.layout == layout))
            own.append(writer.key);
        else if (writer.bankCode == 0 && !layout.isEmpty() && writer.layout == layout)
            generic.append(writer.key);
    }
    return own + generic;
}

ExportRegistration::ExportRegistration(const ExportEntry& entry)
{
    ExportRegistry::instance().add(this, entry);
}

ExportRegistration::~ExportRegistration()
{
    ExportRegistry::instance().remove(this);
}

}  // namespace zelva
