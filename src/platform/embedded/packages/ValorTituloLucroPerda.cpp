#include <cmath>

#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// ZELVA_FIN.VALOR_TITULO_LUCRO_PERDA(titulo, data): a foreign receivable
// title in the national currency once its exchange gain or loss was booked:
// its value at the rate of its index on the day (1 when the day has none)
// plus the gain or loss booked up to that day. Null for an unknown title.
void addValorTituloLucroPerda(PackageRegistry& registry)
{
    const QString name = QStringLiteral("ZELVA_FIN.VALOR_TITULO_LUCRO_PERDA");
    registry.add(name, true, [name](RoutineContext& context, const QVariantList& args) {
        const double dia = args.value(1).isNull() ? std::floor(context.state().clock()) : std::floor(args.value(1).toDouble());
        const QVariant valor = context.value(
            "SELECT T.VALOR * NVL((SELECT I.VALOR FROM ZELVA_FIN.MOVIMENTO_INDICE I"
            "                       WHERE I.CODIGO_INDICE = T.CODIGO_INDICE AND I.DATA = :DIA), 1)"
            "     + CASE WHEN T.DATA_LUCRO_PERDA < :DIA + 1 THEN NVL(T.VALOR_LUCRO_PERDA, 0) ELSE 0 END"
            "  FROM ZELVA_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER = :TITULO",
            {{"TITULO", argInteger(args, 0, name)}, {"DIA", dia}});
        if (valor.isNull())
            return QVariant();
        return QVariant(std::round(valor.toDouble() * 100.0) / 100.0);
    });
}

const PackageRegistrar registrar(addValorTituloLucroPerda);

}  // namespace
}  // namespace zelva::embedded
