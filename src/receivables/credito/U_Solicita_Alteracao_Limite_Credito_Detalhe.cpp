/*
 * Builds and drives the form that edits one credit-limit request, beside a read-only view of the
 * customer's present credit. The request's fields are bound to the list's dataset, so what is
 * typed here goes straight into the list's current record; the customer's figures come from a
 * query of the form's own. FormShow and DadosCliente disable controls to suit the record's state,
 * and liberaControles enables them again, because one form serves many openings. A change of
 * customer passes through DBE_CodigoExit, which refills the copied customer fields and reopens the
 * credit query. At the end, a demonstration subclass registers the form as a screen.
 */
#include "receivables/credito/U_Solicita_Alteracao_Limite_Credito_Detalhe.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "platform/core/Errors.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScreenRegistry.h"
#include "receivables/credito/U_Solicita_Alteracao_Limite_Credito.h"

namespace zelva {

// Points to the form constructed last; the constructor sets it and the destructor clears it.
TF_Solicita_Alteracao_Limite_Credito_Detalhe* F_Solicita_Alteracao_Limite_Credito_Detalhe = nullptr;

namespace {

// The zeros are obligatory digits, so an amount of nothing shows as 0.00 rather than as a blank.
const QString kFormatoSituacao = QStringLiteral("#,###,###,##0.00");
// The documents' patterns as the edit takes them (digits required).
const QString kMascaraCpf = QStringLiteral("999.999.999-99;_");
const QString kMascaraCnpj = QStringLiteral("99.999.999/9999-99;_");

// Makes a data-aware control bound to one field of a source. The parent owns the control, so
// nobody deletes it by hand. Names and fields are read as Latin-1, which suits the plain ASCII
// passed here.
template <class Controle>
Controle* ligado(QWidget* parent, const char* nome, TDataSource* fonte, const char* campo)
{
    auto* c = new Controle(parent);
    c->setObjectName(QString::fromLatin1(nome));
    c->SetDataSource(fonte);
    c->SetDataField(QString::fromLatin1(campo));
    return c;
}

// An amount of the credit panel: right-aligned with a common minimum width, so that the figures of
// a column line up.
TDBText* valor(QWidget* parent, const char* nome, TDataSource* fonte, const char* campo)
{
    TDBText* t = ligado<TDBText>(parent, nome, fonte, campo);
    t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    t->setMinimumWidth(120);
    t->setFrameShape(QFrame::StyledPanel);
    return t;
}

// Makes an edit display-only: no typing, no stop for Tab or the mouse, and the button-face colour
// to show it. It returns its argument so that calls can be chained.
TDBEdit* somenteLeitura(TDBEdit* e)
{
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    setBackground(e, btnFaceColour());
    return e;
}

}  // namespace

// The form keeps a reference to the list and binds its controls to the list's data source, so the
// list must outlive it.
TF_Solicita_Alteracao_Limite_Credito_Detalhe::TF_Solicita_Alteracao_Limite_Credito_Detalhe(
    TF_Solicita_Alteracao_Limite_Credito& lista, QWidget* parent)
    : TF_DetailGrid5(parent), Lista(lista), Q_Situacao_Cliente(QStringLiteral("Data_Base")),
      DS_Situacao_Cliente(&Q_Situacao_Cliente)
{
    setObjectName(QStringLiteral("F_Solicita_Alteracao_Limite_Credito_Detalhe"));
    setWindowTitle(QStringLiteral("Detalhes Solicitação de Limite de Crédito"));
    F_Solicita_Alteracao_Limite_Credito_Detalhe = this;
    // Two sources feed the form: s is the request being edited, in the list's dataset, and c is
    // the customer's credit situation, from this form's own query.
    TDataSource* s = &lista.DS_MainTable;
    TDataSource* c = &DS_Situacao_Cliente;

    grpSolicitacao = new QGroupBox(QStringLiteral("Solicitação"), this);
    grpSolicitacao->setObjectName(QStringLiteral("grpSolicitacao"));
    DBE_Codigo = ligado<TDBEdit>(grpSolicitacao, "DBE_Codigo", s, "CODIGO_CLIENTE");
    DBE_Codigo->setMaximumWidth(90);
    B_ProcuraCliente = new LookupButton(grpSolicitacao, "B_ProcuraCliente");
    lblDocumento = new QLabel(QStringLiteral("CNPJ "), grpSolicitacao);
    lblDocumento->setObjectName(QStringLiteral("lblDocumento"));
    // DBE_CGC is assigned before somenteLeitura is applied, because that function returns a plain
    // TDBEdit pointer and AplicaMascaraDocumento needs the mask edit's own type to change the
    // mask.
    DBE_CGC = ligado<TDBMaskEdit>(grpSolicitacao, "DBE_CGC", s, "CGC");
    somenteLeitura(DBE_CGC)->setMinimumWidth(170);
    lblNome = new QLabel(QStringLiteral("Razão Social "), grpSolicitacao);
    lblNome->setObjectName(QStringLiteral("lblNome"));
    DBE_RazaoSocial = somenteLeitura(ligado<TDBEdit>(grpSolicitacao, "DBE_RazaoSocial", s, "RAZAO_SOCIAL"));
    DBE_NomeFantazia = somenteLeitura(ligado<TDBEdit>(grpSolicitacao, "DBE_NomeFantazia", s, "NOME_FANTAZIA"));
    DBE_ValorSolicitado = ligado<TDBEdit>(grpSolicitacao, "DBE_ValorSolicitado", s, "VALOR_SOLICITADO");
    DBE_ValorSolicitado->setAlignment(Qt::AlignRight);
    DBE_ValorSolicitado->setMaximumWidth(140);
    DBM_Motivo = ligado<TDBMemo>(grpSolicitacao, "DBM_Motivo", s, "MOTIVO");
    DBM_Motivo->setMaximumHeight(60);
    DBT_Situacao = ligado<TDBText>(grpSolicitacao, "DBT_Situacao", s, "INFO_SITUACAO");
    DBT_DataSituacao = ligado<TDBText>(grpSolicitacao, "DBT_DataSituacao", s, "DATA_SITUACAO");
    DBT_Usuario = ligado<TDBText>(grpSolicitacao, "DBT_Usuario", s, "USUARIO");
    DBT_UsuarioAprovacao = ligado<TDBText>(grpSolicitacao, "DBT_UsuarioAprovacao", s, "USUARIO_APROVACAO");
    DBT_Origem = ligado<TDBText>(grpSolicitacao, "DBT_Origem", s, "ORIGEM_SOLICITACAO");

    auto* solicitacao = new QFormLayout(grpSolicitacao);
    auto* cliente = new QHBoxLayout;
    cliente->addWidget(DBE_Codigo);
    cliente->addWidget(B_ProcuraCliente);
    cliente->addWidget(lblDocumento);
    cliente->addWidget(DBE_CGC);
    cliente->addStretch(1);
    solicitacao->addRow(QStringLiteral("Cliente"), cliente);
    solicitacao->addRow(lblNome, DBE_RazaoSocial);
    solicitacao->addRow(QStringLiteral("Nome Fantasia"), DBE_NomeFantazia);
    solicitacao->addRow(QStringLiteral("Valor Solicitado"), DBE_ValorSolicitado);
    solicitacao->addRow(QStringLiteral("Motivo"), DBM_Motivo);
    auto* situacao = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{DBT_Situacao, new QLabel(QStringLiteral("em"), grpSolicitacao),
                                                      DBT_DataSituacao})
        situacao->addWidget(w);
    situacao->addStretch(1);
    solicitacao->addRow(QStringLiteral("Situação"), situacao);
    solicitacao->addRow(QStringLiteral("Solicitante"), DBT_Usuario);
    solicitacao->addRow(QStringLiteral("Aprovador"), DBT_UsuarioAprovacao);
    solicitacao->addRow(QStringLiteral("Origem"), DBT_Origem);

    grpSituacaoCliente = new QGroupBox(QStringLiteral("Situação do Cliente"), this);
    grpSituacaoCliente->setObjectName(QStringLiteral("grpSituacaoCliente"));
    // A group box that is not checkable takes no focus by default; FormShow needs this one to
    // accept it when it opens an existing request.
    grpSituacaoCliente->setFocusPolicy(Qt::StrongFocus);
    QWidget* g = grpSituacaoCliente;
    DBT_DescricaoSituacao = ligado<TDBText>(g, "DBT_DescricaoSituacao", c, "DESCRICAO_SITUACAO");
    lblRede = new QLabel(QStringLiteral("Rede"), g);
    lblRede->setObjectName(QStringLiteral("lblRede"));
    DBT_LimitePedido = valor(g, "DBT_LimitePedido", c, "VALOR_LIMITE_PEDIDO");
    DBT_CreditoTotal = valor(g, "DBT_CreditoTotal", c, "VALOR_CREDITO_TOTAL");
    DBT_ToleranciaCtg = valor(g, "DBT_ToleranciaCtg", c, "VALOR_TOLERANCIA_CTG");
    DBT_DebitoFinanceiro = valor(g, "DBT_DebitoFinanceiro", c, "VALOR_DEBITO_FINANCEIRO");
    DBT_DebitoPedidos = valor(g, "DBT_DebitoPedidos", c, "VALOR_DEBITO_PED_EXIBICAO");
    DBT_DebitoTotal = valor(g, "DBT_DebitoTotal", c, "VALOR_DEBITO_TOTAL");
    DBT_Disponivel = valor(g, "DBT_Disponivel", c, "VALOR_DISPONIVEL_EXIBICAO");
    DBT_LimitePedidoRede = valor(g, "DBT_LimitePedidoRede", c, "VALOR_LIMITE_PEDIDO_REDE");
    DBT_CreditoTotalRede = valor(g, "DBT_CreditoTotalRede", c, "VALOR_CREDITO_TOTAL");
    DBT_ToleranciaCtgRede = valor(g, "DBT_ToleranciaCtgRede", c, "VALOR_TOLERANCIA_CTG");
    DBT_DebitoFinanceiroRede = valor(g, "DBT_DebitoFinanceiroRede", c, "VALOR_DEBITO_FINANCEIRO");
    DBT_DebitoPedidosRede = valor(g, "DBT_DebitoPedidosRede", c, "VALOR_DEBITO_PED_EXIBICAO");
    DBT_DisponivelRede = valor(g, "DBT_DisponivelRede", c, "VALOR_DISPONIVEL_EXIBICAO");
    auto* valores = new QGridLayout(g);
    valores->addWidget(new QLabel(QStringLiteral("Situação"), g), 0, 0);
    valores->addWidget(DBT_DescricaoSituacao, 0, 1, 1, 2);
    valores->addWidget(new QLabel(QStringLiteral("Cliente"), g), 1, 1, Qt::AlignRight);
    valores->addWidget(lblRede, 1, 2, Qt::AlignRight);
    // One entry for each row of the panel: its label, the customer's figure and the figure for the
    // \"Rede\" column. A null third entry leaves that column's cell empty, as for \"Débito
    // Total\".
    const struct {
        const char* rotulo;
        TDBText* cliente;
        TDBText* rede;
    } linhas[] = {{"Limite de Pedido", DBT_LimitePedido, DBT_LimitePedidoRede},
                  {"Limite de Crédito", DBT_CreditoTotal, DBT_CreditoTotalRede},
                  {"Tolerância da Categoria", DBT_ToleranciaCtg, DBT_ToleranciaCtgRede},
                  {"Débito Financeiro", DBT_DebitoFinanceiro, DBT_DebitoFinanceiroRede},
                  {"Pedidos Pendentes", DBT_DebitoPedidos, DBT_DebitoPedidosRede},
                  {"Débito Total", DBT_DebitoTotal, nullptr},
                  {"Disponível", DBT_Disponivel, DBT_DisponivelRede}};
    // Rows 0 and 1 hold the situation and the column titles, so the amounts start at row 2.
    int linha = 2;
    for (const auto& l : linhas) {
        // These labels carry accents, as in \"Crédito\", so they are read as UTF-8 and not as
        // Latin-1 like the ASCII names elsewhere.
        valores->addWidget(new QLabel(QString::fromUtf8(l.rotulo), g), linha, 0);
        valores->addWidget(l.cliente, linha, 1);
        if (l.rede)
            valores->addWidget(l.rede, linha, 2);
        ++linha;
    }
    // After seven entries linha is 9, an empty row; giving it all the stretch keeps the rows above
    // packed at the top.
    valores->setRowStretch(linha, 1);

    auto* corpo = new QHBoxLayout;
    corpo->setContentsMargins(8, 8, 8, 8);
    corpo->addWidget(grpSolicitacao, 3);
    corpo->addWidget(grpSituacaoCliente, 2);
    // The cast is unchecked: it relies on the base form having a QVBoxLayout as its top layout.
    static_cast<QVBoxLayout*>(layout())->addLayout(corpo, 1);
    setDesignSize(QSize(900, 380));

    Q_Situacao_Cliente.Owner = this;
    DS_Situacao_Cliente.Owner = this;
    // The inner select fetches the raw figures and the outer one derives the totals from their
    // aliases, which Oracle would not let the same select list use. X.* also brings CGC_MATRIZ,
    // which AjustaValoresRede needs.
    Q_Situacao_Cliente.SQL.Add(QStringLiteral("SELECT /*PRG# 9086*/ X.*,"));
    // NVL counts a missing amount as 0; without it, one null would make the whole sum null. A debt
    // of 300 with pending orders of 200 gives a total of 500.
    Q_Situacao_Cliente.SQL.Add(QStringLiteral("       NVL(X.VALOR_DEBITO_FINANCEIRO, 0) + NVL(X.VALOR_DEBITO_PED_EXIBICAO, 0) VALOR_DEBITO_TOTAL,"));
    // Available is credit plus tolerance, less both debts: 1000 + 0 - 300 - 200 = 500. The result
    // may be negative when the debts exceed the credit.
    Q_Situacao_Cliente.SQL.Add(QStringLiteral("       NVL(X.VALOR_CREDITO_TOTAL, 0) + NVL(X.VALOR_TOLERANCIA_CTG, 0) - NVL(X.VALOR_DEBITO_FINANCEIRO, 0)"));
    Q_Situacao_Cliente.SQL.Add(QStringLiteral("       - NVL(X.VALOR_DEBITO_PED_EXIBICAO, 0) VALOR_DISPONIVEL_EXIBICAO"));
    Q_Situacao_Cliente.SQL.Add(QStringLiteral("  FROM (SELECT S.DESCRICAO DESCRICAO_SITUACAO, C.CGC_MATRIZ,"));
    Q_Situacao_Cliente.SQL.Add(QStringLiteral("               NVL(C.LIMITE_PEDIDO, 0) VALOR_LIMITE_PEDIDO,"));
    // Reads the order limit of the customer whose CGC equals this one's CGC_MATRIZ. MAX guarantees
    // a single row even if several customers share that CGC, and NVL gives 0 when there is no
    // match.
    Q_Situacao_Cliente.SQL.Add(QStringLiteral("               NVL((SELECT MAX(M.LIMITE_PEDIDO) FROM ZELVA_FIN.CLIENTE M WHERE M.CGC = C.CGC_MATRIZ), 0)"));
    Q_Situacao_Cliente.SQL.Add(QStringLiteral("               VALOR_LIMITE_PEDIDO_REDE,"));
    Q_Situacao_Cliente.SQL.Add(QStringLiteral("               ZELVA_FIN.PKG_CLIENTE.LIMITE_CREDITO(C.CODIGO_CLIENTE) VALOR_CREDITO_TOTAL,"));
    // The tolerance is a percentage of the credit limit: 10 on a limit of 1000 gives 100. With a
    // null category the subselect finds no row, and the outer NVL turns that into 0.
    Q_Situacao_Cliente.SQL.Add(QStringLiteral("               NVL((SELECT NVL(ZELVA_FIN.PKG_CLIENTE.LIMITE_CREDITO(C.CODIGO_CLIENTE), 0) * G.TOLERANCIA / 100"));
    Q_Situacao_Cliente.SQL.Add(QStringLiteral("                      FROM ZELVA_VEN.CATEGORIA_PEDIDO G"));
    Q_Situacao_Cliente.SQL.Add(QStringLiteral("                     WHERE G.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO), 0) VALOR_TOLERANCIA_CTG,"));
    Q_Situacao_Cliente.SQL.Add(QStringLiteral("               ZELVA_FIN.PKG_CLIENTE.VALOR_DEBITO(C.CODIGO_CLIENTE) VALOR_DEBITO_FINANCEIRO,"));
    Q_Situacao_Cliente.SQL.Add(QStringLiteral("               ZELVA_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES(C.CODIGO_CLIENTE, 0, 0) VALOR_DEBITO_PED_EXIBICAO"));
    Q_Situacao_Cliente.SQL.Add(QStringLiteral("          FROM ZELVA_FIN.CLIENTE C, ZELVA_FIN.SITUACAO_CLIENTE S"));
    Q_Situacao_Cliente.SQL.Add(QStringLiteral("         WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE"));
    // The outer join keeps a customer that has no matching situation; its description is then
    // null, but its amounts still show.
    Q_Situacao_Cliente.SQL.Add(QStringLiteral("           AND S.SEQUENCIAL_SITUACAO_CLIENTE (+) = C.SEQUENCIAL_SITUACAO_CLIENTE) X"));
    for (const char* campo : {"VALOR_LIMITE_PEDIDO", "VALOR_LIMITE_PEDIDO_REDE", "VALOR_CREDITO_TOTAL", "VALOR_TOLERANCIA_CTG",
                              "VALOR_DEBITO_FINANCEIRO", "VALOR_DEBITO_PED_EXIBICAO", "VALOR_DEBITO_TOTAL",
                              "VALOR_DISPONIVEL_EXIBICAO"})
        Q_Situacao_Cliente.SetDisplayFormat(QString::fromLatin1(campo), kFormatoSituacao);
    // Each opening of the query refreshes the colour and the \"Rede\" column, so whoever changes
    // the customer needs only to reopen it.
    Q_Situacao_Cliente.AfterOpen = [this](TQuery&) { Q_Situacao_ClienteAfterOpen(); };

    FirstTabField = DBE_ValorSolicitado;
    AtalhoPesquisa(DBE_Codigo, B_ProcuraCliente);
    DBE_Codigo->OnExit = [this](QObject*) { DBE_CodigoExit(); };
    ConnectHandler(B_ProcuraCliente, &QToolButton::clicked, this, [this] { B_ProcuraClienteClick(); });
}

// The global is cleared only if it still names this form, since a form built later may have taken
// it over.
TF_Solicita_Alteracao_Limite_Credito_Detalhe::~TF_Solicita_Alteracao_Limite_Credito_Detalhe()
{
    if (F_Solicita_Alteracao_Limite_Credito_Detalhe == this)
        F_Solicita_Alteracao_Limite_Credito_Detalhe = nullptr;
}

// Sets the controls by the dataset's state, so the caller must have set MainTable and put it in
// insert, edit or browse before showing the form.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::FormShow()
{
    TF_DetailGrid5::FormShow();
    if (!MainTable)
        return;
    AjustaMascaraDocumento(MainTable->FieldByName(QStringLiteral("TIPO_PESSOA")).AsString());
    // An existing request keeps its customer, so the code and its search are disabled, as are the
    // commands for a new request. Focus moves to the credit panel first, so that it does not rest
    // on a control about to be disabled.
    if (MainTable->State() != dsInsert) {
        grpSituacaoCliente->setFocus();
        for (QWidget* w : std::initializer_list<QWidget*>{DBE_Codigo, B_ProcuraCliente, B_Novo})
            w->setEnabled(false);
        Novo1->setEnabled(false);
        // With SITUACAO equal to A, the amount, the reason and the save button are disabled too,
        // which leaves the request for reading.
        if (MainTable->FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("A"))
            for (QWidget* w : std::initializer_list<QWidget*>{DBE_ValorSolicitado, DBM_Motivo, B_Grava})
                w->setEnabled(false);
    }
    abreSituacaoCliente();
    // True for a new request opened from the list; DadosCliente has already disabled the code, so
    // focus is then left alone.
    if (DBE_Codigo->isEnabled())
        DBE_Codigo->setFocus();
    // A record in browse has yet to enter edit; DBE_CodigoExit does that, and also copies the
    // customer's present document and names into the request.
    if (MainTable->State() == dsBrowse)
        DBE_CodigoExit();
    ConfiguraMascaraValorSolicitado();
}

// The tolerance of an order category belongs to an order being weighed;
// a request weighs none, so no category is bound and the tolerance is 0.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::abreSituacaoCliente()
{
    Q_Situacao_Cliente.Close();
    // Without a dataset the code is bound as null. In SQL nothing equals null, so the query opens
    // empty and the \"Rede\" column is hidden.
    Q_Situacao_Cliente.ParamByName(QStringLiteral("CODIGO_CLIENTE"))
        .SetValue(MainTable ? MainTable->FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value() : QVariant());
    Q_Situacao_Cliente.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).SetNull();
    Q_Situacao_Cliente.Open();
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::Q_Situacao_ClienteAfterOpen()
{
    // The text comes from the request, although this runs on the opening of the customer's query;
    // a change of INFO_SITUACAO alone therefore does not recolour the label until that query is
    // reopened.
    const bool pendente = MainTable && MainTable->FieldByName(QStringLiteral("INFO_SITUACAO")).AsString() == QLatin1String("Pendente");
    QPalette cores = DBT_Situacao->palette();
    cores.setColor(QPalette::WindowText, pendente ? QColor(Qt::red) : QColor(0, 0, 128));
    DBT_Situacao->setPalette(cores);
    AjustaValoresRede();
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::AjustaValoresRede()
{
    // The order of the tests matters: the field is read only once the query is known to be open
    // with a row. A customer without a CGC_MATRIZ shows its own column alone.
    const bool rede = Q_Situacao_Cliente.Active() && !Q_Situacao_Cliente.IsEmpty()
                      && !Q_Situacao_Cliente.FieldByName(QStringLiteral("CGC_MATRIZ")).IsNull();
    for (QWidget* w : std::initializer_list<QWidget*>{lblRede, DBT_LimitePedidoRede, DBT_CreditoTotalRede, DBT_ToleranciaCtgRede,
                                                      DBT_DebitoFinanceiroRede, DBT_DebitoPedidosRede, DBT_DisponivelRede})
        w->setVisible(rede);
}

// Brings the request into line with the customer code now in it. It runs when the user leaves the
// code edit and is also called directly wherever code sets the customer or opens a record in
// browse.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::DBE_CodigoExit()
{
    if (!MainTable)
        return;
    TQuery& q = *MainTable;
    const std::vector<QVariant> cliente = PegaLinhaConsulta(
        QStringLiteral("SELECT /*PRG# 9086*/ CODIGO_CLIENTE, CGC, RAZAO_SOCIAL, NOME_FANTAZIA, TIPO_PESSOA"
                       "  FROM ZELVA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE"),
        {{QStringLiteral("CODIGO_CLIENTE"), q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value()}});
    // The fields below can be written only in insert or edit; a dataset already in one of those
    // states is left in it.
    if (q.State() == dsBrowse)
        q.Edit();
    const char* campos[] = {"CGC", "RAZAO_SOCIAL", "NOME_FANTAZIA"};
    // Column 0 of the row is the code itself, hence the + 1: CGC is at 1, RAZAO_SOCIAL at 2,
    // NOME_FANTAZIA at 3. When no customer is found all three become null, so nothing of the
    // previous customer stays beside the new code.
    for (int i = 0; i < 3; ++i)
        q.FieldByName(QString::fromLatin1(campos[i])).SetValue(cliente.empty() ? QVariant() : cliente.at(std::size_t(i) + 1));
    AjustaMascaraDocumento(cliente.empty() ? QString() : cliente.at(4).toString());
    // The situation beside the request is the customer's now in it.
    abreSituacaoCliente();
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::AplicaMascaraDocumento(const QString& documento, const QString& nome,
                                                                         const QString& mascara)
{
    lblDocumento->setText(documento);
    lblNome->setText(nome);
    DBE_CGC->SetEditMask(mascara);
}

// F is a person, with a CPF, and J a company, with a CNPJ. Any other value, such as the blank for
// an unknown code, changes nothing: after a person, the CPF label and mask stay.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::AjustaMascaraDocumento(const QString& tipo)
{
    if (tipo == QLatin1String("F"))
        AplicaMascaraDocumento(QStringLiteral("CPF "), QStringLiteral("Nome "), kMascaraCpf);
    else if (tipo == QLatin1String("J"))
        AplicaMascaraDocumento(QStringLiteral("CNPJ "), QStringLiteral("Razão Social "), kMascaraCnpj);
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::ConfiguraMascaraValorSolicitado()
{
    if (MainTable)
        MainTable->FieldByName(QStringLiteral("VALOR_SOLICITADO")).SetDisplayFormat(QStringLiteral("###,###,##0.00"));
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::B_ProcuraClienteClick()
{
    if (DBE_Codigo->isEnabled())
        DBE_Codigo->setFocus();
    // A null answer means that nobody was chosen, and the request stays untouched.
    const QVariant codigo = PesquisaClienteSolicitacao();
    if (codigo.isNull() || !MainTable)
        return;
    MainTable->FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(codigo);
    // Setting the field from code does not make the edit lose focus, so the exit handler is called
    // here to fill in the names and the credit figures.
    DBE_CodigoExit();
}

// A request is of a registered customer and asks for some amount; refused,
// the request stays open as it was typed.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::B_GravaClick()
{
    if (MainTable) {
        ExecutaOnExit();
        const TField& codigo = MainTable->FieldByName(QStringLiteral("CODIGO_CLIENTE"));
        // A null code is refused without a lookup; otherwise the code is looked up in the
        // customers' table, and a null result means that it is not registered.
        if (codigo.IsNull()
            || PegaValorCampo(QStringLiteral("ZELVA_FIN.CLIENTE"), QStringLiteral("CODIGO_CLIENTE"),
                              QStringLiteral("CODIGO_CLIENTE"), QString(), codigo.AsString())
                   .isNull()) {
            MessageDlg(QStringLiteral("Cliente não Cadastrado no Sistema!"), mtWarning, {mbOK});
            // The cast gives both branches of the conditional a common type, since the two
            // controls are of different classes.
            FocaControle(DBE_Codigo->isEnabled() ? static_cast<QWidget*>(DBE_Codigo) : B_ProcuraCliente);
            Abort();
        }
        // Zero and negative amounts are refused; the smallest that passes with two decimals is
        // 0.01.
        if (MainTable->FieldByName(QStringLiteral("VALOR_SOLICITADO")).AsCurrency() <= Currency()) {
            MessageDlg(QStringLiteral("Atenção! Informe o Valor Solicitado."), mtWarning, {mbOK});
            FocaControle(DBE_ValorSolicitado);
            Abort();
        }
    }
    // The base form's save comes last, so a refused request never reaches it: each Abort above
    // leaves the method.
    TF_DetailGrid5::B_GravaClick();
}

// The base decides first whether the form closes. With caNone it stays open on the same record, so
// its controls must stay as they are.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::FormClose(TCloseAction& Action)
{
    TF_DetailGrid5::FormClose(Action);
    if (Action != caNone)
        liberaControles();
}

// Undoes the disabling done by FormShow and DadosCliente, so that an opening for an old request
// does not leave the next new one locked. A control newly disabled in either place must be added
// here as well.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::liberaControles()
{
    for (QWidget* w : std::initializer_list<QWidget*>{DBE_Codigo, B_ProcuraCliente, B_Novo, DBE_ValorSolicitado, DBM_Motivo, B_Grava})
        w->setEnabled(true);
    B_ProcuraCliente->setVisible(true);
    Novo1->setEnabled(true);
}

// Opens a new request for a customer already chosen by the caller, with AOrigem recorded as its
// origin. It returns when the modal form closes, or at once, with the dataset untouched, if the
// user may not ask for credit.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::DadosCliente(const QString& AOrigem, double ACodigoCliente)
{
    if (!Lista.VerificaPermissaoSolicitacao())
        return;
    TQuery& q = Lista.MainTable;
    MainTable = &q;
    q.Close();
    q.Open();
    q.Insert();
    q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(ACodigoCliente);
    q.FieldByName(QStringLiteral("ORIGEM")).SetAsString(AOrigem);
    // The user cannot leave a disabled code edit, so the customer's names, document and credit
    // figures are filled in here.
    DBE_CodigoExit();
    // Runs however the modal form ends, by an exception too. A dataset still in insert or edit
    // holds an unsaved request, which is cancelled; in any other state it is left alone.
    const auto desfaz = qScopeGuard([this] {
        if (MainTable && (MainTable->State() == dsInsert || MainTable->State() == dsEdit))
            MainTable->Cancel();
        liberaControles();
    });
    // FormShow leaves these enabled for an insert, so they are disabled here, before the form is
    // shown: the customer is fixed by the caller.
    for (QWidget* w : std::initializer_list<QWidget*>{B_Novo, DBE_Codigo, B_ProcuraCliente})
        w->setEnabled(false);
    Novo1->setEnabled(false);
    ShowModal(*this);
}

}  // namespace zelva

namespace {

// Holds the list in a base class because bases are constructed in order: the list must exist
// before the form that takes a reference to it, and it is destroyed after that form.
struct ListaDemonstracao {
    std::unique_ptr<zelva::TF_Solicita_Alteracao_Limite_Credito> lista =
        std::make_unique<zelva::TF_Solicita_Alteracao_Limite_Credito>();
};

// A demo request as "Altera" opens it: by default customer 1001's pending
// one, of a customer with a head office.
class DetalheSolicitacaoDemonstracao final : private ListaDemonstracao,
                                             public zelva::TF_Solicita_Alteracao_Limite_Credito_Detalhe {
public:
    explicit DetalheSolicitacaoDemonstracao(const QString& registro)
        : TF_Solicita_Alteracao_Limite_Credito_Detalhe(*lista)
    {
        zelva::TQuery& q = lista->MainTable;
        zelva::ReabreQuery(q, {{QStringLiteral("codigo_cliente"), 0},
                               {QStringLiteral("DATA_INICIO"), 0.0},
                               {QStringLiteral("DATA_FINAL"), 2958465.0}});
        const QString chave = registro.isEmpty() ? QStringLiteral("2") : registro;
        // Text that is not a number converts to 0, so it is searched for as ID 0. An ID that is
        // not found stops the construction with a message.
        if (!q.Locate(QStringLiteral("ID_LIMITE_SOLICITACAO"), {chave.toLongLong()}))
            throw zelva::Exception(QStringLiteral("Solicitação ") + chave
                                   + QStringLiteral(" não existe: dê o ID de uma solicitação de demonstração"));
        MainTable = &q;
        // Already in edit when shown, the record gets the locked customer of an existing request,
        // and FormShow does not copy the customer's data again.
        q.Edit();
    }
};

}  // namespace

// Each call of the factory builds its own list and form, so openings share no dataset.
ZELVA_SCREEN(TF_Solicita_Alteracao_Limite_Credito_Detalhe,
             {.caption = "Detalhes Solicitação de Limite de Crédito",
              .openedBy = "Novo e Altera da lista de solicitações; o botão \"Solicitar Crédito\" do cliente (DadosCliente)",
              .record = "o ID da solicitação; sem ele, 2"},
             [](const QString& registro) { return std::make_unique<DetalheSolicitacaoDemonstracao>(registro); })
