#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// ZELVA_MAT.PKG_GRUPO_FORNECEDOR.INCLUIR(codigo_familia, codigo_fornecedor,
// codigo_grupo): the supplier serves that family and group; a group of 0
// stands for every active group of the family, a family of 0 for every
// active group of every family. What the supplier serves already is left as
// it is, so the same call twice adds nothing.
void addPkgGrupoFornecedor(PackageRegistry& registry)
{
    registry.add(QStringLiteral("ZELVA_MAT.PKG_GRUPO_FORNECEDOR.INCLUIR"), false,
                 [](RoutineContext& context, const QVariantList& args) {
                     const double familia = args.value(0).toDouble();
                     const double grupo = args.value(2).toDouble();
                     context.execute(
                         "INSERT INTO ZELVA_MAT.GRUPO_FORNECEDOR (CODIGO_FORNECEDOR, CODIGO_FAMILIA, CODIGO_GRUPO)"
                         " SELECT :FORNECEDOR, G.CODIGO_FAMILIA, G.CODIGO_GRUPO FROM ZELVA_MAT.GRUPO G"
                         "  WHERE (:FAMILIA = 0 OR G.CODIGO_FAMILIA = :FAMILIA)"
                         "    AND ((:GRUPO = 0 AND NVL(G.ATIVO, 1) = 1) OR G.CODIGO_GRUPO = :GRUPO)"
                         "    AND NOT EXISTS (SELECT 1 FROM ZELVA_MAT.GRUPO_FORNECEDOR GF"
                         "                     WHERE GF.CODIGO_FORNECEDOR = :FORNECEDOR"
                         "                       AND GF.CODIGO_FAMILIA = G.CODIGO_FAMILIA"
                         "                       AND GF.CODIGO_GRUPO = G.CODIGO_GRUPO)",
                         {{"FORNECEDOR", args.value(1)}, {"FAMILIA", familia}, {"GRUPO", grupo}});
                     return QVariant();
                 });
}

const PackageRegistrar registrar(addPkgGrupoFornecedor);

}  // namespace
}  // namespace zelva::embedded
