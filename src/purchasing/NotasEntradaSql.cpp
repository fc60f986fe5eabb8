/*
 * Holds the SQL behind the list, the save and the refresh of entry notes, and answers single
 * questions about a note from the database. The list text is put together from macros shared by
 * the two branches of a UNION ALL, so a change to a macro reaches both. It gives no rows unless at
 * least one of :CANCELADA, :DENEGADA and :FECHADA is 'S'. The FatosNotaEntradaBanco methods bind
 * their values as parameters and turn the row found into a code, a yes or no, or a small struct,
 * with an empty result standing for no row.
 */
#include "purchasing/NotasEntradaSql.h"

#include "frame/DatabaseRoutines.h"
#include "platform/database/Query.h"

namespace zelva {

// The columns both branches of the list compute alike; the state of who
// sent the note, the origin and the customer return differ and stand in
// each branch. The index is joined from outside: a note without one is
// listed too.
#define ZELVA_COLUNAS_NOTA_ENTRADA                                                                                   \
    "       DECODE(N.DATA_BAIXA_DIVERGENCIA, NULL,\n"                                                                \
    "              DECODE(N.SITUACAO, 'A', 'ABERTA', 'C', 'CANCELADA', 'R', 'DENEGADA', 'D', 'DIVERGÊNCIAS',\n"     \
    "                     'V', 'ADVERTÊNCIAS', 'FECHADA'),\n"                                                       \
    "              'FECHADA') DESCRICAO_SITUACAO,\n"                                                                 \
    "       C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, C.CGC CGC_CLIENTE,\n"                                               \
    "       DECODE((SELECT COUNT(1) FROM ZELVA_MAT.HISTORICO_ALTERACAO_NF_ENTRADA H\n"                               \
    "                WHERE H.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA), 0, 0, 1) HISTORICO,\n"            \
    "       DECODE(N.CGC_FORNECEDOR, NULL, N.CODIGO_CLIENTE, N.CODIGO_FORNECEDOR) CODIGO_CLIENTE_FORNECEDOR,\n"      \
    "       DECODE(N.CGC_FORNECEDOR, NULL, C.RAZAO_SOCIAL, N.RAZAO_SOCIAL_FORNECEDOR) NOME_CLIENTE_FORNECEDOR,\n"    \
    "       (SELECT COUNT(1) FROM ZELVA_MAT.ENTRADA_TRANSFERENCIA ET\n"                                              \
    "         WHERE ET.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA) TRANSFERENCIA,\n"                        \
    "       DECODE((SELECT COUNT(1) FROM ZELVA_PEC.ITEM_ESPECIE_NOTA IE\n"                                           \
    "                WHERE IE.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA), 0, 0, 1) AUTOMATICA,\n"          \
    "       I.DESCRICAO DESCRICAO_INDICE,\n"                                                                         \
    "       (SELECT EM.DESCRICAO FROM ZELVA_GER.EMPENHO EM\n"                                                        \
    "         WHERE EM.CODIGO_EMPENHO = N.CODIGO_EMPENHO) DESCRICAO_EMPENHO,\n"                                      \
    "       F.ID_ENTIDADE,\n"                                                                                        \
    "       PR.DESCRICAO PROPRIEDADE_RURAL,\n"                                                                       \
    "       T.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA,\n"                                                           \
    "       ES.NOME DESCRICAO_UF,\n"                                                                                 \
    "       N.USUARIO_BAIXA_AJUSTE || ' - ' || TO_CHAR(N.DATA_BAIXA_AJUSTE, 'DD/MM/YYYY') AJUSTE,\n"                 \
    "       NVL(C.BENEFICIO_PIS_COFINS, 0) BENEFICIO_PIS_COFINS, C.SUFRAMA, C.DATA_VALIDADE_SUFRAMA,\n"              \
    "       C.ORGAO_PUBLICO,\n"                                                                                      \
    "       E.UF UF_EMPRESA, E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, CT.DESCRICAO NOME_CATEGORIA,\n"                    \
    "       E.INCIDE_IPI, NVL(E.DEDUZ_ICMS_PIS, 0) DEDUZ_ICMS_PIS, NVL(E.DEDUZ_ICMS_COFINS, 0) DEDUZ_ICMS_COFINS,\n" \
    "       NVL(E.DEDUZ_FECP_BASE_PIS, 0) DEDUZ_FECP_BASE_PIS, NVL(E.DEDUZ_FECP_BASE_COFINS, 0) "                    \
    "DEDUZ_FECP_BASE_COFINS,\n"                                                                                      \
    "       NVL(E.EXIGE_BENEFICIO_FISCAL_ICMS, 0) EXIGE_BENEFICIO_FISCAL_ICMS,\n"                                    \
    "       NF.SITUACAO SITUACAO_NFE,\n"                                                                             \
    "       MT.CODIGO_MODALIDADE_TRANSPORTE, MT.DESCRICAO DESCRICAO_MODALIDADE_TRANSP, MT.UTILIZA_PLACA,\n"          \
    "       NVL(CT.IMPRIME_NOTA_DEVOLUCAO, 0) IMPRIME_NOTA,\n"                                                       \
    "       NVL(CT.SOLICITAR_BOLETIM_OCORRENCIA, 0) SOLICITAR_BOLETIM_OCORRENCIA,\n"                                 \
    "       NVL(MD.CODIGO, MC.CODIGO) CODIGO_MODELO_DOCUMENTO, MD.DESCRICAO DESCRICAO_MODELO_DOCUMENTO,\n"           \
    "       TB.NUMERO_TIMBRADO, TB.DATA_VALIDADE,\n"                                                                 \
    "       TL.DESCRICAO DESC_TIPO_LIGACAO, GT.DESCRICAO DESC_GRUPO_TENSAO,\n"                                       \
    "       CO.DESCRICAO CID_ORIG_DESC, CD.DESCRICAO CID_DEST_DESC,\n"                                               \
    "       NVL(F.FORMA_CALCULO_DIFAL, 'U') FORMA_CALCULO_DIFAL,\n"                                                  \
    "       NVL(F.LIMINAR_EXCLUIR_ICMS_BASE_PIS, 0) LIMINAR_EXCLUIR_ICMS_BASE_PIS,\n"                                \
    "       NVL(F.NATUREZA_ESTABELECIMENTO, 0) NATUREZA_ESTABELECIMENTO,\n"                                          \
    "       DECODE(NVL(CT.DEVOLUCAO, 0), 1,\n"                                                                       \
    "              DECODE(NVL(EC.SIMPLES_NACIONAL, 0), 1, 2, DECODE(NVL(C.CONSUMIDOR_FINAL, 0), 1, 1, 0)),\n"        \
    "              DECODE(NVL(EF.SIMPLES_NACIONAL, 0), 1, 2, 0)) ENQUADRAMENTO,\n"

// Some tables are joined twice under two aliases: MD is the note's own document model and MC its
// category's, used when MD has no code; CO and CD are the freight's origin and destination; EC is
// the customer's entity and EF the supplier's. ENQUADRAMENTO reads EC when the category has
// DEVOLUCAO 1, otherwise EF: SIMPLES_NACIONAL 1 gives 2, and a return from a customer with
// CONSUMIDOR_FINAL 1 who is not in it gives 1. The text ends with neither comma nor line break,
// because the second branch goes on with one more table.
#define ZELVA_TABELAS_NOTA_ENTRADA                                                                             \
    "  FROM ZELVA_MAT.V_NOTA_ENTRADA N, ZELVA_FIN.CLIENTE C, ZELVA_FIN.INDICE I, ZELVA_MAT.FORNECEDOR F,\n"    \
    "       ZELVA_PEC.PROPRIEDADE_RURAL PR, ZELVA_VEN.TRANSPORTADORA T, ZELVA_MAT.ESTADO ES,\n"                \
    "       ZELVA_FIS.EMPRESA E, ZELVA_NFE.NOTA_FISCAL NF, ZELVA_MAT.MODALIDADE_TRANSPORTE MT,\n"              \
    "       ZELVA_MAT.CATEGORIA_NOTA_ENTRADA CT, ZELVA_FIS.MODELO_DOCUMENTO_EFD MD,\n"                         \
    "       ZELVA_FIS.MODELO_DOCUMENTO_EFD MC, ZELVA_FIS.CONTROLE_TIMBRADO TB, ZELVA_FIS.V_TIPO_LIGACAO TL,\n" \
    "       ZELVA_FIS.V_GRUPO_TENSAO GT, ZELVA_FIN.CIDADE CO, ZELVA_FIN.CIDADE CD, ZELVA_VEN.ENTIDADE EC,\n"   \
    "       ZELVA_VEN.ENTIDADE EF"

// Starts with AND, so each branch must open its own WHERE first. A 0 in :CODIGO_EMPRESA or :CHAVE
// turns that filter off by comparing the column with itself; a NULL there matches nothing and
// empties the list. The filters add up: a note asked for by :CHAVE must still have its DATA_LIVRO
// within the period, both ends included, and belong to a permitted company. Categories that use
// user permission show their notes only to database users registered for them; a note without a
// category passes, as NVL makes its flag 0.
#define ZELVA_FILTROS_NOTA_ENTRADA                                                                \
    "   AND C.CODIGO_CLIENTE(+) = N.CODIGO_CLIENTE\n"                                             \
    "   AND I.CODIGO_INDICE(+) = N.CODIGO_INDICE\n"                                               \
    "   AND F.CODIGO_FORNECEDOR(+) = N.CODIGO_FORNECEDOR\n"                                       \
    "   AND PR.ID_PROPRIEDADE_RURAL(+) = N.ID_PROPRIEDADE_RURAL\n"                                \
    "   AND T.SEQUENCIAL_TRANSPORTADORA(+) = N.SEQUENCIAL_TRANSPORTADORA\n"                       \
    "   AND ES.UF(+) = N.UF\n"                                                                    \
    "   AND E.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"                                                \
    "   AND NF.ID_NOTA_FISCAL(+) = N.ID_NOTA_FISCAL\n"                                            \
    "   AND MT.ID_MODALIDADE_TRANSPORTE(+) = N.ID_MODALIDADE_TRANSPORTE\n"                        \
    "   AND CT.SEQUENCIAL_CATEGORIA_ENTRADA(+) = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"                \
    "   AND MD.ID_MODELO_DOCUMENTO_EFD(+) = N.ID_MODELO_DOCUMENTO_EFD\n"                          \
    "   AND MC.ID_MODELO_DOCUMENTO_EFD(+) = CT.ID_MODELO_DOCUMENTO_EFD\n"                         \
    "   AND TB.ID_CONTROLE_TIMBRADO(+) = N.ID_CONTROLE_TIMBRADO\n"                                \
    "   AND TL.CODIGO(+) = N.CODIGO_TIPO_LIGACAO\n"                                               \
    "   AND GT.CODIGO(+) = N.CODIGO_GRUPO_TENSAO\n"                                               \
    "   AND CO.ID_CIDADE(+) = N.ORIGEM_FRETE\n"                                                   \
    "   AND CD.ID_CIDADE(+) = N.DESTINO_FRETE\n"                                                  \
    "   AND EC.ID_ENTIDADE(+) = C.ID_ENTIDADE\n"                                                  \
    "   AND EF.ID_ENTIDADE(+) = F.ID_ENTIDADE\n"                                                  \
    "   AND N.CODIGO_EMPRESA = DECODE(:CODIGO_EMPRESA, 0, N.CODIGO_EMPRESA, :CODIGO_EMPRESA)\n"   \
    "   AND N.DATA_LIVRO BETWEEN :DATA_INICIAL AND :DATA_FINAL\n"                                 \
    "   AND N.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM ZELVA.EMPRESAS_PERMITIDAS P)\n"     \
    "   /* Quem só quer ver os detalhes de uma nota passa a sua chave neste parâmetro */\n"     \
    "   AND N.SEQUENCIAL_NOTA_ENTRADA = DECODE(:CHAVE, 0, N.SEQUENCIAL_NOTA_ENTRADA, :CHAVE)\n"   \
    "   AND (NVL(CT.UTILIZA_PERMISSAO_USUARIO, 0) = 0\n"                                          \
    "        OR EXISTS (SELECT 1 FROM ZELVA_MAT.CATEGORIA_ENTRADA_USUARIO U\n"                    \
    "                    WHERE U.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n" \
    "                      AND U.USUARIO = USER))\n"

// The first branch lists notes without a customer return and the second those with one; NOT EXISTS
// keeps a note out of both at once, since UNION ALL removes no duplicates. Both must yield the
// same columns in the same order, hence the NULL DESC_ORIGEM and the 0 ID_DEVOLUCAO_CLIENTE of the
// first. EMITENTE decides whose state is described: without an NFE row NVL gives 1, so
// DESC_SITUACAO comes from V.SITUACAO with 'NE' and DESC_FORMA_EMISSAO is NULL; with 0 both come
// from the NFE row. The outer SELECT * lets conditions after its closing parenthesis name these
// aliases.
const char* const kSqlListaNotasEntrada =
    "SELECT * FROM (\n"
    "SELECT /*PRG#6773*/ V.*,\n"
    "       NVL((SELECT COUNT(1) FROM ZELVA_NFE.NOTA_FISCAL_CCE CC WHERE CC.ID_NOTA_FISCAL = V.ID_NOTA_FISCAL), 0) "
    "CCE,\n"
    "       SUBSTR(DECODE(NVL(NFE.EMITENTE, 1), 0, ZELVA_NFE.DESCRICAO_SITUACAO(NFE.SITUACAO, 'NF'),\n"
    "                     ZELVA_NFE.DESCRICAO_SITUACAO(V.SITUACAO, 'NE')), 1, 255) DESC_SITUACAO,\n"
    "       DECODE(NVL(NFE.EMITENTE, 1), 0, SUBSTR(ZELVA_NFE.DESCRICAO_FORMA_EMISSAO(NVL(NFE.FORMA_EMISSAO, 1)), 1, "
    "255),\n"
    "              NULL) DESC_FORMA_EMISSAO,\n"
    "       NFE.USUARIO_CRIACAO || ' ' || TO_CHAR(NFE.DATA_CRIACAO, 'DD/MM/YYYY HH24:MI') CRIACAO,\n"
    "       NVL(NFE.EMITENTE, 1) EMITENTE,\n"
    "       0 SELECAO\n"
    "  FROM (SELECT N.*,\n" ZELVA_COLUNAS_NOTA_ENTRADA
    "               NVL((SELECT CI.UF FROM ZELVA_FIN.CEP CP, ZELVA_FIN.CIDADE CI\n"
    "                     WHERE CP.CEP = PR.CEP AND CI.ID_CIDADE = CP.CODIGO_CIDADE),\n"
    "                   DECODE(N.CGC_FORNECEDOR, NULL, C.UF, N.UF_FORNECEDOR)) UF_CLIENTE_FORNECEDOR,\n"
    "               NULL DESC_ORIGEM, 0 ID_DEVOLUCAO_CLIENTE\n" ZELVA_TABELAS_NOTA_ENTRADA
    "\n"
    "         WHERE N.ORIGEM IN ('M', 'D', 'R', 'F', 'E', 'A')\n"
    "           AND N.SITUACAO IN ('F', 'D', 'C', 'R')\n"
    "           AND NOT EXISTS (SELECT 1 FROM ZELVA_VEN.DEVOLUCAO_CLIENTE DV\n"
    "                            WHERE DV.SEQUENCIAL_NOTA_ENTRADA = "
    "N.SEQUENCIAL_NOTA_ENTRADA)\n" ZELVA_FILTROS_NOTA_ENTRADA
    "        UNION ALL\n"
    "        SELECT N.*,\n" ZELVA_COLUNAS_NOTA_ENTRADA
    "               DECODE(N.CGC_FORNECEDOR, NULL, C.UF, N.UF_FORNECEDOR) UF_CLIENTE_FORNECEDOR,\n"
    "               'DEVOLUCAO' DESC_ORIGEM, DV.ID_DEVOLUCAO_CLIENTE\n" ZELVA_TABELAS_NOTA_ENTRADA
    ",\n"
    "               ZELVA_VEN.DEVOLUCAO_CLIENTE DV\n"
    "         WHERE N.ORIGEM IN ('M', 'D', 'R', 'F')\n"
    "           AND DV.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n" ZELVA_FILTROS_NOTA_ENTRADA
    "       ) V, ZELVA_NFE.NOTA_FISCAL NFE\n"
    " WHERE NFE.ID_NOTA_FISCAL(+) = V.ID_NOTA_FISCAL\n"
    "   AND ((:CANCELADA = 'S' AND V.SITUACAO = 'C')\n"
    "        OR (:DENEGADA = 'S' AND V.SITUACAO = 'R')\n"
    "        OR (:FECHADA = 'S' AND (V.SITUACAO = 'F' OR V.DATA_BAIXA_DIVERGENCIA IS NOT NULL)))\n"
    "   AND V.SITUACAO NOT IN ('A', 'D', 'V'))\n"
    "/* Clausula WHERE */\n"
    "/* Clausula ORDER BY */\n"
    " ORDER BY DESC_SITUACAO, SEQUENCIAL_NOTA_ENTRADA";

#undef ZELVA_COLUNAS_NOTA_ENTRADA
#undef ZELVA_TABELAS_NOTA_ENTRADA
#undef ZELVA_FILTROS_NOTA_ENTRADA

// Amounts left blank are stored as 0 and a blank CONFERIDA as 'N', while weights, dates and codes
// stay NULL. A customer code of 0 is stored as NULL, so "no customer" has a single form in the
// table. In the carrier's DECODE, ORIGEM is the column and not :ORIGEM, and Oracle reads it as it
// was before this update: a note stored with 'D' keeps its carrier whatever the parameters bring,
// even if the same save changes its origin. The key is not in the SET list and only finds the row.
const char* const kSqlGravaNotaEntrada =
    "UPDATE /*PRG#6773*/ ZELVA_MAT.NOTA_ENTRADA\n"
    "   SET CODIGO_EMPRESA = :CODIGO_EMPRESA, NOTA_ENTRADA = :NOTA_ENTRADA, SERIE = :SERIE, ESPECIE = :ESPECIE,\n"
    "       DATA_EMISSAO = :DATA_EMISSAO, DATA_ENTRADA = :DATA_ENTRADA,\n"
    "       USUARIO_BAIXA_DIVERGENCIA = :USUARIO_BAIXA_DIVERGENCIA, DATA_BAIXA_DIVERGENCIA = :DATA_BAIXA_DIVERGENCIA,\n"
    "       JUSTIFICATIVA_BAIXA_DIVERGEN = :JUSTIFICATIVA_BAIXA_DIVERGEN,\n"
    "       DESPESAS_ACESSORIAS = NVL(:DESPESAS_ACESSORIAS, 0), VALOR_TOTAL = NVL(:VALOR_TOTAL, 0),\n"
    "       DESCONTOS = NVL(:DESCONTOS, 0), TOTAL_PRODUTOS = NVL(:TOTAL_PRODUTOS, 0), NOTA_SAIDA = :NOTA_SAIDA,\n"
    "       ORIGEM = :ORIGEM, CONFERIDA = NVL(:CONFERIDA, 'N'), VALOR_IPI = NVL(:VALOR_IPI, 0),\n"
    "       OBSERVACOES = :OBSERVACOES, FRETE = NVL(:FRETE, 0), SITUACAO = :SITUACAO,\n"
    "       CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO = :CODIGO_EMPENHO,\n"
    "       SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA, DOCUMENTO = :DOCUMENTO,\n"
    "       SUBSTITUICAO_ICMS = NVL(:SUBSTITUICAO_ICMS, 0), CODIGO_CLIENTE = DECODE(:CODIGO_CLIENTE, 0, NULL, "
    ":CODIGO_CLIENTE),\n"
    "       SEQUENCIAL_TRANSPORTADORA = DECODE(ORIGEM, 'D', SEQUENCIAL_TRANSPORTADORA, :SEQUENCIAL_TRANSPORTADORA),\n"
    "       CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR, VALOR_SERVICO = NVL(:VALOR_SERVICO, 0),\n"
    "       NUMERO_COMPLEMENTO = :NUMERO_COMPLEMENTO, CODIGO_INDICE = :CODIGO_INDICE,\n"
    "       ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL, ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO,\n"
    "       ESPECIE_VOLUMES = :ESPECIE_VOLUMES, PLACA_VEICULO = :PLACA_VEICULO, PESO_BRUTO = :PESO_BRUTO,\n"
    "       PESO_LIQUIDO = :PESO_LIQUIDO, UF = :UF, DATA_BAIXA_AJUSTE = :DATA_BAIXA_AJUSTE,\n"
    "       USUARIO_BAIXA_AJUSTE = :USUARIO_BAIXA_AJUSTE, TIPO_FRETE = :TIPO_FRETE,\n"
    "       CHAVE_ACESSO_NFE = :CHAVE_ACESSO_NFE, UF_DESTINO = :UF_DESTINO, UF_PLACA = :UF_PLACA,\n"
    "       ID_MODALIDADE_TRANSPORTE = :ID_MODALIDADE_TRANSPORTE, ID_MODELO_DOCUMENTO_EFD = :ID_MODELO_DOCUMENTO_EFD,\n"
    "       OBSERVACAO_MANUAL_LIVRO = :OBSERVACAO_MANUAL_LIVRO, ID_CONTROLE_TIMBRADO = :ID_CONTROLE_TIMBRADO,\n"
    "       FORMA_PAGAMENTO = :FORMA_PAGAMENTO, CODIGO_TIPO_LIGACAO = :CODIGO_TIPO_LIGACAO,\n"
    "       CODIGO_GRUPO_TENSAO = :CODIGO_GRUPO_TENSAO, ORIGEM_FRETE = :ORIGEM_FRETE, DESTINO_FRETE = :DESTINO_FRETE\n"
    " WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA";

// An anonymous PL/SQL block, so the semicolon after END belongs to the text and must stay. The
// block has no COMMIT of its own. Its parameter is SEQUENCIAL_NOTA, a shorter name than the
// column's used in the other statements.
const char* const kSqlAtualizaNotaEntrada =
    "BEGIN\n"
    " ZELVA_MAT.ATUALIZA_NOTA_ENTRADA(:SEQUENCIAL_NOTA);\n"
    "END;";

namespace {

using Valores = std::vector<std::pair<QString, QVariant>>;

// The first column of the first row as a code; 0 without a row.
double codigo(const QString& sql, const Valores& valores)
{
    // A row whose first column is NULL gives 0 as well, so callers cannot tell it from no row and
    // must take 0 as "not found".
    const QVariant achado = PegaValorConsulta(sql, valores);
    return achado.isNull() ? 0 : achado.toDouble();
}

// Only the presence of a row counts, not its content, which is why the queries passed here select
// a plain 1.
bool existe(const QString& sql, const Valores& valores) { return !PegaLinhaConsulta(sql, valores).empty(); }

}  // namespace

// Reads the stored note beside its NFe so that a caller can compare them. NOTA_FISCAL is joined
// plainly: a note that has no NFe yields no row and so nullopt, the same answer as for a key that
// does not exist. The category is joined from outside, and a note without one gets
// imprimeNotaDevolucao 0.
std::optional<FatosNotaEntrada::NotaTransmitida> FatosNotaEntradaBanco::NotaComNfe(double sequencial)
{
    const std::vector<QVariant> linha = PegaLinhaConsulta(
        QStringLiteral("SELECT /*PRG#6773*/ E.NOTA_ENTRADA, E.CODIGO_FORNECEDOR, N.SITUACAO, N.SERIE, N.ESPECIE,\n"
                       "       N.CODIGO_EMPRESA, NVL(C.IMPRIME_NOTA_DEVOLUCAO, 0) IMPRIME_NOTA_DEVOLUCAO\n"
                       "  FROM ZELVA_MAT.NOTA_ENTRADA E, ZELVA_NFE.NOTA_FISCAL N, ZELVA_MAT.CATEGORIA_NOTA_ENTRADA C\n"
                       " WHERE N.ID_NOTA_FISCAL = E.ID_NOTA_FISCAL\n"
                       "   AND C.SEQUENCIAL_CATEGORIA_ENTRADA(+) = E.SEQUENCIAL_CATEGORIA_ENTRADA\n"
                       "   AND E.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"),
        {{QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), sequencial}});
    if (linha.empty())
        return std::nullopt;
    return NotaTransmitida{.numeroGravado = linha[0].toString(),
                           .fornecedorGravado = linha[1].toDouble(),
                           .situacaoNfe = linha[2].toString(),
                           .serieNfe = linha[3].toString(),
                           .especieNfe = linha[4].toString(),
                           .empresaNfe = linha[5].toInt(),
                           .imprimeNotaDevolucao = linha[6].toInt()};
}

double FatosNotaEntradaBanco::FornecedorDoCnpj(const QString& cgc)
{
    // The order makes the answer stable when several suppliers share a CGC: with codes 12 and 40
    // it gives 12. The CGC is compared as it is passed, so it must be written the way the table
    // stores it.
    return codigo(QStringLiteral("SELECT /*PRG#6773*/ CODIGO_FORNECEDOR FROM ZELVA_MAT.FORNECEDOR WHERE CGC = :CGC\n"
                                 " ORDER BY CODIGO_FORNECEDOR"),
                  {{QStringLiteral("CGC"), cgc}});
}

double FatosNotaEntradaBanco::ClienteDoCnpj(const QString& cgc)
{
    // As for suppliers, the lowest code wins when a CGC is repeated, and 0 means that no customer
    // has it.
    return codigo(QStringLiteral("SELECT /*PRG#6773*/ CODIGO_CLIENTE FROM ZELVA_FIN.CLIENTE WHERE CGC = :CGC\n"
                                 " ORDER BY CODIGO_CLIENTE"),
                  {{QStringLiteral("CGC"), cgc}});
}

// Tells whether any order delivered on the note was issued after it. The comparison is strict: an
// order of the very same moment does not count, but one at 08:00 does against an issue date at
// midnight, since the time of day takes part. A note with no orders gives false.
bool FatosNotaEntradaBanco::OrdemEmitidaDepois(double sequencial, TDateTime emissao)
{
    return existe(
        QStringLiteral("SELECT /*PRG#6773*/ 1 FROM ZELVA_MAT.V_ORDEM_COMPRA_ENTREGUE\n"
                       " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND DATA_EMISSAO > :DATA_EMISSAO"),
        {{QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), sequencial},
         {QStringLiteral("DATA_EMISSAO"), toQDateTime(emissao)}});
}

// Gives the orders that the note's return bulletins refer to, each number once with its earliest
// invoicing date, sorted by number. A bulletin names its order either on itself or, when that is
// empty, on its items, and the two halves of the UNION cover these two cases.
std::vector<FatosNotaEntrada::PedidoDevolvido> FatosNotaEntradaBanco::PedidosDevolvidos(double sequencial)
{
    TQuery q(QStringLiteral("Data_Base"));
    // The outer grouping is needed because UNION drops only rows that are equal in full: an order
    // found by both halves with different dates would come out twice. Found with day 5 and day 3,
    // it comes out once with day 3.
    q.SQL.Add(QStringLiteral("SELECT /*PRG#6773*/ NUMERO_PEDIDO, MIN(DATA_FATURAMENTO) DATA_FATURAMENTO FROM ("));
    q.SQL.Add(QStringLiteral("SELECT P.NUMERO_PEDIDO, MIN(P.DATA_FATURAMENTO) DATA_FATURAMENTO"));
    q.SQL.Add(QStringLiteral("  FROM ZELVA_VEN.BOLETIM_OCORRENCIA_DEV B, ZELVA_VEN.PEDIDO P"));
    q.SQL.Add(QStringLiteral(" WHERE B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"));
    q.SQL.Add(QStringLiteral("   AND P.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO"));
    q.SQL.Add(QStringLiteral(" GROUP BY P.NUMERO_PEDIDO"));
    // This line has no spaces around it and relies on Add beginning a new line for each text.
    q.SQL.Add(QStringLiteral("UNION"));
    q.SQL.Add(QStringLiteral("SELECT P.NUMERO_PEDIDO, MIN(P.DATA_FATURAMENTO) DATA_FATURAMENTO"));
    q.SQL.Add(QStringLiteral("  FROM ZELVA_VEN.BOLETIM_OCORRENCIA_DEV B, ZELVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI,"));
    q.SQL.Add(QStringLiteral("       ZELVA_VEN.PEDIDO P"));
    q.SQL.Add(QStringLiteral(" WHERE B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"));
    // Items are consulted only when the bulletin itself has no order, so an order on the bulletin
    // hides those of its items.
    q.SQL.Add(QStringLiteral("   AND B.SEQUENCIAL_PEDIDO IS NULL"));
    q.SQL.Add(QStringLiteral("   AND BI.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV"));
    q.SQL.Add(QStringLiteral("   AND P.SEQUENCIAL_PEDIDO = BI.SEQUENCIAL_PEDIDO"));
    q.SQL.Add(QStringLiteral(" GROUP BY P.NUMERO_PEDIDO)"));
    q.SQL.Add(QStringLiteral(" GROUP BY NUMERO_PEDIDO ORDER BY NUMERO_PEDIDO"));
    // The name stands in both halves of the UNION and is bound once, before Open runs the query.
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(sequencial);
    q.Open();
    std::vector<PedidoDevolvido> pedidos;
    // MIN skips NULLs, so the date is NULL only when no row of that order number was invoiced.
    // Such orders are left out, and every element returned carries a real date.
    for (; !q.Eof(); q.Next())
        if (!q.FieldByName(QStringLiteral("DATA_FATURAMENTO")).IsNull())
            pedidos.push_back({q.FieldByName(QStringLiteral("NUMERO_PEDIDO")).AsString(),
                               q.FieldByName(QStringLiteral("DATA_FATURAMENTO")).AsDateTime()});
    return pedidos;
}

// True when the cost object is linked to the account and is itself active; a link to an object
// with ATIVO other than 1 counts as no link.
bool FatosNotaEntradaBanco::ObjetoCustoDaConta(double contaContabil, double objetoCusto)
{
    return existe(
        QStringLiteral("SELECT /*PRG#6773*/ 1 FROM ZELVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO C, ZELVA_GER.OBJETO_CUSTO O\n"
                       " WHERE C.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL\n"
                       "   AND C.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO\n"
                       "   AND O.CODIGO_OBJETO_CUSTO = C.CODIGO_OBJETO_CUSTO AND O.ATIVO = 1"),
        {{QStringLiteral("CODIGO_CONTA_CONTABIL"), contaContabil},
         {QStringLiteral("CODIGO_OBJETO_CUSTO"), objetoCusto}});
}

// Accepts a commitment that is active, of financial type 1 and has an account with the same code.
// The account may belong to the company itself or to a company that has it as a branch: if 3 is a
// branch of 1, an account of company 1 serves for 3, but an account of 3 does not serve for 1. The
// last condition keeps only accounts for which POSSUI_FILHOS gives 0.
bool FatosNotaEntradaBanco::EmpenhoDaEmpresa(const QString& empenho, int empresa)
{
    return existe(
        QStringLiteral("SELECT /*PRG#6773*/ 1 FROM ZELVA_GER.EMPENHO G, ZELVA_FIS.CONTA_CONTABIL C\n"
                       " WHERE G.CODIGO_EMPENHO = :CODIGO_EMPENHO AND G.ATIVO = 1 AND G.TIPO_EMPENHO_FINANCEIRO = 1\n"
                       "   AND C.CONTA = G.CODIGO_EMPENHO\n"
                       "   AND (C.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                       "        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZELVA_FIS.FILIAL F\n"
                       "                                 WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))\n"
                       "   AND ZELVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0"),
        {{QStringLiteral("CODIGO_EMPENHO"), empenho}, {QStringLiteral("CODIGO_EMPRESA"), empresa}});
}

// Reads the new and the old category in one trip, as a pair in that order.
std::optional<std::pair<FatosNotaEntrada::Categoria, FatosNotaEntrada::Categoria>> FatosNotaEntradaBanco::Categorias(
    double nova, double antiga)
{
    // N and A are the same table with no condition between them. Each is pinned to one key, so the
    // product is a single row when both exist; if either is missing there is no row at all, and
    // the caller gets nullopt even though the other was found. Equal keys work too and give the
    // same category twice.
    const std::vector<QVariant> linha = PegaLinhaConsulta(
        QStringLiteral("SELECT /*PRG#6773*/ NVL(N.IMPRIME_NOTA_DEVOLUCAO, 0), NVL(N.CONTROLE_PATRIMONIAL, 0),\n"
                       "       NVL(A.IMPRIME_NOTA_DEVOLUCAO, 0), NVL(A.CONTROLE_PATRIMONIAL, 0)\n"
                       "  FROM ZELVA_MAT.CATEGORIA_NOTA_ENTRADA N, ZELVA_MAT.CATEGORIA_NOTA_ENTRADA A\n"
                       " WHERE N.SEQUENCIAL_CATEGORIA_ENTRADA = :NOVA AND A.SEQUENCIAL_CATEGORIA_ENTRADA = :ANTIGA"),
        {{QStringLiteral("NOVA"), nova}, {QStringLiteral("ANTIGA"), antiga}});
    if (linha.empty())
        return std::nullopt;
    // Columns 0 and 1 belong to the new category, 2 and 3 to the old one. A change in the SELECT
    // order would swap them without an error, since all four are numbers.
    return std::pair{Categoria{linha[0].toInt(), linha[1].toInt()}, Categoria{linha[2].toInt(), linha[3].toInt()}};
}

// Keeps two cases apart: nullopt means that the state is not in the table, and 0 that it is there
// with no code filled in. Callers must test the optional before the number.
std::optional<int> FatosNotaEntradaBanco::CodigoOrgaoSefaz(const QString& uf)
{
    const std::vector<QVariant> linha =
        PegaLinhaConsulta(QStringLiteral("SELECT /*PRG#1754*/ CODIGO_ORGAO_SEFAZ FROM ZELVA_MAT.ESTADO WHERE UF = :UF"),
                          {{QStringLiteral("UF"), uf}});
    if (linha.empty())
        return std::nullopt;
    return linha[0].isNull() ? 0 : linha[0].toInt();
}

QString FatosNotaEntradaBanco::CnpjEmpresa(int empresa)
{
    // The variant is turned into text directly, so a company without a CGC gives an empty string
    // and not an error; the caller has to allow for it before comparing.
    return PegaValorConsulta(
               QStringLiteral("SELECT /*PRG#6773*/ CGC FROM ZELVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
               {{QStringLiteral("CODIGO_EMPRESA"), empresa}})
        .toString();
}

}  // namespace zelva
