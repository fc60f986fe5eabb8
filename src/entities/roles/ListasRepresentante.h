#pragma once

#include <QString>

// The lists that say what an agent may sell, where and how: each a link
// between the agent (CODIGO_REPRESENTANTE) and a master row, told once as
// a table of members. Screen tag 4379.
namespace zelva {

enum class ListaRepresentante { Categoria, Linha, TabelaPreco, CondicaoPagamento, Regiao, EspeciePagamento, Cota };

struct MembroListaRepresentante {
    ListaRepresentante lista;
    // Where a link is written (the regions' view), and where it is looked
    // for.
    const char* destino;
    const char* ligacoes;
    // The link's key and its sequence, and the master's key it holds.
    const char* chave;
    const char* sequencia;
    const char* coluna;
    // The master table and which of its rows "Adicionar Todas" links.
    const char* mestre;
    const char* filtro;
    // Columns a link made by "Adicionar Todas" gets, and their values.
    const char* colunasExtras;
    const char* valoresExtras;
    // "Adicionar Todas"'s question.
    const char* pergunta;
};

[[nodiscard]] const MembroListaRepresentante& MembroLista(ListaRepresentante lista);

// "Adicionar Todas": every master row of the member the agent has no link
// to yet gets one, in one short transaction of its own; the number linked.
// Cancelled price tables and inactive categories are left out, as their
// lists' own searches leave them out.
int AdicionaTodas(ListaRepresentante lista, double codigoRepresentante);

// The statement "Adicionar Todas" runs, :CODIGO_REPRESENTANTE to bind.
[[nodiscard]] QString SqlAdicionaTodas(const MembroListaRepresentante& membro);

}  // namespace zelva
