/*
 * Shows and edits the cooperative-member row of the entity open in the detail form: registration
 * data, payment form with its bank details, and accounting account. The constructor builds the
 * controls and opens the query by the entity's id; showing the form names the document field and
 * fits the bank fields to the stored payment form. A change of payment form runs one rule that
 * shows or hides the bank fields and, in edit, empties those that no longer apply. The account is
 * handled in two stages: the screen works with its number, and the record's key for it is worked
 * out just before posting. The header also reads the entity list, when one is open.
 */
#include "entities/roles/U_Entidade2_Cooperado.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "entities/registry/ConsultaCodigo.h"
#include "entities/registry/DemonstracaoEntidade.h"
#include "entities/registry/EntidadeRegras.h"
#include "entities/registry/U_Entidade2.h"
#include "entities/roles/CooperadoRegras.h"
#include "frame/DatabaseRoutines.h"
#include "frame/Recusa.h"
#include "frame/search/C_PesquisaGlobal2.h"
#include "platform/forms/FormBuilder.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

TF_Entidade2_Cooperado* F_Entidade2_Cooperado = nullptr;

namespace {

using namespace forms;

// clang-format off
const FormDeclaration kCooperado{
    .datasets =
        {{.name = "QryCooperado",
          .sql = "SELECT /*PRG # 4369*/ C.*, T.RAZAO_SOCIAL, B.NOME NOME_BANCO, CC.CONTA NUMERO_CONTA,\n"
                 "       CC.DESCRICAO DESCRICAO_CONTA_CONTABIL\n"
                 "  FROM ZELVA_COOP.COOPERADO C, ZELVA_VEN.TRANSPORTADORA T, ZELVA_FIN.BANCO B, ZELVA_FIS.CONTA_CONTABIL CC\n"
                 " WHERE T.SEQUENCIAL_TRANSPORTADORA (+) = C.SEQUENCIAL_TRANSPORTADORA\n"
                 "   AND B.CODIGO_BANCO (+) = C.CODIGO_BANCO\n"
                 "   AND CC.CODIGO_CONTA_CONTABIL (+) = C.CODIGO_CONTA_CONTABIL\n"
                 "   AND C.ID_ENTIDADE = :ID_ENTIDADE",
          .params = "ID_ENTIDADE",
          .update = "UpdQryCooperado",
          .insertSql =
              "INSERT /*PRG # 4369*/ INTO ZELVA_COOP.COOPERADO (ID_COOPERADO, CODIGO_COOPERADO, ID_ENTIDADE, DATA_ADMISSAO,\n"
              "       DATA_DESLIGAMENTO, CODIGO_ANTIGO, FORNECEDOR_NAO_COOPERADO, FORMA_PAGAMENTO, CODIGO_BANCO, AGENCIA,\n"
              "       CODIGO_AGENCIA, CONTA_CORRENTE, CODIGO_CONTA_CONTABIL, FAVORECIDO, NUMERO_MATRICULA, NUMERO_LIVRO,\n"
              "       NUMERO_FOLHA, VALOR_COTA_CAPITAL_SOCIAL, OBSERVACAO, TIPO_PESSOA, SEQUENCIAL_TRANSPORTADORA, TIPO_CARRETO)\n"
              "VALUES (:ID_COOPERADO, :CODIGO_COOPERADO, :ID_ENTIDADE, :DATA_ADMISSAO, :DATA_DESLIGAMENTO, :CODIGO_ANTIGO,\n"
              "       :FORNECEDOR_NAO_COOPERADO, :FORMA_PAGAMENTO, :CODIGO_BANCO, :AGENCIA, :CODIGO_AGENCIA, :CONTA_CORRENTE,\n"
              "       :CODIGO_CONTA_CONTABIL, :FAVORECIDO, :NUMERO_MATRICULA, :NUMERO_LIVRO, :NUMERO_FOLHA,\n"
              "       :VALOR_COTA_CAPITAL_SOCIAL, :OBSERVACAO, :TIPO_PESSOA, :SEQUENCIAL_TRANSPORTADORA, :TIPO_CARRETO)",
          .modifySql =
              "UPDATE /*PRG # 4369*/ ZELVA_COOP.COOPERADO\n"
              "   SET ID_COOPERADO = :ID_COOPERADO, CODIGO_COOPERADO = :CODIGO_COOPERADO, ID_ENTIDADE = :ID_ENTIDADE,\n"
              "       DATA_ADMISSAO = :DATA_ADMISSAO, DATA_DESLIGAMENTO = :DATA_DESLIGAMENTO, CODIGO_ANTIGO = :CODIGO_ANTIGO,\n"
              "       FORNECEDOR_NAO_COOPERADO = :FORNECEDOR_NAO_COOPERADO, FORMA_PAGAMENTO = :FORMA_PAGAMENTO,\n"
              "       CODIGO_BANCO = :CODIGO_BANCO, AGENCIA = :AGENCIA, CODIGO_AGENCIA = :CODIGO_AGENCIA,\n"
              "       CONTA_CORRENTE = :CONTA_CORRENTE, CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL,\n"
              "       FAVORECIDO = :FAVORECIDO, NUMERO_MATRICULA = :NUMERO_MATRICULA, NUMERO_LIVRO = :NUMERO_LIVRO,\n"
              "       NUMERO_FOLHA = :NUMERO_FOLHA, VALOR_COTA_CAPITAL_SOCIAL = :VALOR_COTA_CAPITAL_SOCIAL,\n"
              "       OBSERVACAO = :OBSERVACAO, TIPO_PESSOA = :TIPO_PESSOA,\n"
              "       SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA, TIPO_CARRETO = :TIPO_CARRETO\n"
              " WHERE ID_COOPERADO = :OLD_ID_COOPERADO",
          .deleteSql = "DELETE /*PRG # 4369*/ FROM ZELVA_COOP.COOPERADO WHERE ID_COOPERADO = :OLD_ID_COOPERADO",
          .cachedUpdates = true}},
    .dataSources = {{.name = "DsQryCooperado", .dataset = "QryCooperado"}},
    .controls =
        {{.name = "pnlCabecalho", .kind = Kind::Panel, .row = 0},
         {.kind = Kind::Text, .parent = "pnlCabecalho", .row = 0, .dataSource = "dsEntidade", .field = "NOME", .caption = "Cooperado", .width = 420},
         {.kind = Kind::Label, .parent = "pnlCabecalho", .row = 0, .column = 1, .caption = "Código"},
         {.kind = Kind::Text, .parent = "pnlCabecalho", .row = 0, .column = 2, .dataSource = "dsEntidade", .field = "CODIGO_ENTIDADE", .width = 80},
         {.name = "edtCpf", .parent = "pnlCabecalho", .row = 1, .dataSource = "dsEntidades", .field = "CPF_CNPJ", .caption = "CPF", .width = 160},
         {.kind = Kind::Label, .parent = "pnlCabecalho", .row = 1, .column = 1, .caption = "Insc. Estadual"},
         {.name = "edtInscricaoEstadual", .parent = "pnlCabecalho", .row = 1, .column = 2, .dataSource = "dsEntidades", .field = "RG_INSCRICAO", .width = 160},

         {.name = "PageControl1", .kind = Kind::PageControl, .row = 1},
         {.name = "tsDadosPessoais", .kind = Kind::Page, .parent = "PageControl1", .caption = "Dados Pessoais"},
         {.name = "edtDataAdmissao", .kind = Kind::DateEdit, .parent = "tsDadosPessoais", .row = 0, .dataSource = "DsQryCooperado", .field = "DATA_ADMISSAO", .caption = "Data Admissão", .width = 90},
         {.kind = Kind::Label, .parent = "tsDadosPessoais", .row = 0, .column = 1, .caption = "Data Desligamento"},
         {.name = "edtDataDesligamento", .kind = Kind::DateEdit, .parent = "tsDadosPessoais", .row = 0, .column = 2, .dataSource = "DsQryCooperado", .field = "DATA_DESLIGAMENTO", .width = 90},
         {.name = "edtCodigoAntigo", .parent = "tsDadosPessoais", .row = 1, .dataSource = "DsQryCooperado", .field = "CODIGO_ANTIGO", .caption = "Código Antigo", .width = 120, .charCase = ecUpperCase, .maxLength = 20},
         {.kind = Kind::Label, .parent = "tsDadosPessoais", .row = 1, .column = 1, .caption = "Matrícula"},
         {.name = "edtMatricula", .parent = "tsDadosPessoais", .row = 1, .column = 2, .dataSource = "DsQryCooperado", .field = "NUMERO_MATRICULA", .width = 120, .maxLength = 20},
         {.name = "edtLivro", .parent = "tsDadosPessoais", .row = 2, .dataSource = "DsQryCooperado", .field = "NUMERO_LIVRO", .caption = "Livro", .width = 70, .maxLength = 10},
         {.kind = Kind::Label, .parent = "tsDadosPessoais", .row = 2, .column = 1, .caption = "Número Folha"},
         {.name = "edtFolha", .parent = "tsDadosPessoais", .row = 2, .column = 2, .dataSource = "DsQryCooperado", .field = "NUMERO_FOLHA", .width = 70, .maxLength = 10},
         {.name = "edtCotaCapital", .kind = Kind::AmountEdit, .parent = "tsDadosPessoais", .row = 3, .dataSource = "DsQryCooperado", .field = "VALOR_COTA_CAPITAL_SOCIAL", .caption = "Cota Capital Social", .width = 120},
         {.name = "cbFornecedorNaoCooperado", .kind = Kind::CheckBox, .parent = "tsDadosPessoais", .row = 3, .column = 1, .dataSource = "DsQryCooperado", .field = "FORNECEDOR_NAO_COOPERADO", .caption = "Fornecedor não Cooperado", .values = "1;0"},
         {.name = "rgTipoPessoa", .kind = Kind::RadioGroup, .parent = "tsDadosPessoais", .row = 4, .dataSource = "DsQryCooperado", .field = "TIPO_PESSOA", .caption = "Tipo Pessoa", .items = "Pessoa Jurídica Agropecuária;Pessoa Jurídica Cooperativa;Pessoa Física;Pessoa Jurídica em Geral", .values = "A;C;F;J"},
         {.name = "rgFormaPagamento", .kind = Kind::RadioGroup, .parent = "tsDadosPessoais", .row = 5, .dataSource = "DsQryCooperado", .field = "FORMA_PAGAMENTO", .caption = "Forma Pagamento", .items = "Depósito Bancário;Cheque;Dinheiro;NPR", .values = "B;C;D;N"},
         {.name = "lblBanco", .kind = Kind::Label, .parent = "tsDadosPessoais", .row = 6, .caption = "Banco"},
         {.name = "edtBanco", .parent = "tsDadosPessoais", .row = 6, .column = 1, .dataSource = "DsQryCooperado", .field = "CODIGO_BANCO", .width = 60, .lookup = "sbBanco"},
         {.name = "sbBanco", .kind = Kind::LookupButton, .parent = "tsDadosPessoais", .row = 6, .column = 2},
         {.name = "txtNomeBanco", .kind = Kind::Text, .parent = "tsDadosPessoais", .row = 6, .column = 3, .dataSource = "DsQryCooperado", .field = "NOME_BANCO"},
         {.name = "lblAgencia", .kind = Kind::Label, .parent = "tsDadosPessoais", .row = 7, .caption = "Agência"},
         {.name = "edtAgencia", .parent = "tsDadosPessoais", .row = 7, .column = 1, .dataSource = "DsQryCooperado", .field = "AGENCIA", .width = 70, .maxLength = 10},
         {.name = "lblCodigoAgencia", .kind = Kind::Label, .parent = "tsDadosPessoais", .row = 7, .column = 2, .caption = "Código"},
         {.name = "edtCodigoAgencia", .parent = "tsDadosPessoais", .row = 7, .column = 3, .dataSource = "DsQryCooperado", .field = "CODIGO_AGENCIA", .width = 40, .maxLength = 5},
         {.name = "lblContaCorrente", .kind = Kind::Label, .parent = "tsDadosPessoais", .row = 7, .column = 4, .caption = "Conta Corrente"},
         {.name = "edtContaCorrente", .parent = "tsDadosPessoais", .row = 7, .column = 5, .dataSource = "DsQryCooperado", .field = "CONTA_CORRENTE", .width = 120, .maxLength = 20},
         {.name = "edtFavorecido", .parent = "tsDadosPessoais", .row = 8, .dataSource = "DsQryCooperado", .field = "FAVORECIDO", .caption = "Favorecido", .maxLength = 100},
         {.name = "edtContaContabil", .parent = "tsDadosPessoais", .row = 9, .dataSource = "DsQryCooperado", .field = "NUMERO_CONTA", .caption = "Conta Contábil", .width = 90, .lookup = "sbContaContabil"},
         {.name = "sbContaContabil", .kind = Kind::LookupButton, .parent = "tsDadosPessoais", .row = 9, .column = 1},
         {.name = "txtDescricaoConta", .kind = Kind::Text, .parent = "tsDadosPessoais", .row = 9, .column = 2, .dataSource = "DsQryCooperado", .field = "DESCRICAO_CONTA_CONTABIL"},
         {.name = "memObservacao", .kind = Kind::Memo, .parent = "tsDadosPessoais", .row = 10, .dataSource = "DsQryCooperado", .field = "OBSERVACAO", .caption = "Observação", .maxLength = 2000}},
    .handlers = {{.control = "QryCooperado", .event = Event::OnNewRecord, .handler = "QryCooperadoNewRecord"},
                 {.control = "QryCooperado", .event = Event::BeforePost, .handler = "QryCooperadoBeforePost"},
                 {.control = "rgFormaPagamento", .event = Event::Exit, .handler = "rgFormaPagamentoExit"},
                 {.control = "sbBanco", .event = Event::Click, .handler = "sbBancoClick"},
                 {.control = "edtBanco", .event = Event::Exit, .handler = "edtBancoExit"},
                 {.control = "sbContaContabil", .event = Event::Click, .handler = "sbContaContabilClick"},
                 {.control = "edtContaContabil", .event = Event::Exit, .handler = "edtContaContabilExit"}},
};
// clang-format on

}  // namespace

// The number 4369 given to the base class is the one repeated in the leading comment of each SQL
// statement of this form.
TF_Entidade2_Cooperado::TF_Entidade2_Cooperado(QWidget* parent)
    : TF_Entidade2_Papel(TPapel::Cooperado, "F_Entidade2_Cooperado", QStringLiteral("Detalhes Cooperado"), parent,
                         {.tela = 4369})
{
    // Set before the controls are built, and taken back in the destructor.
    F_Entidade2_Cooperado = this;
    // Two names in kCooperado are not declared there: dsEntidade is the detail form's, dsEntidades
    // the entity list's. The form can also be opened without the list, so m_semLista then takes
    // the name and the CPF and state registration controls still have a source to bind to. The
    // choice is made once, here: a list opened later is not picked up.
    FormBuilder(kCooperado)
        .Outside("dsEntidade", Detalhe.dsEntidade)
        .Outside("dsEntidades", F_Entidade2 ? F_Entidade2->dsEntidades : m_semLista)
        .Build(*this, {ZELVA_MEMBER(QryCooperado),
                       ZELVA_MEMBER(UpdQryCooperado),
                       ZELVA_MEMBER(DsQryCooperado),
                       ZELVA_MEMBER(pnlCabecalho),
                       ZELVA_MEMBER(edtCpf),
                       ZELVA_MEMBER(edtInscricaoEstadual),
                       ZELVA_MEMBER(PageControl1),
                       ZELVA_MEMBER(tsDadosPessoais),
                       ZELVA_MEMBER(edtDataAdmissao),
                       ZELVA_MEMBER(edtDataDesligamento),
                       ZELVA_MEMBER(edtCodigoAntigo),
                       ZELVA_MEMBER(edtMatricula),
                       ZELVA_MEMBER(edtLivro),
                       ZELVA_MEMBER(edtFolha),
                       ZELVA_MEMBER(edtCotaCapital),
                       ZELVA_MEMBER(cbFornecedorNaoCooperado),
                       ZELVA_MEMBER(rgTipoPessoa),
                       ZELVA_MEMBER(rgFormaPagamento),
                       ZELVA_MEMBER(lblBanco),
                       ZELVA_MEMBER(edtBanco),
                       ZELVA_MEMBER(sbBanco),
                       ZELVA_MEMBER(txtNomeBanco),
                       ZELVA_MEMBER(lblAgencia),
                       ZELVA_MEMBER(edtAgencia),
                       ZELVA_MEMBER(lblCodigoAgencia),
                       ZELVA_MEMBER(edtCodigoAgencia),
                       ZELVA_MEMBER(lblContaCorrente),
                       ZELVA_MEMBER(edtContaCorrente),
                       ZELVA_MEMBER(edtFavorecido),
                       ZELVA_MEMBER(edtContaContabil),
                       ZELVA_MEMBER(sbContaContabil),
                       ZELVA_MEMBER(txtDescricaoConta),
                       ZELVA_MEMBER(memObservacao),
                       ZELVA_MEMBER(QryCooperadoNewRecord),
                       ZELVA_MEMBER(QryCooperadoBeforePost),
                       ZELVA_MEMBER(rgFormaPagamentoExit),
                       ZELVA_MEMBER(sbBancoClick),
                       ZELVA_MEMBER(edtBancoExit),
                       ZELVA_MEMBER(sbContaContabilClick),
                       ZELVA_MEMBER(edtContaContabilExit)});
    // The header names the entity itself.
    lblEntidade->hide();
    // Gives spare height to the pages and not to the header. The cast relies on the base class
    // having set a vertical box layout.
    static_cast<QVBoxLayout*>(layout())->setStretchFactor(PageControl1, 100);
    // Document and state registration belong to the entity list's current row, not to the member's
    // record, so they can be read here but not typed into.
    edtCpf->setEnabled(false);
    edtInscricaoEstadual->setEnabled(false);
    // The group has four choices with long captions, so they stand in two rows of two; the four
    // short payment forms below fit in a single row.
    rgTipoPessoa->SetColumns(2);
    rgFormaPagamento->SetColumns(4);
    // After the group has taken the choice, so that a record it put into
    // edit has its bank emptied too.
    ConnectHandler(rgFormaPagamento->Button(0)->group(), &QButtonGroup::idClicked, this,
                   [this] { rgFormaPagamentoClick(); });
    // Until the payment form shows them.
    sbBanco->hide();
    setDesignSize(QSize(720, 600));

    // The base class is told which query and data source hold the record before the query is
    // opened.
    defineRegistro(QryCooperado, DsQryCooperado);
    // The parameter has to be set before Open. An entity with no member row gives an empty result,
    // and its values are then set by QryCooperadoNewRecord when a record is begun.
    QryCooperado.ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(idEntidade());
    QryCooperado.Open();
}

TF_Entidade2_Cooperado::~TF_Entidade2_Cooperado()
{
    // The pointer is cleared only if it is still this form's: if a second form was made after it,
    // the pointer is that one's and has to survive this destructor.
    if (F_Entidade2_Cooperado == this)
        F_Entidade2_Cooperado = nullptr;
}

// Runs after the constructor has opened the queries, since both the document's name and the layout
// of the bank fields depend on stored values. Both are settled before the base class does its
// part.
void TF_Entidade2_Cooperado::FormShow()
{
    // The document is named as the member's legal form has it: a company's
    // is its CNPJ.
    const bool empresa = Detalhe.qryEntidade.FieldByName(QStringLiteral("TIPO_ENTIDADE")).AsString() == u"J";
    // The label belongs to the declaration's caption "CPF" and has no member of its own, so it is
    // found as the label whose buddy is edtCpf. A TIPO_ENTIDADE of "J" gives "CNPJ"; any other
    // value, an empty one included, gives "CPF".
    for (QLabel* rotulo : findChildren<QLabel*>())
        if (rotulo->buddy() == edtCpf)
            rotulo->setText(empresa ? QStringLiteral("CNPJ") : QStringLiteral("CPF"));
    // No click has happened yet, so the rule is run by hand: without it the bank's search button,
    // hidden by the constructor, would stay hidden for a member already paid by deposit.
    rgFormaPagamentoClick();
    TF_Entidade2_Papel::FormShow();
}

// Fits the bank fields to the payment form. It has two effects under different conditions:
// visibility is set on each call, while stored values are emptied only for a payment form without
// a bank and only in edit. It is called from the showing, the click and the exit, so it must give
// the same result when repeated.
void TF_Entidade2_Cooperado::rgFormaPagamentoClick()
{
    // The index is -1 when no choice is marked, as with a null or unknown FORMA_PAGAMENTO.
    const int item = rgFormaPagamento->ItemIndex();
    // The rule is asked about the stored letter, not the position: item 0 gives "B", item 1 gives
    // "C", and no item gives an empty string. The letters come from the declaration's values, so
    // items and values there have to stay in the same order.
    const bool banco = FormaPagamentoComBanco(item < 0 ? QString() : rgFormaPagamento->Values().value(item));
    // Labels, edits, button and bank name are switched as one set; a control added to the bank
    // rows has to be added here or it stays visible for cheque and cash. The payee is not in the
    // set, and its value is kept too.
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblBanco, edtBanco, sbBanco, txtNomeBanco, lblAgencia, edtAgencia,
                                         lblCodigoAgencia, edtCodigoAgencia, lblContaCorrente, edtContaCorrente})
        w->setVisible(banco);
    // The order of the two effects matters: a record that is only being viewed has its bank fields
    // hidden above and then leaves here, with its values untouched. In edit, going from a payment
    // form with a bank to one without empties the five columns below; going back shows the fields
    // again, but blank.
    if (banco || !emEdicao())
        return;
    // The bank's name goes with its code, so a deposit chosen again starts
    // from nothing.
    for (const char* coluna : {"CODIGO_BANCO", "NOME_BANCO", "AGENCIA", "CONTA_CORRENTE", "CODIGO_AGENCIA"})
        QryCooperado.FieldByName(QString::fromLatin1(coluna)).Clear();
}

// Leaving the group applies the same rule, even if nothing was clicked: in edit, a record whose
// payment form has no bank loses any bank data it still held. After a click it changes nothing
// further, as the columns are already empty.
void TF_Entidade2_Cooperado::rgFormaPagamentoExit(QObject*) { rgFormaPagamentoClick(); }

void TF_Entidade2_Cooperado::sbBancoClick()
{
    edtBanco->setFocus();
    // The search returns the bank's code; the callback then runs the field's exit, so the name
    // shown beside it belongs to the new code.
    PoeCodigoEscolhido(QryCooperado, QStringLiteral("CODIGO_BANCO"),
                       PesquisaGlobal2Aberta().Open(QStringLiteral("SELECT /*PRG # 4369*/ CODIGO_BANCO \"Código\","
                                                                   " NOME \"Nome\" FROM ZELVA_FIN.BANCO"),
                                                    1, 2, 1, pgWordSearch),
                       [this] { edtBancoExit(edtBanco); });
}

void TF_Entidade2_Cooperado::edtBancoExit(QObject*)
{
    // The name is read from ZELVA_FIN.BANCO by the code now in the record. NOME_BANCO is a joined
    // column that the insert and update statements leave out, so it serves the screen only.
    PoeDescricaoDoCodigo(QryCooperado, QStringLiteral("CODIGO_BANCO"), QStringLiteral("NOME_BANCO"),
                         QStringLiteral("ZELVA_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"));
}

// What is chosen is the account's number, the first column of the search, and it goes into
// NUMERO_CONTA. The record's own key, CODIGO_CONTA_CONTABIL, is not touched until
// QryCooperadoBeforePost.
void TF_Entidade2_Cooperado::sbContaContabilClick()
{
    edtContaContabil->setFocus();
    // Only a last-level account takes postings; an inactive one is offered
    // too, as the member's account may be kept while closed.
    PoeCodigoEscolhido(
        QryCooperado, QStringLiteral("NUMERO_CONTA"),
        PesquisaGlobal2Aberta().Open(
            QStringLiteral("SELECT /*PRG # 4369*/ CONTA \"Código\", DESCRICAO \"Descrição\","
                           " CLASSIFICACAO \"Classificação\" FROM ZELVA_FIS.CONTA_CONTABIL"
                           " WHERE ZELVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CODIGO_CONTA_CONTABIL) = 0"),
            1, 2, 1, pgWordSearch),
        [this] { edtContaContabilExit(edtContaContabil); });
}

void TF_Entidade2_Cooperado::edtContaContabilExit(QObject*)
{
    // The look-up goes by CONTA, the number the user sees, while the field holding it is called
    // NUMERO_CONTA. It brings the description only; whether the account takes postings is not
    // checked until the record is posted.
    PoeDescricaoDoCodigo(QryCooperado, QStringLiteral("NUMERO_CONTA"), QStringLiteral("DESCRICAO_CONTA_CONTABIL"),
                         QStringLiteral("ZELVA_FIS.CONTA_CONTABIL"), QStringLiteral("DESCRICAO"),
                         QStringLiteral("CONTA"));
}

// Gives a new member its key, its owner and its starting choices. These are written into the
// record, so the radio groups and the check box show them at once and the user may change them
// before saving.
void TF_Entidade2_Cooperado::QryCooperadoNewRecord(TQuery& q)
{
    const auto campo = [&q](const char* nome) -> TField& { return q.FieldByName(QString::fromLatin1(nome)); };
    TQuery& entidade = Detalhe.qryEntidade;
    // Drawn from the sequence as soon as the insert begins; an insert that is then cancelled uses
    // up the number.
    campo("ID_COOPERADO").SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_COOP.SQ_COOPERADO")));
    // The member goes by the entity's own code, so this form offers no field to type one.
    campo("CODIGO_COOPERADO").SetValue(entidade.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).Value());
    campo("ID_ENTIDADE").SetAsFloat(idEntidade());
    // The check box is declared with the values "1;0", so 0 shows it unmarked and does not leave
    // the column null.
    campo("FORNECEDOR_NAO_COOPERADO").SetAsInteger(0);
    // "C" is Cheque in the payment group, a form whose details need no bank. The same letter in
    // TIPO_PESSOA means an agricultural cooperative's legal form, so the two columns are not to be
    // mixed up.
    campo("FORMA_PAGAMENTO").SetAsString(QStringLiteral("C"));
    // Derived from the type of the entity itself; the group offers four person types, so the
    // proposal can be refined by hand.
    campo("TIPO_PESSOA")
        .SetAsString(TipoPessoaDoPapel(entidade.FieldByName(QStringLiteral("TIPO_ENTIDADE")).AsString()));
    // kCooperado has no control for this column, so within this form the value set here stays as
    // it is.
    campo("TIPO_CARRETO").SetAsString(QStringLiteral("C"));
}

// Turns the account number on the screen into the key the table stores. It has to run before the
// post because NUMERO_CONTA is a joined column and is not written: without this step a new number
// would be shown but the old key saved.
void TF_Entidade2_Cooperado::QryCooperadoBeforePost(TQuery& q)
{
    TField& chave = q.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL"));
    // Blanks around the number are dropped: " 21401 " is looked up as "21401", and a field of
    // blanks only counts as no account, for which the database is not asked.
    const QString numero = q.FieldByName(QStringLiteral("NUMERO_CONTA")).AsString().trimmed();
    // The account number is text in the chart ("3.1.01" as well as
    // "21401"), so it is matched as typed.
    const std::vector<QVariant> conta =
        numero.isEmpty()
            ? std::vector<QVariant>{}
            : PegaLinhaConsulta(QStringLiteral("SELECT /*PRG # 4369*/ CODIGO_CONTA_CONTABIL,"
                                               " ZELVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CODIGO_CONTA_CONTABIL)"
                                               " FROM ZELVA_FIS.CONTA_CONTABIL WHERE CONTA = :CONTA"),
                                {{QStringLiteral("CONTA"), numero}});
    // Two cases meet here: no number was given, or the chart has no account with that number. In
    // both the key is emptied and the post goes on, so the previous account does not stay behind a
    // number that was deleted or replaced.
    if (conta.empty()) {
        chave.Clear();
        return;
    }
    // The second column tells whether the account has accounts below it. The search button already
    // leaves such accounts out, so this catches a number typed by hand. The control is passed
    // along with the message, and the refusal has to come before the key is stored.
    if (conta[1].toInt() > 0)
        Recusa(QStringLiteral("A conta contábil não é do último nível !"), mtError, edtContaContabil);
    // Reached with a last-level account that was found, so key and number now name the same
    // account.
    chave.SetValue(conta[0]);
}

// The member's row takes nothing from the entity passed in but follows its id, read again from
// idEntidade().
void TF_Entidade2_Cooperado::copiaDadosEntidade(const TF_Entidade2_Detalhe::TEntidade&)
{
    QryCooperado.FieldByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(idEntidade());
}

}  // namespace zelva

namespace {

// The entity list standing on the member, as the user comes to it: the
// header's document and state registration are the list's current row.
class ListaNoCooperado {
public:
    // The list is made while the bases of the demo form are being built, ahead of the member form
    // itself.
    explicit ListaNoCooperado(int codigo) : m_lista(std::make_unique<zelva::TF_Entidade2>())
    {
        // Published first, because the member form's constructor looks at F_Entidade2 to choose
        // the source of its header fields; left null, the header would be bound to m_semLista.
        zelva::F_Entidade2 = m_lista.get();
        m_lista->FormShow();
        // Located after FormShow, so that the showing cannot move the list off the member again.
        // The current row is what the header reads.
        m_lista->qryEntidades.Locate(QStringLiteral("CODIGO_ENTIDADE"), {codigo});
    }

private:
    // Owns the list. As part of the first base it is destroyed last, after the form whose controls
    // are bound to its data source.
    std::unique_ptr<zelva::TF_Entidade2> m_lista;
};

// The order of the bases is the order of building: the list, then the entity's detail, then the
// member form, whose constructor uses both. Sorting them otherwise would build the form before
// what it reads from.
class CooperadoDemonstracao final : private ListaNoCooperado,
                                    private zelva::EntidadeDemonstracao,
                                    public zelva::TF_Entidade2_Cooperado {
public:
    // The same code goes to both helpers, so the list's current row and the entity in the detail
    // are one and the same. The member form takes no argument here: it finds its entity through
    // the detail.
    explicit CooperadoDemonstracao(int codigo) : ListaNoCooperado(codigo), EntidadeDemonstracao(codigo) {}
};

}  // namespace

// A demo member, 7801 (paid by bank deposit) unless the caller chose
// another entity.
ZELVA_SCREEN(TF_Entidade2_Cooperado,
             {.caption = "Detalhes Cooperado",
              .openedBy = "o botão \"&Detalhe\" do tipo Cooperado no detalhe da entidade",
              .record = "o código da entidade; sem ele, 7801"},
             [](const QString& registro) {
                 // An empty choice becomes 7801 here; any other text is turned into an entity code
                 // first.
                 return std::make_unique<CooperadoDemonstracao>(
                     registro.isEmpty() ? 7801 : zelva::CodigoEntidadeDemonstracao(registro));
             })
