#pragma once

#include <QString>

#include "platform/database/Query.h"

namespace zelva {

// The role register ZELVA_VEN.RELACIONAMENTO_ENTIDADE: one row per entity
// and role, written the first time the role is saved. The statements carry
// the screen tag of the form that writes them (0: none); kept, they are
// prepared once for every save of the form.
class RelacionamentoEntidade {
public:
    explicit RelacionamentoEntidade(int tela = 0);

    // Whether the entity already holds the role in the register.
    [[nodiscard]] bool Existe(double idEntidade, double idTipoEntidade);
    // Inserts the row with the next key when there is none; nothing
    // otherwise.
    void Registra(double idEntidade, double idTipoEntidade);

private:
    TQuery m_busca{QStringLiteral("Data_Base")};
    TQuery m_chave{QStringLiteral("Data_Base")};
    TQuery m_insere{QStringLiteral("Data_Base")};
};

}  // namespace zelva
