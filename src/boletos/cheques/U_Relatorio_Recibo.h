#pragma once

#include <vector>

#include "frame/forms/C_Print_Form.h"

class QLabel;

namespace zelva {

// The print dialog of the cheque receipts ("Impressão de Recibos"): preview
// or print the receipts of the cheques selected on the cheque form.
class TF_Relatorio_Recibo : public TF_Print_Form {
    Q_OBJECT
public:
    TF_Relatorio_Recibo(std::vector<int> movimentos, int conta, QWidget* parent = nullptr);

    // The first receipt as it prints, and how many the cheques give.
    QLabel* ImagemRecibo;
    QLabel* LbRecibos;

    void FormShow() override;
    void B_VisualizaClick(QObject* Sender) override;
    void B_ImprimeClick(QObject* Sender) override;

private:
    // Printing asks for the printer first; cancelled, nothing is printed.
    void executa(bool visualiza);

    std::vector<int> m_movimentos;
    int m_conta;
};

}  // namespace zelva
