#pragma once

#include <utility>

#include <QList>
#include <QString>

#include "edoc/common/LogManager.h"

namespace zelva::test {

// The progress log of a test's run: each line with its colour.
class LogRegistrado : public edoc::TLogManager {
public:
    void exibirLog(const QString& texto, edoc::CorLog cor) override { linhas.append({texto, cor}); }
    [[nodiscard]] bool contem(const QString& trecho, edoc::CorLog cor) const
    {
        for (const auto& [texto, c] : linhas)
            if (c == cor && texto.contains(trecho))
                return true;
        return false;
    }
    QList<std::pair<QString, edoc::CorLog>> linhas;
};

}  // namespace zelva::test
