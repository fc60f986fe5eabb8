#pragma once

#include <vector>

#include <QString>

#include "frame/reports/U_Relatorio_Default.h"
#include "platform/core/Currency.h"
#include "platform/database/Query.h"

namespace zelva {

// The list of the cheques of a print batch ("Relação Cheques Emitidos"):
// the titles each cheque pays, grouped by supplier with their totals.
class TF_Rel_Cheque_Emitido : public TF_Relatorio_Default {
    Q_OBJECT
public:
    explicit TF_Rel_Cheque_Emitido(QObject* owner = nullptr);
    ~TF_Rel_Cheque_Emitido() override;

    TQuery Q_Relatorio;
    TQRBand& QRBand3;  // bank and column heads
    TQRLabel& QRLabel_Banco;
    TQRGroup& QRGroup1;
    TQRBand& QRBand5;   // detail
    TQRBand& QRBand6;   // group footer
    TQRBand& QRBand7;   // summary
    TQRLabel& QRLabel_TotalGrupo;
    TQRLabel& QRLabel_Total;

    // Lists the movements given under key kChaveRelacao of ZELVA.CLAUSULA_IN
    // (emptied when the report goes) and reads them, headed by the bank.
    void AbreLote(const std::vector<int>& movimentos, const QString& nomeBanco);

    static constexpr int kChaveRelacao = 8;

private:
    Currency m_grupo;
    Currency m_total;
};

}  // namespace zelva
