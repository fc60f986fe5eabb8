/*
 * Edits one supplier row of material family and group in a small dialog. A declaration names the
 * query, its write statements, the controls and the events, and the constructor hands the builder
 * the members behind those names. PreparaDetalhe has to come before any editing: it keeps the
 * supplier code, opens the row of the given key and appends a new one on request. Typed and picked
 * codes go through the exit handlers, which put the name beside the code; saving then writes the
 * row and has the supplier form show its list again. The classes at the end open the dialog over a
 * supplier form for demonstration.
 */
#include "entities/roles/U_Entidade2_Fornecedor_Grupo.h"

#include <QFont>
#include <QPushButton>

#include "entities/registry/ConsultaCodigo.h"
#include "entities/registry/DemonstracaoEntidade.h"
#include "entities/registry/FamiliaGrupoRegras.h"
#include "entities/roles/U_Entidade2_Fornecedor.h"
#include "frame/DatabaseRoutines.h"
#include "platform/forms/FormBuilder.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

using forms::Event;
using forms::Kind;

// clang-format off
const forms::FormDeclaration kFornecedorGrupo{
    .name = "F_Entidade2_Fornecedor_Grupo",
    .caption = "Família/Grupo",
    .datasets =
        {{.name = "Q_GrupoFornecedor",
          .sql = "SELECT /*PRG # 4373*/ GF.CODIGO_FORNECEDOR, GF.CODIGO_FAMILIA, GF.CODIGO_GRUPO,\n"
                 "       F.NOME DESCRICAO_FAMILIA, G.NOME DESCRICAO_GRUPO\n"
                 "  FROM ZELVA_MAT.GRUPO_FORNECEDOR GF, ZELVA_MAT.FAMILIA F, ZELVA_MAT.GRUPO G\n"
                 " WHERE F.CODIGO_FAMILIA (+) = GF.CODIGO_FAMILIA AND G.CODIGO_GRUPO (+) = GF.CODIGO_GRUPO\n"
                 "   AND GF.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR AND GF.CODIGO_FAMILIA = :CODIGO_FAMILIA\n"
                 "   AND GF.CODIGO_GRUPO = :CODIGO_GRUPO",
          .params = "CODIGO_FORNECEDOR;CODIGO_FAMILIA;CODIGO_GRUPO",
          .update = "UPD_GrupoFornecedor",
          .insertSql = "INSERT /*PRG # 4373*/ INTO ZELVA_MAT.GRUPO_FORNECEDOR\n"
                       "       (CODIGO_FAMILIA, CODIGO_GRUPO, CODIGO_FORNECEDOR)\n"
                       "VALUES (:CODIGO_FAMILIA, :CODIGO_GRUPO, :CODIGO_FORNECEDOR)",
          .modifySql = "UPDATE /*PRG # 4373*/ ZELVA_MAT.GRUPO_FORNECEDOR\n"
                       "   SET CODIGO_FAMILIA = :CODIGO_FAMILIA, CODIGO_GRUPO = :CODIGO_GRUPO\n"
                       " WHERE CODIGO_FAMILIA = :OLD_CODIGO_FAMILIA AND CODIGO_GRUPO = :OLD_CODIGO_GRUPO\n"
                       "   AND CODIGO_FORNECEDOR = :OLD_CODIGO_FORNECEDOR",
          .deleteSql = "DELETE /*PRG # 4373*/ FROM ZELVA_MAT.GRUPO_FORNECEDOR\n"
                       " WHERE CODIGO_FAMILIA = :OLD_CODIGO_FAMILIA AND CODIGO_GRUPO = :OLD_CODIGO_GRUPO\n"
                       "   AND CODIGO_FORNECEDOR = :OLD_CODIGO_FORNECEDOR",
          .cachedUpdates = true}},
    .dataSources = {{.name = "DS_GrupoFornecedor", .dataset = "Q_GrupoFornecedor"}},
    .controls = {{.name = "edtFamilia", .row = 0, .dataSource = "DS_GrupoFornecedor", .field = "CODIGO_FAMILIA",
                  .caption = "Família", .width = 80, .lookup = "b_Familia"},
                 {.name = "b_Familia", .kind = Kind::LookupButton, .row = 0, .column = 1},
                 {.name = "txtFamilia", .kind = Kind::Text, .row = 0, .column = 2, .dataSource = "DS_GrupoFornecedor",
                  .field = "DESCRICAO_FAMILIA", .flat = true},
                 {.name = "edtGrupo", .row = 1, .dataSource = "DS_GrupoFornecedor", .field = "CODIGO_GRUPO",
                  .caption = "Grupo", .width = 80, .lookup = "b_Grupo"},
                 {.name = "b_Grupo", .kind = Kind::LookupButton, .row = 1, .column = 1},
                 {.name = "txtGrupo", .kind = Kind::Text, .row = 1, .column = 2, .dataSource = "DS_GrupoFornecedor",
                  .field = "DESCRICAO_GRUPO", .flat = true}},
    .handlers = {{.control = "Q_GrupoFornecedor", .event = Event::AfterInsert,
                  .handler = "Q_GrupoFornecedorAfterInsert"},
                 {.control = "b_Familia", .event = Event::Click, .handler = "b_FamiliaClick"},
                 {.control = "b_Grupo", .event = Event::Click, .handler = "b_GrupoClick"},
                 {.control = "edtFamilia", .event = Event::Exit, .handler = "edtFamiliaExit"},
                 {.control = "edtGrupo", .event = Event::Exit, .handler = "edtGrupoExit"}},
};
// clang-format on

}  // namespace

TF_Entidade2_Fornecedor_Grupo::TF_Entidade2_Fornecedor_Grupo(TF_Entidade2_Fornecedor& fornecedor, QWidget* parent)
    : TDetalheGravacaoPropria(parent), Fornecedor(fornecedor)
{
    // The builder matches members to the declaration by name, so a control or handler renamed in
    // one place must be renamed in the other and in this list.
    forms::FormBuilder(kFornecedorGrupo)
        .Build(*this, {ZELVA_MEMBER(Q_GrupoFornecedor), ZELVA_MEMBER(UPD_GrupoFornecedor),
                       ZELVA_MEMBER(DS_GrupoFornecedor), ZELVA_MEMBER(edtFamilia), ZELVA_MEMBER(b_Familia),
                       ZELVA_MEMBER(txtFamilia), ZELVA_MEMBER(edtGrupo), ZELVA_MEMBER(b_Grupo), ZELVA_MEMBER(txtGrupo),
                       ZELVA_MEMBER(Q_GrupoFornecedorAfterInsert), ZELVA_MEMBER(b_FamiliaClick),
                       ZELVA_MEMBER(b_GrupoClick), ZELVA_MEMBER(edtFamiliaExit), ZELVA_MEMBER(edtGrupoExit)});
    // The names beside the codes stand out in bold navy.
    for (QWidget* texto : std::initializer_list<QWidget*>{txtFamilia, txtGrupo}) {
        // The font is copied, changed and set back, so only the weight differs from the one the
        // builder gave.
        QFont fonte = texto->font();
        fonte.setBold(true);
        texto->setFont(fonte);
        texto->setStyleSheet(QStringLiteral("color: navy"));
    }
    setDesignSize(QSize(460, 160));
    // Both events are needed: the state event follows a move into or out of editing, the data
    // event a change of row or field. They are set after Build, when the members they reach exist.
    DS_GrupoFornecedor.OnStateChange = [this](TDataSource&) { aplicaEstado(); };
    DS_GrupoFornecedor.OnDataChange = [this](TDataSource&, TField*) { aplicaEstado(); };
    MainTable = &Q_GrupoFornecedor;
}

// Opens the single row that matches all three codes, such as 7301, 12, 3. With Insere the query is
// opened first all the same, since Append needs an open dataset.
void TF_Entidade2_Fornecedor_Grupo::PreparaDetalhe(int CFornec, int CFamilia, int CGrupo, bool Insere)
{
    // Kept before Append, because the after-insert handler copies it into the new row. Until this
    // runs it is 0. Grava also uses it to tell the supplier form which list to show.
    m_fornecedor = CFornec;
    // The query joins the family and group names with outer joins, so the row still opens when
    // either name is absent.
    ReabreQuery(Q_GrupoFornecedor, {{QStringLiteral("CODIGO_FORNECEDOR"), CFornec},
                                    {QStringLiteral("CODIGO_FAMILIA"), CFamilia},
                                    {QStringLiteral("CODIGO_GRUPO"), CGrupo}});
    if (Insere)
        Q_GrupoFornecedor.Append();
}

void TF_Entidade2_Fornecedor_Grupo::Q_GrupoFornecedorAfterInsert(TQuery& DataSet)
{
    // The dialog has no control for the supplier code, yet the insert statement takes it as a
    // parameter, so it is filled here for rows appended by PreparaDetalhe and by B_NovoClick
    // alike.
    DataSet.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).SetAsInteger(m_fornecedor);
}

void TF_Entidade2_Fornecedor_Grupo::aplicaEstado()
{
    // Saving is possible only while a row is being inserted or edited. The action copies the
    // button's resulting state, which in Qt is also false when a parent widget is disabled.
    B_Grava->setEnabled(emEdicao());
    Grava1->setEnabled(B_Grava->isEnabled());
}

// The names are looked up by the codes in the edits.
void TF_Entidade2_Fornecedor_Grupo::edtFamiliaExit(QObject*)
{
    // Outside editing the name is left alone, since putting it in the field would need the dataset
    // in an edit state.
    if (!emEdicao())
        return;
    // The name goes into the row only for display: neither the insert nor the update statement
    // writes the description fields.
    PoeDescricao(Q_GrupoFornecedor, QStringLiteral("DESCRICAO_FAMILIA"), NomeFamilia(edtFamilia->text().trimmed()));
}

void TF_Entidade2_Fornecedor_Grupo::edtGrupoExit(QObject*)
{
    if (!emEdicao())
        return;
    // A group is looked up together with its family, so the family's edit is read here too.
    PoeDescricao(Q_GrupoFornecedor, QStringLiteral("DESCRICAO_GRUPO"),
                 NomeGrupo(edtGrupo->text().trimmed(), edtFamilia->text().trimmed()));
}

void TF_Entidade2_Fornecedor_Grupo::b_FamiliaClick()
{
    // The 2 is the column of the query that holds the code; the name comes first in this list.
    const QVariant familia = PesquisaCodigo(
        QStringLiteral("SELECT /*PRG # 4373*/ Nome \"Familia\", Codigo_Familia \"Código\" FROM ZELVA_MAT.Familia"), 2);
    // The exit handler goes along as a callback, so a picked code gets its name the same way as a
    // typed one.
    PoeCodigoEscolhido(Q_GrupoFornecedor, QStringLiteral("CODIGO_FAMILIA"), familia,
                       [this] { edtFamiliaExit(edtFamilia); });
}

void TF_Entidade2_Fornecedor_Grupo::b_GrupoClick()
{
    // The list below is restricted to one family, so the search ends here when the family does not
    // pass the check.
    if (!FamiliaParaPesquisarGrupo(*edtFamilia, edtFamilia->text()))
        return;
    const QVariant grupo = PesquisaCodigo(
        QStringLiteral("SELECT /*PRG # 4373*/ Nome \"Grupo\", Codigo_Grupo \"Código\" FROM ZELVA_MAT.Grupo\n"
                       " WHERE (Grupo.Codigo_Familia = :CODIGO_FAMILIA)"),
        2, {{QStringLiteral("CODIGO_FAMILIA"), edtFamilia->text().trimmed()}});
    PoeCodigoEscolhido(Q_GrupoFornecedor, QStringLiteral("CODIGO_GRUPO"), grupo, [this] { edtGrupoExit(edtGrupo); });
}

// A family and group the supplier serves already is told by the
// constraint's name; the save fails and the dialog stays open.
void TF_Entidade2_Fornecedor_Grupo::Grava()
{
    // The exit handling runs before the row is saved, so that what it puts in the row is there in
    // time.
    ExecutaOnExit();
    GravaFamiliaGrupo(Q_GrupoFornecedor, QStringLiteral("ZELVA_MAT.MAT0148_0005"),
                      QStringLiteral("Esta família e este grupo de materiais já estão cadastrados."));
    // The codes are read from the row after saving, because the user may have changed them since
    // PreparaDetalhe; the supplier's cannot change here. If the save throws, the supplier's list
    // is not refreshed.
    Fornecedor.AtualizaGridFamiliaGrupo(m_fornecedor,
                                        Q_GrupoFornecedor.FieldByName(QStringLiteral("CODIGO_FAMILIA")).AsInteger(),
                                        Q_GrupoFornecedor.FieldByName(QStringLiteral("CODIGO_GRUPO")).AsInteger());
}

void TF_Entidade2_Fornecedor_Grupo::B_NovoClick()
{
    // A pending row is saved before the next one is started. If that save throws, Append is not
    // reached and the user stays on the row in question.
    if (emEdicao())
        Grava();
    Q_GrupoFornecedor.Append();
}

void TF_Entidade2_Fornecedor_Grupo::fechamento(TCloseAction& Action)
{
    // The base class decides first and may turn the action into caNone. The dialog then stays
    // open, and the query must stay open with it so editing can go on.
    TDetalheGravacaoPropria::fechamento(Action);
    if (Action != caNone)
        Q_GrupoFornecedor.Close();
}

namespace {

// The demo supplier's first family and group, as "&Modifica" opens them.
class GrupoDemonstracao {
protected:
    // Holds the supplier form in a base class of its own, because the dialog needs a reference to
    // it at construction.
    explicit GrupoDemonstracao(int codigo) : m_tela(NoDetalheDaEntidade<TF_Entidade2_Fornecedor>(codigo)) {}
    std::unique_ptr<QDialog> m_tela;
};

// The order of the bases matters: the supplier form is built before the dialog that refers to it
// and destroyed after it. Swapping them would bind the reference through a pointer not yet set.
class FornecedorGrupoDemonstracao final : private GrupoDemonstracao, public TF_Entidade2_Fornecedor_Grupo {
public:
    // The cast is unchecked and relies on the helper having created a supplier form, as its
    // template argument asks.
    explicit FornecedorGrupoDemonstracao(int codigo)
        : GrupoDemonstracao(codigo), TF_Entidade2_Fornecedor_Grupo(static_cast<TF_Entidade2_Fornecedor&>(*m_tela))
    {
        // The key comes from the current row of the supplier's list. With an empty list
        // PreparaDetalhe is skipped and the dialog comes up without a row.
        TQuery& lista = Fornecedor.Q_FornecedorGrupo;
        if (!lista.IsEmpty())
            PreparaDetalhe(lista.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsInteger(),
                           lista.FieldByName(QStringLiteral("CODIGO_FAMILIA")).AsInteger(),
                           lista.FieldByName(QStringLiteral("CODIGO_GRUPO")).AsInteger(), false);
    }
};

}  // namespace

}  // namespace zelva

ZELVA_SCREEN(TF_Entidade2_Fornecedor_Grupo,
             {.caption = "Família/Grupo",
              .openedBy = "\"&Adiciona\" e \"&Modifica\" da aba \"Fornecimento\" do fornecedor",
              .record = "o código da entidade do fornecedor; sem ele, 7301"},
             [](const QString& registro) {
                 // An empty record opens entity 7301; other text is turned into a code first. The
                 // object returned owns the supplier form as well, so the caller has one thing to
                 // keep.
                 return std::make_unique<zelva::FornecedorGrupoDemonstracao>(
                     registro.isEmpty() ? 7301 : zelva::CodigoEntidadeDemonstracao(registro));
             })
