#include "platform/ui/EditMask.h"

#include <QLineEdit>

namespace zelva {

TEditMask::TEditMask(const QString& mask) : m_mask(mask)
{
    if (mask.isEmpty())
        return;
    m_probe = std::make_shared<QLineEdit>();
    m_probe->setInputMask(mask);
    m_emptyText = m_probe->text();
}

QString TEditMask::Shown(const QString& value) const
{
    if (!m_probe || value.isEmpty())
        return value;
    m_probe->setText(value);
    return m_probe->displayText();
}

QString TEditMask::Typed(const QString& text) const { return m_probe && text == m_emptyText ? QString() : text; }

}  // namespace zelva
