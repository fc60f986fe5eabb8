#pragma once

#include <QStringList>

#include "platform/report/PreparedReport.h"
#include "platform/report/Report.h"

namespace zelva {
class TQuery;
}

// The pallet voucher of an outgoing note: the pallets its order left with
// (the order's pallet-control rows), in four copies, two for the customer
// and two for the carrier, each signed on delivery.
namespace zelva::edoc {

// The pallet rows of a note (parameter ID_NOTA_FISCAL): the note, its
// customer and carrier, each pallet type with its quantity.
extern const char* const kSqlValePallet;

class TValePallet : public TQuickRep {
    Q_OBJECT
public:
    explicit TValePallet(TQuery& Q_ValePallet, QObject* owner = nullptr);

    // "1º Via: Cliente", "2º Via: Cliente", "1º Via: Transportadora",
    // "2º Via: Transportadora".
    static const QStringList kVias;

    TQRBand& ppTitleBand;
    TQRBand& ppColumnHeaderBand;
    TQRBand& ppDetailBand;
    TQRBand& ppSummaryBand;
    TQRImage& ppImage9;
    TQRLabel& ppLabelVia;

    void ValePalletBeforePrint(TQuickRep& sender, bool& PrintReport);
    // Every copy, one after the other, each with its caption.
    [[nodiscard]] PreparedReport PrepareVias();
};

// The voucher of the note in the viewer when its order has pallets; whether
// it had any.
bool VisualizaValePallet(TQuery& Q_ValePallet, double idNotaFiscal);

}  // namespace zelva::edoc
