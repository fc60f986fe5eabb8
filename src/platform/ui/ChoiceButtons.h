#pragma once

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLayout>
#include <QStringList>
#include <QWidget>

namespace zelva {

// The buttons of a group of choices (radio buttons, check boxes) made again,
// one per item, numbered from 0 in the group, laid out in the owner and
// watched by it, so that it sees the focus leave the group.
template <class Button>
void makeChoiceButtons(QButtonGroup& group, QWidget& owner, const QStringList& items)
{
    for (QAbstractButton* button : group.buttons()) {
        group.removeButton(button);
        delete button;
    }
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new Button(items[i], &owner);
        button->installEventFilter(&owner);
        owner.layout()->addWidget(button);
        group.addButton(button, i);
    }
}

}  // namespace zelva
