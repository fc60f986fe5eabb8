// The tab "Informações Comerciais": the customer's client type, size,
// service type and the bands it admits, level, sales public and, worked out
// from type and service type, its sales channel. A code typed is checked
// when its edit is left: an unknown one is told and keeps the focus.
#include <QScopeGuard>

#include "entities/customer/ClienteComercialRegras.h"
#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/registry/ListasEntidade.h"
#include "frame/Recusa.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/core/Errors.h"
#include "platform/forms/FormBuilder.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/Dialogs.h"

namespace zelva {

namespace {

using namespace forms;

// The client type with its detail, the bands, the sales public and the
// channel worked out from them.
// clang-format off
const FormDeclaration kInfoComerciais{
    .controls = {
        {.name = "TabInfoComerciais", .kind = Kind::Page, .parent = "PageControl1", .caption = "Informações Comerciais"},
        {.name = "edtTipoCliente", .kind = Kind::Edit, .parent = "TabInfoComerciais", .row = 0, .column = 0,
         .dataSource = "dsCliente", .field = "CODIGO_TIPO_CLIENTE", .caption = "Tipo Cliente", .width = 80},
        {.name = "btnTipoCliente", .kind = Kind::LookupButton, .parent = "TabInfoComerciais", .row = 0, .column = 1},
        {.name = "txtTipoCliente", .kind = Kind::Text, .parent = "TabInfoComerciais", .row = 0, .column = 2,
         .dataSource = "dsCliente", .field = "DESCRICAO_TIPO_CLIENTE", .width = 260, .flat = true},
        {.name = "txtDetalhe", .kind = Kind::Text, .parent = "TabInfoComerciais", .row = 1, .dataSource = "dsCliente",
         .field = "DETALHE_TIPO_CLIENTE", .caption = "Detalhe", .width = 420, .flat = true},
        {.name = "edtTamanho", .kind = Kind::Edit, .parent = "TabInfoComerciais", .row = 2, .column = 0,
         .dataSource = "dsCliente", .field = "ID_CLIENTE_TAMANHO", .caption = "Tamanho", .width = 80},
        {.name = "btnTamanho", .kind = Kind::LookupButton, .parent = "TabInfoComerciais", .row = 2, .column = 1},
        {.name = "txtTamanho", .kind = Kind::Text, .parent = "TabInfoComerciais", .row = 2, .column = 2,
         .dataSource = "dsCliente", .field = "DESCRICAO_CLIENTE_TAMANHO", .width = 260, .flat = true},
        {.name = "edtTipoAtendimento", .kind = Kind::Edit, .parent = "TabInfoComerciais", .row = 3, .column = 0,
         .dataSource = "dsCliente", .field = "ID_TIPO_ATENDIMENTO", .caption = "Tipo de Atendimento", .width = 80},
        {.name = "btnTipoAtendimento", .kind = Kind::LookupButton, .parent = "TabInfoComerciais", .row = 3, .column = 1},
        {.name = "txtTipoAtendimento", .kind = Kind::Text, .parent = "TabInfoComerciais", .row = 3, .column = 2,
         .dataSource = "dsCliente", .field = "DESCRICAO_TIPO_ATENDIMENTO", .width = 260, .flat = true},
        {.name = "edtMetragem", .kind = Kind::Edit, .parent = "TabInfoComerciais", .row = 4, .column = 0,
         .dataSource = "dsCliente", .field = "ID_CLIENTE_METRAGEM", .caption = "Metragem", .width = 80},
        {.name = "btnMetragem", .kind = Kind::LookupButton, .parent = "TabInfoComerciais", .row = 4, .column = 1},
        {.name = "txtMetragem", .kind = Kind::Text, .parent = "TabInfoComerciais", .row = 4, .column = 2,
         .dataSource = "dsCliente", .field = "DESCRICAO_CLIENTE_METRAGEM", .width = 260, .flat = true},
        {.name = "edtFuncionarios", .kind = Kind::Edit, .parent = "TabInfoComerciais", .row = 5, .column = 0,
         .dataSource = "dsCliente", .field = "ID_CLIENTE_FUNCIONARIOS", .caption = "Funcionários", .width = 80},
        {.name = "btnFuncionarios", .kind = Kind::LookupButton, .parent = "TabInfoComerciais", .row = 5, .column = 1},
        {.name = "txtFuncionarios", .kind = Kind::Text, .parent = "TabInfoComerciais", .row = 5, .column = 2,
         .dataSource = "dsCliente", .field = "DESCRICAO_CLIENTE_FUNCIONARIO", .width = 260, .flat = true},
        {.name = "edtNivel", .kind = Kind::Edit, .parent = "TabInfoComerciais", .row = 6, .column = 0,
         .dataSource = "dsCliente", .field = "ID_CLIENTE_NIVEIS", .caption = "Nível", .width = 80},
        {.name = "btnNivel", .kind = Kind::LookupButton, .parent = "TabInfoComerciais", .row = 6, .column = 1},
        {.name = "txtNivel", .kind = Kind::Text, .parent = "TabInfoComerciais", .row = 6, .column = 2,
         .dataSource = "dsCliente", .field = "NIVEL", .width = 260, .flat = true},
        {.name = "rdgBandejados", .kind = Kind::RadioGroup, .parent = "TabInfoComerciais", .row = 7,
         .dataSource = "dsCliente", .field = "BANDEJADO", .caption = "Bandejados", .items = "Não;Sim;N/A",
         .values = "0;1;2"},
        {.name = "edtPublico", .kind = Kind::Edit, .parent = "TabInfoComerciais", .row = 8, .column = 0,
         .dataSource = "dsCliente", .field = "ID_PUBLICO_VENDAS", .caption = "Público de Vendas", .width = 80},
        {.name = "btnPublico", .kind = Kind::LookupButton, .parent = "TabInfoComerciais", .row = 8, .column = 1},
        {.name = "txtPublico", .kind = Kind::Text, .parent = "TabInfoComerciais", .row = 8, .column = 2,
         .dataSource = "dsCliente", .field = "DESCRICAO_PUBLICO_VENDAS", .width = 260, .flat = true},
        {.name = "txtCanalVendas", .kind = Kind::Text, .parent = "TabInfoComerciais", .row = 9, .column = 0,
         .dataSource = "dsCliente", .field = "ID_CANAL_VENDAS", .caption = "Canal de Vendas", .width = 80, .flat = true},
        {.name = "txtCanal", .kind = Kind::Text, .parent = "TabInfoComerciais", .row = 9, .column = 1,
         .dataSource = "dsCliente", .field = "DESCRICAO_CANAL_VENDAS", .width = 260, .flat = true},
    },
};
// clang-format on

const QString kInformeTipoAtendimento = QStringLiteral("É Necessário Informar o Tipo de Atendimento!");
const int kContendo = 3;  // the operator of the search dialog

// A band of the tab: its key on the customer, the description shown, the
// table it names, whether the service type's items must hold it, whether it
// is chosen only for a service type, and the warning for a code the table
// does not hold.
struct TFaixa {
    // The same column name must exist on the customer, in tabela and, when doAtendimento is set,
    // in TIPO_ATENDIMENTO_ITEM. It is put into the SQL as text, since a bind can carry a value but
    // not a column or table name.
    const char* chave;
    // A field of the customer query, not of tabela: the band's own table is always read through
    // its DESCRICAO column. The level, for instance, is read from DESCRICAO and shown in NIVEL.
    const char* descricao;
    const char* tabela;
    // Adds the EXISTS over the service type's items to the check in saidaFaixa and to the list in
    // pesquisaFaixa alike, so the search offers what the exit accepts.
    bool doAtendimento;
    // Read by saidaFaixa alone. The search buttons do not look at it; they call the function
    // exigeAtendimento themselves, so a change here needs the matching change in the button.
    bool exigeAtendimento;
    // Read with fromUtf8 because of its accents, while the column and table names above are plain
    // ASCII and go through fromLatin1.
    const char* naoCadastrado;
};

// With both flags off, any size in the table is accepted, with or without a service type.
const TFaixa kTamanho{"ID_CLIENTE_TAMANHO", "DESCRICAO_CLIENTE_TAMANHO", "ZELVA_FIN.CLIENTE_TAMANHO", false, false,
                      "Tamanho Cliente não Cadastrado!"};
const TFaixa kMetragem{"ID_CLIENTE_METRAGEM", "DESCRICAO_CLIENTE_METRAGEM", "ZELVA_FIN.CLIENTE_METRAGEM", true, true,
                       "Metragem Cliente não Cadastrada para este Tipo de Atendimento!"};
const TFaixa kFuncionarios{"ID_CLIENTE_FUNCIONARIOS", "DESCRICAO_CLIENTE_FUNCIONARIO", "ZELVA_FIN.CLIENTE_FUNCIONARIOS", true,
                           true, "Funcionário Cliente não Cadastrado!"};
// The level needs a service type to be present but is not matched against its items: any level in
// CLIENTE_NIVEIS passes.
const TFaixa kNivel{"ID_CLIENTE_NIVEIS", "NIVEL", "ZELVA_FIN.CLIENTE_NIVEIS", false, true, "Níveis Cliente não Cadastrado!"};

}  // namespace

void TF_Entidade2_Cliente::montaInfoComerciais()
{
    // PageControl1 and dsCliente are named in the declaration as parent and data source but not
    // declared there, so the existing objects are handed in. The member list below carries the
    // same names as the declared controls, one for one.
    FormBuilder(kInfoComerciais)
        .Into("PageControl1", *PageControl1)
        .Outside("dsCliente", dsCliente)
        .Build(*this, {ZELVA_MEMBER(TabInfoComerciais),  ZELVA_MEMBER(edtTipoCliente),
                       ZELVA_MEMBER(btnTipoCliente),     ZELVA_MEMBER(txtTipoCliente),
                       ZELVA_MEMBER(txtDetalhe),         ZELVA_MEMBER(edtTamanho),
                       ZELVA_MEMBER(btnTamanho),         ZELVA_MEMBER(txtTamanho),
                       ZELVA_MEMBER(edtTipoAtendimento), ZELVA_MEMBER(btnTipoAtendimento),
                       ZELVA_MEMBER(txtTipoAtendimento), ZELVA_MEMBER(edtMetragem),
                       ZELVA_MEMBER(btnMetragem),        ZELVA_MEMBER(txtMetragem),
                       ZELVA_MEMBER(edtFuncionarios),    ZELVA_MEMBER(btnFuncionarios),
                       ZELVA_MEMBER(txtFuncionarios),    ZELVA_MEMBER(edtNivel),
                       ZELVA_MEMBER(btnNivel),           ZELVA_MEMBER(txtNivel),
                       ZELVA_MEMBER(rdgBandejados),      ZELVA_MEMBER(edtPublico),
                       ZELVA_MEMBER(btnPublico),         ZELVA_MEMBER(txtPublico),
                       ZELVA_MEMBER(txtCanalVendas),     ZELVA_MEMBER(txtCanal)});
}

void TF_Entidade2_Cliente::ligaComercial()
{
    // Each row ties an edit and its search button to the handler that checks the code and the one
    // that searches for it. The "Bandejados" group has fixed choices and the channel is worked
    // out, so neither has a row here.
    ligaCodigos({
        {edtTipoCliente, btnTipoCliente, &TF_Entidade2_Cliente::edtTipoClienteExit, &TF_Entidade2_Cliente::btnTipoClienteClick},
        {edtTamanho, btnTamanho, &TF_Entidade2_Cliente::edtTamanhoExit, &TF_Entidade2_Cliente::btnTamanhoClick},
        {edtTipoAtendimento, btnTipoAtendimento, &TF_Entidade2_Cliente::edtTipoAtendimentoExit,
         &TF_Entidade2_Cliente::btnTipoAtendimentoClick},
        {edtMetragem, btnMetragem, &TF_Entidade2_Cliente::edtMetragemExit, &TF_Entidade2_Cliente::btnMetragemClick},
        {edtFuncionarios, btnFuncionarios, &TF_Entidade2_Cliente::edtFuncionariosExit,
         &TF_Entidade2_Cliente::btnFuncionariosClick},
        {edtNivel, btnNivel, &TF_Entidade2_Cliente::edtNivelExit, &TF_Entidade2_Cliente::btnNivelClick},
        {edtPublico, btnPublico, &TF_Entidade2_Cliente::edtPublicoExit, &TF_Entidade2_Cliente::btnPublicoClick},
    });
}

namespace {

// Every exit and search of the tab works on the customer in edit.
void emEdicao(TQuery& cliente)
{
    // A customer being inserted stays in insert; from any other state Edit is called, so that the
    // field writes that follow find the query open for change.
    if (cliente.State() != dsEdit && cliente.State() != dsInsert)
        cliente.Edit();
}

// Separates a value from none after a search or a lookup. A 0 is a value here and passes.
bool escolhido(const QVariant& v) { return v.isValid() && !v.isNull(); }

}  // namespace

// client type

// The type is read again only when its code changed; the price tables are
// imposed only when the type key changed, for a type that imposes them.
void TF_Entidade2_Cliente::edtTipoClienteExit(QObject*)
{
    emEdicao(qryCliente);
    const TField& codigo = qryCliente.FieldByName(QStringLiteral("CODIGO_TIPO_CLIENTE"));
    if (TemCodigo(codigo.Value())) {
        const double valor = codigo.AsFloat();
        // With 12 remembered, leaving the edit on 12 again skips the query and keeps the fields
        // already filled; 15 reads the new type.
        if (valor != vCodigoTipoClienteOld) {
            // The positions matter: tipo[0] to tipo[4] below follow the order of this select list.
            // NVL makes a type without the price table flag count as 0, one that imposes nothing.
            const std::vector<QVariant> tipo = PegaLinhaConsulta(
                QStringLiteral("SELECT /*PRG#4358*/ DESCRICAO, DETALHES, SEQUENCIAL_TIPO_CLIENTE,"
                               "       NVL(UTILIZA_TABELA_PRECO_PADRAO, 0), SEQUENCIAL_TABELA_PRECO"
                               "  FROM ZELVA_FIN.TIPO_CLIENTE WHERE CODIGO_TIPO_CLIENTE = :CODIGO_TIPO_CLIENTE"),
                {{QStringLiteral("CODIGO_TIPO_CLIENTE"), codigo.Value()}});
            // Remembered only once known: leaving an unknown code again
            // warns again.
            if (tipo.empty())
                Recusa(QStringLiteral("Tipo Cliente não Cadastrado!"), mtWarning, edtTipoCliente);
            // The lines from here on count on Recusa not returning: with an unknown code tipo is
            // empty and tipo[0] would be out of range.
            vCodigoTipoClienteOld = valor;
            defineCampo(qryCliente, "DESCRICAO_TIPO_CLIENTE", tipo[0]);
            defineCampo(qryCliente, "DETALHE_TIPO_CLIENTE", tipo[1]);
            defineCampo(qryCliente, "SEQUENCIAL_TIPO_CLIENTE", tipo[2]);
            defineCampo(qryCliente, "UTILIZA_TABELA_PRECO_PADRAO", tipo[3]);
            defineCampo(qryCliente, "TIPO_CLIENTE_SEQ_TABELA_PRECO", tipo[4]);
            // The channel follows from type and service type together. While the service type is
            // missing it is left alone here, and edtTipoAtendimentoExit works it out once one is
            // entered.
            if (TemCodigo(qryCliente.FieldByName(QStringLiteral("ID_TIPO_ATENDIMENTO")).Value()))
                ResolveCanalVendas();
        }
    } else {
        // The channel goes with the type, because it cannot be worked out without one.
        for (const char* campo : {"DESCRICAO_TIPO_CLIENTE", "SEQUENCIAL_TIPO_CLIENTE", "CODIGO_TIPO_CLIENTE", "ID_CANAL_VENDAS",
                                  "DESCRICAO_CANAL_VENDAS"})
            defineCampo(qryCliente, campo, QVariant());
        // Zero stands for no code remembered, so typing the same type again after emptying the
        // edit reads it afresh: 12, empty, 12 queries twice.
        vCodigoTipoClienteOld = 0;
        qryCliente.FieldByName(QStringLiteral("UTILIZA_TABELA_PRECO_PADRAO")).SetAsInteger(0);
    }
    // Taken from the field after both branches, so the member also agrees with the customer when
    // the code was unchanged or emptied.
    V_UtilizaTabelaPrecoPadrao = qryCliente.FieldByName(QStringLiteral("UTILIZA_TABELA_PRECO_PADRAO")).AsInteger() == 1;
    const double sequencial = qryCliente.FieldByName(QStringLiteral("SEQUENCIAL_TIPO_CLIENTE")).AsFloat();
    // Compares the type's key, not the code typed. Going from key 7 to key 9 with the flag at 1
    // imposes the tables; leaving the edit again on 9 does nothing.
    if (sequencial != V_SequencialTipoCliente_OLD && V_UtilizaTabelaPrecoPadrao)
        AtualizaTabelaPrecoCliente();
    // Remembered even for a type that imposes nothing. Going from 7, which imposes, to 8, which
    // does not, and back to 7 therefore counts as a change and imposes the tables again.
    V_SequencialTipoCliente_OLD = sequencial;
}

void TF_Entidade2_Cliente::AtualizaTabelaPrecoCliente()
{
    // The package procedure does the work in the database for the type and customer now in
    // qryCliente. The block commits at once, so cancelling the customer's edit afterwards does not
    // take the price tables back.
    TQuery atualiza(QStringLiteral("Data_Base"));
    atualiza.SQL.Add(QStringLiteral("BEGIN"));
    atualiza.SQL.Add(QStringLiteral("  ZELVA_FIN.PKG_TIPO_CLIENTE.ATUALIZAR_TABELA_PRECO_CLIENTE(:SEQUENCIAL_TIPO_CLIENTE, :CODIGO_CLIENTE);"));
    atualiza.SQL.Add(QStringLiteral("  COMMIT;"));
    atualiza.SQL.Add(QStringLiteral("END;"));
    atualiza.ParamByName(QStringLiteral("SEQUENCIAL_TIPO_CLIENTE"))
        .SetValue(qryCliente.FieldByName(QStringLiteral("SEQUENCIAL_TIPO_CLIENTE")).Value());
    atualiza.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(qryCliente.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
    atualiza.ExecSQL();
    // The procedure works behind the dataset's back, so the price tables are loaded again to show
    // its result.
    abreDoCliente(Q_TabelaPreco);
}

void TF_Entidade2_Cliente::btnTipoClienteClick()
{
    emEdicao(qryCliente);
    edtTipoCliente->setFocus();
    // Only the code is taken from the dialog. The description, the detail, the type key and the
    // price table fields are filled by edtTipoClienteExit, which also checks the code.
    const QVariant codigo = PesquisaGlobal5Aberta().Open(
        QStringLiteral("SELECT /*PRG#4358*/ CODIGO_TIPO_CLIENTE \"Código\", DESCRICAO \"Descrição\" FROM ZELVA_FIN.TIPO_CLIENTE"),
        1, 2, kContendo, pgWordSearch, QStringLiteral("Código"));
    // When the search gives nothing back, the customer keeps the code it had.
    if (escolhido(codigo))
        poeCodigo("CODIGO_TIPO_CLIENTE", codigo, edtTipoCliente);
}

// sales channel

void TF_Entidade2_Cliente::ResolveCanalVendas()
{
    const QVariant atendimento = qryCliente.FieldByName(QStringLiteral("ID_TIPO_ATENDIMENTO")).Value();
    // One row carries two channels: first that of the pair type and service type, then the type's
    // own. The (+) on both join conditions keeps the type's row when no pair exists; without it on
    // the ID_TIPO_ATENDIMENTO condition such a type would return nothing. A type whose own channel
    // is 3 and that has no pair row gives null and 3. A missing service type is bound as 0.
    const std::vector<QVariant> canais = PegaLinhaConsulta(
        QStringLiteral("SELECT /*PRG#4358*/ TCC.ID_CANAL_VENDAS, TC.ID_CANAL_VENDAS"
                       "  FROM ZELVA_FIN.TIPO_CLIENTE TC, ZELVA_FIN.TIPO_CLIENTE_CANAL TCC"
                       " WHERE TC.CODIGO_TIPO_CLIENTE = :CODIGO_TIPO_CLIENTE"
                       "   AND TCC.SEQUENCIAL_TIPO_CLIENTE (+) = TC.SEQUENCIAL_TIPO_CLIENTE"
                       "   AND TCC.ID_TIPO_ATENDIMENTO (+) = :ID_TIPO_ATENDIMENTO"),
        {{QStringLiteral("CODIGO_TIPO_CLIENTE"), qryCliente.FieldByName(QStringLiteral("CODIGO_TIPO_CLIENTE")).Value()},
         {QStringLiteral("ID_TIPO_ATENDIMENTO"), TemCodigo(atendimento) ? atendimento : QVariant(0)}});
    // No row means the type is empty or unknown. The test has to come before canais is indexed,
    // and it clears the channel; otherwise CanalDeVendas chooses between the two values.
    const QVariant canal = canais.empty() ? QVariant() : CanalDeVendas(canais[0], canais[1]);
    defineCampo(qryCliente, "ID_CANAL_VENDAS", canal);
    // Written on every call, so a channel that goes away takes its description with it. The table
    // is read only when there is a channel to look up.
    defineCampo(qryCliente, "DESCRICAO_CANAL_VENDAS",
           TemCodigo(canal) ? PegaValorCampo(QStringLiteral("ZELVA_VEN.CANAL_VENDAS"), QStringLiteral("DESCRICAO"),
                                             QStringLiteral("ID_CANAL_VENDAS"), QString(), canal)
                            : QVariant());
}

// service type

// A new service type brings the bands of its first item; an unknown one
// is told, as every other code of the tab is.
void TF_Entidade2_Cliente::edtTipoAtendimentoExit(QObject*)
{
    emEdicao(qryCliente);
    const TField& atendimento = qryCliente.FieldByName(QStringLiteral("ID_TIPO_ATENDIMENTO"));
    // Without a service type the bands and the level that depend on it are emptied too. Their keys
    // must be cleared before the exits below are called: with an empty key saidaFaixa only blanks
    // the description and returns, while a key still present would raise the warning about the
    // missing service type.
    if (!TemCodigo(atendimento.Value())) {
        defineCampo(qryCliente, "DESCRICAO_TIPO_ATENDIMENTO", QString());
        for (const char* campo : {"ID_CLIENTE_NIVEIS", "ID_CLIENTE_METRAGEM", "ID_CLIENTE_FUNCIONARIOS", "ID_TIPO_ATENDIMENTO"})
            defineCampo(qryCliente, campo, QVariant());
        // Forgets the last service type, so that entering the same one again brings its bands
        // again.
        vIdTipoAtendimentoOld = 0;
        // Still called without a service type, because the client type may have a channel of its
        // own.
        ResolveCanalVendas();
        edtMetragemExit(edtMetragem);
        edtFuncionariosExit(edtFuncionarios);
        edtNivelExit(edtNivel);
        return;
    }
    // Stands before the comparison with the remembered value, so a service type without a client
    // type is refused even when it has not changed.
    if (!TemCodigo(qryCliente.FieldByName(QStringLiteral("CODIGO_TIPO_CLIENTE")).Value()))
        Recusa(QStringLiteral("É Necessário informar o Tipo de Cliente!"), mtWarning, edtTipoCliente);
    // Returning on an unchanged code protects bands picked by hand. If service type 4 brought band
    // 2 and the user then chose 3, passing through this edit again must not put 2 back.
    const double valor = atendimento.AsFloat();
    if (valor == vIdTipoAtendimentoOld)
        return;
    const QVariant descricao = PegaValorCampo(QStringLiteral("ZELVA_VEN.TIPO_ATENDIMENTO"), QStringLiteral("DESCRICAO"),
                                              QStringLiteral("ID_TIPO_ATENDIMENTO"), QString(), atendimento.Value());
    // An unknown code is refused before it is remembered, so the next exit looks it up once more
    // instead of returning early.
    if (!escolhido(descricao))
        Recusa(QStringLiteral("Tipo de Atendimento não Cadastrado!"), mtWarning, edtTipoAtendimento);
    vIdTipoAtendimentoOld = valor;
    defineCampo(qryCliente, "DESCRICAO_TIPO_ATENDIMENTO", descricao);
    // Again the order of the select list decides which field each of item[0] to item[3] goes to
    // below.
    const std::vector<QVariant> item = PegaLinhaConsulta(
        QStringLiteral("SELECT /*PRG#4358*/ ID_CLIENTE_METRAGEM, ID_CLIENTE_FUNCIONARIOS, ID_CLIENTE_NIVEIS, BANDEJADO"
                       "  FROM ZELVA_VEN.TIPO_ATENDIMENTO_ITEM WHERE ID_TIPO_ATENDIMENTO = :ID_TIPO_ATENDIMENTO"),
        {{QStringLiteral("ID_TIPO_ATENDIMENTO"), atendimento.Value()}});
    if (item.empty())
        Recusa(QStringLiteral("Itens do Tipo de Atendimento não Cadastrado!"), mtWarning, edtTipoAtendimento);
    // Only the keys are copied here, replacing whatever bands the customer had. An empty value in
    // the item empties the customer's field as well.
    defineCampo(qryCliente, "ID_CLIENTE_METRAGEM", item[0]);
    defineCampo(qryCliente, "ID_CLIENTE_FUNCIONARIOS", item[1]);
    defineCampo(qryCliente, "ID_CLIENTE_NIVEIS", item[2]);
    defineCampo(qryCliente, "BANDEJADO", item[3]);
    // The exits are called by hand to check the copied keys and fetch their descriptions. They
    // read ID_TIPO_ATENDIMENTO and the keys from the customer, so they must come after the four
    // assignments; a key that came in empty just has its description cleared.
    edtMetragemExit(edtMetragem);
    edtFuncionariosExit(edtFuncionarios);
    edtNivelExit(edtNivel);
    ResolveCanalVendas();
}

void TF_Entidade2_Cliente::btnTipoAtendimentoClick()
{
    emEdicao(qryCliente);
    edtTipoAtendimento->setFocus();
    // The dialog supplies the code alone; edtTipoAtendimentoExit checks it and brings the bands,
    // the level and the channel.
    const QVariant codigo = PesquisaGlobal5Aberta().Open(
        QStringLiteral("SELECT /*PRG#4358*/ ID_TIPO_ATENDIMENTO \"Código\", DESCRICAO \"Descrição\" FROM ZELVA_VEN.TIPO_ATENDIMENTO"),
        1, 2, kContendo, pgWordSearch, QStringLiteral("Código"));
    if (escolhido(codigo))
        poeCodigo("ID_TIPO_ATENDIMENTO", codigo, edtTipoAtendimento);
}

// the bands, the level and the sales public

namespace {

// The exit of a band: no value clears it; a value must be in its table
// and, for the bands of the service type, in one of its items.
void saidaFaixa(TQuery& cliente, const TFaixa& faixa, QWidget* edit)
{
    emEdicao(cliente);
    const TField& chave = cliente.FieldByName(QString::fromLatin1(faixa.chave));
    // Emptying a band is allowed without a service type, which is why this test stands before the
    // one for the service type. The key is written as well, so whatever TemCodigo does not count
    // as a code ends up as null.
    if (!TemCodigo(chave.Value())) {
        defineCampo(cliente, faixa.descricao, QVariant());
        defineCampo(cliente, faixa.chave, QVariant());
        return;
    }
    const QVariant atendimento = cliente.FieldByName(QStringLiteral("ID_TIPO_ATENDIMENTO")).Value();
    // Reached only with a band filled in. kTamanho skips this test; the other three stop here with
    // a message, and Abort keeps the lookup below from running.
    if (faixa.exigeAtendimento && !TemCodigo(atendimento)) {
        MessageDlg(kInformeTipoAtendimento, mtWarning, {mbOK});
        Abort();
    }
    // For kMetragem this gives SELECT F.DESCRICAO FROM ZELVA_FIN.CLIENTE_METRAGEM F WHERE
    // F.ID_CLIENTE_METRAGEM = :CHAVE. The names are placed in the text and the value typed is
    // bound.
    QString sql = QStringLiteral("SELECT /*PRG#4358*/ F.DESCRICAO FROM %1 F WHERE F.%2 = :CHAVE")
                      .arg(QString::fromLatin1(faixa.tabela), QString::fromLatin1(faixa.chave));
    std::vector<std::pair<QString, QVariant>> valores{{QStringLiteral("CHAVE"), chave.Value()}};
    if (faixa.doAtendimento) {
        // The single arg fills both %1 marks, since QString::arg replaces every occurrence of the
        // lowest number. The item's column and the band's key thus share one name, as in
        // I.ID_CLIENTE_METRAGEM = F.ID_CLIENTE_METRAGEM.
        sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM ZELVA_VEN.TIPO_ATENDIMENTO_ITEM I"
                              " WHERE I.ID_TIPO_ATENDIMENTO = :ID_TIPO_ATENDIMENTO AND I.%1 = F.%1)")
                   .arg(QString::fromLatin1(faixa.chave));
        // Added together with the condition that uses it, so the values match the binds in the
        // text: one for size and level, two for the bands of the service type.
        valores.emplace_back(QStringLiteral("ID_TIPO_ATENDIMENTO"), atendimento);
    }
    const QVariant descricao = PegaValorConsulta(sql, valores);
    // For a band of the service type, a code missing from the table and a code that exists but is
    // in none of the items both end here, with the same warning.
    if (!escolhido(descricao))
        Recusa(QString::fromUtf8(faixa.naoCadastrado), mtWarning, edit);
    defineCampo(cliente, faixa.descricao, descricao);
}

// The search of a band: the bands of the customer's service type's items,
// or all of them.
QVariant pesquisaFaixa(TQuery& cliente, const TFaixa& faixa)
{
    // A reference to a dialog this function does not own: what is set on it stays set after the
    // return unless it is undone.
    TF_PesquisaGlobal5& pesquisa = PesquisaGlobal5Aberta();
    const QVariant atendimento = cliente.FieldByName(QStringLiteral("ID_TIPO_ATENDIMENTO")).Value();
    QString sql = QStringLiteral("SELECT /*PRG#4358*/ F.%1 \"Código\", F.DESCRICAO \"Descrição\" FROM %2 F")
                      .arg(QString::fromLatin1(faixa.chave), QString::fromLatin1(faixa.tabela));
    // Size and level skip this and list the whole table.
    if (faixa.doAtendimento) {
        sql += QStringLiteral(" WHERE EXISTS (SELECT 1 FROM ZELVA_VEN.TIPO_ATENDIMENTO_ITEM I"
                              " WHERE I.ID_TIPO_ATENDIMENTO = :ID_TIPO_ATENDIMENTO AND I.%1 = F.%1)")
                   .arg(QString::fromLatin1(faixa.chave));
        // Open takes only the SQL text, so the service type is bound by this hook just before the
        // dialog's query opens. The value is captured by copy, which leaves the hook independent
        // of the customer query.
        pesquisa.Query.BeforeOpen = [atendimento](TQuery& q) {
            q.ParamByName(QStringLiteral("ID_TIPO_ATENDIMENTO")).SetValue(atendimento);
        };
    }
    // Takes the hook off on every way out, an exception included. Left in place, it would look for
    // :ID_TIPO_ATENDIMENTO in the next search made through the same dialog, whose SQL may not have
    // it. The guard runs after Open has returned, so the search itself still has the hook.
    const auto solta = qScopeGuard([&pesquisa] { pesquisa.Query.BeforeOpen = nullptr; });
    return pesquisa.Open(sql, 1, 2, kContendo, pgWordSearch, QStringLiteral("Código"));
}

}  // namespace

void TF_Entidade2_Cliente::edtTamanhoExit(QObject*) { saidaFaixa(qryCliente, kTamanho, edtTamanho); }
// Runs when the edit is left and also from edtTipoAtendimentoExit, as do the two exits below, so
// it must work from the customer's fields and not from the focus. The sender is not used.
void TF_Entidade2_Cliente::edtMetragemExit(QObject*) { saidaFaixa(qryCliente, kMetragem, edtMetragem); }
void TF_Entidade2_Cliente::edtFuncionariosExit(QObject*) { saidaFaixa(qryCliente, kFuncionarios, edtFuncionarios); }
void TF_Entidade2_Cliente::edtNivelExit(QObject*) { saidaFaixa(qryCliente, kNivel, edtNivel); }

void TF_Entidade2_Cliente::btnTamanhoClick()
{
    emEdicao(qryCliente);
    edtTamanho->setFocus();
    // The size does not depend on the service type, so this button goes straight to the search
    // without calling exigeAtendimento.
    const QVariant codigo = pesquisaFaixa(qryCliente, kTamanho);
    if (escolhido(codigo))
        poeCodigo(kTamanho.chave, codigo, edtTamanho);
}

namespace {

// The bands and the level are chosen for a service type.
void exigeAtendimento(TQuery& cliente)
{
    // Returns only when there is a service type; otherwise Abort ends the calling click handler as
    // well, before its search opens. For the two bands limited to the items, a search without one
    // would find nothing to list.
    if (TemCodigo(cliente.FieldByName(QStringLiteral("ID_TIPO_ATENDIMENTO")).Value()))
        return;
    MessageDlg(kInformeTipoAtendimento, mtWarning, {mbOK});
    Abort();
}

}  // namespace

void TF_Entidade2_Cliente::btnMetragemClick()
{
    emEdicao(qryCliente);
    // Asked before the focus moves, so a refused click does not take the user into the edit.
    exigeAtendimento(qryCliente);
    edtMetragem->setFocus();
    // Lists only the bands found in the items of the customer's service type, the same limit
    // edtMetragemExit applies to a code typed by hand.
    const QVariant codigo = pesquisaFaixa(qryCliente, kMetragem);
    if (escolhido(codigo))
        poeCodigo(kMetragem.chave, codigo, edtMetragem);
}

void TF_Entidade2_Cliente::btnFuncionariosClick()
{
    emEdicao(qryCliente);
    // Needed here because pesquisaFaixa does not test for a service type; it would bind the empty
    // value as it is.
    exigeAtendimento(qryCliente);
    edtFuncionarios->setFocus();
    const QVariant codigo = pesquisaFaixa(qryCliente, kFuncionarios);
    if (escolhido(codigo))
        poeCodigo(kFuncionarios.chave, codigo, edtFuncionarios);
}

void TF_Entidade2_Cliente::btnNivelClick()
{
    emEdicao(qryCliente);
    exigeAtendimento(qryCliente);
    edtNivel->setFocus();
    // A service type is demanded above, yet the list holds all levels, since kNivel has
    // doAtendimento off.
    const QVariant codigo = pesquisaFaixa(qryCliente, kNivel);
    if (escolhido(codigo))
        poeCodigo(kNivel.chave, codigo, edtNivel);
}

// The public keeps its code when it is emptied; only its description goes.
void TF_Entidade2_Cliente::edtPublicoExit(QObject*)
{
    emEdicao(qryCliente);
    const TField& publico = qryCliente.FieldByName(QStringLiteral("ID_PUBLICO_VENDAS"));
    if (!TemCodigo(publico.Value())) {
        defineCampo(qryCliente, "DESCRICAO_PUBLICO_VENDAS", QString());
        return;
    }
    // No last code is remembered for the public, so each exit with a code reads the description
    // again.
    const QVariant descricao = PegaValorCampo(QStringLiteral("ZELVA_VEN.PUBLICO_VENDAS"), QStringLiteral("DESCRICAO"),
                                              QStringLiteral("ID_PUBLICO_VENDAS"), QString(), publico.Value());
    if (!escolhido(descricao))
        Recusa(QStringLiteral("Publico Vendas não Cadastrado!"), mtWarning, edtPublico);
    // Reached only for a code found in the table; an unknown one is refused above.
    defineCampo(qryCliente, "DESCRICAO_PUBLICO_VENDAS", descricao);
}

void TF_Entidade2_Cliente::btnPublicoClick()
{
    emEdicao(qryCliente);
    edtPublico->setFocus();
    // The sales public is independent of client type and service type, so the whole table is
    // offered and nothing is asked first.
    const QVariant codigo = PesquisaGlobal5Aberta().Open(
        QStringLiteral("SELECT /*PRG#4358*/ ID_PUBLICO_VENDAS \"Código\", DESCRICAO \"Descrição\" FROM ZELVA_VEN.PUBLICO_VENDAS"),
        1, 2, kContendo, pgWordSearch, QStringLiteral("Código"));
    // Without a choice the public stays as it was; a chosen code gets its description from
    // edtPublicoExit.
    if (escolhido(codigo))
        poeCodigo("ID_PUBLICO_VENDAS", codigo, edtPublico);
}

}  // namespace zelva
