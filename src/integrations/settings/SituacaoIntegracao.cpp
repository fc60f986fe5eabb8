/*
 * Derives the words and the pending flag of a log row from an operation and an HTTP status. These
 * are plain mappings with no state or database access.
 */
#include "integrations/settings/SituacaoIntegracao.h"

namespace zelva::integracao {

QString PalavraOperacao(OperacaoLog operacao)
{
    switch (operacao) {
    case OperacaoLog::Inclusao: return QStringLiteral("INCLUSÃO");
    case OperacaoLog::Alteracao: return QStringLiteral("ALTERAÇÃO");
    case OperacaoLog::Consulta: return QStringLiteral("CONSULTA");
    case OperacaoLog::Exclusao: return QStringLiteral("EXCLUSÃO");
    case OperacaoLog::Patch: return QStringLiteral("PATCH");
    }
    // Reached only by a value outside the enumerators; the switch has no default case.
    return QString();
}

QString IdentificadorLog(const QString& texto, OperacaoLog operacao)
{
    const QString palavra = PalavraOperacao(operacao);
    return texto.isEmpty() ? palavra : texto + QLatin1Char(' ') + palavra;
}

// Only 200 to 299 clears the pending flag. A status between the ranges, such as 0, 415 or 512,
// falls to the last line and stays pending.
SituacaoLog SituacaoIntegracao(int status)
{
    if (status >= 200 && status <= 299)
        return {QStringLiteral("Integração Concluida"), 0};
    if (status >= 300 && status <= 414)
        return {QStringLiteral("Integração Pendente (Cliente)"), 1};
    if (status >= 500 && status <= 511)
        return {QStringLiteral("Integração Pendente (Servidor)"), 1};
    if (status == 999)
        return {QStringLiteral("Integração Pendente (Falha)"), 1};
    return {QStringLiteral("ERRO DESCONHECIDO"), 1};
}

}  // namespace zelva::integracao
