#pragma once

#include "frame/forms/GravacaoPropria.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QToolButton;

namespace zelva {

class TDBEdit;
class TDBText;
class TF_Entidade2_Cliente;

// A family and group of products the customer buys ("Família/Grupo"),
// with a dataset of its own (qryGrupoCliente) for one key; saving makes
// the customer form show the list again on the saved key. While it
// exists it is F_Entidade2_Cliente_Grupo.
class TF_Entidade2_Cliente_Grupo : public TDetalheGravacaoPropria {
    Q_OBJECT
public:
    explicit TF_Entidade2_Cliente_Grupo(TF_Entidade2_Cliente& cliente, QWidget* parent = nullptr);
    ~TF_Entidade2_Cliente_Grupo() override;

    TF_Entidade2_Cliente& Cliente;
    TQuery qryGrupoCliente;
    TUpdateSQL updGrupoCliente;
    TDataSource dsGrupoCliente;
    TDBEdit* dbeFamilia;
    QToolButton* sbPesquisaFamilia;
    TDBText* dbtFamilia;
    TDBEdit* dbegrupo;
    QToolButton* sbPesquisaGrupo;
    TDBText* dbtGrupo;

    // The key kept and opened; with Insere a new row for the customer.
    void PreparaDetalhe(int CCliente, int CFamilia, bool Insere, int CGrupo);
    void sbPesquisaFamiliaClick();
    void sbPesquisaGrupoClick();
    void dbeFamiliaExit();
    void dbegrupoExit();
    void dbeFamiliaChange();
    void dsGrupoClienteDataChange();
    void FormShow() override {}
    void Grava() override;
    void B_NovoClick() override;

protected:
    void fechamento(TCloseAction& Action) override;

private:
    int m_cliente = 0;
    int m_familia = -1;
    int m_grupo = -1;
};

extern TF_Entidade2_Cliente_Grupo* F_Entidade2_Cliente_Grupo;

}  // namespace zelva
