#pragma once

#include <QString>

#include "frame/reports/U_Relatorio_Default.h"
#include "platform/database/Query.h"

namespace zelva {

// One purchase note on paper: its number, the company it came into and the
// one its goods go to, its dates and totals, and its materials with their
// warehouse, quantity, total and the material's average cost today. The
// header is the browser's current note.
class TF_Relatorio_Nota_Entrada_Unica : public TF_Relatorio_Default {
    Q_OBJECT
public:
    explicit TF_Relatorio_Nota_Entrada_Unica(TQuery& nota, QObject* owner = nullptr);

    TQuery Q_Item_Entrada;
    TQRBand& QRBandNota;
    TQRBand& QRBandItens;
    TQRLabel& TxNumero;
    TQRLabel& TxEmpresaOrigem;
    TQRLabel& TxEmpresaDestino;
    TQRLabel& TxEntrada;
    TQRLabel& TxEmissao;
    TQRLabel& TxTotalItens;
    TQRLabel& TxTotalNota;

    // The destination company as typed (stored only when it changes).
    void SetEmpresaDestino(const QString& Value);

    void F_Relatorio_Nota_Entrada_UnicaBeforePrint(TQuickRep& Sender, bool& PrintReport);
    void QRBand2BeforePrint(TQRBand& Sender, bool& PrintBand);

private:
    TQuery& m_nota;
    QString FEmpresaDestinoID;
};

}  // namespace zelva
