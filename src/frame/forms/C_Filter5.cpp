#include "frame/forms/C_Filter5.h"

#include <QToolButton>

#include "platform/ui/Application.h"

namespace zelva {

TFilter5::TFilter5(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("Filter5"));
    setWindowTitle(QStringLiteral("Filter5"));
    setDesignSize(QSize(405, 187));
    const TToolBarFrame frame = criaBarraFerramentas(*this, QSize(70, 26));
    Panel_ToolBar = frame.Panel_ToolBar;
    Panel_TopToolBar = frame.Panel_TopToolBar;
    ToolBar1 = frame.ToolBar1;
    Bevel_Panel = frame.Bevel_Panel;
    SpeedButton2 = criaBotao(ToolBar1, "SpeedButton2", QStringLiteral("&OK"), QString(), QSize(70, 26));
    SpeedButton1 = criaBotao(ToolBar1, "SpeedButton1", QStringLiteral("&Cancela"), QString(), QSize(70, 26));
    SetKeyPreview(true);
    ConnectHandler(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    ConnectHandler(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
}

void TFilter5::SpeedButton2Click()
{
    SetActiveControl(nullptr);
    SetModalResult(mrOk);
}

void TFilter5::SpeedButton1Click()
{
    SetActiveControl(nullptr);
    SetModalResult(mrCancel);
}

void TFilter5::FormKeyPress(QObject*, QChar& Key)
{
    if (!ActiveControl())
        return;
    try {
        RegraEnter(this, Key, exemptNone);
    } catch (const std::exception&) {
        // The key stays swallowed; where the focus went is what it is.
    }
}

}  // namespace zelva
