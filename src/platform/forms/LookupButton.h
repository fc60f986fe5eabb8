#pragma once

#include <QToolButton>

class QAbstractButton;

namespace zelva {

// F3 in the control clicks the button, as long as the button is enabled:
// how a code opens its look-up.
void OpensOnF3(QWidget* control, QAbstractButton* button);

// The look-up button beside a code: "...", its hint "Pesquisa (F3)", in the
// tab order like any control, and clicked by F3 on itself or in the code
// it serves (OpensFrom) while it is enabled. Every screen's look-up is this
// one button, so it behaves alike everywhere.
class LookupButton : public QToolButton {
    Q_OBJECT
public:
    explicit LookupButton(QWidget* parent = nullptr);
    // A screen laid out by hand names its button as its member.
    LookupButton(QWidget* parent, const char* name);

    // F3 in the control (the code it serves) clicks the button.
    void OpensFrom(QWidget* control) { OpensOnF3(control, this); }
};

}  // namespace zelva
