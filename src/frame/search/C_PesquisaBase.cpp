/*
 * Provides the common body of the search dialogs: a query shown in a read-only grid, with a tool
 * bar and a pop-up menu. Buttons, menu items and the double click all end in B_OKClick or
 * B_CancelaClick, which close the dialog with a modal result that mostra turns into a bool. F3
 * goes through Pesquisar1Click to the derived dialog's clicaPesquisa. Derived code reads the
 * chosen row with valorColuna and has to do so before fechaQuery.
 */
#include "frame/search/C_PesquisaBase.h"

#include <QAction>
#include <QFrame>
#include <QGuiApplication>
#include <QMenu>
#include <QRadioButton>
#include <QShowEvent>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/forms/FormRules.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

namespace zelva {

namespace {

QToolButton* botao(const QString& name, const QString& caption, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setMinimumWidth(70);
    return button;
}

QAction* acao(const QString& name, const QString& caption, QObject* parent)
{
    auto* action = new QAction(caption, parent);
    action->setObjectName(name);
    return action;
}

}  // namespace

TCaixaPesquisa CaixaEscolhida(const QRadioButton& maiusculas, const QRadioButton& minusculas)
{
    // With neither button checked the word is taken as typed, so the third radio button needs no
    // test of its own.
    if (maiusculas.isChecked())
        return TCaixaPesquisa::Maiusculas;
    return minusculas.isChecked() ? TCaixaPesquisa::Minusculas : TCaixaPesquisa::Identico;
}

void ReabrePesquisa(TQuery& query, const TStrings& sql, const QString& palavra)
{
    // The order matters: the parameter belongs to the new text, so the word is bound after the
    // text is assigned and before the query opens.
    query.Close();
    query.SQL = sql;
    query.ParamByName(QString::fromLatin1(kPalavraPesquisa)).SetAsString(palavra);
    query.Open();
}

// Qt keeps override cursors on a stack, so nested objects of this type each take back just their
// own.
Ampulheta::Ampulheta() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }

Ampulheta::~Ampulheta() { QGuiApplication::restoreOverrideCursor(); }

TF_PesquisaBase::TF_PesquisaBase(const QString& formName, const QString& toolBarName,
                                 const QString& pesquisar1Caption, QWidget* parent)
    : QDialog(parent),
      Query(QStringLiteral("Data_Base")),
      Panel_ToolBar(new QFrame(this)),
      Panel_TopToolBar(new QFrame(Panel_ToolBar)),
      Bevel_Panel(new QFrame(Panel_ToolBar)),
      ToolBar1(new QToolBar(Panel_ToolBar)),
      B_OK(botao(QStringLiteral("B_OK"), QStringLiteral("&OK"), ToolBar1)),
      B_Cancela(botao(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"), ToolBar1)),
      B_Tabela(botao(QStringLiteral("B_Tabela"), QStringLiteral("&Tabela"), ToolBar1)),
      Panel1(new QFrame(this)),
      DBGrid1(new TDBGrid(this)),
      PopupMenu1(new QMenu(this)),
      Pesquisar1(acao(QStringLiteral("Pesquisar1"), pesquisar1Caption, PopupMenu1)),
      N1(acao(QStringLiteral("N1"), QString(), PopupMenu1)),
      OK1(acao(QStringLiteral("OK1"), QStringLiteral("OK"), PopupMenu1)),
      Cancela1(acao(QStringLiteral("Cancela1"), QStringLiteral("Cancela"), PopupMenu1))
{
    reservaEscAosPopups();
    precedenciaDeAtalhos();
    setObjectName(formName);
    setWindowTitle(QStringLiteral("Pesquisa "));
    resize(560, 380);
    Query.Owner = this;

    Panel_ToolBar->setObjectName(QStringLiteral("Panel_ToolBar"));
    Panel_TopToolBar->setObjectName(QStringLiteral("Panel_TopToolBar"));
    Panel_TopToolBar->setFixedHeight(2);
    Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    Bevel_Panel->setFrameShape(QFrame::HLine);
    Bevel_Panel->setFrameShadow(QFrame::Sunken);
    ToolBar1->setObjectName(toolBarName);
    ToolBar1->addWidget(B_OK);
    ToolBar1->addWidget(B_Cancela);
    ToolBar1->addSeparator();
    // The table button was never given a use: it stays in the bar, hidden.
    ToolBar1->addWidget(B_Tabela)->setVisible(false);
    auto* barra = new QVBoxLayout(Panel_ToolBar);
    barra->setContentsMargins(0, 0, 0, 0);
    barra->setSpacing(0);
    barra->addWidget(Panel_TopToolBar);
    barra->addWidget(Bevel_Panel);
    barra->addWidget(ToolBar1);

    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);

    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSet(&Query);
    DBGrid1->SetReadOnly(true);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    DBGrid1->OnDblClick = [this] { DBGrid1DblClick(); };

    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Pesquisar1->setShortcut(QKeySequence(Qt::Key_F3));
    N1->setSeparator(true);
    OK1->setShortcuts(atalhosEnter());
    Cancela1->setShortcut(QKeySequence(Qt::Key_Escape));
    PopupMenu1->addActions({Pesquisar1, N1, OK1, Cancela1});
    // The menu's short cuts work while the menu is closed: F3 and Esc in the
    // whole dialog, Enter where it chooses a row, in the grid.
    Pesquisar1->setShortcutContext(Qt::WindowShortcut);
    Cancela1->setShortcutContext(Qt::WindowShortcut);
    // A shortcut context refers to the widgets an action was added to, so these two are added to
    // the dialog besides the menu, and OK1 to the grid alone. Enter pressed in the search panel
    // therefore does not accept a row.
    addAction(Pesquisar1);
    addAction(Cancela1);
    OK1->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    DBGrid1->addAction(OK1);
    // A scroll area reports this position in viewport coordinates, hence the mapping through
    // viewport() and not through the grid itself.
    connect(DBGrid1, &QWidget::customContextMenuRequested, PopupMenu1,
            [this](const QPoint& pos) { PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(pos)); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel_ToolBar);
    layout->addWidget(Panel1);
    layout->addWidget(DBGrid1, 1);

    ConnectHandler(B_OK, &QToolButton::clicked, this, &TF_PesquisaBase::B_OKClick);
    ConnectHandler(B_Cancela, &QToolButton::clicked, this, &TF_PesquisaBase::B_CancelaClick);
    ConnectHandler(Pesquisar1, &QAction::triggered, this, &TF_PesquisaBase::Pesquisar1Click);
    ConnectHandler(OK1, &QAction::triggered, this, &TF_PesquisaBase::OK1Click);
    ConnectHandler(Cancela1, &QAction::triggered, this, &TF_PesquisaBase::Cancela1Click);
}

// Rows are not checked here: OK on an empty grid still counts as OK, and valorColuna then gives a
// null value.
void TF_PesquisaBase::B_OKClick() { done(mrOk); }

void TF_PesquisaBase::B_CancelaClick() { done(mrCancel); }

void TF_PesquisaBase::DBGrid1DblClick() { B_OKClick(); }

void TF_PesquisaBase::DBGrid3D1DblClick() { B_OKClick(); }

void TF_PesquisaBase::OK1Click() { B_OKClick(); }

void TF_PesquisaBase::Cancela1Click() { B_CancelaClick(); }

// A disabled menu item runs nothing (the list-only style disables it).
void TF_PesquisaBase::Pesquisar1Click()
{
    if (Pesquisar1->isEnabled())
        clicaPesquisa();
}

void TF_PesquisaBase::abreQuery()
{
    // Closing first makes an already open query run again with its current text and parameters.
    Query.Close();
    Query.Open();
}

void TF_PesquisaBase::fechaQuery()
{
    Query.Close();
}

QVariant TF_PesquisaBase::valorColuna(int resultField)
{
    if (!Query.Active() || Query.IsEmpty())
        return {};
    // Callers count columns from 1 and the query from 0, so resultField 1 reads Fields(0). The
    // number must lie between 1 and the field count.
    return Query.Fields(resultField - 1).Value();
}

bool TF_PesquisaBase::mostra(bool jaPreparado)
{
    // The same dialog can be shown repeatedly, so the result of an earlier show is cleared first.
    setResult(mrNone);
    // Read by showEvent during this show; it goes back to false afterwards so that a later
    // ordinary show runs FormShow again.
    m_semFormShow = jaPreparado;
    const TModalResult result = ShowModal(*this);
    m_semFormShow = false;
    return result == mrOk;
}

void TF_PesquisaBase::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. Running FormShow on them would reset a search in progress.
    if (!event->spontaneous() && !m_semFormShow)
        RunGuarded([this] { FormShow(); });
}

}  // namespace zelva
