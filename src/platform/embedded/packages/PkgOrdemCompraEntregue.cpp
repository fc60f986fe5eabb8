/*
 * Registers one lookup that turns the purchase order rows of an entry note into a single line of
 * text, leaving sorting and the removal of duplicates to the SQL.
 */
#include <QStringList>

#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// ZELVA_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA(nota): the
// purchase orders delivered on a note, "year/number" each, in that order,
// joined by ", "; null when none.
void addPkgOrdemCompraEntregue(PackageRegistry& registry)
{
    const QString name = QStringLiteral("ZELVA_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA");
    // The name is captured by copy because the lambda can run after this function has returned,
    // when the local is gone.
    registry.add(name, true, [name](RoutineContext& context, const QVariantList& args) {
        const auto rows = context.select("SELECT DISTINCT ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA"
                                         "  FROM ZELVA_MAT.ORDEM_COMPRA_ENTREGUE WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"
                                         " ORDER BY ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA",
                                         {{"NOTA", argInteger(args, 0, name)}});
        QStringList ordens;
        for (const QVariantList& row : rows)
            ordens.append(row[0].toString() + QLatin1Char('/') + row[1].toString());
        // Rows (2023, 15) and (2024, 7) give "2023/15, 2024/7". Joining an empty list would give
        // an empty string, so the null is returned explicitly.
        return ordens.isEmpty() ? QVariant() : QVariant(ordens.join(QStringLiteral(", ")));
    });
}

const PackageRegistrar registrar(addPkgOrdemCompraEntregue);

}  // namespace
}  // namespace zelva::embedded
