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
               .value("SELECT COUNT(*) FROM ZELVA_FIS.PARAMETRO_CLIENTE"
                      " WHERE CODIGO_EMPRESA = :EMPRESA AND CODIGO_CLIENTE = :CLIENTE AND CODIGO_CONTA_CONTABIL IS NOT NULL",
                      {{"EMPRESA", empresa}, {"CLIENTE", cliente}})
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
                                            .value("SELECT COUNT(*) FROM ZELVA_FIN.CLIENTE"
                                                   " WHERE CODIGO_CLIENTE = :CLIENTE AND CODIGO_CONTA_CONTABIL IS NOT NULL",
                                                   {{"CLIENTE", args.value(1)}})
                                            .toLongLong()
                                        > 0;
                     return sim(geral || existeContaDaEmpresa(context, args.value(0), args.value(1)));
                 });
    registry.add(QStringLiteral("ZELVA_FIS.PKG_PARAMETRO_CLIENTE.INSERE_CONTA_ANALITICA_CLIENTE"), false,
                 [](RoutineContext& context, const QVariantList& args) {
                     const QString rotina = QStringLiteral("INSERE_CONTA_ANALITICA_CLIENTE");
                     const qint64 empresa = argInteger(args, 0, rotina);
                     const qint64 cliente = argInteger(args, 1, rotina);
                     // The company's own account first, else another company's.
                     const auto sintetica = context.select(
                         "SELECT * FROM (SELECT CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA,"
                         "                      NVL(CLASSIFICACAO, CONTA) CLASSIFICACAO_PAI, TIPO_CLASSIFICACAO"
                         "                 FROM ZELVA_FIS.CONTA_CONTABIL WHERE CONTA = :CONTA AND NVL(ATIVA, 1) = 1"
                         "                ORDER BY CASE WHEN CODIGO_EMPRESA = :EMPRESA THEN 0 ELSE 1 END, CODIGO_CONTA_CONTABIL)"
                         " WHERE ROWNUM = 1",
                         {{"CONTA", QString::number(argInteger(args, 2, rotina))}, {"EMPRESA", empresa}});
                     if (sintetica.empty())
                         throw EDatabaseError(QStringLiteral("ORA-20001: Conta sintética ") + argText(args, 2)
                                              + QStringLiteral(" não encontrada."));
                     const QVariantList& pai = sintetica.front();
                     const auto nome = context.select(
                         "SELECT NVL(E.NOME, C.CODIGO_CLIENTE) FROM ZELVA_FIN.CLIENTE C"
                         "  LEFT JOIN ZELVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE WHERE C.CODIGO_CLIENTE = :CLIENTE",
                         {{"CLIENTE", cliente}});
                     if (nome.empty())
                         throw EDatabaseError(QStringLiteral("ORA-20002: Cliente ") + QString::number(cliente)
                                              + QStringLiteral(" não encontrado."));
                     // The children of the synthetic account are numbered after it:
                     // its classification, a dot, the next of two digits.
                     const qint64 irmas =
                         context
                             .value("SELECT COUNT(*) FROM ZELVA_FIS.CONTA_CONTABIL WHERE CODIGO_EMPRESA = :EMPRESA"
                                    "   AND SUBSTR(NVL(CLASSIFICACAO, CONTA), 1, LENGTH(:PAI) + 1) = :PAI || '.'",
                                    {{"EMPRESA", pai.at(1)}, {"PAI", pai.at(3)}})
                             .toLongLong();
                     const QString ordem = QString::number(irmas + 1).rightJustified(2, u'0');
                     const QVariant codigo = context.value("SELECT ZELVA_FIS.SQ_CONTA_CONTABIL.NEXTVAL FROM DUAL");
                     context.execute("INSERT INTO ZELVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA,"
                                     " DESCRICAO, POSSUI_CENTRO_CUSTO, CLASSIFICACAO, ATIVA, TIPO_CLASSIFICACAO)"
                                     " VALUES (:CODIGO, :EMPRESA, :CONTA, UPPER(:NOME), 0, :CLASSIFICACAO, 1, :TIPO)",
                                     {{"CODIGO", codigo},
                                      {"EMPRESA", pai.at(1)},
                                      {"CONTA", pai.at(2).toString() + ordem},
                                      {"NOME", nome.front().front()},
                                      {"CLASSIFICACAO", pai.at(3).toString() + u'.' + ordem},
                                      {"TIPO", pai.at(4)}});
                     context.execute("INSERT INTO ZELVA_FIS.CONTA_CONTABIL_CLIENTE (CODIGO_CONTA_CONTABIL) VALUES (:CODIGO)",
                                     {{"CODIGO", codigo}});
                     context.execute("UPDATE ZELVA_FIN.CLIENTE SET CODIGO_CONTA_CONTABIL = :CODIGO"
                                     " WHERE CODIGO_CLIENTE = :CLIENTE",
                                     {{"CODIGO", codigo}, {"CLIENTE", cliente}});
                     if (context.execute("UPDATE ZELVA_FIS.PARAMETRO_CLIENTE SET CODIGO_CONTA_CONTABIL = :CODIGO"
                                         " WHERE CODIGO_EMPRESA = :EMPRESA AND CODIGO_CLIENTE = :CLIENTE",
                                         {{"CODIGO", codigo}, {"EMPRESA", empresa}, {"CLIENTE", cliente}})
                         == 0)
                         context.execute("INSERT INTO ZELVA_FIS.PARAMETRO_CLIENTE"
                                         " (ID_PARAMETRO_CLIENTE, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_CONTA_CONTABIL)"
                                         " VALUES (ZELVA_FIS.SQ_PARAMETRO_CLIENTE.NEXTVAL, :EMPRESA, :CLIENTE, :CODIGO)",
                                         {{"EMPRESA", empresa}, {"CLIENTE", cliente}, {"CODIGO", codigo}});
                     return QVariant();
                 });
}

const PackageRegistrar registrar(addPkgParametroCliente);

}  // namespace
}  // namespace zelva::embedded
