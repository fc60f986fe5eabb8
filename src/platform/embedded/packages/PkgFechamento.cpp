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
        const QVariant fechamentos = context.value("SELECT COUNT(*) FROM ZELVA_FIS.FECHAMENTO WHERE CODIGO_EMPRESA = :EMPRESA"
                                                   "   AND :DIA >= DATA_INICIAL AND :DIA < DATA_FINAL + 1",
                                                   {{"EMPRESA", argInteger(args, 0, name)}, {"DIA", dia}});
        return QVariant(fechamentos.toLongLong() > 0 ? QStringLiteral("S") : QStringLiteral("N"));
    });
}

const PackageRegistrar registrar(addPkgFechamento);

}  // namespace
}  // namespace zelva::embedded
