/*
 * Builds the base window of the plain screens, with a title, a design size and a tool bar but no
 * buttons, and gives them a handler that closes it.
 */
#include "frame/forms/C_Global_Form.h"

namespace zelva {

TF_Global_Form::TF_Global_Form(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("F_Global_Form"));
    setWindowTitle(QStringLiteral("<Inserir um Título>"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setDesignSize(QSize(400, 212));
    const TToolBarFrame frame = criaBarraFerramentas(*this, QSize(70, 26));
    Panel_ToolBar = frame.Panel_ToolBar;
    Panel_TopToolBar = frame.Panel_TopToolBar;
    ToolBar1 = frame.ToolBar1;
    Bevel_Panel = frame.Bevel_Panel;
}

void TF_Global_Form::B_SairClick() { close(); }

}  // namespace zelva
