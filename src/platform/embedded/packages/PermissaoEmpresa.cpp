#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// ZELVA.PERMISSAO_EMPRESA(empresa): 1 when the session's user may work in
// the company, else 0. A user limited to some companies has them in
// ZELVA.EMPRESA_USUARIO; one with no row there may work in every company.
void addPermissaoEmpresa(PackageRegistry& registry)
{
    registry.add(QStringLiteral("ZELVA.PERMISSAO_EMPRESA"), true, [](RoutineContext& context, const QVariantList& args) {
        const auto rows = context.select("SELECT COUNT(*), SUM(CASE WHEN CODIGO_EMPRESA = :EMPRESA THEN 1 ELSE 0 END)"
                                         "  FROM ZELVA.EMPRESA_USUARIO WHERE UPPER(USUARIO) = USER",
                                         {{"EMPRESA", args.value(0)}});
        const QVariantList& row = rows.front();
        return QVariant(qint64(row.at(0).toLongLong() == 0 || row.at(1).toLongLong() > 0 ? 1 : 0));
    });
}

const PackageRegistrar registrar(addPermissaoEmpresa);

}  // namespace
}  // namespace zelva::embedded
