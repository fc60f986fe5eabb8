#pragma once

#include "frame/forms/C_DetailGrid5.h"

namespace zelva {

class LookupButton;
class TDBEdit;
class TF_Entidade2_Transportadora;

// The CT-e series of the carrier for one company, edited in the carrier
// form's series list; the row's check is that form's before-post.
class TF_Entidade2_Transportadora_Serie : public TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_Entidade2_Transportadora_Serie(TF_Entidade2_Transportadora& transportadora, QWidget* parent = nullptr);

    TF_Entidade2_Transportadora& Transportadora;

    TDBEdit* edtEmpresa;
    LookupButton* b_Empresa;
    TDBEdit* edtSerieTransporte;
    TDBEdit* edtSerieForaEstado;

    // Without a separate out-of-state series the row keeps none.
    void FormShow() override;
    void edtEmpresaExit(QObject* Sender);
    void b_EmpresaClick();
};

}  // namespace zelva
