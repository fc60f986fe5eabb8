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
    q.SQL.Add(QStringLiteral("   AND O.Ativo = 1"));
    q.SQL.Add(QStringLiteral("   AND CCO.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO"));
    q.ParamByName(QStringLiteral("CODIGO_EMPENHO")).SetAsString(empenho.toString());
    q.ParamByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetValue(objetoCusto);
    q.Open();
    return !q.IsEmpty();
}

}  // namespace zelva
