#include <cmath>

#include <QDate>

#include "platform/core/DateTime.h"
#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// ZELVA_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO(empresa, data): the day a
// due date is paid on at the company: a Saturday or a Sunday moves to the
// Monday after; any other day stays. Null without a date.
void addPkgFinanceiro(PackageRegistry& registry)
{
    registry.add(QStringLiteral("ZELVA_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO"), true,
                 [](RoutineContext&, const QVariantList& args) {
                     if (args.value(1).isNull())
                         return QVariant();
                     const double dia = std::floor(args.value(1).toDouble());
                     const int semana = toQDate(dia).dayOfWeek();
                     return QVariant(semana == Qt::Saturday ? dia + 2 : semana == Qt::Sunday ? dia + 1 : dia);
                 });
}

const PackageRegistrar registrar(addPkgFinanceiro);

}  // namespace
}  // namespace zelva::embedded
