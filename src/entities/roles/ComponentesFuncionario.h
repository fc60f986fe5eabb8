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
