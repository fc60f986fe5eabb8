#include "receivables/C_Global_Form7.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFrame>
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
    SetKeyPreview(true);
    const TToolBarFrame frame = criaBarraFerramentas(*this, QSize(70, 26));
    Panel_ToolBar = frame.Panel_ToolBar;
    Panel_TopToolBar = frame.Panel_TopToolBar;
    ToolBar1 = frame.ToolBar1;
    Bevel_Panel = frame.Bevel_Panel;
    QPalette branco = Panel_ToolBar->palette();
    branco.setColor(QPalette::Window, Qt::white);
    Panel_ToolBar->setPalette(branco);
    Panel_ToolBar->setAutoFillBackground(true);
}

void TCF_Global_Form7::FormKeyPress(QObject*, QChar& Key)
{
    if (Key != QChar(13))
        return;
    if (auto* grade = qobject_cast<QAbstractItemView*>(ActiveControl())) {
        const QModelIndex atual = grade->currentIndex();
        if (atual.isValid() && grade->model()) {
            const int proxima = atual.column() + 1 < grade->model()->columnCount() ? atual.column() + 1 : 0;
            grade->setCurrentIndex(atual.sibling(atual.row(), proxima));
        }
        Key = QChar(0);
        return;
    }
    focusNextChild();
    Key = QChar(0);
}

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
    ConnectHandler(B_Novo, &QToolButton::clicked, this, [this] { B_NovoClick(); });
    ConnectHandler(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(); });
}

void TCF_DetailGrid7::B_NovoClick()
{
    if (OnShow)
        OnShow();
}

void TCF_DetailGrid7::B_SairClick() { close(); }

}  // namespace zelva
