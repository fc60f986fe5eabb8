/*
 * Edits the current row of the unit list through the list's own data source, so what is typed here
 * changes the list's dataset directly. The CT-e unit can be typed or picked from a search, and
 * both ways end in edtUnidadeCteExit, which checks the code against the CT-e view and fills in its
 * description. The screen registered at the end opens a list of its own first, since the dialog
 * cannot exist without one.
 */
#include "entities/roles/U_Unidade_Medida_Detalhe.h"

#include <memory>

#include "entities/roles/U_Unidade_Medida.h"
#include "frame/DatabaseRoutines.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/core/Errors.h"
#include "platform/forms/FormBuilder.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

using forms::Event;
using forms::Kind;

// clang-format off
const forms::FormDeclaration kUnidadeMedidaDetalhe{
    .name = "F_Unidade_Medida_Detalhe",
    .caption = "Detalhe de Unidade de Medida",
    .controls = {{.name = "edtSigla",
                  .row = 0,
                  .dataSource = "DS_UnidadeMedida",
                  .field = "CODIGO_UNIDADE_MEDIDA",
                  .caption = "Sigla",
                  .width = 80,
                  .charCase = ecUpperCase,
                  .maxLength = 6},
                 {.name = "edtDescricao", .row = 1, .dataSource = "DS_UnidadeMedida", .field = "DESCRICAO",
                  .caption = "Descrição", .maxLength = 60},
                 {.name = "rgFator", .kind = Kind::RadioGroup, .row = 2, .dataSource = "DS_UnidadeMedida",
                  .field = "FATOR", .caption = "Fator", .items = "Inteiro;Decimal", .values = "I;D"},
                 {.name = "edtUnidadeCte", .row = 3, .dataSource = "DS_UnidadeMedida", .field = "UNIDADE_MEDIDA_CTE",
                  .caption = "Unidade Medida CTe", .width = 60, .lookup = "b_UnidadeCte"},
                 {.name = "b_UnidadeCte", .kind = Kind::LookupButton, .row = 3, .column = 1},
                 {.kind = Kind::Text, .row = 3, .column = 2, .dataSource = "DS_UnidadeMedida",
                  .field = "DESCRICAO_UNIDADE_CTE"}},
    .handlers = {{.control = "b_UnidadeCte", .event = Event::Click, .handler = "b_UnidadeCteClick"},
                 {.control = "edtUnidadeCte", .event = Event::Exit, .handler = "edtUnidadeCteExit"}},
};
// clang-format on

}  // namespace

// The list is held by reference and must outlive the dialog, as both CT-e handlers work on
// Lista.Q_UnidadeMedida.
TF_Unidade_Medida_Detalhe::TF_Unidade_Medida_Detalhe(TF_Unidade_Medida& lista, QWidget* parent)
    : TF_DetailGrid2(parent), Lista(lista)
{
    // The form declares no dataset or data source of its own; the one its controls name comes from
    // the list.
    forms::FormBuilder(kUnidadeMedidaDetalhe)
        .Outside("DS_UnidadeMedida", lista.DS_UnidadeMedida)
        .Build(*this,
               {ZELVA_MEMBER(edtSigla), ZELVA_MEMBER(edtDescricao), ZELVA_MEMBER(rgFator), ZELVA_MEMBER(edtUnidadeCte),
                ZELVA_MEMBER(b_UnidadeCte), ZELVA_MEMBER(b_UnidadeCteClick), ZELVA_MEMBER(edtUnidadeCteExit)});
    setDesignSize(QSize(460, 220));
    FirstTabField = edtSigla;
    FormCreate();
}

void TF_Unidade_Medida_Detalhe::FormShow()
{
    // Set again at each showing, before the base class runs, so that the dialog starts on the code
    // even if FirstTabField was changed meanwhile.
    FirstTabField = edtSigla;
    TF_DetailGrid2::FormShow();
}

void TF_Unidade_Medida_Detalhe::b_UnidadeCteClick()
{
    const QVariant codigo = PesquisaGlobal5Aberta().Open(
        QStringLiteral("SELECT /*PRG#9111*/ CODIGO_UNIDADE_MEDIDA \"Código\", DESCRICAO \"Descrição\"\n"
                       "  FROM ZELVA_FIS.V_CTE_UNIDADE_MEDIDA ORDER BY DESCRICAO"),
        1, 2, 3, pgWordSearch);
    // Closing the search without a choice leaves the row as it was, and does not put it into edit
    // state.
    if (!codigo.isValid() || codigo.isNull())
        return;
    TQuery& q = Lista.Q_UnidadeMedida;
    // A row that is only being browsed is put into edit state before the field is assigned; one
    // already being edited or inserted stays in its state.
    if (q.State() == dsBrowse)
        q.Edit();
    q.FieldByName(QStringLiteral("UNIDADE_MEDIDA_CTE")).SetValue(codigo);
    edtUnidadeCte->setFocus();
    // Called directly so that the description is filled at once; otherwise it would wait until the
    // user left the control.
    edtUnidadeCteExit(edtUnidadeCte);
}

// Keeps code and description in step. An empty code clears both, a known one brings its
// description, and an unknown one clears both and warns, so a mistyped code does not stay in the
// row.
void TF_Unidade_Medida_Detalhe::edtUnidadeCteExit(QObject*)
{
    TQuery& q = Lista.Q_UnidadeMedida;
    // Passing through the control while the row is only browsed must not write to its fields.
    if (q.State() != dsEdit && q.State() != dsInsert)
        return;
    TField& cte = q.FieldByName(QStringLiteral("UNIDADE_MEDIDA_CTE"));
    // This column comes from the list query's outer join and is not in its INSERT or UPDATE.
    // Setting it changes only what is shown, and it has to be done here because the join is
    // evaluated only when the list is read.
    TField& descricao = q.FieldByName(QStringLiteral("DESCRICAO_UNIDADE_CTE"));
    if (cte.AsString().isEmpty()) {
        cte.Clear();
        descricao.Clear();
        return;
    }
    const QVariant achada =
        PegaValorCampo(QStringLiteral("ZELVA_FIS.V_CTE_UNIDADE_MEDIDA"), QStringLiteral("DESCRICAO"),
                       QStringLiteral("CODIGO_UNIDADE_MEDIDA"), QString(), cte.AsString());
    // A null result is taken as a code missing from the view. Both fields are cleared before the
    // message, so the row is already consistent while the user reads it.
    if (achada.isNull()) {
        cte.Clear();
        descricao.Clear();
        MessageDlg(QStringLiteral("ATENÇÃO! Unidade Medida não localizada, por favor verifique!"), mtWarning, {mbOK});
        return;
    }
    descricao.SetValue(achada);
}

namespace {

// Holds the open list in a base class so that it exists before the dialog, which takes it by
// reference in its constructor.
class ListaUnidadeDemonstracao {
protected:
    ListaUnidadeDemonstracao() : m_lista(std::make_unique<TF_Unidade_Medida>()) { m_lista->Q_UnidadeMedida.Open(); }
    std::unique_ptr<TF_Unidade_Medida> m_lista;
};

// The order of the bases matters: the list is built before the dialog and destroyed after it.
class DetalheUnidadeDemonstracao final : private ListaUnidadeDemonstracao, public TF_Unidade_Medida_Detalhe {
public:
    // The row is not put into edit state here, so the dialog opens on the first unit as it was
    // read.
    DetalheUnidadeDemonstracao() : TF_Unidade_Medida_Detalhe(*m_lista, nullptr) { FormShow(); }
};

}  // namespace

}  // namespace zelva

ZELVA_SCREEN(TF_Unidade_Medida_Detalhe,
             {.caption = "Detalhe de Unidade de Medida",
              .openedBy = "\"Novo\", \"Altera\" e \"Exclui\" da lista de unidades de medida"},
             [] { return std::make_unique<zelva::DetalheUnidadeDemonstracao>(); })
