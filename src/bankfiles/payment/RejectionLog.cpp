#include "bankfiles/payment/RejectionLog.h"

#include "platform/database/Query.h"

namespace zelva {

void GravaLogRemessa(const QString& mensagem, double sequencialTituloPagar, double codigoFornecedor,
                     const QString& documento)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("Begin "));
    q.SQL.Add(QStringLiteral("  INSERT INTO ZELVA_FIN.LOG_REMESSA_PAGFOR (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, OBSERVACAO, "));
    q.SQL.Add(QStringLiteral("                                          DOCUMENTO) "));
    q.SQL.Add(QStringLiteral("  VALUES (:SEQUENCIAL, :CODIGO, :MENSAGEM, :DOCUMENTO); "));
    q.SQL.Add(QStringLiteral(" COMMIT; "));
    q.SQL.Add(QStringLiteral("End; "));
    q.ParamByName(QStringLiteral("sequencial")).SetAsFloat(sequencialTituloPagar);
    q.ParamByName(QStringLiteral("codigo")).SetAsFloat(codigoFornecedor);
    q.ParamByName(QStringLiteral("mensagem")).SetAsString(mensagem);
    q.ParamByName(QStringLiteral("documento")).SetAsString(documento);
    q.ExecSQL();
}

}  // namespace zelva
