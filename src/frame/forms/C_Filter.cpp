#include "frame/forms/C_Filter.h"

#include <QToolButton>

#include "platform/ui/Application.h"

namespace zelva {

TFilter::TFilter(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("Filter"));
    setWindowTitle(QStringLiteral("Filter"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setDesignSize(QSize(356, 148));
    const TToolBarFrame frame = criaBarraFerramentas(*this, QSize(70, 26));
    Panel_ToolBar = frame.Panel_ToolBar;
    Panel_TopToolBar = frame.Panel_TopToolBar;
    ToolBar1 = frame.ToolBar1;
    Bevel_Panel = frame.Bevel_Panel;
    B_OK = criaBotao(ToolBar1, "B_OK", QStringLiteral("&OK"), QString(), QSize(76, 25));
    B_Cancela = criaBotao(ToolBar1, "B_Cancela", QStringLiteral("&Cancela"), QString(), QSize(76, 25));
    SetKeyPreview(true);
    ConnectHandler(B_OK, &QToolButton::clicked, this, [this] { B_OKClick(); });
    ConnectHandler(B_Cancela, &QToolButton::clicked, this, [this] { B_CancelaClick(); });
}

void TFilter::B_OKClick() { close(); }

void TFilter::B_CancelaClick() { close(); }

void TFilter::FormKeyPress(QObject*, QChar& Key) { RegraEnter(this, Key, exemptMemo); }

}  // namespace zelva
