/*
 * Edits one substitute of an agent: the code of the agent standing in and the period. The row
 * belongs to the agent form's Q_Suplente. A typed and a searched code both end in dbeSuplenteExit,
 * which checks the code and copies name, phones and e-mail into the row for display.
 */
#include "entities/roles/U_Entidade2_Representante_Detalhe_Suplente.h"

#include <QToolButton>

#include "entities/registry/ConsultaCodigo.h"
#include "platform/forms/FormBuilder.h"
#include "platform/forms/LookupButton.h"
#include "entities/roles/DemonstracaoRepresentante.h"
#include "entities/roles/U_Entidade2_Representante.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "platform/core/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

using forms::Event;
using forms::Kind;

// The rule for who may stand in, shared by the check on exit and the search so that the two agree.
// It ends inside a WHERE clause, so users add their columns in front and further conditions with
// AND behind.
const char* const kSuplentes = "FROM ZELVA_FIN.REPRESENTANTE R, ZELVA_VEN.ENTIDADE E"
                               " WHERE E.ID_ENTIDADE = R.ID_ENTIDADE AND R.TIPO_AGENTE = 'P'";

// clang-format off
const forms::FormDeclaration kSuplente{
    .name = "F_Entidade2_Representante_Detalhe_Suplente",
    .caption = "Detalhes Suplente",
    .controls =
        {{.name = "dbeSuplente", .row = 0, .dataSource = "DS_Suplente", .field = "CODIGO_SUPLENTE", .caption = "Suplente",
          .width = 80, .lookup = "sbSuplente"},
         {.name = "sbSuplente", .kind = Kind::LookupButton, .row = 0, .column = 1},
         {.name = "dbtNome", .kind = Kind::Text, .row = 0, .column = 2, .dataSource = "DS_Suplente", .field = "RAZAO_SOCIAL",
          .width = 240, .flat = true},
         {.name = "dbtFone", .kind = Kind::Text, .row = 1, .dataSource = "DS_Suplente", .field = "FONE", .caption = "Telefone",
          .flat = true},
         {.name = "dbtCelular", .kind = Kind::Text, .row = 2, .dataSource = "DS_Suplente", .field = "FONE_CELULAR",
          .caption = "Celular", .flat = true},
         {.name = "dbtEmail", .kind = Kind::Text, .row = 3, .dataSource = "DS_Suplente", .field = "E_MAIL", .caption = "E-Mail",
          .flat = true},
         {.name = "dbeDataInicial", .kind = Kind::DateEdit, .row = 4, .dataSource = "DS_Suplente", .field = "DATA_INICIAL",
          .caption = "Período"},
         {.kind = Kind::Label, .row = 4, .column = 1, .caption = "a"},
         {.name = "dbeDataFinal", .kind = Kind::DateEdit, .row = 4, .column = 2, .dataSource = "DS_Suplente",
          .field = "DATA_FINAL"}},
    .handlers = {{.control = "dbeSuplente", .event = Event::Exit, .handler = "dbeSuplenteExit"},
                 {.control = "sbSuplente", .event = Event::Click, .handler = "sbSuplenteClick"}},
};
// clang-format on

}  // namespace

TF_Entidade2_Representante_Detalhe_Suplente::TF_Entidade2_Representante_Detalhe_Suplente(
    TF_Entidade2_Representante& representante, QWidget* parent)
    : TF_DetailGrid2(parent), Representante(representante)
{
    // kSuplente refers to DS_Suplente without declaring it; Outside supplies the agent form's
    // source, so this dialog edits the row the list stands on.
    forms::FormBuilder(kSuplente)
        .Outside("DS_Suplente", representante.DS_Suplente)
        .Build(*this,
               {ZELVA_MEMBER(dbeSuplente), ZELVA_MEMBER(sbSuplente), ZELVA_MEMBER(dbtNome), ZELVA_MEMBER(dbtFone),
                ZELVA_MEMBER(dbtCelular), ZELVA_MEMBER(dbtEmail), ZELVA_MEMBER(dbeDataInicial),
                ZELVA_MEMBER(dbeDataFinal), ZELVA_MEMBER(dbeSuplenteExit), ZELVA_MEMBER(sbSuplenteClick)});
    setDesignSize(QSize(500, 240));
    FirstTabField = dbeSuplente;
}

void TF_Entidade2_Representante_Detalhe_Suplente::FormShow()
{
    FirstTabField = dbeSuplente;
    TF_DetailGrid2::FormShow();
}

void TF_Entidade2_Representante_Detalhe_Suplente::dbeSuplenteExit()
{
    TQuery& s = Representante.Q_Suplente;
    // One query fetches the four display values and also proves the code: no row means the agent
    // does not exist, has no entity or is of another type.
    const std::vector<QVariant> suplente =
        PegaLinhaConsulta(QStringLiteral("SELECT R.RAZAO_SOCIAL, R.FONE, R.FONE_CELULAR, R.E_MAIL ") + QString::fromLatin1(kSuplentes)
                              + QStringLiteral(" AND R.CODIGO_REPRESENTANTE = :CODIGO_SUPLENTE"),
                          {{QStringLiteral("CODIGO_SUPLENTE"), s.FieldByName(QStringLiteral("CODIGO_SUPLENTE")).AsFloat()}});
    // Abort leaves by exception, so nothing below runs and the row keeps its former name, phones
    // and e-mail. The focus goes back first, to let the user correct the code.
    if (suplente.empty()) {
        MessageDlg(QStringLiteral("Suplente Inválido !"), mtError, {mbOK});
        dbeSuplente->setFocus();
        Abort();
    }
    // The order must match the SELECT above, since values are paired by position: index 0 is
    // RAZAO_SOCIAL, index 3 is E_MAIL. A new column has to be added in both places.
    const char* const campos[] = {"RAZAO_SOCIAL", "FONE", "FONE_CELULAR", "E_MAIL"};
    for (std::size_t i = 0; i < std::size(campos); ++i)
        PoeDescricao(s, QString::fromLatin1(campos[i]), suplente.at(i));
}

void TF_Entidade2_Representante_Detalhe_Suplente::sbSuplenteClick()
{
    dbeSuplente->setFocus();
    // The NOT IN hides agents who already stand in for this one. It belongs to the search and not
    // to kSuplentes: the exit check must still accept the substitute already stored in a row being
    // changed. :WordSearch is not among the parameters given here; the name is compared in upper
    // case.
    const QVariant suplente = PesquisaCodigo(
        QStringLiteral("SELECT R.CODIGO_REPRESENTANTE \"Código\", R.RAZAO_SOCIAL \"Descrição\" ") + QString::fromLatin1(kSuplentes)
            + QStringLiteral(" AND UPPER(R.RAZAO_SOCIAL) LIKE :WordSearch"
                             " AND R.CODIGO_REPRESENTANTE NOT IN (SELECT S.CODIGO_SUPLENTE FROM ZELVA_FIN.SUPLENTE S"
                             "  WHERE S.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE) ORDER BY R.RAZAO_SOCIAL"),
        1, {{QStringLiteral("CODIGO_REPRESENTANTE"), Representante.CodigoRepresentante()}}, true);
    // The chosen code goes through the same check as a typed one, which also fills in the display
    // fields.
    PoeCodigoEscolhido(Representante.Q_Suplente, QStringLiteral("CODIGO_SUPLENTE"), suplente, [this] { dbeSuplenteExit(); });
}

}  // namespace zelva

// The substitute of demo agent 7101, as "&Modifica" opens it.
ZELVA_SCREEN(TF_Entidade2_Representante_Detalhe_Suplente, {.caption = "Detalhes Suplente", .openedBy = "os botões da lista de suplentes do agente"}, [] {
    return std::make_unique<zelva::DetalheRepresentanteDemonstracao<zelva::TF_Entidade2_Representante_Detalhe_Suplente>>(&zelva::TF_Entidade2_Representante::Q_Suplente);
})
