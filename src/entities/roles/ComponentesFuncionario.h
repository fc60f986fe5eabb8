#pragma once

#include "platform/database/DataSource.h"
#include "platform/database/Query.h"
#include "platform/forms/FormBuilder.h"

class QLabel;
class QObject;
class QPushButton;
class QWidget;

namespace zelva {

class LookupButton;
class TDBEdit;
class TDBGrid;

// What the employee and the outsourced-worker forms both hold on their row
// of ZELVA_RH.FUNCIONARIO: the row's dataset, the allowed companies and
// dependants with the page, grids and buttons their shared declaration
// makes (FuncionarioListasDeclaracao.h), the look-ups both forms place on
// their own pages, the photo and signature, the stored files, and the
// handlers of all of it. Each form declares where these stand; the part
// binds them (funcionario::Partes), so their names are bound once.
struct ComponentesFuncionario {
    // The row's column by its name.
    [[nodiscard]] TField& campo(const char* nome);
    // The row's code; 0 with no row.
    [[nodiscard]] double CodigoFuncionario();
    // The row of the entity in the company and registry, and its allowed
    // companies and dependants.
    void abreFuncionario(double codigoEmpresa, double codigoRe, double idEntidade);
    // The lists read again, standing on the key's row (-1: the last).
    void AtualizaGridEmpresa(int chave);
    void AtualizaGridDependente(int chave);
    void CarregaFoto();

    // What each form does its own way.
    virtual void qryFuncionarioNewRecord(TQuery& DataSet) = 0;
    virtual void qryFuncionarioBeforePost(TQuery& DataSet) = 0;
    virtual void btnReferenciaClick() = 0;
    virtual void btnAdicionaEmpresaClick() = 0;
    virtual void btnAdicionaDependenteClick() = 0;
    virtual void btnModificaDependenteClick() = 0;
    // What both do alike.
    void dbePisExit(QObject* Sender);
    void btnExcluiEmpresaClick();
    void btnExcluiDependenteClick();

    TQuery qryFuncionario;
    TUpdateSQL usqlFuncionario;
    TDataSource dsFuncionario;
    TQuery qryFuncEmpresa;
    TUpdateSQL usqlFuncEmpresa;
    TDataSource dsFuncEmpresa;
    TQuery qryFuncDependente;
    TUpdateSQL usqlFuncDependente;
    TDataSource dsFuncDependente;
    TQuery Q_Arquivo;
    TDataSource dsArquivo;

    QWidget* tsDocumentos;
    QWidget* tsIdentificacao;
    QWidget* tsDependentes;
    TDBEdit* dbeEmpresa;
    LookupButton* btnEmpresa;
    TDBEdit* dbeReferencia;
    QPushButton* btnReferencia;
    TDBEdit* dbeFuncao;
    LookupButton* btnFuncao;
    TDBEdit* dbeUfRg;
    LookupButton* btnUfRg;
    TDBEdit* dbeSeguradora;
    LookupButton* btnSeguradora;
    TDBEdit* dbePis;
    TDBEdit* dbeBancoFgts;
    LookupButton* btnBancoFgts;
    TDBEdit* dbeGrauInstrucao;
    LookupButton* btnGrauInstrucao;
    TDBEdit* dbeTipoPagamento;
    LookupButton* btnTipoPagamento;
    TDBEdit* dbeBanco;
    LookupButton* btnBanco;
    TDBEdit* dbeVinculo;
    LookupButton* btnVinculo;
    TDBEdit* dbeCategoria;
    LookupButton* btnCategoria;
    TDBGrid* dbgDependentes;
    QPushButton* btnAdicionaDependente;
    QPushButton* btnModificaDependente;
    QPushButton* btnExcluiDependente;
    TDBGrid* dbgEmpresas;
    QPushButton* btnAdicionaEmpresa;
    QPushButton* btnExcluiEmpresa;
    QLabel* imgFoto;
    QLabel* imgAssinatura;

protected:
    ~ComponentesFuncionario() = default;
};

namespace funcionario {

// The part's members bound by name, for the build of the form that holds
// it beside the form's own: FormBuilder(d).Build(*this, {...}, Partes(*this)).
[[nodiscard]] forms::PartMembers Partes(ComponentesFuncionario& componentes);

}  // namespace funcionario

}  // namespace zelva
