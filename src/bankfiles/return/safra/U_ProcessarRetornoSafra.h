#pragma once

#include "host/interface/HostObjects.h"

namespace zelva::retorno {

class Leitura;

// Safra's supplier-payment return, 400 positions a line: each record gives
// back the item number and transfer mark the remittance carried, with the
// bank's payment kind, occurrence code and reason codes.
void ProcessarRetornoSafra(TF_Processar_Retorno*& F_Processar_Retorno);

// The reading itself, run by executaLeitura.
void leRetornoSafra(Leitura& leitura);

}  // namespace zelva::retorno
