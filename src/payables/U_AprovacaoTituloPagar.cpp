/*
 * Lists payable items by approval stage and lets the user endorse, approve, refuse or redirect the
 * marked rows. One query, Q_Titulo, feeds the grid: abreLista copies the chosen tab's SQL into it
 * and binds the filters, and SpeedButton1Click wraps that reload with the level columns and the
 * return to the remembered row. The timer, the company, the supplier and finished actions all
 * reload through SpeedButton1Click. Moving to a row sets the commands by HabilitaAprovacao and
 * loads its cost rows. Actions ask for the login again, hold the timer, weigh each marked row
 * against the rules and then reload. FormShow must run before the screen holds data.
 */
#include "payables/U_AprovacaoTituloPagar.h"

#include <cmath>
#include <optional>

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/DatabaseRoutines.h"
#include "frame/Library.h"
#include "frame/SqlRoutines.h"
#include "frame/U_Login_Confirmacao.h"
#include "frame/forms/FormRules.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "host/interface/Exports.h"
#include "frame/EmpresasPermitidas.h"
#include "payables/U_Titulo_Pagar.h"
#include "platform/core/Currency.h"
#include "platform/core/DisplayFormat.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/QueryModel.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

// Set by mostraAprovacaoTituloPagar to the form it opens, so a second opening moves it to the
// newer form.
TF_AprovacaoTituloPagar* F_AprovacaoTituloPagar = nullptr;

namespace {

const QSize kBotao(92, 26);
const QColor kSelecao(10, 36, 106);
// One mask for the list, its footers, the cost rows and the selection total, so an amount reads
// the same in all of them.
const QString kFormatoValor = QStringLiteral("##,###,##0.00");

QRadioButton* radio(QWidget* parent, const char* nome, const QString& caption)
{
    auto* r = new QRadioButton(caption, parent);
    r->setObjectName(QString::fromLatin1(nome));
    return r;
}

// The cells in the colours of the approval: red text in a closed period,
// the value, endorsement and approval columns on their own backgrounds,
// white on dark blue for the marked rows.
class CoresAprovacao : public QStyledItemDelegate {
public:
    // The form is read again at each paint, hence the reference. The delegate's parent is the
    // grid, which is itself a child of the form.
    CoresAprovacao(TF_AprovacaoTituloPagar& form, QObject* parent) : QStyledItemDelegate(parent), m_form(form) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // The base goes first because it fills the option from the model, background brush
        // included, and would overwrite the colours set below.
        QStyledItemDelegate::initStyleOption(option, index);
        TQuery& q = m_form.Q_Titulo;
        const bool selecionada = option->state & QStyle::State_Selected;
        // The field is looked up by name because its position depends on the list's SQL. A list
        // without it gives a negative index, and the text stays black.
        const int fechamento = fieldIndexOf(q, QStringLiteral("SITUACAO_FECHAMENTO"));
        QColor texto = Qt::black;
        if (fechamento >= 0 && q.RowText(index.row(), fechamento) == QLatin1String("S"))
            texto = Qt::red;
        QColor fundo = Qt::white;
        // A grid column number is not a field number, so the model maps one to the other. A column
        // with no field gets an empty name and keeps the white background.
        const int campo = m_form.cxGridDBTableView1->Model()->fieldIndex(index.column());
        const QString nome = campo >= 0 ? q.Fields(campo).FieldName().toUpper() : QString();
        // VALOR is compared whole, so VALOR_ATUALIZADO stays white, while APROVACAO is compared as
        // a prefix and takes in APROVACAO1, APROVACAO2 and APROVACAO3.
        if (nome == QLatin1String("VALOR"))
            fundo = QColor(255, 246, 136);
        else if (nome == QLatin1String("USUARIO_VISTO"))
            fundo = QColor(255, 204, 204);
        else if (nome == QLatin1String("USUARIO_APROVACAO") || nome.startsWith(QLatin1String("APROVACAO")))
            fundo = QColor(204, 236, 251);
        // Comes after the period and column colours so that it wins: a marked row of a closed
        // period shows white on blue, not red.
        if (selecionada) {
            texto = Qt::white;
            fundo = kSelecao;
        }
        // A selected cell is drawn with Highlight and HighlightedText, and the palette group
        // changes with the window's focus. Both groups are set so that marked rows look the same
        // while a dialog is in front.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            option->palette.setColor(group, QPalette::Text, texto);
            option->palette.setColor(group, QPalette::HighlightedText, texto);
            option->palette.setColor(group, QPalette::Highlight, fundo);
        }
        // This brush serves the cells that are not selected, for which the style does not use
        // Highlight.
        option->backgroundBrush = fundo;
    }

private:
    TF_AprovacaoTituloPagar& m_form;
};

// Adds in Currency and formats once at the end, so the total comes from the amounts themselves and
// not from their displayed text.
QString soma(const QList<Currency>& valores)
{
    Currency total;
    for (const Currency& v : valores)
        total = total + v;
    return FormatNumberMask(total, kFormatoValor);
}

}  // namespace

// Builds the controls, sets the SQL and connects the handlers, but opens none of the form's own
// queries; FormShow does that. Some steps depend on earlier ones: the lists' SQL is set before
// Q_Titulo copies it, and the columns are added before their footers are looked up by field name.
TF_AprovacaoTituloPagar::TF_AprovacaoTituloPagar(QWidget* parent)
    : TF_Single_Form(parent),
      DS_Titulo(&Q_Titulo),
      DS_Custo_Titulo_Pagar(&Q_Custo_Titulo_Pagar),
      DBLookupComboBox1(new QComboBox(this)),
      AdrockRadioButton1(radio(this, "AdrockRadioButton1", QStringLiteral("Pendentes"))),
      AdrockRadioButton2(radio(this, "AdrockRadioButton2", QStringLiteral("Vistados"))),
      AdrockRadioButton3(radio(this, "AdrockRadioButton3", QStringLiteral("Aprovados"))),
      AdrockRadioButton4(radio(this, "AdrockRadioButton4", QStringLiteral("Não Aprovados"))),
      Label_Em(new QLabel(QStringLiteral("em"), this)),
      AdrockDateTimeEdit2(new DateEdit(this)),
      AdrockDateTimeEdit1(new DateEdit(this)),
      ndtFornecedor(new QLineEdit(QStringLiteral("0"), this)),
      lblFornecedor(new QLabel(QStringLiteral("<Todos>"), this)),
      B_Fornecedor(new LookupButton(this, "B_Fornecedor")),
      b_vistar(criaBotao(ToolBar1, "b_vistar", QStringLiteral("&Vistar"), QStringLiteral("Vistar os itens marcados"),
                         kBotao, B_Sair)),
      b_Aprovar(criaBotao(ToolBar1, "b_Aprovar", QStringLiteral("&Aprovar"),
                          QStringLiteral("Aprovar os itens marcados"), kBotao, B_Sair)),
      SpeedButton3(criaBotao(ToolBar1, "SpeedButton3", QStringLiteral("Não A&provar"),
                             QStringLiteral("Não aprovar os itens marcados"), kBotao, B_Sair)),
      b_redirecionar(criaBotao(ToolBar1, "b_redirecionar", QStringLiteral("&Redirecionar"),
                               QStringLiteral("Redirecionar os itens marcados"), kBotao, B_Sair)),
      b_seleciona(criaBotao(ToolBar1, "b_seleciona", QStringLiteral("S&eleciona Todos"),
                            QStringLiteral("Marca todos os itens"), kBotao, B_Sair)),
      SpeedButton1(criaBotao(ToolBar1, "SpeedButton1", QStringLiteral("Atualiza"), QString(), kBotao, B_Sair)),
      btnDetalhes(criaBotao(ToolBar1, "btnDetalhes", QStringLiteral("Detalhes &Título Pagar"),
                            QStringLiteral("Detalhes do Título Pagar"), QSize(140, 26), B_Sair)),
      SpeedButton2(criaBotao(ToolBar1, "SpeedButton2", QStringLiteral("&Detalhes"),
                             QStringLiteral("Datas de visto e aprovação"), kBotao, B_Sair)),
      SpeedButton4(criaBotao(ToolBar1, "SpeedButton4", QStringLiteral("&Histórico Cancelamento"),
                             QStringLiteral("Histórico de cancelamento de visto e aprovação"), QSize(150, 26), B_Sair)),
      b_Nota(criaBotao(ToolBar1, "b_Nota", QStringLiteral("&Nota Fiscal"), QStringLiteral("Nota fiscal de entrada"),
                       kBotao, B_Sair)),
      b_OrdemCompra(criaBotao(ToolBar1, "b_OrdemCompra", QStringLiteral("&Ordem Compra"),
                              QStringLiteral("Ordem de compra"), kBotao, B_Sair)),
      PopupMenu1(new QMenu(this)),
      cxGridDBTableView1(new TcxGridDBTableView(this)),
      cxGrid2DBTableView1(new TcxGridDBTableView(this)),
      Label3(new QLabel(QStringLiteral("Usuário Redirecionado"), this)),
      DBText3(new TDBText(this)),
      DBMemo1(new TDBMemo(this)),
      lblTotalSelecionados(new QLabel(this)),
      lblResultado(new QLabel(this))
{
    setObjectName(QStringLiteral("F_AprovacaoTituloPagar"));
    setWindowTitle(QStringLiteral("Aprovação Financeiro"));
    setDesignSize(QSize(1180, 640));
    // The refresh button is not offered on the toolbar, yet its handler is the common reload that
    // the tabs, the filters and the timer call.
    mostraBotao(SpeedButton1, false);

    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Alt is added here, so each call names the letter alone. The letters differ from entry to
    // entry, which keeps one entry from taking another's shortcut.
    const auto item = [this](const char* nome, const QString& caption, Qt::Key tecla) {
        return criaItemMenu(PopupMenu1, this, nome, caption, QKeySequence(Qt::ALT | tecla));
    };
    Vistar1 = item("Vistar1", QStringLiteral("&Vistar"), Qt::Key_V);
    Aprovar1 = item("Aprovar1", QStringLiteral("&Aprovar"), Qt::Key_A);
    NoAprovar1 = item("NoAprovar1", QStringLiteral("Não A&provar"), Qt::Key_P);
    Redirecionar1 = item("Redirecionar1", QStringLiteral("&Redirecionar"), Qt::Key_R);
    OrdemCompra1 = item("OrdemCompra1", QStringLiteral("&Ordem Compra"), Qt::Key_O);
    NotaFiscal1 = item("NotaFiscal1", QStringLiteral("&Nota Fiscal"), Qt::Key_N);
    Ttulo1 = item("Ttulo1", QStringLiteral("&Título Pagar"), Qt::Key_T);
    TituloReceber1 = item("TituloReceber1", QStringLiteral("Titulo Receber "), Qt::Key_E);
    Detalhes1 = item("Detalhes1", QStringLiteral("&Detalhes"), Qt::Key_D);
    SelecionaTodos1 = item("SelecionaTodos1", QStringLiteral("&Seleciona Todos"), Qt::Key_S);
    MovimentoBancrio1 = item("MovimentoBancrio1", QStringLiteral("&Movimento Bancário"), Qt::Key_M);
    Alteraes1 = item("Alteraes1", QStringLiteral("O&corrências"), Qt::Key_C);
    HistricoCancelamento1 = item("HistricoCancelamento1", QStringLiteral("&Histórico Cancelamento"), Qt::Key_H);
    definePopupMenu(this, PopupMenu1);

    // Filters: the company, the four tabs with the period, the supplier.
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    Label_Em->setObjectName(QStringLiteral("Label_Em"));
    AdrockDateTimeEdit2->setObjectName(QStringLiteral("AdrockDateTimeEdit2"));
    AdrockDateTimeEdit1->setObjectName(QStringLiteral("AdrockDateTimeEdit1"));
    // The period's edits have no label of their own: their messages name them.
    AdrockDateTimeEdit2->setAccessibleName(QStringLiteral("Data Inicial"));
    AdrockDateTimeEdit1->setAccessibleName(QStringLiteral("Data Final"));
    ndtFornecedor->setObjectName(QStringLiteral("ndtFornecedor"));
    // Nine digits fit an int, so a typed code cannot overflow the toInt calls that read it. The
    // lower bound is 0 because 0 stands for all suppliers.
    ndtFornecedor->setValidator(new QIntValidator(0, 999999999, ndtFornecedor));
    ndtFornecedor->installEventFilter(this);
    lblFornecedor->setObjectName(QStringLiteral("lblFornecedor"));
    AdrockRadioButton1->setChecked(true);
    auto* filtros = new QHBoxLayout;
    filtros->setContentsMargins(8, 4, 8, 4);
    filtros->addWidget(new QLabel(QStringLiteral("Empresa"), this));
    filtros->addWidget(DBLookupComboBox1, 2);
    for (QRadioButton* r : {AdrockRadioButton1, AdrockRadioButton2, AdrockRadioButton3, AdrockRadioButton4})
        filtros->addWidget(r);
    filtros->addWidget(AdrockDateTimeEdit2);
    filtros->addWidget(Label_Em);
    filtros->addWidget(AdrockDateTimeEdit1);
    filtros->addWidget(new QLabel(QStringLiteral("Fornecedor"), this));
    filtros->addWidget(ndtFornecedor);
    filtros->addWidget(B_Fornecedor);
    filtros->addWidget(lblFornecedor, 1);
    // The red matches the text colour that CoresAprovacao gives to rows whose SITUACAO_FECHAMENTO
    // is S; change the two together.
    auto* legenda = new QLabel(QStringLiteral("Situação Bloqueios  <b>Aberto</b>  <b><font color='red'>Fechado</font></b>"), this);
    legenda->setObjectName(QStringLiteral("Label_Legenda"));
    // On a narrow window the company's list gives way, never the legend.
    legenda->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // The legend stands apart from the supplier's name, however long.
    auto* divisa = new QFrame(this);
    divisa->setFrameShape(QFrame::VLine);
    divisa->setFrameShadow(QFrame::Sunken);
    filtros->addSpacing(12);
    filtros->addWidget(divisa);
    filtros->addSpacing(12);
    filtros->addWidget(legenda);
    // Relies on TF_Single_Form having already set a QVBoxLayout. The cast does not test it, so a
    // base form with another kind of layout would break here.
    auto* principal = static_cast<QVBoxLayout*>(layout());
    principal->addLayout(filtros);

    // The list.
    Q_Empresa.Owner = this;
    DefineSqlEmpresasPermitidas(Q_Empresa);
    // USER is the user of the Oracle session, so the row read belongs to whoever is connected.
    // usuario() hands these two fields to the approval rules.
    Q_Permissao.SQL.SetText(QStringLiteral(
        "/*PRG# 3454*/ SELECT APROVACAO_PAGAMENTO, APROVACAO_MODO FROM ZELVA_RH.FUNCIONARIO WHERE USERNAME = USER"));
    // With company 0 or null the DECODE compares CODIGO_EMPRESA with itself, so the rows of all
    // companies count and MAX takes the highest: companies set to 1 and 3 give 3. NVL makes an
    // empty setting count as 1.
    Q_Parametros.SQL.SetText(QStringLiteral(
        "/*PRG# 3454*/ SELECT MAX(NVL(QTDE_APROVACAO_FINANCEIRA, 1)) QTDE FROM ZELVA_FIN.PARAMETROS\n"
        " WHERE CODIGO_EMPRESA = DECODE(NVL(:codigo_empresa, 0), 0, CODIGO_EMPRESA, :codigo_empresa)"));
    // Bound at each opening, so whoever reopens the query gets the company chosen at that moment
    // without passing it.
    Q_Parametros.BeforeOpen = [this](TQuery& q) {
        q.ParamByName(QStringLiteral("codigo_empresa")).SetAsInteger(EmpresaEscolhida(*DBLookupComboBox1));
    };
    // These four queries serve here as stores of SQL, one for each tab. abreLista copies the text
    // of one into Q_Titulo, which is the query that gets opened.
    Q_Backup.SQL.SetText(SqlListaAprovacao(ListaAprovacao::Pendentes));
    Q_Visto.SQL.SetText(SqlListaAprovacao(ListaAprovacao::Vistados));
    Q_Aprovacao.SQL.SetText(SqlListaAprovacao(ListaAprovacao::Aprovados));
    Q_NaoAprovados.SQL.SetText(SqlListaAprovacao(ListaAprovacao::NaoAprovados));
    Q_Titulo.SQL = Q_Backup.SQL;
    Q_Titulo.Owner = this;
    // While the flag is set, cxGridDBTableView1FocusedRecordChanged returns at once, so the
    // scrolling caused by the opening itself does not run the queries of a row. SpeedButton1Click
    // clears it.
    Q_Titulo.BeforeOpen = [this](TQuery&) { vAbrindoQuery = true; };
    Q_Titulo.AfterScroll = [this](TQuery&) { RunGuarded([this] { cxGridDBTableView1FocusedRecordChanged(); }); };
    for (const char* campo : {"VALOR", "VALOR_ATUALIZADO"})
        Q_Titulo.SetDisplayFormat(QString::fromLatin1(campo), kFormatoValor);
    // The UNION ALL adds a row with 1, so MIN gives the company's setting when it is lower and 1
    // otherwise: a setting of 0 gives 0, no setting gives 1. A row therefore comes back for any
    // company, and Fields(0) can be read without testing for an empty result.
    Q_Aprovar.SQL.SetText(QStringLiteral(
        "/*PRG# 3454*/ SELECT MIN(H) HABILITA_NAO_APROVAR FROM (SELECT HABILITA_NAO_APROVAR H FROM ZELVA_FIN.PARAMETROS\n"
        " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND HABILITA_NAO_APROVAR IS NOT NULL UNION ALL SELECT 1 FROM DUAL)"));
    Q_Ordem_Compra.SQL.SetText(SqlOrdemCompraNota());
    // The (+) marks are Oracle outer joins: a cost row without a matching EMPENHO, OBJETO_CUSTO or
    // HISTORICO still appears, with that description empty. Inner joins would drop the row, and
    // the amounts listed would no longer add up to the title's distribution.
    Q_Custo_Titulo_Pagar.SQL.SetText(QStringLiteral(
        "/*PRG# 3454*/ SELECT C.CODIGO_CONTA, H.DESCRICAO DESCRICAO_CONTA, C.CODIGO_OBJETO_CUSTO, O.DESCRICAO DESCRICAO_OBJETO,\n"
        "       C.VALOR, E.DESCRICAO EMPENHO\n"
        "  FROM ZELVA_FIN.CUSTO_TITULO_PAGAR C, ZELVA_GER.EMPENHO E, ZELVA_GER.OBJETO_CUSTO O, ZELVA_FIS.HISTORICO H\n"
        " WHERE E.CODIGO_EMPENHO(+) = C.CODIGO_EMPENHO AND O.CODIGO_OBJETO_CUSTO(+) = C.CODIGO_OBJETO_CUSTO\n"
        "   AND H.ID_HISTORICO(+) = C.ID_HISTORICO AND C.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
        " ORDER BY C.CODIGO_OBJETO_CUSTO"));

    cxGridDBTableView1->setObjectName(QStringLiteral("cxGridDBTableView1"));
    cxGridDBTableView1->SetDataSource(&DS_Titulo);
    cxGridDBTableView1->SetReadOnly(true);
    // The actions work on the marked rows, so several can be marked at once. Whole rows are
    // selected because LinhasMarcadas asks for selectedRows, which leaves out a row with just some
    // of its cells selected.
    cxGridDBTableView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    cxGridDBTableView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGridDBTableView1->setItemDelegate(new CoresAprovacao(*this, cxGridDBTableView1));
    cxGridDBTableView1->OptionsView.Footer = true;
    // The single approval column and the three numbered ones are all added here; SpeedButton1Click
    // then shows one set or the other by the number of approval levels.
    const struct {
        const char* campo;
        const char* caption;
        int largura;
    } colunas[] = {
        {"CODIGO_EMPRESA", "Emp", 40},
        {"DESCRICAO_TIPO", "Tipo", 40},
        {"CHAVE", "Chave", 60},
        {"ESPECIE", "Espécie", 120},
        {"CODIGO_FORNECEDOR", "Código", 60},
        {"RAZAO_SOCIAL_FORNECEDOR", "Fornecedor", 220},
        {"DATA_EMISSAO_TITULO", "Emissão", 80},
        {"DATA_VENCIMENTO", "Vencimento", 80},
        {"VALOR_ATUALIZADO", "Atualizado", 95},
        {"VALOR", "Valor", 95},
        {"USUARIO_VISTO", "Visto", 80},
        {"USUARIO_APROVACAO", "Aprovação", 80},
        {"APROVACAO1", "1° Aprovação", 80},
        {"APROVACAO2", "2° Aprovação", 80},
        {"APROVACAO3", "3° Aprovação", 80},
        {"CRIACAO", "Criação", 80},
        {"OCORRENCIAS", "Ocor.", 40},
    };
    // The captions hold accented letters and are read as UTF-8; the field names are plain ASCII,
    // for which Latin-1 is enough.
    for (const auto& c : colunas)
        cxGridDBTableView1->AddColumn(QString::fromLatin1(c.campo), QString::fromUtf8(c.caption), c.largura);
    cxGridDBTableView1->GetColumnByFieldName(QStringLiteral("CODIGO_EMPRESA"))->Summary.FooterKind = skCount;
    for (const char* campo : {"VALOR_ATUALIZADO", "VALOR"}) {
        TcxGridDBColumn* coluna = cxGridDBTableView1->GetColumnByFieldName(QString::fromLatin1(campo));
        coluna->Summary.FooterKind = skSum;
        coluna->Summary.FooterFormat = kFormatoValor;
    }
    lblTotalSelecionados->setObjectName(QStringLiteral("lblTotalSelecionados"));
    QFont negrito = lblTotalSelecionados->font();
    negrito.setBold(true);
    lblTotalSelecionados->setFont(negrito);
    lblTotalSelecionados->setVisible(false);
    lblResultado->setObjectName(QStringLiteral("lblResultado"));
    lblResultado->setFont(negrito);

    // The bottom panel: the row's observation and the title's cost rows.
    Label3->setObjectName(QStringLiteral("Label3"));
    DBText3->setObjectName(QStringLiteral("DBText3"));
    DBText3->SetDataSource(&DS_Titulo);
    DBText3->SetDataField(QStringLiteral("USUARIO_REDIRECIONAMENTO"));
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->SetDataSource(&DS_Titulo);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));
    DBMemo1->SetReadOnly(true);
    cxGrid2DBTableView1->setObjectName(QStringLiteral("cxGrid2DBTableView1"));
    cxGrid2DBTableView1->SetDataSource(&DS_Custo_Titulo_Pagar);
    cxGrid2DBTableView1->SetReadOnly(true);
    cxGrid2DBTableView1->AddColumn(QStringLiteral("CODIGO_CONTA"), QStringLiteral("Conta"), 90);
    cxGrid2DBTableView1->AddColumn(QStringLiteral("DESCRICAO_CONTA"), QStringLiteral("Descrição"), 160);
    cxGrid2DBTableView1->AddColumn(QStringLiteral("CODIGO_OBJETO_CUSTO"), QStringLiteral("Objeto Custo"), 80);
    cxGrid2DBTableView1->AddColumn(QStringLiteral("DESCRICAO_OBJETO"), QStringLiteral("Descrição"), 140);
    cxGrid2DBTableView1->AddColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"), 90);
    // The amounts as the list above shows them, not as text of the database.
    Q_Custo_Titulo_Pagar.SetDisplayFormat(QStringLiteral("VALOR"), kFormatoValor);

    auto* redirecionado = new QHBoxLayout;
    redirecionado->addWidget(Label3);
    redirecionado->addWidget(DBText3, 1);
    redirecionado->addWidget(lblResultado);
    redirecionado->addWidget(lblTotalSelecionados);
    auto* observacao = new QVBoxLayout;
    observacao->addWidget(new QLabel(QStringLiteral("Observação"), this));
    observacao->addWidget(DBMemo1);
    auto* custos = new QVBoxLayout;
    custos->addWidget(new QLabel(QStringLiteral("Distribuição Financeira do Título"), this));
    custos->addWidget(cxGrid2DBTableView1);
    auto* rodape = new QHBoxLayout;
    rodape->addLayout(observacao, 1);
    rodape->addLayout(custos, 1);
    principal->addWidget(cxGridDBTableView1, 3);
    principal->addLayout(redirecionado);
    principal->addLayout(rodape, 1);

    Timer1.setObjectName(QStringLiteral("Timer1"));
    // 300000 ms is five minutes between automatic reloads. The timer starts at the end of
    // FormShow, once the first list has been asked for, and is held while marked rows are being
    // handled.
    Timer1.setInterval(300000);
    ConnectHandler(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    ConnectHandler(b_vistar, &QToolButton::clicked, this, [this] { b_vistarClick(); });
    ConnectHandler(b_Aprovar, &QToolButton::clicked, this, [this] { b_AprovarClick(); });
    ConnectHandler(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    ConnectHandler(b_redirecionar, &QToolButton::clicked, this, [this] { b_redirecionarClick(); });
    ConnectHandler(b_seleciona, &QToolButton::clicked, this, [this] { b_selecionaClick(); });
    ConnectHandler(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    ConnectHandler(btnDetalhes, &QToolButton::clicked, this, [this] { btnDetalhesClick(); });
    ConnectHandler(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    ConnectHandler(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    ConnectHandler(b_Nota, &QToolButton::clicked, this, [this] { b_NotaClick(); });
    ConnectHandler(b_OrdemCompra, &QToolButton::clicked, this, [this] { b_OrdemCompraClick(); });
    ConnectHandler(Vistar1, &QAction::triggered, this, [this] { b_vistarClick(); });
    ConnectHandler(Aprovar1, &QAction::triggered, this, [this] { b_AprovarClick(); });
    // Goes through the button rather than the handler: in Qt click() does nothing on a disabled
    // button. The entry thus obeys the company's setting too, which is applied to SpeedButton3 and
    // not to the menu.
    ConnectHandler(NoAprovar1, &QAction::triggered, this, [this] { SpeedButton3->click(); });
    ConnectHandler(Redirecionar1, &QAction::triggered, this, [this] { b_redirecionarClick(); });
    ConnectHandler(SelecionaTodos1, &QAction::triggered, this, [this] { b_selecionaClick(); });
    for (QAction* a : {Ttulo1, MovimentoBancrio1, Alteraes1})
        ConnectHandler(a, &QAction::triggered, this, [this] { btnDetalhes->click(); });
    ConnectHandler(HistricoCancelamento1, &QAction::triggered, this, [this] { SpeedButton4->click(); });
    ConnectHandler(NotaFiscal1, &QAction::triggered, this, [this] { b_NotaClick(); });
    ConnectHandler(OrdemCompra1, &QAction::triggered, this, [this] { b_OrdemCompraClick(); });
    ConnectHandler(Detalhes1, &QAction::triggered, this, [this] { SpeedButton2Click(); });
    // clicked comes from the user's action and not from setChecked. FormShow can therefore check a
    // tab and call its handler itself, and the list loads once.
    ConnectHandler(AdrockRadioButton1, &QRadioButton::clicked, this, [this] { AdrockRadioButton1Click(); });
    ConnectHandler(AdrockRadioButton2, &QRadioButton::clicked, this, [this] { AdrockRadioButton2Click(); });
    ConnectHandler(AdrockRadioButton3, &QRadioButton::clicked, this, [this] { AdrockRadioButton3Click(); });
    ConnectHandler(AdrockRadioButton4, &QRadioButton::clicked, this, [this] { AdrockRadioButton4Click(); });
    AdrockDateTimeEdit2->OnExit = [this](QObject*) { AdrockDateTimeEdit2Exit(); };
    AdrockDateTimeEdit1->OnExit = [this](QObject*) { AdrockDateTimeEdit1Exit(); };
    ConnectHandler(DBLookupComboBox1, &QComboBox::activated, this, [this] { DBLookupComboBox1CloseUp(); });
    // In Qt editingFinished comes with Enter as well as with leaving the edit, so a typed code
    // takes effect without moving on to another control.
    ConnectHandler(ndtFornecedor, &QLineEdit::editingFinished, this, [this] { ndtFornecedorExit(); });
    ConnectHandler(B_Fornecedor, &QToolButton::clicked, this, [this] { B_FornecedorClick(); });
    // A Qt view that is given another model gets another selection model with it, so this
    // connection must stay after the grid's data source has been set.
    ConnectHandler(cxGridDBTableView1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                   [this] { atualizaSelecionados(); });
    // The choice of the receiving user is held as a function, so it can be replaced without
    // touching b_redirecionarClick. This default runs the given SQL in the global search; the
    // caller takes a null or blank answer as no choice.
    EscolheReceptor = [](const QString& sql) -> QVariant {
        if (!F_PesquisaGlobal5)
            throw Exception(QStringLiteral("a pesquisa F_PesquisaGlobal5 não existe: a biblioteca já foi encerrada"));
        return F_PesquisaGlobal5->Open(sql, 2, 1, 1, pgWordSearch);
    };
    // Brings the period edits into line with the tab checked above: with Pendentes they start
    // hidden.
    TestaAdrockRadio();

    // The payable-title list the doors open titles on.
    m_titulos = new TF_Titulo_Pagar(this);
    F_Titulo_Pagar = m_titulos;
}

// The timer stops first so that no tick reaches a form being taken down. The global is cleared
// just when it still points here, since a form opened later may already hold it.
TF_AprovacaoTituloPagar::~TF_AprovacaoTituloPagar()
{
    Timer1.stop();
    if (F_AprovacaoTituloPagar == this)
        F_AprovacaoTituloPagar = nullptr;
}

// F3 in the supplier edit presses the search button. Returning true keeps the key from reaching
// the edit; the base class gets everything else.
bool TF_AprovacaoTituloPagar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ndtFornecedor && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        RunGuarded([this] { B_Fornecedor->click(); });
        return true;
    }
    return TF_Single_Form::eventFilter(watched, event);
}

// Loads what the constructor left closed, in an order that matters. The company combo is filled
// before Q_Parametros opens, because its BeforeOpen reads the chosen company, and Q_Permissao is
// opened before usuario() reads it.
void TF_AprovacaoTituloPagar::FormShow()
{
    TF_Single_Form::FormShow();
    setWindowState(windowState() | Qt::WindowMaximized);
    Q_Empresa.Close();
    Q_Empresa.Open();
    PreencheComboEmpresas(*DBLookupComboBox1, Q_Empresa);
    Q_Permissao.Close();
    Q_Permissao.Open();
    Q_Parametros.Close();
    Q_Parametros.Open();
    const UsuarioAprovacao u = usuario();
    // Right 1 together with mode A starts on Vistados; any other combination starts on Pendentes.
    // Both conditions must hold, so right 1 with another mode still opens the pending list.
    if (u.direito == 1 && u.modo == QLatin1String("A")) {
        AdrockRadioButton2->setChecked(true);
        AdrockRadioButton2Click();
    } else {
        AdrockRadioButton1->setChecked(true);
        AdrockRadioButton1Click();
    }
    Timer1.start();
}

// The tab is read from the radio buttons at each call and not stored, so it cannot drift from what
// the user sees. Pendentes is the answer when none of the other three is checked.
ListaAprovacao TF_AprovacaoTituloPagar::ListaAtual() const
{
    if (AdrockRadioButton2->isChecked())
        return ListaAprovacao::Vistados;
    if (AdrockRadioButton3->isChecked())
        return ListaAprovacao::Aprovados;
    if (AdrockRadioButton4->isChecked())
        return ListaAprovacao::NaoAprovados;
    return ListaAprovacao::Pendentes;
}

// The period belongs to Aprovados alone. Each call with that tab checked sets both ends to today,
// so a period typed earlier is not kept when the user comes back to the tab.
void TF_AprovacaoTituloPagar::TestaAdrockRadio()
{
    const bool periodo = AdrockRadioButton3->isChecked();
    Label_Em->setVisible(periodo);
    AdrockDateTimeEdit2->setVisible(periodo);
    AdrockDateTimeEdit1->setVisible(periodo);
    if (periodo) {
        AdrockDateTimeEdit2->SetValue(Date());
        AdrockDateTimeEdit1->SetValue(Date());
    }
}

void TF_AprovacaoTituloPagar::AdrockRadioButton1Click()
{
    TestaAdrockRadio();
    SpeedButton1Click();
}

void TF_AprovacaoTituloPagar::AdrockRadioButton2Click()
{
    TestaAdrockRadio();
    SpeedButton1Click();
}

// "Aprovados" waits for its period: the list comes on leaving the end date.
void TF_AprovacaoTituloPagar::AdrockRadioButton3Click() { TestaAdrockRadio(); }

void TF_AprovacaoTituloPagar::AdrockRadioButton4Click()
{
    TestaAdrockRadio();
    SpeedButton1Click();
}

TDateTime TF_AprovacaoTituloPagar::periodoInicial() const
{
    return DiaInformado(*AdrockDateTimeEdit2, QStringLiteral("Data Inicial"));
}

TDateTime TF_AprovacaoTituloPagar::periodoFinal() const
{
    return DiaInformado(*AdrockDateTimeEdit1, QStringLiteral("Data Final"));
}

// Each end is asked for when its own edit is left; the other, not typed
// yet, is not compared.
void TF_AprovacaoTituloPagar::AdrockDateTimeEdit2Exit()
{
    const TDateTime inicial = periodoInicial();
    // An end date still empty passes, and so does one equal to the start, since a period may be a
    // single day. A start on day 10 against an end on day 5 is refused.
    if (const std::optional<TDateTime> final = AdrockDateTimeEdit1->Value(); final && *final < inicial) {
        MessageDlg(QStringLiteral("Período inicial não pode ser maior que o final !"), mtError, {mbOK});
        AdrockDateTimeEdit2->setFocus();
        Abort();
    }
}

void TF_AprovacaoTituloPagar::AdrockDateTimeEdit1Exit()
{
    const TDateTime final = periodoFinal();
    if (const std::optional<TDateTime> inicial = AdrockDateTimeEdit2->Value(); inicial && final < *inicial) {
        MessageDlg(QStringLiteral("Período final não pode ser menor que o inicial !"), mtError, {mbOK});
        AdrockDateTimeEdit1->setFocus();
        // Leaves the handler before the reload below, so the list is not asked for with a reversed
        // period.
        Abort();
    }
    SpeedButton1Click();
}

void TF_AprovacaoTituloPagar::DBLookupComboBox1CloseUp() { SpeedButton1Click(); }

// Code 0 stands for all suppliers; for any other code the name is looked up for the label. The
// reload follows in both cases because the code filters the list.
void TF_AprovacaoTituloPagar::ndtFornecedorExit()
{
    const int codigo = ndtFornecedor->text().toInt();
    if (codigo != 0)
        lblFornecedor->setText(PegaValorCampo(QStringLiteral("ZELVA_MAT.Fornecedor"), QStringLiteral("Razao_Social"),
                                              QStringLiteral("codigo_fornecedor"), QString(), codigo)
                                   .toString());
    else
        lblFornecedor->setText(QStringLiteral("<Todos>"));
    SpeedButton1Click();
}

void TF_AprovacaoTituloPagar::B_FornecedorClick()
{
    ndtFornecedor->setFocus();
    if (!F_PesquisaGlobal5)
        throw Exception(QStringLiteral("a pesquisa F_PesquisaGlobal5 não existe: a biblioteca já foi encerrada"));
    const QVariant codigo = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT razao_social \"Razão Social\", codigo_fornecedor \"Código\", cnpj_cpf \"CGC\", "
                       "nome_fantasia \"Fantasia\" FROM ZELVA_MAT.Fornecedor "),
        2, 1, 1, pgWordSearch);
    // Nothing was chosen: the code, the name and the list stay as they were.
    if (codigo.isNull())
        return;
    ndtFornecedor->setText(codigo.toString());
    // Setting the text from code does not emit editingFinished, so the name and the reload have to
    // be asked for here.
    ndtFornecedorExit();
}

// Closes the query, sets the final SQL, binds and opens, in that order, because the parameters
// depend on the text. An exception on the way, from reading a date for instance, leaves Q_Titulo
// closed; this is why the guard in SpeedButton1Click tests Active().
void TF_AprovacaoTituloPagar::abreLista()
{
    Q_Titulo.Close();
    const ListaAprovacao lista = ListaAtual();
    const TQuery& origem = lista == ListaAprovacao::Vistados    ? Q_Visto
                           : lista == ListaAprovacao::Aprovados ? Q_Aprovacao
                           : lista == ListaAprovacao::NaoAprovados ? Q_NaoAprovados
                                                                   : Q_Backup;
    // Copied afresh at each call because AtivaBlocoSQL works on Q_Titulo's own text. Without the
    // copy, the supplier block would stay as the previous reload left it.
    Q_Titulo.SQL = origem.SQL;
    const int fornecedor = ndtFornecedor->text().toInt();
    // The supplier block is switched before its parameter is bound: off,
    // the statement has no such parameter.
    AtivaBlocoSQL(Q_Titulo, {QStringLiteral("CRITERIO-E")}, fornecedor != 0);
    if (TParam* p = Q_Titulo.FindParam(QStringLiteral("FORNECEDOR")))
        p->SetAsFloat(fornecedor);
    if (lista == ListaAprovacao::Aprovados) {
        Q_Titulo.ParamByName(QStringLiteral("DATAINIC")).SetAsDateTime(periodoInicial());
        Q_Titulo.ParamByName(QStringLiteral("DATAFINA")).SetAsDateTime(periodoFinal());
    } else if (lista == ListaAprovacao::NaoAprovados) {
        // This list's SQL has the two date parameters, but the period edits are hidden on its tab,
        // so both are bound as null rather than left with old values.
        Q_Titulo.ParamByName(QStringLiteral("DATAINIC")).SetNull();
        Q_Titulo.ParamByName(QStringLiteral("DATAFINA")).SetNull();
    }
    Q_Titulo.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(EmpresaEscolhida(*DBLookupComboBox1));
    Q_Titulo.Open();
}

// The common reload: reads the number of levels, remembers the focused title, opens the list and
// puts the user back on that title. Timer1Timer calls it with no user action, so it must not
// depend on which control has the focus.
void TF_AprovacaoTituloPagar::SpeedButton1Click()
{
    Q_Parametros.Close();
    Q_Parametros.Open();
    // At least one level is assumed, also when there is no row or the value is below 1. With 1 the
    // single USUARIO_APROVACAO column shows; with 2, APROVACAO1 and APROVACAO2; with 3, APROVACAO3
    // as well.
    const int niveis = Q_Parametros.IsEmpty() ? 1 : std::max(1, Q_Parametros.Fields(0).AsInteger());
    cxGridDBTableView1->GetColumnByFieldName(QStringLiteral("USUARIO_APROVACAO"))->Visible = niveis <= 1;
    cxGridDBTableView1->GetColumnByFieldName(QStringLiteral("APROVACAO1"))->Visible = niveis > 1;
    cxGridDBTableView1->GetColumnByFieldName(QStringLiteral("APROVACAO2"))->Visible = niveis > 1;
    cxGridDBTableView1->GetColumnByFieldName(QStringLiteral("APROVACAO3"))->Visible = niveis > 2;

    // Must be read before abreLista closes the query, or there would be no current row left to
    // ask. 0 means there is no title to return to.
    const QVariant lembrada = Q_Titulo.Active() && !Q_Titulo.IsEmpty() ? Q_Titulo.FieldByName(QStringLiteral("CHAVE")).Value()
                                                                      : QVariant(0);
    // Runs on an exception as well as on a normal return. A failed opening would otherwise leave
    // vAbrindoQuery set, and the row handler would stay silent. The cost rows are reopened for the
    // focused title, or for key 0 when there is none, so that they do not keep showing an earlier
    // title.
    const auto sempre = qScopeGuard([this] {
        vAbrindoQuery = false;
        Q_Custo_Titulo_Pagar.Close();
        Q_Custo_Titulo_Pagar.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
            .SetAsFloat(Q_Titulo.Active() && !Q_Titulo.IsEmpty() ? Q_Titulo.FieldByName(QStringLiteral("CHAVE")).AsFloat() : 0);
        Q_Custo_Titulo_Pagar.Open();
    });
    abreLista();
    // The guard clears the flag too, but at the very end; it has to be off already here, or the
    // row handler called below would return without doing anything.
    vAbrindoQuery = false;
    if (!Q_Titulo.IsEmpty()) {
        // Locate fails when the title has left the list, for example after its approval under
        // Pendentes; the first row is then taken.
        if (lembrada.toDouble() == 0 || !Q_Titulo.Locate(QStringLiteral("CHAVE"), {lembrada}))
            Q_Titulo.First();
        // Called by hand because the scrolling during the opening was ignored, and the commands
        // still reflect the row focused before the reload.
        cxGridDBTableView1FocusedRecordChanged();
    }
    atualizaSelecionados();
}

void TF_AprovacaoTituloPagar::Timer1Timer() { SpeedButton1Click(); }

// recNo counts from 1 and RowValue from 0, so record 3 is read at index 2. The row is addressed by
// number, which lets the action loops read any marked row without moving the focus themselves. A
// field the list lacks gives an invalid QVariant, read as empty text or 0.
QVariant TF_AprovacaoTituloPagar::valor(int recNo, const QString& campo) const
{
    auto& q = const_cast<TQuery&>(Q_Titulo);
    const int i = fieldIndexOf(q, campo);
    return i < 0 ? QVariant() : q.RowValue(recNo - 1, i);
}

// The values fill LinhaAprovacao by position and are all text, so two of them swapped would still
// compile. Keep this order equal to the order of its fields.
LinhaAprovacao TF_AprovacaoTituloPagar::linha(int recNo) const
{
    const auto texto = [&](const char* campo) { return valor(recNo, QString::fromLatin1(campo)).toString(); };
    return {texto("TIPO"), texto("SITUACAO_APROVACAO"), texto("CRIACAO"), texto("USUARIO_VISTO"), texto("USUARIO_REDIRECIONAMENTO")};
}

// The rights are those read when FormShow last opened Q_Permissao; a change in the database counts
// from the next FormShow. Without a row, the defaults of UsuarioAprovacao stand.
UsuarioAprovacao TF_AprovacaoTituloPagar::usuario() const
{
    UsuarioAprovacao u;
    u.usuario = PegaUsuario();
    auto& q = const_cast<TQuery&>(Q_Permissao);
    if (q.Active() && !q.IsEmpty()) {
        u.direito = q.FieldByName(QStringLiteral("APROVACAO_PAGAMENTO")).AsInteger();
        u.modo = q.FieldByName(QStringLiteral("APROVACAO_MODO")).AsString();
    }
    return u;
}

// Gives record numbers from 1, as valor() and linha() expect: the grid's first row is 1. The order
// is that of the selection model, not necessarily top to bottom. The numbers hold until the next
// reload, which is why the actions stop the timer before asking for them.
QList<int> TF_AprovacaoTituloPagar::LinhasMarcadas() const
{
    QList<int> linhas;
    if (const QItemSelectionModel* selecao = cxGridDBTableView1->selectionModel())
        for (const QModelIndex& i : selecao->selectedRows())
            linhas.append(i.row() + 1);
    return linhas;
}

// The total shows from two marked rows on; for a single one it would repeat the amounts of that
// row. With the query closed nothing counts as marked, so no row is read.
void TF_AprovacaoTituloPagar::atualizaSelecionados()
{
    const QList<int> marcadas = Q_Titulo.Active() ? LinhasMarcadas() : QList<int>();
    if (marcadas.size() <= 1) {
        lblTotalSelecionados->setVisible(false);
        return;
    }
    QList<Currency> atualizados;
    QList<Currency> valores;
    for (int recNo : marcadas) {
        atualizados.append(Currency::fromValue(valor(recNo, QStringLiteral("VALOR_ATUALIZADO"))));
        valores.append(Currency::fromValue(valor(recNo, QStringLiteral("VALOR"))));
    }
    lblTotalSelecionados->setText(QStringLiteral("Total Títulos selecionados  Atualizado: ") + soma(atualizados)
                                  + QStringLiteral("  Valor: ") + soma(valores));
    lblTotalSelecionados->setVisible(true);
}

// Runs on scrolling and by hand after a reload. It gathers the focused row and the user's rights,
// lets HabilitaAprovacao decide, and sets each button and its menu entry alike. The focused row
// alone decides here, while the actions run on all marked rows; that is why those check every row
// again.
void TF_AprovacaoTituloPagar::cxGridDBTableView1FocusedRecordChanged()
{
    if (vAbrindoQuery || !Q_Titulo.Active() || Q_Titulo.IsEmpty())
        return;
    const double chave = Q_Titulo.FieldByName(QStringLiteral("CHAVE")).AsFloat();
    if (chave <= 0)
        return;
    const UsuarioAprovacao u = usuario();
    LinhaFocada focada;
    focada.linha = linha(Q_Titulo.RecNo());
    focada.notaEntrada = Q_Titulo.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat();
    focada.tituloConvertido = Q_Titulo.FieldByName(QStringLiteral("TITULO_CONVERTIDO")).AsInteger();
    focada.ordemEntregue = Q_Titulo.FieldByName(QStringLiteral("ORDEM_ENTREGUE")).AsInteger();
    const HabilitacaoAprovacao h = HabilitaAprovacao(focada, u);
    b_vistar->setEnabled(h.vistar);
    Vistar1->setEnabled(h.vistar);
    b_Aprovar->setEnabled(h.aprovar);
    Aprovar1->setEnabled(h.aprovar);
    b_Nota->setEnabled(h.nota);
    NotaFiscal1->setEnabled(h.nota);
    b_OrdemCompra->setEnabled(h.ordemCompra);
    OrdemCompra1->setEnabled(h.ordemCompra);
    // The details button changes caption and hint with the focused row, so its text must not be
    // used to recognise it.
    btnDetalhes->setText(h.captionDetalhes);
    btnDetalhes->setToolTip(h.hintDetalhes);
    for (QAction* a : {Ttulo1, SelecionaTodos1, Detalhes1})
        a->setEnabled(true);
    b_seleciona->setEnabled(true);
    SpeedButton2->setEnabled(true);
    b_redirecionar->setEnabled(h.redirecionar);
    Redirecionar1->setEnabled(h.redirecionar);
    NoAprovar1->setEnabled(h.naoAprovarMenu);
    TituloReceber1->setEnabled(h.tituloReceber);
    Alteraes1->setEnabled(h.alteracoes);
    MovimentoBancrio1->setEnabled(h.movimentoBancario);
    const bool redirecionado = !Q_Titulo.FieldByName(QStringLiteral("USUARIO_REDIRECIONAMENTO")).IsNull();
    Label3->setVisible(redirecionado);
    DBText3->setVisible(redirecionado);
    Q_Custo_Titulo_Pagar.Close();
    Q_Custo_Titulo_Pagar.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetAsFloat(chave);
    Q_Custo_Titulo_Pagar.Open();
    Q_Aprovar.Close();
    Q_Aprovar.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(Q_Titulo.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    Q_Aprovar.Open();
    // Must stay after b_Aprovar has been set above, since it reads that button's state. Refusing
    // needs both the row's permission to approve and a company setting that comes out of Q_Aprovar
    // as 1.
    SpeedButton3->setEnabled(Q_Aprovar.Fields(0).AsInteger() == 1 && b_Aprovar->isEnabled());
}

// The user edit is disabled, so just the password can be typed, and it starts empty. Success is
// read from conectou and not from the result of ShowModal, so merely closing the dialog does not
// count as a confirmation.
bool TF_AprovacaoTituloPagar::reautentica()
{
    TF_Login_Confirmacao login(this);
    login.Usuario->setEnabled(false);
    login.Senha->clear();
    (void)ShowModal(login);
    return login.conectou;
}

// Runs one call in its own PL/SQL block with its COMMIT, so each item stands alone: if the third
// of three fails, the first two stay done. chamada must be a complete statement, semicolon
// included, with the key as its first parameter, because the key is bound by position.
void TF_AprovacaoTituloPagar::executaBloco(const QString& chamada, double chave)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral(" BEGIN "));
    q.SQL.Add(chamada);
    q.SQL.Add(QStringLiteral(" COMMIT; "));
    q.SQL.Add(QStringLiteral(" END; "));
    q.Params(0).SetAsFloat(chave);
    q.ExecSQL();
}

void TF_AprovacaoTituloPagar::AprovarTitulo(double chave) { executaBloco(ChamadaAprovacao(AcaoAprovacao::Aprovar, QStringLiteral("T")), chave); }
void TF_AprovacaoTituloPagar::AprovarMovimento(double chave)
{
    executaBloco(ChamadaAprovacao(AcaoAprovacao::Aprovar, QStringLiteral("M")), chave);
}
void TF_AprovacaoTituloPagar::AprovarInstrucao(double chave)
{
    executaBloco(ChamadaAprovacao(AcaoAprovacao::Aprovar, QStringLiteral("I")), chave);
}
void TF_AprovacaoTituloPagar::AprovarOcorrencia(double chave)
{
    executaBloco(ChamadaAprovacao(AcaoAprovacao::Aprovar, QStringLiteral("O")), chave);
}

// The common path of endorsing, approving and refusing. acao selects the rule, the call and the
// closing text; semSelecao is the message for when no row is marked.
void TF_AprovacaoTituloPagar::executaAcao(AcaoAprovacao acao, const QString& semSelecao)
{
    if (!reautentica())
        return;
    // A tick during the loop would reload the list and leave the record numbers in marcadas
    // pointing at other titles.
    Timer1.stop();
    // Whatever happens below (nothing marked, a failing row), the list goes
    // on refreshing itself.
    const auto retoma = qScopeGuard([this] { Timer1.start(); });
    // Read after the login and not before it: the timer still runs while that dialog is open, and
    // a reload in the meantime may have changed the rows.
    const QList<int> marcadas = LinhasMarcadas();
    if (marcadas.isEmpty()) {
        MessageDlg(semSelecao, mtInformation, {mbOK});
        cxGridDBTableView1->setFocus();
        Abort();
    }
    const UsuarioAprovacao u = usuario();
    QStringList recusadas;
    int processados = 0;
    lblResultado->clear();
    for (int recNo : marcadas) {
        const LinhaAprovacao l = linha(recNo);
        const double chave = valor(recNo, QStringLiteral("CHAVE")).toDouble();
        // Each row is weighed by itself, since the buttons reflect the focused row and the marks
        // may mix kinds and situations. A refused row is noted and the others go on.
        if (const std::optional<QString> motivo = RecusaAcao(acao, l, u)) {
            // The key is turned into an integer before printing: QString::number on the double
            // would show 12345678 as 1.23457e+07.
            recusadas.append(valor(recNo, QStringLiteral("DESCRICAO_TIPO")).toString() + QLatin1Char(' ')
                             + QString::number(qint64(chave)) + QStringLiteral(": ") + *motivo);
            continue;
        }
        // If this raises, the loop ends there: the earlier items stay committed, lblResultado
        // stays blank as cleared above, and the list keeps showing them until the next reload.
        executaBloco(ChamadaAprovacao(acao, l.tipo), chave);
        ++processados;
    }
    // The rows leave the list: the line says what became of them.
    lblResultado->setText(ResultadoAcao(acao, processados));
    // The list is reloaded before the message, so what stands behind it is already current. The
    // refused rows' texts were gathered beforehand because their record numbers mean nothing after
    // the reload.
    SpeedButton1Click();
    if (!recusadas.isEmpty())
        MessageDlg(QStringLiteral("Atenção! Os itens abaixo não foram processados:\r") + recusadas.join(QLatin1Char('\r')),
                   mtInformation, {mbOK});
}

void TF_AprovacaoTituloPagar::b_vistarClick()
{
    executaAcao(AcaoAprovacao::Vistar,
                QStringLiteral("ATENÇÃO: É necessário selecionar ao menos um título. Por favor, verifique!"));
}

void TF_AprovacaoTituloPagar::b_AprovarClick()
{
    executaAcao(AcaoAprovacao::Aprovar,
                QStringLiteral("ATENÇÃO: É necessário selecionar ao menos um título. Por favor, verifique!"));
}

void TF_AprovacaoTituloPagar::SpeedButton3Click()
{
    executaAcao(AcaoAprovacao::NaoAprovar, QStringLiteral("ATENÇÃO: É necessário selecionar o(s) títulos(s) !"));
}

// Follows the same steps as executaAcao up to the marked rows, then asks once for the receiving
// user and applies that choice to all of them.
void TF_AprovacaoTituloPagar::b_redirecionarClick()
{
    if (!reautentica())
        return;
    Timer1.stop();
    const auto retoma = qScopeGuard([this] { Timer1.start(); });
    const QList<int> marcadas = LinhasMarcadas();
    if (marcadas.isEmpty()) {
        MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar ao menos um título. Por favor, verifique!"), mtInformation,
                   {mbOK});
        cxGridDBTableView1->setFocus();
        Abort();
    }
    const UsuarioAprovacao u = usuario();
    // The list of possible receivers depends on the user's mode and on the situation of the
    // focused row, not of each marked one. Rows that may not be redirected are sorted out later by
    // RecusaRedirecionamento.
    const std::optional<QString> receptores =
        SqlReceptoresRedirecionamento(u.modo, Q_Titulo.FieldByName(QStringLiteral("SITUACAO_APROVACAO")).AsString());
    if (!receptores) {
        MessageDlg(QStringLiteral("Atenção! Não há usuários para os quais redirecionar este item."), mtInformation, {mbOK});
        Abort();
    }
    const QVariant escolhido = EscolheReceptor(*receptores);
    // Without a choice nothing is written, but the list is still reloaded at the end.
    if (!escolhido.isNull() && !escolhido.toString().trimmed().isEmpty()) {
        QStringList recusadas;
        TDatabase* database = TDatabase::FindDatabase(QStringLiteral("Data_Base"));
        if (!database)
            throw Exception(QStringLiteral("o banco de dados Data_Base não está aberto"));
        // Unlike executaAcao, which commits item by item, the updates here share one transaction:
        // an exception in the loop skips the Commit for all of them. Refused rows do not raise, so
        // they do not hold back the others.
        TTransaction transacao(*database);
        for (int recNo : marcadas) {
            const LinhaAprovacao l = linha(recNo);
            const double chave = valor(recNo, QStringLiteral("CHAVE")).toDouble();
            if (const std::optional<QString> motivo = RecusaRedirecionamento(l, u)) {
                recusadas.append(valor(recNo, QStringLiteral("DESCRICAO_TIPO")).toString() + QLatin1Char(' ')
                                 + QString::number(qint64(chave)) + QStringLiteral(": ") + *motivo);
                continue;
            }
            // Built on the same database object as the transaction, so that its update belongs to
            // it. The query is made for each row because the SQL depends on the kind of item.
            TQuery q(*database);
            q.SQL.SetText(SqlRedirecionamento(l.tipo));
            q.ParamByName(QStringLiteral("USUARIO")).SetAsString(escolhido.toString().trimmed());
            q.ParamByName(QStringLiteral("CHAVE")).SetAsFloat(chave);
            q.ExecSQL();
        }
        transacao.Commit();
        if (!recusadas.isEmpty())
            MessageDlg(QStringLiteral("Atenção! Os itens abaixo não foram redirecionados:\r") + recusadas.join(QLatin1Char('\r')),
                       mtInformation, {mbOK});
    }
    SpeedButton1Click();
}

// Stopping and starting the timer begins a new interval, so the user has a full five minutes with
// the rows marked before the next automatic reload.
void TF_AprovacaoTituloPagar::b_selecionaClick()
{
    Timer1.stop();
    const auto retoma = qScopeGuard([this] { Timer1.start(); });
    cxGridDBTableView1->selectAll();
}

}  // namespace zelva

namespace {

void mostraAprovacaoTituloPagar(bool modal)
{
    // The global is set before the form is shown: a modal call returns after the user has
    // finished, too late for code that looks the form up meanwhile.
    zelva::F_AprovacaoTituloPagar = new zelva::TF_AprovacaoTituloPagar();
    zelva::MostraFormulario(zelva::F_AprovacaoTituloPagar, modal);
}

}  // namespace

ZELVA_FORM_EXPORT(ex_aprovacaotitulopagar, "Financeiro/Contas a Pagar", "&Aprovação de títulos a pagar...",
                  mostraAprovacaoTituloPagar)
ZELVA_SCREEN(TF_AprovacaoTituloPagar, {.caption = "Aprovação Financeiro", .openedBy = "ex_aprovacaotitulopagar"},
             [] {
                 // As the screen shows itself: its lists loaded.
                 auto tela = std::make_unique<zelva::TF_AprovacaoTituloPagar>();
                 // Opens the queries and starts the timer, so the database must be connected by
                 // then. This instance is not stored in F_AprovacaoTituloPagar, and the
                 // destructor's test leaves that pointer alone when it goes.
                 tela->FormShow();
                 return tela;
             })
