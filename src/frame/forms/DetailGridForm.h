#pragma once

#include <functional>

#include <QKeySequence>
#include <QSize>
#include <QString>

#include "frame/forms/DetailGridRules.h"
#include "frame/forms/FormBase.h"
#include "platform/ui/Translation.h"

class QAction;
class QFrame;
class QMenu;
class QToolBar;
class QToolButton;

namespace zelva {

class TDataControl;
class TQuery;

// What the two generations of the record editor do differently; the rest
// of the editor is TDetailGridForm.
struct TDetailGridLayout {
    QSize buttonSize;
    QString hintNovo;
    QString hintGrava;
    QString hintSair;
    QList<QKeySequence> shortcutModifica;
    // Dividers before B_Novo and before B_Sair.
    bool separators = false;
    // The exit handler of the active edit runs in the button handlers and
    // before the save question, not inside Grava.
    bool exitBeforeSave = false;
    // ConsultaRegistro gives the buttons back the states they had, not
    // simply enabled.
    bool restoreButtonStates = false;
};

// The record editor: it edits, in place, the current row of its caller's
// query (the main query of a browse form), saves it in one transaction with
// the derived editor's own statements (OnCommit), deletes rows on request,
// and turns read-only for users without the update right.
class TDetailGridForm : public TForm {
    Q_OBJECT
public:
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

    QString LogZelva;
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

    // Entry operations; each shows the form modally and returns when it
    // closes.
    void NovoRegistro(TQuery& MTable);
    void AlteraRegistro(TQuery& MTable);
    void ConsultaRegistro(TQuery& MTable);

    // Without a MainTable (the form shown by itself) these do nothing.
    void Novo();
    void Grava();
    void Altera();
    void Cancela();
    // Runs the exit handler of the active data-aware edit once, with its
    // text already in the field; the edit keeps the focus. A control whose
    // exit check refused its value is checked again: a failure gives it the
    // focus and travels on, so the save stops.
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

protected:
    TDetailGridForm(QWidget* parent, const char* name, const TDetailGridLayout& layout);

    // The texts IDS_0 (delete question) and IDS_1 (save question), in the
    // three languages.
    static void addTexts(TsiLang& siLang);
    // The question's text: from the table given, in the user's language, or
    // else in Portuguese.
    void setTranslation(const TsiLang* siLang) { m_siLang = siLang; }
    [[nodiscard]] QString text(const char* id) const;

    // With pergunta the user is asked and the answer is the retorno; the
    // row goes only on Yes.
    TModalResult excluiComPergunta(TQuery& MTable, bool pergunta, TModalResult retorno);

    // The dividers, when the layout asked for them.
    QFrame* m_separator1 = nullptr;
    QFrame* m_separator2 = nullptr;

private:
    // Where the shared flow calls Novo and Grava; an editor whose Novo and
    // Grava may be overridden sends these to its own.
    virtual void novoAtual() { Novo(); }
    virtual void gravaAtual() { Grava(); }

    void verificaSaida(TDataControl& control);
    void leDireitos();
    void desfazSomenteLeitura();
    void excluiRegistro(TQuery& MTable);
    void cancelaEdicao();

    TDetailGridLayout m_layout;
    const TsiLang* m_siLang = nullptr;
};

}  // namespace zelva
