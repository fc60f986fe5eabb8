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

// A dialog of that form on the first row of one of its lists, as the list's
// "&Modifica" opens it.
template <class Dialogo>
class DetalheRepresentanteDemonstracao final : private RepresentanteDemonstracao, public Dialogo {
public:
    explicit DetalheRepresentanteDemonstracao(TQuery TF_Entidade2_Representante::*lista) : Dialogo(*representante)
    {
        this->MainTable = &((*representante).*lista);
        this->MainTable->First();
        this->MainTable->Edit();
        this->FormShow();
    }
};

}  // namespace zelva
