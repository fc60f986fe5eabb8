/*
 * Builds the declarations of the employee dataset and of its two lists, companies and dependants,
 * as plain data for the forms to join to their own. The pieces are tied by name alone: a grid
 * names its data source, a button the grid whose menu it joins, an event its control and handler.
 * A name changed in one function must therefore be changed in the others, and in the form that
 * binds it.
 */
#include "entities/roles/FuncionarioListasDeclaracao.h"

namespace zelva {

using forms::Event;
using forms::Kind;
using forms::ReadOnlyRule;

// clang-format off
forms::DatasetDeclaration DatasetFuncionario(const char* sql, const char* insertSql, const char* modifySql)
{
    // The one dataset here with cached updates: changes are held until they are applied, while the
    // two lists write row by row. The OLD_ prefix takes the code the row was read with, so the
    // delete finds its row even if the field was changed since.
    return {.name = "qryFuncionario", .sql = sql, .params = "ID_ENTIDADE;CODIGO_RE;CODIGO_EMPRESA",
            .update = "usqlFuncionario", .insertSql = insertSql, .modifySql = modifySql,
            .deleteSql = "DELETE /*PRG #4375*/ FROM ZELVA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = :OLD_CODIGO_FUNCIONARIO",
            .cachedUpdates = true};
}

forms::DatasetDeclaration DatasetEmpresasPermitidas()
{
    // CNPJ is read under the name CGC, which ColunasEmpresasPermitidas uses for its column. The
    // delete goes by employee and company, so both must stay in the select even though the grid
    // shows just the company.
    return {.name = "qryFuncEmpresa",
            .sql = "SELECT /*PRG #4375*/ FE.SEQUENCIAL_FUNCIONARIO_EMPRESA, FE.CODIGO_EMPRESA, FE.CODIGO_FUNCIONARIO,\n"
                   "       E.RAZAO_SOCIAL, E.CNPJ CGC\n"
                   "  FROM ZELVA_RH.FUNCIONARIO_EMPRESA FE, ZELVA_FIS.EMPRESA E\n"
                   " WHERE E.CODIGO_EMPRESA = FE.CODIGO_EMPRESA AND FE.CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO\n"
                   " ORDER BY FE.CODIGO_EMPRESA",
            .params = "CODIGO_FUNCIONARIO", .update = "usqlFuncEmpresa",
            .deleteSql = "DELETE /*PRG #4375*/ FROM ZELVA_RH.FUNCIONARIO_EMPRESA\n"
                         " WHERE CODIGO_FUNCIONARIO = :OLD_CODIGO_FUNCIONARIO AND CODIGO_EMPRESA = :OLD_CODIGO_EMPRESA"};
}

forms::DatasetDeclaration DatasetDependentes(const char* sql)
{
    // The form's text must return CODIGO_FUNCIONARIO and ID_DEPENDENTE, which the delete needs, as
    // well as NOME and CPF, which the grid shows.
    return {.name = "qryFuncDependente", .sql = sql, .params = "CODIGO_FUNCIONARIO", .update = "usqlFuncDependente",
            .deleteSql = "DELETE /*PRG #4375*/ FROM ZELVA_RH.DEPENDENTE\n"
                         " WHERE CODIGO_FUNCIONARIO = :OLD_CODIGO_FUNCIONARIO AND ID_DEPENDENTE = :OLD_ID_DEPENDENTE"};
}

std::vector<forms::SatelliteDeclaration> SatelitesFuncionario()
{
    // The %1 is filled from confirmField, so deleting the dependant ANA asks "Deseja excluir esta
    // linha (ANA)?".
    return {{.dataset = "qryFuncEmpresa", .confirmDelete = "Deseja excluir esta linha (%1)?", .confirmField = "RAZAO_SOCIAL"},
            {.dataset = "qryFuncDependente", .confirmDelete = "Deseja excluir esta linha (%1)?", .confirmField = "NOME"}};
}

std::vector<forms::ControlDeclaration> GradeEmpresasPermitidas(const char* pagina, int linha, int altura)
{
    // Grid and buttons share one row of the page, the buttons stacked beside the grid. The grid is
    // read-only and there is no button to modify: a company is added or removed, never edited.
    return {{.name = "dbgEmpresas", .kind = Kind::Grid, .parent = pagina, .row = linha, .dataSource = "dsFuncEmpresa", .height = altura, .readOnly = ReadOnlyRule::Always},
            {.name = "btnAdicionaEmpresa", .kind = Kind::Button, .parent = pagina, .row = linha, .column = 1, .caption = "&Adiciona", .stacked = true, .menuOf = "dbgEmpresas", .shortcut = "Ins"},
            {.name = "btnExcluiEmpresa", .kind = Kind::Button, .parent = pagina, .row = linha, .column = 2, .caption = "&Exclui", .stacked = true, .menuOf = "dbgEmpresas", .shortcut = "Del"}};
}

std::vector<forms::ColumnDeclaration> ColunasEmpresasPermitidas()
{
    return {{.grid = "dbgEmpresas", .field = "CODIGO_EMPRESA", .caption = "Empresa", .width = 70},
            {.grid = "dbgEmpresas", .field = "RAZAO_SOCIAL", .caption = "Razão Social", .width = 320},
            {.grid = "dbgEmpresas", .field = "CGC", .caption = "CNPJ", .width = 140}};
}

std::vector<forms::HandlerDeclaration> EventosEmpresasPermitidas()
{
    return {{.control = "btnAdicionaEmpresa", .event = Event::Click, .handler = "btnAdicionaEmpresaClick"},
            {.control = "btnExcluiEmpresa", .event = Event::Click, .handler = "btnExcluiEmpresaClick"}};
}

std::vector<forms::ControlDeclaration> PaginaDependentes(const char* pageControl)
{
    // Modifica is the one button without a shortcut key; EventosDependentes gives it the double
    // click on the grid instead.
    return {{.name = "tsDependentes", .kind = Kind::Page, .parent = pageControl, .caption = "Dependentes"},
            {.name = "dbgDependentes", .kind = Kind::Grid, .parent = "tsDependentes", .row = 0, .dataSource = "dsFuncDependente", .readOnly = ReadOnlyRule::Always},
            {.name = "btnAdicionaDependente", .kind = Kind::Button, .parent = "tsDependentes", .row = 0, .column = 1, .caption = "&Adiciona", .stacked = true, .menuOf = "dbgDependentes", .shortcut = "Ins"},
            {.name = "btnModificaDependente", .kind = Kind::Button, .parent = "tsDependentes", .row = 0, .column = 2, .caption = "&Modifica", .stacked = true, .menuOf = "dbgDependentes"},
            {.name = "btnExcluiDependente", .kind = Kind::Button, .parent = "tsDependentes", .row = 0, .column = 3, .caption = "&Exclui", .stacked = true, .menuOf = "dbgDependentes", .shortcut = "Del"}};
}

std::vector<forms::ColumnDeclaration> ColunasDependentes(int larguraNome)
{
    // The width of the name is left to the form, so that the grid fits its layout.
    return {{.grid = "dbgDependentes", .field = "ID_DEPENDENTE", .caption = "Código", .width = 70},
            {.grid = "dbgDependentes", .field = "NOME", .caption = "Nome", .width = larguraNome},
            {.grid = "dbgDependentes", .field = "CPF", .caption = "CPF", .width = 120}};
}

std::vector<forms::HandlerDeclaration> EventosDependentes()
{
    // Button and double click share one handler, so both ways of changing a dependant behave
    // alike.
    return {{.control = "btnAdicionaDependente", .event = Event::Click, .handler = "btnAdicionaDependenteClick"},
            {.control = "btnModificaDependente", .event = Event::Click, .handler = "btnModificaDependenteClick"},
            {.control = "dbgDependentes", .event = Event::DblClick, .handler = "btnModificaDependenteClick"},
            {.control = "btnExcluiDependente", .event = Event::Click, .handler = "btnExcluiDependenteClick"}};
}
// clang-format on

}  // namespace zelva
