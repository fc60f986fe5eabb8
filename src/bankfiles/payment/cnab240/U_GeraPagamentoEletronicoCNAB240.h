#pragma once

#include <QString>
#include <QStringList>

#include "bankfiles/payment/PaymentRun.h"
#include "bankfiles/records/FonteCampos.h"
#include "host/interface/HostObjects.h"

namespace zelva {

// The payment remittance file of the batch chosen on the host's sending
// form, in the CNAB 240 layout of the paying account's bank: everything that
// names the bank (code, name, layout version, recording density) comes from
// the account's row of Q_Parametro.
void GeraPagamentoEletronicoCNAB240(TF_Enviar_Pagamento_Banco*& F_Enviar_Pagamento_Banco,
                                    TF_Enviar_Pagamento_Banco_Senha* F_Enviar_Pagamento_Banco_Senha);

namespace cnab240 {

// The writer as the payment run takes it.
[[nodiscard]] const PaymentWriter& EscritorCNAB240();

// The writer's own checks of one item, in their order: the rejection
// messages, none when the item may be written.
[[nodiscard]] QStringList VerificaItemCNAB240(const remessa::FonteCampos& item,
                                              const remessa::FonteCampos& parametro);

// Positions 14-16 of the lote header: the lote layout version by modality.
// Bank 41 writes its own file layout version for the credit and PIX lotes.
[[nodiscard]] QString VersaoLoteCNAB240(const QString& modalidade, const QString& codigoBanco,
                                        const QString& versaoLeiauteArquivo);

// The records of the file, through the run's text file (the writer's hook).
void GravaArquivoCNAB240(PaymentRunContext& ctx);

}  // namespace cnab240
}  // namespace zelva
