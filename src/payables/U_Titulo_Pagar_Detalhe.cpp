#include "payables/U_Titulo_Pagar_Detalhe.h"

#include <cmath>

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/forms/FormRules.h"
#include "frame/EmpresasPermitidas.h"
#include "payables/TituloPagarCompanheiros.h"
#include "payables/TituloPagarDemonstracao.h"
#include "payables/TituloPagarDetalheSql.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Ocorrencia.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataValueEdits.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {
namespace {

TDBEdit* edit(QWidget* parent, const char* name, const char* field, TDataSource& source)
{
    auto* e = new TDBEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->SetDataSource(&source);
    e->SetDataField(QString::fromLatin1(field));
    return e;
}

TDBDateEdit* dataEdit(QWidget* parent, const char* name, const char* field, TDataSource& source)
{
    auto* e = new TDBDateEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->SetDataSource(&source);
    e->SetDataField(QString::fromLatin1(field));
    return e;
}

TDBText* texto(QWidget* parent, const char* field, TDataSource& source, const char* name = nullptr)
{
    auto* t = new TDBText(parent);
    t->setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("DBText_") + QString::fromLatin1(field));
    t->SetDataSource(&source);
    t->SetDataField(QString::fromLatin1(field));
    t->setFrameShape(QFrame::StyledPanel);
    t->setMinimumWidth(40);
    return t;
}

TDBText* valor(QWidget* parent, const char* field, TDataSource& source, const char* name = nullptr)
{
    TDBText* t = texto(parent, field, source, name);
    t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return t;
}

// The look-up button beside a code field.
QToolButton* pesquisa(QWidget* parent, const char* name)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QStringLiteral("..."));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QToolButton* botao(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(caption);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setMinimumWidth(80);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLabel* rotulo(QWidget* parent, const QString& caption, const char* name = nullptr)
{
    auto* l = new QLabel(caption, parent);
    if (name)
        l->setObjectName(QString::fromLatin1(name));
    return l;
}

struct Coluna {
    const char* campo;
    const char* caption;
    int largura;
};

TDBGrid* grade(QWidget* parent, const char* name, TDataSource& source, std::initializer_list<Coluna> colunas)
{
    auto* g = new TDBGrid(parent);
    g->setObjectName(QString::fromLatin1(name));
    g->SetDataSource(&source);
    g->SetReadOnly(true);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (const Coluna& c : colunas)
        g->AddColumn(QString::fromLatin1(c.campo), QString::fromUtf8(c.caption), c.largura);
    return g;
}

QWidget* aba(QTabWidget* pages, const char* name, const QString& caption)
{
    auto* w = new QWidget(pages);
    w->setObjectName(QString::fromLatin1(name));
    pages->addTab(w, caption);
    return w;
}

QHBoxLayout* linhaBotoes(std::initializer_list<QWidget*> botoes)
{
    auto* linha = new QHBoxLayout;
    for (QWidget* b : botoes)
        linha->addWidget(b);
    linha->addStretch();
    return linha;
}

}  // namespace

TF_Titulo_Pagar_Detalhe::TF_Titulo_Pagar_Detalhe(TF_Titulo_Pagar& lista, QWidget* parent)
    : TF_DetailGrid2(parent),
      DS_Baixa(&Q_Baixa),
      DS_Resumo(&Q_Resumo),
      DS_Cotacao(&Q_Cotacao),
      DS_Custo_Titulo_Pagar(&Q_Custo_Titulo_Pagar),
      DS_Total_Custo(&Q_Total_Custo),
      DS_Titulo_Modalidade(&Q_Titulo_Modalidade),
      DS_Total_Modalidade(&Q_Total_Modalidade),
      DS_HistoricoOcorrencia(&Q_HistoricoOcorrencia),
      DS_TituloPagarAnexos(&Q_TituloPagarAnexos),
      DS_NotaEntrada(&Q_NotaEntrada),
      DS_Total(&Q_Total),
      DS_TipoBaixa(&Q_TipoBaixa),
      DS_TitulosAdiantamento(&Q_TitulosAdiantamento),
      DS_ConversaoOrigem(&Q_ConversaoOrigem),
      DS_ConversaoDestino(&Q_ConversaoDestino),
      DS_HistoricoCancelamentoPagFor(&Q_HistoricoCancelamentoPagFor),
      DS_HistoricoCancelamento(&Q_HistoricoCancelamento),
      DS_HistoricoAprovacao(&Q_HistoricoAprovacao),
      m_lista(lista)
{
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe"));
    setWindowTitle(QStringLiteral("Título Pagar Detalhe"));
    setDesignSize(QSize(1010, 700));
    defineConsultas();
    montaCabecalho();
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet1 = aba(PageControl1, "TabSheet1", QStringLiteral("Documento"));
    TabSheet2 = aba(PageControl1, "TabSheet2", QStringLiteral("Distribuição Financeira"));
    tbFavorecido = aba(PageControl1, "tbFavorecido", QStringLiteral("Favorecido"));
    TabSheet4 = aba(PageControl1, "TabSheet4", QStringLiteral("Modalidade Pagamento"));
    TabSheet3 = aba(PageControl1, "TabSheet3", QStringLiteral("Histórico Pagamento"));
    TabSheet5 = aba(PageControl1, "TabSheet5", QStringLiteral("Ocorrências"));
    tabAnexos = aba(PageControl1, "tabAnexos", QStringLiteral("Anexos"));
    TabSheet6 = aba(PageControl1, "TabSheet6", QStringLiteral("Nota Entrada"));
    TabSheet7 = aba(PageControl1, "TabSheet7", QStringLiteral("Histórico Cancelamento PagFor"));
    tbs_Conversao = aba(PageControl1, "tbs_Conversao", QStringLiteral("Conversão"));
    tabTitulosAdiantamento = aba(PageControl1, "tabTitulosAdiantamento", QStringLiteral("Títulos de Adiantamento"));
    tbHistoricoCancelamentoBaixa =
        aba(PageControl1, "tbHistoricoCancelamentoBaixa", QStringLiteral("Hist. Cancelamento Baixa"));
    tbsHistoricoAprovacao = aba(PageControl1, "tbsHistoricoAprovacao", QStringLiteral("Histórico Aprovação"));
    montaDocumento();
    montaDistribuicao();
    montaFavorecido();
    montaModalidade();
    montaHistorico();
    montaOcorrenciasAnexos();
    montaNotaEntrada();
    montaOutrosHistoricos();
    auto* corpo = static_cast<QVBoxLayout*>(layout());
    corpo->addWidget(Panel1);
    corpo->addWidget(PageControl1, 1);

    // The installment generator sits on the tool bar, after the exit.
    b_parcela = criaBotao(ToolBar1, "b_parcela", QStringLiteral("Ge&rar Parcelas"), QStringLiteral("Gera as parcelas do título"),
                          QSize(95, 26));
    ligaEventos();
    ligaModalidades();
    FirstTabField = RG_Origem;
    MainTable = &m_lista.Q_TituloPagar;
    sql_baixa = Q_Baixa.SQL.Text();
    m_companheiros = std::make_unique<CompanheirosTitulo>(*this, m_lista);
}

TF_Titulo_Pagar_Detalhe::~TF_Titulo_Pagar_Detalhe() = default;

void TF_Titulo_Pagar_Detalhe::defineConsultas()
{
    const std::pair<TQuery*, QString> consultas[] = {
        {&Q_Baixa, SqlBaixa()},
        {&Q_Resumo, SqlResumo()},
        {&Q_ConfigZelva, SqlConfigZelva()},
        {&Q_Cotacao, SqlCotacao()},
        {&Q_ValorAtualizado, SqlValorAtualizado()},
        {&Q_Custo_Titulo_Pagar, SqlCustoTituloPagar()},
        {&Q_Total_Custo, SqlTotalCusto()},
        {&Q_Titulo_Modalidade, SqlTituloModalidade()},
        {&Q_Total_Modalidade, SqlTotalModalidade()},
        {&Q_HistoricoOcorrencia, SqlHistoricoOcorrencia()},
        {&Q_TituloPagarAnexos, SqlTituloPagarAnexos()},
        {&Q_NotaEntrada, SqlNotaEntrada()},
        {&Q_Total, SqlTotal()},
        {&Q_TipoBaixa, SqlTipoBaixa()},
        {&Q_TitulosAdiantamento, SqlTitulosAdiantamento()},
        {&Q_ConversaoOrigem, SqlConversaoOrigem()},
        {&Q_ConversaoDestino, SqlConversaoDestino()},
        {&Q_Conversao, SqlConversao()},
        {&Q_HistoricoCancelamentoPagFor, SqlHistoricoCancelamentoPagFor()},
        {&Q_HistoricoCancelamento, SqlHistoricoCancelamento()},
        {&Q_HistoricoAprovacao, SqlHistoricoAprovacao()},
        {&Q_Parametros, SqlParametros()},
        {&Q_Aux, SqlMascaraDocumento()},
    };
    for (const auto& [q, sql] : consultas) {
        q->Owner = this;
        q->SQL.SetText(sql);
    }
    // The rows the companion screens of the tabs write are kept in the
    // cache until the title is saved.
    for (TQuery* q : {&Q_Custo_Titulo_Pagar, &Q_Titulo_Modalidade, &Q_HistoricoOcorrencia, &Q_TituloPagarAnexos})
        q->CachedUpdates = true;
    for (const char* c : {"VALOR_DISTRIBUIDO", "A_DISTRIBUIR"})
        Q_Total_Custo.SetDisplayFormat(QString::fromLatin1(c), QStringLiteral(",0.00"));
    Q_Total_Modalidade.SetDisplayFormat(QStringLiteral("VALOR_MODALIDADE"), QStringLiteral(",0.00"));
    Q_Custo_Titulo_Pagar.SetDisplayFormat(QStringLiteral("VALOR"), QStringLiteral(",0.00"));
    Q_Titulo_Modalidade.SetDisplayFormat(QStringLiteral("VALOR"), QStringLiteral(",0.00"));
    Q_Baixa.AfterOpen = [this](TQuery& q) {
        for (const char* c : {"ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO", "VALOR_BRUTO", "DESCONTO_DIARIO", "VALOR_ABERTO",
                              "VALOR_COTACAO", "VALOR_LIQUIDADO"})
            q.SetDisplayFormat(QString::fromLatin1(c), QStringLiteral("##,###,##0.00"));
        // "Em Aberto": the history's open value, or the title's updated
        // value while there is no history.
        DBTextEmAberto->SetDataSource(q.IsEmpty() ? &m_lista.DS_TituloPagar : &DS_Baixa);
        DBTextEmAberto->SetDataField(q.IsEmpty() ? QStringLiteral("VALOR_ATUALIZADO") : QStringLiteral("VALOR_ABERTO"));
    };
    Q_Resumo.AfterOpen = [](TQuery& q) {
        for (const char* c : {"VALOR_LIQUIDADO_N", "VALOR_LIQUIDADO1_E", "VALOR_LIQUIDADO2_E"})
            q.SetDisplayFormat(QString::fromLatin1(c), QStringLiteral(",0.00"));
    };
    // The rate of the title's own origin, value and currency on its
    // emission day.
    Q_Cotacao.BeforeOpen = [this](TQuery& q) {
        q.ParamByName(QStringLiteral("ORIGEM")).SetAsString(valorOrigem());
        q.ParamByName(QStringLiteral("VALOR")).SetValue(campo("VALOR_CAMBIO").Value());
        if (campo("DATA_EMISSAO").IsNull())
            q.ParamByName(QStringLiteral("HOJE")).SetValue(QVariant());
        else
            q.ParamByName(QStringLiteral("HOJE")).SetAsDateTime(std::floor(campo("DATA_EMISSAO").AsDateTime()));
        q.ParamByName(QStringLiteral("CODIGO_INDICE")).SetValue(campo("CODIGO_INDICE").Value());
    };
    Q_Cotacao.AfterOpen = [](TQuery& q) {
        q.SetDisplayFormat(QStringLiteral("VALOR_CAMBIO"), QStringLiteral(",0.00"));
        q.SetDisplayFormat(QStringLiteral("COTACAO_HOJE"), QStringLiteral(",0.00"));
    };
    Q_NotaEntrada.AfterOpen = [this](TQuery& q) {
        for (const char* c : {"VALOR_TOTAL", "VALOR_PAGO", "ADIANTAMENTO"})
            q.SetDisplayFormat(QString::fromLatin1(c), QStringLiteral(",0.00"));
        B_AnexosNotaEntrada->setEnabled(!q.IsEmpty());
    };
    Q_Total.AfterOpen = [](TQuery& q) {
        for (const char* c : {"VALOR_ADIANTAMENTO", "T_COMPENSADO", "T_RESARCIDO", "SALDO"})
            q.SetDisplayFormat(QString::fromLatin1(c), QStringLiteral("##,###,##0.00"));
    };
    Q_TipoBaixa.AfterOpen = [](TQuery& q) { q.SetDisplayFormat(QStringLiteral("VALOR_PAGO"), QStringLiteral(",0.00")); };
    Q_TitulosAdiantamento.AfterOpen = [](TQuery& q) {
        for (const char* c : {"VALOR_TITULO", "VALOR_PAGO", "TOTAL_PAGO"})
            q.SetDisplayFormat(QString::fromLatin1(c), QStringLiteral(",0.00;-,0.00"));
    };
    for (TQuery* q : {&Q_ConversaoOrigem, &Q_ConversaoDestino})
        q->AfterOpen = [](TQuery& c) {
            c.SetDisplayFormat(QStringLiteral("VALOR"), QStringLiteral(",0.00;-,0.00"));
            c.SetDisplayFormat(QStringLiteral("VALOR_CONVERSAO"), QStringLiteral(",0.00;-,0.00"));
        };
    Q_HistoricoCancelamento.AfterOpen = [](TQuery& q) {
        q.SetDisplayFormat(QStringLiteral("VALOR"), QStringLiteral(",0.00"));
    };
}

void TF_Titulo_Pagar_Detalhe::montaCabecalho()
{
    TDataSource& t = m_lista.DS_TituloPagar;
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    DBEdit20 = edit(Panel1, "DBEdit20", "CODIGO_EMPRESA", t);
    b_Empresa = pesquisa(Panel1, "b_Empresa");
    DBEdit13 = edit(Panel1, "DBEdit13", "CODIGO_EMPRESA_LOCAL", t);
    B_Local = pesquisa(Panel1, "B_Local");
    DBEdit15 = edit(Panel1, "DBEdit15", "CODIGO_ESPECIE", t);
    B_Especie = pesquisa(Panel1, "B_Especie");
    DBEdit1 = edit(Panel1, "DBEdit1", "NUMERO_TITULO", t);
    DBEdit2 = edit(Panel1, "DBEdit2", "CODIGO_FORNECEDOR", t);
    b_Fornecedor = pesquisa(Panel1, "b_Fornecedor");
    Label40 = rotulo(Panel1, QStringLiteral("Contrato"), "Label40");
    DBEdit18 = edit(Panel1, "DBEdit18", "ID_CONTRATO", t);
    B_Contrato = pesquisa(Panel1, "B_Contrato");
    lblDocumento = rotulo(Panel1, QStringLiteral("Documento"), "lblDocumento");
    dbdtDocumento = edit(Panel1, "dbdtDocumento", "DOCUMENTO", t);
    b_Matricula = pesquisa(Panel1, "b_Matricula");
    Label32 = rotulo(Panel1, QStringLiteral("Emissão"), "Label32");
    DBTextEmissaoNota = texto(Panel1, "DATA_EMISSAO", DS_NotaEntrada, "DBTextEmissaoNota");
    RG_Origem = new TDBRadioGroup(Panel1);
    RG_Origem->setObjectName(QStringLiteral("RG_Origem"));
    RG_Origem->setTitle(QStringLiteral("Origem"));
    RG_Origem->SetDataSource(&t);
    RG_Origem->SetDataField(QStringLiteral("ORIGEM"));
    // The items by the academic setting: "Acadêmico" between the forecasts
    // and the conversions only where the academic module is in use.
    const bool academico = PegaConfiguracao(QStringLiteral("utiliza_academico")).toInt() == 1;
    QStringList itens{QStringLiteral("Notas de Entradas"), QStringLiteral("Contratos"), QStringLiteral("Adiantamento"),
                      QStringLiteral("Outras Despesas"), QStringLiteral("Previsões")};
    QStringList valores{QStringLiteral("M"), QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("D"), QStringLiteral("P")};
    if (academico) {
        itens << QStringLiteral("Acadêmico");
        valores << QStringLiteral("C");
    }
    itens << QStringLiteral("Conversão") << QStringLiteral("Folha Pagamento");
    valores << QStringLiteral("O") << QStringLiteral("L");
    RG_Origem->SetItems(itens);
    RG_Origem->SetValues(valores);
    habilitaOrigem(2, false);

    auto* g = new QGridLayout(Panel1);
    g->setContentsMargins(8, 4, 8, 4);
    g->setVerticalSpacing(3);
    const auto codigo = [&](int linha, int coluna, const QString& caption, QWidget* campo, QToolButton* busca,
                            const char* descricao) {
        g->addWidget(rotulo(Panel1, caption), linha, coluna);
        auto* h = new QHBoxLayout;
        h->addWidget(campo);
        if (busca)
            h->addWidget(busca);
        if (descricao)
            h->addWidget(texto(Panel1, descricao, t), 1);
        g->addLayout(h, linha, coluna + 1);
    };
    DBEdit20->setMaximumWidth(60);
    DBEdit13->setMaximumWidth(60);
    DBEdit15->setMaximumWidth(60);
    DBEdit2->setMaximumWidth(80);
    codigo(0, 0, QStringLiteral("Empresa"), DBEdit20, b_Empresa, "RAZAO_SOCIAL_EMPRESA");
    codigo(0, 2, QStringLiteral("Local Cobrança"), DBEdit13, B_Local, "RAZAO_SOCIAL_LOCAL");
    codigo(1, 0, QStringLiteral("Espécie"), DBEdit15, B_Especie, "DESCRICAO_ESPECIE_TITULO");
    codigo(1, 2, QStringLiteral("Número"), DBEdit1, nullptr, nullptr);
    codigo(2, 0, QStringLiteral("Fornecedor"), DBEdit2, b_Fornecedor, "RAZAO_SOCIAL_FORNECEDOR");
    codigo(2, 2, QStringLiteral("CNPJ/CPF"), texto(Panel1, "CGC_FORNECEDOR", t), nullptr, nullptr);
    g->addWidget(Label40, 3, 0);
    auto* contrato = new QHBoxLayout;
    contrato->addWidget(DBEdit18);
    contrato->addWidget(B_Contrato);
    contrato->addStretch();
    g->addLayout(contrato, 3, 1);
    g->addWidget(lblDocumento, 3, 2);
    auto* documento = new QHBoxLayout;
    documento->addWidget(dbdtDocumento);
    documento->addWidget(b_Matricula);
    documento->addStretch();
    g->addLayout(documento, 3, 3);
    codigo(4, 0, QStringLiteral("Chave"), texto(Panel1, "SEQUENCIAL_TITULO_PAGAR", t), nullptr, nullptr);
    codigo(4, 2, QStringLiteral("Situação"), texto(Panel1, "SITUACAO", t), nullptr, nullptr);
    g->addWidget(Label32, 5, 0);
    g->addWidget(DBTextEmissaoNota, 5, 1);
    g->addWidget(RG_Origem, 0, 4, 7, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
}

void TF_Titulo_Pagar_Detalhe::montaDocumento()
{
    TDataSource& t = m_lista.DS_TituloPagar;
    QWidget* p = TabSheet1;
    lblEmissao = rotulo(p, QStringLiteral("Emissão"), "lblEmissao");
    DBDateEdit1 = dataEdit(p, "DBDateEdit1", "DATA_EMISSAO", t);
    DBDateEdit2 = dataEdit(p, "DBDateEdit2", "DATA_VENCIMENTO_ORIGINAL", t);
    DBDateEdit3 = dataEdit(p, "DBDateEdit3", "DATA_VENCIMENTO", t);
    DBEdit7 = edit(p, "DBEdit7", "VALOR", t);
    DBEdit4 = edit(p, "DBEdit4", "CODIGO_INDICE", t);
    b_indice = pesquisa(p, "b_indice");
    lblCotacaoDia = rotulo(p, QStringLiteral("Cotação Dia"), "lblCotacaoDia");
    DBText28 = texto(p, "COTACAO_DIA", t, "DBText28");
    DBEdit8 = edit(p, "DBEdit8", "MULTA", t);
    dbMultaPerc = edit(p, "dbMultaPerc", "JUROS_MULTA", t);
    DBEdit9 = edit(p, "DBEdit9", "MORA_DIARIA", t);
    dbMoraPerc = edit(p, "dbMoraPerc", "JUROS_MORA", t);
    DBEdit12 = edit(p, "DBEdit12", "VALOR_JUROS", t);
    DBEdit14 = edit(p, "DBEdit14", "DESPESAS", t);
    AdrockDBCalcEdit4 = new TcxDBCalcEdit(p);
    AdrockDBCalcEdit4->setObjectName(QStringLiteral("AdrockDBCalcEdit4"));
    AdrockDBCalcEdit4->SetDataSource(&t);
    AdrockDBCalcEdit4->SetDataField(QStringLiteral("DESCONTO"));
    DBComboBox1 = new TDBComboBox(p);
    DBComboBox1->setObjectName(QStringLiteral("DBComboBox1"));
    DBComboBox1->SetDataSource(&t);
    DBComboBox1->SetDataField(QStringLiteral("DESC_TIPO_DESCONTO"));
    DBComboBox1->SetItems({QStringLiteral("%"), QStringLiteral("$")});
    DBComboBox1->setMaximumWidth(50);
    DBDateEdit4 = dataEdit(p, "DBDateEdit4", "DATA_DESCONTO", t);
    DBEdit16 = edit(p, "DBEdit16", "DESCONTO_DIARIO", t);
    DBEdit10 = edit(p, "DBEdit10", "CODIGO_BANCO", t);
    b_Banco = pesquisa(p, "b_Banco");
    DBEdit11 = edit(p, "DBEdit11", "NUMERO_TITULO_BANCO", t);
    dbEdtTaxaBoleto = edit(p, "dbEdtTaxaBoleto", "TAXA_BOLETO", t);

    auto* g = new QGridLayout;
    g->setVerticalSpacing(3);
    int linha = 0;
    const auto par = [&](int coluna, const QString& caption, QWidget* campo) {
        g->addWidget(rotulo(p, caption), linha, coluna);
        g->addWidget(campo, linha, coluna + 1);
    };
    // Dates | value and currency | charges | discounts, row by row.
    g->addWidget(lblEmissao, linha, 0);
    g->addWidget(DBDateEdit1, linha, 1);
    par(2, QStringLiteral("Valor"), DBEdit7);
    par(4, QStringLiteral("Multa"), DBEdit8);
    par(6, QStringLiteral("Multa %"), dbMultaPerc);
    ++linha;
    par(0, QStringLiteral("Vencimento Original"), DBDateEdit2);
    auto* moeda = new QHBoxLayout;
    moeda->addWidget(DBEdit4);
    moeda->addWidget(b_indice);
    moeda->addWidget(texto(p, "DESCRICAO_INDICE", t), 1);
    g->addWidget(rotulo(p, QStringLiteral("Moeda")), linha, 2);
    g->addLayout(moeda, linha, 3);
    par(4, QStringLiteral("Mora Diária"), DBEdit9);
    par(6, QStringLiteral("Mora %"), dbMoraPerc);
    ++linha;
    par(0, QStringLiteral("Vencimento"), DBDateEdit3);
    g->addWidget(lblCotacaoDia, linha, 2);
    g->addWidget(DBText28, linha, 3);
    par(4, QStringLiteral("Valor Juros"), DBEdit12);
    par(6, QStringLiteral("Despesas"), DBEdit14);
    ++linha;
    par(0, QStringLiteral("Baixa"), texto(p, "DATA_BAIXA", t));
    par(2, QStringLiteral("Abatimento"), valor(p, "ABATIMENTO", t));
    auto* desconto = new QHBoxLayout;
    desconto->addWidget(AdrockDBCalcEdit4, 1);
    desconto->addWidget(DBComboBox1);
    g->addWidget(rotulo(p, QStringLiteral("Desconto")), linha, 4);
    g->addLayout(desconto, linha, 5);
    par(6, QStringLiteral("Até"), DBDateEdit4);
    ++linha;
    par(0, QStringLiteral("Valor Pago"), valor(p, "VALOR_PAGO", t));
    par(2, QStringLiteral("Valor Atualizado"), valor(p, "VALOR_ATUALIZADO", t));
    par(4, QStringLiteral("Desconto Diário"), DBEdit16);
    par(6, QStringLiteral("Taxa de Boleto"), dbEdtTaxaBoleto);
    ++linha;
    par(0, QStringLiteral("Valor Líquido"), valor(p, "VALOR_LIQUIDO", t));
    par(2, QStringLiteral("Nº Título Banco"), DBEdit11);
    g->addWidget(rotulo(p, QStringLiteral("Modalidade")), linha, 4);
    g->addWidget(texto(p, "DESCRICAO_MODALIDADE_PAGAMENTO", t), linha, 5, 1, 3);
    ++linha;
    auto* banco = new QHBoxLayout;
    banco->addWidget(DBEdit10);
    banco->addWidget(b_Banco);
    banco->addWidget(texto(p, "NOME_BANCO", t), 1);
    g->addWidget(rotulo(p, QStringLiteral("Banco")), linha, 0);
    g->addLayout(banco, linha, 1, 1, 3);
    for (int c : {1, 3, 5, 7})
        g->setColumnStretch(c, 1);

    // Who created, endorsed, approved and redirected the title.
    auto* usuarios = new QGroupBox(QStringLiteral("Usuários"), p);
    auto* u = new QGridLayout(usuarios);
    const std::tuple<const char*, const char*, const char*> quem[] = {
        {"Criação", "USUARIO_CRIACAO", "DATA_CRIACAO"},
        {"Visto", "USUARIO_VISTO", "DATA_VISTO"},
        {"Aprovação", "USUARIO_APROVACAO", "DATA_APROVACAO"},
        {"Redirecionamento", "USUARIO_REDIRECIONAMENTO", "DATA_REDIRECIONAMENTO"},
    };
    int coluna = 0;
    for (const auto& [caption, usuario, quando] : quem) {
        u->addWidget(rotulo(usuarios, QString::fromUtf8(caption)), 0, coluna, 1, 2);
        u->addWidget(texto(usuarios, usuario, t), 1, coluna);
        u->addWidget(texto(usuarios, quando, t), 1, coluna + 1);
        coluna += 2;
    }

    pnlFechamentoCambio = new QGroupBox(QStringLiteral("Fechamento Câmbio"), p);
    pnlFechamentoCambio->setObjectName(QStringLiteral("pnlFechamentoCambio"));
    DBDateEdit5 = dataEdit(pnlFechamentoCambio, "DBDateEdit5", "DATA_FECHAMENTO_CAMBIO", t);
    DBEdit3 = edit(pnlFechamentoCambio, "DBEdit3", "VALOR_FECHAMENTO_CAMBIO", t);
    auto* f = new QHBoxLayout(pnlFechamentoCambio);
    f->addWidget(rotulo(pnlFechamentoCambio, QStringLiteral("Data")));
    f->addWidget(DBDateEdit5);
    f->addWidget(rotulo(pnlFechamentoCambio, QStringLiteral("Valor")));
    f->addWidget(DBEdit3);

    pnlOrdemVenda = new QGroupBox(QStringLiteral("Ordem de Venda"), p);
    pnlOrdemVenda->setObjectName(QStringLiteral("pnlOrdemVenda"));
    edtOrdemExp = edit(pnlOrdemVenda, "edtOrdemExp", "ID_ORDEM_VENDA", t);
    btnOrdemVenda = pesquisa(pnlOrdemVenda, "btnOrdemVenda");
    lblOrdemVenda = rotulo(pnlOrdemVenda, QString(), "lblOrdemVenda");
    auto* o = new QHBoxLayout(pnlOrdemVenda);
    o->addWidget(edtOrdemExp);
    o->addWidget(btnOrdemVenda);
    o->addWidget(lblOrdemVenda, 1);
    auto* paineis = new QHBoxLayout;
    paineis->addWidget(pnlFechamentoCambio);
    paineis->addWidget(pnlOrdemVenda, 1);

    pgcObservacao = new QTabWidget(p);
    pgcObservacao->setObjectName(QStringLiteral("pgcObservacao"));
    edmObservacao = new TDBMemo(pgcObservacao);
    edmObservacao->setObjectName(QStringLiteral("edmObservacao"));
    edmObservacao->SetDataSource(&t);
    edmObservacao->SetDataField(QStringLiteral("OBSERVACAO"));
    edmObservacaoPagEletronico = new TDBMemo(pgcObservacao);
    edmObservacaoPagEletronico->setObjectName(QStringLiteral("edmObservacaoPagEletronico"));
    edmObservacaoPagEletronico->SetDataSource(&t);
    edmObservacaoPagEletronico->SetDataField(QStringLiteral("OBSERVACAO_PAGFOR"));
    pgcObservacao->addTab(edmObservacao, QStringLiteral("Observação"));
    pgcObservacao->addTab(edmObservacaoPagEletronico, QStringLiteral("Observação Pagamento Eletrônico"));
    pgcObservacao->setMinimumHeight(70);

    auto* v = new QVBoxLayout(p);
    v->addLayout(g);
    v->addWidget(usuarios);
    v->addLayout(paineis);
    v->addWidget(pgcObservacao, 1);
}

void TF_Titulo_Pagar_Detalhe::montaDistribuicao()
{
    QWidget* p = TabSheet2;
    DBGrid2 = grade(p, "DBGrid2", DS_Custo_Titulo_Pagar,
                    {{"VALOR", "Valor", 100},
                     {"DESCRICAO_OBJETO_CUSTO", "Objeto Custo", 260},
                     {"DESCRICAO_EMPENHO", "Empenho", 300}});
    usaPopupMenu2(DBGrid2);
    Panel12 = new QFrame(p);
    Panel12->setObjectName(QStringLiteral("Panel12"));
    Edit2 = new TDBEdit(Panel12);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setMaximumWidth(70);
    SpeedButton4 = pesquisa(Panel12, "SpeedButton4");
    Label44 = rotulo(Panel12, QString(), "Label44");
    SpeedButton5 = botao(Panel12, "SpeedButton5", QStringLiteral("A&plica"));
    SpeedButton5->setToolTip(QStringLiteral("Inclui a distribuição com base na tabela"));
    auto* tabela = new QHBoxLayout(Panel12);
    tabela->setContentsMargins(0, 0, 0, 0);
    tabela->addWidget(rotulo(Panel12, QStringLiteral("Tabela")));
    tabela->addWidget(Edit2);
    tabela->addWidget(SpeedButton4);
    tabela->addWidget(Label44, 1);
    tabela->addWidget(SpeedButton5);
    b_adiciona = botao(p, "b_adiciona", QStringLiteral("&Adiciona"));
    b_modifica = botao(p, "b_modifica", QStringLiteral("&Modifica"));
    b_exclui = botao(p, "b_exclui", QStringLiteral("&Exclui"));
    auto* totais = new QHBoxLayout;
    totais->addWidget(rotulo(p, QStringLiteral("Valor Título")));
    totais->addWidget(valor(p, "VALOR", m_lista.DS_TituloPagar, "DBTextValorTituloCusto"));
    totais->addWidget(rotulo(p, QStringLiteral("Distribuído")));
    DBText13 = valor(p, "VALOR_DISTRIBUIDO", DS_Total_Custo, "DBText13");
    DBText12 = valor(p, "A_DISTRIBUIR", DS_Total_Custo, "DBText12");
    totais->addWidget(DBText13);
    totais->addWidget(rotulo(p, QStringLiteral("A Distribuir")));
    totais->addWidget(DBText12);
    auto* v = new QVBoxLayout(p);
    v->addWidget(Panel12);
    v->addLayout(linhaBotoes({b_adiciona, b_modifica, b_exclui}));
    v->addWidget(DBGrid2, 1);
    v->addLayout(totais);
}

void TF_Titulo_Pagar_Detalhe::montaFavorecido()
{
    TDataSource& t = m_lista.DS_TituloPagar;
    QWidget* p = tbFavorecido;
    edtFavorecido = edit(p, "edtFavorecido", "CODIGO_FAVORECIDO", t);
    btnFavorecido = pesquisa(p, "btnFavorecido");
    lblCNPJ = rotulo(p, QStringLiteral("CNPJ"), "lblCNPJ");
    edtCgcFavorecido = new TDBMaskEdit(p);
    edtCgcFavorecido->setObjectName(QStringLiteral("edtCgcFavorecido"));
    edtCgcFavorecido->SetDataSource(&t);
    edtCgcFavorecido->SetDataField(QStringLiteral("CGC_FAVORECIDO"));
    edtCgcFavorecido->SetReadOnly(true);
    auto* g = new QGridLayout;
    auto* codigo = new QHBoxLayout;
    codigo->addWidget(edtFavorecido);
    codigo->addWidget(btnFavorecido);
    codigo->addWidget(texto(p, "RAZAO_FAVORECIDO", t), 1);
    g->addWidget(rotulo(p, QStringLiteral("Favorecido")), 0, 0);
    g->addLayout(codigo, 0, 1);
    g->addWidget(lblCNPJ, 1, 0);
    g->addWidget(edtCgcFavorecido, 1, 1);
    const std::pair<const char*, const char*> conta[] = {
        {"Banco", "BANCO_FAV"}, {"Agência", "CODIGO_AGENCIA_FAV"}, {"Conta Corrente", "CONTA_CORRENTE_FAV"}};
    int linha = 2;
    for (const auto& [caption, campoConta] : conta) {
        g->addWidget(rotulo(p, QString::fromUtf8(caption)), linha, 0);
        g->addWidget(texto(p, campoConta, t), linha++, 1);
    }
    g->setColumnStretch(1, 1);
    auto* v = new QVBoxLayout(p);
    v->addLayout(g);
    v->addStretch();
}

void TF_Titulo_Pagar_Detalhe::montaModalidade()
{
    QWidget* p = TabSheet4;
    DBGrid3 = grade(p, "DBGrid3", DS_Titulo_Modalidade,
                    {{"CODIGO_BANCO_MODALIDADE", "Banco", 50},
                     {"MODALIDADE_PAGAMENTO", "Modalidade", 70},
                     {"DESCRICAO_MODALIDADE", "Descrição", 220},
                     {"VALOR", "Valor", 100},
                     {"BANCO_CREDITO", "Banco Fornecedor", 160},
                     {"CODIGO_AGENCIA_FORNECEDOR", "Agência", 70},
                     {"DIGITO_AGENCIA_FORNECEDOR", "Dígito", 45},
                     {"CONTA_CORRENTE_FORNECEDOR", "Conta", 100},
                     {"DIGITO_CONTA_FORNECEDOR", "Dígito", 45}});
    SpeedButton1 = botao(p, "SpeedButton1", QStringLiteral("Ad&iciona"));
    SpeedButton2 = botao(p, "SpeedButton2", QStringLiteral("&Modifica"));
    SpeedButton3 = botao(p, "SpeedButton3", QStringLiteral("Excl&ui"));
    DBGrid3->setContextMenuPolicy(Qt::ActionsContextMenu);
    Adiciona2 = new QAction(QStringLiteral("Ad&iciona"), DBGrid3);
    Adiciona2->setShortcut(QKeySequence(Qt::Key_Insert));
    Modifica2 = new QAction(QStringLiteral("&Modifica"), DBGrid3);
    Modifica2->setShortcuts(atalhosEnter());
    Exclui2 = new QAction(QStringLiteral("Excl&ui"), DBGrid3);
    Exclui2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    for (QAction* a : {Adiciona2, Modifica2, Exclui2}) {
        a->setShortcutContext(Qt::WidgetShortcut);
        DBGrid3->addAction(a);
    }
    auto* carteira = new QHBoxLayout;
    carteira->addStretch();
    carteira->addWidget(rotulo(p, QStringLiteral("Valor Carteira")));
    carteira->addWidget(valor(p, "VALOR_CARTEIRA", m_lista.DS_TituloPagar));
    carteira->addWidget(rotulo(p, QStringLiteral("Total Modalidades")));
    carteira->addWidget(valor(p, "VALOR_MODALIDADE", DS_Total_Modalidade));
    auto* v = new QVBoxLayout(p);
    v->addLayout(linhaBotoes({SpeedButton1, SpeedButton2, SpeedButton3}));
    v->addWidget(DBGrid3, 1);
    v->addLayout(carteira);
}

void TF_Titulo_Pagar_Detalhe::montaHistorico()
{
    TDataSource& t = m_lista.DS_TituloPagar;
    QWidget* p = TabSheet3;
    DBGrid1 = grade(p, "DBGrid1", DS_Baixa,
                    {{"CONCILIADO", "Conc.", 40},
                     {"DATA", "Data", 85},
                     {"CODIGO_TIPO_BAIXA", "Tipo", 40},
                     {"CIFRA", "Moeda", 45},
                     {"VALOR_BRUTO", "Bruto", 85},
                     {"ACRESCIMOS", "Acréscimos", 80},
                     {"DESCONTOS", "Descontos", 80},
                     {"VALOR_LIQUIDO", "Líquido", 85},
                     {"VALOR_COTACAO", "Cotação", 70},
                     {"CODIGO_BANCO", "Banco", 45},
                     {"CODIGO_AGENCIA", "Agência", 60},
                     {"NUMERO_CONTA", "Conta", 80},
                     {"SITUACAO", "Situação", 130},
                     {"DOCUMENTO", "Documento", 130},
                     {"OBSERVACAO", "Observações", 180},
                     {"USUARIO", "Usuário", 80},
                     {"DATA_CRIACAO", "Data Criação", 120},
                     {"DESCRICAO_ORIGEM_LANCAMENTO", "Origem", 70}});
    // A reversal entry in red.
    DBGrid1->Model()->RowTextColor = [](TQuery& q, int row) {
        TField* estorno = q.FindField(QStringLiteral("ESTORNO"));
        for (int i = 0; estorno && i < q.FieldCount(); ++i)
            if (&q.Fields(i) == estorno)
                return q.RowValue(row, i).toInt() == 1 ? QColor(Qt::red) : QColor(Qt::black);
        return QColor(Qt::black);
    };
    b_imprimir = botao(p, "b_imprimir", QStringLiteral("Im&prime"));
    b_imprimir->setToolTip(QStringLiteral("Imprime Histórico Pagamento"));
    DBGrid1->setContextMenuPolicy(Qt::ActionsContextMenu);
    Imprime1 = new QAction(QStringLiteral("Imprime"), DBGrid1);
    DBGrid1->addAction(Imprime1);

    pLegenda = new QFrame(p);
    pLegenda->setObjectName(QStringLiteral("pLegenda"));
    auto* legenda = new QVBoxLayout(pLegenda);
    auto* liquidacao = rotulo(pLegenda, QStringLiteral("Liquidação"));
    auto* estorno = rotulo(pLegenda, QStringLiteral("Estorno"));
    estorno->setStyleSheet(QStringLiteral("color: red"));
    legenda->addWidget(liquidacao);
    legenda->addWidget(estorno);
    legenda->addStretch();

    pMoedaNacional = new QGroupBox(p);
    pMoedaNacional->setObjectName(QStringLiteral("pMoedaNacional"));
    lbMoedaNacional = rotulo(pMoedaNacional, QStringLiteral("Moeda Nacional"), "lbMoedaNacional");
    LbNacional = rotulo(pMoedaNacional, QStringLiteral("Liquidado"), "LbNacional");
    LbEstrangeira1 = rotulo(pMoedaNacional, QStringLiteral("Liquidado"), "LbEstrangeira1");
    LbEstrangeira2 = rotulo(pMoedaNacional, QStringLiteral("Liquidado"), "LbEstrangeira2");
    DBTextLiquidadoN = valor(pMoedaNacional, "VALOR_LIQUIDADO_N", DS_Resumo, "DBTextLiquidadoN");
    DBTextLiquidado1 = valor(pMoedaNacional, "VALOR_LIQUIDADO1_E", DS_Resumo, "DBTextLiquidado1");
    DBTextLiquidado2 = valor(pMoedaNacional, "VALOR_LIQUIDADO2_E", DS_Resumo, "DBTextLiquidado2");
    DBTextEmAberto = valor(pMoedaNacional, "VALOR_ATUALIZADO", t, "DBTextEmAberto");
    auto* n = new QGridLayout(pMoedaNacional);
    n->addWidget(lbMoedaNacional, 0, 0, 1, 2);
    n->addWidget(rotulo(pMoedaNacional, QStringLiteral("Original")), 1, 0);
    n->addWidget(valor(pMoedaNacional, "VALOR_TITULO", t), 1, 1);
    n->addWidget(rotulo(pMoedaNacional, QStringLiteral("Atualizado")), 2, 0);
    n->addWidget(valor(pMoedaNacional, "VALOR_ATUALIZADO", t), 2, 1);
    n->addWidget(LbNacional, 3, 0);
    n->addWidget(DBTextLiquidadoN, 3, 1);
    n->addWidget(LbEstrangeira1, 4, 0);
    n->addWidget(DBTextLiquidado1, 4, 1);
    n->addWidget(LbEstrangeira2, 5, 0);
    n->addWidget(DBTextLiquidado2, 5, 1);
    n->addWidget(rotulo(pMoedaNacional, QStringLiteral("Em Aberto")), 6, 0);
    n->addWidget(DBTextEmAberto, 6, 1);

    pCotacao = new QGroupBox(QStringLiteral("Cotação"), p);
    pCotacao->setObjectName(QStringLiteral("pCotacao"));
    auto* c = new QVBoxLayout(pCotacao);
    c->addWidget(valor(pCotacao, "VALOR_CAMBIO", t));
    c->addWidget(valor(pCotacao, "COTACAO_HOJE", t));
    c->addStretch();

    pMoedaEstrangeira = new QGroupBox(p);
    pMoedaEstrangeira->setObjectName(QStringLiteral("pMoedaEstrangeira"));
    auto* e = new QVBoxLayout(pMoedaEstrangeira);
    e->addWidget(valor(pMoedaEstrangeira, "VALOR_TOTAL", t));
    e->addWidget(valor(pMoedaEstrangeira, "VALOR_ATUALIZADO_DOLAR", t));
    e->addWidget(valor(pMoedaEstrangeira, "VALOR_LIQUIDO_DOLAR", t));
    e->addStretch();

    auto* rodape = new QHBoxLayout;
    rodape->addWidget(pLegenda);
    rodape->addWidget(pMoedaNacional, 1);
    rodape->addWidget(pCotacao);
    rodape->addWidget(pMoedaEstrangeira);
    auto* v = new QVBoxLayout(p);
    v->addLayout(linhaBotoes({b_imprimir}));
    v->addWidget(DBGrid1, 1);
    v->addLayout(rodape);
}

void TF_Titulo_Pagar_Detalhe::montaOcorrenciasAnexos()
{
    DBGrid4 = grade(TabSheet5, "DBGrid4", DS_HistoricoOcorrencia,
                    {{"ID_HISTORICO_OCORRENCIA", "Id", 60},
                     {"DATA", "Data", 80},
                     {"USUARIO", "Usuário", 90},
                     {"ID_OCORRENCIA_PAGAR", "Ocorrência", 70},
                     {"DESCRICAO_OCORRENCIA", "Descrição", 240},
                     {"COMPLEMENTO", "Complemento", 110},
                     {"OBSERVACAO_MOSTRAR", "Observação", 300}});
    b_add_ocorrencia = botao(TabSheet5, "b_add_ocorrencia", QStringLiteral("&Adiciona"));
    b_del_ocorrencia = botao(TabSheet5, "b_del_ocorrencia", QStringLiteral("&Exclui"));
    auto* o = new QVBoxLayout(TabSheet5);
    o->addLayout(linhaBotoes({b_add_ocorrencia, b_del_ocorrencia}));
    o->addWidget(DBGrid4, 1);

    cxGridAnexos = new TcxGridDBTableView(tabAnexos);
    cxGridAnexos->setObjectName(QStringLiteral("cxGridAnexos"));
    cxGridAnexos->SetDataSource(&DS_TituloPagarAnexos);
    cxGridAnexos->SetReadOnly(true);
    cxGridAnexos->AddColumn(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 400);
    cxGridAnexos->AddColumn(QStringLiteral("NOME_ARQUIVO"), QStringLiteral("Arquivo"), 300);
    B_AdicionaAnexos = botao(tabAnexos, "B_AdicionaAnexos", QStringLiteral("&Adiciona"));
    B_ModificaAnexos = botao(tabAnexos, "B_ModificaAnexos", QStringLiteral("&Modifica"));
    B_ExcluiAnexos = botao(tabAnexos, "B_ExcluiAnexos", QStringLiteral("&Exclui"));
    auto* a = new QVBoxLayout(tabAnexos);
    a->addLayout(linhaBotoes({B_AdicionaAnexos, B_ModificaAnexos, B_ExcluiAnexos}));
    a->addWidget(cxGridAnexos, 1);
}

void TF_Titulo_Pagar_Detalhe::montaNotaEntrada()
{
    QWidget* p = TabSheet6;
    gbNotaEntrada = new QGroupBox(QStringLiteral("Notas de Entrada"), p);
    gbNotaEntrada->setObjectName(QStringLiteral("gbNotaEntrada"));
    DBGrid5 = grade(gbNotaEntrada, "DBGrid5", DS_NotaEntrada,
                    {{"SEQUENCIAL_NOTA_ENTRADA", "Chave", 60},
                     {"NOTA_ENTRADA", "Nota", 70},
                     {"ESPECIE", "Espécie", 50},
                     {"SERIE", "Série", 40},
                     {"DATA_ENTRADA", "Entrada", 75},
                     {"DATA_EMISSAO", "Emissão", 75},
                     {"DESC_CATEGORIA", "Categoria", 160},
                     {"VALOR_TOTAL", "Valor Total", 90},
                     {"VALOR_PAGO", "Valor Pago", 90},
                     {"ADIANTAMENTO", "Adiantamento", 90},
                     {"ORDEM_COMPRA", "Ordem Compra", 160}});
    B_Vencimentos = botao(gbNotaEntrada, "B_Vencimentos", QStringLiteral("&Vencimentos"));
    B_AnexosNotaEntrada = botao(gbNotaEntrada, "B_AnexosNotaEntrada", QStringLiteral(" &Anexos"));
    DBGrid5->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* vencimentos = new QAction(QStringLiteral("&Vencimentos"), DBGrid5);
    DBGrid5->addAction(vencimentos);
    ConnectHandler(vencimentos, &QAction::triggered, this, [this] {
        if (B_Vencimentos->isEnabled())
            B_VencimentosClick();
    });
    auto* n = new QVBoxLayout(gbNotaEntrada);
    n->addLayout(linhaBotoes({B_Vencimentos, B_AnexosNotaEntrada}));
    n->addWidget(DBGrid5, 1);

    p_Total = new QFrame(p);
    p_Total->setObjectName(QStringLiteral("p_Total"));
    auto* total = new QHBoxLayout(p_Total);
    const std::pair<const char*, const char*> saldo[] = {{"Valor Título", "VALOR_ADIANTAMENTO"},
                                                          {"Compensado", "T_COMPENSADO"},
                                                          {"Ressarcido", "T_RESARCIDO"},
                                                          {"Saldo", "SALDO"}};
    for (const auto& [caption, c] : saldo) {
        total->addWidget(rotulo(p_Total, QString::fromUtf8(caption)));
        total->addWidget(valor(p_Total, c, DS_Total), 1);
    }

    gbTipoBaixa = new QGroupBox(QStringLiteral("Tipo Baixa"), p);
    gbTipoBaixa->setObjectName(QStringLiteral("gbTipoBaixa"));
    DBGrid6 = grade(gbTipoBaixa, "DBGrid6", DS_TipoBaixa,
                    {{"CHAVE", "Chave", 60},
                     {"NUMERO", "Número", 90},
                     {"FORNECEDOR", "Fornecedor", 250},
                     {"DATA_BAIXA", "Data Baixa", 80},
                     {"VALOR_PAGO", "Valor Pago", 90}});
    auto* b = new QVBoxLayout(gbTipoBaixa);
    b->addWidget(DBGrid6);
    auto* v = new QVBoxLayout(p);
    v->addWidget(gbNotaEntrada, 1);
    v->addWidget(gbTipoBaixa, 1);
    v->addWidget(p_Total);
}

void TF_Titulo_Pagar_Detalhe::montaOutrosHistoricos()
{
    DBGrid7 = grade(TabSheet7, "DBGrid7", DS_HistoricoCancelamentoPagFor,
                    {{"DATA_CANCELAMENTO", "Data Cancelamento", 120},
                     {"NUMERO_PAGAMENTO", "Pagamento", 80},
                     {"MODALIDADE_PAGAMENTO", "Modalidade", 70},
                     {"RETORNO", "Retorno", 80},
                     {"DATA_BAIXA", "Data Baixa", 80},
                     {"USUARIO", "Usuário", 90},
                     {"MOTIVO", "Motivo", 300}});
    (new QVBoxLayout(TabSheet7))->addWidget(DBGrid7);

    const std::initializer_list<Coluna> titulos = {
        {"LOCAL", "Local", 45},           {"EMPRESA", "Empresa", 55},     {"CHAVE", "Chave", 60},
        {"ESP", "Esp", 40},               {"NUMERO_TITULO", "Número Título", 100}, {"DATA_EMISSAO", "Emissão", 75},
        {"DATA_VENCIMENTO", "Vencimento", 75}, {"VALOR", "Valor", 90},   {"FORNECEDOR", "Fornecedor", 220}};
    DBGridConversaoOrigem = grade(tbs_Conversao, "DBGridConversaoOrigem", DS_ConversaoOrigem, titulos);
    DBGridConversaoDestino = grade(tbs_Conversao, "DBGridConversaoDestino", DS_ConversaoDestino, titulos);
    DBTextConversao = texto(tbs_Conversao, "CONVERSAO", DS_ConversaoDestino, "DBTextConversao");
    DBTextDataConversao = texto(tbs_Conversao, "DATA", DS_ConversaoDestino, "DBTextDataConversao");
    DBTextValorConversao = valor(tbs_Conversao, "VALOR_CONVERSAO", DS_ConversaoDestino, "DBTextValorConversao");
    auto* cabecalho = new QHBoxLayout;
    cabecalho->addWidget(rotulo(tbs_Conversao, QStringLiteral("Conversão")));
    cabecalho->addWidget(DBTextConversao);
    cabecalho->addWidget(rotulo(tbs_Conversao, QStringLiteral("Data")));
    cabecalho->addWidget(DBTextDataConversao);
    cabecalho->addWidget(rotulo(tbs_Conversao, QStringLiteral("Valor")));
    cabecalho->addWidget(DBTextValorConversao);
    cabecalho->addStretch();
    auto* c = new QVBoxLayout(tbs_Conversao);
    c->addLayout(cabecalho);
    c->addWidget(rotulo(tbs_Conversao, QStringLiteral("Títulos Origem")));
    c->addWidget(DBGridConversaoOrigem, 1);
    c->addWidget(rotulo(tbs_Conversao, QStringLiteral("Títulos Destino")));
    c->addWidget(DBGridConversaoDestino, 1);

    DBGrid8 = grade(tabTitulosAdiantamento, "DBGrid8", DS_TitulosAdiantamento,
                    {{"CHAVE", "Chave", 60},
                     {"NUMERO_TITULO", "Número Título", 100},
                     {"VALOR_TITULO", "Valor Título", 90},
                     {"DATA_BAIXA", "Data Baixa", 80},
                     {"FORNECEDOR", "Fornecedor", 250},
                     {"VALOR_PAGO", "Valor Pago", 90}});
    DBTextTotalPago = valor(tabTitulosAdiantamento, "TOTAL_PAGO", DS_TitulosAdiantamento, "DBTextTotalPago");
    auto* a = new QVBoxLayout(tabTitulosAdiantamento);
    a->addWidget(DBGrid8, 1);
    a->addLayout(linhaBotoes({rotulo(tabTitulosAdiantamento, QStringLiteral("Total Pago")), DBTextTotalPago}));

    DBGrid9 = grade(tbHistoricoCancelamentoBaixa, "DBGrid9", DS_HistoricoCancelamento,
                    {{"DATA_CRIACAO", "Data Cancelamento", 120},
                     {"DATA", "Data Baixa", 80},
                     {"USUARIO", "Usuário", 90},
                     {"VALOR", "Valor", 90}});
    (new QVBoxLayout(tbHistoricoCancelamentoBaixa))->addWidget(DBGrid9);
    DBGrid10 = grade(tbsHistoricoAprovacao, "DBGrid10", DS_HistoricoAprovacao,
                     {{"DESCRICAO", "Tipo", 120}, {"USUARIO", "Usuário", 120}, {"DATA", "Data", 150}});
    (new QVBoxLayout(tbsHistoricoAprovacao))->addWidget(DBGrid10);
}

void TF_Titulo_Pagar_Detalhe::ligaEventos()
{
    // Exits of the header and of the document tab.
    const std::pair<TDataControl*, void (TF_Titulo_Pagar_Detalhe::*)()> saidas[] = {
        {DBEdit20, &TF_Titulo_Pagar_Detalhe::DBEdit20Exit},
        {DBEdit13, &TF_Titulo_Pagar_Detalhe::DBEdit13Exit},
        {DBEdit15, &TF_Titulo_Pagar_Detalhe::DBEdit15Exit},
        {DBEdit2, &TF_Titulo_Pagar_Detalhe::DBEdit2Exit},
        {DBEdit10, &TF_Titulo_Pagar_Detalhe::DBEdit10Exit},
        {DBEdit1, &TF_Titulo_Pagar_Detalhe::DBEdit1Exit},
        {DBEdit18, &TF_Titulo_Pagar_Detalhe::DBEdit18Exit},
        {edtFavorecido, &TF_Titulo_Pagar_Detalhe::edtFavorecidoExit},
        {edtOrdemExp, &TF_Titulo_Pagar_Detalhe::edtOrdemExpExit},
        {dbMultaPerc, &TF_Titulo_Pagar_Detalhe::dbMultaPercExit},
        {dbMoraPerc, &TF_Titulo_Pagar_Detalhe::dbMoraPercExit},
        {DBEdit12, &TF_Titulo_Pagar_Detalhe::DBEdit12Exit},
        {DBEdit9, &TF_Titulo_Pagar_Detalhe::Calcula_Valor_Liquido},
        {DBEdit16, &TF_Titulo_Pagar_Detalhe::DBEdit16Exit},
        {AdrockDBCalcEdit4, &TF_Titulo_Pagar_Detalhe::AdrockDBCalcEdit4Exit},
        {DBComboBox1, &TF_Titulo_Pagar_Detalhe::DBComboBox1Exit},
        {DBEdit8, &TF_Titulo_Pagar_Detalhe::verificaDataDesconto},
        {DBDateEdit4, &TF_Titulo_Pagar_Detalhe::verificaDataDesconto},
        {DBDateEdit3, &TF_Titulo_Pagar_Detalhe::DBDateEdit3Exit},
        {DBDateEdit2, &TF_Titulo_Pagar_Detalhe::DBDateEdit2Exit},
        {dbEdtTaxaBoleto, &TF_Titulo_Pagar_Detalhe::dbEdtTaxaBoletoExit},
        {DBEdit7, &TF_Titulo_Pagar_Detalhe::DBEdit7Exit},
        {DBEdit3, &TF_Titulo_Pagar_Detalhe::DBEdit7Exit},
        {DBEdit4, &TF_Titulo_Pagar_Detalhe::DBEdit4Exit},
        {RG_Origem, &TF_Titulo_Pagar_Detalhe::RG_OrigemExit},
    };
    for (const auto& [controle, regra] : saidas)
        controle->OnExit = [this, regra](QObject*) { (this->*regra)(); };

    const std::pair<QToolButton*, void (TF_Titulo_Pagar_Detalhe::*)()> botoes[] = {
        {b_Empresa, &TF_Titulo_Pagar_Detalhe::b_EmpresaClick},
        {B_Local, &TF_Titulo_Pagar_Detalhe::B_LocalClick},
        {B_Especie, &TF_Titulo_Pagar_Detalhe::B_EspecieClick},
        {b_Fornecedor, &TF_Titulo_Pagar_Detalhe::b_FornecedorClick},
        {b_Banco, &TF_Titulo_Pagar_Detalhe::b_BancoClick},
        {b_indice, &TF_Titulo_Pagar_Detalhe::b_indiceClick},
        {B_Contrato, &TF_Titulo_Pagar_Detalhe::B_ContratoClick},
        {b_Matricula, &TF_Titulo_Pagar_Detalhe::b_MatriculaClick},
        {btnFavorecido, &TF_Titulo_Pagar_Detalhe::btnFavorecidoClick},
        {btnOrdemVenda, &TF_Titulo_Pagar_Detalhe::btnOrdemVendaClick},
        {SpeedButton1, &TF_Titulo_Pagar_Detalhe::SpeedButton1Click},
        {SpeedButton2, &TF_Titulo_Pagar_Detalhe::SpeedButton2Click},
        {SpeedButton3, &TF_Titulo_Pagar_Detalhe::SpeedButton3Click},
        {b_imprimir, &TF_Titulo_Pagar_Detalhe::b_imprimirClick},
        {B_Vencimentos, &TF_Titulo_Pagar_Detalhe::B_VencimentosClick},
    };
    for (const auto& [b, regra] : botoes)
        ConnectHandler(b, &QToolButton::clicked, this, [this, regra] { (this->*regra)(); });
    // F3 in a code field runs its look-up.
    const std::pair<QWidget*, QToolButton*> atalhos[] = {
        {DBEdit20, b_Empresa}, {DBEdit13, B_Local},   {DBEdit15, B_Especie},      {DBEdit2, b_Fornecedor},
        {DBEdit10, b_Banco},   {DBEdit4, b_indice},   {DBEdit18, B_Contrato},     {dbdtDocumento, b_Matricula},
        {edtFavorecido, btnFavorecido}, {edtOrdemExp, btnOrdemVenda}, {Edit2, SpeedButton4}};
    for (const auto& [campoCodigo, busca] : atalhos)
        AtalhoPesquisa(campoCodigo, busca);

    ConnectHandler(Adiciona2, &QAction::triggered, this, [this] { SpeedButton1Click(); });
    ConnectHandler(Modifica2, &QAction::triggered, this, [this] { SpeedButton2Click(); });
    ConnectHandler(Exclui2, &QAction::triggered, this, [this] { SpeedButton3Click(); });
    DBGrid3->OnDblClick = [this] {
        if (SpeedButton2->isEnabled())
            SpeedButton2Click();
    };
    ConnectHandler(Imprime1, &QAction::triggered, this, [this] {
        if (b_imprimir->isEnabled())
            b_imprimirClick();
    });
    ConnectHandler(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    connect(DBGrid4, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& i) { RunGuarded([this, i] { DBGrid4CellClick(i.column()); }); });

    // The origin group: its item on entering, the rules of a change.
    for (int i = 0; i < RG_Origem->Items().size(); ++i) {
        RG_Origem->Button(i)->installEventFilter(this);
        ConnectHandler(RG_Origem->Button(i), &QAbstractButton::clicked, this, [this] {
            RG_OrigemChange();
            RG_OrigemClick();
        });
    }

    // The hosted companions' buttons, until their screens give them work.
    const std::pair<QToolButton*, const char*> companheiros[] = {
        {b_adiciona, "A distribuição financeira do título (TF_Titulo_Pagar_Detalhe_Custo)"},
        {b_modifica, "A distribuição financeira do título (TF_Titulo_Pagar_Detalhe_Custo)"},
        {b_exclui, "A distribuição financeira do título (TF_Titulo_Pagar_Detalhe_Custo)"},
        {SpeedButton4, "A pesquisa de tabelas de rateio (TF_Titulo_Pagar_Detalhe_Custo)"},
        {b_parcela, "A geração de parcelas (TF_GerarParcelasContasPagar)"},
        {b_add_ocorrencia, "As ocorrências do título (TF_Titulo_Pagar_Detalhe_Ocorrencia)"},
        {b_del_ocorrencia, "As ocorrências do título (TF_Titulo_Pagar_Detalhe_Ocorrencia)"},
        {B_AdicionaAnexos, "Os anexos do título (TF_Titulo_Pagar_Detalhe_Anexos)"},
        {B_ModificaAnexos, "Os anexos do título (TF_Titulo_Pagar_Detalhe_Anexos)"},
        {B_ExcluiAnexos, "Os anexos do título (TF_Titulo_Pagar_Detalhe_Anexos)"},
        {B_AnexosNotaEntrada, "Os anexos da nota de entrada (TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada)"},
    };
    for (const auto& [b, tela] : companheiros) {
        m_telas.insert(b, QString::fromUtf8(tela));
        ConnectHandler(b, &QToolButton::clicked, this, [this, b = b] { executaCompanheiro(b); });
    }
    for (QAction* item : {Adiciona1, Modifica1, Exclui1}) {
        QToolButton* b = item == Adiciona1 ? b_adiciona : item == Modifica1 ? b_modifica : b_exclui;
        ConnectHandler(item, &QAction::triggered, this, [b] {
            if (b->isEnabled())
                b->click();
        });
    }

    // What a save writes besides the title: the purchase notes the user
    // unlinked.
    OnCommit = [this](int operacao) {
        if (operacao == 0)
            desvinculaNotas();
    };
}

void TF_Titulo_Pagar_Detalhe::DefineAcaoCompanheiro(QToolButton* botao, std::function<void()> acao)
{
    m_acoes.insert(botao, std::move(acao));
}

void TF_Titulo_Pagar_Detalhe::executaCompanheiro(QToolButton* botao)
{
    if (const auto acao = m_acoes.value(botao))
        acao();
    else
        AvisaTelaNaoDisponivel(m_telas.value(botao));
}

void TF_Titulo_Pagar_Detalhe::GeraCustoTituloPagar()
{
    if (OnGeraCustoTituloPagar)
        OnGeraCustoTituloPagar();
}

void TF_Titulo_Pagar_Detalhe::Verifica_Rateio()
{
    if (OnVerificaRateio)
        OnVerificaRateio();
}

bool TF_Titulo_Pagar_Detalhe::eventFilter(QObject* watched, QEvent* event)
{
    // The origin group's item as the user enters an item, before a click or
    // an arrow key changes it: what a refused change goes back to.
    if (event->type() == QEvent::FocusIn && watched != RG_Origem)
        RG_OrigemEnter();
    return TF_DetailGrid2::eventFilter(watched, event);
}

TQuery& TF_Titulo_Pagar_Detalhe::titulo() const { return m_lista.Q_TituloPagar; }

TField& TF_Titulo_Pagar_Detalhe::campo(const char* nome) const
{
    return m_lista.Q_TituloPagar.FieldByName(QString::fromLatin1(nome));
}

bool TF_Titulo_Pagar_Detalhe::editando() const
{
    const TDataSetState estado = m_lista.Q_TituloPagar.State();
    return estado == dsEdit || estado == dsInsert;
}

bool TF_Titulo_Pagar_Detalhe::devolucao() const { return m_lista.utiliza_devolucao == 1; }

void TF_Titulo_Pagar_Detalhe::editaSeNecessario()
{
    if (!editando())
        titulo().Edit();
}

}  // namespace zelva

namespace zelva {

ListaTitulosDemonstracao::ListaTitulosDemonstracao(int chave) : m_demo(std::make_unique<TF_Titulo_Pagar>())
{
    TQuery& titulos = m_demo->Q_TituloPagar;
    titulos.Close();
    titulos.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(0);
    titulos.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(chave);
    for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        titulos.ParamByName(QString::fromLatin1(p)).SetAsString(QStringLiteral("S"));
    titulos.ParamByName(QStringLiteral("RETORNO_PAGFOR")).SetAsInteger(0);
    titulos.Open();
}

EditorTituloDemonstracao::EditorTituloDemonstracao() : TF_Titulo_Pagar_Detalhe(*m_demo)
{
    AtivaOuDesativa = false;
    FormShow();
}

}  // namespace zelva

ZELVA_SCREEN(TF_Titulo_Pagar_Detalhe,
             {.caption = "Título Pagar Detalhe",
              .openedBy = "Novo e Altera da lista de títulos a pagar (TF_Titulo_Pagar) e as portas da aprovação financeira"},
             [] { return std::make_unique<zelva::EditorTituloDemonstracao>(); })
