#pragma once

#include <optional>

#include <QString>

namespace zelva::edoc {

// The item of the mode combo for the word the server reports as its
// "ModoOperacao" (any case); none for a word the combo does not know, which
// leaves the combo as it stands.
[[nodiscard]] std::optional<int> indiceModoOperacao(const QString& palavra);

// The value of one name in an answer of name=value lines; empty when the
// name is missing.
[[nodiscard]] QString valorConfiguracao(const QString& resposta, const QString& nome);

// How the communication-failure panel shows a text: a long one small and
// left-aligned so it fits, a short one large, bold and centred below two
// empty lines.
struct ApresentacaoFalha {
    QString texto;
    int pontos = 12;
    bool negrito = true;
    bool centralizado = true;
};
[[nodiscard]] ApresentacaoFalha apresentarFalhaComunicacao(const QString& texto);

}  // namespace zelva::edoc
