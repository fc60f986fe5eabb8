/*
 * Builds the tool bar with OK and Cancel that the parameter dialogs share, and the simple dialog
 * whose two buttons just close it. The base constructor creates the buttons and leaves them
 * unconnected; each derived dialog publishes them under its own names and connects them to its
 * virtual handlers.
 */
#include "frame/forms/C_Filter.h"

#include <QToolButton>

#include "platform/ui/Application.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

TFilterBase::TFilterBase(QWidget* parent, const char* name, QSize designSize, const char* okName,
                         const char* cancelaName, QSize buttonSize)
    : TForm(parent)
{
    setObjectName(QString::fromLatin1(name));
    // The name serves as both object name and first window title, and must be Latin-1 text.
    setWindowTitle(QString::fromLatin1(name));
    setDesignSize(designSize);
    // The frame keeps this size whatever buttonSize is; TFilter, for one, passes 76 by 25 for its
    // buttons.
    const TToolBarFrame frame = criaBarraFerramentas(*this, QSize(70, 26));
    Panel_ToolBar = frame.Panel_ToolBar;
    Panel_TopToolBar = frame.Panel_TopToolBar;
    ToolBar1 = frame.ToolBar1;
    Bevel_Panel = frame.Bevel_Panel;
    m_ok = criaBotao(ToolBar1, okName, QStringLiteral("&OK"), QString(), buttonSize);
    m_cancela = criaBotao(ToolBar1, cancelaName, QStringLiteral("&Cancela"), QString(), buttonSize);
    SetKeyPreview(true);
}

TFilter::TFilter(QWidget* parent)
    : TFilterBase(parent, "Filter", QSize(356, 148), "B_OK", "B_Cancela", QSize(76, 25)), B_OK(m_ok), B_Cancela(m_cancela)
{
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    ConnectHandler(B_OK, &QToolButton::clicked, this, [this] { B_OKClick(); });
    ConnectHandler(B_Cancela, &QToolButton::clicked, this, [this] { B_CancelaClick(); });
}

void TFilter::B_OKClick() { close(); }

void TFilter::B_CancelaClick() { close(); }

void TFilter::FormKeyPress(QObject*, QChar& Key) { RegraEnter(this, Key, exemptMemo); }

}  // namespace zelva

// The parameter dialog with no parameters of a derived dialog.
ZELVA_SCREEN(TFilter, {.caption = "Filter"}, [] { return std::make_unique<zelva::TFilter>(); })
