/*
 * Walks the return wizard's page logic without a window: events go into
 * NavegacaoDevolucao::aplica, and the tests compare the page it stands on, the action it asks the
 * caller to perform and the state of the buttons. The object remembers what has happened, so
 * events have to come in the order a user would cause them: show, reason, forward, registration,
 * and then whatever the kind of return needs. An action such as TituloPagar is only a request; its
 * outcome comes back as a later event. The last test checks the code letter of each kind, which
 * needs no navigation.
 */
#include "logistics/returns/AssistenteDevolucaoNavegacao.h"

#include <gtest/gtest.h>

#include <vector>

namespace zelva::logistics {
namespace {

// One press or step end, and where the wizard stands afterwards.
struct Passo {
    Entrada entrada;
    // The page after the step, not before it. With the default action, {kAvanca, 6} on page 6 says
    // that the press changed nothing.
    int pagina;
    Acao acao = Acao::Nenhuma;
};

// sim carries the outcome of steps that can fail: a Registro with true went through, one with
// false did not. Events without an outcome leave it false.
Entrada ev(Evento e, bool sim = false) { return {.evento = e, .sim = sim}; }
const Entrada kMostra = ev(Evento::Mostra);
const Entrada kMotivo = ev(Evento::MotivoInformado);
const Entrada kAvanca = ev(Evento::Avanca);
const Entrada kVolta = ev(Evento::Volta);
const Entrada kRegistrou = ev(Evento::Registro, true);
const Entrada kInstrucao = ev(Evento::Instrucao);

// A press whose action the case does not look at: only the buttons after it.
void passa(NavegacaoDevolucao& n, const Entrada& e) { static_cast<void>(n.aplica(e)); }

// The roads of the nine kinds of return, from the show to the conclusion,
// page by page. The first page is the reason's (6) but for instructions
// alone (5); the registration of page 0 opens its forward button.
TEST(NavegacaoDevolucao, TheRoadOfEachKindOfReturn)
{
    struct Caso {
        const char* nome;
        TipoDevolucao tipo;
        bool integral;
        std::vector<Passo> passos;
    };
    // Page numbers are identifiers, not positions: re-invoicing walks 6, 0, 4, 8, 11, 1, and going
    // back from 1 leads to 11. A repeated kAvanca with the same page checks that the way is shut
    // until the page's own event arrives. In the first case the press on 6 does nothing before
    // kMotivo, the one on 0 nothing before kRegistrou, and the one on 1 nothing before kInstrucao,
    // after which it returns Conclui. Flags on the press itself can change the road:
    // categoriaBonificacao concludes a bonus return on page 0 instead of moving to page 1.
    const std::vector<Caso> casos = {
        {"return: instruction on page 1",
         TipoDevolucao::Devolucao,
         false,
         {{kMostra, 6},
          {kAvanca, 6},
          {kMotivo, 6},
          {kAvanca, 0},
          {kAvanca, 0},
          {kRegistrou, 0},
          {kAvanca, 1},
          {kAvanca, 1},
          {kInstrucao, 1},
          {kAvanca, 1, Acao::Conclui}}},
        {"re-invoicing: new order, boxes, instruction",
         TipoDevolucao::Refaturamento,
         false,
         {{kMostra, 6},
          {kMotivo, 6},
          {kAvanca, 0},
          {kRegistrou, 0},
          {kAvanca, 4},
          {kAvanca, 4},
          {ev(Evento::NovoPedido), 4},
          {kAvanca, 8},
          {kAvanca, 11},
          {kVolta, 8},
          {kAvanca, 11},
          {kAvanca, 1},
          {kVolta, 11},
          {kAvanca, 1},
          {kInstrucao, 1},
          {kAvanca, 1, Acao::Conclui}}},
        {"re-invoicing: a payable title on page 11",
         TipoDevolucao::Refaturamento,
         false,
         {{kMostra, 6},
          {kMotivo, 6},
          {kAvanca, 0},
          {kRegistrou, 0},
          {kAvanca, 4},
          {ev(Evento::NovoPedido), 4},
          {kAvanca, 8},
          {kAvanca, 11},
          {{.evento = Evento::Avanca, .tituloPagarEscolhido = true}, 11, Acao::TituloPagar},
          {ev(Evento::TituloPagar, true), 11},
          {kAvanca, 11, Acao::ConcluiFinal}}},
        {"instructions alone: page 5, no registration",
         TipoDevolucao::Instrucoes,
         false,
         {{kMostra, 5}, {kVolta, 5}, {kAvanca, 5}, {kInstrucao, 5}, {kAvanca, 5, Acao::Conclui}}},
        {"bonus: instruction on page 1",
         TipoDevolucao::Bonificacao,
         false,
         {{kMostra, 6},
          {kMotivo, 6},
          {kAvanca, 0},
          {kRegistrou, 0},
          {kAvanca, 1},
          {kInstrucao, 1},
          {kAvanca, 1, Acao::Conclui}}},
        {"bonus return of a bonus order: concludes on page 0",
         TipoDevolucao::RetornoBonificacao,
         false,
         {{kMostra, 6},
          {kMotivo, 6},
          {kAvanca, 0},
          {kRegistrou, 0},
          {{.evento = Evento::Avanca, .categoriaBonificacao = true}, 0, Acao::Conclui}}},
        {"bonus return of another order: page 1, then the receivable title",
         TipoDevolucao::RetornoBonificacao,
         false,
         {{kMostra, 6},
          {kMotivo, 6},
          {kAvanca, 0},
          {kRegistrou, 0},
          {kAvanca, 1},
          {kInstrucao, 1},
          {kAvanca, 7},
          {kAvanca, 7},
          {ev(Evento::TituloReceber), 7},
          {kAvanca, 7, Acao::Conclui}}},
        {"rejected return: page 6 goes nowhere",
         TipoDevolucao::Rejeitada,
         false,
         {{kMostra, 6}, {kMotivo, 6}, {kAvanca, 6}}},
        {"classification: a payable title on page 9",
         TipoDevolucao::Classificacao,
         false,
         {{kMostra, 6},
          {kMotivo, 6},
          {kAvanca, 0},
          {kRegistrou, 0},
          {kAvanca, 9},
          {ev(Evento::TituloPagar, true), 9},
          {kAvanca, 9, Acao::Conclui}}},
        {"return with a payable title: made on page 0 itself",
         TipoDevolucao::TituloPagar,
         false,
         {{kMostra, 6},
          {kMotivo, 6},
          {kAvanca, 0},
          {kRegistrou, 0},
          {kAvanca, 0, Acao::TituloPagar},
          {ev(Evento::TituloPagar, false), 0},
          {kAvanca, 0, Acao::TituloPagar},
          {ev(Evento::TituloPagar, true), 0},
          {kAvanca, 0, Acao::Conclui}}},
        {"abatement on another sale: page 10 until an order, then page 5",
         TipoDevolucao::AbatimentoOutraVenda,
         false,
         {{kMostra, 6},
          {kMotivo, 6},
          {kAvanca, 10},
          {kAvanca, 10},
          {kVolta, 6},
          {kAvanca, 10},
          {ev(Evento::PedidoAbatimento, false), 10},
          {ev(Evento::PedidoAbatimento, true), 10},
          {kAvanca, 0},
          {kRegistrou, 0},
          {kAvanca, 5},
          {kInstrucao, 5},
          {kAvanca, 5, Acao::Conclui}}},
        {"full return: back from page 1 to page 0",
         TipoDevolucao::Devolucao,
         true,
         {{kMostra, 6}, {kMotivo, 6}, {kAvanca, 0}, {kRegistrou, 0}, {kAvanca, 1}, {kVolta, 0}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A fresh object per case, because registration and the other events leave lasting marks
        // on it.
        NavegacaoDevolucao n(c.tipo, c.integral);
        for (std::size_t i = 0; i < c.passos.size(); ++i) {
            // Adds the step's index to the message. A wrong step can make the following ones fail
            // too, so the first index reported is the one to look at.
            SCOPED_TRACE(i);
            const Passo& p = c.passos[i];
            // Only forward presses are held back by their button. Other events go straight to
            // aplica, so kVolta on page 5 of the instructions case tests that aplica itself stays
            // put.
            const bool habilitado = p.entrada.evento != Evento::Avanca || n.botoes(n.pagina()).avancar;
            // A disabled button is no button: the wizard sends no click.
            const Acao acao = habilitado ? n.aplica(p.entrada) : Acao::Nenhuma;
            EXPECT_EQ(n.pagina(), p.pagina);
            // Cast to int so that a failure prints readable numbers for the scoped enum.
            EXPECT_EQ(int(acao), int(p.acao));
        }
    }
}

// What the buttons show at the turns of the roads.
TEST(NavegacaoDevolucao, ButtonsAtTheTurns)
{
    {
        NavegacaoDevolucao n(TipoDevolucao::Instrucoes, false);
        passa(n, kMostra);
        // The values stand for back, forward, cancel and the caption of the forward button. Here
        // the first page is also the last, so the caption already says conclude, while the button
        // stays shut until the instruction is given.
        EXPECT_EQ(n.botoes(5), (BotoesPagina{false, false, true, QStringLiteral("&Concluir")}));
    }
    {
        NavegacaoDevolucao n(TipoDevolucao::Devolucao, false);
        passa(n, kMostra);
        EXPECT_FALSE(n.botoes(6).avancar);
        passa(n, kMotivo);
        passa(n, kAvanca);
        EXPECT_EQ(n.botoes(0), (BotoesPagina{true, false, true, QStringLiteral("&Avançar >")}));
        EXPECT_TRUE(n.registroHabilitado());
        // A registration that fails changes nothing, so the user can try again.
        passa(n, ev(Evento::Registro, false));
        EXPECT_EQ(n.botoes(0), (BotoesPagina{true, false, true, QStringLiteral("&Avançar >")}));
        EXPECT_TRUE(n.registroHabilitado());
        passa(n, kRegistrou);
        // Once registered there is no way back to the reason: back closes, forward opens and the
        // registration cannot be repeated.
        EXPECT_EQ(n.botoes(0), (BotoesPagina{false, true, true, QStringLiteral("&Avançar >")}));
        EXPECT_FALSE(n.registroHabilitado());
        passa(n, kAvanca);
        EXPECT_EQ(n.botoes(1), (BotoesPagina{true, false, true, QStringLiteral("&Concluir")}));
        passa(n, kInstrucao);
        // The instruction closes back as well, leaving conclusion or cancellation.
        EXPECT_EQ(n.botoes(1), (BotoesPagina{false, true, true, QStringLiteral("&Concluir")}));
        EXPECT_FALSE(n.tituloPagarPagina9());
    }
    {
        // The payable title of page 0: made, only the conclusion is left;
        // not made, the road stays open but the registration is done.
        NavegacaoDevolucao n(TipoDevolucao::TituloPagar, false);
        // passa does not look at the buttons, so such a list may hold only presses an enabled
        // button would allow. The last kAvanca stays on page 0 and asks for the title; the events
        // below report how that ended.
        for (const Entrada& e : {kMostra, kMotivo, kAvanca, kRegistrou, kAvanca})
            passa(n, e);
        passa(n, ev(Evento::TituloPagar, false));
        // Back is open again although the registration is done, and the caption has lost its
        // arrow, since the next press asks for the title again instead of turning the page.
        EXPECT_EQ(n.botoes(0), (BotoesPagina{true, true, true, QStringLiteral("&Avançar")}));
        EXPECT_FALSE(n.registroHabilitado());
        passa(n, ev(Evento::TituloPagar, true));
        EXPECT_EQ(n.botoes(0), (BotoesPagina{false, true, false, QStringLiteral("&Concluir")}));
    }
    {
        // Page 9: a payable title closes its instruction and page 0's
        // cancellation; page 4's manual road back re-opens its forward.
        NavegacaoDevolucao n(TipoDevolucao::Classificacao, false);
        // The same five events lead to page 9 for this kind, where both the instruction and the
        // payable title are on offer.
        for (const Entrada& e : {kMostra, kMotivo, kAvanca, kRegistrou, kAvanca})
            passa(n, e);
        EXPECT_TRUE(n.instrucaoPagina9() && n.tituloPagarPagina9());
        passa(n, ev(Evento::TituloPagar, true));
        EXPECT_FALSE(n.instrucaoPagina9());
        EXPECT_EQ(n.botoes(9), (BotoesPagina{false, true, true, QStringLiteral("&Concluir")}));
        // botoes answers for any page, not just the current one: the wizard stands on page 9 while
        // page 0 is asked about.
        EXPECT_FALSE(n.botoes(0).cancelar);
    }
    {
        NavegacaoDevolucao n(TipoDevolucao::Refaturamento, false);
        // Goes from 4 to 8 and back to 4. The new order is remembered, so forward is open without
        // a second NovoPedido.
        for (const Entrada& e :
             {kMostra, kMotivo, kAvanca, kRegistrou, kAvanca, ev(Evento::NovoPedido), kAvanca, kVolta})
            passa(n, e);
        EXPECT_EQ(n.pagina(), 4);
        EXPECT_EQ(n.botoes(4), (BotoesPagina{false, true, true, QStringLiteral("&Avançar >")}));
    }
}

// The reason page cancels without asking; every other page asks.
TEST(NavegacaoDevolucao, CancellationAsksOutsideTheReasonPage)
{
    NavegacaoDevolucao n(TipoDevolucao::Devolucao, false);
    passa(n, kMostra);
    // Cancelling only returns an action and leaves the page and the road as they were, which is
    // why the same object can go on to page 0 below.
    EXPECT_EQ(int(n.aplica(ev(Evento::Cancela))), int(Acao::CancelaSemPergunta));
    passa(n, kMotivo);
    passa(n, kAvanca);
    EXPECT_EQ(int(n.aplica(ev(Evento::Cancela))), int(Acao::CancelaComPergunta));
    // Reaching page 0 does not yet count as a process; the successful registration does.
    EXPECT_FALSE(n.houveProcesso());
    passa(n, kRegistrou);
    EXPECT_TRUE(n.houveProcesso());
}

// A weight break is "Q" whatever the kind.
TEST(NavegacaoDevolucao, ReturnCodes)
{
    // Indexed by the numeric value of TipoDevolucao, so reordering its enumerators breaks this
    // table. Value 1 gives "R" and value 8 gives "O", but five of the nine share "D", so the kind
    // cannot be read back from the code.
    const char* const semQuebra[] = {"D", "R", "D", "B", "B", "D", "D", "D", "O"};
    for (int t = 0; t <= 8; ++t) {
        EXPECT_EQ(CodigoTipoDevolucao(TipoDevolucao(t), false), QString::fromLatin1(semQuebra[t])) << t;
        EXPECT_EQ(CodigoTipoDevolucao(TipoDevolucao(t), true), QStringLiteral("Q")) << t;
    }
}

}  // namespace
}  // namespace zelva::logistics
