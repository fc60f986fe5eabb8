#pragma once

#include "frame/reports/ReportFrame.h"
#include "platform/report/Report.h"

namespace zelva {

// The frame of the printouts of the newer screens: the same page header and
// footer as TF_Relatorio_Default, with a frame around the footer; the logo
// is loaded before the report and before each page header.
class TF_Relatorio_Default5 : public TRelatorioPadrao {
    Q_OBJECT
public:
    explicit TF_Relatorio_Default5(QObject* owner = nullptr);

    TQRShape& QRShape2;     // under the title
    TQRShape& ShapeRodape;  // behind the footer texts
    TQRShape& QRShape1;     // over the footer

    void QuickRepBeforePrint(TQuickRep& Sender, bool& PrintReport);
    void QRBand2BeforePrint(TQRBand& Sender, bool& PrintBand);
};

}  // namespace zelva
