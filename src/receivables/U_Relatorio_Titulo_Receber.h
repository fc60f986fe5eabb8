#pragma once

#include "frame/reports/C_Relatorio_Listagem_Titulos.h"

namespace zelva {

class TQuery;

// The A4 listing of the receivable-title list (its ppRelatorio): three state
// marks, three totals, and in the footer the month-first emission time and
// the page of the pages.
class TF_Relatorio_Titulo_Receber : public C_Relatorio_Listagem_Titulos {
    Q_OBJECT
public:
    explicit TF_Relatorio_Titulo_Receber(TQuery& titulos, QObject* owner = nullptr);

    // The state marks: the box prints always, the cross when checked.
    TQRLabel& MarcaAbertos;
    TQRLabel& MarcaLiquidados;
    TQRLabel& MarcaVencidos;
    TQRLabel& TotalOriginal;
    TQRLabel& TotalRecebido;
    TQRLabel& TotalAtualizado;
    TQRLabel& LbEmissao;

    // The list's three state boxes, in their order.
    void MarcaFiltros(bool abertos, bool liquidados, bool vencidos);

private:
    void ppRelatorioBeforePrint() override;
};

}  // namespace zelva
