#pragma once

#include <QString>

#include "frame/reports/U_Relatorio_Default.h"
#include "platform/database/Query.h"

class QWidget;

namespace zelva {

// The items a payment-file run refused: one line per row of the rejection
// log, with the title's number and the supplier's name where the row has
// them. The run fills the three header labels with the batch it refused.
class TF_Relatorio_Log_Remessa_Pagfor : public TF_Relatorio_Default {
    Q_OBJECT
public:
    explicit TF_Relatorio_Log_Remessa_Pagfor(QObject* owner = nullptr);

    TQuery Q_Relatorio;

    TQRBand& QRBand3;  // column header
    TQRLabel& QRLabel2;  // "Empresa: ..."
    TQRLabel& QRLabel3;  // "Data Pagamento: ..."
    TQRLabel& QRLabel11;  // "Número Pagamento: ..."
    TQRLabel& QRLabel7;
    TQRLabel& QRLabel8;
    TQRLabel& QRLabel9;
    TQRLabel& QRLabel10;
    TQRShape& QRShape3;
    TQRBand& QRBand5;  // detail
    TQRDBText& QRDBText1;
    TQRDBText& QRDBText2;
    TQRDBText& QRDBText3;
    TQRDBText& QRDBText4;
    TQRDBText& QRDBText5;

    // Heads the report with the refused batch, the texts as the batch query
    // gives them, and reads the log anew.
    void AbreLote(const QString& razaoSocialEmpresa, const QString& dataPagamento, const QString& sequencialPagamento);
    // The same from the current row of the batch query (RAZAO_SOCIAL_EMPRESA,
    // DATA_PAGAMENTO and SEQUENCIAL_PAGAMENTO).
    void AbreLote(TQuery& Q_Pagamento);
};

// Shows the rejection report of a refused batch in the report viewer, the
// owner being the sending form. The texts are the batch's company name,
// payment date and key as the batch query gives them as text. The report
// is freed after the viewer closes, also when it fails; the failure
// travels on.
void MostraRelatorioLogRemessa(QWidget* owner, const QString& razaoSocialEmpresa, const QString& dataPagamento,
                               const QString& sequencialPagamento);
// The same, read from the current row of the batch query.
void MostraRelatorioLogRemessa(QWidget* owner, TQuery& Q_Pagamento);

}  // namespace zelva
