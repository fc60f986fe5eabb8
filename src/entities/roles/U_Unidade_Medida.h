#pragma once

#include <memory>

#include "frame/forms/C_EntryGrid2.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

namespace zelva {

class TDBGrid;
class TF_Unidade_Medida_Detalhe;

// The register of units of measure (ZELVA_MAT.UNIDADE_MEDIDA), each with
// the CT-e unit it stands for; a CT-e unit stands for one unit only. The
// record dialog lives as long as the list and edits its current row.
class TF_Unidade_Medida : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Unidade_Medida(QWidget* parent = nullptr);
    ~TF_Unidade_Medida() override;

    TQuery Q_UnidadeMedida;
    TUpdateSQL UPD_UnidadeMedida;
    TDataSource DS_UnidadeMedida;
    TDBGrid* DBGrid1;
    std::unique_ptr<TF_Unidade_Medida_Detalhe> F_Unidade_Medida_Detalhe;

    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_PrintClick() override;
    void DBGrid1DblClick();
    void DBGrid1TitleClick(TGridViewColumn& Column);
    void Q_UnidadeMedidaAfterInsert(TQuery& DataSet);
    void Q_UnidadeMedidaBeforePost(TQuery& DataSet);
};

}  // namespace zelva
