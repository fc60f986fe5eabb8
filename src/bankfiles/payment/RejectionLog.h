#pragma once

#include <QString>

namespace zelva {

// Records one rejected item of a payment batch in ZELVA_FIN.LOG_REMESSA_PAGFOR
// and commits it on its own, so that the rejection outlives the abort that
// ends the run. The title key is 0 for a transfer item, which its document
// names ("TRF005/12/2026"); empty, none is kept (what the whole file lacks).
void GravaLogRemessa(const QString& mensagem, double sequencialTituloPagar, double codigoFornecedor,
                     const QString& documento = {});

}  // namespace zelva
