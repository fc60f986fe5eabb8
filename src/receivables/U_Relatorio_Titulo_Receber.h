#pragma once

#include <QString>

#include "frame/reports/U_Relatorio_Default.h"

namespace zelva {

class TQuery;

// The A4 listing of the receivable-title list (its ppRelatorio): the state
// marks and the company the list was searched with, one line per title of
// the list's query as it stands, a "Total" line of the three values and the
// footer with the emission time, the page of the pages and the user. It
// sums the list's query without moving it; printing walks it, so the list
// disables its controls around it.
class TF_Relatorio_Titulo_Receber : public TF_Relatorio_Default {
    Q_OBJECT
public:
    explicit TF_Relatorio_Titulo_Receber(TQuery& titulos, QObject* owner = nullptr);

    TQRBand& QRBandCabecalho;
    TQRBand& QRBandDetalhe;
    TQRBand& QRBandTotal;
    // The state marks: the box prints always, the cross when checked.
    TQRLabel& MarcaAbertos;
    TQRLabel& MarcaLiquidados;
    TQRLabel& MarcaVencidos;
    TQRLabel& TxEmpresa;
    TQRLabel& TotalOriginal;
    TQRLabel& TotalRecebido;
    TQRLabel& TotalAtualizado;
    TQRLabel& LbEmissao;
    TQRLabel& LbUsuario;

    // The list's three state boxes, in their order.
    void MarcaFiltros(bool abertos, bool liquidados, bool vencidos);
    // The company combo's text: "(01) name" or "<Todas>".
    void Empresa(const QString& empresa);

private:
    TQuery& m_titulos;
    void ppRelatorioBeforePrint();
};

}  // namespace zelva
