#pragma once

#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QLabel;
class QPushButton;
class QWidget;

namespace zelva {

class TDBGrid;

// What the employee and the outsourced-worker forms both hold on their row
// of ZELVA_RH.FUNCIONARIO: the row's dataset, the allowed companies and
// dependants with the page, grids and buttons their shared declaration
// makes (FuncionarioListasDeclaracao.h), and the photo and signature.
struct ComponentesFuncionario {
    // The row's column by its name.
    [[nodiscard]] TField& campo(const char* nome);
    // The row's code; 0 with no row.
    [[nodiscard]] double CodigoFuncionario();
    // The row of the entity in the company and registry, and its allowed
    // companies and dependants.
    void abreFuncionario(double codigoEmpresa, double codigoRe, double idEntidade);

    TQuery qryFuncionario;
    TUpdateSQL usqlFuncionario;
    TDataSource dsFuncionario;
    TQuery qryFuncEmpresa;
    TDataSource dsFuncEmpresa;
    TQuery qryFuncDependente;
    TDataSource dsFuncDependente;

    QWidget* tsDependentes;
    TDBGrid* dbgDependentes;
    QPushButton* btnAdicionaDependente;
    QPushButton* btnModificaDependente;
    QPushButton* btnExcluiDependente;
    TDBGrid* dbgEmpresas;
    QPushButton* btnAdicionaEmpresa;
    QPushButton* btnExcluiEmpresa;
    QLabel* imgFoto;
    QLabel* imgAssinatura;
};

}  // namespace zelva
