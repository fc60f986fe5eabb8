/*
 * Runs one query and one update over the point-of-sale export tables. Both reach a customer's
 * deliveries by the same path: the base table's row, the export row with the customer's key, then
 * its deliveries. Both build that key with chave, so they agree on which rows belong to the
 * customer, and neither keeps any state between calls.
 */
#include "entities/customer/ExportacaoPDVCliente.h"

#include "frame/DatabaseRoutines.h"
#include "platform/database/Query.h"

namespace zelva {

namespace {

// The key is kept as text: the customer's code without decimals.
QString chave(const QVariant& codigoCliente) { return QString::number(codigoCliente.toLongLong()); }

}  // namespace

bool ClienteIntegradoPDV(const QVariant& codigoCliente)
{
    // Only existence matters: ROWNUM = 1 ends the search at the first match, and a null result
    // means that no row matched.
    return !PegaValorConsulta(QStringLiteral("SELECT /*PRG#4358*/ 1"
                                             "  FROM ZELVA_PDV.TABELA_EXPORTAR_PONTO_VENDA TEPV, ZELVA_PDV.TABELA_EXPORTAR TE,"
                                             "       ZELVA_PDV.TABELA_BASE TB"
                                             " WHERE TEPV.ID_TABELA_EXPORTAR = TE.ID_TABELA_EXPORTAR"
                                             "   AND TE.ID_TABELA_BASE = TB.ID_TABELA_BASE"
                                             "   AND TB.TABLE_OWNER_MORVENIX = 'ZELVA_FIN'"
                                             "   AND TB.TABLE_NAME_MORVENIX = 'CLIENTE'"
                                             "   AND TE.CHAVE = :CHAVE"
                                             "   AND TEPV.SITUACAO_INTEGRACAO = 'I'"
                                             "   AND TEPV.DATA_CANCELAMENTO IS NULL"
                                             "   AND ROWNUM = 1"),
                                {{QStringLiteral("CHAVE"), chave(codigoCliente)}})
                .isNull();
}

// The update does not look at SITUACAO_INTEGRACAO, so uncancelled deliveries marked 'I' are
// cancelled too. Ask ClienteIntegradoPDV before this call: afterwards those rows have a
// cancellation date and no longer count for it.
void CancelaEntregasPendentesPDV(const QVariant& codigoCliente)
{
    TQuery cancela(QStringLiteral("Data_Base"));
    cancela.SQL.Add(QStringLiteral("UPDATE /*PRG#4358*/ ZELVA_PDV.TABELA_EXPORTAR_PONTO_VENDA"));
    cancela.SQL.Add(QStringLiteral("   SET DATA_CANCELAMENTO = SYSDATE, USUARIO_CANCELAMENTO = USER"));
    cancela.SQL.Add(QStringLiteral(" WHERE DATA_CANCELAMENTO IS NULL"));
    cancela.SQL.Add(QStringLiteral("   AND USUARIO_CANCELAMENTO IS NULL"));
    cancela.SQL.Add(QStringLiteral("   AND ID_TABELA_EXPORTAR IN (SELECT TE.ID_TABELA_EXPORTAR"));
    cancela.SQL.Add(QStringLiteral("                                FROM ZELVA_PDV.TABELA_EXPORTAR TE, ZELVA_PDV.TABELA_BASE TB"));
    cancela.SQL.Add(QStringLiteral("                               WHERE TE.ID_TABELA_BASE = TB.ID_TABELA_BASE"));
    cancela.SQL.Add(QStringLiteral("                                 AND TB.TABLE_OWNER_MORVENIX = 'ZELVA_FIN'"));
    cancela.SQL.Add(QStringLiteral("                                 AND TB.TABLE_NAME_MORVENIX = 'CLIENTE'"));
    cancela.SQL.Add(QStringLiteral("                                 AND TE.CHAVE = :CHAVE)"));
    // Bound as text, in the form ClienteIntegradoPDV uses: a code held as 1234.0 becomes "1234".
    cancela.ParamByName(QStringLiteral("CHAVE")).SetAsString(chave(codigoCliente));
    cancela.ExecSQL();
}

}  // namespace zelva
