#pragma once

#include <functional>

#include "frame/forms/DetailGridRules.h"
#include "frame/forms/FormBase.h"
#include "platform/ui/Translation.h"

class QAction;
class QFrame;
class QMenu;
class QToolBar;
class QToolButton;

namespace zelva {

class TQuery;

// The record editor: it edits, in place, the current row of its caller's
// query (the main query of a browse form), saves it in one transaction with
// the derived editor's own statements (OnCommit), deletes rows on request,
// and turns read-only for users without the update right.
//
// The browse form creates it once and calls the four entry operations with
// its main query; each shows the form modally and returns when it closes.
// A derived editor may override Novo and Grava (to fill defaults or check
// the row) and its show handler FormShow, which B_Novo runs again for each
// further new row.
class TF_DetailGrid2 : public TForm {
    Q_OBJECT
public:
    explicit TF_DetailGrid2(QWidget* parent = nullptr);

    QFrame* Panel_ToolBar;
    QFrame* Bevel_Panel;
    QFrame* Panel_TopToolBar;
    QToolBar* ToolBar1;
    QToolButton* B_Novo;
    QToolButton* B_Grava;
    QToolButton* B_Sair;
    QMenu* PopupMenu1;
    QAction* Novo1;
    QAction* Grava1;
    QAction* N1;
    QAction* Sair1;
    // For the derived editor's grids (usaPopupMenu2); no handlers here.
    QMenu* PopupMenu2;
    QAction* Adiciona1;
    QAction* Modifica1;
    QAction* Exclui1;
    TsiLang siLang_F_DetailGrid2;

    QString LogZelva;
    QWidget* CurrentComponent = nullptr;
    TSavedObjects SavedObjects;
    int SavedObjectsCount = 0;
    bool SaveObjectsNow = false;
    TQuery* MainTable = nullptr;
    TModalResult ButtonResult = mrNone;
    QWidget* FirstTabField = nullptr;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    // Runs inside the save (0) and delete (1) transactions, so the derived
    // editor's dependent rows are written with the main row or not at all.
    std::function<void(int)> OnCommit;
    std::function<void()> OnCancel;  // never called here

    // Entry operations.
    void NovoRegistro(TQuery& MTable);
    void AlteraRegistro(TQuery& MTable);
    void ExcluiRegistro(TQuery& MTable);
    void ConsultaRegistro(TQuery& MTable);

    // Without a MainTable (the form shown by itself) these do nothing.
    virtual void Novo();
    virtual void Grava();
    void Altera();
    void Cancela();
    // Runs the exit handler of the active data-aware edit once, with its
    // text already in the field; the edit keeps the focus.
    void ExecutaOnExit();

    void FormCreate();
    void FormShow() override;
    // The read-only mode, when AlteraRegistro asked for it.
    void FormActivate() override;
    // The save question.
    void FormClose(TCloseAction& Action) override;
    virtual void B_GravaClick();
    virtual void B_NovoClick();
    virtual void B_SairClick();
    void Novo1Click();
    void Grava1Click();
    void Sair1Click();
    void FormKeyPress(QObject* Sender, QChar& Key) override;

    // Gives a grid of the derived editor PopupMenu2 as its pop-up menu, its
    // short cuts active while the grid has the focus.
    void usaPopupMenu2(QWidget* control);

private:
    void leDireitos();
    void desfazSomenteLeitura();
    void excluiRegistro(TQuery& MTable);
    void cancelaEdicao();
};

}  // namespace zelva
