#include <QStringList>

#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// The texts of one order's rows, in order, joined by ", "; null when none.
QVariant lista(const std::vector<QVariantList>& rows)
{
    QStringList textos;
    for (const QVariantList& row : rows)
        textos.append(row[0].toString());
    return textos.isEmpty() ? QVariant() : QVariant(textos.join(QStringLiteral(", ")));
}

// The functions of a purchase order (year, number) that the order lists
// call: ASSINATURAS_CONTIDAS, how many signatures it carries;
// USUARIOS_APROVA_ORDEM_COMPRA, who signed it, in the order they did;
// FAMILIA_ORDEM_COMPRA, the families of its items' materials.
void addOrdemCompra(PackageRegistry& registry)
{
    const QString assinaturas = QStringLiteral("ZELVA_MAT.ASSINATURAS_CONTIDAS");
    registry.add(assinaturas, true, [assinaturas](RoutineContext& context, const QVariantList& args) {
        return context.value("SELECT COUNT(*) FROM ZELVA_MAT.ASSINATURA_ORDEM_COMPRA"
                             " WHERE ANO_ORDEM_COMPRA = :ANO AND NUMERO_ORDEM_COMPRA = :NUMERO",
                             {{"ANO", argInteger(args, 0, assinaturas)}, {"NUMERO", argInteger(args, 1, assinaturas)}});
    });
    const QString usuarios = QStringLiteral("ZELVA_MAT.USUARIOS_APROVA_ORDEM_COMPRA");
    registry.add(usuarios, true, [usuarios](RoutineContext& context, const QVariantList& args) {
        return lista(context.select("SELECT USUARIO FROM ZELVA_MAT.ASSINATURA_ORDEM_COMPRA"
                                    " WHERE ANO_ORDEM_COMPRA = :ANO AND NUMERO_ORDEM_COMPRA = :NUMERO ORDER BY DATA, USUARIO",
                                    {{"ANO", argInteger(args, 0, usuarios)}, {"NUMERO", argInteger(args, 1, usuarios)}}));
    });
    const QString familias = QStringLiteral("ZELVA_MAT.FAMILIA_ORDEM_COMPRA");
    registry.add(familias, true, [familias](RoutineContext& context, const QVariantList& args) {
        return lista(context.select("SELECT DISTINCT F.NOME FROM ZELVA_MAT.ITEM_COMPRA I"
                                    "  JOIN ZELVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL"
                                    "  JOIN ZELVA_MAT.FAMILIA F ON F.CODIGO_FAMILIA = M.CODIGO_FAMILIA"
                                    " WHERE I.ANO_ORDEM_COMPRA = :ANO AND I.NUMERO_ORDEM_COMPRA = :NUMERO ORDER BY F.NOME",
                                    {{"ANO", argInteger(args, 0, familias)}, {"NUMERO", argInteger(args, 1, familias)}}));
    });
}

const PackageRegistrar registrar(addOrdemCompra);

}  // namespace
}  // namespace zelva::embedded
