#pragma once

#include "frame/forms/FormBase.h"

class QFrame;
class QToolBar;
class QToolButton;

namespace zelva {

// The later parameter dialog: OK and Cancel post the active control's value
// and end a modal dialog with their result.
class TFilter5 : public TForm {
    Q_OBJECT
public:
    explicit TFilter5(QWidget* parent = nullptr);

    QFrame* Panel_ToolBar;
    QFrame* Panel_TopToolBar;
    QToolBar* ToolBar1;
    QFrame* Bevel_Panel;
    QToolButton* SpeedButton2;  // OK
    QToolButton* SpeedButton1;  // Cancel

    virtual void SpeedButton2Click();
    virtual void SpeedButton1Click();
    // Acts only when a control is active; a failure while moving the focus
    // is dropped.
    void FormKeyPress(QObject* Sender, QChar& Key) override;
};

}  // namespace zelva
