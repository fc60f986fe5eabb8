#pragma once

#include <memory>

#include "entities/roles/C_Entidade2_Papel.h"

namespace zelva {

// The form of a role (the customer's own, TF_Entidade2_Cliente, or the
// role's own unit's); the employee's goes through the per-company list first.
[[nodiscard]] std::unique_ptr<TForm> CriaFormularioPapel(TPapel papel);

}  // namespace zelva
