#include "platform/embedded/PackageRegistry.h"

#include "platform/core/Errors.h"
#include "platform/validators/Extenso.h"

namespace zelva::embedded {
namespace {

// ZELVA.EXTENSO(valor): the amount in words with its currency names, as the
// printouts spell it everywhere (TExtenso); null stays null. An amount no
// document spells (negative, a thousand trillion or more) is Oracle's
// ORA-06502.
void addExtenso(PackageRegistry& registry)
{
    registry.add(QStringLiteral("ZELVA.EXTENSO"), true, [](RoutineContext&, const QVariantList& args) {
        const QVariant valor = args.value(0);
        if (valor.isNull())
            return QVariant();
        bool numero = false;
        const double quantia = valor.toDouble(&numero);
        if (!numero)
            throw EDatabaseError(QStringLiteral("ORA-06502: PL/SQL: erro numérico ou de valor: \"") + valor.toString()
                                 + QStringLiteral("\" não é um número (ZELVA.EXTENSO)"));
        try {
            return QVariant(TExtenso().Texto(quantia));
        } catch (const EConvertError& e) {
            throw EDatabaseError(QStringLiteral("ORA-06502: PL/SQL: erro numérico ou de valor: ") + e.Message()
                                 + QStringLiteral(" (ZELVA.EXTENSO)"));
        }
    });
}

const PackageRegistrar registrar(addExtenso);

}  // namespace
}  // namespace zelva::embedded
