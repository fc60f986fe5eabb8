/*
 * Keeps one table row for each list that ties an agent to master rows, and builds from it the
 * statement that links the agent to the master rows still missing. The path runs from the enum
 * value to its row, from the row to the SQL text, and from there to a query run inside its own
 * transaction. A new list needs only its enum value and a row here, as no other code branches on
 * the list.
 */
#include "entities/roles/ListasRepresentante.h"

#include <iterator>

#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"

namespace zelva {

namespace {

using LR = ListaRepresentante;

// clang-format off
const MembroListaRepresentante kMembrosListaRepresentante[] = {
    {LR::Categoria, "ZELVA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE", "ZELVA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE",
     "ID_CATEGORIA_PEDIDO_REPRESENT", "ZELVA_VEN.SQ_CATEGORIA_PEDIDO_REPRESENT", "SEQUENCIAL_CATEGORIA_PEDIDO",
     "ZELVA_VEN.CATEGORIA_PEDIDO", "M.ATIVA = 1", "", "", "Confirma a inclusão de todas as categorias?"},
    {LR::Linha, "ZELVA_VEN.LINHA_REPRESENTANTE", "ZELVA_VEN.LINHA_REPRESENTANTE", "SEQUENCIAL_LINHA_REPRESENTANTE",
     "ZELVA_VEN.SQ_LINHA_REPRESENTANTE", "SEQUENCIAL_LINHA", "ZELVA_VEN.LINHA", "1 = 1", ", DESCONTO, ACRESCIMO", ", 0, 0",
     "Confirma a inclusão de todas as linhas?"},
    {LR::TabelaPreco, "ZELVA_VEN.TABELA_PRECO_REPRESENTANTE", "ZELVA_VEN.TABELA_PRECO_REPRESENTANTE",
     "ID_TABELA_PRECO_REPRESENTANTE", "ZELVA_VEN.SQ_TABELA_PRECO_REPRESENTANTE", "SEQUENCIAL_TABELA_PRECO",
     "ZELVA_VEN.TABELA_PRECO", "(M.CANCELADO IS NULL OR M.CANCELADO <> 1)", "", "", "Confirma a inclusão de todas as tabelas de preço?"},
    {LR::CondicaoPagamento, "ZELVA_VEN.CONDICAO_PAGAMENTO_REPRES", "ZELVA_VEN.CONDICAO_PAGAMENTO_REPRES",
     "ID_CONDICAO_PAGAMENTO_REPRES", "ZELVA_VEN.SQ_CONDICAO_PAGAMENTO_REPRES", "SEQUENCIAL_CONDICAO_PAGAMENTO",
     "ZELVA_VEN.CONDICAO_PAGAMENTO", "1 = 1", "", "", "Confirma a inclusão de todas as condições de pagamento?"},
    {LR::Regiao, "ZELVA_VEN.V_REGIAO_REPRESENTANTE", "ZELVA_FIN.REGIAO_REPRESENTANTE", "SEQUENCIAL_REGIAO_REPRESENTANT",
     "ZELVA_FIN.SQ_REGIAO_REPRESENTANTE", "SEQUENCIAL_REGIAO_VENDA", "ZELVA_FIN.REGIAO_VENDA", "1 = 1", "", "",
     "Confirma a inclusão de todas as regiões de venda?"},
    {LR::EspeciePagamento, "ZELVA_FIN.ESPECIE_COBRANCA_REPRES", "ZELVA_FIN.ESPECIE_COBRANCA_REPRES",
     "ID_ESPECIE_COBRANCA_REPRES", "ZELVA_FIN.SQ_ESPECIE_COBRANCA_REPRES", "ID_ESPECIE_COBRANCA",
     "ZELVA_FIN.ESPECIE_COBRANCA", "1 = 1", ", PEDIDO_MINIMO", ", 1",
     "Confirma a inclusão de todas as espécies de pagamento?"},
    {LR::Cota, "ZELVA_VEN.COTA_VENDA_REPRESENTANTE", "ZELVA_VEN.COTA_VENDA_REPRESENTANTE", "ID_COTA_VENDA_REPRESENTANTE",
     "ZELVA_VEN.SQ_COTA_VENDA_REPRESENTANTE", "ID_COTA_VENDA", "ZELVA_VEN.COTA_VENDA", "1 = 1", "", "",
     "Confirma a inclusão de todas as cotas?"},
};
// clang-format on

}  // namespace

// The reference points into a constant table that lives as long as the program, so callers may
// keep it.
const MembroListaRepresentante& MembroLista(ListaRepresentante lista)
{
    // Rows are found by their lista value, not by position, so their order in the table is free.
    for (const MembroListaRepresentante& m : kMembrosListaRepresentante)
        if (m.lista == lista)
            return m;
    // Reached only by an enum value with no row in the table.
    throw Exception(QStringLiteral("Lista do agente desconhecida"));
}

// For Linha the insert fills the key from the sequence, then the agent, SEQUENCIAL_LINHA, DESCONTO
// and ACRESCIMO, the last two with 0. The master's key column must have the same name in the link
// table, since %3 serves both sides.
QString SqlAdicionaTodas(const MembroListaRepresentante& m)
{
    // Latin-1 is enough for the ASCII names and filters used here; pergunta, which has accented
    // letters, must not go through this helper.
    const auto t = [](const char* s) { return QString::fromLatin1(s); };
    // The extra columns and values follow %3 directly, so each needs its leading comma and both
    // need the same number of entries. The filter is joined to the NOT EXISTS by AND, so one
    // containing OR must carry its own parentheses, as the price tables' does; otherwise rows
    // already linked would be inserted again.
    return QStringLiteral(
               "INSERT /* PRG #4379 */ INTO %1 (%2, CODIGO_REPRESENTANTE, %3%4)\n"
               "SELECT %5.NEXTVAL, :CODIGO_REPRESENTANTE, M.%3%6\n"
               "  FROM %7 M\n"
               " WHERE %8\n"
               "   AND NOT EXISTS (SELECT 1 FROM %9 X\n"
               "                    WHERE X.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE AND X.%3 = M.%3)")
        .arg(t(m.destino), t(m.chave), t(m.coluna), t(m.colunasExtras), t(m.sequencia), t(m.valoresExtras), t(m.mestre),
             t(m.filtro), t(m.ligacoes));
}

int AdicionaTodas(ListaRepresentante lista, double codigoRepresentante)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(SqlAdicionaTodas(MembroLista(lista)));
    // The parameter occurs twice in the statement, as the inserted value and in the search for
    // existing links.
    q.ParamByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetAsFloat(codigoRepresentante);
    TOwnTransaction transacao(q.Database());
    q.ExecSQL();
    const int linhas = q.RowsAffected();
    // Reached only when the insert did not throw. With 5 eligible rows and 2 already linked, 3 are
    // inserted and returned; a second run returns 0.
    transacao.Commit();
    return linhas;
}

}  // namespace zelva
