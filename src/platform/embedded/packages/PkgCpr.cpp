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
        const double preco = context
                                 .value("SELECT PRECO FROM (SELECT PRECO FROM ZELVA_AGR.CULTURA_PRECO"
                                        "                    WHERE ID_CULTURA = :CULTURA AND DATA < TRUNC(:DATA) + 1"
                                        "                    ORDER BY DATA DESC)"
                                        " WHERE ROWNUM = 1",
                                        {{"CULTURA", argInteger(args, 0, name)}, {"DATA", args.value(2).toDouble()}})
                                 .toDouble();
        if (preco == 0)
            return QVariant();
        return QVariant(args.value(1).toDouble() / preco);
    });
}

const PackageRegistrar registrar(addPkgCpr);

}  // namespace
}  // namespace zelva::embedded
