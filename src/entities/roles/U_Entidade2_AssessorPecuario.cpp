/*
 * Shows and edits the livestock-advisor row of the entity open in the detail form. The constructor
 * builds the controls, binds the entity's id and opens the query; showing the form then puts the
 * record into edit, and an entity without a row gets a new one through the new-record handler. The
 * two type codes work alike: a button searches, the chosen code goes into the field, and the exit
 * handler looks up the description. The outer joins keep the advisor's row even when a type is
 * missing, and the two joined descriptions are for display, as the insert and update statements do
 * not write them.
 */
#include "entities/roles/U_Entidade2_AssessorPecuario.h"

#include <QVBoxLayout>

#include "entities/registry/ConsultaCodigo.h"
#include "entities/registry/DemonstracaoEntidade.h"
#include "frame/DatabaseRoutines.h"
#include "frame/search/C_PesquisaGlobal2.h"
#include "platform/forms/FormBuilder.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

TF_Entidade2_AssessorPecuario* F_Entidade2_AssessorPecuario = nullptr;

namespace {

using namespace forms;

// clang-format off
const FormDeclaration kAssessorPecuario{
    .datasets =
        {{.name = "Q_AssessorPecuario",
          .sql = "SELECT A.*, TC.DESCRICAO DESCRICAO_TIPO_COMISSAO, TF.DESCRICAO DESCRICAO_TIPO_FECHAMENTO\n"
                 "  FROM ZELVA_PEC.ASSESSOR_PECUARIO A, ZELVA_PEC.TIPO_COMISSAO TC, ZELVA_FIN.TIPO_FECHAMENTO_COMISSAO TF\n"
                 " WHERE TC.ID_TIPO_COMISSAO (+) = A.ID_TIPO_COMISSAO\n"
                 "   AND TF.ID_TIPO_FECHAMENTO_COMISSAO (+) = A.ID_TIPO_FECHAMENTO_COMISSAO\n"
                 "   AND A.ID_ENTIDADE = :entidade",
          .params = "entidade",
          .update = "Upd_AssessorPecuario",
          .insertSql = "INSERT INTO ZELVA_PEC.ASSESSOR_PECUARIO (ID_ASSESSOR_PECUARIO, ID_ENTIDADE, ID_TIPO_COMISSAO,\n"
                       "       ID_TIPO_FECHAMENTO_COMISSAO)\n"
                       "VALUES (:ID_ASSESSOR_PECUARIO, :ID_ENTIDADE, :ID_TIPO_COMISSAO, :ID_TIPO_FECHAMENTO_COMISSAO)",
          .modifySql = "UPDATE ZELVA_PEC.ASSESSOR_PECUARIO\n"
                       "   SET ID_ASSESSOR_PECUARIO = :ID_ASSESSOR_PECUARIO, ID_ENTIDADE = :ID_ENTIDADE,\n"
                       "       ID_TIPO_COMISSAO = :ID_TIPO_COMISSAO, ID_TIPO_FECHAMENTO_COMISSAO = :ID_TIPO_FECHAMENTO_COMISSAO\n"
                       " WHERE ID_ASSESSOR_PECUARIO = :OLD_ID_ASSESSOR_PECUARIO",
          .deleteSql = "DELETE FROM ZELVA_PEC.ASSESSOR_PECUARIO WHERE ID_ASSESSOR_PECUARIO = :OLD_ID_ASSESSOR_PECUARIO",
          .cachedUpdates = true}},
    .dataSources = {{.name = "DS_AssessorPecuario", .dataset = "Q_AssessorPecuario"}},
    .controls =
        {{.name = "pnlCabecalho", .kind = Kind::Panel, .row = 0},
         {.kind = Kind::Text, .parent = "pnlCabecalho", .row = 0, .dataSource = "dsEntidade", .field = "DESCRICAO_ENTIDADE", .caption = "Assessor Pecuário"},
         {.name = "edtTipoComissao", .row = 1, .dataSource = "DS_AssessorPecuario", .field = "ID_TIPO_COMISSAO", .caption = "Tipo Comissão", .width = 70, .lookup = "sbTipoComissao"},
         {.name = "sbTipoComissao", .kind = Kind::LookupButton, .row = 1, .column = 1},
         {.name = "txtTipoComissao", .kind = Kind::Text, .row = 1, .column = 2, .dataSource = "DS_AssessorPecuario", .field = "DESCRICAO_TIPO_COMISSAO"},
         {.name = "edtTipoFechamento", .row = 2, .dataSource = "DS_AssessorPecuario", .field = "ID_TIPO_FECHAMENTO_COMISSAO", .caption = "Tipo Fechamento", .width = 70, .lookup = "sbTipoFechamento"},
         {.name = "sbTipoFechamento", .kind = Kind::LookupButton, .row = 2, .column = 1},
         {.name = "txtTipoFechamento", .kind = Kind::Text, .row = 2, .column = 2, .dataSource = "DS_AssessorPecuario", .field = "DESCRICAO_TIPO_FECHAMENTO"}},
    .handlers = {{.control = "Q_AssessorPecuario", .event = Event::OnNewRecord, .handler = "Q_AssessorPecuarioNewRecord"},
                 {.control = "sbTipoComissao", .event = Event::Click, .handler = "sbTipoComissaoClick"},
                 {.control = "edtTipoComissao", .event = Event::Exit, .handler = "edtTipoComissaoExit"},
                 {.control = "sbTipoFechamento", .event = Event::Click, .handler = "sbTipoFechamentoClick"},
                 {.control = "edtTipoFechamento", .event = Event::Exit, .handler = "edtTipoFechamentoExit"}},
};
// clang-format on

}  // namespace

// The order matters: the controls are built first, then the record is registered with the base
// class, and the query is opened last, once its parameter has a value.
TF_Entidade2_AssessorPecuario::TF_Entidade2_AssessorPecuario(QWidget* parent)
    : TF_Entidade2_Papel(TPapel::Assessor, "F_Entidade2_AssessorPecuario", QStringLiteral("Entidade Assessor Pecuário"),
                         parent)
{
    // Published before the build, so the pointer is already valid for whatever runs during the
    // rest of the constructor.
    F_Entidade2_AssessorPecuario = this;
    // The header text is bound to dsEntidade, which belongs to the detail form and not to
    // kAssessorPecuario, so it has to be handed in by name before Build.
    FormBuilder(kAssessorPecuario)
        .Outside("dsEntidade", Detalhe.dsEntidade)
        .Build(*this,
               {ZELVA_MEMBER(Q_AssessorPecuario), ZELVA_MEMBER(Upd_AssessorPecuario), ZELVA_MEMBER(DS_AssessorPecuario),
                ZELVA_MEMBER(pnlCabecalho), ZELVA_MEMBER(edtTipoComissao), ZELVA_MEMBER(sbTipoComissao),
                ZELVA_MEMBER(txtTipoComissao), ZELVA_MEMBER(edtTipoFechamento), ZELVA_MEMBER(sbTipoFechamento),
                ZELVA_MEMBER(txtTipoFechamento), ZELVA_MEMBER(Q_AssessorPecuarioNewRecord),
                ZELVA_MEMBER(sbTipoComissaoClick), ZELVA_MEMBER(edtTipoComissaoExit),
                ZELVA_MEMBER(sbTipoFechamentoClick), ZELVA_MEMBER(edtTipoFechamentoExit)});
    // The header names the entity itself.
    lblEntidade->hide();
    // The fields stand under the header, what room is left below them.
    static_cast<QVBoxLayout*>(layout())->addStretch(100);
    setDesignSize(QSize(520, 160));

    defineRegistro(Q_AssessorPecuario, DS_AssessorPecuario);
    // The query selects by ID_ENTIDADE alone, so this value decides whose row is shown; with no
    // row for it the query opens empty, and the insert is left to the edit started in FormShow.
    Q_AssessorPecuario.ParamByName(QStringLiteral("entidade")).SetAsFloat(idEntidade());
    Q_AssessorPecuario.Open();
}

TF_Entidade2_AssessorPecuario::~TF_Entidade2_AssessorPecuario()
{
    // Another form of this type may have taken the pointer meanwhile. If A is open and B is then
    // made, the pointer is B's; destroying A must leave it alone, and destroying B sets it to
    // null.
    if (F_Entidade2_AssessorPecuario == this)
        F_Entidade2_AssessorPecuario = nullptr;
}

// Calling Edit on an empty query starts an insert, which is how Q_AssessorPecuarioNewRecord comes
// to run for an entity that has no advisor row yet. The base class has its turn last, when the
// record is already in its final state.
void TF_Entidade2_AssessorPecuario::FormShow()
{
    edtTipoComissao->setFocus();
    // A form that only shows the role is never put into a change it could
    // not save.
    if (Editavel())
        Q_AssessorPecuario.Edit();
    TF_Entidade2_Papel::FormShow();
}

// Shared by both search buttons, which differ in statement, field, edit and exit handler. The
// handler comes as a member pointer, so the search ends in the same code as leaving the field by
// hand.
void TF_Entidade2_AssessorPecuario::pesquisa(const QString& sql, const QString& campo, TDBEdit* edit,
                                             void (TF_Entidade2_AssessorPecuario::*saida)(QObject*))
{
    edit->setFocus();
    // Statement and result are kept in members, so they can still be read after the method
    // returns; the next search of either type overwrites them.
    SQL = sql;
    Result = PesquisaGlobal2Aberta().Open(SQL, 1, 2, 1, pgWordSearch);
    // The callback captures the member pointer and the edit by value, so it does not depend on
    // this method's parameters still existing when it is called.
    PoeCodigoEscolhido(Q_AssessorPecuario, campo, Result, [this, saida, edit] { (this->*saida)(edit); });
}

void TF_Entidade2_AssessorPecuario::sbTipoComissaoClick()
{
    pesquisa(QStringLiteral("SELECT ID_TIPO_COMISSAO \"Código\", DESCRICAO \"Descrição\" FROM ZELVA_PEC.TIPO_COMISSAO"),
             QStringLiteral("ID_TIPO_COMISSAO"), edtTipoComissao, &TF_Entidade2_AssessorPecuario::edtTipoComissaoExit);
}

void TF_Entidade2_AssessorPecuario::edtTipoComissaoExit(QObject*)
{
    // The arguments are the code's field, the description's field, the table, its description
    // column and its key column. The code's field and the key column share a name here, but they
    // belong to different tables.
    PoeDescricaoDoCodigo(Q_AssessorPecuario, QStringLiteral("ID_TIPO_COMISSAO"),
                         QStringLiteral("DESCRICAO_TIPO_COMISSAO"), QStringLiteral("ZELVA_PEC.TIPO_COMISSAO"),
                         QStringLiteral("DESCRICAO"), QStringLiteral("ID_TIPO_COMISSAO"));
}

void TF_Entidade2_AssessorPecuario::sbTipoFechamentoClick()
{
    pesquisa(QStringLiteral("SELECT ID_TIPO_FECHAMENTO_COMISSAO \"Código\", DESCRICAO \"Descrição\""
                            " FROM ZELVA_FIN.TIPO_FECHAMENTO_COMISSAO"),
             QStringLiteral("ID_TIPO_FECHAMENTO_COMISSAO"), edtTipoFechamento,
             &TF_Entidade2_AssessorPecuario::edtTipoFechamentoExit);
}

void TF_Entidade2_AssessorPecuario::edtTipoFechamentoExit(QObject*)
{
    PoeDescricaoDoCodigo(Q_AssessorPecuario, QStringLiteral("ID_TIPO_FECHAMENTO_COMISSAO"),
                         QStringLiteral("DESCRICAO_TIPO_FECHAMENTO"),
                         QStringLiteral("ZELVA_FIN.TIPO_FECHAMENTO_COMISSAO"), QStringLiteral("DESCRICAO"),
                         QStringLiteral("ID_TIPO_FECHAMENTO_COMISSAO"));
}

// Fills the two columns the user cannot enter on this form: the key and the owner. The type codes
// start empty.
void TF_Entidade2_AssessorPecuario::Q_AssessorPecuarioNewRecord(TQuery& q)
{
    // The key comes from a sequence when the record is begun, not when it is saved, so a cancelled
    // insert leaves a gap in the numbers.
    q.FieldByName(QStringLiteral("ID_ASSESSOR_PECUARIO"))
        .SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_PEC.SQ_ASSESSOR_PECUARIO")));
    q.FieldByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(idEntidade());
}

// The only entity data this role stores is the owner's id, so the argument is ignored and the id
// is taken from idEntidade(), as for a new record.
void TF_Entidade2_AssessorPecuario::copiaDadosEntidade(const TF_Entidade2_Detalhe::TEntidade&)
{
    Q_AssessorPecuario.FieldByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(idEntidade());
}

}  // namespace zelva

// A demo advisor, 7803 unless the caller chose another entity.
ZELVA_SCREEN(TF_Entidade2_AssessorPecuario,
             {.caption = "Entidade Assessor Pecuário",
              .openedBy = "o botão \"&Detalhe\" do tipo Assessor Pecuário no detalhe da entidade",
              .record = "o código da entidade; sem ele, 7803"},
             [](const QString& registro) {
                 // An empty choice is settled here, so CodigoEntidadeDemonstracao is called with a
                 // non-empty text only.
                 return zelva::NoDetalheDaEntidade<zelva::TF_Entidade2_AssessorPecuario>(
                     registro.isEmpty() ? 7803 : zelva::CodigoEntidadeDemonstracao(registro));
             })
