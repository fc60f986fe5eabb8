#include "platform/embedded/PackageRegistry.h"
#include "platform/validators/DocumentValidators.h"

namespace zelva::embedded {
namespace {

// ZELVA_MAT.CNPJ (text): "S" when the text is a CNPJ whose check digits are
// right (punctuation ignored), else "N", as the registry's document check
// reads it.
void addCnpj(PackageRegistry& registry)
{
    registry.add(QStringLiteral("ZELVA_MAT.CNPJ"), true, [](RoutineContext&, const QVariantList& args) {
        TCheckCGC check;
        check.CGC = argText(args, 0);
        return QVariant(check.Valid() ? QStringLiteral("S") : QStringLiteral("N"));
    });
}

const PackageRegistrar registrar(addCnpj);

}  // namespace
}  // namespace zelva::embedded
