#pragma once

#include "host/interface/HostObjects.h"

namespace zelva {

// The Bradesco Pagfor 500 remittance file of the batch chosen on the host's
// sending form, naming the modality's payee, when it has one, as the person
// paid.
void GeraPagamentoEletronicoBradesco(TF_Enviar_Pagamento_Banco*& F_Enviar_Pagamento_Banco,
                                     TF_Enviar_Pagamento_Banco_Senha* F_Enviar_Pagamento_Banco_Senha);

}  // namespace zelva
