/*
 * Builds a fixed-size form on the shared tool-bar frame, keeps the frame's parts in its public
 * pointers and puts a one-pixel separator on the tool bar.
 */
#include "frame/forms/C_Global_Form5.h"

#include <QFrame>
#include <QToolBar>

namespace zelva {

TF_Global_Form5::TF_Global_Form5(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("F_Global_Form5"));
    setWindowTitle(QStringLiteral("<Inserir um Título>"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setDesignSize(QSize(398, 210));
    QPalette font = palette();
    font.setColor(QPalette::WindowText, Qt::white);
    // Child widgets inherit this palette unless they set their own, so their window text turns
    // white too.
    setPalette(font);
    const TToolBarFrame frame = criaBarraFerramentas(*this, QSize(70, 26));
    Panel_ToolBar = frame.Panel_ToolBar;
    Panel_TopToolBar = frame.Panel_TopToolBar;
    ToolBar1 = frame.ToolBar1;
    Bevel_Panel = frame.Bevel_Panel;
    Panel_Separator_1 = new QFrame(ToolBar1);
    Panel_Separator_1->setObjectName(QStringLiteral("Panel_Separator_1"));
    Panel_Separator_1->setFixedWidth(1);
    ToolBar1->addWidget(Panel_Separator_1);
}

}  // namespace zelva
