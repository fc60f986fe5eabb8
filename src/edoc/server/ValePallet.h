#pragma once

#include "platform/report/Report.h"

namespace zelva {
class TQuery;
}

// The pallet voucher the manager shows after a lot: the notes of the lot
// that travel on pallets, with the company's logo.
namespace zelva::edoc {

// The company's logo into a report's image, once per report object: a
// visible image whose Tag is still 0 takes it and keeps Tag 1. A logo that
// cannot be read leaves the image empty; the report prints on.
void carregarLogotipoRelatorio(TQRImage& imagem);

class TValePallet : public TQuickRep {
    Q_OBJECT
public:
    explicit TValePallet(TQuery& Q_ValePallet, QObject* owner = nullptr);

    TQRBand& ppTitleBand;
    TQRBand& ppDetailBand;
    TQRImage& ppImage9;

    void ValePalletBeforePrint(TQuickRep& sender, bool& PrintReport);
};

}  // namespace zelva::edoc
