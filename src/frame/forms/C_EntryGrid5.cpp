/*
 * Builds the list form, its tool bar, popup menu and two queries, and runs its sorting, filtering
 * and printing. Menu items click the matching buttons, and the buttons call virtual handlers that
 * a derived screen overrides. FormShow reads the user's rights before it opens MainTable, whose
 * open, post and delete events recompute which buttons are enabled. A title click rewrites the
 * query's ORDER BY and reopens it. The filter copies the remembered criteria into its dialog and
 * takes them back only after OK.
 */
#include "frame/forms/C_EntryGrid5.h"

#include <memory>

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/AuditLog.h"
#include "frame/filters/C_FiltroGlobal2.h"
#include "frame/forms/DemonstracaoLista.h"
#include "frame/forms/DetailGridRules.h"
#include "frame/forms/EntryGridSql.h"
#include "frame/reports/U_Listagem5.h"
#include "frame/search/C_PesquisaBase.h"
#include "platform/ui/Application.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {
namespace {

// The tool bar frame and the buttons on it are all created with this one size.
const QSize kBotao(70, 26);

}  // namespace

TF_EntryGrid5::TF_EntryGrid5(QWidget* parent)
    : TForm(parent),
      MainTable(QStringLiteral("Data_Base")),
      DS_MainTable(&MainTable),
      Q_Criterio_Filtro2(QStringLiteral("Data_base")),
      siLang_F_EntryGrid5(QStringLiteral("siLang_F_EntryGrid5"))
{
    setObjectName(QStringLiteral("F_EntryGrid5"));
    setWindowTitle(QStringLiteral("EntryGrid5"));
    setDesignSize(QSize(640, 420));
    const TToolBarFrame frame = criaBarraFerramentas(*this, kBotao);
    Panel_ToolBar = frame.Panel_ToolBar;
    Bevel_Panel = frame.Bevel_Panel;
    Panel_TopToolBar = frame.Panel_TopToolBar;
    ToolBar1 = frame.ToolBar1;
    // The tool bar's panel stands in the template's own panel.
    Template_Panel1 = new QFrame(this);
    Template_Panel1->setObjectName(QStringLiteral("Template_Panel1"));
    Template_Panel1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* topo = new QVBoxLayout(Template_Panel1);
    topo->setContentsMargins(0, 0, 0, 0);
    // criaBarraFerramentas has already put the panel in the form's layout, so it is taken out
    // there before it joins the template panel's layout. The cast below needs the form's layout to
    // be a QVBoxLayout, and index 0 keeps the tool bar above whatever a derived screen adds.
    layout()->removeWidget(Panel_ToolBar);
    topo->addWidget(Panel_ToolBar);
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, Template_Panel1);

    Template_Separator1 = criaDivisor(ToolBar1, "Template_Separator1");
    B_Novo = criaBotao(ToolBar1, "B_Novo", QStringLiteral("&Novo"), QStringLiteral("Cria um novo registro"), kBotao);
    B_Altera = criaBotao(ToolBar1, "B_Altera", QStringLiteral("&Altera"), QStringLiteral("Altera o registro corrente"), kBotao);
    B_Exclui = criaBotao(ToolBar1, "B_Exclui", QStringLiteral("&Exclui"), QStringLiteral("Exclui o registro corrente"), kBotao);
    Template_Separator2 = criaDivisor(ToolBar1, "Template_Separator2");
    B_Localiza = criaBotao(ToolBar1, "B_Localiza", QStringLiteral("&Localiza"), QStringLiteral("Localiza um registro"), kBotao);
    B_Pesquisa_Principal = criaBotao(ToolBar1, "B_Pesquisa_Principal", QStringLiteral("&Pesquisa"), QString(), kBotao);
    mostraBotao(B_Pesquisa_Principal, false);
    B_Filtro = criaBotao(ToolBar1, "B_Filtro", QStringLiteral("&Filtro"), QStringLiteral("Filtra os dados"), kBotao);
    B_Print = criaBotao(ToolBar1, "B_Print", QStringLiteral("&Imprime"), QStringLiteral("Imprime relatório de conferência"),
                        kBotao);
    Template_Separator3 = criaDivisor(ToolBar1, "Template_Separator3");
    B_Sair = criaBotao(ToolBar1, "B_Sair", QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"), kBotao);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = criaItemMenu(PopupMenu1, this, "Novo1", QStringLiteral("&Novo"), QKeySequence(Qt::Key_Insert));
    Altera1 = criaItemMenu(PopupMenu1, this, "Altera1", QStringLiteral("&Altera"), atalhosEnter(Qt::AltModifier));
    Exclui1 = criaItemMenu(PopupMenu1, this, "Exclui1", QStringLiteral("&Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    N1 = criaSeparador(PopupMenu1, "N1");
    Filtro1 = criaItemMenu(PopupMenu1, this, "Filtro1", QStringLiteral("&Filtro"), QKeySequence(Qt::CTRL | Qt::Key_F));
    Imprime1 = criaItemMenu(PopupMenu1, this, "Imprime1", QStringLiteral("&Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P));
    N2 = criaSeparador(PopupMenu1, "N2");
    // Esc leaves a list as it leaves every other screen; the menu shows
    // Alt+F4.
    Sair1 = criaItemMenu(PopupMenu1, this, "Sair1", QStringLiteral("&Sair"),
                         QList<QKeySequence>{QKeySequence(Qt::ALT | Qt::Key_F4), QKeySequence(Qt::Key_Escape)});
    definePopupMenu(this, PopupMenu1);
    SetKeyPreview(true);

    MainTable.Owner = this;
    // Edits stay in the query's cache until they are applied, and UPD_MainTable supplies the
    // statements that write them.
    MainTable.CachedUpdates = true;
    MainTable.UpdateObject = &UPD_MainTable;
    // The buttons depend on whether the list has rows, so opening, posting and deleting all
    // recompute them. A title click that reopens MainTable passes through here too.
    const auto ativa = [this](TQuery&) { Ativa_Desativa_Botoes(); };
    MainTable.AfterOpen = ativa;
    MainTable.AfterPost = ativa;
    MainTable.AfterDelete = ativa;
    DS_MainTable.Owner = this;
    Q_Criterio_Filtro2.Owner = this;
    DefineTabelaCriterios(Q_Criterio_Filtro2, Upd_Criterio);
    siLang_F_EntryGrid5.AddString(QStringLiteral("IDS_0"),
                                  {QStringLiteral("Listagem "), QStringLiteral("Listado"), QStringLiteral("Report")});

    // The lambdas make a virtual call at click time, so the override of a derived screen runs
    // although the connection is made in this constructor.
    ConnectHandler(B_Novo, &QToolButton::clicked, this, [this] { B_NovoClick(); });
    ConnectHandler(B_Altera, &QToolButton::clicked, this, [this] { B_AlteraClick(); });
    ConnectHandler(B_Exclui, &QToolButton::clicked, this, [this] { B_ExcluiClick(); });
    ConnectHandler(B_Localiza, &QToolButton::clicked, this, [this] { B_LocalizaClick(); });
    ConnectHandler(B_Filtro, &QToolButton::clicked, this, [this] { B_FiltroClick(); });
    ConnectHandler(B_Print, &QToolButton::clicked, this, [this] { B_PrintClick(); });
    ConnectHandler(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(); });
    ConnectHandler(Novo1, &QAction::triggered, this, &TF_EntryGrid5::Novo1Click);
    ConnectHandler(Altera1, &QAction::triggered, this, &TF_EntryGrid5::Altera1Click);
    ConnectHandler(Exclui1, &QAction::triggered, this, &TF_EntryGrid5::Exclui1Click);
    ConnectHandler(Filtro1, &QAction::triggered, this, &TF_EntryGrid5::Filtro1Click);
    ConnectHandler(Imprime1, &QAction::triggered, this, &TF_EntryGrid5::Imprime1Click);
    ConnectHandler(Sair1, &QAction::triggered, this, &TF_EntryGrid5::Sair1Click);
    FormCreate();
}

// MainTable is closed while UPD_MainTable and DS_MainTable still exist. Members are destroyed in
// reverse order of declaration, so both would be gone before the query itself.
TF_EntryGrid5::~TF_EntryGrid5() { FormDestroy(); }

void TF_EntryGrid5::FormCreate() { LigaAuditoria(); }

void TF_EntryGrid5::FormShow()
{
    // Opening only a closed table keeps the remembered criteria when the form is shown again
    // without having been closed.
    if (!Q_Criterio_Filtro2.Active())
        Q_Criterio_Filtro2.Open();
    // Pending events, painting among them, are handled before the database work starts.
    QApplication::processEvents();
    // The rights must be in the NO_ fields before MainTable opens, because its AfterOpen event
    // already reads them to set the buttons.
    const TDireitosUsuario direitos = LeDireitosUsuario();
    NO_Insert = direitos.NO_Insert;
    NO_Update = direitos.NO_Update;
    NO_Delete = direitos.NO_Delete;
    MainTable.Open();
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormClose(TCloseAction&) { Q_Criterio_Filtro2.Close(); }

void TF_EntryGrid5::FormDestroy() { MainTable.Close(); }

void TF_EntryGrid5::FormKeyPress(QObject*, QChar& Key) { RegraEnter(this, Key, exemptNone); }

// Sets the buttons first and then copies their state to the menu. With three rows and NO_Delete
// set, change and print are enabled and delete is not; with no rows only new can be enabled, if
// NO_Insert is false.
void TF_EntryGrid5::Ativa_Desativa_Botoes()
{
    B_Novo->setEnabled(!NO_Insert);
    // Active is tested first, so a closed query counts as having no rows and is not asked whether
    // it is empty.
    const bool temLinhas = MainTable.Active() && !MainTable.IsEmpty();
    if (botaoVisivel(B_Altera))
        B_Altera->setEnabled(temLinhas);
    if (botaoVisivel(B_Exclui))
        B_Exclui->setEnabled(temLinhas && !NO_Delete);
    if (botaoVisivel(B_Print))
        B_Print->setEnabled(temLinhas);
    // These copies come last, since they read what was just decided above. A hidden button keeps
    // its earlier enabled state, and its menu item takes that state.
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    Imprime1->setEnabled(B_Print->isEnabled());
}

void TF_EntryGrid5::CliqueTitulo(TGridViewColumn& Column)
{
    // A column outside a grid, or a grid without a query, makes the click do nothing.
    TQuery* dados = Column.Grid() ? Column.Grid()->DataSet() : nullptr;
    if (!dados)
        return;
    const Ampulheta ampulheta;
    // The ORDER BY is changed in the query's own SQL text, so the new order shows only after the
    // close and reopen below.
    OrdenaCliqueTitulo(dados->SQL, Column.BoundFieldName());
    dados->Close();
    dados->Open();
}

void TF_EntryGrid5::CliqueTituloCxGrid(TcxGridDBTableView& pGrid, TcxGridDBColumn& Column)
{
    TQuery* dados = pGrid.DataSet();
    if (!dados)
        return;
    const Ampulheta ampulheta;
    // The direction comes from the mark the column has before this click. An unmarked column gives
    // ASC, the next click finds soAscending and gives DESC, and a third finds soDescending and
    // gives ASC again.
    const bool decrescente = Column.SortOrder == soAscending;
    OrdenaCliqueTitulo(dados->SQL, Column.BoundFieldName(), decrescente ? QStringLiteral("DESC") : QStringLiteral("ASC"));
    dados->Close();
    dados->Open();
    // The marks change only after the reopen, so an exception from it leaves them as they were.
    // Clearing every column first leaves one mark at most, and a column clicked later starts at
    // ascending.
    for (int i = 0; i < pGrid.ColumnCount(); ++i)
        pGrid.Columns(i).SortOrder = soNone;
    Column.SortOrder = decrescente ? soDescending : soAscending;
}

void TF_EntryGrid5::CopiaCriterioFiltro(TQuery& Origem, TQuery& Destino)
{
    // The target is reopened before the source is checked, so a closed source leaves it open and
    // empty.
    Destino.Close();
    Destino.Open();
    if (!Origem.Active())
        return;
    // The loop moves the source's own cursor and leaves it past the last row.
    for (Origem.First(); !Origem.Eof(); Origem.Next()) {
        Destino.Append();
        // Fields are matched by position, not by name, so both tables need the same field order.
        // The shorter one sets the limit: with 5 fields against 4, the first 4 are copied.
        for (int i = 0; i < Origem.FieldCount() && i < Destino.FieldCount(); ++i)
            Destino.Fields(i).SetValue(Origem.Fields(i).Value());
        Destino.Post();
    }
}

void TF_EntryGrid5::B_LocalizaClick() { SetActiveControl(nullptr); }

void TF_EntryGrid5::B_FiltroClick()
{
    auto filtro = std::make_unique<TF_FiltroGlobal2>(this);
    F_FiltroGlobal2 = filtro.get();
    // Clears the member pointer on every way out, an exception included. It is declared after the
    // dialog's owner and so destroyed before it, which means F_FiltroGlobal2 never points to a
    // deleted dialog.
    const struct Solta {
        TF_FiltroGlobal2*& aberto;
        ~Solta() { aberto = nullptr; }
    } solta{F_FiltroGlobal2};
    CopiaCriterioFiltro(Q_Criterio_Filtro2, filtro->Q_Criterio);
    filtro->Filtro(MainTable);
    // Without OK the remembered criteria stay as they were, and the next run of the filter starts
    // from them again.
    if (filtro->OK)
        CopiaCriterioFiltro(filtro->Q_Criterio, Q_Criterio_Filtro2);
}

void TF_EntryGrid5::B_PrintClick()
{
    TF_Listagem5 listagem;
    // The first grid that is set wins, in this order, so a derived screen sets just one of the
    // three.
    if (Grid)
        listagem.CriaRelatorio(*Grid);
    else if (cxGridTV)
        listagem.CriaRelatorio(*cxGridTV);
    else if (cxGridBandTV)
        listagem.CriaRelatorio(*cxGridBandTV);
    listagem.QRLabel1.Caption = siLang_F_EntryGrid5.GetTextOrDefault(QStringLiteral("IDS_0")) + windowTitle();
    listagem.Preview();
}

void TF_EntryGrid5::B_SairClick() { close(); }
// Going through the button means that a disabled one ignores the shortcut as well, since click()
// does nothing on a disabled button.
void TF_EntryGrid5::Novo1Click() { B_Novo->click(); }
void TF_EntryGrid5::Altera1Click() { B_Altera->click(); }
void TF_EntryGrid5::Exclui1Click() { B_Exclui->click(); }
void TF_EntryGrid5::Filtro1Click() { B_Filtro->click(); }
void TF_EntryGrid5::Imprime1Click() { B_Print->click(); }
void TF_EntryGrid5::Sair1Click() { B_Sair->click(); }

}  // namespace zelva

// A list of the demo's banks on the newer browse form, with its editor.
ZELVA_SCREEN(TF_EntryGrid5, {.caption = "Bancos", .openedBy = "as telas de lista da geração mais nova"},
             [] { return zelva::CriaDemonstracaoEntryGrid5(); })
