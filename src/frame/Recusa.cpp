/*
 * Refusals end in Abort whichever way they are told, so no line after a call to these functions
 * runs in the caller.
 */
#include "frame/Recusa.h"

#include <QWidget>

#include "platform/core/Errors.h"

namespace zelva {

void Recusa(const QString& texto, TMsgDlgType tipo, QWidget* foco)
{
    MessageDlg(texto, tipo, {mbOK});
    if (foco && foco->isEnabled() && foco->isVisible())
        foco->setFocus();
    Abort();
}

void DizRecusa(const ERecusa& recusa)
{
    MessageDlg(recusa.Message(), recusa.Tipo, {mbOK});
    Abort();
}

}  // namespace zelva
