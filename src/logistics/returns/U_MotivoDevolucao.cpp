/*
 * Shows the return reasons in a read-only grid, filtered by a radio group into active or inactive
 * ones, and leaves adding, changing and deleting to a detail dialog that works on this same query.
 * The constructor builds the form from the declaration below and creates the dialog last. FormShow
 * and AbreMotivos both turn the filter's choice into the ATIVO parameter. A new record gets its
 * key and defaults in Q_MotivoNewRecord, and Q_MotivoBeforePost refreshes the two Sim/Não text
 * columns before each post.
 */
#include "logistics/returns/U_MotivoDevolucao.h"

#include <QAbstractButton>

#include "frame/DatabaseRoutines.h"
#include "logistics/returns/MotivoDevolucaoRegras.h"
#include "logistics/returns/U_MotivoDevolucaoDetalhe.h"
#include "platform/forms/FormBuilder.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

using forms::Event;
using forms::Kind;

// clang-format off
const forms::FormDeclaration kMotivoDevolucao{
    .name = "F_MotivoDevolucao",
    .caption = "Motivo Devolução",
    .datasets =
        {{.name = "Q_Motivo",
          .sql = "SELECT * FROM (\n"
                 "SELECT /*PRG#5134*/ M.CODIGO_MOTIVO_DEVOLUCAO_VENDA, M.DESCRICAO, M.GERA_ENTRADA_ESTOQUE,\n"
                 "       M.EFETUA_ABATIMENTO_TITULO, M.CODIGO_BAIXA_DEVOLUCAO, M.DEDUZIR_COTA_VENDA,\n"
                 "       M.GERA_DEBITO_COMISSAO_AGENTE, M.INSTRUCAO_COBRANCA_COM_ENVIO, M.INSTRUCAO_COBRANCA_SEM_ENVIO,\n"
                 "       M.QUEBRA_PESO, DECODE(NVL(M.QUEBRA_PESO, 0), 0, 'Não', 'Sim') DESCRICAO_QUEBRA_PESO,\n"
                 "       M.CONFIRMAR_MOTIVO, DECODE(NVL(M.CONFIRMAR_MOTIVO, 0), 0, 'Não', 'Sim') DESCRICAO_CONFIRMAR,\n"
                 "       M.ID_SETOR_OCORRENCIA_DEVOLUCAO, M.ATIVO\n"
                 "  FROM ZELVA_VEN.MOTIVO_DEVOLUCAO_VENDA M\n"
                 " WHERE M.ATIVO = :ATIVO)\n"
                 "/* Clausula WHERE */\n"
                 "/* Clausula ORDER BY */\n"
                 " ORDER BY CODIGO_MOTIVO_DEVOLUCAO_VENDA",
          .params = "ATIVO",
          .update = "UPD_Motivo",
          .insertSql = "INSERT /*PRG#5134*/ INTO ZELVA_VEN.MOTIVO_DEVOLUCAO_VENDA (CODIGO_MOTIVO_DEVOLUCAO_VENDA, DESCRICAO,\n"
                       "       QUEBRA_PESO, CONFIRMAR_MOTIVO, ID_SETOR_OCORRENCIA_DEVOLUCAO, ATIVO)\n"
                       "VALUES (:CODIGO_MOTIVO_DEVOLUCAO_VENDA, :DESCRICAO, :QUEBRA_PESO, :CONFIRMAR_MOTIVO,\n"
                       "        :ID_SETOR_OCORRENCIA_DEVOLUCAO, :ATIVO)",
          .modifySql = "UPDATE /*PRG#5134*/ ZELVA_VEN.MOTIVO_DEVOLUCAO_VENDA\n"
                       "   SET DESCRICAO = :DESCRICAO, QUEBRA_PESO = :QUEBRA_PESO, CONFIRMAR_MOTIVO = :CONFIRMAR_MOTIVO,\n"
                       "       ID_SETOR_OCORRENCIA_DEVOLUCAO = :ID_SETOR_OCORRENCIA_DEVOLUCAO, ATIVO = :ATIVO\n"
                       " WHERE CODIGO_MOTIVO_DEVOLUCAO_VENDA = :OLD_CODIGO_MOTIVO_DEVOLUCAO_VENDA",
          .deleteSql = "DELETE /*PRG#5134*/ FROM ZELVA_VEN.MOTIVO_DEVOLUCAO_VENDA\n"
                       " WHERE CODIGO_MOTIVO_DEVOLUCAO_VENDA = :OLD_CODIGO_MOTIVO_DEVOLUCAO_VENDA",
          .cachedUpdates = true}},
    .dataSources = {{.name = "DS_Motivo", .dataset = "Q_Motivo"}},
    .controls = {{.name = "rdgAtivos", .kind = Kind::RadioGroup, .row = 0, .caption = "Situação", .items = "Ativo;Inativo",
                  .values = "1;0"},
                 {.name = "DBGrid1", .kind = Kind::Grid, .row = 1, .dataSource = "DS_Motivo",
                  .readOnly = forms::ReadOnlyRule::Always}},
    .columns = {{.grid = "DBGrid1", .field = "CODIGO_MOTIVO_DEVOLUCAO_VENDA", .caption = "Código", .width = 60},
                {.grid = "DBGrid1", .field = "DESCRICAO", .caption = "Descrição", .width = 320},
                {.grid = "DBGrid1", .field = "DESCRICAO_QUEBRA_PESO", .caption = "Quebra de Peso", .width = 95},
                {.grid = "DBGrid1", .field = "DESCRICAO_CONFIRMAR", .caption = "Confirmar Motivo", .width = 105}},
    .handlers = {{.control = "Q_Motivo", .event = Event::OnNewRecord, .handler = "Q_MotivoNewRecord"},
                 {.control = "Q_Motivo", .event = Event::BeforePost, .handler = "Q_MotivoBeforePost"},
                 {.control = "DBGrid1", .event = Event::DblClick, .handler = "DBGrid1DblClick"},
                 {.control = "DBGrid1", .event = Event::TitleClick, .handler = "DBGrid1TitleClick"}},
};
// clang-format on

}  // namespace

TF_MotivoDevolucao::TF_MotivoDevolucao(QWidget* parent) : TF_EntryGrid2(parent)
{
    // The members listed here are tied to the names used in kMotivoDevolucao: query, update
    // statements, data source, controls and event handlers. A control or handler added or renamed
    // in the declaration needs the same change in this list.
    forms::FormBuilder(kMotivoDevolucao)
        .Build(*this,
               {ZELVA_MEMBER(Q_Motivo), ZELVA_MEMBER(UPD_Motivo), ZELVA_MEMBER(DS_Motivo), ZELVA_MEMBER(rdgAtivos),
                ZELVA_MEMBER(DBGrid1), ZELVA_MEMBER(Q_MotivoNewRecord), ZELVA_MEMBER(Q_MotivoBeforePost),
                ZELVA_MEMBER(DBGrid1DblClick), ZELVA_MEMBER(DBGrid1TitleClick)});
    Q_Motivo.Owner = this;
    // The base class gets its grid and its main query here, before FormCreate runs.
    Grid = DBGrid1;
    MainTable = &Q_Motivo;
    B_Print->setEnabled(true);
    rdgAtivos->SetColumns(2);
    // The list starts on the active reasons. Qt emits clicked for a user's click but not for
    // setChecked, so this choice runs no query by itself.
    if (QAbstractButton* ativo = rdgAtivos->Button(0))
        ativo->setChecked(true);
    // One handler serves every button, since it reads the choice back from ItemIndex and need not
    // know which one was clicked.
    for (int i = 0; i < rdgAtivos->Items().size(); ++i)
        if (QAbstractButton* b = rdgAtivos->Button(i))
            ConnectHandler(b, &QAbstractButton::clicked, this, [this] { rdgAtivosClick(); });
    setDesignSize(QSize(680, 440));
    FormCreate();
    // The dialog is the list's; a list without it still lists.
    try {
        // Created last because the dialog's constructor binds its controls to this list's
        // DS_Motivo, which has to be built by then. If it throws a std::exception the pointer
        // stays null, and the Novo, Altera and Exclui handlers test for that.
        F_MotivoDevolucaoDetalhe = std::make_unique<TF_MotivoDevolucaoDetalhe>(*this, this);
    } catch (const std::exception&) {
    }
}

TF_MotivoDevolucao::~TF_MotivoDevolucao()
{
    // The dialog's controls are bound to DS_Motivo and it holds a reference to this list, so it
    // goes first, while both are still whole. The destructor lives in this file because the header
    // only forward-declares the dialog's type, which unique_ptr must see complete to delete.
    F_MotivoDevolucaoDetalhe.reset();
    FormDestroy();
}

void TF_MotivoDevolucao::AbreMotivos()
{
    // Index 0 (Ativo) gives ATIVO = 1 and index 1 (Inativo) gives 0. Any other index, as when no
    // button is chosen, also gives 1.
    Q_Motivo.Reopen(
        [this] { Q_Motivo.ParamByName(QStringLiteral("ATIVO")).SetAsInteger(rdgAtivos->ItemIndex() == 1 ? 0 : 1); });
}

void TF_MotivoDevolucao::FormShow()
{
    // The query is closed before its parameter changes, so that the base class does not take over
    // rows read for an earlier choice. The index rule is the one in AbreMotivos, and the two must
    // stay alike.
    Q_Motivo.Close();
    Q_Motivo.ParamByName(QStringLiteral("ATIVO")).SetAsInteger(rdgAtivos->ItemIndex() == 1 ? 0 : 1);
    TF_EntryGrid2::FormShow();
}

void TF_MotivoDevolucao::rdgAtivosClick()
{
    // The rows are read again for the new choice, then the focus leaves the radio group so that
    // the keyboard works on the grid at once.
    AbreMotivos();
    DBGrid1->setFocus();
}

void TF_MotivoDevolucao::B_NovoClick()
{
    // Unlike Altera and Exclui this needs no current row, so it also works on an empty list.
    if (F_MotivoDevolucaoDetalhe)
        F_MotivoDevolucaoDetalhe->NovoRegistro(Q_Motivo);
}

void TF_MotivoDevolucao::B_AlteraClick()
{
    TF_EntryGrid2::B_AlteraClick();
    // Tested after the base class has run, so the dialog opens only when there is still a row to
    // edit.
    if (F_MotivoDevolucaoDetalhe && !Q_Motivo.IsEmpty())
        F_MotivoDevolucaoDetalhe->AlteraRegistro(Q_Motivo);
}

void TF_MotivoDevolucao::B_ExcluiClick()
{
    TF_EntryGrid2::B_ExcluiClick();
    // An empty list has nothing to delete, so the dialog is not called for it.
    if (F_MotivoDevolucaoDetalhe && !Q_Motivo.IsEmpty())
        F_MotivoDevolucaoDetalhe->ExcluiRegistro(Q_Motivo);
}

void TF_MotivoDevolucao::B_PrintClick()
{
    // Grid is pointed at DBGrid1 again before the base class prints, whatever it was set to since
    // the constructor.
    Grid = DBGrid1;
    TF_EntryGrid2::B_PrintClick();
}

void TF_MotivoDevolucao::DBGrid1DblClick() { B_AlteraClick(); }

void TF_MotivoDevolucao::DBGrid1TitleClick(TGridViewColumn& Column) { OnCliqueTitulo(Column); }

// A new reason is active, is confirmed at the reception and is no weight
// break until the box is ticked.
void TF_MotivoDevolucao::Q_MotivoNewRecord(TQuery& DataSet)
{
    // The key is drawn when the record begins and not when it is saved, so the dialog can show the
    // code while the user is still typing.
    DataSet.FieldByName(QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA"))
        .SetAsFloat(PegaProximoSequencial(QStringLiteral("Zelva_Ven.Sq_Motivo_Devolucao_Venda")));
    DataSet.FieldByName(QStringLiteral("QUEBRA_PESO")).SetAsInteger(0);
    DataSet.FieldByName(QStringLiteral("CONFIRMAR_MOTIVO")).SetAsInteger(1);
    // The two text columns are computed by the SELECT and are absent from the insert and update
    // statements. A row not yet read back from the database has no text of its own, so it is
    // filled in here to match the 1 and 0 set above.
    DataSet.FieldByName(QStringLiteral("DESCRICAO_CONFIRMAR")).SetAsString(SimNao(1));
    DataSet.FieldByName(QStringLiteral("DESCRICAO_QUEBRA_PESO")).SetAsString(SimNao(0));
    DataSet.FieldByName(QStringLiteral("ATIVO")).SetAsInteger(1);
}

void TF_MotivoDevolucao::Q_MotivoBeforePost(TQuery& DataSet)
{
    // The check boxes change only the numeric fields. Without this step a row whose QUEBRA_PESO
    // went from 0 to 1 would keep its old text in the grid until the query was read again.
    DataSet.FieldByName(QStringLiteral("DESCRICAO_QUEBRA_PESO"))
        .SetAsString(SimNao(DataSet.FieldByName(QStringLiteral("QUEBRA_PESO")).Value()));
    DataSet.FieldByName(QStringLiteral("DESCRICAO_CONFIRMAR"))
        .SetAsString(SimNao(DataSet.FieldByName(QStringLiteral("CONFIRMAR_MOTIVO")).Value()));
}

}  // namespace zelva

// The active demo reasons.
ZELVA_SCREEN(TF_MotivoDevolucao,
             {.caption = "Motivo Devolução",
              .openedBy = "a página do motivo do assistente de devolução de mercadorias",
              .menu = {"Logística", "&Motivos de devolução...", 10}},
             [] {
                 // FormShow is called by hand so that the filter's choice is in the query's
                 // parameter before the list is handed over.
                 auto lista = std::make_unique<zelva::TF_MotivoDevolucao>();
                 lista->FormShow();
                 return lista;
             })
