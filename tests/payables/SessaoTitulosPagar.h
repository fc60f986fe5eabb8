#pragma once

#include <memory>

#include "payables/SessaoPagar.h"
#include "payables/U_Titulo_Pagar.h"

namespace zelva::test {

// The title list on the demo titles as DEMO sees them on 17/12/2026, with
// the dialogs answered by the test.
class SessaoTitulosPagar : public SessaoPagar {
protected:
    void SetUp() override
    {
        SessaoPagar::SetUp();
        lista = std::make_unique<TF_Titulo_Pagar>();
    }
    void TearDown() override
    {
        lista.reset();
        SessaoPagar::TearDown();
    }

    std::unique_ptr<TF_Titulo_Pagar> lista;
};

}  // namespace zelva::test
