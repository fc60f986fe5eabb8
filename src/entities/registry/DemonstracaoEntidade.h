#pragma once

#include <memory>

#include "entities/registry/U_Entidade2_Detalhe.h"

namespace zelva {

// The demo entity 1001 (Distribuidora Vale Verde) loaded into an entity
// detail as the list opens it for a change, shown as its show leaves it:
// the registry's current entity (F_Entidade2_Detalhe) while it lives.
[[nodiscard]] std::unique_ptr<TF_Entidade2_Detalhe> DetalheDemonstracao();

// What the screens opened from the detail stand on.
class EntidadeDemonstracao {
public:
    EntidadeDemonstracao() : m_detalhe(DetalheDemonstracao()) {}
    EntidadeDemonstracao(const EntidadeDemonstracao&) = delete;
    EntidadeDemonstracao& operator=(const EntidadeDemonstracao&) = delete;

private:
    std::unique_ptr<TF_Entidade2_Detalhe> m_detalhe;
};

// A screen the detail opens (a role form, a warning), on the demo entity.
template <class Dialogo>
class NoDetalheDemonstracao final : private EntidadeDemonstracao, public Dialogo {
public:
    NoDetalheDemonstracao() = default;
};

template <class Dialogo>
[[nodiscard]] std::unique_ptr<QDialog> NoDetalheDaEntidade()
{
    return std::make_unique<NoDetalheDemonstracao<Dialogo>>();
}

}  // namespace zelva
