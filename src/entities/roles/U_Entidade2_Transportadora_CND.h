#pragma once

#include "frame/forms/C_DetailGrid5.h"

namespace zelva {

class DateEdit;
class TDBEdit;
class TF_Entidade2_Transportadora;

// One clearance certificate of the carrier, edited in the carrier form's
// certificate list; the row's checks are that form's before-post.
class TF_Entidade2_Transportadora_CND : public TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_Entidade2_Transportadora_CND(TF_Entidade2_Transportadora& transportadora, QWidget* parent = nullptr);

    TF_Entidade2_Transportadora& Transportadora;

    TDBEdit* edtNumero;
    TDBEdit* edtProtocolo;
    DateEdit* edtValidade;
};

}  // namespace zelva
