#pragma once

#include <QSize>

#include "frame/forms/FormBase.h"

class QFrame;
class QToolBar;
class QToolButton;

namespace zelva {

// What the two parameter dialogs share: the tool bar with an OK and a
// Cancel button, Enter moving the focus.
class TFilterBase : public TForm {
    Q_OBJECT
public:
    QFrame* Panel_ToolBar;
    QFrame* Panel_TopToolBar;
    QToolBar* ToolBar1;
    QFrame* Bevel_Panel;

protected:
    TFilterBase(QWidget* parent, const char* name, QSize designSize, const char* okName, const char* cancelaName,
                QSize buttonSize);

    QToolButton* m_ok;
    QToolButton* m_cancela;
};

// The OK/Cancel parameter dialog. Both buttons only close it, so a modal
// caller hears Cancel unless the derived dialog's own OK handler set the
// result (SetModalResult(mrOk)).
class TFilter : public TFilterBase {
    Q_OBJECT
public:
    explicit TFilter(QWidget* parent = nullptr);

    QToolButton* B_OK;
    QToolButton* B_Cancela;

    virtual void B_OKClick();
    virtual void B_CancelaClick();
    // Enter stays in memos.
    void FormKeyPress(QObject* Sender, QChar& Key) override;
};

}  // namespace zelva
