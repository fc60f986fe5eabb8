#pragma once

#include "frame/forms/C_Global_Form5.h"

class QAction;
class QMenu;
class QToolButton;

namespace zelva {

// The later plain screen: as TF_Single_Form, but Enter stays in memos and in
// the cells of the component pack's grids.
class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);
    ~TF_Single_Form5() override;

    QToolButton* B_Sair;
    QMenu* PopupMenu3;
    QAction* Sair1;

    // Closes the form.
    virtual void B_SairClick();
    // Clicks B_Sair, so whatever the screen hooked there runs.
    virtual void Sair1Click();
    void FormCreate();
    void FormDestroy() {}
    void FormKeyPress(QObject* Sender, QChar& Key) override;
};

}  // namespace zelva
