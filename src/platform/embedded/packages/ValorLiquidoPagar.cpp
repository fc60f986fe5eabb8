#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// ZELVA_FIN.VALOR_LIQUIDO_PAGAR(title): what the title owes with its charges
// and discounts on the day it was settled (today while open), as the view
// ZELVA_FIN.V_TITULO_PAGAR works it out; null for a title that does not exist.
void addValorLiquidoPagar(PackageRegistry& registry)
{
    const QString name = QStringLiteral("ZELVA_FIN.VALOR_LIQUIDO_PAGAR");
    registry.add(name, true, [name](RoutineContext& context, const QVariantList& args) {
        return context.value("SELECT VALOR_LIQUIDO FROM ZELVA_FIN.V_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :TITULO",
                             {{"TITULO", argInteger(args, 0, name)}});
    });
}

const PackageRegistrar registrar(addValorLiquidoPagar);

}  // namespace
}  // namespace zelva::embedded
