#pragma once

#include "frame/forms/C_DetailGrid5.h"

namespace zelva {

class AmountEdit;
class DateEdit;
class LookupButton;
class TDBEdit;
class TF_Entidade2_Transportadora;

// One insurance policy of the carrier, edited in the carrier form's policy
// list; the row's checks are that form's before-post.
class TF_Entidade2_Transportadora_Seguro : public TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_Entidade2_Transportadora_Seguro(TF_Entidade2_Transportadora& transportadora, QWidget* parent = nullptr);

    TF_Entidade2_Transportadora& Transportadora;

    TDBEdit* edtSeguradora;
    LookupButton* b_Seguradora;
    TDBEdit* edtApolice;
    DateEdit* edtDataContrato;
    DateEdit* edtDataValidade;
    AmountEdit* edtValorApolice;
    AmountEdit* edtValorFracionado;

    void FormShow() override;
    void edtSeguradoraExit(QObject* Sender);
    void b_SeguradoraClick();
};

}  // namespace zelva
