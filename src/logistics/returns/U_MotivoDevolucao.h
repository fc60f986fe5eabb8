#pragma once

#include <memory>

#include "frame/forms/C_EntryGrid2.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

namespace zelva {

class TDBGrid;
class TDBRadioGroup;
class TF_MotivoDevolucaoDetalhe;

// The registry of the reasons customers return goods for
// (ZELVA_VEN.MOTIVO_DEVOLUCAO_VENDA): the active or the inactive ones, as
// the filter chooses, each edited in TF_MotivoDevolucaoDetalhe. The
// goods-return wizard opens it from its reason page.
class TF_MotivoDevolucao : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_MotivoDevolucao(QWidget* parent = nullptr);
    ~TF_MotivoDevolucao() override;

    TQuery Q_Motivo;
    TUpdateSQL UPD_Motivo;
    TDataSource DS_Motivo;
    TDBRadioGroup* rdgAtivos;
    TDBGrid* DBGrid1;
    std::unique_ptr<TF_MotivoDevolucaoDetalhe> F_MotivoDevolucaoDetalhe;

    void FormShow() override;
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_PrintClick() override;
    void rdgAtivosClick();
    void DBGrid1DblClick();
    void DBGrid1TitleClick(TGridViewColumn& Column);
    void Q_MotivoNewRecord(TQuery& DataSet);
    void Q_MotivoBeforePost(TQuery& DataSet);
    // Opens the reasons of the filter's choice (1 active, 0 inactive).
    void AbreMotivos();
};

}  // namespace zelva
