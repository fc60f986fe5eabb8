#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// ZELVA_VEN.PKG_DEVOLUCAO_CLIENTE: the customer returns entered on a note.
// ATUALIZAR_NOTA(devolucao, nota) sets the return note's products total to
// the sum of the return's items on it and its total to that plus the items'
// IPI, ICMS-ST, freight and insurance.
void addPkgDevolucaoCliente(PackageRegistry& registry)
{
    registry.add(QStringLiteral("ZELVA_VEN.PKG_DEVOLUCAO_CLIENTE.ATUALIZAR_NOTA"), false,
                 [](RoutineContext& context, const QVariantList& args) {
                     context.execute(
                         "UPDATE ZELVA_MAT.NOTA_ENTRADA N"
                         "   SET TOTAL_PRODUTOS = (SELECT NVL(SUM(I.VALOR_TOTAL), 0)"
                         "                           FROM ZELVA_VEN.DEVOLUCAO_CLIENTE_ITEM I"
                         "                          WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA"
                         "                            AND I.ID_DEVOLUCAO_CLIENTE = :DEVOLUCAO),"
                         "       VALOR_TOTAL = (SELECT NVL(SUM(NVL(I.VALOR_TOTAL, 0) + NVL(I.VALOR_IPI_NFE, 0)"
                         "                                  + NVL(I.VALOR_ICMS_ST, 0) + NVL(I.VALOR_FRETE, 0)"
                         "                                  + NVL(I.VALOR_SEGURO, 0)), 0)"
                         "                        FROM ZELVA_VEN.DEVOLUCAO_CLIENTE_ITEM I"
                         "                       WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA"
                         "                         AND I.ID_DEVOLUCAO_CLIENTE = :DEVOLUCAO)"
                         " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA",
                         {{"DEVOLUCAO", args.value(0)}, {"NOTA", args.value(1)}});
                     return QVariant();
                 });
}

const PackageRegistrar registrar(addPkgDevolucaoCliente);

}  // namespace
}  // namespace zelva::embedded
