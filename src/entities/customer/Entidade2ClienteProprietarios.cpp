// The people and firms around a customer: its owners with their shares,
// its dependents and what its suppliers say of it. Each row is edited in
// its dialog, which writes it at once.
#include <QGroupBox>
#include <QToolButton>

#include "entities/customer/AbasCliente.h"
#include "entities/customer/ProprietarioRegras.h"
#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/customer/U_Entidade2_Cliente_Dependente.h"
#include "entities/customer/U_Entidade2_Cliente_Informacao.h"
#include "entities/customer/U_Entidade2_Cliente_Proprietario.h"
#include "entities/registry/ListasEntidade.h"
#include "frame/DatabaseRoutines.h"
#include "frame/search/C_PesquisaGlobal.h"
#include "frame/text/Documentos.h"
#include "frame/text/TextRoutines.h"
#include "platform/core/Errors.h"
#include "platform/forms/FormBuilder.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/QueryModel.h"

namespace zelva {

using namespace abas;

namespace {

// Active is tested first, so IsEmpty is asked only of an open query. The change and delete
// handlers use this to leave before a dialog opens with no row under it, and abreInformacoes uses
// it to choose between a supplier and null.
bool temLinhas(const TQuery& q) { return q.Active() && !q.IsEmpty(); }

}  // namespace

// Gives each list its select, the statements that write its rows and its events. Owners,
// dependents and supplier information are written row by row. The supplier list has no write
// statements, because it is drawn from the same CLIENTE_FORNECEDOR rows that the information list
// writes.
void TF_Entidade2_Cliente::defineConsultasProprietarios()
{
    defineLista(Q_Entidade2_Proprietario, this,
                {"SELECT /*PRG#4358*/ * FROM ZELVA_FIN.CLIENTE_PROPRIETARIO WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE ORDER BY NOME"});
    // The update leaves CODIGO_CLIENTE out, so editing an owner cannot move it to another
    // customer. Update and delete find the row by the key as it was read, through the OLD_
    // parameter.
    gravaListaPorLinha(Q_Entidade2_Proprietario, UPD_Entidade2_Proprietario,
                       "INSERT /*PRG#4358*/ INTO ZELVA_FIN.CLIENTE_PROPRIETARIO (ID_CLIENTE_PROPRIETARIO, CODIGO_CLIENTE, NOME, CPF,"
                       " PERCENTUAL, DATA_ENTRADA)"
                       " VALUES (:ID_CLIENTE_PROPRIETARIO, :CODIGO_CLIENTE, :NOME, :CPF, :PERCENTUAL, :DATA_ENTRADA)",
                       "UPDATE /*PRG#4358*/ ZELVA_FIN.CLIENTE_PROPRIETARIO SET NOME = :NOME, CPF = :CPF, PERCENTUAL = :PERCENTUAL,"
                       " DATA_ENTRADA = :DATA_ENTRADA WHERE ID_CLIENTE_PROPRIETARIO = :OLD_ID_CLIENTE_PROPRIETARIO",
                       "DELETE /*PRG#4358*/ FROM ZELVA_FIN.CLIENTE_PROPRIETARIO"
                       " WHERE ID_CLIENTE_PROPRIETARIO = :OLD_ID_CLIENTE_PROPRIETARIO");
    // Shapes the display only: a share of 12.5 is shown with two decimals, and zero still shows
    // its digit before the separator.
    Q_Entidade2_Proprietario.SetDisplayFormat(QStringLiteral("PERCENTUAL"), QStringLiteral("##0.00"));
    Q_Entidade2_Proprietario.AfterInsert = [this](TQuery& q) { Q_Entidade2_ProprietarioAfterInsert(q); };
    // The owner checks hang on the post itself, so a row is checked whichever dialog call led to
    // it, whether new or changed.
    Q_Entidade2_Proprietario.BeforePost = [this](TQuery& q) { Q_Entidade2_ProprietarioBeforePost(q); };

    // The birth date is kept as a day.
    defineLista(Q_Dependentes, this,
                {"SELECT /*PRG#4358*/ D.SEQUENCIAL_DEPENDENTES, D.CODIGO_CLIENTE, D.NOME, D.DATA_NASCIMENTO, D.RG, D.CPF, D.SEXO,",
                 "       DECODE(D.SEXO, 'M', 'Masculino', 'F', 'Feminino') DESCRICAO_SEXO, D.GRAU_PARENTESCO,",
                 "       DECODE(D.GRAU_PARENTESCO, 1, 'Filho(a)', 2, 'Pais', 3, 'Irmão(a)', 4, 'Avós', 5, 'Neto(a)',",
                 "              6, 'Sobrinho(a)', 7, 'Conjuge', 8, 'Outros') DESCRICAO_GRAU_PARENTESCO, D.INATIVO",
                 "  FROM ZELVA_FIN.DEPENDENTES D WHERE D.CODIGO_CLIENTE = :CODIGO_CLIENTE ORDER BY D.NOME"});
    // The two DESCRICAO columns are worked out by the select and so are missing from these
    // statements; only the codes are stored, such as 7 for Conjuge. TRUNC stands in both insert
    // and update, as either could otherwise store a time of day: 14:30 on a given day is kept as
    // midnight of that day.
    gravaListaPorLinha(Q_Dependentes, UPD_Dependentes,
                       "INSERT /*PRG#4358*/ INTO ZELVA_FIN.DEPENDENTES (SEQUENCIAL_DEPENDENTES, CODIGO_CLIENTE, NOME, DATA_NASCIMENTO,"
                       " RG, CPF, SEXO, GRAU_PARENTESCO, INATIVO)"
                       " VALUES (:SEQUENCIAL_DEPENDENTES, :CODIGO_CLIENTE, :NOME, TRUNC(:DATA_NASCIMENTO), :RG, :CPF, :SEXO,"
                       " :GRAU_PARENTESCO, :INATIVO)",
                       "UPDATE /*PRG#4358*/ ZELVA_FIN.DEPENDENTES SET NOME = :NOME, DATA_NASCIMENTO = TRUNC(:DATA_NASCIMENTO),"
                       " RG = :RG, CPF = :CPF, SEXO = :SEXO, GRAU_PARENTESCO = :GRAU_PARENTESCO, INATIVO = :INATIVO"
                       " WHERE SEQUENCIAL_DEPENDENTES = :OLD_SEQUENCIAL_DEPENDENTES",
                       "DELETE /*PRG#4358*/ FROM ZELVA_FIN.DEPENDENTES WHERE SEQUENCIAL_DEPENDENTES = :OLD_SEQUENCIAL_DEPENDENTES");
    Q_Dependentes.AfterInsert = [this](TQuery& q) { Q_DependentesAfterInsert(q); };
    // The documents are kept as digits and shown in their pattern.
    for (TQuery* q : {&Q_Entidade2_Proprietario, &Q_Dependentes}) {
        // This field exists only in the query in memory; the write statements above name CPF and
        // never CPF_EXIBIDO, so the punctuated form does not reach the table through them.
        q->AddCalculatedField(QStringLiteral("CPF_EXIBIDO"), TFieldType::String, 20);
        // One handler serves both lists because both selects return a column called CPF. It works
        // on the row passed in and captures nothing, so it does not depend on the loop variable.
        q->OnCalcFields = [](TQuery& linha) {
            linha.FieldByName(QStringLiteral("CPF_EXIBIDO"))
                .SetAsString(DocumentoExibido(linha.FieldByName(QStringLiteral("CPF")).AsString()));
        };
    }

    // DISTINCT folds the information rows into one line per supplier: three pieces of information
    // from one supplier give a single line. The outer join keeps a supplier code the register does
    // not hold, with an empty name.
    defineLista(Q_Entidade2_Fornecedor, this,
                {"SELECT /*PRG#4358*/ DISTINCT CF.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL",
                 "  FROM ZELVA_FIN.CLIENTE_FORNECEDOR CF, ZELVA_MAT.FORNECEDOR F",
                 " WHERE F.CODIGO_FORNECEDOR (+) = CF.CODIGO_FORNECEDOR AND CF.CODIGO_CLIENTE = :CODIGO_CLIENTE",
                 " ORDER BY CF.CODIGO_FORNECEDOR"});
    // Suppliers and information work as master and detail: moving to another supplier reads the
    // information again for that one.
    Q_Entidade2_Fornecedor.AfterScroll = [this](TQuery& q) { Q_Entidade2_FornecedorAfterScroll(q); };
    // Opening is handled as well as moving, so the information also follows a supplier list that
    // opens with no rows, in which case it is opened with a null supplier.
    Q_Entidade2_Fornecedor.AfterOpen = [this](TQuery& q) { Q_Entidade2_FornecedorAfterOpen(q); };
    // The joins are outer so that an information row stays visible when its type, supplier or
    // value has no description. The value's description is matched on type and value together,
    // since the same value may mean something else under another type; a value outside that table
    // just shows an empty DESCRICAO_VALOR.
    defineLista(Q_Entidade2_Informacao, this,
                {"SELECT /*PRG#4358*/ CF.ID_CLIENTE_FORNECEDOR, CF.CODIGO_CLIENTE, CF.CODIGO_FORNECEDOR, CF.ID_TIPO_INFORMACAO,",
                 "       CF.VALOR, T.DESCRICAO, F.RAZAO_SOCIAL, V.DESCRICAO DESCRICAO_VALOR",
                 "  FROM ZELVA_FIN.CLIENTE_FORNECEDOR CF, ZELVA_FIN.TIPO_INFORMACAO T, ZELVA_MAT.FORNECEDOR F,",
                 "       ZELVA_FIN.TIPO_INFORMACAO_VALOR V",
                 " WHERE T.ID_TIPO_INFORMACAO (+) = CF.ID_TIPO_INFORMACAO",
                 "   AND F.CODIGO_FORNECEDOR (+) = CF.CODIGO_FORNECEDOR",
                 "   AND V.ID_TIPO_INFORMACAO (+) = CF.ID_TIPO_INFORMACAO",
                 "   AND V.VALOR (+) = CF.VALOR",
                 "   AND CF.CODIGO_CLIENTE = :CODIGO_CLIENTE AND CF.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR",
                 " ORDER BY T.DESCRICAO"});
    // Only VALOR can be changed after the insert. Supplier and type are fixed from then on, which
    // is why the change handler calls HabilitaChave(false) before it opens the dialog. If they
    // become editable there, this update has to write them too.
    gravaListaPorLinha(Q_Entidade2_Informacao, UPD_Entidade2_Informacao,
                       "INSERT /*PRG#4358*/ INTO ZELVA_FIN.CLIENTE_FORNECEDOR (ID_CLIENTE_FORNECEDOR, CODIGO_CLIENTE,"
                       " CODIGO_FORNECEDOR, ID_TIPO_INFORMACAO, VALOR)"
                       " VALUES (:ID_CLIENTE_FORNECEDOR, :CODIGO_CLIENTE, :CODIGO_FORNECEDOR, :ID_TIPO_INFORMACAO, :VALOR)",
                       "UPDATE /*PRG#4358*/ ZELVA_FIN.CLIENTE_FORNECEDOR SET VALOR = :VALOR"
                       " WHERE ID_CLIENTE_FORNECEDOR = :OLD_ID_CLIENTE_FORNECEDOR",
                       "DELETE /*PRG#4358*/ FROM ZELVA_FIN.CLIENTE_FORNECEDOR WHERE ID_CLIENTE_FORNECEDOR = :OLD_ID_CLIENTE_FORNECEDOR");
    Q_Entidade2_Informacao.AfterInsert = [this](TQuery& q) { Q_Entidade2_InformacaoAfterInsert(q); };
    // The value is checked before the row is written, for new and changed rows alike.
    Q_Entidade2_Informacao.BeforePost = [this](TQuery& q) { Q_Entidade2_InformacaoBeforePost(q); };
}

namespace {

using namespace forms;

// The dependants, and the suppliers and specific information beside each
// other.
// clang-format off
const FormDeclaration kProprietarios{
    .controls = {{.name = "TsDependentes", .kind = Kind::Page, .parent = "PageControl1", .caption = "Dependentes"},
                 {.name = "DBGrid9", .kind = Kind::Grid, .parent = "TsDependentes", .column = 0,
                  .dataSource = "DS_Dependentes", .readOnly = ReadOnlyRule::Always},
                 {.name = "b_adiciona_dependente", .kind = Kind::ToolButton, .parent = "TsDependentes", .column = 1,
                  .caption = "Adiciona", .width = 80, .stacked = true},
                 {.name = "b_modifica_dependente", .kind = Kind::ToolButton, .parent = "TsDependentes", .column = 2,
                  .caption = "Modifica", .width = 80, .stacked = true},
                 {.name = "b_exclui_dependente", .kind = Kind::ToolButton, .parent = "TsDependentes", .column = 3,
                  .caption = "Exclui", .width = 80, .stacked = true},
                 {.name = "TsInformacoes", .kind = Kind::Page, .parent = "PageControl1", .caption = "Informações"},
                 {.name = "gbFornecedores", .kind = Kind::GroupBox, .parent = "TsInformacoes", .column = 0,
                  .caption = "Fornecedores"},
                 {.name = "DBGrid11", .kind = Kind::Grid, .parent = "gbFornecedores",
                  .dataSource = "DS_Entidade2_Fornecedor", .readOnly = ReadOnlyRule::Always},
                 {.name = "gbInformacoesEspecificas", .kind = Kind::GroupBox, .parent = "TsInformacoes", .column = 1,
                  .caption = "Informações Específicas"},
                 {.name = "DBGrid12", .kind = Kind::Grid, .parent = "gbInformacoesEspecificas", .column = 0,
                  .dataSource = "DS_Entidade2_Informacao", .readOnly = ReadOnlyRule::Always},
                 {.name = "B_Adiciona_Info_Especificas", .kind = Kind::ToolButton, .parent = "gbInformacoesEspecificas",
                  .column = 1, .caption = "Adiciona", .width = 80, .stacked = true},
                 {.name = "B_modifica_Info_Especificas", .kind = Kind::ToolButton, .parent = "gbInformacoesEspecificas",
                  .column = 2, .caption = "Modifica", .width = 80, .stacked = true},
                 {.name = "B_Exclui_Info_Especificas", .kind = Kind::ToolButton, .parent = "gbInformacoesEspecificas",
                  .column = 3, .caption = "Exclui", .width = 80, .stacked = true}},
    .columns = {{.grid = "DBGrid9", .field = "NOME", .caption = "Nome", .width = 240},
                {.grid = "DBGrid9", .field = "DATA_NASCIMENTO", .caption = "Data Nascimento", .width = 110},
                {.grid = "DBGrid9", .field = "DESCRICAO_SEXO", .caption = "Sexo", .width = 80},
                {.grid = "DBGrid9", .field = "DESCRICAO_GRAU_PARENTESCO", .caption = "Grau Parentesco", .width = 110},
                {.grid = "DBGrid9", .field = "CPF_EXIBIDO", .caption = "CPF", .width = 110},
                {.grid = "DBGrid9", .field = "RG", .caption = "RG", .width = 110},
                {.grid = "DBGrid11", .field = "CODIGO_FORNECEDOR", .caption = "Fornec.", .width = 60},
                {.grid = "DBGrid11", .field = "RAZAO_SOCIAL", .caption = "Razão Social", .width = 220},
                {.grid = "DBGrid12", .field = "DESCRICAO", .caption = "Informação", .width = 220},
                {.grid = "DBGrid12", .field = "VALOR", .caption = "Valor", .width = 100},
                {.grid = "DBGrid12", .field = "DESCRICAO_VALOR", .caption = "Descrição", .width = 180}},
};
// clang-format on

}  // namespace

// Builds the pages for dependents and for supplier information. The owners' grid and buttons are
// not in this declaration, although ligaProprietarios connects them together with these.
void TF_Entidade2_Cliente::montaProprietarios()
{
    // PageControl1 must already exist, since it is dereferenced here to receive the two pages. The
    // data sources the declaration mentions by name are supplied through Outside, and every
    // control declared has its member in the list given to Build. A control added to the
    // declaration needs its entry here before the other methods can use it as a member.
    FormBuilder(kProprietarios)
        .Into("PageControl1", *PageControl1)
        .Outside("DS_Dependentes", DS_Dependentes)
        .Outside("DS_Entidade2_Fornecedor", DS_Entidade2_Fornecedor)
        .Outside("DS_Entidade2_Informacao", DS_Entidade2_Informacao)
        .Build(*this,
               {ZELVA_MEMBER(TsDependentes), ZELVA_MEMBER(DBGrid9), ZELVA_MEMBER(b_adiciona_dependente),
                ZELVA_MEMBER(b_modifica_dependente), ZELVA_MEMBER(b_exclui_dependente), ZELVA_MEMBER(TsInformacoes),
                ZELVA_MEMBER(gbFornecedores), ZELVA_MEMBER(DBGrid11), ZELVA_MEMBER(gbInformacoesEspecificas),
                ZELVA_MEMBER(DBGrid12), ZELVA_MEMBER(B_Adiciona_Info_Especificas),
                ZELVA_MEMBER(B_modifica_Info_Especificas), ZELVA_MEMBER(B_Exclui_Info_Especificas)});
    // Has to follow Build, which creates DBGrid9. The colour is asked for by row number, so
    // CorDependente must not rely on the query's current row.
    DBGrid9->Model()->RowTextColor = [](TQuery& q, int row) { return CorDependente(q, row); };
}

// Runs after montaProprietarios, because it uses the grids and buttons built there; the owners'
// grid and buttons must exist by then as well.
void TF_Entidade2_Cliente::ligaProprietarios()
{
    ligaLista(DBGrid10, B_ADICIONA2, B_MODIFICA2, B_EXCLUI2, {"Adiciona8", "Modifica8", "Exclui9"});
    ConnectHandler(B_ADICIONA2, &QToolButton::clicked, this, [this] { B_ADICIONA2Click(); });
    ConnectHandler(B_MODIFICA2, &QToolButton::clicked, this, [this] { B_MODIFICA2Click(); });
    ConnectHandler(B_EXCLUI2, &QToolButton::clicked, this, [this] { B_EXCLUI2Click(); });
    ligaLista(DBGrid9, b_adiciona_dependente, b_modifica_dependente, b_exclui_dependente, {"MenuItem9", "Modifica6", "Exclui7"});
    ConnectHandler(b_adiciona_dependente, &QToolButton::clicked, this, [this] { b_adiciona_dependenteClick(); });
    ConnectHandler(b_modifica_dependente, &QToolButton::clicked, this, [this] { b_modifica_dependenteClick(); });
    ConnectHandler(b_exclui_dependente, &QToolButton::clicked, this, [this] { b_exclui_dependenteClick(); });
    ligaLista(DBGrid12, B_Adiciona_Info_Especificas, B_modifica_Info_Especificas, B_Exclui_Info_Especificas,
              {"Adiciona4", "Modifica7", "Exclui4"});
    ConnectHandler(B_Adiciona_Info_Especificas, &QToolButton::clicked, this, [this] { B_Adiciona_Info_EspecificasClick(); });
    ConnectHandler(B_modifica_Info_Especificas, &QToolButton::clicked, this, [this] { B_modifica_Info_EspecificasClick(); });
    ConnectHandler(B_Exclui_Info_Especificas, &QToolButton::clicked, this, [this] { B_Exclui_Info_EspecificasClick(); });
    // The grid pointer is captured by value: the loop variable is gone by the time a title is
    // clicked, and a reference to it would dangle.
    for (TDBGrid* g : {DBGrid10, DBGrid11, DBGrid12})
        g->OnTitleClick = [g](TColumn& coluna) { OrdenaGrid(*g, coluna); };
}

// The dialogs are created once, owned by this form and used again for each row, so whatever is set
// on one stays until it is set again. The click handlers use them without a null test, and the
// owners' BeforePost reads two check boxes of the first, so this must run before any row is added,
// changed or removed.
void TF_Entidade2_Cliente::criaDialogosProprietarios()
{
    F_Entidade2_Cliente_Proprietario = std::make_unique<TF_Entidade2_Cliente_Proprietario>(*this);
    F_Entidade2_Cliente_Dependente = std::make_unique<TF_Entidade2_Cliente_Dependente>(*this);
    F_Entidade2_Cliente_Informacao = std::make_unique<TF_Entidade2_Cliente_Informacao>(*this);
}

// owners

void TF_Entidade2_Cliente::Q_Entidade2_ProprietarioAfterInsert(TQuery& q)
{
    // The customer's code is taken from the customer query at the moment of the insert, so
    // qryCliente must be on the right customer by then.
    q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(qryCliente.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
    // The key is drawn when the row is started, not when it is saved, so an owner that is
    // cancelled leaves a gap in the numbers.
    q.FieldByName(QStringLiteral("ID_CLIENTE_PROPRIETARIO"))
        .SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_FIN.SQ_CLIENTE_PROPRIETARIO")));
    q.FieldByName(QStringLiteral("PERCENTUAL")).SetAsFloat(0);
}

// Each refusal is an error the dialog's save shows, the row still in edit.
void TF_Entidade2_Cliente::Q_Entidade2_ProprietarioBeforePost(TQuery& q)
{
    // Trimmed for the checks only; the field itself keeps what was typed.
    const QString documento = q.FieldByName(QStringLiteral("CPF")).AsString().trimmed();
    // The check boxes of the dialog tell the rule which kind of document is meant, so the result
    // depends on the dialog's state as well as on the row. An empty result means the document is
    // accepted.
    if (PegaConfiguracao(QStringLiteral("VALIDAR_CNPJ_CPF")).toInt() == 1)
        if (const std::optional<QString> erro = ErroDocumentoProprietario(
                documento, F_Entidade2_Cliente_Proprietario->CheckCPF1, F_Entidade2_Cliente_Proprietario->CheckCGC1))
            throw Exception(*erro);
    // Everything below belongs to credit limit approval: the customer's own document, the total
    // share and the partners of other customers. With any value other than 1 the row is posted
    // after the document check alone.
    if (PegaConfiguracao(QStringLiteral("APROVACAO_LIMITE_CREDITO")).toInt() != 1)
        return;
    // Documents are compared by their digits: the entity keeps its own
    // with punctuation, the owners without.
    const QString daEntidade = SomenteNumeros(Detalhe.qryEntidade.FieldByName(QStringLiteral("CPF_CNPJ")).AsString());
    // A customer cannot be its own owner. For instance, 12.345-6 on the entity and 123456 on the
    // owner both reduce to 123456 and are refused. The test for an empty document is needed
    // because an owner and an entity that both lack one would otherwise compare as equal.
    if (!documento.isEmpty() && SomenteNumeros(documento) == daEntidade)
        throw Exception(QStringLiteral("CPF/CNPJ Inválido !"));

    // Read once for both queries below, so the sum and the search for other customers speak of the
    // same customer.
    const QVariant cliente = qryCliente.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value();
    // The sum comes from the table, not from the list on screen, so the row being posted counts
    // with its stored share, or not at all if it is new. NVL turns the sum of no rows into 0 for
    // the first owner.
    const double armazenada =
        PegaValorConsulta(QStringLiteral("SELECT NVL(SUM(PERCENTUAL), 0) FROM ZELVA_FIN.CLIENTE_PROPRIETARIO"
                                         " WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE"),
                          {{QStringLiteral("CODIGO_CLIENTE"), cliente}})
            .toDouble();
    // The old share goes along because the stored sum still contains it. With owners at 60 and 40,
    // changing the 40 to 30 passes 100, 40 and 30; adding a first owner with 50 passes 0, 0 and
    // 50. Both click handlers must therefore set old_percentual before the dialog opens.
    switch (ParticipacaoTotal(armazenada, old_percentual, q.FieldByName(QStringLiteral("PERCENTUAL")).AsFloat())) {
    case TParticipacaoTotal::Abaixo:
        // Only a warning: the post goes on, so several owners can be entered one after the other
        // while their total is still short of 100%. Going over 100% throws and stops the post.
        MessageDlg(QStringLiteral("Percentual sobre participação não Excedeu 100%"), mtWarning, {mbOK});
        break;
    case TParticipacaoTotal::Excede: throw Exception(QStringLiteral("Percentual sobre participação Excede 100%"));
    case TParticipacaoTotal::Completa: break;
    }

    // Partners of other customers: the customer itself is no news.
    TQuery outros(QStringLiteral("Data_Base"));
    // DISTINCT names a customer once even if the same document appears there on two owner rows.
    outros.SQL.Add(QStringLiteral("SELECT /*PRG#4358*/ DISTINCT CODIGO_CLIENTE FROM ZELVA_FIN.CLIENTE_PROPRIETARIO"));
    outros.SQL.Add(QStringLiteral(" WHERE CPF = :CPF AND CODIGO_CLIENTE <> :CODIGO_CLIENTE ORDER BY CODIGO_CLIENTE"));
    // The document is compared as stored text, not digit by digit as above, so this relies on
    // owners being kept without punctuation.
    outros.ParamByName(QStringLiteral("CPF")).SetAsString(documento);
    outros.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(cliente);
    outros.Open();
    QStringList clientes;
    for (; !outros.Eof(); outros.Next())
        clientes << outros.Fields(0).AsString();
    const QString nome = q.FieldByName(QStringLiteral("NOME")).AsString();
    // The last check, so the question comes up only for a row that passed the others. With no
    // question the post goes on; otherwise only a Yes lets it through, and any other answer,
    // including closing the message, throws and leaves the owner unsaved.
    if (const std::optional<QString> pergunta = PerguntaSocioOutrosClientes(nome, clientes))
        if (MessageDlg(*pergunta, mtInformation, {mbYes, mbNo}) != mrYes)
            throw Exception(QStringLiteral("Cadastramento do sócio ") + nome + QStringLiteral(" cancelado."));
}

void TF_Entidade2_Cliente::B_ADICIONA2Click()
{
    // The order matters: gravaAntes is not called for a disabled button, and if it returns false
    // no dialog is opened.
    if (!B_ADICIONA2->isEnabled() || !gravaAntes())
        return;
    voltaEdicao();
    // BeforePost reads this member, and it would still hold the share of the last owner changed.
    // After editing an owner of 40, a new one would be reckoned as if 40 of the stored sum were
    // its own.
    old_percentual = 0;
    F_Entidade2_Cliente_Proprietario->NovoRegistro(Q_Entidade2_Proprietario);
    // Done after the dialog closes, whether or not an owner was saved, since the outcome of
    // NovoRegistro is not looked at. Both queries are opened before aplicaCredito is called. A
    // customer with no ID_TIPO_CADASTRO skips all of this.
    if (!qryCliente.FieldByName(QStringLiteral("ID_TIPO_CADASTRO")).IsNull()) {
        abreDoCliente(Q_Limite);
        abreDoCliente(Q_Documentacao);
        aplicaCredito();
    }
}

void TF_Entidade2_Cliente::B_MODIFICA2Click()
{
    if (!B_MODIFICA2->isEnabled() || !temLinhas(Q_Entidade2_Proprietario))
        return;
    // Must be read before the dialog opens: once the user edits the field it holds the new share,
    // and BeforePost needs both.
    old_percentual = Q_Entidade2_Proprietario.FieldByName(QStringLiteral("PERCENTUAL")).AsFloat();
    F_Entidade2_Cliente_Proprietario->AlteraRegistro(Q_Entidade2_Proprietario);
}

void TF_Entidade2_Cliente::B_EXCLUI2Click()
{
    if (!B_EXCLUI2->isEnabled() || !temLinhas(Q_Entidade2_Proprietario))
        return;
    // old_percentual is not set here, because the check that reads it runs on a post and not on a
    // delete.
    F_Entidade2_Cliente_Proprietario->ExcluiRegistro(Q_Entidade2_Proprietario);
}

// dependents

void TF_Entidade2_Cliente::Q_DependentesAfterInsert(TQuery& q)
{
    // As with owners, the key is drawn when the row is started, so a cancelled dependent leaves a
    // gap.
    q.FieldByName(QStringLiteral("SEQUENCIAL_DEPENDENTES")).SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_FIN.SQ_DEPENDENTES")));
    q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(qryCliente.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
    q.FieldByName(QStringLiteral("SEXO")).SetAsString(QStringLiteral("M"));
    // Code 1 is the one the select shows as Filho(a). This and the sex are starting values the
    // dialog's row begins with; they must be codes the DECODEs of the select know, or the
    // description column stays empty.
    q.FieldByName(QStringLiteral("GRAU_PARENTESCO")).SetAsInteger(1);
    // Zero is active. CorDependente paints a row red only when this field is 1.
    q.FieldByName(QStringLiteral("INATIVO")).SetAsInteger(0);
}

// An inactive dependent in red; the selected row keeps the grid's own
// highlight.
QColor TF_Entidade2_Cliente::CorDependente(TQuery& dependentes, int linha)
{
    // Without the column the pointer is null, the loop below does not run and the row keeps the
    // usual colour.
    const TField* inativo = dependentes.FindField(QStringLiteral("INATIVO"));
    // RowValue wants a column number while FindField gives the field, so the number is found by
    // comparing addresses. Reading through RowValue gives the value of the row being painted
    // without moving the query from its current row. A null INATIVO reads as 0 and gives an
    // invalid QColor, which stands for no colour of its own.
    for (int i = 0; inativo && i < dependentes.FieldCount(); ++i)
        if (&dependentes.Fields(i) == inativo)
            return dependentes.RowValue(linha, i).toInt() == 1 ? QColor(Qt::red) : QColor();
    return {};
}

void TF_Entidade2_Cliente::b_adiciona_dependenteClick()
{
    if (b_adiciona_dependente->isEnabled())
        F_Entidade2_Cliente_Dependente->NovoRegistro(Q_Dependentes);
}

void TF_Entidade2_Cliente::b_modifica_dependenteClick()
{
    // With an empty list there is no current row to edit, so the dialog is not opened.
    if (b_modifica_dependente->isEnabled() && temLinhas(Q_Dependentes))
        F_Entidade2_Cliente_Dependente->AlteraRegistro(Q_Dependentes);
}

void TF_Entidade2_Cliente::b_exclui_dependenteClick()
{
    if (b_exclui_dependente->isEnabled() && temLinhas(Q_Dependentes))
        F_Entidade2_Cliente_Dependente->ExcluiRegistro(Q_Dependentes);
}

// supplier information

void TF_Entidade2_Cliente::abreInformacoes()
{
    // Closed first so that the new parameter values take effect when it is opened again; setting
    // them alone would not read other rows.
    Q_Entidade2_Informacao.Close();
    Q_Entidade2_Informacao.ParamByName(QStringLiteral("CODIGO_CLIENTE"))
        .SetValue(qryCliente.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
    TParam& fornecedor = Q_Entidade2_Informacao.ParamByName(QStringLiteral("CODIGO_FORNECEDOR"));
    // With no supplier the parameter is null, and in SQL a comparison with null is never true, so
    // the query opens with no rows. It is opened all the same, which leaves
    // B_Adiciona_Info_Especificas an open query in which to insert the customer's first
    // information.
    if (temLinhas(Q_Entidade2_Fornecedor))
        fornecedor.SetValue(Q_Entidade2_Fornecedor.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value());
    else
        fornecedor.SetNull();
    Q_Entidade2_Informacao.Open();
}

void TF_Entidade2_Cliente::Q_Entidade2_FornecedorAfterScroll(TQuery&) { abreInformacoes(); }

void TF_Entidade2_Cliente::Q_Entidade2_FornecedorAfterOpen(TQuery&) { abreInformacoes(); }

void TF_Entidade2_Cliente::Q_Entidade2_InformacaoAfterInsert(TQuery& q)
{
    // Supplier and type are not filled in here; they are left to the dialog, whose key fields the
    // add handler enables for this.
    q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(qryCliente.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
    q.FieldByName(QStringLiteral("ID_CLIENTE_FORNECEDOR")).SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_FIN.SQ_CLIENTE_FORNECEDOR")));
}

void TF_Entidade2_Cliente::Q_Entidade2_InformacaoBeforePost(TQuery& q)
{
    // Nothing is returned to this method, so a value can be refused only by an exception, which
    // stops the post.
    VerificaValorInformacao(q.FieldByName(QStringLiteral("ID_TIPO_INFORMACAO")).Value(),
                            q.FieldByName(QStringLiteral("VALOR")).AsString());
}

// The dialog writes the row as it is saved; the suppliers are read again
// afterwards, so a new supplier shows up and one with nothing left goes.
void TF_Entidade2_Cliente::B_Adiciona_Info_EspecificasClick()
{
    if (!B_Adiciona_Info_Especificas->isEnabled())
        return;
    // Set on each use because the dialog is shared: after a change its key would still be locked,
    // and a new row could not be given its supplier and type.
    F_Entidade2_Cliente_Informacao->HabilitaChave(true);
    F_Entidade2_Cliente_Informacao->NovoRegistro(Q_Entidade2_Informacao);
    // Opening the suppliers again fires their AfterOpen, which also reads the information again
    // through abreInformacoes, so both grids follow from this one call.
    abreDoCliente(Q_Entidade2_Fornecedor);
}

void TF_Entidade2_Cliente::B_modifica_Info_EspecificasClick()
{
    if (!B_modifica_Info_Especificas->isEnabled() || !temLinhas(Q_Entidade2_Informacao))
        return;
    // Locks the fields that the update statement does not write. The supplier of the row therefore
    // stays the same, and the supplier list need not be read again afterwards.
    F_Entidade2_Cliente_Informacao->HabilitaChave(false);
    F_Entidade2_Cliente_Informacao->AlteraRegistro(Q_Entidade2_Informacao);
}

void TF_Entidade2_Cliente::B_Exclui_Info_EspecificasClick()
{
    if (!B_Exclui_Info_Especificas->isEnabled() || !temLinhas(Q_Entidade2_Informacao))
        return;
    F_Entidade2_Cliente_Informacao->ExcluiRegistro(Q_Entidade2_Informacao);
    // A supplier is listed only through its information rows: one with two rows stays after the
    // first is removed and disappears after the second. The information grid follows through the
    // supplier list's events.
    abreDoCliente(Q_Entidade2_Fornecedor);
}

}  // namespace zelva
