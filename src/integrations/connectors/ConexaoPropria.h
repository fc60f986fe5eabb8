#pragma once

#include <QString>

#include "platform/database/Database.h"
#include "platform/database/Strings.h"

namespace zelva::integracao {

// A database session of a module's own, opened with the host session's
// parameters ("SERVER NAME", "USER NAME", "PASSWORD", "DEFAULT COMPANY")
// and set up as the host's is after it connects: the application role with
// the installation's role password, ZELVA.SET_NLS_PARAMETERS and the
// company. Each statement on it commits at once, so what a module writes
// here stays whatever the host session later commits or rolls back. It
// closes with the object.
class ConexaoPropria {
public:
    explicit ConexaoPropria(const TStrings& parametros);
    ~ConexaoPropria();
    ConexaoPropria(const ConexaoPropria&) = delete;
    ConexaoPropria& operator=(const ConexaoPropria&) = delete;

    [[nodiscard]] TDatabase& database() { return m_database; }

    // The parameters of the library's shared database, which the host handed
    // over when it synchronised its session; "Não foi possível conectar ao
    // banco de dados." when there are none (the library not loaded, or no
    // server named).
    [[nodiscard]] static TStrings ParametrosHost();

    // The next value of the named sequence, drawn on this session;
    // "Sequence <name> não existe!" when there is none.
    [[nodiscard]] double Sequencia(const QString& nome);

private:
    TDatabase m_database;
};

}  // namespace zelva::integracao
