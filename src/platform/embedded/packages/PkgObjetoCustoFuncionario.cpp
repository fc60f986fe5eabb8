#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// ZELVA_GER.PKG_OBJETO_CUSTO_FUNCIONARIO.NIVEL(classificacao): how deep the
// cost object stands in its tree, the dots of its classification ("1" 0,
// "1.01.003" 2); 0 for a null one. The employee form indents by it.
void addPkgObjetoCustoFuncionario(PackageRegistry& registry)
{
    registry.add(
        QStringLiteral("ZELVA_GER.PKG_OBJETO_CUSTO_FUNCIONARIO.NIVEL"), true,
        [](RoutineContext&, const QVariantList& args) { return QVariant(qint64(argText(args, 0).count(u'.'))); });
}

const PackageRegistrar registrar(addPkgObjetoCustoFuncionario);

}  // namespace
}  // namespace zelva::embedded
