#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

constexpr const char* kPackage = "ZELVA_VEN.PKG_TABELA_PRECO";

QString nome(const char* rotina) { return QString::fromLatin1(kPackage) + u'.' + QString::fromLatin1(rotina); }

// ZELVA_VEN.PKG_TABELA_PRECO: the prices a table gives a product.
// PPL_TABELA_PRECO(tabela, produto, empresa, cliente, condicao, data,
// linha, regiao, representante, especie, secao, peso) is one row of the
// product's floors in the table (ZELVA_VEN.ITEM_PRECO): its minimum,
// released and promotional prices and negotiated weight, and, for a table
// priced over a base table, the base table's key and number and the
// product's row there (SEQUENCIAL_PRODUTO_BASE null when the base lacks
// it). A product the table lacks has its floors at 0. The installation's
// conditions, regions and sections weigh nothing here.
// VALOR_UNITARIO_TABELA(tabela, produto, linha, condicao, cliente, regiao)
// is the table's minimum price of the product, 0 when it lacks it.
void addPkgTabelaPreco(PackageRegistry& registry)
{
    registry.addTableFunction(
        nome("PPL_TABELA_PRECO"),
        {QStringLiteral("PRECO_MINIMO"), QStringLiteral("TABELA_PRECO_BASE"), QStringLiteral("SEQUENCIAL_PRODUTO_BASE"),
         QStringLiteral("NUMERO_TABELA_BASE"), QStringLiteral("PRECO_BASE"), QStringLiteral("PRECO_LIBERADO"),
         QStringLiteral("PRECO_PROMOCAO"), QStringLiteral("PESO_MINIMO_NEGOCIADO")},
        [](RoutineContext& context, const QVariantList& args) {
            return context.select(
                "SELECT NVL(I.PRECO_MINIMO, 0), NVL(T.TABELA_PRECO_BASE, 0), B.SEQUENCIAL_PRODUTO, BT.NUMERO_TABELA,"
                "       NVL(B.PRECO_MINIMO, 0), NVL(I.PRECO_LIBERADO, 0), NVL(I.PRECO_PROMOCAO, 0), "
                "I.PESO_MINIMO_NEGOCIADO"
                "  FROM ZELVA_VEN.TABELA_PRECO T"
                "  LEFT JOIN ZELVA_VEN.ITEM_PRECO I"
                "    ON I.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO AND I.SEQUENCIAL_PRODUTO = :PRODUTO"
                "  LEFT JOIN ZELVA_VEN.TABELA_PRECO BT ON BT.SEQUENCIAL_TABELA_PRECO = T.TABELA_PRECO_BASE"
                "  LEFT JOIN ZELVA_VEN.ITEM_PRECO B"
                "    ON B.SEQUENCIAL_TABELA_PRECO = T.TABELA_PRECO_BASE AND B.SEQUENCIAL_PRODUTO = :PRODUTO"
                " WHERE T.SEQUENCIAL_TABELA_PRECO = :TABELA",
                {{"PRODUTO", args.value(1)}, {"TABELA", args.value(0)}});
        });
    registry.add(nome("VALOR_UNITARIO_TABELA"), true, [](RoutineContext& context, const QVariantList& args) {
        const QVariant valor = context.value(
            "SELECT PRECO_MINIMO FROM ZELVA_VEN.ITEM_PRECO"
            " WHERE SEQUENCIAL_TABELA_PRECO = :TABELA AND SEQUENCIAL_PRODUTO = :PRODUTO",
            {{"TABELA", args.value(0)}, {"PRODUTO", args.value(1)}});
        return valor.isNull() ? QVariant(0.0) : valor;
    });
}

const PackageRegistrar registrar(addPkgTabelaPreco);

}  // namespace
}  // namespace zelva::embedded
