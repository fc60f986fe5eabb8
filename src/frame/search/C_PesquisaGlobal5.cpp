/*
 * Builds the word-search dialog that can order its list, hides ROWID and chooses a lone match by
 * itself. Open records in Tag whether the word search is wanted and lets the base run the dialog;
 * FormShow later reads Tag to place the focus. Each search goes through B_LocalizaClick, which
 * runs the base's search and presses OK when one row comes back.
 */
#include "frame/search/C_PesquisaGlobal5.h"

#include <memory>

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

#include "frame/search/DemonstracaoPesquisa.h"
#include "platform/core/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

TF_PesquisaGlobal5& PesquisaGlobal5Aberta()
{
    if (!F_PesquisaGlobal5)
        throw Exception(QStringLiteral("a pesquisa F_PesquisaGlobal5 não existe: a biblioteca já foi encerrada"));
    return *F_PesquisaGlobal5;
}

// ToolBar2 is a second pointer to the base's ToolBar1, so there is a single bar under two names.
TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent)
    : TF_PesquisaColunas(QStringLiteral("F_PesquisaGlobal5"), QStringLiteral("ToolBar2"), QStringLiteral("&Localizar"),
                         {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo")},
                         parent),
      ToolBar2(ToolBar1),
      B_Localiza(new QToolButton(Panel1))
{
    B_Localiza->setObjectName(QStringLiteral("B_Localiza"));
    B_Localiza->setText(QStringLiteral("&Localizar"));
    B_Localiza->setToolTip(QStringLiteral("Localiza um registro"));
    // textChanged fires only on a change, so the state that matches an empty word field has to be
    // set by hand.
    B_Localiza->setEnabled(false);
    Localizar1->setText(QStringLiteral("Localizar"));
    montaPainel(Word_Search);
    Query.AfterOpen = [this](TQuery&) { QueryAfterOpen(); };
    ConnectHandler(B_Localiza, &QToolButton::clicked, this, &TF_PesquisaGlobal5::B_LocalizaClick);
    ConnectHandler(Word_Search, &QLineEdit::textChanged, this, &TF_PesquisaGlobal5::Word_SearchChange);
}

QVariant TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QString& OrderField)
{
    // Set before abre, because FormShow reads Tag once the dialog comes up.
    Tag = Style == pgWordSearch ? 1 : 0;
    return abre(SQL, ResultField, DefaultField, DefaultOperator, Style, OrderField);
}

// The entry to select is counted with ROWID in the list, as the callers
// count it; ROWID leaves the list after.
void TF_PesquisaGlobal5::ajustaColunas()
{
    for (int i = ComboBox1->count() - 1; i >= 0; --i)
        if (ComboBox1->itemText(i).compare(QLatin1String("ROWID"), Qt::CaseInsensitive) == 0) {
            // A QComboBox keeps the same entry selected when one above it goes: with ROWID,
            // CODIGO, NOME and default 2, CODIGO stays chosen and moves from index 1 to 0.
            ComboBox1->removeItem(i);
            break;
        }
}

// A search that finds a single row chooses it; with more the first row
// stays current and the user picks.
void TF_PesquisaGlobal5::B_LocalizaClick()
{
    pesquisa();
    if (Query.IsEmpty())
        return;
    Query.First();
    if (Query.RecordCount() == 1)
        B_OKClick();
}

void TF_PesquisaGlobal5::Word_SearchChange() { B_Localiza->setEnabled(!Word_Search->text().isEmpty()); }

void TF_PesquisaGlobal5::QueryAfterOpen()
{
    // Only the display changes: the field stays in the query, so positions counted with ROWID
    // still hold.
    for (TColumn& column : DBGrid1->Columns)
        if (column.FieldName->compare(QLatin1String("ROWID"), Qt::CaseInsensitive) == 0)
            column.Visible = false;
}

void TF_PesquisaGlobal5::B_SairClick() { close(); }

void TF_PesquisaGlobal5::B_SairClick2() { close(); }

void TF_PesquisaGlobal5::FormShow()
{
    if (Tag == 1) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

QVariant PesquisaGlobal5ComValores(const QString& sql, const std::vector<std::pair<QString, QVariant>>& valores,
                                   int ResultField, int DefaultField, int DefaultOperator)
{
    // A local dialog keeps these bound values away from the shared one, and they go with it on
    // return.
    TF_PesquisaGlobal5 pesquisa;
    pesquisa.Query.SQL.SetText(sql);
    for (const auto& [nome, valor] : valores)
        pesquisa.Query.ParamByName(nome).SetValue(valor);
    return pesquisa.Open(sql, ResultField, DefaultField, DefaultOperator, pgWordSearch);
}

}  // namespace zelva

// The word search over the demo banks, as the library's demonstration opens it.
ZELVA_SCREEN(TF_PesquisaGlobal5,
             {.caption = "Pesquisa ",
              .openedBy = "ex_demonstracao_pesquisa e as telas que pesquisam (F_PesquisaGlobal5)"},
             [] {
    auto form = std::make_unique<zelva::TF_PesquisaGlobal5>();
    // Open, which would set Tag, is not called here; 1 makes FormShow focus the word field.
    form->Tag = 1;
    form->prepara(QString::fromLatin1(zelva::kSqlDemonstracaoBancos), 2, 3, zelva::pgWordSearch,
                  QStringLiteral("CODIGO_BANCO"));
    return form;
})
