#pragma once

#include "frame/search/C_PesquisaColunas.h"

namespace zelva {

// The single-choice search over the caller's SQL, the word search with
// "Contendo" first among the operators. ROWID, when the caller selects it,
// stays a visible column and an entry of the column list.
class TF_PesquisaGlobal2 : public TF_PesquisaColunas {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);

    QToolButton* B_Pesquisa;

    // The value of column resultField (1-based) of the row chosen with OK;
    // null on Cancel. defaultField and defaultOperator are 1-based entries
    // of the column and operator lists.
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);

    void B_PesquisaClick();
    void DBGrid1KeyDown(int& key, Qt::KeyboardModifiers shift);
    void FormShow() override;

protected:
    [[nodiscard]] QToolButton* botaoPesquisa() const override { return B_Pesquisa; }
    void clicaPesquisa() override { B_PesquisaClick(); }
};

extern TF_PesquisaGlobal2* F_PesquisaGlobal2;

// The shared dialog, as PesquisaGlobalAberta gives the single-query one.
[[nodiscard]] TF_PesquisaGlobal2& PesquisaGlobal2Aberta();

}  // namespace zelva
