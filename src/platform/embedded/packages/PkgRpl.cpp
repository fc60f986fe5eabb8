#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// ZELVA.PKG_RPL: ENABLE_REPLICATION_MODE and DISABLE_REPLICATION_MODE put
// the session in and out of replication mode in the database the call
// reaches (PKG_RPL.ENABLE_REPLICATION_MODE@MASTER the master's), for the
// writes that replicate a row already copied there, or written by the
// authority's answer, which must not be sent on again. The mode is the
// session's (SessionState::replicationMode); switching it twice is no
// error, as the package's own flag is set again.
void addPkgRpl(PackageRegistry& registry)
{
    registry.add(QStringLiteral("ZELVA.PKG_RPL.ENABLE_REPLICATION_MODE"), false,
                 [](RoutineContext& context, const QVariantList&) {
                     context.state().replicationMode.insert(context.link());
                     return QVariant();
                 });
    registry.add(QStringLiteral("ZELVA.PKG_RPL.DISABLE_REPLICATION_MODE"), false,
                 [](RoutineContext& context, const QVariantList&) {
                     context.state().replicationMode.remove(context.link());
                     return QVariant();
                 });
}

const PackageRegistrar registrar(addPkgRpl);

}  // namespace
}  // namespace zelva::embedded
