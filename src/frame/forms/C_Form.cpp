/*
 * Builds the plain screen on top of the global form: an exit button, a popup menu with an exit
 * item on Esc, and the Enter rule. Esc triggers Sair1, which clicks B_Sair, which calls the
 * virtual B_SairClick, so one override serves all three ways out.
 */
#include "frame/forms/C_Form.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QToolButton>

#include "platform/ui/Application.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

// The base constructor has already created ToolBar1, so B_Sair can be placed on it here. Sair1
// stays null until its menu is set up in the body.
TF_Single_Form::TF_Single_Form(QWidget* parent)
    : TF_Global_Form(parent),
      B_Sair(criaBotao(ToolBar1, "B_Sair", QStringLiteral("&Sair"), QStringLiteral("Cerra la pantalla"), QSize(80, 26))),
      PopupMenu3(new QMenu(this)),
      Sair1(nullptr)
{
    setObjectName(QStringLiteral("F_Single_Form"));
    // The global form sets this hint for a fixed size; a plain screen drops it and gains a
    // minimize button.
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
    setWindowFlags(windowFlags() | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    QFont bold = B_Sair->font();
    bold.setBold(true);
    B_Sair->setFont(bold);
    QPalette navy = B_Sair->palette();
    navy.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    B_Sair->setPalette(navy);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1 = criaItemMenu(PopupMenu3, this, "Sair1", QStringLiteral("&Salir"), QKeySequence(Qt::Key_Escape));
    definePopupMenu(this, PopupMenu3);
    SetKeyPreview(true);
    ConnectHandler(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(); });
    ConnectHandler(Sair1, &QAction::triggered, this, [this] { Sair1Click(); });
    FormCreate();
}

TF_Single_Form::~TF_Single_Form() { FormDestroy(); }

void TF_Single_Form::B_SairClick() { TF_Global_Form::B_SairClick(); }

void TF_Single_Form::Sair1Click() { B_Sair->click(); }

void TF_Single_Form::FormCreate() { QApplication::processEvents(); }

void TF_Single_Form::FormKeyPress(QObject*, QChar& Key) { RegraEnter(this, Key, exemptNone); }

}  // namespace zelva

// The plain screen with nothing of a derived screen on it.
ZELVA_SCREEN(TF_Single_Form, {.caption = "<Inserir um Título>"},
             [] { return std::make_unique<zelva::TF_Single_Form>(); })
