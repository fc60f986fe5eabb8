#pragma once

#include "frame/forms/C_DetailGrid2.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"
#include "platform/ui/OpenDialog.h"

class QPushButton;

namespace zelva {

class TDBEdit;
class TDBLookupComboBox;
class TDBMemo;
class TDBRadioGroup;
class TDBText;
class TF_Entidade2_Cliente;

// An occurrence of the customer ("Detalhes Ocorrência"): what was learnt,
// where (the bureau consulted, with its reason for SCPC Boa Vista) and the
// file that shows it; bound to the customer form's list (DS_Ocorrencia).
class TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia(TF_Entidade2_Cliente& cliente, QWidget* parent = nullptr);

    TF_Entidade2_Cliente& Cliente;
    TQuery Q_MotivoOcorrencia;
    TDataSource DS_MotivoOcorrencia;
    TOpenDialog OpenDialog1;
    TDBEdit* DBEdit1;
    TDBRadioGroup* rgTipoOcorrencia;
    TDBLookupComboBox* LkC_MotivoOcorrencia;
    TDBMemo* DBMemo1;
    TDBEdit* DBEdit2;
    TDBText* DBText1;
    QPushButton* btnArquivo;

    void FormShow() override;
    void rgTipoOcorrenciaClick();
    void B_NovoClick() override;
    // The file attached to the occurrence, saved first.
    void btnArquivoClick();

private:
    [[nodiscard]] bool emEdicao() const;
    void habilitaAnexo();
};

}  // namespace zelva
