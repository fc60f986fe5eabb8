#pragma once

#include <utility>
#include <vector>

#include <QString>
#include <QVariant>

#include "frame/search/C_PesquisaBase.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace zelva {

// The single-choice search over SQL the caller writes into Query itself,
// with its own parameters bound. With WordSearch the SQL holds the bind
// :WordSearch, which the dialog fills with the typed word.
class TF_PesquisaGlobal : public TF_PesquisaBase {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);

    QToolButton* B_Pesquisa;
    QLabel* Label1;
    QLineEdit* Word_Search;
    QRadioButton* RadioButton1;  // Conteúdo
    QRadioButton* RadioButton2;  // Iniciado por
    QRadioButton* RadioButton3;  // Finalizado por
    QMenu* PopupMenu2;
    QAction* Pesquisar2;

    // Every column of the last row chosen with OK, in column order.
    std::vector<QVariant> Results;
    int ResultField = 1;  // 1-based
    bool WordSearch = false;
    QWidget* TableForm = nullptr;  // kept for the callers; the dialog does not use it

    // The value of column ResultField of the row chosen with OK (Results
    // then holds the whole row); null on Cancel, Results left as it was.
    // Query is closed either way.
    QVariant Open();
    // Results[index - 1].
    [[nodiscard]] QVariant GetResults(int index) const;

    void B_PesquisaClick();
    void Pesquisar2Click();
    void DBGrid1TitleClick(TColumn& Column);
    void FormShow() override;

protected:
    void clicaPesquisa() override { B_PesquisaClick(); }

private:
    void ligaPalavra();
};

extern TF_PesquisaGlobal* F_PesquisaGlobal;
// The shared dialog, which the library creates at load and frees at exit;
// asked for after that, it raises an error that says so.
[[nodiscard]] TF_PesquisaGlobal& PesquisaGlobalAberta();

// The shared dialog's single-choice search by a word over the statement
// (which binds :WordSearch), under the caption given if any: the chosen
// row's column resultField, or null.
[[nodiscard]] QVariant PesquisaPorPalavra(const QString& sql, int resultField, const QString& legenda = {});

// A search dialog of its own over the statement, its parameters bound by
// name (word search on :WordSearch when wordSearch): the chosen row's column
// resultField, or null when nothing was chosen.
[[nodiscard]] QVariant EscolheNaPesquisa(const QString& sql, int resultField, bool wordSearch,
                                         const std::vector<std::pair<QString, QVariant>>& parametros = {});

// Orders the grid's query by the clicked column, ascending and descending by
// turns, keeping its condition and parameters. A reopen that fails shows
// "Erro no filtro!", puts the old SQL back and ends silently (EAbort).
void OrdenaGrid(TDBGrid& Grid, TColumn& Column);

}  // namespace zelva
