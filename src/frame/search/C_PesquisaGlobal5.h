#pragma once

#include <utility>
#include <vector>

#include "frame/search/C_PesquisaColunas.h"

namespace zelva {

// The single-choice search over the caller's SQL, with "Iniciado" first
// among the operators, an optional order field, ROWID hidden, and a word
// search that finds exactly one row choosing it at once.
class TF_PesquisaGlobal5 : public TF_PesquisaColunas {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);

    QToolBar* ToolBar2;  // the tool bar, by this dialog's name
    QToolButton* B_Localiza;

    // The value of column ResultField (1-based, ROWID counted) of the row
    // chosen with OK; null on Cancel. DefaultField (counted with ROWID) and
    // DefaultOperator are 1-based entries of the column and operator lists.
    // OrderField, when given, orders the list.
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const QString& OrderField = QString());

    void B_LocalizaClick();
    void Word_SearchChange();
    void QueryAfterOpen();
    void B_SairClick();
    void B_SairClick2();
    void FormShow() override;

protected:
    [[nodiscard]] QToolButton* botaoPesquisa() const override { return B_Localiza; }
    void clicaPesquisa() override { B_LocalizaClick(); }
    void ajustaColunas() override;
};

extern TF_PesquisaGlobal5* F_PesquisaGlobal5;
// The shared dialog, which the library creates at load and frees at exit;
// asked for after that, it raises an error that says so.
[[nodiscard]] TF_PesquisaGlobal5& PesquisaGlobal5Aberta();

// A word search on a dialog of its own, over a statement whose parameters
// take the values given: they are bound before the dialog wraps the text,
// which keeps them. The chosen row's column ResultField, null on Cancel.
[[nodiscard]] QVariant PesquisaGlobal5ComValores(const QString& sql,
                                                 const std::vector<std::pair<QString, QVariant>>& valores,
                                                 int ResultField, int DefaultField, int DefaultOperator);

}  // namespace zelva
