/*
 * Saves a cached list in one fixed order, post, apply, commit, and builds the editor's buttons and
 * closing question on that save. An exception leaves a handler before its later steps, so a failed
 * save neither closes the dialog nor starts a new row.
 */
#include "frame/forms/GravacaoPropria.h"

#include "platform/database/Query.h"
#include "platform/ui/Dialogs.h"

namespace zelva {

void GravaCachePropria(TQuery& lista)
{
    if (lista.State() == dsEdit || lista.State() == dsInsert)
        lista.Post();
    try {
        lista.ApplyUpdates();
    } catch (...) {
        // Post has already put the list back to browsing when applying fails, hence the Edit; an
        // empty list has no row to reopen.
        if (lista.State() == dsBrowse && !lista.IsEmpty())
            lista.Edit();
        throw;
    }
    lista.CommitUpdates();
}

bool TDetalheGravacaoPropria::emEdicao() const
{
    return MainTable && (MainTable->State() == dsEdit || MainTable->State() == dsInsert);
}

void TDetalheGravacaoPropria::Grava()
{
    if (!MainTable)
        return;
    ExecutaOnExit();
    GravaCachePropria(*MainTable);
    aposGravar();
}

void TDetalheGravacaoPropria::B_GravaClick()
{
    Grava();
    SetModalResult(mrOk);
}

void TDetalheGravacaoPropria::B_NovoClick()
{
    if (emEdicao())
        Grava();
    Novo();
    FormShow();
}

void TDetalheGravacaoPropria::FormClose(TCloseAction& Action)
{
    if (emEdicao()) {
        Action = caNone;  // kept open should the save fail
        switch (MessageBox(QStringLiteral("Deseja gravar os dados?"), QStringLiteral("Mensagem"),
                           MB_YESNOCANCEL | MB_ICONQUESTION)) {
        case mrYes:
            Grava();
            break;
        case mrNo:
            break;
        default:
            return;
        }
        // Reached after Yes or No; fechamento can still change it.
        Action = caHide;
    }
    fechamento(Action);
}

}  // namespace zelva
