#include "platform/core/Errors.h"
#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

constexpr const char* kPackage = "ZELVA_MAT.PKG_NOTA_ENTRADA";

// ZELVA_MAT.PKG_NOTA_ENTRADA: the note package.
// SET_NOTA_SUPRIMENTO(p_nota_suprimento) keeps, for the session, whether the
// note being edited is a supply note (1) or not (0), as package state: a
// rollback leaves it; GET_NOTA_SUPRIMENTO gives it back (0 until set).
// VALIDAR_NOTA_IMPOSTO(nota) checks the note after its summary taxes
// changed: a note that does not exist is refused.
void addPkgNotaEntrada(PackageRegistry& registry)
{
    const QString package = QString::fromLatin1(kPackage);
    registry.add(package + QStringLiteral(".SET_NOTA_SUPRIMENTO"), false,
                 [package](RoutineContext& context, const QVariantList& args) {
                     const qint64 flag = argInteger(args, 0, package + QStringLiteral(".SET_NOTA_SUPRIMENTO"));
                     context.state().packageRows[package] = {QVariantList{flag}};
                     return QVariant();
                 });
    registry.add(package + QStringLiteral(".GET_NOTA_SUPRIMENTO"), true,
                 [package](RoutineContext& context, const QVariantList&) {
                     const QList<QVariantList> rows = context.state().packageRows.value(package);
                     return rows.isEmpty() ? QVariant(qint64{0}) : rows.front().front();
                 });
    registry.add(package + QStringLiteral(".VALIDAR_NOTA_IMPOSTO"), false,
                 [package](RoutineContext& context, const QVariantList& args) {
                     const QString routine = package + QStringLiteral(".VALIDAR_NOTA_IMPOSTO");
                     const qint64 nota = argInteger(args, 0, routine);
                     if (context
                             .select("SELECT 1 FROM ZELVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA",
                                     {{"NOTA", nota}})
                             .empty())
                         throw EDatabaseError(QStringLiteral("ORA-20001: ") + routine
                                              + QStringLiteral(": nota de entrada ") + QString::number(nota)
                                              + QStringLiteral(" não encontrada"));
                     return QVariant();
                 });
}

const PackageRegistrar registrar(addPkgNotaEntrada);

}  // namespace
}  // namespace zelva::embedded
