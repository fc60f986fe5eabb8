#include "platform/embedded/PackageRegistry.h"
#include "platform/validators/DocumentValidators.h"

namespace zelva::embedded {
namespace {

// ZELVA.VALIDA_PIS(pis): 1 for a PIS/PASEP number whose check digit is right
// (punctuation ignored), 0 for anything else, as the employee form reads it.
void addValidaPis(PackageRegistry& registry)
{
    registry.add(QStringLiteral("ZELVA.VALIDA_PIS"), true, [](RoutineContext&, const QVariantList& args) {
        return QVariant(qint64(PisPasepValido(argText(args, 0)) ? 1 : 0));
    });
}

const PackageRegistrar registrar(addValidaPis);

}  // namespace
}  // namespace zelva::embedded
