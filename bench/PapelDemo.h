#pragma once

#include <memory>

#include "entities/registry/DemonstracaoEntidade.h"

#include "DemoSession.h"

namespace zelva::bench {

// What a bench of a role form stands on: the demo session with a demo
// entity (by its code) open in its detail, and the role's form, made on it
// when the bench has its rows ready.
template <class Form>
struct PapelDemo : DemoSession {
    explicit PapelDemo(int codigo) : detalhe(DetalheDemonstracao(codigo)) {}

    Form& criaForm()
    {
        form = std::make_unique<Form>();
        return *form;
    }
    [[nodiscard]] double doDetalhe(const char* campo) const
    {
        return detalhe->qryEntidade.FieldByName(QString::fromLatin1(campo)).AsFloat();
    }

    std::unique_ptr<TF_Entidade2_Detalhe> detalhe;
    std::unique_ptr<Form> form;
};

// The bench's state, made at its first use and dropped by main before the
// application goes.
template <class State>
State& Unico(std::unique_ptr<State>& estado)
{
    if (!estado)
        estado = std::make_unique<State>();
    return *estado;
}

}  // namespace zelva::bench
