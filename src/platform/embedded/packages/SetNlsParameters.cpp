#include "platform/embedded/PackageRegistry.h"
#include "platform/embedded/packages/Packages.h"

namespace zelva::embedded {

// ZELVA.SET_NLS_PARAMETERS: the Brazilian date and number formats for the session.
void registerSetNlsParameters(PackageRegistry& registry)
{
    registry.add(QStringLiteral("ZELVA.SET_NLS_PARAMETERS"), false, [](RoutineContext& context, const QVariantList&) {
        context.state().nlsDateFormat = QStringLiteral("DD/MM/RRRR");
        context.state().nlsNumericCharacters = QStringLiteral(",.");
        return QVariant();
    });
}

}  // namespace zelva::embedded
