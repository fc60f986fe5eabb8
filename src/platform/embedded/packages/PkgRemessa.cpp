#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// ZELVA_FIN.PKG_REMESSA.FORMATA_CODIGO_CEDENTE(banco, codigo): the
// assignor's code (code and digit) as the collection remittances carry
// it: its digits, zero-filled to the 20 positions of the field; null when
// it has no digit. The bank is taken for the callers' sake; every bank
// served here writes the field the same way.
void addPkgRemessa(PackageRegistry& registry)
{
    registry.add(QStringLiteral("ZELVA_FIN.PKG_REMESSA.FORMATA_CODIGO_CEDENTE"), true,
                 [](RoutineContext&, const QVariantList& args) {
                     QString digitos;
                     for (const QChar c : argText(args, 1))
                         if (c >= u'0' && c <= u'9')
                             digitos += c;
                     return digitos.isEmpty() ? QVariant() : QVariant(digitos.rightJustified(20, u'0'));
                 });
}

const PackageRegistrar registrar(addPkgRemessa);

}  // namespace
}  // namespace zelva::embedded
