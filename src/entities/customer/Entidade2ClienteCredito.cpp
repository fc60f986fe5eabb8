// The customer's credit: the limit requests and the documents of the
// "Crédito" tab, the request opened on the receivables' screen, the
// initial request written at save, the form of credit analysis and the
// CND certificates. Requests are written here pending; their evaluation
// happens in credit analysis.
#include <cmath>

#include <QGroupBox>
#include <QPushButton>
#include <QToolButton>

#include "entities/customer/AbasCliente.h"
#include "entities/customer/PortasCredito.h"
#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/customer/U_Entidade2_Cliente_CND.h"
#include "entities/customer/U_Entidade2_Cliente_Documento_Credito.h"
#include "entities/customer/U_Entidade2_Cliente_Solicitacao_Credito.h"
#include "entities/registry/ListasEntidade.h"
#include "frame/Recusa.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/forms/DetailGridRules.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/core/Errors.h"
#include "platform/forms/FormBuilder.h"
#include "platform/ui/Application.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Dialogs.h"

namespace zelva {

using namespace abas;

namespace {

// A closed query counts as having no lines, and Active() is tested first so that IsEmpty() is
// asked only of an open one. The click handlers use this as their guard before reading fields of
// the current record.
bool temLinhas(const TQuery& q) { return q.Active() && !q.IsEmpty(); }

// The setting is read again on each call, so a change takes effect at the next click. toInt()
// gives 0 for a missing or non-numeric setting, which leaves the approval mode off; only the value
// 1 turns it on.
bool aprovacaoLimiteCredito() { return PegaConfiguracao(QStringLiteral("APROVACAO_LIMITE_CREDITO")).toInt() == 1; }

}  // namespace

void TF_Entidade2_Cliente::defineConsultasCredito()
{
    // The descending order matters beyond display: aplicaCredito takes the first row as the newest
    // request. The outer join keeps requests that name no situation, with CODIGO_SITUACAO and
    // DESCRICAO empty. DECODE has no default, so a SITUACAO other than P, E, A or C shows an empty
    // description.
    defineLista(Q_Limite, this,
                {"SELECT /*PRG#4358*/ L.ID_LIMITE_SOLICITACAO, L.CODIGO_CLIENTE, L.DATA, L.USUARIO, L.VALOR_SOLICITADO,",
                 "       L.VALOR_APROVADO, L.VALOR_ANTERIOR, L.SITUACAO,",
                 "       DECODE(L.SITUACAO, 'P', 'Pendente', 'E', 'Em avaliação', 'A', 'Aprovada', 'C', 'Recusada')"
                 " DESCRICAO_SITUACAO_LIMITE,",
                 "       L.DATA_SITUACAO, L.MOTIVO, L.OBSERVACAO, L.SEQUENCIAL_SITUACAO_CLIENTE, S.CODIGO_SITUACAO, S.DESCRICAO",
                 "  FROM ZELVA_FIN.LIMITE_SOLICITACAO L, ZELVA_FIN.SITUACAO_CLIENTE S",
                 " WHERE S.SEQUENCIAL_SITUACAO_CLIENTE (+) = L.SEQUENCIAL_SITUACAO_CLIENTE",
                 "   AND L.CODIGO_CLIENTE = :CODIGO_CLIENTE",
                 " ORDER BY L.ID_LIMITE_SOLICITACAO DESC"});
    // The UPDATE writes just the amount asked for, the observation and the situation key, so a
    // modification never moves a request out of its SITUACAO and never touches VALOR_APROVADO.
    // CODIGO_SITUACAO and DESCRICAO belong to the joined table and appear in none of the
    // statements; what is stored is the key that Q_LimiteBeforePost finds. The :OLD_ parameter
    // finds the row by the key it was read with.
    gravaListaPorLinha(Q_Limite, UPD_Limite,
                       "INSERT /*PRG#4358*/ INTO ZELVA_FIN.LIMITE_SOLICITACAO (ID_LIMITE_SOLICITACAO, CODIGO_CLIENTE, DATA, USUARIO,"
                       " VALOR_SOLICITADO, VALOR_ANTERIOR, SITUACAO, DATA_SITUACAO, MOTIVO, OBSERVACAO, SEQUENCIAL_SITUACAO_CLIENTE)"
                       " VALUES (:ID_LIMITE_SOLICITACAO, :CODIGO_CLIENTE, :DATA, :USUARIO, :VALOR_SOLICITADO, :VALOR_ANTERIOR,"
                       " :SITUACAO, :DATA_SITUACAO, :MOTIVO, :OBSERVACAO, :SEQUENCIAL_SITUACAO_CLIENTE)",
                       "UPDATE /*PRG#4358*/ ZELVA_FIN.LIMITE_SOLICITACAO SET VALOR_SOLICITADO = :VALOR_SOLICITADO,"
                       " OBSERVACAO = :OBSERVACAO, SEQUENCIAL_SITUACAO_CLIENTE = :SEQUENCIAL_SITUACAO_CLIENTE"
                       " WHERE ID_LIMITE_SOLICITACAO = :OLD_ID_LIMITE_SOLICITACAO",
                       "DELETE /*PRG#4358*/ FROM ZELVA_FIN.LIMITE_SOLICITACAO WHERE ID_LIMITE_SOLICITACAO = :OLD_ID_LIMITE_SOLICITACAO");
    for (const char* valor : {"VALOR_SOLICITADO", "VALOR_APROVADO"})
        Q_Limite.SetDisplayFormat(QString::fromLatin1(valor), QStringLiteral("###,###,##0.00"));
    // On a new request the two handlers work in sequence: the first fills key, customer, dates,
    // user and the pending state as soon as the row exists, the second turns the typed situation
    // code into its key just before the row is posted. A modification goes through the second one
    // only.
    Q_Limite.AfterInsert = [this](TQuery& q) { Q_LimiteAfterInsert(q); };
    Q_Limite.BeforePost = [this](TQuery& q) { Q_LimiteBeforePost(q); };

    // The DESCRICAO listed is the current name in the type table, not the copy that the INSERT
    // below stores with the document, so renaming a type changes how old documents are listed. The
    // outer join keeps a document whose type is not found, with an empty name.
    defineLista(Q_Documentacao, this,
                {"SELECT /*PRG#4358*/ D.ID_CLIENTE_DOCUMENTO, D.CODIGO_CLIENTE, D.ID_TIPO_CADASTRO_DOCUMENTO, T.DESCRICAO,",
                 "       D.DATA_VENCIMENTO, D.DATA_ENTREGA, D.USUARIO",
                 "  FROM ZELVA_FIN.CLIENTE_DOCUMENTOS D, ZELVA_FIN.TIPO_CADASTRO_DOCUMENTO T",
                 " WHERE T.ID_TIPO_CADASTRO_DOCUMENTO (+) = D.ID_TIPO_CADASTRO_DOCUMENTO",
                 "   AND D.CODIGO_CLIENTE = :CODIGO_CLIENTE",
                 " ORDER BY D.ID_CLIENTE_DOCUMENTO"});
    // The UPDATE leaves out the document type and the customer: to change the type, a document has
    // to be deleted and added again. On this tab, which has no button to modify documents, it is
    // b_RegistrarClick that edits an existing row.
    gravaListaPorLinha(Q_Documentacao, UPD_Documentacao,
                       "INSERT /*PRG#4358*/ INTO ZELVA_FIN.CLIENTE_DOCUMENTOS (ID_CLIENTE_DOCUMENTO, CODIGO_CLIENTE,"
                       " ID_TIPO_CADASTRO_DOCUMENTO, DESCRICAO, DATA_VENCIMENTO, DATA_ENTREGA, USUARIO)"
                       " VALUES (:ID_CLIENTE_DOCUMENTO, :CODIGO_CLIENTE, :ID_TIPO_CADASTRO_DOCUMENTO, :DESCRICAO, :DATA_VENCIMENTO,"
                       " :DATA_ENTREGA, :USUARIO)",
                       "UPDATE /*PRG#4358*/ ZELVA_FIN.CLIENTE_DOCUMENTOS SET DATA_VENCIMENTO = :DATA_VENCIMENTO,"
                       " DATA_ENTREGA = :DATA_ENTREGA, USUARIO = :USUARIO WHERE ID_CLIENTE_DOCUMENTO = :OLD_ID_CLIENTE_DOCUMENTO",
                       "DELETE /*PRG#4358*/ FROM ZELVA_FIN.CLIENTE_DOCUMENTOS WHERE ID_CLIENTE_DOCUMENTO = :OLD_ID_CLIENTE_DOCUMENTO");
    Q_Documentacao.AfterInsert = [this](TQuery& q) { Q_DocumentacaoAfterInsert(q); };
    // Whether a document can be registered or deleted depends on the row under the cursor, so the
    // two buttons are recomputed whenever the cursor moves.
    Q_Documentacao.AfterScroll = [this](TQuery& q) { Q_DocumentacaoAfterScroll(q); };

    // A certificate is found by everything it holds, as it was read.
    defineLista(qryCND, this,
                {"SELECT /*PRG#4358*/ ID_CLIENTE_CND, CODIGO_CLIENTE, NUMERO, PROTOCOLO, DATA_VALIDADE",
                 "  FROM ZELVA_FIN.CLIENTE_CND WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE ORDER BY DATA_VALIDADE DESC"});
    // A row changed by someone else since it was read no longer matches the WHERE and is not
    // overwritten or deleted. The comparisons use =, which in SQL is never true for NULL, so
    // number, protocol and validity must be filled for a certificate to be found again;
    // qryCNDBeforePost refuses to post without them. A new column in the list would have to be
    // added to both WHERE clauses to keep this rule.
    gravaListaPorLinha(qryCND, updCND,
                       "INSERT /*PRG#4358*/ INTO ZELVA_FIN.CLIENTE_CND (ID_CLIENTE_CND, CODIGO_CLIENTE, NUMERO, PROTOCOLO, DATA_VALIDADE)"
                       " VALUES (:ID_CLIENTE_CND, :CODIGO_CLIENTE, :NUMERO, :PROTOCOLO, :DATA_VALIDADE)",
                       "UPDATE /*PRG#4358*/ ZELVA_FIN.CLIENTE_CND SET NUMERO = :NUMERO, PROTOCOLO = :PROTOCOLO,"
                       " DATA_VALIDADE = :DATA_VALIDADE"
                       " WHERE ID_CLIENTE_CND = :OLD_ID_CLIENTE_CND AND CODIGO_CLIENTE = :OLD_CODIGO_CLIENTE"
                       "   AND NUMERO = :OLD_NUMERO AND PROTOCOLO = :OLD_PROTOCOLO AND DATA_VALIDADE = :OLD_DATA_VALIDADE",
                       "DELETE /*PRG#4358*/ FROM ZELVA_FIN.CLIENTE_CND"
                       " WHERE ID_CLIENTE_CND = :OLD_ID_CLIENTE_CND AND CODIGO_CLIENTE = :OLD_CODIGO_CLIENTE"
                       "   AND NUMERO = :OLD_NUMERO AND PROTOCOLO = :OLD_PROTOCOLO AND DATA_VALIDADE = :OLD_DATA_VALIDADE");
    qryCND.AfterInsert = [this](TQuery& q) { qryCNDAfterInsert(q); };
    qryCND.BeforePost = [this](TQuery& q) { qryCNDBeforePost(q); };
}

namespace {

using namespace forms;

// The limit in force, the requests and the documents the credit asks for.
// clang-format off
const FormDeclaration kCredito{
    .controls = {{.name = "TbSCredito", .kind = Kind::Page, .parent = "PageControl1", .caption = "Crédito"},
                 {.name = "dbtLimiteVigencia", .kind = Kind::Text, .parent = "TbSCredito", .row = 0, .column = 0,
                  .dataSource = "dsCliente", .field = "LIMITE_CREDITO", .caption = "Limite Crédito", .width = 120,
                  .flat = true},
                 {.kind = Kind::Label, .parent = "TbSCredito", .row = 0, .column = 1, .caption = "(Em vigência)"},
                 {.name = "dbgLimite", .kind = Kind::Grid, .parent = "TbSCredito", .row = 1, .column = 0,
                  .dataSource = "DS_Limite", .readOnly = ReadOnlyRule::Always},
                 {.name = "b_adiciona_solicitacao", .kind = Kind::ToolButton, .parent = "TbSCredito", .row = 1,
                  .column = 1, .caption = "Adiciona", .width = 80, .stacked = true},
                 {.name = "b_modifica_solicitacao", .kind = Kind::ToolButton, .parent = "TbSCredito", .row = 1,
                  .column = 2, .caption = "Modifica", .width = 80, .stacked = true},
                 {.name = "b_exclui_solicitacao", .kind = Kind::ToolButton, .parent = "TbSCredito", .row = 1,
                  .column = 3, .caption = "Exclui", .width = 80, .stacked = true},
                 {.name = "gbDocumentacao", .kind = Kind::GroupBox, .parent = "TbSCredito", .row = 2,
                  .caption = "Documentação"},
                 {.name = "dbgDocumentacao", .kind = Kind::Grid, .parent = "gbDocumentacao", .column = 0,
                  .dataSource = "DS_Documentacao", .readOnly = ReadOnlyRule::Always},
                 {.name = "b_Adiciona_Documento", .kind = Kind::ToolButton, .parent = "gbDocumentacao", .column = 1,
                  .caption = "Adiciona", .width = 80, .stacked = true},
                 {.name = "b_Exclui_Documento", .kind = Kind::ToolButton, .parent = "gbDocumentacao", .column = 2,
                  .caption = "Exclui", .width = 80, .stacked = true},
                 {.name = "b_Registrar", .kind = Kind::ToolButton, .parent = "gbDocumentacao", .column = 3,
                  .caption = "Registrar", .width = 80, .stacked = true}},
    .columns = {{.grid = "dbgLimite", .field = "DATA", .caption = "Data Solicitação", .width = 140},
                {.grid = "dbgLimite", .field = "USUARIO", .caption = "Usuário", .width = 80},
                {.grid = "dbgLimite", .field = "DESCRICAO", .caption = "St Solicitada", .width = 120},
                {.grid = "dbgLimite", .field = "VALOR_SOLICITADO", .caption = "Vlr Solicitado", .width = 100},
                {.grid = "dbgLimite", .field = "VALOR_APROVADO", .caption = "Vlr Aprovado", .width = 100},
                {.grid = "dbgLimite", .field = "DATA_SITUACAO", .caption = "Data Situação", .width = 140},
                {.grid = "dbgLimite", .field = "DESCRICAO_SITUACAO_LIMITE", .caption = "Situação", .width = 90},
                {.grid = "dbgLimite", .field = "MOTIVO", .caption = "Motivo", .width = 180},
                {.grid = "dbgLimite", .field = "OBSERVACAO", .caption = "Observação", .width = 200},
                {.grid = "dbgDocumentacao", .field = "ID_TIPO_CADASTRO_DOCUMENTO", .caption = "Código", .width = 60},
                {.grid = "dbgDocumentacao", .field = "DESCRICAO", .caption = "Documento", .width = 260},
                {.grid = "dbgDocumentacao", .field = "DATA_VENCIMENTO", .caption = "Vencimento", .width = 140},
                {.grid = "dbgDocumentacao", .field = "DATA_ENTREGA", .caption = "Data Entrega", .width = 140},
                {.grid = "dbgDocumentacao", .field = "USUARIO", .caption = "Usuário", .width = 90}},
};
// clang-format on

// clang-format off
const FormDeclaration kCND{
    .controls = {{.name = "tabCND", .kind = Kind::Page, .parent = "PageControl1", .caption = "CND"},
                 {.name = "dbgCND", .kind = Kind::Grid, .parent = "tabCND", .column = 0, .dataSource = "dsCND",
                  .readOnly = ReadOnlyRule::Always},
                 {.name = "btnIncluirCND", .kind = Kind::ToolButton, .parent = "tabCND", .column = 1,
                  .caption = "Inclui", .width = 80, .stacked = true, .hint = "Inclui CND"},
                 {.name = "btnAlterarCND", .kind = Kind::ToolButton, .parent = "tabCND", .column = 2,
                  .caption = "Altera", .width = 80, .stacked = true, .hint = "Altera CND"},
                 {.name = "btnExcluiCND", .kind = Kind::ToolButton, .parent = "tabCND", .column = 3,
                  .caption = "Exclui", .width = 80, .stacked = true, .hint = "Exclui CND"}},
    .columns = {{.grid = "dbgCND", .field = "NUMERO", .caption = "Número", .width = 180},
                {.grid = "dbgCND", .field = "PROTOCOLO", .caption = "Protocolo", .width = 180},
                {.grid = "dbgCND", .field = "DATA_VALIDADE", .caption = "Validade", .width = 100}},
};
// clang-format on

}  // namespace

// PageControl1 must exist by now, since the new page is placed into it. The names given to Outside
// have to be the ones used as dataSource in kCredito, and each named control is bound to the
// form's member of the same name; a control added to the declaration needs its ZELVA_MEMBER here
// too. The "(Em vigência)" label has no name and so no member.
void TF_Entidade2_Cliente::montaCredito()
{
    FormBuilder(kCredito)
        .Into("PageControl1", *PageControl1)
        .Outside("dsCliente", dsCliente)
        .Outside("DS_Limite", DS_Limite)
        .Outside("DS_Documentacao", DS_Documentacao)
        .Build(*this,
               {ZELVA_MEMBER(TbSCredito), ZELVA_MEMBER(dbtLimiteVigencia), ZELVA_MEMBER(dbgLimite),
                ZELVA_MEMBER(b_adiciona_solicitacao), ZELVA_MEMBER(b_modifica_solicitacao),
                ZELVA_MEMBER(b_exclui_solicitacao), ZELVA_MEMBER(gbDocumentacao), ZELVA_MEMBER(dbgDocumentacao),
                ZELVA_MEMBER(b_Adiciona_Documento), ZELVA_MEMBER(b_Exclui_Documento), ZELVA_MEMBER(b_Registrar)});
    dbtLimiteVigencia->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// Built in the same way as the credit page, from its own declaration. It has to run before
// ligaCredito, which connects the certificate buttons together with those of the credit page.
void TF_Entidade2_Cliente::montaCND()
{
    FormBuilder(kCND)
        .Into("PageControl1", *PageControl1)
        .Outside("dsCND", dsCND)
        .Build(*this, {ZELVA_MEMBER(tabCND), ZELVA_MEMBER(dbgCND), ZELVA_MEMBER(btnIncluirCND),
                       ZELVA_MEMBER(btnAlterarCND), ZELVA_MEMBER(btnExcluiCND)});
}

// Expects the pages of montaCredito and montaCND to be in place. B_SolicitarCredito,
// DBEditFormaAnaliseCredito and b_formaAnaliseCredito are in neither declaration above, so they
// must have been created elsewhere on the form before this runs. The lambdas capture the form
// itself and are tied to it as the receiver.
void TF_Entidade2_Cliente::ligaCredito()
{
    ligaLista(dbgLimite, b_adiciona_solicitacao, b_modifica_solicitacao, b_exclui_solicitacao);
    ConnectHandler(b_adiciona_solicitacao, &QToolButton::clicked, this, [this] { b_adiciona_solicitacaoClick(); });
    ConnectHandler(b_modifica_solicitacao, &QToolButton::clicked, this, [this] { b_modifica_solicitacaoClick(); });
    ConnectHandler(b_exclui_solicitacao, &QToolButton::clicked, this, [this] { b_exclui_solicitacaoClick(); });
    // The null pointer stands for the modify button, which the documents do not have.
    ligaLista(dbgDocumentacao, b_Adiciona_Documento, nullptr, b_Exclui_Documento);
    ConnectHandler(b_Adiciona_Documento, &QToolButton::clicked, this, [this] { b_Adiciona_DocumentoClick(); });
    ConnectHandler(b_Exclui_Documento, &QToolButton::clicked, this, [this] { b_Exclui_DocumentoClick(); });
    ConnectHandler(b_Registrar, &QToolButton::clicked, this, [this] { b_RegistrarClick(); });
    ConnectHandler(B_SolicitarCredito, &QPushButton::clicked, this, [this] { B_SolicitarCreditoClick(); });
    B_SolicitarCredito->setToolTip(QStringLiteral("Criar Solicitação de Crédito"));
    // Leaving the field looks the description up again, so that it follows a code typed by hand as
    // well as one picked in the search.
    DBEditFormaAnaliseCredito->OnExit = [this](QObject*) { DBEditFormaAnaliseCreditoExit(); };
    AtalhoPesquisa(DBEditFormaAnaliseCredito, b_formaAnaliseCredito);
    ConnectHandler(b_formaAnaliseCredito, &QToolButton::clicked, this, [this] { b_formaAnaliseCreditoClick(); });
    ligaLista(dbgCND, btnIncluirCND, btnAlterarCND, btnExcluiCND);
    ConnectHandler(btnIncluirCND, &QToolButton::clicked, this, [this] { btnIncluirCNDClick(); });
    ConnectHandler(btnAlterarCND, &QToolButton::clicked, this, [this] { btnAlterarCNDClick(); });
    ConnectHandler(btnExcluiCND, &QToolButton::clicked, this, [this] { btnExcluiCNDClick(); });
}

// The request and document dialogs belong to the application, the
// certificate's to this form; all three live as long as it does.
void TF_Entidade2_Cliente::criaDialogosCredito()
{
    // The click handlers use these three pointers without testing them, so the dialogs must exist
    // before a button of the tabs can be clicked. The before-post handlers do test theirs, and
    // simply leave out the focus when there is no dialog.
    m_solicitacaoCredito = std::make_unique<TF_Entidade2_Cliente_Solicitacao_Credito>(*this);
    m_documentoCredito = std::make_unique<TF_Entidade2_Cliente_Documento_Credito>(*this);
    F_Entidade2_Cliente_CND = std::make_unique<TF_Entidade2_Cliente_CND>(*this);
}

// At most one pending request through this tab: while the newest one is
// pending, another cannot be added, and only it can be deleted.
void TF_Entidade2_Cliente::aplicaCredito()
{
    // The comma expression first moves the cursor to the top row, the newest by the query's order,
    // and then reads its state; the user's selection in the grid is therefore lost on each call.
    // With requests 12 (P) and 11 (A), row 12 gives pendente = true: adding is off, deleting is
    // on. Once 12 is approved, or when the list is empty or closed, it is the other way round.
    const bool pendente = temLinhas(Q_Limite)
                          && (Q_Limite.First(), Q_Limite.FieldByName(QStringLiteral("SITUACAO")).AsString() == u"P");
    b_adiciona_solicitacao->setEnabled(!pendente);
    b_exclui_solicitacao->setEnabled(pendente);
    // Called directly so that the document buttons are right even when the cursor of that list has
    // not moved.
    Q_DocumentacaoAfterScroll(Q_Documentacao);
}

// requests

void TF_Entidade2_Cliente::Q_LimiteAfterInsert(TQuery& q)
{
    // The clock is read once and used for both dates, so a new request starts with DATA and
    // DATA_SITUACAO exactly equal.
    const TDateTime agora = PegaDataServidor();
    // The key is taken when the row is inserted, not when it is written, so an insert given up in
    // the dialog leaves a gap in the numbering. Nothing may rely on the keys being consecutive,
    // only on their growing.
    q.FieldByName(QStringLiteral("ID_LIMITE_SOLICITACAO")).SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_FIN.SQ_LIMITE_SOLICITACAO")));
    // The customer's code comes from the record open on the main form, so that record must already
    // have its code when a request is added.
    q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(qryCliente.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
    q.FieldByName(QStringLiteral("DATA")).SetAsDateTime(agora);
    q.FieldByName(QStringLiteral("DATA_SITUACAO")).SetAsDateTime(agora);
    q.FieldByName(QStringLiteral("USUARIO")).SetAsString(PegaUsuario());
    // The letter is the one aplicaCredito and b_exclui_solicitacaoClick compare with; all three
    // have to change together.
    q.FieldByName(QStringLiteral("SITUACAO")).SetAsString(QStringLiteral("P"));
}

// The situation asked for is kept by its key; a code that names none is
// refused here rather than left to fail as a number.
void TF_Entidade2_Cliente::Q_LimiteBeforePost(TQuery& q)
{
    const QString codigo = q.FieldByName(QStringLiteral("CODIGO_SITUACAO")).AsString().trimmed();
    // Naming a situation is optional: without a code the request is posted with no lookup.
    if (codigo.isEmpty())
        return;
    // The user types CODIGO_SITUACAO but the table keeps SEQUENCIAL_SITUACAO_CLIENTE, so the one
    // is exchanged for the other here. The code is trimmed first, so " 05 " and "05" find the same
    // situation.
    const QVariant sequencial = PegaValorCampo(QStringLiteral("ZELVA_FIN.SITUACAO_CLIENTE"), QStringLiteral("SEQUENCIAL_SITUACAO_CLIENTE"),
                                               QStringLiteral("CODIGO_SITUACAO"), QString(), codigo);
    if (sequencial.isNull() || !sequencial.isValid()) {
        MessageDlg(QStringLiteral("Atenção! A situação ") + codigo + QStringLiteral(" não está cadastrada, por favor verifique."),
                   mtWarning, {mbOK});
        // The focus goes back to the code only while the dialog is on screen with the field
        // enabled, since a post can also reach this handler with the dialog closed.
        if (m_solicitacaoCredito && m_solicitacaoCredito->edtSituacao->isEnabled() && m_solicitacaoCredito->isVisible())
            m_solicitacaoCredito->edtSituacao->setFocus();
        Abort();
    }
    q.FieldByName(QStringLiteral("SEQUENCIAL_SITUACAO_CLIENTE")).SetAsFloat(sequencial.toDouble());
}

// The customer's own record comes first: when gravaAntes answers false, no request is started.
// voltaEdicao runs before the dialog opens, and the list is read again after it closes, because
// DESCRICAO and the text of the state are worked out by the SELECT and not by the dialog.
void TF_Entidade2_Cliente::b_adiciona_solicitacaoClick()
{
    if (!b_adiciona_solicitacao->isEnabled())
        return;
    if (!gravaAntes())
        return;
    voltaEdicao();
    m_solicitacaoCredito->NovoRegistro(Q_Limite);
    abreDoCliente(Q_Limite);
    // Only with the approval setting at 1 does this handler recompute the buttons, which turns
    // adding off once the new request is pending. With another value it leaves them as they were.
    if (aprovacaoLimiteCredito())
        aplicaCredito();
}

// Works on the request under the cursor. The closing aplicaCredito puts the cursor back on the
// newest request, whichever one was modified.
void TF_Entidade2_Cliente::b_modifica_solicitacaoClick()
{
    if (!b_modifica_solicitacao->isEnabled() || !temLinhas(Q_Limite))
        return;
    m_solicitacaoCredito->AlteraRegistro(Q_Limite);
    abreDoCliente(Q_Limite);
    aplicaCredito();
}

void TF_Entidade2_Cliente::b_exclui_solicitacaoClick()
{
    if (!b_exclui_solicitacao->isEnabled() || !temLinhas(Q_Limite))
        return;
    // The button only tells that the newest request is pending, while the cursor may be on another
    // one. With request 12 (P) on top and the cursor on 11 (A), the button is enabled but 11 is
    // refused here.
    if (Q_Limite.FieldByName(QStringLiteral("SITUACAO")).AsString() != u"P") {
        MessageDlg(QStringLiteral("Solicitação não está pendente, não pode ser excluída!"), mtWarning, {mbOK});
        return;
    }
    m_solicitacaoCredito->ExcluiRegistro(Q_Limite);
    abreDoCliente(Q_Limite);
    aplicaCredito();
}

// documents

void TF_Entidade2_Cliente::Q_DocumentacaoAfterInsert(TQuery& q)
{
    // As with the requests, the key is drawn at insert and the customer is the one open on the
    // main form. The type, the dates and the user are not set here; DATA_ENTREGA left empty is
    // what marks the document as still to be handed in.
    q.FieldByName(QStringLiteral("ID_CLIENTE_DOCUMENTO")).SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_FIN.SQ_CLIENTE_DOCUMENTOS")));
    q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(qryCliente.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
}

// A document handed in is neither registered again nor deleted.
void TF_Entidade2_Cliente::Q_DocumentacaoAfterScroll(TQuery& q)
{
    // An empty list counts as not handed in, so both buttons stay enabled on it; the click
    // handlers are what stop there, through temLinhas.
    const bool entregue = temLinhas(q) && !q.FieldByName(QStringLiteral("DATA_ENTREGA")).IsNull();
    b_Registrar->setEnabled(!entregue);
    b_Exclui_Documento->setEnabled(!entregue);
}

// Adding a document does not touch the requests, so the list is read again, to bring the type's
// name from the join, without a call to aplicaCredito.
void TF_Entidade2_Cliente::b_Adiciona_DocumentoClick()
{
    if (!b_Adiciona_Documento->isEnabled())
        return;
    m_documentoCredito->NovoRegistro(Q_Documentacao);
    abreDoCliente(Q_Documentacao);
}

void TF_Entidade2_Cliente::b_Exclui_DocumentoClick()
{
    if (!b_Exclui_Documento->isEnabled() || !temLinhas(Q_Documentacao))
        return;
    // The date is checked again on the row itself, so the rule does not rest on the state of the
    // button alone.
    if (!Q_Documentacao.FieldByName(QStringLiteral("DATA_ENTREGA")).IsNull()) {
        MessageDlg(QStringLiteral("Documentação já foi entregue, não pode ser excluída!"), mtWarning, {mbOK});
        return;
    }
    m_documentoCredito->ExcluiRegistro(Q_Documentacao);
    abreDoCliente(Q_Documentacao);
}

// The delivery is stamped with the server's clock and the database user.
void TF_Entidade2_Cliente::b_RegistrarClick()
{
    if (!b_Registrar->isEnabled() || !temLinhas(Q_Documentacao))
        return;
    // The row has to be in edit state before its fields are set. Filling DATA_ENTREGA is what
    // makes the delivery final on this tab: from then on Q_DocumentacaoAfterScroll disables both
    // registering and deleting for this row.
    Q_Documentacao.Edit();
    Q_Documentacao.FieldByName(QStringLiteral("DATA_ENTREGA")).SetAsDateTime(PegaDataServidor());
    Q_Documentacao.FieldByName(QStringLiteral("USUARIO")).SetAsString(PegaUsuario());
    gravaRegistro(Q_Documentacao, {}, [this] { Q_Documentacao.Edit(); });
    b_Registrar->setEnabled(false);
    abreDoCliente(Q_Documentacao);
}

// the request on the receivables' screen and the initial one

void TF_Entidade2_Cliente::B_SolicitarCreditoClick()
{
    // The screen that takes the request is reached through a port, which is null when no such
    // screen has been made available; the user is then told so and nothing else happens.
    const PortaSolicitacaoCredito* solicitacao = PortaSolicitacaoCredito::current();
    if (!solicitacao) {
        AvisaTelaNaoDisponivel(QStringLiteral("A solicitação de limite de crédito (TF_Solicita_Alteracao_Limite_Credito)"));
        return;
    }
    solicitacao->SolicitaCredito(QStringLiteral("ES"), qryCliente.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat());
    // A list not yet opened has nothing to refresh and is left closed. An open one is read again,
    // since the other screen may have added a request, and the buttons then follow its newest row.
    if (Q_Limite.Active()) {
        abreDoCliente(Q_Limite);
        aplicaCredito();
    }
}

// Writes straight to the table, past Q_Limite, so neither Q_LimiteAfterInsert nor
// Q_LimiteBeforePost runs: key, date and user are supplied by the statement through NEXTVAL,
// SYSDATE and USER. AQuery must stand on a row with CODIGO_CLIENTE and LIMITE_CREDITO_AJUSTADO.
// The method issues no commit and does not refresh the list on the tab.
void TF_Entidade2_Cliente::InsereLimiteCredito(TQuery& AQuery)
{
    TQuery insere(QStringLiteral("Data_Base"));
    insere.SQL.Add(QStringLiteral("INSERT /*PRG#4358*/ INTO ZELVA_FIN.LIMITE_SOLICITACAO (ID_LIMITE_SOLICITACAO, CODIGO_CLIENTE,"));
    insere.SQL.Add(QStringLiteral("       VALOR_SOLICITADO, DATA, USUARIO, SITUACAO, MOTIVO, ORIGEM)"));
    insere.SQL.Add(QStringLiteral("VALUES (ZELVA_FIN.SQ_LIMITE_SOLICITACAO.NEXTVAL, :CODIGO_CLIENTE, :VALOR_SOLICITADO, SYSDATE, USER,"));
    insere.SQL.Add(QStringLiteral("        :SITUACAO, :MOTIVO, :ORIGEM)"));
    insere.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(AQuery.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
    insere.ParamByName(QStringLiteral("VALOR_SOLICITADO"))
        .SetAsCurrency(AQuery.FieldByName(QStringLiteral("LIMITE_CREDITO_AJUSTADO")).AsCurrency());
    // Pending like the requests made on the tab, so an initial request that is still the newest
    // also turns adding off there.
    insere.ParamByName(QStringLiteral("SITUACAO")).SetAsString(QStringLiteral("P"));
    insere.ParamByName(QStringLiteral("MOTIVO")).SetAsString(QStringLiteral("LIMITE DE CRÉDITO INICIAL"));
    insere.ParamByName(QStringLiteral("ORIGEM")).SetAsString(QStringLiteral("EN"));
    insere.ExecSQL();
}

// the form of credit analysis

void TF_Entidade2_Cliente::b_formaAnaliseCreditoClick()
{
    if (!b_formaAnaliseCredito->isEnabled())
        return;
    const QVariant codigo = PesquisaGlobal5Aberta().Open(
        QStringLiteral("SELECT /*PRG#4358*/ ID_TIPO_ANALISE_CREDITO \"Código\", DESCRICAO \"Descrição\""
                       "  FROM ZELVA_FIN.TIPO_ANALISE_CREDITO ORDER BY ID_TIPO_ANALISE_CREDITO"),
        1, 1, 2, pgWordSearch);
    // A search closed without a choice gives no value, and the field keeps the code it had.
    if (codigo.isValid() && !codigo.isNull())
        poeCodigo("FORMA_ANALISE_CREDITO", codigo, DBEditFormaAnaliseCredito);
}

void TF_Entidade2_Cliente::DBEditFormaAnaliseCreditoExit()
{
    // Leaving the field happens in browse mode too, when the customer's record must not be
    // written; nothing is looked up then.
    if (!EmEdicao())
        return;
    TField& descricao = qryCliente.FieldByName(QStringLiteral("DESC_FORMA_ANALISE_CREDITO"));
    const QString forma = DBEditFormaAnaliseCredito->text().trimmed();
    // Without a code the old description must go as well, or the form would show the name of a
    // form of analysis no longer chosen.
    if (forma.isEmpty()) {
        descricao.Clear();
        return;
    }
    // Only the description is written here. A code that is not in the table is not refused at this
    // point.
    defineCampo(qryCliente, "DESC_FORMA_ANALISE_CREDITO",
                PegaValorCampo(QStringLiteral("ZELVA_FIN.TIPO_ANALISE_CREDITO"), QStringLiteral("DESCRICAO"),
                               QStringLiteral("ID_TIPO_ANALISE_CREDITO"), QString(), forma));
}

// CND certificates

void TF_Entidade2_Cliente::qryCNDAfterInsert(TQuery& q)
{
    q.FieldByName(QStringLiteral("ID_CLIENTE_CND")).SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_FIN.SQ_CLIENTE_CND")));
    q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(qryCliente.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
    // floor drops the time of day, so the suggested validity falls at midnight, 30 days from the
    // server's date: 45000.75 (18:00 of day 45000) becomes 45030.0. It is only a starting value
    // that the user can change in the dialog.
    q.FieldByName(QStringLiteral("DATA_VALIDADE")).SetAsDateTime(std::floor(PegaDataServidor()) + 30);
}

// The checks run in the order number, protocol, validity, and the first one that fails is the one
// reported. Nothing returns after a Recusa, so each relies on it leaving the handler by exception;
// otherwise the later checks and the post would go on. The last argument is the control concerned,
// or null when the dialog does not exist.
void TF_Entidade2_Cliente::qryCNDBeforePost(TQuery& q)
{
    TF_Entidade2_Cliente_CND* d = F_Entidade2_Cliente_CND.get();
    if (q.FieldByName(QStringLiteral("NUMERO")).AsString().trimmed().isEmpty())
        Recusa(QStringLiteral("ATENÇÃO! É necessário informar o Número da CND, por favor verifique."), mtWarning,
               d ? d->edtNome : nullptr);
    if (q.FieldByName(QStringLiteral("PROTOCOLO")).AsString().trimmed().isEmpty())
        Recusa(QStringLiteral("ATENÇÃO! É necessário informar o Número da Protocolo, por favor verifique."), mtWarning,
               d ? d->edtProtocolo : nullptr);
    const TField& validade = q.FieldByName(QStringLiteral("DATA_VALIDADE"));
    // A date of 0 is the zero of TDateTime, 30/12/1899, and counts as not filled in, like an empty
    // field.
    if (validade.IsNull() || validade.AsDateTime() <= 0)
        Recusa(QStringLiteral("ATENÇÃO! É necessário informar a Data de Validade, por favor verifique."), mtWarning,
               d ? static_cast<QWidget*>(d->edtDataValidade) : nullptr);
}

void TF_Entidade2_Cliente::btnIncluirCNDClick()
{
    // gravaAntes stands last in the condition because it acts on the customer's record; a click
    // with the button disabled must not set that off.
    if (!btnIncluirCND->isEnabled() || !gravaAntes())
        return;
    voltaEdicao();
    F_Entidade2_Cliente_CND->NovoRegistro(qryCND);
}

void TF_Entidade2_Cliente::btnAlterarCNDClick()
{
    // The empty list is ruled out before gravaAntes, so a click with nothing to alter has no
    // effect on the customer's record.
    if (!btnAlterarCND->isEnabled() || !temLinhas(qryCND) || !gravaAntes())
        return;
    voltaEdicao();
    F_Entidade2_Cliente_CND->AlteraRegistro(qryCND);
}

void TF_Entidade2_Cliente::btnExcluiCNDClick()
{
    // Same order of tests as for altering. None of the certificate handlers reads the list again
    // after the dialog: its columns all belong to CLIENTE_CND itself, with no joined text to bring
    // up to date.
    if (!btnExcluiCND->isEnabled() || !temLinhas(qryCND) || !gravaAntes())
        return;
    voltaEdicao();
    F_Entidade2_Cliente_CND->ExcluiRegistro(qryCND, true, mrNone);
}

}  // namespace zelva
