#pragma once

class QCoreApplication;

namespace zelva {

// Qt's own texts in Portuguese: the file dialogs ("Abrir", "Salvar",
// "Cancelar"), the buttons Qt gives a message box, the names of keys in the
// menus' short cuts. Read from Qt's translations (Debian's
// qt6-translations-l10n); without them Qt speaks English, nothing fails.
void installQtTranslations(QCoreApplication& app);

}  // namespace zelva
