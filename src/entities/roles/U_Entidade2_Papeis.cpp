/*
 * Maps a role to a newly built form, so that callers need not know the concrete class. The form
 * comes back in a unique_ptr the caller owns, and its constructor has already run: for Pecuarista
 * that means the record is open and in edit or insert before the form is shown.
 */
#include "entities/roles/U_Entidade2_Papeis.h"

#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/roles/U_Entidade2_AssessorPecuario.h"
#include "entities/roles/U_Entidade2_Cooperado.h"
#include "entities/roles/U_Entidade2_Fornecedor.h"
#include "entities/roles/U_Entidade2_Pecuarista.h"
#include "entities/roles/U_Entidade2_Funcionario.h"
#include "entities/roles/U_Entidade2_Representante.h"
#include "entities/roles/U_Entidade2_Terceiro.h"
#include "entities/roles/U_Entidade2_Transportadora.h"
#include "platform/core/Errors.h"

namespace zelva {

std::unique_ptr<TForm> CriaFormularioPapel(TPapel papel)
{
    switch (papel) {
    case TPapel::Cliente: return std::make_unique<TF_Entidade2_Cliente>();
    case TPapel::Representante: return std::make_unique<TF_Entidade2_Representante>();
    case TPapel::Fornecedor: return std::make_unique<TF_Entidade2_Fornecedor>();
    case TPapel::Transportadora: return std::make_unique<TF_Entidade2_Transportadora>();
    case TPapel::Pecuarista: return std::make_unique<TF_Entidade2_Pecuarista>();
    case TPapel::Assessor: return std::make_unique<TF_Entidade2_AssessorPecuario>();
    case TPapel::Funcionario: return std::make_unique<TF_Entidade2_Funcionario>();
    case TPapel::Cooperado: return std::make_unique<TF_Entidade2_Cooperado>();
    case TPapel::Terceiro: return std::make_unique<TF_Entidade2_Terceiro>();
    }
    // Reached when the value matches no case, for instance a number cast to TPapel, so callers get
    // an exception and never a null form.
    throw Exception(QStringLiteral("Tipo de entidade desconhecido."));
}

}  // namespace zelva
