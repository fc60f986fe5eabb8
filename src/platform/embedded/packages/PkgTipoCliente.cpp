#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// ZELVA_FIN.PKG_TIPO_CLIENTE.ATUALIZAR_TABELA_PRECO_CLIENTE(sequencial_tipo_cliente,
// codigo_cliente): a client type that imposes its standard price table
// makes it the customer's only table, as the default; any other type leaves
// the customer's tables alone. Each imposition is a new row, with a key of
// its own, so what the customer had is gone.
void addPkgTipoCliente(PackageRegistry& registry)
{
    registry.add(QStringLiteral("ZELVA_FIN.PKG_TIPO_CLIENTE.ATUALIZAR_TABELA_PRECO_CLIENTE"), false,
                 [](RoutineContext& context, const QVariantList& args) {
                     const QVariant tabela = context.value(
                         "SELECT SEQUENCIAL_TABELA_PRECO FROM ZELVA_FIN.TIPO_CLIENTE"
                         " WHERE SEQUENCIAL_TIPO_CLIENTE = :TIPO AND NVL(UTILIZA_TABELA_PRECO_PADRAO, 0) = 1"
                         "   AND SEQUENCIAL_TABELA_PRECO IS NOT NULL",
                         {{"TIPO", args.value(0)}});
                     if (tabela.isNull())
                         return QVariant();
                     context.execute("DELETE FROM ZELVA_FIN.CLIENTE_TABELA_PRECO WHERE CODIGO_CLIENTE = :CLIENTE",
                                     {{"CLIENTE", args.value(1)}});
                     context.execute("INSERT INTO ZELVA_FIN.CLIENTE_TABELA_PRECO"
                                     " (ID_CLIENTE_TABELA_PRECO, CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO, PADRAO)"
                                     " VALUES (ZELVA_FIN.SQ_CLIENTE_TABELA_PRECO.NEXTVAL, :CLIENTE, :TABELA, 1)",
                                     {{"CLIENTE", args.value(1)}, {"TABELA", tabela}});
                     return QVariant();
                 });
}

const PackageRegistrar registrar(addPkgTipoCliente);

}  // namespace
}  // namespace zelva::embedded
