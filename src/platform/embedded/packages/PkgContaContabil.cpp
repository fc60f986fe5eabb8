#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// ZELVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(codigo_conta_contabil): 1 when
// the ledger account has children in its company's chart (an account whose
// classification continues its own after a dot; an account without a
// classification is placed by its number), 0 for a leaf or an unknown
// account. Only leaves take postings.
void addPkgContaContabil(PackageRegistry& registry)
{
    registry.add(QStringLiteral("ZELVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS"), true,
                 [](RoutineContext& context, const QVariantList& args) {
                     const QVariant filhos = context.value(
                         "SELECT COUNT(*) FROM ZELVA_FIS.CONTA_CONTABIL P, ZELVA_FIS.CONTA_CONTABIL F"
                         " WHERE P.CODIGO_CONTA_CONTABIL = :CONTA AND F.CODIGO_EMPRESA = P.CODIGO_EMPRESA"
                         "   AND SUBSTR(NVL(F.CLASSIFICACAO, F.CONTA), 1, LENGTH(NVL(P.CLASSIFICACAO, P.CONTA)) + 1)"
                         "       = NVL(P.CLASSIFICACAO, P.CONTA) || '.'",
                         {{"CONTA", args.value(0)}});
                     return QVariant(qint64(filhos.toLongLong() > 0 ? 1 : 0));
                 });
}

const PackageRegistrar registrar(addPkgContaContabil);

}  // namespace
}  // namespace zelva::embedded
