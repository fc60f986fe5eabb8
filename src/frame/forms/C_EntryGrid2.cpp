/*
 * Runs a browse list over a query that the derived screen supplies. The constructor builds the
 * tool bar and popup menu, FormShow keeps the query's starting SQL, applies the user's rights and
 * opens the data, and FormDestroy closes it. Filtering starts again from that kept SQL plus the
 * last criteria and order, while a title click rewrites the current SQL and may leave its column
 * as the order for the next filter.
 */
#include "frame/forms/C_EntryGrid2.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>

#include "frame/AuditLog.h"
#include "frame/filters/C_FiltroGlobal.h"
#include "frame/forms/DemonstracaoLista.h"
#include "frame/forms/DetailGridRules.h"
#include "frame/forms/EntryGridSql.h"
#include "frame/reports/U_Listagem.h"
#include "frame/reports/U_Listagem5.h"
#include "frame/search/C_PesquisaBase.h"
#include "frame/search/PesquisaSql.h"
#include "platform/database/Query.h"
#include "platform/database/SqlText.h"
#include "platform/ui/Application.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {
namespace {

const QSize kBotao(67, 26);

// The modify statement of an update object, given back on every path.
class ModifyGuardado {
public:
    // Takes its copy at construction, so it must be created before the statement is changed.
    explicit ModifyGuardado(TStrings& modify) : m_modify(modify), m_guardado(modify) {}
    ~ModifyGuardado() { m_modify = m_guardado; }
    // Not copyable: a second guard would write the statement back a second time, perhaps over a
    // later change.
    ModifyGuardado(const ModifyGuardado&) = delete;
    ModifyGuardado& operator=(const ModifyGuardado&) = delete;

private:
    // A reference, so the update object must outlive the guard.
    TStrings& m_modify;
    TStrings m_guardado;
};

}  // namespace

TF_EntryGrid2::TF_EntryGrid2(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("F_EntryGrid2"));
    setWindowTitle(QStringLiteral("F_EntryGrid2"));
    setDesignSize(QSize(640, 420));
    const TToolBarFrame frame = criaBarraFerramentas(*this, kBotao);
    Panel_ToolBar = frame.Panel_ToolBar;
    Bevel_Panel = frame.Bevel_Panel;
    Panel_TopToolBar = frame.Panel_TopToolBar;
    ToolBar1 = frame.ToolBar1;
    B_Novo = criaBotao(ToolBar1, "B_Novo", QStringLiteral("&Novo"), QStringLiteral("Cria um novo registro"), kBotao);
    B_Altera = criaBotao(ToolBar1, "B_Altera", QStringLiteral("&Altera"), QStringLiteral("Altera o registro corrente"), kBotao);
    B_Exclui = criaBotao(ToolBar1, "B_Exclui", QStringLiteral("&Exclui"), QStringLiteral("Exclui o registro corrente"), kBotao);
    ToolButton5 = criaDivisor(ToolBar1, "ToolButton5");
    B_Filtro = criaBotao(ToolBar1, "B_Filtro", QStringLiteral("&Filtro"), QStringLiteral("Filtra os dados"), kBotao);
    B_Print = criaBotao(ToolBar1, "B_Print", QStringLiteral("&Imprime"), QStringLiteral("Imprime relatório de conferência"),
                        kBotao);
    // Off until a screen enables it; meanwhile the Imprime1 menu item has no effect either, as it
    // only clicks this button.
    B_Print->setEnabled(false);
    ToolButton6 = criaDivisor(ToolBar1, "ToolButton6");
    B_Sair = criaBotao(ToolBar1, "B_Sair", QStringLiteral("&Sair"), QStringLiteral("Fechar a tela"), kBotao);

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
    N3 = criaSeparador(PopupMenu1, "N3");
    Permisses1 = criaItemMenu(PopupMenu1, this, "Permisses1", QStringLiteral("Permissões"));
    definePopupMenu(this, PopupMenu1);
    SetKeyPreview(true);

    // The handlers are virtual: a click reaches the derived screen's own.
    ConnectHandler(B_Novo, &QToolButton::clicked, this, [this] { B_NovoClick(); });
    ConnectHandler(B_Altera, &QToolButton::clicked, this, [this] { B_AlteraClick(); });
    ConnectHandler(B_Exclui, &QToolButton::clicked, this, [this] { B_ExcluiClick(); });
    ConnectHandler(B_Filtro, &QToolButton::clicked, this, [this] { B_FiltroClick(); });
    ConnectHandler(B_Print, &QToolButton::clicked, this, [this] { B_PrintClick(); });
    ConnectHandler(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(); });
    ConnectHandler(Novo1, &QAction::triggered, this, &TF_EntryGrid2::Novo1Click);
    ConnectHandler(Altera1, &QAction::triggered, this, &TF_EntryGrid2::Altera1Click);
    ConnectHandler(Exclui1, &QAction::triggered, this, &TF_EntryGrid2::Exclui1Click);
    ConnectHandler(Filtro1, &QAction::triggered, this, &TF_EntryGrid2::Filtro1Click);
    ConnectHandler(Imprime1, &QAction::triggered, this, &TF_EntryGrid2::Imprime1Click);
    ConnectHandler(Sair1, &QAction::triggered, this, &TF_EntryGrid2::Sair1Click);
    // Called during construction, so it is this class's FormCreate that runs, not one of a derived
    // class, whose members do not exist yet.
    FormCreate();
}

void TF_EntryGrid2::FormCreate() { LigaAuditoria(); }

void TF_EntryGrid2::FormShow() { FormShow(LeDireitosUsuario()); }

void TF_EntryGrid2::FormShow(const TDireitosUsuario& direitos)
{
    // A screen that names no separate query for filtering has its main query filtered.
    if (!MainTableFiltro)
        MainTableFiltro = MainTable;
    // This text is the base for filtra and AtualizaValueFields, so a derived screen must have its
    // SQL complete before this point.
    if (MainTableFiltro)
        SQL_INICIAL_Filtro = MainTableFiltro->SQL.Text();
    // Lets waiting events such as painting run before the query opens, which may hold the
    // interface for a while.
    QApplication::processEvents();
    NO_Insert = direitos.NO_Insert;
    NO_Update = direitos.NO_Update;
    NO_Delete = direitos.NO_Delete;
    B_Novo->setEnabled(!NO_Insert);
    B_Exclui->setEnabled(!NO_Delete);
    // Without the update right the editor opens read-only: the button says so.
    B_Altera->setText(NO_Update ? QStringLiteral("&Visualiza") : QStringLiteral("&Altera"));
    // The menu items copy the state of the buttons, so these lines must follow the ones that set
    // it.
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    if (MainTable)
        MainTable->Open();
}

void TF_EntryGrid2::FormDestroy()
{
    if (MainTable)
        MainTable->Close();
}

void TF_EntryGrid2::FormKeyPress(QObject*, QChar& Key)
{
    if (Key != QChar(13))
        return;
    // Key is a reference: setting it to zero marks Enter as used, so the focused control does not
    // handle it as well.
    Key = QChar(0);
    FocaProximoControle(this);
}

// Shared by the filter button and AplicaFiltro. TF_FiltroGlobal is loaded with the previous
// choices and returns the complete new SQL; when that equals the text in use, the method leaves
// the query open and the remembered choices untouched.
void TF_EntryGrid2::filtra(const QString& condicaoExtra, bool oculto)
{
    if (!MainTableFiltro)
        return;
    const QString atual = MainTableFiltro->SQL.Text();
    TF_FiltroGlobal filtro;
    // The starting SQL, not the current one: otherwise each new filter would be laid on top of the
    // one before.
    filtro.SQL_MAINTABLE = SQL_INICIAL_Filtro;
    filtro.MemoWhere->setPlainText(ULTIMO_CRITERIO_Filtro);
    filtro.CONDICAO_EXTRA = condicaoExtra;
    TStrings ordem;
    // The order is remembered as a single string: CODIGO and NOME are kept as CODIGO,NOME and
    // become two list items again here.
    ordem.SetCommaText(ULTIMO_ORDER_BY_Filtro);
    filtro.ListFieldOrderSelect->addItems(ordem.Lines());
    const QString novo = filtro.Filtro(*MainTableFiltro, oculto);
    if (novo.compare(atual, Qt::CaseInsensitive) == 0)
        return;
    ULTIMO_CRITERIO_Filtro = filtro.MemoWhere->toPlainText();
    TStrings escolhida;
    for (const QString& campo : filtro.Classificacao())
        escolhida.Add(campo);
    ULTIMO_ORDER_BY_Filtro = escolhida.CommaText();
    // Only a condition set by code is remembered. B_FiltroClick passes it back, so it still holds
    // when the user later changes the criteria by hand.
    if (oculto)
        ULTIMA_CONDICAO_EXTRA = condicaoExtra;
    const Ampulheta ampulheta;
    MainTableFiltro->Close();
    MainTableFiltro->SQL.SetText(novo);
    // Binding comes after SetText, because the parameters are looked up in the new statement, and
    // before Open, which needs their values. A name the statement does not use is passed over.
    for (const TParametroFiltro& p : filtro.ParametersValues)
        if (TParam* param = MainTableFiltro->FindParam(p.Nome))
            param->SetBound(p.Valor);
    MainTableFiltro->Open();
}

void TF_EntryGrid2::B_FiltroClick() { filtra(ULTIMA_CONDICAO_EXTRA, false); }

void TF_EntryGrid2::AplicaFiltro(const QString& Condicao) { filtra(Condicao, true); }

// Refreshes the current row from the database without reopening the list, which would lose the
// user's place. pChaveUnica is the name of the key field, not its value; without an update object
// nothing is done.
void TF_EntryGrid2::AtualizaValueFields(const QString& pChaveUnica)
{
    if (!MainTable || !MainTable->UpdateObject)
        return;
    TQuery& tabela = *MainTable;
    // Without the guard, the next real edit of a row would run the DUAL statement set below and
    // save nothing.
    const ModifyGuardado guarda(tabela.UpdateObject->ModifySQL);
    TQuery q(QStringLiteral("Data_Base"));
    // The starting SQL is wrapped as a subquery so that the key condition can be added whatever
    // WHERE or ORDER BY it already has. The field name cannot be a bound parameter, so it goes
    // through CheckedIdentifier; the key's value is bound.
    q.SQL.Add(QStringLiteral("SELECT * FROM ( ") + SQL_INICIAL_Filtro + QStringLiteral(" )"));
    q.SQL.Add(QStringLiteral(" WHERE ") + CheckedIdentifier(pChaveUnica) + QStringLiteral(" = :pChaveUnica"));
    // The wrapped SQL brings its own parameters along. The key takes its value from the current
    // row, the others the values now bound in the list query under the same name.
    for (int i = 0; i < q.ParamCount(); ++i) {
        TParam& p = q.Params(i);
        if (p.Name().compare(QStringLiteral("pChaveUnica"), Qt::CaseInsensitive) == 0) {
            const TField& chave = tabela.FieldByName(pChaveUnica);
            p.SetBound({chave.DataType(), chave.Value()});
        } else if (const TParam* original = tabela.FindParam(p.Name())) {
            p.SetBound(original->Bound());
        }
    }
    q.Open();
    // The row is gone or no longer meets the starting SQL's conditions; the list keeps what it
    // shows.
    if (q.IsEmpty())
        return;
    // The row the database holds is copied in and "applied" through DUAL,
    // which writes nothing: the cache then takes the values as its own.
    tabela.UpdateObject->ModifySQL.Clear();
    tabela.UpdateObject->ModifySQL.Add(QStringLiteral("UPDATE DUAL SET DUMMY = DUMMY"));
    tabela.Edit();
    // Fields are paired by position, not by name, so both queries must give their columns in the
    // same order. With 8 fields on one side and 6 on the other, 6 pairs are visited; fields that
    // are not fkData, such as calculated ones, are skipped.
    for (int i = 0; i < q.FieldCount() && i < tabela.FieldCount(); ++i)
        if (tabela.Fields(i).FieldKind() == fkData)
            tabela.Fields(i).SetValue(q.Fields(i).Value());
    tabela.ApplyUpdates();
    tabela.CommitUpdates();
}

// Common part of both title handlers. With alterna true, TextoCliqueTitulo is told so and the
// column may be remembered for the filter; with false, only the query changes.
void TF_EntryGrid2::ordena(TGridViewColumn& Column, bool alterna)
{
    TQuery* dados = Column.Grid() ? Column.Grid()->DataSet() : nullptr;
    if (!dados)
        return;
    const Ampulheta ampulheta;
    const QString campo = Column.BoundFieldName();
    // Worked out before Close, so a failure here leaves the list open and unchanged.
    const QString texto = TextoCliqueTitulo(dados->SQL.Text(), campo, alterna);
    dados->Close();
    dados->SQL.SetText(texto);
    dados->Open();
    if (!alterna)
        return;
    // The order belongs to the form that owns the query, which need not be this one. The cast
    // gives null for an owner of another class, and the comparison keeps the order of a secondary
    // grid out of the filter.
    auto* form = qobject_cast<TF_EntryGrid2*>(dados->Owner);
    // Replaces the whole remembered order: after CODIGO,NOME a click on NOME leaves NOME alone, in
    // quotes, for the next filter to start with.
    if (form && dados == form->MainTableFiltro)
        form->ULTIMO_ORDER_BY_Filtro = ColunaEntreAspas(campo);
}

void TF_EntryGrid2::OnCliqueTitulo(TGridViewColumn& Column) { ordena(Column, true); }

void TF_EntryGrid2::OrdenaColuna(QObject*, TGridViewColumn& Column) { ordena(Column, false); }

// Prints the first grid that is set, in the order Grid, cxGridTV, cxGridBandTV; with none set,
// nothing happens. A window titled Bancos gives the heading Listagem Bancos.
void TF_EntryGrid2::B_PrintClick()
{
    const QString titulo = QStringLiteral("Listagem ") + windowTitle();
    if (Grid) {
        TF_Listagem listagem;
        listagem.CriaRelatorio(*Grid);
        listagem.QRLabel1.Caption = titulo;
        listagem.Preview();
    } else if (cxGridTV) {
        TF_Listagem5 listagem;
        listagem.CriaRelatorio(*cxGridTV);
        listagem.QRLabel1.Caption = titulo;
        listagem.Preview();
    } else if (cxGridBandTV) {
        TF_Listagem5 listagem;
        listagem.CriaRelatorio(*cxGridBandTV);
        listagem.QRLabel1.Caption = titulo;
        listagem.Preview();
    }
}

void TF_EntryGrid2::B_SairClick() { close(); }
// The menu goes through the button's click(), which does nothing on a disabled button, so rights
// and derived handlers apply equally to both routes.
void TF_EntryGrid2::Novo1Click() { B_Novo->click(); }
void TF_EntryGrid2::Altera1Click() { B_Altera->click(); }
void TF_EntryGrid2::Exclui1Click() { B_Exclui->click(); }
void TF_EntryGrid2::Filtro1Click() { B_Filtro->click(); }
void TF_EntryGrid2::Imprime1Click() { B_Print->click(); }
void TF_EntryGrid2::Sair1Click() { B_Sair->click(); }

}  // namespace zelva

// A list of the demo's banks on the older browse form, with its editor.
ZELVA_SCREEN(TF_EntryGrid2, {.caption = "Bancos", .openedBy = "as telas de lista (TF_Banco, TF_Titulo_Pagar, ...)"},
             [] { return zelva::CriaDemonstracaoEntryGrid2(); })
