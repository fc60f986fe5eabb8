#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// ZELVA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(codigo_instrucao): 1
// when the session's user may give the collection instruction, else 0. A
// type restricted to some users (rows in INSTRUCAO_COBRANCA_USUARIO) is
// theirs alone; any other type is everyone's.
void addPkgInstrucaoCobranca(PackageRegistry& registry)
{
    registry.add(QStringLiteral("ZELVA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO"), true,
                 [](RoutineContext& context, const QVariantList& args) {
                     const auto linhas = context.select(
                         "SELECT COUNT(*), NVL(SUM(CASE WHEN UPPER(USERNAME) = USER THEN 1 ELSE 0 END), 0)"
                         "  FROM ZELVA_FIN.INSTRUCAO_COBRANCA_USUARIO WHERE CODIGO_INSTRUCAO = :INSTRUCAO",
                         {{"INSTRUCAO", args.value(0)}});
                     const qint64 restritos = linhas.front().value(0).toLongLong();
                     const qint64 doUsuario = linhas.front().value(1).toLongLong();
                     return QVariant(qint64(restritos == 0 || doUsuario > 0 ? 1 : 0));
                 });
}

const PackageRegistrar registrar(addPkgInstrucaoCobranca);

}  // namespace
}  // namespace zelva::embedded
