/*
 * Runs a record editor as a modal dialog over a query that the caller owns. NovoRegistro,
 * AlteraRegistro and ConsultaRegistro put that query in MainTable and show the form; the first two
 * also start an insert or edit and cancel it if it is still open afterwards. Without the update
 * right, AlteraRegistro sets SaveObjectsNow, and FormActivate then makes the form read-only,
 * keeping the earlier states in SavedObjects until desfazSomenteLeitura puts them back. The button
 * handlers check, save and close.
 */
#include "frame/forms/DetailGridForm.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include "frame/ScreenControls.h"
#include "platform/database/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataControls.h"

namespace zelva {
namespace {

struct Texto {
    const char* id;
    const char* portugues;
    const char* espanhol;
    const char* ingles;
};
// Read both by addTexts, which passes the languages on in the order of the fields, and by text,
// which searches it by id.
constexpr Texto textos[] = {
    {"IDS_0", "Deseja excluir registro?", "Desea borrar el registro?", "Do you delete record?"},
    {"IDS_1", "Dados alterados. Deseja gravar o registro?", "Desea gravar el registro?", "Do you save record?"},
};

}  // namespace

TDetailGridForm::TDetailGridForm(QWidget* parent, const char* name, const TDetailGridLayout& layout)
    : TForm(parent), m_layout(layout)
{
    setObjectName(QString::fromLatin1(name));
    setWindowFlags(windowFlags() | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    const TToolBarFrame frame = criaBarraFerramentas(*this, layout.buttonSize);
    Panel_ToolBar = frame.Panel_ToolBar;
    Bevel_Panel = frame.Bevel_Panel;
    Panel_TopToolBar = frame.Panel_TopToolBar;
    ToolBar1 = frame.ToolBar1;
    if (layout.separators)
        m_separator1 = criaDivisor(ToolBar1, "Template_Separator1");
    B_Novo = criaBotao(ToolBar1, "B_Novo", QStringLiteral("&Novo"), layout.hintNovo, layout.buttonSize);
    B_Grava = criaBotao(ToolBar1, "B_Grava", QStringLiteral("&Grava"), layout.hintGrava, layout.buttonSize);
    if (layout.separators)
        m_separator2 = criaDivisor(ToolBar1, "Template_Separator2");
    B_Sair = criaBotao(ToolBar1, "B_Sair", QStringLiteral("&Sair"), layout.hintSair, layout.buttonSize);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = criaItemMenu(PopupMenu1, this, "Novo1", QStringLiteral("&Novo"), QKeySequence(Qt::Key_Insert));
    Grava1 = criaItemMenu(PopupMenu1, this, "Grava1", QStringLiteral("&Grava"), QKeySequence(Qt::CTRL | Qt::Key_S));
    N1 = criaSeparador(PopupMenu1, "N1");
    Sair1 = criaItemMenu(PopupMenu1, this, "Sair1", QStringLiteral("&Sair"), QKeySequence(Qt::Key_Escape));
    definePopupMenu(this, PopupMenu1);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    // These three items get no owner here; usaPopupMenu2 later attaches them to the control they
    // serve.
    Adiciona1 = criaItemMenu(PopupMenu2, nullptr, "Adiciona1", QStringLiteral("&Adiciona"), QKeySequence(Qt::Key_Insert));
    Modifica1 = criaItemMenu(PopupMenu2, nullptr, "Modifica1", QStringLiteral("&Modifica"), layout.shortcutModifica);
    Exclui1 = criaItemMenu(PopupMenu2, nullptr, "Exclui1", QStringLiteral("&Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete));

    SetKeyPreview(true);
    // The handlers are virtual: a click reaches the derived editor's own.
    ConnectHandler(B_Novo, &QToolButton::clicked, this, [this] { B_NovoClick(); });
    ConnectHandler(B_Grava, &QToolButton::clicked, this, [this] { B_GravaClick(); });
    ConnectHandler(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(); });
    ConnectHandler(Novo1, &QAction::triggered, this, [this] { Novo1Click(); });
    ConnectHandler(Grava1, &QAction::triggered, this, [this] { Grava1Click(); });
    ConnectHandler(Sair1, &QAction::triggered, this, [this] { Sair1Click(); });
}

void TDetailGridForm::addTexts(TsiLang& siLang)
{
    for (const Texto& t : textos)
        siLang.AddString(QString::fromLatin1(t.id), {QString::fromUtf8(t.portugues), QString::fromUtf8(t.espanhol),
                                                     QString::fromUtf8(t.ingles)});
}

// Without a translator the Portuguese text of the table is used, and an id that is not in the
// table gives an empty string.
QString TDetailGridForm::text(const char* id) const
{
    if (m_siLang)
        return m_siLang->GetTextOrDefault(QString::fromLatin1(id));
    for (const Texto& t : textos)
        if (qstrcmp(t.id, id) == 0)
            return QString::fromUtf8(t.portugues);
    return {};
}

// Calling an empty std::function throws, so both callbacks start as functions that do nothing. A
// callback set before this call is replaced.
void TDetailGridForm::FormCreate()
{
    OnCommit = [](int) {};
    OnCancel = [] {};
}

void TDetailGridForm::usaPopupMenu2(QWidget* control)
{
    definePopupMenu(control, PopupMenu2);
    for (QAction* item : {Adiciona1, Modifica1, Exclui1}) {
        // With this context the shortcut works only while the focus is in the control or its
        // children, and the addAction below is what ties the item to that control.
        item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        control->addAction(item);
    }
}

void TDetailGridForm::leDireitos()
{
    const TDireitosUsuario direitos = LeDireitosUsuario();
    NO_Insert = direitos.NO_Insert;
    NO_Update = direitos.NO_Update;
    NO_Delete = direitos.NO_Delete;
}

void TDetailGridForm::desfazSomenteLeitura()
{
    // The first saved entry is the form itself, as FormActivate stored it. Its OnShow has to be
    // taken back before the list is cleared.
    if (SavedObjectsCount > 0 && !SavedObjects.empty())
        OnShow = SavedObjects.front().OnShow;
    restauraEstados(SavedObjects, SavedObjectsCount);
    SavedObjects.clear();
    SavedObjectsCount = 0;
}

void TDetailGridForm::cancelaEdicao()
{
    if (MainTable && (MainTable->State() == dsInsert || MainTable->State() == dsEdit))
        MainTable->Cancel();
}

// The read-only state is undone before the new row is begun, and SaveObjectsNow is cleared so that
// FormActivate leaves the controls open for input, even for a user without the update right.
void TDetailGridForm::NovoRegistro(TQuery& MTable)
{
    leDireitos();
    desfazSomenteLeitura();
    MainTable = &MTable;
    SaveObjectsNow = false;
    novoAtual();
    ShowModal(*this);
    cancelaEdicao();
}

void TDetailGridForm::AlteraRegistro(TQuery& MTable)
{
    MainTable = &MTable;
    leDireitos();
    // A read-only use leaves OnShow empty, with the handler kept in the first saved entry. Without
    // this step a second read-only call in a row would open without it.
    if (!OnShow && SavedObjectsCount > 0)
        OnShow = SavedObjects.front().OnShow;
    SaveObjectsNow = NO_Update;
    Altera();
    ShowModal(*this);
    cancelaEdicao();
}

// With pergunta true the answer replaces retorno; with false, retorno itself decides. So false
// with mrYes deletes without asking, and false with mrNo deletes nothing. The value that decided
// is returned.
TModalResult TDetailGridForm::excluiComPergunta(TQuery& MTable, bool pergunta, TModalResult retorno)
{
    if (pergunta)
        retorno = MessageDlg(text("IDS_0"), mtConfirmation, mbYesNo);
    if (retorno == mrYes)
        excluiRegistro(MTable);
    return retorno;
}

void TDetailGridForm::excluiRegistro(TQuery& MTable)
{
    MainTable = &MTable;
    excluiRegistroAtual(MTable, OnCommit);
}

void TDetailGridForm::ConsultaRegistro(TQuery& MTable)
{
    MainTable = &MTable;
    const bool proprio = m_layout.restoreButtonStates;
    // When restoreButtonStates is off, these four values are all true, so a button that was
    // disabled before the call is enabled after it. When it is on, each item gets back the state
    // it had.
    const bool grava = !proprio || B_Grava->isEnabled();
    const bool novo = !proprio || B_Novo->isEnabled();
    const bool grava1 = !proprio || Grava1->isEnabled();
    const bool novo1 = !proprio || Novo1->isEnabled();
    B_Grava->setEnabled(false);
    B_Novo->setEnabled(false);
    Grava1->setEnabled(false);
    Novo1->setEnabled(false);
    ShowModal(*this);
    B_Grava->setEnabled(grava);
    B_Novo->setEnabled(novo);
    Grava1->setEnabled(grava1);
    Novo1->setEnabled(novo1);
}

void TDetailGridForm::Novo()
{
    if (!MainTable)
        return;
    MainTable->Insert();
}

void TDetailGridForm::Altera()
{
    if (!MainTable)
        return;
    MainTable->Edit();
}

void TDetailGridForm::Cancela()
{
    if (!MainTable)
        return;
    MainTable->CancelUpdates();
}

void TDetailGridForm::Grava()
{
    if (!MainTable)
        return;
    gravaRegistro(*MainTable, OnCommit, [this] { Altera(); });
}

// The active edit's check, as leaving it would run it; then the check of
// any control still holding a value its check rejected, so that a value
// refused on the way out cannot be saved by moving on.
void TDetailGridForm::ExecutaOnExit()
{
    // The focusWidget of the form is its own last focused child, so the check also works while
    // another window is active. A throw here ends the method before the other controls are looked
    // at.
    if (auto* edit = qobject_cast<TDBEdit*>(focusWidget()))
        verificaSaida(*edit);
    for (TDataControl* control : dataControlsOf(this))
        if (control->ExitRejected())
            verificaSaida(*control);
}

void TDetailGridForm::verificaSaida(TDataControl& control)
{
    try {
        control.CheckExit();
    } catch (...) {
        QWidget* widget = control.Widget();
        // A disabled or hidden control cannot take the focus. The exception goes on in either case
        // and stops the save that asked for the check.
        if (widget->isEnabled() && widget->isVisibleTo(this))
            widget->setFocus(Qt::OtherFocusReason);
        throw;
    }
}

void TDetailGridForm::FormShow()
{
    if (FirstTabField && FirstTabField->isEnabled() && FirstTabField->isVisibleTo(this)
        && FirstTabField->focusPolicy() != Qt::NoFocus)
        FirstTabField->setFocus();
}

void TDetailGridForm::FormActivate()
{
    if (!SaveObjectsNow)
        return;
    // A mode not yet undone is undone first: the table keeps the states of
    // before any read-only use, so NovoRegistro finds the controls as they
    // were even after several read-only calls in a row.
    if (SavedObjectsCount > 0)
        desfazSomenteLeitura();
    // The form goes in first because desfazSomenteLeitura and AlteraRegistro look for the saved
    // OnShow at the front of the list.
    TSavedObject form;
    form.SavedObject = this;
    form.SavedClass = QString::fromLatin1(metaObject()->className());
    form.OnShow = OnShow;
    SavedObjects.push_back(std::move(form));
    OnShow = nullptr;
    SavedObjectsCount = 1;
    // The form counts as one entry, so with 12 more states noted the count is 13.
    SavedObjectsCount += gravaEstadosSomenteLeitura(this, B_Sair, Sair1, SavedObjects);
    // Cleared so that a later activation, such as coming back from another window, does not save
    // the read-only states over the original ones.
    SaveObjectsNow = false;
}

void TDetailGridForm::FormClose(TCloseAction& Action)
{
    if (!MainTable || NO_Update)
        return;
    if (m_layout.exitBeforeSave && (MainTable->State() == dsInsert || MainTable->State() == dsEdit))
        ExecutaOnExit();
    // The question comes only for a query with cached updates that has updates pending or a
    // changed row. If neither is found, the form closes without asking.
    if (!MainTable->CachedUpdates || (!MainTable->UpdatesPending() && !VerificaDadosAlterados(MainTable)))
        return;
    switch (MessageDlg(text("IDS_1"), mtConfirmation, mbYesNoCancel)) {
    case mrYes:
        Action = caNone;  // kept open should the save fail
        gravaAtual();
        Action = caHide;
        break;
    case mrNo:
        Cancela();
        break;
    default:
        Action = caNone;
        break;
    }
}

// A check or save that throws keeps the form open, because close is reached only after both have
// succeeded.
void TDetailGridForm::B_GravaClick()
{
    if (m_layout.exitBeforeSave)
        ExecutaOnExit();
    gravaAtual();
    close();
}

void TDetailGridForm::B_NovoClick()
{
    if (m_layout.exitBeforeSave)
        ExecutaOnExit();
    gravaAtual();
    novoAtual();
    // The form stays open for the new record, so OnShow is run again by hand to prepare it as at
    // opening.
    if (OnShow)
        OnShow();
}

void TDetailGridForm::B_SairClick() { close(); }

// Going through the button keeps the menu in step with it, since click does nothing on a disabled
// button.
void TDetailGridForm::Novo1Click() { B_Novo->click(); }

void TDetailGridForm::Grava1Click() { B_Grava->click(); }

void TDetailGridForm::Sair1Click() { B_Sair->click(); }

void TDetailGridForm::FormKeyPress(QObject*, QChar& Key) { RegraEnter(this, Key, exemptMemo); }

}  // namespace zelva
