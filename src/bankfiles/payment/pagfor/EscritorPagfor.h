#pragma once

#include "bankfiles/payment/PaymentRun.h"
#include "bankfiles/records/pagfor/PagforRegistros.h"

namespace zelva::pagfor {

// The records of the file, through the run's text file.
void GravaArquivoPagfor(PaymentRunContext& ctx, PessoaPaga pessoa);

// The writer as the payment run takes it.
[[nodiscard]] PaymentWriter EscritorPagfor(PessoaPaga pessoa);

}  // namespace zelva::pagfor
