/*
 * Shows the warning that an account's nosso-número range is over or about to be. The window holds
 * two labels, the check's message above a fixed note on turning the warning off; the function
 * below fills the message and runs the window modally. The screen registration at the end builds
 * the same window from sample data and takes its text from the real rule, without reading the
 * database.
 */
#include "boletos/checks/U_MensagemNossoNumero.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "boletos/checks/FaixaNossoNumero.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva::boletos {

TF_MensagemNossoNumero::TF_MensagemNossoNumero(QWidget* parent)
    : TF_Single_Form5(parent), lblMensagem(new QLabel(this)), lblObservacao(new QLabel(this))
{
    setObjectName(QStringLiteral("F_MensagemNossoNumero"));
    setWindowTitle(QStringLiteral("Limite da Faixa de Nosso Número atingido ..."));
    B_Sair->setText(QStringLiteral("&Ok"));
    lblMensagem->setObjectName(QStringLiteral("lblMensagem"));
    lblMensagem->setAlignment(Qt::AlignCenter);
    lblMensagem->setWordWrap(true);
    QFont negrito = lblMensagem->font();
    negrito.setBold(true);
    lblMensagem->setFont(negrito);
    lblObservacao->setObjectName(QStringLiteral("lblObservacao"));
    lblObservacao->setText(
        QStringLiteral("Observação: Caso não deseje visualizar esta mensagem até que se atualize \n"
                       "a Faixa de números válidos, acesse o cadastro de Contas Correntes \n"
                       "e desmarque a opção de \"Exibir aviso de término da faixa\"."));
    auto* corpo = new QVBoxLayout;
    corpo->setContentsMargins(16, 12, 16, 12);
    corpo->addWidget(lblMensagem, 1);
    corpo->addWidget(lblObservacao);
    // The body goes in only when the base form's layout is a box layout. Inside it the message has
    // the stretch, so spare height goes to it and not to the note.
    if (auto* principal = qobject_cast<QBoxLayout*>(layout()))
        principal->addLayout(corpo, 1);
    setDesignSize(QSize(520, 300));
}

void MostraMensagemNossoNumero(const QString& mensagem, const QVariant& sequencialConta)
{
    // The window lives on the stack and is destroyed on return, so its text and account are set
    // before ShowModal.
    TF_MensagemNossoNumero aviso;
    // The check's message breaks lines with a carriage return alone.
    aviso.lblMensagem->setText(QString(mensagem).replace(u'\r', u'\n'));
    aviso.setProperty("aviso", aviso.lblMensagem->text());
    aviso.SeqNumeroConta = sequencialConta;
    ShowModal(aviso);
}

}  // namespace zelva::boletos

// The demo's account five numbers from the end of its range.
ZELVA_SCREEN(TF_MensagemNossoNumero, {.caption = "Limite da Faixa de Nosso Número atingido ...",
                                      .openedBy = "geração de boletos, faixa de nosso-número no fim"},
             [] {
                 auto aviso = std::make_unique<zelva::boletos::TF_MensagemNossoNumero>();
                 zelva::boletos::FaixaNossoNumero faixa;
                 faixa.modo = QStringLiteral("C");
                 // 995 plus the margin of 5 reaches the end, 1000, while the next number, 996,
                 // does not, so the rule gives the "está acabando!!" text. With 994 the message
                 // would be empty.
                 faixa.atual = 995;
                 faixa.nomeBanco = QStringLiteral("Caixa Econômica Federal");
                 faixa.nomeConta = QStringLiteral("55501-2(Caixa 55501 (cobrança))");
                 faixa.fim = 1000;
                 // The message prints this text and not fim, so the two have to agree.
                 faixa.fimTexto = QStringLiteral("1000");
                 faixa.flagMensagem = 1;
                 faixa.quantidadeResta = 5;
                 aviso->lblMensagem->setText(
                     zelva::boletos::AvaliaFaixaNossoNumero(faixa).mensagem.replace(u'\r', u'\n'));
                 return aviso;
             })
