#include "platform/embedded/Dictionary.h"
#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// ZELVA.PKG_COLUNA_PROTEGIDA.PROTEGER(tabela, coluna, leitor): the column
// of the table ("ZELVA_NFE.PARAMETROS", "EDOC_SENHA") is read by that
// reader alone (a role, "ZELVA_USER", or a user), besides the owner and the
// stored routines; anyone else who reads the table reads it as NULL, from
// his next login or SET ROLE on. The owner's alone, as GRANT is: a stored
// secret's circle is the schema's to draw, not a session's.
void addPkgColunaProtegida(PackageRegistry& registry)
{
    registry.add(QStringLiteral("ZELVA.PKG_COLUNA_PROTEGIDA.PROTEGER"), false,
                 [](RoutineContext& context, const QVariantList& args) {
                     dictionary::protectColumn(context, argText(args, 0), argText(args, 1), argText(args, 2));
                     return QVariant();
                 });
    registry.ownerOnly(QStringLiteral("ZELVA.PKG_COLUNA_PROTEGIDA"));
}

const PackageRegistrar registrar(addPkgColunaProtegida);

}  // namespace
}  // namespace zelva::embedded
