#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// ZELVA_VEN.PKG_ITEM_PEDIDO_LOTE, on the shipped boxes of the order items
// (ZELVA_VEN.ITEM_PEDIDO_LOTE); over a link, in the database it reaches.
//
// ATUALIZA_ITEM_PEDIDO(item): the item's shipped quantity and weight are
// those of the boxes that hang under it now (none: zero).
//
// ATUALIZA_CONSIST_ITEM_RECEPCAO(box): where the category of the order the
// box hangs under now asks for entry consistency, the box gets its
// reception-consistency row in that order, not yet checked, unless it has
// one there; the row it had in an order it left is the mover's to delete.
void addPkgItemPedidoLote(PackageRegistry& registry)
{
    const QString atualizaItem = QStringLiteral("ZELVA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_ITEM_PEDIDO");
    registry.add(atualizaItem, false, [atualizaItem](RoutineContext& context, const QVariantList& args) {
        context.execute(
            "UPDATE ZELVA_VEN.ITEM_PEDIDO I"
            "   SET QUANTIDADE_EXPEDIDO = (SELECT NVL(SUM(L.QUANTIDADE), 0) FROM ZELVA_VEN.ITEM_PEDIDO_LOTE L"
            "                               WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO),"
            "       QUANTIDADE_PESO = (SELECT NVL(SUM(L.PESO), 0) FROM ZELVA_VEN.ITEM_PEDIDO_LOTE L"
            "                           WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO)"
            " WHERE I.SEQUENCIAL_ITEM_PEDIDO = :ITEM",
            {{"ITEM", argInteger(args, 0, atualizaItem)}});
        return QVariant();
    });
    const QString consistencia = QStringLiteral("ZELVA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_CONSIST_ITEM_RECEPCAO");
    registry.add(consistencia, false, [consistencia](RoutineContext& context, const QVariantList& args) {
        context.execute(
            "INSERT INTO ZELVA_VEN.CONSISTENCIA_ITEM_RECEPCAO (ID_CONSISTENCIA_ITEM_RECEPCAO, NUMERO_CAIXA,"
            "       SEQUENCIAL_PEDIDO, SEQUENCIAL_ITEM_PEDIDO, ID_ITEM_PEDIDO_LOTE, PESO, QUANTIDADE, CONFERIDA)"
            " SELECT ZELVA_VEN.SQ_CONSISTENCIA_ITEM_RECEPCAO.NEXTVAL, L.NUMERO_CAIXA, I.SEQUENCIAL_PEDIDO,"
            "        I.SEQUENCIAL_ITEM_PEDIDO, L.ID_ITEM_PEDIDO_LOTE, L.PESO, L.QUANTIDADE, 0"
            "   FROM ZELVA_VEN.ITEM_PEDIDO_LOTE L, ZELVA_VEN.ITEM_PEDIDO I, ZELVA_VEN.PEDIDO P,"
            "        ZELVA_VEN.CATEGORIA_PEDIDO C"
            "  WHERE L.ID_ITEM_PEDIDO_LOTE = :CAIXA"
            "    AND I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO"
            "    AND P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO"
            "    AND C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO"
            "    AND C.GERA_CONSISTENCIA_ENTRADA = 1"
            "    AND NOT EXISTS (SELECT 1 FROM ZELVA_VEN.CONSISTENCIA_ITEM_RECEPCAO R"
            "                     WHERE R.NUMERO_CAIXA = L.NUMERO_CAIXA AND R.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO)",
            {{"CAIXA", argInteger(args, 0, consistencia)}});
        return QVariant();
    });
}

const PackageRegistrar registrar(addPkgItemPedidoLote);

}  // namespace
}  // namespace zelva::embedded
