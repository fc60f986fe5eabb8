/*
 * Describes the supplier to addContaAnaliticaPapel, the same helper the customer package uses, by
 * names alone.
 */
#include "platform/embedded/packages/ContaAnaliticaPapel.h"

namespace zelva::embedded {
namespace {

// ZELVA_FIS.PKG_PARAMETRO_FORNECEDOR: the supplier's accounts per company
// (ZELVA_FIS.PARAMETRO_FORNECEDOR) and its own account
// (ZELVA_MAT.FORNECEDOR.CODIGO_CONTA_CONTABIL), the latter of any company.
void addPkgParametroFornecedor(PackageRegistry& registry)
{
    // The two routine names end in the short FORNEC while the tables, keys and sequence spell out
    // FORNECEDOR, and the record's table is in ZELVA_MAT, not ZELVA_FIS.
    addContaAnaliticaPapel(registry, {.pacote = "ZELVA_FIS.PKG_PARAMETRO_FORNECEDOR",
                                      .existeConta = "EXISTE_CONTA_CONTABIL_FORNEC",
                                      .insereAnalitica = "INSERE_CONTA_ANALITICA_FORNEC",
                                      .registro = "ZELVA_MAT.FORNECEDOR",
                                      .codigo = "CODIGO_FORNECEDOR",
                                      .parametros = "ZELVA_FIS.PARAMETRO_FORNECEDOR",
                                      .chaveParametro = "ID_PARAMETRO_FORNECEDOR",
                                      .sequencia = "ZELVA_FIS.SQ_PARAMETRO_FORNECEDOR",
                                      .contasDoPapel = "ZELVA_FIS.CONTA_CONTABIL_FORNECEDOR"});
}

// Nothing else here refers to addPkgParametroFornecedor: constructing this constant at static
// initialisation is what passes it on.
const PackageRegistrar registrar(addPkgParametroFornecedor);

}  // namespace
}  // namespace zelva::embedded
