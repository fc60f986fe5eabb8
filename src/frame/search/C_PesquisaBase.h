#pragma once

#include <QDialog>
#include <QVariant>

#include "frame/search/PesquisaSql.h"
#include "platform/database/Query.h"
#include "platform/ui/Grid.h"

class QAction;
class QFrame;
class QRadioButton;
class QMenu;
class QToolBar;
class QToolButton;

namespace zelva {

// The hour-glass while a search or an ordering reopens the query, taken
// back on every path.
class Ampulheta {
public:
    Ampulheta();
    ~Ampulheta();
    Ampulheta(const Ampulheta&) = delete;
    Ampulheta& operator=(const Ampulheta&) = delete;
};

// The case mode the dialogs' radio buttons choose: upper-case, lower-case,
// else as typed.
[[nodiscard]] TCaixaPesquisa CaixaEscolhida(const QRadioButton& maiusculas, const QRadioButton& minusculas);

// Reopens the search query on the text of a word search, the typed word
// bound where its condition takes it.
void ReabrePesquisa(TQuery& query, const TStrings& sql, const QString& palavra);

// What the three single-choice search dialogs share: the query on
// "Data_Base", its read-only grid, the OK / Cancel tool bar, the (empty)
// word-search panel the dialogs fill, and the form's pop-up menu.
class TF_PesquisaBase : public QDialog {
    Q_OBJECT
public:
    TQuery Query;
    QFrame* Panel_ToolBar;
    QFrame* Panel_TopToolBar;
    QFrame* Bevel_Panel;
    QToolBar* ToolBar1;  // ToolBar2 in TF_PesquisaGlobal5
    QToolButton* B_OK;
    QToolButton* B_Cancela;
    QToolButton* B_Tabela;
    QFrame* Panel1;
    TDBGrid* DBGrid1;
    QMenu* PopupMenu1;
    QAction* Pesquisar1;
    QAction* N1;
    QAction* OK1;
    QAction* Cancela1;
    int Tag = 0;

    void B_OKClick();
    void B_CancelaClick();
    void DBGrid1DblClick();
    void DBGrid3D1DblClick();
    void OK1Click();
    void Cancela1Click();
    // Each dialog's own; runs when the dialog is shown.
    virtual void FormShow() {}

protected:
    TF_PesquisaBase(const QString& formName, const QString& toolBarName, const QString& pesquisar1Caption,
                    QWidget* parent);

    // The search button's handler (B_Pesquisa, B_Localiza).
    virtual void clicaPesquisa() = 0;
    void Pesquisar1Click();
    // Opens (or closes) the query and shows it in the grid.
    void abreQuery();
    void fechaQuery();
    // The value of a 1-based column of the current row; null without rows.
    [[nodiscard]] QVariant valorColuna(int resultField);
    // Shows the dialog modally: whether it ended with OK. With
    // jaPreparado the show handler was run by the caller (so that its
    // failures reach the caller of Open) and does not run again.
    bool mostra(bool jaPreparado = false);

    void showEvent(QShowEvent* event) override;

private:
    bool m_semFormShow = false;
};

}  // namespace zelva
