#include "frame/forms/C_DetailGrid5.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QMenu>
#include <QScopeGuard>
#include <QToolBar>
#include <QToolButton>

#include "frame/ScreenControls.h"
#include "platform/database/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace zelva {
namespace {

// The tool bar's divider between groups of buttons.
QFrame* separador(QToolBar* bar, const char* name)
{
    auto* line = new QFrame(bar);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::VLine);
    line->setFixedWidth(8);
    bar->addWidget(line);
    return line;
}

}  // namespace

TF_DetailGrid5::TF_DetailGrid5(QWidget* parent) : TForm(parent), siLang_F_DetailGrid5(QStringLiteral("siLang_F_DetailGrid5"))
{
    setObjectName(QStringLiteral("F_DetailGrid5"));
    setWindowFlags(windowFlags() | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    const TToolBarFrame frame = criaBarraFerramentas(*this, QSize(70, 26));
    Panel_ToolBar = frame.Panel_ToolBar;
    Bevel_Panel = frame.Bevel_Panel;
    Panel_TopToolBar = frame.Panel_TopToolBar;
    ToolBar1 = frame.ToolBar1;
    Template_Separator1 = separador(ToolBar1, "Template_Separator1");
    B_Novo = criaBotao(ToolBar1, "B_Novo", QStringLiteral("&Novo"), QStringLiteral("Gravar e inserir um registro"),
                       QSize(70, 26));
    B_Grava = criaBotao(ToolBar1, "B_Grava", QStringLiteral("&Grava"), QStringLiteral("Gravar e fechar a tela"),
                        QSize(70, 26));
    Template_Separator2 = separador(ToolBar1, "Template_Separator2");
    B_Sair = criaBotao(ToolBar1, "B_Sair", QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"), QSize(70, 26));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = criaItemMenu(PopupMenu1, this, "Novo1", QStringLiteral("&Novo"), QKeySequence(Qt::Key_Insert));
    Grava1 = criaItemMenu(PopupMenu1, this, "Grava1", QStringLiteral("&Grava"), QKeySequence(Qt::CTRL | Qt::Key_S));
    N1 = criaSeparador(PopupMenu1, "N1");
    Sair1 = criaItemMenu(PopupMenu1, this, "Sair1", QStringLiteral("&Sair"), QKeySequence(Qt::Key_Escape));
    definePopupMenu(this, PopupMenu1);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Adiciona1 = criaItemMenu(PopupMenu2, nullptr, "Adiciona1", QStringLiteral("&Adiciona"), QKeySequence(Qt::Key_Insert));
    Modifica1 = criaItemMenu(PopupMenu2, nullptr, "Modifica1", QStringLiteral("&Modifica"),
                             QKeySequence(Qt::Key_Return));
    Exclui1 = criaItemMenu(PopupMenu2, nullptr, "Exclui1", QStringLiteral("&Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete));

    siLang_F_DetailGrid5.AddString(QStringLiteral("IDS_0"), {QStringLiteral("Deseja excluir registro?"),
                                                             QStringLiteral("Desea borrar el registro?"),
                                                             QStringLiteral("Do you delete record?")});
    siLang_F_DetailGrid5.AddString(QStringLiteral("IDS_1"), {QStringLiteral("Dados alterados. Deseja gravar o registro?"),
                                                             QStringLiteral("Desea gravar el registro?"),
                                                             QStringLiteral("Do you save record?")});
    SetKeyPreview(true);
    ConnectHandler(B_Novo, &QToolButton::clicked, this, [this] { B_NovoClick(); });
    ConnectHandler(B_Grava, &QToolButton::clicked, this, [this] { B_GravaClick(); });
    ConnectHandler(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(); });
    ConnectHandler(Novo1, &QAction::triggered, this, [this] { Novo1Click(); });
    ConnectHandler(Grava1, &QAction::triggered, this, [this] { Grava1Click(); });
    ConnectHandler(Sair1, &QAction::triggered, this, [this] { Sair1Click(); });
    FormCreate();
}

void TF_DetailGrid5::FormCreate()
{
    OnCommit = [](int) {};
    OnCancel = [] {};
    FirstTabField = focusWidget();
}

void TF_DetailGrid5::usaPopupMenu2(QWidget* control)
{
    definePopupMenu(control, PopupMenu2);
    for (QAction* item : {Adiciona1, Modifica1, Exclui1}) {
        item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        control->addAction(item);
    }
}

void TF_DetailGrid5::leDireitos()
{
    const TDireitosUsuario direitos = LeDireitosUsuario();
    NO_Insert = direitos.NO_Insert;
    NO_Update = direitos.NO_Update;
    NO_Delete = direitos.NO_Delete;
}

void TF_DetailGrid5::desfazSomenteLeitura()
{
    if (SavedObjectsCount > 0 && !SavedObjects.empty())
        OnShow = SavedObjects.front().OnShow;
    restauraEstados(SavedObjects, SavedObjectsCount);
    SavedObjects.clear();
    SavedObjectsCount = 0;
}

void TF_DetailGrid5::cancelaEdicao()
{
    if (MainTable && (MainTable->State() == dsInsert || MainTable->State() == dsEdit))
        MainTable->Cancel();
}

void TF_DetailGrid5::NovoRegistro(TQuery& MTable)
{
    leDireitos();
    desfazSomenteLeitura();
    MainTable = &MTable;
    SaveObjectsNow = false;
    Novo();
    ShowModal(*this);
    cancelaEdicao();
}

void TF_DetailGrid5::AlteraRegistro(TQuery& MTable)
{
    MainTable = &MTable;
    leDireitos();
    if (!OnShow && SavedObjectsCount > 0)
        OnShow = SavedObjects.front().OnShow;
    SaveObjectsNow = NO_Update;
    Altera();
    ShowModal(*this);
    cancelaEdicao();
}

TModalResult TF_DetailGrid5::ExcluiRegistro(TQuery& MTable, bool Pergunta, TModalResult Retorno)
{
    if (Pergunta)
        Retorno = MessageDlg(siLang_F_DetailGrid5.GetTextOrDefault(QStringLiteral("IDS_0")), mtConfirmation, mbYesNo);
    if (Retorno == mrYes)
        excluiRegistro(MTable);
    return Retorno;
}

void TF_DetailGrid5::excluiRegistro(TQuery& MTable)
{
    MainTable = &MTable;
    excluiRegistroAtual(MTable, OnCommit);
}

void TF_DetailGrid5::ConsultaRegistro(TQuery& MTable)
{
    MainTable = &MTable;
    const bool grava = B_Grava->isEnabled();
    const bool novo = B_Novo->isEnabled();
    const bool grava1 = Grava1->isEnabled();
    const bool novo1 = Novo1->isEnabled();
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

void TF_DetailGrid5::Novo()
{
    if (!MainTable)
        return;
    MainTable->Insert();
    refreshDataControls(this, MainTable);
}

void TF_DetailGrid5::Altera()
{
    if (!MainTable)
        return;
    MainTable->Edit();
    refreshDataControls(this, MainTable);
}

void TF_DetailGrid5::Cancela()
{
    if (!MainTable)
        return;
    MainTable->CancelUpdates();
    refreshDataControls(this, MainTable);
}

void TF_DetailGrid5::Grava()
{
    if (!MainTable)
        return;
    postDataControls(this, MainTable);
    gravaRegistro(*MainTable, OnCommit, [this] { Altera(); });
}

void TF_DetailGrid5::ExecutaOnExit()
{
    auto* edit = qobject_cast<TDBEdit*>(focusWidget());
    if (!edit)
        return;
    const std::function<void(QObject*)> handler = edit->OnExit;
    edit->OnExit = nullptr;
    try {
        edit->UpdateRecord();
        SetActiveControl(nullptr);
        if (handler)
            handler(edit);
    } catch (...) {
        edit->OnExit = handler;
        if (edit->isEnabled() && edit->isVisibleTo(this))
            edit->setFocus();
        throw;
    }
    edit->OnExit = handler;
    if (edit->isEnabled() && edit->isVisibleTo(this))
        edit->setFocus();
}

void TF_DetailGrid5::FormShow()
{
    if (FirstTabField && FirstTabField->isEnabled() && FirstTabField->isVisibleTo(this)
        && FirstTabField->focusPolicy() != Qt::NoFocus)
        FirstTabField->setFocus();
}

void TF_DetailGrid5::FormActivate()
{
    if (!SaveObjectsNow)
        return;
    // A mode not yet undone is undone first: the table keeps the states of
    // before any read-only use, so NovoRegistro finds the controls as they
    // were even after several read-only calls in a row.
    if (SavedObjectsCount > 0)
        desfazSomenteLeitura();
    TSavedObject form;
    form.SavedObject = this;
    form.SavedClass = QString::fromLatin1(metaObject()->className());
    form.OnShow = OnShow;
    SavedObjects.push_back(std::move(form));
    OnShow = nullptr;
    SavedObjectsCount = 1;
    SavedObjectsCount += gravaEstadosSomenteLeitura(this, B_Sair, Sair1, SavedObjects);
    SaveObjectsNow = false;
}

void TF_DetailGrid5::FormClose(TCloseAction& Action)
{
    if (!MainTable || NO_Update)
        return;
    if (MainTable->State() == dsInsert || MainTable->State() == dsEdit)
        ExecutaOnExit();
    if (!MainTable->CachedUpdates || (!MainTable->UpdatesPending() && !VerificaDadosAlterados(MainTable)))
        return;
    switch (MessageDlg(siLang_F_DetailGrid5.GetTextOrDefault(QStringLiteral("IDS_1")), mtConfirmation, mbYesNoCancel)) {
    case mrYes:
        Action = caNone;  // kept open should the save fail
        Grava();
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

void TF_DetailGrid5::B_GravaClick()
{
    ExecutaOnExit();
    Grava();
    close();
}

void TF_DetailGrid5::B_NovoClick()
{
    ExecutaOnExit();
    Grava();
    Novo();
    if (OnShow)
        OnShow();
}

void TF_DetailGrid5::B_SairClick() { close(); }

void TF_DetailGrid5::Novo1Click() { B_Novo->click(); }

void TF_DetailGrid5::Grava1Click() { B_Grava->click(); }

void TF_DetailGrid5::Sair1Click() { B_Sair->click(); }

void TF_DetailGrid5::FormKeyPress(QObject*, QChar& Key) { RegraEnter(this, Key, exemptMemo); }

void TF_DetailGrid5::CliqueTitulo(TGridViewColumn& Column)
{
    TGridView* grid = Column.Grid();
    if (!grid || !grid->DataSet())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    ordenaPorCampo(*grid->DataSet(), Column.BoundFieldName());
    grid->Refresh();
}

}  // namespace zelva
