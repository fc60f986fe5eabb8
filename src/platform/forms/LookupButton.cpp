/*
 * Gives the look-up button its fixed text, hint and focus, and ties F3 in a control to a click on
 * it.
 */
#include "platform/forms/LookupButton.h"

#include <QShortcut>

namespace zelva {

LookupButton::LookupButton(QWidget* parent) : QToolButton(parent)
{
    setText(QStringLiteral("..."));
    setToolTip(QStringLiteral("Pesquisa (F3)"));
    setFocusPolicy(Qt::StrongFocus);
    OpensFrom(this);
}

LookupButton::LookupButton(QWidget* parent, const char* name) : LookupButton(parent)
{
    setObjectName(QString::fromLatin1(name));
}

void OpensOnF3(QWidget* control, QAbstractButton* button)
{
    auto* f3 = new QShortcut(QKeySequence(Qt::Key_F3), control);
    // The key counts just while this control has the focus, so several look-ups on one screen do
    // not compete for F3.
    f3->setContext(Qt::WidgetShortcut);
    QObject::connect(f3, &QShortcut::activated, button, [button] {
        if (button->isEnabled())
            button->click();
    });
}

}  // namespace zelva
