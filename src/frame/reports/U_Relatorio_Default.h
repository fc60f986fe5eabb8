#pragma once

#include "frame/reports/ReportFrame.h"
#include "platform/report/Report.h"

namespace zelva {

// The common frame of the printouts (TRelatorioPadrao), a line over the
// footer. Report pages of the other areas derive from it and add their own
// bands.
class TF_Relatorio_Default : public TRelatorioPadrao {
    Q_OBJECT
public:
    explicit TF_Relatorio_Default(QObject* owner = nullptr);

    TQRShape& QRShape1;  // under the title
    TQRShape& QRShape2;  // over the footer

    void F_Relatorio_DefaultBeforePrint(TQuickRep& Sender, bool& PrintReport);
};

}  // namespace zelva
