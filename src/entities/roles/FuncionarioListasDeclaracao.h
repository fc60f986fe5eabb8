#pragma once

#include <vector>

#include "platform/forms/FormDeclaration.h"

namespace zelva {

// What the employee and the outsourced-worker forms both declare on their
// row of ZELVA_RH.FUNCIONARIO: the row's dataset, and the lists hanging on
// it, the allowed companies (qryFuncEmpresa on dsFuncEmpresa) and the
// dependants (qryFuncDependente on dsFuncDependente). Each form places the
// lists on a page of its own layout; the part holding their members binds
// the names (ComponentesFuncionario.h).

// qryFuncionario, written through usqlFuncionario by the statements given
// (the form's kind of row has its own columns); a row goes by its code.
[[nodiscard]] forms::DatasetDeclaration DatasetFuncionario(const char* sql, const char* insertSql,
                                                           const char* modifySql);
// The allowed companies (qryFuncEmpresa) and the dependants (qryFuncDependente,
// of the columns the form's text gives), which go a row at a time.
[[nodiscard]] forms::DatasetDeclaration DatasetEmpresasPermitidas();
[[nodiscard]] forms::DatasetDeclaration DatasetDependentes(const char* sql);
// Both lists as satellites of the record: a row goes after "Deseja excluir
// esta linha (...)?"; their rows are added by their own dialogs.
[[nodiscard]] std::vector<forms::SatelliteDeclaration> SatelitesFuncionario();
// The companies' grid with its buttons on the page given, at its row.
[[nodiscard]] std::vector<forms::ControlDeclaration> GradeEmpresasPermitidas(const char* pagina, int linha,
                                                                             int altura = 0);
[[nodiscard]] std::vector<forms::ColumnDeclaration> ColunasEmpresasPermitidas();
[[nodiscard]] std::vector<forms::HandlerDeclaration> EventosEmpresasPermitidas();

// The "Dependentes" page, with its grid and buttons, in the page control given.
[[nodiscard]] std::vector<forms::ControlDeclaration> PaginaDependentes(const char* pageControl);
[[nodiscard]] std::vector<forms::ColumnDeclaration> ColunasDependentes(int larguraNome);
[[nodiscard]] std::vector<forms::HandlerDeclaration> EventosDependentes();

}  // namespace zelva
