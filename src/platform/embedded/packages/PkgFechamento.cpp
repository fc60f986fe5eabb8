#include <cmath>

#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// ZELVA_FIS.PKG_FECHAMENTO.CONSULTA_FECHAMENTO (company, date, table, key,
// kind): "S" when the company's accounting is closed on that date (a row of
// ZELVA_FIS.FECHAMENTO covers it), else "N". The table, key and kind name
// the document asking; the closing here is the company's, whatever it is.
void addPkgFechamento(PackageRegistry& registry)
{
    const QString name = QStringLiteral("ZELVA_FIS.PKG_FECHAMENTO.CONSULTA_FECHAMENTO");
    registry.add(name, true, [name](RoutineContext& context, const QVariantList& args) {
        if (args.size() < 2 || args[1].isNull())
            return QVariant(QStringLiteral("N"));
        const double dia = std::floor(args[1].toDouble());
        const auto rows = context.run("SELECT COUNT(*) FROM \"ZELVA_FIS.FECHAMENTO\" WHERE CODIGO_EMPRESA = ?1 "
                                      "AND ?2 >= DATA_INICIAL AND ?2 < DATA_FINAL + 1",
                                      {argInteger(args, 0, name), dia});
        return QVariant(rows.front().front().toLongLong() > 0 ? QStringLiteral("S") : QStringLiteral("N"));
    });
}

const PackageRegistrar registrar(addPkgFechamento);

}  // namespace
}  // namespace zelva::embedded
