#pragma once

#include <QString>

namespace zelva {

// Records one rejected item of a payment batch in ZELVA_FIN.LOG_REMESSA_PAGFOR
// and commits it on its own, so that the rejection outlives the abort that
// ends the run. The title key is 0 for a transfer item.
void GravaLogRemessa(const QString& mensagem, double sequencialTituloPagar, double codigoFornecedor);

}  // namespace zelva
