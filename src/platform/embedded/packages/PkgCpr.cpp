#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// ZELVA_AGR.PKG_CPR.CONVERTE_VALOR_UNIDADE(cultura, valor, data): how much of
// the crop's unit the value buys at the price in force on the day (the
// latest price from that day back). Null without a value, without a price
// by then, or at a price of 0, for nothing can be bought with it.
void addPkgCpr(PackageRegistry& registry)
{
    const QString name = QStringLiteral("ZELVA_AGR.PKG_CPR.CONVERTE_VALOR_UNIDADE");
    registry.add(name, true, [name](RoutineContext& context, const QVariantList& args) {
        if (args.value(1).isNull() || args.value(2).isNull())
            return QVariant();
        const auto rows = context.run("SELECT PRECO FROM \"ZELVA_AGR.CULTURA_PRECO\""
                                      " WHERE ID_CULTURA = ?1 AND DATA < CAST(?2 AS INTEGER) + 1"
                                      " ORDER BY DATA DESC LIMIT 1",
                                      {argInteger(args, 0, name), args.value(2).toDouble()});
        const double preco = rows.empty() ? 0 : rows.front().front().toDouble();
        if (preco == 0)
            return QVariant();
        return QVariant(args.value(1).toDouble() / preco);
    });
}

const PackageRegistrar registrar(addPkgCpr);

}  // namespace
}  // namespace zelva::embedded
