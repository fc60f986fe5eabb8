/*
 * Shows, in a read-only grid built from a declaration, the field changes recorded for one purchase
 * note. The caller gives the note through SetSequencialNota before FormShow, because FormShow
 * opens the query at once and Q_HistoricoBeforeOpen binds the stored value on that opening. A
 * click on a column title replaces the query's text and opens it again through the same handler,
 * so the rows stay those of the same note.
 */
#include "purchasing/U_HistoricoAlteracaoNFEntrada.h"

#include "frame/forms/EntryGridSql.h"
#include "platform/forms/FormBuilder.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {
namespace {

using forms::Event;
using forms::Kind;

// clang-format off
const forms::FormDeclaration kHistoricoAlteracaoNFEntrada{
    .name = "F_HistoricoAlteracaoNFEntrada",
    .caption = "Histórico de alterações Efetuadas...",
    .datasets = {{.name = "Q_Historico",
                  .sql = "SELECT V.* FROM (\n"
                         "SELECT /*PRG#6773*/ H.DATA, H.USUARIO, H.NOME_TABELA, H.NOME_CAMPO,\n"
                         "       SUBSTR(H.VALOR_ANTERIOR, 1, 255) VALOR_ANTERIOR, SUBSTR(H.VALOR_NOVO, 1, 255) VALOR_NOVO\n"
                         "  FROM ZELVA_MAT.HISTORICO_ALTERACAO_NF_ENTRADA H\n"
                         " WHERE H.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                         " ORDER BY H.DATA, H.NOME_TABELA, H.NOME_CAMPO) V",
                  .params = "SEQUENCIAL_NOTA_ENTRADA"}},
    .dataSources = {{.name = "DS_Historico", .dataset = "Q_Historico"}},
    .controls = {{.name = "DBGrid1", .kind = Kind::Grid, .row = 0, .dataSource = "DS_Historico",
                  .readOnly = forms::ReadOnlyRule::Always}},
    .columns = {{.grid = "DBGrid1", .field = "DATA", .caption = "Data", .width = 120, .format = "dd/mm/yyyy hh:nn:ss"},
                {.grid = "DBGrid1", .field = "USUARIO", .caption = "Usuário", .width = 90},
                {.grid = "DBGrid1", .field = "NOME_TABELA", .caption = "Tabela", .width = 150},
                {.grid = "DBGrid1", .field = "NOME_CAMPO", .caption = "Campo", .width = 150},
                {.grid = "DBGrid1", .field = "VALOR_ANTERIOR", .caption = "Valor Anterior", .width = 160},
                {.grid = "DBGrid1", .field = "VALOR_NOVO", .caption = "Valor Novo", .width = 160}},
    .handlers = {{.control = "Q_Historico", .event = Event::BeforeOpen, .handler = "Q_HistoricoBeforeOpen"},
                 {.control = "DBGrid1", .event = Event::TitleClick, .handler = "DBGrid1TitleClick"}},
};
// clang-format on

}  // namespace

TF_HistoricoAlteracaoNFEntrada::TF_HistoricoAlteracaoNFEntrada(QWidget* parent) : TF_Single_Form(parent)
{
    forms::FormBuilder(kHistoricoAlteracaoNFEntrada)
        .Build(*this, {ZELVA_MEMBER(Q_Historico), ZELVA_MEMBER(DS_Historico), ZELVA_MEMBER(DBGrid1),
                       ZELVA_MEMBER(Q_HistoricoBeforeOpen), ZELVA_MEMBER(DBGrid1TitleClick)});
    setDesignSize(QSize(860, 380));
}

void TF_HistoricoAlteracaoNFEntrada::FormShow()
{
    TF_Single_Form::FormShow();
    // Closing first makes Open run the query again on a second showing, so the rows follow the
    // sequence set last instead of those already loaded.
    Q_Historico.Close();
    Q_Historico.Open();
}

void TF_HistoricoAlteracaoNFEntrada::Q_HistoricoBeforeOpen(TQuery& DataSet)
{
    // Bound on the opening itself, so that both FormShow and the reopening after a title click get
    // the value. With 501 set, both read the changes of note 501; until a caller sets one, the
    // sequence is 0.
    DataSet.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(FSequencialNota);
}

void TF_HistoricoAlteracaoNFEntrada::DBGrid1TitleClick(TGridViewColumn& Column)
{
    // The new text is derived from the current one, so it has to be taken before SetText replaces
    // it. Reopening is needed because the order comes from the SQL and not from the rows already
    // read.
    const QString texto = TextoCliqueTitulo(Q_Historico.SQL.Text(), Column.BoundFieldName(), false);
    Q_Historico.Close();
    Q_Historico.SQL.SetText(texto);
    Q_Historico.Open();
}

}  // namespace zelva

// The history of the demo's note 501.
ZELVA_SCREEN(TF_HistoricoAlteracaoNFEntrada,
             {.caption = "Histórico de alterações Efetuadas...",
              .openedBy = "Histórico da consulta de notas de entrada (TF_NotasEntrada)"},
             [] {
                 auto historico = std::make_unique<zelva::TF_HistoricoAlteracaoNFEntrada>();
                 // The sequence goes in before FormShow, which already opens the query; the other
                 // way round the history would be read for sequence 0.
                 historico->SetSequencialNota(501);
                 historico->FormShow();
                 return historico;
             })
