#pragma once

#include "frame/forms/C_Global_Form.h"

class QAction;
class QMenu;
class QToolButton;

namespace zelva {

// The plain screen: an exit button, an exit menu item on Esc, and Enter
// moving to the next control. A derived screen puts its buttons into
// ToolBar1 beside B_Sair and may give B_Sair a handler of its own (by
// overriding B_SairClick); Esc and the menu then run that one.
//
// Each constructor runs its own FormCreate; a derived FormCreate does not
// call the base one again.
class TF_Single_Form : public TF_Global_Form {
    Q_OBJECT
public:
    explicit TF_Single_Form(QWidget* parent = nullptr);
    ~TF_Single_Form() override;

    QToolButton* B_Sair;
    QMenu* PopupMenu3;
    QAction* Sair1;

    void B_SairClick() override;
    // Clicks B_Sair, so whatever the screen hooked there runs.
    virtual void Sair1Click();
    // Lets pending window messages run, so the caller's screen repaints
    // before a slow creation.
    void FormCreate();
    void FormDestroy() {}
    void FormKeyPress(QObject* Sender, QChar& Key) override;
};

}  // namespace zelva
