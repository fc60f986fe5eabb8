#pragma once

#include "frame/forms/C_DetailGrid5.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QPushButton;

namespace zelva {

class TDBEdit;
class TDBLookupComboBox;
class TDBText;
class DateEdit;
class TF_Entidade2_Pecuarista;

// A document of the cattle rancher ("Documentos Pecuarista"), bound to the
// rancher form's document list (dtsDocumentos), which it saves through the
// base protocol; the button beside "Arquivo" stores a PDF with the row.
// Made by the rancher form and owned by it.
class TF_EntidadePecuaristaDocumentos : public TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_EntidadePecuaristaDocumentos(TF_Entidade2_Pecuarista& pecuarista, QWidget* parent = nullptr);

    TF_Entidade2_Pecuarista& Pecuarista;
    TQuery Q_Tipo;
    TDataSource DS_Tipo;
    TQuery Q_Resultado;
    TDataSource DS_Resultado;
    TDBText* lblCodigo;
    TDBEdit* edtDescricao;
    TDBLookupComboBox* cbTipo;
    TDBEdit* edtArquivo;
    QPushButton* b_Arquivo;
    DateEdit* edtDataValidade;
    TDBLookupComboBox* cbResultado;
    DateEdit* edtDataEmissao;

    void FormShow() override;
    void b_ArquivoClick();
};

}  // namespace zelva
