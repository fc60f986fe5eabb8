/*
 * Tells whether a coupon's cash was already closed and writes the coupon as cancelled, each in one
 * statement. The writer does not make the check itself, so a caller has to ask first.
 */
#include "edoc/server/CancelamentoCupom.h"

#include "platform/core/Errors.h"
#include "platform/database/Query.h"

namespace zelva::edoc {

bool fechamentoCaixaRealizado(const QString& base, double idCupom)
{
    TQuery q(base);
    // COUNT gives one row even when nothing matches, so the first field can be read without
    // testing for an empty result; an unknown coupon counts 0 and gives false. The >= makes a
    // closing in the very second of the creation count.
    q.SQL.Add(
        QStringLiteral("SELECT COUNT(*) FROM ZELVA_PDV.FECHAMENTO F, ZELVA_PDV.CUPOM C"
                       " WHERE C.ID_CUPOM = :ID_CUPOM AND F.SEQUENCIAL_PDV = C.SEQUENCIAL_PDV"
                       "   AND F.DATA_FECHAMENTO >= C.CRIACAO_DATA"));
    q.ParamByName(QStringLiteral("ID_CUPOM")).SetAsFloat(idCupom);
    q.Open();
    return q.Fields(0).AsInteger() > 0;
}

void setarCupomCancelado(const QString& base, double idCupom, const QString& dataCancelamento,
                         const QString& justificativa, const QString& usuario)
{
    try {
        TQuery q(base);
        // Both updates go as one block, so if the second fails Oracle undoes the first with it.
        q.SQL.Add(QStringLiteral("BEGIN"));
        q.SQL.Add(
            QStringLiteral("  UPDATE ZELVA_PDV.CUPOM SET SITUACAO = 'C',"
                           "         CANCELAMENTO_DATA = TO_DATE(:DATA, 'DD/MM/YYYY HH24:MI:ss'),"
                           "         CANCELAMENTO_MOTIVO = :MOTIVO, CANCELAMENTO_USER = :USUARIO,"
                           "         SITUACAO_WS_OFFLINE = 'P'"
                           "   WHERE ID_CUPOM = :ID_CUPOM;"));
        // The EXISTS is not tied to the coupon: one active form with code 05 is enough for all of
        // its receipts to be marked unsent.
        q.SQL.Add(
            QStringLiteral("  UPDATE ZELVA_PDV.CUPOM_RECEBIMENTO SET RECEBIMENTO_ENVIADO = 0"
                           "   WHERE ID_CUPOM = :ID_CUPOM"
                           "     AND EXISTS (SELECT 1 FROM ZELVA_PDV.FORMA_PAGAMENTO F"
                           "                  WHERE F.ATIVO = 1 AND F.CODIGO_SEFAZ = '05');"));
        q.SQL.Add(QStringLiteral("END;"));
        q.ParamByName(QStringLiteral("DATA")).SetAsString(dataCancelamento);
        q.ParamByName(QStringLiteral("MOTIVO")).SetAsString(justificativa);
        q.ParamByName(QStringLiteral("USUARIO")).SetAsString(usuario);
        q.ParamByName(QStringLiteral("ID_CUPOM")).SetAsFloat(idCupom);
        q.ExecSQL();
    } catch (const EAbort&) {
        // Passed on untouched: wrapped like the others, an abort would turn into an ordinary
        // error.
        throw;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Problemas ao setar a situação do cupom para Cancelado!\r")
                        + QString::fromUtf8(e.what()));
    }
}

}  // namespace zelva::edoc
