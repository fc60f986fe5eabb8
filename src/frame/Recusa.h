#pragma once

#include <QString>

#include "platform/core/Errors.h"
#include "platform/ui/Dialogs.h"

class QWidget;

namespace zelva {

// A check that refuses: its message told, the control it names focused when
// the user can reach it where it stands, then the action stopped silently.
[[noreturn]] void Recusa(const QString& texto, TMsgDlgType tipo = mtError, QWidget* foco = nullptr);

// A refusal met inside a save's transaction: raised with its message, which
// the save tells once the transaction is rolled back (DizRecusa), so that no
// other session waits while the user reads it.
class ERecusa : public Exception {
public:
    ERecusa(const QString& texto, TMsgDlgType tipo) : Exception(texto), Tipo(tipo) {}
    TMsgDlgType Tipo;
};

// Tells the refusal, then stops silently, as Recusa does.
[[noreturn]] void DizRecusa(const ERecusa& recusa);

}  // namespace zelva
