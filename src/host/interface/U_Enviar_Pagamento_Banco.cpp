#include "host/interface/U_Enviar_Pagamento_Banco.h"

namespace zelva {

TF_Enviar_Pagamento_Banco::TF_Enviar_Pagamento_Banco(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_Enviar_Pagamento_Banco"));
    setWindowTitle(QStringLiteral("Enviar Pagamento Eletrônico para o Banco"));
}

TF_Enviar_Pagamento_Banco::~TF_Enviar_Pagamento_Banco() = default;

TF_Enviar_Pagamento_Banco_Senha::TF_Enviar_Pagamento_Banco_Senha(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_Enviar_Pagamento_Banco_Senha"));
    setWindowTitle(QStringLiteral("Confirme a senha para cancelar ..."));
    OpenDialog1.DefaultExt = QStringLiteral("REM");
}

TF_Enviar_Pagamento_Banco_Senha::~TF_Enviar_Pagamento_Banco_Senha() = default;

}  // namespace zelva
