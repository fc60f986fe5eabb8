#include "platform/embedded/packages/ContaCorrenteEstoque.h"

#include "platform/core/Errors.h"

namespace zelva::embedded {

QVariant fatorDaUnidade(RoutineContext& context, const QVariant& material, const QVariant& unidade)
{
    return context.value(
        "SELECT 1 FROM ZELVA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :MATERIAL AND UNIDADE_MEDIDA = :UNIDADE"
        " UNION ALL"
        " SELECT FATOR_CONVERSAO FROM ZELVA_MAT.CONVERSAO_UNIDADE"
        "  WHERE CODIGO_MATERIAL = :MATERIAL AND UNIDADE_MEDIDA_CONVERSAO = :UNIDADE",
        {{"MATERIAL", material}, {"UNIDADE", unidade}});
}

namespace {

// ZELVA_MAT.PKG_CONTA_CORRENTE_ESTOQUE.QUANTIDADE_CONVERTIDA (material,
// quantity in stock units, unit): the quantity in that unit, worked out by
// the database's own division; null when the unit has no factor for the
// material.
void addQuantidadeConvertida(PackageRegistry& registry)
{
    registry.add(QStringLiteral("ZELVA_MAT.PKG_CONTA_CORRENTE_ESTOQUE.QUANTIDADE_CONVERTIDA"), true,
                 [](RoutineContext& context, const QVariantList& args) {
                     const QVariant fator = fatorDaUnidade(context, args.value(0), args.value(2));
                     if (fator.isNull() || args.value(1).isNull())
                         return QVariant();
                     return context.value("SELECT :QUANTIDADE / :FATOR FROM DUAL",
                                          {{"QUANTIDADE", args.value(1)}, {"FATOR", fator}});
                 });
}

// ZELVA_MAT.F_FATOR_CONVERSAO_COMPRA (material, unit): how many stock units
// one of the unit holds. A unit without a factor is refused: a quantity
// converted by a guessed factor would enter stock wrong.
void addFatorConversaoCompra(PackageRegistry& registry)
{
    const QString routine = QStringLiteral("ZELVA_MAT.F_FATOR_CONVERSAO_COMPRA");
    registry.add(routine, true, [routine](RoutineContext& context, const QVariantList& args) {
        const QVariant fator = fatorDaUnidade(context, args.value(0), args.value(1));
        if (fator.isNull())
            throw EDatabaseError(QStringLiteral("ORA-20001: ") + routine + QStringLiteral(": unidade ")
                                 + argText(args, 1) + QStringLiteral(" sem fator de conversão para o material ")
                                 + argText(args, 0));
        return fator;
    });
}

// ZELVA_MAT.F_UNIDADE_COMPRA (note, material): the unit the note's supplier
// sells the material in (its own code of the material), else the
// material's own unit.
void addUnidadeCompra(PackageRegistry& registry)
{
    registry.add(
        QStringLiteral("ZELVA_MAT.F_UNIDADE_COMPRA"), true, [](RoutineContext& context, const QVariantList& args) {
            const QVariant doFornecedor = context.value(
                "SELECT MF.CODIGO_UNIDADE_MEDIDA FROM ZELVA_MAT.MATERIAL_FORNECEDOR MF, ZELVA_MAT.NOTA_ENTRADA N"
                " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND MF.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR"
                "   AND MF.CODIGO_MATERIAL = :MATERIAL AND MF.CODIGO_UNIDADE_MEDIDA IS NOT NULL",
                {{"NOTA", args.value(0)}, {"MATERIAL", args.value(1)}});
            if (!doFornecedor.isNull())
                return doFornecedor;
            return context.value("SELECT UNIDADE_MEDIDA FROM ZELVA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :MATERIAL",
                                 {{"MATERIAL", args.value(1)}});
        });
}

void addContaCorrenteEstoque(PackageRegistry& registry)
{
    addQuantidadeConvertida(registry);
    addFatorConversaoCompra(registry);
    addUnidadeCompra(registry);
}

const PackageRegistrar registrar(addContaCorrenteEstoque);

}  // namespace
}  // namespace zelva::embedded
