#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// ZELVA_MAT.SITUACAO_FORNECEDOR(codigo): the situation a supplier is dealt
// with under: 'B' while it is blocked, else its registry situation ('A'
// active, 'I' inactive); null for a code without supplier.
void addSituacaoFornecedor(PackageRegistry& registry)
{
    const QString name = QStringLiteral("ZELVA_MAT.SITUACAO_FORNECEDOR");
    registry.add(name, true, [name](RoutineContext& context, const QVariantList& args) {
        const auto rows = context.run("SELECT CASE WHEN BLOQUEADO = 1 THEN 'B' ELSE SITUACAO END"
                                      " FROM \"ZELVA_MAT.FORNECEDOR\" WHERE CODIGO_FORNECEDOR = ?1",
                                      {argInteger(args, 0, name)});
        return rows.empty() ? QVariant() : rows.front().front();
    });
}

const PackageRegistrar registrar(addSituacaoFornecedor);

}  // namespace
}  // namespace zelva::embedded
