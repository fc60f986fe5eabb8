#include "platform/embedded/packages/SoNumero.h"

#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {

QString SoNumero(const QString& texto)
{
    QString digits;
    for (const QChar c : texto)
        if (c >= u'0' && c <= u'9')
            digits += c;
    return digits;
}

namespace {

// ZELVA.SO_NUMERO (text): the digits of the text, in order; null for a null
// text or one without digits, as Oracle keeps an empty text.
void addSoNumero(PackageRegistry& registry)
{
    registry.add(QStringLiteral("ZELVA.SO_NUMERO"), true, [](RoutineContext&, const QVariantList& args) {
        const QString digits = SoNumero(argText(args, 0));
        return digits.isEmpty() ? QVariant() : QVariant(digits);
    });
}

const PackageRegistrar registrar(addSoNumero);

}  // namespace
}  // namespace zelva::embedded
