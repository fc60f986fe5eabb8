/*
 * Builds the later plain screen in the same way as the earlier one: button, menu item and Esc all
 * end in the virtual B_SairClick, which closes the form. It differs in its look and in the
 * controls that keep Enter for themselves.
 */
#include "frame/forms/C_Form5.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QToolButton>

#include "platform/ui/Application.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

TF_Single_Form5::TF_Single_Form5(QWidget* parent)
    : TF_Global_Form5(parent),
      B_Sair(criaBotao(ToolBar1, "B_Sair", QStringLiteral("&Sair"), QStringLiteral("Fechar a tela"), QSize(65, 26))),
      PopupMenu3(new QMenu(this)),
      Sair1(nullptr)
{
    setObjectName(QStringLiteral("F_Single_Form5"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
    setWindowFlags(windowFlags() | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    // The palette is copied, changed and set back, and child widgets without a colour of their own
    // inherit the black text.
    QPalette font = palette();
    font.setColor(QPalette::WindowText, Qt::black);
    setPalette(font);
    B_Sair->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1 = criaItemMenu(PopupMenu3, this, "Sair1", QStringLiteral("&Sair"), QKeySequence(Qt::Key_Escape));
    definePopupMenu(this, PopupMenu3);
    SetKeyPreview(true);
    ConnectHandler(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(); });
    ConnectHandler(Sair1, &QAction::triggered, this, [this] { Sair1Click(); });
    FormCreate();
}

TF_Single_Form5::~TF_Single_Form5() { FormDestroy(); }

void TF_Single_Form5::B_SairClick() { close(); }

void TF_Single_Form5::Sair1Click() { B_Sair->click(); }

// Called from the constructor, so pending events run before the constructor body of a derived
// screen has started.
void TF_Single_Form5::FormCreate() { QApplication::processEvents(); }

// The two exemptions are flags joined into one value, so either kind of control is enough to keep
// Enter.
void TF_Single_Form5::FormKeyPress(QObject*, QChar& Key) { RegraEnter(this, Key, exemptMemo | exemptPackGrid); }

}  // namespace zelva

// The later plain screen with nothing of a derived screen on it.
ZELVA_SCREEN(TF_Single_Form5, {.caption = "<Inserir um Título>"},
             [] { return std::make_unique<zelva::TF_Single_Form5>(); })
