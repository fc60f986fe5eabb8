#pragma once

#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {

// Where a role keeps its ledger accounts: the customer's and the supplier's
// accounting packages do the same over their own tables.
struct ContaAnaliticaPapel {
    const char* pacote;           // "ZELVA_FIS.PKG_PARAMETRO_CLIENTE"
    const char* existeConta;      // the function telling an account for the company
    const char* insereAnalitica;  // the procedure making the analytic account
    const char* registro;         // the role's record: "ZELVA_FIN.CLIENTE"
    const char* codigo;           // its key: "CODIGO_CLIENTE"
    const char* parametros;       // its accounts per company: "ZELVA_FIS.PARAMETRO_CLIENTE"
    const char* chaveParametro;   // their key: "ID_PARAMETRO_CLIENTE"
    const char* sequencia;        // and its sequence
    const char* contasDoPapel;    // the accounts released for the role
};

// The package's three routines (all names are the constants above, never
// input):
// - existeConta(p_codigo_empresa, p_codigo): "S" when the role has its
//   account for the company;
// - EXISTE_CONTA_VINCULADA(p_codigo_empresa, p_codigo): "S" when an account
//   is tied to it at all, for this company or as its record's account;
// - insereAnalitica(codigo_empresa, codigo, codigo_conta_sintetica): a
//   last-level account under the synthetic one (by its number), named after
//   the entity, released for the role, and made its record's account and its
//   account for the company.
void addContaAnaliticaPapel(PackageRegistry& registry, const ContaAnaliticaPapel& papel);

}  // namespace zelva::embedded
