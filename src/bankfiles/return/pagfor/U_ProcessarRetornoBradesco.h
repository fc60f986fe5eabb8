#pragma once

#include "host/interface/HostObjects.h"

namespace zelva::retorno {

class Leitura;

// Bradesco's Pagfor return, 500 positions a line: each record gives back the
// kind letter and item number the remittance carried, or the bank tracking
// code of a title paid by it, with the bank's occurrence codes. The header
// says whether the file confirms schedulings or payments.
void ProcessarRetornoBradesco(TF_Processar_Retorno*& F_Processar_Retorno);

// The reading itself, run by executaLeitura.
void leRetornoBradesco(Leitura& leitura);

}  // namespace zelva::retorno
