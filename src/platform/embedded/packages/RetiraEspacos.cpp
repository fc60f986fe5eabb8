#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// ZELVA.RETIRA_ESPACOS (text): the text without any blank; null for a null
// text or one of blanks alone, as Oracle keeps an empty text.
void addRetiraEspacos(PackageRegistry& registry)
{
    registry.add(QStringLiteral("ZELVA.RETIRA_ESPACOS"), true, [](RoutineContext&, const QVariantList& args) {
        const QString texto = argText(args, 0).remove(u' ');
        return texto.isEmpty() ? QVariant() : QVariant(texto);
    });
}

const PackageRegistrar registrar(addRetiraEspacos);

}  // namespace
}  // namespace zelva::embedded
