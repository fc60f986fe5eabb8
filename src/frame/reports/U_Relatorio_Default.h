#pragma once

#include "frame/reports/ReportFrame.h"
#include "platform/report/Report.h"

namespace zelva {

// The common frame of the printouts, A4 portrait: a page header with the
// company logo, the title and a line, and a page footer with the system
// line, the emission time and the page number. Report pages of the other
// areas derive from it and add their own bands.
class TF_Relatorio_Default : public TQuickRep {
    Q_OBJECT
public:
    explicit TF_Relatorio_Default(QObject* owner = nullptr);

    TQRBand& QRBand2;  // page header
    TQRImage& QRImage1;
    TQRLabel& QRLabel1;  // the title
    TQRShape& QRShape1;
    TQRBand& QRBand4;  // page footer
    TQRShape& QRShape2;
    TQRLabel& QRLabel4;
    TQRLabel& QRLabel5;
    TQRSysData& QRSysData1;
    TQRLabel& QRLabel6;
    TQRSysData& QRSysData2;

    void F_Relatorio_DefaultBeforePrint(TQuickRep& Sender, bool& PrintReport);
    void CarregaLogotipo();

    [[nodiscard]] RodapeRelatorio Rodape() { return {&QRLabel5, &QRSysData1, &QRLabel6, &QRSysData2}; }
};

}  // namespace zelva
