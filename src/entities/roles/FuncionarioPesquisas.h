#pragma once

#include <span>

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
// Its exit reads the CBO number beside the description.
extern const CampoPesquisa kCargo;
extern const CampoPesquisa kUfNascimento;
extern const CampoPesquisa kUfCarteira;
extern const CampoPesquisa kNacionalidade;
extern const CampoPesquisa kNacionalidadeMae;
extern const CampoPesquisa kNacionalidadePai;
extern const CampoPesquisa kEstadoCivil;
extern const CampoPesquisa kCorRaca;

// A payroll code edit by the names of its edit and button on the form.
struct PesquisaFolha {
    const char* edit;
    const char* botao;
    CampoPesquisa campo;
};

// The payroll look-ups that need no rule of their own beside the
// description: the "Identificação" page, the admission's CAGED and the
// FGTS bank.
std::span<const PesquisaFolha> pesquisasFolha();

}  // namespace pesquisa_funcionario

}  // namespace zelva
