#pragma once

#include "frame/forms/C_DetailGrid2.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

namespace zelva {

class TDBCheckBox;
class TDBEdit;
class TDBLookupComboBox;
class TDBText;
class TF_MotivoDevolucao;

// One return reason of the list: its description, whether it is a weight
// break (for good, once saved so), whether the physical reception confirms
// it, whether it is active, and the sector answering for its occurrences.
class TF_MotivoDevolucaoDetalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_MotivoDevolucaoDetalhe(TF_MotivoDevolucao& lista, QWidget* parent = nullptr);

    TF_MotivoDevolucao& Lista;
    TQuery Q_Setor;
    TDataSource DS_Setor;
    TDBText* txtCodigo;
    TDBEdit* edtDescricao;
    TDBCheckBox* chkQuebraPeso;
    TDBCheckBox* chkConfirmarMotivo;
    TDBCheckBox* chkAtivo;
    TDBLookupComboBox* lcbSetor;

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
};

}  // namespace zelva
