/*
 * Shows the entity list, filtered by role boxes, active state and a typed condition, and from it
 * creates, edits, deletes and prints entities or opens the pre-registration queue. The boxes
 * become query parameters in defineParametros, and the list must be closed and reopened for them
 * to count. The typed condition and the header's order change the SQL text instead, with
 * m_sqlInicial as the clean copy to return to. FormShow has to run first, since it reads the role
 * ids the parameters need. The role-filter dialog at the end sets the same parameters from
 * outside, through F_Entidade2.
 */
#include "entities/registry/U_Entidade2.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "entities/registry/TiposEntidadeSql.h"
#include "entities/registry/U_ConsultaPreCadastroEntidade.h"
#include "entities/registry/U_Entidade2_Detalhe.h"
#include "frame/UserPreferences.h"
#include "frame/search/C_PesquisaBase.h"
#include "frame/search/PesquisaSql.h"
#include "platform/core/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

// The list that is open, or null. It does not own the form: whoever creates the list sets it, and
// FormDestroy clears it.
TF_Entidade2* F_Entidade2 = nullptr;

namespace {

// Stands in the statement where the typed condition goes. defineSql and B_PesquisaClick must use
// this same text, or the condition finds no place.
const QString kContinuacaoWhere = QStringLiteral("/*CONTINUACAO DA CLAUSULA WHERE*/");

// Position is the key: entry i belongs to CaixasTipo()[i], PapeisDasCaixas()[i] and parameter
// tipo(i+1). A change of order in one has to be made in all of them.
const char* const kLegendas[9] = {"Assessor Pecuário", "Cliente", "Fornecedor", "Funcionário", "Pecuarista",
                                  "Agente",            "Transportadora", "Cooperado", "Terceiro"};

// The list takes entities holding one of the nine roles asked for and also those with no role at
// all, which appear whatever boxes are ticked. The outer parentheses keep that OR from swallowing
// the ativa test and the condition added later.
void defineSql(TQuery& q, TUpdateSQL& upd)
{
    q.SQL.Add(QStringLiteral("SELECT /*PRG#4370*/ e.id_entidade, e.codigo_entidade, e.id_setup_tipo_cadastro, e.nome, e.fantasia,"));
    q.SQL.Add(QStringLiteral("       e.endereco, e.bairro, e.cidade, e.cep, e.uf, e.e_mail, e.caixa_postal, e.fone, e.fax,"));
    q.SQL.Add(QStringLiteral("       e.tipo_entidade, e.cpf_cnpj, e.rg_inscricao, e.aprovacao, e.data_validade, e.observacao,"));
    q.SQL.Add(QStringLiteral("       e.data_nascimento, e.codigo_antigo, e.celular, e.complemento_endereco, e.simples_nacional,"));
    q.SQL.Add(QStringLiteral("       e.numero_rg,"));
    // MAX gives one value even if the entity has several employee rows without a dismissal date,
    // and null if it has none. entidadeTerceiroPeloCadastroVeiculo locates the driver by this
    // column.
    q.SQL.Add(QStringLiteral("       (SELECT MAX(f.codigo_funcionario) FROM zelva_rh.funcionario f"));
    q.SQL.Add(QStringLiteral("         WHERE f.id_entidade = e.id_entidade AND f.data_demissao IS NULL) codigo_funcionario,"));
    q.SQL.Add(QStringLiteral("       e.ativa"));
    q.SQL.Add(QStringLiteral("  FROM zelva_ven.entidade e"));
    q.SQL.Add(QStringLiteral(" WHERE (EXISTS (SELECT 1 FROM zelva_ven.relacionamento_entidade r"));
    q.SQL.Add(QStringLiteral("                 WHERE r.id_entidade = e.id_entidade"));
    // One parameter for each role, since a single bind cannot carry a list. A role that is not
    // wanted gets 0 in place of its id.
    q.SQL.Add(QStringLiteral("                   AND r.id_tipo_entidade IN (:tipo1, :tipo2, :tipo3, :tipo4, :tipo5, :tipo6,"));
    q.SQL.Add(QStringLiteral("                                              :tipo7, :tipo8, :tipo9))"));
    q.SQL.Add(QStringLiteral("        OR NOT EXISTS (SELECT 1 FROM zelva_ven.relacionamento_entidade r"));
    q.SQL.Add(QStringLiteral("                        WHERE r.id_entidade = e.id_entidade))"));
    q.SQL.Add(QStringLiteral("   AND e.ativa = :ativa"));
    q.SQL.Add(kContinuacaoWhere);
    q.SQL.Add(QString::fromLatin1(kClausulaOrderBy));
    // The list only reads; the detail writes.
    upd.InsertSQL.Add(QStringLiteral("/* a lista não grava */"));
    upd.ModifySQL.Add(QStringLiteral("/* a lista não grava */"));
    upd.DeleteSQL.Add(QStringLiteral("/* a lista não grava */"));
    q.CachedUpdates = true;
    q.UpdateObject = &upd;
}

// Builds a named check box for both the list and the role-filter dialog.
QCheckBox* caixa(QWidget* parent, const QString& name, const char* legenda, bool marcada)
{
    auto* c = new QCheckBox(QString::fromUtf8(legenda), parent);
    c->setObjectName(name);
    c->setChecked(marcada);
    return c;
}

QRadioButton* radio(QWidget* parent, const char* name, const QString& text)
{
    auto* r = new QRadioButton(text, parent);
    r->setObjectName(QString::fromLatin1(name));
    return r;
}

}  // namespace

// The role behind each box, in box order. The role-filter dialog uses it too, so its boxes must
// keep the same order. The array is built once and handed out by reference.
const std::array<TPapel, 9>& TF_Entidade2::PapeisDasCaixas()
{
    static const std::array<TPapel, 9> papeis = {TPapel::Assessor,      TPapel::Cliente,        TPapel::Fornecedor,
                                                  TPapel::Funcionario,   TPapel::Pecuarista,     TPapel::Representante,
                                                  TPapel::Transportadora, TPapel::Cooperado,     TPapel::Terceiro};
    return papeis;
}

// Builds queries, toolbar, filters, search bar and grid, and ends with FormCreate. dsEntidades
// takes the address of qryEntidades, which therefore has to be declared first.
TF_Entidade2::TF_Entidade2(QWidget* parent)
    : TF_EntryGrid2(parent), qryEntidades(QStringLiteral("Data_Base")), dsEntidades(&qryEntidades),
      Q_Tipo_Entidade(QStringLiteral("Data_Base")), Q_PermissaoUsuario(QStringLiteral("Data_Base")),
      qryExcluiEntidade(QStringLiteral("Data_Base")), ListaEntidades(new TDBGrid(this))
{
    setObjectName(QStringLiteral("F_Entidade2"));
    setWindowTitle(QStringLiteral("Entidade"));
    qryEntidades.Owner = this;
    defineSql(qryEntidades, updEntidades);
    Q_Tipo_Entidade.Owner = this;
    // Passed true here, where dispoeCaixas also reads the Situacao_ columns; the role-filter
    // dialog passes false and reads the ids alone.
    DefineConsultaTiposEntidade(Q_Tipo_Entidade, true);
    Q_PermissaoUsuario.Owner = this;
    Q_PermissaoUsuario.SQL.Add(QStringLiteral("SELECT * FROM ZELVA_RH.FUNCIONARIO WHERE USERNAME = USER"));
    qryExcluiEntidade.Owner = this;
    // Deletion has a statement of its own because the list's update statements hold nothing but
    // comments.
    qryExcluiEntidade.SQL.Add(QStringLiteral("DELETE /*PRG#4370*/ FROM ZELVA_VEN.ENTIDADE WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE"));

    Divisor_PreCadastro = criaDivisor(ToolBar1, "Divisor_PreCadastro");
    B_PreCadastro = criaBotao(ToolBar1, "B_PreCadastro", QStringLiteral("P&ré Cadastros"),
                              QStringLiteral("Consulta os Pré Cadastros Pendentes"), QSize(86, 26), B_Print);
    SpeedButton1 = criaBotao(ToolBar1, "SpeedButton1", QStringLiteral("Pes&quisa"), QString(), QSize(70, 26), B_Print);
    mostraBotao(SpeedButton1, false);
    ConnectHandler(B_PreCadastro, &QToolButton::clicked, this, [this] { B_PreCadastroClick(); });
    ConnectHandler(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });

    // The roles.
    GroupBox1 = new QGroupBox(QStringLiteral("Tipos de Entidade"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    // The starting state already follows the rule defineParametros keeps: "Todas" is ticked
    // exactly when no role box is.
    ckTodas = caixa(GroupBox1, QStringLiteral("ckTodas"), "Todas", true);
    CheckBox1 = caixa(GroupBox1, QStringLiteral("CheckBox1"), kLegendas[0], false);
    CheckBox2 = caixa(GroupBox1, QStringLiteral("CheckBox2"), kLegendas[1], false);
    CheckBox3 = caixa(GroupBox1, QStringLiteral("CheckBox3"), kLegendas[2], false);
    CheckBox4 = caixa(GroupBox1, QStringLiteral("CheckBox4"), kLegendas[3], false);
    CheckBox5 = caixa(GroupBox1, QStringLiteral("CheckBox5"), kLegendas[4], false);
    CheckBox6 = caixa(GroupBox1, QStringLiteral("CheckBox6"), kLegendas[5], false);
    CheckBox7 = caixa(GroupBox1, QStringLiteral("CheckBox7"), kLegendas[6], false);
    CheckBox8 = caixa(GroupBox1, QStringLiteral("CheckBox8"), kLegendas[7], false);
    cbxTerceiro = caixa(GroupBox1, QStringLiteral("cbxTerceiro"), kLegendas[8], false);
    auto* tipos = new QVBoxLayout(GroupBox1);
    tipos->addWidget(ckTodas);
    auto* caixas = new QHBoxLayout;
    for (QCheckBox* c : CaixasTipo()) {
        caixas->addWidget(c);
        // clicked fires for the user's clicks and not for setChecked, so code can reset all the
        // boxes without reloading the list once for each.
        ConnectHandler(c, &QCheckBox::clicked, this, [this] { CaixaTipoClick(); });
    }
    caixas->addStretch(1);
    tipos->addLayout(caixas);
    ConnectHandler(ckTodas, &QCheckBox::clicked, this, [this] { ckTodasClick(); });

    cxRGAtivas = new QGroupBox(this);
    cxRGAtivas->setObjectName(QStringLiteral("cxRGAtivas"));
    rbAtivas = radio(cxRGAtivas, "rbAtivas", QStringLiteral("Ativas"));
    rbInativas = radio(cxRGAtivas, "rbInativas", QStringLiteral("Inativas"));
    rbAtivas->setChecked(true);
    auto* ativas = new QVBoxLayout(cxRGAtivas);
    ativas->addWidget(rbAtivas);
    ativas->addWidget(rbInativas);
    // Atualiza_Grid leaves the SQL text alone, so a typed search stays in force when switching
    // between active and inactive.
    for (QRadioButton* r : {rbAtivas, rbInativas})
        ConnectHandler(r, &QRadioButton::clicked, this, [this] { Atualiza_Grid(); });

    // The search.
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems(CaptionsPesquisaEntidade());
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->addItems(OperadoresPesquisaEntidade());
    Word_Search = new QLineEdit(this);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    auto* menuPesquisa = new QMenu(Word_Search);
    menuPesquisa->setObjectName(QStringLiteral("PopupMenu2"));
    QAction* pesquisar = criaItemMenu(menuPesquisa, nullptr, "Pesquisar1", QStringLiteral("&Pesquisar"), atalhosEnter());
    // The action is added to the edit as well as to its menu, so that its Enter shortcuts answer
    // while the user types and not just with the menu open.
    Word_Search->addAction(pesquisar);
    definePopupMenu(Word_Search, menuPesquisa);
    ConnectHandler(pesquisar, &QAction::triggered, this, [this] { B_PesquisaClick(); });
    RadioMaiuscula = radio(this, "RadioMaiuscula", QStringLiteral("&Maiúsculas"));
    RadioMinuscula = radio(this, "RadioMinuscula", QStringLiteral("Minúsc&ulas"));
    RadioIdentico = radio(this, "RadioIdentico", QStringLiteral("I&dêntico"));
    RadioMaiuscula->setChecked(true);
    // The form's own radio buttons would otherwise be exclusive with the
    // active choice's too, which sit in a box inside the form.
    auto* caixaPesquisa = new QButtonGroup(this);
    for (QRadioButton* r : {RadioMaiuscula, RadioMinuscula, RadioIdentico})
        caixaPesquisa->addButton(r);
    B_Pesquisa = new QToolButton(this);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    B_Pesquisa->setText(QStringLiteral("&Pesquisar"));
    ConnectHandler(B_Pesquisa, &QToolButton::clicked, this, [this] { B_PesquisaClick(); });

    ListaEntidades->setObjectName(QStringLiteral("ListaEntidades"));
    ListaEntidades->SetDataSource(&dsEntidades);
    ListaEntidades->SetReadOnly(true);
    ListaEntidades->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListaEntidades->AddColumn(QStringLiteral("CODIGO_ENTIDADE"), QStringLiteral("Entidade"), 70);
    ListaEntidades->AddColumn(QStringLiteral("NOME"), QStringLiteral("Razão Social"), 300);
    ListaEntidades->AddColumn(QStringLiteral("FANTASIA"), QStringLiteral("Nome Fantasia"), 170);
    ListaEntidades->AddColumn(QStringLiteral("CPF_CNPJ"), QStringLiteral("CPF / CNPJ"), 140);
    ListaEntidades->AddColumn(QStringLiteral("RG_INSCRICAO"), QStringLiteral("Inscrição Estadual"), 130);
    ListaEntidades->OnHeaderClick = [this](TGridViewColumn& c) { ListaEntidadesTitleClick(c); };
    // Goes through the button, so a double click does nothing while editing is disabled.
    ListaEntidades->OnDblClick = [this] { B_Altera->click(); };
    auto* preCadastro = new QAction(QStringLiteral("P&ré Cadastros"), ListaEntidades);
    preCadastro->setObjectName(QStringLiteral("PreCadastros1"));
    PopupMenu1->addAction(preCadastro);
    ConnectHandler(preCadastro, &QAction::triggered, this, [this] { B_PreCadastroClick(); });

    auto* filtros = new QHBoxLayout;
    filtros->addWidget(GroupBox1, 1);
    filtros->addWidget(cxRGAtivas);
    auto* pesquisa = new QHBoxLayout;
    pesquisa->addWidget(new QLabel(QStringLiteral("Campo"), this));
    pesquisa->addWidget(ComboBox1);
    pesquisa->addWidget(ComboBox2);
    pesquisa->addWidget(Word_Search, 1);
    pesquisa->addWidget(RadioMaiuscula);
    pesquisa->addWidget(RadioMinuscula);
    pesquisa->addWidget(RadioIdentico);
    pesquisa->addWidget(B_Pesquisa);
    // The base form must have installed a QVBoxLayout; the cast does not check it.
    auto* principal = static_cast<QVBoxLayout*>(layout());
    principal->addLayout(filtros);
    principal->addLayout(pesquisa);
    principal->addWidget(ListaEntidades, 1);
    B_Print->setEnabled(true);
    setDesignSize(QSize(960, 540));
    // Last on purpose: FormCreate sets both combos and copies the finished SQL. Called from a
    // constructor, it runs this class's version, not one of a derived class.
    FormCreate();
}

// Runs while the members and child widgets still exist, which FormDestroy needs to save the state
// of GroupBox1.
TF_Entidade2::~TF_Entidade2() { FormDestroy(); }

// The one place that fixes the order of the boxes; "Todas" is left out because it is not a role.
std::array<QCheckBox*, 9> TF_Entidade2::CaixasTipo() const
{
    return {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7, CheckBox8, cbxTerceiro};
}

// Gives 0 for active and 1 for inactive, the reverse of the column ativa; defineParametros turns
// it around.
int TF_Entidade2::IndiceAtivas() const { return rbInativas->isChecked() ? 1 : 0; }

void TF_Entidade2::FormCreate()
{
    TF_EntryGrid2::FormCreate();
    // Gives the base form this query to work with as its main table.
    MainTable = &qryEntidades;
    // Created without a parent, so Qt does not delete it along with the list; FormDestroy has to.
    F_Pesquisa_Entidade2 = new TF_Pesquisa_Entidade2(nullptr);
    ComboBox1->setCurrentIndex(1);
    ComboBox2->setCurrentIndex(0);
    // Copied before a search or a header click can touch the text. B_PesquisaClick starts from
    // this copy.
    m_sqlInicial = qryEntidades.SQL.Text();
}

void TF_Entidade2::FormDestroy()
{
    try {
        // Must come before the widgets go away, as it reads the boxes inside GroupBox1.
        GravaPreferenciaUsuario(objectName(), GroupBox1);
    } catch (const Exception&) {
        // The choice is a convenience; closing the list never fails for it.
    }
    TF_EntryGrid2::FormDestroy();
    // Another list may have become the current one meanwhile; its pointer must not be wiped by
    // this one closing.
    if (F_Entidade2 == this)
        F_Entidade2 = nullptr;
    delete F_Pesquisa_Entidade2;
    F_Pesquisa_Entidade2 = nullptr;
}

// Opens the list in steps: permission, enabled roles, boxes reset, first load, then the saved
// choice and a second load.
void TF_Entidade2::FormShow()
{
    // The base form opens the list: its parameters must be there.
    defineParametros();
    TF_EntryGrid2::FormShow();
    // What the base form opened is discarded: on a first show Q_Tipo_Entidade is not open yet, so
    // the nine role parameters were all 0.
    qryEntidades.Close();
    Q_PermissaoUsuario.Close();
    Q_PermissaoUsuario.Open();
    // Same test as in the pre-registration form: an employee row must exist and hold exactly 1.
    // Button and divider then appear or vanish together.
    const bool preCadastro = !Q_PermissaoUsuario.IsEmpty()
                             && Q_PermissaoUsuario.FieldByName(QStringLiteral("PERMITE_EFETIVAR_PRE_CAD_ENTID")).AsInteger() == 1;
    B_PreCadastro->setEnabled(preCadastro);
    mostraBotao(B_PreCadastro, preCadastro);
    Divisor_PreCadastro->setVisible(preCadastro);
    // Opened before the next steps because dispoeCaixas reads which roles are enabled and
    // defineParametros reads their ids.
    Q_Tipo_Entidade.Close();
    Q_Tipo_Entidade.Open();
    dispoeCaixas();
    {
        const QSignalBlocker bloqueio(ckTodas);
        // A second show would otherwise begin with the ticks of the previous one, and roles not in
        // the saved choice could stay ticked.
        for (QCheckBox* c : CaixasTipo())
            c->setChecked(false);
        ckTodas->setChecked(true);
    }
    // Loaded before the saved choice is tried, so the list is already filled if reading that
    // choice fails.
    Atualiza_Grid();
    try {
        CarregaPreferenciaUsuario(objectName(), GroupBox1);
        // Loads again with the restored boxes; defineParametros also corrects "Todas" to match
        // them.
        Atualiza_Grid();
    } catch (const Exception&) {
        // A choice that cannot be read back leaves the boxes as reset.
    }
}

// Shows the boxes of the roles enabled in the setup and hides the others. Without a setup row all
// nine are shown.
void TF_Entidade2::dispoeCaixas()
{
    const std::array<QCheckBox*, 9> caixas = CaixasTipo();
    // posicao tells how many places are taken, not which boxes: with seven roles enabled, entries
    // 0 to 6 are true and 7 and 8 false, whichever two are hidden.
    posicao.fill(false);
    int slot = 0;
    for (std::size_t i = 0; i < caixas.size(); ++i) {
        const QString coluna = QStringLiteral("Situacao_") + QString::fromLatin1(InfoPapel(PapeisDasCaixas()[i]).coluna);
        const bool ativado = Q_Tipo_Entidade.IsEmpty() || Q_Tipo_Entidade.FieldByName(coluna).AsInteger() != 0;
        caixas[i]->setVisible(ativado);
        // A hidden box must also be unticked, since defineParametros looks at the tick and not at
        // the visibility, and the user could not clear it.
        if (!ativado)
            caixas[i]->setChecked(false);
        else
            posicao[std::size_t(slot++)] = true;
    }
}

// Turns boxes and radio buttons into the ten parameters tipo1 to tipo9 and ativa. It also settles
// "Todas", and it neither opens nor closes the list, which is the caller's task.
void TF_Entidade2::defineParametros()
{
    const std::array<QCheckBox*, 9> caixas = CaixasTipo();
    bool algum = false;
    for (QCheckBox* c : caixas)
        algum = algum || c->isChecked();
    {
        const QSignalBlocker bloqueio(ckTodas);
        // "Todas" is derived from the others: ticking one role unticks it, and unticking the last
        // role ticks it again.
        ckTodas->setChecked(!algum);
    }
    for (std::size_t i = 0; i < caixas.size(); ++i) {
        // Before the setup query is open, or when it returns no row, there are no ids to read and
        // each role counts as 0.
        const double id = Q_Tipo_Entidade.Active() && !Q_Tipo_Entidade.IsEmpty()
                              ? Q_Tipo_Entidade.FieldByName(QString::fromLatin1(InfoPapel(PapeisDasCaixas()[i]).coluna)).AsFloat()
                              : 0;
        // With Cliente and Terceiro ticked, tipo2 and tipo9 get their ids and the other seven get
        // 0. With "Todas", all nine get their ids, hidden roles included.
        qryEntidades.ParamByName(QStringLiteral("tipo%1").arg(i + 1)).SetAsFloat(ckTodas->isChecked() || caixas[i]->isChecked() ? id : 0);
    }
    // Index 0, "Ativas", asks for ativa = 1; index 1 asks for 0.
    qryEntidades.ParamByName(QStringLiteral("ativa")).SetAsFloat(IndiceAtivas() == 0 ? 1 : 0);
}

// Reloads with the current filters. It does not touch the SQL text, so the last search condition
// and order remain.
void TF_Entidade2::Atualiza_Grid()
{
    qryEntidades.Close();
    defineParametros();
    qryEntidades.Open();
}

void TF_Entidade2::CaixaTipoClick() { Atualiza_Grid(); }

// "Todas" stands for every role: ticking it clears the role boxes, and it
// cannot be unticked while no role box is.
void TF_Entidade2::ckTodasClick()
{
    if (ckTodas->isChecked())
        for (QCheckBox* c : CaixasTipo())
            c->setChecked(false);
    Atualiza_Grid();
}

// Starts a new search from the clean statement. This also drops the order chosen by a header
// click, and an empty word brings back the full list for the ticked roles.
void TF_Entidade2::B_PesquisaClick()
{
    const Ampulheta ampulheta;
    qryEntidades.SQL.SetText(m_sqlInicial);
    qryEntidades.Close();
    defineParametros();
    // The word is not trimmed, so a single blank counts as something to search for.
    if (!Word_Search->text().isEmpty()) {
        // The three radio buttons are exclusive and one is ticked from the start, so "neither of
        // the first two" means Idêntico.
        const TCaixaPesquisa caixa = RadioMaiuscula->isChecked()   ? TCaixaPesquisa::Maiusculas
                                     : RadioMinuscula->isChecked() ? TCaixaPesquisa::Minusculas
                                                                   : TCaixaPesquisa::Identico;
        const TCondicaoEntidade condicao =
            CondicaoEntidade(ComboBox1->currentIndex(), ComboBox2->currentIndex(), Word_Search->text(), caixa);
        AplicaCondicao(qryEntidades.SQL, condicao.Linha, kContinuacaoWhere);
        // Bound after AplicaCondicao, because the parameter enters the statement with the
        // condition's line. The typed text travels as a value and not as part of the SQL.
        qryEntidades.ParamByName(QString::fromLatin1(kPalavraPesquisa)).SetAsString(condicao.Valor);
    }
    qryEntidades.Open();
}

// Orders by the clicked column on top of the current statement, so the search condition stays.
// defineParametros is not called: the parameter values bound earlier have to outlive the change of
// text.
void TF_Entidade2::ListaEntidadesTitleClick(TGridViewColumn& Column)
{
    const Ampulheta ampulheta;
    OrdenaPorMarcador(qryEntidades.SQL, Column.BoundFieldName());
    qryEntidades.Close();
    qryEntidades.Open();
}

void TF_Entidade2::B_NovoClick()
{
    auto detalhe = std::make_unique<TF_Entidade2_Detalhe>(this);
    F_Entidade2_Detalhe = detalhe.get();
    // Id 0 with true asks for a new record, and situacao "N" goes with it; editing uses the real
    // id, false and "A".
    detalhe->PreparaDetalhe(0, true);
    detalhe->situacao = QStringLiteral("N");
    ShowModal(*detalhe);
}

void TF_Entidade2::B_AlteraClick()
{
    TF_EntryGrid2::B_AlteraClick();
    // With a closed or empty list there is no ID_ENTIDADE to open.
    if (!qryEntidades.Active() || qryEntidades.IsEmpty())
        return;
    const int linha = qryEntidades.RecNo();
    // Puts the list back on the row the user left, by way of a destructor, so it also happens if
    // the detail throws. The range test covers a list that has shrunk: from row 40 with 25 rows
    // now, the position is left as it is. The detail is declared later and thus destroyed before
    // the row is restored.
    const struct Volta {
        TQuery& lista;
        int linha;
        ~Volta()
        {
            if (lista.Active() && linha > 0 && linha <= lista.RecordCount())
                lista.SetRecNo(linha);
        }
    } volta{qryEntidades, linha};
    auto detalhe = std::make_unique<TF_Entidade2_Detalhe>(this);
    F_Entidade2_Detalhe = detalhe.get();
    detalhe->PreparaDetalhe(qryEntidades.FieldByName(QStringLiteral("ID_ENTIDADE")).AsInteger(), false);
    detalhe->situacao = QStringLiteral("A");
    ShowModal(*detalhe);
}

void TF_Entidade2::B_ExcluiClick()
{
    TF_EntryGrid2::B_ExcluiClick();
    if (!qryEntidades.Active() || qryEntidades.IsEmpty())
        return;
    // Read before the deletion, as both the question and the error message show it.
    const QString nome = qryEntidades.FieldByName(QStringLiteral("NOME")).AsString();
    // Anything but Yes leaves the row alone.
    if (MessageBox(QStringLiteral("Deseja excluir a entidade \"%1\" (código %2)?")
                       .arg(nome, qryEntidades.FieldByName(QStringLiteral("ID_ENTIDADE")).AsString()),
                   QStringLiteral("Mensagem"), MB_YESNO | MB_ICONQUESTION)
        != mrYes)
        return;
    try {
        qryExcluiEntidade.ParamByName(QStringLiteral("OLD_ID_ENTIDADE"))
            .SetAsInteger(qryEntidades.FieldByName(QStringLiteral("ID_ENTIDADE")).AsInteger());
        // Runs straight against the database, not through the list's cached updates, so the list
        // must be reopened to show the result.
        qryExcluiEntidade.ExecSQL();
    } catch (const EDatabaseError& erro) {
        // The database refuses an entity other rows refer to; the engine
        // names it with the Oracle code of a child record found.
        const bool referida = erro.Message().contains(QStringLiteral("Master has detail records"))
                              || erro.ServerMessage().contains(QStringLiteral("ORA-02292"));
        MessageBox(referida ? QStringLiteral("A entidade \"%1\" não pode ser excluída porque está relacionada a outras "
                                             "informações no sistema.")
                                  .arg(nome)
                            : erro.Message(),
                   QStringLiteral("Mensagem"), MB_OK | MB_ICONERROR);
        // Nothing was deleted, so the list is not reloaded and stays on the same row.
        return;
    }
    // The filters have not changed, so the values already bound serve and defineParametros is not
    // needed.
    qryEntidades.Close();
    qryEntidades.Open();
}

void TF_Entidade2::B_PrintClick()
{
    // Set before the base method runs, so that the base has the grid to work on.
    Grid = ListaEntidades;
    TF_EntryGrid2::B_PrintClick();
}

void TF_Entidade2::B_PreCadastroClick()
{
    // Lives just as long as the modal call; the queue is closed and destroyed on return.
    TF_ConsultaPreCadastroEntidade fila(this);
    (void)ShowModal(fila);
}

// Uses Show, not ShowModal as elsewhere here: the dialog acts on the list from its OK button while
// the list is still in use.
void TF_Entidade2::SpeedButton1Click() { Show(*F_Pesquisa_Entidade2); }

// Lets the vehicle form create or edit a driver as a Terceiro entity. The answer comes back in
// codigoFuncionarioVeiculo and is written to CODIGO_FUNCIONARIO of the caller's table. "INSERT"
// creates; any other operation edits the driver the table points to.
void TF_Entidade2::entidadeTerceiroPeloCadastroVeiculo(const QString& operacao, TQuery& table)
{
    auto detalhe = std::make_unique<TF_Entidade2_Detalhe>(this);
    F_Entidade2_Detalhe = detalhe.get();
    // Both ways to start another record are closed, since the caller waits for one person.
    detalhe->B_Novo->setEnabled(false);
    detalhe->Novo1->setEnabled(false);
    detalhe->ativandoDaTelaVeiculos = true;
    // Zero means "no driver": if the detail leaves it so, the caller's field is cleared at the
    // end.
    detalhe->codigoFuncionarioVeiculo = 0;
    TQuery& setup = detalhe->Q_Parametro_Setup;
    setup.Close();
    // Sends the role code for Terceiro and 0 for each other role, so the setup query is asked
    // about that role alone.
    for (const TPapelInfo& p : Papeis())
        setup.ParamByName(QStringLiteral("CODIGO_TIPO_") + QString::fromLatin1(p.coluna).toUpper())
            .SetAsInteger(p.papel == TPapel::Terceiro ? p.codigo : 0);
    setup.Open();
    // Ticks Terceiro and locks the other roles. Both branches call it after PreparaDetalhe, so
    // that it has the last word on the radio buttons.
    const auto soTerceiro = [&detalhe] {
        for (const TPapelInfo& p : Papeis())
            if (p.papel != TPapel::Terceiro)
                detalhe->RadioPapel(p.papel)->setEnabled(false);
        detalhe->rbTerceiro->setEnabled(true);
        detalhe->rbTerceiro->setChecked(true);
    };
    if (operacao == u"INSERT") {
        detalhe->PreparaDetalhe(0, true);
        detalhe->situacao = QStringLiteral("N");
        soTerceiro();
        ShowModal(*detalhe);
    } else {
        const int linha = qryEntidades.RecNo();
        const auto volta = [this, linha] {
            if (qryEntidades.Active() && linha > 0 && linha <= qryEntidades.RecordCount())
                qryEntidades.SetRecNo(linha);
        };
        // The driver can be located just among the rows the list holds, so his role has to be
        // asked for. The box stays ticked afterwards, and the other filters still apply.
        cbxTerceiro->setChecked(true);
        Q_Tipo_Entidade.Close();
        Q_Tipo_Entidade.Open();
        Atualiza_Grid();
        // Compares with the subquery column of defineSql, so an employee who has been dismissed is
        // not found.
        if (!qryEntidades.Locate(QStringLiteral("CODIGO_FUNCIONARIO"),
                                 {table.FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).Value()})) {
            MessageDlg(QStringLiteral("Motorista não Encontrado no Cadastro de Entidades!"), mtWarning, {mbOK});
            volta();
            // Leaves before the write-back below, so the vehicle keeps the driver code it had.
            return;
        }
        detalhe->PreparaDetalhe(qryEntidades.FieldByName(QStringLiteral("ID_ENTIDADE")).AsInteger(), false);
        detalhe->situacao = QStringLiteral("A");
        // Filled in beforehand so that closing the detail without a change gives the same code
        // back instead of clearing it.
        detalhe->codigoFuncionarioVeiculo = qryEntidades.FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).AsFloat();
        soTerceiro();
        ShowModal(*detalhe);
        volta();
    }
    // Read after the dialog has closed but while detalhe still owns the form.
    const double codigo = detalhe->codigoFuncionarioVeiculo;
    // A table already inserting or editing is left in that state. There is no Post here: saving
    // the vehicle remains with the caller.
    if (table.State() == dsBrowse)
        table.Edit();
    if (codigo != 0)
        table.FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).SetAsFloat(codigo);
    else
        table.FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).Clear();
}

// the role-filter dialog

TF_Pesquisa_Entidade2::TF_Pesquisa_Entidade2(QWidget* parent)
    : TFilter(parent), GroupBox1(new QGroupBox(QStringLiteral("Selecionar Entidades do Tipo:"), this)),
      Q_Tipo_Entidade(QStringLiteral("Data_Base"))
{
    setObjectName(QStringLiteral("F_Pesquisa_Entidade2"));
    setWindowTitle(QStringLiteral("Pesquisa Entidade"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    static const char* const legendas[9] = {"Assessor Pecuário", "Cliente",        "Fornecedor", "Funcionário", "Pecuarista",
                                            "Representante",     "Transportadora", "Cooperado",  "Terceiro"};
    auto* grade = new QVBoxLayout(GroupBox1);
    // Boxes follow the order of PapeisDasCaixas, though the sixth reads "Representante" here and
    // "Agente" in the list. All start ticked, which asks for the nine roles.
    for (std::size_t i = 0; i < Caixas.size(); ++i) {
        Caixas[i] = caixa(GroupBox1, QStringLiteral("CheckBox%1").arg(i + 1), legendas[i], true);
        grade->addWidget(Caixas[i]);
    }
    layout()->addWidget(GroupBox1);
    mostraBotao(B_Cancela, false);
    B_Cancela->setEnabled(false);
    Q_Tipo_Entidade.Owner = this;
    DefineConsultaTiposEntidade(Q_Tipo_Entidade, false);
    setDesignSize(QSize(300, 330));
}

// Applies the ticked roles directly to the list's parameters and reopens it. The list's own boxes
// do not change, so its next Atualiza_Grid replaces this choice with theirs.
void TF_Pesquisa_Entidade2::B_OKClick()
{
    // The dialog is also registered as a screen of its own, where there may be no list to filter.
    if (!F_Entidade2)
        return;
    TQuery& lista = F_Entidade2->qryEntidades;
    lista.Close();
    Q_Tipo_Entidade.Close();
    Q_Tipo_Entidade.Open();
    for (std::size_t i = 0; i < Caixas.size(); ++i) {
        const double id = Q_Tipo_Entidade.IsEmpty()
                              ? 0
                              : Q_Tipo_Entidade.FieldByName(QString::fromLatin1(InfoPapel(TF_Entidade2::PapeisDasCaixas()[i]).coluna))
                                    .AsFloat();
        // Unlike in the list, no tick at all does not mean "all": the nine parameters become 0,
        // and what is left is the entities without a role.
        lista.ParamByName(QStringLiteral("tipo%1").arg(i + 1)).SetAsFloat(Caixas[i]->isChecked() ? id : 0);
    }
    lista.Open();
}

}  // namespace zelva

ZELVA_SCREEN(TF_Entidade2, {.caption = "Entidade", .openedBy = "o menu do cadastro de entidades", .menu = {"Cadastros", "&Entidades...", 10}}, [] {
    auto lista = std::make_unique<zelva::TF_Entidade2>();
    // Set before FormShow so that the filter dialog can reach the list from the start. The caller
    // receives ownership, and FormDestroy resets the pointer.
    zelva::F_Entidade2 = lista.get();
    lista->FormShow();
    return lista;
})

ZELVA_SCREEN(TF_Pesquisa_Entidade2,
             {.caption = "Pesquisa Entidade", .openedBy = "o botão \"Pes&quisa\" da lista de entidades"},
             [] { return std::make_unique<zelva::TF_Pesquisa_Entidade2>(); })
