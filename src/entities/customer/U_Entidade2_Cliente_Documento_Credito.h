#pragma once

#include "frame/forms/C_DetailGrid2.h"

class QToolButton;

namespace zelva {

class TDBEdit;
class TDBText;
class TF_Entidade2_Cliente;

// One document the customer owes for its credit analysis ("Cliente -
// Documento Crédito"), bound to the customer form's list
// (DS_Documentacao): a document of the customer's registration type, due
// its delivery term after it is asked for.
class TF_Entidade2_Cliente_Documento_Credito : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Entidade2_Cliente_Documento_Credito(TF_Entidade2_Cliente& cliente, QWidget* parent = nullptr);
    ~TF_Entidade2_Cliente_Documento_Credito() override;

    TF_Entidade2_Cliente& Cliente;
    TDBEdit* edtDocumento;
    QToolButton* b_documento;
    TDBText* DBText1;

    void FormShow() override;
    void Grava() override;
    void b_documentoClick();
    void edtDocumentoExit();
};

extern TF_Entidade2_Cliente_Documento_Credito* F_Entidade2_Cliente_Documento_Credito;

}  // namespace zelva
