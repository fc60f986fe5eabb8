/*
 * Hands the registry and the customer's set of routine, table, key and sequence names to
 * addContaAnaliticaPapel, with no SQL of its own.
 */
#include "platform/embedded/packages/ContaAnaliticaPapel.h"

namespace zelva::embedded {
namespace {

// ZELVA_FIS.PKG_PARAMETRO_CLIENTE: the customer's accounts per company
// (ZELVA_FIS.PARAMETRO_CLIENTE) and its general account
// (ZELVA_FIN.CLIENTE.CODIGO_CONTA_CONTABIL), the latter of any company.
void addPkgParametroCliente(PackageRegistry& registry)
{
    // Designated initialisers must follow the order in which the struct declares its members, or
    // C++20 rejects them. The values are plain text, so a mistyped table or sequence name still
    // compiles.
    addContaAnaliticaPapel(registry, {.pacote = "ZELVA_FIS.PKG_PARAMETRO_CLIENTE",
                                      .existeConta = "EXISTE_CONTA_CONTABIL_CLIENTE",
                                      .insereAnalitica = "INSERE_CONTA_ANALITICA_CLIENTE",
                                      .registro = "ZELVA_FIN.CLIENTE",
                                      .codigo = "CODIGO_CLIENTE",
                                      .parametros = "ZELVA_FIS.PARAMETRO_CLIENTE",
                                      .chaveParametro = "ID_PARAMETRO_CLIENTE",
                                      .sequencia = "ZELVA_FIS.SQ_PARAMETRO_CLIENTE",
                                      .contasDoPapel = "ZELVA_FIS.CONTA_CONTABIL_CLIENTE"});
}

const PackageRegistrar registrar(addPkgParametroCliente);

}  // namespace
}  // namespace zelva::embedded
