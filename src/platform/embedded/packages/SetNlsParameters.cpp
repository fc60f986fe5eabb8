#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// ZELVA.SET_NLS_PARAMETERS: the Brazilian date and number formats for the session.
void addSetNlsParameters(PackageRegistry& registry)
{
    registry.add(QStringLiteral("ZELVA.SET_NLS_PARAMETERS"), false, [](RoutineContext& context, const QVariantList&) {
        context.state().nlsDateFormat = QStringLiteral("DD/MM/RRRR");
        context.state().nlsNumericCharacters = QStringLiteral(",.");
        return QVariant();
    });
}

const PackageRegistrar registrar(addSetNlsParameters);

}  // namespace
}  // namespace zelva::embedded
