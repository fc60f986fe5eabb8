/*
 * Lists the credit limit requests of a period, for one customer or for all, and hands creating,
 * changing and deleting them to a detail form that works on the same MainTable. The filter fields
 * reach the query through ligaParametros, and reabre runs it again. Showing the form opens the
 * list and then checks the user's permission, closing the window if it is refused. The constructor
 * ends with FormCreate, which creates the detail form, so the list can also serve unshown as the
 * host of a single request.
 */
#include "receivables/credito/U_Solicita_Alteracao_Limite_Credito.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMetaObject>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

#include "entities/customer/PortasCredito.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/forms/FormRules.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/core/DateTime.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/Application.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"
#include "receivables/credito/U_Solicita_Alteracao_Limite_Credito_Detalhe.h"

namespace zelva {
namespace {

const QColor kSelecao(10, 36, 106);
const QString kFormatoValor = QStringLiteral("###,###,##0.00");

// The period's ends, each named apart in its messages.
DateEdit* campoData(QWidget* parent, const char* nome, const QString& rotulo)
{
    auto* d = new DateEdit(parent);
    d->setObjectName(QString::fromLatin1(nome));
    d->setAccessibleName(rotulo);
    return d;
}

// Every cell in the colours of the list's rule.
class CoresSolicitacao : public QStyledItemDelegate {
public:
    // Keeps a reference to the form, so the form must outlive the delegate. The constructor makes
    // the grid its parent, and the grid is in turn a child of the form.
    CoresSolicitacao(const TF_Solicita_Alteracao_Limite_Credito& form, QObject* parent)
        : QStyledItemDelegate(parent), m_form(form)
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // The base call comes first because it fills the option from the model; run later, it
        // could replace the colours set below.
        QStyledItemDelegate::initStyleOption(option, index);
        QColor texto;
        QColor fundo;
        m_form.cxGrid1DBBandedTableView1CustomDrawCell(index.row(), option->state & QStyle::State_Selected, texto, fundo);
        // Both groups are set so that the colours stay the same when the window loses focus. The
        // style paints a selected cell with the Highlight colours and an unselected one with Text
        // and backgroundBrush, hence all four assignments.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            option->palette.setColor(group, QPalette::Text, texto);
            option->palette.setColor(group, QPalette::HighlightedText, texto);
            option->palette.setColor(group, QPalette::Highlight, fundo);
        }
        option->backgroundBrush = fundo;
    }

private:
    const TF_Solicita_Alteracao_Limite_Credito& m_form;
};

}  // namespace

// Gives the code of the chosen customer; B_ClienteSolicitaLimiteClick takes a null as no choice
// made.
QVariant PesquisaClienteSolicitacao()
{
    return PesquisaGlobal5Aberta().Open(
        QStringLiteral("SELECT /*PRG# 9086*/ CODIGO_CLIENTE \"Código\", RAZAO_SOCIAL \"Razão Social\", CGC \"CNPJ\""
                       "  FROM ZELVA_FIN.CLIENTE ORDER BY RAZAO_SOCIAL"),
        1, 2, 3, pgWordSearch);
}

TF_Solicita_Alteracao_Limite_Credito::TF_Solicita_Alteracao_Limite_Credito(QWidget* parent)
    : TF_EntryGrid5(parent),
      edtDataInicio(campoData(this, "edtDataInicio", QStringLiteral("Período (Data Inicial)"))),
      edtDataFinal(campoData(this, "edtDataFinal", QStringLiteral("Período (Data Final)"))),
      edtCliente(new QLineEdit(this)),
      B_ClienteSolicitaLimite(new LookupButton(this, "B_ClienteSolicitaLimite")),
      lblCliente(new QLabel(this)),
      cxGrid1DBBandedTableView1(new TcxGridDBBandedTableView(this)),
      Q_ValidaUsuario(QStringLiteral("Data_Base"))
{
    setObjectName(QStringLiteral("F_Solicita_Alteracao_Limite_Credito"));
    setWindowTitle(QStringLiteral("Solicitação de Limite de Crédito"));

    // The DECODEs turn the stored codes into the texts the grid shows, and a code outside their
    // lists comes out null. INFO_SITUACAO does more than display: the drawing rule compares it
    // with "Pendente", so changing that text here means changing it there and in
    // MainTableAfterInsert.
    MainTable.SQL.Add(QStringLiteral("SELECT /*PRG# 9086*/ L.ID_LIMITE_SOLICITACAO, L.CODIGO_CLIENTE, L.DATA, L.USUARIO, L.VALOR_SOLICITADO,"));
    MainTable.SQL.Add(QStringLiteral("       L.SITUACAO, DECODE(L.SITUACAO, 'P', 'Pendente', 'E', 'Em Avaliação', 'A', 'Aprovada',"));
    MainTable.SQL.Add(QStringLiteral("       'C', 'Recusada') INFO_SITUACAO, L.DATA_SITUACAO, L.VALOR_ANTERIOR, L.VALOR_APROVADO,"));
    MainTable.SQL.Add(QStringLiteral("       L.VALOR_RECOMENDADO, L.MOTIVO, L.OBSERVACAO, L.SEQUENCIAL_SITUACAO_CLIENTE, L.SITUACAO_APROVADA,"));
    MainTable.SQL.Add(QStringLiteral("       L.DATA_APROVACAO, L.USUARIO_APROVACAO, C.TIPO_PESSOA, C.CGC, C.RAZAO_SOCIAL, C.NOME_FANTAZIA,"));
    MainTable.SQL.Add(QStringLiteral("       L.ORIGEM, DECODE(L.ORIGEM, 'MA', 'Manual', 'TE', 'Telemarketing', 'EN', 'Entidade Novo',"));
    MainTable.SQL.Add(QStringLiteral("       'ES', 'Entidade Solicitação', 'PD', 'Pedido Desktop', 'PW', 'Pedido Web',"));
    MainTable.SQL.Add(QStringLiteral("       'FC', 'Perfil Cliente') ORIGEM_SOLICITACAO"));
    MainTable.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.LIMITE_SOLICITACAO L, ZELVA_FIN.CLIENTE C"));
    MainTable.SQL.Add(QStringLiteral(" WHERE C.CODIGO_CLIENTE = L.CODIGO_CLIENTE"));
    // A customer code of 0 switches this condition off and lists every customer; ligaParametros
    // sends 0 when the field is empty.
    MainTable.SQL.Add(QStringLiteral("   AND (C.CODIGO_CLIENTE = :codigo_cliente OR :codigo_cliente = 0)"));
    // DATA holds a time of day as well, so the end moves one day on to take in the requests made
    // during the last day. With a period from the 10th to the 10th, a request of the 10th at 15:30
    // is listed.
    MainTable.SQL.Add(QStringLiteral("   AND L.DATA BETWEEN :DATA_INICIO AND :DATA_FINAL + 1"));
    MainTable.SQL.Add(QStringLiteral("/* Clausula WHERE */"));
    MainTable.SQL.Add(QStringLiteral("/* Clausula ORDER BY */"));
    MainTable.SQL.Add(QStringLiteral(" ORDER BY L.DATA"));
    // The insert leaves out the approval columns and the decoded texts: a new request is stored
    // with its own data and its initial situation.
    UPD_MainTable.InsertSQL.Add(QStringLiteral("INSERT INTO ZELVA_FIN.LIMITE_SOLICITACAO (ID_LIMITE_SOLICITACAO, CODIGO_CLIENTE, DATA,"));
    UPD_MainTable.InsertSQL.Add(QStringLiteral("       USUARIO, MOTIVO, VALOR_SOLICITADO, SITUACAO, ORIGEM)"));
    UPD_MainTable.InsertSQL.Add(QStringLiteral("VALUES (:ID_LIMITE_SOLICITACAO, :CODIGO_CLIENTE, :DATA, :USUARIO, :MOTIVO, :VALOR_SOLICITADO,"));
    UPD_MainTable.InsertSQL.Add(QStringLiteral("        :SITUACAO, :ORIGEM)"));
    // An update writes the reason and the requested amount and nothing else. Edits to any other
    // field of the row, its situation included, don't reach the table through this statement.
    UPD_MainTable.ModifySQL.Add(QStringLiteral("UPDATE ZELVA_FIN.LIMITE_SOLICITACAO SET MOTIVO = :MOTIVO, VALOR_SOLICITADO = :VALOR_SOLICITADO"));
    // The OLD_ parameter carries the key as it was read, so the statement finds the row whatever
    // the current field value is.
    UPD_MainTable.ModifySQL.Add(QStringLiteral(" WHERE ID_LIMITE_SOLICITACAO = :OLD_ID_LIMITE_SOLICITACAO"));
    UPD_MainTable.DeleteSQL.Add(
        QStringLiteral("DELETE FROM ZELVA_FIN.LIMITE_SOLICITACAO WHERE ID_LIMITE_SOLICITACAO = :OLD_ID_LIMITE_SOLICITACAO"));
    for (const char* campo : {"VALOR_SOLICITADO", "VALOR_APROVADO"})
        MainTable.SetDisplayFormat(QString::fromLatin1(campo), kFormatoValor);
    // Connected before anything in this constructor could open the table, so the first opening
    // already updates the buttons.
    MainTable.AfterOpen = [this](TQuery&) { MainTableAfterOpen(); };
    MainTable.AfterInsert = [this](TQuery&) { MainTableAfterInsert(); };

    Q_ValidaUsuario.Owner = this;
    // NVL makes an unset flag count as 0, that is, as not granted. The join needs a row in both
    // tables: without parameters for the company or a permission row for the user the result is
    // empty.
    Q_ValidaUsuario.SQL.Add(QStringLiteral("SELECT /*PRG# 9086*/ NVL(P.ATIVAR_CONTROLE_ANALI_CREDITO, 0) ATIVAR_CONTROLE_ANALI_CREDITO,"));
    Q_ValidaUsuario.SQL.Add(QStringLiteral("       NVL(A.SOLICITAR_CREDITO, 0) SOLICITAR_CREDITO"));
    Q_ValidaUsuario.SQL.Add(QStringLiteral("  FROM ZELVA_VEN.PARAMETROS P, ZELVA_VEN.PERMISSAO_ANALISE_CREDITO A"));
    Q_ValidaUsuario.SQL.Add(QStringLiteral(" WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    Q_ValidaUsuario.SQL.Add(QStringLiteral("   AND A.CODIGO_EMPRESA = P.CODIGO_EMPRESA"));
    Q_ValidaUsuario.SQL.Add(QStringLiteral("   AND A.USUARIO = :USUARIO"));

    Localiza1 = criaItemMenu(PopupMenu1, this, "Localiza1", QStringLiteral("&Localiza"), QKeySequence(Qt::Key_F9));
    // Places the item right before the filter's entry in the menu.
    PopupMenu1->insertAction(Filtro1, Localiza1);

    edtCliente->setObjectName(QStringLiteral("edtCliente"));
    edtCliente->setMaximumWidth(90);
    lblCliente->setObjectName(QStringLiteral("lblCliente"));
    lblCliente->setMinimumWidth(260);
    auto* filtros = new QHBoxLayout;
    filtros->setContentsMargins(8, 6, 8, 6);
    for (QWidget* w : std::initializer_list<QWidget*>{new QLabel(QStringLiteral("Período"), this), edtDataInicio,
                                                      new QLabel(QStringLiteral("a"), this), edtDataFinal,
                                                      new QLabel(QStringLiteral("Cliente"), this), edtCliente,
                                                      B_ClienteSolicitaLimite, lblCliente})
        filtros->addWidget(w);
    filtros->addStretch(1);

    TcxGridDBBandedTableView* g = cxGrid1DBBandedTableView1;
    g->setObjectName(QStringLiteral("cxGrid1DBBandedTableView1"));
    g->SetDataSource(&DS_MainTable);
    g->SetReadOnly(true);
    // Bands are numbered in the order they are added: 0 for the request, 1 for the approval. The
    // last number of each column below refers to them, so they come first.
    g->AddBand(QStringLiteral("Solicitação"));
    g->AddBand(QStringLiteral("Aprovação"));
    // Amount, date and user appear in both bands under the same titles, and the band is what tells
    // them apart. The titles have accents and are read as UTF-8, while plain ASCII is enough for
    // the field names.
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
        int banda;
    } colunas[] = {{"ID_LIMITE_SOLICITACAO", "ID", 50, 0},    {"ORIGEM_SOLICITACAO", "Origem", 130, 0},
                   {"CODIGO_CLIENTE", "Código Cliente", 90, 0}, {"RAZAO_SOCIAL", "Razão Social", 230, 0},
                   {"DATA", "Data", 120, 0},                   {"USUARIO", "Usuário", 80, 0},
                   {"MOTIVO", "Motivo", 200, 0},               {"VALOR_SOLICITADO", "Valor", 100, 0},
                   {"VALOR_APROVADO", "Valor", 100, 1},        {"DATA_APROVACAO", "Data", 120, 1},
                   {"USUARIO_APROVACAO", "Usuário", 80, 1},    {"INFO_SITUACAO", "Situação", 100, 1}};
    for (const auto& c : colunas)
        g->AddColumn(QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo), c.largura, c.banda);
    // Looks the columns up by field name, so it has to follow the loop that adds them.
    for (const char* campo : {"VALOR_SOLICITADO", "VALOR_APROVADO"})
        g->GetColumnByFieldName(QString::fromLatin1(campo))->DisplayFormat = kFormatoValor;
    g->setItemDelegate(new CoresSolicitacao(*this, g));
    g->OnDblClick = [this] { cxGrid1DBBandedTableView1CellDblClick(); };
    g->OnColumnHeaderClick = [this](TcxGridDBBandedColumn& coluna) { CliqueTitulo(coluna); };
    cxGridBandTV = g;

    auto* principal = static_cast<QVBoxLayout*>(layout());
    principal->addLayout(filtros);
    // The stretch factor gives the grid all the height the filter row doesn't need.
    principal->addWidget(g, 1);
    setDesignSize(QSize(1180, 460));

    AtalhoPesquisa(edtCliente, B_ClienteSolicitaLimite);
    ConnectHandler(B_ClienteSolicitaLimite, &QToolButton::clicked, this, [this] { B_ClienteSolicitaLimiteClick(); });
    ConnectHandler(edtCliente, &QLineEdit::editingFinished, this, [this] { edtClienteExit(); });
    ConnectHandler(Localiza1, &QAction::triggered, this, [this] { Localiza1Click(); });
    // Comes last because it relies on the date fields, the customer label and the query text
    // prepared above.
    FormCreate();
}

// Defined here, where the header of the detail form is included, because destroying m_detalhe
// needs that class to be complete.
TF_Solicita_Alteracao_Limite_Credito::~TF_Solicita_Alteracao_Limite_Credito() = default;

void TF_Solicita_Alteracao_Limite_Credito::FormCreate()
{
    // The list owns the detail form, which holds on to this form and must not be used once the
    // list is gone.
    m_detalhe = std::make_unique<TF_Solicita_Alteracao_Limite_Credito_Detalhe>(*this);
    // Both dates are filled before ligaParametros reads them, so the initial period is today
    // alone.
    edtDataInicio->SetValue(Date());
    edtDataFinal->SetValue(Date());
    lblCliente->setText(QStringLiteral("< Todos >"));
    // Opened unshown (the customer form's request), it lists today's.
    ligaParametros();
}

void TF_Solicita_Alteracao_Limite_Credito::ligaParametros()
{
    const QString cliente = edtCliente->text().trimmed();
    // Text that is no number also converts to 0, which matches edtClienteExit: there too a code of
    // 0 stands for all customers.
    MainTable.ParamByName(QStringLiteral("codigo_cliente")).SetAsInteger(cliente.isEmpty() ? 0 : cliente.toLongLong());
    MainTable.ParamByName(QStringLiteral("DATA_INICIO"))
        .SetAsDateTime(DiaInformado(*edtDataInicio, edtDataInicio->accessibleName()));
    MainTable.ParamByName(QStringLiteral("DATA_FINAL"))
        .SetAsDateTime(DiaInformado(*edtDataFinal, edtDataFinal->accessibleName()));
}

// The period is read before the list closes: one refused leaves the list
// as it was.
void TF_Solicita_Alteracao_Limite_Credito::reabre()
{
    ligaParametros();
    // Closing first makes Open run the query again with the parameters just bound, instead of
    // keeping the rows already read.
    MainTable.Close();
    MainTable.Open();
}

// The base show opens the list on the customer and period shown.
void TF_Solicita_Alteracao_Limite_Credito::FormShow()
{
    ligaParametros();
    // The base show has to find the table closed, so that it runs the query with the parameters
    // bound above.
    MainTable.Close();
    TF_EntryGrid5::FormShow();
    // Closed as the system closes a window, once its message is read.
    if (!VerificaPermissaoSolicitacao())
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

// Tells two refusals apart: controle false means that the credit analysis control isn't active,
// and controle true with solicita false means that this user may not request credit. With flags 1
// and 0 the first message appears; with 0 and 1 the second, since the user's own flag doesn't
// count while the control is off. The message is shown here, and FormShow does the closing.
bool TF_Solicita_Alteracao_Limite_Credito::VerificaPermissaoSolicitacao()
{
    ReabreQuery(Q_ValidaUsuario,
                {{QStringLiteral("CODIGO_EMPRESA"), PegaEmpresa()}, {QStringLiteral("USUARIO"), PegaUsuario()}});
    // The check for an empty result comes first, so no field is read without a row; solicita is
    // covered the same way, because it requires controle.
    const bool controle = !Q_ValidaUsuario.IsEmpty()
                          && Q_ValidaUsuario.FieldByName(QStringLiteral("ATIVAR_CONTROLE_ANALI_CREDITO")).AsInteger() != 0;
    const bool solicita = controle && Q_ValidaUsuario.FieldByName(QStringLiteral("SOLICITAR_CREDITO")).AsInteger() != 0;
    // Both flags are copied to variables before the query closes.
    Q_ValidaUsuario.Close();
    if (solicita)
        return true;
    MessageDlg(controle ? QStringLiteral("Atenção! Usuário concectado não possui permissão para Solicitar Crédito! Por favor, "
                                         "verifique em Parâmetros de Vendas, abas Crédito e Cobrança, Análise de Crédito.")
                        : QStringLiteral("Atenção! Só é permitido utilizar esse programa se o Parâmetro de Vendas "
                                         "\"Ativar Controle de Análise de Crédito\" estiver marcado. Por favor, verifique!"),
               mtError, {mbOK});
    return false;
}

// Runs the list again with the current filters and then refreshes the customer's name. The menu
// item with F9 and the end of B_NovoClick come through here as well.
void TF_Solicita_Alteracao_Limite_Credito::B_LocalizaClick()
{
    TF_EntryGrid5::B_LocalizaClick();
    reabre();
    edtClienteExit();
}

void TF_Solicita_Alteracao_Limite_Credito::Localiza1Click() { B_LocalizaClick(); }

void TF_Solicita_Alteracao_Limite_Credito::edtClienteExit()
{
    const QString codigo = edtCliente->text().trimmed();
    // Affects the label alone; the list changes when it is next reopened. Typing "0" has the same
    // meaning as leaving the field empty.
    if (codigo.isEmpty() || codigo.toLongLong() == 0) {
        lblCliente->setText(QStringLiteral("< Todos >"));
        return;
    }
    const QVariant nome = PegaValorCampo(QStringLiteral("ZELVA_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"),
                                         QStringLiteral("CODIGO_CLIENTE"), QString(), codigo);
    if (nome.isNull()) {
        MessageDlg(QStringLiteral("Cliente não Cadastrado no Sistema!"), mtWarning, {mbOK});
        // An unknown code isn't kept: the field goes back to empty, which stands for all
        // customers, and the label is set to agree with it.
        edtCliente->clear();
        edtCliente->setFocus();
        lblCliente->setText(QStringLiteral("< Todos >"));
        return;
    }
    lblCliente->setText(nome.toString());
}

void TF_Solicita_Alteracao_Limite_Credito::B_ClienteSolicitaLimiteClick()
{
    edtCliente->setFocus();
    const QVariant codigo = PesquisaClienteSolicitacao();
    if (codigo.isNull())
        return;
    edtCliente->setText(codigo.toString());
    // Setting the text from code emits no editingFinished, so the name is looked up by an explicit
    // call.
    edtClienteExit();
}

// Gives each new row the values the user doesn't type: its key from the sequence, the server's
// date, the user, the pending situation and the manual origin. The customer, the reason and the
// amount are not set here.
void TF_Solicita_Alteracao_Limite_Credito::MainTableAfterInsert()
{
    MainTable.FieldByName(QStringLiteral("ID_LIMITE_SOLICITACAO"))
        .SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_FIN.SQ_LIMITE_SOLICITACAO")));
    MainTable.FieldByName(QStringLiteral("DATA")).SetAsDateTime(PegaDataServidor());
    MainTable.FieldByName(QStringLiteral("USUARIO")).SetAsString(PegaUsuario());
    MainTable.FieldByName(QStringLiteral("SITUACAO")).SetAsString(QStringLiteral("P"));
    // A decoded column that the INSERT doesn't store. It is filled by hand so that the new row
    // shows its situation, and counts as pending for the drawing rule, before the query is run
    // again.
    MainTable.FieldByName(QStringLiteral("INFO_SITUACAO")).SetAsString(QStringLiteral("Pendente"));
    MainTable.FieldByName(QStringLiteral("ORIGEM")).SetAsString(QStringLiteral("MA"));
}

void TF_Solicita_Alteracao_Limite_Credito::MainTableAfterOpen()
{
    Ativa_Desativa_Botoes();
}

void TF_Solicita_Alteracao_Limite_Credito::B_NovoClick()
{
    m_detalhe->NovoRegistro(MainTable);
    // Reads the list again whatever the outcome in the detail form. The filters still apply, so a
    // new request for a customer other than the one filtered doesn't appear.
    B_LocalizaClick();
}

void TF_Solicita_Alteracao_Limite_Credito::B_AlteraClick()
{
    TF_EntryGrid5::B_AlteraClick();
    // The detail form needs a current row to work on, so a closed or empty table stops here.
    if (MainTable.Active() && !MainTable.IsEmpty())
        m_detalhe->AlteraRegistro(MainTable);
}

void TF_Solicita_Alteracao_Limite_Credito::B_ExcluiClick()
{
    TF_EntryGrid5::B_ExcluiClick();
    // The same condition as for a change. The result is discarded on purpose, as nothing here
    // depends on whether the row was deleted.
    if (MainTable.Active() && !MainTable.IsEmpty())
        (void)m_detalhe->ExcluiRegistro(MainTable, true, mrYes);
}

// Selection goes before situation: a selected pending row is white on the selection colour, and an
// unselected one is red on white. Other rows are black on white.
void TF_Solicita_Alteracao_Limite_Credito::cxGrid1DBBandedTableView1CustomDrawCell(int row, bool selected, QColor& font,
                                                                                 QColor& brush) const
{
    if (selected) {
        font = Qt::white;
        brush = kSelecao;
        return;
    }
    font = Qt::black;
    brush = Qt::white;
    // The form is const here but the query's reading methods are called on a non-const object; the
    // cast serves for reading and nothing is modified.
    auto& q = const_cast<TQuery&>(MainTable);
    const int situacao = q.Active() ? fieldIndexOf(q, QStringLiteral("INFO_SITUACAO")) : -1;
    // A closed query leaves situacao at -1, and a row outside those fetched so far is not asked
    // for its text. In both cases the cell keeps the default black on white.
    if (situacao >= 0 && row >= 0 && row < q.FetchedRowCount() && q.RowText(row, situacao) == QLatin1String("Pendente"))
        font = Qt::red;
}

void TF_Solicita_Alteracao_Limite_Credito::cxGrid1DBBandedTableView1CellDblClick()
{
    // The double click follows the state of the button, so it opens no change while the button is
    // disabled.
    if (B_Altera->isEnabled())
        B_AlteraClick();
}

namespace {

// The customer form's request: the list, unshown, lives for the request's
// detail alone.
class SolicitacaoCredito final : public PortaSolicitacaoCredito {
public:
    void SolicitaCredito(const QString& origem, double codigoCliente) const override
    {
        // Constructing the list creates the detail form used on the next line, so this object is
        // needed although it is never shown. Both are destroyed on return, and DadosCliente must
        // therefore be done with them by then.
        TF_Solicita_Alteracao_Limite_Credito lista;
        F_Solicita_Alteracao_Limite_Credito_Detalhe->DadosCliente(origem, codigoCliente);
    }
};

const SolicitacaoCredito porta;

}  // namespace
}  // namespace zelva

// The demo's requests of 2025 and 2026, of every customer.
ZELVA_SCREEN(TF_Solicita_Alteracao_Limite_Credito,
             {.caption = "Solicitação de Limite de Crédito", .openedBy = "o menu do programa anfitrião",
              .menu = {"Financeiro/Contas a Receber", "&Solicitações de limite de crédito...", 30}},
             [] {
                 auto lista = std::make_unique<zelva::TF_Solicita_Alteracao_Limite_Credito>();
                 // Replaces today's date, set by FormCreate; the new period reaches the query when
                 // FormShow binds the parameters again.
                 lista->edtDataInicio->SetValue(zelva::EncodeDate(2025, 1, 1));
                 lista->edtDataFinal->SetValue(zelva::EncodeDate(2026, 12, 31));
                 return lista;
             })
