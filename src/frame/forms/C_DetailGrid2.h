#pragma once

#include "frame/forms/DetailGridForm.h"

namespace zelva {

class TQuery;

// The record editor (TDetailGridForm) of the first generation: its
// questions always in Portuguese, the exit handler of the active edit run
// inside Grava.
//
// The browse form creates it once and calls the four entry operations with
// its main query; each shows the form modally and returns when it closes.
// A derived editor may override Novo and Grava (to fill defaults or check
// the row) and its show handler FormShow, which B_Novo runs again for each
// further new row.
class TF_DetailGrid2 : public TDetailGridForm {
    Q_OBJECT
public:
    explicit TF_DetailGrid2(QWidget* parent = nullptr);

    TsiLang siLang_F_DetailGrid2;
    QWidget* CurrentComponent = nullptr;

    void ExcluiRegistro(TQuery& MTable);

    virtual void Novo();
    virtual void Grava();

    void FormCreate();
    void FormShow() override;

private:
    void novoAtual() override { Novo(); }
    void gravaAtual() override { Grava(); }
};

}  // namespace zelva
