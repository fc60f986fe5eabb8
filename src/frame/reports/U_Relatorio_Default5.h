#pragma once

#include "frame/reports/ReportFrame.h"
#include "platform/report/Report.h"

namespace zelva {

// The frame of the printouts of the newer screens: the same page header and
// footer as TF_Relatorio_Default, with a frame around the footer; the logo
// is loaded before the report and before each page header.
class TF_Relatorio_Default5 : public TQuickRep {
    Q_OBJECT
public:
    explicit TF_Relatorio_Default5(QObject* owner = nullptr);

    TQRBand& QRBand2;  // page header
    TQRImage& QRImage1;
    TQRLabel& QRLabel1;  // the title
    TQRShape& QRShape2;
    TQRBand& QRBand4;  // page footer
    TQRShape& ShapeRodape;
    TQRShape& QRShape1;
    TQRLabel& QRLabel4;
    TQRLabel& QRLabel5;
    TQRSysData& QRSysData1;
    TQRLabel& QRLabel6;
    TQRSysData& QRSysData2;

    void QuickRepBeforePrint(TQuickRep& Sender, bool& PrintReport);
    void QRBand2BeforePrint(TQRBand& Sender, bool& PrintBand);
    void CarregaLogotipo();

    [[nodiscard]] RodapeRelatorio Rodape() { return {&QRLabel5, &QRSysData1, &QRLabel6, &QRSysData2}; }
};

}  // namespace zelva
