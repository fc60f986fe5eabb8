/*
 * Answers whether a cost object may go with a commitment, and builds the statement that finds a
 * commitment's ledger account. The two look-ups each open a query of their own, bind both codes as
 * parameters and share no state. The statement builder runs nothing: its caller binds
 * :codigo_empenho and :codigo_empresa and opens it.
 */
#include "banking/MovimentoConsultas.h"

#include "platform/database/Query.h"

namespace zelva {

std::optional<int> AtivoObjetoCustoEmpenho(const QVariant& empenho, const QVariant& objetoCusto)
{
    TQuery q;
    q.SQL.Add(QStringLiteral("SELECT O.ATIVO"));
    q.SQL.Add(QStringLiteral("  FROM ZELVA_GER.OBJETO_CUSTO O, ZELVA_GER.EMPENHO_CONTA EC"));
    q.SQL.Add(QStringLiteral(" WHERE EC.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO"));
    q.SQL.Add(QStringLiteral("   AND EC.CODIGO_EMPENHO = :CODIGO_EMPENHO"));
    q.SQL.Add(QStringLiteral("   AND O.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO"));
    q.ParamByName(QStringLiteral("CODIGO_EMPENHO")).SetAsString(empenho.toString());
    q.ParamByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetValue(objetoCusto);
    q.Open();
    // No row means no link, which is kept apart from a linked object that is inactive: ATIVO 0
    // comes back as an optional holding 0. That optional still tests as true, so a caller must
    // look at the value too.
    if (q.IsEmpty())
        return std::nullopt;
    return q.Fields(0).AsInteger();
}

bool ObjetoCustoNaContaContabil(const QVariant& empenho, const QVariant& objetoCusto)
{
    TQuery q;
    q.SQL.Add(QStringLiteral("SELECT 1"));
    q.SQL.Add(QStringLiteral("  FROM ZELVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CCO, ZELVA_FIS.CONTA_CONTABIL CC,"));
    q.SQL.Add(QStringLiteral("       ZELVA_GER.EMPENHO E, ZELVA_GER.OBJETO_CUSTO O"));
    q.SQL.Add(QStringLiteral(" WHERE CCO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL"));
    q.SQL.Add(QStringLiteral("   AND CC.CONTA = E.CODIGO_EMPENHO"));
    q.SQL.Add(QStringLiteral("   AND E.CODIGO_EMPENHO = :CODIGO_EMPENHO"));
    q.SQL.Add(QStringLiteral("   AND O.CODIGO_OBJETO_CUSTO = CCO.CODIGO_OBJETO_CUSTO"));
    // The active test is part of the statement, so an inactive object and one outside the table
    // both give false here.
    q.SQL.Add(QStringLiteral("   AND O.Ativo = 1"));
    q.SQL.Add(QStringLiteral("   AND CCO.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO"));
    q.ParamByName(QStringLiteral("CODIGO_EMPENHO")).SetAsString(empenho.toString());
    q.ParamByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetValue(objetoCusto);
    q.Open();
    return !q.IsEmpty();
}

QString SqlContaContabilEmpenho(const QString& tag)
{
    // Both single-object columns are null unless the count is exactly 1. With objects 10 and 20
    // POSSUI_OBJETO_CUSTO is 2 and the code and description are null; with 10 alone they are 1, 10
    // and its description. The tag enters the text as it is, so it must be a fixed SQL comment.
    return QStringLiteral("SELECT ") + tag + QStringLiteral(
        " NVL(C.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO,\n"
        "       (SELECT COUNT(*) FROM ZELVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X\n"
        "         WHERE X.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO,\n"
        "       (SELECT DECODE(COUNT(*), 1, MAX(X.CODIGO_OBJETO_CUSTO)) FROM ZELVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X\n"
        "         WHERE X.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) CODIGO_OBJETO_CUSTO,\n"
        "       (SELECT MAX(O.DESCRICAO) FROM ZELVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X, ZELVA_GER.OBJETO_CUSTO O\n"
        "         WHERE X.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL\n"
        "           AND O.CODIGO_OBJETO_CUSTO = X.CODIGO_OBJETO_CUSTO\n"
        "        HAVING COUNT(*) = 1) DESCRICAO,\n"
        "       C.CODIGO_CONTA_CONTABIL, C.CONTA\n"
        "  FROM ZELVA_GER.EMPENHO E, ZELVA_FIS.CONTA_CONTABIL C\n"
        " WHERE E.CODIGO_EMPENHO = :codigo_empenho\n"
        "   AND E.CODIGO_EMPENHO = C.CONTA\n"
        "   AND (C.CODIGO_EMPRESA = :codigo_empresa\n"
        "        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZELVA_FIS.FILIAL F\n"
        "                                 WHERE F.CODIGO_EMPRESA_FILIAL = :codigo_empresa))");
}

}  // namespace zelva
