#include "frame/forms/C_DetailGrid2.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include "frame/ScreenControls.h"
#include "platform/database/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataControls.h"

namespace zelva {

TF_DetailGrid2::TF_DetailGrid2(QWidget* parent) : TForm(parent), siLang_F_DetailGrid2(QStringLiteral("siLang_F_DetailGrid2"))
{
    setObjectName(QStringLiteral("F_DetailGrid2"));
    setWindowFlags(windowFlags() | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    const TToolBarFrame frame = criaBarraFerramentas(*this, QSize(67, 26));
    Panel_ToolBar = frame.Panel_ToolBar;
    Bevel_Panel = frame.Bevel_Panel;
    Panel_TopToolBar = frame.Panel_TopToolBar;
    ToolBar1 = frame.ToolBar1;
    B_Novo = criaBotao(ToolBar1, "B_Novo", QStringLiteral("&Novo"), QStringLiteral("Grava e insere um novo registro"),
                       QSize(67, 26));
    B_Grava = criaBotao(ToolBar1, "B_Grava", QStringLiteral("&Grava"), QStringLiteral("Grava e fecha a tela"), QSize(67, 26));
    B_Sair = criaBotao(ToolBar1, "B_Sair", QStringLiteral("&Sair"), QStringLiteral("Fechar a tela"), QSize(67, 26));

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
                             QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1 = criaItemMenu(PopupMenu2, nullptr, "Exclui1", QStringLiteral("&Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete));

    siLang_F_DetailGrid2.AddString(QStringLiteral("IDS_0"), {QStringLiteral("Deseja excluir registro?"),
                                                             QStringLiteral("Desea borrar el registro?"),
                                                             QStringLiteral("Do you delete record?")});
    siLang_F_DetailGrid2.AddString(QStringLiteral("IDS_1"), {QStringLiteral("Dados alterados. Deseja gravar o registro?"),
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

void TF_DetailGrid2::FormCreate()
{
    OnCommit = [](int) {};
    OnCancel = [] {};
    SavedObjectsCount = 0;
}

void TF_DetailGrid2::usaPopupMenu2(QWidget* control)
{
    definePopupMenu(control, PopupMenu2);
    for (QAction* item : {Adiciona1, Modifica1, Exclui1}) {
        item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        control->addAction(item);
    }
}

void TF_DetailGrid2::leDireitos()
{
    const TDireitosUsuario direitos = LeDireitosUsuario();
    NO_Insert = direitos.NO_Insert;
    NO_Update = direitos.NO_Update;
    NO_Delete = direitos.NO_Delete;
}

void TF_DetailGrid2::desfazSomenteLeitura()
{
    if (SavedObjectsCount > 0 && !SavedObjects.empty())
        OnShow = SavedObjects.front().OnShow;
    restauraEstados(SavedObjects, SavedObjectsCount);
    SavedObjects.clear();
    SavedObjectsCount = 0;
}

void TF_DetailGrid2::cancelaEdicao()
{
    if (MainTable && (MainTable->State() == dsInsert || MainTable->State() == dsEdit))
        MainTable->Cancel();
}

void TF_DetailGrid2::NovoRegistro(TQuery& MTable)
{
    leDireitos();
    desfazSomenteLeitura();
    MainTable = &MTable;
    SaveObjectsNow = false;
    Novo();
    ShowModal(*this);
    cancelaEdicao();
}

void TF_DetailGrid2::AlteraRegistro(TQuery& MTable)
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

void TF_DetailGrid2::ExcluiRegistro(TQuery& MTable)
{
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo) == mrYes)
        excluiRegistro(MTable);
}

void TF_DetailGrid2::excluiRegistro(TQuery& MTable)
{
    MainTable = &MTable;
    excluiRegistroAtual(MTable, OnCommit);
}

void TF_DetailGrid2::ConsultaRegistro(TQuery& MTable)
{
    MainTable = &MTable;
    B_Grava->setEnabled(false);
    B_Novo->setEnabled(false);
    Grava1->setEnabled(false);
    Novo1->setEnabled(false);
    ShowModal(*this);
    B_Grava->setEnabled(true);
    B_Novo->setEnabled(true);
    Grava1->setEnabled(true);
    Novo1->setEnabled(true);
}

void TF_DetailGrid2::Novo()
{
    if (!MainTable)
        return;
    MainTable->Insert();
    refreshDataControls(this, MainTable);
}

void TF_DetailGrid2::Altera()
{
    if (!MainTable)
        return;
    MainTable->Edit();
    refreshDataControls(this, MainTable);
}

void TF_DetailGrid2::Cancela()
{
    if (!MainTable)
        return;
    MainTable->CancelUpdates();
    refreshDataControls(this, MainTable);
}

void TF_DetailGrid2::Grava()
{
    if (!MainTable)
        return;
    ExecutaOnExit();
    postDataControls(this, MainTable);
    gravaRegistro(*MainTable, OnCommit, [this] { Altera(); });
}

void TF_DetailGrid2::ExecutaOnExit()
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

void TF_DetailGrid2::FormShow()
{
    try {
        if (FirstTabField && FirstTabField->isEnabled() && FirstTabField->isVisibleTo(this)
            && FirstTabField->focusPolicy() != Qt::NoFocus)
            FirstTabField->setFocus();
    } catch (...) {
        // A control that cannot take the focus now leaves it where it is.
    }
}

void TF_DetailGrid2::FormActivate()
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

void TF_DetailGrid2::FormClose(TCloseAction& Action)
{
    if (!MainTable || NO_Update || !MainTable->CachedUpdates)
        return;
    if (!MainTable->UpdatesPending() && !VerificaDadosAlterados(MainTable))
        return;
    switch (MessageDlg(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mtConfirmation, mbYesNoCancel)) {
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

void TF_DetailGrid2::B_GravaClick()
{
    Grava();
    close();
}

void TF_DetailGrid2::B_NovoClick()
{
    Grava();
    Novo();
    if (OnShow)
        OnShow();
}

void TF_DetailGrid2::B_SairClick() { close(); }

void TF_DetailGrid2::Novo1Click() { B_Novo->click(); }

void TF_DetailGrid2::Grava1Click() { B_Grava->click(); }

void TF_DetailGrid2::Sair1Click() { B_Sair->click(); }

void TF_DetailGrid2::FormKeyPress(QObject*, QChar& Key) { RegraEnter(this, Key, exemptMemo); }

}  // namespace zelva
