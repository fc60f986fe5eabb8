#pragma once

#include <QString>

#include "frame/reports/U_Relatorio_Default.h"

namespace zelva {

class TQuery;

// The A4 listing of the payable-title list (its ppRelatorio): the filter
// marks and the company the list was searched with, one line per title of
// the list's query as it stands, a "Total" line of the four values and the
// footer with the user. It reads the list's query without moving it for the
// totals; printing walks it, so the list disables its controls around it.
class TF_Relatorio_Titulo_Pagar : public TF_Relatorio_Default {
    Q_OBJECT
public:
    explicit TF_Relatorio_Titulo_Pagar(TQuery& titulos, QObject* owner = nullptr);

    TQRBand& QRBandCabecalho;
    TQRBand& QRBandDetalhe;
    TQRBand& QRBandTotal;
    // The filter marks: the box prints always, the cross when checked.
    TQRLabel& MarcaAbertos;
    TQRLabel& MarcaLiquidados;
    TQRLabel& MarcaVencidos;
    TQRLabel& MarcaPagFor;
    TQRLabel& TxEmpresa;
    TQRLabel& TotalOriginal;
    TQRLabel& TotalAberto;
    TQRLabel& TotalAtualizado;
    TQRLabel& TotalPago;
    TQRLabel& LbUsuario;

    // The list's four check boxes, in their order.
    void MarcaFiltros(bool abertos, bool liquidados, bool vencidos, bool pagFor);
    void Empresa(const QString& empresa);

private:
    TQuery& m_titulos;
    void ppRelatorioBeforePrint();
};

}  // namespace zelva
