#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// ZELVA.SO_NUMERO (text): the digits of the text, in order; null for a null
// text or one without digits, as Oracle keeps an empty text.
void addSoNumero(PackageRegistry& registry)
{
    registry.add(QStringLiteral("ZELVA.SO_NUMERO"), true, [](RoutineContext&, const QVariantList& args) {
        QString digits;
        for (const QChar c : argText(args, 0))
            if (c >= u'0' && c <= u'9')
                digits += c;
        return digits.isEmpty() ? QVariant() : QVariant(digits);
    });
}

const PackageRegistrar registrar(addSoNumero);

}  // namespace
}  // namespace zelva::embedded
