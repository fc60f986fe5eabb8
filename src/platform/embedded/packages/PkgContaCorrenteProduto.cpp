#include "platform/embedded/PackageRegistry.h"
#include "platform/embedded/packages/ContaCorrenteEstoque.h"

namespace zelva::embedded {
namespace {

// ZELVA_VEN.PKG_CONTA_CORRENTE_PRODUTO.QUANTIDADE_CONVERTIDA (product,
// quantity in the product's unit): the quantity in the stock unit of the
// product's material, by the factor the stock account converts with and
// the database's own multiplication. A product without a unit of its own is
// kept in its material's; null for an unknown product, a null quantity or
// a unit the material has no factor for, so that a sum over lots never
// counts a quantity it cannot convert.
void addPkgContaCorrenteProduto(PackageRegistry& registry)
{
    const QString routine = QStringLiteral("ZELVA_VEN.PKG_CONTA_CORRENTE_PRODUTO.QUANTIDADE_CONVERTIDA");
    registry.add(routine, true, [](RoutineContext& context, const QVariantList& args) {
        if (args.value(1).isNull())
            return QVariant();
        const std::vector<QVariantList> produto = context.select(
            "SELECT CODIGO_MATERIAL, UNIDADE_MEDIDA FROM ZELVA_VEN.PRODUTO"
            " WHERE SEQUENCIAL_PRODUTO = :PRODUTO",
            {{"PRODUTO", args.value(0)}});
        if (produto.empty())
            return QVariant();
        if (produto[0].value(1).isNull())
            return args.value(1);
        const QVariant fator = fatorDaUnidade(context, produto[0].value(0), produto[0].value(1));
        if (fator.isNull())
            return QVariant();
        return context.value("SELECT :QUANTIDADE * :FATOR FROM DUAL",
                             {{"QUANTIDADE", args.value(1)}, {"FATOR", fator}});
    });
    registry.cachesResults(routine);
}

const PackageRegistrar registrar(addPkgContaCorrenteProduto);

}  // namespace
}  // namespace zelva::embedded
