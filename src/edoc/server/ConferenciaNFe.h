#pragma once

#include <QStringList>

#include "platform/database/Query.h"
#include "platform/report/Report.h"

// The manager's own conference report of the NF-e the authority has not
// authorised (or cancelled ones, with the stripe): the notes listed in
// ZELVA.CLAUSULA_IN under key 5, each with its sender, addressee, carrier,
// totals and items, and the three captions that say what the paper is
// ("Documento para Conferência", "Documento Cancelado").
namespace zelva::edoc {

class TRelatorioConferencia : public TQuickRep {
    Q_OBJECT
public:
    explicit TRelatorioConferencia(const QStringList& legendas, QObject* owner = nullptr);

    TQuery Q_DanfeConferencia;
    TQRBand& ppTitleBand;
    TQRGroup& ppGroupHeaderBand2;
    TQRBand& ppDetailBand2;
    TQRImage& ppImageLogo;

    void RelatorioBeforePrint(TQuickRep& sender, bool& PrintReport);
};

}  // namespace zelva::edoc
