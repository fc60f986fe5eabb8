#pragma once

#include "frame/forms/C_DetailGrid5.h"

class QCheckBox;

namespace zelva {

class TDataSource;
class DateEdit;
class TDBMemo;

// One collection follow-up note of a receivable title, on the editor's
// comments (Ds_Comentario): its text and, when the box is checked, the day
// of the next follow-up. The editor opens it through NovoRegistro,
// AlteraRegistro and ExcluiRegistro on its Q_Comentario.
class TF_Acompanhamento_Titulo_Receber : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Acompanhamento_Titulo_Receber(TDataSource& comentarios, QWidget* parent = nullptr);

    TDataSource& Ds_Comentario;
    TDBMemo* DBRichEdit1;
    QCheckBox* cbProxAcompanhamento;
    DateEdit* DBEDATA_PROX_OCORRENCIA;

    void FormShow() override;
    // The date is editable exactly while the box is checked; a date typed
    // stays when the box is cleared.
    void cbProxAcompanhamentoClick();
};

}  // namespace zelva
