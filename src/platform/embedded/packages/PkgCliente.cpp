#include "platform/embedded/PackageRegistry.h"

#include <QStringList>

namespace zelva::embedded {
namespace {

constexpr int kTamanhoSifBloqueado = 250;

// ZELVA_FIN.PKG_CLIENTE.SIF_BLOQUEADO(id_linha_cliente): the SIF codes the
// customer refuses for that product line, in the order they were recorded,
// joined by ", " and cut to the 250 characters the line lists show; null
// when the line refuses none.
void addPkgCliente(PackageRegistry& registry)
{
    registry.add(QStringLiteral("ZELVA_FIN.PKG_CLIENTE.SIF_BLOQUEADO"), true,
                 [](RoutineContext& context, const QVariantList& args) {
                     QStringList codigos;
                     for (const QVariantList& linha :
                          context.run("SELECT CODIGO_SIF FROM \"ZELVA_VEN.RESTRICAO_SIF_CLIENTE\""
                                      " WHERE ID_LINHA_CLIENTE = ?1 ORDER BY ID_RESTRICAO_SIF_CLIENTE",
                                      {args.value(0)}))
                         codigos << linha.value(0).toString();
                     if (codigos.isEmpty())
                         return QVariant();
                     return QVariant(codigos.join(QStringLiteral(", ")).left(kTamanhoSifBloqueado));
                 });
}

const PackageRegistrar registrar(addPkgCliente);

}  // namespace
}  // namespace zelva::embedded
