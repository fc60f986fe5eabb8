/*
 * Builds the word-search dialog whose operator list starts with "Contendo", on top of a
 * column-search base that does the actual searching. The constructor hands the base its names and
 * operator texts, then configures the search button and lays out the panel. Open adds nothing but
 * an empty order field before calling the base, and the button goes straight to the base's search.
 */
#include "frame/search/C_PesquisaGlobal2.h"

#include <memory>

#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

#include "frame/search/DemonstracaoPesquisa.h"
#include "platform/core/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

TF_PesquisaGlobal2& PesquisaGlobal2Aberta()
{
    if (!F_PesquisaGlobal2)
        throw Exception(QStringLiteral("a pesquisa F_PesquisaGlobal2 não existe: a biblioteca já foi encerrada"));
    return *F_PesquisaGlobal2;
}

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent)
    : TF_PesquisaColunas(QStringLiteral("F_PesquisaGlobal2"), QStringLiteral("ToolBar1"), QStringLiteral("&Pesquisar"),
                         {QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado")},
                         parent),
      B_Pesquisa(new QToolButton(Panel1))
{
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    B_Pesquisa->setText(QStringLiteral("&Pesquisar"));
    Localizar1->setText(QStringLiteral("&Localizar"));
    montaPainel(Panel1);
    DBGrid1->OnKeyDown = [this](int& key, Qt::KeyboardModifiers shift) { DBGrid1KeyDown(key, shift); };
    ConnectHandler(B_Pesquisa, &QToolButton::clicked, this, &TF_PesquisaGlobal2::B_PesquisaClick);
}

QVariant TF_PesquisaGlobal2::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style)
{
    // The empty last argument is the order field, which this dialog does not offer to its callers.
    return abre(SQL, ResultField, DefaultField, DefaultOperator, Style, QString());
}

void TF_PesquisaGlobal2::B_PesquisaClick() { pesquisa(); }

void TF_PesquisaGlobal2::DBGrid1KeyDown(int& key, Qt::KeyboardModifiers)
{
    // Qt reports the main key as Key_Return and the keypad one as Key_Enter, so both are tested
    // for either to act as OK.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        B_OKClick();
}

void TF_PesquisaGlobal2::FormShow()
{
    // isVisibleTo asks whether the field would show along with the dialog, so the answer does not
    // depend on the window being on screen yet.
    if (Word_Search->isVisibleTo(this) && Word_Search->isEnabled())
        Word_Search->setFocus();
}

}  // namespace zelva

ZELVA_SCREEN(TF_PesquisaGlobal2,
             {.caption = "Pesquisa ",
              .openedBy = "as telas que pesquisam (F_PesquisaGlobal2)"},
             [] {
    auto form = std::make_unique<zelva::TF_PesquisaGlobal2>();
    form->prepara(QString::fromLatin1(zelva::kSqlDemonstracaoBancos), 2, 1, zelva::pgWordSearch);
    return form;
})
