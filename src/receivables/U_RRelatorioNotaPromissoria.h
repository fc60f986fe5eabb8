#pragma once

#include "frame/reports/U_Relatorio_Default.h"
#include "platform/database/Query.h"
#include "platform/validators/Extenso.h"

namespace zelva {

// The promissory notes of receivable titles, one per title listed under
// key 0 of ZELVA.CLAUSULA_IN, on paper of 210,1 by 137,6 mm: due date,
// number and value, the company as payee, the due date and the amount in
// words filled with asterisks, the place of payment, the customer as
// issuer; under each note, the titles whose receipts the note stands for.
// The caller lists the keys, reopens Q_Relatorio and shows the preview.
class TF_RRelatorioNotaPromissoria : public TF_Relatorio_Default {
    Q_OBJECT
public:
    explicit TF_RRelatorioNotaPromissoria(QObject* owner = nullptr);
    ~TF_RRelatorioNotaPromissoria() override;

    TQuery Q_Relatorio;
    TQuery Q_Titulos;
    TExtenso Extenso1;  // reais and centavos
    TExtenso Extenso2;  // plain numbers: the day and the year

    TQRBand& DetailBand1;
    TQRLabel& QRLabel_Data1;  // the due date in words, first line
    TQRLabel& QRLabel_Data2;
    TQRLabel& QRLabel_Valor1;  // the amount in words, first line
    TQRLabel& QRLabel_Valor2;
    // The list under the note: the caption on its first row, one line per
    // title in each column, and the line that closes it.
    TQRLabel& QRLabel_Referente;
    TQRMemo& QRMemo_Numero;
    TQRMemo& QRMemo_Valor;
    TQRMemo& QRMemo_Liquidado;
    TQRShape& QRShape_Rodape;

    void DetailBand1BeforePrint(TQRBand& Sender, bool& PrintBand);

    // Lists the titles under key 0 and reads them.
    void AbreTitulos(const std::vector<double>& titulos);

private:
    void listaTitulos();
};

}  // namespace zelva
