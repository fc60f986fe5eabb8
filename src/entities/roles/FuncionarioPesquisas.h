#pragma once

#include "entities/roles/CampoPesquisa.h"

namespace zelva {

// The code edits of the employee record and what their searches list; the
// outsourced-worker form shares the rows of the fields it has too.
namespace pesquisa_funcionario {

extern const CampoPesquisa kEmpresa;
extern const CampoPesquisa kObjetoCusto;
extern const CampoPesquisa kUsuario;
extern const CampoPesquisa kConta;
extern const CampoPesquisa kFuncao;
extern const CampoPesquisa kUfRg;
extern const CampoPesquisa kSeguradora;
extern const CampoPesquisa kFpas;
extern const CampoPesquisa kFuncionario;

}  // namespace pesquisa_funcionario

}  // namespace zelva
