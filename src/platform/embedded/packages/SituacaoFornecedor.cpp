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
        return context.value("SELECT CASE WHEN BLOQUEADO = 1 THEN 'B' ELSE SITUACAO END"
                             "  FROM ZELVA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :FORNECEDOR",
                             {{"FORNECEDOR", argInteger(args, 0, name)}});
    });
}

const PackageRegistrar registrar(addSituacaoFornecedor);

}  // namespace
}  // namespace zelva::embedded
