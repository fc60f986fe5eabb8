#pragma once

#include "platform/report/Report.h"

namespace zelva {
class TQuery;
}

// The return voucher: the credit a customer keeps for goods sent back on
// an occurrence report settled as credit ("C") and not used yet, printed
// from the return's entry note.
namespace zelva::edoc {

// The vouchers of a note (parameter ID_NOTAFISCAL, the entry note's NF-e).
extern const char* const kSqlVoucher;

class TVoucherDevolucao : public TQuickRep {
public:
    explicit TVoucherDevolucao(TQuery& QVoucher, QObject* owner = nullptr);

    TQRBand& ppTitleBand;
    TQRBand& ppDetailBand;
    TQRImage& ppImage7;

    void ppVoucherBeforePrint(TQuickRep& sender, bool& PrintReport);
};

// The note's vouchers in the viewer when it has any; whether it had.
bool VisualizaVoucher(double idNotaFiscal);

}  // namespace zelva::edoc
