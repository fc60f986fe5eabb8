#pragma once

#include "frame/forms/C_Filter5.h"

class QGroupBox;

namespace zelva {

class TDBEdit;

// Before invoices print on numbered pre-printed forms, the user types the
// number of the form in the printer; only the first invoice's number lets
// the print go on. "&Cancela" leaves without printing.
class TF_eDocValidaNumeroNota : public TFilter5 {
    Q_OBJECT
    // So that a manager that opens the dialog by its name sets the number.
    Q_PROPERTY(double v_numero_nota MEMBER v_numero_nota)
public:
    explicit TF_eDocValidaNumeroNota(QWidget* parent = nullptr);

    // The expected number, set by the caller before showing.
    double v_numero_nota = 0;

    QGroupBox* GroupBox1;
    TDBEdit* Edit1;

    void SpeedButton2Click() override;
};

}  // namespace zelva
