#pragma once

#include <QString>

// The customers an agent may take into its portfolio, and their links
// made in one step: a customer qualifies when its latest block row is not
// a block ('B'), it has no link to the agent yet (active or excluded), and
// its sales region is one of the agent's. Screen tag 4379.
namespace zelva {

// Which of the qualifying customers are linked: 0 leaves a choice open.
struct EscolhaClientes {
    // Only the customers of this region of the agent, or of its regions of
    // this delivery sector.
    double regiao = 0;
    double setor = 0;
    // Only the customers linked (active or excluded) to this other agent.
    double outroAgente = 0;
    // Only this one customer.
    double cliente = 0;
};

// Links every qualifying customer of the choice to the agent, in one short
// transaction of its own that commits nothing but these links; the number
// linked.
int AdicionaClientes(double codigoRepresentante, const EscolhaClientes& escolha);

// Whether the customer qualifies for the agent.
[[nodiscard]] bool ClienteElegivel(double codigoRepresentante, double codigoCliente);

// The condition on ZELVA_FIN.CLIENTE C that makes a customer qualify, with
// :CODIGO_REPRESENTANTE, :REGIAO_VENDA, :SETOR_VENDA, :CODIGO_REPRESENTANTE1
// and :CODIGO_CLIENTE to bind (the benchmark runs it as it stands).
[[nodiscard]] QString CondicaoClienteElegivel();

}  // namespace zelva
