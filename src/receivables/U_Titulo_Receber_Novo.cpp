/*
 * Shows receivable titles in a banded grid and lets the user search, sort, mark, edit, print and
 * export them and issue their boletos. Code that wants rows sets parameters on Q_Titulo_Receber
 * and opens it; the BeforeOpen handler then rebuilds the statement from sql_anterior, the filter
 * controls and the sort order. AfterOpen caches the field positions that painting and marking use.
 * Edits go through Regras and the detail editor, which work on this same query. The boleto batch
 * reads the marks from the rows and rereads the list when it ends.
 */
#include "receivables/U_Titulo_Receber_Novo.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHelpEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include "frame/DatabaseRoutines.h"
#include "frame/EmpresasPermitidas.h"
#include "frame/SqlRoutines.h"
#include "frame/forms/FormRules.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/ui/Application.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/QueryModel.h"
#include "platform/ui/ScreenRegistry.h"
#include "receivables/RelatorioTituloReceber.h"
#include "receivables/U_Relatorio_Titulo_Receber.h"
#include "receivables/U_Titulo_Receber_Inconsistencias.h"
#include "receivables/TituloReceberSql.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "receivables/boletos/BoletoTituloRegras.h"
#include "receivables/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "boletos/checks/HomologacaoBoleto.h"
#include "boletos/checks/U_Rel_DivergenciaHomologacao.h"
#include "boletos/generation/U_EdocImpressaoBoleto.h"
#include "platform/core/DisplayFormat.h"

namespace zelva {

// The list other windows look at, or null. The problems window finds its title through it, so the
// row has to be current before that window is shown. It owns nothing: the destructor resets it
// when it points to the form being destroyed.
TF_Titulo_Receber_Novo* F_Titulo_Receber_Novo = nullptr;

namespace {

const QSize kBotao(70, 26);

// The "Gerar" cells as check boxes: checked for the mark 1.
class MarcaGerar final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The cell is drawn in two layers: first as an ordinary item with its text removed, so the
    // selection and the row colours stay, then the style's check box on top. This is a picture and
    // takes no input; the click is handled by the view's clicked connection, which calls
    // MarcaLinha().
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem fundo = option;
        initStyleOption(&fundo, index);
        fundo.text.clear();
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &fundo, painter, widget);
        QStyleOptionButton caixa;
        // The tick is decided by the cell's trimmed text: "1" is checked, while "0" or an empty
        // cell is not.
        caixa.state = QStyle::State_Enabled
                      | (index.data().toString().trimmed() == QLatin1String("1") ? QStyle::State_On : QStyle::State_Off);
        const QRect indicador = style->subElementRect(QStyle::SE_CheckBoxIndicator, &caixa, widget);
        // Centres the indicator in the cell whatever position the style gave it. In a 40 by 20
        // cell at the origin the centre is (19, 9); a 13 by 13 indicator at (0, 3) has its centre
        // at (6, 9), so the box goes to (13, 3) and its own centre falls on (19, 9).
        caixa.rect = QRect(option.rect.center() - indicador.center() + indicador.topLeft(), indicador.size());
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &caixa, painter, widget);
    }
};

// The "Gerado" cells: the text, and a button at the right of a title whose
// boleto runs logged problems; the list opens them on a click there.
class GeradoInconsistencias final : public QStyledItemDelegate {
public:
    // The test comes in as a function because the answer lies in other columns of the row, which
    // the form knows how to read; montaGrade() passes TemInconsistencias(). It runs during
    // painting and hovering, so it has to stay cheap and must not move the current record.
    GeradoInconsistencias(QObject* parent, std::function<bool(int row)> temBotao)
        : QStyledItemDelegate(parent), m_temBotao(std::move(temBotao))
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        if (!m_temBotao(index.row()))
            return;
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        QStyleOptionButton botao;
        botao.state = QStyle::State_Enabled | QStyle::State_Raised;
        // A square as high as the row, flush with the right edge. QRect::right() is the last pixel
        // inside, hence the + 1: in a cell from 100 to 199 with a height of 20, the button starts
        // at 199 - 20 + 1 = 180 and covers 180 to 199.
        botao.rect = QRect(option.rect.right() - option.rect.height() + 1, option.rect.top(), option.rect.height(),
                           option.rect.height());
        botao.text = QStringLiteral("...");
        style->drawControl(QStyle::CE_PushButton, &botao, painter, widget);
    }

    // The hint belongs to the whole cell, not just to the painted button. Rows without logged
    // problems, and other kinds of help event, keep the base class's behaviour.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        if (event->type() == QEvent::ToolTip && m_temBotao(index.row())) {
            QToolTip::showText(event->globalPos(), QStringLiteral("Visualizar as inconsistências"), view);
            return true;
        }
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }

private:
    std::function<bool(int row)> m_temBotao;
};

// Turns a column name into its position in the query, because RowValue() and RowText() take a
// position. FindField() supplies the field and the loop recognises it by address. The result is -1
// when the statement has no such column, and callers that index with it have to rule that out
// first.
int indiceCampo(TQuery& q, const char* nome)
{
    TField* campo = q.FindField(QString::fromLatin1(nome));
    if (!campo)
        return -1;
    for (int i = 0; i < q.FieldCount(); ++i)
        if (&q.Fields(i) == campo)
            return i;
    return -1;
}

// The statement's state parameters are the letters S and N, and the BeforeOpen handler compares
// them with "S".
QString bandeira(const QCheckBox* caixa) { return caixa->isChecked() ? QStringLiteral("S") : QStringLiteral("N"); }

}  // namespace

// The order of the steps matters. The handlers installed by defineConsultas() use the editor, so
// the query must not be opened until the editor exists, and the editor receives this form, so it
// is created after the controls. Regras is given a function instead of a company because the combo
// does not exist yet when Regras is built and its choice changes later; that function must not run
// before montaFiltros().
TF_Titulo_Receber_Novo::TF_Titulo_Receber_Novo(QWidget* parent)
    : TF_EntryGrid2(parent),
      Q_Empresa(QStringLiteral("Data_Base")),
      Q_Titulo_Receber(QStringLiteral("Data_Base")),
      DS_Titulo_Receber(&Q_Titulo_Receber),
      B_Pesquisa(criaBotao(ToolBar1, "B_Pesquisa", QStringLiteral("&Pesquisa"), QStringLiteral("Pesquisa os títulos (F9)"),
                           kBotao, B_Sair)),
      b_reabertura(criaBotao(ToolBar1, "b_reabertura", QStringLiteral("&Reabertura"), QStringLiteral("Reabre o título"),
                             QSize(1, 26), B_Sair)),
      b_exportar(criaBotao(ToolBar1, "b_exportar", QStringLiteral("E&xportar"), QStringLiteral("Exporta a lista"), kBotao,
                           B_Sair)),
      b_Boleto(criaBotao(ToolBar1, "b_Boleto", QStringLiteral("&Boleto"), QStringLiteral("Boletos dos títulos marcados"),
                         kBotao, B_Sair)),
      view_TituloReceber(new TcxGridDBBandedTableView(this)),
      Regras([this] { return EmpresaEscolhida(*DBLookupComboBox1); })
{
    setObjectName(QStringLiteral("F_Titulo_Receber_Novo"));
    setWindowTitle(QStringLiteral("Títulos a Receber"));
    setDesignSize(QSize(1180, 640));
    // Nothing in the program offers the reopening of a title.
    mostraBotao(b_reabertura, false);
    b_reabertura->setEnabled(false);
    defineConsultas();
    montaFiltros();
    montaGrade();

    MainTable = &Q_Titulo_Receber;
    cxGridBandTV = view_TituloReceber;
    B_Print->setEnabled(true);
    ConnectHandler(B_Pesquisa, &QToolButton::clicked, this, [this] { B_PesquisaClick(); });
    ConnectHandler(b_Boleto, &QToolButton::clicked, this, [this] { b_BoletoClick(); });
    ConnectHandler(b_exportar, &QToolButton::clicked, this, [this] { b_exportarClick(); });
    ConnectHandler(b_reabertura, &QToolButton::clicked, this, [this] { b_reaberturaClick(); });
    // The shortcut works wherever the focus is in this window. A search can therefore start while
    // the text is still being typed, which B_PesquisaClick() allows for.
    auto* f9 = new QShortcut(QKeySequence(Qt::Key_F9), this);
    f9->setContext(Qt::WindowShortcut);
    ConnectHandler(f9, &QShortcut::activated, this, [this] { B_PesquisaClick(); });

    // Creation: the editor, the statement as designed, the company list.
    Regras.id_adiantamento_fornecedor = 0;
    F_Titulo_Receber_Novo_Detalhe = new TF_Titulo_Receber_Novo_Detalhe(*this, this);
    Regras.SetEditor(F_Titulo_Receber_Novo_Detalhe);
    // Taken while the query still holds the text defineConsultas() gave it. Each open rewrites the
    // query's text, starting from this copy; a copy taken after a search would carry that search's
    // conditions into the next ones.
    sql_anterior = Q_Titulo_Receber.SQL.Text();
    Q_Empresa.Open();
    PreencheComboEmpresas(*DBLookupComboBox1, Q_Empresa);
    LimpaClausulaIn(33);
}

// The global is cleared only if it points to this form, so destroying one instance leaves another
// one reachable. Without this, the problems window would read its title through a dangling
// pointer.
TF_Titulo_Receber_Novo::~TF_Titulo_Receber_Novo()
{
    FormDestroy();
    if (F_Titulo_Receber_Novo == this)
        F_Titulo_Receber_Novo = nullptr;
}

// Describes the company and title queries without opening either. The insert and update statements
// are assembled from one list of column names, so a column added to that list reaches both. The
// key is not in the list: the insert places it separately and the update uses it just to find the
// row.
void TF_Titulo_Receber_Novo::defineConsultas()
{
    DefineSqlEmpresasPermitidas(Q_Empresa);
    Q_Empresa.Owner = this;
    Q_Titulo_Receber.Owner = this;
    Q_Titulo_Receber.SQL.SetText(SqlTituloReceber());
    Q_Titulo_Receber.CachedUpdates = true;
    Q_Titulo_Receber.UpdateObject = &Upd_Titulo_Receber;
    // The columns both statements write; the insert adds the settlement
    // date, the abatement, the contract, the packing list and MANUAL.
    const QString comuns = QStringLiteral(
        "SEQUENCIAL_COBRANCA, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_TRANSPORTADORA, CODIGO_EMPENHO, CODIGO_CLIENTE, "
        "SEQUENCIAL_ESPECIE_TITULO, CODIGO_TIPO_BAIXA, CODIGO_REPRESENTANTE, CODIGO_EMPRESA, SEQUENCIAL_TITULO_ANTERIOR, "
        "SEQUENCIAL_BORDERO, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, NUMERO_TITULO, MULTA, "
        "MORA_DIARIA, DESCONTO, DATA_DESCONTO, VALOR_RECEBIDO, ORIGEM, JUSTIFICATIVA, USUARIO_BAIXA, COMISSAO, "
        "TERMO_RESPONSABILIDADE, USUARIO_REABERTURA, DATA_REABERTURA, DATA_COMISSAO, DESPESAS, NUMERO_COBRANCA, "
        "NUMERO_RECNO_LEGADO, CODIGO_REPRESENTANTE_BAIXA, SEQUENCIAL_AD, CODIGO_INDICE, CODIGO_BANCO, DATA_LUCRO_PERDA, "
        "CODIGO_INDICE_LUCRO_PERDA, VALOR_LUCRO_PERDA, ID_ESPECIE_COBRANCA, CODIGO_EMPRESA_LOCAL, OBSERVACAO, "
        "CODIGO_CLIENTE_EMITENTE, CODIGO_OBJETO_CUSTO, SEQUENCIAL_CONTA_CORRENTE, SEQ_CONTA_CORRESPONDENTE, "
        "BANCO_CORRESPONDENTE, DATA_FECHAMENTO_CAMBIO, VALOR_FECHAMENTO_CAMBIO, CODIGO_CEDENTE");
    // How each column is bound: dates to the day, amounts 0 when empty, an
    // empty agent as null.
    const auto valorDe = [](const QString& coluna) {
        // TRUNC drops the time of day, so DATA_EMISSAO is written as "TRUNC(:DATA_EMISSAO)".
        // DATA_BAIXA, DATA_REABERTURA, DATA_COMISSAO and DATA_FECHAMENTO_CAMBIO are not in this
        // list and are bound as they come, with whatever time they hold.
        static const QStringList datas{QStringLiteral("DATA_EMISSAO"), QStringLiteral("DATA_VENCIMENTO_ORIGINAL"),
                                       QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("DATA_DESCONTO"),
                                       QStringLiteral("DATA_LUCRO_PERDA")};
        // These columns are stored as 0 instead of null when the field is empty: VALOR is written
        // as "NVL(:VALOR, 0)".
        static const QStringList zeros{QStringLiteral("VALOR"), QStringLiteral("MULTA"), QStringLiteral("MORA_DIARIA"),
                                       QStringLiteral("DESCONTO"), QStringLiteral("VALOR_RECEBIDO"), QStringLiteral("COMISSAO"),
                                       QStringLiteral("TERMO_RESPONSABILIDADE"), QStringLiteral("DESPESAS"),
                                       QStringLiteral("NUMERO_COBRANCA"), QStringLiteral("VALOR_LUCRO_PERDA"),
                                       QStringLiteral("VALOR_FECHAMENTO_CAMBIO"), QStringLiteral("ABATIMENTO")};
        const QString p = QLatin1Char(':') + coluna;
        if (datas.contains(coluna))
            return QStringLiteral("TRUNC(") + p + QLatin1Char(')');
        if (zeros.contains(coluna))
            return QStringLiteral("NVL(") + p + QStringLiteral(", 0)");
        // The agent's 0 becomes null through "DECODE(:CODIGO_REPRESENTANTE, 0, NULL,
        // :CODIGO_REPRESENTANTE)"; other values, null included, pass unchanged. The parameter name
        // appears twice in the expression but stands for one value.
        if (coluna == QLatin1String("CODIGO_REPRESENTANTE"))
            return QStringLiteral("DECODE(") + p + QStringLiteral(", 0, NULL, ") + p + QLatin1Char(')');
        return p;
    };
    // The split relies on a comma and one space between all the names, also where one literal of
    // the list ends and the next begins. A missing space there would fuse two columns into one
    // name and break both statements.
    QStringList colunas = comuns.split(QStringLiteral(", "));
    QStringList atribuicoes;
    // The update's assignments are built before the insert's extra columns join the list. Moving
    // this loop below that step would make every edit of a title write its settlement date,
    // abatement, contract and packing list too.
    for (const QString& c : colunas)
        atribuicoes.append(c + QStringLiteral(" = ") + valorDe(c));
    colunas += {QStringLiteral("DATA_BAIXA"), QStringLiteral("ABATIMENTO"), QStringLiteral("ID_CONTRATO"),
                QStringLiteral("SEQUENCIAL_ROMANEIO")};
    QStringList valores;
    // Columns and values come from the same list in the same order, which keeps each value under
    // its own column in the insert.
    for (const QString& c : colunas)
        valores.append(valorDe(c));
    // The key goes first, from :CHAVE, and MANUAL last, derived from the origin: 1 for ORIGEM 'D',
    // the value b_reaberturaClick() sets, and 0 for any other.
    Upd_Titulo_Receber.InsertSQL.SetText(QStringLiteral("/*PRG #4049*/ INSERT INTO ZELVA_FIN.TITULO_RECEBER\n"
                                                        "  (SEQUENCIAL_TITULO_RECEBER, ")
                                         + colunas.join(QStringLiteral(", ")) + QStringLiteral(", MANUAL)\nVALUES (:CHAVE, ")
                                         + valores.join(QStringLiteral(", "))
                                         + QStringLiteral(", DECODE(:ORIGEM, 'D', 1, 0))"));
    Upd_Titulo_Receber.ModifySQL.SetText(QStringLiteral("/*PRG #4049*/ UPDATE ZELVA_FIN.TITULO_RECEBER SET\n  ")
                                         + atribuicoes.join(QStringLiteral(",\n  "))
                                         + QStringLiteral("\n WHERE SEQUENCIAL_TITULO_RECEBER = :OLD_CHAVE"));
    Upd_Titulo_Receber.DeleteSQL.SetText(
        QStringLiteral("/*PRG #4049*/ DELETE FROM ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :OLD_CHAVE"));

    // A company's titles run to hundreds of thousands: the grid shows the
    // first at once and the rest follow.
    Q_Titulo_Receber.ReadsInBackground = true;
    // Because the statement is rebuilt on each open, callers just set parameters, close and open.
    // Text they put in the query themselves does not survive the open.
    Q_Titulo_Receber.BeforeOpen = [this](TQuery& q) { Q_Titulo_ReceberBeforeOpen(q); };
    Q_Titulo_Receber.AfterOpen = [this](TQuery& q) { Q_Titulo_ReceberAfterOpen(q); };
    // Leaving a row is reported to the editor, so the loops that walk this query with Next() or
    // SetRecNo() reach it as well.
    Q_Titulo_Receber.BeforeScroll = [this](TQuery&) { F_Titulo_Receber_Novo_Detalhe->ListaDeixaLinha(); };
    Q_Titulo_Receber.AfterInsert = [this](TQuery& q) { Regras.AfterInsert(q); };
    Q_Titulo_Receber.AfterEdit = [this](TQuery& q) { Regras.AfterEdit(q); };
    Q_Titulo_Receber.BeforePost = [this](TQuery& q) { Regras.BeforePost(q); };
    Q_Titulo_Receber.AfterPost = [this](TQuery& q) { Regras.AfterPost(q); };
    for (const char* campo : {"VALOR", "VALOR_CONVERTIDO", "VALOR_CANCELADO", "VALOR_RECEBIDO", "VALOR_LUCRO_PERDA", "ABATIMENTO",
                              "DESCONTO", "MULTA", "VALOR_ATUALIZADO", "VALOR_ABERTO", "VALOR_RECEBIDO_GRID",
                              "VALOR_TOTAL_CONVERTIDO", "VALOR_ATUALIZADO_DOLAR", "VALOR_ABERTO_DOLAR"})
        Q_Titulo_Receber.SetDisplayFormat(QString::fromLatin1(campo), QStringLiteral(",0.00"));
    for (const char* campo : {"MORA_DIARIA", "VALOR_FECHAMENTO_CAMBIO", "VALOR_CAMBIO", "COTACAO_HOJE"})
        Q_Titulo_Receber.SetDisplayFormat(QString::fromLatin1(campo), QStringLiteral(",0.0000"));
    // Callers that only carry a title set these before they open.
    Q_Titulo_Receber.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(0);
    // A key of 0 means no particular title. Any other value makes the open ignore the state marks
    // and the search controls.
    Q_Titulo_Receber.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(0);
    Q_Titulo_Receber.ParamByName(QStringLiteral("ABERTO")).SetAsString(QStringLiteral("S"));
    Q_Titulo_Receber.ParamByName(QStringLiteral("LIQUIDADO")).SetAsString(QStringLiteral("N"));
    Q_Titulo_Receber.ParamByName(QStringLiteral("VENCIDO")).SetAsString(QStringLiteral("N"));
}

// Builds the filter bar and connects it once the controls are filled, so filling them does not run
// the handlers. ComboBox1Change() is called by hand at the end for that reason, and it needs the
// operator combo, the search box and the period panel to exist by then.
void TF_Titulo_Receber_Novo::montaFiltros()
{
    DBLookupComboBox1 = new QComboBox(this);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The combo's entries stand in the order of CamposPesquisaTituloReceber(), and the rest of the
    // code uses the current index as an index into that table. Sorting the combo or adding an
    // entry of its own would make searches use the wrong field.
    for (const CampoPesquisa& campo : CamposPesquisaTituloReceber())
        ComboBox1->addItem(QString::fromUtf8(campo.caption));
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    Word_Search = new QLineEdit(this);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    pnlPeriodo = new QFrame(this);
    pnlPeriodo->setObjectName(QStringLiteral("pnlPeriodo"));
    edtDataInicial = new DateEdit(pnlPeriodo);
    edtDataInicial->setObjectName(QStringLiteral("edtDataInicial"));
    edtDataInicial->setAccessibleName(QStringLiteral("Data Inicial"));
    edtDataFinal = new DateEdit(pnlPeriodo);
    edtDataFinal->setObjectName(QStringLiteral("edtDataFinal"));
    edtDataFinal->setAccessibleName(QStringLiteral("Data Final"));
    auto* periodo = new QHBoxLayout(pnlPeriodo);
    periodo->setContentsMargins(0, 0, 0, 0);
    periodo->addWidget(edtDataInicial);
    periodo->addWidget(new QLabel(QStringLiteral("a"), pnlPeriodo));
    periodo->addWidget(edtDataFinal);
    pnlPeriodo->hide();
    // The three radio buttons exclude one another because they share this parent; putting one of
    // them in a panel of its own would let two be checked at once.
    RadioMaiuscula = new QRadioButton(QStringLiteral("&Maiúsculas"), this);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    RadioMinuscula = new QRadioButton(QStringLiteral("Minúsc&ulas"), this);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(QStringLiteral("I&dêntico"), this);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
    RadioMaiuscula->setChecked(true);
    CheckBox1 = new QCheckBox(QStringLiteral("Abertos"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    CheckBox2 = new QCheckBox(QStringLiteral("Liquidados"), this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox3 = new QCheckBox(QStringLiteral("Vencidos"), this);
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    ToggleSwitchFiltros = new QCheckBox(QStringLiteral("Opções de filtragem"), this);
    ToggleSwitchFiltros->setObjectName(QStringLiteral("ToggleSwitchFiltros"));

    // Stacks a label over its control. Making the control the label's buddy lets the letter marked
    // with & in the text move the focus there.
    const auto rotulado = [this](const QString& texto, QWidget* campo) {
        auto* coluna = new QVBoxLayout;
        coluna->setSpacing(1);
        auto* rotulo = new QLabel(texto, this);
        rotulo->setBuddy(campo);
        coluna->addWidget(rotulo);
        coluna->addWidget(campo);
        return coluna;
    };
    auto* filtros = new QHBoxLayout;
    filtros->setContentsMargins(8, 4, 8, 4);
    filtros->addLayout(rotulado(QStringLiteral("Emp&resa"), DBLookupComboBox1), 3);
    filtros->addLayout(rotulado(QStringLiteral("&Campo"), ComboBox1), 2);
    filtros->addLayout(rotulado(QStringLiteral("&Operador"), ComboBox2), 1);
    // The search box and the period panel share this place. ComboBox1Change() shows one and hides
    // the other, so the layout does not jump when the field changes.
    auto* conteudo = new QVBoxLayout;
    conteudo->setSpacing(1);
    auto* rotuloConteudo = new QLabel(QStringLiteral("Con&teúdo"), this);
    rotuloConteudo->setBuddy(Word_Search);
    conteudo->addWidget(rotuloConteudo);
    conteudo->addWidget(Word_Search);
    conteudo->addWidget(pnlPeriodo);
    filtros->addLayout(conteudo, 3);
    auto* caso = new QVBoxLayout;
    for (QRadioButton* r : {RadioMaiuscula, RadioMinuscula, RadioIdentico})
        caso->addWidget(r);
    filtros->addLayout(caso);
    auto* estado = new QVBoxLayout;
    for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3})
        estado->addWidget(c);
    filtros->addLayout(estado);
    filtros->addWidget(ToggleSwitchFiltros);
    // The cast is unchecked: the base form's layout has to be a vertical box, and the bar goes
    // below what the base form has already placed in it.
    static_cast<QVBoxLayout*>(layout())->addLayout(filtros);

    // The signals differ on purpose in what they react to. currentIndexChanged also fires when
    // code changes the index, so FormShow() resets the operators through it. activated and clicked
    // answer the user alone: filling the company combo opens no query, and the setChecked() inside
    // CheckBoxClick() does not call it again.
    ConnectHandler(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    ConnectHandler(DBLookupComboBox1, &QComboBox::activated, this, [this] { DBLookupComboBox1Change(); });
    ConnectHandler(Word_Search, &QLineEdit::editingFinished, this, [this] { Word_SearchExit(); });
    for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3})
        ConnectHandler(c, &QCheckBox::clicked, this, [this, c] { CheckBoxClick(c); });
    ComboBox1Change();
}

// Builds the grid, its delegates and its mouse handlers. The handlers look the CHECK and GERADO
// fields up in the query, whose positions are not those of the grid's columns: a click is
// translated by the model's fieldIndex() before it is compared.
void TF_Titulo_Receber_Novo::montaGrade()
{
    TcxGridDBBandedTableView& v = *view_TituloReceber;
    v.setObjectName(QStringLiteral("view_TituloReceber"));
    v.SetDataSource(&DS_Titulo_Receber);
    v.SetReadOnly(true);
    v.setSelectionMode(QAbstractItemView::ExtendedSelection);
    v.setSelectionBehavior(QAbstractItemView::SelectRows);
    v.setAlternatingRowColors(true);
    QPalette cores = v.palette();
    cores.setColor(QPalette::Base, Qt::white);
    cores.setColor(QPalette::AlternateBase, QColor(241, 240, 237));
    cores.setColor(QPalette::Highlight, QColor(0, 0, 128));
    cores.setColor(QPalette::HighlightedText, Qt::white);
    v.setPalette(cores);
    // The bands are referred to by position in the table below: 0 and 2 have no title, 1 is
    // "Boleto" and 3 is "Ordem Venda". Inserting a band between them shifts the numbers after it.
    v.AddBand(QString());
    v.AddBand(QStringLiteral("Boleto"));
    v.AddBand(QString());
    v.AddBand(QStringLiteral("Ordem Venda"));
    const QString dinheiro = QStringLiteral(",0.00;-R$ ,0.00");
    // One row per grid column, in display order. DATA_BAIXA appears twice, hidden in the first
    // band and visible as "Liquidacao" in the third, so a lookup by field name has two candidates.
    const struct {
        const char* campo;
        const char* caption;
        int largura;
        int band;
        bool visivel;
        bool valor;
    } colunas[] = {
        {"CODIGO_EMPRESA", "Empresa", 50, 0, true, false},
        {"CHAVE", "Chave", 60, 0, true, false},
        {"CODIGO_ESPECIE", "Esp.", 40, 0, true, false},
        {"NUMERO_TITULO", "Número", 90, 0, true, false},
        {"CODIGO_CLIENTE", "Cliente", 60, 0, true, false},
        {"DESCRICAO_TITULO", "Favorecido", 220, 0, true, false},
        {"CIDADE_CLIENTE", "Cidade", 110, 0, true, false},
        {"DATA_VENCIMENTO", "Vencimento", 80, 0, true, false},
        {"CIFRA", "Moeda", 45, 0, true, false},
        {"VALOR", "Valor", 90, 0, true, true},
        {"DATA_BAIXA", "DATA_BAIXA", 70, 0, false, false},
        {"TIPO_COBRANCA", "TIPO_COBRANCA", 40, 0, false, false},
        {"QTDE_INCONSISTENCIAS", "QTDE_INCONSISTENCIAS", 40, 0, false, false},
        {"QTDE_BOLETOS", "QTDE_BOLETOS", 40, 0, false, false},
        {"CHECK", "Gerar", 40, 1, true, false},
        {"GERADO", "Gerado", 50, 1, true, false},
        {"DESCRICAO_ESPECIE_COBRANCA", "Espécie Cobrança", 120, 1, true, false},
        {"VALOR_CANCELADO", "Valor Cancelado", 90, 2, true, true},
        {"VALOR_RECEBIDO_GRID", "Valor Recebido", 90, 2, true, true},
        {"VALOR_ATUALIZADO", "Valor Atualizado", 90, 2, true, true},
        {"DATA_EMISSAO", "Emissão", 80, 2, true, false},
        {"CODIGO_TIPO_BAIXA", "Tipo Baixa", 60, 2, true, false},
        {"CODIGO_EMPENHO", "Empenho", 80, 2, true, false},
        {"DATA_BAIXA", "Liquidacao", 80, 2, true, false},
        {"SEQUENCIAL_BORDERO", "Borderô", 60, 2, true, false},
        {"NUMERO_ORDEM_VENDA", "No. Ordem Venda", 90, 3, true, false},
        {"NUMERO_REFERENCIA_FRIGORIFICO", "No. Referência Frigorífico", 120, 3, true, false},
        {"NUMERO_REFERENCIA_CLIENTE", "No. Referência Cliente", 120, 3, true, false},
    };
    // Captions are read as UTF-8 because of their accents, while the field names are plain ASCII.
    // Only the columns flagged as values get the money format.
    for (const auto& c : colunas) {
        TcxGridDBBandedColumn& coluna =
            v.AddColumn(QString::fromLatin1(c.campo), QString::fromUtf8(c.caption), c.largura, c.band, c.visivel);
        if (c.valor)
            coluna.DisplayFormat = dinheiro;
    }
    // The delegates are attached by field name, so columns can be moved in the table above without
    // touching this loop. The view does not take ownership of a column delegate; passing the view
    // as parent is what frees it.
    for (int i = 0; i < v.ColumnCount(); ++i) {
        if (v.Columns(i).BoundFieldName() == QLatin1String("CHECK"))
            v.setItemDelegateForColumn(i, new MarcaGerar(&v));
        if (v.Columns(i).BoundFieldName() == QLatin1String("GERADO"))
            v.setItemDelegateForColumn(i, new GeradoInconsistencias(&v, [this](int row) { return TemInconsistencias(row); }));
    }
    // Runs for rows as they are painted, so it uses the positions cached by
    // Q_Titulo_ReceberAfterOpen() instead of looking names up. With either column missing it
    // returns an invalid colour. A title counts as settled when its DATA_BAIXA holds a value.
    v.Model()->RowTextColor = [this](TQuery& q, int row) {
        if (m_campoBaixa < 0 || m_campoVencimento < 0)
            return QColor();
        return CorTituloReceber(q.RowValue(row, m_campoBaixa).isValid(), q.RowValue(row, m_campoVencimento), Date());
    };
    v.OnColumnHeaderClick = [this](TcxGridDBBandedColumn& coluna) {
        view_TituloReceberColumnHeaderClick(coluna, QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier));
    };
    // Going through the button means that a double click does nothing while B_Altera is disabled,
    // so the edit right also holds here.
    v.OnDblClick = [this] { B_Altera->click(); };
    // A click anywhere in the GERADO cell counts, not just on the painted button;
    // MostraInconsistencias() itself drops rows that have nothing to show. The test of
    // m_campoCheck against -1 keeps a list without the column from matching by accident.
    connect(&v, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        const int campo = view_TituloReceber->Model()->fieldIndex(i.column());
        if (m_campoCheck >= 0 && campo == m_campoCheck)
            RunGuarded([this, i] { MarcaLinha(i.row()); });
        else if (campo >= 0 && campo == indiceCampo(Q_Titulo_Receber, "GERADO"))
            RunGuarded([this, i] { MostraInconsistencias(i.row()); });
    });
    layout()->addWidget(&v);

    b_SelecionarTodos = new QPushButton(QStringLiteral("Selecionar Todos"), this);
    b_SelecionarTodos->setObjectName(QStringLiteral("b_SelecionarTodos"));
    b_DesmarcarTodos = new QPushButton(QStringLiteral("Desmarcar Todos"), this);
    b_DesmarcarTodos->setObjectName(QStringLiteral("b_DesmarcarTodos"));
    b_InverterSelecao = new QPushButton(QStringLiteral("Inverter Seleção"), this);
    b_InverterSelecao->setObjectName(QStringLiteral("b_InverterSelecao"));
    auto* marcas = new QHBoxLayout;
    marcas->setContentsMargins(8, 2, 8, 4);
    for (QPushButton* b : {b_SelecionarTodos, b_DesmarcarTodos, b_InverterSelecao})
        marcas->addWidget(b);
    marcas->addStretch();
    static_cast<QVBoxLayout*>(layout())->addLayout(marcas);
    // The three buttons share one loop: 1 marks, 0 clears, and InverteMarcacao() passes -1 to flip
    // each row.
    ConnectHandler(b_SelecionarTodos, &QPushButton::clicked, this, [this] { MarcaTodos(1); });
    ConnectHandler(b_DesmarcarTodos, &QPushButton::clicked, this, [this] { MarcaTodos(0); });
    ConnectHandler(b_InverterSelecao, &QPushButton::clicked, this, [this] { InverteMarcacao(); });
}

void TF_Titulo_Receber_Novo::FormShow()
{
    // This show searches anew: the rows an earlier show left to read in
    // the background are let go, not read to the end by the statements
    // below. Those statements come before the search, which they would
    // otherwise make read every title first.
    Q_Titulo_Receber.Close();
    // The rights are read here, ahead of the search, and handed to the base class's FormShow()
    // further down.
    const TDireitosUsuario direitos = LeDireitosUsuario();
    Regras.vSelecao = false;
    // The sort has to be dropped before the search, since the BeforeOpen handler applies
    // OrdenacaoCxGrid to the statement. The text, the index list and the arrows in the headers are
    // three views of one state and are reset together.
    OrdenacaoCxGrid.clear();
    m_colunasOrdenadas.clear();
    for (int i = 0; i < view_TituloReceber->ColumnCount(); ++i)
        view_TituloReceber->Columns(i).SortOrder = soNone;
    ComboBox1->setCurrentIndex(0);
    const TDateTime hoje = PegaDataServidor();
    edtDataInicial->SetValue(hoje);
    edtDataFinal->SetValue(hoje);
    // Switched off before the search, which would otherwise read all the rows before the window
    // appears.
    ToggleSwitchFiltros->setChecked(false);
    B_PesquisaClick();
    TF_EntryGrid2::FormShow(direitos);
    // Set after the search. findText() gives -1 when the field does not offer this operator, and
    // std::max turns that into the first entry.
    ComboBox2->setCurrentIndex(std::max(0, ComboBox2->findText(QStringLiteral("Contendo"))));
    if (TcxGridDBBandedColumn* empenho = view_TituloReceber->GetColumnByFieldName(QStringLiteral("CODIGO_EMPENHO")))
        empenho->Caption = QStringLiteral("Empenho");
    setWindowState(windowState() | Qt::WindowMaximized);
}

// True means that the user's view is to be restricted: Q_Titulo_ReceberBeforeOpen() then switches
// on the CRITERIO-U block. That is the answer for a database user with no employee row and for one
// whose flag is 0; a flag of 1 gives false and leaves the block off.
bool TF_Titulo_Receber_Novo::VerificaVisualizarTituloReceber()
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.SetText(QStringLiteral("/*PRG #4049*/ SELECT VISUALIZAR_TITULO_RECEBER FROM ZELVA_RH.FUNCIONARIO WHERE USERNAME = TRIM(USER)"));
    q.Open();
    return q.IsEmpty() || q.Fields(0).AsInteger() == 0;
}

// Moves the company and the state boxes into parameters and reopens the list. The field, the
// operator, the text and the dates are not passed here; the BeforeOpen handler takes those from
// the controls itself.
void TF_Titulo_Receber_Novo::B_PesquisaClick()
{
    // F9 leaves the focus in the search box, so its editingFinished may not have fired yet. The
    // text is brought to its final form here to make F9 and the button search for the same thing.
    if (!Word_Search->text().trimmed().isEmpty())
        Word_SearchExit();
    Regras.vSelecao = false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard restores the cursor when the open throws, too; override cursors stack, so a missed
    // restore would leave the hourglass on.
    const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    Q_Titulo_Receber.Close();
    Q_Titulo_Receber.SQL.SetText(sql_anterior);
    Q_Titulo_Receber.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(EmpresaEscolhida(*DBLookupComboBox1));
    // Clears a key that an earlier caller may have left, which would turn this search into the
    // display of a single title.
    Q_Titulo_Receber.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(0);
    Q_Titulo_Receber.ParamByName(QStringLiteral("ABERTO")).SetAsString(bandeira(CheckBox1));
    Q_Titulo_Receber.ParamByName(QStringLiteral("LIQUIDADO")).SetAsString(bandeira(CheckBox2));
    Q_Titulo_Receber.ParamByName(QStringLiteral("VENCIDO")).SetAsString(bandeira(CheckBox3));
    Q_Titulo_Receber.Open();
    // Switched on, every row is read, so the grid's own work sees them all.
    if (ToggleSwitchFiltros->isChecked())
        (void)Q_Titulo_Receber.RecordCount();
}

// Builds the statement for one open, in a fixed order: bare text, blocks off, parameters, chosen
// blocks on, search condition, sort. Three modes exclude one another: a given key, a period, or a
// text search; with none of them the list is limited by user, company and state. EMPRESA, CHAVE
// and the state letters are set by the caller and read back after the text is replaced, so they
// have to keep their values across SetText().
void TF_Titulo_Receber_Novo::Q_Titulo_ReceberBeforeOpen(TQuery& DataSet)
{
    const auto param = [&](const QString& nome) -> TParam& { return DataSet.ParamByName(nome); };
    // Behind a hidden editor the details do not come back with the list by
    // themselves: once it is open, it opens them (AbreDetalhesLista).
    F_Titulo_Receber_Novo_Detalhe->ListaDeixaLinha();
    // Every search starts from the bare join: the statement as designed,
    // whose blocks are all off.
    DataSet.SQL.SetText(sql_anterior);
    AtivaBlocoSQL(DataSet, BlocosTituloReceber(), false);
    // The integer part of a TDateTime is the day and the fraction is the time, so floor leaves
    // midnight: 45000.75, six in the evening, becomes 45000.
    param(QStringLiteral("HOJE")).SetAsDateTime(std::floor(PegaDataServidor()));
    param(QStringLiteral("USUARIO")).SetAsString(PegaUsuario().trimmed());
    // Values of an earlier search are wiped so they cannot linger in a parameter of this one.
    // CHAVE is spared because here it is input: the caller set it and it is read a few lines
    // below.
    for (const CampoPesquisa& c : CamposPesquisaTituloReceber())
        if (QLatin1String(c.parametro) != QLatin1String("CHAVE"))
            param(QString::fromLatin1(c.parametro)).SetNull();
    param(QStringLiteral("DATA_FINAL")).SetNull();

    QStringList ligar;
    if (VerificaVisualizarTituloReceber())
        ligar.append(QStringLiteral("CRITERIO-U"));
    // A company of 0 leaves the block off, so the list is not narrowed to one company.
    if (param(QStringLiteral("EMPRESA")).Bound().value.toInt() != 0)
        ligar.append(QStringLiteral("CRITERIO-E"));
    // With a key of 8204 both flags below are false, whatever the controls say. With a key of 0,
    // the period field gives periodo, and another field gives pesquisa only if the box holds more
    // than blanks; an empty box lists everything the state marks allow.
    const double chave = param(QStringLiteral("CHAVE")).Bound().value.toDouble();
    const int campo = ComboBox1->currentIndex();
    const bool periodo = chave == 0 && campo == kCampoPeriodo;
    const bool pesquisa = chave == 0 && !periodo && campo >= 0 && !Word_Search->text().trimmed().isEmpty();
    if (chave != 0) {
        // The state blocks are left out on this path, so a title asked for by key is found whether
        // it is open, settled or overdue.
        ligar.append(BlocoPesquisa(kCampoChave));
        ComboBox2->setCurrentIndex(std::max(0, ComboBox2->findText(QStringLiteral("="))));
    } else {
        const auto marcado = [&](const char* nome) {
            return param(QString::fromLatin1(nome)).Bound().value.toString() == QLatin1String("S");
        };
        ligar += BlocosEstado(marcado("ABERTO"), marcado("LIQUIDADO"), marcado("VENCIDO"));
        if (pesquisa || periodo)
            ligar.append(BlocoPesquisa(campo));
    }
    // The blocks go on before the condition is written, so MontaCondicaoPesquisa() receives the
    // text with the searched field's block already active.
    AtivaBlocoSQL(DataSet, ligar, true);
    if (chave != 0) {
        DataSet.SQL.SetText(MontaCondicaoPesquisa(DataSet.SQL.Text(), kCampoChave, QStringLiteral("=")));
    } else if (periodo) {
        param(QStringLiteral("DATA_INICIAL"))
            .SetAsDateTime(DiaInformado(*edtDataInicial, QStringLiteral("Data Inicial")));
        param(QStringLiteral("DATA_FINAL")).SetAsDateTime(DiaInformado(*edtDataFinal, QStringLiteral("Data Final")));
    } else if (pesquisa) {
        const QString operador = ComboBox2->currentText();
        DataSet.SQL.SetText(MontaCondicaoPesquisa(DataSet.SQL.Text(), campo, operador));
        // The generated-boleto field is searched exactly as written whatever the radio buttons
        // say, because Word_SearchExit() has already given it its normal form. The other fields
        // follow the buttons, with upper case as the last choice.
        const CasoPesquisa caso = campo == kCampoBoletoGerado || RadioIdentico->isChecked() ? CasoPesquisa::Identico
                                  : RadioMinuscula->isChecked()                             ? CasoPesquisa::Minusculas
                                                                                            : CasoPesquisa::Maiusculas;
        // The index is in range here: pesquisa requires campo >= 0, and the combo was filled from
        // this same table.
        const CampoPesquisa& c = CamposPesquisaTituloReceber()[std::size_t(campo)];
        VinculaPesquisa(param(QString::fromLatin1(c.parametro)), c, TextoPesquisa(Word_Search->text(), caso, operador));
    }
    // The sort is applied last, to the finished text, because each earlier step replaces the whole
    // statement.
    DataSet.SQL.SetText(AplicaOrdenacao(DataSet.SQL.Text(), OrdenacaoCxGrid));
}

// Field positions are looked up once per open, since painting and marking need them for many rows.
// Each is -1 when the statement lacks the column, and the users of these members test for that.
// The editor's details are opened last, when the list has a row to offer.
void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterOpen(TQuery& DataSet)
{
    m_campoCheck = indiceCampo(DataSet, "CHECK");
    m_campoBaixa = indiceCampo(DataSet, "DATA_BAIXA");
    m_campoVencimento = indiceCampo(DataSet, "DATA_VENCIMENTO");
    F_Titulo_Receber_Novo_Detalhe->AbreDetalhesLista();
}

// The operators depend on the field, so the second combo is refilled and set to its first entry.
// The old text is dropped because it was meant for another field. For the period the two dates
// replace the text box and both start at the server's current day.
void TF_Titulo_Receber_Novo::ComboBox1Change()
{
    const int campo = ComboBox1->currentIndex();
    ComboBox2->clear();
    ComboBox2->addItems(OperadoresCampoTituloReceber(campo));
    ComboBox2->setCurrentIndex(0);
    const bool periodo = campo == kCampoPeriodo;
    Word_Search->clear();
    Word_Search->setVisible(!periodo);
    pnlPeriodo->setVisible(periodo);
    if (periodo) {
        const TDateTime hoje = PegaDataServidor();
        edtDataInicial->SetValue(hoje);
        edtDataFinal->SetValue(hoje);
    }
}

// Applies to the generated-boleto field alone; text for other fields stays as typed. It also runs
// from B_PesquisaClick(), so normalising a text that is already normal must leave it unchanged.
void TF_Titulo_Receber_Novo::Word_SearchExit()
{
    if (ComboBox1->currentIndex() == kCampoBoletoGerado)
        Word_Search->setText(NormalizaBoletoGerado(Word_Search->text()));
}

// Reopens the list for the new company without pressing search. The state letters stay as the last
// search bound them, while the field, the text and the dates are read again from the controls
// during the open.
void TF_Titulo_Receber_Novo::DBLookupComboBox1Change()
{
    Q_Titulo_Receber.Close();
    Q_Titulo_Receber.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(EmpresaEscolhida(*DBLookupComboBox1));
    Q_Titulo_Receber.Open();
}

// Keeps at least one state box checked, by turning another one on when the last is cleared.
// Clearing "Abertos" checks "Liquidados"; clearing either of the other two checks "Abertos". The
// list is not reopened here: the boxes count from the next search.
void TF_Titulo_Receber_Novo::CheckBoxClick(QCheckBox* Sender)
{
    if (CheckBox1->isChecked() || CheckBox2->isChecked() || CheckBox3->isChecked())
        return;
    (Sender == CheckBox1 ? CheckBox2 : CheckBox1)->setChecked(true);
}

// Keeps the sorted columns in click order, which is also their priority. Clicking VALOR sorts it
// ascending and a second click descending. With Shift, CIDADE_CLIENTE then joins as the second
// key, ascending. A plain click on CIDADE_CLIENTE after that drops VALOR and turns CIDADE_CLIENTE
// descending. The header of the mark column does not sort.
void TF_Titulo_Receber_Novo::view_TituloReceberColumnHeaderClick(TcxGridDBBandedColumn& Column, bool adiciona)
{
    if (Column.BoundFieldName() == QLatin1String("CHECK"))
        return;
    const int indice = Column.Index();
    if (!adiciona) {
        // The arrows of the other columns are cleared while their indexes are still in the list;
        // erasing first would leave the arrows behind with nothing to find them by. The clicked
        // column keeps its direction, which the toggle below needs.
        for (int i : m_colunasOrdenadas)
            if (i != indice)
                view_TituloReceber->Columns(i).SortOrder = soNone;
        m_colunasOrdenadas.erase(std::remove_if(m_colunasOrdenadas.begin(), m_colunasOrdenadas.end(),
                                                [indice](int i) { return i != indice; }),
                                 m_colunasOrdenadas.end());
    }
    if (std::find(m_colunasOrdenadas.begin(), m_colunasOrdenadas.end(), indice) == m_colunasOrdenadas.end())
        m_colunasOrdenadas.push_back(indice);
    Column.SortOrder = Column.SortOrder == soAscending ? soDescending : soAscending;
    std::vector<ColunaOrdenada> ordenadas;
    for (int i : m_colunasOrdenadas) {
        const TcxGridDBBandedColumn& c = view_TituloReceber->Columns(i);
        ordenadas.push_back({c.BoundFieldName(), c.SortOrder == soDescending});
    }
    // The qualified name is needed because the member of the same name hides the one in the
    // namespace.
    if (!ordenadas.empty())
        OrdenacaoCxGrid = zelva::OrdenacaoCxGrid(ordenadas);
    // The sort is done by the database: reopening sends the statement through the BeforeOpen
    // handler, which adds the new order.
    Q_Titulo_Receber.Close();
    Q_Titulo_Receber.Open();
}

// Flips the mark of one row by editing it through the query. The row counts from 0 as in the view,
// while record numbers count from 1, so row 0 is record 1. Rows outside the list and lists without
// the CHECK column are ignored.
void TF_Titulo_Receber_Novo::MarcaLinha(int row)
{
    if (m_campoCheck < 0 || row < 0 || row >= Q_Titulo_Receber.RecordCount())
        return;
    Q_Titulo_Receber.SetRecNo(row + 1);
    const int marca = Q_Titulo_Receber.Fields(m_campoCheck).AsInteger() == 1 ? 0 : 1;
    // Set before Edit(), because the edit and post events run in Regras and see this flag; set
    // later, they would take the mark for a change to the title.
    Regras.vSelecao = true;
    Q_Titulo_Receber.Edit();
    Q_Titulo_Receber.Fields(m_campoCheck).SetAsInteger(marca);
    Q_Titulo_Receber.Post();
}

// Writes one mark into all rows: 1 or 0 as given, or the opposite of what the row has when marca
// is negative. It has to make each row current to edit it, so the controls are disabled meanwhile.
void TF_Titulo_Receber_Novo::MarcaTodos(int marca)
{
    if (!Q_Titulo_Receber.Active() || m_campoCheck < 0)
        return;
    const int atual = Q_Titulo_Receber.RecNo();
    Q_Titulo_Receber.DisableControls();
    // Restores the user's row and the controls even if a post throws halfway. The row comes first,
    // so the grid wakes up on the record it was showing.
    const auto fim = qScopeGuard([&] {
        Q_Titulo_Receber.SetRecNo(atual);
        Q_Titulo_Receber.EnableControls();
    });
    for (int linha = 1; linha <= Q_Titulo_Receber.RecordCount(); ++linha) {
        Q_Titulo_Receber.SetRecNo(linha);
        // Set again for each row, so that no row depends on what the event handlers of the
        // previous post left in the flag.
        Regras.vSelecao = true;
        Q_Titulo_Receber.Edit();
        TField& marcaCampo = Q_Titulo_Receber.Fields(m_campoCheck);
        // With -1, a row marked 1 becomes 0 and a row with any other value becomes 1.
        marcaCampo.SetAsInteger(marca < 0 ? (marcaCampo.AsInteger() == 1 ? 0 : 1) : marca);
        Q_Titulo_Receber.Post();
    }
}

void TF_Titulo_Receber_Novo::InverteMarcacao() { MarcaTodos(-1); }

// The instalment button is enabled just for a new title. The editor works on the list's own query,
// so what it posts lands in the current row.
void TF_Titulo_Receber_Novo::abreEditor(bool novo)
{
    F_Titulo_Receber_Novo_Detalhe->b_parcela->setEnabled(novo);
    if (novo)
        F_Titulo_Receber_Novo_Detalhe->NovoRegistro(Q_Titulo_Receber);
    else
        F_Titulo_Receber_Novo_Detalhe->AlteraRegistro(Q_Titulo_Receber);
}

void TF_Titulo_Receber_Novo::B_NovoClick() { abreEditor(true); }

// Also reached by a double click on the grid. Without a current row there is nothing to edit, so a
// closed or empty list is left alone; B_ExcluiClick() tests the same.
void TF_Titulo_Receber_Novo::B_AlteraClick()
{
    if (!Q_Titulo_Receber.Active() || Q_Titulo_Receber.IsEmpty())
        return;
    abreEditor(false);
}

void TF_Titulo_Receber_Novo::B_ExcluiClick()
{
    if (!Q_Titulo_Receber.Active() || Q_Titulo_Receber.IsEmpty())
        return;
    F_Titulo_Receber_Novo_Detalhe->ExcluiRegistro(Q_Titulo_Receber);
}

// Counts by reading row texts, which leaves the current record where it is. Three marked titles
// with 0, 0 and 2 boletos give 3, or 2 with semBoleto. The caller has to make sure that
// m_campoCheck is not -1.
int TF_Titulo_Receber_Novo::ContaTitulosMarcados(bool semBoleto)
{
    int marcados = 0;
    for (int linha = 0; linha < Q_Titulo_Receber.RecordCount(); ++linha) {
        if (Q_Titulo_Receber.RowText(linha, m_campoCheck).trimmed() != QLatin1String("1"))
            continue;
        if (!semBoleto || Q_Titulo_Receber.RowText(linha, indiceCampo(Q_Titulo_Receber, "QTDE_BOLETOS")) == QLatin1String("0"))
            ++marcados;
    }
    return marcados;
}

// Runs in two passes. Marked titles without a boleto go together through the editor's new-boleto
// action; those that already had one are then handled one by one, with problems logged per title.
// Flags on the editor carry the dialog's state between the steps, so their resets belong where
// they stand.
void TF_Titulo_Receber_Novo::b_BoletoClick()
{
    if (!Q_Titulo_Receber.Active() || m_campoCheck < 0)
        return;
    const int marcados = ContaTitulosMarcados(false);
    if (marcados == 0) {
        MessageDlg(QStringLiteral("Nenhum título foi selecionado."), mtWarning, {mbOK});
        return;
    }
    if (MessageDlg(ConfirmacaoBoletos(marcados), mtConfirmation, {mbYes, mbNo}) != mrYes)
        return;
    TF_Titulo_Receber_Novo_Detalhe& editor = *F_Titulo_Receber_Novo_Detalhe;
    Q_Titulo_Receber.DisableControls();
    // Whatever happens, the batch mode ends and the list is read again,
    // which also drops the marks.
    const auto fim = qScopeGuard([this, &editor] {
        editor.ImpressaoBoletoPelaTelaTituloReceber = false;
        Q_Titulo_Receber.Close();
        Q_Titulo_Receber.Open();
        Q_Titulo_Receber.EnableControls();
    });
    // Counted before the editor runs. The number decides whether the first pass is needed at all
    // and is handed to the reprint dialog later.
    BoletosNovos = ContaTitulosMarcados(true);
    ContasNaoHomologadas.clear();
    editor.vMostrouTelaImpressaoBoleto = false;
    editor.vErroHomologacao = false;
    if (BoletosNovos > 0) {
        editor.ImpressaoBoletoPelaTelaTituloReceber = true;
        // The editor is driven without being opened by the user, so it is given its table and its
        // FormShow() is called by hand before the action that relies on both.
        editor.MainTable = &Q_Titulo_Receber;
        editor.FormShow();
        // Cleared a second time, so that nothing FormShow() does to the flag reaches the test at
        // the end of the batch.
        editor.vErroHomologacao = false;
        editor.btnNovoBoletoClick();
        editor.ImpressaoBoletoPelaTelaTituloReceber = false;
    }
    // The marked titles that had a boleto when the list was read: the
    // dialog once, then its answers for the rest.
    std::vector<std::pair<double, int>> comBoleto;
    // The titles are collected before any is processed, because the second pass moves the current
    // record and opens dialogs. Key and record number are kept together: linha counts from 0 for
    // RowText(), and + 1 makes it the number SetRecNo() expects.
    for (int linha = 0; linha < Q_Titulo_Receber.RecordCount(); ++linha)
        if (Q_Titulo_Receber.RowText(linha, m_campoCheck).trimmed() == QLatin1String("1")
            && Q_Titulo_Receber.RowText(linha, indiceCampo(Q_Titulo_Receber, "QTDE_BOLETOS")) != QLatin1String("0"))
            comBoleto.emplace_back(Q_Titulo_Receber.RowValue(linha, indiceCampo(Q_Titulo_Receber, "CHAVE")).toDouble(),
                                   linha + 1);
    // The titles that had a boleto get the dialog once more, for a choice
    // of their own: reprinting is not what the new ones were answered.
    editor.vMostrouTelaImpressaoBoleto = false;
    editor.ImpressaoBoletoPelaTelaTituloReceber = true;
    for (const auto& [chave, linha] : comBoleto) {
        Q_Titulo_Receber.SetRecNo(linha);
        // A failure ends this title's turn and not the batch. EAbort is dropped without a trace,
        // while any other exception is logged with its message as the title's problem.
        try {
            TQuery limpa;
            // Problems logged for this title by earlier runs are removed first, so the problems
            // window shows what this run found and not old messages as well.
            limpa.SQL.SetText(QStringLiteral("DELETE FROM ZELVA_FIN.TITULO_RECEB_INCONSISTENCIA\n"
                                             " WHERE SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber"));
            limpa.ParamByName(QStringLiteral("sequencial_titulo_receber")).SetAsFloat(chave);
            limpa.ExecSQL();
            // The refusals come before the dialog and do not set the flag. If the first title is
            // refused, the second one still gets the dialog and the third is printed with its
            // answers.
            if (Q_Titulo_Receber.FieldByName(QStringLiteral("TIPO_COBRANCA")).AsString() != QLatin1String("CO")) {
                InsereInconsistencia(chave, QStringLiteral("Somente é permitido gerar boletos para títulos de Espécie "
                                                           "Cobrança do Tipo Cobrança!"));
            } else if (!CampoVazio(Q_Titulo_Receber.FieldByName(QStringLiteral("DATA_BAIXA")))) {
                InsereInconsistencia(chave, QStringLiteral("Não é permitido gerar boleto de títulos liquidados!"));
            } else if (editor.vMostrouTelaImpressaoBoleto) {
                // Once the dialog has been shown, the remaining titles are printed without asking;
                // ImprimeVisualiza decides between viewing, "V", and printing directly.
                boletos::TF_eDocImpressaoBoleto geracao(this);
                geracao.ImpressaoBoletoPelaTelaTituloReceber = true;
                geracao.Empresa = Q_Titulo_Receber.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
                (void)geracao.ImprimeBoletoGerado(chave, ImprimeVisualiza == QLatin1String("V"));
            } else {
                TF_Titulo_Receber_Novo_Detalhe_Boleto dialogo(this);
                dialogo.ImpressaoBoletoPelaTelaTituloReceber = true;
                dialogo.setSequencialTitulo(chave);
                dialogo.HabilitaDesabilitaComponentes(BoletosNovos > 0);
                ShowModal(dialogo);
                // Set as soon as the dialog closes, whatever it returned, so the dialog appears
                // once per pass. If it throws, this line is skipped and the next title asks again.
                editor.vMostrouTelaImpressaoBoleto = true;
            }
        } catch (const EAbort&) {
        } catch (const std::exception& e) {
            InsereInconsistencia(chave, QString::fromUtf8(e.what()));
        }
    }
    // The report lists what the generation's check found against a
    // homologated key; a title whose account has no homologation at all
    // never reached that check, and is told by its own problem rather than
    // by an empty report.
    if (editor.vErroHomologacao) {
        // This list was emptied at the start of the batch, so it names accounts from this run.
        if (!ContasNaoHomologadas.isEmpty())
            MessageDlg(ContasNaoHomologadas.join(QLatin1Char('\r')), mtWarning, {mbOK});
        if (boletos::existeDivergenciaHomologacao()) {
            boletos::TF_Rel_DivergenciaHomologacao relatorio;
            relatorio.Pr_ImprimeDivergenciaHomologacao();
        }
    }
}

// Asked as each row is painted: a row on screen is one already read, and
// asking for the count would read every title of a list still reading.
bool TF_Titulo_Receber_Novo::TemInconsistencias(int row)
{
    if (!Q_Titulo_Receber.Active() || row < 0 || row >= Q_Titulo_Receber.FetchedRowCount())
        return false;
    const int gerado = indiceCampo(Q_Titulo_Receber, "GERADO");
    const int qtde = indiceCampo(Q_Titulo_Receber, "QTDE_INCONSISTENCIAS");
    // Problems alone are not enough: the title must also still be without a generated boleto. A
    // row with GERADO "Não" and 2 problems gets the button; with another GERADO text or a count of
    // 0 it does not.
    return gerado >= 0 && qtde >= 0 && Q_Titulo_Receber.RowText(row, gerado) == QStringLiteral("Não")
           && Q_Titulo_Receber.RowValue(row, qtde).toInt() > 0;
}

void TF_Titulo_Receber_Novo::MostraInconsistencias(int row)
{
    if (!TemInconsistencias(row))
        return;
    // The problems window takes its title from this list's current row, so the clicked row has to
    // be made current before it opens.
    Q_Titulo_Receber.SetRecNo(row + 1);
    TF_Titulo_Receber_Inconsistencias inconsistencias(this);
    ShowModal(inconsistencias);
}

// The report reads the list's own query, so it prints the rows of the present search. The state
// marks and the company name on it are taken from the filter controls.
void TF_Titulo_Receber_Novo::B_PrintClick()
{
    TF_Relatorio_Titulo_Receber relatorio(Q_Titulo_Receber);
    relatorio.MarcaFiltros(CheckBox1->isChecked(), CheckBox2->isChecked(), CheckBox3->isChecked());
    relatorio.Empresa(DBLookupComboBox1->currentText());
    // Printing walks the rows: the grid does not follow it, and its controls
    // are back on however the viewer ends.
    Q_Titulo_Receber.DisableControls();
    const auto controles = qScopeGuard([this] { Q_Titulo_Receber.EnableControls(); });
    // A grid sorted by the user prints in that order.
    if (!OrdenacaoCxGrid.isEmpty() && Q_Titulo_Receber.Active()) {
        Q_Titulo_Receber.Close();
        Q_Titulo_Receber.Open();
    }
    relatorio.Preview();
}

// Writes the whole list as CSV in UTF-8, with a header line and CRLF line ends. The file is
// created after the checks for a name and for rows, so an empty list does not truncate an existing
// file.
void TF_Titulo_Receber_Novo::b_exportarClick()
{
    if (!OpenDialog1.Execute())
        return;
    if (OpenDialog1.FileName.trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("ATENÇÃO: Escolha um arquivo de saída válido !"), mtError, {mbOK});
        return;
    }
    if (!Q_Titulo_Receber.Active() || Q_Titulo_Receber.IsEmpty()) {
        MessageDlg(QStringLiteral("Não há dados para serem gerados !"), mtInformation, {mbOK});
        return;
    }
    // A name already ending in .csv is taken as it is, not as "x.csv.csv".
    QString nome = OpenDialog1.FileName;
    // "titulos" becomes "titulos.csv", while "titulos.CSV" stays as it is because the comparison
    // ignores case.
    if (!nome.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        nome += QStringLiteral(".csv");
    QFile arquivo(nome);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Exception(QStringLiteral("Não foi possível criar o arquivo ") + nome + QStringLiteral(": ") + arquivo.errorString());
    const auto escreve = [&arquivo, &nome](const QString& linha) {
        if (arquivo.write((linha + QStringLiteral("\r\n")).toUtf8()) < 0)
            throw Exception(QStringLiteral("Não foi possível gravar o arquivo ") + nome + QStringLiteral(": ")
                            + arquivo.errorString());
    };
    escreve(CabecalhoCsv());
    // A null gives an empty cell. Dates are written as day, month and year without the time; other
    // types use the field's own text.
    const auto texto = [this](const char* coluna) {
        const TField& f = Q_Titulo_Receber.FieldByName(QString::fromLatin1(coluna));
        if (f.IsNull())
            return QString();
        return f.DataType() == TFieldType::DateTime ? FormatDateMask(f.AsDateTime(), QStringLiteral("dd/mm/yyyy")) : f.AsString();
    };
    const auto valor = [this](const char* coluna) {
        const TField& f = Q_Titulo_Receber.FieldByName(QString::fromLatin1(coluna));
        return f.IsNull() ? QString() : ValorCsv(f.AsCurrency());
    };
    Q_Titulo_Receber.DisableControls();
    // The loop below ends past the last row, so the user's position is remembered and the guard
    // puts it back, also when a write fails.
    const int atual = Q_Titulo_Receber.RecNo();
    const auto fim = qScopeGuard([this, atual] {
        Q_Titulo_Receber.SetRecNo(atual);
        Q_Titulo_Receber.EnableControls();
    });
    // The fifteen values have to stay in the order of the columns in CabecalhoCsv(). A column
    // added here needs its title there.
    for (Q_Titulo_Receber.First(); !Q_Titulo_Receber.Eof(); Q_Titulo_Receber.Next())
        escreve(LinhaCsv({texto("CODIGO_EMPRESA"), texto("CHAVE"), texto("CODIGO_ESPECIE"), texto("NUMERO_TITULO"),
                          texto("DESCRICAO_TITULO"), texto("CODIGO_CLIENTE"), texto("CODIGO_EMPENHO"), texto("DATA_EMISSAO"),
                          texto("DATA_VENCIMENTO"), texto("DATA_VENCIMENTO_ORIGINAL"), valor("VALOR"), texto("DATA_BAIXA"),
                          valor("VALOR_RECEBIDO"), texto("CODIGO_TIPO_BAIXA"), texto("DESCRICAO_ESPECIE_COBRANCA")}));
    // Closing flushes what is still buffered, so the file is complete before the message says so.
    arquivo.close();
    MessageDlg(QStringLiteral("Arquivo gerado !"), mtInformation, {mbOK});
}

// Creates a new title from the current one and opens it in the editor for the user to finish. The
// new row points back to the old key through SEQUENCIAL_TITULO_ANTERIOR.
void TF_Titulo_Receber_Novo::b_reaberturaClick()
{
    if (!Q_Titulo_Receber.Active() || Q_Titulo_Receber.IsEmpty())
        return;
    // The key, and further down the species code, are read before Insert(), which makes a blank
    // row current and takes the old values out of reach.
    const QVariant anterior = Q_Titulo_Receber.FieldByName(QStringLiteral("CHAVE")).Value();
    const QString colunas = QStringLiteral(
        "NUMERO_TITULO, CODIGO_CLIENTE, CODIGO_EMPENHO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR, MULTA, "
        "MORA_DIARIA, DESCONTO, DATA_DESCONTO, ABATIMENTO, DESPESAS, NUMERO_TITULO_BANCO, CODIGO_EMPRESA_ORIGEM, "
        "CODIGO_REPRESENTANTE, COMISSAO, TERMO_RESPONSABILIDADE, SEQUENCIAL_ESPECIE_TITULO");
    TQuery velho;
    velho.SQL.SetText(QStringLiteral("SELECT ") + colunas
                      + QStringLiteral(" FROM ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE"));
    velho.ParamByName(QStringLiteral("CHAVE")).SetValue(anterior);
    velho.Open();
    if (velho.IsEmpty())
        return;
    const QString especie = Q_Titulo_Receber.FieldByName(QStringLiteral("CODIGO_ESPECIE")).AsString();
    const int usuario = PegaCodigoUsuario();
    Q_Titulo_Receber.Insert();
    // Copies the columns by name, with two exceptions. The number gets a suffix, so "1234" becomes
    // "1234-1", and an empty discount date is left unset instead of being assigned null.
    for (const QString& coluna : colunas.split(QStringLiteral(", "))) {
        const QVariant v = velho.FieldByName(coluna).Value();
        if (coluna == QLatin1String("NUMERO_TITULO"))
            Q_Titulo_Receber.FieldByName(coluna).SetAsString(v.toString() + QStringLiteral("-1"));
        else if (coluna != QLatin1String("DATA_DESCONTO") || !v.isNull())
            Q_Titulo_Receber.FieldByName(coluna).SetValue(v);
    }
    Q_Titulo_Receber.FieldByName(QStringLiteral("CODIGO_ESPECIE")).SetAsString(especie);
    Q_Titulo_Receber.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_ANTERIOR")).SetValue(anterior);
    Q_Titulo_Receber.FieldByName(QStringLiteral("DATA_REABERTURA")).SetAsDateTime(Date());
    Q_Titulo_Receber.FieldByName(QStringLiteral("DATA_EMISSAO")).SetAsDateTime(Date());
    // This origin is what makes the insert statement store MANUAL as 1.
    Q_Titulo_Receber.FieldByName(QStringLiteral("ORIGEM")).SetAsString(QStringLiteral("D"));
    Q_Titulo_Receber.FieldByName(QStringLiteral("USUARIO_REABERTURA")).SetAsInteger(usuario);
    // The new title goes to the company PegaEmpresa() returns, which need not be the old title's
    // company.
    Q_Titulo_Receber.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(PegaEmpresa());
    // The row is already in insert state and filled in, so it goes to AlteraRegistro() and not to
    // NovoRegistro(), which is the path for a title started from nothing.
    F_Titulo_Receber_Novo_Detalhe->AlteraRegistro(Q_Titulo_Receber);
}

// GeraArquivo chooses the result: 1 stores the report as a PDF with the title, and any other value
// shows the preview. When the title has no data, the message appears for 0 alone; other values
// return quietly, which suits callers without a user in front of them.
void TF_Titulo_Receber_Novo::GeraRelatorio(double Chave, TDateTime Data, int GeraArquivo)
{
    TR_TituloReceberManual relatorio(this);
    if (!relatorio.AbreTitulo(Chave, Data)) {
        if (GeraArquivo == 0)
            MessageDlg(QStringLiteral("Não Existe dados para ser impresso."), mtInformation, {mbOK});
        return;
    }
    if (GeraArquivo != 1) {
        relatorio.Preview();
        relatorio.Q_RelatorioTituloReceber.Close();
        return;
    }
    // The file lives only until it is stored, in a folder of this run's own.
    QTemporaryDir pasta;
    if (!pasta.isValid())
        throw Exception(QStringLiteral("Não foi possível criar a pasta temporária do relatório: ") + pasta.errorString());
    // The name serves twice: for the temporary file and as NOME_RELATORIO beside the stored
    // content.
    const QString nome = relatorio.Q_RelatorioTituloReceber.FieldByName(QStringLiteral("ARQUIVO")).AsString()
                         + QStringLiteral(".PDF");
    const QString caminho = pasta.filePath(nome);
    relatorio.ExportToPdf(caminho);
    // Declared after the folder and therefore destroyed before it, so the file is closed by the
    // time the folder is removed.
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível ler o relatório ") + caminho + QStringLiteral(": ")
                        + arquivo.errorString());
    const QByteArray pdf = arquivo.readAll();
    TDatabase& base = Q_Titulo_Receber.Database();
    // Both statements use the list's own database connection and belong to one transaction,
    // completed by the Commit() at the end.
    TTransaction transacao(base);
    TQuery grava(base);
    grava.SQL.SetText(QStringLiteral("/*PRG #4049*/ UPDATE ZELVA_FIN.TITULO_RECEBER_ANEXO\n"
                                     "   SET NOME_RELATORIO = :NOME, RELATORIO_APROVACAO = :RELATORIO\n"
                                     " WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE"));
    grava.ParamByName(QStringLiteral("NOME")).SetAsString(nome);
    grava.ParamByName(QStringLiteral("RELATORIO")).SetValue(pdf);
    grava.ParamByName(QStringLiteral("CHAVE")).SetAsFloat(Chave);
    grava.ExecSQL();
    // Update first, insert if nothing was there: the first report of a title adds a row, and a
    // later one finds that row and replaces its name and content.
    if (grava.RowsAffected() == 0) {
        TQuery insere(base);
        insere.SQL.SetText(QStringLiteral(
            "/*PRG #4049*/ INSERT INTO ZELVA_FIN.TITULO_RECEBER_ANEXO\n"
            "  (ID_TITULO_RECEBER_ANEXO, SEQUENCIAL_TITULO_RECEBER, NOME_RELATORIO, RELATORIO_APROVACAO)\n"
            "VALUES (ZELVA_FIN.SQ_TITULO_RECEBER_ANEXO.NEXTVAL, :CHAVE, :NOME, :RELATORIO)"));
        insere.ParamByName(QStringLiteral("CHAVE")).SetAsFloat(Chave);
        insere.ParamByName(QStringLiteral("NOME")).SetAsString(nome);
        insere.ParamByName(QStringLiteral("RELATORIO")).SetValue(pdf);
        insere.ExecSQL();
    }
    transacao.Commit();
}

// Logs one problem for a title. The ID is taken from a sequence, and the problems window orders by
// it. The message is bound as a parameter, so quotes in an exception's text do not disturb the
// statement.
void TF_Titulo_Receber_Novo::InsereInconsistencia(double sequencial_titulo_receber, const QString& msg)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.SetText(QStringLiteral(
        "/*PRG #4049*/ INSERT INTO ZELVA_FIN.TITULO_RECEB_INCONSISTENCIA\n"
        "  (ID_TITULO_RECEB_INCONSISTENCIA, SEQUENCIAL_TITULO_RECEBER, MENSAGEM)\n"
        "VALUES (ZELVA_FIN.SQ_TITULO_RECEB_INCONSISTENCIA.NEXTVAL, :SEQUENCIAL_TITULO_RECEBER, :MSG)"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsFloat(sequencial_titulo_receber);
    q.ParamByName(QStringLiteral("MSG")).SetAsString(msg);
    q.ExecSQL();
}

}  // namespace zelva

ZELVA_SCREEN(TF_Titulo_Receber_Novo,
             {.caption = "Títulos a Receber",
              .openedBy = "o menu financeiro; sem ser mostrada, a aprovação, a baixa e a devolução de mercadorias",
              .menu = {"Financeiro/Contas a Receber", "&Títulos a receber...", 10}},
             [] {
                 auto lista = std::make_unique<zelva::TF_Titulo_Receber_Novo>();
                 // A plain pointer beside the owner: lista keeps the ownership, and the form's
                 // destructor clears this again. Windows that look for the current title need it
                 // set.
                 zelva::F_Titulo_Receber_Novo = lista.get();
                 // The demonstration lists every status, so settled, open and
                 // overdue titles show in their colours.
                 lista->CheckBox2->setChecked(true);
                 // The boxes are set before FormShow(), which runs the first search with them.
                 // setChecked() does not emit clicked, so CheckBoxClick() is not involved.
                 lista->CheckBox3->setChecked(true);
                 lista->FormShow();
                 return lista;
             })
