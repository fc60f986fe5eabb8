#pragma once

#include "platform/database/Query.h"
#include "platform/report/Report.h"

// The manager's own check report of the CT-e the authority has not
// authorised: the CT-e listed in ZELVA.CLAUSULA_IN under key 5, or, for the
// manual CT-e, under key 25; each with its parties, route, values and the
// documents it carries, its carrier and the components of its service.
// The pages are numbered by the screen's counter, which the preview resets.
namespace zelva::edoc {

class TRelatorioConferenciaCTe : public TQuickRep {
    Q_OBJECT
public:
    TRelatorioConferenciaCTe(bool manual, int& pagina, QObject* owner = nullptr);

    TQuery Q_DacteConferencia;
    // Of the CT-e being printed.
    TQuery Q_ServicoDacte;
    TQuery Q_DacteTransportador;
    TQRBand& ppHeaderBand1;
    TQRGroup& ppGroupHeaderBand4;
    // The carrier block, once per CT-e.
    TQRGroup& ppDetailBand4;
    TQRBand& ppDetailBand6;
    TQRBand& ppGroupFooterBand4;
    TQRImage& ppImageDacte;
    TQRLabel& ppLabelPagina;
    TQRDBText& ppDBChave;
    TQRDBText& ppDBDescricao;
    TQRDBText& ppDBCPF;
    TQRMemo& ppMemoComponente;
    TQRMemo& ppMemoValorComponente;

    void Q_DacteConferenciaAfterOpen(TQuery& q);
    void ppHeaderBand1BeforePrint(TQRBand& sender, bool& PrintBand);
    void ppDetailBand4BeforePrint(TQRBand& sender, bool& PrintBand);
    void ppDetailBand6BeforePrint(TQRBand& sender, bool& PrintBand);
    void ppGroupFooterBand4BeforePrint(TQRBand& sender, bool& PrintBand);

private:
    int& m_pagina;
};

}  // namespace zelva::edoc
