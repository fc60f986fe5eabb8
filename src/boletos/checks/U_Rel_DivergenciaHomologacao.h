#pragma once

#include "frame/reports/U_Relatorio_Default.h"
#include "platform/database/Query.h"
#include "platform/report/ReportPages.h"

namespace zelva::boletos {

// The settings of a homologated account that changed since the bank
// approved its boletos, as the user's last homologation check found them:
// each field's label with its homologated and its current value.
class TF_Rel_DivergenciaHomologacao : public TF_Relatorio_Default {
    Q_OBJECT
public:
    explicit TF_Rel_DivergenciaHomologacao(QObject* owner = nullptr);

    TQuery Q_DivergenciaHomologacaoBoleto;
    TQRBand& QRBand_Cabecalho;
    TQRBand& QRBand_Detalhe;
    TQRLabel& QRLabel_Usuario;

    // The report in the viewer; the query is closed afterwards, also when
    // the viewer fails.
    void Pr_ImprimeDivergenciaHomologacao();
    // The pages, for the viewer or a file.
    [[nodiscard]] PreparedReport PreparaDivergencias();
};

}  // namespace zelva::boletos
