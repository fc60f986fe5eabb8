#pragma once

#include <memory>

#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/registry/DemonstracaoEntidade.h"

namespace zelva {

// The customer form of demo customer 1001 (Distribuidora Vale Verde), over
// its entity detail, as its show leaves it: what the customer's dialogs
// stand on when they are opened on their own.
struct ClienteDemonstracao : private EntidadeDemonstracao {
    ClienteDemonstracao() { cliente->FormShow(); }
    std::unique_ptr<TF_Entidade2_Cliente> cliente = std::make_unique<TF_Entidade2_Cliente>();
};

}  // namespace zelva
