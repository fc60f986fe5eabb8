#pragma once

#include <QString>

#include "platform/ui/Dialogs.h"

class QWidget;

namespace zelva {

// A check that refuses: its message told, the control it names focused when
// the user can reach it where it stands, then the action stopped silently.
[[noreturn]] void Recusa(const QString& texto, TMsgDlgType tipo = mtError, QWidget* foco = nullptr);

}  // namespace zelva
