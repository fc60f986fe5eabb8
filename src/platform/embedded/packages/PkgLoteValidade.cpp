#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// ZELVA_MAT.PKG_LOTE_VALIDADE.GERA_LOTE_VALIDADE (note item, material): the
// item takes the lots its note's purchase orders registered for the
// material and that no note item holds yet (ZELVA_MAT.LOTE_VALIDADE by
// ID_ITEM_COMPRA, the orders the note delivers by ORDEM_COMPRA_ENTREGUE).
// The item's own lots stay as they are; a lot another item took is never
// moved. The caller commits.
void addPkgLoteValidade(PackageRegistry& registry)
{
    const QString routine = QStringLiteral("ZELVA_MAT.PKG_LOTE_VALIDADE.GERA_LOTE_VALIDADE");
    registry.add(routine, false, [routine](RoutineContext& context, const QVariantList& args) {
        context.execute(
            "UPDATE ZELVA_MAT.LOTE_VALIDADE SET SEQUENCIAL_ITEM_ENTRADA = :ITEM"
            " WHERE SEQUENCIAL_ITEM_ENTRADA IS NULL"
            "   AND ID_ITEM_COMPRA IN ("
            "       SELECT IC.ID_ITEM_COMPRA"
            "         FROM ZELVA_MAT.ITEM_ENTRADA IE, ZELVA_MAT.ORDEM_COMPRA_ENTREGUE OE, ZELVA_MAT.ITEM_COMPRA IC"
            "        WHERE IE.SEQUENCIAL_ITEM_ENTRADA = :ITEM"
            "          AND OE.SEQUENCIAL_NOTA_ENTRADA = IE.SEQUENCIAL_NOTA_ENTRADA"
            "          AND IC.ANO_ORDEM_COMPRA = OE.ANO_ORDEM_COMPRA"
            "          AND IC.NUMERO_ORDEM_COMPRA = OE.NUMERO_ORDEM_COMPRA"
            "          AND IC.CODIGO_MATERIAL = :MATERIAL)",
            {{"ITEM", argInteger(args, 0, routine)}, {"MATERIAL", argInteger(args, 1, routine)}});
        return QVariant();
    });
}

const PackageRegistrar registrar(addPkgLoteValidade);

}  // namespace
}  // namespace zelva::embedded
