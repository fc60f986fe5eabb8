#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// ZELVA_MAT.ATUALIZA_NOTA_ENTRADA (note): the note's totals from its
// items as they stand in the table: the products, the IPI and the ICMS-ST
// of the items, and the note's total, which adds to them the freight, the
// accessory expenses and the services and takes the discounts off. A note
// that has no item keeps the totals typed into it.
void addAtualizaNotaEntrada(PackageRegistry& registry)
{
    registry.add(
        QStringLiteral("ZELVA_MAT.ATUALIZA_NOTA_ENTRADA"), false,
        [](RoutineContext& context, const QVariantList& args) {
            context.execute(
                "UPDATE ZELVA_MAT.NOTA_ENTRADA N"
                "   SET (TOTAL_PRODUTOS, VALOR_IPI, SUBSTITUICAO_ICMS) ="
                "       (SELECT NVL(SUM(I.VALOR_TOTAL), 0), NVL(SUM(I.VALOR_IPI), 0), NVL(SUM(I.VALOR_ICMS_ST), 0)"
                "          FROM ZELVA_MAT.ITEM_ENTRADA I WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)"
                " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA"
                "   AND EXISTS (SELECT 1 FROM ZELVA_MAT.ITEM_ENTRADA I WHERE I.SEQUENCIAL_NOTA_ENTRADA = "
                "N.SEQUENCIAL_NOTA_ENTRADA)",
                {{"NOTA", args.value(0)}});
            context.execute(
                "UPDATE ZELVA_MAT.NOTA_ENTRADA N"
                "   SET VALOR_TOTAL = NVL(TOTAL_PRODUTOS, 0) + NVL(VALOR_IPI, 0) + NVL(SUBSTITUICAO_ICMS, 0) + "
                "NVL(FRETE, 0)"
                "                   + NVL(DESPESAS_ACESSORIAS, 0) + NVL(VALOR_SERVICO, 0) - NVL(DESCONTOS, 0)"
                " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA"
                "   AND EXISTS (SELECT 1 FROM ZELVA_MAT.ITEM_ENTRADA I WHERE I.SEQUENCIAL_NOTA_ENTRADA = "
                "N.SEQUENCIAL_NOTA_ENTRADA)",
                {{"NOTA", args.value(0)}});
            return QVariant();
        });
}

// ZELVA_MAT.CUSTO_MEDIO (material, date, company): the material's average
// unit cost in the company up to that day: what its items of the company's
// closed notes booked until then cost, over the quantity they brought in;
// 0 when none did.
void addCustoMedio(PackageRegistry& registry)
{
    registry.add(QStringLiteral("ZELVA_MAT.CUSTO_MEDIO"), true, [](RoutineContext& context, const QVariantList& args) {
        // The division is the database's, at its NUMBER precision.
        return context.value(
            "SELECT DECODE(NVL(SUM(I.QUANTIDADE_UND), 0), 0, 0, SUM(I.VALOR_TOTAL) / SUM(I.QUANTIDADE_UND))"
            "  FROM ZELVA_MAT.ITEM_ENTRADA I, ZELVA_MAT.NOTA_ENTRADA N"
            " WHERE N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA"
            "   AND I.CODIGO_MATERIAL = :MATERIAL AND N.CODIGO_EMPRESA = :EMPRESA"
            "   AND N.SITUACAO = 'F' AND TRUNC(N.DATA_LIVRO) <= TRUNC(:DATA)",
            {{"MATERIAL", args.value(0)}, {"DATA", args.value(1)}, {"EMPRESA", args.value(2)}});
    });
}

void addNotaEntrada(PackageRegistry& registry)
{
    addAtualizaNotaEntrada(registry);
    addCustoMedio(registry);
}

const PackageRegistrar registrar(addNotaEntrada);

}  // namespace
}  // namespace zelva::embedded
