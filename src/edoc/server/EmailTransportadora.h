#pragma once

#include <QString>

#include "edoc/common/LogManager.h"
#include "platform/database/Query.h"

namespace zelva::edoc {

// Tells each carrier which authorised notes travel in its loading lists:
// for every loading list that holds an authorised note of the selection,
// the carrier's auto text with its placeholders filled and the list of the
// notes, at most ten per message ("CONTINUE..." when more follow), queued
// as a notification per address of the carrier's entity for the system's
// mail service. Each notification is keyed to a note of its own loading
// list and that note's company.
class TEmailTransportadora {
public:
    explicit TEmailTransportadora(TLogManager& log) : m_log(log) {}

    // `selecao`: the manager's selection (ID_NOTA_FISCAL, SITUACAO).
    void enviar(TQuery& selecao);

    // Notes per message.
    static constexpr int kNotasPorEmail = 10;

private:
    struct Grupo;
    void abrirGrupo(Grupo& grupo, TQuery& notas);
    void fecharGrupo(Grupo& grupo);

    TLogManager& m_log;
};

}  // namespace zelva::edoc
