#include "platform/core/Errors.h"
#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// A customer's ledger accounts of the company: its own per-company row
// (ZELVA_FIS.PARAMETRO_CLIENTE) and the general account of its row
// (ZELVA_FIN.CLIENTE.CODIGO_CONTA_CONTABIL), the latter of any company.
QVariant sim(bool existe) { return QVariant(existe ? QStringLiteral("S") : QStringLiteral("N")); }

bool existeContaDaEmpresa(RoutineContext& context, const QVariant& empresa, const QVariant& cliente)
{
    return context
               .run("SELECT COUNT(*) FROM \"ZELVA_FIS.PARAMETRO_CLIENTE\""
                    " WHERE CODIGO_EMPRESA = ?1 AND CODIGO_CLIENTE = ?2 AND CODIGO_CONTA_CONTABIL IS NOT NULL",
                    {empresa, cliente})
               .front()
               .front()
               .toLongLong()
           > 0;
}

// ZELVA_FIS.PKG_PARAMETRO_CLIENTE:
// - existe_conta_contabil_cliente(p_codigo_empresa, p_codigo_cliente): "S"
//   when the customer has its account for the company;
// - Existe_Conta_Vinculada(p_codigo_empresa, p_codigo_cliente): "S" when an
//   account is tied to the customer at all, for this company or as its
//   general account;
// - insere_conta_analitica_cliente(codigo_empresa, codigo_cliente,
//   codigo_conta_sintetica): a last-level account under the synthetic one
//   (by its number), named after the customer, released for customers, and
//   made the customer's general account and its account for the company.
void addPkgParametroCliente(PackageRegistry& registry)
{
    registry.add(QStringLiteral("ZELVA_FIS.PKG_PARAMETRO_CLIENTE.EXISTE_CONTA_CONTABIL_CLIENTE"), true,
                 [](RoutineContext& context, const QVariantList& args) {
                     return sim(existeContaDaEmpresa(context, args.value(0), args.value(1)));
                 });
    registry.add(QStringLiteral("ZELVA_FIS.PKG_PARAMETRO_CLIENTE.EXISTE_CONTA_VINCULADA"), true,
                 [](RoutineContext& context, const QVariantList& args) {
                     const bool geral = context
                                            .run("SELECT COUNT(*) FROM \"ZELVA_FIN.CLIENTE\""
                                                 " WHERE CODIGO_CLIENTE = ?1 AND CODIGO_CONTA_CONTABIL IS NOT NULL",
                                                 {args.value(1)})
                                            .front()
                                            .front()
                                            .toLongLong()
                                        > 0;
                     return sim(geral || existeContaDaEmpresa(context, args.value(0), args.value(1)));
                 });
    registry.add(QStringLiteral("ZELVA_FIS.PKG_PARAMETRO_CLIENTE.INSERE_CONTA_ANALITICA_CLIENTE"), false,
                 [](RoutineContext& context, const QVariantList& args) {
                     const QString rotina = QStringLiteral("INSERE_CONTA_ANALITICA_CLIENTE");
                     const qint64 empresa = argInteger(args, 0, rotina);
                     const qint64 cliente = argInteger(args, 1, rotina);
                     const auto sintetica = context.run(
                         "SELECT CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, COALESCE(CLASSIFICACAO, CONTA), TIPO_CLASSIFICACAO"
                         "  FROM \"ZELVA_FIS.CONTA_CONTABIL\" WHERE CONTA = CAST(?1 AS TEXT) AND COALESCE(ATIVA, 1) = 1"
                         " ORDER BY CODIGO_EMPRESA = ?2 DESC, CODIGO_CONTA_CONTABIL LIMIT 1",
                         {argInteger(args, 2, rotina), empresa});
                     if (sintetica.empty())
                         throw EDatabaseError(QStringLiteral("ORA-20001: Conta sintética ") + argText(args, 2)
                                              + QStringLiteral(" não encontrada."));
                     const QVariantList& pai = sintetica.front();
                     const auto nome = context.run(
                         "SELECT COALESCE(E.NOME, C.CODIGO_CLIENTE) FROM \"ZELVA_FIN.CLIENTE\" C"
                         "  LEFT JOIN \"ZELVA_VEN.ENTIDADE\" E ON E.ID_ENTIDADE = C.ID_ENTIDADE WHERE C.CODIGO_CLIENTE = ?1",
                         {cliente});
                     if (nome.empty())
                         throw EDatabaseError(QStringLiteral("ORA-20002: Cliente ") + QString::number(cliente)
                                              + QStringLiteral(" não encontrado."));
                     // The children of the synthetic account are numbered after it:
                     // its classification, a dot, the next of two digits.
                     const auto irmas = context.run(
                         "SELECT COUNT(*) FROM \"ZELVA_FIS.CONTA_CONTABIL\" WHERE CODIGO_EMPRESA = ?1"
                         "   AND substr(COALESCE(CLASSIFICACAO, CONTA), 1, length(?2) + 1) = ?2 || '.'",
                         {pai.at(1), pai.at(3)});
                     const QString ordem = QString::number(irmas.front().front().toLongLong() + 1).rightJustified(2, u'0');
                     const auto nova = context.run("SELECT ora_nextval('ZELVA_FIS.SQ_CONTA_CONTABIL')");
                     const QVariant codigo = nova.front().front();
                     context.run("INSERT INTO \"ZELVA_FIS.CONTA_CONTABIL\" (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO,"
                                 " POSSUI_CENTRO_CUSTO, CLASSIFICACAO, ATIVA, TIPO_CLASSIFICACAO)"
                                 " VALUES (?1, ?2, ?3, upper(?4), 0, ?5, 1, ?6)",
                                 {codigo, pai.at(1), pai.at(2).toString() + ordem, nome.front().front(),
                                  pai.at(3).toString() + u'.' + ordem, pai.at(4)});
                     context.run("INSERT INTO \"ZELVA_FIS.CONTA_CONTABIL_CLIENTE\" (CODIGO_CONTA_CONTABIL) VALUES (?1)", {codigo});
                     context.run("UPDATE \"ZELVA_FIN.CLIENTE\" SET CODIGO_CONTA_CONTABIL = ?1 WHERE CODIGO_CLIENTE = ?2",
                                 {codigo, cliente});
                     const auto alteradas = context.run(
                         "UPDATE \"ZELVA_FIS.PARAMETRO_CLIENTE\" SET CODIGO_CONTA_CONTABIL = ?1"
                         " WHERE CODIGO_EMPRESA = ?2 AND CODIGO_CLIENTE = ?3 RETURNING 1",
                         {codigo, empresa, cliente});
                     if (alteradas.empty())
                         context.run("INSERT INTO \"ZELVA_FIS.PARAMETRO_CLIENTE\""
                                     " (ID_PARAMETRO_CLIENTE, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_CONTA_CONTABIL)"
                                     " VALUES (ora_nextval('ZELVA_FIS.SQ_PARAMETRO_CLIENTE'), ?1, ?2, ?3)",
                                     {empresa, cliente, codigo});
                     return QVariant();
                 });
}

const PackageRegistrar registrar(addPkgParametroCliente);

}  // namespace
}  // namespace zelva::embedded
