#pragma once

#include <QStringList>

#include "frame/forms/C_Form5.h"

class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace zelva {

// The boleto engine at work for a person: the values read off a bank's
// boleto go in, the bank, the nosso número with its check digit, the bar
// code and the digitable line the engine computes come out, to be compared
// digit by digit with the bank's own.
class TF_DemonstracaoBoleto : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_DemonstracaoBoleto(QWidget* parent = nullptr);

    QLineEdit* E_Banco;       // "001"
    QLineEdit* E_Vencimento;  // dd/mm/aaaa
    QLineEdit* E_Valor;       // 1234,56
    QLineEdit* E_NossoNumero;
    QLineEdit* E_Agencia;
    QLineEdit* E_Conta;
    QLineEdit* E_Carteira;
    QLineEdit* E_Convenio;
    QToolButton* B_Calcula;   // on the base form's tool bar
    QToolButton* B_Visualiza;
    QPlainTextEdit* M_Resultado;

    // The engine's lines into M_Resultado. A value that does not read, or
    // that the bank refuses, travels on with its reason and leaves the
    // result empty.
    void B_CalculaClick();
    // The printed boleto of those values, the demo company's to a demo
    // customer, in the report viewer; its lines go to M_Resultado as well.
    void B_VisualizaClick();

private:
    [[nodiscard]] QStringList campos() const;
};

}  // namespace zelva
