#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// 1 when the session's user lacks the right, else 0; a user without a row
// in ZELVA.DIREITO_USUARIO has every right.
QVariant missingRight(RoutineContext& context, const char* sql)
{
    const auto rows = context.run(sql, {context.state().user});
    if (rows.empty() || rows.front().front().isNull())
        return qint64(0);
    return qint64(rows.front().front().toLongLong() == 1 ? 1 : 0);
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
        return missingRight(context, "SELECT NO_INSERT FROM \"ZELVA.DIREITO_USUARIO\" WHERE USUARIO = ?1 COLLATE NOCASE");
    });
    registry.add(QStringLiteral("ZELVA.PKG_ZELVA.GET_NO_UPDATE"), true, [](RoutineContext& context, const QVariantList&) {
        return missingRight(context, "SELECT NO_UPDATE FROM \"ZELVA.DIREITO_USUARIO\" WHERE USUARIO = ?1 COLLATE NOCASE");
    });
    registry.add(QStringLiteral("ZELVA.PKG_ZELVA.GET_NO_DELETE"), true, [](RoutineContext& context, const QVariantList&) {
        return missingRight(context, "SELECT NO_DELETE FROM \"ZELVA.DIREITO_USUARIO\" WHERE USUARIO = ?1 COLLATE NOCASE");
    });
}

const PackageRegistrar registrar(addPkgZelva);

}  // namespace
}  // namespace zelva::embedded
