// The customer's product lines with their SIF black lists, the lists of its
// economic activities (CNAE codes) and of the label models printed for its
// shipments. Each list writes its table at once.
#include <QCheckBox>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>

#include "entities/customer/AbasCliente.h"
#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/customer/U_Entidade2_ClienteLinha.h"
#include "entities/registry/ListasEntidade.h"
#include "frame/DatabaseRoutines.h"
#include "frame/forms/DetailGridRules.h"
#include "frame/search/C_PesquisaGlobal.h"
#include "platform/forms/FormBuilder.h"
#include "platform/core/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"

namespace zelva {

using namespace abas;

namespace {

QVariant campo(TQuery& q, const char* nome) { return q.FieldByName(QString::fromLatin1(nome)).Value(); }

}  // namespace

// Gives each list its query, its three write statements and its hooks, so it has to run before any
// of them is opened. Parameters carry the names of the columns they are filled from, and the OLD_
// prefix stands for the value before the edit. A column renamed in a query must be renamed in its
// statements and hooks too.
void TF_Entidade2_Cliente::definePreferencias()
{
    // The outer join keeps a customer's line in the list even when its product line is not found;
    // code and description are then empty. SIF_BLOQUEADO is text worked out by the database for
    // display, and no statement writes it.
    defineLista(Q_Cliente_Linha, this,
                {"SELECT /*PRG#4358*/ LC.ID_LINHA_CLIENTE, LC.CODIGO_CLIENTE, LC.SEQUENCIAL_LINHA, LC.LIMITE_DATA_PRODUCAO,",
                 "       L.CODIGO_LINHA, L.DESCRICAO,",
                 "       SUBSTR(ZELVA_FIN.PKG_CLIENTE.SIF_BLOQUEADO(LC.ID_LINHA_CLIENTE), 1, 250) SIF_BLOQUEADO",
                 "  FROM ZELVA_VEN.LINHA_CLIENTE LC, ZELVA_VEN.LINHA L",
                 " WHERE L.SEQUENCIAL_LINHA (+) = LC.SEQUENCIAL_LINHA AND LC.CODIGO_CLIENTE = :CODIGO_CLIENTE",
                 " ORDER BY L.CODIGO_LINHA"});
    gravaListaPorLinha(Q_Cliente_Linha, UPD_Cliente_Linha,
                       "INSERT /*PRG#4358*/ INTO ZELVA_VEN.LINHA_CLIENTE (ID_LINHA_CLIENTE, CODIGO_CLIENTE, SEQUENCIAL_LINHA,"
                       " LIMITE_DATA_PRODUCAO) VALUES (:ID_LINHA_CLIENTE, :CODIGO_CLIENTE, :SEQUENCIAL_LINHA,"
                       " :LIMITE_DATA_PRODUCAO)",
                       "UPDATE /*PRG#4358*/ ZELVA_VEN.LINHA_CLIENTE SET SEQUENCIAL_LINHA = :SEQUENCIAL_LINHA,"
                       " LIMITE_DATA_PRODUCAO = :LIMITE_DATA_PRODUCAO WHERE ID_LINHA_CLIENTE = :OLD_ID_LINHA_CLIENTE",
                       "DELETE /*PRG#4358*/ FROM ZELVA_VEN.LINHA_CLIENTE WHERE ID_LINHA_CLIENTE = :OLD_ID_LINHA_CLIENTE");
    // The key is drawn from the sequence as soon as the row is inserted, not when it is stored.
    // Rows of the SIF black list can therefore refer to a new line at once. An insert given up
    // leaves a gap in the numbers, which does no harm.
    Q_Cliente_Linha.AfterInsert = [this](TQuery& q) {
        q.FieldByName(QStringLiteral("ID_LINHA_CLIENTE")).SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_VEN.SQ_LINHA_CLIENTE")));
        q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(campo(qryCliente, "CODIGO_CLIENTE"));
    };
    // This list gets no AfterPost hook here, while the other three pass their posted rows to
    // gravaJa.
    Q_Cliente_Linha.BeforePost = [this](TQuery& q) { Q_Cliente_LinhaBeforePost(q); };

    // This list belongs to one product line and not to the whole customer: it is opened by
    // ID_LINHA_CLIENTE, although each row also carries the customer code.
    defineLista(Q_RestricaoSIFCliente, this,
                {"SELECT /*PRG#4358*/ ID_RESTRICAO_SIF_CLIENTE, CODIGO_CLIENTE, CODIGO_SIF, ID_LINHA_CLIENTE",
                 "  FROM ZELVA_VEN.RESTRICAO_SIF_CLIENTE WHERE ID_LINHA_CLIENTE = :ID_LINHA_CLIENTE",
                 " ORDER BY ID_RESTRICAO_SIF_CLIENTE"});
    gravaListaPorLinha(Q_RestricaoSIFCliente, UPD_RestricaoSIFCliente,
                       "INSERT /*PRG#4358*/ INTO ZELVA_VEN.RESTRICAO_SIF_CLIENTE (ID_RESTRICAO_SIF_CLIENTE, CODIGO_CLIENTE,"
                       " CODIGO_SIF, ID_LINHA_CLIENTE) VALUES (:ID_RESTRICAO_SIF_CLIENTE, :CODIGO_CLIENTE, :CODIGO_SIF,"
                       " :ID_LINHA_CLIENTE)",
                       "UPDATE /*PRG#4358*/ ZELVA_VEN.RESTRICAO_SIF_CLIENTE SET CODIGO_SIF = :CODIGO_SIF"
                       " WHERE ID_RESTRICAO_SIF_CLIENTE = :OLD_ID_RESTRICAO_SIF_CLIENTE",
                       "DELETE /*PRG#4358*/ FROM ZELVA_VEN.RESTRICAO_SIF_CLIENTE"
                       " WHERE ID_RESTRICAO_SIF_CLIENTE = :OLD_ID_RESTRICAO_SIF_CLIENTE");
    Q_RestricaoSIFCliente.AfterInsert = [this](TQuery& q) {
        q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(campo(qryCliente, "CODIGO_CLIENTE"));
        q.FieldByName(QStringLiteral("ID_RESTRICAO_SIF_CLIENTE"))
            .SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_VEN.SQ_RESTRICAO_SIF_CLIENTE")));
        // The key comes from the row on which Q_Cliente_Linha stands, so that list must not move
        // to another line while the black list is being edited.
        q.FieldByName(QStringLiteral("ID_LINHA_CLIENTE")).SetValue(campo(Q_Cliente_Linha, "ID_LINHA_CLIENTE"));
    };
    Q_RestricaoSIFCliente.BeforePost = [this](TQuery& q) { Q_RestricaoSIFClienteBeforePost(q); };
    Q_RestricaoSIFCliente.AfterPost = gravaJa;

    // C.* brings ID_CNAE along with the code and description, and the insert and update statements
    // take their ID_CNAE from that column.
    defineLista(Q_CNAECliente, this,
                {"SELECT /*PRG#4358*/ CC.ID_CNAE_CLIENTE, CC.CODIGO_CLIENTE, C.*,",
                 "       DECODE(C.REVENDA, 1, 'Sim', 'Não') DESCRICAO_REVENDA",
                 "  FROM ZELVA_VEN.CNAE_CLIENTE CC, ZELVA_VEN.CNAE C",
                 " WHERE C.ID_CNAE = CC.ID_CNAE AND CC.CODIGO_CLIENTE = :CODIGO_CLIENTE ORDER BY C.CODIGO_CNAE"});
    gravaListaPorLinha(Q_CNAECliente, UPD_CNAECliente,
                       "INSERT /*PRG#4358*/ INTO ZELVA_VEN.CNAE_CLIENTE (ID_CNAE_CLIENTE, CODIGO_CLIENTE, ID_CNAE)"
                       " VALUES (:ID_CNAE_CLIENTE, :CODIGO_CLIENTE, :ID_CNAE)",
                       "UPDATE /*PRG#4358*/ ZELVA_VEN.CNAE_CLIENTE SET ID_CNAE = :ID_CNAE"
                       " WHERE ID_CNAE_CLIENTE = :OLD_ID_CNAE_CLIENTE",
                       "DELETE /*PRG#4358*/ FROM ZELVA_VEN.CNAE_CLIENTE WHERE ID_CNAE_CLIENTE = :OLD_ID_CNAE_CLIENTE");
    // The list takes its customer each time it opens, so mudaCNAE can simply close and open it.
    // qryCliente has to be open at that moment.
    Q_CNAECliente.BeforeOpen = [this](TQuery& q) {
        q.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(campo(qryCliente, "CODIGO_CLIENTE"));
    };
    Q_CNAECliente.AfterInsert = [this](TQuery& q) {
        q.FieldByName(QStringLiteral("ID_CNAE_CLIENTE")).SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_VEN.SQ_CNAE_CLIENTE")));
        q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(campo(qryCliente, "CODIGO_CLIENTE"));
    };
    Q_CNAECliente.AfterPost = gravaJa;

    // Only active label models are read. When a model is made inactive its row stays in
    // CLIENTE_ETIQUETA but disappears from this list, and it shows again once the model is active.
    defineLista(Q_Modelo_Etiqueta, this,
                {"SELECT /*PRG#4358*/ CE.ID_CLIENTE_ETIQUETA, CE.CODIGO_CLIENTE, CE.ID_LAYOUT_EXP, L.DESCRICAO",
                 "  FROM ZELVA_FIN.CLIENTE_ETIQUETA CE, ZELVA_VEN.LAYOUT_EXP L",
                 " WHERE L.ID_LAYOUT_EXP = CE.ID_LAYOUT_EXP AND NVL(L.ATIVO, 0) = 1 AND CE.CODIGO_CLIENTE = :CODIGO_CLIENTE",
                 " ORDER BY CE.ID_CLIENTE_ETIQUETA"});
    gravaListaPorLinha(Q_Modelo_Etiqueta, UPD_Modelo_Etiqueta,
                       "INSERT /*PRG#4358*/ INTO ZELVA_FIN.CLIENTE_ETIQUETA (ID_CLIENTE_ETIQUETA, CODIGO_CLIENTE, ID_LAYOUT_EXP)"
                       " VALUES (:ID_CLIENTE_ETIQUETA, :CODIGO_CLIENTE, :ID_LAYOUT_EXP)",
                       "UPDATE /*PRG#4358*/ ZELVA_FIN.CLIENTE_ETIQUETA SET ID_LAYOUT_EXP = :ID_LAYOUT_EXP"
                       " WHERE ID_CLIENTE_ETIQUETA = :OLD_ID_CLIENTE_ETIQUETA",
                       "DELETE /*PRG#4358*/ FROM ZELVA_FIN.CLIENTE_ETIQUETA WHERE ID_CLIENTE_ETIQUETA = :OLD_ID_CLIENTE_ETIQUETA");
    Q_Modelo_Etiqueta.AfterInsert = [this](TQuery& q) {
        q.FieldByName(QStringLiteral("ID_CLIENTE_ETIQUETA"))
            .SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_FIN.SQ_CLIENTE_ETIQUETA")));
        q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(campo(qryCliente, "CODIGO_CLIENTE"));
    };
    // The hook fills the description before the row is posted, since a new row has no joined data
    // yet.
    Q_Modelo_Etiqueta.BeforePost = [this](TQuery& q) { Q_Modelo_EtiquetaBeforePost(q); };
    Q_Modelo_Etiqueta.AfterPost = gravaJa;
}

namespace {

using namespace forms;

// clang-format off
const FormDeclaration kLinhaProduto{
    .controls = {{.name = "tsLinhaProduto", .kind = Kind::Page, .parent = "PgCtrl_Preferencias",
                  .caption = "Preferências por Linha de Produto"},
                 {.name = "DBGrid_Linha", .kind = Kind::Grid, .parent = "tsLinhaProduto", .column = 0,
                  .dataSource = "DS_Cliente_Linha", .readOnly = ReadOnlyRule::Always},
                 {.name = "B_Adiciona_linha", .kind = Kind::ToolButton, .parent = "tsLinhaProduto", .column = 1,
                  .caption = "Adiciona", .width = 80, .stacked = true},
                 {.name = "b_modifica_linha", .kind = Kind::ToolButton, .parent = "tsLinhaProduto", .column = 2,
                  .caption = "Modifica", .width = 80, .stacked = true},
                 {.name = "B_Exclui_Linha", .kind = Kind::ToolButton, .parent = "tsLinhaProduto", .column = 3,
                  .caption = "Exclui", .width = 80, .stacked = true}},
    .columns = {{.grid = "DBGrid_Linha", .field = "CODIGO_LINHA", .caption = "Linha", .width = 60},
                {.grid = "DBGrid_Linha", .field = "DESCRICAO", .caption = "Descrição", .width = 200},
                {.grid = "DBGrid_Linha", .field = "LIMITE_DATA_PRODUCAO", .caption = "Dias Máximo Produção Aceito",
                 .width = 170},
                {.grid = "DBGrid_Linha", .field = "SIF_BLOQUEADO", .caption = "SIFs não permitidos", .width = 260}},
};
// clang-format on

// clang-format off
const FormDeclaration kModeloEtiqueta{
    .controls = {{.name = "tsModeloEtiqueta", .kind = Kind::Page, .parent = "PgCtrl_Preferencias",
                  .caption = "Modelo Etiqueta"},
                 {.name = "DBGrid14", .kind = Kind::Grid, .parent = "tsModeloEtiqueta", .column = 0,
                  .dataSource = "DS_Modelo_Etiqueta", .readOnly = ReadOnlyRule::Always},
                 {.name = "B_AdicionaEtiqueta", .kind = Kind::ToolButton, .parent = "tsModeloEtiqueta", .column = 1,
                  .caption = "Adiciona", .width = 80, .stacked = true},
                 {.name = "B_ExcluiEtiqueta", .kind = Kind::ToolButton, .parent = "tsModeloEtiqueta", .column = 2,
                  .caption = "Exclui", .width = 80, .stacked = true}},
    .columns = {{.grid = "DBGrid14", .field = "ID_LAYOUT_EXP", .caption = "Modelo", .width = 60},
                {.grid = "DBGrid14", .field = "DESCRICAO", .caption = "Etiqueta", .width = 320}},
};
// clang-format on

// clang-format off
const FormDeclaration kCNAE{
    .controls = {{.name = "tsCNAE", .kind = Kind::Page, .parent = "PgCtrl_Preferencias", .caption = "CNAE"},
                 {.name = "dbgCNAE", .kind = Kind::Grid, .parent = "tsCNAE", .column = 0,
                  .dataSource = "DS_CNAECliente", .readOnly = ReadOnlyRule::Always},
                 {.name = "B_AddCNAE", .kind = Kind::ToolButton, .parent = "tsCNAE", .column = 1, .caption = "Adiciona",
                  .width = 80, .stacked = true},
                 {.name = "B_ExcluiCNAE", .kind = Kind::ToolButton, .parent = "tsCNAE", .column = 2,
                  .caption = "Exclui", .width = 80, .stacked = true}},
    .columns = {{.grid = "dbgCNAE", .field = "CODIGO_CNAE", .caption = "Código", .width = 90},
                {.grid = "dbgCNAE", .field = "DESCRICAO", .caption = "Descrição", .width = 420},
                {.grid = "dbgCNAE", .field = "DESCRICAO_REVENDA", .caption = "Revenda", .width = 60}},
};
// clang-format on

}  // namespace

// the pages

void TF_Entidade2_Cliente::montaLinhaProduto()
{
    // The names tie three places together: the strings in the declaration, the members passed to
    // Build, and the parent and data source given through Into and Outside. Renaming one means
    // renaming all. The grid is declared read-only, so lines change through the buttons and their
    // dialog.
    FormBuilder(kLinhaProduto)
        .Into("PgCtrl_Preferencias", *PgCtrl_Preferencias)
        .Outside("DS_Cliente_Linha", DS_Cliente_Linha)
        .Build(*this, {ZELVA_MEMBER(tsLinhaProduto), ZELVA_MEMBER(DBGrid_Linha), ZELVA_MEMBER(B_Adiciona_linha),
                       ZELVA_MEMBER(b_modifica_linha), ZELVA_MEMBER(B_Exclui_Linha)});
}

void TF_Entidade2_Cliente::montaModeloEtiqueta()
{
    // There is no modify button on this page: a model is added or removed, never exchanged for
    // another in the same row.
    FormBuilder(kModeloEtiqueta)
        .Into("PgCtrl_Preferencias", *PgCtrl_Preferencias)
        .Outside("DS_Modelo_Etiqueta", DS_Modelo_Etiqueta)
        .Build(*this, {ZELVA_MEMBER(tsModeloEtiqueta), ZELVA_MEMBER(DBGrid14), ZELVA_MEMBER(B_AdicionaEtiqueta),
                       ZELVA_MEMBER(B_ExcluiEtiqueta)});
}

void TF_Entidade2_Cliente::montaCNAE()
{
    // DS_CNAECliente is made elsewhere and only lent to the page, so it has to exist before the
    // grid that shows it is built.
    FormBuilder(kCNAE)
        .Into("PgCtrl_Preferencias", *PgCtrl_Preferencias)
        .Outside("DS_CNAECliente", DS_CNAECliente)
        .Build(*this,
               {ZELVA_MEMBER(tsCNAE), ZELVA_MEMBER(dbgCNAE), ZELVA_MEMBER(B_AddCNAE), ZELVA_MEMBER(B_ExcluiCNAE)});
}

// Connects buttons, grids and tax boxes, so the three pages above and the boxes on the other tabs
// have to be built first.
void TF_Entidade2_Cliente::ligaPreferencias()
{
    // The member pointer is captured by value, because the connection outlives this call and its
    // parameter would be gone by the time of the click.
    const auto liga = [this](QToolButton* botao, void (TF_Entidade2_Cliente::*clique)()) {
        ConnectHandler(botao, &QToolButton::clicked, this, [this, clique] { (this->*clique)(); });
    };
    liga(B_Adiciona_linha, &TF_Entidade2_Cliente::B_Adiciona_linhaClick);
    liga(b_modifica_linha, &TF_Entidade2_Cliente::b_modifica_linhaClick);
    liga(B_Exclui_Linha, &TF_Entidade2_Cliente::B_Exclui_LinhaClick);
    liga(B_AddCNAE, &TF_Entidade2_Cliente::B_AddCNAEClick);
    liga(B_ExcluiCNAE, &TF_Entidade2_Cliente::B_ExcluiCNAEClick);
    liga(B_AdicionaEtiqueta, &TF_Entidade2_Cliente::B_AdicionaEtiquetaClick);
    liga(B_ExcluiEtiqueta, &TF_Entidade2_Cliente::B_ExcluiEtiquetaClick);
    ligaLista(DBGrid_Linha, B_Adiciona_linha, b_modifica_linha, B_Exclui_Linha);
    // The label list has no modify button, which the null pointer stands for.
    ligaLista(DBGrid14, B_AdicionaEtiqueta, nullptr, B_ExcluiEtiqueta);
    DBGrid_Linha->OnTitleClick = [this](TColumn& coluna) { OrdenaGrid(*DBGrid_Linha, coluna); };
    DBGrid14->OnTitleClick = [this](TColumn& coluna) { OrdenaGrid(*DBGrid14, coluna); };
    ConnectHandler(DBCkB_Calcula_Icmsst_Antecipado, &QCheckBox::clicked, this, [this] { DBCkB_Calcula_Icmsst_AntecipadoClick(); });
    // Both boxes run the same handler, because the rates depend on the two together.
    for (TDBCheckBox* caixa : {DBCheckBox7, DBCheckBox8})
        ConnectHandler(caixa, &QCheckBox::clicked, this, [this] { DBCheckBox7Click(); });
}

// product lines

// The list shows afterwards what the database holds, on the line worked on;
// what went wrong in the dialog goes on to the user.
void TF_Entidade2_Cliente::abreLinha(bool novo)
{
    // Holds the key of the line to return to. It starts as the current line when one is modified,
    // and as null for a new line, which has no key yet.
    QVariant trabalhada = novo ? QVariant() : campo(Q_Cliente_Linha, "ID_LINHA_CLIENTE");
    const auto reabre = qScopeGuard([&] {
        voltaAoBanco(Q_Cliente_Linha, [this](TQuery& q) { abreDoCliente(q); });
        // The result of Locate is ignored on purpose: the line may no longer exist, as after an
        // insert that was given up, and the list is then simply shown.
        if (trabalhada.isValid() && !trabalhada.isNull())
            (void)Q_Cliente_Linha.Locate(QStringLiteral("ID_LINHA_CLIENTE"), {trabalhada});
    });
    // Created after the guard and so destroyed before it. The list is reopened only once the
    // dialog no longer uses it.
    TF_Entidade2_ClienteLinha dialogo(*this);
    if (novo)
        dialogo.NovoRegistro(Q_Cliente_Linha);
    else
        dialogo.AlteraRegistro(Q_Cliente_Linha);
    // Read after the dialog, because a new line gets its key only there. An empty or closed list
    // keeps the earlier key.
    if (Q_Cliente_Linha.Active() && !Q_Cliente_Linha.IsEmpty())
        trabalhada = campo(Q_Cliente_Linha, "ID_LINHA_CLIENTE");
}

// A customer still being inserted has no code for its lines to hang from
// until a save stores it.
void TF_Entidade2_Cliente::B_Adiciona_linhaClick()
{
    if (!B_Adiciona_linha->isEnabled())
        return;
    // The answer of the save is not used, because the state below decides. A new customer whose
    // save fails is still in dsInsert and stops there. A stored one goes on even if its save is
    // refused, since it already has a code.
    if (EmEdicao())
        (void)GravaCliente();
    if (qryCliente.State() == dsInsert)
        return;
    abreLinha(true);
}

void TF_Entidade2_Cliente::b_modifica_linhaClick()
{
    if (!b_modifica_linha->isEnabled())
        return;
    if (EmEdicao())
        (void)GravaCliente();
    // Checked after the save and not before, so that it is the list as the save left it that must
    // have a line to modify.
    if (!Q_Cliente_Linha.Active() || Q_Cliente_Linha.IsEmpty())
        return;
    abreLinha(false);
}

// The line goes with its SIF black list, in one block: both or neither.
// The list then shows what the database holds, whatever happened.
void TF_Entidade2_Cliente::B_Exclui_LinhaClick()
{
    if (!B_Exclui_Linha->isEnabled() || !Q_Cliente_Linha.Active() || Q_Cliente_Linha.IsEmpty())
        return;
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo) != mrYes)
        return;
    // Set only after the user has confirmed, so answering no does not reread the list. It also
    // runs when the deletion fails.
    const auto reabre = qScopeGuard([this] { voltaAoBanco(Q_Cliente_Linha, [this](TQuery& q) { abreDoCliente(q); }); });
    TQuery exclui(QStringLiteral("Data_Base"));
    exclui.SQL.Add(QStringLiteral("BEGIN"));
    // The black list goes first, because its rows refer to the line by its key. Both statements
    // use the same parameter, which is bound once below.
    exclui.SQL.Add(QStringLiteral("  DELETE /*PRG#4358*/ FROM ZELVA_VEN.RESTRICAO_SIF_CLIENTE WHERE ID_LINHA_CLIENTE = :ID_LINHA_CLIENTE;"));
    exclui.SQL.Add(QStringLiteral("  DELETE /*PRG#4358*/ FROM ZELVA_VEN.LINHA_CLIENTE WHERE ID_LINHA_CLIENTE = :ID_LINHA_CLIENTE;"));
    exclui.SQL.Add(QStringLiteral("END;"));
    exclui.ParamByName(QStringLiteral("ID_LINHA_CLIENTE")).SetValue(campo(Q_Cliente_Linha, "ID_LINHA_CLIENTE"));
    exclui.ExecSQL();
}

// The row keeps the key of the line its code names; a row without a known
// line is not stored.
void TF_Entidade2_Cliente::Q_Cliente_LinhaBeforePost(TQuery& q)
{
    // The table stores SEQUENCIAL_LINHA, while the user works with CODIGO_LINHA. That code belongs
    // to the joined table and no statement writes it, so it has to be translated before the post.
    const QVariant sequencial =
        PegaValorCampo(QStringLiteral("ZELVA_VEN.LINHA"), QStringLiteral("SEQUENCIAL_LINHA"), QStringLiteral("CODIGO_LINHA"),
                       QString(), campo(q, "CODIGO_LINHA"));
    if (sequencial.isValid() && !sequencial.isNull())
        q.FieldByName(QStringLiteral("SEQUENCIAL_LINHA")).SetValue(sequencial);
    // Abort inside BeforePost stops the post, so nothing is sent and the row stays open for
    // correction.
    if (q.FieldByName(QStringLiteral("SEQUENCIAL_LINHA")).IsNull()) {
        MessageBox(QStringLiteral("Linha não cadastrada!"), QString::fromUtf8(kCaptionAdvertencia), MB_OK | MB_ICONWARNING);
        Abort();
    }
}

// The grid's editor takes digits only: a code typed otherwise is refused
// as an empty one is, each with its own words.
void TF_Entidade2_Cliente::Q_RestricaoSIFClienteBeforePost(TQuery& q)
{
    // Blanks around the code are dropped before the checks, so a code made only of blanks counts
    // as empty.
    const QString codigo = q.FieldByName(QStringLiteral("CODIGO_SIF")).AsString().trimmed();
    if (codigo.isEmpty()) {
        MessageDlg(QStringLiteral("Atenção! É necessário informar o Código SIF."), mtError, {mbOK});
        Abort();
    }
    // Testing each character refuses signs and separators as well as letters: "12A", "-12" and
    // "1.5" all fail. No conversion to a number is made, so a long code cannot overflow.
    for (const QChar c : codigo)
        if (!c.isDigit()) {
            MessageDlg(QStringLiteral("Atenção! O Código SIF deve conter somente números."), mtError, {mbOK});
            Abort();
        }
    // The trimmed text is written back, so " 123 " is stored as "123".
    q.FieldByName(QStringLiteral("CODIGO_SIF")).SetAsString(codigo);
}

// label models

void TF_Entidade2_Cliente::B_AdicionaEtiquetaClick()
{
    if (!B_AdicionaEtiqueta->isEnabled())
        return;
    // A new customer is saved first, because the label row needs its CODIGO_CLIENTE. A stored
    // customer in edit is not saved here: its code exists already and its other changes can wait.
    if (qryCliente.State() == dsInsert) {
        (void)GravaCliente();
        voltaEdicao();
    }
    DBGrid14->setFocus();
    // Only active models with destination 'ET' are offered, and those the customer already has are
    // left out, so the same model is not chosen twice.
    const QVariant layout = EscolheNaPesquisa(
        QStringLiteral("SELECT /*PRG#4358*/ DISTINCT L.ID_LAYOUT_EXP \"Código\", L.DESCRICAO \"Descrição\""
                       "  FROM ZELVA_VEN.LAYOUT_EXP L"
                       " WHERE L.DESCRICAO LIKE :WordSearch AND L.DESTINO = 'ET' AND L.ATIVO = 1"
                       "   AND NOT EXISTS (SELECT 1 FROM ZELVA_FIN.CLIENTE_ETIQUETA CE"
                       "                    WHERE CE.ID_LAYOUT_EXP = L.ID_LAYOUT_EXP AND CE.CODIGO_CLIENTE = :CODIGO_CLIENTE)"),
        1, true, {{QStringLiteral("CODIGO_CLIENTE"), campo(qryCliente, "CODIGO_CLIENTE")}});
    if (!layout.isValid() || layout.isNull())
        return;
    try {
        Q_Modelo_Etiqueta.Insert();
        // Only the model is set. Key and customer come from AfterInsert, and the description from
        // BeforePost.
        Q_Modelo_Etiqueta.FieldByName(QStringLiteral("ID_LAYOUT_EXP")).SetValue(layout);
        Q_Modelo_Etiqueta.Post();
    } catch (...) {
        // A post that fails would leave its row on the screen. The list is read again so that it
        // shows what is stored, and the error goes on to the user.
        voltaAoBanco(Q_Modelo_Etiqueta, [this](TQuery& q) { abreDoCliente(q); });
        throw;
    }
}

void TF_Entidade2_Cliente::B_ExcluiEtiquetaClick()
{
    if (B_ExcluiEtiqueta->isEnabled())
        excluiComPergunta(Q_Modelo_Etiqueta);
}

void TF_Entidade2_Cliente::Q_Modelo_EtiquetaBeforePost(TQuery& q)
{
    // The grid shows DESCRICAO, which belongs to LAYOUT_EXP and is filled by the join only on the
    // next read. It is looked up here for display; the insert statement writes just the three
    // columns of CLIENTE_ETIQUETA.
    defineCampo(q, "DESCRICAO",
                PegaValorCampo(QStringLiteral("ZELVA_VEN.LAYOUT_EXP"), QStringLiteral("DESCRICAO"), QStringLiteral("ID_LAYOUT_EXP"),
                               QString(), campo(q, "ID_LAYOUT_EXP")));
}

}  // namespace zelva
