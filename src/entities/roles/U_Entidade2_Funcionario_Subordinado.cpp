/*
 * Links a subordinate to a supervisor through a cached query that is opened by supervisor.
 * PreparaDetalhe stores the supervisor in m_funcionario, which then drives the new row's defaults,
 * the search filter and the company check. A code comes from typing or from the search, and
 * dbeSubordinadoExit shows the matching name. Posting runs the company check, and GravaDados
 * numbers the row, applies it and gives the key to the opener's callback. The registration at the
 * end opens the dialog on a new row.
 */
#include "entities/roles/U_Entidade2_Funcionario_Subordinado.h"

#include <QLabel>
#include <QToolButton>

#include "entities/registry/DemonstracaoEntidade.h"
#include "frame/DatabaseRoutines.h"
#include "frame/search/C_PesquisaGlobal.h"
#include "platform/core/Errors.h"
#include "platform/forms/FormBuilder.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/Dialogs.h"

namespace zelva {

namespace {

using forms::Event;
using forms::Kind;

// clang-format off
const forms::FormDeclaration kSubordinado{
    .datasets =
        {{.name = "qrySubordinado",
          .sql = "SELECT /*PRG #4375*/ FS.CODIGO_FUNCIONARIO, FS.CODIGO_SUBORDINADO, S.NOME NOME_SUBORDINADO,\n"
                 "       S.USERNAME USERNAME_SUBORDINADO, FS.SEQUENCIAL_SUBORDINADO, FS.APROVACAO_TITULO\n"
                 "  FROM ZELVA_RH.FUNCIONARIO F, ZELVA_RH.FUNCIONARIO S, ZELVA_RH.FUNCIONARIO_SUBORDINADO FS\n"
                 " WHERE F.CODIGO_FUNCIONARIO = FS.CODIGO_FUNCIONARIO\n"
                 "   AND F.CODIGO_EMPRESA = S.CODIGO_EMPRESA\n"
                 "   AND S.CODIGO_FUNCIONARIO = FS.CODIGO_SUBORDINADO\n"
                 "   AND FS.CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO",
          .params = "CODIGO_FUNCIONARIO",
          .update = "usqlSubordinado",
          .insertSql = "INSERT /*PRG #4375*/ INTO ZELVA_RH.FUNCIONARIO_SUBORDINADO (SEQUENCIAL_SUBORDINADO,\n"
                       "       CODIGO_FUNCIONARIO, CODIGO_SUBORDINADO, APROVACAO_TITULO)\n"
                       "VALUES (:SEQUENCIAL_SUBORDINADO, :CODIGO_FUNCIONARIO, :CODIGO_SUBORDINADO, :APROVACAO_TITULO)",
          .modifySql = "UPDATE /*PRG #4375*/ ZELVA_RH.FUNCIONARIO_SUBORDINADO\n"
                       "   SET SEQUENCIAL_SUBORDINADO = :SEQUENCIAL_SUBORDINADO, CODIGO_SUBORDINADO = :CODIGO_SUBORDINADO\n"
                       " WHERE SEQUENCIAL_SUBORDINADO = :OLD_SEQUENCIAL_SUBORDINADO\n"
                       "   AND CODIGO_FUNCIONARIO = :OLD_CODIGO_FUNCIONARIO",
          .deleteSql = "DELETE /*PRG #4375*/ FROM ZELVA_RH.FUNCIONARIO_SUBORDINADO\n"
                       " WHERE SEQUENCIAL_SUBORDINADO = :OLD_SEQUENCIAL_SUBORDINADO\n"
                       "   AND CODIGO_FUNCIONARIO = :OLD_CODIGO_FUNCIONARIO",
          .cachedUpdates = true}},
    .dataSources = {{.name = "dsSubordinado", .dataset = "qrySubordinado"}},
    .controls = {{.name = "dbeSubordinado", .row = 0, .dataSource = "dsSubordinado", .field = "CODIGO_SUBORDINADO", .caption = "Subordinado", .width = 90, .lookup = "btnSubordinado", .maxLength = 10},
                 {.name = "btnSubordinado", .kind = Kind::LookupButton, .row = 0, .column = 1},
                 {.name = "lblSubordinado", .kind = Kind::Label, .row = 0, .column = 2, .width = 300},
                 {.kind = Kind::CheckBox, .row = 1, .dataSource = "dsSubordinado", .field = "APROVACAO_TITULO", .caption = "Aprovação Financeiro", .values = "1;0"}},
    .handlers = {{.control = "qrySubordinado", .event = Event::OnNewRecord, .handler = "qrySubordinadoNewRecord"},
                 {.control = "qrySubordinado", .event = Event::BeforePost, .handler = "qrySubordinadoBeforePost"},
                 {.control = "dbeSubordinado", .event = Event::Exit, .handler = "dbeSubordinadoExit"}},
};
// clang-format on

}  // namespace

TF_Entidade2_Funcionario_Subordinado::TF_Entidade2_Funcionario_Subordinado(QWidget* parent)
    : TF_Entidade2_Funcionario_Registro("F_Entidade2_Funcionario_Subordinado", QStringLiteral("Subordinado"), parent)
{
    // The handlers are bound here by name along with the controls: a handler named in kSubordinado
    // has to be in this list too. The code below uses the pointers that Build fills in, so it
    // can't be moved above it.
    forms::FormBuilder(kSubordinado)
        .Build(*this, {ZELVA_MEMBER(qrySubordinado), ZELVA_MEMBER(usqlSubordinado), ZELVA_MEMBER(dsSubordinado),
                       ZELVA_MEMBER(dbeSubordinado), ZELVA_MEMBER(btnSubordinado), ZELVA_MEMBER(lblSubordinado),
                       ZELVA_MEMBER(qrySubordinadoNewRecord), ZELVA_MEMBER(qrySubordinadoBeforePost),
                       ZELVA_MEMBER(dbeSubordinadoExit)});
    btnSubordinado->OpensFrom(dbeSubordinado);
    ConnectHandler(btnSubordinado, &QToolButton::clicked, this, [this] {
        // The search offers people of the supervisor's company alone. The company is looked up on
        // each click, so the filter follows the supervisor given in the latest PreparaDetalhe.
        const QVariant codigo = EscolheNaPesquisa(
            QStringLiteral(
                "SELECT /*PRG #4375*/ NOME \"Nome\", CODIGO_FUNCIONARIO \"Código\", CODIGO_EMPRESA \"Empresa\""
                "  FROM ZELVA_RH.FUNCIONARIO"
                " WHERE CODIGO_EMPRESA = :EMPRESA AND NOME LIKE :WordSearch ORDER BY NOME"),
            2, true, {{QStringLiteral("EMPRESA"), empresaDoSupervisor()}});
        // Without a choice the handler leaves before Edit, so looking and cancelling doesn't start
        // a change.
        if (codigo.isNull() || !codigo.isValid())
            return;
        if (!emEdicao())
            qrySubordinado.Edit();
        qrySubordinado.FieldByName(QStringLiteral("CODIGO_SUBORDINADO")).SetAsFloat(codigo.toDouble());
        // Shows the picked person's name at once, without waiting for the edit to lose focus.
        dbeSubordinadoExit();
    });
    // Keeps the name right when the row changes without the user leaving the edit. The handler
    // reads fields and writes the label alone, so it doesn't trigger itself.
    dsSubordinado.OnDataChange = [this](TDataSource&, TField*) { dbeSubordinadoExit(); };
    defineRegistro(qrySubordinado, dsSubordinado);
    setDesignSize(QSize(480, 140));
}

// Reads the company from the employee table on every call and keeps no copy. It depends on
// m_funcionario, which is 0 until PreparaDetalhe has run, so it is of use only after that.
QVariant TF_Entidade2_Funcionario_Subordinado::empresaDoSupervisor() const
{
    return PegaValorCampo(QStringLiteral("ZELVA_RH.FUNCIONARIO"), QStringLiteral("CODIGO_EMPRESA"),
                          QStringLiteral("CODIGO_FUNCIONARIO"), QString(), QString::number(m_funcionario));
}

void TF_Entidade2_Funcionario_Subordinado::PreparaDetalhe(int CFunc, bool Insere)
{
    // Stored before Insert, which runs qrySubordinadoNewRecord and needs it. The query filters by
    // supervisor and not by link key, so it can return several rows; with Insere false, no
    // particular one is looked for here.
    m_funcionario = CFunc;
    ReabreQuery(qrySubordinado, {{QStringLiteral("CODIGO_FUNCIONARIO"), CFunc}});
    if (Insere)
        qrySubordinado.Insert();
}

// With a record in edit, the approval flag goes back to 0 as the dialog is shown, so a value that
// the opener sets before showing it doesn't last. Outside edit the row is left alone.
void TF_Entidade2_Funcionario_Subordinado::FormShow()
{
    if (emEdicao())
        qrySubordinado.FieldByName(QStringLiteral("APROVACAO_TITULO")).SetAsInteger(0);
}

void TF_Entidade2_Funcionario_Subordinado::qrySubordinadoNewRecord(TQuery& q)
{
    // Both values go into the INSERT, and the supervisor has no control on the form, so this is
    // where that field is filled. The flag starts at 0, one of the two values declared for the
    // check box, instead of null.
    q.FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).SetAsInteger(m_funcionario);
    q.FieldByName(QStringLiteral("APROVACAO_TITULO")).SetAsInteger(0);
}

void TF_Entidade2_Funcionario_Subordinado::dbeSubordinadoExit()
{
    // Cleared first, so each early return below leaves a blank label and not the name of the
    // person shown before.
    lblSubordinado->clear();
    if (!qrySubordinado.Active() || qrySubordinado.IsEmpty())
        return;
    const QString codigo = qrySubordinado.FieldByName(QStringLiteral("CODIGO_SUBORDINADO")).AsString();
    // A new row has no code yet; leaving here spares a database query for 0, which is what an
    // empty text converts to.
    if (codigo.isEmpty())
        return;
    lblSubordinado->setText(
        PegaValorConsulta(QStringLiteral("SELECT /*PRG #4375*/ NOME FROM ZELVA_RH.FUNCIONARIO"
                                         " WHERE CODIGO_FUNCIONARIO = :CODIGO AND CODIGO_EMPRESA = :EMPRESA"),
                          {{QStringLiteral("CODIGO"), codigo.toDouble()}, {QStringLiteral("EMPRESA"), PegaEmpresa()}})
            .toString());
}

// Repeats for typed codes the company limit that the search puts on picked ones. It counts
// employees having both the subordinate's code and the supervisor's company: with a supervisor in
// company 3, subordinate 25 of company 3 counts 1 and passes, while the same person in company 4
// counts 0 and is refused.
void TF_Entidade2_Funcionario_Subordinado::qrySubordinadoBeforePost(TQuery& q)
{
    // Saved, a subordinate of another company would never be listed again.
    const QVariant daEmpresa = PegaValorConsulta(
        QStringLiteral("SELECT /*PRG #4375*/ COUNT(*) FROM ZELVA_RH.FUNCIONARIO S"
                       " WHERE S.CODIGO_FUNCIONARIO = :SUBORDINADO AND S.CODIGO_EMPRESA = :EMPRESA"),
        {{QStringLiteral("SUBORDINADO"), q.FieldByName(QStringLiteral("CODIGO_SUBORDINADO")).AsFloat()},
         {QStringLiteral("EMPRESA"), empresaDoSupervisor()}});
    if (daEmpresa.toInt() == 0) {
        MessageBox(QStringLiteral("O subordinado deve ser um funcionário da mesma empresa."),
                   QStringLiteral("Mensagem"), MB_OK | MB_ICONWARNING);
        // Focus goes back to the code only when the window is on screen, as a post can also be
        // made from code while the dialog is hidden.
        if (dbeSubordinado->window()->isVisible())
            dbeSubordinado->setFocus();
        // The message alone wouldn't stop the post; Abort leaves the handler by a silent
        // exception, so the row isn't posted and stays open for correction.
        Abort();
    }
}

bool TF_Entidade2_Funcionario_Subordinado::GravaDados()
{
    TField& chave = qrySubordinado.FieldByName(QStringLiteral("SEQUENCIAL_SUBORDINADO"));
    // The number is drawn before aplica because the statements read it from the field. The UPDATE
    // also writes the key but finds the row by its OLD_ value: if 50 is replaced by 81, it sets 81
    // where the key is 50.
    if (emEdicao())
        chave.SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_RH.SQ_SUBORDINADO")));
    aplica("ZELVA_RH.RH0487_0001", QStringLiteral("Este subordinado já está cadastrado."));
    // Runs only once aplica has returned without throwing, so the opener isn't sent to a row that
    // failed to save. An opener that sets no callback is allowed for, since calling an empty
    // std::function would throw.
    if (AtualizaLista)
        AtualizaLista(chave.AsInteger());
    return true;
}

}  // namespace zelva

ZELVA_SCREEN(TF_Entidade2_Funcionario_Subordinado,
             {.caption = "Subordinado", .openedBy = "a página \"Subordinados\" do funcionário"}, [] {
                 auto dialogo =
                     std::make_unique<zelva::NoDetalheDemonstracao<zelva::TF_Entidade2_Funcionario_Subordinado>>(9001);
                 // Takes the lowest employee code registered for entity 9001, the same entity the
                 // dialog is built with. If there is none, MIN gives null and toInt makes it 0.
                 const QVariant funcionario = zelva::PegaValorConsulta(QStringLiteral(
                     "SELECT MIN(CODIGO_FUNCIONARIO) FROM ZELVA_RH.FUNCIONARIO WHERE ID_ENTIDADE = 9001"));
                 // Opens on a new row, so the screen doesn't depend on a link already being there;
                 // the row isn't written until it is saved.
                 dialogo->PreparaDetalhe(funcionario.toInt(), true);
                 return dialogo;
             })
