#include "frame/forms/C_Filter5.h"

#include <QToolButton>

#include "platform/ui/Application.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

TFilter5::TFilter5(QWidget* parent)
    : TFilterBase(parent, "Filter5", QSize(405, 187), "SpeedButton2", "SpeedButton1", QSize(70, 26)),
      SpeedButton2(m_ok),
      SpeedButton1(m_cancela)
{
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

// The later parameter dialog with no parameters of a derived dialog.
ZELVA_SCREEN(TFilter5, {.caption = "Filter5"}, [] { return std::make_unique<zelva::TFilter5>(); })
