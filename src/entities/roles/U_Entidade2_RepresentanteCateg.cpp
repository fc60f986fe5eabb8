/*
 * Edits one row of the agent form's order-category query through controls declared in a table and
 * bound to that form's own data source. A code enters the row typed or picked in the search, and
 * both ways lead to dbeCategoriaExit, which derives the description from it. The screen keeps no
 * data of its own: what it reads and writes is the current row of Q_Categoria_Pedido, so the
 * caller has to place that query on the right row first. The demo class at the end shows that
 * order: first row, edit, then show.
 */
#include "entities/roles/U_Entidade2_RepresentanteCateg.h"

#include <QToolButton>

#include "entities/registry/ConsultaCodigo.h"
#include "platform/forms/FormBuilder.h"
#include "entities/roles/DemonstracaoRepresentante.h"
#include "entities/roles/U_Entidade2_Representante.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

using forms::Event;
using forms::Kind;

// clang-format off
const forms::FormDeclaration kCategoria{
    .name = "F_Entidade2_RepresentanteCateg",
    .caption = "Categorias do Representante",
    .controls =
        {{.name = "pnlDados", .kind = Kind::Panel, .row = 0, .flat = true, .grid = true},
         {.name = "dbeCategoria", .parent = "pnlDados", .row = 0, .column = 1, .dataSource = "DS_Categoria_Pedido",
          .field = "SEQUENCIAL_CATEGORIA_PEDIDO", .caption = "Código", .width = 80, .lookup = "sbCategoria"},
         {.name = "sbCategoria", .kind = Kind::LookupButton, .parent = "pnlDados", .row = 0, .column = 1},
         {.name = "dbtCategoria", .kind = Kind::Text, .parent = "pnlDados", .row = 0, .column = 1,
          .dataSource = "DS_Categoria_Pedido", .field = "DESCRICAO", .width = 260, .flat = true},
         {.name = "chkPadrao", .kind = Kind::CheckBox, .parent = "pnlDados", .row = 1, .column = 1,
          .dataSource = "DS_Categoria_Pedido", .field = "DEFAULT", .caption = "Categoria Padrão", .values = "1;0"}},
    .handlers = {{.control = "dbeCategoria", .event = Event::Exit, .handler = "dbeCategoriaExit"},
                 {.control = "sbCategoria", .event = Event::Click, .handler = "sbCategoriaClick"}},
};
// clang-format on

}  // namespace

// The agent form is held by reference and its query is used in the handlers, so it has to outlive
// this screen.
TF_Entidade2_RepresentanteCateg::TF_Entidade2_RepresentanteCateg(TF_Entidade2_Representante& representante,
                                                                 QWidget* parent)
    : TF_DetailGrid5(parent), Representante(representante)
{
    // DS_Categoria_Pedido belongs to the agent form, so it is handed in through Outside under the
    // name the declaration's .dataSource entries use. Members and handlers are tied to the
    // declaration by name: renaming one means renaming it in kCategoria too.
    forms::FormBuilder(kCategoria)
        .Outside("DS_Categoria_Pedido", representante.DS_Categoria_Pedido)
        .Build(*this, {ZELVA_MEMBER(pnlDados), ZELVA_MEMBER(dbeCategoria), ZELVA_MEMBER(sbCategoria),
                       ZELVA_MEMBER(dbtCategoria), ZELVA_MEMBER(chkPadrao), ZELVA_MEMBER(dbeCategoriaExit),
                       ZELVA_MEMBER(sbCategoriaClick)});
    setDesignSize(QSize(480, 150));
}

void TF_Entidade2_RepresentanteCateg::FormShow()
{
    dbeCategoria->setFocus();
    TF_DetailGrid5::FormShow();
}

// Works from the row's field, not from the edit's text, so it serves a typed code and a picked one
// alike; sbCategoriaClick passes it on as its callback.
void TF_Entidade2_RepresentanteCateg::dbeCategoriaExit()
{
    TQuery& q = Representante.Q_Categoria_Pedido;
    if (q.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).IsNull()) {
        // Without a code the description is set to null, or the name of the former category would
        // stay beside an empty code.
        PoeDescricao(q, QStringLiteral("DESCRICAO"), QVariant());
        return;
    }
    const double codigo = q.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).AsFloat();
    // The condition ativa = 1 is the one the search uses, so an inactive category gets no name
    // here either.
    PoeDescricao(q, QStringLiteral("DESCRICAO"),
                 PegaValorCampo(QStringLiteral("ZELVA_VEN.CATEGORIA_PEDIDO"), QStringLiteral("DESCRICAO"),
                                QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), QStringLiteral("ativa = 1"), codigo));
}

void TF_Entidade2_RepresentanteCateg::sbCategoriaClick()
{
    // The handler is an ordinary public method, so the button's state is tested here as well and a
    // disabled button leaves the row alone.
    if (!sbCategoria->isEnabled())
        return;
    // The agent's code is a number the form read: it goes into the text as
    // one.
    const QString sql = QStringLiteral(
                            "SELECT /*PRG#7832*/ SEQUENCIAL_CATEGORIA_PEDIDO \"Código\", DESCRICAO \"Descrição\""
                            "  FROM ZELVA_VEN.CATEGORIA_PEDIDO C"
                            " WHERE C.ATIVA = 1"
                            "   AND NOT EXISTS (SELECT 1 FROM ZELVA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE CR"
                            "                    WHERE CR.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO"
                            "                      AND CR.CODIGO_REPRESENTANTE = %1)")
                            .arg(QString::number(static_cast<qlonglong>(Representante.CodigoRepresentante())));
    // The cast in the text above keeps the code in plain digits: QString::number on a double of
    // 1234567 would give 1.23457e+06, while the integer gives 1234567.
    const QVariant escolhido = PesquisaGlobal5Aberta().Open(sql, 1, 2, 1, pgWordSearch);
    PoeCodigoEscolhido(Representante.Q_Categoria_Pedido, QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), escolhido,
                       [this] { dbeCategoriaExit(); });
}

}  // namespace zelva

namespace {

// The first category of demo agent 7101, as "Modifica" opens it.
class CategoriaDemonstracao final : private zelva::RepresentanteDemonstracao,
                                    public zelva::TF_Entidade2_RepresentanteCateg {
public:
    // The order of the bases matters: RepresentanteDemonstracao is built first, so its
    // representante exists when the screen's constructor takes it, and it is destroyed last, after
    // the screen that refers to it.
    CategoriaDemonstracao() : TF_Entidade2_RepresentanteCateg(*representante)
    {
        MainTable = &representante->Q_Categoria_Pedido;
        // First comes before Edit because Edit opens the row the cursor stands on.
        MainTable->First();
        MainTable->Edit();
        FormShow();
    }
};

}  // namespace

ZELVA_SCREEN(TF_Entidade2_RepresentanteCateg,
             {.caption = "Categorias do Representante",
              .openedBy = "os botões da página \"Categoria Pedido\" do agente"},
             [] { return std::make_unique<CategoriaDemonstracao>(); })
