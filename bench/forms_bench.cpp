// The bank and payable title editors built from their declarations beside
// the same widgets, queries and companion forms created directly (the
// floor), and each editor opened on a demo record beside the floor of its
// queries run through the dataset layer alone. Prints the ratios.
#include <benchmark/benchmark.h>

#include <map>

#include <QAction>
#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QFrame>
#include <QListWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>

#include "banking/U_Banco.h"
#include "banking/U_Banco_Detalhe.h"
#include "banking/U_Banco_Detalhe_Extrato_Bancario.h"
#include "banking/U_TipoCodBar.h"
#include "entities/roles/ComponentesFuncionario.h"
#include "entities/roles/U_Entidade2_Terceiro.h"
#include "frame/forms/C_DetailGrid2.h"
#include "payables/TituloPagarCompanheiros.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "platform/database/Database.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/forms/FormBuilder.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Grid.h"

#include "DemoDatabase.h"
#include "RatioReporter.h"
#include "StatementRecorder.h"

using namespace zelva;

namespace {

// The CODIGO_BANCO value that BenchBanco locates in the bank list. The bank benchmarks open and
// replay the editor on that row, so both sides of their ratio read the same record.
constexpr int kBradesco = 237;

// The demo database and its bank list on Bradesco, with an editor built
// once, whose queries' texts the floors take.
struct BenchBanco {
    // Members are destroyed in reverse order, and this order relies on it: the list goes first,
    // then the database that was handed the recorder, then the recorder, which refers to the
    // connection, then the connection, and last the temporary directory given to BaseDemo.
    QTemporaryDir dir;
    std::unique_ptr<embedded::EmbeddedConnection> connection;
    std::unique_ptr<bench::StatementRecorder> recorder;
    TDatabase database{QStringLiteral("Data_Base")};
    std::unique_ptr<TF_Banco> lista;

    BenchBanco()
    {
        connection = bench::BaseDemo(dir);
        // The recorder stands between the database and the real connection. The database gets the
        // recorder as its handle, so statementsOfShow can note what a show runs without any change
        // to the editor.
        recorder = std::make_unique<bench::StatementRecorder>(*connection);
        database.SetHandle(recorder.get());
        // The list is made after the database has its handle, because screens find their database
        // by name. Its query must be open before Locate can search its rows.
        lista = std::make_unique<TF_Banco>();
        lista->Q_Banco.Open();
        lista->Q_Banco.Locate(QStringLiteral("CODIGO_BANCO"), {kBradesco});
    }
    // The editor that the list made for itself. The show benchmark, the recording for its floor
    // and the hand-built copy all use this one instance, so what one of them sets on it, such as
    // MainTable, is still there for the next.
    TF_Banco_Detalhe& editor() { return *lista->F_Banco_Detalhe; }
};

// Built on first use, let go in main while the application still stands.
std::unique_ptr<BenchBanco> g_bench;
// The reference holds until titulos() or gravacao() is called, since both reset this fixture
// before they build their own. Take it afresh at the top of a benchmark and don't keep it across
// those calls.
BenchBanco& bancos()
{
    if (!g_bench)
        g_bench = std::make_unique<BenchBanco>();
    return *g_bench;
}

// An empty click handler. The hand-built buttons still connect a signal, so the floor pays for the
// connections while a click does nothing.
void nada() {}

QToolButton* botao(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(caption);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ConnectHandler(b, &QToolButton::clicked, b, nada);
    return b;
}

// Component and field names are plain ASCII, so fromLatin1 is enough for them. Captions held as
// char arrays carry accents and go through fromUtf8 instead. Mixing the two up would garble the
// text on screen.
TDBEdit* edit(QWidget* parent, const char* name, TDataSource* source, const char* field)
{
    auto* e = new TDBEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->SetDataSource(source);
    e->SetDataField(QString::fromLatin1(field));
    return e;
}

// Gives the grid a context menu that mirrors its buttons. An action takes the button's caption
// without the mnemonic mark, so "&Copia" reads "Copia", and clicks the button when triggered. Work
// bound to the button therefore runs the same way from mouse, menu or key.
void menu(QWidget* grid, const std::vector<std::pair<QToolButton*, QKeySequence>>& botoes)
{
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (const auto& [b, atalho] : botoes) {
        auto* item = new QAction(b->text().remove(u'&'), grid);
        item->setShortcut(atalho);
        // The key answers only while the grid itself has the focus. Two tabs of the editor both
        // give Insert, Alt+Return and Ctrl+Delete to their grids, and a window-wide context could
        // leave one key with two owners.
        item->setShortcutContext(Qt::WidgetShortcut);
        // The init-capture copies the pointer: a structured binding can't be captured directly
        // before C++20, and a reference would dangle, because the caller's vector of pairs is gone
        // by the time the action is triggered.
        QObject::connect(item, &QAction::triggered, grid, [alvo = b] {
            if (alvo->isEnabled())
                alvo->click();
        });
        grid->addAction(item);
    }
}

// Fills a query and its update object with the model's texts, so the floor runs the same SQL
// without reading the declaration. The model query must have an UpdateObject, which is
// dereferenced without a test. The new query keeps the address of u, so u must not move
// afterwards.
void copia(TQuery& q, TUpdateSQL& u, const TQuery& modelo)
{
    q.SQL.SetText(modelo.SQL.Text());
    q.CachedUpdates = true;
    u.InsertSQL.SetText(modelo.UpdateObject->InsertSQL.Text());
    u.ModifySQL.SetText(modelo.UpdateObject->ModifySQL.Text());
    u.DeleteSQL.SetText(modelo.UpdateObject->DeleteSQL.Text());
    q.UpdateObject = &u;
    // Empty handlers stand in for the editor's own, so that the assignments are made but no rule
    // runs.
    q.AfterInsert = [](TQuery&) {};
    q.BeforePost = [](TQuery&) {};
}

// The floor of the build: the editor's widgets, queries and companion forms
// written out by hand, as the editor was before its declaration, on the same base
// form and the same list.
class EditorAMao : public TF_DetailGrid2 {
public:
    // The data sources take the addresses of the queries. This works because members are built in
    // declaration order, where a query comes ahead of its source. The model gives the SQL texts
    // and is what the companion forms are built on; the list gives the bank record.
    EditorAMao(TF_Banco& lista, TF_Banco_Detalhe& modelo)
        : DS_TipoCodBar(&Q_TipoCodBar), DS_HistConcBanco(&Q_HistConcBanco), DS_ProdutoFinanceiro(&Q_ProdutoFinanceiro)
    {
        setObjectName(QStringLiteral("F_Banco_Detalhe"));
        setWindowTitle(QStringLiteral("Detalhes do Banco"));
        copia(Q_TipoCodBar, Upd_TipoCodBar, modelo.Q_TipoCodBar);
        copia(Q_HistConcBanco, Upd_HistConcBanco, modelo.Q_HistConcBanco);
        copia(Q_ProdutoFinanceiro, Upd_BancoProdutoFinanceiro, modelo.Q_ProdutoFinanceiro);
        // The header and the payment and cheque tabs bind to the list's own source, so they show
        // and edit the record the list stands on. The three detail tabs use this form's own
        // queries instead.
        TDataSource* banco = &lista.DS_Banco;
        auto* DBEdit1 = edit(this, "DBEdit1", banco, "CODIGO_BANCO");
        DBEdit1->OnExit = [](QObject*) {};
        auto* DBCheckBox1 = new TDBCheckBox(this);
        DBCheckBox1->setObjectName(QStringLiteral("DBCheckBox1"));
        DBCheckBox1->setText(QStringLiteral("Banco Correspondente"));
        DBCheckBox1->ValueChecked = QStringLiteral("1");
        DBCheckBox1->ValueUnchecked = QStringLiteral("0");
        DBCheckBox1->SetDataSource(banco);
        DBCheckBox1->SetDataField(QStringLiteral("BANCO_CORRESPONDENTE"));
        auto* cabecalho = new QFormLayout;
        cabecalho->setContentsMargins(8, 8, 8, 0);
        auto* linha = new QHBoxLayout;
        DBEdit1->setFixedWidth(80);
        linha->addWidget(DBEdit1);
        linha->addStretch();
        linha->addWidget(DBCheckBox1);
        cabecalho->addRow(new QLabel(QStringLiteral("Banco"), this), linha);
        cabecalho->addRow(new QLabel(QStringLiteral("Nome"), this), edit(this, "DBEdit2", banco, "NOME"));
        cabecalho->addRow(new QLabel(QStringLiteral("Página Web"), this), edit(this, "DBEdit3", banco, "HOME_PAGE"));
        // The base form's layout is taken to be a QVBoxLayout, and static_cast does not check it.
        // Should the base change its layout class, this line has to change too. The header goes in
        // ahead of the tab widget, which puts it on top.
        static_cast<QVBoxLayout*>(layout())->addLayout(cabecalho);

        auto* abas = new QTabWidget(this);
        abas->setObjectName(QStringLiteral("PageControl1"));
        abas->addTab(pagamento(abas, banco), QStringLiteral("Pagamento Eletrônico"));
        abas->addTab(cheque(abas, banco), QStringLiteral("Cheque"));
        auto* tipos = lista1(abas, "TabTiposCodigoBarra", &DS_TipoCodBar, {{"ID_TIPO_CODBAR", "Código", 70}, {"DESCRICAO", "Descrição", 400}},
                             {"bt_AdicionaTpCodBar", "bt_ModificaTpCodBar", "bt_ExcluirTpCodBar", "b_copiaTpCodBar"});
        abas->addTab(tipos, QStringLiteral("Tipos de Códigos de Barra"));
        auto* extrato = lista1(abas, "TabExtratoBancario", &DS_HistConcBanco,
                               {{"HISTORICO_CORRESPONDENTE", "Descrição Extrato", 180},
                                {"CODIGO_HISTORICO_BANCARIO", "Histórico Crédito", 90},
                                {"DESC_HIST_CRE", "Descrição", 140},
                                {"CODIGO_HISTORICO_BANCARIO_DEB", "Histórico Débito", 90},
                                {"DESC_HIST_DEB", "Descrição", 140},
                                {"FORMA_BUSCA_HIST_BANCARIO", "Forma Busca", 70},
                                {"ATUALIZA_EXTRATO", "Atualiza Extrato", 70}},
                               {"b_adiciona", "b_modifica", "b_exclui"});
        abas->addTab(extrato, QStringLiteral("Extrato Bancário"));
        abas->addTab(produtos(abas), QStringLiteral("Produtos Financeiros"));
        // The tabs are added in display order, but the fourth one, the bank statement's, is
        // brought to the front.
        abas->setCurrentWidget(extrato);
        layout()->addWidget(abas);
        setDesignSize(QSize(720, 520));
        FirstTabField = DBEdit1;
        // The class name in the call picks the base form's own step. It runs once the controls,
        // the design size and the first field are in place.
        TF_DetailGrid2::FormCreate();
        // The companions are built on the model and not on this form: their constructors take the
        // editor type, and this class shares only the base form with it.
        new TF_TipoCodBar(modelo, this);
        new TF_Banco_Detalhe_Extrato_Bancario(modelo, this);
    }

private:
    QWidget* pagamento(QTabWidget* abas, TDataSource* banco)
    {
        auto* tab = new QWidget(abas);
        tab->setObjectName(QStringLiteral("TabPagamentoEletronico"));
        auto* campos = new QFormLayout;
        const struct {
            const char* name;
            const char* field;
            const char* caption;
            TEditCharCase letras;
            // Zero means no limit, and then setMaxLength is not called. Passing the zero on would
            // make an edit that accepts no characters. With 8, as for the ISPB code, typing stops
            // after eight characters.
            int tamanho;
        } edits[] = {{"DBEdit9", "REMESSA_PAGAMENTO_ELETRONICO", "Gera Remessa", ecLowerCase, 0},
                     {"DBEdit10", "RETORNO_PAGAMENTO_ELETRONICO", "Processa Retorno", ecLowerCase, 0},
                     {"edtCodigoISPB", "CODIGO_ISPB", "Codigo ISPB", ecNormal, 8},
                     {"DBEdit_VersaoLayout", "VERSAO_LEIAUTE_ARQUIVO_PAGFOR", "Versão Layout Arquivo", ecLowerCase, 3},
                     {"DBEdit_Densidade", "DENSIDADE_GRAVACAO_PAGFOR", "Densidade Gravação Remessa", ecLowerCase, 5},
                     {"DBEdit_NumeroInicial", "NUMERO_INICIAL_REMESSA_PAGFOR", "Número Inícial Remessa", ecUpperCase, 5}};
        for (const auto& e : edits) {
            TDBEdit* campo = edit(tab, e.name, banco, e.field);
            campo->CharCase = e.letras;
            if (e.tamanho)
                campo->setMaxLength(e.tamanho);
            campos->addRow(new QLabel(QString::fromUtf8(e.caption), tab), campo);
        }
        auto* leiaute = new TDBComboBox(tab);
        leiaute->setObjectName(QStringLiteral("DBComboBox1"));
        leiaute->SetItems({QStringLiteral("CNAB 240"), QStringLiteral("CNAB 320"), QStringLiteral("CNAB 400"),
                           QStringLiteral("CNAB 500"), QStringLiteral("CNAB 600")});
        leiaute->SetStyle(csDropDownList);
        leiaute->SetDataSource(banco);
        leiaute->SetDataField(QStringLiteral("LEIAUTE_PAGFOR"));
        // The loop has already added its six rows, so the combo is inserted at index 2: after
        // "Gera Remessa" and "Processa Retorno", pushing "Codigo ISPB" down to index 3. Adding a
        // row to the front of the table would call for a new index here.
        campos->insertRow(2, new QLabel(QStringLiteral("Leiaute"), tab), leiaute);
        auto* coluna = new QVBoxLayout(tab);
        coluna->addLayout(campos);
        coluna->addStretch();
        return tab;
    }

    QWidget* cheque(QTabWidget* abas, TDataSource* banco)
    {
        auto* tab = new QWidget(abas);
        tab->setObjectName(QStringLiteral("TabCheque"));
        auto* painel = new QFrame(tab);
        painel->setObjectName(QStringLiteral("Panel_Cheque"));
        painel->setFrameShape(QFrame::Box);
        // The panel has a fixed size because its children are placed by coordinates and no layout
        // moves them. The rightmost ones end at x = 620, for instance 500 + 120 for the amount,
        // and the lowest label ends at 214 + 22 = 236, so all fit within 640 by 250.
        painel->setFixedSize(640, 250);
        // Where a thing goes on the cheque, in panel coordinates. An empty name marks fixed print,
        // made as a label; a named entry becomes a flat button with an empty click handler. The
        // ampersands in the button captions give their Alt keys.
        const struct {
            const char* name;
            const char* caption;
            QRect onde;
        } itens[] = {{"b_valor", "&R$ 1.234,78", {500, 10, 120, 26}},
                     {"", "Pague por este cheque", {10, 50, 150, 22}},
                     {"b_extenso1", "(&Hum mil, Duzentos e trinta e quatro reais e Setenta e ", {160, 48, 460, 26}},
                     {"b_extenso2", "&Oito Centavos)****************************************", {10, 80, 610, 26}},
                     {"", "Nominal a", {10, 116, 80, 22}},
                     {"b_nominal", "No&me da Empresa", {90, 114, 300, 26}},
                     {"b_cidade", "C&idade, Dia de Mês ", {300, 150, 220, 26}},
                     {"b_ano", "&Ano", {530, 150, 80, 26}},
                     {"btVencimento", "&Vencimento", {10, 150, 140, 26}},
                     {"", "Assinatura", {450, 214, 100, 22}}};
        for (const auto& i : itens) {
            if (!*i.name) {
                (new QLabel(QString::fromUtf8(i.caption), painel))->setGeometry(i.onde);
                continue;
            }
            auto* b = new QPushButton(QString::fromUtf8(i.caption), painel);
            b->setObjectName(QString::fromLatin1(i.name));
            b->setFlat(true);
            b->setGeometry(i.onde);
            ConnectHandler(b, &QPushButton::clicked, b, nada);
        }
        auto* linha = new QFrame(painel);
        linha->setFrameShape(QFrame::HLine);
        linha->setGeometry(360, 210, 260, 2);
        auto* tamanho = new QFormLayout;
        const char* const campos[][3] = {{"DBEdit_QuantidadeCheques", "QUANTIDADE_CHEQUES", "Quantidade Cheques"},
                                         {"DBEdit_QuantidadeLinhas", "QUANTIDADE_LINHAS", "Quantidade Linhas"},
                                         {"DBEdit_Largura", "LARGURA", "Largura"},
                                         {"DBEdit_DigitoImpressora", "DIGITO_IMPRESSORA_CHEQUE", "Digito Impressora"}};
        // Each row of the table reads object name, field, caption, in that order: c[0] and c[1] go
        // to the edit and c[2] to its label.
        for (const auto& c : campos)
            tamanho->addRow(new QLabel(QString::fromUtf8(c[2]), tab), edit(tab, c[0], banco, c[1]));
        auto* coluna = new QVBoxLayout(tab);
        auto* topo = new QHBoxLayout;
        topo->addWidget(painel);
        topo->addStretch();
        coluna->addLayout(topo);
        coluna->addLayout(tamanho);
        coluna->addStretch();
        return tab;
    }

    // One grid column of lista1. The pointers are to string literals, so nothing has to be freed
    // and the initializer lists can be passed along without copying text.
    struct Coluna {
        const char* field;
        const char* caption;
        int width;
    };
    // Builds a tab with a row of buttons above a read-only grid. A button's caption and key come
    // from its place in nomes: the third name gets "Exclui" and Ctrl+Delete whatever it is called.
    // Four names are the most it can take, since both tables hold four entries; with three, no
    // copy button is made.
    QWidget* lista1(QTabWidget* abas, const char* name, TDataSource* fonte, std::initializer_list<Coluna> colunas,
                    std::initializer_list<const char*> nomes)
    {
        auto* tab = new QWidget(abas);
        tab->setObjectName(QString::fromLatin1(name));
        auto* grade = new TDBGrid(tab);
        grade->SetDataSource(fonte);
        grade->SetReadOnly(true);
        for (const Coluna& c : colunas)
            grade->AddColumn(QString::fromLatin1(c.field), QString::fromUtf8(c.caption), c.width);
        grade->OnDblClick = [] {};
        grade->OnHeaderClick = [](TGridViewColumn&) {};
        static const char* const legendas[] = {"Adiciona", "Modifica", "Exclui", "&Copia"};
        // Being static, the key sequences are made on the first call and reused by later builds.
        // The fourth is empty, so the copy action has a menu entry but no key.
        static const QKeySequence atalhos[] = {QKeySequence(Qt::Key_Insert), QKeySequence(Qt::ALT | Qt::Key_Return),
                                               QKeySequence(Qt::CTRL | Qt::Key_Delete), QKeySequence()};
        auto* botoes = new QHBoxLayout;
        std::vector<std::pair<QToolButton*, QKeySequence>> itens;
        for (const char* n : nomes) {
            // Read before the new pair is added, so it is the index of the button being made: 0
            // for the first name, 1 for the second.
            const std::size_t i = itens.size();
            QToolButton* b = botao(tab, n, QString::fromLatin1(legendas[i]));
            botoes->addWidget(b);
            itens.emplace_back(b, atalhos[i]);
        }
        // The menu is made after the loop because it reads the finished buttons, caption and all.
        // The vector can go when the function returns, as the actions hold copies of the button
        // pointers.
        menu(grade, itens);
        botoes->addStretch();
        // The number of buttons tells the two uses apart: the bar code tab passes four names and
        // gets the colour legend, while the bank statement tab passes three and does not.
        if (itens.size() == 4)
            botoes->addWidget(new QLabel(QStringLiteral("<span style=\"color:navy\">&#9632;</span> Código de Barra Padrão"), tab));
        auto* coluna = new QVBoxLayout(tab);
        coluna->addLayout(botoes);
        coluna->addWidget(grade, 1);
        return tab;
    }

    // Kept apart from lista1 because this tab uses the other grid class and has just two buttons,
    // with no context menu and no double-click or header handler.
    QWidget* produtos(QTabWidget* abas)
    {
        auto* tab = new QWidget(abas);
        tab->setObjectName(QStringLiteral("TabProdutosFinanceiros"));
        auto* grade = new TcxGridDBTableView(tab);
        grade->SetDataSource(&DS_ProdutoFinanceiro);
        grade->SetReadOnly(true);
        grade->AddColumn(QStringLiteral("ID_PRODUTO_FINANCEIRO"), QStringLiteral("Código"), 80);
        grade->AddColumn(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 400);
        auto* botoes = new QHBoxLayout;
        botoes->addWidget(botao(tab, "SpeedButton2", QStringLiteral("Adiciona")));
        botoes->addWidget(botao(tab, "SpeedButton4", QStringLiteral("Exclui")));
        botoes->addStretch();
        auto* coluna = new QVBoxLayout(tab);
        coluna->addLayout(botoes);
        coluna->addWidget(grade, 1);
        return tab;
    }

    // Keep each query ahead of its data source. The constructor passes the query's address to the
    // source, and on the way out the source is destroyed before the query it was given.
    TQuery Q_TipoCodBar;
    TUpdateSQL Upd_TipoCodBar;
    TDataSource DS_TipoCodBar;
    TQuery Q_HistConcBanco;
    TUpdateSQL Upd_HistConcBanco;
    TDataSource DS_HistConcBanco;
    TQuery Q_ProdutoFinanceiro;
    TUpdateSQL Upd_BancoProdutoFinanceiro;
    TDataSource DS_ProdutoFinanceiro;
};

// The editor is a local of the loop, so a pass times its destruction as well as its construction.
// The fixture is fetched before the loop, which keeps the making of the demo database out of the
// figure.
void BM_ConstroiPelaDeclaracao(benchmark::State& state)
{
    BenchBanco& b = bancos();
    for (auto _ : state) {
        TF_Banco_Detalhe editor(*b.lista);
        benchmark::DoNotOptimize(editor.DBGrid3);
    }
}
BENCHMARK(BM_ConstroiPelaDeclaracao)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The counterpart of BM_ConstroiPelaDeclaracao, on the same list and with the destruction timed as
// well. The model editor it copies from already exists, so the model's own build is not counted.
void BM_ConstroiAMao(benchmark::State& state)
{
    BenchBanco& b = bancos();
    for (auto _ : state) {
        EditorAMao editor(*b.lista, b.editor());
        benchmark::DoNotOptimize(&editor);
    }
}
BENCHMARK(BM_ConstroiAMao)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The editor's show on Bradesco: its three lists read again into their
// grids, the homologated boletos looked up, the fields enabled.
void BM_AbreNoBanco(benchmark::State& state)
{
    BenchBanco& b = bancos();
    TF_Banco_Detalhe& editor = b.editor();
    editor.MainTable = &b.lista->Q_Banco;
    for (auto _ : state) {
        // FormShow is called directly, so the time is that of the handler's work, without a window
        // being shown or painted. The same editor is used for the whole run, and a pass after the
        // first works on one already filled.
        editor.FormShow();
        benchmark::DoNotOptimize(editor.Q_HistConcBanco.RecordCount());
    }
}
BENCHMARK(BM_AbreNoBanco)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Every statement one show runs, written down as it ran.
template <typename Editor>
std::vector<bench::RecordedStatement> statementsOfShow(bench::StatementRecorder& recorder, Editor& editor)
{
    // The vector was moved from by an earlier call, which leaves its content unspecified; clearing
    // it gives a known empty start. The flag is raised around FormShow alone, so statements run by
    // fixtures or other benchmarks stay out of the list.
    recorder.recorded.clear();
    recorder.recording = true;
    editor.FormShow();
    recorder.recording = false;
    // The vector is a member of the recorder and not a local, so without std::move it would be
    // copied on return.
    return std::move(recorder.recorded);
}

// The floor: every statement the show runs, with the values it bound, run
// through the dataset layer with no control watching, each in a query that
// keeps its prepared statement, every field of every row read as a grid
// shows it.
void BM_ConsultasDoBanco(benchmark::State& state)
{
    BenchBanco& b = bancos();
    // Set here as well as in BM_AbreNoBanco, because a benchmark filter can run this one by itself
    // and the recording must still be made with the same main table.
    b.editor().MainTable = &b.lista->Q_Banco;
    // The show is recorded once, outside the timed loop, and the loop then runs the replay alone.
    // A change in what the editor queries thus reaches the floor by itself, with no list of
    // statements to keep up here.
    const auto statements = statementsOfShow(*b.recorder, b.editor());
    bench::RecordedReplay replay(statements);
    for (auto _ : state)
        benchmark::DoNotOptimize(replay.run());
    // Reported next to the time, so a shift in the floor can be told apart from a change in how
    // many statements the show runs.
    state.counters["statements"] = double(replay.size());
}
BENCHMARK(BM_ConsultasDoBanco)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Bound to the CHAVE parameter of the title list when BenchTitulo opens it.
constexpr int kTituloDemo = 2010;

// The demo title list on title 2010 (freight), with the editor it made,
// shown once: the editor the opening runs on and whose queries its floor
// copies; and an editor only built, whose widgets and queries the build's
// floor copies and whose companions it hands over.
struct BenchTitulo {
    // The same order of members as in BenchBanco, for the same reason: whatever uses the
    // connection has to be destroyed before it. The model editor is declared at the very end
    // because it is built on the list, and so is the first to go.
    QTemporaryDir dir;
    std::unique_ptr<embedded::EmbeddedConnection> connection;
    std::unique_ptr<bench::StatementRecorder> recorder;
    TDatabase database{QStringLiteral("Data_Base")};
    std::unique_ptr<TF_Titulo_Pagar> lista;

    BenchTitulo()
    {
        connection = bench::BaseDemo(dir);
        recorder = std::make_unique<bench::StatementRecorder>(*connection);
        database.SetHandle(recorder.get());
        lista = std::make_unique<TF_Titulo_Pagar>();
        TQuery& titulos = lista->Q_TituloPagar;
        // The query is closed before its parameters are changed and opened again afterwards, so
        // the rows read are those for the new values and not the ones from an earlier opening.
        titulos.Close();
        titulos.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(0);
        titulos.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(kTituloDemo);
        for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"})
            titulos.ParamByName(QString::fromLatin1(p)).SetAsString(QStringLiteral("S"));
        titulos.ParamByName(QStringLiteral("RETORNO_PAGFOR")).SetAsInteger(0);
        titulos.Open();
        // Set before the show, as BenchGravacao does with the opposite value for the editor it
        // saves from. The editor is shown here once, so the first timed pass of BM_AbreNoTitulo is
        // not its first show.
        editor().AtivaOuDesativa = false;
        editor().FormShow();
        modelo = std::make_unique<TF_Titulo_Pagar_Detalhe>(*lista);
    }
    TF_Titulo_Pagar_Detalhe& editor() { return *lista->F_Titulo_Pagar_Detalhe; }
    std::unique_ptr<TF_Titulo_Pagar_Detalhe> modelo;
};

std::unique_ptr<BenchTitulo> g_titulo;
BenchTitulo& titulos()
{
    // One database of the name at a time: the screens find theirs by it.
    if (!g_titulo) {
        // The reset must come before make_unique and not be left to a later assignment:
        // BenchTitulo constructs its own TDatabase under the same name, and the bank's has to be
        // gone by then.
        g_bench.reset();
        g_titulo = std::make_unique<BenchTitulo>();
    }
    return *g_titulo;
}

// The floor of the title editor's build: the editor's queries, data sources,
// controls and layouts made directly, class by class, as the editor was
// written before its declaration, copied from a built editor, with the same
// companion screens.
class TituloAMao : public TF_DetailGrid2 {
public:
    // The steps depend on one another. Queries and sources come first, since copying a control
    // looks its source up in m_fonteDe. Widgets come next and fill m_copiaDe. Layouts follow,
    // because they refer to the copies by that map. The base form's step and the companions come
    // at the end.
    TituloAMao(TF_Titulo_Pagar& lista, TF_Titulo_Pagar_Detalhe& modelo)
    {
        setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe"));
        setWindowTitle(QStringLiteral("Título Pagar Detalhe"));
        for (TQuery* q : TQuery::OwnedBy(&modelo)) {
            // The queries are held by pointer so that their addresses survive the vector's growth,
            // as the data sources keep them. The reference is good for this pass only: the next
            // emplace_back may move the pointers. Inside the loop this name hides the method
            // copia.
            auto& copia = m_consultas.emplace_back(std::make_unique<TQuery>());
            copia->Owner = this;
            copia->SQL.SetText(q->SQL.Text());
            copia->CachedUpdates = q->CachedUpdates;
            auto& fonte = m_fontes.emplace_back(std::make_unique<TDataSource>(copia.get()));
            // The key is the model's query and the value the new source over its copy. With this,
            // fonte() turns a model control's source into the one its copy must use.
            m_fonteDe[q] = fonte.get();
        }
        // The title record itself is not copied. Controls on the list's query are led to the
        // list's own source, so a copy shows the same record as the model.
        m_fonteDe[lista.DS_TituloPagar.DataSet()] = &lista.DS_TituloPagar;
        // Only these two top-level widgets are copied, each with what it contains. Other direct
        // children of the model are left out.
        for (QWidget* w : modelo.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->objectName() == QLatin1String("Panel1") || w->objectName() == QLatin1String("PageControl1"))
                layout()->addWidget(copia(w, this));
        ligaLayouts();
        setDesignSize(QSize(1010, 700));
        TF_DetailGrid2::FormCreate();
        m_companheiros = std::make_unique<CompanheirosTitulo>(modelo, lista);
        new TF_Titulo_Pagar_Detalhe_Modalidade(modelo, lista, this);
    }

private:
    // Finds the source for a copied control through the dataset behind the model's source. No
    // source gives null. A dataset that is not in the map, meaning neither the model's own nor the
    // list's, gives back the model's source, so the copy then shares it.
    TDataSource* fonte(TDataSource* doModelo) const
    {
        if (!doModelo)
            return nullptr;
        const auto at = m_fonteDe.find(doModelo->DataSet());
        return at == m_fonteDe.end() ? doModelo : at->second;
    }

    // Binds a new control to the field its model shows. The model must be a data control: the
    // cast's result is used untested, and faz calls this only after matching one of the data-aware
    // classes.
    template <class W>
    W* dado(W* novo, QWidget* modelo)
    {
        auto* de = dynamic_cast<TDataControl*>(modelo);
        novo->SetDataSource(fonte(de->DataSource()));
        novo->SetDataField(de->DataField());
        return novo;
    }

    // Makes a bare copy of one widget by its class. The order of the tests matters, because
    // qobject_cast also accepts subclasses: QLabel derives from QFrame, so testing for frames
    // first would turn labels into empty frames without text. A new control class belongs above
    // any class it derives from.
    QWidget* faz(QWidget* m, QWidget* parent)
    {
        if (qobject_cast<LookupButton*>(m))
            return new LookupButton(parent);
        if (qobject_cast<DateEdit*>(m))
            return dado(new DateEdit(parent), m);
        if (qobject_cast<AmountEdit*>(m))
            return dado(new AmountEdit(parent), m);
        if (qobject_cast<TDBMaskEdit*>(m))
            return dado(new TDBMaskEdit(parent), m);
        if (qobject_cast<TDBEdit*>(m))
            return dado(new TDBEdit(parent), m);
        if (qobject_cast<TDBText*>(m))
            return dado(new TDBText(parent), m);
        if (qobject_cast<TDBMemo*>(m))
            return dado(new TDBMemo(parent), m);
        if (auto* c = qobject_cast<TDBComboBox*>(m)) {
            auto* n = dado(new TDBComboBox(parent), m);
            n->SetItems(c->Items());
            return n;
        }
        if (auto* r = qobject_cast<TDBRadioGroup*>(m)) {
            auto* n = dado(new TDBRadioGroup(parent), m);
            n->setTitle(r->title());
            n->SetItems(r->Items());
            n->SetValues(r->Values());
            return n;
        }
        if (auto* g = qobject_cast<TDBGrid*>(m)) {
            // Grids don't go through dado because they have no single field: they take the source
            // and then their columns one at a time, with field, caption and width read from the
            // model.
            auto* n = new TDBGrid(parent);
            n->SetDataSource(fonte(g->DataSource()));
            n->SetReadOnly(true);
            for (int i = 0; i < g->ColumnCount(); ++i)
                n->AddColumn(g->Column(i).BoundFieldName(), g->Column(i).HeaderCaption(), g->Column(i).Width);
            return n;
        }
        if (auto* g = qobject_cast<TcxGridDBTableView*>(m)) {
            auto* n = new TcxGridDBTableView(parent);
            n->SetDataSource(fonte(g->DataSource()));
            n->SetReadOnly(true);
            for (int i = 0; i < g->ColumnCount(); ++i)
                n->AddColumn(g->Column(i).BoundFieldName(), g->Column(i).HeaderCaption(), g->Column(i).Width);
            return n;
        }
        if (auto* t = qobject_cast<QTabWidget*>(m)) {
            auto* n = new QTabWidget(parent);
            // The pages are copied here through widget(i), and not by the loop over direct
            // children below, because QTabWidget keeps them inside a stacked widget of its own.
            // The tab's text belongs to the tab widget, so it is carried over along with the page.
            for (int i = 0; i < t->count(); ++i)
                n->addTab(copia(t->widget(i), n), t->tabText(i));
            return n;
        }
        if (auto* b = qobject_cast<QToolButton*>(m)) {
            auto* n = new QToolButton(parent);
            n->setText(b->text());
            ConnectHandler(n, &QToolButton::clicked, n, nada);
            return n;
        }
        if (auto* b = qobject_cast<QPushButton*>(m)) {
            auto* n = new QPushButton(b->text(), parent);
            ConnectHandler(n, &QPushButton::clicked, n, nada);
            return n;
        }
        if (auto* l = qobject_cast<QLabel*>(m))
            return new QLabel(l->text(), parent);
        // What is left counts as a container: a group box, a frame or a plain widget. An unlisted
        // class ends up as a plain QWidget, though its children are still copied.
        QWidget* n = nullptr;
        if (auto* g = qobject_cast<QGroupBox*>(m))
            n = new QGroupBox(g->title(), parent);
        else if (auto* f = qobject_cast<QFrame*>(m)) {
            auto* frame = new QFrame(parent);
            frame->setFrameShape(f->frameShape());
            n = frame;
        } else {
            n = new QWidget(parent);
        }
        // Direct children only, since copia comes back here for the next level down. A recursive
        // search would copy grandchildren more than once and under the wrong parent.
        for (QWidget* filho : m->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            copia(filho, n);
        return n;
    }

    // Makes the copy through faz and adds what all widgets share: name, size limits and an entry
    // in m_copiaDe. The two methods call each other, so a container's children are entered before
    // it is. Copying both limits also carries a fixed size over, which Qt keeps as equal minimum
    // and maximum.
    QWidget* copia(QWidget* m, QWidget* parent)
    {
        QWidget* n = faz(m, parent);
        n->setObjectName(m->objectName());
        n->setMinimumSize(m->minimumSize());
        n->setMaximumSize(m->maximumSize());
        m_copiaDe[m] = n;
        return n;
    }

    // The layouts after the widgets, as a hand-written screen lays out what
    // it made.
    void ligaLayouts()
    {
        // The map is ordered by address and not by nesting. That does no harm, because a widget's
        // layout is built from its own entry and needs only that the copies exist. Tab widgets are
        // passed over, as they arrange their pages themselves, and so is a copy that already has a
        // layout, since Qt would refuse a second.
        for (auto [m, n] : m_copiaDe)
            if (m->layout() && !qobject_cast<QTabWidget*>(m) && !n->layout())
                n->setLayout(layoutDe(m->layout()));
    }

    // Makes the new layout's counterpart of one item. Null means there is nothing to place, for
    // instance a widget that was not copied, and the callers skip it. A plain QWidgetItem is
    // enough for a widget because the copy got its parent when it was made.
    QLayoutItem* itemDe(QLayoutItem* item)
    {
        if (QWidget* w = item->widget()) {
            const auto at = m_copiaDe.find(w);
            return at == m_copiaDe.end() ? nullptr : new QWidgetItem(at->second);
        }
        if (QLayout* l = item->layout())
            return layoutDe(l);
        // A stretch is a spacer too: its size may be zero, and its policy is what lets it grow.
        // Both are therefore copied here, while the stretch factor belongs to the box layout and
        // is set there.
        if (QSpacerItem* s = item->spacerItem())
            return new QSpacerItem(s->sizeHint().width(), s->sizeHint().height(), s->sizePolicy().horizontalPolicy(),
                                   s->sizePolicy().verticalPolicy());
        return nullptr;
    }

    // Rebuilds a layout, nested ones included, without a parent, so that the caller can set it on
    // a widget or put it in another layout. Horizontal and vertical boxes share one branch, as
    // both derive from QBoxLayout and differ in direction. Any other kind becomes an empty
    // vertical box with the model's margins and spacing.
    QLayout* layoutDe(QLayout* m)
    {
        QLayout* n = nullptr;
        if (auto* g = qobject_cast<QGridLayout*>(m)) {
            auto* grade = new QGridLayout;
            for (int i = 0; i < g->count(); ++i) {
                int r = 0, c = 0, rs = 1, cs = 1;
                g->getItemPosition(i, &r, &c, &rs, &cs);
                if (QLayoutItem* item = itemDe(g->itemAt(i)))
                    grade->addItem(item, r, c, rs, cs, g->itemAt(i)->alignment());
            }
            // Stretch belongs to whole columns and rows and not to the items, so it has to be
            // copied separately once the cells are filled.
            for (int c = 0; c < g->columnCount(); ++c)
                grade->setColumnStretch(c, g->columnStretch(c));
            for (int r = 0; r < g->rowCount(); ++r)
                grade->setRowStretch(r, g->rowStretch(r));
            n = grade;
        } else if (auto* f = qobject_cast<QFormLayout*>(m)) {
            auto* form = new QFormLayout;
            for (int i = 0; i < f->count(); ++i)
                if (QLayoutItem* item = itemDe(f->itemAt(i)))
                    form->addItem(item);
            n = form;
        } else if (auto* b = qobject_cast<QBoxLayout*>(m)) {
            auto* caixa = new QBoxLayout(b->direction());
            for (int i = 0; i < b->count(); ++i)
                if (QLayoutItem* item = itemDe(b->itemAt(i))) {
                    caixa->addItem(item);
                    // The two indexes can drift apart when an item is skipped. If item 1 of three
                    // has no copy, item 2 lands at index 1 of the new box, yet its factor must
                    // still be read from index 2 of the model.
                    caixa->setStretch(caixa->count() - 1, b->stretch(i));
                }
            n = caixa;
        } else {
            n = new QVBoxLayout;
        }
        n->setContentsMargins(m->contentsMargins());
        n->setSpacing(m->spacing());
        return n;
    }

    // The order matters on destruction: the companions go first, then the maps, which own nothing,
    // then the data sources, and last the queries those sources were given.
    std::vector<std::unique_ptr<TQuery>> m_consultas;
    std::vector<std::unique_ptr<TDataSource>> m_fontes;
    std::map<TQuery*, TDataSource*> m_fonteDe;
    std::map<QWidget*, QWidget*> m_copiaDe;
    std::unique_ptr<CompanheirosTitulo> m_companheiros;
};

void BM_TituloPelaDeclaracao(benchmark::State& state)
{
    BenchTitulo& b = titulos();
    for (auto _ : state) {
        TF_Titulo_Pagar_Detalhe editor(*b.lista);
        benchmark::DoNotOptimize(editor.DBGrid1);
    }
}
BENCHMARK(BM_TituloPelaDeclaracao)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Times the copying from the finished model, the companions and the destruction. Walking the
// model's widget tree is part of this floor.
void BM_TituloAMao(benchmark::State& state)
{
    BenchTitulo& b = titulos();
    for (auto _ : state) {
        TituloAMao editor(*b.lista, *b.modelo);
        benchmark::DoNotOptimize(&editor);
    }
}
BENCHMARK(BM_TituloAMao)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The editor's show on the demo title: its histories, distribution,
// modalities, notes and approvals read again into their grids, the rules
// of the show run.
void BM_AbreNoTitulo(benchmark::State& state)
{
    BenchTitulo& b = titulos();
    for (auto _ : state) {
        b.editor().FormShow();
        benchmark::DoNotOptimize(b.editor().Q_Baixa.RecordCount());
    }
}
BENCHMARK(BM_AbreNoTitulo)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The floor: every statement the show runs, as the bank editor's.
void BM_ConsultasDoTitulo(benchmark::State& state)
{
    BenchTitulo& b = titulos();
    const auto statements = statementsOfShow(*b.recorder, b.editor());
    bench::RecordedReplay replay(statements);
    for (auto _ : state)
        benchmark::DoNotOptimize(replay.run());
    state.counters["statements"] = double(replay.size());
}
BENCHMARK(BM_ConsultasDoTitulo)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The outsourced worker's members as its form holds them, its part's
// among them, and its handlers doing nothing: built from the form's own
// declaration, once with the part's bindings composed into the form's own,
// as the form is built, and once with every member in one list, as it was
// built before the part brought its bindings.
class TerceiroMembros : public QDialog, public ComponentesFuncionario {
public:
    // The pointers below have no initial value; they are filled through the bindings given to
    // Build in the constructor. A pointer declared here but left out of a list would stay
    // indeterminate in that variant.
    TQuery qryTipoDeficiencia, qryReferencias, Q_Historico;
    TUpdateSQL updReferencias, Upd_Arquivo;
    TDataSource dsTipoDeficiencia, dsReferencias, dsHistorico;
    QTabWidget* PageControl3;
    QWidget *tsDadosPessoais, *tsFotos, *tsReferencias, *tsHistorico, *pnlFotos;
    TDBEdit *dbeUfNascimento, *dbeNacionalidade, *dbeEstadoCivil, *dbeNomeMae, *dbeNacionalidadeMae,
        *dbeNacionalidadePai, *dbeCorRaca, *dbeUfCarteira;
    LookupButton *btnUfNascimento, *btnNacionalidade, *btnEstadoCivil, *btnNacionalidadeMae, *btnNacionalidadePai,
        *btnCorRaca, *btnUfCarteira;
    TDBCheckBox* cbDeficiente;
    TDBLookupComboBox* cbTipoDeficiencia;
    QPushButton *btnAdicionaFoto, *btnExcluiFoto, *btnAdicionaReferencia, *btnAlteraReferencia, *btnExcluiReferencia;
    TDBGrid *dbgReferencias, *dbgHistorico;
    TDBText* lblSituacaoAtual;

    // The ones marked override replace virtual handlers of ComponentesFuncionario. Some handlers
    // bound in the single list, such as dbePisExit, are not declared in this class and come from
    // that base.
    void qryFuncionarioNewRecord(TQuery&) override {}
    void qryFuncionarioBeforePost(TQuery&) override {}
    void btnReferenciaClick() override {}
    void btnAdicionaEmpresaClick() override {}
    void btnAdicionaDependenteClick() override {}
    void btnModificaDependenteClick() override {}
    void qryReferenciasNewRecord(TQuery&) {}
    void qryReferenciasBeforePost(TQuery&) {}
    void cbDeficienteClick() {}
    void btnAdicionaReferenciaClick() {}
    void btnAlteraReferenciaClick() {}
    void btnExcluiReferenciaClick() {}
    void btnAdicionaFotoClick() {}
    void btnExcluiFotoClick() {}

    // With composta, the form's own bindings go in one list and the shared part's come from
    // funcionario::Partes. Without it, the same list is repeated in the same order and goes on
    // from qryFuncionario with the part's members written out. A member added to the first list
    // must be added to the second, or the two builds stop being comparable.
    explicit TerceiroMembros(bool composta)
    {
        new QVBoxLayout(this);
        // The builder is made anew for each form, so both variants pay for it and the ratio shows
        // the difference in the bindings.
        forms::FormBuilder builder(DeclaracaoTerceiro());
        if (composta)
            builder.Build(*this,
                          {ZELVA_MEMBER(qryTipoDeficiencia),
                           ZELVA_MEMBER(dsTipoDeficiencia),
                           ZELVA_MEMBER(qryReferencias),
                           ZELVA_MEMBER(updReferencias),
                           ZELVA_MEMBER(dsReferencias),
                           ZELVA_MEMBER(Upd_Arquivo),
                           ZELVA_MEMBER(Q_Historico),
                           ZELVA_MEMBER(dsHistorico),
                           ZELVA_MEMBER(PageControl3),
                           ZELVA_MEMBER(tsDadosPessoais),
                           ZELVA_MEMBER(tsFotos),
                           ZELVA_MEMBER(tsReferencias),
                           ZELVA_MEMBER(tsHistorico),
                           ZELVA_MEMBER(dbeUfNascimento),
                           ZELVA_MEMBER(btnUfNascimento),
                           ZELVA_MEMBER(dbeNacionalidade),
                           ZELVA_MEMBER(btnNacionalidade),
                           ZELVA_MEMBER(dbeEstadoCivil),
                           ZELVA_MEMBER(btnEstadoCivil),
                           ZELVA_MEMBER(dbeNomeMae),
                           ZELVA_MEMBER(dbeNacionalidadeMae),
                           ZELVA_MEMBER(btnNacionalidadeMae),
                           ZELVA_MEMBER(dbeNacionalidadePai),
                           ZELVA_MEMBER(btnNacionalidadePai),
                           ZELVA_MEMBER(dbeCorRaca),
                           ZELVA_MEMBER(btnCorRaca),
                           ZELVA_MEMBER(cbDeficiente),
                           ZELVA_MEMBER(cbTipoDeficiencia),
                           ZELVA_MEMBER(dbeUfCarteira),
                           ZELVA_MEMBER(btnUfCarteira),
                           ZELVA_MEMBER(pnlFotos),
                           ZELVA_MEMBER(btnAdicionaFoto),
                           ZELVA_MEMBER(btnExcluiFoto),
                           ZELVA_MEMBER(dbgReferencias),
                           ZELVA_MEMBER(btnAdicionaReferencia),
                           ZELVA_MEMBER(btnAlteraReferencia),
                           ZELVA_MEMBER(btnExcluiReferencia),
                           ZELVA_MEMBER(lblSituacaoAtual),
                           ZELVA_MEMBER(dbgHistorico),
                           ZELVA_MEMBER(qryReferenciasNewRecord),
                           ZELVA_MEMBER(qryReferenciasBeforePost),
                           ZELVA_MEMBER(cbDeficienteClick),
                           ZELVA_MEMBER(btnAdicionaReferenciaClick),
                           ZELVA_MEMBER(btnAlteraReferenciaClick),
                           ZELVA_MEMBER(btnExcluiReferenciaClick),
                           ZELVA_MEMBER(btnAdicionaFotoClick),
                           ZELVA_MEMBER(btnExcluiFotoClick)},
                          funcionario::Partes(*this));
        else
            builder.Build(*this, {ZELVA_MEMBER(qryTipoDeficiencia),
                                  ZELVA_MEMBER(dsTipoDeficiencia),
                                  ZELVA_MEMBER(qryReferencias),
                                  ZELVA_MEMBER(updReferencias),
                                  ZELVA_MEMBER(dsReferencias),
                                  ZELVA_MEMBER(Upd_Arquivo),
                                  ZELVA_MEMBER(Q_Historico),
                                  ZELVA_MEMBER(dsHistorico),
                                  ZELVA_MEMBER(PageControl3),
                                  ZELVA_MEMBER(tsDadosPessoais),
                                  ZELVA_MEMBER(tsFotos),
                                  ZELVA_MEMBER(tsReferencias),
                                  ZELVA_MEMBER(tsHistorico),
                                  ZELVA_MEMBER(dbeUfNascimento),
                                  ZELVA_MEMBER(btnUfNascimento),
                                  ZELVA_MEMBER(dbeNacionalidade),
                                  ZELVA_MEMBER(btnNacionalidade),
                                  ZELVA_MEMBER(dbeEstadoCivil),
                                  ZELVA_MEMBER(btnEstadoCivil),
                                  ZELVA_MEMBER(dbeNomeMae),
                                  ZELVA_MEMBER(dbeNacionalidadeMae),
                                  ZELVA_MEMBER(btnNacionalidadeMae),
                                  ZELVA_MEMBER(dbeNacionalidadePai),
                                  ZELVA_MEMBER(btnNacionalidadePai),
                                  ZELVA_MEMBER(dbeCorRaca),
                                  ZELVA_MEMBER(btnCorRaca),
                                  ZELVA_MEMBER(cbDeficiente),
                                  ZELVA_MEMBER(cbTipoDeficiencia),
                                  ZELVA_MEMBER(dbeUfCarteira),
                                  ZELVA_MEMBER(btnUfCarteira),
                                  ZELVA_MEMBER(pnlFotos),
                                  ZELVA_MEMBER(btnAdicionaFoto),
                                  ZELVA_MEMBER(btnExcluiFoto),
                                  ZELVA_MEMBER(dbgReferencias),
                                  ZELVA_MEMBER(btnAdicionaReferencia),
                                  ZELVA_MEMBER(btnAlteraReferencia),
                                  ZELVA_MEMBER(btnExcluiReferencia),
                                  ZELVA_MEMBER(lblSituacaoAtual),
                                  ZELVA_MEMBER(dbgHistorico),
                                  ZELVA_MEMBER(qryReferenciasNewRecord),
                                  ZELVA_MEMBER(qryReferenciasBeforePost),
                                  ZELVA_MEMBER(cbDeficienteClick),
                                  ZELVA_MEMBER(btnAdicionaReferenciaClick),
                                  ZELVA_MEMBER(btnAlteraReferenciaClick),
                                  ZELVA_MEMBER(btnExcluiReferenciaClick),
                                  ZELVA_MEMBER(btnAdicionaFotoClick),
                                  ZELVA_MEMBER(btnExcluiFotoClick),
                                  ZELVA_MEMBER(qryFuncionario),
                                  ZELVA_MEMBER(usqlFuncionario),
                                  ZELVA_MEMBER(dsFuncionario),
                                  ZELVA_MEMBER(qryFuncEmpresa),
                                  ZELVA_MEMBER(usqlFuncEmpresa),
                                  ZELVA_MEMBER(dsFuncEmpresa),
                                  ZELVA_MEMBER(qryFuncDependente),
                                  ZELVA_MEMBER(usqlFuncDependente),
                                  ZELVA_MEMBER(dsFuncDependente),
                                  ZELVA_MEMBER(Q_Arquivo),
                                  ZELVA_MEMBER(dsArquivo),
                                  ZELVA_MEMBER(tsDocumentos),
                                  ZELVA_MEMBER(tsIdentificacao),
                                  ZELVA_MEMBER(tsDependentes),
                                  ZELVA_MEMBER(dbeEmpresa),
                                  ZELVA_MEMBER(btnEmpresa),
                                  ZELVA_MEMBER(dbeReferencia),
                                  ZELVA_MEMBER(btnReferencia),
                                  ZELVA_MEMBER(dbeFuncao),
                                  ZELVA_MEMBER(btnFuncao),
                                  ZELVA_MEMBER(dbeUfRg),
                                  ZELVA_MEMBER(btnUfRg),
                                  ZELVA_MEMBER(dbeSeguradora),
                                  ZELVA_MEMBER(btnSeguradora),
                                  ZELVA_MEMBER(dbePis),
                                  ZELVA_MEMBER(dbeBancoFgts),
                                  ZELVA_MEMBER(btnBancoFgts),
                                  ZELVA_MEMBER(dbeGrauInstrucao),
                                  ZELVA_MEMBER(btnGrauInstrucao),
                                  ZELVA_MEMBER(dbeTipoPagamento),
                                  ZELVA_MEMBER(btnTipoPagamento),
                                  ZELVA_MEMBER(dbeBanco),
                                  ZELVA_MEMBER(btnBanco),
                                  ZELVA_MEMBER(dbeVinculo),
                                  ZELVA_MEMBER(btnVinculo),
                                  ZELVA_MEMBER(dbeCategoria),
                                  ZELVA_MEMBER(btnCategoria),
                                  ZELVA_MEMBER(dbgDependentes),
                                  ZELVA_MEMBER(btnAdicionaDependente),
                                  ZELVA_MEMBER(btnModificaDependente),
                                  ZELVA_MEMBER(btnExcluiDependente),
                                  ZELVA_MEMBER(dbgEmpresas),
                                  ZELVA_MEMBER(btnAdicionaEmpresa),
                                  ZELVA_MEMBER(btnExcluiEmpresa),
                                  ZELVA_MEMBER(imgFoto),
                                  ZELVA_MEMBER(imgAssinatura),
                                  ZELVA_MEMBER(qryFuncionarioNewRecord),
                                  ZELVA_MEMBER(qryFuncionarioBeforePost),
                                  ZELVA_MEMBER(btnReferenciaClick),
                                  ZELVA_MEMBER(btnAdicionaEmpresaClick),
                                  ZELVA_MEMBER(btnAdicionaDependenteClick),
                                  ZELVA_MEMBER(btnModificaDependenteClick),
                                  ZELVA_MEMBER(dbePisExit),
                                  ZELVA_MEMBER(btnExcluiEmpresaClick),
                                  ZELVA_MEMBER(btnExcluiDependenteClick)});
    }
};

// Left out of the BENCHMARK macros because main registers it together with BM_TerceiroNumaLista,
// so that the two run in turns. It uses none of the fixtures.
void BM_TerceiroComposto(benchmark::State& state)
{
    for (auto _ : state) {
        TerceiroMembros terceiro(true);
        benchmark::DoNotOptimize(terceiro.dbgHistorico);
    }
}

void BM_TerceiroNumaLista(benchmark::State& state)
{
    for (auto _ : state) {
        TerceiroMembros terceiro(false);
        benchmark::DoNotOptimize(terceiro.dbgHistorico);
    }
}

// Answers as a clerk who agrees, keeping the last thing said: what a
// refused save said.
class Concorda : public DialogResponder {
public:
    // Picks the answer from the buttons offered: yes where the dialog has a yes, otherwise OK. The
    // text is noted first, so a message that only informs is kept as well.
    TModalResult answer(const DialogRequest& request) override
    {
        last = request.text;
        return request.buttons.Contains(mbYes) ? mrYes : mrOk;
    }
    // Overwritten by each dialog. When a save throws, it holds the latest message shown, which
    // gravaTitulo puts into the benchmark's error.
    QString last;
};

// A purchase note's title, which the demo clerk may change, in the editor
// of the clerk's session on the day the demo stands at.
constexpr int kTituloGravado = 2020;

struct BenchGravacao {
    QTemporaryDir dir;
    // Two connections to one demo file: the owner's, which sets up the role, and the clerk's
    // session, which the screens use. The session is declared second and so closes first.
    std::unique_ptr<embedded::EmbeddedConnection> dono;
    std::unique_ptr<embedded::EmbeddedConnection> sessao;
    // Being a member, the scope is in force before the constructor's body makes the list and
    // editor, and lasts until after they are gone. The 0.4 is a fraction of a day: 0.4 × 24 = 9.6
    // hours, or 09:36.
    WorkstationClockScope estacao{EncodeDate(2026, 12, 17) + 0.4};
    TDatabase database{QStringLiteral("Data_Base")};
    std::unique_ptr<TF_Titulo_Pagar> lista;

    BenchGravacao()
    {
        dono = bench::BaseDemo(dir);
        // The grant has to be in place before the session takes the role, and only the owner's
        // connection is used to give it.
        dono->runScript(QStringLiteral("ALTER ROLE ZELVA_USER IDENTIFIED BY papel1;\nGRANT ZELVA_USER TO DEMO;\n"));
        sessao = embedded::EmbeddedConnection::open(dono->file(), QStringLiteral("DEMO"), QStringLiteral("demo"));
        sessao->runScript(QStringLiteral("SET ROLE ZELVA_USER IDENTIFIED BY papel1;\n"));
        // The session's clock is set to the same moment as the workstation's. With one of them
        // left on real time, rules that compare the two would see a different day, and the outcome
        // would change with the day of the run.
        sessao->state().clock = [] { return EncodeDate(2026, 12, 17) + 0.4; };
        database.SetHandle(sessao.get());
        lista = std::make_unique<TF_Titulo_Pagar>();
        lista->show();
        TQuery& t = lista->Q_TituloPagar;
        t.Close();
        t.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(0);
        t.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(kTituloGravado);
        for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"})
            t.ParamByName(QString::fromLatin1(p)).SetAsString(QStringLiteral("S"));
        t.ParamByName(QStringLiteral("RETORNO_PAGFOR")).SetAsInteger(0);
        t.Open();
        // The editor is shown once, with editing switched on and the list's query as its main
        // table. The timed saves then go on from this state without another show.
        editor().AtivaOuDesativa = true;
        editor().MainTable = &t;
        editor().FormShow();
    }
    TF_Titulo_Pagar_Detalhe& editor() { return *lista->F_Titulo_Pagar_Detalhe; }
};

std::unique_ptr<BenchGravacao> g_gravacao;
// Both other fixtures are let go first, because each holds a database of the same name. Either may
// be empty already, and resetting an empty pointer does nothing.
BenchGravacao& gravacao()
{
    if (!g_gravacao) {
        g_bench.reset();
        g_titulo.reset();
        g_gravacao = std::make_unique<BenchGravacao>();
    }
    return *g_gravacao;
}

// The editor's save of the title, a field changed each time: the checks of
// its post, the row written, what goes with it; and before the row is
// written, the read that finds whether another session changed it since it
// was read. The floor: the same save trusting the modify statement's WHERE
// alone, as saves went before that read.
void gravaTitulo(benchmark::State& state, TUpdateMode modo)
{
    BenchGravacao& b = gravacao();
    Concorda clerk;
    // Dialogs raised during the saves are answered by the clerk instead of waiting for a user. The
    // scope is declared after the clerk and so ends before it, which keeps the responder alive for
    // as long as it is in use.
    DialogResponderScope scope(clerk);
    TQuery& t = b.lista->Q_TituloPagar;
    t.UpdateMode = modo;
    int n = 0;
    for (auto _ : state) {
        // Edit is called only from browse state. A save that leaves the query in another state
        // goes straight on to the next change.
        if (t.State() == dsBrowse)
            t.Edit();
        // The counter makes the text differ from one pass to the next, "Conferido 1" and then
        // "Conferido 2", so there is a change to write. Saving the same value again could leave
        // the update with nothing to do.
        t.FieldByName(QStringLiteral("OBSERVACAO")).SetAsString(QStringLiteral("Conferido %1").arg(++n));
        try {
            b.editor().Grava();
        } catch (const std::exception&) {
            // The message comes from the dialog the clerk answered, not from the exception. It is
            // kept in a named string so that the pointer passed on the next line stays valid.
            const std::string why = (QStringLiteral("the title's save was refused: ") + clerk.last).toStdString();
            state.SkipWithError(why.c_str());
            // SkipWithError only marks the run as failed and does not leave the loop, so the break
            // is needed.
            break;
        }
    }
    // The query belongs to a fixture shared by both save benchmarks, so it is left in the full
    // comparison mode whichever mode this run used.
    t.UpdateMode = upWhereAll;
}

void BM_GravaTitulo(benchmark::State& state) { gravaTitulo(state, upWhereAll); }
// The floor of the pair. The update mode is the one thing that differs from BM_GravaTitulo;
// fixture, title and edited field are the same.
void BM_GravaTituloSemConferencia(benchmark::State& state) { gravaTitulo(state, upWhereKeyOnly); }

}  // namespace

int main(int argc, char** argv)
{
    // This must come before the QApplication, whose constructor chooses the platform plugin. With
    // the offscreen one, the benchmark runs on a machine without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // These pairs are registered at run time, which has to happen before RunWithRatios starts the
    // run. The names given here are the ones its table looks up, so both places must change
    // together.
    bench::RegisterInTurns(
        {{"BM_TerceiroComposto", BM_TerceiroComposto}, {"BM_TerceiroNumaLista", BM_TerceiroNumaLista}}, 5);
    bench::RegisterInTurns(
        {{"BM_GravaTitulo", BM_GravaTitulo}, {"BM_GravaTituloSemConferencia", BM_GravaTituloSemConferencia}});
    // Each entry is a label, the measured benchmark and its floor. The status is kept and returned
    // only after the fixtures are released.
    const int status = bench::RunWithRatios(
        argc, argv,
        {{"build from declaration / by hand", "BM_ConstroiPelaDeclaracao", "BM_ConstroiAMao"},
         {"open on a bank / its queries", "BM_AbreNoBanco", "BM_ConsultasDoBanco"},
         {"title: declaration / by hand", "BM_TituloPelaDeclaracao", "BM_TituloAMao"},
         {"open on a title / its queries", "BM_AbreNoTitulo", "BM_ConsultasDoTitulo"},
         {"worker: composed / one list", "BM_TerceiroComposto", "BM_TerceiroNumaLista"},
         {"save a title / without the row check", "BM_GravaTitulo", "BM_GravaTituloSemConferencia"}});
    // The fixtures own widgets, which must be gone before app is destroyed at the end of main.
    // Left to the globals' own destruction, they would go after it. Fixtures that a filter kept
    // from being built are empty and their reset does nothing.
    g_gravacao.reset();
    g_titulo.reset();
    g_bench.reset();
    return status;
}
