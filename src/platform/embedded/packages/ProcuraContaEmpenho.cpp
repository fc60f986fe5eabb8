#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// ZELVA_FIN.PROCURA_CONTA_EMPENHO(empenho, empresa, objeto): the number
// (CONTA) of the ledger account a commitment is charged to for the cost
// object in the company (or in the head company it is a branch of); null
// when the commitment has no account for that object.
void addProcuraContaEmpenho(PackageRegistry& registry)
{
    registry.add(QStringLiteral("ZELVA_FIN.PROCURA_CONTA_EMPENHO"), true,
                 [](RoutineContext& context, const QVariantList& args) {
                     return context.value(
                         "SELECT CONTA FROM (SELECT C.CONTA FROM ZELVA_GER.EMPENHO_CONTA E"
                         "                     JOIN ZELVA_FIS.CONTA_CONTABIL C"
                         "                       ON C.CODIGO_CONTA_CONTABIL = E.CODIGO_CONTA_CONTABIL"
                         "                    WHERE E.CODIGO_EMPENHO = :EMPENHO AND E.CODIGO_OBJETO_CUSTO = :OBJETO"
                         "                      AND (E.CODIGO_EMPRESA IS NULL OR E.CODIGO_EMPRESA = :EMPRESA"
                         "                           OR E.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM ZELVA_FIS.FILIAL"
                         "                                                    WHERE CODIGO_EMPRESA_FILIAL = :EMPRESA))"
                         "                    ORDER BY C.CODIGO_CONTA_CONTABIL)"
                         " WHERE ROWNUM = 1",
                         {{"EMPENHO", args.value(0)}, {"EMPRESA", args.value(1)}, {"OBJETO", args.value(2)}});
                 });
}

const PackageRegistrar registrar(addProcuraContaEmpenho);

}  // namespace
}  // namespace zelva::embedded
