#pragma once

#include <QVariant>

#include "frame/forms/C_Form5.h"

class QLabel;

namespace zelva::boletos {

// The warning that an account's nosso-número range has run out or is
// about to: the message, and how to stop the warning.
class TF_MensagemNossoNumero : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_MensagemNossoNumero(QWidget* parent = nullptr);

    QLabel* lblMensagem;
    QLabel* lblObservacao;
    // The account the warning is about.
    QVariant SeqNumeroConta;
};

// Shows the warning modally with the message, for the account.
void MostraMensagemNossoNumero(const QString& mensagem, const QVariant& sequencialConta);

}  // namespace zelva::boletos
