#pragma once

#include <QString>

namespace zelva::integracao {

// What a call did, as the call log names it after the identifier.
enum class OperacaoLog { Inclusao = 0, Alteracao = 1, Consulta = 2, Exclusao = 3, Patch = 4 };

// "INCLUSÃO", "ALTERAÇÃO", "CONSULTA", "EXCLUSÃO" or "PATCH".
[[nodiscard]] QString PalavraOperacao(OperacaoLog operacao);

// The caller's text, a blank and the operation's word; the word alone for
// an empty text.
[[nodiscard]] QString IdentificadorLog(const QString& texto, OperacaoLog operacao);

// How a call ended, from its HTTP status (999: it stopped before or
// outside the exchange), and whether it stays pending.
struct SituacaoLog {
    QString situacao;
    int resolve = 1;
};
[[nodiscard]] SituacaoLog SituacaoIntegracao(int status);

}  // namespace zelva::integracao
