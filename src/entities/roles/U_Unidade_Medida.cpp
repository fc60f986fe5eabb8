/*
 * Shows the units of measure in a read-only grid and leaves changes to a record dialog that works
 * on the same dataset. The buttons and a double click pass Q_UnidadeMedida to that dialog, whose
 * edits come back through this form's dataset events. AfterInsert gives a new row its default
 * factor, and BeforePost normalises the code and refuses a CT-e unit already linked to another
 * unit. The dialog refers to this form's dataset and data source, so it is created last and
 * released first.
 */
#include "entities/roles/U_Unidade_Medida.h"

#include "entities/roles/U_Unidade_Medida_Detalhe.h"
#include "entities/roles/UnidadeMedidaRegras.h"
#include "frame/DatabaseRoutines.h"
#include "platform/core/Errors.h"
#include "platform/forms/FormBuilder.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

using forms::Event;
using forms::Kind;

// clang-format off
const forms::FormDeclaration kUnidadeMedida{
    .name = "F_Unidade_Medida",
    .caption = "Unidade de Medida",
    .datasets =
        {{.name = "Q_UnidadeMedida",
          .sql = "SELECT * FROM (\n"
                 "SELECT /*PRG#9111*/ U.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO, U.FATOR, U.UNIDADE_MEDIDA_CTE,\n"
                 "       C.DESCRICAO DESCRICAO_UNIDADE_CTE\n"
                 "  FROM ZELVA_MAT.UNIDADE_MEDIDA U, ZELVA_FIS.V_CTE_UNIDADE_MEDIDA C\n"
                 " WHERE C.CODIGO_UNIDADE_MEDIDA (+) = U.UNIDADE_MEDIDA_CTE)\n"
                 "/* Clausula WHERE */\n"
                 "/* Clausula ORDER BY */\n"
                 " ORDER BY CODIGO_UNIDADE_MEDIDA",
          .update = "UPD_UnidadeMedida",
          .insertSql =
              "INSERT /*PRG#9111*/ INTO ZELVA_MAT.UNIDADE_MEDIDA (UNIDADE, DESCRICAO, FATOR, UNIDADE_MEDIDA_CTE)\n"
              "VALUES (:CODIGO_UNIDADE_MEDIDA, :DESCRICAO, :FATOR, :UNIDADE_MEDIDA_CTE)",
          .modifySql = "UPDATE /*PRG#9111*/ ZELVA_MAT.UNIDADE_MEDIDA\n"
                       "   SET UNIDADE = :CODIGO_UNIDADE_MEDIDA, DESCRICAO = :DESCRICAO, FATOR = :FATOR,\n"
                       "       UNIDADE_MEDIDA_CTE = :UNIDADE_MEDIDA_CTE\n"
                       " WHERE UNIDADE = :OLD_CODIGO_UNIDADE_MEDIDA",
          .deleteSql = "DELETE /*PRG#9111*/ FROM ZELVA_MAT.UNIDADE_MEDIDA WHERE UNIDADE = :OLD_CODIGO_UNIDADE_MEDIDA",
          .cachedUpdates = true}},
    .dataSources = {{.name = "DS_UnidadeMedida", .dataset = "Q_UnidadeMedida"}},
    .controls = {{.name = "DBGrid1",
                  .kind = Kind::Grid,
                  .row = 0,
                  .dataSource = "DS_UnidadeMedida",
                  .readOnly = forms::ReadOnlyRule::Always}},
    .columns = {{.grid = "DBGrid1", .field = "CODIGO_UNIDADE_MEDIDA", .caption = "Sigla", .width = 80},
                {.grid = "DBGrid1", .field = "DESCRICAO", .caption = "Descrição", .width = 320}},
    .handlers = {{.control = "Q_UnidadeMedida", .event = Event::AfterInsert, .handler = "Q_UnidadeMedidaAfterInsert"},
                 {.control = "Q_UnidadeMedida", .event = Event::BeforePost, .handler = "Q_UnidadeMedidaBeforePost"},
                 {.control = "DBGrid1", .event = Event::DblClick, .handler = "DBGrid1DblClick"},
                 {.control = "DBGrid1", .event = Event::TitleClick, .handler = "DBGrid1TitleClick"}},
};
// clang-format on

}  // namespace

TF_Unidade_Medida::TF_Unidade_Medida(QWidget* parent) : TF_EntryGrid2(parent)
{
    forms::FormBuilder(kUnidadeMedida)
        .Build(*this, {ZELVA_MEMBER(Q_UnidadeMedida), ZELVA_MEMBER(UPD_UnidadeMedida), ZELVA_MEMBER(DS_UnidadeMedida),
                       ZELVA_MEMBER(DBGrid1), ZELVA_MEMBER(Q_UnidadeMedidaAfterInsert),
                       ZELVA_MEMBER(Q_UnidadeMedidaBeforePost), ZELVA_MEMBER(DBGrid1DblClick),
                       ZELVA_MEMBER(DBGrid1TitleClick)});
    // Set before FormCreate, together with Grid, so that the base class's set-up already finds
    // both in place.
    Q_UnidadeMedida.Owner = this;
    Grid = DBGrid1;
    B_Print->setEnabled(true);
    setDesignSize(QSize(520, 420));
    FormCreate();
    MainTable = &Q_UnidadeMedida;
    // Created after Build because its constructor binds its controls to DS_UnidadeMedida, which
    // must already be set up.
    F_Unidade_Medida_Detalhe = std::make_unique<TF_Unidade_Medida_Detalhe>(*this, this);
}

TF_Unidade_Medida::~TF_Unidade_Medida()
{
    // Released by hand so that the dialog is gone before FormDestroy runs, while the dataset it
    // refers to still exists. Deleting it also takes it off this widget's children, so Qt does not
    // delete it a second time.
    F_Unidade_Medida_Detalhe.reset();
    FormDestroy();
}

// Unlike the next two handlers, this one does not call the base class and goes straight to the
// dialog.
void TF_Unidade_Medida::B_NovoClick() { F_Unidade_Medida_Detalhe->NovoRegistro(Q_UnidadeMedida); }

void TF_Unidade_Medida::B_AlteraClick()
{
    // The base handler runs first, so if it raises, the dialog is not opened.
    TF_EntryGrid2::B_AlteraClick();
    F_Unidade_Medida_Detalhe->AlteraRegistro(Q_UnidadeMedida);
}

void TF_Unidade_Medida::B_ExcluiClick()
{
    // As with editing, an exception from the base handler keeps the deletion from reaching the
    // dialog.
    TF_EntryGrid2::B_ExcluiClick();
    F_Unidade_Medida_Detalhe->ExcluiRegistro(Q_UnidadeMedida);
}

void TF_Unidade_Medida::B_PrintClick()
{
    Grid = DBGrid1;
    TF_EntryGrid2::B_PrintClick();
}

// Goes through the button's handler, so a double click passes the same base class step as the
// button.
void TF_Unidade_Medida::DBGrid1DblClick() { B_AlteraClick(); }

void TF_Unidade_Medida::DBGrid1TitleClick(TGridViewColumn& Column) { OnCliqueTitulo(Column); }

void TF_Unidade_Medida::Q_UnidadeMedidaAfterInsert(TQuery& DataSet)
{
    // D is the value the dialog's radio group shows as Decimal, so a new unit starts with that
    // choice marked.
    DataSet.FieldByName(QStringLiteral("FATOR")).SetAsString(QStringLiteral("D"));
}

// Runs before each post of the list's dataset and has two outcomes: it returns and the post goes
// on, or it warns and aborts. Upper-casing comes first, so the code takes part in the comparison
// below in the form it will be posted in.
void TF_Unidade_Medida::Q_UnidadeMedidaBeforePost(TQuery& DataSet)
{
    TField& codigo = DataSet.FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA"));
    codigo.SetAsString(codigo.AsString().toUpper());
    const QString cte = DataSet.FieldByName(QStringLiteral("UNIDADE_MEDIDA_CTE")).AsString();
    // Units without a CT-e unit are not compared, so many of them may leave it empty.
    if (cte.isEmpty())
        return;
    // The row itself, by the code it was read with, is not another unit.
    const QString proprio = DataSet.State() == dsEdit ? codigo.OldValue().toString() : codigo.AsString();
    // Suppose KG is linked to CT-e unit 01 and is being renamed KGS. The table still holds KG with
    // 01, so excluding KGS would report the unit as its own rival; excluding the old code KG
    // leaves only real ones.
    const std::vector<QVariant> outra = PegaLinhaConsulta(
        QStringLiteral(
            "SELECT /*PRG#9111*/ CODIGO_UNIDADE_MEDIDA, DESCRICAO FROM ZELVA_MAT.UNIDADE_MEDIDA\n"
            " WHERE UNIDADE_MEDIDA_CTE = :UNIDADE_MEDIDA_CTE AND CODIGO_UNIDADE_MEDIDA <> :CODIGO_UNIDADE_MEDIDA"),
        {{QStringLiteral("UNIDADE_MEDIDA_CTE"), cte}, {QStringLiteral("CODIGO_UNIDADE_MEDIDA"), proprio}});
    if (outra.empty())
        return;
    // The message names the other unit by code and description, so the user can see where the link
    // already is.
    MessageDlg(MensagemVinculoCte(outra[0].toString(), outra[1].toString()), mtWarning, {mbOK});
    // Stops the post after the warning, so the row stays unposted and the user can choose another
    // CT-e unit.
    Abort();
}

}  // namespace zelva

ZELVA_SCREEN(TF_Unidade_Medida,
             {.caption = "Unidade de Medida",
              .openedBy = "o diálogo de armazém do fornecedor",
              .menu = {"Cadastros", "&Unidades de medida...", 30}},
             [] {
                 auto lista = std::make_unique<zelva::TF_Unidade_Medida>();
                 // The constructor's own code does not open the query, so the list is opened here
                 // before it is shown.
                 lista->Q_UnidadeMedida.Open();
                 return lista;
             })
