#pragma once

#include "platform/report/Report.h"

namespace zelva {
class TQuery;
}

// The receipt stubs still owed: the outgoing notes of the manager's loading
// lists (key 14) whose signed stub has not come back and is older than the
// company allows (its CANHOTO_PENDENTE_DIAS; a company without the setting
// follows no stubs), by loading list.
namespace zelva::edoc {

extern const char* const kSqlCanhotosPendentes;

class TRelatorioCanhotosPendentes : public TQuickRep {
public:
    explicit TRelatorioCanhotosPendentes(TQuery& Q_Relatorio, QObject* owner = nullptr);

    TQRBand& ppTitleBand;
    TQRGroup& ppGroupHeaderBand;
    TQRBand& ppDetailBand;
    TQRBand& ppFooterBand;
    TQRImage& ppImage3;

    // The company's logo into ppImage3 the first time the report prints.
    void ppRelatorioBeforePrint(TQuickRep& sender, bool& PrintReport);
};

// The report in the viewer when a stub is owed; whether one was.
bool VisualizaCanhotosPendentes();

}  // namespace zelva::edoc
