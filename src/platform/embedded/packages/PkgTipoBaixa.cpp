#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// The one rule of both checks: a settlement kind limited by rows of the
// table is open to what they list; a kind with no row there is open to all.
qint64 permitido(RoutineContext& context, const char* sql, Binds binds)
{
    const auto rows = context.select(QString::fromLatin1(sql), binds);
    const QVariantList& row = rows.front();
    return row.at(0).toLongLong() == 0 || row.at(1).toLongLong() > 0 ? 1 : 0;
}

// ZELVA_FIN.PKG_TIPO_BAIXA: PERMISSAO_USUARIO(tipo) is 1 when the session's
// user may settle with the kind (ZELVA_FIN.TIPO_BAIXA_USUARIO), and
// PERMISSAO_CONTA_CORRENTE(tipo, conta) when the kind may use the account
// (ZELVA_FIN.TIPO_BAIXA_CONTA_CORRENTE); else 0.
void addPkgTipoBaixa(PackageRegistry& registry)
{
    registry.add(QStringLiteral("ZELVA_FIN.PKG_TIPO_BAIXA.PERMISSAO_USUARIO"), true,
                 [](RoutineContext& context, const QVariantList& args) {
                     return QVariant(permitido(context,
                                               "SELECT COUNT(*), SUM(CASE WHEN UPPER(USUARIO) = USER THEN 1 ELSE 0 END)"
                                               "  FROM ZELVA_FIN.TIPO_BAIXA_USUARIO WHERE CODIGO_TIPO_BAIXA = :TIPO",
                                               {{"TIPO", args.value(0)}}));
                 });
    registry.add(QStringLiteral("ZELVA_FIN.PKG_TIPO_BAIXA.PERMISSAO_CONTA_CORRENTE"), true,
                 [](RoutineContext& context, const QVariantList& args) {
                     return QVariant(permitido(context,
                                               "SELECT COUNT(*),"
                                               "       SUM(CASE WHEN SEQUENCIAL_CONTA_CORRENTE = :CONTA THEN 1 ELSE 0 END)"
                                               "  FROM ZELVA_FIN.TIPO_BAIXA_CONTA_CORRENTE WHERE CODIGO_TIPO_BAIXA = :TIPO",
                                               {{"TIPO", args.value(0)}, {"CONTA", args.value(1)}}));
                 });
}

const PackageRegistrar registrar(addPkgTipoBaixa);

}  // namespace
}  // namespace zelva::embedded
