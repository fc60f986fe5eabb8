/*
 * Extends the tool bar that TF_Single_Form has already built: everything is appended to ToolBar1,
 * so it stands to the right of the inherited buttons in the order of the calls. Nothing is
 * connected here, and a click has no effect until a derived screen binds the button.
 */
#include "frame/forms/C_Consult_Form.h"

#include <QAction>
#include <QToolBar>
#include <QToolButton>

#include "platform/ui/ScreenRegistry.h"

namespace zelva {

TF_Consult_Form::TF_Consult_Form(QWidget* parent) : TF_Single_Form(parent)
{
    setObjectName(QStringLiteral("F_Consult_Form"));
    const QSize size(80, 26);
    ToolButton1 = ToolBar1->addSeparator();
    ToolButton1->setObjectName(QStringLiteral("ToolButton1"));
    b_legenda = criaBotao(ToolBar1, "b_legenda", QStringLiteral("&Legenda"), QString(), size);
    b_grafico = criaBotao(ToolBar1, "b_grafico", QStringLiteral("&Gráfico"), QStringLiteral("Exibe gráfico"), size);
    b_detalhe = criaBotao(ToolBar1, "b_detalhe", QStringLiteral("&Detalhes"), QStringLiteral("Exibe detalhes"), size);
    b_imprime = criaBotao(ToolBar1, "b_imprime", QStringLiteral("&Imprime"), QStringLiteral("Imprime os dados"), size);
    // Hidden, not left out: the pointers stay valid, so a derived screen can show either button
    // without building it.
    mostraBotao(ToolBar1, b_legenda, false);
    mostraBotao(ToolBar1, b_grafico, false);
}

}  // namespace zelva

// The consultation frame with nothing of a derived screen on it.
ZELVA_SCREEN(TF_Consult_Form, {.caption = "<Inserir um Título>"}, [] { return std::make_unique<zelva::TF_Consult_Form>(); })
