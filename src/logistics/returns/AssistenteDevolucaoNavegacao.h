#pragma once

#include <array>

#include <QString>

namespace zelva::logistics {

// How the goods-return wizard moves between its twelve pages (0 to 11) and
// which of their buttons it enables, by the kind of return, its extent and
// what each button and step brought: no widget, no database. The wizard
// hands every click of a bottom button and every end of a step here and
// shows the state it gets back; what the answer asks it to do (conclude,
// run the payable title step) it does and reports.

// The kinds of return, in the goods-return screen's order.
enum class TipoDevolucao {
    Devolucao = 0,
    Refaturamento = 1,
    Instrucoes = 2,
    Bonificacao = 3,
    RetornoBonificacao = 4,
    Rejeitada = 5,
    Classificacao = 6,
    TituloPagar = 7,
    AbatimentoOutraVenda = 8
};

// The return code sent with the registration: "Q" for a weight break
// whatever the kind, else "B" for the bonus kinds, "R" for a re-invoicing,
// "O" for an abatement on another sale and "D" for the rest.
[[nodiscard]] QString CodigoTipoDevolucao(TipoDevolucao tipo, bool quebraPeso);

// The bottom row of a page: "< &Voltar", the forward button (its caption
// varies: "&Avançar >", "&Concluir", ...) and "Ca&ncelar".
struct BotoesPagina {
    bool voltar = true;
    bool avancar = true;
    bool cancelar = true;
    QString avancarTexto;
    bool operator==(const BotoesPagina&) const = default;
};

enum class Evento {
    Mostra,             // the wizard shows
    MotivoInformado,    // page 6: a reason code other than 0 was left
    PedidoAbatimento,   // page 10: the order typed was checked (sim: it has an open title)
    Avanca,             // the current page's forward button
    Volta,              // the current page's back button
    Cancela,            // the current page's "Ca&ncelar"
    Registro,           // page 0's registration ended (sim: it succeeded)
    Instrucao,          // the instruction step of pages 1, 5 or 9 ended, however
    InstrucaoIntegral,  // that of page 2 ended
    Baixa,              // the settlement step ended, however
    TituloReceber,      // the receivable title step ended normally
    NovoPedido,         // page 4's new order ended, however
    TituloPagar         // the payable title step ended (sim: a title was made)
};

struct Entrada {
    Evento evento;
    bool sim = false;
    // Page 0's forward on a return of a bonus: the returned order's
    // category is a bonus ("B").
    bool categoriaBonificacao = false;
    // Page 11's forward: "Título a Pagar" chosen, not "Instrução".
    bool tituloPagarEscolhido = false;
};

// What the wizard does after a change of state.
enum class Acao {
    Nenhuma,
    Conclui,             // concluido := true, the wizard closes
    ConcluiFinal,        // the same, and assistente_exibido := 0
    TituloPagar,         // run the payable title step, then report TituloPagar
    CancelaSemPergunta,  // the reason page's cancellation
    CancelaComPergunta   // every other page's
};

class NavegacaoDevolucao {
public:
    NavegacaoDevolucao(TipoDevolucao tipo, bool integral);

    [[nodiscard]] Acao aplica(const Entrada& entrada);

    [[nodiscard]] int pagina() const { return m_pagina; }
    [[nodiscard]] const BotoesPagina& botoes(int pagina) const { return m_botoes.at(std::size_t(pagina)); }
    // Page 0's "A&tualiza Pedido Devolvido", page 9's "&Instrução" and
    // "&Título Pagar".
    [[nodiscard]] bool registroHabilitado() const { return m_registro; }
    [[nodiscard]] bool instrucaoPagina9() const { return m_instrucao9; }
    [[nodiscard]] bool tituloPagarPagina9() const { return m_tituloPagar9; }
    // The registration succeeded (atualiza_item).
    [[nodiscard]] bool registrado() const { return m_registrado; }
    // Some step or the registration did something a cancellation leaves.
    [[nodiscard]] bool houveProcesso() const { return m_processo; }
    [[nodiscard]] TipoDevolucao tipo() const { return m_tipo; }

private:
    BotoesPagina& b(int pagina) { return m_botoes.at(std::size_t(pagina)); }
    void vai(int pagina) { m_pagina = pagina; }
    void final(int pagina, const char* texto, bool habilitado);
    [[nodiscard]] bool eh(TipoDevolucao t) const { return m_tipo == t; }
    Acao avanca(const Entrada& entrada);
    void volta();
    void tituloPagar(bool feito);

    TipoDevolucao m_tipo;
    bool m_integral;
    int m_pagina = 6;
    std::array<BotoesPagina, 12> m_botoes;
    bool m_registro = true;
    bool m_instrucao9 = true;
    bool m_tituloPagar9 = true;
    bool m_registrado = false;
    bool m_processo = false;
};

}  // namespace zelva::logistics
