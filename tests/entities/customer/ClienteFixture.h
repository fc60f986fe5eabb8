#pragma once

#include <memory>

#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/registry/DetalheFixture.h"

namespace zelva::test {

// The customer form over the entity detail of a demo entity (by its code),
// as its show leaves it.
class ClienteTeste : public DetalheTeste {
protected:
    using DetalheTeste::DetalheTeste;

    TF_Entidade2_Cliente& cliente(int codigo)
    {
        form.reset();
        abre(codigo);
        form = std::make_unique<TF_Entidade2_Cliente>();
        form->FormShow();
        return *form;
    }
    TField& campoCliente(const char* nome) { return form->qryCliente.FieldByName(QString::fromLatin1(nome)); }

    void TearDown() override
    {
        form.reset();
        DetalheTeste::TearDown();
    }

    std::unique_ptr<TF_Entidade2_Cliente> form;
};

}  // namespace zelva::test
