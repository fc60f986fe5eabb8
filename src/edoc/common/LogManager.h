#pragma once

#include <QString>

namespace zelva::edoc {

// The colours of the manager's progress log: black for steps, green for
// success, red for failures (shown bold, as every colour but black).
enum class CorLog { Preto, Verde, Vermelho };

// Where the document routines write their steps. The manager screen gives
// its progress memo; a routine run without a screen writes to the program's
// messages.
class TLogManager {
public:
    virtual ~TLogManager() = default;
    virtual void exibirLog(const QString& texto, CorLog cor) = 0;
};

// The log of a run without a screen: the program's messages (category
// zelva.edoc).
[[nodiscard]] TLogManager& LogSemTela();

}  // namespace zelva::edoc
