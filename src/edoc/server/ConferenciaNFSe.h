#pragma once

#include "platform/database/Query.h"
#include "platform/report/Report.h"

// The manager's own check report of the service notes the city has not
// authorised: the notes listed in ZELVA.CLAUSULA_IN under key 5, each with
// its provider, taker, bill and services.
namespace zelva::edoc {

class TRelatorioConferenciaNFSe : public TQuickRep {
    Q_OBJECT
public:
    explicit TRelatorioConferenciaNFSe(QObject* owner = nullptr);

    TQuery Q_DanfeConferenciaNFSe;
    TQRBand& ppTitleBand5;
    TQRGroup& ppGroupHeaderBand9;
    TQRBand& ppDetailBand19;
    TQRImage& ppImage5;
};

}  // namespace zelva::edoc
