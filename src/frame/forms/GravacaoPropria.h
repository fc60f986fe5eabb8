#pragma once

#include "frame/forms/C_DetailGrid2.h"

namespace zelva {

class TQuery;

// A record editor that writes its caller's cached list by itself, with no
// transaction of its own: the pending row posted (so the list's checks
// run), the cache applied, then forgotten. A failure gives the row back to
// edit and travels on, the cache still pending.
//
// "&Grava" saves and closes with OK; "&Novo" saves a row being changed
// first, then inserts; before closing, a row being changed or inserted
// brings "Deseja gravar os dados?" (Yes saves, No lets the base close step
// follow, Cancel keeps the dialog open).
class TDetalheGravacaoPropria : public TF_DetailGrid2 {
    Q_OBJECT
public:
    using TF_DetailGrid2::TF_DetailGrid2;

    void Grava() override;
    void B_GravaClick() override;
    void B_NovoClick() override;
    void FormClose(TCloseAction& Action) override;

protected:
    // After a save: the dialog's list read again, when it does so.
    virtual void aposGravar() {}
    // The close step after the question: the base form's unless the dialog
    // has its own.
    virtual void fechamento(TCloseAction& Action) { TF_DetailGrid2::FormClose(Action); }
    [[nodiscard]] bool emEdicao() const;
};

// The save itself, for a dialog that has no MainTable of the caller's.
void GravaCachePropria(TQuery& lista);

}  // namespace zelva
