#include "receivables/U_DevolucaoMercadoriaAssistente.h"

namespace zelva {

TF_DevolucaoMercadoriaAssistente* F_DevolucaoMercadoriaAssistente = nullptr;

}  // namespace zelva
