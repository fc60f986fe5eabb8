#pragma once

#include "host/interface/HostObjects.h"

namespace zelva::retorno {

class Leitura;

// HSBC's CNAB 240 return: title and transfer batches, segments A and J, one
// occurrence code per record. The header says whether the file is a
// consistency check of the remittance ("BD" accepts) or a payment
// confirmation ("00" pays).
void ProcessarRetornoHSBC(TF_Processar_Retorno*& F_Processar_Retorno);

// The reading itself, run by executaLeitura.
void leRetornoHSBC(Leitura& leitura);

}  // namespace zelva::retorno
