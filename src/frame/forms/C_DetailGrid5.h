#pragma once

#include "frame/forms/DetailGridForm.h"

class QFrame;

namespace zelva {

class TGridViewColumn;
class TQuery;

// The later record editor: as TF_DetailGrid2, with its questions in the
// user's language, a delete that may skip its question, a consultation that
// gives the buttons back their own states, and title-click ordering for the
// derived editor's grids. Novo and Grava are not to be overridden here; the
// exit handler of the active edit runs before each save, in the handlers.
//
// The browse form creates it once and calls the four entry operations with
// its main query; each shows the form modally and returns when it closes.
class TF_DetailGrid5 : public TDetailGridForm {
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget* parent = nullptr);

    QFrame* Template_Separator1;
    QFrame* Template_Separator2;
    TsiLang siLang_F_DetailGrid5;

    // With Pergunta the user is asked and the answer is the Retorno; the row
    // goes only on Yes, so a caller may pass false and mrYes to delete
    // without asking. Gives the Retorno that decided.
    TModalResult ExcluiRegistro(TQuery& MTable, bool Pergunta, TModalResult Retorno);

    void FormCreate();
    // Orders the column's query by the column's field, ascending.
    void CliqueTitulo(TGridViewColumn& Column);
};

}  // namespace zelva
