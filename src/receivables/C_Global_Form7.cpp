/*
 * Builds two base windows: a form whose tool bar is white and whose Enter key moves the focus, and
 * on top of it a record editor with buttons and two menus. The base constructor creates the tool
 * bar first, and the editor then hangs its buttons on it. Menu items reach the save, new and exit
 * actions by clicking the matching button, so button and shortcut share one path. Two static
 * helpers set how dataset fields take part in generated updates.
 */
#include "receivables/C_Global_Form7.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include "frame/forms/FormRules.h"
#include "platform/ui/Application.h"

namespace zelva {

TCF_Global_Form7::TCF_Global_Form7(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("CF_Global_Form7"));
    setWindowTitle(QStringLiteral("<Inserir um Título>"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    // FormKeyPress depends on this: the form must get the key before the focused control does.
    SetKeyPreview(true);
    const TToolBarFrame frame = criaBarraFerramentas(*this, QSize(70, 26));
    Panel_ToolBar = frame.Panel_ToolBar;
    Panel_TopToolBar = frame.Panel_TopToolBar;
    ToolBar1 = frame.ToolBar1;
    Bevel_Panel = frame.Bevel_Panel;
    QPalette branco = Panel_ToolBar->palette();
    branco.setColor(QPalette::Window, Qt::white);
    Panel_ToolBar->setPalette(branco);
    // A child widget does not paint its own background by default, so the white palette would not
    // show without this.
    Panel_ToolBar->setAutoFillBackground(true);
}

// Handles Enter alone. The key is set to 0 once used, in a grid even without a current cell, so
// that the focused control does not act on it as well.
void TCF_Global_Form7::FormKeyPress(QObject*, QChar& Key)
{
    if (Key != QChar(13))
        return;
    if (auto* grade = qobject_cast<QAbstractItemView*>(ActiveControl())) {
        const QModelIndex atual = grade->currentIndex();
        if (atual.isValid() && grade->model()) {
            // With 4 columns, column 1 goes to 2 and column 3 wraps to 0; the row stays the same.
            const int proxima = atual.column() + 1 < grade->model()->columnCount() ? atual.column() + 1 : 0;
            grade->setCurrentIndex(atual.sibling(atual.row(), proxima));
        }
        Key = QChar(0);
        return;
    }
    focusNextChild();
    Key = QChar(0);
}

// Fields are changed one by one, so when a name is missing, those listed before it have already
// changed.
void TCF_Global_Form7::SetFlagField(TQuery& DataSet, const QStringList& Field, TProviderFlags Flags)
{
    for (const QString& nome : Field) {
        TField& campo = DataSet.FieldByName(nome);
        campo.SetProviderFlags(Flags);
        campo.SetRequired(false);
    }
}

// Goes through the dataset's fields, not the names, so a key name that matches no field is
// ignored. Case does not matter. A field outside Keys loses pfInWhere but keeps a pfInKey set
// earlier.
void TCF_Global_Form7::SetFlagKey(TQuery& DataSet, const QStringList& Keys)
{
    for (int i = 0; i < DataSet.FieldCount(); ++i) {
        TField& campo = DataSet.Fields(i);
        if (Keys.contains(campo.FieldName(), Qt::CaseInsensitive))
            campo.SetProviderFlags(campo.ProviderFlags() | pfInUpdate | pfInWhere | pfInKey);
        else
            campo.SetProviderFlags(campo.ProviderFlags() & ~TProviderFlags(pfInWhere));
    }
}

// The base constructor has already run, so ToolBar1 exists when the initializers put the first two
// buttons on it.
TCF_DetailGrid7::TCF_DetailGrid7(QWidget* parent)
    : TCF_Global_Form7(parent),
      B_Novo(criaBotao(ToolBar1, "B_Novo", QStringLiteral("&Novo"), QStringLiteral("Gravar e inserir um registro"),
                       QSize(70, 26))),
      B_Grava(criaBotao(ToolBar1, "B_Grava", QStringLiteral("&Grava"), QStringLiteral("Gravar e fechar a tela"),
                        QSize(70, 26)))
{
    setObjectName(QStringLiteral("CF_DetailGrid7"));
    criaDivisor(ToolBar1, "ToolButton1");
    B_Sair = criaBotao(ToolBar1, "B_Sair", QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"), QSize(70, 26));

    Detail_PopupMenu = new QMenu(this);
    Detail_PopupMenu->setObjectName(QStringLiteral("Detail_PopupMenu"));
    Novo1 = criaItemMenu(Detail_PopupMenu, this, "Novo1", QStringLiteral("&Novo"), QKeySequence(Qt::Key_Insert));
    Grava1 = criaItemMenu(Detail_PopupMenu, this, "Grava1", QStringLiteral("&Grava"), QKeySequence(Qt::CTRL | Qt::Key_S));
    N1 = criaSeparador(Detail_PopupMenu, "N1");
    Sair1 = criaItemMenu(Detail_PopupMenu, this, "Sair1", QStringLiteral("&Sair"), QKeySequence(Qt::CTRL | Qt::Key_F4));
    definePopupMenu(this, Detail_PopupMenu);
    Child_PopupMenu = new QMenu(this);
    Child_PopupMenu->setObjectName(QStringLiteral("Child_PopupMenu"));
    Adiciona1 = criaItemMenu(Child_PopupMenu, this, "Adiciona1", QStringLiteral("&Adiciona"), QKeySequence(Qt::CTRL | Qt::Key_Insert));
    Modifica1 = criaItemMenu(Child_PopupMenu, this, "Modifica1", QStringLiteral("&Modifica"), atalhosEnter(Qt::ControlModifier));
    Exclui1 = criaItemMenu(Child_PopupMenu, this, "Exclui1", QStringLiteral("&Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete));

    ConnectHandler(B_Novo, &QToolButton::clicked, this, [this] { B_NovoClick(); });
    ConnectHandler(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(); });
    // click() does nothing on a disabled button, so disabling B_Novo or B_Grava also stops its
    // menu item and shortcut.
    ConnectHandler(Novo1, &QAction::triggered, this, [this] { B_Novo2Click(); });
    ConnectHandler(Grava1, &QAction::triggered, this, [this] { B_Grava2Click(); });
    // An exit item that did nothing would leave its key dead.
    ConnectHandler(Sair1, &QAction::triggered, this, [this] { B_Sair->click(); });
}

// Runs the handler held in OnShow without hiding the window; with no handler set, nothing happens.
void TCF_DetailGrid7::B_NovoClick()
{
    if (OnShow)
        OnShow();
}

void TCF_DetailGrid7::B_SairClick() { close(); }

void TCF_DetailGrid7::B_Novo2Click() { B_Novo->click(); }

void TCF_DetailGrid7::B_Grava2Click() { B_Grava->click(); }

}  // namespace zelva
