/*
 * Runs the list of payable titles: search and filters, the rules for saving and deleting a title,
 * the coloured grid, the printed listing and the payment receipts. Q_TituloPagar is the shared
 * centre: the grid shows it, the detail editor edits it, and its events, wired in the constructor,
 * call the rule methods here. A search sets the filter parameters and opens the query, and the
 * BeforeOpen handler turns those parameters and the search controls into active parts of the SQL.
 * FormShow has to run before the list holds rows, and the editor must be destroyed before the
 * query it uses.
 */
#include "payables/U_Titulo_Pagar.h"

#include <algorithm>
#include <cmath>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/Recusa.h"
#include "frame/AuditLog.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/SqlRoutines.h"
#include "frame/forms/C_DetailGrid2.h"
#include "frame/forms/FormRules.h"
#include "frame/text/SqlBlocks.h"
#include "frame/EmpresasPermitidas.h"
#include "payables/ReciboPagamentoRegras.h"
#include "payables/TituloPagarRegras.h"
#include "payables/U_Relatorio_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_DataPagamento.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/core/Errors.h"
#include "platform/core/DisplayFormat.h"
#include "platform/report/U_Preview.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataValueEdits.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

// The destructor resets this when it points at the list being destroyed.
TF_Titulo_Pagar* F_Titulo_Pagar = nullptr;

namespace {

const QSize kBotao(67, 26);

// Goes through Currency before the mask is applied, so the log texts show amounts with two
// decimals and thousands separators.
QString dinheiro(const TField& campo) { return FormatNumberMask(campo.AsCurrency(), QStringLiteral("###,###,##0.00")); }

// The delegate's picture offset depends on this width: (40 - 12) / 2 = 14 pixels on each side of
// the 12 pixel picture.
constexpr int kLarguraPagFor = 40;

// The PagFor pictures, 12 pixels square: an amber clock for a payment that
// waits for the bank's return, a hollow grey ring for none.
const QPixmap& figura(FiguraPagFor qual)
{
    // The drawing runs twice in total, on the first call, and later calls return references to the
    // stored pictures. Painting a cell therefore costs no drawing work beyond copying a pixmap.
    static const auto desenha = [](bool aguarda) {
        QPixmap p(12, 12);
        p.fill(Qt::transparent);
        QPainter pintor(&p);
        pintor.setRenderHint(QPainter::Antialiasing);
        if (aguarda) {
            pintor.setPen(QPen(QColor(150, 90, 0), 1));
            pintor.setBrush(QColor(255, 190, 40));
            pintor.drawEllipse(QRectF(0.5, 0.5, 11, 11));
            pintor.setPen(QPen(Qt::black, 1.4));
            // Two hands from the centre of the circle at (6, 6), one straight up and one to the
            // lower right.
            pintor.drawLine(QPointF(6, 6), QPointF(6, 2.5));
            pintor.drawLine(QPointF(6, 6), QPointF(8.5, 7.5));
        } else {
            pintor.setPen(QPen(QColor(150, 150, 150), 1.4));
            pintor.setBrush(Qt::NoBrush);
            pintor.drawEllipse(QRectF(2, 2, 8, 8));
        }
        return p;
    };
    static const QPixmap aguarda = desenha(true);
    static const QPixmap nenhum = desenha(false);
    // Any value other than AguardaRetorno gives the ring.
    return qual == FiguraPagFor::AguardaRetorno ? aguarda : nenhum;
}

// The list's cells: the text in the colour of the title's state and due
// date, the PagFor column as its picture instead of the number.
class DesenhoTituloPagar : public QStyledItemDelegate {
public:
    // Holds a reference to the list, so the list must outlive the delegate. The grid is the
    // parent, and both the dataset and the day used for the colours are read from the list at each
    // paint.
    DesenhoTituloPagar(TF_Titulo_Pagar& lista, QObject* parent) : QStyledItemDelegate(parent), m_lista(lista) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The base paint calls initStyleOption, which removes the PagFor number and sets the text
        // colour; the picture has to be drawn afterwards or the cell's background would cover it.
        QStyledItemDelegate::paint(painter, option, index);
        if (pagFor(index))
            painter->drawPixmap(option.rect.topLeft() + QPoint(14, 2), figura(m_lista.FiguraPagForLinha(index.row())));
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (pagFor(index))
            option->text.clear();
        // Colours are set for both the active and the inactive window, and for normal and
        // highlighted text, so a title keeps its state colour when the window loses focus or the
        // row is selected. Padrao returns early and leaves the palette of the view in place.
        QColor texto;
        switch (m_lista.CorTextoLinha(index.row(), option->state & QStyle::State_Selected)) {
        case CorTituloPagar::Branca: texto = Qt::white; break;
        case CorTituloPagar::Vermelha: texto = Qt::red; break;
        case CorTituloPagar::Azul: texto = Qt::blue; break;
        case CorTituloPagar::Padrao: return;
        }
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            option->palette.setColor(group, QPalette::Text, texto);
            option->palette.setColor(group, QPalette::HighlightedText, texto);
        }
    }

private:
    bool pagFor(const QModelIndex& index) const
    {
        // Compares field positions in the dataset rather than grid columns, so the picture follows
        // RETORNO if the columns are reordered in the table below. The test for a negative index
        // matters when the column has no field and RETORNO is missing too: both would be -1 and
        // would count as equal.
        const int campo = m_lista.cxGrid1DBTableView1->Model()->fieldIndex(index.column());
        return campo >= 0 && campo == fieldIndexOf(m_lista.Q_TituloPagar, QStringLiteral("RETORNO"));
    }

    TF_Titulo_Pagar& m_lista;
};

// The editor's control of the refused field takes the focus when it can.
void focaNoEditor(QWidget* controle)
{
    // A null, hidden or disabled control is left alone, which lets callers pass the editor's
    // control without checking whether the editor is on screen.
    if (controle && controle->isVisible() && controle->isEnabled())
        controle->setFocus();
}

}  // namespace

// Builds the controls, prepares the SQL and events of the queries, and creates the editor, but
// does not open the title list; FormShow does that through the first search. The two extra toolbar
// buttons are made against ToolBar1 and B_Sair, which the base class has already created by then.
TF_Titulo_Pagar::TF_Titulo_Pagar(QWidget* parent)
    : TF_EntryGrid2(parent),
      DS_TituloPagar(&Q_TituloPagar),
      Combo_Empresa(new QComboBox(this)),
      CheckBox1(new QCheckBox(QStringLiteral("Abertos"), this)),
      CheckBox2(new QCheckBox(QStringLiteral("Liquidados"), this)),
      CheckBox3(new QCheckBox(QStringLiteral("Vencidos"), this)),
      CheckBox4(new QCheckBox(QStringLiteral("PagFor"), this)),
      ComboBox1(new QComboBox(this)),
      ComboBox2(new QComboBox(this)),
      Word_Search(new QLineEdit(this)),
      RadioMaiuscula(new QRadioButton(QStringLiteral("&Maiúsculas"), this)),
      RadioMinuscula(new QRadioButton(QStringLiteral("Minúsc&ulas"), this)),
      RadioIdentico(new QRadioButton(QStringLiteral("I&dêntico"), this)),
      B_Pesquisa(criaBotao(ToolBar1, "B_Pesquisa", QStringLiteral("&Pesquisa"), QStringLiteral("Pesquisa os títulos (F9)"),
                           kBotao, B_Sair)),
      B_Recibo(criaBotao(ToolBar1, "B_Recibo", QStringLiteral("&Recibo"), QStringLiteral("Imprime o recibo de pagamento"),
                         kBotao, B_Sair)),
      cxGrid1DBTableView1(new TcxGridDBTableView(this))
{
    setObjectName(QStringLiteral("F_Titulo_Pagar"));
    setWindowTitle(QStringLiteral("Título a Pagar"));
    setDesignSize(QSize(1000, 560));
    Combo_Empresa->setObjectName(QStringLiteral("Combo_Empresa"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    CheckBox4->setObjectName(QStringLiteral("CheckBox4"));
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
    // The defaults are open titles and upper-case search text. They are set before the handlers
    // are connected further down, so no handler runs on a half-built screen.
    CheckBox1->setChecked(true);
    RadioMaiuscula->setChecked(true);
    // The position in this combo box is the index into CamposPesquisaTituloPagar, used later to
    // choose both the operators and the SQL block. Sorting or filtering the items here would make
    // the search compare another field.
    for (const CampoPesquisa& campo : CamposPesquisaTituloPagar())
        ComboBox1->addItem(QString::fromUtf8(campo.caption));

    auto* filtros = new QHBoxLayout;
    filtros->setContentsMargins(8, 4, 8, 4);
    filtros->addWidget(Combo_Empresa, 2);
    for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3, CheckBox4})
        filtros->addWidget(c);
    filtros->addWidget(ComboBox1, 1);
    filtros->addWidget(ComboBox2);
    filtros->addWidget(Word_Search, 2);
    for (QRadioButton* r : {RadioMaiuscula, RadioMinuscula, RadioIdentico})
        filtros->addWidget(r);
    // Relies on the base class having installed a vertical box layout; the cast is not checked at
    // run time.
    static_cast<QVBoxLayout*>(layout())->addLayout(filtros);

    DefineSqlEmpresasPermitidas(Q_Empresa);
    Q_Empresa.Owner = this;
    Q_TituloPagar.Owner = this;
    Q_TituloPagar.SQL.SetText(SqlTituloPagar());
    // Changes are held in the dataset and reach the table through the statements of UpdateSQL1,
    // because the list's own query joins and computes values that can't be written back directly.
    Q_TituloPagar.CachedUpdates = true;
    Q_TituloPagar.UpdateObject = &UpdateSQL1;
    // The dataset's VALOR goes into the column VALOR_TITULO. The approval state is fixed at 'N'
    // and the creation date comes from the database clock, whatever the dataset holds. TRUNC drops
    // the time from the title's dates, and NVL supplies zero for most amounts left empty, but not
    // for VALOR, DESCONTO, TAXA_BOLETO or VALOR_CARTEIRA, which are stored as given.
    UpdateSQL1.InsertSQL.SetText(QStringLiteral(
        "INSERT INTO ZELVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_FORNECEDOR,\n"
        "  CODIGO_CLIENTE, SEQUENCIAL_ESPECIE_TITULO, NUMERO_TITULO, NUMERO_TITULO_BANCO, CODIGO_INDICE, DATA_EMISSAO,\n"
        "  DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, DATA_DESCONTO, VALOR_TITULO, MULTA, MORA_DIARIA, DESCONTO, DESCONTO_DIARIO,\n"
        "  ABATIMENTO, DESPESAS, TAXA_BOLETO, TIPO_DESCONTO, SITUACAO_APROVACAO, USUARIO_CRIACAO, DATA_CRIACAO, CODIGO_USUARIO,\n"
        "  ORIGEM, SEQUENCIAL_NOTA_ENTRADA, DOCUMENTO, CODIGO_FAVORECIDO, OBSERVACAO, JUROS_MULTA, JUROS_MORA, VALOR_JUROS,\n"
        "  CODIGO_BANCO, DATA_FECHAMENTO_CAMBIO, VALOR_FECHAMENTO_CAMBIO, ID_CONTRATO, ID_CONTRATO_CAMBIO, ID_ORDEM_VENDA,\n"
        "  ID_CONTA_CORRENTE_ENTIDADE, FAVORECIDO, MODALIDADE_PAGAMENTO, OBSERVACAO_PAGFOR, VALOR_CARTEIRA, VALOR_DOCUMENTO,\n"
        "  ID_ADIANTAMENTO_FORNECEDOR, SEQUENCIAL_ROMANEIO)\n"
        "VALUES (:SEQUENCIAL_TITULO_PAGAR, :CODIGO_EMPRESA, :CODIGO_EMPRESA_LOCAL, :CODIGO_FORNECEDOR, :CODIGO_CLIENTE,\n"
        "  :SEQUENCIAL_ESPECIE_TITULO, :NUMERO_TITULO, NVL(:NUMERO_TITULO_BANCO, '.'), :CODIGO_INDICE, TRUNC(:DATA_EMISSAO),\n"
        "  TRUNC(:DATA_VENCIMENTO_ORIGINAL), TRUNC(:DATA_VENCIMENTO), TRUNC(:DATA_DESCONTO), :VALOR, NVL(:MULTA, 0),\n"
        "  NVL(:MORA_DIARIA, 0), :DESCONTO, NVL(:DESCONTO_DIARIO, 0), NVL(:ABATIMENTO, 0), NVL(:DESPESAS, 0), :TAXA_BOLETO,\n"
        "  :TIPO_DESCONTO, 'N', :USUARIO_CRIACAO, SYSDATE, :CODIGO_USUARIO, :ORIGEM, :SEQUENCIAL_NOTA_ENTRADA, :DOCUMENTO,\n"
        "  :CODIGO_FAVORECIDO, :OBSERVACAO, NVL(:JUROS_MULTA, 0), NVL(:JUROS_MORA, 0), NVL(:VALOR_JUROS, 0), :CODIGO_BANCO,\n"
        "  :DATA_FECHAMENTO_CAMBIO, :VALOR_FECHAMENTO_CAMBIO, :ID_CONTRATO, :ID_CONTRATO_CAMBIO, :ID_ORDEM_VENDA,\n"
        "  :ID_CONTA_CORRENTE_ENTIDADE, :FAVORECIDO, :MODALIDADE_PAGAMENTO, :OBSERVACAO_PAGFOR, :VALOR_CARTEIRA,\n"
        "  NVL(:VALOR_DOCUMENTO, 0), :ID_ADIANTAMENTO_FORNECEDOR, :SEQUENCIAL_ROMANEIO)"));
    // Leaves out the approval state, the creation data, CODIGO_USUARIO and the links to entry
    // note, advance and SEQUENCIAL_ROMANEIO, so an edit in the dataset can't change them in the
    // table. A new editable field needs a place here as well as in the INSERT. The row is found by
    // the old key, the value from before the edit.
    UpdateSQL1.ModifySQL.SetText(QStringLiteral(
        "UPDATE ZELVA_FIN.TITULO_PAGAR SET CODIGO_EMPRESA = :CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL = :CODIGO_EMPRESA_LOCAL,\n"
        "  CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR, CODIGO_CLIENTE = :CODIGO_CLIENTE,\n"
        "  SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO, NUMERO_TITULO = :NUMERO_TITULO,\n"
        "  NUMERO_TITULO_BANCO = NVL(:NUMERO_TITULO_BANCO, '.'), CODIGO_INDICE = :CODIGO_INDICE, DATA_EMISSAO = TRUNC(:DATA_EMISSAO),\n"
        "  DATA_VENCIMENTO_ORIGINAL = TRUNC(:DATA_VENCIMENTO_ORIGINAL), DATA_VENCIMENTO = TRUNC(:DATA_VENCIMENTO),\n"
        "  DATA_DESCONTO = TRUNC(:DATA_DESCONTO), VALOR_TITULO = :VALOR, MULTA = NVL(:MULTA, 0), MORA_DIARIA = NVL(:MORA_DIARIA, 0),\n"
        "  DESCONTO = :DESCONTO, DESCONTO_DIARIO = NVL(:DESCONTO_DIARIO, 0), ABATIMENTO = NVL(:ABATIMENTO, 0),\n"
        "  DESPESAS = NVL(:DESPESAS, 0), TAXA_BOLETO = :TAXA_BOLETO, TIPO_DESCONTO = :TIPO_DESCONTO, ORIGEM = :ORIGEM,\n"
        "  DOCUMENTO = :DOCUMENTO, CODIGO_FAVORECIDO = :CODIGO_FAVORECIDO, OBSERVACAO = :OBSERVACAO,\n"
        "  JUROS_MULTA = NVL(:JUROS_MULTA, 0), JUROS_MORA = NVL(:JUROS_MORA, 0), VALOR_JUROS = NVL(:VALOR_JUROS, 0),\n"
        "  CODIGO_BANCO = :CODIGO_BANCO, DATA_FECHAMENTO_CAMBIO = :DATA_FECHAMENTO_CAMBIO,\n"
        "  VALOR_FECHAMENTO_CAMBIO = NVL(:VALOR_FECHAMENTO_CAMBIO, 0), ID_CONTRATO = :ID_CONTRATO,\n"
        "  ID_CONTRATO_CAMBIO = :ID_CONTRATO_CAMBIO, ID_ORDEM_VENDA = :ID_ORDEM_VENDA,\n"
        "  ID_CONTA_CORRENTE_ENTIDADE = :ID_CONTA_CORRENTE_ENTIDADE, FAVORECIDO = :FAVORECIDO,\n"
        "  MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO, OBSERVACAO_PAGFOR = :OBSERVACAO_PAGFOR, VALOR_CARTEIRA = :VALOR_CARTEIRA,\n"
        "  VALOR_DOCUMENTO = :VALOR_DOCUMENTO\n"
        " WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR"));
    UpdateSQL1.DeleteSQL.SetText(
        QStringLiteral("DELETE FROM ZELVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR"));
    // From here on the dataset calls back into this object for open, insert, edit, post and
    // delete, so the rules below apply however the operation was started, by a button, the editor
    // or another screen using this query.
    Q_TituloPagar.BeforeOpen = [this](TQuery& q) { Q_TituloPagarBeforeOpen(q); };
    Q_TituloPagar.AfterInsert = [this](TQuery& q) { Q_TituloPagarAfterInsert(q); };
    Q_TituloPagar.BeforePost = [this](TQuery& q) { Q_TituloPagarBeforePost(q); };
    Q_TituloPagar.BeforeDelete = [this](TQuery& q) { Q_TituloPagarBeforeDelete(q); };
    Q_TituloPagar.AfterEdit = [this](TQuery& q) { Q_TituloPagarAfterEdit(q); };
    Q_TituloPagar.AfterPost = [this](TQuery& q) { Q_TituloPagarAfterPost(q); };
    // Amounts show two decimals and exchange rates four. The formats affect the display only, not
    // the stored values.
    for (const char* campo : {"VALOR", "VALOR_PAGO", "VALOR_ABERTO", "VALOR_ATUALIZADO", "VALOR_LIQUIDO", "MULTA", "MORA_DIARIA",
                              "DESPESAS", "ABATIMENTO", "DESCONTO", "VALOR_TITULO", "VALOR_ATUALIZADO_DOLAR", "VALOR_LIQUIDO_DOLAR",
                              "VALOR_JUROS", "VALOR_CARTEIRA", "VALOR_DOCUMENTO", "TAXA_BOLETO", "DESCONTO_DIARIO"})
        Q_TituloPagar.SetDisplayFormat(QString::fromLatin1(campo), QStringLiteral(",0.00"));
    for (const char* campo : {"VALOR_FECHAMENTO_CAMBIO", "VALOR_CAMBIO", "COTACAO_HOJE"})
        Q_TituloPagar.SetDisplayFormat(QString::fromLatin1(campo), QStringLiteral(",0.0000"));

    // Tells whether titles already approved or seen may still be changed. It is opened below for
    // the current company, and again in B_AlteraClick for the company of the chosen title.
    Q_BloqueiaAlteracaoTitulo.SQL.SetText(
        QStringLiteral("/*PRG #4043*/ SELECT ALTERA_TITULO_PAGAR FROM ZELVA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    // Adds up the numeric complements of the occurrences that adjust the title. SUM without GROUP
    // BY returns one row even when nothing matches, so the caller can read the first field without
    // an emptiness test.
    Q_Ocorrencias.SQL.SetText(QStringLiteral(
        "/*PRG #4043*/ SELECT SUM(TO_NUMBER(H.COMPLEMENTO)) VALOR FROM ZELVA_FIN.HISTORICO_OCORRENCIA H, ZELVA_FIN.OCORRENCIA_PAGAR O\n"
        " WHERE O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR AND O.TIPO_COMPLEMENTO = 'N' AND O.CAMPO_MODIFICACAO = 'A'\n"
        "   AND O.TIPO_MODIFICACAO = 'A' AND O.ATUALIZA_TITULO = 1 AND H.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"));
    // Returns a row only if the company exists and the database function grants it to the user; an
    // empty result is the refusal that Q_TituloPagarBeforePost looks for.
    Q_ValidaEmpresa.SQL.SetText(QStringLiteral(
        "/*PRG #4043*/ SELECT CODIGO_EMPRESA FROM ZELVA_FIS.EMPRESA\n"
        " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND ZELVA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1"));

    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->SetDataSource(&DS_TituloPagar);
    cxGrid1DBTableView1->SetReadOnly(true);
    // Several whole rows can be marked because B_ReciboClick prints receipts for all marked
    // titles.
    cxGrid1DBTableView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    cxGrid1DBTableView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Field, caption and width in pixels, in the order shown. RETORNO is read as a number by the
    // delegate and painted as a picture, so its column must exist even though its text is never
    // seen.
    const struct {
        const char* campo;
        const char* caption;
        int largura;
    } colunas[] = {
        {"CODIGO_EMPRESA", "Emp", 40},          {"SEQUENCIAL_TITULO_PAGAR", "Chave", 60}, {"CODIGO_ESPECIE", "Esp.", 40},
        {"NUMERO_TITULO", "Número", 90},         {"RAZAO_SOCIAL_FORNECEDOR", "Favorecido", 220},
        {"DATA_EMISSAO", "Emissão", 80},         {"DATA_VENCIMENTO", "Vencimento", 80},    {"VALOR", "Vr. Original", 90},
        {"VALOR_ABERTO", "Vr. Aberto", 90},      {"VALOR_ATUALIZADO", "Vr. Atualizado", 90}, {"RETORNO", "PagFor", kLarguraPagFor},
        {"VALOR_PAGO", "Vr.Pago", 90},           {"SITUACAO", "Situação", 90},
        {"CIFRA", "Moeda", 50},                  {"VALOR_TITULO", "Vr. Moeda Nacional", 100},
        {"VALOR_ATUALIZADO_DOLAR", "Vr. Atualizado Moeda", 100}, {"COTACAO_DIA", "Cotação Dia", 120},
        {"DESCRICAO_MODALIDADE_PAGAMENTO", "Modalidade", 140}, {"CODIGO_BANCO_PAGAMENTO", "Banco Pgto.", 70},
        {"CODIGO_AGENCIA_PAGAMENTO", "Agência Pgto.", 80}, {"NUMERO_CONTA_PAGAMENTO", "Conta Pgto.", 90},
        {"DOCUMENTO_PAGAMENTO", "Documento Pgto.", 120}, {"NUMERO_ORDEM_VENDA", "No. Ordem Venda", 140},
        {"NUMERO_REFERENCIA_FRIGORIFICO", "No. Ref. Frigorífico", 140},
        {"NUMERO_REFERENCIA_CLIENTE", "No. Ref. Cliente", 140}, {"RAZAO_FAVORECIDO", "Razão Favorecido", 200},
        {"BANCO_FAV", "Banco Fav.", 140},        {"CODIGO_AGENCIA_FAV", "Agência Fav.", 80},
        {"CONTA_CORRENTE_FAV", "Conta Fav.", 100},
    };
    for (const auto& c : colunas)
        cxGrid1DBTableView1->AddColumn(QString::fromLatin1(c.campo), QString::fromUtf8(c.caption), c.largura);
    cxGrid1DBTableView1->GetColumnByFieldName(QStringLiteral("RETORNO"))->SetAlignment(taCenter);
    cxGrid1DBTableView1->setItemDelegate(new DesenhoTituloPagar(*this, cxGrid1DBTableView1));
    // Both viewports are watched because releasing the mouse on the header ends a column resize,
    // after which eventFilter restores the PagFor width.
    cxGrid1DBTableView1->viewport()->installEventFilter(this);
    cxGrid1DBTableView1->horizontalHeader()->viewport()->installEventFilter(this);
    cxGrid1DBTableView1->OnDblClick = [this] { B_AlteraClick(); };
    layout()->addWidget(cxGrid1DBTableView1);
    // Hands the dataset and the grid to the inherited entry-grid code, which works through these
    // two members.
    MainTable = &Q_TituloPagar;
    cxGridTV = cxGrid1DBTableView1;
    B_Print->setEnabled(true);

    // Check box handlers listen to clicked rather than toggled, so setChecked calls made in code
    // don't trigger them. The field combo box uses currentIndexChanged, which code does trigger.
    ConnectHandler(B_Pesquisa, &QToolButton::clicked, this, [this] { B_PesquisaClick(); });
    ConnectHandler(B_Recibo, &QToolButton::clicked, this, [this] { B_ReciboClick(); });
    ConnectHandler(Combo_Empresa, &QComboBox::activated, this, [this] { Combo_EmpresaCloseUp(); });
    ConnectHandler(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    ConnectHandler(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox2Click(); });
    ConnectHandler(CheckBox4, &QCheckBox::clicked, this, [this] { CheckBox4Click(); });
    // The first item added to ComboBox1 became current before the handler was connected, so the
    // operators have to be filled by hand this once.
    ComboBox1Change();

    // The creation of the list: its editor, the statement as designed and
    // the change lock of the current company.
    F_Titulo_Pagar_Detalhe = new TF_Titulo_Pagar_Detalhe(*this, this);
    // Keeps the statement as it was before a search alters it. Q_TituloPagarBeforeOpen switches
    // blocks and replaces operators in the live text, and B_PesquisaClick starts again from this
    // copy.
    sql_titulo_pagar = Q_TituloPagar.SQL.Text();
    Q_BloqueiaAlteracaoTitulo.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(PegaEmpresa());
    Q_BloqueiaAlteracaoTitulo.Open();
    // "O" marks a list that has been created but not shown. Q_TituloPagarBeforeDelete then lets
    // other screens delete titles of their own origin; FormShow changes the mark to "T".
    v_origem = QStringLiteral("O");
}

TF_Titulo_Pagar::~TF_Titulo_Pagar()
{
    FormDestroy();
    // The editor's controls sit on the list's dataset: it goes first.
    delete F_Titulo_Pagar_Detalhe;
    // Cleared at once, because handlers such as Q_TituloPagarAfterPost and opcoesOrigem test this
    // pointer before they touch the editor. Deleting the editor by hand also takes it out of the
    // Qt parent's children, so it is not deleted a second time.
    F_Titulo_Pagar_Detalhe = nullptr;
    // Another list may have taken the global pointer in the meantime, and that one must stay
    // reachable.
    if (F_Titulo_Pagar == this)
        F_Titulo_Pagar = nullptr;
}

// Refreshes the permitted companies, resets the search choices and runs the first search. The
// company box has to be filled before the search, which reads the chosen company from it.
void TF_Titulo_Pagar::FormShow()
{
    // Closing first forces a fresh read, so a change in the user's companies appears the next time
    // the list is shown.
    Q_Empresa.Close();
    Q_Empresa.Open();
    PreencheComboEmpresas(*Combo_Empresa, Q_Empresa);
    ComboBox1->setCurrentIndex(0);
    ComboBox2->setCurrentIndex(0);
    B_PesquisaClick();
    // The receipt button appears only when the setting is 1; a missing or non-numeric setting
    // converts to 0 and hides it.
    mostraBotao(B_Recibo, PegaConfiguracao(QStringLiteral("Recibo_Titulo_Pagar")).toInt() == 1);
    titulo = false;
    utiliza_devolucao = 0;
    // Set after the search and before the user can act, so that deletions made from the visible
    // list meet the origin rule.
    v_origem = QStringLiteral("T");
    TF_EntryGrid2::FormShow();
}

// Restores the original statement, passes the filters as parameters and opens the query. The
// parameters do not filter by themselves here: Q_TituloPagarBeforeOpen reads them during Open and
// decides which SQL blocks take part.
void TF_Titulo_Pagar::B_PesquisaClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The wait cursor is removed even if Open throws; otherwise the application would keep showing
    // it, since Qt stacks override cursors.
    const auto restaura = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    Q_TituloPagar.Close();
    // A previous text search may have left another operator in the live statement, so the next one
    // has to begin with the "=" signs that the replacement looks for.
    Q_TituloPagar.SQL.SetText(sql_titulo_pagar);
    const auto sn = [](bool b) { return b ? QStringLiteral("S") : QStringLiteral("N"); };
    Q_TituloPagar.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(EmpresaEscolhida(*Combo_Empresa));
    Q_TituloPagar.ParamByName(QStringLiteral("USUARIO")).SetAsString(PegaUsuario());
    // Zero means no single title is asked for. A value above zero would make the open ignore the
    // state filters and the search text and fetch just that title.
    Q_TituloPagar.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(0);
    Q_TituloPagar.ParamByName(QStringLiteral("ABERTO")).SetAsString(sn(CheckBox1->isChecked()));
    Q_TituloPagar.ParamByName(QStringLiteral("LIQUIDADO")).SetAsString(sn(CheckBox2->isChecked()));
    Q_TituloPagar.ParamByName(QStringLiteral("VENCIDO")).SetAsString(sn(CheckBox3->isChecked()));
    Q_TituloPagar.ParamByName(QStringLiteral("RETORNO_PAGFOR")).SetAsInteger(CheckBox4->isChecked() ? 1 : 0);
    Q_TituloPagar.Open();
}

void TF_Titulo_Pagar::Combo_EmpresaCloseUp()
{
    Q_TituloPagar.Close();
    // Sets the company alone. The four parameters behind the check boxes are not set here, so a
    // box ticked since the last search has no effect until Pesquisa is used.
    Q_TituloPagar.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(EmpresaEscolhida(*Combo_Empresa));
    Q_TituloPagar.Open();
}

void TF_Titulo_Pagar::ComboBox1Change()
{
    // Each field has its own operators, so the old ones are removed before the new are added and
    // the first becomes the choice. Without the clear, operators of the previous field would pile
    // up.
    ComboBox2->clear();
    ComboBox2->addItems(OperadoresPesquisa(ComboBox1->currentIndex()));
    ComboBox2->setCurrentIndex(0);
}

// Settled titles and the PagFor filter exclude each other: a click here drops PagFor, and ticking
// PagFor drops Liquidados in the next handler.
void TF_Titulo_Pagar::CheckBox2Click() { CheckBox4->setChecked(false); }

void TF_Titulo_Pagar::CheckBox4Click()
{
    // Ticking PagFor forces open and overdue on and settled off. Unticking it returns here and
    // keeps the other boxes as they are.
    if (!CheckBox4->isChecked())
        return;
    CheckBox1->setChecked(true);
    CheckBox3->setChecked(true);
    CheckBox2->setChecked(false);
}

// Builds the WHERE part of the list just before it opens. It switches all optional blocks off,
// collects the names of those wanted from the parameters, the user's rights and the search
// controls, switches these on together, and last binds the searched key or text. A positive CHAVE
// replaces the state filters and the text search, so a title is found whatever its state.
void TF_Titulo_Pagar::Q_TituloPagarBeforeOpen(TQuery& DataSet)
{
    // Blocks left on by an earlier open would otherwise add their conditions to this one.
    AtivaBlocoSQL(DataSet, BlocosTituloPagar(), false);
    // The server's date without its time. The SQL and the row colours both use this value, so a
    // title selected as overdue is also judged by the same day when painted, even if the list
    // stays open past midnight.
    m_hoje = std::floor(PegaDataServidor());
    DataSet.ParamByName(QStringLiteral("HOJE")).SetAsDateTime(m_hoje);
    DataSet.ParamByName(QStringLiteral("USUARIO")).SetAsString(PegaUsuario().trimmed());
    // This block takes part in each open, whatever the filters.
    QStringList ligar{QStringLiteral("CRITERIO-U2")};
    const QVariant visualiza = PegaValorConsulta(
        QStringLiteral("SELECT visualizar_titulo_pagar FROM ZELVA_RH.funcionario WHERE username = trim(user)"), {});
    // The narrower user criterion applies only to an explicit 0. A user with no employee row, or
    // with an empty setting, gives null and does not get it.
    if (!visualiza.isNull() && visualiza.toInt() == 0)
        ligar.append(QStringLiteral("CRITERIO-U"));
    // Company 0 stands for no choice, so the list then runs without the company criterion.
    if (DataSet.ParamByName(QStringLiteral("EMPRESA")).Bound().value.toInt() != 0)
        ligar.append(QStringLiteral("CRITERIO-E"));
    if (DataSet.ParamByName(QStringLiteral("RETORNO_PAGFOR")).Bound().value.toInt() == 1)
        ligar.append(QStringLiteral("CRITERIO-R"));
    // Read as a double because keys are handled as floating values throughout this list.
    const double chave = DataSet.ParamByName(QStringLiteral("CHAVE")).Bound().value.toDouble();
    if (chave > 0) {
        ligar.append(BlocoPesquisa(1));
    } else {
        const auto marcado = [&](const char* nome) {
            return DataSet.ParamByName(QString::fromLatin1(nome)).Bound().value.toString() == QLatin1String("S");
        };
        ligar += BlocosEstado(marcado("ABERTO"), marcado("LIQUIDADO"), marcado("VENCIDO"));
    }
    const int campo = ComboBox1->currentIndex();
    const QString texto = Word_Search->text();
    // The text counts only when no key is asked for, when it is more than blanks, and when the
    // combo index is inside the field table. The last test also protects the indexed access
    // further down.
    const bool pesquisa = chave <= 0 && !texto.trimmed().isEmpty() && campo >= 0
                          && campo < int(CamposPesquisaTituloPagar().size());
    if (pesquisa)
        ligar.append(BlocoPesquisa(campo));
    AtivaBlocoSQL(DataSet, ligar, true);
    if (chave > 0) {
        // The key is bound again after the blocks have been switched, and the text search below is
        // skipped.
        DataSet.ParamByName(QStringLiteral("CHAVE")).SetAsFloat(chave);
        return;
    }
    if (!pesquisa)
        return;
    const QString operador = ComboBox2->currentText();
    // The block's lines compare with the chosen operator.
    const QString bloco = BlocoPesquisa(campo);
    // The replacement is limited to the lines carrying the chosen block's name; run over the whole
    // statement, it would also change the "=" of joins and other criteria. This must follow the
    // switching of blocks, since it edits the text that step produced.
    QStringList linhas = DataSet.SQL.Text().split(QLatin1Char('\n'));
    for (QString& linha : linhas)
        if (linha.contains(bloco))
            linha = SubstituiTexto(linha, QStringLiteral("="), OperadorSql(operador));
    DataSet.SQL.SetText(linhas.join(QLatin1Char('\n')));
    // Upper case is tested first, then lower case; anything else searches the text as typed.
    const CasoPesquisa caso = RadioMaiuscula->isChecked()   ? CasoPesquisa::Maiusculas
                              : RadioMinuscula->isChecked() ? CasoPesquisa::Minusculas
                                                            : CasoPesquisa::Identico;
    const CampoPesquisa& c = CamposPesquisaTituloPagar()[std::size_t(campo)];
    VinculaPesquisa(DataSet.ParamByName(QString::fromLatin1(c.parametro)), c, TextoPesquisa(texto, caso, operador));
}

// Fills a new title with its key, companies, currency, species and zero amounts, so the editor
// opens on a complete proposal. These are starting values only: the user may change them, and
// Q_TituloPagarBeforePost checks the result.
void TF_Titulo_Pagar::Q_TituloPagarAfterInsert(TQuery& DataSet)
{
    const auto campo = [&](const char* nome) -> TField& { return DataSet.FieldByName(QString::fromLatin1(nome)); };
    // The key is taken from the sequence at once, not on saving, so other code can refer to the
    // title while it is still being edited. A cancelled insert leaves a gap in the numbering.
    campo("SEQUENCIAL_TITULO_PAGAR").SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_FIN.SQ_TITULO_PAGAR")));
    int empresa = EmpresaEscolhida(*Combo_Empresa);
    // With no company chosen in the filter, the title gets the current company. The name, the
    // currency and the company field all use this resolved value.
    if (empresa == 0)
        empresa = PegaEmpresa();
    campo("CODIGO_EMPRESA").SetAsInteger(empresa);
    campo("RAZAO_SOCIAL_EMPRESA")
        .SetValue(PegaValorCampo(QStringLiteral("ZELVA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                 QStringLiteral("CODIGO_EMPRESA"), QString(), empresa));
    // The local company is the current company's setting, whatever company
    // the title gets.
    const QVariant local = PegaValorConsulta(QStringLiteral("SELECT CODIGO_EMPRESA_LOCAL_TIT_PAGAR FROM ZELVA_FIN.PARAMETROS "
                                                   "WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                                    {{QStringLiteral("CODIGO_EMPRESA"), PegaEmpresa()}});
    // Without a configured local company, the current one serves as the place of collection.
    const int empresaLocal = local.isNull() ? PegaEmpresa() : local.toInt();
    campo("CODIGO_EMPRESA_LOCAL").SetAsInteger(empresaLocal);
    campo("RAZAO_SOCIAL_LOCAL")
        .SetValue(PegaValorCampo(QStringLiteral("ZELVA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                 QStringLiteral("CODIGO_EMPRESA"), QString(), empresaLocal));
    campo("CODIGO_USUARIO").SetAsInteger(PegaCodigoUsuario());
    // "D" is the origin that habilitarDataEmissao looks for, so a new title with this origin comes
    // under the emission date limits.
    campo("ORIGEM").SetAsString(QStringLiteral("D"));
    campo("USUARIO_CRIACAO").SetAsString(PegaUsuario());
    campo("MODALIDADE_PAGAMENTO").SetAsString(QStringLiteral("00"));
    // Some of these, among them VALOR, DESCONTO, TAXA_BOLETO and VALOR_CARTEIRA, go into the
    // INSERT without NVL, so the zero set here is what is stored when the user leaves them
    // untouched.
    for (const char* zero : {"VALOR", "VALOR_PAGO", "VALOR_LIQUIDO", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA", "MORA_DIARIA",
                             "JUROS_MULTA", "JUROS_MORA", "DESCONTO_DIARIO", "VALOR_JUROS", "VALOR_CARTEIRA", "TAXA_BOLETO",
                             "VALOR_FECHAMENTO_CAMBIO"})
        campo(zero).SetAsFloat(0);
    // The code and its visible sign are set as a pair; on saving, the code is derived again from
    // the sign.
    campo("TIPO_DESCONTO").SetAsString(QStringLiteral("P"));
    campo("DESC_TIPO_DESCONTO").SetAsString(QStringLiteral("%"));
    // The species proposed: DUP, else TIT, else any the user is granted.
    TQuery especie(QStringLiteral("Data_Base"));
    // The ORDER BY ranks DUP as 1, TIT as 2 and the rest as 3, and the code below takes the first
    // row. A user granted CHQ and TIT is offered TIT; one granted CHQ and ABC is offered ABC, by
    // alphabetical order.
    especie.SQL.SetText(QStringLiteral(
        "SELECT E.SEQUENCIAL_ESPECIE_TITULO, E.CODIGO_ESPECIE, E.DESCRICAO FROM ZELVA_FIN.ESPECIE_TITULO E,\n"
        "       ZELVA_FIN.ESPECIE_TITULO_USUARIO U\n"
        " WHERE U.SEQUENCIAL_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO AND U.USUARIO = UPPER(TRIM(:USUARIO))\n"
        " ORDER BY DECODE(E.CODIGO_ESPECIE, 'DUP', 1, 'TIT', 2, 3), E.CODIGO_ESPECIE"));
    especie.ParamByName(QStringLiteral("USUARIO")).SetAsString(PegaUsuario());
    especie.Open();
    // A user with no granted species gets 0 and empty texts, and the title can't be saved until a
    // granted species is entered.
    campo("SEQUENCIAL_ESPECIE_TITULO").SetAsInteger(especie.IsEmpty() ? 0 : especie.Fields(0).AsInteger());
    campo("CODIGO_ESPECIE").SetAsString(especie.IsEmpty() ? QString() : especie.Fields(1).AsString());
    campo("DESCRICAO_ESPECIE_TITULO").SetAsString(especie.IsEmpty() ? QString() : especie.Fields(2).AsString());
    // The company's currency.
    TQuery indice(QStringLiteral("Data_Base"));
    // The outer join keeps the company's row when its currency has no entry in INDICE, in which
    // case the description and symbol arrive as null.
    indice.SQL.SetText(QStringLiteral(
        "SELECT E.CODIGO_INDICE, I.DESCRICAO, I.CIFRA FROM ZELVA_FIS.EMPRESA E, ZELVA_FIN.INDICE I\n"
        " WHERE I.CODIGO_INDICE(+) = E.CODIGO_INDICE AND E.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    indice.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(empresa);
    indice.Open();
    if (!indice.IsEmpty()) {
        campo("CODIGO_INDICE").SetValue(indice.Fields(0).Value());
        campo("DESCRICAO_INDICE").SetValue(indice.Fields(1).Value());
        campo("CIFRA").SetValue(indice.Fields(2).Value());
    }
    // The time is cut off so that the day differences in the checks on saving come out whole.
    campo("DATA_EMISSAO").SetAsDateTime(std::floor(PegaDataServidor()));
}

// Checks and completes a title before it is saved, stopping at the first rule that fails. Order
// matters: the species id is derived from its code before the user's grant for it is tested, and
// the supplier, companies and dates are checked against the values about to be stored. Fields
// filled in on the way are not put back when a later rule refuses the title.
void TF_Titulo_Pagar::Q_TituloPagarBeforePost(TQuery& DataSet)
{
    const auto campo = [&](const char* nome) -> TField& { return DataSet.FieldByName(QString::fromLatin1(nome)); };
    const QVariant chave = campo("SEQUENCIAL_TITULO_PAGAR").Value();
    if (campo("MODALIDADE_PAGAMENTO").IsNull())
        campo("MODALIDADE_PAGAMENTO").SetAsString(QStringLiteral("00"));
    // The name is filled from the supplier, so a null name means that the entered code led to no
    // usable supplier.
    if (campo("RAZAO_SOCIAL_FORNECEDOR").IsNull())
        Recusa(QStringLiteral("Fornecedor inexistente ou inativo!"));
    // The user enters the species by code, and the id follows it. An unknown code leaves the
    // former id in place.
    const QVariant especie = PegaValorConsulta(QStringLiteral("SELECT SEQUENCIAL_ESPECIE_TITULO FROM ZELVA_FIN.ESPECIE_TITULO "
                                                     "WHERE CODIGO_ESPECIE = :CODIGO_ESPECIE"),
                                      {{QStringLiteral("CODIGO_ESPECIE"), campo("CODIGO_ESPECIE").AsString()}});
    if (!especie.isNull())
        campo("SEQUENCIAL_ESPECIE_TITULO").SetValue(especie);
    // Oracle treats a SUBSTR start of 0 as 1, so this keeps up to the first 40 characters of the
    // description.
    campo("FAVORECIDO").SetValue(PegaValorConsulta(
        QStringLiteral("SELECT SUBSTR(ZELVA_FIN.DESCRICAO_TITULO(:SEQUENCIAL_TITULO_PAGAR), 0, 40) FROM DUAL"),
        {{QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave}}));

    // An academic title's enrolment belongs to a course of its company.
    if (campo("ORIGEM").AsString() == QLatin1String("C")) {
        // For this origin the document number is the enrolment number. It has to be a whole number
        // before it goes to the query; an empty document fails the conversion too.
        const QString documento = campo("DOCUMENTO").AsString().trimmed();
        bool inteiro = false;
        const qint64 matricula = documento.toLongLong(&inteiro);
        if (!inteiro)
            throw EConvertError(QStringLiteral("'") + documento + QStringLiteral("' não é um número inteiro válido"));
        const QVariant mesma = PegaValorConsulta(
            QStringLiteral("SELECT COUNT(*) FROM ZELVA_ACAD.MATRICULA M, ZELVA_ACAD.SERIE S, ZELVA_ACAD.CURSO C\n"
                           " WHERE S.ID_SERIE = M.ID_SERIE AND C.ID_CURSO = S.ID_CURSO AND M.ID_MATRICULA = :MATRICULA\n"
                           "   AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
            {{QStringLiteral("MATRICULA"), matricula}, {QStringLiteral("CODIGO_EMPRESA"), campo("CODIGO_EMPRESA").Value()}});
        // The count is zero both when the enrolment does not exist and when its course is in
        // another company, and the message covers both.
        if (mesma.toInt() == 0)
            Recusa(QStringLiteral("A matrícula informada não pertence a mesma empresa do título!"));
    }

    // With a cost distribution, the due date keeps within the days the
    // local of collection allows ahead.
    if (F_Titulo_Pagar_Detalhe && F_Titulo_Pagar_Detalhe->Q_Custo_Titulo_Pagar.Active()
        && !F_Titulo_Pagar_Detalhe->Q_Custo_Titulo_Pagar.IsEmpty()) {
        const QVariant dias = PegaValorConsulta(
            QStringLiteral("SELECT DIAS_VENCIMENTO_FUTURO_PAGAR FROM ZELVA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
            {{QStringLiteral("CODIGO_EMPRESA"), campo("CODIGO_EMPRESA_LOCAL").Value()}});
        // Whole days between emission and due date. With a limit of 30, a title issued on 1 March
        // may fall due on 31 March (30 days) but not on 1 April (31). A missing, zero or negative
        // limit turns the rule off.
        const double prazo = std::floor(campo("DATA_VENCIMENTO").AsDateTime()) - std::floor(campo("DATA_EMISSAO").AsDateTime());
        if (!dias.isNull() && dias.toDouble() > 0 && prazo > dias.toDouble())
            Recusa(QStringLiteral("Data vencimento maior que ") + dias.toString() + QStringLiteral(" dias!"),
                   mtInformation);
    }

    TQuery fornecedor(QStringLiteral("Data_Base"));
    fornecedor.SQL.SetText(
        QStringLiteral("SELECT SITUACAO, ID_ENTIDADE FROM ZELVA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"));
    fornecedor.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(campo("CODIGO_FORNECEDOR").Value());
    fornecedor.Open();
    if (!fornecedor.IsEmpty()) {
        // Two separate states can bar a supplier: its own record marked "I", or the entity behind
        // it being inactive. The second is tested only when the supplier is linked to an entity.
        if (fornecedor.Fields(0).AsString() == QLatin1String("I"))
            Recusa(QStringLiteral("ATENÇÃO: Este fornecedor está inativo !"));
        if (!fornecedor.Fields(1).IsNull() && PegaEntidadeAtiva(fornecedor.Fields(1).AsFloat()) == 0)
            Recusa(QStringLiteral(
                "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
    }

    // A contract title names its contract, one of the supplier's.
    if (campo("ORIGEM").AsString() == QLatin1String("T") && campo("CONTRATO_CAMBIO").AsInteger() == 0
        && campo("ID_CONTRATO_CAMBIO").AsInteger() == 0) {
        // The rule covers origin "T" when neither exchange contract field is filled. Presence is
        // tested first, so a missing contract gets its own message instead of the one about the
        // wrong supplier.
        if (campo("ID_CONTRATO").AsInteger() == 0)
            Recusa(QStringLiteral("É necessário informar o contrato !"), mtWarning);
        if (!ContratoDoFornecedor(campo("ID_CONTRATO").Value(), campo("CODIGO_FORNECEDOR").Value()))
            Recusa(QStringLiteral("Este contrato não pertence a este fornecedor !"), mtWarning);
    }
    // The abatement follows the title's adjusting occurrences: they are
    // what goes through approval, so a typed abatement never stands alone.
    Q_Ocorrencias.Close();
    Q_Ocorrencias.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetAsFloat(campo("SEQUENCIAL_TITULO_PAGAR").AsFloat());
    Q_Ocorrencias.Open();
    // Occurrences of 10 and 5 make the abatement 15, even if 20 was typed. The field is written
    // only when it differs from the sum.
    const Currency soma = Q_Ocorrencias.Fields(0).AsCurrency();
    if (campo("ABATIMENTO").AsCurrency() != soma)
        campo("ABATIMENTO").SetAsCurrency(soma);
    // A company not given is asked for by its label; one given must be the
    // user's.
    for (const auto& [coluna, rotulo, mensagem] :
         {std::tuple{"CODIGO_EMPRESA", "Empresa", "Empresa não permitida para este usuário! "},
          std::tuple{"CODIGO_EMPRESA_LOCAL", "Local Cobrança",
                     "Local de Cobrança não permitido para este usuário! "}}) {
        // The same two checks run for the title's company and then for the place of collection, so
        // the first refusal the user sees concerns the company. Zero counts as not given, like an
        // empty field.
        if (CampoVazio(campo(coluna)) || campo(coluna).AsInteger() == 0)
            Recusa(QStringLiteral("Informe o campo ") + QString::fromUtf8(rotulo) + u'.', mtWarning);
        // Reopened for each company, because the result of the previous open belongs to another
        // parameter value.
        Q_ValidaEmpresa.Close();
        Q_ValidaEmpresa.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(campo(coluna).Value());
        Q_ValidaEmpresa.Open();
        if (Q_ValidaEmpresa.IsEmpty())
            Recusa(QString::fromUtf8(mensagem));
    }
    // A discount without its limit date would have no end, so the two must come together. The
    // focus moves to the date field before Abort, since nothing after Abort runs.
    if (campo("DESCONTO").AsCurrency() != Currency() && campo("DATA_DESCONTO").IsNull()) {
        MessageDlg(QStringLiteral("Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. "
                                  "Por favor, verifique!"),
                   mtError, {mbOK});
        focaNoEditor(F_Titulo_Pagar_Detalhe ? static_cast<QWidget*>(F_Titulo_Pagar_Detalhe->DBDateEdit4) : nullptr);
        Abort();
    }
    // Uses the id set from the code near the top, so a species changed in the editor is tested as
    // the new one. The user name is trimmed and raised to upper case, as in the query that
    // proposes a species.
    const QVariant concedida = PegaValorConsulta(
        QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.ESPECIE_TITULO_USUARIO WHERE SEQUENCIAL_ESPECIE_TITULO = :ESPECIE "
                       "AND USUARIO = UPPER(TRIM(:USUARIO))"),
        {{QStringLiteral("ESPECIE"), campo("SEQUENCIAL_ESPECIE_TITULO").Value()}, {QStringLiteral("USUARIO"), PegaUsuario()}});
    if (concedida.toInt() == 0) {
        MessageDlg(QStringLiteral("Espécie de título não permitida para o usuário! Por favor, verifique!"), mtError, {mbOK});
        focaNoEditor(F_Titulo_Pagar_Detalhe ? static_cast<QWidget*>(F_Titulo_Pagar_Detalhe->DBEdit15) : nullptr);
        Abort();
    }
    // Only the percent sign gives "P"; any other text, including an empty one, is saved as "V".
    campo("TIPO_DESCONTO").SetAsString(campo("DESC_TIPO_DESCONTO").AsString() == QLatin1String("%") ? QStringLiteral("P")
                                                                                                     : QStringLiteral("V"));
    // A loose title's emission date lies within the days allowed back.
    if (habilitarDataEmissao(DataSet)) {
        // habilitarDataEmissao has already confirmed that this setting exists and is above zero,
        // so its value can be used directly.
        const double dias = PegaValorConsulta(QStringLiteral("SELECT VALOR_N FROM ZELVA_FIS.PARAMETRO_CONTABIL "
                                                             "WHERE NOME = 'p$dias_emissao_titulo_avulso'"))
                                .toDouble();
        const double hoje = std::floor(PegaDataServidor());
        const double emissao = std::floor(campo("DATA_EMISSAO").AsDateTime());
        // Both ends are allowed. With 5 days on the 20th, dates from the 15th to the 20th pass,
        // while the 14th and the 21st are refused.
        if (emissao >= hoje - dias && emissao <= hoje) {
            if (F_Titulo_Pagar_Detalhe) {
                // Once the date has been accepted, its control is locked and greyed.
                F_Titulo_Pagar_Detalhe->DBDateEdit1->setEnabled(false);
                setBackground(F_Titulo_Pagar_Detalhe->DBDateEdit1, menuColour());
            }
        } else {
            MessageBox(QStringLiteral("Data de Emissão não permitida!\r Informe uma data entre ")
                                        + DateToStr(hoje - dias) + QStringLiteral(" e ") + DateToStr(hoje),
                       QStringLiteral("Atenção"), MB_ICONWARNING | MB_OK);
            Abort();
        }
    }
    // The favoured party's account: the supplier's entity paying the
    // favoured one's.
    if (campo("CODIGO_FAVORECIDO").AsFloat() <= 0) {
        // Removes an account left over from a favoured party that has since been taken off the
        // title.
        campo("ID_CONTA_CORRENTE_ENTIDADE").Clear();
    } else {
        // Among several matching accounts MIN picks the lowest id. With no match it yields null,
        // which empties the field instead of keeping the account of an earlier party.
        campo("ID_CONTA_CORRENTE_ENTIDADE").SetValue(PegaValorConsulta(
            QStringLiteral("SELECT MIN(CCE.ID_CONTA_CORRENTE_ENTIDADE) FROM ZELVA_FIN.CONTA_CORRENTE_ENTIDADE CCE,\n"
                           "       ZELVA_MAT.FORNECEDOR F, ZELVA_MAT.FORNECEDOR FV\n"
                           " WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR AND FV.CODIGO_FORNECEDOR = :CODIGO_FAVORECIDO\n"
                           "   AND CCE.ID_ENTIDADE = F.ID_ENTIDADE AND CCE.ID_ENTIDADE_FAVORECIDO = FV.ID_ENTIDADE"),
            {{QStringLiteral("CODIGO_FORNECEDOR"), campo("CODIGO_FORNECEDOR").Value()},
             {QStringLiteral("CODIGO_FAVORECIDO"), campo("CODIGO_FAVORECIDO").Value()}}));
    }
    // A favoured party is not changed on an approved title whose species
    // needs approval while the approval is in force.
    if (DataSet.State() == dsEdit && campo("CODIGO_FAVORECIDO").Value() != campo("CODIGO_FAVORECIDO").OldValue()) {
        // Asked only on an edit that really changes the favoured party. The approval and species
        // are read from the saved row, not from the dataset, so the rule judges the title as it
        // stands in the table.
        const QVariant aprovado = PegaValorConsulta(
            QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.TITULO_PAGAR T, ZELVA_FIN.ESPECIE_TITULO E "
                           "WHERE E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO AND T.SITUACAO_APROVACAO = 'A' "
                           "AND E.NECESSITA_APROVACAO = 1 AND T.SEQUENCIAL_TITULO_PAGAR = :CHAVE"),
            {{QStringLiteral("CHAVE"), campo("SEQUENCIAL_TITULO_PAGAR").Value()}});
        // The lock needs both the approved title and the approval setting equal to 1.
        if (aprovado.toInt() > 0 && PegaConfiguracao(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() == 1)
            Recusa(QStringLiteral(
                "Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário desfaça o "
                "processo de aprovação!"));
    }
}

void TF_Titulo_Pagar::Q_TituloPagarBeforeDelete(TQuery& DataSet)
{
    // The screens of notes, contracts, advances and conversions delete their
    // own titles through this list without showing it.
    const QString origem = DataSet.FieldByName(QStringLiteral("ORIGEM")).AsString();
    // The length test is needed because contains() is also true for an empty text and for a run
    // such as "MT"; with it, a title without origin can still be deleted here. A v_origem of "O",
    // a list never shown, skips the rule.
    if (v_origem != QLatin1String("O") && QStringLiteral("MTAO").contains(origem) && origem.size() == 1)
        Recusa(QStringLiteral(
                   "Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, Adiantamentos e "
                   "Conversão por suas respectivas Telas!"),
               mtInformation);
    // Without the approval process in use, approval records don't prevent a deletion.
    if (PegaConfiguracao(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() != 1)
        return;
    const std::pair<const char*, const char*> tipos[] = {
        {"A", "Atenção! Não é permitido excluir um título já aprovado!"},
        {"V", "Atenção! Não é permitido excluir um título já vistado!"},
        {"R", "Atenção! Não é permitido excluir um título reprovado!"},
    };
    // Tried in the order approved, seen, rejected, and the first kind found decides the message. A
    // title both seen and approved is therefore reported as approved.
    for (const auto& [tipo, mensagem] : tipos) {
        const QVariant n = PegaValorConsulta(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.TITULO_PAGAR_APROVACAO "
                                                   "WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE AND TIPO = :TIPO"),
                                    {{QStringLiteral("CHAVE"), DataSet.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value()},
                                     {QStringLiteral("TIPO"), QString::fromLatin1(tipo)}});
        if (n.toInt() > 0)
            Recusa(QString::fromUtf8(mensagem), mtInformation);
    }
}

// Brings the title's approval state and due date up to date with the table when an edit begins, as
// either may have changed since the list was opened. The due date matters most: the UPDATE writes
// it, so a stale one would overwrite the newer value, whereas the approval state is not part of
// that statement.
void TF_Titulo_Pagar::Q_TituloPagarAfterEdit(TQuery& DataSet)
{
    DataSet.SetDisplayFormat(QStringLiteral("VALOR_LIQUIDO"), QStringLiteral("##,###,##0.00"));
    opcoesOrigem(DataSet);
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.SetText(QStringLiteral(
        "SELECT SITUACAO_APROVACAO, DECODE(SITUACAO_APROVACAO, 'N', 'Pendente', 'V', 'Vistado', 'A', 'Aprovado', "
        "'R', 'Não Aprovado') SITUACAO, DATA_VENCIMENTO FROM ZELVA_FIN.titulo_pagar WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE"));
    q.ParamByName(QStringLiteral("CHAVE")).SetValue(DataSet.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    q.Open();
    // A title not found in the table keeps the values of the list.
    if (q.IsEmpty())
        return;
    DataSet.FieldByName(QStringLiteral("SITUACAO_APROVACAO")).SetValue(q.Fields(0).Value());
    DataSet.FieldByName(QStringLiteral("SITUACAO")).SetValue(q.Fields(1).Value());
    TField& vencimento = DataSet.FieldByName(QStringLiteral("DATA_VENCIMENTO"));
    // Written only when it differs, so an unchanged title does not have its due date set again.
    if (vencimento.Value() != q.Fields(2).Value())
        vencimento.SetValue(q.Fields(2).Value());
}

void TF_Titulo_Pagar::Q_TituloPagarAfterPost(TQuery& DataSet)
{
    if (!F_Titulo_Pagar_Detalhe)
        return;
    // The cost distribution is generated after the title itself has been posted, so it works from
    // the accepted values.
    F_Titulo_Pagar_Detalhe->GeraCustoTituloPagar();
    // Replicated data: the company of a saved title stays.
    if (PegaConfiguracao(QStringLiteral("utiliza_replicacao_dados")).toInt() == 1
        && !DataSet.FieldByName(QStringLiteral("CODIGO_EMPRESA")).IsNull()) {
        // The field and its search button are closed together; leaving the button enabled would
        // offer another way to change the company.
        F_Titulo_Pagar_Detalhe->DBEdit20->SetReadOnly(true);
        setBackground(F_Titulo_Pagar_Detalhe->DBEdit20, menuColour());
        F_Titulo_Pagar_Detalhe->b_Empresa->setEnabled(false);
    }
    opcoesOrigem(DataSet);
}

// Sets which origins the user may pick in the editor. It runs when an edit begins and again after
// a post, because the origin may differ by then.
void TF_Titulo_Pagar::opcoesOrigem(TQuery& DataSet)
{
    if (!F_Titulo_Pagar_Detalhe)
        return;
    // "Conversão" and "Folha Pagamento" are never chosen here, nor
    // "Adiantamento"; a conversion's title keeps its origin.
    TDBRadioGroup* origem = F_Titulo_Pagar_Detalhe->RG_Origem;
    // Values and buttons are matched by position. A value without a button is passed over.
    const QStringList valores = origem->Values();
    for (int i = 0; i < valores.size(); ++i)
        if (valores[i] == QLatin1String("O") || valores[i] == QLatin1String("L") || valores[i] == QLatin1String("A"))
            if (QAbstractButton* b = origem->Button(i))
                b->setEnabled(false);
    // For a title from a conversion the whole group is closed, so none of the remaining origins
    // can replace it.
    if (DataSet.FieldByName(QStringLiteral("ORIGEM")).AsString() == QLatin1String("O"))
        origem->setEnabled(false);
    F_Titulo_Pagar_Detalhe->desabilita_origem_avulso();
}

void TF_Titulo_Pagar::B_NovoClick()
{
    AtivaOuDesativa = true;
    F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
    // Instalments are offered for a new title; B_AlteraClick turns the button off for an existing
    // one.
    F_Titulo_Pagar_Detalhe->b_parcela->setEnabled(true);
    F_Titulo_Pagar_Detalhe->NovoRegistro(Q_TituloPagar);
}

// Opens the editor on the current title, for changes or just for viewing, depending on its
// approvals and the company's setting. The grid's double click comes here as well.
void TF_Titulo_Pagar::B_AlteraClick()
{
    if (Q_TituloPagar.IsEmpty())
        return;
    const auto campo = [&](const char* nome) -> TField& { return Q_TituloPagar.FieldByName(QString::fromLatin1(nome)); };
    // The constructor opened this query for the current company, but the title may belong to
    // another, so it is reopened for the title's own.
    Q_BloqueiaAlteracaoTitulo.Close();
    Q_BloqueiaAlteracaoTitulo.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(campo("CODIGO_EMPRESA").Value());
    Q_BloqueiaAlteracaoTitulo.Open();
    const bool alteraAprovado = !Q_BloqueiaAlteracaoTitulo.IsEmpty() && Q_BloqueiaAlteracaoTitulo.Fields(0).AsInteger() != 0;
    // A title without approval or visa can be changed. With either of them it can be changed only
    // if the company's setting is other than 0; a company without a parameter row counts as not
    // allowing it.
    AtivaOuDesativa = (campo("EXISTE_APROVACAO").AsInteger() == 0 && campo("EXISTE_VISTO").AsInteger() == 0) || alteraAprovado;
    // Taken before the editor starts, so the text describes the title as it was before the change.
    if (AtivaOuDesativa)
        Log_Zelva = TextoLogTitulo();
    F_Titulo_Pagar_Detalhe->AtivaOuDesativa = AtivaOuDesativa;
    if (AtivaOuDesativa) {
        F_Titulo_Pagar_Detalhe->b_parcela->setEnabled(false);
        F_Titulo_Pagar_Detalhe->AlteraRegistro(Q_TituloPagar);
    } else {
        // A title no longer changed here: the editor only shows it.
        (void)ShowModal(*F_Titulo_Pagar_Detalhe);
    }
    // Recomputed for the current row once the editor call returns, since its amounts may have
    // changed.
    F_Titulo_Pagar_Detalhe->Q_Total.Close();
    F_Titulo_Pagar_Detalhe->Q_Total.ParamByName(QStringLiteral("Chave")).SetValue(campo("SEQUENCIAL_TITULO_PAGAR").Value());
    F_Titulo_Pagar_Detalhe->Q_Total.Open();
}

// Puts the identifying data and amounts of the current row in one line of text for the audit log.
// It reads the dataset as it stands, so the moment of the call decides whether old or new values
// are recorded.
QString TF_Titulo_Pagar::TextoLogTitulo()
{
    const auto campo = [&](const char* nome) -> TField& { return Q_TituloPagar.FieldByName(QString::fromLatin1(nome)); };
    return QStringLiteral("Chave: ") + campo("SEQUENCIAL_TITULO_PAGAR").AsString() + QStringLiteral("; Emissao: ")
           + campo("DATA_EMISSAO").AsString() + QStringLiteral("; Vencimento: ") + campo("DATA_VENCIMENTO").AsString()
           + QStringLiteral("; Valor: ") + dinheiro(campo("VALOR")) + QStringLiteral("; Baixa: ") + campo("DATA_BAIXA").AsString()
           + QStringLiteral("; Valor Pago: ") + dinheiro(campo("VALOR_PAGO")) + QStringLiteral("; Local de cobrança: ")
           + campo("CODIGO_EMPRESA_LOCAL").AsString();
}

void TF_Titulo_Pagar::B_ExcluiClick()
{
    if (Q_TituloPagar.IsEmpty())
        return;
    AtivaOuDesativa = true;
    F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
    const auto campo = [&](const char* nome) -> TField& { return Q_TituloPagar.FieldByName(QString::fromLatin1(nome)); };
    // Composed before the deletion, while the row can still be read.
    Log_Zelva = QStringLiteral("Número: ") + campo("NUMERO_TITULO").AsString() + QStringLiteral("; Emissao: ")
                + campo("DATA_EMISSAO").AsString() + QStringLiteral("; Vencimento: ") + campo("DATA_VENCIMENTO").AsString()
                + QStringLiteral("; Valor: ") + dinheiro(campo("VALOR")) + QStringLiteral("; Baixa: ")
                + campo("DATA_BAIXA").AsString() + QStringLiteral("; Valor Pago: ") + dinheiro(campo("VALOR_PAGO"));
    // The number of rows shows whether the deletion took place. If the user declines or a rule
    // refuses it, the count stays the same and nothing is logged.
    const int antes = Q_TituloPagar.RecordCount();
    F_Titulo_Pagar_Detalhe->ExcluiRegistro(Q_TituloPagar);
    // What was deleted is recorded once the delete is in the database.
    if (Q_TituloPagar.RecordCount() < antes)
        Registra_Log_Zelva(Log_Zelva, QStringLiteral("EXCLUSAO"), objectName());
}

void TF_Titulo_Pagar::Registra_Log_Zelva(const QString& log, const QString& action, const QString& formName)
{
    GravaLogAuditoria(log, action, formName);
    // Emptied after writing, so the same text is not recorded again for a later action.
    Log_Zelva.clear();
}

bool TF_Titulo_Pagar::ContratoDoFornecedor(const QVariant& contrato, const QVariant& fornecedor)
{
    // Accepts contracts of three types, either in the supplier's name or without any supplier, the
    // latter being open to all. A null contract or one of another type gives a count of 0 and so
    // false.
    return PegaValorConsulta(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.CONTRATO C, ZELVA_FIN.TIPO_CONTRATO TC\n"
                                            " WHERE TC.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO AND TC.TIPO IN ('FO', 'DP', 'CG')\n"
                                            "   AND C.ID_CONTRATO = :ID_CONTRATO\n"
                                            "   AND (C.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR OR C.CODIGO_FORNECEDOR IS NULL)"),
                             {{QStringLiteral("ID_CONTRATO"), contrato}, {QStringLiteral("CODIGO_FORNECEDOR"), fornecedor}})
               .toInt()
           > 0;
}

// True only while inserting a title whose origin begins with "D" and when the limit of days is set
// above zero. Titles being edited return at the first test, so an old emission date never blocks a
// later change.
bool TF_Titulo_Pagar::habilitarDataEmissao(TQuery& dataset)
{
    if (dataset.State() != dsInsert || !dataset.FieldByName(QStringLiteral("ORIGEM")).AsString().startsWith(QLatin1Char('D')))
        return false;
    const QVariant dias = PegaValorConsulta(QStringLiteral("SELECT VALOR_N FROM ZELVA_FIS.PARAMETRO_CONTABIL "
                                                  "WHERE NOME = 'p$dias_emissao_titulo_avulso'"),
                                   {});
    return !dias.isNull() && dias.toDouble() > 0;
}

QList<int> TF_Titulo_Pagar::LinhasMarcadas() const
{
    QList<int> linhas;
    // Model rows count from 0 and the dataset's record numbers from 1, hence the added one: marked
    // rows 4 and 1 give 2 and 5 after sorting. Qt does not promise the selection in row order.
    if (const QItemSelectionModel* selecao = cxGrid1DBTableView1->selectionModel())
        for (const QModelIndex& i : selecao->selectedRows())
            linhas.append(i.row() + 1);
    std::sort(linhas.begin(), linhas.end());
    return linhas;
}

// Gives the delegate the colour of one row by reading the row's values directly, without moving
// the dataset's current record. This is essential, as it runs for every cell painted.
CorTituloPagar TF_Titulo_Pagar::CorTextoLinha(int row, bool selecionada)
{
    const int baixa = fieldIndexOf(Q_TituloPagar, QStringLiteral("DATA_BAIXA"));
    const int vencimento = fieldIndexOf(Q_TituloPagar, QStringLiteral("DATA_VENCIMENTO"));
    if (baixa < 0 || vencimento < 0)
        return CorTituloPagar::Padrao;
    const QVariant dia = Q_TituloPagar.RowValue(row, vencimento);
    // A row counts as selected for colouring only while the grid has the focus. A settlement date,
    // when present, marks the title as settled, a missing due date is passed on as no value, and
    // the day compared with is the one stored at the last open.
    return CorTextoTituloPagar(selecionada && cxGrid1DBTableView1->hasFocus(), Q_TituloPagar.RowValue(row, baixa).isValid(),
                               dia.isValid() ? std::optional<double>(dia.toDouble()) : std::nullopt, m_hoje);
}

FiguraPagFor TF_Titulo_Pagar::FiguraPagForLinha(int row)
{
    const int retorno = fieldIndexOf(Q_TituloPagar, QStringLiteral("RETORNO"));
    // If the field is not in the dataset the row is treated as 0, so painting never reads an
    // invalid position.
    return FiguraRetornoPagFor(retorno < 0 ? 0 : Q_TituloPagar.RowValue(row, retorno).toInt());
}

// In the grid, Enter moves to the next cell of the same row. All other keys, and Enter anywhere
// else, go to the inherited handling.
void TF_Titulo_Pagar::FormKeyPress(QObject* Sender, QChar& Key)
{
    QWidget* foco = focusWidget();
    if (Key != QChar(13) || !foco || (foco != cxGrid1DBTableView1 && !cxGrid1DBTableView1->isAncestorOf(foco))) {
        TF_EntryGrid2::FormKeyPress(Sender, Key);
        return;
    }
    // Clearing the key marks it as handled, so it has no further effect.
    Key = QChar(0);
    const QAbstractItemModel* modelo = cxGrid1DBTableView1->model();
    if (!modelo || modelo->columnCount() == 0)
        return;
    // Only the current cell moves: the rows the user marked stay marked.
    const QModelIndex atual = cxGrid1DBTableView1->currentIndex();
    const int linha = atual.isValid() ? atual.row() : 0;
    // The remainder wraps the last column to the first: with the 29 columns added above, column 28
    // leads to (28 + 1) % 29 = 0, and the row stays the same. With no current cell the movement
    // starts at the first cell.
    const int coluna = atual.isValid() ? (atual.column() + 1) % modelo->columnCount() : 0;
    if (linha < modelo->rowCount())
        cxGrid1DBTableView1->selectionModel()->setCurrentIndex(modelo->index(linha, coluna), QItemSelectionModel::NoUpdate);
}

bool TF_Titulo_Pagar::eventFilter(QObject* watched, QEvent* event)
{
    // Restores the fixed PagFor width after a mouse release, so a dragged column edge does not
    // leave the picture off centre. The event is still passed on, and clicks keep working
    // normally.
    if (event->type() == QEvent::MouseButtonRelease
        && (watched == cxGrid1DBTableView1->viewport() || watched == cxGrid1DBTableView1->horizontalHeader()->viewport()))
        if (TcxGridDBColumn* pagFor = cxGrid1DBTableView1->GetColumnByFieldName(QStringLiteral("RETORNO")))
            pagFor->Width = kLarguraPagFor;
    return TF_EntryGrid2::eventFilter(watched, event);
}

// Prints the rows now in the list, without running the search again. The marks and company name
// come from the controls as they stand at this moment.
void TF_Titulo_Pagar::B_PrintClick()
{
    TF_Relatorio_Titulo_Pagar relatorio(Q_TituloPagar);
    relatorio.MarcaFiltros(CheckBox1->isChecked(), CheckBox2->isChecked(), CheckBox3->isChecked(), CheckBox4->isChecked());
    relatorio.Empresa(Combo_Empresa->currentText());
    // Printing walks the rows: the grid does not follow it, and the list is
    // back on its row and its controls on however the viewer ends.
    const int linha = Q_TituloPagar.RecNo();
    Q_TituloPagar.DisableControls();
    // Because this guard is destroyed at the end of the method, the controls come back after the
    // row has been restored, on the normal path and on an exception alike. The grid therefore does
    // not show the record the printing stopped at.
    const auto controles = qScopeGuard([this] { Q_TituloPagar.EnableControls(); });
    const auto voltaLinha = [&] {
        // A list that was empty has no row to return to, and a dataset closed in the meantime
        // can't be positioned.
        if (linha > 0 && Q_TituloPagar.Active())
            Q_TituloPagar.SetRecNo(linha);
    };
    try {
        relatorio.Preview();
    } catch (...) {
        voltaLinha();
        throw;
    }
    voltaLinha();
}

// Prints payment receipts for the marked titles. It gathers their keys in a shared IN list, opens
// the receipt queries of the dialog, asks for the payment date when the layout requires it, and
// shows the result. Each failed condition ends with Abort, so the viewer opens only when there is
// something to print.
void TF_Titulo_Pagar::B_ReciboClick()
{
    if (Q_TituloPagar.IsEmpty())
        Abort();
    const QList<int> marcadas = LinhasMarcadas();
    // The current row must be one of the marked, because the company, the payment date proposed
    // and the title number in the messages are taken from it.
    if (marcadas.isEmpty() || !marcadas.contains(Q_TituloPagar.RecNo())) {
        MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar o(s) Título(s) !"), mtInformation, {mbOK});
        cxGrid1DBTableView1->setFocus();
        Abort();
    }
    // Keys left from an earlier receipt would otherwise be printed again with the new ones.
    LimpaClausulaIn(0);
    const int atual = Q_TituloPagar.RecNo();
    for (int linha : marcadas) {
        // Reading a key requires moving to its record. The rows were copied into a list
        // beforehand, so the moves can't change which titles are visited, and the former record is
        // restored after the loop.
        Q_TituloPagar.SetRecNo(linha);
        InsereClausulaIn(0, Q_TituloPagar.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsFloat());
    }
    Q_TituloPagar.SetRecNo(atual);

    // The dialog with the receipts is the list's, made once.
    if (F_Titulo_Pagar_DataPagamento == nullptr || F_Titulo_Pagar_DataPagamento->parent() != this)
        F_Titulo_Pagar_DataPagamento = new TF_Titulo_Pagar_DataPagamento(this);
    // The dialog is reused only if it belongs to this list; when another list made it, a new one
    // was created just above with this list as its parent.
    TF_Titulo_Pagar_DataPagamento& recibo = *F_Titulo_Pagar_DataPagamento;
    recibo.AbreEmpresa(Q_TituloPagar.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger());

    const LeiauteRecibo leiaute = LeiauteDoRecibo(PegaConfiguracao(QStringLiteral("IMPRIME_RECIBO_PAGAR")).toString());
    // This layout has its own query and needs neither a payment date nor the check on the amount
    // paid.
    if (leiaute == LeiauteRecibo::A) {
        recibo.Q_Recibo_layoutA.Close();
        recibo.Q_Recibo_layoutA.Open();
    } else {
        if (PerguntaDataPagamento(leiaute)) {
            // Proposes the last payment date of the current title. A title without any payment
            // stops here, before the dialog is shown.
            const auto ultima =
                UltimaDataPagamento(Q_TituloPagar.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsFloat());
            if (!ultima) {
                MessageDlg(QStringLiteral("Não existe Pagamento nesta data!"), mtWarning, {mbOK});
                Abort();
            }
            recibo.SetDataPagamento(ultima);
            // Closing the dialog in any way other than OK cancels the receipt.
            if (ShowModal(recibo) != mrOk)
                Abort();
        }
        // Opened after the date has been chosen, so the query runs with it; the paid amount tested
        // below comes from this result.
        recibo.Q_Recibo.Close();
        recibo.Q_Recibo.Open();
        recibo.AbrePagamento();
        // Zero or less means there is nothing to give a receipt for.
        if (recibo.ValorPago() <= Currency()) {
            MessageDlg(MensagemSemPagamento(Q_TituloPagar.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString()), mtWarning,
                       {mbOK});
            Abort();
        }
    }
    TF_Preview viewer(this);
    viewer.Execute(recibo.Relatorio(leiaute));
}

}  // namespace zelva

ZELVA_SCREEN(TF_Titulo_Pagar, {.caption = "Título a Pagar", .openedBy = "as portas da aprovação financeira, as notas de entrada e as devoluções",
                               .menu = {"Financeiro/Contas a Pagar", "&Títulos a pagar...", 10}},
             [] {
                 auto lista = std::make_unique<zelva::TF_Titulo_Pagar>();
                 // The constructor leaves the list closed, so showing it here is what loads the
                 // companies and runs the first search.
                 lista->FormShow();
                 return lista;
             })
