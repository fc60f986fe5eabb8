#include "logistics/printed/FormularioPapel.h"

#include "platform/report/PaperForms.h"

namespace zelva {

void SetCustomForm(const QString& FormName, int Width, int Height)
{
    PaperFormSpooler& spooler = CurrentPaperFormSpooler();
    if (!spooler.hasPrinter())
        return;
    // The spooler counts in thousandths of a millimetre.
    const int largura = Width * 10000;
    const int altura = Height * 10000;
    int formularios = int(spooler.forms().size());
    if (spooler.deleteForm(FormName))
        --formularios;
    spooler.addForm({FormName, {largura, altura}, {0, 0, largura, altura}});
    // The new form is the last of the printer's list.
    spooler.selectForm(FormName, formularios + 1);
}

void SetFormToPrinter(const QString& FormName) { CurrentPaperFormSpooler().setDefaultForm(FormName); }

}  // namespace zelva
