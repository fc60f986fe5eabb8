#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// ZELVA_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO(tipo): 1 when the session's
// user may record or remove occurrences of the type: a type kept to some
// users (ZELVA_FIN.OCORRENCIA_PAGAR_USUARIO) is theirs alone, any other is
// everybody's. 0 otherwise.
void addPkgOcorrenciaPagar(PackageRegistry& registry)
{
    registry.add(QStringLiteral("ZELVA_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO"), true,
                 [](RoutineContext& context, const QVariantList& args) {
                     const auto rows = context.select(
                         "SELECT COUNT(*), NVL(SUM(CASE WHEN UPPER(USUARIO) = USER THEN 1 ELSE 0 END), 0)"
                         "  FROM ZELVA_FIN.OCORRENCIA_PAGAR_USUARIO WHERE ID_OCORRENCIA_PAGAR = :OCORRENCIA",
                         {{"OCORRENCIA", args.value(0)}});
                     const bool restrito = rows.front()[0].toLongLong() > 0;
                     return QVariant(qint64(!restrito || rows.front()[1].toDouble() > 0 ? 1 : 0));
                 });
}

const PackageRegistrar registrar(addPkgOcorrenciaPagar);

}  // namespace
}  // namespace zelva::embedded
