#pragma once

#include <optional>

#include <QString>

#include "integrations/settings/SituacaoIntegracao.h"
#include "platform/core/DateTime.h"

namespace zelva {
class TDatabase;
}

namespace zelva::integracao {

// One call to an outside service as the trip screen logs it. A service
// that answers in its own terms rather than by HTTP status (the freight
// card) gives the row's situation and message itself, its identifier as it
// stands, and the moment it records.
struct ChamadaLog {
    QString recurso{};  // the resource's name, matched without regard to case
    OperacaoLog operacao = OperacaoLog::Inclusao;
    QString identificador{};
    QString retorno{};
    QString jsonEnvio{};
    QString chave{};
    int status = 0;
    double idApi = 0;
    // The resource's key when the caller has just read it; 0 looks it up.
    double idRecurso = 0;
    std::optional<SituacaoLog> situacao{};
    std::optional<QString> mensagem{};
    std::optional<TDateTime> momento{};
    bool comOperacao = true;
};

// Writes the call's row in ZELVA_MAT.INTEGRACAO_LOG on the alias
// "Data_Base" and moves the resource's pointer to now (except "obterRotas",
// whose import moves its own), as one transaction, or inside the caller's
// when one is open. The reply is cut to 2000 characters; for the Trafegus
// layout ("T") the row's message is the result word instead. A resource the
// API lacks writes nothing; database errors reach the caller.
void GravaLogIntegracao(const ChamadaLog& chamada, const QString& layout, const QString& vMsgRetorno);

// The next value of the named sequence; "Sequence <name> não existe!" when
// there is none.
[[nodiscard]] double Sequence(const QString& nome);

// The pointer's text, "dd/mm/yyyy hh:mm:ss", of a workstation moment.
[[nodiscard]] QString TextoPonteiro(double momento);

// The resource's pointer moved to `momento`, with the resource's last
// message when one is given, on the session given (the host's when none).
void MovePonteiroRecurso(double idRecurso, double momento, const std::optional<QString>& ultimaMensagem = std::nullopt,
                         TDatabase* banco = nullptr);

}  // namespace zelva::integracao
