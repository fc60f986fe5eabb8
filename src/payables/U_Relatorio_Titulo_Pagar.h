#pragma once

#include "frame/reports/C_Relatorio_Listagem_Titulos.h"

namespace zelva {

class TQuery;

// The A4 listing of the payable-title list (its ppRelatorio): four filter
// marks, the last for the PagFor box, and four totals.
class TF_Relatorio_Titulo_Pagar : public C_Relatorio_Listagem_Titulos {
    Q_OBJECT
public:
    explicit TF_Relatorio_Titulo_Pagar(TQuery& titulos, QObject* owner = nullptr);

    // The filter marks: the box prints always, the cross when checked.
    TQRLabel& MarcaAbertos;
    TQRLabel& MarcaLiquidados;
    TQRLabel& MarcaVencidos;
    TQRLabel& MarcaPagFor;
    TQRLabel& TotalOriginal;
    TQRLabel& TotalAberto;
    TQRLabel& TotalAtualizado;
    TQRLabel& TotalPago;

    // The list's four check boxes, in their order.
    void MarcaFiltros(bool abertos, bool liquidados, bool vencidos, bool pagFor);
};

}  // namespace zelva
