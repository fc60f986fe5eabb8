/*
 * Edits one sales region of an agent in a small dialog with two code fields, sector and region,
 * which work on the current row of a query owned by the agent form. Leaving a code field looks up
 * its name and writes it into the same row. The search buttons put the chosen code in the row and
 * run that same exit handler, so typed and searched codes end alike. The region search is narrowed
 * by the sector in the row, so the sector has to be filled in first. After a save the list is read
 * again for the agent.
 */
#include "entities/roles/U_Entidade2_Representante_Detalhe_Regiao.h"

#include <QToolButton>

#include "entities/registry/ConsultaCodigo.h"
#include "platform/forms/FormBuilder.h"
#include "platform/forms/LookupButton.h"
#include "entities/roles/DemonstracaoRepresentante.h"
#include "entities/roles/U_Entidade2_Representante.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

// The regions the agent does not sell in yet.
const char* const kRegiaoLivre =
    "NOT EXISTS (SELECT 1 FROM ZELVA_FIN.REGIAO_REPRESENTANTE RR"
    " WHERE RR.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA AND RR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE)";

using forms::Event;
using forms::Kind;

// clang-format off
const forms::FormDeclaration kRegiao{
    .name = "F_Entidade2_Representante_Detalhe_Regiao",
    .caption = "Detalhes Entidade Região Venda",
    .controls =
        {{.name = "dbeSetor", .row = 0, .dataSource = "DS_Regiao_Venda", .field = "SEQUENCIAL_SETOR_VENDA", .caption = "Setor",
          .width = 80, .lookup = "sbSetor"},
         {.name = "sbSetor", .kind = Kind::LookupButton, .row = 0, .column = 1},
         {.name = "dbtSetor", .kind = Kind::Text, .row = 0, .column = 2, .dataSource = "DS_Regiao_Venda", .field = "NOME_SETOR",
          .flat = true},
         {.name = "dbeRegiao", .row = 1, .dataSource = "DS_Regiao_Venda", .field = "SEQUENCIAL_REGIAO_VENDA",
          .caption = "Região", .width = 80, .lookup = "sbRegiao"},
         {.name = "sbRegiao", .kind = Kind::LookupButton, .row = 1, .column = 1},
         {.name = "dbtRegiao", .kind = Kind::Text, .row = 1, .column = 2, .dataSource = "DS_Regiao_Venda",
          .field = "NOME_REGIAO", .flat = true}},
    .handlers = {{.control = "dbeSetor", .event = Event::Exit, .handler = "dbeSetorExit"},
                 {.control = "dbeRegiao", .event = Event::Exit, .handler = "dbeRegiaoExit"},
                 {.control = "sbSetor", .event = Event::Click, .handler = "sbSetorClick"},
                 {.control = "sbRegiao", .event = Event::Click, .handler = "sbRegiaoClick"}},
};
// clang-format on

}  // namespace

// The agent form is held by reference and its query is used in the handlers, so it must outlive
// this dialog.
TF_Entidade2_Representante_Detalhe_Regiao::TF_Entidade2_Representante_Detalhe_Regiao(TF_Entidade2_Representante& representante,
                                                                                   QWidget* parent)
    : TDetalheGravacaoPropria(parent), Representante(representante)
{
    // kRegiao refers to DS_Regiao_Venda without declaring it; Outside ties that name to the agent
    // form's source. Build pairs the names in kRegiao with the members listed here, so a control
    // or handler renamed in one place must be renamed in the other.
    forms::FormBuilder(kRegiao)
        .Outside("DS_Regiao_Venda", representante.DS_Regiao_Venda)
        .Build(*this, {ZELVA_MEMBER(dbeSetor), ZELVA_MEMBER(sbSetor), ZELVA_MEMBER(dbtSetor), ZELVA_MEMBER(dbeRegiao),
                       ZELVA_MEMBER(sbRegiao), ZELVA_MEMBER(dbtRegiao), ZELVA_MEMBER(dbeSetorExit),
                       ZELVA_MEMBER(dbeRegiaoExit), ZELVA_MEMBER(sbSetorClick), ZELVA_MEMBER(sbRegiaoClick)});
    setDesignSize(QSize(460, 160));
    FirstTabField = dbeSetor;
}

void TF_Entidade2_Representante_Detalhe_Regiao::FormShow()
{
    FirstTabField = dbeSetor;
    TDetalheGravacaoPropria::FormShow();
}

void TF_Entidade2_Representante_Detalhe_Regiao::dbeSetorExit()
{
    // The name is fetched by the code held in the row, not by the text of the edit, so the edit
    // must have passed its value on before this runs.
    TQuery& r = Representante.Q_Regiao_Venda;
    PoeDescricao(r, QStringLiteral("NOME_SETOR"),
                 PegaValorCampo(QStringLiteral("ZELVA_FIN.SETOR_VENDA"), QStringLiteral("NOME"), QStringLiteral("SEQUENCIAL_SETOR_VENDA"),
                                QString(), r.FieldByName(QStringLiteral("SEQUENCIAL_SETOR_VENDA")).Value()));
}

void TF_Entidade2_Representante_Detalhe_Regiao::dbeRegiaoExit()
{
    TQuery& r = Representante.Q_Regiao_Venda;
    PoeDescricao(r, QStringLiteral("NOME_REGIAO"),
                 PegaValorCampo(QStringLiteral("ZELVA_FIN.REGIAO_VENDA"), QStringLiteral("NOME"), QStringLiteral("SEQUENCIAL_REGIAO_VENDA"),
                                QString(), r.FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).Value()));
}

// A sector with a region left to the agent, or a sector without regions
// at all, whatever its code.
void TF_Entidade2_Representante_Detalhe_Regiao::sbSetorClick()
{
    dbeSetor->setFocus();
    // The OR lets in two groups. Sector 3 with regions 10 and 11 is listed while the agent still
    // lacks one of them; a sector 0 that has regions is not. kRegiaoLivre refers to the alias R
    // and the bind :CODIGO_REPRESENTANTE, so the inner table must keep that alias.
    const QVariant setor = PesquisaCodigo(
        QStringLiteral("SELECT S.NOME \"Descrição\", S.SEQUENCIAL_SETOR_VENDA \"Código\" FROM ZELVA_FIN.SETOR_VENDA S"
                       " WHERE (S.SEQUENCIAL_SETOR_VENDA > 0 AND EXISTS (SELECT 1 FROM ZELVA_FIN.REGIAO_VENDA R"
                       "        WHERE R.SEQUENCIAL_SETOR_VENDA = S.SEQUENCIAL_SETOR_VENDA AND ")
            + QString::fromLatin1(kRegiaoLivre)
            + QStringLiteral("))"
                             "    OR NOT EXISTS (SELECT 1 FROM ZELVA_FIN.REGIAO_VENDA R WHERE R.SEQUENCIAL_SETOR_VENDA = S.SEQUENCIAL_SETOR_VENDA)"
                             " ORDER BY S.NOME"),
        2, {{QStringLiteral("CODIGO_REPRESENTANTE"), Representante.CodigoRepresentante()}});
    // The callback refreshes NOME_SETOR at once, instead of when the focus later leaves dbeSetor.
    PoeCodigoEscolhido(Representante.Q_Regiao_Venda, QStringLiteral("SEQUENCIAL_SETOR_VENDA"), setor, [this] { dbeSetorExit(); });
}

void TF_Entidade2_Representante_Detalhe_Regiao::sbRegiaoClick()
{
    dbeRegiao->setFocus();
    TQuery& r = Representante.Q_Regiao_Venda;
    // Both binds are needed: the sector narrows the list, and the agent's code feeds the NOT
    // EXISTS of kRegiaoLivre. The outer table is R here too, which lets the same fragment serve
    // both searches.
    const QVariant regiao = PesquisaCodigo(
        QStringLiteral("SELECT R.NOME \"Descrição\", R.SEQUENCIAL_REGIAO_VENDA \"Código\" FROM ZELVA_FIN.REGIAO_VENDA R"
                       " WHERE R.SEQUENCIAL_SETOR_VENDA = :SEQUENCIAL_SETOR_VENDA AND ")
            + QString::fromLatin1(kRegiaoLivre) + QStringLiteral(" ORDER BY R.NOME"),
        2,
        {{QStringLiteral("SEQUENCIAL_SETOR_VENDA"), r.FieldByName(QStringLiteral("SEQUENCIAL_SETOR_VENDA")).AsFloat()},
         {QStringLiteral("CODIGO_REPRESENTANTE"), Representante.CodigoRepresentante()}});
    PoeCodigoEscolhido(r, QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), regiao, [this] { dbeRegiaoExit(); });
}

// The regions read again for the agent; the sector stays the list's.
void TF_Entidade2_Representante_Detalhe_Regiao::aposGravar()
{
    TQuery& r = Representante.Q_Regiao_Venda;
    // The query is closed before its parameter changes, so that Open runs it with the agent's
    // present code. The dialog's controls are bound to this query, so they follow the reopened
    // list as well.
    r.Close();
    r.ParamByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetAsFloat(Representante.CodigoRepresentante());
    r.Open();
}

}  // namespace zelva

// The first sales region of demo agent 7101, as "&Modifica" opens it.
ZELVA_SCREEN(TF_Entidade2_Representante_Detalhe_Regiao, {.caption = "Detalhes Entidade Região Venda", .openedBy = "os botões da lista de regiões de venda do agente"}, [] {
    return std::make_unique<zelva::DetalheRepresentanteDemonstracao<zelva::TF_Entidade2_Representante_Detalhe_Regiao>>(&zelva::TF_Entidade2_Representante::Q_Regiao_Venda);
})
