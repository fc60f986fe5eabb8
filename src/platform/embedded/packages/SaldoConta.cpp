#include <cmath>

#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// The balances of an account on a day, worked out from its movements: the
// database keeps no running balance of its own, so a movement typed, changed
// or deleted shows in the next reading. Dates are day numbers; a movement
// counts by its day, whatever its time.

double day(const QVariantList& args, int index) { return std::floor(args.value(index).toDouble()); }

QVariant amount(const QVariant& sum)
{
    if (sum.isNull())
        return 0.0;
    // Two decimals, so that sums of many amounts keep the cents they add to.
    return std::round(sum.toDouble() * 100.0) / 100.0;
}

void addSaldoConta(PackageRegistry& registry)
{
    // ZELVA_FIN.SALDO_ANTERIOR(conta, data): the book balance at the start
    // of the day, every movement dated before it, credits less debits.
    registry.add(QStringLiteral("ZELVA_FIN.SALDO_ANTERIOR"), true, [](RoutineContext& context, const QVariantList& args) {
        if (args.value(0).isNull() || args.value(1).isNull())
            return QVariant();
        return amount(context.value("SELECT SUM(CASE E.TIPO WHEN 'C' THEN M.VALOR WHEN 'D' THEN -M.VALOR ELSE 0 END)"
                                    "  FROM ZELVA_FIN.MOVIMENTO_BANCARIO M"
                                    "  JOIN ZELVA_FIN.ESPECIE_MOVIMENTO E"
                                    "    ON E.CODIGO_ESPECIE_MOVIMENTO = M.CODIGO_ESPECIE_MOVIMENTO"
                                    " WHERE M.SEQUENCIAL_CONTA_CORRENTE = :CONTA AND M.DATA < :DIA",
                                    {{"CONTA", args.value(0)}, {"DIA", day(args, 1)}}));
    });

    // ZELVA_FIN.PKG_SALDO_CONTA.VALOR_NAO_COMPENSADO(conta, data): what the
    // book balance at the start of the day holds that the bank has not
    // cleared yet: movements of a clearing species dated before the day and
    // not conciliated before it. Added to that balance it gives the bank's
    // own balance at the start of the day (debits the bank still holds come
    // back, credits it still awaits go out).
    registry.add(QStringLiteral("ZELVA_FIN.PKG_SALDO_CONTA.VALOR_NAO_COMPENSADO"), true,
                 [](RoutineContext& context, const QVariantList& args) {
                     if (args.value(0).isNull() || args.value(1).isNull())
                         return QVariant();
                     return amount(context.value(
                         "SELECT SUM(CASE E.TIPO WHEN 'D' THEN M.VALOR WHEN 'C' THEN -M.VALOR ELSE 0 END)"
                         "  FROM ZELVA_FIN.MOVIMENTO_BANCARIO M"
                         "  JOIN ZELVA_FIN.ESPECIE_MOVIMENTO E ON E.CODIGO_ESPECIE_MOVIMENTO = M.CODIGO_ESPECIE_MOVIMENTO"
                         " WHERE M.SEQUENCIAL_CONTA_CORRENTE = :CONTA AND M.DATA < :DIA AND E.COMPENSACAO = 1"
                         "   AND (NVL(M.SITUACAO, 'L') <> 'C' OR M.DATA_CONCILIACAO IS NULL OR M.DATA_CONCILIACAO >= :DIA)",
                         {{"CONTA", args.value(0)}, {"DIA", day(args, 1)}}));
                 });
}

const PackageRegistrar registrar(addSaldoConta);

}  // namespace
}  // namespace zelva::embedded
