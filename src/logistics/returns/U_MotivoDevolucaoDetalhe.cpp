/*
 * Edits one return reason directly in the list's own record: the controls are bound to the list's
 * DS_Motivo, so no values are copied between the two forms. Only the sectors offered in the combo
 * box come from a query of this dialog, opened at each show and closed when the dialog closes.
 * FormShow also decides whether the weight-break box may be changed, from the state the list's
 * query is in, so that query must be in insert or edit before the dialog is shown. An accepted
 * close reopens the list.
 */
#include "logistics/returns/U_MotivoDevolucaoDetalhe.h"

#include <memory>

#include "logistics/returns/MotivoDevolucaoRegras.h"
#include "logistics/returns/U_MotivoDevolucao.h"
#include "platform/forms/FormBuilder.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

using forms::Kind;

// clang-format off
const forms::FormDeclaration kMotivoDevolucaoDetalhe{
    .name = "F_MotivoDevolucaoDetalhe",
    .caption = "Motivo Devolução Detalhe",
    .datasets = {{.name = "Q_Setor",
                  .sql = "SELECT /*PRG#5134*/ ID_SETOR_OCORRENCIA_DEVOLUCAO, DESCRICAO\n"
                         "  FROM ZELVA_VEN.SETOR_OCORRENCIA_DEVOLUCAO ORDER BY DESCRICAO"}},
    .dataSources = {{.name = "DS_Setor", .dataset = "Q_Setor"}},
    .controls = {{.name = "txtCodigo", .kind = Kind::Text, .row = 0, .dataSource = "DS_Motivo",
                  .field = "CODIGO_MOTIVO_DEVOLUCAO_VENDA", .caption = "Código", .width = 80},
                 {.name = "edtDescricao", .row = 1, .dataSource = "DS_Motivo", .field = "DESCRICAO",
                  .caption = "Descrição", .maxLength = 100},
                 {.name = "chkQuebraPeso", .kind = Kind::CheckBox, .row = 2, .dataSource = "DS_Motivo",
                  .field = "QUEBRA_PESO", .caption = "Quebra de Peso", .values = "1;0"},
                 {.name = "chkConfirmarMotivo", .kind = Kind::CheckBox, .row = 3, .dataSource = "DS_Motivo",
                  .field = "CONFIRMAR_MOTIVO", .caption = "Confirmar Motivo na Recepção Física", .values = "1;0"},
                 {.name = "chkAtivo", .kind = Kind::CheckBox, .row = 4, .dataSource = "DS_Motivo", .field = "ATIVO",
                  .caption = "Ativo", .values = "1;0"},
                 {.name = "lcbSetor", .kind = Kind::LookupComboBox, .row = 5, .dataSource = "DS_Motivo",
                  .field = "ID_SETOR_OCORRENCIA_DEVOLUCAO", .caption = "Setor Ocorrência", .width = 260}},
};
// clang-format on

}  // namespace

TF_MotivoDevolucaoDetalhe::TF_MotivoDevolucaoDetalhe(TF_MotivoDevolucao& lista, QWidget* parent)
    : TF_DetailGrid2(parent), Lista(lista)
{
    // DS_Motivo belongs to the list, and Outside makes it known under the name the declaration
    // uses. It has to be registered before Build, which resolves the controls' data sources.
    forms::FormBuilder(kMotivoDevolucaoDetalhe)
        .Outside("DS_Motivo", lista.DS_Motivo)
        .Build(*this, {ZELVA_MEMBER(Q_Setor), ZELVA_MEMBER(DS_Setor), ZELVA_MEMBER(txtCodigo),
                       ZELVA_MEMBER(edtDescricao), ZELVA_MEMBER(chkQuebraPeso), ZELVA_MEMBER(chkConfirmarMotivo),
                       ZELVA_MEMBER(chkAtivo), ZELVA_MEMBER(lcbSetor)});
    // The combo box uses two sources: it offers the rows of Q_Setor by DESCRICAO, and stores the
    // chosen ID_SETOR_OCORRENCIA_DEVOLUCAO in the list's record through DS_Motivo.
    lcbSetor->SetListSource(&DS_Setor);
    lcbSetor->SetKeyField(QStringLiteral("ID_SETOR_OCORRENCIA_DEVOLUCAO"));
    lcbSetor->SetListField(QStringLiteral("DESCRICAO"));
    setDesignSize(QSize(460, 260));
    // The code above it is a plain text display, so the description is the first field to type in.
    FirstTabField = edtDescricao;
    FormCreate();
}

void TF_MotivoDevolucaoDetalhe::FormShow()
{
    FirstTabField = edtDescricao;
    TF_DetailGrid2::FormShow();
    TQuery& motivo = Lista.Q_Motivo;
    // Decided at each show because one dialog object serves record after record. The insert state
    // is passed along with the value because a 1 in a record being inserted is not saved yet,
    // while a 1 in an existing record was read from the table.
    chkQuebraPeso->SetReadOnly(QuebraPesoSomenteLeitura(motivo.State() == dsInsert,
                                                        motivo.FieldByName(QStringLiteral("QUEBRA_PESO")).Value()));
    Q_Setor.Reopen();
}

void TF_MotivoDevolucaoDetalhe::FormClose(TCloseAction& Action)
{
    // The base class goes first because it may refuse the close by setting caNone. The dialog then
    // stays open and still needs its sectors, so nothing below may run.
    TF_DetailGrid2::FormClose(Action);
    if (Action == caNone)
        return;
    Q_Setor.Close();
    // Reading the list again applies its filter to the edited row: a reason just set to ATIVO = 0
    // drops out of the active list.
    Lista.AbreMotivos();
    Lista.DBGrid1->setFocus();
}

namespace {

// A base class and not a member, because bases are built in the order they are listed. The list
// therefore exists before the dialog's constructor takes a reference to it, and is destroyed after
// the dialog.
class ListaMotivosDemonstracao {
protected:
    ListaMotivosDemonstracao() : m_lista(std::make_unique<TF_MotivoDevolucao>()) { m_lista->FormShow(); }
    std::unique_ptr<TF_MotivoDevolucao> m_lista;
};

// The demo's weight break, being edited.
class DetalheMotivoDemonstracao final : private ListaMotivosDemonstracao, public TF_MotivoDevolucaoDetalhe {
public:
    DetalheMotivoDemonstracao() : TF_MotivoDevolucaoDetalhe(*m_lista, nullptr)
    {
        // The record is found and put into edit before FormShow, which reads both the query's
        // state and QUEBRA_PESO.
        m_lista->Q_Motivo.Locate(QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA"), {2});
        m_lista->Q_Motivo.Edit();
        FormShow();
    }
};

}  // namespace

}  // namespace zelva

ZELVA_SCREEN(TF_MotivoDevolucaoDetalhe,
             {.caption = "Motivo Devolução Detalhe",
              .openedBy = "\"Novo\", \"Altera\" e \"Exclui\" da lista de motivos de devolução"},
             [] { return std::make_unique<zelva::DetalheMotivoDemonstracao>(); })
