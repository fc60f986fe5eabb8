#include "platform/core/Decimal.h"
#include "platform/core/Errors.h"
#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

double numeroArg(const QVariantList& args, int index)
{
    const QVariant v = args.value(index);
    return v.isNull() ? 0.0 : v.toDouble();
}

double centavo(double valor) { return rounded(valor, 2, Rounding::HalfAwayFromZero); }

// The double base divides by what the internal rate leaves of the whole:
// a rate of 100 or more leaves nothing to divide by.
[[noreturn]] void divisorZero(const QString& routine)
{
    throw EDatabaseError(QStringLiteral("ORA-01476: divisor is equal to zero\nORA-06512: at \"") + routine
                         + QStringLiteral("\""));
}

// ZELVA_MAT.PKG_ITEM_ENTRADA.CALCULA_BASE_DIF_ALIQUOTA (method, goods value,
// difference, origin rate, internal rate, base released, typed base): the
// single base is the goods value (the typed base while released); the
// double base takes the origin's ICMS out of the goods value and grosses
// it up by the internal rate. To the cent. Any method other than 'D' is
// the single base.
void addBaseDifAliquota(PackageRegistry& registry)
{
    const QString routine = QStringLiteral("ZELVA_MAT.PKG_ITEM_ENTRADA.CALCULA_BASE_DIF_ALIQUOTA");
    registry.add(routine, true, [routine](RoutineContext&, const QVariantList& args) {
        const QString forma = argText(args, 0);
        const double mercadoria = numeroArg(args, 1);
        if (forma != QLatin1String("D"))
            return QVariant(centavo(numeroArg(args, 5) == 1 ? numeroArg(args, 6) : mercadoria));
        const double origem = numeroArg(args, 3);
        const double interno = numeroArg(args, 4);
        if (interno >= 100)
            divisorZero(routine);
        return QVariant(centavo((mercadoria - mercadoria * origem / 100) / (1 - interno / 100)));
    });
}

// ZELVA_MAT.PKG_ITEM_ENTRADA.CALCULA_VALOR_DIF_ALIQUOTA (method, goods value,
// base, difference, internal rate, origin rate): the single base bears the
// difference; the double base the internal rate, less the origin's ICMS on
// the goods value. To the cent.
void addValorDifAliquota(PackageRegistry& registry)
{
    registry.add(QStringLiteral("ZELVA_MAT.PKG_ITEM_ENTRADA.CALCULA_VALOR_DIF_ALIQUOTA"), true,
                 [](RoutineContext&, const QVariantList& args) {
                     const double mercadoria = numeroArg(args, 1);
                     const double base = numeroArg(args, 2);
                     if (argText(args, 0) != QLatin1String("D"))
                         return QVariant(centavo(base * numeroArg(args, 3) / 100));
                     return QVariant(centavo(base * numeroArg(args, 4) / 100 - mercadoria * numeroArg(args, 5) / 100));
                 });
}

// ZELVA_VEN.PKG_PRODUTO_ORIGEM_COMBUSTIVEL.PRODUTO_TRIBUTACAO_MONOFASICA
// (product, kind): 1 when the product's material is a fuel of the agency's
// table, whose ICMS is charged once at the source; else 0.
void addTributacaoMonofasica(PackageRegistry& registry)
{
    registry.add(QStringLiteral("ZELVA_VEN.PKG_PRODUTO_ORIGEM_COMBUSTIVEL.PRODUTO_TRIBUTACAO_MONOFASICA"), true,
                 [](RoutineContext& context, const QVariantList& args) {
                     const QVariant achado = context.value(
                         "SELECT 1 FROM ZELVA_VEN.PRODUTO P, ZELVA_MAT.MATERIAL M"
                         " WHERE P.SEQUENCIAL_PRODUTO = :PRODUTO AND M.CODIGO_MATERIAL = P.CODIGO_MATERIAL"
                         "   AND EXISTS (SELECT 1 FROM ZELVA_FIS.COMBUSTIVEIS_TRIB_MONOFASIC C"
                         "                WHERE C.CODIGO_PRODUTO_ANP = M.CODIGO_PRODUTO_ANP)",
                         {{"PRODUTO", args.value(0)}});
                     return QVariant(qint64(achado.isNull() ? 0 : 1));
                 });
}

void addItemEntrada(PackageRegistry& registry)
{
    addBaseDifAliquota(registry);
    addValorDifAliquota(registry);
    addTributacaoMonofasica(registry);
}

const PackageRegistrar registrar(addItemEntrada);

}  // namespace
}  // namespace zelva::embedded
