// The preferences that price the customer's orders and set when its titles
// fall due: its price tables, one the default, unless its client type
// imposes its own; its fixed due days, of the month or of the week; and the
// one default charge species.
#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QScopeGuard>

#include "entities/customer/ClienteComercialRegras.h"
#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/registry/ListasEntidade.h"
#include "frame/DatabaseRoutines.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/core/Errors.h"
#include "platform/forms/FormBuilder.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataCheckGroup.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/Dialogs.h"

namespace zelva {

namespace {

const int kIniciado = 1;  // the operator of the search dialog

using namespace forms;

// clang-format off
const FormDeclaration kTabelaPreco{
    .controls = {{.name = "tsTabelaPreco", .kind = Kind::Page, .parent = "PgCtrl_Preferencias",
                  .caption = "Tabela Preço"},
                 {.name = "dbgTabelaPreco", .kind = Kind::Grid, .parent = "tsTabelaPreco", .column = 0,
                  .dataSource = "DS_TabelaPreco", .readOnly = ReadOnlyRule::Always},
                 {.name = "btnAdicionaTabelaPreco", .kind = Kind::ToolButton, .parent = "tsTabelaPreco", .column = 1,
                  .caption = "Adiciona", .width = 80, .stacked = true},
                 {.name = "btnExcluiTabelaPreco", .kind = Kind::ToolButton, .parent = "tsTabelaPreco", .column = 2,
                  .caption = "Exclui", .width = 80, .stacked = true}},
    .columns = {{.grid = "dbgTabelaPreco", .field = "NUMERO_TABELA", .caption = "Número", .width = 60},
                {.grid = "dbgTabelaPreco", .field = "DESCRICAO", .caption = "Descrição", .width = 260},
                {.grid = "dbgTabelaPreco", .field = "PADRAO", .caption = "Padrão", .width = 60}},
};
// clang-format on

// The fixed due days: of the month, typed, or of the week, checked.
// clang-format off
const FormDeclaration kDiasFixos{
    .controls = {{.name = "tsDiasFixos",
                  .kind = Kind::Page,
                  .parent = "PgCtrl_Preferencias",
                  .caption = "Dias Fixos de Vencimento"},
                 {.name = "chkDiasFixos", .kind = Kind::CheckBox, .parent = "tsDiasFixos", .row = 0,
                  .dataSource = "dsCliente", .field = "UTILIZA_DIAS_FIXOS_VENCIMENTO",
                  .caption = "Utiliza Dias Fixos de Vencimento", .values = "1;0"},
                 {.name = "grpDiasFixos", .kind = Kind::GroupBox, .parent = "tsDiasFixos", .row = 1},
                 {.name = "rdgTipoMes", .kind = Kind::RadioGroup, .parent = "grpDiasFixos", .row = 0,
                  .dataSource = "dsCliente", .field = "TIPO_DIAS_PERMITIDOS",
                  .items = "Dias do Mês Permitidos;Dias Semana Permitidos", .values = "M;S"},
                 {.name = "edtDiasPermitidos", .kind = Kind::Edit, .parent = "grpDiasFixos", .row = 1, .column = 0,
                  .dataSource = "dsCliente", .field = "DIAS_VENCIMENTO_PERMITIDOS", .caption = "Dias do Mês",
                  .width = 220},
                 {.kind = Kind::Label, .parent = "grpDiasFixos", .row = 1, .column = 1,
                  .caption = "(Informe valores entre 1 e 31, separados por vírgula)"},
                 {.name = "rdgDiasSemana", .kind = Kind::CheckGroup, .parent = "grpDiasFixos", .row = 2,
                  .dataSource = "dsCliente", .field = "DIAS_SEMANA_PERMITIDOS", .items = "Dom;Seg;Ter;Qua;Qui;Sex;Sab"}},
};
// clang-format on

}  // namespace

// Builds the price table page from kTabelaPreco inside the existing PgCtrl_Preferencias. It has to
// run before ligaTabelaPreco, which connects to the two buttons created here.
void TF_Entidade2_Cliente::montaTabelaPreco()
{
    FormBuilder(kTabelaPreco)
        .Into("PgCtrl_Preferencias", *PgCtrl_Preferencias)
        .Outside("DS_TabelaPreco", DS_TabelaPreco)
        .Build(*this, {ZELVA_MEMBER(tsTabelaPreco), ZELVA_MEMBER(dbgTabelaPreco), ZELVA_MEMBER(btnAdicionaTabelaPreco),
                       ZELVA_MEMBER(btnExcluiTabelaPreco)});
}

// Builds the due day page the same way, also ahead of ligaTabelaPreco, which needs chkDiasFixos
// and the buttons of rdgTipoMes. The hint label has no name in the declaration and so no member in
// this list. The values "M;S" declared for rdgTipoMes are the ones rdgTipoMesClick compares, so
// the two must change together.
void TF_Entidade2_Cliente::montaDiasFixos()
{
    FormBuilder(kDiasFixos)
        .Into("PgCtrl_Preferencias", *PgCtrl_Preferencias)
        .Outside("dsCliente", dsCliente)
        .Build(*this, {ZELVA_MEMBER(tsDiasFixos), ZELVA_MEMBER(chkDiasFixos), ZELVA_MEMBER(grpDiasFixos),
                       ZELVA_MEMBER(rdgTipoMes), ZELVA_MEMBER(edtDiasPermitidos), ZELVA_MEMBER(rdgDiasSemana)});
}

// Attaches the query events and the clicks, once both pages are built. The add button relies on
// these events: it fills only the number, the table's key and the default flag, and leaves the
// rest of the row to AfterInsert and the default check to BeforePost.
void TF_Entidade2_Cliente::ligaTabelaPreco()
{
    // The row's own key must be set before the post. Q_TabelaPrecoBeforePost leaves the row out of
    // its count by this key, and in SQL a comparison with a null key is true for no row, so a
    // second default would pass.
    Q_TabelaPreco.AfterInsert = [this](TQuery& q) {
        q.FieldByName(QStringLiteral("ID_CLIENTE_TABELA_PRECO"))
            .SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_FIN.SQ_CLIENTE_TABELA_PRECO")));
        q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(qryCliente.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
    };
    Q_TabelaPreco.BeforePost = [this](TQuery& q) { Q_TabelaPrecoBeforePost(q); };
    // Runs after a post only; a deletion does not come through here, which is why
    // btnExcluiTabelaPrecoClick calls gravaJa itself.
    Q_TabelaPreco.AfterPost = gravaJa;
    // The check comes after the post because it walks the rows of the query itself, the one just
    // changed included.
    Q_Especie_Cobranca.AfterPost = [this](TQuery& q) {
        if (ValidaEspeciePadrao())
            return;
        // ValidaEspeciePadrao has already put the cursor back on the posted row when it returns,
        // so Edit reopens that row and not the one where the count stopped.
        q.Edit();
        Abort();
    };
    ConnectHandler(btnAdicionaTabelaPreco, &QToolButton::clicked, this, [this] { btnAdicionaTabelaPrecoClick(); });
    ConnectHandler(btnExcluiTabelaPreco, &QToolButton::clicked, this, [this] { btnExcluiTabelaPrecoClick(); });
    ConnectHandler(chkDiasFixos, &QCheckBox::clicked, this, [this] { chkDiasFixosClick(); });
    // The radio group is connected button by button, a click on either one running the same
    // handler. Qt emits clicked for a user's click but not for setChecked, so a state set that way
    // from code does not run these handlers.
    for (int i = 0; i < rdgTipoMes->Items().size(); ++i)
        ConnectHandler(rdgTipoMes->Button(i), &QAbstractButton::clicked, this, [this] { rdgTipoMesClick(); });
}

// price tables

void TF_Entidade2_Cliente::btnAdicionaTabelaPrecoClick()
{
    // While the client type imposes its table, the customer's own list may not grow: the message
    // names the type, and Abort leaves before the search opens.
    if (V_UtilizaTabelaPrecoPadrao) {
        MessageDlg(MensagemTabelaPrecoDoTipo(qryCliente.FieldByName(QStringLiteral("CODIGO_TIPO_CLIENTE")).AsString(),
                                             qryCliente.FieldByName(QStringLiteral("DESCRICAO_TIPO_CLIENTE")).AsString()),
                   mtWarning, {mbOK});
        Abort();
    }
    // This flag must shape the search and the key lookup alike. With 1, both are limited to the
    // current company; otherwise neither SQL text contains :CODIGO_EMPRESA.
    const bool descentralizada = Q_ParametrosVenda.FieldByName(QStringLiteral("TABELA_PRECO_DESCENTRALIZADA")).AsInteger() == 1;
    const int empresa = PegaEmpresa();
    const QVariant cliente = qryCliente.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value();
    TF_PesquisaGlobal5& pesquisa = PesquisaGlobal5Aberta();
    // The values are captured by copy and bound when the query opens. The company is bound under
    // the same condition that adds its parameter to the SQL, since otherwise there is no such
    // parameter to find.
    pesquisa.Query.BeforeOpen = [cliente, empresa, descentralizada](TQuery& q) {
        q.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(cliente);
        if (descentralizada)
            q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(empresa);
    };
    // The dialog is held by reference and outlives this method, so its event is cleared on every
    // way out, a cancelled search or an exception included. Left in place, it would look for this
    // customer's parameters in the next search.
    const auto solta = qScopeGuard([&pesquisa] { pesquisa.Query.BeforeOpen = nullptr; });
    // Offers the tables that are not cancelled, a null CANCELADO counting as not cancelled, and
    // that the customer does not have yet, which keeps the same table from being added twice. The
    // value returned is used below as the table's number, not its key.
    const QVariant numero = pesquisa.Open(
        QStringLiteral("SELECT /*PRG#4358*/ T.NUMERO_TABELA \"Código\", T.DESCRICAO \"Descrição\","
                       "       T.SEQUENCIAL_TABELA_PRECO \"Sequencial Tabela\""
                       "  FROM ZELVA_VEN.TABELA_PRECO T"
                       " WHERE NVL(T.CANCELADO, 0) <> 1"
                       "   AND NOT EXISTS (SELECT 1 FROM ZELVA_FIN.CLIENTE_TABELA_PRECO CT"
                       "                    WHERE CT.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO"
                       "                      AND CT.CODIGO_CLIENTE = :CODIGO_CLIENTE)")
            + (descentralizada ? QStringLiteral("   AND T.CODIGO_EMPRESA = :CODIGO_EMPRESA") : QString()),
        1, 2, kIniciado, pgWordSearch);
    // Nothing was chosen: leave before any row is inserted.
    if (!numero.isValid() || numero.isNull())
        return;
    // The key of the table with the number chosen: its company's, where
    // each company numbers its tables.
    const QVariant chave = PegaValorConsulta(
        QStringLiteral("SELECT SEQUENCIAL_TABELA_PRECO FROM ZELVA_VEN.TABELA_PRECO WHERE NUMERO_TABELA = :NUMERO_TABELA")
            + (descentralizada ? QStringLiteral(" AND CODIGO_EMPRESA = :CODIGO_EMPRESA") : QString())
            + QStringLiteral(" ORDER BY SEQUENCIAL_TABELA_PRECO"),
        descentralizada ? std::vector<std::pair<QString, QVariant>>{{QStringLiteral("NUMERO_TABELA"), numero},
                                                                    {QStringLiteral("CODIGO_EMPRESA"), empresa}}
                        : std::vector<std::pair<QString, QVariant>>{{QStringLiteral("NUMERO_TABELA"), numero}});
    // Read before Insert, because the new row itself would make the query non-empty. With no
    // tables yet the new one gets PADRAO 1; with one or more already there it gets 0, and the
    // present default stays.
    const bool primeira = Q_TabelaPreco.IsEmpty();
    // Insert fires AfterInsert, which fills the row's key and the customer, so only the remaining
    // fields are set here.
    Q_TabelaPreco.Insert();
    Q_TabelaPreco.FieldByName(QStringLiteral("NUMERO_TABELA")).SetValue(numero);
    Q_TabelaPreco.FieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).SetValue(chave);
    Q_TabelaPreco.FieldByName(QStringLiteral("PADRAO")).SetAsInteger(primeira ? 1 : 0);
    // Post first runs Q_TabelaPrecoBeforePost, which can abort it, and then gravaJa.
    Q_TabelaPreco.Post();
    // The grid also shows DESCRICAO, which nothing above sets on the new row, so the customer's
    // rows are opened again after the post.
    abreDoCliente(Q_TabelaPreco);
}

void TF_Entidade2_Cliente::btnExcluiTabelaPrecoClick()
{
    // Declared first so that it runs on every exit: the refusal by client type, a "no" to the
    // question, and the deletion, where it comes after gravaJa.
    const auto reabre = qScopeGuard([this] { abreDoCliente(Q_TabelaPreco); });
    if (V_UtilizaTabelaPrecoPadrao) {
        MessageDlg(MensagemTabelaPrecoDoTipo(qryCliente.FieldByName(QStringLiteral("CODIGO_TIPO_CLIENTE")).AsString(),
                                             qryCliente.FieldByName(QStringLiteral("DESCRICAO_TIPO_CLIENTE")).AsString()),
                   mtWarning, {mbOK});
        Abort();
    }
    // The empty test comes first, so the question is not asked when there is no row to delete.
    if (Q_TabelaPreco.IsEmpty() || MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo) != mrYes)
        return;
    Q_TabelaPreco.Delete();
    gravaJa(Q_TabelaPreco);
}

// The table holds the defaults saved before: one ticked in the grid and
// not yet saved does not count.
void TF_Entidade2_Cliente::Q_TabelaPrecoBeforePost(TQuery& q)
{
    // Only a row marked as default can clash. Posting one with PADRAO 0 skips the query, so the
    // old default can be unticked first and another one ticked afterwards.
    if (q.FieldByName(QStringLiteral("PADRAO")).AsInteger() != 1)
        return;
    // Counts the customer's other defaults. The row's own key is excluded so that a default
    // already saved can be edited and posted again. If table A is saved as default and B is
    // ticked, the count is 1 and B is refused; once A is saved unticked, the count is 0 and B
    // passes.
    const QVariant outras = PegaValorConsulta(
        QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.CLIENTE_TABELA_PRECO WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE"
                       "   AND PADRAO = 1 AND ID_CLIENTE_TABELA_PRECO <> :ID_CLIENTE_TABELA_PRECO"),
        {{QStringLiteral("CODIGO_CLIENTE"), q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value()},
         {QStringLiteral("ID_CLIENTE_TABELA_PRECO"), q.FieldByName(QStringLiteral("ID_CLIENTE_TABELA_PRECO")).Value()}});
    if (outras.toInt() == 0)
        return;
    MessageDlg(QStringLiteral("Atenção! Marque somente uma tabela de preço como padrão!"), mtWarning, {mbOK});
    Abort();
}

// fixed due days

void TF_Entidade2_Cliente::chkDiasFixosClick()
{
    // The group goes first: in Qt, enabling a parent also enables the children not explicitly
    // disabled, and the call below then turns off the input of the other kind. With the group
    // disabled both inputs stay disabled, whatever that call sets.
    grpDiasFixos->setEnabled(chkDiasFixos->isChecked());
    rdgTipoMesClick();
}

// The input of the other kind is only disabled: what it holds stays.
void TF_Entidade2_Cliente::rdgTipoMesClick()
{
    // No choice gives a negative index and an empty type, which disables both inputs. Index 0
    // gives "M" and enables the typed days; index 1 gives "S" and enables the weekdays.
    const int escolhido = rdgTipoMes->ItemIndex();
    const QString tipo = escolhido < 0 ? QString() : rdgTipoMes->Values().value(escolhido);
    edtDiasPermitidos->setEnabled(tipo == u"M");
    rdgDiasSemana->setEnabled(tipo == u"S");
}

// Key comes by reference: a refused key is replaced by the null character. Each key is judged
// alone, without the text already typed.
void TF_Entidade2_Cliente::edtDiasPermitidosKeyPress(QObject*, QChar& Key)
{
    if (!TeclaDiaPermitida(Key))
        Key = QChar();
}

// the default charge species

bool TF_Entidade2_Cliente::ValidaEspeciePadrao()
{
    TQuery& especies = Q_Especie_Cobranca;
    // Remembers the current row, since the loop below moves the cursor of the same query that the
    // grid and the caller work on.
    vIdEspecieCobranca = especies.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).AsFloat();
    // Returns to the remembered row on both exits; the AfterPost handler depends on this for its
    // Edit.
    const auto volta = qScopeGuard([this, &especies] {
        especies.Locate(QStringLiteral("ID_ESPECIE_COBRANCA"), {vIdEspecieCobranca});
    });
    int padroes = 0;
    // Stops at the second default. With PADRAO 1, 0, 1 the count goes 1, 1, 2 and the third row
    // ends the loop. No default at all is accepted, as is exactly one.
    for (especies.First(); !especies.Eof(); especies.Next())
        if (especies.FieldByName(QStringLiteral("PADRAO")).AsInteger() == 1 && ++padroes > 1) {
            MessageDlg(QStringLiteral("ATENÇÃO: É permitido informar apenas 1 (uma) Espécie de Cobrança como padrão! Por favor "
                                      "verifique."),
                       mtWarning, {mbOK});
            return false;
        }
    return true;
}

}  // namespace zelva
