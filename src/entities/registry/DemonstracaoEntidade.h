#pragma once

#include <memory>

#include "entities/registry/U_Entidade2_Detalhe.h"

namespace zelva {

// The demo entity of a code, 1001 (Distribuidora Vale Verde) unless
// another is asked for, loaded into an entity detail as the list opens it
// for a change, shown as its show leaves it: the registry's current entity
// (F_Entidade2_Detalhe) while it lives. A code no entity has raises
// Exception.
inline constexpr int kEntidadeDemonstracao = 1001;
[[nodiscard]] std::unique_ptr<TF_Entidade2_Detalhe> DetalheDemonstracao(int codigo = kEntidadeDemonstracao);

// The entity code a caller chose for a demo screen as typed: empty is the
// demo entity; anything but a number greater than zero raises Exception.
[[nodiscard]] int CodigoEntidadeDemonstracao(const QString& registro);

// What the screens opened from the detail stand on.
class EntidadeDemonstracao {
public:
    explicit EntidadeDemonstracao(int codigo = kEntidadeDemonstracao) : m_detalhe(DetalheDemonstracao(codigo)) {}
    EntidadeDemonstracao(const EntidadeDemonstracao&) = delete;
    EntidadeDemonstracao& operator=(const EntidadeDemonstracao&) = delete;

private:
    std::unique_ptr<TF_Entidade2_Detalhe> m_detalhe;
};

// A screen the detail opens (a role form, a warning), on a demo entity.
template <class Dialogo>
class NoDetalheDemonstracao final : private EntidadeDemonstracao, public Dialogo {
public:
    explicit NoDetalheDemonstracao(int codigo = kEntidadeDemonstracao) : EntidadeDemonstracao(codigo) {}
};

template <class Dialogo>
[[nodiscard]] std::unique_ptr<QDialog> NoDetalheDaEntidade(int codigo = kEntidadeDemonstracao)
{
    return std::make_unique<NoDetalheDemonstracao<Dialogo>>(codigo);
}

}  // namespace zelva
