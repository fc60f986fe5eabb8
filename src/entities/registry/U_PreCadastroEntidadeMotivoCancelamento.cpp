#include "entities/registry/U_PreCadastroEntidadeMotivoCancelamento.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/ui/Application.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {
namespace {

constexpr int kMinimoMotivo = 10;

}  // namespace

TF_PreCadastroEntidadeMotivoCancelamento::TF_PreCadastroEntidadeMotivoCancelamento(QWidget* parent)
    : TF_Single_Form5(parent), mmMotivoCancelamento(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("F_PreCadastroEntidadeMotivoCancelamento"));
    setWindowTitle(QStringLiteral("Motivo Cancelamento Pré Cadastro de Cliente"));
    // Divider, Confirmar, Sair.
    auto* divisor = new QFrame(ToolBar1);
    divisor->setObjectName(QStringLiteral("Divisor_Confirmar"));
    divisor->setFrameShape(QFrame::VLine);
    divisor->setFixedWidth(8);
    ToolBar1->insertWidget(ToolBar1->actions().value(0), divisor);
    B_Confirmar = criaBotao(ToolBar1, "B_Confirmar", QStringLiteral("&Confirmar"), QStringLiteral("Confirma Motivo Cancelamento"),
                            QSize(70, 26), B_Sair);
    B_Confirmar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Confirmar1 = criaItemMenu(PopupMenu3, this, "Confirmar1", QStringLiteral("&Confirmar"));
    PopupMenu3->insertAction(Sair1, Confirmar1);

    mmMotivoCancelamento->setObjectName(QStringLiteral("mmMotivoCancelamento"));
    mmMotivoCancelamento->installEventFilter(this);
    auto* corpo = new QVBoxLayout;
    corpo->setContentsMargins(8, 6, 8, 8);
    corpo->addWidget(new QLabel(QStringLiteral("Motivo do Cancelamento"), this));
    corpo->addWidget(mmMotivoCancelamento, 1);
    if (auto* principal = qobject_cast<QBoxLayout*>(layout()))
        principal->addLayout(corpo, 1);
    setDesignSize(QSize(480, 260));

    ConnectHandler(B_Confirmar, &QToolButton::clicked, this, [this] { B_ConfirmarClick(); });
    ConnectHandler(Confirmar1, &QAction::triggered, this, [this] { B_ConfirmarClick(); });
}

// Letters a to z become capitals as they are typed; accented letters and
// pasted text stay as they come.
bool TF_PreCadastroEntidadeMotivoCancelamento::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mmMotivoCancelamento && event->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(event);
        const QString texto = tecla->text();
        if (texto.size() == 1 && texto.at(0) >= u'a' && texto.at(0) <= u'z'
            && !(tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            mmMotivoCancelamento->insertPlainText(texto.toUpper());
            return true;
        }
    }
    return TF_Single_Form5::eventFilter(watched, event);
}

void TF_PreCadastroEntidadeMotivoCancelamento::FormShow()
{
    mmMotivoCancelamento->clear();
    mmMotivoCancelamento->setFocus();
}

void TF_PreCadastroEntidadeMotivoCancelamento::B_ConfirmarClick()
{
    const QString motivo = mmMotivoCancelamento->toPlainText().trimmed();
    if (motivo.isEmpty()) {
        MessageDlg(QStringLiteral("ATENÇÃO! O Motivo de Cancelamento deve ser preenchido. Por favor verifique."), mtError,
                   {mbOK});
        return;
    }
    if (motivo.size() < kMinimoMotivo) {
        MessageDlg(QStringLiteral("ATENÇÃO! O Motivo de Cancelamento deve conter no mínimo 10 (dez) caracteres. Por favor "
                                  "verifique."),
                   mtError, {mbOK});
        return;
    }
    if (MessageDlg(QStringLiteral("Deseja Confirmar o cancelamento do Pré Cadastro de Cliente?"), mtConfirmation,
                   {mbOK, mbCancel})
        == mrOk) {
        SetModalResult(mrOk);
        return;
    }
    mmMotivoCancelamento->clear();
    SetModalResult(mrCancel);
}

}  // namespace zelva

ZELVA_SCREEN(TF_PreCadastroEntidadeMotivoCancelamento,
             {.caption = "Motivo Cancelamento Pré Cadastro de Cliente",
              .openedBy = "o botão \"&Cancelar\" da fila de pré-cadastros de clientes"},
             [] { return std::make_unique<zelva::TF_PreCadastroEntidadeMotivoCancelamento>(); })
