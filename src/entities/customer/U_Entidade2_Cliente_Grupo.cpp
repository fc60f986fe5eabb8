/*
 * Edits one family and group row of a customer in a dataset of its own, with updates cached until
 * they are saved. PreparaDetalhe keeps the key and opens the row or starts a new one. From there
 * typing, leaving a box and the search buttons all fill the same dataset: a change of family
 * empties the group, and leaving a code box fetches its name. Grava writes the row and hands the
 * saved key to the customer form. The customer code must be kept before an insert starts, because
 * the insert handler stamps it on the new row.
 */
#include "entities/customer/U_Entidade2_Cliente_Grupo.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/registry/ConsultaCodigo.h"
#include "entities/registry/ControlesEntidade.h"
#include "entities/registry/FamiliaGrupoRegras.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataControls.h"
#include "entities/customer/DemonstracaoCliente.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

TF_Entidade2_Cliente_Grupo* F_Entidade2_Cliente_Grupo = nullptr;

TF_Entidade2_Cliente_Grupo::TF_Entidade2_Cliente_Grupo(TF_Entidade2_Cliente& cliente, QWidget* parent)
    : TDetalheGravacaoPropria(parent), Cliente(cliente), dsGrupoCliente(&qryGrupoCliente)
{
    setObjectName(QStringLiteral("F_Entidade2_Cliente_Grupo"));
    setWindowTitle(QStringLiteral("Família/Grupo"));
    F_Entidade2_Cliente_Grupo = this;
    qryGrupoCliente.Owner = this;
    qryGrupoCliente.SQL.Add(QStringLiteral("SELECT G.CODIGO_CLIENTE, G.CODIGO_FAMILIA, G.CODIGO_GRUPO,"));
    qryGrupoCliente.SQL.Add(QStringLiteral("       F.NOME DESCRICAO_FAMILIA, GR.NOME DESCRICAO_GRUPO"));
    qryGrupoCliente.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.GRUPO_CLIENTE G, ZELVA_MAT.FAMILIA F, ZELVA_MAT.GRUPO GR"));
    // The outer joins (+) keep the customer's row even when its family or group has no match in
    // the name tables; the name then comes back null.
    qryGrupoCliente.SQL.Add(QStringLiteral(" WHERE F.CODIGO_FAMILIA (+) = G.CODIGO_FAMILIA AND GR.CODIGO_GRUPO (+) = G.CODIGO_GRUPO"));
    qryGrupoCliente.SQL.Add(QStringLiteral("   AND G.CODIGO_CLIENTE = :CODIGO_CLIENTE AND G.CODIGO_FAMILIA = :CODIGO_FAMILIA"));
    qryGrupoCliente.SQL.Add(QStringLiteral("   AND G.CODIGO_GRUPO = :CODIGO_GRUPO"));
    updGrupoCliente.InsertSQL.Add(QStringLiteral("INSERT INTO ZELVA_FIN.GRUPO_CLIENTE (CODIGO_CLIENTE, CODIGO_FAMILIA, CODIGO_GRUPO)"
                                                 " VALUES (:CODIGO_CLIENTE, :CODIGO_FAMILIA, :CODIGO_GRUPO)"));
    // All three columns form the key and two of them can be edited, so the row is found by its
    // OLD_ values. Changing 91/912 to 91/913 looks for group 912 and sets 913; with the new values
    // in the WHERE no row would match.
    updGrupoCliente.ModifySQL.Add(QStringLiteral("UPDATE ZELVA_FIN.GRUPO_CLIENTE SET CODIGO_FAMILIA = :CODIGO_FAMILIA,"
                                                 " CODIGO_GRUPO = :CODIGO_GRUPO WHERE CODIGO_CLIENTE = :OLD_CODIGO_CLIENTE"
                                                 "   AND CODIGO_FAMILIA = :OLD_CODIGO_FAMILIA AND CODIGO_GRUPO = :OLD_CODIGO_GRUPO"));
    updGrupoCliente.DeleteSQL.Add(QStringLiteral("DELETE FROM ZELVA_FIN.GRUPO_CLIENTE WHERE CODIGO_CLIENTE = :OLD_CODIGO_CLIENTE"
                                                 "   AND CODIGO_FAMILIA = :OLD_CODIGO_FAMILIA AND CODIGO_GRUPO = :OLD_CODIGO_GRUPO"));
    // The query joins three tables, so its changes are written through the statements of
    // updGrupoCliente, which touch the customer's table alone. The two name columns are for
    // display and are in none of them.
    qryGrupoCliente.CachedUpdates = true;
    qryGrupoCliente.UpdateObject = &updGrupoCliente;
    // The dialog has no box for the customer, so a new row gets its code here from m_cliente.
    qryGrupoCliente.AfterInsert = [this](TQuery& q) { q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetAsInteger(m_cliente); };

    TDataSource* g = &dsGrupoCliente;
    dbeFamilia = criaCampo<TDBEdit>(this, "dbeFamilia", g, "CODIGO_FAMILIA");
    sbPesquisaFamilia = new LookupButton(this, "sbPesquisaFamilia");
    dbtFamilia = criaCampo<TDBText>(this, "dbtFamilia", g, "DESCRICAO_FAMILIA");
    dbegrupo = criaCampo<TDBEdit>(this, "dbegrupo", g, "CODIGO_GRUPO");
    sbPesquisaGrupo = new LookupButton(this, "sbPesquisaGrupo");
    dbtGrupo = criaCampo<TDBText>(this, "dbtGrupo", g, "DESCRICAO_GRUPO");
    for (TDBEdit* e : {dbeFamilia, dbegrupo})
        e->setMaximumWidth(80);
    auto* campos = criaCampos();
    campos->addRow(QStringLiteral("Família"), criaLinha({dbeFamilia, sbPesquisaFamilia, dbtFamilia}));
    campos->addRow(QStringLiteral("Grupo"), criaLinha({dbegrupo, sbPesquisaGrupo, dbtGrupo}));
    static_cast<QVBoxLayout*>(layout())->addLayout(campos);
    static_cast<QVBoxLayout*>(layout())->addStretch(1);
    setDesignSize(QSize(460, 160));

    dbeFamilia->OnExit = [this](QObject*) { dbeFamiliaExit(); };
    dbegrupo->OnExit = [this](QObject*) { dbegrupoExit(); };
    // textEdited fires when the user types, not when a row is loaded into the box. Loading a row
    // therefore does not empty its group, and code that sets the family itself has to call
    // dbeFamiliaChange.
    ConnectHandler(dbeFamilia, &QLineEdit::textEdited, this, [this] { dbeFamiliaChange(); });
    AtalhoPesquisa(dbeFamilia, sbPesquisaFamilia);
    AtalhoPesquisa(dbegrupo, sbPesquisaGrupo);
    ConnectHandler(sbPesquisaFamilia, &QToolButton::clicked, this, [this] { sbPesquisaFamiliaClick(); });
    ConnectHandler(sbPesquisaGrupo, &QToolButton::clicked, this, [this] { sbPesquisaGrupoClick(); });
    dsGrupoCliente.OnStateChange = [this](TDataSource&) { dsGrupoClienteDataChange(); };
    dsGrupoCliente.OnDataChange = [this](TDataSource&, TField*) { dsGrupoClienteDataChange(); };
    MainTable = &qryGrupoCliente;
}

TF_Entidade2_Cliente_Grupo::~TF_Entidade2_Cliente_Grupo()
{
    // Both handlers capture this and reach the buttons, so they are detached before the members
    // and the child widgets are destroyed.
    dsGrupoCliente.OnStateChange = nullptr;
    dsGrupoCliente.OnDataChange = nullptr;
    // Another dialog may have taken the global pointer since; it is cleared only while it still
    // points to this one.
    if (F_Entidade2_Cliente_Grupo == this)
        F_Entidade2_Cliente_Grupo = nullptr;
}

void TF_Entidade2_Cliente_Grupo::PreparaDetalhe(int CCliente, int CFamilia, bool Insere, int CGrupo)
{
    // The key is kept before the query is reopened, as Insert fires AfterInsert, which reads
    // m_cliente.
    m_cliente = CCliente;
    m_familia = CFamilia;
    m_grupo = CGrupo;
    ReabreQuery(qryGrupoCliente, {{QStringLiteral("CODIGO_CLIENTE"), CCliente},
                                  {QStringLiteral("CODIGO_FAMILIA"), CFamilia},
                                  {QStringLiteral("CODIGO_GRUPO"), CGrupo}});
    if (Insere)
        qryGrupoCliente.Insert();
}

// Fetches the name of the family in the row. It returns early outside insert and edit, where the
// row may not be written, and when there is no code to look up.
void TF_Entidade2_Cliente_Grupo::dbeFamiliaExit()
{
    if (!emEdicao() || qryGrupoCliente.FieldByName(QStringLiteral("CODIGO_FAMILIA")).IsNull())
        return;
    PoeDescricao(qryGrupoCliente, QStringLiteral("DESCRICAO_FAMILIA"),
                 NomeFamilia(qryGrupoCliente.FieldByName(QStringLiteral("CODIGO_FAMILIA")).Value()));
}

void TF_Entidade2_Cliente_Grupo::dbegrupoExit()
{
    if (!emEdicao() || qryGrupoCliente.FieldByName(QStringLiteral("CODIGO_GRUPO")).IsNull())
        return;
    // The group's name is looked up by group and family together, such as 912 within 91, so the
    // family must be in the row first.
    PoeDescricao(qryGrupoCliente, QStringLiteral("DESCRICAO_GRUPO"),
                 NomeGrupo(qryGrupoCliente.FieldByName(QStringLiteral("CODIGO_GRUPO")).Value(),
                           qryGrupoCliente.FieldByName(QStringLiteral("CODIGO_FAMILIA")).Value()));
}

// A group belongs to one family: another family leaves no group.
void TF_Entidade2_Cliente_Grupo::dbeFamiliaChange()
{
    // The box is emptied in any state, the fields only while the row is being changed. With 91/912
    // on screen, the first key typed in the family box already drops 912 and its name.
    dbegrupo->clear();
    if (emEdicao()) {
        qryGrupoCliente.FieldByName(QStringLiteral("CODIGO_GRUPO")).Clear();
        qryGrupoCliente.FieldByName(QStringLiteral("DESCRICAO_GRUPO")).Clear();
    }
}

void TF_Entidade2_Cliente_Grupo::sbPesquisaFamiliaClick()
{
    dbeFamilia->setFocus();
    // The 2 names the column whose value is returned, here the code; searches that list the code
    // first pass 1.
    const QVariant familia =
        PesquisaCodigo(QStringLiteral("SELECT NOME \"Familia\", CODIGO_FAMILIA \"Código\" FROM ZELVA_MAT.FAMILIA ORDER BY NOME"), 2);
    // Setting the field does not raise textEdited, so the steps of a typed change are run by hand:
    // first the old group goes, then the new family's name is fetched.
    PoeCodigoEscolhido(qryGrupoCliente, QStringLiteral("CODIGO_FAMILIA"), familia, [this] {
        dbeFamiliaChange();
        dbeFamiliaExit();
    });
}

void TF_Entidade2_Cliente_Grupo::sbPesquisaGrupoClick()
{
    // The group list is filtered by family, so the search does not open when this check refuses
    // the family box.
    if (!FamiliaParaPesquisarGrupo(*dbeFamilia, dbeFamilia->text()))
        return;
    dbegrupo->setFocus();
    // The filter takes the text of the family box, not the field of the row. Text that is not a
    // number would become 0.
    const QVariant grupo = PesquisaCodigo(
        QStringLiteral("SELECT NOME \"Grupo\", CODIGO_GRUPO \"Código\" FROM ZELVA_MAT.GRUPO WHERE CODIGO_FAMILIA = :CODIGO_FAMILIA"
                       " ORDER BY NOME"),
        2, {{QStringLiteral("CODIGO_FAMILIA"), dbeFamilia->text().trimmed().toDouble()}});
    PoeCodigoEscolhido(qryGrupoCliente, QStringLiteral("CODIGO_GRUPO"), grupo, [this] { dbegrupoExit(); });
}

void TF_Entidade2_Cliente_Grupo::dsGrupoClienteDataChange()
{
    // Saving is offered only in insert or edit; the menu item copies the button's state so that
    // the two cannot differ.
    B_Grava->setEnabled(emEdicao());
    Grava1->setEnabled(B_Grava->isEnabled());
}

// A family and group the customer has already: told, the save fails.
void TF_Entidade2_Cliente_Grupo::Grava()
{
    // Exit handling runs before the write, since saving can start while the cursor is still in a
    // box.
    ExecutaOnExit();
    GravaFamiliaGrupo(qryGrupoCliente, QStringLiteral("ZELVA_FIN.FIN0485_0004"),
                      QStringLiteral("Esta família e este grupo já estão cadastrados."),
                      QStringLiteral("Erro durante a gravação dos dados."));
    // The key is read back from the row because the user may have changed it. A row opened as
    // 91/912 and saved as 91/913 makes the list look for 91/913. If the save raises, neither the
    // kept key nor the list changes.
    m_familia = qryGrupoCliente.FieldByName(QStringLiteral("CODIGO_FAMILIA")).AsInteger();
    m_grupo = qryGrupoCliente.FieldByName(QStringLiteral("CODIGO_GRUPO")).AsInteger();
    Cliente.AtualizaGridFamiliaGrupo(m_cliente, m_familia, m_grupo);
}

void TF_Entidade2_Cliente_Grupo::B_NovoClick()
{
    // A pending change is saved first. If that save raises, the new row is not started and the
    // current one stays open. The new row keeps the customer and passes -1 for family and group.
    if (emEdicao())
        Grava();
    PreparaDetalhe(m_cliente, -1, true, -1);
}

void TF_Entidade2_Cliente_Grupo::fechamento(TCloseAction& Action)
{
    TDetalheGravacaoPropria::fechamento(Action);
    // The base class may turn the close down by setting caNone; the dataset is closed only after
    // that answer, so a dialog that stays open keeps its row.
    if (Action != caNone)
        qryGrupoCliente.Close();
}

}  // namespace zelva

namespace {

// Demo customer 1001's family and group, as "Modifica" opens them.
class GrupoDemonstracao final : private zelva::ClienteDemonstracao, public zelva::TF_Entidade2_Cliente_Grupo {
public:
    // Base classes are built in the order they are declared, so the demo customer exists before
    // the dialog takes a reference to it, and it is destroyed after the dialog.
    GrupoDemonstracao() : TF_Entidade2_Cliente_Grupo(*cliente)
    {
        PreparaDetalhe(1001, 91, false, 912);
        qryGrupoCliente.Edit();
    }
};

}  // namespace

// Registers the caption, the place it is opened from and a factory that builds the demo dialog
// with its row already in edit.
ZELVA_SCREEN(TF_Entidade2_Cliente_Grupo,
             {.caption = "Família/Grupo", .openedBy = "os botões da lista de famílias e grupos do cliente"},
             [] { return std::make_unique<GrupoDemonstracao>(); })
