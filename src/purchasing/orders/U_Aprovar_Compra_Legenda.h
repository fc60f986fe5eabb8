#pragma once

#include "frame/forms/C_Form.h"

class QGroupBox;
class QLabel;

namespace zelva {

// What the colours of the approval screen's lists tell.
class TF_Aprovar_Compra_Legenda : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Aprovar_Compra_Legenda(QWidget* parent = nullptr);

    QGroupBox* GroupBox1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QGroupBox* GroupBox2;
    QLabel* Label5;
    QLabel* Label6;
};

}  // namespace zelva
