#pragma once

#include "frame/forms/FormBase.h"

class QFrame;
class QToolBar;
class QToolButton;

namespace zelva {

// The OK/Cancel parameter dialog. Both buttons only close it, so a modal
// caller hears Cancel unless the derived dialog's own OK handler set the
// result (SetModalResult(mrOk)).
class TFilter : public TForm {
    Q_OBJECT
public:
    explicit TFilter(QWidget* parent = nullptr);

    QFrame* Panel_ToolBar;
    QFrame* Panel_TopToolBar;
    QToolBar* ToolBar1;
    QFrame* Bevel_Panel;
    QToolButton* B_OK;
    QToolButton* B_Cancela;

    virtual void B_OKClick();
    virtual void B_CancelaClick();
    // Enter stays in memos.
    void FormKeyPress(QObject* Sender, QChar& Key) override;
};

}  // namespace zelva
