#pragma once

#include "frame/forms/GravacaoPropria.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

namespace zelva {

class LookupButton;
class TDBEdit;
class TDBLookupComboBox;
class TDBText;
class TF_Entidade2_Fornecedor;

// One material the supplier sells ("Material"): the company's material of
// the current family and group, the supplier's code and description for it,
// its unit and the supplier's own classification, with a dataset of its
// own for one row. Saving writes inside the open transaction and makes the
// supplier form show its materials again on the saved one.
class TF_Entidade2_Fornecedor_Material : public TDetalheGravacaoPropria {
    Q_OBJECT
public:
    explicit TF_Entidade2_Fornecedor_Material(TF_Entidade2_Fornecedor& fornecedor, QWidget* parent = nullptr);

    TF_Entidade2_Fornecedor& Fornecedor;
    TQuery Q_MaterialFornecedor;
    TUpdateSQL UPD_MaterialFornecedor;
    TDataSource DS_MaterialFornecedor;
    TQuery Q_UnidadeMedida;
    TDataSource DS_UnidadeMedida;
    TDBEdit* edtMaterial;
    LookupButton* b_Material;
    TDBText* txtMaterial;
    TDBEdit* edtCodigoFornecedor;
    TDBEdit* edtDescricao;
    TDBLookupComboBox* cbUnidade;
    TDBEdit* edtCategoria;
    TDBEdit* edtSubcategoria;
    TDBEdit* edtGrupo;
    TDBEdit* edtSubgrupo;

    // The key kept and opened; with Insere a new row for the supplier.
    void PreparaDetalhe(int CFornec, int CFamilia, int CGrupo, double CMaterial, bool Insere);
    void FormShow() override;
    void b_MaterialClick();
    void edtMaterialExit(QObject* Sender);
    void Q_MaterialFornecedorAfterInsert(TQuery& DataSet);
    void Grava() override;
    void B_NovoClick() override;

protected:
    void fechamento(TCloseAction& Action) override;

private:
    void aplicaEstado();
    int m_fornecedor = 0;
    int m_familia = 0;
    int m_grupo = 0;
};

}  // namespace zelva
