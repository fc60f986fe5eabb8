#pragma once

#include "frame/forms/C_Filter.h"

class QAction;
class QMenu;

namespace zelva {

class TDBMemo;

// Asks why a note's divergences from its purchase orders are written off;
// the header editor stores the text (Memo1) on OK. Only an empty text is
// refused.
class TF_Consulta_Divergencia_Baixar : public TFilter {
    Q_OBJECT
public:
    explicit TF_Consulta_Divergencia_Baixar(QWidget* parent = nullptr);

    TDBMemo* Memo1;
    QMenu* PopupMenu1;
    QAction* Cancela1;  // Esc; in no visible menu

    void B_OKClick() override;
    void B_CancelaClick() override;
};

}  // namespace zelva
