#pragma once

#include "frame/forms/C_Filter.h"

class QFrame;
class QToolBar;
class QToolButton;

namespace zelva {

// The later parameter dialog: OK and Cancel post the active control's value
// and end a modal dialog with their result.
class TFilter5 : public TFilterBase {
    Q_OBJECT
public:
    explicit TFilter5(QWidget* parent = nullptr);

    QToolButton* SpeedButton2;  // OK
    QToolButton* SpeedButton1;  // Cancel

    virtual void SpeedButton2Click();
    virtual void SpeedButton1Click();
    // Acts only when a control is active; a failure while moving the focus
    // is dropped.
    void FormKeyPress(QObject* Sender, QChar& Key) override;
};

}  // namespace zelva
