#pragma once

#include "frame/forms/C_Filter.h"

class QSpinBox;

namespace zelva {

// Asks the number of the first carbon copy of the cheques.
class TF_Impressao_Cheque_Pevrona_Numero : public TFilter {
    Q_OBJECT
public:
    explicit TF_Impressao_Cheque_Pevrona_Numero(QWidget* parent = nullptr);

    QSpinBox* E_Copia;

    void B_OKClick() override;
    [[nodiscard]] int Copia() const;
};

}  // namespace zelva
