/*
 * Builds a form with a two-button tool bar and connects only the cancel button, which closes it.
 */
#include "frame/forms/C_Detail_Form.h"

#include <QToolButton>

#include "frame/forms/FormRules.h"
#include "platform/ui/Application.h"

namespace zelva {

namespace {

// One size serves the bar and both buttons, so a change here keeps them in step.
const QSize kBotao(67, 26);

}  // namespace

TDetail_Form::TDetail_Form(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("Detail_Form"));
    ToolBar1 = criaBarraFerramentas(*this, kBotao).ToolBar1;
    B_OK = criaBotao(ToolBar1, "B_OK", QStringLiteral("&OK"), QStringLiteral("Grava e insere um novo registro"), kBotao);
    B_Sair = criaBotao(ToolBar1, "B_Sair", QStringLiteral("&Cancela"), QStringLiteral("Fechar a tela"), kBotao);
    ConnectHandler(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(); });
}

void TDetail_Form::B_SairClick() { close(); }

}  // namespace zelva
