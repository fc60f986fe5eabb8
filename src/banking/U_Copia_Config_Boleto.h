#pragma once

#include "frame/forms/C_Filter.h"
#include "platform/database/Query.h"

class QLabel;
class QLineEdit;
class QToolButton;

namespace zelva {

// Copies one bar-code type of a bank, with its field rows, to another bank
// (or to the same one, as a second type), in one transaction of its own.
class TF_Copia_Config_Boleto : public TFilter {
    Q_OBJECT
public:
    explicit TF_Copia_Config_Boleto(QWidget* parent = nullptr);

    double codigoBancoOrigem = 0;
    double idTipoCodBarOrigem = 0;
    QLabel* L_BancoOrigem;
    QLabel* L_TipoCodBarOrigem;
    QLineEdit* edtBanco;
    QToolButton* b_banco;
    QLabel* Label36;
    TQuery Q_ExecCopia;

    void b_bancoClick();
    void edtBancoExit();
    void B_OKClick() override;
};

}  // namespace zelva
