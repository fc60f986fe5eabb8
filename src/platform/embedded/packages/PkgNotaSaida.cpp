#include "platform/core/Errors.h"
#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// ZELVA_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO(seq_romaneio,
// sequencial_pedido): the order's invoicing on the loading list undone: its
// outgoing notes of the list and their fiscal notes are removed and the
// order is pending again. An order with no note on the list raises.
void addPkgNotaSaida(PackageRegistry& registry)
{
    const QString desfaz = QStringLiteral("ZELVA_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO");
    registry.add(desfaz, false, [desfaz](RoutineContext& context, const QVariantList& args) {
        const qint64 romaneio = argInteger(args, 0, desfaz);
        const qint64 pedido = argInteger(args, 1, desfaz);
        const auto notas = context.select(
            "SELECT SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL FROM ZELVA_MAT.NOTA_SAIDA"
            " WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO AND SEQUENCIAL_PEDIDO = :PEDIDO",
            {{"ROMANEIO", romaneio}, {"PEDIDO", pedido}});
        if (notas.empty())
            throw EDatabaseError(QStringLiteral("ORA-20701: O pedido %1 não tem nota faturada no romaneio %2.")
                                     .arg(pedido)
                                     .arg(romaneio));
        for (const QVariantList& n : notas) {
            context.execute("DELETE FROM ZELVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID", {{"ID", n[1]}});
            context.execute("DELETE FROM ZELVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :ID", {{"ID", n[0]}});
        }
        context.execute("UPDATE ZELVA_VEN.PEDIDO SET SITUACAO = 'P' WHERE SEQUENCIAL_PEDIDO = :PEDIDO",
                        {{"PEDIDO", pedido}});
        return QVariant();
    });
}

const PackageRegistrar registrarNotaSaida(addPkgNotaSaida);

}  // namespace
}  // namespace zelva::embedded
