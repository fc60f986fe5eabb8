#pragma once

#include "host/interface/HostObjects.h"

namespace zelva::retorno {

class Leitura;

// Unibanco's payment return: a header, transaction records of kind 1 (bills
// by tracking data) and kind 2 (credits, bills and taxes, told apart by a
// sub-kind), a trailer. Dates carry two-digit years; each row says whether
// the bank processed the payment.
void ProcessarRetornoUnibanco(TF_Processar_Retorno*& F_Processar_Retorno);

// The reading itself, run by executaLeitura.
void leRetornoUnibanco(Leitura& leitura);

}  // namespace zelva::retorno
