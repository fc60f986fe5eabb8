#pragma once

#include <memory>

#include "entities/registry/DemonstracaoEntidade.h"
#include "entities/roles/U_Entidade2_Representante.h"

namespace zelva {

// The demo agent 7101 (Rodrigo Campos Representações) made the entity
// detail's current entity, as its role's "&Detalhe" finds it.
class AgenteDemonstracao : private EntidadeDemonstracao {
public:
    AgenteDemonstracao();
};

// Its representative form, for the dialogs the form opens.
struct RepresentanteDemonstracao : AgenteDemonstracao {
    std::unique_ptr<TF_Entidade2_Representante> representante = std::make_unique<TF_Entidade2_Representante>();
};

}  // namespace zelva
