/*
 * Raises batch failures before any dialog can open and ends screen failures with Abort, so neither
 * path returns.
 */
#include "boletos/generation/FalhaBoleto.h"

#include "platform/core/Errors.h"
#include "platform/ui/Dialogs.h"

namespace zelva::boletos {

void ReportaFalhaBoleto(bool emLote, const QString& textoLote, const QString& textoTela)
{
    if (emLote)
        throw Exception(textoLote);
    MessageDlg(textoTela, mtError, {mbOK});
    Abort();
}

}  // namespace zelva::boletos
