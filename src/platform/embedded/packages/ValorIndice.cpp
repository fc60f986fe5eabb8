#include <cmath>

#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// ZELVA_FIN.VALOR_INDICE(indice, data): the value of a currency index on a
// day, as ZELVA_FIN.MOVIMENTO_INDICE keeps it; null when the day has none
// (the callers put their own default in its place). A list asks it of a
// few indexes on the same days row after row: its answers are a result
// cache's.
void addValorIndice(PackageRegistry& registry)
{
    const QString name = QStringLiteral("ZELVA_FIN.VALOR_INDICE");
    registry.add(name, true, [](RoutineContext& context, const QVariantList& args) {
        if (args.value(0).isNull() || args.value(1).isNull())
            return QVariant();
        // A literal, so that no call of a list's row converts the text again.
        return context.value(
            QStringLiteral(
                "SELECT VALOR FROM ZELVA_FIN.MOVIMENTO_INDICE WHERE CODIGO_INDICE = :INDICE AND DATA = :DIA"),
            {{"INDICE", args.value(0)}, {"DIA", std::floor(args.value(1).toDouble())}});
    });
    registry.cachesResults(name);
}

const PackageRegistrar registrar(addValorIndice);

}  // namespace
}  // namespace zelva::embedded
