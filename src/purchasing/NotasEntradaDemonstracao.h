#pragma once

#include <memory>

#include "purchasing/U_NotasEntrada.h"

namespace zelva {

// The demo's purchase notes of December 2026 in their browser, its header
// on the first of them: what the note's own dialogs open on when the host
// shows them alone. A dialog of the demo derives from it first, so the
// browser is there before the dialog and goes after it.
class NotasEntradaDemonstracao {
protected:
    NotasEntradaDemonstracao();
    std::unique_ptr<TF_NotasEntrada> m_notas;
};

}  // namespace zelva
