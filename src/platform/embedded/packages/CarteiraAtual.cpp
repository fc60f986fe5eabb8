#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// ZELVA_FIN.CARTEIRA_ATUAL(titulo): the portfolio a receivable title is in,
// the one of the bordereau that negotiated it; null for a title outside any.
void addCarteiraAtual(PackageRegistry& registry)
{
    const QString name = QStringLiteral("ZELVA_FIN.CARTEIRA_ATUAL");
    registry.add(name, true, [name](RoutineContext& context, const QVariantList& args) {
        return context.value("SELECT B.CODIGO_CARTEIRA FROM ZELVA_FIN.TITULO_RECEBER T"
                             "  JOIN ZELVA_FIN.BORDERO B ON B.SEQUENCIAL_BORDERO = T.SEQUENCIAL_BORDERO"
                             " WHERE T.SEQUENCIAL_TITULO_RECEBER = :TITULO",
                             {{"TITULO", argInteger(args, 0, name)}});
    });
}

const PackageRegistrar registrar(addCarteiraAtual);

}  // namespace
}  // namespace zelva::embedded
