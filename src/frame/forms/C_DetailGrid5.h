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

class TGridViewColumn;
class TQuery;

// The later record editor: as TF_DetailGrid2, with its questions in the
// user's language, a delete that may skip its question, a consultation that
// gives the buttons back their own states, and title-click ordering for the
// derived editor's grids. Novo and Grava are not to be overridden here; the
// exit handler of the active edit runs before each save, in the handlers.
//
// The browse form creates it once and calls the four entry operations with
// its main query; each shows the form modally and returns when it closes.
class TF_DetailGrid5 : public TForm {
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget* parent = nullptr);

    QFrame* Panel_ToolBar;
    QFrame* Bevel_Panel;
    QFrame* Panel_TopToolBar;
    QToolBar* ToolBar1;
    QFrame* Template_Separator1;
    QToolButton* B_Novo;
    QToolButton* B_Grava;
    QFrame* Template_Separator2;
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
    TsiLang siLang_F_DetailGrid5;

    QString LogZelva;
    TSavedObjects SavedObjects;
    int SavedObjectsCount = 0;
    bool SaveObjectsNow = false;
    TQuery* MainTable = nullptr;
    TModalResult ButtonResult = mrNone;
    QWidget* FirstTabField = nullptr;
    // Runs inside the save (0) and delete (1) transactions, so the derived
    // editor's dependent rows are written with the main row or not at all.
    std::function<void(int)> OnCommit;
    std::function<void()> OnCancel;  // never called here
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    // Entry operations.
    void NovoRegistro(TQuery& MTable);
    void AlteraRegistro(TQuery& MTable);
    // With Pergunta the user is asked and the answer is the Retorno; the row
    // goes only on Yes, so a caller may pass false and mrYes to delete
    // without asking. Gives the Retorno that decided.
    TModalResult ExcluiRegistro(TQuery& MTable, bool Pergunta, TModalResult Retorno);
    void ConsultaRegistro(TQuery& MTable);

    // Without a MainTable (the form shown by itself) these do nothing.
    void Novo();
    void Grava();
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
    // Orders the column's query by the column's field, ascending.
    void CliqueTitulo(TGridViewColumn& Column);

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
