#include "platform/ui/EditMask.h"

#include <QHash>
#include <QLineEdit>

namespace zelva {

// A grid paints its cells again at every scroll: each value is masked once,
// by the edit itself, and remembered, up to a long list's values (a couple
// of megabytes), after which the memory starts again.
struct TEditMask::Probe {
    static constexpr qsizetype kRemembered = 16384;
    QLineEdit edit;
    QHash<QString, QString> shown;
};

TEditMask::TEditMask(const QString& mask) : m_mask(mask)
{
    if (mask.isEmpty())
        return;
    m_probe = std::make_shared<Probe>();
    m_probe->edit.setInputMask(mask);
    m_emptyText = m_probe->edit.text();
}

QString TEditMask::Shown(const QString& value) const
{
    if (!m_probe || value.isEmpty())
        return value;
    if (const auto known = m_probe->shown.constFind(value); known != m_probe->shown.cend())
        return *known;
    if (m_probe->shown.size() >= Probe::kRemembered)
        m_probe->shown.clear();
    m_probe->edit.setText(value);
    return *m_probe->shown.insert(value, m_probe->edit.displayText());
}

QString TEditMask::Typed(const QString& text) const { return m_probe && text == m_emptyText ? QString() : text; }

}  // namespace zelva
