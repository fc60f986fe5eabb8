#include "banking/U_Banco_Detalhe.h"

#include <memory>

#include <QAction>
#include <QScopeGuard>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValidator>

#include "banking/BancoRegras.h"
#include "banking/DemonstracaoBanco.h"
#include "banking/U_Banco.h"
#include "banking/U_Banco_Detalhe_Extrato_Bancario.h"
#include "banking/U_Copia_Config_Boleto.h"
#include "banking/U_Detalhe_Banco_Cheque_Ano.h"
#include "banking/U_Detalhe_Banco_Cheque_Data.h"
#include "banking/U_Detalhe_Banco_Cheque_Extenso.h"
#include "banking/U_Detalhe_Banco_Cheque_Extenso2.h"
#include "banking/U_Detalhe_Banco_Cheque_Nominal.h"
#include "banking/U_Detalhe_Banco_Cheque_Valores.h"
#include "banking/U_Detalhe_Banco_Cheque_Vencimento.h"
#include "banking/U_TipoCodBar.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/forms/DetailGridRules.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

TF_Banco_Detalhe* F_Banco_Detalhe = nullptr;

namespace {

// Digits only, at most eight: a letter typed is dropped, a ninth digit
// refused.
class ValidadorIspb final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        if (input.size() > kTamanhoCodigoIspb)
            return Invalid;
        for (const QChar c : input)
            if (!CaractereAceitoIspb(c))
                return Invalid;
        return Acceptable;
    }
};

QToolButton* botao(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(caption);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

TDBEdit* edit(QWidget* parent, const char* name, TDataSource* source, const char* field)
{
    auto* e = new TDBEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->SetDataSource(source);
    e->SetDataField(QString::fromLatin1(field));
    return e;
}

// The grid's pop-up menu: each item clicks its button when the button may
// be clicked.
void menuDosBotoes(QWidget* grid, const std::vector<std::pair<QToolButton*, QKeySequence>>& botoes, int separadorAntes = -1)
{
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    int i = 0;
    for (const auto& [b, atalho] : botoes) {
        if (i++ == separadorAntes) {
            auto* separador = new QAction(grid);
            separador->setSeparator(true);
            grid->addAction(separador);
        }
        auto* item = new QAction(b->text().remove(u'&'), grid);
        item->setShortcut(atalho);
        item->setShortcutContext(Qt::WidgetShortcut);
        QToolButton* alvo = b;
        QObject::connect(item, &QAction::triggered, grid, [alvo] {
            if (alvo->isEnabled())
                alvo->click();
        });
        grid->addAction(item);
    }
}

bool emEdicao(const TQuery& q) { return q.State() == dsInsert || q.State() == dsEdit; }

}  // namespace

TF_Banco_Detalhe::TF_Banco_Detalhe(TF_Banco& lista, QWidget* parent)
    : TF_DetailGrid2(parent), Lista(lista), Q_TipoCodBar(QStringLiteral("Data_Base")), DS_TipoCodBar(&Q_TipoCodBar),
      Q_HistConcBanco(QStringLiteral("Data_Base")), DS_HistConcBanco(&Q_HistConcBanco),
      Q_ProdutoFinanceiro(QStringLiteral("Data_Base")), DS_ProdutoFinanceiro(&Q_ProdutoFinanceiro), F_TipoCodBar(nullptr),
      F_Banco_Detalhe_Extrato_Bancario(nullptr)
{
    setObjectName(QStringLiteral("F_Banco_Detalhe"));
    setWindowTitle(QStringLiteral("Detalhes do Banco"));
    defineConsultas();
    montaCabecalho();
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabPagamentoEletronico = montaPagamentoEletronico();
    TabCheque = montaCheque();
    TabTiposCodigoBarra = montaTiposCodigoBarra();
    TabExtratoBancario = montaExtratoBancario();
    TabProdutosFinanceiros = montaProdutosFinanceiros();
    PageControl1->addTab(TabPagamentoEletronico, QStringLiteral("Pagamento Eletrônico"));
    PageControl1->addTab(TabCheque, QStringLiteral("Cheque"));
    PageControl1->addTab(TabTiposCodigoBarra, QStringLiteral("Tipos de Códigos de Barra"));
    PageControl1->addTab(TabExtratoBancario, QStringLiteral("Extrato Bancário"));
    PageControl1->addTab(TabProdutosFinanceiros, QStringLiteral("Produtos Financeiros"));
    // The first show is on the statement texts; later shows keep the tab
    // last used.
    PageControl1->setCurrentWidget(TabExtratoBancario);
    layout()->addWidget(PageControl1);
    setDesignSize(QSize(720, 520));
    FormCreate();
}

TF_Banco_Detalhe::~TF_Banco_Detalhe() { FormDestroy(); }

void TF_Banco_Detalhe::defineConsultas()
{
    Q_TipoCodBar.SQL.Add(QStringLiteral("SELECT /*PRG# 3467*/ T.*"));
    Q_TipoCodBar.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.TIPO_CODBAR T"));
    Q_TipoCodBar.SQL.Add(QStringLiteral(" WHERE T.CODIGO_BANCO = :CODIGO_BANCO"));
    Q_TipoCodBar.SQL.Add(QStringLiteral("/* Clausula ORDER BY */"));
    Q_TipoCodBar.SQL.Add(QStringLiteral(" ORDER BY T.ID_TIPO_CODBAR"));
    Q_TipoCodBar.CachedUpdates = true;
    Q_TipoCodBar.UpdateObject = &Upd_TipoCodBar;
    Upd_TipoCodBar.InsertSQL.Add(QStringLiteral("INSERT /*PRG# 3467*/ INTO ZELVA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO)"));
    Upd_TipoCodBar.InsertSQL.Add(QStringLiteral("VALUES (:ID_TIPO_CODBAR, :CODIGO_BANCO, :DESCRICAO, :CODIGO_BARRA_PADRAO)"));
    Upd_TipoCodBar.ModifySQL.Add(QStringLiteral("UPDATE /*PRG# 3467*/ ZELVA_FIN.TIPO_CODBAR SET ID_TIPO_CODBAR = :ID_TIPO_CODBAR, CODIGO_BANCO = :CODIGO_BANCO,"));
    Upd_TipoCodBar.ModifySQL.Add(QStringLiteral("       DESCRICAO = :DESCRICAO, CODIGO_BARRA_PADRAO = :CODIGO_BARRA_PADRAO"));
    Upd_TipoCodBar.ModifySQL.Add(QStringLiteral(" WHERE ID_TIPO_CODBAR = :OLD_ID_TIPO_CODBAR"));
    Upd_TipoCodBar.DeleteSQL.Add(QStringLiteral("DELETE /*PRG# 3467*/ FROM ZELVA_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = :OLD_ID_TIPO_CODBAR"));
    Q_TipoCodBar.AfterInsert = [this](TQuery& q) { Q_TipoCodBarAfterInsert(q); };
    Q_TipoCodBar.BeforePost = [this](TQuery& q) { Q_TipoCodBarBeforePost(q); };
    Q_TipoCodBar.BeforeDelete = [this](TQuery& q) { Q_TipoCodBarBeforeDelete(q); };

    Q_HistConcBanco.SQL.Add(QStringLiteral("SELECT /*PRG# 3467*/ H.*, HC.DESCRICAO DESC_HIST_CRE, HD.DESCRICAO DESC_HIST_DEB"));
    Q_HistConcBanco.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.HISTORICO_CONCILIACAO_EXTRATO H,"));
    Q_HistConcBanco.SQL.Add(QStringLiteral("       ZELVA_FIN.HISTORICO_BANCARIO HC,"));
    Q_HistConcBanco.SQL.Add(QStringLiteral("       ZELVA_FIN.HISTORICO_BANCARIO HD"));
    Q_HistConcBanco.SQL.Add(QStringLiteral(" WHERE HC.CODIGO_HISTORICO_BANCARIO(+) = H.CODIGO_HISTORICO_BANCARIO"));
    Q_HistConcBanco.SQL.Add(QStringLiteral("   AND HD.CODIGO_HISTORICO_BANCARIO(+) = H.CODIGO_HISTORICO_BANCARIO_DEB"));
    Q_HistConcBanco.SQL.Add(QStringLiteral("   AND H.CODIGO_BANCO = :CODIGO_BANCO"));
    Q_HistConcBanco.SQL.Add(QStringLiteral("/* Clausula ORDER BY */"));
    Q_HistConcBanco.SQL.Add(QStringLiteral(" ORDER BY H.HISTORICO_CORRESPONDENTE"));
    Q_HistConcBanco.CachedUpdates = true;
    Q_HistConcBanco.UpdateObject = &Upd_HistConcBanco;
    const QString colunasHistorico = QStringLiteral(
        "ID_HISTOR_CONCILIACAO_EXTRATO, CODIGO_BANCO, HISTORICO_CORRESPONDENTE, CODIGO_HISTORICO_BANCARIO, "
        "CODIGO_HISTORICO_BANCARIO_DEB, FORMA_BUSCA_HIST_BANCARIO, ATUALIZA_EXTRATO");
    Upd_HistConcBanco.InsertSQL.Add(QStringLiteral("INSERT /*PRG# 3467*/ INTO ZELVA_FIN.HISTORICO_CONCILIACAO_EXTRATO (") + colunasHistorico + u')');
    Upd_HistConcBanco.InsertSQL.Add(QStringLiteral("VALUES (:ID_HISTOR_CONCILIACAO_EXTRATO, :CODIGO_BANCO, :HISTORICO_CORRESPONDENTE, "
                                                   ":CODIGO_HISTORICO_BANCARIO, :CODIGO_HISTORICO_BANCARIO_DEB, "
                                                   ":FORMA_BUSCA_HIST_BANCARIO, :ATUALIZA_EXTRATO)"));
    Upd_HistConcBanco.ModifySQL.Add(QStringLiteral("UPDATE /*PRG# 3467*/ ZELVA_FIN.HISTORICO_CONCILIACAO_EXTRATO"));
    Upd_HistConcBanco.ModifySQL.Add(QStringLiteral("   SET HISTORICO_CORRESPONDENTE = :HISTORICO_CORRESPONDENTE,"));
    Upd_HistConcBanco.ModifySQL.Add(QStringLiteral("       CODIGO_HISTORICO_BANCARIO = :CODIGO_HISTORICO_BANCARIO,"));
    Upd_HistConcBanco.ModifySQL.Add(QStringLiteral("       CODIGO_HISTORICO_BANCARIO_DEB = :CODIGO_HISTORICO_BANCARIO_DEB,"));
    Upd_HistConcBanco.ModifySQL.Add(QStringLiteral("       FORMA_BUSCA_HIST_BANCARIO = :FORMA_BUSCA_HIST_BANCARIO,"));
    Upd_HistConcBanco.ModifySQL.Add(QStringLiteral("       ATUALIZA_EXTRATO = :ATUALIZA_EXTRATO"));
    Upd_HistConcBanco.ModifySQL.Add(QStringLiteral(" WHERE ID_HISTOR_CONCILIACAO_EXTRATO = :OLD_ID_HISTOR_CONCILIACAO_EXTRATO"));
    Upd_HistConcBanco.DeleteSQL.Add(QStringLiteral("DELETE /*PRG# 3467*/ FROM ZELVA_FIN.HISTORICO_CONCILIACAO_EXTRATO"));
    Upd_HistConcBanco.DeleteSQL.Add(QStringLiteral(" WHERE ID_HISTOR_CONCILIACAO_EXTRATO = :OLD_ID_HISTOR_CONCILIACAO_EXTRATO"));
    Q_HistConcBanco.AfterInsert = [this](TQuery& q) { Q_HistConcBancoAfterInsert(q); };
    Q_HistConcBanco.BeforePost = [this](TQuery& q) { Q_HistConcBancoBeforePost(q); };

    Q_ProdutoFinanceiro.SQL.Add(QStringLiteral("SELECT /*PRG# 3467*/ B.*, P.DESCRICAO"));
    Q_ProdutoFinanceiro.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.BANCO_PRODUTO_FINANCEIRO B, ZELVA_FIN.PRODUTO_FINANCEIRO P"));
    Q_ProdutoFinanceiro.SQL.Add(QStringLiteral(" WHERE P.ID_PRODUTO_FINANCEIRO = B.ID_PRODUTO_FINANCEIRO"));
    Q_ProdutoFinanceiro.SQL.Add(QStringLiteral("   AND B.CODIGO_BANCO = :CODIGO_BANCO"));
    Q_ProdutoFinanceiro.SQL.Add(QStringLiteral(" ORDER BY B.ID_PRODUTO_FINANCEIRO"));
    Q_ProdutoFinanceiro.CachedUpdates = true;
    Q_ProdutoFinanceiro.UpdateObject = &Upd_BancoProdutoFinanceiro;
    Upd_BancoProdutoFinanceiro.InsertSQL.Add(QStringLiteral("INSERT /*PRG# 3467*/ INTO ZELVA_FIN.BANCO_PRODUTO_FINANCEIRO"));
    Upd_BancoProdutoFinanceiro.InsertSQL.Add(QStringLiteral("       (ID_BANCO_PRODUTO_FINANCEIRO, ID_PRODUTO_FINANCEIRO, CODIGO_BANCO)"));
    Upd_BancoProdutoFinanceiro.InsertSQL.Add(QStringLiteral("VALUES (:ID_BANCO_PRODUTO_FINANCEIRO, :ID_PRODUTO_FINANCEIRO, :CODIGO_BANCO)"));
    Upd_BancoProdutoFinanceiro.ModifySQL.Add(QStringLiteral("UPDATE /*PRG# 3467*/ ZELVA_FIN.BANCO_PRODUTO_FINANCEIRO"));
    Upd_BancoProdutoFinanceiro.ModifySQL.Add(QStringLiteral("   SET ID_PRODUTO_FINANCEIRO = :ID_PRODUTO_FINANCEIRO, CODIGO_BANCO = :CODIGO_BANCO"));
    Upd_BancoProdutoFinanceiro.ModifySQL.Add(QStringLiteral(" WHERE ID_BANCO_PRODUTO_FINANCEIRO = :OLD_ID_BANCO_PRODUTO_FINANCEIRO"));
    Upd_BancoProdutoFinanceiro.DeleteSQL.Add(QStringLiteral("DELETE /*PRG# 3467*/ FROM ZELVA_FIN.BANCO_PRODUTO_FINANCEIRO"));
    Upd_BancoProdutoFinanceiro.DeleteSQL.Add(QStringLiteral(" WHERE ID_BANCO_PRODUTO_FINANCEIRO = :OLD_ID_BANCO_PRODUTO_FINANCEIRO"));
    Q_ProdutoFinanceiro.AfterInsert = [this](TQuery& q) { Q_ProdutoFinanceiroAfterInsert(q); };
    Q_ProdutoFinanceiro.AfterPost = [this](TQuery& q) { Q_ProdutoFinanceiroAfterPost(q); };
    Q_ProdutoFinanceiro.AfterDelete = [this](TQuery& q) { Q_ProdutoFinanceiroAfterDelete(q); };
}

void TF_Banco_Detalhe::montaCabecalho()
{
    TDataSource* banco = &Lista.DS_Banco;
    DBEdit1 = edit(this, "DBEdit1", banco, "CODIGO_BANCO");
    DBEdit1->OnExit = [this](QObject* sender) { DBEdit1Exit(sender); };
    DBEdit2 = edit(this, "DBEdit2", banco, "NOME");
    DBEdit3 = edit(this, "DBEdit3", banco, "HOME_PAGE");
    DBCheckBox1 = new TDBCheckBox(this);
    DBCheckBox1->setObjectName(QStringLiteral("DBCheckBox1"));
    DBCheckBox1->setText(QStringLiteral("Banco Correspondente"));
    DBCheckBox1->ValueChecked = QStringLiteral("1");
    DBCheckBox1->ValueUnchecked = QStringLiteral("0");
    DBCheckBox1->SetDataSource(banco);
    DBCheckBox1->SetDataField(QStringLiteral("BANCO_CORRESPONDENTE"));
    auto* cabecalho = new QFormLayout;
    cabecalho->setContentsMargins(8, 8, 8, 0);
    auto* linhaCodigo = new QHBoxLayout;
    DBEdit1->setMaximumWidth(80);
    linhaCodigo->addWidget(DBEdit1);
    linhaCodigo->addStretch();
    linhaCodigo->addWidget(DBCheckBox1);
    cabecalho->addRow(QStringLiteral("Banco"), linhaCodigo);
    cabecalho->addRow(QStringLiteral("Nome"), DBEdit2);
    cabecalho->addRow(QStringLiteral("Página Web"), DBEdit3);
    static_cast<QVBoxLayout*>(layout())->addLayout(cabecalho);
}

QWidget* TF_Banco_Detalhe::montaPagamentoEletronico()
{
    auto* tab = new QWidget(PageControl1);
    tab->setObjectName(QStringLiteral("TabPagamentoEletronico"));
    TDataSource* banco = &Lista.DS_Banco;
    DBEdit9 = edit(tab, "DBEdit9", banco, "REMESSA_PAGAMENTO_ELETRONICO");
    DBEdit9->CharCase = ecLowerCase;
    DBEdit10 = edit(tab, "DBEdit10", banco, "RETORNO_PAGAMENTO_ELETRONICO");
    DBEdit10->CharCase = ecLowerCase;
    DBComboBox1 = new TDBComboBox(tab);
    DBComboBox1->setObjectName(QStringLiteral("DBComboBox1"));
    DBComboBox1->SetItems({QStringLiteral("CNAB 240"), QStringLiteral("CNAB 320"), QStringLiteral("CNAB 400"),
                           QStringLiteral("CNAB 500"), QStringLiteral("CNAB 600")});
    DBComboBox1->SetStyle(csDropDownList);
    DBComboBox1->SetDataSource(banco);
    DBComboBox1->SetDataField(QStringLiteral("LEIAUTE_PAGFOR"));
    edtCodigoISPB = edit(tab, "edtCodigoISPB", banco, "CODIGO_ISPB");
    edtCodigoISPB->setValidator(new ValidadorIspb(edtCodigoISPB));
    edtCodigoISPB->setMaxLength(kTamanhoCodigoIspb);
    DBEdit_VersaoLayout = edit(tab, "DBEdit_VersaoLayout", banco, "VERSAO_LEIAUTE_ARQUIVO_PAGFOR");
    DBEdit_VersaoLayout->CharCase = ecLowerCase;
    DBEdit_VersaoLayout->setMaxLength(3);
    DBEdit_Densidade = edit(tab, "DBEdit_Densidade", banco, "DENSIDADE_GRAVACAO_PAGFOR");
    DBEdit_Densidade->CharCase = ecLowerCase;
    DBEdit_Densidade->setMaxLength(5);
    DBEdit_NumeroInicial = edit(tab, "DBEdit_NumeroInicial", banco, "NUMERO_INICIAL_REMESSA_PAGFOR");
    DBEdit_NumeroInicial->CharCase = ecUpperCase;
    DBEdit_NumeroInicial->setMaxLength(5);
    auto* campos = new QFormLayout(tab);
    campos->addRow(QStringLiteral("Gera Remessa"), DBEdit9);
    campos->addRow(QStringLiteral("Processa Retorno"), DBEdit10);
    campos->addRow(QStringLiteral("Leiaute"), DBComboBox1);
    campos->addRow(QStringLiteral("Codigo ISPB"), edtCodigoISPB);
    campos->addRow(QStringLiteral("Versão Layout Arquivo"), DBEdit_VersaoLayout);
    campos->addRow(QStringLiteral("Densidade Gravação Remessa"), DBEdit_Densidade);
    campos->addRow(QStringLiteral("Número Inícial Remessa"), DBEdit_NumeroInicial);
    return tab;
}

QWidget* TF_Banco_Detalhe::montaCheque()
{
    auto* tab = new QWidget(PageControl1);
    tab->setObjectName(QStringLiteral("TabCheque"));
    auto* cheque = new QFrame(tab);
    cheque->setObjectName(QStringLiteral("Panel_Cheque"));
    cheque->setFrameShape(QFrame::Box);
    cheque->setFixedSize(640, 250);
    const auto item = [cheque](const char* name, const QString& caption, QRect onde) {
        auto* b = new QPushButton(caption, cheque);
        b->setObjectName(QString::fromLatin1(name));
        b->setFlat(true);
        b->setGeometry(onde);
        return b;
    };
    const auto texto = [cheque](const QString& caption, QRect onde) {
        auto* l = new QLabel(caption, cheque);
        l->setGeometry(onde);
    };
    b_valor = item("b_valor", QStringLiteral("&R$ 1.234,78"), {500, 10, 120, 26});
    texto(QStringLiteral("Pague por este cheque"), {10, 50, 150, 22});
    b_extenso1 = item("b_extenso1", QStringLiteral("(&Hum mil, Duzentos e trinta e quatro reais e Setenta e "), {160, 48, 460, 26});
    b_extenso2 = item("b_extenso2", QStringLiteral("&Oito Centavos)") + QString(40, u'*'), {10, 80, 610, 26});
    texto(QStringLiteral("Nominal a"), {10, 116, 80, 22});
    b_nominal = item("b_nominal", QStringLiteral("No&me da Empresa"), {90, 114, 300, 26});
    b_cidade = item("b_cidade", QStringLiteral("C&idade, Dia de Mês "), {300, 150, 220, 26});
    b_ano = item("b_ano", QStringLiteral("&Ano"), {530, 150, 80, 26});
    btVencimento = item("btVencimento", QStringLiteral("&Vencimento"), {10, 150, 140, 26});
    auto* linha = new QFrame(cheque);
    linha->setFrameShape(QFrame::HLine);
    linha->setGeometry(360, 210, 260, 2);
    texto(QStringLiteral("Assinatura"), {450, 214, 100, 22});
    connect(b_valor, &QPushButton::clicked, this, [this] { b_valorClick(); });
    connect(b_extenso1, &QPushButton::clicked, this, [this] { b_extenso1Click(); });
    connect(b_extenso2, &QPushButton::clicked, this, [this] { b_extenso2Click(); });
    connect(b_nominal, &QPushButton::clicked, this, [this] { b_nominalClick(); });
    connect(b_cidade, &QPushButton::clicked, this, [this] { b_cidadeClick(); });
    connect(b_ano, &QPushButton::clicked, this, [this] { b_anoClick(); });
    connect(btVencimento, &QPushButton::clicked, this, [this] { btVencimentoClick(); });

    TDataSource* banco = &Lista.DS_Banco;
    DBEdit_QuantidadeCheques = edit(tab, "DBEdit_QuantidadeCheques", banco, "QUANTIDADE_CHEQUES");
    DBEdit_QuantidadeLinhas = edit(tab, "DBEdit_QuantidadeLinhas", banco, "QUANTIDADE_LINHAS");
    DBEdit_Largura = edit(tab, "DBEdit_Largura", banco, "LARGURA");
    DBEdit_DigitoImpressora = edit(tab, "DBEdit_DigitoImpressora", banco, "DIGITO_IMPRESSORA_CHEQUE");
    auto* tamanho = new QFormLayout;
    tamanho->addRow(QStringLiteral("Quantidade Cheques"), DBEdit_QuantidadeCheques);
    tamanho->addRow(QStringLiteral("Quantidade Linhas"), DBEdit_QuantidadeLinhas);
    tamanho->addRow(QStringLiteral("Largura"), DBEdit_Largura);
    tamanho->addRow(QStringLiteral("Digito Impressora"), DBEdit_DigitoImpressora);
    auto* coluna = new QVBoxLayout(tab);
    coluna->addWidget(cheque);
    coluna->addLayout(tamanho);
    coluna->addStretch();
    return tab;
}

QWidget* TF_Banco_Detalhe::montaTiposCodigoBarra()
{
    auto* tab = new QWidget(PageControl1);
    tab->setObjectName(QStringLiteral("TabTiposCodigoBarra"));
    DBGrid1 = new TDBGrid(tab);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSource(&DS_TipoCodBar);
    DBGrid1->SetReadOnly(true);
    DBGrid1->AddColumn(QStringLiteral("ID_TIPO_CODBAR"), QStringLiteral("Código"), 70);
    DBGrid1->AddColumn(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 400);
    // The bank's default type in blue.
    DBGrid1->Model()->RowTextColor = [](TQuery& q, int row) {
        for (int i = 0; i < q.FieldCount(); ++i)
            if (q.Fields(i).FieldName() == QLatin1String("CODIGO_BARRA_PADRAO"))
                return q.RowValue(row, i).toInt() == 1 ? QColor(Qt::blue) : QColor();
        return QColor();
    };
    DBGrid1->OnDblClick = [this] { bt_ModificaTpCodBar->click(); };
    DBGrid1->OnHeaderClick = [this](TGridViewColumn& column) { DBGrid1TitleClick(column); };
    bt_AdicionaTpCodBar = botao(tab, "bt_AdicionaTpCodBar", QStringLiteral("Adiciona"));
    bt_ModificaTpCodBar = botao(tab, "bt_ModificaTpCodBar", QStringLiteral("Modifica"));
    bt_ExcluirTpCodBar = botao(tab, "bt_ExcluirTpCodBar", QStringLiteral("Exclui"));
    b_copiaTpCodBar = botao(tab, "b_copiaTpCodBar", QStringLiteral("&Copia"));
    connect(bt_AdicionaTpCodBar, &QToolButton::clicked, this, [this] { bt_AdicionaTpCodBarClick(); });
    connect(bt_ModificaTpCodBar, &QToolButton::clicked, this, [this] { bt_ModificaTpCodBarClick(); });
    connect(bt_ExcluirTpCodBar, &QToolButton::clicked, this, [this] { bt_ExcluirTpCodBarClick(); });
    connect(b_copiaTpCodBar, &QToolButton::clicked, this, [this] { b_copiaTpCodBarClick(); });
    menuDosBotoes(DBGrid1, {{bt_AdicionaTpCodBar, QKeySequence(Qt::Key_Insert)},
                            {bt_ModificaTpCodBar, QKeySequence(Qt::ALT | Qt::Key_Return)},
                            {bt_ExcluirTpCodBar, QKeySequence(Qt::CTRL | Qt::Key_Delete)},
                            {b_copiaTpCodBar, QKeySequence()}},
                  3);
    auto* legenda = new QLabel(QStringLiteral("<span style=\"color:navy\">&#9632;</span> Código de Barra Padrão"), tab);
    auto* botoes = new QHBoxLayout;
    for (QToolButton* b : {bt_AdicionaTpCodBar, bt_ModificaTpCodBar, bt_ExcluirTpCodBar, b_copiaTpCodBar})
        botoes->addWidget(b);
    botoes->addStretch();
    botoes->addWidget(legenda);
    auto* coluna = new QVBoxLayout(tab);
    coluna->addLayout(botoes);
    coluna->addWidget(DBGrid1);
    return tab;
}

QWidget* TF_Banco_Detalhe::montaExtratoBancario()
{
    auto* tab = new QWidget(PageControl1);
    tab->setObjectName(QStringLiteral("TabExtratoBancario"));
    DBGrid3 = new TDBGrid(tab);
    DBGrid3->setObjectName(QStringLiteral("DBGrid3"));
    DBGrid3->SetDataSource(&DS_HistConcBanco);
    DBGrid3->SetReadOnly(true);
    DBGrid3->AddColumn(QStringLiteral("HISTORICO_CORRESPONDENTE"), QStringLiteral("Descrição Extrato"), 180);
    DBGrid3->AddColumn(QStringLiteral("CODIGO_HISTORICO_BANCARIO"), QStringLiteral("Histórico Crédito"), 90);
    DBGrid3->AddColumn(QStringLiteral("DESC_HIST_CRE"), QStringLiteral("Descrição"), 140);
    DBGrid3->AddColumn(QStringLiteral("CODIGO_HISTORICO_BANCARIO_DEB"), QStringLiteral("Histórico Débito"), 90);
    DBGrid3->AddColumn(QStringLiteral("DESC_HIST_DEB"), QStringLiteral("Descrição"), 140);
    DBGrid3->AddColumn(QStringLiteral("FORMA_BUSCA_HIST_BANCARIO"), QStringLiteral("Forma Busca"), 70);
    DBGrid3->AddColumn(QStringLiteral("ATUALIZA_EXTRATO"), QStringLiteral("Atualiza Extrato"), 70);
    DBGrid3->OnDblClick = [this] { b_modificaClick(); };
    DBGrid3->OnHeaderClick = [this](TGridViewColumn& column) { DBGrid3TitleClick(column); };
    b_adiciona = botao(tab, "b_adiciona", QStringLiteral("Adiciona"));
    b_modifica = botao(tab, "b_modifica", QStringLiteral("Modifica"));
    b_exclui = botao(tab, "b_exclui", QStringLiteral("Exclui"));
    connect(b_adiciona, &QToolButton::clicked, this, [this] { b_adicionaClick(); });
    connect(b_modifica, &QToolButton::clicked, this, [this] { b_modificaClick(); });
    connect(b_exclui, &QToolButton::clicked, this, [this] { b_excluiClick(); });
    menuDosBotoes(DBGrid3, {{b_adiciona, QKeySequence(Qt::Key_Insert)},
                            {b_modifica, QKeySequence(Qt::ALT | Qt::Key_Return)},
                            {b_exclui, QKeySequence(Qt::CTRL | Qt::Key_Delete)}});
    auto* botoes = new QHBoxLayout;
    for (QToolButton* b : {b_adiciona, b_modifica, b_exclui})
        botoes->addWidget(b);
    botoes->addStretch();
    auto* coluna = new QVBoxLayout(tab);
    coluna->addLayout(botoes);
    coluna->addWidget(DBGrid3);
    return tab;
}

QWidget* TF_Banco_Detalhe::montaProdutosFinanceiros()
{
    auto* tab = new QWidget(PageControl1);
    tab->setObjectName(QStringLiteral("TabProdutosFinanceiros"));
    cxGridProdutosFinanceirosDBTableView1 = new TcxGridDBTableView(tab);
    cxGridProdutosFinanceirosDBTableView1->setObjectName(QStringLiteral("cxGridProdutosFinanceirosDBTableView1"));
    cxGridProdutosFinanceirosDBTableView1->SetDataSource(&DS_ProdutoFinanceiro);
    cxGridProdutosFinanceirosDBTableView1->SetReadOnly(true);
    cxGridProdutosFinanceirosDBTableView1->AddColumn(QStringLiteral("ID_PRODUTO_FINANCEIRO"), QStringLiteral("Código"), 80);
    cxGridProdutosFinanceirosDBTableView1->AddColumn(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 400);
    SpeedButton2 = botao(tab, "SpeedButton2", QStringLiteral("Adiciona"));
    SpeedButton4 = botao(tab, "SpeedButton4", QStringLiteral("Exclui"));
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(SpeedButton2);
    botoes->addWidget(SpeedButton4);
    botoes->addStretch();
    auto* coluna = new QVBoxLayout(tab);
    coluna->addLayout(botoes);
    coluna->addWidget(cxGridProdutosFinanceirosDBTableView1);
    return tab;
}

void TF_Banco_Detalhe::FormCreate()
{
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormCreate();
    F_TipoCodBar = new TF_TipoCodBar(*this, this);
    F_Banco_Detalhe_Extrato_Bancario = new TF_Banco_Detalhe_Extrato_Bancario(*this, this);
}

void TF_Banco_Detalhe::FormDestroy()
{
    delete F_TipoCodBar;
    F_TipoCodBar = nullptr;
    delete F_Banco_Detalhe_Extrato_Bancario;
    F_Banco_Detalhe_Extrato_Bancario = nullptr;
}

QVariant TF_Banco_Detalhe::codigoBanco() const
{
    return Lista.Q_Banco.Active() ? Lista.Q_Banco.FieldByName(QStringLiteral("CODIGO_BANCO")).Value() : QVariant();
}

void TF_Banco_Detalhe::FormShow()
{
    TF_DetailGrid2::FormShow();
    const QVariant codigo = codigoBanco();
    for (TQuery* q : {&Q_TipoCodBar, &Q_ProdutoFinanceiro, &Q_HistConcBanco}) {
        q->Close();
        q->ParamByName(QStringLiteral("CODIGO_BANCO")).SetValue(codigo);
        q->Open();
    }
    if (Lista.Q_Banco.State() == dsInsert)
        HabilitaCamposBanco(true);
    else
        HabilitaCamposBanco(!TemBoletoHomologado(codigo));
}

void TF_Banco_Detalhe::DBEdit1Exit(QObject*)
{
    TQuery& banco = Lista.Q_Banco;
    if (!emEdicao(banco))
        return;
    const QVariant codigo = banco.FieldByName(QStringLiteral("CODIGO_BANCO")).Value();
    const auto existente = PegaValoresRegistro(QStringLiteral("ZELVA_FIN.BANCO"), QStringLiteral("NOME, HOME_PAGE"),
                                               QStringLiteral("CODIGO_BANCO"), QString(), codigo);
    banco.FieldByName(QStringLiteral("NOME")).SetAsString(existente ? existente->ParamByName(QStringLiteral("NOME")).AsString : QString());
    banco.FieldByName(QStringLiteral("HOME_PAGE"))
        .SetAsString(existente ? existente->ParamByName(QStringLiteral("HOME_PAGE")).AsString : QString());
}

bool TF_Banco_Detalhe::TemBoletoHomologado(const QVariant& codigo_banco)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("SELECT /*PRG# 3467*/ 1"));
    q.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.HOMOLOGACAO_BOLETO HB, ZELVA_FIN.CONTA_CORRENTE CC, ZELVA_FIN.AGENCIA A"));
    q.SQL.Add(QStringLiteral(" WHERE CC.SEQUENCIAL_CONTA_CORRENTE = HB.SEQUENCIAL_CONTA_CORRENTE"));
    q.SQL.Add(QStringLiteral("   AND A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"));
    q.SQL.Add(QStringLiteral("   AND A.CODIGO_BANCO = :CODIGO_BANCO"));
    q.SQL.Add(QStringLiteral("UNION"));
    q.SQL.Add(QStringLiteral("SELECT 1"));
    q.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.CONTA_CORRENTE CC, ZELVA_FIN.AGENCIA A"));
    q.SQL.Add(QStringLiteral(" WHERE A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"));
    q.SQL.Add(QStringLiteral("   AND A.CODIGO_BANCO = :CODIGO_BANCO"));
    q.SQL.Add(QStringLiteral("   AND CC.SEQUENCIAL_CONTA_CORRENTE IN (SELECT C2.SEQ_CONTA_CORRESPONDENTE"));
    q.SQL.Add(QStringLiteral("                                          FROM ZELVA_FIN.CONTA_CORRENTE C2, ZELVA_FIN.HOMOLOGACAO_BOLETO H2"));
    q.SQL.Add(QStringLiteral("                                         WHERE H2.SEQUENCIAL_CONTA_CORRENTE = C2.SEQUENCIAL_CONTA_CORRENTE"));
    q.SQL.Add(QStringLiteral("                                           AND C2.SEQ_CONTA_CORRESPONDENTE IS NOT NULL)"));
    q.ParamByName(QStringLiteral("CODIGO_BANCO")).SetValue(codigo_banco);
    q.Open();
    return !q.IsEmpty();
}

void TF_Banco_Detalhe::HabilitaCamposBanco(bool flag)
{
    HabilitaEdicaoCampo(DBEdit1, flag);
    HabilitaEdicaoCampo(DBEdit2, flag);
    DBCheckBox1->setEnabled(flag);
}

void TF_Banco_Detalhe::gravaBancoEEdita()
{
    if (emEdicao(Lista.Q_Banco))
        Grava();
    if (Lista.Q_Banco.State() == dsBrowse)
        Lista.Q_Banco.Edit();
}

// "Extrato Bancário"

void TF_Banco_Detalhe::b_adicionaClick()
{
    gravaBancoEEdita();
    F_Banco_Detalhe_Extrato_Bancario->NovoRegistro(Q_HistConcBanco);
}

void TF_Banco_Detalhe::b_modificaClick()
{
    gravaBancoEEdita();
    F_Banco_Detalhe_Extrato_Bancario->AlteraRegistro(Q_HistConcBanco);
}

void TF_Banco_Detalhe::b_excluiClick()
{
    gravaBancoEEdita();
    F_Banco_Detalhe_Extrato_Bancario->ExcluiRegistro(Q_HistConcBanco);
}

void TF_Banco_Detalhe::DBGrid3TitleClick(TGridViewColumn& Column) { ordenaPorCampo(Q_HistConcBanco, Column.BoundFieldName()); }

void TF_Banco_Detalhe::Q_HistConcBancoAfterInsert(TQuery& DataSet)
{
    DataSet.FieldByName(QStringLiteral("ID_HISTOR_CONCILIACAO_EXTRATO"))
        .SetAsInteger(qint64(PegaProximoSequencial(QStringLiteral("ZELVA_FIN.SQ_HISTOR_CONCILIACAO_EXTRATO"))));
    DataSet.FieldByName(QStringLiteral("CODIGO_BANCO")).SetValue(codigoBanco());
    DataSet.FieldByName(QStringLiteral("FORMA_BUSCA_HIST_BANCARIO")).SetAsInteger(0);
    DataSet.FieldByName(QStringLiteral("ATUALIZA_EXTRATO")).SetAsString(QStringLiteral("1"));
}

void TF_Banco_Detalhe::Q_HistConcBancoBeforePost(TQuery& DataSet)
{
    if (DataSet.FieldByName(QStringLiteral("HISTORICO_CORRESPONDENTE")).AsString().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Campo descrição precisa ser preenchido."), mtInformation, {mbOK});
        Abort();
    }
}

// "Produtos Financeiros"

void TF_Banco_Detalhe::SpeedButton2Click()
{
    gravaBancoEEdita();
    // The products the bank does not offer yet. The search reopens its
    // query on each search; the bank's code is bound at every open.
    TF_PesquisaGlobal5& pesquisa = PesquisaGlobal5Aberta();
    const QVariant codigo = codigoBanco();
    pesquisa.Query.BeforeOpen = [codigo](TQuery& q) { q.ParamByName(QStringLiteral("CODIGO_BANCO")).SetValue(codigo); };
    const auto solta = qScopeGuard([&pesquisa] { pesquisa.Query.BeforeOpen = nullptr; });
    const QVariant escolhido = pesquisa.Open(
        QStringLiteral("SELECT /*PRG# 3467*/ P.ID_PRODUTO_FINANCEIRO \"Código\", P.DESCRICAO \"Descrição\"\n"
                       "  FROM ZELVA_FIN.PRODUTO_FINANCEIRO P\n"
                       " WHERE NOT EXISTS (SELECT 1 FROM ZELVA_FIN.BANCO_PRODUTO_FINANCEIRO BP\n"
                       "                    WHERE BP.ID_PRODUTO_FINANCEIRO = P.ID_PRODUTO_FINANCEIRO\n"
                       "                      AND BP.CODIGO_BANCO = :CODIGO_BANCO)"),
        1, 2, 3, pgWordSearch);
    if (!escolhido.isValid() || escolhido.isNull()) {
        Q_ProdutoFinanceiro.CancelUpdates();
        return;
    }
    Q_ProdutoFinanceiro.Insert();
    Q_ProdutoFinanceiro.FieldByName(QStringLiteral("ID_PRODUTO_FINANCEIRO")).SetValue(escolhido);
    Q_ProdutoFinanceiro.FieldByName(QStringLiteral("DESCRICAO"))
        .SetValue(PegaValorCampo(QStringLiteral("ZELVA_FIN.PRODUTO_FINANCEIRO"), QStringLiteral("DESCRICAO"),
                                 QStringLiteral("ID_PRODUTO_FINANCEIRO"), QString(), escolhido));
    Q_ProdutoFinanceiro.Post();
}

void TF_Banco_Detalhe::SpeedButton4Click()
{
    if (Lista.Q_Banco.State() == dsBrowse)
        Lista.Q_Banco.Edit();
    if (MessageDlg(QStringLiteral("Deseja excluir o registro ?"), mtConfirmation, mbYesNo) == mrYes)
        Q_ProdutoFinanceiro.Delete();
}

void TF_Banco_Detalhe::Q_ProdutoFinanceiroAfterInsert(TQuery& DataSet)
{
    DataSet.FieldByName(QStringLiteral("ID_BANCO_PRODUTO_FINANCEIRO"))
        .SetAsInteger(qint64(PegaProximoSequencial(QStringLiteral("ZELVA_FIN.SQ_BANCO_PRODUTO_FINANCEIRO"))));
    DataSet.FieldByName(QStringLiteral("CODIGO_BANCO")).SetValue(codigoBanco());
}

namespace {

// A product row is stored as soon as it is added or removed, whatever
// becomes of the bank's own changes.
void gravaJa(TQuery& DataSet)
{
    TDatabase& database = DataSet.Database();
    const bool propria = !database.InTransaction();
    if (propria)
        database.StartTransaction();
    try {
        DataSet.ApplyUpdates();
        if (propria)
            database.Commit();
    } catch (...) {
        if (propria)
            database.Rollback();
        DataSet.CancelUpdates();
        throw;
    }
    DataSet.CommitUpdates();
}

}  // namespace

void TF_Banco_Detalhe::Q_ProdutoFinanceiroAfterPost(TQuery& DataSet) { gravaJa(DataSet); }

void TF_Banco_Detalhe::Q_ProdutoFinanceiroAfterDelete(TQuery& DataSet) { gravaJa(DataSet); }

// "Tipos de Códigos de Barra"

void TF_Banco_Detalhe::mostraTipoCodBar(bool novo)
{
    gravaBancoEEdita();
    QToolButton* botao = novo ? bt_AdicionaTpCodBar : bt_ModificaTpCodBar;
    if (!botao->isEnabled() || botao->isHidden())
        return;
    if (novo)
        F_TipoCodBar->NovoRegistro(Q_TipoCodBar);
    else
        F_TipoCodBar->AlteraRegistro(Q_TipoCodBar);
}

void TF_Banco_Detalhe::bt_AdicionaTpCodBarClick() { mostraTipoCodBar(true); }

void TF_Banco_Detalhe::bt_ModificaTpCodBarClick() { mostraTipoCodBar(false); }

void TF_Banco_Detalhe::bt_ExcluirTpCodBarClick()
{
    if (!bt_ExcluirTpCodBar->isEnabled() || bt_ExcluirTpCodBar->isHidden())
        return;
    if (Q_TipoCodBar.IsEmpty()) {
        MessageDlg(QStringLiteral("Não foi encontrado nenhum \"Tipo de CodBar\" para ser excluído!"), mtWarning, {mbOK});
        Abort();
    }
    TQuery campos(QStringLiteral("Data_Base"));
    campos.SQL.Add(QStringLiteral("SELECT /*PRG# 3467*/ COUNT(1) QTDE FROM ZELVA_FIN.CONFIG_BOLETO WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR"));
    campos.ParamByName(QStringLiteral("ID_TIPO_CODBAR")).SetValue(Q_TipoCodBar.FieldByName(QStringLiteral("ID_TIPO_CODBAR")).Value());
    campos.Open();
    const bool temCampos = campos.FieldByName(QStringLiteral("QTDE")).AsInteger() > 0;
    if (temCampos
        && MessageBox(QStringLiteral("Existem registros de campos para esse tipo de CodBar.\rDeseja excluir eles para poder continuar?"),
                      QStringLiteral(".:: Confirmação ::."), MB_YESNO | MB_ICONQUESTION)
               != mrYes)
        Abort();
    m_excluindoTipoComCampos = temCampos;
    try {
        F_TipoCodBar->ExcluiRegistro(Q_TipoCodBar);
    } catch (...) {
        m_excluindoTipoComCampos = false;
        throw;
    }
    m_excluindoTipoComCampos = false;
    if (Lista.Q_Banco.State() == dsBrowse)
        Lista.Q_Banco.Edit();
}

// Inside the delete's transaction, just before the type goes: its field
// rows, so that refusing either question keeps both.
void TF_Banco_Detalhe::Q_TipoCodBarBeforeDelete(TQuery& DataSet)
{
    if (!m_excluindoTipoComCampos)
        return;
    TQuery campos(QStringLiteral("Data_Base"));
    campos.SQL.Add(QStringLiteral(" DELETE /*PRG# 3467*/ ZELVA_FIN.CONFIG_BOLETO"));
    campos.SQL.Add(QStringLiteral("  WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR"));
    campos.ParamByName(QStringLiteral("ID_TIPO_CODBAR")).SetValue(DataSet.FieldByName(QStringLiteral("ID_TIPO_CODBAR")).Value());
    campos.ExecSQL();
}

void TF_Banco_Detalhe::b_copiaTpCodBarClick()
{
    if (Q_TipoCodBar.IsEmpty()) {
        MessageDlg(QStringLiteral("Não foi encontrado nenhum \"Tipo de CodBar\" para ser copiado!"), mtWarning, {mbOK});
        return;
    }
    const QVariant tipo = Q_TipoCodBar.FieldByName(QStringLiteral("ID_TIPO_CODBAR")).Value();
    {
        TF_Copia_Config_Boleto copia(this);
        copia.codigoBancoOrigem = codigoBanco().toDouble();
        copia.idTipoCodBarOrigem = tipo.toDouble();
        copia.L_BancoOrigem->setText(Lista.Q_Banco.FieldByName(QStringLiteral("CODIGO_BANCO")).AsString() + QStringLiteral(" - ")
                                     + Lista.Q_Banco.FieldByName(QStringLiteral("NOME")).AsString());
        copia.L_TipoCodBarOrigem->setText(Q_TipoCodBar.FieldByName(QStringLiteral("ID_TIPO_CODBAR")).AsString() + QStringLiteral(" - ")
                                          + Q_TipoCodBar.FieldByName(QStringLiteral("DESCRICAO")).AsString());
        ShowModal(copia);
    }
    try {
        Q_TipoCodBar.Close();
        Q_TipoCodBar.Open();
        Q_TipoCodBar.Locate(QStringLiteral("ID_TIPO_CODBAR"), {tipo});
    } catch (const std::exception&) {
        // The list stays as it could be read again.
    }
}

void TF_Banco_Detalhe::DBGrid1TitleClick(TGridViewColumn& Column) { ordenaPorCampo(Q_TipoCodBar, Column.BoundFieldName()); }

void TF_Banco_Detalhe::Q_TipoCodBarAfterInsert(TQuery& DataSet)
{
    DataSet.FieldByName(QStringLiteral("ID_TIPO_CODBAR")).SetAsInteger(qint64(PegaProximoSequencial(QStringLiteral("ZELVA_FIN.SQ_TIPO_CODBAR"))));
    DataSet.FieldByName(QStringLiteral("CODIGO_BANCO")).SetValue(codigoBanco());
    DataSet.FieldByName(QStringLiteral("CODIGO_BARRA_PADRAO")).SetAsInteger(0);
}

void TF_Banco_Detalhe::Q_TipoCodBarBeforePost(TQuery& DataSet)
{
    TField& padrao = DataSet.FieldByName(QStringLiteral("CODIGO_BARRA_PADRAO"));
    if (padrao.AsInteger() != 1)
        return;
    TQuery outro(QStringLiteral("Data_Base"));
    outro.SQL.Add(QStringLiteral("SELECT /*PRG# 3467*/ CODIGO_BARRA_PADRAO FROM ZELVA_FIN.TIPO_CODBAR"));
    outro.SQL.Add(QStringLiteral(" WHERE CODIGO_BARRA_PADRAO = 1 AND CODIGO_BANCO = :CODIGO_BANCO AND ID_TIPO_CODBAR <> :ID_TIPO_CODBAR"));
    outro.ParamByName(QStringLiteral("CODIGO_BANCO")).SetValue(DataSet.FieldByName(QStringLiteral("CODIGO_BANCO")).Value());
    outro.ParamByName(QStringLiteral("ID_TIPO_CODBAR")).SetValue(DataSet.FieldByName(QStringLiteral("ID_TIPO_CODBAR")).Value());
    outro.Open();
    if (!outro.IsEmpty()) {
        MessageBox(QStringLiteral("Operação não permitida! Já existe um Tipo de Codigo de Barras Padrão para este Banco."),
                   QString::fromUtf8(kCaptionInformacao), MB_OK | MB_ICONINFORMATION);
        Abort();
    }
    padrao.SetAsInteger(1);
}

// "Cheque"

template <class Dialogo>
void TF_Banco_Detalhe::mostraDialogoCheque()
{
    Dialogo dialogo(Lista.DS_Banco, this);
    ShowModal(dialogo);
}

void TF_Banco_Detalhe::b_valorClick() { mostraDialogoCheque<TF_Detalhe_Banco_Cheque_Valores>(); }
void TF_Banco_Detalhe::b_extenso1Click() { mostraDialogoCheque<TF_Detalhe_Banco_Cheque_Extenso>(); }
void TF_Banco_Detalhe::b_extenso2Click() { mostraDialogoCheque<TF_Detalhe_Banco_Cheque_Extenso2>(); }
void TF_Banco_Detalhe::b_nominalClick() { mostraDialogoCheque<TF_Detalhe_Banco_Cheque_Nominal>(); }
void TF_Banco_Detalhe::b_cidadeClick() { mostraDialogoCheque<TF_Detalhe_Banco_Cheque_Data>(); }
void TF_Banco_Detalhe::b_anoClick() { mostraDialogoCheque<TF_Detalhe_Banco_Cheque_Ano>(); }
void TF_Banco_Detalhe::btVencimentoClick() { mostraDialogoCheque<TF_Detalhe_Banco_Cheque_Vencimento>(); }

}  // namespace zelva

ZELVA_SCREEN(TF_Banco_Detalhe, {.caption = "Detalhes do Banco", .openedBy = "Novo e Altera da lista de bancos (TF_Banco)"},
             [] { return zelva::NaListaDeBancos<zelva::TF_Banco_Detalhe>(); })
// The record editor's base form, shown as the bank editor stands on it.
ZELVA_SCREEN(TF_DetailGrid2, {.caption = "Detalhes do Banco", .openedBy = "os editores de registro (TF_Banco_Detalhe, ...)"},
             [] { return zelva::NaListaDeBancos<zelva::TF_Banco_Detalhe>(); })
