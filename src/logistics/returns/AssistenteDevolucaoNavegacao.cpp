/*
 * Decides which page the wizard stands on and how its buttons look, as plain state that can be run
 * without a screen. aplica takes an event, changes the state and returns the action the caller has
 * to carry out. avanca and volta choose the next page from the current one and the kind of return,
 * and avanca mostly prepares the button row of the page it enters. Mostra comes first, as it sets
 * the starting page; after an Acao::TituloPagar the caller reports the result back as an event.
 */
#include "logistics/returns/AssistenteDevolucaoNavegacao.h"

namespace zelva::logistics {

namespace {

// These texts are state as well as captions: avanca compares a page's text with kConcluir to
// choose between concluding and moving on. A page given another spelling of it would not conclude.
const char* const kAvancar = "&Avançar >";
const char* const kConcluir = "&Concluir";

}  // namespace

QString CodigoTipoDevolucao(TipoDevolucao tipo, bool quebraPeso)
{
    if (quebraPeso)
        return QStringLiteral("Q");
    switch (tipo) {
    case TipoDevolucao::Bonificacao:
    case TipoDevolucao::RetornoBonificacao: return QStringLiteral("B");
    case TipoDevolucao::Refaturamento: return QStringLiteral("R");
    case TipoDevolucao::AbatimentoOutraVenda: return QStringLiteral("O");
    // Devolucao, Instrucoes, Rejeitada, Classificacao and TituloPagar end here, and a kind added
    // to the enum would too, without notice.
    default: return QStringLiteral("D");
    }
}

NavegacaoDevolucao::NavegacaoDevolucao(TipoDevolucao tipo, bool integral) : m_tipo(tipo), m_integral(integral)
{
    // The captions the pages are drawn with.
    static const char* const captions[] = {kAvancar,    kConcluir, kAvancar, kConcluir, kAvancar, kConcluir,
                                           "&Avançar>", kConcluir, kAvancar, kConcluir, kAvancar, kAvancar};
    // The loop indexes captions by page, so the table needs one entry for each of the twelve
    // elements of m_botoes, in page order.
    for (std::size_t p = 0; p < m_botoes.size(); ++p)
        m_botoes[p].avancarTexto = QString::fromUtf8(captions[p]);
}

void NavegacaoDevolucao::final(int pagina, const char* texto, bool habilitado)
{
    b(pagina).avancarTexto = QString::fromUtf8(texto);
    b(pagina).avancar = habilitado;
}

Acao NavegacaoDevolucao::aplica(const Entrada& e)
{
    switch (e.evento) {
    case Evento::Mostra:
        // Instrucoes skips the reason page and starts on page 5, with no way back, where the
        // Instrucao event opens the forward button. The other kinds start on page 6 and wait for
        // MotivoInformado.
        if (eh(TipoDevolucao::Instrucoes)) {
            vai(5);
            b(5).voltar = false;
            final(5, kConcluir, false);
        } else {
            vai(6);
            b(6).avancar = false;
        }
        b(0).voltar = false;
        return Acao::Nenhuma;
    case Evento::MotivoInformado: b(6).avancar = true; return Acao::Nenhuma;
    case Evento::PedidoAbatimento: b(10).avancar = e.sim; return Acao::Nenhuma;
    case Evento::Avanca: return avanca(e);
    case Evento::Volta: volta(); return Acao::Nenhuma;
    case Evento::Cancela: return m_pagina == 6 ? Acao::CancelaSemPergunta : Acao::CancelaComPergunta;
    case Evento::Registro:
        m_registrado = e.sim;
        // m_processo is only ever raised: a registration that fails after an earlier step must not
        // hide that something was done.
        m_processo = m_processo || e.sim;
        b(0).voltar = !e.sim;
        b(0).avancar = e.sim;
        m_registro = !e.sim;
        return Acao::Nenhuma;
    // One event serves pages 1, 5 and 9, so the rows of all three are updated without asking which
    // is showing. Once an instruction has ended, page 9 no longer offers the payable title.
    case Evento::Instrucao:
        m_processo = true;
        m_tituloPagar9 = false;
        b(9).voltar = false;
        b(9).avancar = true;
        b(1).voltar = false;
        b(1).avancar = true;
        b(5).avancar = true;
        return Acao::Nenhuma;
    case Evento::InstrucaoIntegral:
        m_processo = true;
        b(2).voltar = false;
        b(2).avancar = true;
        return Acao::Nenhuma;
    case Evento::Baixa:
        m_processo = true;
        b(3).voltar = false;
        b(3).avancar = true;
        return Acao::Nenhuma;
    case Evento::TituloReceber:
        m_processo = true;
        b(7).avancar = true;
        return Acao::Nenhuma;
    case Evento::NovoPedido:
        m_processo = true;
        b(4).voltar = false;
        b(4).avancar = true;
        return Acao::Nenhuma;
    case Evento::TituloPagar: tituloPagar(e.sim); return Acao::Nenhuma;
    }
    return Acao::Nenhuma;
}

Acao NavegacaoDevolucao::avanca(const Entrada& e)
{
    switch (m_pagina) {
    case 0:
        if (eh(TipoDevolucao::Devolucao) || eh(TipoDevolucao::Bonificacao)) {
            vai(1);
            b(1).voltar = true;
            final(1, kConcluir, false);
        } else if (eh(TipoDevolucao::Refaturamento)) {
            vai(4);
            b(4).voltar = true;
            final(4, kAvancar, false);
        } else if (eh(TipoDevolucao::Classificacao)) {
            vai(9);
            m_instrucao9 = true;
            m_tituloPagar9 = true;
        } else if (eh(TipoDevolucao::RetornoBonificacao)) {
            // A returned order that is itself a bonus concludes at once. Otherwise page 1 gets
            // "&Avançar >" as its text, which makes its forward button lead on to page 7 instead
            // of concluding.
            if (e.categoriaBonificacao)
                return Acao::Conclui;
            vai(1);
            b(1).voltar = true;
            final(1, kAvancar, false);
        } else if (eh(TipoDevolucao::TituloPagar)) {
            // The first click asks for the title step. When a title is made, tituloPagar sets the
            // text to "&Concluir", and the next click concludes.
            return b(0).avancarTexto == QString::fromUtf8(kConcluir) ? Acao::Conclui : Acao::TituloPagar;
        }
        if (eh(TipoDevolucao::AbatimentoOutraVenda)) {
            vai(5);
            b(5).voltar = true;
            final(5, kConcluir, false);
        }
        return Acao::Nenhuma;
    case 1:
        if (b(1).avancarTexto == QString::fromUtf8(kConcluir))
            return Acao::Conclui;
        vai(7);
        b(7).avancar = false;
        return Acao::Nenhuma;
    case 2:
        vai(3);
        b(3).voltar = true;
        b(3).avancar = false;
        return Acao::Nenhuma;
    case 3:
    case 7:
    case 9: return Acao::Conclui;
    case 4: vai(8); return Acao::Nenhuma;
    case 5:
        if (b(5).avancarTexto == QString::fromUtf8(kConcluir))
            return Acao::Conclui;
        vai(4);
        b(4).voltar = true;
        b(4).avancar = false;
        return Acao::Nenhuma;
    case 6:
        if (eh(TipoDevolucao::AbatimentoOutraVenda)) {
            vai(10);
            b(10).avancar = false;
            b(10).voltar = true;
            b(10).cancelar = true;
        } else if (!eh(TipoDevolucao::Instrucoes) && !eh(TipoDevolucao::Rejeitada)) {
            vai(0);
            b(0).voltar = true;
            b(0).avancar = false;
        }
        return Acao::Nenhuma;
    case 8:
        if (eh(TipoDevolucao::Refaturamento)) {
            vai(11);
            // The whole row is replaced, so the present text is handed back in; left out, the
            // button would go blank.
            b(11) = {true, true, true, b(11).avancarTexto};
        } else if (eh(TipoDevolucao::TituloPagar)) {
            vai(1);
            b(1).voltar = true;
            final(1, kConcluir, false);
        } else if (eh(TipoDevolucao::Devolucao) && m_integral) {
            vai(2);
            b(2).voltar = true;
            b(2).avancar = false;
        }
        return Acao::Nenhuma;
    case 10:
        vai(0);
        b(0).voltar = true;
        b(0).avancar = false;
        return Acao::Nenhuma;
    case 11:
        // The text becomes "&Concluir" only after a payable title was made from this page, so it
        // is tested before the choice between instruction and title is read again.
        if (b(11).avancarTexto == QString::fromUtf8(kConcluir))
            return Acao::ConcluiFinal;
        if (!eh(TipoDevolucao::Refaturamento))
            return Acao::Nenhuma;
        if (e.tituloPagarEscolhido)
            return Acao::TituloPagar;
        vai(1);
        b(1).voltar = true;
        final(1, kConcluir, false);
        return Acao::Nenhuma;
    default: return Acao::Nenhuma;
    }
}

// Going back leaves the button row of the page entered as it was, except for page 1 reached from 7
// and page 4 reached from 8, which are set afresh.
void NavegacaoDevolucao::volta()
{
    switch (m_pagina) {
    case 0:
    case 10: vai(6); return;
    case 1:
    case 5:
    case 9:
        if (eh(TipoDevolucao::Refaturamento))
            vai(11);
        else if (!eh(TipoDevolucao::Instrucoes) && !eh(TipoDevolucao::Rejeitada))
            vai(0);
        return;
    case 2:
        if (m_integral && eh(TipoDevolucao::Refaturamento))
            vai(4);
        else if (m_integral && eh(TipoDevolucao::Devolucao))
            vai(0);
        return;
    case 3: vai(2); return;
    case 4:
        if (eh(TipoDevolucao::Refaturamento))
            vai(0);
        return;
    case 7:
        vai(1);
        b(1).voltar = true;
        b(1).avancar = false;
        return;
    case 8:
        vai(4);
        b(4).voltar = false;
        b(4).avancar = true;
        return;
    case 11: vai(8); return;
    default: return;
    }
}

// The payable title step's three callers: page 0 (a return with a payable
// title), page 9 (classification) and page 11 (re-invoicing, "Título a
// Pagar"). The registration button comes back with the others when no
// title was made, but never for a return already registered.
void NavegacaoDevolucao::tituloPagar(bool feito)
{
    m_processo = m_processo || feito;
    const bool registro = !feito && !m_registrado;
    switch (m_pagina) {
    case 0:
        // A text other than kConcluir makes the next forward click ask for the title again, so a
        // try that made none can be repeated.
        final(0, feito ? kConcluir : "&Avançar", true);
        b(0).voltar = !feito;
        b(0).cancelar = !feito;
        m_registro = registro;
        return;
    case 9:
        m_instrucao9 = false;
        b(9).voltar = !feito;
        b(9).avancar = true;
        b(0).cancelar = !feito;
        m_registro = registro;
        return;
    case 11:
        if (feito) {
            final(11, kConcluir, true);
            b(11).voltar = false;
            b(11).cancelar = true;
        } else {
            b(11) = {true, true, true, b(11).avancarTexto};
        }
        return;
    default: return;
    }
}

}  // namespace zelva::logistics
