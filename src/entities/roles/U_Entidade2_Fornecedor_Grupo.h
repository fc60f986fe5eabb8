#pragma once

#include "frame/forms/GravacaoPropria.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

namespace zelva {

class LookupButton;
class TDBEdit;
class TDBText;
class TF_Entidade2_Fornecedor;

// A material family and group the supplier serves ("Família/Grupo"), with a
// dataset of its own for one key. Saving writes inside the open transaction
// and makes the supplier form show its list again on the saved key.
class TF_Entidade2_Fornecedor_Grupo : public TDetalheGravacaoPropria {
    Q_OBJECT
public:
    explicit TF_Entidade2_Fornecedor_Grupo(TF_Entidade2_Fornecedor& fornecedor, QWidget* parent = nullptr);

    TF_Entidade2_Fornecedor& Fornecedor;
    TQuery Q_GrupoFornecedor;
    TUpdateSQL UPD_GrupoFornecedor;
    TDataSource DS_GrupoFornecedor;
    TDBEdit* edtFamilia;
    LookupButton* b_Familia;
    TDBText* txtFamilia;
    TDBEdit* edtGrupo;
    LookupButton* b_Grupo;
    TDBText* txtGrupo;

    // The key kept and opened; with Insere a new row for the supplier.
    void PreparaDetalhe(int CFornec, int CFamilia, int CGrupo, bool Insere);
    void b_FamiliaClick();
    void b_GrupoClick();
    void edtFamiliaExit(QObject* Sender);
    void edtGrupoExit(QObject* Sender);
    void Q_GrupoFornecedorAfterInsert(TQuery& DataSet);
    void FormShow() override {}
    void Grava() override;
    void B_NovoClick() override;

protected:
    void fechamento(TCloseAction& Action) override;

private:
    void aplicaEstado();
    int m_fornecedor = 0;
};

}  // namespace zelva
