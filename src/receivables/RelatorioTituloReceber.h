#pragma once

#include <QString>

#include "platform/database/Query.h"
#include "platform/report/Report.h"

namespace zelva {

// The sheet of one receivable title ("Título a Receber Manual"), letter
// paper: the title's companies, parties, account, dates, amounts, creation
// and note, as an approval request stores it. Its query
// Q_RelatorioTituloReceber takes :CHAVE and :HOJE (the day of the updated
// value) and gives ARQUIVO, the name the stored file takes
// ("TR" + key + "_ddmmyyyy_hh24miss" of the server's clock).
class TR_TituloReceberManual : public TQuickRep {
    Q_OBJECT
public:
    explicit TR_TituloReceberManual(QObject* owner = nullptr);

    TQuery Q_RelatorioTituloReceber;
    TQRImage* ppImage1;
    TQRLabel* ppLabelEmissao;
    TQRLabel* ppLabelUsuario;

    // Reopens the query for the title; true when it has a row.
    bool AbreTitulo(double Chave, TDateTime Data);
};

}  // namespace zelva
