/*
 * Holds the Oracle statements that read, insert, update and delete one order. The select is pasted
 * together from macros because its two branches repeat the same columns and joins, and the macros
 * are undefined once it is built. Worth, weight, counts and the two condition texts are computed
 * at each read from the items, invoices and minimums; neither the insert nor the update writes
 * them. The columns the update sets are all among those the select reads, so a row read, edited
 * and posted carries its untouched values back.
 */
#include "logistics/reinvoicing/PedidoDevolucaoSql.h"

namespace zelva::logistics {

// The two branches share every column but the team's. The order's stored
// worth (PEDIDO.VALOR_TOTAL) gives its place to the sum of its items, which
// is what the order entry shows and the minimum order is compared with.
// Selected by its key the query holds one order: the totals over its rows
// are the order's own.
#define ZELVA_PEDIDO_VALOR                                                                                    \
    "NVL((SELECT SUM(DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', I.QUANTIDADE * PR.PESO_LIQUIDO * I.VALOR_UNITARIO,\n" \
    "                       I.QUANTIDADE * I.VALOR_UNITARIO))\n"                                              \
    "       FROM ZELVA_VEN.ITEM_PEDIDO I, ZELVA_VEN.PRODUTO PR\n"                                             \
    "      WHERE PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO), 0)"
// Only for unit 'P' is the quantity itself the weight; other units are multiplied by the product's
// net weight. The worth above does the reverse and brings in the weight for 'U' alone, whose price
// is per weight. Ten 'U' of net weight 2.5 at price 4 weigh 25 and are worth 100; forty 'P' at
// price 4 weigh 40 and are worth 160. SUM over no items gives NULL, which NVL turns into 0.
#define ZELVA_PEDIDO_PESO                                                                                 \
    "NVL((SELECT SUM(DECODE(I.TIPO_UNIDADE_MEDIDA, 'P', I.QUANTIDADE, I.QUANTIDADE * PR.PESO_LIQUIDO))\n" \
    "       FROM ZELVA_VEN.ITEM_PEDIDO I, ZELVA_VEN.PRODUTO PR\n"                                         \
    "      WHERE PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO), 0)"
// Counted in a subquery tied to the outer alias P, not through a join: joining 3 items and 2
// invoices would return the order 6 times. COUNT gives 0 for an order without items, so no NVL is
// needed.
#define ZELVA_PEDIDO_ITENS \
    "(SELECT COUNT(*) FROM ZELVA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)"
// Serves both as the NOTA_SAIDA column and as the first test of CONDICAO_PEDIDO.
#define ZELVA_PEDIDO_NOTAS \
    "(SELECT COUNT(*) FROM ZELVA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)"
// MAX keeps this to a single value even if the representative has several rows for the collection
// species, as Oracle rejects a scalar subquery that returns more than one row. Without a row the
// minimum is 0, which leaves the item count as the test that matters for an order of no worth.
#define ZELVA_PEDIDO_MINIMO                                                                                            \
    "NVL((SELECT MAX(E.PEDIDO_MINIMO) FROM ZELVA_FIN.ESPECIE_COBRANCA_REPRES E\n"                                      \
    "      WHERE E.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE AND E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA), " \
    "0)"
// SITUACAO_PEDIDO is computed and separate from the stored SITUACAO: 'C' needs at least one item
// and a worth that reaches the minimum. An empty order with minimum 0 passes 0 >= 0, so the item
// count is what makes it 'E'. CONDICAO_PEDIDO tests invoices first, so an order both invoiced and
// on a loading list reads 'FATURADO'. The customer's price table is renamed TABELA_CLIENTE to keep
// it apart from the order's own. The list ends without a comma, since each branch appends its two
// team columns.
#define ZELVA_PEDIDO_COLUNAS                                                                                         \
    "P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.CODIGO_EMPRESA, P.DATA_EMISSAO, P.SEQUENCIAL_CATEGORIA_PEDIDO,\n"       \
    "       P.CODIGO_CLIENTE, P.SEQUENCIAL_TABELA_PRECO, P.SEQUENCIAL_CONDICAO_PAGAMENTO, P.CODIGO_REPRESENTANTE,\n" \
    "       P.DATA_CHEGADA, P.DESCONTO_PROMOCIONAL, P.DESCONTO_CONCEDIDO, P.DESCONTO_DUPLICATA, "                    \
    "P.DESCONTO_ESPECIAL,\n"                                                                                         \
    "       P.PEDIDO_CLIENTE, P.OBSERVACAO, P.OBSERVACAO_NOTA, P.USUARIO_DIGITACAO, P.FORMA_PEDIDO,\n"               \
    "       P.ID_ESPECIE_COBRANCA, P.SITUACAO, P.MERCADO, P.ORDEM_CARREGAMENTO, P.SEQUENCIAL_REGIAO_VENDA,\n"        \
    "       P.DATA_CANCELAMENTO, P.DATA_ENTREGA, P.ID_SECAO_COMERCIAL, P.ID_EQUIPE_VENDA, P.COMISSAO,\n"             \
    "       P.SEQUENCIAL_COTA, P.SEQUENCIAL_REDESPACHO, P.PREFERENCIA_FATURAMENTO, P.VALOR_FRETE,\n"                 \
    "       P.CODIGO_NATUREZA_OPERACAO, P.CODIGO_NATUREZA_REMESSA, P.PERCENTUAL_FATURAMENTO,\n"                      \
    "       P.PERCENTUAL_RECEBIMENTO, P.SEQUENCIAL_ROMANEIO, P.TIPO_PEDIDO, P.CODIGO_CLIENTE_REMESSA,\n"             \
    "       P.SEQUENCIAL_LOCAL_ENTREGA, P.ROTA_MONITORAMENTO_ID, P.ROTA_MONITORAMENTO_POI,\n"                        \
    "       TRUNC(P.DATA_EMISSAO) EMISSAO, RV.NOME REGIAO_VENDA,\n"                                                  \
    "       EC.CODIGO_ENTIDADE CODIGO_ENTIDADE_CLIENTE, C.CGC CGC_CLIENTE, EC.FANTASIA NOME_FANTASIA_CLIENTE,\n"     \
    "       C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, C.SEQUENCIAL_SITUACAO_CLIENTE, C.SEQUENCIAL_TABELA_PRECO "          \
    "TABELA_CLIENTE,\n"                                                                                              \
    "       SC.DESCRICAO DESCRICAO_SITUACAO_CLIENTE, TP.NUMERO_TABELA, TP.DESCRICAO DESCRICAO_TABELA_PRECO,\n"       \
    "       CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO,\n"                              \
    "       ER.CODIGO_ENTIDADE CODIGO_ENTIDADE_REPRESENTANTE, R.RAZAO_SOCIAL RAZAO_SOCIAL_REPRESENTANTE,\n"          \
    "       NVL(R.NOME_FANTASIA, ER.FANTASIA) NOME_FANTASIA_REPRESENTANTE, R.PERCENTUAL_LIMITE_PEDIDO,\n"            \
    "       EP.DESCRICAO DESCRICAO_ESPECIE_COBRANCA, CAT.DESCRICAO DESCRICAO_CATEGORIA, RO.NUMERO_LACRE,\n"          \
    "       EMP.RAZAO_SOCIAL, SEC.DESCRICAO DESCRICAO_SECAO_COMERCIAL,\n"                                            \
    "       ROUND(" ZELVA_PEDIDO_VALOR                                                                               \
    ", 2) VALOR_TOTAL,\n"                                                                                            \
    "       " ZELVA_PEDIDO_MINIMO                                                                                    \
    " PEDIDO_MINIMO,\n"                                                                                              \
    "       " ZELVA_PEDIDO_ITENS " QUANTIA_ITENS, " ZELVA_PEDIDO_NOTAS                                               \
    " NOTA_SAIDA,\n"                                                                                                 \
    "       ROUND(" ZELVA_PEDIDO_PESO                                                                                \
    ", 3) PESO,\n"                                                                                                   \
    "       CASE WHEN " ZELVA_PEDIDO_ITENS " > 0 AND " ZELVA_PEDIDO_VALOR " >= " ZELVA_PEDIDO_MINIMO                 \
    " THEN 'C' ELSE 'E' END SITUACAO_PEDIDO,\n"                                                                      \
    "       CASE WHEN " ZELVA_PEDIDO_NOTAS                                                                           \
    " > 0 THEN 'FATURADO' WHEN P.SEQUENCIAL_ROMANEIO IS NULL THEN 'ABERTO'\n"                                        \
    "            ELSE 'EXPEDIDO' END CONDICAO_PEDIDO,\n"                                                             \
    "       ROUND(" ZELVA_PEDIDO_VALOR ", 2) VALOR_TOTAL_GERAL, ROUND(" ZELVA_PEDIDO_PESO                            \
    ", 3) TOTAL_PESO,\n"                                                                                             \
    "       1 TOTAL_PEDIDO"
// Left joins keep the order in the result when a reference is null or finds no row; its
// descriptions then come back null. Each join has to match at most one row, or the order would be
// repeated. C must come before EC and R before ER, because the entity is reached through the
// customer's and the representative's ID_ENTIDADE.
#define ZELVA_PEDIDO_JUNCOES                                                                                          \
    "  FROM ZELVA_VEN.PEDIDO P\n"                                                                                     \
    "  LEFT JOIN ZELVA_FIN.REGIAO_VENDA RV ON RV.SEQUENCIAL_REGIAO_VENDA = P.SEQUENCIAL_REGIAO_VENDA\n"               \
    "  LEFT JOIN ZELVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"                                        \
    "  LEFT JOIN ZELVA_VEN.ENTIDADE EC ON EC.ID_ENTIDADE = C.ID_ENTIDADE\n"                                           \
    "  LEFT JOIN ZELVA_FIN.SITUACAO_CLIENTE SC ON SC.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE\n"   \
    "  LEFT JOIN ZELVA_VEN.TABELA_PRECO TP ON TP.SEQUENCIAL_TABELA_PRECO = P.SEQUENCIAL_TABELA_PRECO\n"               \
    "  LEFT JOIN ZELVA_VEN.CONDICAO_PAGAMENTO CP\n"                                                                   \
    "         ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO\n"                                \
    "  LEFT JOIN ZELVA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"                      \
    "  LEFT JOIN ZELVA_VEN.ENTIDADE ER ON ER.ID_ENTIDADE = R.ID_ENTIDADE\n"                                           \
    "  LEFT JOIN ZELVA_FIN.ESPECIE_COBRANCA EP ON EP.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA\n"                   \
    "  LEFT JOIN ZELVA_VEN.CATEGORIA_PEDIDO CAT ON CAT.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n" \
    "  LEFT JOIN ZELVA_VEN.ROMANEIO RO ON RO.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO\n"                           \
    "  LEFT JOIN ZELVA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"                                    \
    "  LEFT JOIN ZELVA_VEN.SECAO_COMERCIAL SEC ON SEC.ID_SECAO_COMERCIAL = P.ID_SECAO_COMERCIAL\n"

// The branches exclude each other: the first takes orders without a team, and the inner join of
// the second drops a null team key. An order therefore comes out once, and UNION ALL needs no
// duplicate removal. The casts give the empty team columns the number and text types that the
// second branch supplies. NVL on SITUACAO matters because NULL <> 'C' is not true in SQL and would
// hide orders with no status. The key bind stands in both branches and needs the same value in
// each.
const char* const kSqlPedidoDevolucao =
    "SELECT /* PRG #5123 */ " ZELVA_PEDIDO_COLUNAS
    ",\n"
    "       CAST(NULL AS NUMBER(6)) CODIGO_EQUIPE_VENDA, CAST(NULL AS VARCHAR2(60)) "
    "DESCRICAO_EQUIPE_VENDA\n" ZELVA_PEDIDO_JUNCOES
    " WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND NVL(P.SITUACAO, 'A') <> 'C' AND P.ID_EQUIPE_VENDA IS NULL\n"
    "UNION ALL\n"
    "SELECT " ZELVA_PEDIDO_COLUNAS
    ",\n"
    "       EV.CODIGO_EQUIPE_VENDA, EV.DESCRICAO DESCRICAO_EQUIPE_VENDA\n" ZELVA_PEDIDO_JUNCOES
    "  JOIN ZELVA_VEN.EQUIPE_VENDA EV ON EV.ID_EQUIPE_VENDA = P.ID_EQUIPE_VENDA\n"
    " WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND NVL(P.SITUACAO, 'A') <> 'C'";

#undef ZELVA_PEDIDO_JUNCOES
#undef ZELVA_PEDIDO_COLUNAS
#undef ZELVA_PEDIDO_MINIMO
#undef ZELVA_PEDIDO_NOTAS
#undef ZELVA_PEDIDO_ITENS
#undef ZELVA_PEDIDO_PESO
#undef ZELVA_PEDIDO_VALOR

// Columns and values pair by position, so a column added to one list needs its value at the same
// place in the other. Null discounts are stored as 0. Oracle treats an empty text as null, so a
// blank PEDIDO_CLIENTE is stored as 'S/N' too. Columns the list leaves out, such as COMISSAO and
// VALOR_FRETE, take the table's default at first and get a value through the update.
const char* const kInsertPedidoDevolucao =
    "INSERT INTO ZELVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, DATA_EMISSAO,\n"
    "       SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO,\n"
    "       CODIGO_REPRESENTANTE, DATA_CHEGADA, DESCONTO_PROMOCIONAL, DESCONTO_CONCEDIDO, DESCONTO_DUPLICATA,\n"
    "       DESCONTO_ESPECIAL, PEDIDO_CLIENTE, OBSERVACAO, OBSERVACAO_NOTA, USUARIO_DIGITACAO, FORMA_PEDIDO,\n"
    "       ID_ESPECIE_COBRANCA, SITUACAO, MERCADO, ORDEM_CARREGAMENTO, SEQUENCIAL_REGIAO_VENDA, DATA_CANCELAMENTO,\n"
    "       DATA_ENTREGA, ID_SECAO_COMERCIAL, ID_EQUIPE_VENDA)\n"
    "VALUES (:SEQUENCIAL_PEDIDO, :NUMERO_PEDIDO, :CODIGO_EMPRESA, :DATA_EMISSAO, :SEQUENCIAL_CATEGORIA_PEDIDO,\n"
    "       :CODIGO_CLIENTE, :SEQUENCIAL_TABELA_PRECO, :SEQUENCIAL_CONDICAO_PAGAMENTO, :CODIGO_REPRESENTANTE,\n"
    "       :DATA_CHEGADA, NVL(:DESCONTO_PROMOCIONAL, 0), NVL(:DESCONTO_CONCEDIDO, 0), NVL(:DESCONTO_DUPLICATA, 0),\n"
    "       NVL(:DESCONTO_ESPECIAL, 0), NVL(:PEDIDO_CLIENTE, 'S/N'), :OBSERVACAO, :OBSERVACAO_NOTA,\n"
    "       :USUARIO_DIGITACAO, :FORMA_PEDIDO, :ID_ESPECIE_COBRANCA, :SITUACAO, :MERCADO, :ORDEM_CARREGAMENTO,\n"
    "       :SEQUENCIAL_REGIAO_VENDA, :DATA_CANCELAMENTO, :DATA_ENTREGA, :ID_SECAO_COMERCIAL, :ID_EQUIPE_VENDA)";

// Finds the row by the OLD_ bind and never sets the key. NUMERO_PEDIDO, CODIGO_EMPRESA, SITUACAO
// and ORDEM_CARREGAMENTO are not set either, so edits to them in a posted row do not reach the
// table through here. The other binds overwrite their columns outright: a null one clears the
// column, except where NVL puts 0, 'S/N' or 'I' in its place.
const char* const kModifyPedidoDevolucao =
    "UPDATE ZELVA_VEN.PEDIDO\n"
    "   SET DATA_EMISSAO = :DATA_EMISSAO, SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO,\n"
    "       CODIGO_CLIENTE = :CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO,\n"
    "       SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO,\n"
    "       CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE, COMISSAO = NVL(:COMISSAO, 0), DATA_CHEGADA = :DATA_CHEGADA,\n"
    "       SEQUENCIAL_COTA = :SEQUENCIAL_COTA, SEQUENCIAL_REDESPACHO = :SEQUENCIAL_REDESPACHO,\n"
    "       DESCONTO_PROMOCIONAL = NVL(:DESCONTO_PROMOCIONAL, 0), DESCONTO_CONCEDIDO = NVL(:DESCONTO_CONCEDIDO, 0),\n"
    "       DESCONTO_DUPLICATA = NVL(:DESCONTO_DUPLICATA, 0), DESCONTO_ESPECIAL = NVL(:DESCONTO_ESPECIAL, 0),\n"
    "       PEDIDO_CLIENTE = NVL(:PEDIDO_CLIENTE, 'S/N'), PREFERENCIA_FATURAMENTO = :PREFERENCIA_FATURAMENTO,\n"
    "       MERCADO = NVL(:MERCADO, 'I'), OBSERVACAO = :OBSERVACAO, OBSERVACAO_NOTA = :OBSERVACAO_NOTA,\n"
    "       VALOR_FRETE = :VALOR_FRETE, CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO,\n"
    "       CODIGO_NATUREZA_REMESSA = :CODIGO_NATUREZA_REMESSA, USUARIO_DIGITACAO = :USUARIO_DIGITACAO,\n"
    "       FORMA_PEDIDO = :FORMA_PEDIDO, ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA,\n"
    "       SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA, DATA_CANCELAMENTO = :DATA_CANCELAMENTO,\n"
    "       DATA_ENTREGA = :DATA_ENTREGA, ID_SECAO_COMERCIAL = :ID_SECAO_COMERCIAL, ID_EQUIPE_VENDA = "
    ":ID_EQUIPE_VENDA\n"
    " WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO";

// Removes the order row alone; its items, links and occurrence rows are not touched by this
// statement. A key that matches nothing deletes no row and raises no error.
const char* const kDeletePedidoDevolucao =
    "DELETE FROM ZELVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO";

}  // namespace zelva::logistics
