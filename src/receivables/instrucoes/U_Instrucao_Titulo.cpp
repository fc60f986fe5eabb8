/*
 * Runs a screen where open titles are searched, given collection instructions in a list held in
 * memory, and confirmed together. A search takes the base statement the check boxes choose, wraps
 * it with the filter line, leaves out titles already listed and binds its parameters from the
 * controls just before opening. The fields sql_apos_pesquisa and m_valorFiltro and the keys in
 * ZELVA.CLAUSULA_IN carry the search between these steps, so their order matters. Confirming hands
 * the list to Confirmacao, then empties the list and the entry fields. When devolucao is 1, both
 * search buttons do nothing.
 */
#include "receivables/instrucoes/U_Instrucao_Titulo.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/DatabaseRoutines.h"
#include "frame/EmpresasPermitidas.h"
#include "frame/ScreenControls.h"
#include "frame/SqlRoutines.h"
#include "frame/forms/FormRules.h"
#include "frame/search/C_PesquisaBase.h"
#include "frame/search/C_PesquisaGlobal.h"
#include "platform/core/DateTime.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/Application.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"
#include "receivables/instrucoes/InstrucaoTelaRegras.h"
#include "receivables/instrucoes/InstrucaoTituloSql.h"
#include "receivables/instrucoes/ListaInstrucao.h"
#include "receivables/instrucoes/U_Instrucao_Titulo_Detalhe.h"

namespace zelva {
namespace {

const QString kNenhum = QStringLiteral("< Nenhum >");
const QString kWhere = QStringLiteral("/* Clausula WHERE */");
const QString kOrderBy = QStringLiteral("/* Clausula ORDER BY */");

template <class W>
W* componente(QWidget* parent, const char* nome)
{
    // The parent owns the control through Qt, so the pointers the screen keeps need no delete.
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

QToolButton* botao(QWidget* parent, const char* nome, const QString& texto)
{
    auto* b = componente<QToolButton>(parent, nome);
    b->setText(texto);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

QLineEdit* codigo(QWidget* parent, const char* nome, int largura = 70)
{
    auto* e = componente<QLineEdit>(parent, nome);
    e->setMaximumWidth(largura);
    return e;
}

QHBoxLayout* linha(std::initializer_list<QWidget*> controles, bool estica = true)
{
    // The layout starts without a parent; the addLayout call that receives it takes ownership and
    // moves its controls to the parent widget of that layout.
    auto* l = new QHBoxLayout;
    for (QWidget* w : controles)
        l->addWidget(w);
    if (estica)
        l->addStretch(1);
    return l;
}

QLabel* rotulo(QWidget* parent, const QString& texto, QWidget* amigo = nullptr)
{
    auto* l = new QLabel(texto, parent);
    // The buddy gets the focus when the user presses Alt with the letter marked by & in the label.
    if (amigo)
        l->setBuddy(amigo);
    return l;
}

}  // namespace

// The two panels must exist before the controls created on them. C++ initializes members in the
// order the class declares them, not in the order of this list, so pnlContaCorrente and
// pnlMoraMulta have to stay declared ahead of their children.
TF_Instrucao_Titulo::TF_Instrucao_Titulo(QWidget* parent)
    : TF_Single_Form(parent),
      Q_Titulo(QStringLiteral("Data_Base")),
      Q_Titulo_Vencimento(QStringLiteral("Data_Base")),
      Q_Titulo_Emissao(QStringLiteral("Data_Base")),
      Q_PastasFechadas(QStringLiteral("Data_Base")),
      Q_Instrucao(QStringLiteral("Data_Base")),
      Q_Empresa(QStringLiteral("Data_Base")),
      Q_Parametro(QStringLiteral("Data_Base")),
      Q_Auxiliar(QStringLiteral("Data_Base")),
      Edit_Instrucao(codigo(this, "Edit_Instrucao")),
      b_instrucao(new LookupButton(this, "b_instrucao")),
      Lb_Instrucao(componente<QLabel>(this, "Lb_Instrucao")),
      Edit_Especie(codigo(this, "Edit_Especie")),
      b_especie(new LookupButton(this, "b_especie")),
      Lb_Especie(componente<QLabel>(this, "Lb_Especie")),
      pnlContaCorrente(componente<QFrame>(this, "pnlContaCorrente")),
      EdtContaCorrente(codigo(pnlContaCorrente, "EdtContaCorrente", 110)),
      b_pesquisaContaCorrente(new LookupButton(pnlContaCorrente, "b_pesquisaContaCorrente")),
      lblDescricaoContaCorrente(componente<QLabel>(pnlContaCorrente, "lblDescricaoContaCorrente")),
      lblDescricaoBanco(componente<QLabel>(pnlContaCorrente, "lblDescricaoBanco")),
      lblDescricaoAgencia(componente<QLabel>(pnlContaCorrente, "lblDescricaoAgencia")),
      EdtEmpresaLocal(codigo(pnlContaCorrente, "EdtEmpresaLocal")),
      b_pesquisaEmpresaLocal(new LookupButton(pnlContaCorrente, "b_pesquisaEmpresaLocal")),
      lblDescricaoEmpresaLocal(componente<QLabel>(pnlContaCorrente, "lblDescricaoEmpresaLocal")),
      pnlMoraMulta(componente<QFrame>(this, "pnlMoraMulta")),
      lblMoraDiariaValor(componente<QLabel>(pnlMoraMulta, "lblMoraDiariaValor")),
      lblMultaValor(componente<QLabel>(pnlMoraMulta, "lblMultaValor")),
      DBLookupComboBox1(componente<QComboBox>(this, "DBLookupComboBox1")),
      ComboBox1(componente<QComboBox>(this, "ComboBox1")),
      ComboBox2(componente<QComboBox>(this, "ComboBox2")),
      Word_Search(componente<QLineEdit>(this, "Word_Search")),
      rbMaiusculas(componente<QRadioButton>(this, "rbMaiusculas")),
      rbMinusculas(componente<QRadioButton>(this, "rbMinusculas")),
      rbIdentico(componente<QRadioButton>(this, "rbIdentico")),
      CheckBox1(componente<QCheckBox>(this, "CheckBox1")),
      DataInicial(componente<DateEdit>(this, "DataInicial")),
      DataFinal(componente<DateEdit>(this, "DataFinal")),
      rbVencimento(componente<QRadioButton>(this, "rbVencimento")),
      rbEmissao(componente<QRadioButton>(this, "rbEmissao")),
      CheckBox2(componente<QCheckBox>(this, "CheckBox2")),
      cbEspecie(componente<QCheckBox>(this, "cbEspecie")),
      edEspecie(codigo(this, "edEspecie")),
      SpeedButton1(new LookupButton(this, "SpeedButton1")),
      lbEspecie(componente<QLabel>(this, "lbEspecie")),
      B_Pesquisa(botao(this, "B_Pesquisa", QStringLiteral("&Pesquisar"))),
      SpeedButton2(botao(this, "SpeedButton2", QStringLiteral("Pesquisar e &Incluir"))),
      b_seleciona(botao(this, "b_seleciona", QStringLiteral("Selecionar &Todos"))),
      DBGrid1(componente<TDBGrid>(this, "DBGrid1")),
      b_adiciona(botao(this, "b_adiciona", QStringLiteral("&Adiciona"))),
      b_remove(botao(this, "b_remove", QStringLiteral("&Remove"))),
      DBGrid2(componente<TDBGrid>(this, "DBGrid2")),
      Label6(componente<QLabel>(this, "Label6")),
      b_confirmar(botao(this, "b_confirmar", QStringLiteral("&Confirmar")))
{
    setObjectName(QStringLiteral("F_Instrucao_Titulo"));
    setWindowTitle(QStringLiteral("Instruções"));
    setDesignSize(QSize(900, 680));
    ToolBar1->insertWidget(ToolBar1->actions().value(0), b_confirmar);

    for (TQuery* q : {&Q_Titulo, &Q_Titulo_Vencimento, &Q_Titulo_Emissao, &Q_PastasFechadas, &Q_Instrucao, &Q_Empresa,
                      &Q_Parametro, &Q_Auxiliar})
        q->Owner = this;
    // Q_Titulo is the query the grid shows, and its text is rewritten by each search. The period
    // and closed-folders queries lend their text to consultaInterna, and the resulting statement
    // runs through Q_Titulo or Q_Auxiliar.
    Q_Titulo.SQL.SetText(SqlTitulosAbertos());
    Q_Titulo_Vencimento.SQL.SetText(SqlTitulosVencimento());
    Q_Titulo_Emissao.SQL.SetText(SqlTitulosEmissao());
    Q_PastasFechadas.SQL.SetText(SqlPastasFechadas());
    DefineListaInstrucao(Q_Instrucao);
    DefineSqlEmpresasPermitidas(Q_Empresa);
    Q_Parametro.SQL.Add(QStringLiteral("SELECT CODIGO_INSTRUCAO_COBRANCA FROM ZELVA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :empresa"));
    // Both queries run title statements, so both need the local company bound at the moment of
    // opening. The AfterOpen handler belongs to Q_Titulo alone, because the add button follows the
    // titles in the grid and not the helper search.
    Q_Titulo.BeforeOpen = [this](TQuery& q) { Q_TituloBeforeOpen(q); };
    Q_Auxiliar.BeforeOpen = [this](TQuery& q) { Q_TituloBeforeOpen(q); };
    Q_Titulo.AfterOpen = [this](TQuery&) { Q_TituloAfterOpen(); };
    DS_Titulo.SetDataSet(&Q_Titulo);
    DS_Instrucao.SetDataSet(&Q_Instrucao);

    // The instruction line, the account and the fine panels.
    Lb_Instrucao->setMinimumWidth(260);
    // The species is chosen only for an instruction that changes it.
    Edit_Especie->setEnabled(false);
    b_especie->setEnabled(false);
    Lb_Especie->setMinimumWidth(200);
    auto* instrucao = linha({rotulo(this, QStringLiteral("Instr&ução"), Edit_Instrucao), Edit_Instrucao, b_instrucao,
                             Lb_Instrucao, rotulo(this, QStringLiteral("Espécie Co&brança"), Edit_Especie), Edit_Especie,
                             b_especie, Lb_Especie});
    auto* conta = new QGridLayout(pnlContaCorrente);
    conta->setContentsMargins(0, 0, 0, 0);
    conta->addWidget(rotulo(pnlContaCorrente, QStringLiteral("Conta Corrente "), EdtContaCorrente), 0, 0);
    conta->addLayout(linha({EdtContaCorrente, b_pesquisaContaCorrente, lblDescricaoContaCorrente}), 0, 1);
    conta->addWidget(rotulo(pnlContaCorrente, QStringLiteral("Banco")), 0, 2);
    conta->addWidget(lblDescricaoBanco, 0, 3);
    conta->addWidget(rotulo(pnlContaCorrente, QStringLiteral("Agência")), 0, 4);
    conta->addWidget(lblDescricaoAgencia, 0, 5);
    conta->addWidget(rotulo(pnlContaCorrente, QStringLiteral("Local "), EdtEmpresaLocal), 1, 0);
    conta->addLayout(linha({EdtEmpresaLocal, b_pesquisaEmpresaLocal, lblDescricaoEmpresaLocal}), 1, 1, 1, 5);
    pnlContaCorrente->hide();
    auto* mora = new QHBoxLayout(pnlMoraMulta);
    mora->setContentsMargins(0, 0, 0, 0);
    mora->addWidget(rotulo(pnlMoraMulta, QStringLiteral("Mora Diária")));
    mora->addWidget(lblMoraDiariaValor);
    mora->addSpacing(20);
    mora->addWidget(rotulo(pnlMoraMulta, QStringLiteral("Multa")));
    mora->addWidget(lblMultaValor);
    mora->addStretch(1);
    pnlMoraMulta->hide();

    // The titles: the filter bar, then the list.
    ComboBox2->addItems(OperadoresFiltro());
    Word_Search->setMinimumWidth(200);
    // Typed in upper case, as the titles' names are kept.
    connect(Word_Search, &QLineEdit::textEdited, this, [this](const QString& texto) {
        // setText sends the cursor to the end, so its place is saved and put back; otherwise
        // typing in the middle of a word would jump. textEdited is emitted for typing and not for
        // setText, so this handler does not call itself.
        const int cursor = Word_Search->cursorPosition();
        Word_Search->setText(texto.toUpper());
        Word_Search->setCursorPosition(cursor);
    });
    rbMaiusculas->setText(QStringLiteral("&Maiúsculas"));
    rbMinusculas->setText(QStringLiteral("Mi&núsculas"));
    rbIdentico->setText(QStringLiteral("I&dêntico"));
    CheckBox1->setText(QStringLiteral("Período"));
    // Beside the check box that shows them, each named in its messages.
    DataInicial->setAccessibleName(QStringLiteral("Período (Data Inicial)"));
    DataFinal->setAccessibleName(QStringLiteral("Período (Data Final)"));
    DataInicial->hide();
    DataFinal->hide();
    rbVencimento->setText(QStringLiteral("Vencimento"));
    rbEmissao->setText(QStringLiteral("Emissão"));
    rbVencimento->hide();
    rbEmissao->hide();
    // Radio buttons with the same parent exclude one another by default. Without two groups,
    // choosing Emissão would clear the letter-case choice, so the groups are made before the first
    // button of each is checked below.
    auto* caixa = new QButtonGroup(this);
    for (QRadioButton* r : {rbMaiusculas, rbMinusculas, rbIdentico})
        caixa->addButton(r);
    auto* periodo = new QButtonGroup(this);
    periodo->addButton(rbVencimento);
    periodo->addButton(rbEmissao);
    rbMaiusculas->setChecked(true);
    rbVencimento->setChecked(true);
    CheckBox2->setText(QStringLiteral("Todos os Títulos de Pastas Fechadas"));
    cbEspecie->setText(QStringLiteral("Espécie"));
    for (QWidget* w : std::initializer_list<QWidget*>{cbEspecie, edEspecie, SpeedButton1, lbEspecie})
        w->hide();
    auto* grupo = new QGroupBox(QStringLiteral(" Títulos "), this);
    auto* g = new QVBoxLayout(grupo);
    g->addLayout(linha({rotulo(grupo, QStringLiteral("&Empresa"), DBLookupComboBox1), DBLookupComboBox1,
                        rotulo(grupo, QStringLiteral("Filtro"), ComboBox1), ComboBox1, ComboBox2, Word_Search,
                        rbMaiusculas, rbMinusculas, rbIdentico}));
    g->addLayout(linha({CheckBox1, DataInicial, DataFinal, rbVencimento, rbEmissao, CheckBox2, cbEspecie, edEspecie,
                        SpeedButton1, lbEspecie}));
    g->addLayout(linha({B_Pesquisa, SpeedButton2, b_seleciona}));
    g->addWidget(DBGrid1, 1);
    DBGrid1->SetDataSource(&DS_Titulo);
    DBGrid1->SetReadOnly(true);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DBGrid1->AddColumn(QStringLiteral("Codigo Empresa"), QStringLiteral("Empresa"), 55);
    DBGrid1->AddColumn(QStringLiteral("Chave"), QStringLiteral("Chave"), 60);
    DBGrid1->AddColumn(QStringLiteral("Especie"), QStringLiteral("Esp."), 45);
    DBGrid1->AddColumn(QStringLiteral("Numero"), QStringLiteral("Número"), 100);
    DBGrid1->AddColumn(QStringLiteral("NUMERO_TITULO_BANCO"), QStringLiteral("No Titulo Banco"), 110);
    DBGrid1->AddColumn(QStringLiteral("Favorecido"), QStringLiteral("Favorecido"), 240);
    DBGrid1->AddColumn(QStringLiteral("Vencimento"), QStringLiteral("Vencimento"), 80);
    DBGrid1->AddColumn(QStringLiteral("Valor"), QStringLiteral("Valor"), 95);
    DBGrid1->OnTitleClick = [this](TColumn& coluna) { OrdenaGrade(coluna.FieldName.Value()); };

    auto* lista = new QGroupBox(QStringLiteral("Instruções"), this);
    auto* l = new QVBoxLayout(lista);
    l->addWidget(DBGrid2, 1);
    l->addLayout(linha({rotulo(lista, QStringLiteral("Total")), Label6}));
    DBGrid2->SetDataSource(&DS_Instrucao);
    DBGrid2->SetReadOnly(true);
    DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid2->AddColumn(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QStringLiteral("Chave"), 60);
    DBGrid2->AddColumn(QStringLiteral("NUMERO_TITULO"), QStringLiteral("Número"), 100);
    DBGrid2->AddColumn(QStringLiteral("NUMERO_TITULO_BANCO"), QStringLiteral("No Título Banco"), 110);
    DBGrid2->AddColumn(QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("Vencimento"), 80);
    DBGrid2->AddColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"), 95);
    DBGrid2->AddColumn(QStringLiteral("DESCRICAO_INSTRUCAO"), QStringLiteral("Instrução"), 200);
    DBGrid2->AddColumn(QStringLiteral("COMPLEMENTO"), QStringLiteral("Complemento"), 100);
    DBGrid2->AddColumn(QStringLiteral("OBSERVACAO"), QStringLiteral("Observação"), 200);

    // The cast is not checked at run time: the base form must already have installed a QVBoxLayout
    // when this body runs.
    auto* principal = static_cast<QVBoxLayout*>(layout());
    principal->addLayout(instrucao);
    principal->addWidget(pnlContaCorrente);
    principal->addWidget(pnlMoraMulta);
    principal->addWidget(grupo, 3);
    principal->addLayout(linha({b_adiciona, b_remove}));
    principal->addWidget(lista, 2);

    auto* menuTitulos = new QMenu(this);
    QAction* adiciona = criaItemMenu(menuTitulos, this, "Adiciona1", QStringLiteral("&Adiciona"), QKeySequence(Qt::Key_Insert));
    auto* menuLista = new QMenu(this);
    QAction* remove = criaItemMenu(menuLista, this, "Remove1", QStringLiteral("&Remove"),
                                   QKeySequence(Qt::CTRL | Qt::Key_Delete));
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    DBGrid2->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid1, &QWidget::customContextMenuRequested, menuTitulos,
            [this, menuTitulos](const QPoint& p) { menuTitulos->popup(DBGrid1->viewport()->mapToGlobal(p)); });
    connect(DBGrid2, &QWidget::customContextMenuRequested, menuLista,
            [this, menuLista](const QPoint& p) { menuLista->popup(DBGrid2->viewport()->mapToGlobal(p)); });
    // A shortcut or menu item does not look at the state of the button, so both actions test it
    // first. Insert thus adds nothing while the title list is empty.
    ConnectHandler(adiciona, &QAction::triggered, this, [this] {
        if (b_adiciona->isEnabled())
            b_adicionaClick();
    });
    ConnectHandler(remove, &QAction::triggered, this, [this] {
        if (b_remove->isEnabled())
            b_removeClick();
    });

    AtalhoPesquisa(Edit_Instrucao, b_instrucao);
    AtalhoPesquisa(Edit_Especie, b_especie);
    AtalhoPesquisa(edEspecie, SpeedButton1);
    AtalhoPesquisa(EdtContaCorrente, b_pesquisaContaCorrente);
    AtalhoPesquisa(EdtEmpresaLocal, b_pesquisaEmpresaLocal);
    ConnectHandler(B_Pesquisa, &QToolButton::clicked, this, [this] { B_PesquisaClick(); });
    ConnectHandler(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    ConnectHandler(b_seleciona, &QToolButton::clicked, this, [this] { b_selecionaClick(); });
    // Qt emits clicked for the user's own clicks but not for setChecked. That is why
    // CheckBox1Click and CheckBox2Click call each other directly after changing the other box, and
    // connecting toggled instead would run those handlers twice.
    ConnectHandler(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    ConnectHandler(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox2Click(); });
    ConnectHandler(cbEspecie, &QCheckBox::clicked, this, [this] { cbEspecieClick(); });
    ConnectHandler(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    ConnectHandler(edEspecie, &QLineEdit::editingFinished, this, [this] { edEspecieExit(); });
    ConnectHandler(b_instrucao, &QToolButton::clicked, this, [this] { b_instrucaoClick(); });
    ConnectHandler(Edit_Instrucao, &QLineEdit::editingFinished, this, [this] { Edit_InstrucaoExit(); });
    ConnectHandler(b_especie, &QToolButton::clicked, this, [this] { b_especieClick(); });
    ConnectHandler(Edit_Especie, &QLineEdit::editingFinished, this, [this] { Edit_EspecieExit(); });
    ConnectHandler(b_pesquisaEmpresaLocal, &QToolButton::clicked, this, [this] { b_pesquisaEmpresaLocalClick(); });
    ConnectHandler(EdtEmpresaLocal, &QLineEdit::editingFinished, this, [this] { EdtEmpresaLocalExit(); });
    ConnectHandler(b_pesquisaContaCorrente, &QToolButton::clicked, this, [this] { b_pesquisaContaCorrenteClick(); });
    ConnectHandler(EdtContaCorrente, &QLineEdit::editingFinished, this, [this] { EdtContaCorrenteExit(); });
    ConnectHandler(b_adiciona, &QToolButton::clicked, this, [this] { b_adicionaClick(); });
    ConnectHandler(b_remove, &QToolButton::clicked, this, [this] { b_removeClick(); });
    ConnectHandler(b_confirmar, &QToolButton::clicked, this, [this] { b_confirmarClick(); });

    // Creation: the design text kept, the dialog made, the companies listed.
    sql_anterior_titulo = Q_Titulo.SQL.Text();
    sql_apos_pesquisa = sql_anterior_titulo;
    F_Instrucao_Titulo_Detalhe = new TF_Instrucao_Titulo_Detalhe(DS_Instrucao, *Edit_Instrucao, *DBGrid1, this);
    // The companies have to be in the combo before FormShow, because vinculaPesquisa reads the
    // chosen one for the first opening of the titles.
    Q_Empresa.Open();
    PreencheComboEmpresas(*DBLookupComboBox1, Q_Empresa);
}

TF_Instrucao_Titulo::~TF_Instrucao_Titulo() = default;

void TF_Instrucao_Titulo::FormShow()
{
    TF_Single_Form::FormShow();
    filtro_pesquisar_incluir.clear();
    pnlContaCorrente->hide();
    // Key 6 holds the titles already in the instruction list and key 0 those found by
    // SpeedButton2Click. Both are emptied here so that keys from an earlier showing do not hide or
    // bring back titles in a new one.
    for (const int chave : {0, 5, 6})
        LimpaClausulaIn(chave);
    Lb_Especie->setText(kNenhum);
    // In a goods return the instruction name and the title query stay as they are. Otherwise the
    // query is closed, bound and opened, in that order, so that it reads the company chosen now.
    if (devolucao != 1) {
        Lb_Instrucao->setText(kNenhum);
        Q_Titulo.Close();
        vinculaPesquisa(Q_Titulo);
        Q_Titulo.Open();
    }
    // The field names come from the open query, so this has to follow the opening above. They are
    // also the list of columns linhaFiltro accepts, which means a filter can name only a column
    // the titles have.
    ComboBox1->clear();
    for (int i = 0; i < Q_Titulo.FieldCount(); ++i)
        ComboBox1->addItem(Q_Titulo.Fields(i).FieldName());
    // In the title statements of this screen position 4 is Favorecido, after Chave 0, Numero 1,
    // Codigo Empresa 2 and Especie 3. Putting a column before it in the SQL would change the
    // default filter. Position 0 of the operators is Contendo.
    ComboBox1->setCurrentIndex(4);
    ComboBox2->setCurrentIndex(0);
    AbreListaInstrucaoVazia(Q_Instrucao);
    // The total is kept apart from the rows, so emptying the list does not reset it; the two are
    // cleared together here and after a confirmation.
    valor_total = Currency();
    atualizaTotal();
    Q_Parametro.Close();
    Q_Parametro.ParamByName(QStringLiteral("empresa")).SetAsInteger(PegaEmpresa());
    Q_Parametro.Open();
    MostraMoraMultaEspecie(VerificaInstrucaoAlteraEspecie(), Edit_Especie->text().trimmed().toDouble());
    // Set before its FormShow runs, so that Confirmacao starts in the same mode as the screen.
    Confirmacao.devolucao = devolucao == 1;
    Confirmacao.FormShow();
}

void TF_Instrucao_Titulo::FormClose(TCloseAction& Action)
{
    // When Confirmacao answers false the action becomes caNone, which keeps the screen open;
    // otherwise the action passed in stands.
    if (!Confirmacao.FormClose())
        Action = caNone;
}

void TF_Instrucao_Titulo::Q_TituloBeforeOpen(TQuery& query)
{
    // The local company counts only while the account panel is showing: 3 typed there binds 3,
    // while a hidden panel or an empty field binds 0, which lifts the condition. isVisibleTo asks
    // about the panel relative to the screen, so the answer holds even before the screen itself is
    // shown, as in the first FormShow. Text that is not a whole number also converts to 0.
    if (TParam* local = query.FindParam(QStringLiteral("codigo_empresa_local"))) {
        const QString texto = EdtEmpresaLocal->text().trimmed();
        local->SetAsInteger(pnlContaCorrente->isVisibleTo(this) && !texto.isEmpty() ? texto.toLongLong() : 0);
    }
}

// Runs after each opening of Q_Titulo, so the button is up to date when SpeedButton2Click tests it
// right after its search.
void TF_Instrucao_Titulo::Q_TituloAfterOpen() { b_adiciona->setEnabled(!Q_Titulo.IsEmpty()); }

QString TF_Instrucao_Titulo::consultaInterna() const
{
    // The period is tested first and the closed folders second, though the click handlers keep the
    // two boxes from being checked together. The text comes from the sources and not from
    // Q_Titulo, whose own text already carries the wrapping of the last search.
    if (CheckBox1->isChecked())
        return (rbVencimento->isChecked() ? Q_Titulo_Vencimento : Q_Titulo_Emissao).SQL.Text();
    if (CheckBox2->isChecked())
        return Q_PastasFechadas.SQL.Text() + (cbEspecie->isChecked() ? CondicaoEspeciePastas() : QString());
    return sql_anterior_titulo;
}

QString TF_Instrucao_Titulo::linhaFiltro()
{
    const CaixaFiltro caixa = rbMaiusculas->isChecked()   ? CaixaFiltro::Maiusculas
                              : rbMinusculas->isChecked() ? CaixaFiltro::Minusculas
                                                          : CaixaFiltro::Identico;
    QStringList colunas;
    for (int i = 0; i < ComboBox1->count(); ++i)
        colunas << ComboBox1->itemText(i);
    const std::optional<FiltroTitulo> filtro =
        MontaFiltroTitulo(colunas, ComboBox1->currentText(), ComboBox2->currentText(), Word_Search->text(), caixa);
    // The value is kept apart from the line so that vinculaPesquisa can bind it to :filtro, which
    // means this method must run before the query opens. A refused column or operator leaves both
    // empty, and the search then runs without a filter.
    m_valorFiltro = filtro ? filtro->valor : QString();
    return filtro ? filtro->linha : QString();
}

void TF_Instrucao_Titulo::B_PesquisaClick()
{
    if (devolucao == 1)
        return;
    // The text is stored before it is run because Montar_SQL_Titulo starts from it. The exclusion
    // of listed titles is added later and is not part of it, so the stored search stays valid as
    // the list changes.
    sql_apos_pesquisa = TextoPesquisaTitulo(consultaInterna(), linhaFiltro());
    Montar_SQL_Titulo();
}

void TF_Instrucao_Titulo::vinculaPesquisa(TQuery& query)
{
    query.ParamByName(QStringLiteral("empresa")).SetAsInteger(EmpresaEscolhida(*DBLookupComboBox1));
    // The boxes can change after a search, while OrdenaGrade reopens the text already loaded. A
    // checked box therefore does not prove that the statement has the parameter, and FindParam is
    // asked before the dates or the species are bound.
    if (CheckBox1->isChecked() && query.FindParam(QStringLiteral("data_inicial"))) {
        query.ParamByName(QStringLiteral("data_inicial"))
            .SetAsDateTime(DiaInformado(*DataInicial, DataInicial->accessibleName()));
        query.ParamByName(QStringLiteral("data_final"))
            .SetAsDateTime(DiaInformado(*DataFinal, DataFinal->accessibleName()));
    }
    if (cbEspecie->isChecked())
        if (TParam* especie = query.FindParam(QStringLiteral("CODIGO_ESPECIE")))
            especie->SetAsString(edEspecie->text().trimmed());
    // Only statements with a filter line have this parameter. The second statement of
    // SpeedButton2Click selects by key and has none, so the stored value is passed over there.
    if (TParam* filtro = query.FindParam(QStringLiteral("filtro")))
        filtro->SetAsString(m_valorFiltro);
}

// The titles already listed stay out of the search, so none is listed twice.
void TF_Instrucao_Titulo::abreComExclusao(TQuery& query, const QString& texto)
{
    // listaChavesListadas must have run first, since the exclusion reads the keys it stores under
    // 6. The condition goes on an outer SELECT because \"Chave\" is an alias, which Oracle does
    // not accept in the WHERE of the same level. The parameters are bound once the new text is
    // complete, because they are looked up in that text.
    query.Close();
    query.SQL.Clear();
    query.SQL.Add(QStringLiteral("SELECT * FROM ( ") + texto + QStringLiteral(" ) "));
    if (!Q_Instrucao.IsEmpty())
        query.SQL.Add(QStringLiteral("WHERE \"Chave\" not IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 6)"));
    vinculaPesquisa(query);
    query.Open();
}

void TF_Instrucao_Titulo::listaChavesListadas()
{
    // Key 6 is rebuilt from the list each time, so a title removed from the list can be found
    // again. The loop moves through the same dataset the lower grid shows; the controls are
    // disabled to keep the grid from following it, and the current row is restored before they are
    // enabled.
    LimpaClausulaIn(6);
    if (!Q_Instrucao.IsEmpty()) {
        const int atual = Q_Instrucao.RecNo();
        Q_Instrucao.DisableControls();
        for (Q_Instrucao.First(); !Q_Instrucao.Eof(); Q_Instrucao.Next())
            InsereClausulaIn(6, Q_Instrucao.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat());
        Q_Instrucao.SetRecNo(atual);
        Q_Instrucao.EnableControls();
    }
}

void TF_Instrucao_Titulo::Montar_SQL_Titulo()
{
    listaChavesListadas();
    abreComExclusao(Q_Titulo, sql_apos_pesquisa);
}

void TF_Instrucao_Titulo::SpeedButton2Click()
{
    if (devolucao == 1)
        return;
    // Two statements are built over the same base. The one in sql_apos_pesquisa2 carries the
    // filter and finds the titles through Q_Auxiliar, and their keys go into key 0. The one in
    // sql_apos_pesquisa has no filter and lists the titles under key 0 in the grid. The keys must
    // be stored before Q_Titulo opens, or the titles just found would not be listed.
    const QString envolta = QStringLiteral("SELECT * FROM (") + consultaInterna() + QStringLiteral(")");
    sql_apos_pesquisa = envolta + QStringLiteral("\nWHERE \"Chave\" IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 0)");
    filtro_pesquisar_incluir = linhaFiltro();
    sql_apos_pesquisa2 = envolta + u'\n' + filtro_pesquisar_incluir;

    listaChavesListadas();
    abreComExclusao(Q_Auxiliar, sql_apos_pesquisa2);
    // Asked before the loop and the Close below, while Q_Auxiliar still holds the result of this
    // search.
    const bool achou = !Q_Auxiliar.IsEmpty();
    for (Q_Auxiliar.First(); !Q_Auxiliar.Eof(); Q_Auxiliar.Next())
        InsereClausulaIn(0, Q_Auxiliar.FieldByName(QStringLiteral("Chave")).AsFloat());
    Q_Auxiliar.Close();
    abreComExclusao(Q_Titulo, sql_apos_pesquisa);
    // Adding goes on only if this search found something and the reopened grid has titles; the
    // opening of Q_Titulo just above has set the button.
    if (achou && b_adiciona->isEnabled())
        b_adicionaClick();
}

void TF_Instrucao_Titulo::OrdenaGrade(const QString& campo)
{
    const Ampulheta ampulheta;
    // The ordering is added to the text in use, so the filter and the exclusion of listed titles
    // remain. New text needs its parameters bound again before opening. A later search rebuilds
    // the text from sql_apos_pesquisa, so the ordering lasts until then.
    const QString texto = OrdenaTextoSql(Q_Titulo.SQL.Text(), campo);
    Q_Titulo.Close();
    Q_Titulo.SQL.SetText(texto);
    vinculaPesquisa(Q_Titulo);
    Q_Titulo.Open();
}

void TF_Instrucao_Titulo::b_selecionaClick()
{
    DBGrid1->selectAll();
    Q_Titulo.First();
}

void TF_Instrucao_Titulo::CheckBox1Click()
{
    const bool ligado = CheckBox1->isChecked();
    // Each time the period is turned on both dates start at today. CheckBox2 is cleared before its
    // handler is called, so CheckBox2Click finds it off, hides the species controls and does not
    // call back; in the other order the two handlers would undo each other's choice.
    if (ligado) {
        DataInicial->SetValue(Date());
        DataFinal->SetValue(Date());
        CheckBox2->setChecked(false);
        CheckBox2Click();
    }
    for (QWidget* w : std::initializer_list<QWidget*>{DataInicial, DataFinal, rbVencimento, rbEmissao})
        w->setVisible(ligado);
}

void TF_Instrucao_Titulo::CheckBox2Click()
{
    const bool ligado = CheckBox2->isChecked();
    // The species choice is dropped whichever way the box goes, so turning the closed folders on
    // again starts without a species condition. cbEspecieClick then disables the field and its
    // search button to match.
    cbEspecie->setChecked(false);
    for (QWidget* w : std::initializer_list<QWidget*>{cbEspecie, edEspecie, SpeedButton1, lbEspecie})
        w->setVisible(ligado);
    cbEspecieClick();
    if (ligado && CheckBox1->isChecked()) {
        CheckBox1->setChecked(false);
        CheckBox1Click();
    }
}

void TF_Instrucao_Titulo::cbEspecieClick()
{
    const bool ligado = cbEspecie->isChecked();
    // The code already typed is kept when the box is turned off; consultaInterna adds the species
    // condition only while the box is checked, so the leftover text has no effect.
    LiberaControle(edEspecie, ligado);
    SpeedButton1->setEnabled(ligado);
    if (ligado)
        edEspecie->setFocus();
}

void TF_Instrucao_Titulo::SpeedButton1Click()
{
    TF_PesquisaGlobal& pesquisa = PesquisaGlobalAberta();
    pesquisa.Query.Close();
    pesquisa.Query.SQL.Clear();
    pesquisa.Query.SQL.Add(QStringLiteral("SELECT DESCRICAO \"Descrição\", CODIGO_ESPECIE \"Código\" FROM ZELVA_FIN.ESPECIE_TITULO"));
    // The result is taken from the second column of the statement above, the code; the order of
    // its two columns must agree with this number.
    pesquisa.ResultField = 2;
    pesquisa.WordSearch = false;
    const QVariant escolhida = pesquisa.Open();
    if (escolhida.isNull())
        return;
    // setText does not emit editingFinished, so the exit handler is called by hand to show the
    // description of the chosen code. A null choice has already returned, leaving the earlier
    // species in place.
    edEspecie->setText(escolhida.toString());
    edEspecieExit();
}

void TF_Instrucao_Titulo::edEspecieExit()
{
    const QString especie = edEspecie->text().trimmed();
    // An empty code clears the description without a lookup.
    lbEspecie->setText(especie.isEmpty() ? QString()
                                         : PegaValorCampo(QStringLiteral("ZELVA_FIN.ESPECIE_TITULO"), QStringLiteral("DESCRICAO"),
                                                          QStringLiteral("CODIGO_ESPECIE"), QString(), especie)
                                               .toString());
}

// The confirmation is a unit of its own, wired in with the goods return.
// A failure leaves the list as it is: it is emptied only once stored.
void TF_Instrucao_Titulo::b_confirmarClick()
{
    if (Q_Instrucao.IsEmpty())
        return;
    const ResultadoConfirmacao resultado = Confirmacao.b_confirmarClick(linhasDaLista());
    // Reached only when the confirmation has returned normally. The rows were handed over by
    // linhasDaLista before this call empties the list, and the total is zeroed afterwards because
    // it is not recomputed from the rows.
    Atualiza_Dados();
    valor_total = Currency();
    atualizaTotal();
    if (devolucao == 1) {
        Q_Titulo.Close();
        // The text from the confirmation is added to the end of the statement in use, so it has to
        // be a valid continuation of it. The query is closed first and reopened to show the titles
        // that remain.
        Q_Titulo.SQL.Add(resultado.exclusaoTitulos);
        Q_Titulo.Open();
    } else {
        Edit_Instrucao->setFocus();
    }
}

void TF_Instrucao_Titulo::Atualiza_Dados()
{
    AbreListaInstrucaoVazia(Q_Instrucao);
    // In a goods return the instruction code stays for the next titles, while the user of the
    // ordinary screen types a new one.
    if (devolucao != 1)
        Edit_Instrucao->clear();
    for (QLineEdit* e : {Edit_Especie, EdtEmpresaLocal, EdtContaCorrente})
        e->clear();
    for (QLabel* l : {Lb_Instrucao, Lb_Especie, lblDescricaoEmpresaLocal, lblDescricaoContaCorrente, lblDescricaoBanco,
                      lblDescricaoAgencia, lblMoraDiariaValor, lblMultaValor})
        l->clear();
    // The chosen account is held apart from the fields that show it, so clearing the labels is not
    // enough: the earlier account would remain selected for the next instruction. Hiding the panel
    // also makes the next title search bind 0 for the local company.
    contaCorrenteSelecionada.limpaDados();
    pnlContaCorrente->hide();
}

}  // namespace zelva

// The demo's open titles of every company, nothing chosen yet.
ZELVA_SCREEN(TF_Instrucao_Titulo, {.caption = "Instruções", .openedBy = "o menu das contas a receber",
                                    .menu = {"Financeiro/Cobrança e Boletos", "&Instruções de cobrança...", 10}}, [] {
    auto tela = std::make_unique<zelva::TF_Instrucao_Titulo>();
    // The constructor builds the controls but opens no titles, so FormShow is called here to open
    // them, fill the filter columns and empty the instruction list before the screen is handed
    // over.
    tela->FormShow();
    return tela;
})
