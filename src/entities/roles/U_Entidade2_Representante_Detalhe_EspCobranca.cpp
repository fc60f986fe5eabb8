/*
 * Edits one row of the agent form's Q_Especie_Pagamento: a kind of charge and its minimum order.
 * The code, typed or picked in the search, goes into the row, and dbeCodigoExit then looks up its
 * description and stores it beside the code. The search offers only the kinds the agent does not
 * have yet. The list itself is read again by aposGravar, which fechamento also calls when the
 * screen closes.
 */
#include "entities/roles/U_Entidade2_Representante_Detalhe_EspCobranca.h"

#include <QToolButton>

#include "entities/registry/ConsultaCodigo.h"
#include "platform/forms/FormBuilder.h"
#include "platform/forms/LookupButton.h"
#include "entities/roles/DemonstracaoRepresentante.h"
#include "entities/roles/U_Entidade2_Representante.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/search/C_PesquisaGlobal2.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

using forms::Event;
using forms::Kind;

// clang-format off
const forms::FormDeclaration kEspecie{
    .name = "F_Entidade2_Representante_Detalhe_Especie_Cobranca",
    .caption = "Detalhe Cobrança Entidade Representante",
    .controls =
        {{.name = "dbeCodigo", .row = 0, .dataSource = "DS_Especie_Pagamento", .field = "ID_ESPECIE_COBRANCA",
          .caption = "Código", .width = 80, .lookup = "sbEspecie"},
         {.name = "sbEspecie", .kind = Kind::LookupButton, .row = 0, .column = 1},
         {.name = "dbtEspecie", .kind = Kind::Text, .row = 0, .column = 2, .dataSource = "DS_Especie_Pagamento",
          .field = "DESCRICAO", .width = 220, .flat = true},
         {.name = "dbePedidoMinimo", .row = 1, .dataSource = "DS_Especie_Pagamento", .field = "PEDIDO_MINIMO",
          .caption = "Pedido Mínimo", .width = 120}},
    .handlers = {{.control = "dbeCodigo", .event = Event::Exit, .handler = "dbeCodigoExit"},
                 {.control = "sbEspecie", .event = Event::Click, .handler = "sbEspecieClick"}},
};
// clang-format on

}  // namespace

// The agent form supplies the query, the data source and the agent's code, all through this
// reference, so it has to outlive the screen.
TF_Entidade2_Representante_Detalhe_Especie_Cobranca::TF_Entidade2_Representante_Detalhe_Especie_Cobranca(
    TF_Entidade2_Representante& representante, QWidget* parent)
    : TDetalheGravacaoPropria(parent), Representante(representante)
{
    // The data source comes from the agent form, so the controls show whichever row that form's
    // query stands on. The name given to Outside must match the .dataSource entries in kEspecie.
    forms::FormBuilder(kEspecie)
        .Outside("DS_Especie_Pagamento", representante.DS_Especie_Pagamento)
        .Build(*this, {ZELVA_MEMBER(dbeCodigo), ZELVA_MEMBER(sbEspecie), ZELVA_MEMBER(dbtEspecie),
                       ZELVA_MEMBER(dbePedidoMinimo), ZELVA_MEMBER(dbeCodigoExit), ZELVA_MEMBER(sbEspecieClick)});
    setDesignSize(QSize(480, 160));
    FirstTabField = dbeCodigo;
}

void TF_Entidade2_Representante_Detalhe_Especie_Cobranca::FormShow()
{
    // Set again at each show and before the base's FormShow, so the base finds dbeCodigo there
    // whatever the field held since construction.
    FirstTabField = dbeCodigo;
    TDetalheGravacaoPropria::FormShow();
}

// Reads the code from the row, so it works the same after typing and as the callback of
// sbEspecieClick.
void TF_Entidade2_Representante_Detalhe_Especie_Cobranca::dbeCodigoExit()
{
    TQuery& e = Representante.Q_Especie_Pagamento;
    const QVariant descricao =
        PegaValorConsulta(QStringLiteral("SELECT DESCRICAO FROM ZELVA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :ID"),
                          {{QStringLiteral("ID"), e.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).AsFloat()}});
    // A null description means the kind does not exist. The focus goes back to the code and the
    // method returns, so DESCRICAO is written only for a code that was found.
    if (descricao.isNull()) {
        MessageDlg(QStringLiteral("Espécie Cobrança não Cadastrada !"), mtError, {mbOK});
        dbeCodigo->setFocus();
        return;
    }
    e.FieldByName(QStringLiteral("DESCRICAO")).SetValue(descricao);
}

void TF_Entidade2_Representante_Detalhe_Especie_Cobranca::sbEspecieClick()
{
    dbeCodigo->setFocus();
    // The agent's code is a number of its own row, written as one.
    const QString sql = QStringLiteral("SELECT EC.ID_ESPECIE_COBRANCA \"Código\", EC.DESCRICAO \"Descrição\", EC.TIPO \"Tipo\""
                                       "  FROM ZELVA_FIN.ESPECIE_COBRANCA EC WHERE EC.ID_ESPECIE_COBRANCA NOT IN"
                                       " (SELECT E.ID_ESPECIE_COBRANCA FROM ZELVA_FIN.ESPECIE_COBRANCA_REPRES E"
                                       "   WHERE E.CODIGO_REPRESENTANTE = %1)")
                            .arg(qint64(Representante.CodigoRepresentante()));
    // The search is an argument of this call, so it runs to its end first; only then is the choice
    // handed over together with the callback that looks up its description. The NOT IN in the
    // query depends on the agent's rows having ID_ESPECIE_COBRANCA filled: in SQL a single null
    // among them would make the search come back empty.
    PoeCodigoEscolhido(Representante.Q_Especie_Pagamento, QStringLiteral("ID_ESPECIE_COBRANCA"),
                       PesquisaGlobal2Aberta().Open(sql, 1, 2, 1, pgWordSearch), [this] { dbeCodigoExit(); });
}

// Reopening the query replaces the rows held in memory, so this belongs after the save and not
// before it. The agent's code is bound again because the list is limited to one agent.
void TF_Entidade2_Representante_Detalhe_Especie_Cobranca::aposGravar()
{
    ReabreQuery(Representante.Q_Especie_Pagamento,
                {{QStringLiteral("CODIGO_REPRESENTANTE"), Representante.CodigoRepresentante()}});
}

// The list is read again on closing even when nothing was saved, so the agent form goes back to
// the rows as stored. The close action is left as it arrives.
void TF_Entidade2_Representante_Detalhe_Especie_Cobranca::fechamento(TCloseAction&) { aposGravar(); }

}  // namespace zelva

// The kind of charge of demo agent 7101, as "&Modifica" opens it.
ZELVA_SCREEN(TF_Entidade2_Representante_Detalhe_Especie_Cobranca, {.caption = "Detalhe Cobrança Entidade Representante", .openedBy = "os botões da lista de espécies de cobrança do agente"}, [] {
    // The pointer to member tells the demo template which of the agent form's queries to work on;
    // it must be the one this screen is bound to.
    return std::make_unique<zelva::DetalheRepresentanteDemonstracao<zelva::TF_Entidade2_Representante_Detalhe_Especie_Cobranca>>(&zelva::TF_Entidade2_Representante::Q_Especie_Pagamento);
})
