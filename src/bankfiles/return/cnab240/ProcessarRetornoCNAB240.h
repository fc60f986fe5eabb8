#pragma once

#include "host/interface/HostObjects.h"

// The CNAB 240 return readers the exports call: each takes the host's
// variable holding its return form and fills the form's Q_Retorno from the
// file named in Edit2.
namespace zelva::retorno {

void ProcessarRetornoBradescoCNAB240(TF_Processar_Retorno*& F_Processar_Retorno);
void ProcessarRetornoCNAB240(TF_Processar_Retorno*& F_Processar_Retorno);
void ProcessarRetornoBrasil(TF_Processar_Retorno*& F_Processar_Retorno);
void ProcessarRetornoItau(TF_Processar_Retorno*& F_Processar_Retorno);
void ProcessarRetornoREAL(TF_Processar_Retorno*& F_Processar_Retorno);
void ProcessarRetornoSantander(TF_Processar_Retorno*& F_Processar_Retorno);

}  // namespace zelva::retorno
