/*
 * An exact comparison: lower-case, padded or empty codes give false.
 */
#include "entities/roles/CooperadoRegras.h"

namespace zelva {

bool FormaPagamentoComBanco(const QString& formaPagamento) { return formaPagamento == u"B" || formaPagamento == u"N"; }

}  // namespace zelva
