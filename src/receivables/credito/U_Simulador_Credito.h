#pragma once

#include "frame/forms/C_Filter.h"

class QLabel;
class QLineEdit;

namespace zelva {

// The credit simulator of the crop-based credit analysis: the caller gives
// the amount in valor, may lock the OK button (B_OK) and reads valor back
// after the modal show. OK takes the typed amount; any other close leaves
// valor as it was given. The crop simulation itself belongs to the credit
// analysis of receivables; this dialog carries the amount to and from it.
class TF_Simulador_Credito : public TFilter {
    Q_OBJECT
public:
    explicit TF_Simulador_Credito(QWidget* parent = nullptr);

    double valor = 0;
    QLineEdit* edtValor;
    QLabel* lblDataBase;

    void FormShow() override;
    void B_OKClick() override;
};

}  // namespace zelva
