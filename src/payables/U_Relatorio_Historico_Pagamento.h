#pragma once

#include "frame/reports/U_Relatorio_Default.h"

namespace zelva {

class TQuery;

// The payment history of a payable title on paper: the title in the
// header, one line per settlement or reversal, and the totals the editor
// shows (original, updated, settled per currency, open). It reads the
// editor's queries as they are: the title row, the history and the totals.
class TF_Relatorio_Historico_Pagamento : public TF_Relatorio_Default {
    Q_OBJECT
public:
    TF_Relatorio_Historico_Pagamento(TQuery& titulo, TQuery& baixa, TQuery& resumo, QObject* owner = nullptr);

    TQRBand& QRBandTitulo;
    TQRBand& QRBandDetalhe;
    TQRBand& QRBandResumo;
    TQRLabel& LbLiquidadoNacional;
    TQRDBText& ValorLiquidadoNacional;
    TQRLabel& LbLiquidadoEstrangeiro;
    TQRDBText& ValorLiquidadoEstrangeiro;
    TQRLabel& LbLiquidadoEstrangeiro2;
    TQRDBText& ValorLiquidadoEstrangeiro2;
    TQRLabel& LbEmAberto;
    TQRDBText& ValorEmAberto;

    // The settled totals the editor's footer shows, with its captions: a
    // total not shown there leaves the report and the lines below it move
    // up into its place.
    void MostraLiquidados(bool nacional, const QString& captionNacional, bool estrangeiro, const QString& captionEstrangeiro,
                          bool estrangeiro2, const QString& captionEstrangeiro2);
};

}  // namespace zelva
