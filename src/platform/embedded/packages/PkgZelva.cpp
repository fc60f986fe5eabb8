#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// 1 when the session's user lacks the right, else 0; a user without a row
// in ZELVA.DIREITO_USUARIO has every right.
QVariant missingRight(RoutineContext& context, const char* column)
{
    const QVariant missing = context.value(QStringLiteral("SELECT ") + QLatin1String(column)
                                           + QStringLiteral(" FROM ZELVA.DIREITO_USUARIO WHERE UPPER(USUARIO) = USER"));
    return qint64(missing.toLongLong() == 1 ? 1 : 0);
}

// ZELVA.PKG_ZELVA: the session's company and the user's rights.
void addPkgZelva(PackageRegistry& registry)
{
    registry.add(QStringLiteral("ZELVA.PKG_ZELVA.SET_EMPRESA"), false, [](RoutineContext& context, const QVariantList& args) {
        context.state().company = argInteger(args, 0, QStringLiteral("ZELVA.PKG_ZELVA.SET_EMPRESA"));
        return QVariant();
    });
    registry.add(QStringLiteral("ZELVA.PKG_ZELVA.GET_EMPRESA"), true, [](RoutineContext& context, const QVariantList&) {
        return QVariant(context.state().company);
    });
    // The host names its user to the package; the session already knows it.
    registry.add(QStringLiteral("ZELVA.PKG_ZELVA.SET_USUARIO"), false,
                 [](RoutineContext&, const QVariantList&) { return QVariant(); });
    registry.add(QStringLiteral("ZELVA.PKG_ZELVA.GET_NO_INSERT"), true, [](RoutineContext& context, const QVariantList&) {
        return missingRight(context, "NO_INSERT");
    });
    registry.add(QStringLiteral("ZELVA.PKG_ZELVA.GET_NO_UPDATE"), true, [](RoutineContext& context, const QVariantList&) {
        return missingRight(context, "NO_UPDATE");
    });
    registry.add(QStringLiteral("ZELVA.PKG_ZELVA.GET_NO_DELETE"), true, [](RoutineContext& context, const QVariantList&) {
        return missingRight(context, "NO_DELETE");
    });
}

const PackageRegistrar registrar(addPkgZelva);

}  // namespace
}  // namespace zelva::embedded
