/*
 * Runs the screen that settles receivable titles. A search criterion becomes a SQL condition plus
 * its parameters, which abreTitulos stores and Reativa_Sql turns into the list of open titles, so
 * the same search can be repeated after a settlement or a change of base date. Edit3Exit checks
 * the settlement type and sets how many rows may be marked; b_baixarClick then copies the chosen
 * titles into work rows and opens the dialog for the type's first letter. Those steps share the
 * current record of Q_Titulo_Aberto, so code that moves it must mind what is read afterwards.
 * Failed checks end in Abort, and the lines after it count on it not returning.
 */
#include "receivables/settlement/U_Recebimento_Titulo.h"

#include <algorithm>
#include <cmath>

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/DatabaseRoutines.h"
#include "frame/EmpresasPermitidas.h"
#include "frame/ScreenControls.h"
#include "frame/SqlRoutines.h"
#include "frame/forms/DetailGridRules.h"
#include "frame/forms/FormRules.h"
#include "frame/search/PesquisaSql.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/Application.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "receivables/settlement/BaixaControles.h"
#include "receivables/settlement/U_Recebimento_Titulo_Banco.h"
#include "receivables/settlement/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "receivables/settlement/TitulosLiquidados.h"
#include "receivables/settlement/U_Recebimento_Titulo_Cheque.h"
#include "receivables/settlement/U_Recebimento_Titulo_Conversao.h"

namespace zelva {

// The screen registration at the end sets this, and the destructor clears it. Screens built
// through DialogoDemonstracaoBaixa leave it untouched.
TF_Recebimento_Titulo* F_Recebimento_Titulo = nullptr;

namespace {

// The text stops inside its WHERE, so a condition appended to it must start with AND. The decode
// makes company 0 mean all: with :EMPRESA = 0 the column is compared with itself, with 3 only
// company 3 passes. Fine, interest and updated value are computed for :DATA_BASE, so a new base
// date needs a new run of the query.
const char* const kSqlTituloAberto =
    "SELECT V.*, ZELVA_FIN.PKG_TITULO_RECEBER.VALOR_MULTA(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) VALOR_MULTA,\n"
    "       ZELVA_FIN.PKG_TITULO_RECEBER.VALOR_MORA(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) VALOR_MORA,\n"
    "       ZELVA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) VALOR_ATUALIZADO\n"
    "  FROM ZELVA_FIN.V_TITULO_RECEBER_ABERTO V\n"
    " WHERE V.CODIGO_EMPRESA = decode(:EMPRESA, 0, V.CODIGO_EMPRESA, :EMPRESA)\n"
    "   AND V.CODIGO_EMPRESA_LOCAL = :LOCAL\n"
    "   AND ZELVA.PERMISSAO_EMPRESA(V.CODIGO_EMPRESA) = 1\n";

// Rows are limited to one ID_FORMULARIO, which keeps the work rows of other forms out of the
// dialogs. The (+) outer joins keep a title that has no species or no surcharge and discount
// accounts; with plain joins it would vanish from the list.
const char* const kSqlRecebimentoTitulo =
    "SELECT W.*, T.CODIGO_CLIENTE, T.CODIGO_EMPENHO, T.CODIGO_EMPRESA, T.CODIGO_INDICE, T.NUMERO_TITULO,\n"
    "       T.DATA_VENCIMENTO, T.DATA_DESCONTO, T.DESCONTO, T.VALOR, T.CODIGO_REPRESENTANTE, T.ID_ESPECIE_COBRANCA,\n"
    "       E.CODIGO_ESPECIE, CA1.CONTA CONTA_CA1, CA2.CONTA CONTA_CA2, CD1.CONTA CONTA_CD1, CD2.CONTA CONTA_CD2,\n"
    "       ZELVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO,\n"
    "       NVL(W.ACRESCIMO1 + W.ACRESCIMO2, 0) ACRESCIMOS, NVL(W.DESCONTO1 + W.DESCONTO2, 0) DESCONTOS\n"
    "  FROM ZELVA_FIN.WORK_RECEBIMENTO W, ZELVA_FIN.TITULO_RECEBER T, ZELVA_FIN.ESPECIE_TITULO E,\n"
    "       ZELVA_FIS.CONTA_CONTABIL CA1, ZELVA_FIS.CONTA_CONTABIL CA2, ZELVA_FIS.CONTA_CONTABIL CD1,\n"
    "       ZELVA_FIS.CONTA_CONTABIL CD2\n"
    " WHERE W.ID_FORMULARIO = :ID_FORMULARIO\n"
    "   AND W.SEQUENCIAL_MOVIMENTO_BANCARIO > 0 AND W.SEQUENCIAL_CHEQUE_PRE > 0 AND W.SEQUENCIAL_TITULO_RECEBER > 0\n"
    "   AND T.SEQUENCIAL_TITULO_RECEBER = W.SEQUENCIAL_TITULO_RECEBER\n"
    "   AND E.SEQUENCIAL_ESPECIE_TITULO(+) = T.SEQUENCIAL_ESPECIE_TITULO\n"
    "   AND CA1.CODIGO_CONTA_CONTABIL(+) = W.CONTA_ACRESCIMO1 AND CA2.CODIGO_CONTA_CONTABIL(+) = W.CONTA_ACRESCIMO2\n"
    "   AND CD1.CODIGO_CONTA_CONTABIL(+) = W.CONTA_DESCONTO1 AND CD2.CODIGO_CONTA_CONTABIL(+) = W.CONTA_DESCONTO2\n"
    " ORDER BY W.SEQUENCIAL_TITULO_RECEBER";

const char* const kMascaraValor = "##,###,##0.00";

QString tiposPermitidos()
{
    return QStringLiteral("Tipo de baixa inválida !\rSó serão permitidas os tipos de baixa 'Cheque Pré-Datado', 'Banco', "
                          "'Cancelamento', 'Desconto Folha', 'Conversão' e 'A Vista'.");
}

// Edit3Exit uses this to pick the grid's selection mode and b_baixarClick to pick between
// baixaUmTitulo and baixaVariosTitulos. A new letter must be placed here, in the list Edit3Exit
// accepts and in the Tipo filter of b_tipobaixaClick together.
bool umTitulo(const QString& letra) { return letra == u"D" || letra == u"F" || letra == u"N"; }

}  // namespace

TF_Recebimento_Titulo::TF_Recebimento_Titulo(QWidget* parent)
    : TF_Single_Form(parent),
      DBLookupComboBox1(new QComboBox(this)),
      DBLookupComboBox2(new QComboBox(this)),
      DataBase(DataBaixa(this, "DataBase")),
      ComboBox1(new QComboBox(this)),
      Edit1(CampoBaixa(this, "Edit1", 120)),
      Edit4(CampoBaixa(this, "Edit4", 260)),
      Edit2(CampoBaixa(this, "Edit2", 90)),
      b_cliente(new LookupButton(this, "b_cliente")),
      Label_Cliente(new QLabel(this)),
      Edit_Mes(CampoBaixa(this, "Edit_Mes", 40)),
      DataInicial(DataBaixa(this, "DataInicial")),
      DataFinal(DataBaixa(this, "DataFinal")),
      b_executa(new QToolButton(this)),
      Edit3(CampoBaixa(this, "Edit3", 60)),
      b_tipobaixa(new LookupButton(this, "b_tipobaixa")),
      Label_TipoBaixa(new QLabel(this)),
      b_detalhes(criaBotao(ToolBar1, "b_detalhes", QStringLiteral("&Detalhes"), QStringLiteral("Detalhes do título"),
                           QSize(70, 26), B_Sair)),
      b_baixar(criaBotao(ToolBar1, "b_baixar", QStringLiteral("&Baixar"), QStringLiteral("Baixa os títulos"),
                         QSize(70, 26), B_Sair)),
      PageControl1(new QTabWidget(this)),
      DBGrid3(new TDBGrid(this)),
      Liquidados(new TitulosLiquidados(*this, PageControl1)),
      m_work(std::make_unique<WorkRecebimento>())
{
    setObjectName(QStringLiteral("F_Recebimento_Titulo"));
    setWindowTitle(QStringLiteral("Liquidação de Títulos"));
    setDesignSize(QSize(980, 560));
    for (TQuery* q : {&Q_Local, &Q_Empresa, &Q_Titulo_Aberto, &Q_Recebimento_Titulo})
        q->Owner = this;
    // TO_CHAR with '09' leaves a blank for the sign, hence the TRIM: company 3 is shown as "(03) "
    // and its name. ORDER BY 2 sorts by that label, and the leading zero keeps 03 ahead of 12.
    Q_Local.SQL.SetText(QStringLiteral(
        "SELECT CODIGO_EMPRESA, '(' || TRIM(TO_CHAR(codigo_empresa, '09')) || ') ' || razao_social RAZAO_SOCIAL\n"
        "  FROM ZELVA_FIS.EMPRESA WHERE ZELVA.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA) = 1 ORDER BY 2"));
    DefineSqlEmpresasPermitidas(Q_Empresa);
    Q_Recebimento_Titulo.SQL.SetText(QString::fromLatin1(kSqlRecebimentoTitulo));
    for (const char* c : {"VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMOS", "DESCONTOS", "VALOR", "VALOR_ABERTO"})
        Q_Recebimento_Titulo.SetDisplayFormat(QString::fromLatin1(c), QString::fromLatin1(kMascaraValor));

    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox2->setObjectName(QStringLiteral("DBLookupComboBox2"));
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("Chave"), QStringLiteral("Número Título"), QStringLiteral("Cliente"),
                         QStringLiteral("Período"), QStringLiteral("Código Barras"), QStringLiteral("Representante")});
    b_executa->setObjectName(QStringLiteral("b_executa"));
    b_executa->setText(QStringLiteral("&Executa"));
    b_executa->setToolTip(QStringLiteral("Executa a pesquisa (F9)"));
    Label_TipoBaixa->setObjectName(QStringLiteral("Label_TipoBaixa"));
    Label_Cliente->setObjectName(QStringLiteral("Label_Cliente"));

    auto* filtros = new QGridLayout;
    filtros->setContentsMargins(8, 4, 8, 4);
    // Captions such as "Critério" have accents, so they go through fromUtf8; the fromLatin1 used
    // for field names suits plain ASCII only.
    const auto rotulo = [this](const char* texto) { return new QLabel(QString::fromUtf8(texto), this); };
    filtros->addWidget(rotulo("Local"), 0, 0);
    filtros->addWidget(DBLookupComboBox1, 0, 1, 1, 3);
    filtros->addWidget(rotulo("Empresa"), 0, 4);
    filtros->addWidget(DBLookupComboBox2, 0, 5, 1, 3);
    filtros->addWidget(rotulo("Data Base"), 1, 0);
    filtros->addWidget(DataBase, 1, 1);
    filtros->addWidget(rotulo("Critério"), 1, 2);
    filtros->addWidget(ComboBox1, 1, 3);
    auto* criterio = new QHBoxLayout;
    // The inputs of every criterion share this one row. ComboBox1Change hides those that do not
    // belong to the current choice, and a hidden widget takes no room in a Qt layout.
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Edit4, Edit2, b_cliente, Label_Cliente, DataInicial,
                                                      DataFinal, Edit_Mes, b_executa})
        criterio->addWidget(w);
    criterio->addStretch();
    filtros->addLayout(criterio, 1, 4, 1, 4);
    filtros->addWidget(rotulo("Tipo Baixa"), 2, 0);
    auto* tipo = new QHBoxLayout;
    tipo->addWidget(Edit3);
    tipo->addWidget(b_tipobaixa);
    tipo->addWidget(Label_TipoBaixa, 1);
    filtros->addLayout(tipo, 2, 1, 1, 7);
    filtros->setColumnStretch(7, 1);
    // The cast is unchecked: it relies on TF_Single_Form having installed a QVBoxLayout before
    // this constructor body runs.
    static_cast<QVBoxLayout*>(layout())->addLayout(filtros);

    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto* pendentes = new QWidget(PageControl1);
    auto* lp = new QVBoxLayout(pendentes);
    lp->setContentsMargins(2, 2, 2, 2);
    lp->addWidget(DBGrid3);
    PageControl1->addTab(pendentes, QStringLiteral("Títulos Pendentes"));
    PageControl1->addTab(Liquidados, QStringLiteral("Títulos Liquidados"));
    layout()->addWidget(PageControl1);

    DBGrid3->setObjectName(QStringLiteral("DBGrid3"));
    DBGrid3->SetDataSet(&Q_Titulo_Aberto);
    DBGrid3->SetReadOnly(true);
    // LinhasMarcadas reads selectedRows, which returns only rows selected across all their
    // columns, so selection by whole rows is a condition for the marks to be seen.
    DBGrid3->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid3->AddColumn(QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Empresa"), 55);
    DBGrid3->AddColumn(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QStringLiteral("Chave"), 60);
    DBGrid3->AddColumn(QStringLiteral("CODIGO_ESPECIE"), QStringLiteral("Espécie"), 55);
    DBGrid3->AddColumn(QStringLiteral("NUMERO_TITULO"), QStringLiteral("Título"), 100);
    DBGrid3->AddColumn(QStringLiteral("DESCRICAO"), QStringLiteral("Favorecido"), 220);
    DBGrid3->AddColumn(QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("Vencimento"), 80);
    DBGrid3->AddColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"), 95);
    DBGrid3->AddColumn(QStringLiteral("VALOR_ABERTO"), QStringLiteral("Valor Aberto"), 95);
    DBGrid3->AddColumn(QStringLiteral("VALOR_ATUALIZADO"), QStringLiteral("Valor Atualizado"), 105);
    // A column's title orders the list by it until the list is made again;
    // marked and selected rows are drawn in the grid's highlight text, white.
    DBGrid3->OnHeaderClick = [this](TGridViewColumn& coluna) {
        ordenaPorCampo(Q_Titulo_Aberto, coluna.BoundFieldName());
    };
    // The button's state decides here too, so a double click cannot open details when the button
    // would refuse.
    DBGrid3->OnDblClick = [this] {
        if (b_detalhes->isEnabled())
            b_detalhesClick();
    };
    // Runs at each opening, whichever path reopened the list. The tab is tested because the
    // filters stay reachable above both tabs: changing the base date while the settled titles are
    // shown reopens this query, and b_detalhes must stay disabled there.
    Q_Titulo_Aberto.AfterOpen = [this](TQuery& q) {
        for (const char* c : {"VALOR", "VALOR_RECEBIDO", "VALOR_ABERTO", "VALOR_ATUALIZADO", "ACRESCIMO1", "DESCONTO1"})
            q.SetDisplayFormat(QString::fromLatin1(c), QString::fromLatin1(kMascaraValor));
        q.SetDisplayFormat(QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("dd/mm/yyyy"));
        b_detalhes->setEnabled(PageControl1->currentIndex() == 0 && !q.IsEmpty());
    };

    AtalhoPesquisa(Edit3, b_tipobaixa);
    AtalhoPesquisa(Edit2, b_cliente);
    // QComboBox::activated fires for a choice by the user, not for setCurrentIndex. Code that sets
    // the criterion must therefore call ComboBox1Change itself, as FormShow and demonstracao do.
    ConnectHandler(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    // editingFinished comes with Enter and also when the field loses focus, so the handlers may
    // run with nothing new typed. Edit1Exit and Edit4Exit return on an empty field for that
    // reason.
    ConnectHandler(Edit1, &QLineEdit::editingFinished, this, [this] { Edit1Exit(); });
    ConnectHandler(Edit4, &QLineEdit::editingFinished, this, [this] { Edit4Exit(); });
    // Both fields get an action on the Insert key. WidgetShortcut limits each one to the field
    // that has the focus; with a wider context the two would be ambiguous and neither would run.
    // Adding the action to the field itself ties the shortcut to it, apart from the popup menu.
    const auto insere = [this](QLineEdit* campo, const char* nome) {
        auto* menu = new QMenu(campo);
        QAction* item = criaItemMenu(menu, nullptr, nome, QStringLiteral("Insere Títulos"), QKeySequence(Qt::Key_Insert));
        item->setShortcutContext(Qt::WidgetShortcut);
        campo->addAction(item);
        definePopupMenu(campo, menu);
        return item;
    };
    InsereTitulos1 = insere(Edit1, "InsereTitulos1");
    InsereTtulos1 = insere(Edit4, "InsereTtulos1");
    ConnectHandler(InsereTitulos1, &QAction::triggered, this, [this] { InsereTitulos1Click(); });
    ConnectHandler(InsereTtulos1, &QAction::triggered, this, [this] { InsereTtulos1Click(); });
    ConnectHandler(Edit2, &QLineEdit::editingFinished, this, [this] { Edit2Exit(); });
    // Leaving the month runs the search directly, so a keyboard user can type the code, then the
    // month, without reaching for b_executa.
    ConnectHandler(Edit_Mes, &QLineEdit::editingFinished, this, [this] { b_executaClick(); });
    ConnectHandler(Edit3, &QLineEdit::editingFinished, this, [this] { Edit3Exit(); });
    ConnectHandler(DataBase, &QLineEdit::editingFinished, this, [this] { DataBaseExit(); });
    // Choosing a local proposes the company with the same code. findData gives -1 when the user's
    // companies do not include it, and max turns that into entry 0. Setting the index this way
    // does not rerun the search.
    ConnectHandler(DBLookupComboBox1, &QComboBox::activated, this, [this] {
        DBLookupComboBox2->setCurrentIndex(std::max(0, DBLookupComboBox2->findData(EmpresaLocal())));
    });
    ConnectHandler(b_executa, &QToolButton::clicked, this, [this] { b_executaClick(); });
    // F9 searches: the settled list on its tab, else the open titles while
    // the criterion shows its search button.
    auto* executa = new QAction(this);
    executa->setShortcut(QKeySequence(Qt::Key_F9));
    addAction(executa);
    ConnectHandler(executa, &QAction::triggered, this, [this] {
        if (PageControl1->currentIndex() == 1) {
            if (Liquidados->SpeedButton1->isVisible())
                Liquidados->SpeedButton1Click();
        } else if (b_executa->isVisible()) {
            b_executaClick();
        }
    });
    // Connected after the tabs were added on purpose: the first addTab already emits
    // currentChanged, which would run PageControl1Change during construction.
    ConnectHandler(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    ConnectHandler(b_tipobaixa, &QToolButton::clicked, this, [this] { b_tipobaixaClick(); });
    ConnectHandler(b_cliente, &QToolButton::clicked, this, [this] { b_clienteClick(); });
    ConnectHandler(b_detalhes, &QToolButton::clicked, this, [this] { b_detalhesClick(); });
    ConnectHandler(b_baixar, &QToolButton::clicked, this, [this] { b_baixarClick(); });
}

TF_Recebimento_Titulo::~TF_Recebimento_Titulo()
{
    // The comparison matters when several screens exist: destroying another instance must not
    // clear the pointer to the registered one.
    if (F_Recebimento_Titulo == this)
        F_Recebimento_Titulo = nullptr;
}

int TF_Recebimento_Titulo::EmpresaLocal() const { return EmpresaEscolhida(*DBLookupComboBox1); }

// For a goods return the company comes from the current title, because FormShow leaves that mode
// before filling DBLookupComboBox1 and the combo has no choice to offer. The result then depends
// on the record the list stands on, so callers must position Q_Titulo_Aberto first.
int TF_Recebimento_Titulo::EmpresaTrabalho()
{
    if (devolucao && Q_Titulo_Aberto.Active() && !Q_Titulo_Aberto.IsEmpty())
        return Q_Titulo_Aberto.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).AsInteger();
    return EmpresaLocal();
}

TDateTime TF_Recebimento_Titulo::DataBaseValor() const { return DiaInformado(*DataBase, QStringLiteral("Data Base")); }

// toInt yields 0 for an empty field and for text that is not a whole number, such as "1a". Callers
// take 0 as no type given.
int TF_Recebimento_Titulo::TipoBaixa() const { return Edit3->text().trimmed().toInt(); }

// Removes the current title from the work rows after a confirmation. Returns false when there is
// no row or the user declines, so true means the rows were read again. The deletion goes through
// Work() and not through the query, which is why the query has to be closed and opened to notice
// it.
bool TF_Recebimento_Titulo::ExcluiLinhaDeTrabalho()
{
    TQuery& w = Q_Recebimento_Titulo;
    if (!w.Active() || w.IsEmpty())
        return false;
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo) != mrYes)
        return false;
    Work().Exclui(w.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat());
    w.Close();
    w.Open();
    return true;
}

// Prepares the screen for use and has to run before the search methods, since it fills the combos
// and the base date they read. It also puts the criterion back to Chave, so a criterion chosen
// earlier is lost.
void TF_Recebimento_Titulo::FormShow()
{
    PageControl1->setCurrentIndex(0);
    Q_Empresa.Open();
    PreencheComboEmpresas(*DBLookupComboBox2, Q_Empresa);
    // USER is the Oracle session's own user name. An employee row that is missing or has a null
    // value converts to 0, which means no permission.
    permite_cancelar = PegaValorConsulta(QStringLiteral("select cancelar_liquidacao from zelva_rh.funcionario"
                                                        " where username = user"))
                           .toInt();
    Liquidados->B_Imprime->setVisible(false);
    // The change of tab emits currentChanged, so PageControl1Change and Liquidados->Ativa run from
    // inside this line.
    if (AbreNosLiquidados)
        PageControl1->setCurrentIndex(1);
    if (devolucao) {
        b_executaClick();
        return;
    }
    Q_Local.Open();
    PreencheComboEmpresas(*DBLookupComboBox1, Q_Local);
    DBLookupComboBox1->setCurrentIndex(std::max(0, DBLookupComboBox1->findData(PegaEmpresa())));
    DBGrid3->setSelectionMode(QAbstractItemView::SingleSelection);
    DataBase->SetValue(Date());
    // Taken after the field has its value, so that DataBaseExit finds no difference until the user
    // really changes the date.
    v_data_base = DataBaseValor();
    ComboBox1->setCurrentIndex(Chave);
    ComboBox1Change();
    b_detalhes->setEnabled(false);
    b_baixar->setEnabled(false);
    DataBase->setFocus();
}

void TF_Recebimento_Titulo::PageControl1Change()
{
    if (PageControl1->currentIndex() == 0) {
        b_detalhes->setEnabled(Q_Titulo_Aberto.Active() && !Q_Titulo_Aberto.IsEmpty());
        return;
    }
    b_detalhes->setEnabled(false);
    Liquidados->Ativa();
}

// Starts a new criterion: the keys typed so far are dropped, the list closes and the fields
// change. Chave, NumeroTitulo and CodigoBarras show no b_executa because each typed value searches
// by itself, and F9 tests that same visibility. Edit2 serves both customers and representatives,
// so it is emptied: a code of one kind means nothing to the other.
void TF_Recebimento_Titulo::ComboBox1Change()
{
    m_chaves.clear();
    Q_Titulo_Aberto.Close();
    b_detalhes->setEnabled(false);
    const int c = ComboBox1->currentIndex();
    const bool pessoa = c == Cliente || c == Representante;
    Edit1->setVisible(c == Chave);
    Edit4->setVisible(c == NumeroTitulo || c == CodigoBarras);
    for (QWidget* w : std::initializer_list<QWidget*>{Edit2, b_cliente, Label_Cliente, Edit_Mes})
        w->setVisible(pessoa);
    DataInicial->setVisible(c == Periodo);
    DataFinal->setVisible(c == Periodo);
    b_executa->setVisible(pessoa || c == Periodo);
    if (pessoa) {
        Label_Cliente->clear();
        Edit2->clear();
    }
}

// The condition and its parameters are kept as a pair because Reativa_Sql may bind them again much
// later; replacing one without the other would leave names in the SQL with no value, or values
// with no name.
void TF_Recebimento_Titulo::abreTitulos(const QString& condicao, const std::vector<std::pair<QString, QVariant>>& extra)
{
    m_condicao = condicao;
    m_parametros = extra;
    Reativa_Sql();
}

// Repeats the last search with the present companies and base date. An empty condition means
// nothing was searched yet, and the list simply stays closed. Reopening loses the current record
// and the marks' meaning, so no row number taken before this call may be used after it.
void TF_Recebimento_Titulo::Reativa_Sql()
{
    Q_Titulo_Aberto.Close();
    if (m_condicao.isEmpty())
        return;
    // In a goods return sql_devolucao replaces the whole text, stored condition included, yet the
    // binding below is the same for both texts.
    if (devolucao && !sql_devolucao.isEmpty())
        Q_Titulo_Aberto.SQL.SetText(sql_devolucao);
    else
        Q_Titulo_Aberto.SQL.SetText(QString::fromLatin1(kSqlTituloAberto) + m_condicao
                                    + QLatin1Char('\n') + QLatin1String(kClausulaOrderBy)
                                    + QStringLiteral("\n ORDER BY V.DATA_VENCIMENTO, V.SEQUENCIAL_TITULO_RECEBER"));
    Q_Titulo_Aberto.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(EmpresaEscolhida(*DBLookupComboBox2));
    Q_Titulo_Aberto.ParamByName(QStringLiteral("LOCAL")).SetAsInteger(EmpresaLocal());
    Q_Titulo_Aberto.ParamByName(QStringLiteral("DATA_BASE")).SetAsDateTime(DataBaseValor());
    for (const auto& [nome, valor] : m_parametros)
        Q_Titulo_Aberto.ParamByName(nome).SetValue(valor);
    Q_Titulo_Aberto.Open();
}

// The keys typed so far, each bound apart.
void TF_Recebimento_Titulo::acrescentaChave(const QString& sql, const QVariant& valor, const QString& mensagem,
                                            bool soAbertos)
{
    // The sql argument is a fixed fragment from the callers, and what the user typed travels only
    // as :valor, so it is never joined into the text. When one title number matches several
    // titles, the ordering puts the lowest key first. Company 0 again stands for all companies.
    const QVariant chave = PegaValorConsulta(
        QStringLiteral("select sequencial_titulo_receber from zelva_fin.titulo_receber where ") + sql
            + QStringLiteral(" and codigo_empresa = decode(:codigo_empresa, 0, codigo_empresa, :codigo_empresa)"
                             " and codigo_empresa_local = :local")
            + (soAbertos ? QStringLiteral(" and data_baixa is null") : QString())
            + QStringLiteral(" order by sequencial_titulo_receber"),
        {{QStringLiteral("valor"), valor},
         {QStringLiteral("codigo_empresa"), EmpresaEscolhida(*DBLookupComboBox2)},
         {QStringLiteral("local"), EmpresaLocal()}});
    QLineEdit* edit = ComboBox1->currentIndex() == Chave ? Edit1 : Edit4;
    // Abort has to leave the method here: a null key would convert to 0 and be added to the list.
    if (chave.isNull()) {
        MessageDlg(mensagem, mtError, {mbOK});
        edit->setFocus();
        Abort();
    }
    // Each accepted title joins the earlier ones and the whole IN list is built again. With keys
    // 15 and 22 the condition holds ":K0, :K1", bound to K0 = 15 and K1 = 22. Typing 15 a second
    // time adds another parameter, but IN still returns the title once.
    m_chaves.push_back(chave.toDouble());
    QStringList nomes;
    std::vector<std::pair<QString, QVariant>> parametros;
    for (std::size_t i = 0; i < m_chaves.size(); ++i) {
        nomes << QStringLiteral(":K%1").arg(i);
        parametros.emplace_back(QStringLiteral("K%1").arg(i), m_chaves[i]);
    }
    abreTitulos(QStringLiteral("   AND SEQUENCIAL_TITULO_RECEBER IN (") + nomes.join(QStringLiteral(", "))
                    + QStringLiteral(")"),
                parametros);
    // Emptying the field stops the editingFinished sent on focus loss from adding the same title
    // again, and leaves it ready for the next one.
    edit->clear();
    edit->setFocus();
}

// Text that is empty or not a number converts to 0, which is taken as nothing typed and passes
// without a message.
void TF_Recebimento_Titulo::Edit1Exit()
{
    const double chave = Edit1->text().trimmed().toDouble();
    if (chave == 0)
        return;
    acrescentaChave(QStringLiteral("sequencial_titulo_receber = :valor"), chave,
                    QStringLiteral("Título receber inexistente nesta empresa ou já liquidado !"), true);
}

void TF_Recebimento_Titulo::InsereTitulos1Click() { Edit1Exit(); }

void TF_Recebimento_Titulo::InsereTtulos1Click() { Edit4Exit(); }

// Edit4 serves two criteria, told apart by the combo. The title number search accepts only titles
// without a settlement date, while the bar code search has no such condition; the two messages
// differ accordingly.
void TF_Recebimento_Titulo::Edit4Exit()
{
    const QString texto = Edit4->text().trimmed();
    if (texto.isEmpty())
        return;
    if (ComboBox1->currentIndex() == CodigoBarras)
        acrescentaChave(QStringLiteral("numero_titulo_banco = :valor"), texto,
                        QStringLiteral("Título receber inexistente nesta empresa!"), false);
    else
        acrescentaChave(QStringLiteral("numero_titulo = :valor"), texto,
                        QStringLiteral("Título receber inexistente nesta empresa ou já liquidado!"), true);
}

// Only fetches the name. No match leaves the label blank and raises no error, and the titles are
// not searched until b_executaClick.
void TF_Recebimento_Titulo::Edit2Exit()
{
    const bool cliente = ComboBox1->currentIndex() == Cliente;
    Label_Cliente->setText(
        PegaValorConsulta(cliente ? QStringLiteral("select razao_social from zelva_fin.cliente where codigo_cliente = :codigo")
                                  : QStringLiteral("select razao_social from zelva_fin.representante"
                                                   " where codigo_representante = :codigo"),
                          {{QStringLiteral("codigo"), Edit2->text().trimmed().toInt()}})
            .toString());
}

// A value put in the field by code does not emit editingFinished, so Edit2Exit is called here to
// refresh the name after a choice.
void TF_Recebimento_Titulo::b_clienteClick()
{
    const bool cliente = ComboBox1->currentIndex() == Cliente;
    if (PesquisaNoCampo(*Edit2,
                        cliente ? QStringLiteral("SELECT razao_social \"Razão Social\", codigo_cliente \"Código\","
                                                 " nome_fantazia \"Fantasia\" FROM ZELVA_FIN.CLIENTE"
                                                 " WHERE UPPER(razao_social) LIKE :WordSearch ORDER BY 1")
                                : QStringLiteral("SELECT razao_social \"Razão Social\", codigo_representante \"Código\","
                                                 " nome_fantasia \"Fantasia\" FROM ZELVA_FIN.REPRESENTANTE"
                                                 " WHERE UPPER(razao_social) LIKE :WordSearch ORDER BY 1"),
                        2))
        Edit2Exit();
}

// Serves the person and period criteria. Under the other criteria, which search as each value is
// typed, it does no more than bring the pending tab forward.
void TF_Recebimento_Titulo::b_executaClick()
{
    const int c = ComboBox1->currentIndex();
    if (c == Cliente || c == Representante) {
        // Code 0, from an empty field, closes the list instead of searching everyone. Month 0
        // makes the DECODE compare the due month with itself, so all months pass; 12 keeps titles
        // due in December of any year.
        const int codigo = Edit2->text().trimmed().toInt();
        if (codigo != 0)
            abreTitulos((c == Cliente ? QStringLiteral("   AND CODIGO_CLIENTE = :codigo\n")
                                      : QStringLiteral("   AND CODIGO_REPRESENTANTE = :codigo\n"))
                            + QStringLiteral("   AND TO_NUMBER(TO_CHAR(Data_Vencimento, 'MM')) = "
                                             "DECODE(:MES, 0, TO_NUMBER(TO_CHAR(Data_Vencimento, 'MM')), :MES)"),
                        {{QStringLiteral("codigo"), codigo}, {QStringLiteral("MES"), Edit_Mes->text().trimmed().toInt()}});
        else
            Q_Titulo_Aberto.Close();
    } else if (c == Periodo) {
        const TDateTime inicial = DiaInformado(*DataInicial, QStringLiteral("Data Inicial"));
        const TDateTime final = DiaInformado(*DataFinal, QStringLiteral("Data Final"));
        // Equal dates are accepted and search a single day, since BETWEEN includes both ends.
        if (final < inicial) {
            MessageDlg(QStringLiteral("Data Inicial não pode ser maior que Data Final !"), mtError, {mbOK});
            DataInicial->setFocus();
            Q_Titulo_Aberto.Close();
            return;
        }
        abreTitulos(QStringLiteral("   AND (DATA_VENCIMENTO BETWEEN :INICIAL AND :FINAL)"),
                    {{QStringLiteral("INICIAL"), inicial}, {QStringLiteral("FINAL"), final}});
    }
    PageControl1->setCurrentIndex(0);
}

// The field also reports leaving it unchanged, and comparing with the last date avoids a needless
// query then. A real change must requery, because the fine, interest and updated value in the list
// belong to the date it was opened with.
void TF_Recebimento_Titulo::DataBaseExit()
{
    if (DataBaseValor() == v_data_base)
        return;
    v_data_base = DataBaseValor();
    Reativa_Sql();
}

// Validates the typed type and sets everything that depends on it: the label, v_tipo_baixa, the
// selection mode and b_baixar. b_baixarClick calls it again and counts on Abort to stop the
// settlement when the type is refused.
void TF_Recebimento_Titulo::Edit3Exit()
{
    const int codigo = TipoBaixa();
    Label_TipoBaixa->clear();
    if (codigo == 0) {
        b_baixar->setEnabled(false);
        return;
    }
    // An unknown code, a type not meant for receivables and one the user may not use all give the
    // same empty row, so they are refused alike.
    const std::vector<QVariant> tipo = PegaLinhaConsulta(
        QStringLiteral("SELECT Descricao, Tipo FROM ZELVA_Fin.Tipo_Baixa WHERE codigo_tipo_baixa = :codigo"
                       " AND RECEBER = 1 AND zelva_fin.pkg_tipo_baixa.permissao_usuario(codigo_tipo_baixa) = 1"),
        {{QStringLiteral("codigo"), codigo}});
    if (tipo.empty()) {
        v_tipo_baixa.clear();
        b_baixar->setEnabled(false);
        Abort();
    }
    Label_TipoBaixa->setText(tipo[0].toString());
    v_tipo_baixa = tipo[1].toString();
    const QString letra = v_tipo_baixa.left(1);
    if (!QStringList{"B", "C", "D", "F", "N", "V"}.contains(letra)) {
        MessageDlg(tiposPermitidos(), mtInformation, {mbOK});
        b_baixar->setEnabled(false);
        Edit3->setFocus();
        Abort();
    }
    // One title at a time for D, F and N: the marks go.
    const auto modo = umTitulo(letra) ? QAbstractItemView::SingleSelection : QAbstractItemView::MultiSelection;
    // The marks are cleared only when the mode really changes. b_baixarClick runs this method just
    // before reading the marks, and clearing them each time would lose the user's choice. FormShow
    // starts in single selection, so several rows can be marked only once a type B, C or V was
    // accepted.
    if (DBGrid3->selectionMode() != modo) {
        DBGrid3->clearSelection();
        DBGrid3->setSelectionMode(modo);
    }
    b_baixar->setEnabled(true);
}

// The filter repeats the conditions of Edit3Exit (receivable, permitted, one of the six letters),
// so a type picked here is not refused there. The two must change together.
void TF_Recebimento_Titulo::b_tipobaixaClick()
{
    if (PesquisaNoCampo(*Edit3,
                        QStringLiteral("SELECT Descricao \"Descrição\", Codigo_Tipo_Baixa \"Código\",\n"
                                       "       DECODE(Tipo,'C', 'Cheque Pré-Datado', 'B', 'Banco', 'N', 'Cancelamento',"
                                       " 'F', 'Desconto Folha',\n"
                                       "              'D', 'A Vista', 'V', 'Conversão', '') \"Tipo\"\n"
                                       "  FROM ZELVA_FIN.TIPO_BAIXA\n"
                                       " WHERE UPPER(Descricao) LIKE :WordSearch AND Tipo in ('C', 'B', 'N', 'D', 'F', 'V' )\n"
                                       "   AND RECEBER = 1 AND zelva_fin.pkg_tipo_baixa.permissao_usuario(codigo_tipo_baixa) = 1\n"
                                       " ORDER BY 1"),
                        2))
        Edit3Exit();
}

// Borrows the title list form for its query and editor, without showing the list itself. The query
// is narrowed to the company and key of the current title, and the three states are all switched
// on so that none of them filters it out. The form is local, so query and editor end with this
// method.
void TF_Recebimento_Titulo::b_detalhesClick()
{
    if (!Q_Titulo_Aberto.Active() || Q_Titulo_Aberto.IsEmpty())
        return;
    TF_Titulo_Receber_Novo lista;
    TQuery& titulos = lista.Q_Titulo_Receber;
    titulos.Close();
    titulos.ParamByName(QStringLiteral("EMPRESA"))
        .SetAsInteger(Q_Titulo_Aberto.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger());
    titulos.ParamByName(QStringLiteral("CHAVE"))
        .SetAsFloat(Q_Titulo_Aberto.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat());
    for (const char* estado : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        titulos.ParamByName(QString::fromLatin1(estado)).SetAsString(QStringLiteral("S"));
    titulos.Open();
    TF_Titulo_Receber_Novo_Detalhe& editor = *lista.F_Titulo_Receber_Novo_Detalhe;
    editor.ConsultaRegistro(titulos);
}

// Returns grid rows counted from 0, in ascending order; the matching record is row + 1. In single
// selection the highlighted row is merely the current one and not a mark, so the result is empty.
std::vector<int> TF_Recebimento_Titulo::LinhasMarcadas() const
{
    std::vector<int> linhas;
    if (DBGrid3->selectionMode() != QAbstractItemView::MultiSelection || DBGrid3->selectionModel() == nullptr)
        return linhas;
    for (const QModelIndex& i : DBGrid3->selectionModel()->selectedRows())
        linhas.push_back(i.row());
    std::sort(linhas.begin(), linhas.end());
    return linhas;
}

// Select without Clear adds the row to those already marked, and Rows extends it over all columns,
// as LinhasMarcadas needs. The selection mode is not checked here.
void TF_Recebimento_Titulo::MarcaLinha(int linha)
{
    DBGrid3->selectionModel()->select(DBGrid3->model()->index(linha, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void TF_Recebimento_Titulo::insereLinhaTrabalho(const ParametrosRecebimento& p)
{
    m_work->Insere(linhaTrabalho(p), EmpresaTrabalho());
}

// The current open title's work row, as the run computes it.
LinhaTrabalho TF_Recebimento_Titulo::linhaTrabalho(const ParametrosRecebimento& p)
{
    // Works on the record where Q_Titulo_Aberto stands, so the caller positions it first. Fine,
    // interest and updated value come ready from the query, computed for the date it was opened
    // with; DataBaseExit requeries on a change, which keeps them in step with l.data below.
    const auto campo = [this](const char* c) -> TField& { return Q_Titulo_Aberto.FieldByName(QString::fromLatin1(c)); };
    TituloEmAberto t;
    t.valorAberto = campo("VALOR_ABERTO").AsCurrency();
    t.valorAtualizado = campo("VALOR_ATUALIZADO").AsCurrency();
    t.valorMulta = campo("VALOR_MULTA").AsCurrency();
    t.valorMora = campo("VALOR_MORA").AsCurrency();
    t.abatimento = campo("ABATIMENTO").AsCurrency();
    t.diasAtraso = int(campo("DIAS_ATRASO").AsFloat());
    t.descontoPercentual = campo("DESCONTO").AsFloat();
    const TField& desconto = Q_Titulo_Aberto.FieldByName(QStringLiteral("DATA_DESCONTO"));
    // A null discount date leaves dataDesconto as constructed, instead of passing on whatever date
    // a null field converts to.
    if (!desconto.IsNull())
        t.dataDesconto = desconto.AsDateTime();
    LinhaTrabalho l;
    l.titulo = campo("SEQUENCIAL_TITULO_RECEBER").AsFloat();
    l.tipoBaixa = TipoBaixa();
    l.data = DataBaseValor();
    l.valores = ValoresLinhaTrabalho(t, p, l.data, devolucao_integral);
    return l;
}

// Fills the work rows with every title in the list, ignoring marks. Unlike b_baixarClick it goes
// on without configured parameters, using default ones. The list must already be open, and it ends
// on the first record.
void TF_Recebimento_Titulo::PreparaDemonstracao()
{
    const std::optional<ParametrosRecebimento> p = LeParametrosRecebimento(EmpresaTrabalho());
    m_work->Limpa();
    for (Q_Titulo_Aberto.First(); !Q_Titulo_Aberto.Eof(); Q_Titulo_Aberto.Next())
        insereLinhaTrabalho(p.value_or(ParametrosRecebimento{}));
    Q_Titulo_Aberto.First();
    abreLinhasTrabalho();
}

void TF_Recebimento_Titulo::abreLinhasTrabalho()
{
    ReabreQuery(Q_Recebimento_Titulo, {{QStringLiteral("ID_FORMULARIO"), m_work->Id()}});
}

// The order counts: the type is checked again, old work rows are cleared, the marked titles are
// checked against the type, the parameters are read, and only then are new work rows written. An
// Abort at any check therefore leaves no work row of this run behind.
void TF_Recebimento_Titulo::b_baixarClick()
{
    if (TipoBaixa() == 0) {
        MessageDlg(QStringLiteral("Tipo de baixa inválida !"), mtInformation, {mbOK});
        b_baixar->setEnabled(false);
        Edit3->setFocus();
        Abort();
    }
    Edit3Exit();
    if (!Q_Titulo_Aberto.Active() || Q_Titulo_Aberto.IsEmpty())
        Abort();
    m_work->Limpa();
    // Kept because the loop below moves the record to each marked row.
    const int atual = Q_Titulo_Aberto.RecNo();
    std::vector<int> marcadas = LinhasMarcadas();
    // TitulosComEspecieProibida is given just the type, so the marked titles reach it through
    // clause list 1. Clearing first keeps keys of an earlier run out of the check.
    LimpaClausulaIn(1);
    for (const int linha : marcadas) {
        Q_Titulo_Aberto.SetRecNo(linha + 1);
        InsereClausulaIn(1, Q_Titulo_Aberto.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat());
    }
    const QStringList proibidos = TitulosComEspecieProibida(TipoBaixa());
    if (!proibidos.isEmpty()) {
        MessageDlg(QStringLiteral("O tipo de baixa selecionado não é permitido para a espécie de cobrança do(s) título(s): ")
                       + proibidos.join(QStringLiteral(", ")) + QStringLiteral("!"),
                   mtInformation, {mbOK});
        Abort();
    }
    // The current record has to be back before the next lines: EmpresaTrabalho may read the
    // company from it, and baixaUmTitulo settles the title it stands on.
    Q_Titulo_Aberto.SetRecNo(atual);
    const std::optional<ParametrosRecebimento> p = LeParametrosRecebimento(EmpresaTrabalho());
    if (!p) {
        MessageDlg(QStringLiteral("Atenção! É preciso configurar a tabela de parâmetros financeiros!"), mtWarning, {mbOK});
        Abort();
    }
    const QString letra = v_tipo_baixa.left(1);
    // RecNo counts from 1 and grid rows from 0: with record 3 current, row 2 is added. The find
    // keeps a title that is already marked from getting two work rows.
    const int c = ComboBox1->currentIndex();
    // The title just typed is settled without the user marking it.
    if ((c == Chave || c == NumeroTitulo || c == CodigoBarras) && !umTitulo(letra)
        && std::find(marcadas.begin(), marcadas.end(), atual - 1) == marcadas.end())
        marcadas.push_back(atual - 1);
    if (umTitulo(letra))
        baixaUmTitulo(*p);
    else
        baixaVariosTitulos(*p, marcadas);
    // Runs whether the dialog settled or was cancelled, so the list shows what is open now. The
    // paths that end in Abort skip it and keep the list as it was.
    Reativa_Sql();
}

// Path of types D, F and N: one work row for the current title, then the detail dialog. Only a Tag
// of 1 after Abre writes the receipt; otherwise the work row just stays until the next Limpa.
void TF_Recebimento_Titulo::baixaUmTitulo(const ParametrosRecebimento& p)
{
    insereLinhaTrabalho(p);
    const double titulo = Q_Titulo_Aberto.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat();
    abreLinhasTrabalho();
    TF_Recebimento_Titulo_Banco_Detalhe detalhe(*this, this);
    detalhe.DBDateEdit1->setEnabled(true);
    detalhe.Abre();
    if (detalhe.Tag == 1)
        GravaRecebimentoFatura(*m_work, titulo);
}

void TF_Recebimento_Titulo::baixaVariosTitulos(const ParametrosRecebimento& p, std::vector<int> marcadas)
{
    // The caller may have added the current row at the end, so sorting restores the order of the
    // list. With no marks, as can happen after a search by customer, representative or period, the
    // current record is taken: record 1 gives row 0.
    std::sort(marcadas.begin(), marcadas.end());
    if (marcadas.empty())
        marcadas.push_back(Q_Titulo_Aberto.RecNo() - 1);
    // All rows are computed before any is inserted, so an error while reading one title leaves the
    // work rows empty rather than half filled.
    std::vector<LinhaTrabalho> linhas;
    for (const int linha : marcadas) {
        Q_Titulo_Aberto.SetRecNo(linha + 1);
        linhas.push_back(linhaTrabalho(p));
    }
    m_work->Insere(linhas, EmpresaTrabalho());
    Q_Titulo_Aberto.First();
    DBGrid3->clearSelection();
    abreLinhasTrabalho();
    const QString letra = v_tipo_baixa.left(1);
    if (letra == u"B") {
        TF_Recebimento_Titulo_Banco banco(*this, this);
        banco.operacao = QStringLiteral("N");
        ShowModal(banco);
    } else if (letra == u"C") {
        TF_Recebimento_Titulo_Cheque cheque(*this, this);
        cheque.operacao_cheque = QStringLiteral("N");
        ShowModal(cheque);
    } else if (m_work->Clientes() > 1) {
        // Only type V gets this far, as B and C were taken above and D, F and N by baixaUmTitulo.
        // A conversion must concern one customer, which is checked on the work rows after they are
        // inserted; they stay there until the next run clears them.
        MessageDlg(QStringLiteral("ATENÇÃO: Os titulos devem ser do mesmo cliente !"), mtError, {mbOK});
        Abort();
    } else {
        TF_Recebimento_Titulo_Conversao conversao(*this, this);
        ShowModal(conversao);
    }
}

}  // namespace zelva

namespace {

// The demo screen: the titles of customer 803 with the settlement type given.
std::unique_ptr<zelva::TF_Recebimento_Titulo> demonstracao(int tipo)
{
    // Setting texts and indexes from code does not fire the handlers connected to user actions, so
    // each is called by hand in the order a user would cause them. FormShow comes first because it
    // resets the criterion, and the search comes before the type as on the real screen.
    auto tela = std::make_unique<zelva::TF_Recebimento_Titulo>();
    tela->FormShow();
    tela->ComboBox1->setCurrentIndex(zelva::TF_Recebimento_Titulo::Cliente);
    tela->ComboBox1Change();
    tela->Edit2->setText(QStringLiteral("803"));
    tela->Edit2Exit();
    tela->b_executaClick();
    tela->Edit3->setText(QString::number(tipo));
    tela->Edit3Exit();
    return tela;
}

}  // namespace

std::unique_ptr<QDialog> zelva::DialogoDemonstracaoBaixa(int tipo, const std::function<QDialog*(TF_Recebimento_Titulo&)>& cria)
{
    std::unique_ptr<TF_Recebimento_Titulo> tela = demonstracao(tipo);
    tela->PreparaDemonstracao();
    // cria receives the screen by reference, so the dialog may go on using it. If cria throws, the
    // unique_ptr still destroys the screen.
    std::unique_ptr<QDialog> dialogo(cria(*tela));
    // The dialog keeps its screen, hidden, for as long as it lives.
    tela->setParent(dialogo.get(), Qt::Window);
    // After setParent the dialog deletes the screen as its child, so the unique_ptr must give it
    // up or it would be deleted twice. Qt deletes children in the base destructor, after the
    // dialog's own members are gone, so the screen outlives them.
    tela.release();
    return dialogo;
}

ZELVA_SCREEN(TF_Recebimento_Titulo,
             {.caption = "Liquidação de Títulos",
              .openedBy = "o menu financeiro; a devolução de mercadorias",
              .record = "\"liquidados\": a aba dos títulos liquidados de dezembro de 2026; sem ele, os títulos pendentes",
              .menu = {"Financeiro/Contas a Receber", "&Liquidação de títulos (baixas)...", 20}},
             [](const QString& registro) -> std::unique_ptr<QDialog> {
                 // Checked before building anything, so an unknown record name runs no queries.
                 if (!registro.isEmpty() && registro != u"liquidados")
                     throw zelva::Exception(QStringLiteral("TF_Recebimento_Titulo abre em \"liquidados\" ou nos títulos pendentes."));
                 auto tela = demonstracao(1);
                 zelva::F_Recebimento_Titulo = tela.get();
                 if (registro == u"liquidados") {
                     // Ativa searches by itself when both dates are there, so they are set before
                     // the tab is asked for.
                     tela->Liquidados->DataInicial->SetValue(zelva::EncodeDate(2026, 12, 1));
                     tela->Liquidados->DataFinal->SetValue(zelva::EncodeDate(2026, 12, 31));
                     // This is just a flag: FormShow reads it, so the tab changes the next time
                     // FormShow runs and not here.
                     tela->AbreNosLiquidados = true;
                 }
                 return tela;
             })
