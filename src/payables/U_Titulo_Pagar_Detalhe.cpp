#include "payables/U_Titulo_Pagar_Detalhe.h"

#include <cmath>
#include <string>
#include <string_view>

#include <QAction>
#include <QEvent>
#include <QTabWidget>
#include <QToolButton>

#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/SqlRoutines.h"
#include "frame/forms/FormRules.h"
#include "frame/EmpresasPermitidas.h"
#include "payables/TituloPagarCompanheiros.h"
#include "payables/TituloPagarDemonstracao.h"
#include "payables/ModalidadeSql.h"
#include "payables/TituloPagarDetalheSql.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Ocorrencia.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/forms/ComposedText.h"
#include "platform/forms/FormBuilder.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {
namespace {

using namespace forms;

// The national currency's symbol, for rows that carry none of their own.
constexpr std::string_view kCifraNacional =
    "(SELECT I2.CIFRA FROM ZELVA_FIN.INDICE I2, ZELVA.CONFIG_ZELVA Z2 WHERE I2.CODIGO_INDICE = Z2.MOEDA_NACIONAL)";

// The net of a payment row (P) as the totals add it.
constexpr std::string_view kLiquidoPagamento =
    "P.VALOR + NVL(P.ACRESCIMO1, 0) + NVL(P.ACRESCIMO2, 0) - NVL(P.DESCONTO1, 0) - NVL(P.DESCONTO2, 0)";

// The columns of an invoice settlement (F), of the title (T2) it settles:
// the document is the receivable title it was set against, or the title
// itself; the symbol is the title's in foreign currency 1, else the
// national one.
constexpr std::string faturas(const char* tabela, const char* situacao, const char* condicao, bool devolucao)
{
    std::string documento =
        "'(' || (SELECT E.CODIGO_ESPECIE FROM ZELVA_FIN.ESPECIE_TITULO E WHERE E.SEQUENCIAL_ESPECIE_TITULO =\n"
        "                NVL((SELECT R.SEQUENCIAL_ESPECIE_TITULO FROM ZELVA_FIN.TITULO_RECEBER R\n"
        "                      WHERE R.SEQUENCIAL_TITULO_RECEBER = F.SEQUENCIAL_TITULO_RECEBER), "
        "T2.SEQUENCIAL_ESPECIE_TITULO))\n"
        "       || ') ' || NVL((SELECT R.NUMERO_TITULO FROM ZELVA_FIN.TITULO_RECEBER R\n"
        "                        WHERE R.SEQUENCIAL_TITULO_RECEBER = F.SEQUENCIAL_TITULO_RECEBER), T2.NUMERO_TITULO)";
    if (devolucao)
        documento =
            "NVL((SELECT '(DEV-NF: ' || MAX(ND.NUMERO_NOTA_SAIDA) || ')' FROM ZELVA_MAT.NOTA_DEVOLUCAO_ABATIMENTO NA,\n"
            "            ZELVA_MAT.NOTA_DEVOLUCAO ND WHERE NA.ID_PAGAMENTO_FATURA = F.ID_PAGAMENTO_FATURA\n"
            "        AND ND.ID_NOTA_DEVOLUCAO = NA.ID_NOTA_DEVOLUCAO HAVING COUNT(*) > 0),\n       "
            + documento + ')';
    return "SELECT NULL CONCILIADO, F.DATA, F.CODIGO_TIPO_BAIXA,\n"
           "       DECODE(T2.CODIGO_INDICE, (SELECT MOEDA_ESTRANGEIRA1 FROM ZELVA.CONFIG_ZELVA), I.CIFRA, "
           + std::string(kCifraNacional)
           + ") CIFRA,\n"
             "       F.VALOR VALOR_BRUTO, NVL(F.ACRESCIMO1, 0) + NVL(F.ACRESCIMO2, 0) ACRESCIMOS,\n"
             "       NVL(F.DESCONTO1, 0) + NVL(F.DESCONTO2, 0) DESCONTOS,\n"
             "       F.VALOR + NVL(F.ACRESCIMO1, 0) + NVL(F.ACRESCIMO2, 0) - NVL(F.DESCONTO1, 0) - NVL(F.DESCONTO2, 0) VALOR_LIQUIDO,\n"
             "       F.VALOR_COTACAO, NULL CODIGO_BANCO, NULL CODIGO_AGENCIA, NULL NUMERO_CONTA, '"
           + situacao + "' SITUACAO,\n       " + documento
           + " DOCUMENTO,\n"
             "       F.OBSERVACAO, F.USUARIO, F.DATA_CRIACAO,\n"
             "       DECODE(F.ORIGEM_LANCAMENTO, 'LTR', 'Receber', 'Pagar') DESCRICAO_ORIGEM_LANCAMENTO, 0 ESTORNO,\n"
             "       T2.DESCONTO_DIARIO\n"
             "  FROM "
           + tabela
           + " F, ZELVA_FIN.TITULO_PAGAR T2, ZELVA_FIN.INDICE I\n"
             " WHERE F.SEQUENCIAL_TITULO_PAGAR = :sequencial\n"
             "   AND T2.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR\n"
             "   AND I.CODIGO_INDICE(+) = T2.CODIGO_INDICE\n"
           + condicao;
}

// A reversal (E) of the title's payment (ET): the reversed payment as it
// was, or the entry that took it back.
constexpr std::string estornos(bool gerado)
{
    return std::string("SELECT NULL CONCILIADO, ") + (gerado ? "E.DATA" : "M.DATA") + ", ET.CODIGO_TIPO_BAIXA, "
           + std::string(kCifraNacional)
           + " CIFRA,\n"
             "       ET.VALOR VALOR_BRUTO, NVL(ET.ACRESCIMO1, 0) + NVL(ET.ACRESCIMO2, 0) ACRESCIMOS,\n"
             "       NVL(ET.DESCONTO1, 0) + NVL(ET.DESCONTO2, 0) DESCONTOS,\n"
             "       ET.VALOR + NVL(ET.ACRESCIMO1, 0) + NVL(ET.ACRESCIMO2, 0) - NVL(ET.DESCONTO1, 0) - NVL(ET.DESCONTO2, 0) VALOR_LIQUIDO,\n"
             "       1 VALOR_COTACAO, C.CODIGO_BANCO, C.CODIGO_AGENCIA, C.NUMERO_CONTA, 'Aprovado' SITUACAO, M.DOCUMENTO,\n"
             "       E.OBSERVACAO, E.USUARIO, "
           + (gerado ? "M.DATA_CRIACAO" : "ET.DATA_CRIACAO") + " DATA_CRIACAO, 'Pagar' DESCRICAO_ORIGEM_LANCAMENTO, "
           + (gerado ? "1" : "0")
           + " ESTORNO,\n"
             "       T2.DESCONTO_DIARIO\n"
             "  FROM ZELVA_FIN.ESTORNO_PAGAMENTO E, ZELVA_FIN.ESTORNO_PAGAMENTO_TITULO ET, ZELVA_FIN.MOVIMENTO_BANCARIO M,\n"
             "       ZELVA_FIN.CONTA_CORRENTE C, ZELVA_FIN.TITULO_PAGAR T2\n"
             " WHERE ET.SEQUENCIAL_TITULO_PAGAR = :sequencial\n"
             "   AND E.ID_ESTORNO_PAGAMENTO = ET.ID_ESTORNO_PAGAMENTO\n"
             "   AND T2.SEQUENCIAL_TITULO_PAGAR = ET.SEQUENCIAL_TITULO_PAGAR\n"
             "   AND M.SEQUENCIAL_MOVIMENTO_BANCARIO = "
           + (gerado ? "E.ID_MOVIMENTO_GERADO" : "E.ID_MOVIMENTO_ESTORNADO")
           + "\n   AND C.SEQUENCIAL_CONTA_CORRENTE(+) = M.SEQUENCIAL_CONTA_CORRENTE\n";
}

// The payment history (:sequencial, :HOJE): bank payments, invoice
// settlements, settlements awaiting approval, reversed payments and
// reversal entries, ordered by date and creation. Every row carries the
// whole history's VALOR_LIQUIDADO and the title's VALOR_ABERTO. The marker
// closes the bank payments' condition.
constexpr auto kSqlBaixa = Composed<[] {
    return "/*PRG #4044*/\n"
           "SELECT B.*,\n"
           "       SUM(DECODE(B.SITUACAO, 'Aprovado', DECODE(B.ESTORNO, 0, 1, -1) * B.VALOR_LIQUIDO, 0)) OVER () VALOR_LIQUIDADO,\n"
           "       DECODE(NVL(T.CODIGO_INDICE, (SELECT MOEDA_NACIONAL FROM ZELVA.CONFIG_ZELVA)), (SELECT MOEDA_NACIONAL FROM ZELVA.CONFIG_ZELVA),\n"
           "              ZELVA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR),\n"
           "              (T.VALOR - ROUND(ZELVA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE, T.CODIGO_INDICE), 2))\n"
           "              * NVL(ZELVA_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE), 1)) VALOR_ABERTO\n"
           "  FROM (\n"
           "SELECT DECODE(M.SITUACAO, 'C', '*', NULL) CONCILIADO, P.DATA, P.CODIGO_TIPO_BAIXA, NVL(I.CIFRA, "
           + std::string(kCifraNacional)
           + ") CIFRA,\n"
             "       P.VALOR VALOR_BRUTO, NVL(P.ACRESCIMO1, 0) + NVL(P.ACRESCIMO2, 0) ACRESCIMOS,\n"
             "       NVL(P.DESCONTO1, 0) + NVL(P.DESCONTO2, 0) DESCONTOS, "
           + std::string(kLiquidoPagamento)
           + " VALOR_LIQUIDO,\n"
             "       P.VALOR_COTACAO, C.CODIGO_BANCO, C.CODIGO_AGENCIA, C.NUMERO_CONTA, 'Aprovado' SITUACAO,\n"
             "       DECODE(M.SEQUENCIAL_MOVIMENTO_BANCARIO, NULL, NULL, '(' || M.CODIGO_ESPECIE_MOVIMENTO || ') ' || M.DOCUMENTO) DOCUMENTO,\n"
             "       P.OBSERVACAO, P.USUARIO, P.DATA_CRIACAO, 'Pagar' DESCRICAO_ORIGEM_LANCAMENTO, 0 ESTORNO, T2.DESCONTO_DIARIO\n"
             "  FROM ZELVA_FIN.PAGAMENTO_TITULO P, ZELVA_FIN.MOVIMENTO_BANCARIO M, ZELVA_FIN.CONTA_CORRENTE C,\n"
             "       ZELVA_FIN.INDICE I, ZELVA_FIN.TITULO_PAGAR T2\n"
             " WHERE P.SEQUENCIAL_TITULO_PAGAR = :sequencial\n"
             "   AND T2.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR\n"
             "   AND M.SEQUENCIAL_MOVIMENTO_BANCARIO(+) = P.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
             "   AND C.SEQUENCIAL_CONTA_CORRENTE(+) = M.SEQUENCIAL_CONTA_CORRENTE\n"
             "   AND I.CODIGO_INDICE(+) = P.MOEDA_PAGAMENTO\n"
             "   "
           + kMarcadorFiltroBaixa + "\nUNION ALL\n" + faturas("ZELVA_FIN.PAGAMENTO_FATURA", "Aprovado", "", true)
           + "UNION ALL\n" + faturas("ZELVA_GER.PAGAMENTO_FATURA_WF", "Aguardando Aprovação", "   AND F.SITUACAO = 'P'\n", false)
           + "UNION ALL\n" + estornos(false) + "UNION ALL\n" + estornos(true)
           + ") B, ZELVA_FIN.TITULO_PAGAR T\n"
             " WHERE T.SEQUENCIAL_TITULO_PAGAR = :sequencial\n"
             " ORDER BY B.DATA, B.DATA_CRIACAO";
}>();

// The net settled per currency (:sequencial, :moeda_internacional1,
// :moeda_internacional2).
constexpr auto kSqlResumo = Composed<[] {
    return "/*PRG #4044*/\n"
           "SELECT S.N VALOR_LIQUIDADO_N,\n"
           "       DECODE(S.CONTA, 0, DECODE(S.E1, 0, S.P1, S.E1), S.P1) VALOR_LIQUIDADO1_E,\n"
           "       S.P2 VALOR_LIQUIDADO2_E\n"
           "  FROM (SELECT NVL(SUM(DECODE(L.MOEDA, Z.MOEDA_NACIONAL, L.LIQUIDO, 0)), 0) N,\n"
           "               NVL(SUM(DECODE(L.MOEDA, NVL(Z.MOEDA_ESTRANGEIRA1, -1), L.LIQUIDO, 0)), 0) E1,\n"
           "               NVL(SUM(DECODE(L.MOEDA, NVL(:moeda_internacional1, -1), L.LIQUIDO, 0)), 0) P1,\n"
           "               NVL(SUM(DECODE(L.MOEDA, NVL(:moeda_internacional2, -1), L.LIQUIDO, 0)), 0) P2,\n"
           "               MAX(NVL(Z.CONTA_MOEDA_INTERNACIONAL, 0)) CONTA\n"
           "          FROM (SELECT NVL(P.MOEDA_PAGAMENTO, (SELECT MOEDA_NACIONAL FROM ZELVA.CONFIG_ZELVA)) MOEDA, "
           + std::string(kLiquidoPagamento)
           + " LIQUIDO\n"
             "                  FROM ZELVA_FIN.PAGAMENTO_TITULO P WHERE P.SEQUENCIAL_TITULO_PAGAR = :sequencial\n"
             "                UNION ALL\n"
             "                SELECT NVL(T.CODIGO_INDICE, (SELECT MOEDA_NACIONAL FROM ZELVA.CONFIG_ZELVA)),\n"
             "                       F.VALOR + NVL(F.ACRESCIMO1, 0) + NVL(F.ACRESCIMO2, 0) - NVL(F.DESCONTO1, 0) - NVL(F.DESCONTO2, 0)\n"
             "                  FROM ZELVA_FIN.PAGAMENTO_FATURA F, ZELVA_FIN.TITULO_PAGAR T\n"
             "                 WHERE F.SEQUENCIAL_TITULO_PAGAR = :sequencial\n"
             "                   AND T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR) L,\n"
             "               ZELVA.CONFIG_ZELVA Z) S";
}>();

// The purchase notes behind the title (:SEQUENCIAL_TITULO_PAGAR): its own
// note, the notes whose due dates it pays and those of the cattle
// settlement it is a payment form of.
constexpr auto kSqlNotaEntrada = Composed<[] {
    const std::string colunas =
        "SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.NUMERO_NOTA NOTA_ENTRADA, N.ESPECIE, N.SERIE, N.DATA_ENTRADA, "
        "N.DATA_EMISSAO,\n"
        "       DECODE(N.ID_CATEGORIA_NOTA_ENTRADA, NULL, NULL, N.ID_CATEGORIA_NOTA_ENTRADA || ' - ' || CT.DESCRICAO) "
        "DESC_CATEGORIA,\n"
        "       N.VALOR_TOTAL, ";
    const std::string ordens =
        "       SUBSTR(ZELVA_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA(N.SEQUENCIAL_NOTA_ENTRADA), 1, 250) "
        "ORDEM_COMPRA\n";
    const std::string semAcerto =
        "   AND NOT EXISTS (SELECT 1 FROM ZELVA_PEC.ACERTO_FORMA_PAGAMENTO AF WHERE AF.SEQUENCIAL_TITULO_PAGAR = "
        ":SEQUENCIAL_TITULO_PAGAR)\n";
    return "/*PRG #4044*/\n" + colunas
           + "N.VALOR_TOTAL VALOR_PAGO,\n"
             "       DECODE(T.ORIGEM, 'A', T.VALOR, 0) ADIANTAMENTO,\n"
           + ordens
           + "  FROM ZELVA_FIN.TITULO_PAGAR T, ZELVA_MAT.NOTA_ENTRADA N, ZELVA_MAT.CATEGORIA_NOTA_ENTRADA CT\n"
             " WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
             "   AND N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA\n"
             "   AND CT.ID_CATEGORIA_NOTA_ENTRADA(+) = N.ID_CATEGORIA_NOTA_ENTRADA\n"
             "   AND NOT EXISTS (SELECT 1 FROM ZELVA_MAT.VENCIMENTOS_NOTA V0\n"
             "                    WHERE V0.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)\n"
           + semAcerto + "UNION ALL\n" + colunas
           + "V.VALOR_PAGO,\n"
             "       (SELECT NVL(SUM(V2.VALOR_PAGO), 0) FROM ZELVA_MAT.VENCIMENTOS_NOTA V2\n"
             "         WHERE V2.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND V2.ADIANTAMENTO = 1) ADIANTAMENTO,\n"
           + ordens
           + "  FROM ZELVA_MAT.VENCIMENTOS_NOTA V, ZELVA_MAT.NOTA_ENTRADA N, ZELVA_MAT.CATEGORIA_NOTA_ENTRADA CT\n"
             " WHERE V.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
             "   AND N.SEQUENCIAL_NOTA_ENTRADA = V.SEQUENCIAL_NOTA_ENTRADA\n"
             "   AND CT.ID_CATEGORIA_NOTA_ENTRADA(+) = N.ID_CATEGORIA_NOTA_ENTRADA\n"
           + semAcerto + "UNION ALL\n" + colunas
           + "AF.VALOR VALOR_PAGO, A.VALOR_ADIANTAMENTO ADIANTAMENTO,\n"
             "       A.NUMERO_ORDEM_COMPRA || ' - ' || TO_CHAR(A.DATA_ACERTO, 'DD/MM/YYYY') ORDEM_COMPRA\n"
             "  FROM ZELVA_PEC.ACERTO_FORMA_PAGAMENTO AF, ZELVA_PEC.ACERTO A, ZELVA_PEC.ACERTO_NOTA_FISCAL AN,\n"
             "       ZELVA_MAT.NOTA_ENTRADA N, ZELVA_MAT.CATEGORIA_NOTA_ENTRADA CT\n"
             " WHERE AF.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
             "   AND A.ID_ACERTO = AF.ID_ACERTO\n"
             "   AND AN.ID_ACERTO = A.ID_ACERTO\n"
             "   AND N.SEQUENCIAL_NOTA_ENTRADA = AN.SEQUENCIAL_NOTA_ENTRADA\n"
             "   AND CT.ID_CATEGORIA_NOTA_ENTRADA(+) = N.ID_CATEGORIA_NOTA_ENTRADA";
}>();

// The titles of a conversion (:SEQUENCIAL_CONVERSAO) on one side, of the
// conversion's company.
constexpr std::string conversao(bool origem)
{
    return std::string("/*PRG #4044*/\n"
                       "SELECT DISTINCT T.CODIGO_EMPRESA_LOCAL LOCAL, T.CODIGO_EMPRESA EMPRESA, T.SEQUENCIAL_TITULO_PAGAR CHAVE,\n"
                       "       E.CODIGO_ESPECIE ESP, T.NUMERO_TITULO, T.DATA_EMISSAO, T.DATA_VENCIMENTO, ")
           + (origem ? "I.VALOR" : "T.VALOR")
           + " VALOR,\n"
             "       F.RAZAO_SOCIAL FORNECEDOR, C.SEQUENCIAL_CONVERSAO CONVERSAO, C.DATA, C.VALOR VALOR_CONVERSAO\n"
             "  FROM ZELVA_FIN.ITEM_CONVERSAO_PAGAR I, ZELVA_FIN.CONVERSAO_TITULO_PAGAR C, ZELVA_FIN.TITULO_PAGAR T,\n"
             "       ZELVA_FIN.ESPECIE_TITULO E, ZELVA_MAT.FORNECEDOR F\n"
             " WHERE I.SEQUENCIAL_CONVERSAO = :SEQUENCIAL_CONVERSAO\n"
             "   AND C.SEQUENCIAL_CONVERSAO = I.SEQUENCIAL_CONVERSAO\n"
             "   AND T.SEQUENCIAL_TITULO_PAGAR = "
           + (origem ? "I.SEQUENCIAL_TITULO_ORIGEM" : "I.SEQUENCIAL_TITULO_DESTINO")
           + "\n   AND T.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
             "   AND E.SEQUENCIAL_ESPECIE_TITULO(+) = T.SEQUENCIAL_ESPECIE_TITULO\n"
             "   AND F.CODIGO_FORNECEDOR(+) = T.CODIGO_FORNECEDOR\n"
             " ORDER BY 3";
}
constexpr auto kSqlConversaoOrigem = Composed<[] { return conversao(true); }>();
constexpr auto kSqlConversaoDestino = Composed<[] { return conversao(false); }>();

// The screen as its form file has it. The title's fields are the list's
// (DS_TituloPagar); the texts the area's other units also run are in
// TituloPagarDetalheSql, the modalities' in ModalidadeSql.
// clang-format off
const FormDeclaration kTituloPagarDetalhe{
    .name = "F_Titulo_Pagar_Detalhe",
    .caption = "Título Pagar Detalhe",
    .datasets = {
        {.name = "Q_Baixa", .sql = kSqlBaixa, .params = "sequencial;HOJE"},
        {.name = "Q_Resumo", .sql = kSqlResumo, .params = "sequencial;moeda_internacional1;moeda_internacional2"},
        {.name = "Q_ConfigZelva", .sql = kSqlConfigZelva, .params = "sequencial"},
        // The rate of the title's own origin, value and currency on its
        // emission day.
        {.name = "Q_Cotacao",
         .sql = "/*PRG #4044*/\n"
                "SELECT DECODE(:ORIGEM, 'T', :VALOR, ZELVA_FIN.VALOR_INDICE(:CODIGO_INDICE, :HOJE)) VALOR_CAMBIO,\n"
                "       ZELVA_FIN.VALOR_INDICE(:CODIGO_INDICE, :HOJE) COTACAO_HOJE\n"
                "  FROM DUAL",
         .params = "ORIGEM;VALOR;CODIGO_INDICE;HOJE"},
        {.name = "Q_ValorAtualizado",
         .sql = "/*PRG #4044*/\n"
                "SELECT ZELVA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, TRUNC(SYSDATE)) "
                "VALOR_ATUALIZADO\n"
                "  FROM ZELVA_FIN.TITULO_PAGAR T\n"
                " WHERE T.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar",
         .params = "sequencial_titulo_pagar"},
        // The rows the tabs of the cost distribution, the payment modalities,
        // the occurrences and the attachments list, which the companion
        // screens of the tabs write: kept in the cache until the title is
        // saved.
        {.name = "Q_Custo_Titulo_Pagar",
         .sql = "/*PRG #4044*/\n"
                "SELECT C.ID_CUSTO_TITULO_PAGAR, C.SEQUENCIAL_TITULO_PAGAR, C.CODIGO_EMPENHO, "
                "C.CODIGO_OBJETO_CUSTO, C.VALOR, C.ORIGEM,\n"
                "       C.OBSERVACAO, C.ID_HISTORICO,\n"
                "       DECODE(O.CODIGO_OBJETO_CUSTO, NULL, NULL, '(' || O.CODIGO_OBJETO_CUSTO || ') ' || "
                "O.DESCRICAO) DESCRICAO_OBJETO_CUSTO,\n"
                "       '(' || E.CODIGO_EMPENHO || ') ' || E.DESCRICAO DESCRICAO_EMPENHO,\n"
                "       H.CODIGO_HISTORICO, H.DESCRICAO DESCRICAO_HISTORICO\n"
                "  FROM ZELVA_FIN.CUSTO_TITULO_PAGAR C, ZELVA_GER.EMPENHO E, ZELVA_GER.OBJETO_CUSTO O, "
                "ZELVA_FIS.HISTORICO H\n"
                " WHERE C.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
                "   AND E.CODIGO_EMPENHO = C.CODIGO_EMPENHO\n"
                "   AND O.CODIGO_OBJETO_CUSTO(+) = C.CODIGO_OBJETO_CUSTO\n"
                "   AND H.ID_HISTORICO(+) = C.ID_HISTORICO\n"
                " ORDER BY C.CODIGO_OBJETO_CUSTO, C.ID_CUSTO_TITULO_PAGAR",
         .params = "SEQUENCIAL_TITULO_PAGAR",
         .cachedUpdates = true},
        {.name = "Q_Total_Custo",
         .sql = "/*PRG #4044*/\n"
                "SELECT SUM(C.VALOR) VALOR_DISTRIBUIDO, T.VALOR - SUM(C.VALOR) A_DISTRIBUIR\n"
                "  FROM ZELVA_FIN.CUSTO_TITULO_PAGAR C, ZELVA_FIN.TITULO_PAGAR T\n"
                " WHERE C.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
                "   AND T.SEQUENCIAL_TITULO_PAGAR = C.SEQUENCIAL_TITULO_PAGAR\n"
                " GROUP BY T.VALOR",
         .params = "SEQUENCIAL_TITULO_PAGAR"},
        {.name = "Q_Titulo_Modalidade", .sql = kSqlModalidadesTitulo, .params = "SEQUENCIAL_TITULO_PAGAR",
         .update = "Upd_Titulo_Modalidade", .insertSql = kSqlInsereModalidade, .modifySql = kSqlAlteraModalidade,
         .deleteSql = kSqlExcluiModalidade, .cachedUpdates = true},
        {.name = "Q_Total_Modalidade", .sql = kSqlTotalModalidadesTitulo, .params = "SEQUENCIAL_TITULO_PAGAR"},
        {.name = "Q_HistoricoOcorrencia",
         .sql = "/*PRG #4044*/\n"
                "SELECT H.*, O.DESCRICAO DESCRICAO_OCORRENCIA, O.CAMPO_MODIFICACAO,\n"
                "       SUBSTR(H.OBSERVACAO, 1, 250) OBSERVACAO_MOSTRAR, L.ID_OCORRENCIA_LOGISTICA\n"
                "  FROM ZELVA_FIN.HISTORICO_OCORRENCIA H, ZELVA_FIN.OCORRENCIA_PAGAR O, "
                "ZELVA_FIN.OCORRENCIA_LOGISTICA L\n"
                " WHERE H.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
                "   AND O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR\n"
                "   AND L.ID_HISTORICO_OCORRENCIA(+) = H.ID_HISTORICO_OCORRENCIA\n"
                " ORDER BY H.DATA_CRIACAO, H.ID_HISTORICO_OCORRENCIA",
         .params = "SEQUENCIAL_TITULO_PAGAR",
         .cachedUpdates = true},
        {.name = "Q_TituloPagarAnexos",
         .sql = "/*PRG #4044*/\n"
                "SELECT ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO, NOME_ARQUIVO\n"
                "  FROM ZELVA_FIN.TITULO_PAGAR_ANEXOS\n"
                " WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
                " ORDER BY ID_TITULO_PAGAR_ANEXOS",
         .params = "SEQUENCIAL_TITULO_PAGAR",
         .cachedUpdates = true},
        {.name = "Q_NotaEntrada", .sql = kSqlNotaEntrada, .params = "SEQUENCIAL_TITULO_PAGAR"},
        // The balance of an advance: one row for an advance title.
        {.name = "Q_Total",
         .sql = "/*PRG #4044*/\n"
                "SELECT X.VALOR_ADIANTAMENTO, X.T_COMPENSADO, X.T_RESARCIDO, X.VALOR_ADIANTAMENTO - X.T_COMPENSADO "
                "- X.T_RESARCIDO SALDO\n"
                "  FROM (SELECT T.VALOR VALOR_ADIANTAMENTO,\n"
                "               NVL((SELECT SUM(V.VALOR_PAGO) FROM ZELVA_MAT.VENCIMENTOS_NOTA V\n"
                "                     WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND "
                "V.ADIANTAMENTO = 1), 0)\n"
                "             + DECODE((SELECT COUNT(*) FROM ZELVA_FIN.HISTORICO_OCORRENCIA H, "
                "ZELVA_FIN.PARAMETROS PA\n"
                "                        WHERE H.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
                "                          AND PA.CODIGO_EMPRESA = T.CODIGO_EMPRESA AND H.ID_OCORRENCIA_PAGAR = "
                "PA.OCORRENCIA_ADIANTAMENTO), 0, 0,\n"
                "                      T.VALOR - NVL((SELECT SUM(V.VALOR_PAGO) FROM ZELVA_MAT.VENCIMENTOS_NOTA V\n"
                "                                     WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR "
                "AND V.ADIANTAMENTO = 1), 0))\n"
                "             + NVL((SELECT LEAST(N.VALOR_TOTAL, T.VALOR) FROM ZELVA_MAT.NOTA_ENTRADA N\n"
                "                     WHERE N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA\n"
                "                       AND NOT EXISTS (SELECT 1 FROM ZELVA_MAT.VENCIMENTOS_NOTA V3\n"
                "                                        WHERE V3.SEQUENCIAL_TITULO_PAGAR = "
                "T.SEQUENCIAL_TITULO_PAGAR)), 0)\n"
                "             + NVL((SELECT SUM(PA.VALOR_PAGO) FROM ZELVA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO PA\n"
                "                     WHERE PA.SEQUENCIAL_TITULO_ADIANTAMENTO = T.SEQUENCIAL_TITULO_PAGAR), 0) "
                "T_COMPENSADO,\n"
                "               NVL((SELECT SUM(R.VALOR) FROM ZELVA_FIN.ADIANTAMENTO_RESARCIMENTO AR, "
                "ZELVA_FIN.TITULO_RECEBER R\n"
                "                     WHERE AR.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
                "                       AND R.SEQUENCIAL_TITULO_RECEBER = AR.SEQUENCIAL_TITULO_RECEBER AND "
                "R.DATA_BAIXA IS NOT NULL), 0) T_RESARCIDO\n"
                "          FROM ZELVA_FIN.TITULO_PAGAR T\n"
                "         WHERE T.SEQUENCIAL_TITULO_PAGAR = :Chave\n"
                "           AND T.ORIGEM = 'A' AND NVL(T.SITUACAO_APROVACAO, 'N') <> 'R'\n"
                "           AND EXISTS (SELECT 1 FROM ZELVA_FIN.CUSTO_TITULO_PAGAR C, ZELVA_GER.EMPENHO E\n"
                "                        WHERE C.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND "
                "E.CODIGO_EMPENHO = C.CODIGO_EMPENHO)\n"
                "           AND NOT EXISTS (SELECT 1 FROM ZELVA_VEN.ADIANTAMENTO_VIAGEM AV\n"
                "                            WHERE AV.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)) X",
         .params = "Chave"},
        // The titles paid with this advance, and the advances that paid this
        // title.
        {.name = "Q_TipoBaixa",
         .sql =
             "/*PRG #4044*/\n"
             "SELECT P.SEQUENCIAL_TITULO_PAGAR CHAVE, T.NUMERO_TITULO NUMERO, F.RAZAO_SOCIAL FORNECEDOR, "
             "T.DATA_BAIXA,\n"
             "       P.VALOR_PAGO\n"
             "  FROM ZELVA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO P, ZELVA_FIN.TITULO_PAGAR T, ZELVA_MAT.FORNECEDOR F\n"
             " WHERE P.SEQUENCIAL_TITULO_ADIANTAMENTO = :CHAVE\n"
             "   AND T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR\n"
             "   AND F.CODIGO_FORNECEDOR(+) = T.CODIGO_FORNECEDOR\n"
             " ORDER BY P.SEQUENCIAL_TITULO_PAGAR",
         .params = "CHAVE"},
        {.name = "Q_TitulosAdiantamento",
         .sql =
             "/*PRG #4044*/\n"
             "SELECT P.SEQUENCIAL_TITULO_ADIANTAMENTO CHAVE, A.NUMERO_TITULO, A.VALOR VALOR_TITULO, A.DATA_BAIXA,\n"
             "       F.RAZAO_SOCIAL FORNECEDOR, P.VALOR_PAGO, SUM(P.VALOR_PAGO) OVER () TOTAL_PAGO\n"
             "  FROM ZELVA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO P, ZELVA_FIN.TITULO_PAGAR A, ZELVA_MAT.FORNECEDOR F\n"
             " WHERE P.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar\n"
             "   AND A.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_ADIANTAMENTO\n"
             "   AND F.CODIGO_FORNECEDOR(+) = A.CODIGO_FORNECEDOR\n"
             " ORDER BY P.SEQUENCIAL_TITULO_ADIANTAMENTO",
         .params = "sequencial_titulo_pagar"},
        // The conversion's origin and destination titles, and the items
        // whose destination is the title.
        {.name = "Q_ConversaoOrigem", .sql = kSqlConversaoOrigem, .params = "SEQUENCIAL_CONVERSAO"},
        {.name = "Q_ConversaoDestino", .sql = kSqlConversaoDestino, .params = "SEQUENCIAL_CONVERSAO"},
        {.name = "Q_Conversao",
         .sql = "/*PRG #4044*/\n"
                "SELECT * FROM ZELVA_FIN.ITEM_CONVERSAO_PAGAR WHERE SEQUENCIAL_TITULO_DESTINO = "
                ":SEQUENCIAL_TITULO_PAGAR",
         .params = "SEQUENCIAL_TITULO_PAGAR"},
        // The histories: cancelled electronic payments, cancelled
        // settlements, the approval history and the company's approval
        // levels.
        {.name = "Q_HistoricoCancelamentoPagFor",
         .sql =
             "/*PRG #4044*/\n"
             "SELECT H.DATA_CANCELAMENTO, P.NUMERO_PAGAMENTO, M.MODALIDADE_PAGAMENTO,\n"
             "       DECODE(H.RETORNO, 'E', 'Enviado', 'O', 'OK', 'R', 'Rejeitado', 'F', 'Finalizado') RETORNO,\n"
             "       CASE WHEN H.DATA_BAIXA < TO_DATE('01/01/1900', 'DD/MM/YYYY') THEN NULL ELSE H.DATA_BAIXA END "
             "DATA_BAIXA,\n"
             "       H.USUARIO, H.MOTIVO\n"
             "  FROM ZELVA_FIN.HISTORICO_CANCELAMENTO_PAGFOR H, ZELVA_FIN.PAGAMENTO_ELETRONICO P, "
             "ZELVA_FIN.TITULO_PAGAR_MODALIDADE M\n"
             " WHERE H.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar\n"
             "   AND P.SEQUENCIAL_PAGAMENTO(+) = H.SEQUENCIAL_PAGAMENTO\n"
             "   AND M.ID_TITULO_PAGAR_MODALIDADE(+) = H.ID_TITULO_PAGAR_MODALIDADE\n"
             " ORDER BY H.DATA_CANCELAMENTO DESC",
         .params = "sequencial_titulo_pagar"},
        {.name = "Q_HistoricoCancelamento",
         .sql = "/*PRG #4044*/\n"
                "SELECT DATA_CRIACAO, DATA, USUARIO, VALOR FROM ZELVA_FIN.HISTORICO_CANCELAMENTO_LIQUIDA\n"
                " WHERE TIPO = 'P' AND ID_DOCUMENTO = :sequencial_titulo\n"
                " ORDER BY DATA_CRIACAO DESC",
         .params = "sequencial_titulo"},
        {.name = "Q_HistoricoAprovacao",
         .sql = "/*PRG #4044*/\n"
                "SELECT 0 ID_TITULO_PAGAR_APROVACAO, 'C' TIPO, 'Criação' DESCRICAO, T.USUARIO_CRIACAO USUARIO, "
                "T.DATA_CRIACAO DATA\n"
                "  FROM ZELVA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :sequencial\n"
                "UNION ALL\n"
                "SELECT A.ID_TITULO_PAGAR_APROVACAO, A.TIPO,\n"
                "       DECODE(A.TIPO, 'V', 'Visto', 'A', 'Aprovação', 'R', 'Redirecionada', 'N', 'Não Aprovado', "
                "'Pendente'),\n"
                "       A.USUARIO, A.DATA\n"
                "  FROM ZELVA_FIN.TITULO_PAGAR_APROVACAO A WHERE A.SEQUENCIAL_TITULO_PAGAR = :sequencial\n"
                " ORDER BY 1, 5",
         .params = "sequencial"},
        {.name = "Q_Parametros",
         .sql =
             "/*PRG #4044*/\n"
             "SELECT MAX(NVL(QTDE_APROVACAO_FINANCEIRA, 1)) QTDE_APROVACAO_FINANCEIRA FROM ZELVA_FIN.PARAMETROS\n"
             " WHERE NVL(:CODIGO_EMPRESA, 0) = 0 OR CODIGO_EMPRESA = :CODIGO_EMPRESA",
         .params = "CODIGO_EMPRESA"},
        // The edit mask of a favoured party's document by person type.
        {.name = "Q_Aux",
         .sql = "/*PRG #4044*/\n"
                "SELECT DECODE(:TIPO, 'J', MASCARA_CNPJ, MASCARA_CPF) MASCARA FROM ZELVA.CONFIG_ZELVA",
         .params = "TIPO"},
    },
    .dataSources = {
        {.name = "DS_Baixa", .dataset = "Q_Baixa"},
        {.name = "DS_Resumo", .dataset = "Q_Resumo"},
        {.name = "DS_Cotacao", .dataset = "Q_Cotacao"},
        {.name = "DS_Custo_Titulo_Pagar", .dataset = "Q_Custo_Titulo_Pagar"},
        {.name = "DS_Total_Custo", .dataset = "Q_Total_Custo"},
        {.name = "DS_Titulo_Modalidade", .dataset = "Q_Titulo_Modalidade"},
        {.name = "DS_Total_Modalidade", .dataset = "Q_Total_Modalidade"},
        {.name = "DS_HistoricoOcorrencia", .dataset = "Q_HistoricoOcorrencia"},
        {.name = "DS_TituloPagarAnexos", .dataset = "Q_TituloPagarAnexos"},
        {.name = "DS_NotaEntrada", .dataset = "Q_NotaEntrada"},
        {.name = "DS_Total", .dataset = "Q_Total"},
        {.name = "DS_TipoBaixa", .dataset = "Q_TipoBaixa"},
        {.name = "DS_TitulosAdiantamento", .dataset = "Q_TitulosAdiantamento"},
        {.name = "DS_ConversaoOrigem", .dataset = "Q_ConversaoOrigem"},
        {.name = "DS_ConversaoDestino", .dataset = "Q_ConversaoDestino"},
        {.name = "DS_HistoricoCancelamentoPagFor", .dataset = "Q_HistoricoCancelamentoPagFor"},
        {.name = "DS_HistoricoCancelamento", .dataset = "Q_HistoricoCancelamento"},
        {.name = "DS_HistoricoAprovacao", .dataset = "Q_HistoricoAprovacao"},
    },
    .controls = {
        {.name = "Panel1", .kind = Kind::Panel, .row = 0, .flat = true, .grid = true},
        {.name = "PageControl1", .kind = Kind::PageControl, .row = 1},

        {.name = "DBEdit20", .kind = Kind::Edit, .parent = "Panel1", .row = 0, .column = 1,
         .dataSource = "DS_TituloPagar", .field = "CODIGO_EMPRESA", .caption = "Empresa", .width = 60,
         .lookup = "b_Empresa"},
        {.name = "b_Empresa", .kind = Kind::LookupButton, .parent = "Panel1", .row = 0, .column = 1},
        {.kind = Kind::Text, .parent = "Panel1", .row = 0, .column = 1, .dataSource = "DS_TituloPagar",
         .field = "RAZAO_SOCIAL_EMPRESA"},
        {.name = "DBEdit13", .kind = Kind::Edit, .parent = "Panel1", .row = 0, .column = 3,
         .dataSource = "DS_TituloPagar", .field = "CODIGO_EMPRESA_LOCAL", .caption = "Local Cobrança", .width = 60,
         .lookup = "B_Local"},
        {.name = "B_Local", .kind = Kind::LookupButton, .parent = "Panel1", .row = 0, .column = 3},
        {.kind = Kind::Text, .parent = "Panel1", .row = 0, .column = 3, .dataSource = "DS_TituloPagar",
         .field = "RAZAO_SOCIAL_LOCAL"},
        {.name = "RG_Origem", .kind = Kind::RadioGroup, .parent = "Panel1", .row = 0, .column = 4,
         .dataSource = "DS_TituloPagar", .field = "ORIGEM", .caption = "Origem", .rowSpan = 7},
        {.name = "DBEdit15", .kind = Kind::Edit, .parent = "Panel1", .row = 1, .column = 1,
         .dataSource = "DS_TituloPagar", .field = "CODIGO_ESPECIE", .caption = "Espécie", .width = 60,
         .lookup = "B_Especie"},
        {.name = "B_Especie", .kind = Kind::LookupButton, .parent = "Panel1", .row = 1, .column = 1},
        {.kind = Kind::Text, .parent = "Panel1", .row = 1, .column = 1, .dataSource = "DS_TituloPagar",
         .field = "DESCRICAO_ESPECIE_TITULO"},
        {.name = "DBEdit1", .kind = Kind::Edit, .parent = "Panel1", .row = 1, .column = 3,
         .dataSource = "DS_TituloPagar", .field = "NUMERO_TITULO", .caption = "Número"},
        {.name = "DBEdit2", .kind = Kind::Edit, .parent = "Panel1", .row = 2, .column = 1,
         .dataSource = "DS_TituloPagar", .field = "CODIGO_FORNECEDOR", .caption = "Fornecedor", .width = 80,
         .lookup = "b_Fornecedor"},
        {.name = "b_Fornecedor", .kind = Kind::LookupButton, .parent = "Panel1", .row = 2, .column = 1},
        {.kind = Kind::Text, .parent = "Panel1", .row = 2, .column = 1, .dataSource = "DS_TituloPagar",
         .field = "RAZAO_SOCIAL_FORNECEDOR"},
        {.kind = Kind::Text, .parent = "Panel1", .row = 2, .column = 3, .dataSource = "DS_TituloPagar",
         .field = "CGC_FORNECEDOR", .caption = "CNPJ/CPF"},
        {.name = "Label40", .kind = Kind::Label, .parent = "Panel1", .row = 3, .column = 0, .caption = "Contrato"},
        {.name = "DBEdit18", .kind = Kind::Edit, .parent = "Panel1", .row = 3, .column = 1,
         .dataSource = "DS_TituloPagar", .field = "ID_CONTRATO", .lookup = "B_Contrato"},
        {.name = "B_Contrato", .kind = Kind::LookupButton, .parent = "Panel1", .row = 3, .column = 1},
        {.name = "lblDocumento", .kind = Kind::Label, .parent = "Panel1", .row = 3, .column = 2, .caption = "Documento"},
        {.name = "dbdtDocumento", .kind = Kind::Edit, .parent = "Panel1", .row = 3, .column = 3,
         .dataSource = "DS_TituloPagar", .field = "DOCUMENTO", .lookup = "b_Matricula"},
        {.name = "b_Matricula", .kind = Kind::LookupButton, .parent = "Panel1", .row = 3, .column = 3},
        {.kind = Kind::Text, .parent = "Panel1", .row = 4, .column = 1, .dataSource = "DS_TituloPagar",
         .field = "SEQUENCIAL_TITULO_PAGAR", .caption = "Chave"},
        {.kind = Kind::Text, .parent = "Panel1", .row = 4, .column = 3, .dataSource = "DS_TituloPagar",
         .field = "SITUACAO", .caption = "Situação"},
        {.name = "Label32", .kind = Kind::Label, .parent = "Panel1", .row = 5, .column = 0, .caption = "Emissão"},
        {.name = "DBTextEmissaoNota", .kind = Kind::Text, .parent = "Panel1", .row = 5, .column = 1,
         .dataSource = "DS_NotaEntrada", .field = "DATA_EMISSAO"},

        {.name = "TabSheet1", .kind = Kind::Page, .parent = "PageControl1", .caption = "Documento", .grid = true},
        {.name = "TabSheet2", .kind = Kind::Page, .parent = "PageControl1", .caption = "Distribuição Financeira"},
        {.name = "tbFavorecido", .kind = Kind::Page, .parent = "PageControl1", .caption = "Favorecido", .grid = true},
        {.name = "TabSheet4", .kind = Kind::Page, .parent = "PageControl1", .caption = "Modalidade Pagamento"},
        {.name = "TabSheet3", .kind = Kind::Page, .parent = "PageControl1", .caption = "Histórico Pagamento"},
        {.name = "TabSheet5", .kind = Kind::Page, .parent = "PageControl1", .caption = "Ocorrências"},
        {.name = "tabAnexos", .kind = Kind::Page, .parent = "PageControl1", .caption = "Anexos"},
        {.name = "TabSheet6", .kind = Kind::Page, .parent = "PageControl1", .caption = "Nota Entrada"},
        {.name = "TabSheet7", .kind = Kind::Page, .parent = "PageControl1", .caption = "Histórico Cancelamento PagFor"},
        {.name = "tbs_Conversao", .kind = Kind::Page, .parent = "PageControl1", .caption = "Conversão"},
        {.name = "tabTitulosAdiantamento", .kind = Kind::Page, .parent = "PageControl1",
         .caption = "Títulos de Adiantamento"},
        {.name = "tbHistoricoCancelamentoBaixa", .kind = Kind::Page, .parent = "PageControl1",
         .caption = "Hist. Cancelamento Baixa"},
        {.name = "tbsHistoricoAprovacao", .kind = Kind::Page, .parent = "PageControl1",
         .caption = "Histórico Aprovação"},

        // "Documento": dates | value and currency | charges | discounts.
        {.name = "lblEmissao", .kind = Kind::Label, .parent = "TabSheet1", .row = 0, .column = 0, .caption = "Emissão"},
        {.name = "DBDateEdit1", .kind = Kind::DateEdit, .parent = "TabSheet1", .row = 0, .column = 1,
         .dataSource = "DS_TituloPagar", .field = "DATA_EMISSAO"},
        {.name = "DBEdit7", .kind = Kind::AmountEdit, .parent = "TabSheet1", .row = 0, .column = 3,
         .dataSource = "DS_TituloPagar", .field = "VALOR", .caption = "Valor"},
        {.name = "DBEdit8", .kind = Kind::AmountEdit, .parent = "TabSheet1", .row = 0, .column = 5,
         .dataSource = "DS_TituloPagar", .field = "MULTA", .caption = "Multa"},
        {.name = "dbMultaPerc", .kind = Kind::Edit, .parent = "TabSheet1", .row = 0, .column = 7,
         .dataSource = "DS_TituloPagar", .field = "JUROS_MULTA", .caption = "Multa %"},
        {.name = "DBDateEdit2", .kind = Kind::DateEdit, .parent = "TabSheet1", .row = 1, .column = 1,
         .dataSource = "DS_TituloPagar", .field = "DATA_VENCIMENTO_ORIGINAL", .caption = "Vencimento Original"},
        {.name = "DBEdit4", .kind = Kind::Edit, .parent = "TabSheet1", .row = 1, .column = 3,
         .dataSource = "DS_TituloPagar", .field = "CODIGO_INDICE", .caption = "Moeda", .width = 65,
         .lookup = "b_indice"},
        {.name = "b_indice", .kind = Kind::LookupButton, .parent = "TabSheet1", .row = 1, .column = 3},
        {.kind = Kind::Text, .parent = "TabSheet1", .row = 1, .column = 3, .dataSource = "DS_TituloPagar",
         .field = "DESCRICAO_INDICE"},
        {.name = "DBEdit9", .kind = Kind::AmountEdit, .parent = "TabSheet1", .row = 1, .column = 5,
         .dataSource = "DS_TituloPagar", .field = "MORA_DIARIA", .caption = "Mora Diária"},
        {.name = "dbMoraPerc", .kind = Kind::Edit, .parent = "TabSheet1", .row = 1, .column = 7,
         .dataSource = "DS_TituloPagar", .field = "JUROS_MORA", .caption = "Mora %"},
        {.name = "DBDateEdit3", .kind = Kind::DateEdit, .parent = "TabSheet1", .row = 2, .column = 1,
         .dataSource = "DS_TituloPagar", .field = "DATA_VENCIMENTO", .caption = "Vencimento"},
        {.name = "lblCotacaoDia", .kind = Kind::Label, .parent = "TabSheet1", .row = 2, .column = 2,
         .caption = "Cotação Dia"},
        {.name = "DBText28", .kind = Kind::Text, .parent = "TabSheet1", .row = 2, .column = 3,
         .dataSource = "DS_TituloPagar", .field = "COTACAO_DIA"},
        {.name = "DBEdit12", .kind = Kind::AmountEdit, .parent = "TabSheet1", .row = 2, .column = 5,
         .dataSource = "DS_TituloPagar", .field = "VALOR_JUROS", .caption = "Valor Juros"},
        {.name = "DBEdit14", .kind = Kind::AmountEdit, .parent = "TabSheet1", .row = 2, .column = 7,
         .dataSource = "DS_TituloPagar", .field = "DESPESAS", .caption = "Despesas"},
        {.kind = Kind::Text, .parent = "TabSheet1", .row = 3, .column = 1, .dataSource = "DS_TituloPagar",
         .field = "DATA_BAIXA", .caption = "Baixa"},
        {.kind = Kind::Text, .parent = "TabSheet1", .row = 3, .column = 3, .dataSource = "DS_TituloPagar",
         .field = "ABATIMENTO", .caption = "Abatimento", .alignRight = true},
        {.name = "AdrockDBCalcEdit4", .kind = Kind::AmountEdit, .parent = "TabSheet1", .row = 3, .column = 5,
         .dataSource = "DS_TituloPagar", .field = "DESCONTO", .caption = "Desconto"},
        {.name = "DBComboBox1", .kind = Kind::ComboBox, .parent = "TabSheet1", .row = 3, .column = 5,
         .dataSource = "DS_TituloPagar", .field = "DESC_TIPO_DESCONTO", .width = 50, .items = "%;$"},
        {.name = "DBDateEdit4", .kind = Kind::DateEdit, .parent = "TabSheet1", .row = 3, .column = 7,
         .dataSource = "DS_TituloPagar", .field = "DATA_DESCONTO", .caption = "Até"},
        {.kind = Kind::Text, .parent = "TabSheet1", .row = 4, .column = 1, .dataSource = "DS_TituloPagar",
         .field = "VALOR_PAGO", .caption = "Valor Pago", .alignRight = true},
        {.kind = Kind::Text, .parent = "TabSheet1", .row = 4, .column = 3, .dataSource = "DS_TituloPagar",
         .field = "VALOR_ATUALIZADO", .caption = "Valor Atualizado", .alignRight = true},
        {.name = "DBEdit16", .kind = Kind::AmountEdit, .parent = "TabSheet1", .row = 4, .column = 5,
         .dataSource = "DS_TituloPagar", .field = "DESCONTO_DIARIO", .caption = "Desconto Diário"},
        {.name = "dbEdtTaxaBoleto", .kind = Kind::AmountEdit, .parent = "TabSheet1", .row = 4, .column = 7,
         .dataSource = "DS_TituloPagar", .field = "TAXA_BOLETO", .caption = "Taxa de Boleto"},
        {.kind = Kind::Text, .parent = "TabSheet1", .row = 5, .column = 1, .dataSource = "DS_TituloPagar",
         .field = "VALOR_LIQUIDO", .caption = "Valor Líquido", .alignRight = true},
        {.name = "DBEdit11", .kind = Kind::Edit, .parent = "TabSheet1", .row = 5, .column = 3,
         .dataSource = "DS_TituloPagar", .field = "NUMERO_TITULO_BANCO", .caption = "Nº Título Banco"},
        {.kind = Kind::Text, .parent = "TabSheet1", .row = 5, .column = 5, .dataSource = "DS_TituloPagar",
         .field = "DESCRICAO_MODALIDADE_PAGAMENTO", .caption = "Modalidade", .columnSpan = 3},
        {.name = "DBEdit10", .kind = Kind::Edit, .parent = "TabSheet1", .row = 6, .column = 1,
         .dataSource = "DS_TituloPagar", .field = "CODIGO_BANCO", .caption = "Banco", .width = 125, .lookup = "b_Banco",
         .columnSpan = 3},
        {.name = "b_Banco", .kind = Kind::LookupButton, .parent = "TabSheet1", .row = 6, .column = 1},
        {.kind = Kind::Text, .parent = "TabSheet1", .row = 6, .column = 1, .dataSource = "DS_TituloPagar",
         .field = "NOME_BANCO"},
        // Who created, endorsed, approved and redirected the title.
        {.name = "gbUsuarios", .kind = Kind::GroupBox, .parent = "TabSheet1", .row = 7, .column = 0,
         .caption = "Usuários", .grid = true, .columnSpan = 8},
        {.kind = Kind::Label, .parent = "gbUsuarios", .row = 0, .column = 0, .caption = "Criação", .columnSpan = 2},
        {.kind = Kind::Label, .parent = "gbUsuarios", .row = 0, .column = 2, .caption = "Visto", .columnSpan = 2},
        {.kind = Kind::Label, .parent = "gbUsuarios", .row = 0, .column = 4, .caption = "Aprovação", .columnSpan = 2},
        {.kind = Kind::Label, .parent = "gbUsuarios", .row = 0, .column = 6, .caption = "Redirecionamento",
         .columnSpan = 2},
        {.kind = Kind::Text, .parent = "gbUsuarios", .row = 1, .column = 0, .dataSource = "DS_TituloPagar",
         .field = "USUARIO_CRIACAO"},
        {.kind = Kind::Text, .parent = "gbUsuarios", .row = 1, .column = 1, .dataSource = "DS_TituloPagar",
         .field = "DATA_CRIACAO"},
        {.kind = Kind::Text, .parent = "gbUsuarios", .row = 1, .column = 2, .dataSource = "DS_TituloPagar",
         .field = "USUARIO_VISTO"},
        {.kind = Kind::Text, .parent = "gbUsuarios", .row = 1, .column = 3, .dataSource = "DS_TituloPagar",
         .field = "DATA_VISTO"},
        {.kind = Kind::Text, .parent = "gbUsuarios", .row = 1, .column = 4, .dataSource = "DS_TituloPagar",
         .field = "USUARIO_APROVACAO"},
        {.kind = Kind::Text, .parent = "gbUsuarios", .row = 1, .column = 5, .dataSource = "DS_TituloPagar",
         .field = "DATA_APROVACAO"},
        {.kind = Kind::Text, .parent = "gbUsuarios", .row = 1, .column = 6, .dataSource = "DS_TituloPagar",
         .field = "USUARIO_REDIRECIONAMENTO"},
        {.kind = Kind::Text, .parent = "gbUsuarios", .row = 1, .column = 7, .dataSource = "DS_TituloPagar",
         .field = "DATA_REDIRECIONAMENTO"},
        {.name = "pnlFechamentoCambio", .kind = Kind::GroupBox, .parent = "TabSheet1", .row = 8, .column = 0,
         .caption = "Fechamento Câmbio", .width = 330, .grid = true, .columnSpan = 8},
        {.name = "DBDateEdit5", .kind = Kind::DateEdit, .parent = "pnlFechamentoCambio", .row = 0, .column = 1,
         .dataSource = "DS_TituloPagar", .field = "DATA_FECHAMENTO_CAMBIO", .caption = "Data"},
        {.name = "DBEdit3", .kind = Kind::Edit, .parent = "pnlFechamentoCambio", .row = 0, .column = 3,
         .dataSource = "DS_TituloPagar", .field = "VALOR_FECHAMENTO_CAMBIO", .caption = "Valor"},
        {.name = "pnlOrdemVenda", .kind = Kind::GroupBox, .parent = "TabSheet1", .row = 8, .column = 0,
         .caption = "Ordem de Venda", .grid = true},
        {.name = "edtOrdemExp", .kind = Kind::Edit, .parent = "pnlOrdemVenda", .row = 0, .column = 0,
         .dataSource = "DS_TituloPagar", .field = "ID_ORDEM_VENDA", .width = 80, .lookup = "btnOrdemVenda"},
        {.name = "btnOrdemVenda", .kind = Kind::LookupButton, .parent = "pnlOrdemVenda", .row = 0, .column = 0},
        {.name = "lblOrdemVenda", .kind = Kind::Label, .parent = "pnlOrdemVenda", .row = 0, .column = 0},
        {.name = "pgcObservacao", .kind = Kind::PageControl, .parent = "TabSheet1", .row = 9, .column = 0,
         .columnSpan = 8},
        {.name = "tsObservacao", .kind = Kind::Page, .parent = "pgcObservacao", .caption = "Observação"},
        {.name = "edmObservacao", .kind = Kind::Memo, .parent = "tsObservacao", .dataSource = "DS_TituloPagar",
         .field = "OBSERVACAO"},
        {.name = "tsObservacaoPagEletronico", .kind = Kind::Page, .parent = "pgcObservacao",
         .caption = "Observação Pagamento Eletrônico"},
        {.name = "edmObservacaoPagEletronico", .kind = Kind::Memo, .parent = "tsObservacaoPagEletronico",
         .dataSource = "DS_TituloPagar", .field = "OBSERVACAO_PAGFOR"},

        // "Distribuição Financeira".
        {.name = "Panel12", .kind = Kind::Panel, .parent = "TabSheet2", .row = 0, .flat = true},
        {.kind = Kind::Label, .parent = "Panel12", .row = 0, .column = 0, .caption = "Tabela"},
        {.name = "Edit2", .kind = Kind::Edit, .parent = "Panel12", .row = 0, .column = 1, .width = 70,
         .lookup = "SpeedButton4"},
        {.name = "SpeedButton4", .kind = Kind::LookupButton, .parent = "Panel12", .row = 0, .column = 2},
        {.name = "Label44", .kind = Kind::Label, .parent = "Panel12", .row = 0, .column = 3},
        {.name = "SpeedButton5", .kind = Kind::ToolButton, .parent = "Panel12", .row = 0, .column = 4,
         .caption = "A&plica", .width = 80, .pushRight = true, .hint = "Inclui a distribuição com base na tabela"},
        {.name = "b_adiciona", .kind = Kind::ToolButton, .parent = "TabSheet2", .row = 1, .column = 0,
         .caption = "&Adiciona", .width = 80},
        {.name = "b_modifica", .kind = Kind::ToolButton, .parent = "TabSheet2", .row = 1, .column = 1,
         .caption = "&Modifica", .width = 80},
        {.name = "b_exclui", .kind = Kind::ToolButton, .parent = "TabSheet2", .row = 1, .column = 2,
         .caption = "&Exclui", .width = 80},
        {.name = "DBGrid2", .kind = Kind::Grid, .parent = "TabSheet2", .row = 2, .dataSource = "DS_Custo_Titulo_Pagar",
         .readOnly = ReadOnlyRule::Always},
        {.kind = Kind::Label, .parent = "TabSheet2", .row = 3, .column = 0, .caption = "Valor Título"},
        {.kind = Kind::Text, .parent = "TabSheet2", .row = 3, .column = 1, .dataSource = "DS_TituloPagar",
         .field = "VALOR", .alignRight = true},
        {.kind = Kind::Label, .parent = "TabSheet2", .row = 3, .column = 2, .caption = "Distribuído"},
        {.name = "DBText13", .kind = Kind::Text, .parent = "TabSheet2", .row = 3, .column = 3,
         .dataSource = "DS_Total_Custo", .field = "VALOR_DISTRIBUIDO", .alignRight = true},
        {.kind = Kind::Label, .parent = "TabSheet2", .row = 3, .column = 4, .caption = "A Distribuir"},
        {.name = "DBText12", .kind = Kind::Text, .parent = "TabSheet2", .row = 3, .column = 5,
         .dataSource = "DS_Total_Custo", .field = "A_DISTRIBUIR", .alignRight = true},

        // "Favorecido".
        {.name = "edtFavorecido", .kind = Kind::Edit, .parent = "tbFavorecido", .row = 0, .column = 1,
         .dataSource = "DS_TituloPagar", .field = "CODIGO_FAVORECIDO", .caption = "Favorecido", .width = 125,
         .lookup = "btnFavorecido"},
        {.name = "btnFavorecido", .kind = Kind::LookupButton, .parent = "tbFavorecido", .row = 0, .column = 1},
        {.kind = Kind::Text, .parent = "tbFavorecido", .row = 0, .column = 1, .dataSource = "DS_TituloPagar",
         .field = "RAZAO_FAVORECIDO"},
        {.name = "lblCNPJ", .kind = Kind::Label, .parent = "tbFavorecido", .row = 1, .column = 0, .caption = "CNPJ"},
        {.name = "edtCgcFavorecido", .kind = Kind::MaskEdit, .parent = "tbFavorecido", .row = 1, .column = 1,
         .dataSource = "DS_TituloPagar", .field = "CGC_FAVORECIDO", .readOnly = ReadOnlyRule::Always},
        {.kind = Kind::Text, .parent = "tbFavorecido", .row = 2, .column = 1, .dataSource = "DS_TituloPagar",
         .field = "BANCO_FAV", .caption = "Banco"},
        {.kind = Kind::Text, .parent = "tbFavorecido", .row = 3, .column = 1, .dataSource = "DS_TituloPagar",
         .field = "CODIGO_AGENCIA_FAV", .caption = "Agência"},
        {.kind = Kind::Text, .parent = "tbFavorecido", .row = 4, .column = 1, .dataSource = "DS_TituloPagar",
         .field = "CONTA_CORRENTE_FAV", .caption = "Conta Corrente"},

        // "Modalidade Pagamento".
        {.name = "SpeedButton1", .kind = Kind::ToolButton, .parent = "TabSheet4", .row = 0, .column = 0,
         .caption = "Ad&iciona", .width = 80, .menuOf = "DBGrid3", .shortcut = "Ins"},
        {.name = "SpeedButton2", .kind = Kind::ToolButton, .parent = "TabSheet4", .row = 0, .column = 1,
         .caption = "&Modifica", .width = 80, .menuOf = "DBGrid3", .shortcut = "Return;Enter"},
        {.name = "SpeedButton3", .kind = Kind::ToolButton, .parent = "TabSheet4", .row = 0, .column = 2,
         .caption = "Excl&ui", .width = 80, .menuOf = "DBGrid3", .shortcut = "Ctrl+Del"},
        {.name = "DBGrid3", .kind = Kind::Grid, .parent = "TabSheet4", .row = 1, .dataSource = "DS_Titulo_Modalidade",
         .readOnly = ReadOnlyRule::Always},
        {.kind = Kind::Label, .parent = "TabSheet4", .row = 2, .column = 0, .caption = "Valor Carteira",
         .pushRight = true},
        {.kind = Kind::Text, .parent = "TabSheet4", .row = 2, .column = 1, .dataSource = "DS_TituloPagar",
         .field = "VALOR_CARTEIRA", .width = 100, .alignRight = true},
        {.kind = Kind::Label, .parent = "TabSheet4", .row = 2, .column = 2, .caption = "Total Modalidades"},
        {.kind = Kind::Text, .parent = "TabSheet4", .row = 2, .column = 3, .dataSource = "DS_Total_Modalidade",
         .field = "VALOR_MODALIDADE", .width = 100, .alignRight = true},

        // "Histórico Pagamento".
        {.name = "b_imprimir", .kind = Kind::ToolButton, .parent = "TabSheet3", .row = 0, .caption = "Im&prime",
         .width = 80, .hint = "Imprime Histórico Pagamento", .menuOf = "DBGrid1"},
        {.name = "DBGrid1", .kind = Kind::Grid, .parent = "TabSheet3", .row = 1, .dataSource = "DS_Baixa",
         .readOnly = ReadOnlyRule::Always},
        {.name = "pLegenda", .kind = Kind::Panel, .parent = "TabSheet3", .row = 2, .column = 0, .flat = true},
        {.kind = Kind::Label, .parent = "pLegenda", .row = 0, .caption = "Liquidação"},
        {.kind = Kind::Label, .parent = "pLegenda", .row = 1, .caption = "<font color=\"red\">Estorno</font>"},
        {.name = "pMoedaNacional", .kind = Kind::GroupBox, .parent = "TabSheet3", .row = 2, .column = 1, .grid = true},
        {.name = "lbMoedaNacional", .kind = Kind::Label, .parent = "pMoedaNacional", .row = 0, .column = 0,
         .caption = "Moeda Nacional", .columnSpan = 2},
        {.kind = Kind::Text, .parent = "pMoedaNacional", .row = 1, .column = 1, .dataSource = "DS_TituloPagar",
         .field = "VALOR_TITULO", .caption = "Original", .alignRight = true},
        {.kind = Kind::Text, .parent = "pMoedaNacional", .row = 2, .column = 1, .dataSource = "DS_TituloPagar",
         .field = "VALOR_ATUALIZADO", .caption = "Atualizado", .alignRight = true},
        {.name = "LbNacional", .kind = Kind::Label, .parent = "pMoedaNacional", .row = 3, .column = 0,
         .caption = "Liquidado"},
        {.name = "DBTextLiquidadoN", .kind = Kind::Text, .parent = "pMoedaNacional", .row = 3, .column = 1,
         .dataSource = "DS_Resumo", .field = "VALOR_LIQUIDADO_N", .alignRight = true},
        {.name = "LbEstrangeira1", .kind = Kind::Label, .parent = "pMoedaNacional", .row = 4, .column = 0,
         .caption = "Liquidado"},
        {.name = "DBTextLiquidado1", .kind = Kind::Text, .parent = "pMoedaNacional", .row = 4, .column = 1,
         .dataSource = "DS_Resumo", .field = "VALOR_LIQUIDADO1_E", .alignRight = true},
        {.name = "LbEstrangeira2", .kind = Kind::Label, .parent = "pMoedaNacional", .row = 5, .column = 0,
         .caption = "Liquidado"},
        {.name = "DBTextLiquidado2", .kind = Kind::Text, .parent = "pMoedaNacional", .row = 5, .column = 1,
         .dataSource = "DS_Resumo", .field = "VALOR_LIQUIDADO2_E", .alignRight = true},
        {.name = "DBTextEmAberto", .kind = Kind::Text, .parent = "pMoedaNacional", .row = 6, .column = 1,
         .dataSource = "DS_TituloPagar", .field = "VALOR_ATUALIZADO", .caption = "Em Aberto", .alignRight = true},
        {.name = "pCotacao", .kind = Kind::GroupBox, .parent = "TabSheet3", .row = 2, .column = 2, .caption = "Cotação",
         .width = 130, .grid = true},
        {.kind = Kind::Text, .parent = "pCotacao", .row = 0, .dataSource = "DS_TituloPagar", .field = "VALOR_CAMBIO",
         .alignRight = true},
        {.kind = Kind::Text, .parent = "pCotacao", .row = 1, .dataSource = "DS_TituloPagar", .field = "COTACAO_HOJE",
         .alignRight = true},
        {.name = "pMoedaEstrangeira", .kind = Kind::GroupBox, .parent = "TabSheet3", .row = 2, .column = 3,
         .width = 130, .grid = true},
        {.kind = Kind::Text, .parent = "pMoedaEstrangeira", .row = 0, .dataSource = "DS_TituloPagar",
         .field = "VALOR_TOTAL", .alignRight = true},
        {.kind = Kind::Text, .parent = "pMoedaEstrangeira", .row = 1, .dataSource = "DS_TituloPagar",
         .field = "VALOR_ATUALIZADO_DOLAR", .alignRight = true},
        {.kind = Kind::Text, .parent = "pMoedaEstrangeira", .row = 2, .dataSource = "DS_TituloPagar",
         .field = "VALOR_LIQUIDO_DOLAR", .alignRight = true},

        // "Ocorrências", "Anexos".
        {.name = "b_add_ocorrencia", .kind = Kind::ToolButton, .parent = "TabSheet5", .row = 0, .column = 0,
         .caption = "&Adiciona", .width = 80},
        {.name = "b_del_ocorrencia", .kind = Kind::ToolButton, .parent = "TabSheet5", .row = 0, .column = 1,
         .caption = "&Exclui", .width = 80},
        {.name = "DBGrid4", .kind = Kind::Grid, .parent = "TabSheet5", .row = 1, .dataSource = "DS_HistoricoOcorrencia",
         .readOnly = ReadOnlyRule::Always},
        {.name = "B_AdicionaAnexos", .kind = Kind::ToolButton, .parent = "tabAnexos", .row = 0, .column = 0,
         .caption = "&Adiciona", .width = 80},
        {.name = "B_ModificaAnexos", .kind = Kind::ToolButton, .parent = "tabAnexos", .row = 0, .column = 1,
         .caption = "&Modifica", .width = 80},
        {.name = "B_ExcluiAnexos", .kind = Kind::ToolButton, .parent = "tabAnexos", .row = 0, .column = 2,
         .caption = "&Exclui", .width = 80},
        {.name = "cxGridAnexos", .kind = Kind::TableView, .parent = "tabAnexos", .row = 1,
         .dataSource = "DS_TituloPagarAnexos", .readOnly = ReadOnlyRule::Always},

        // "Nota Entrada": the title's purchase notes, the titles it
        // settled and what is left of it.
        {.name = "gbNotaEntrada", .kind = Kind::GroupBox, .parent = "TabSheet6", .row = 0,
         .caption = "Notas de Entrada"},
        {.name = "B_Vencimentos", .kind = Kind::ToolButton, .parent = "gbNotaEntrada", .row = 0, .column = 0,
         .caption = "&Vencimentos", .menuOf = "DBGrid5"},
        {.name = "B_AnexosNotaEntrada", .kind = Kind::ToolButton, .parent = "gbNotaEntrada", .row = 0, .column = 1,
         .caption = " &Anexos", .width = 80},
        {.name = "DBGrid5", .kind = Kind::Grid, .parent = "gbNotaEntrada", .row = 1, .dataSource = "DS_NotaEntrada",
         .readOnly = ReadOnlyRule::Always},
        {.name = "gbTipoBaixa", .kind = Kind::GroupBox, .parent = "TabSheet6", .row = 1, .caption = "Tipo Baixa"},
        {.name = "DBGrid6", .kind = Kind::Grid, .parent = "gbTipoBaixa", .row = 0, .dataSource = "DS_TipoBaixa",
         .readOnly = ReadOnlyRule::Always},
        {.name = "p_Total", .kind = Kind::Panel, .parent = "TabSheet6", .row = 2, .flat = true},
        {.kind = Kind::Label, .parent = "p_Total", .row = 0, .column = 0, .caption = "Valor Título"},
        {.kind = Kind::Text, .parent = "p_Total", .row = 0, .column = 1, .dataSource = "DS_Total",
         .field = "VALOR_ADIANTAMENTO", .alignRight = true},
        {.kind = Kind::Label, .parent = "p_Total", .row = 0, .column = 2, .caption = "Compensado"},
        {.kind = Kind::Text, .parent = "p_Total", .row = 0, .column = 3, .dataSource = "DS_Total",
         .field = "T_COMPENSADO", .alignRight = true},
        {.kind = Kind::Label, .parent = "p_Total", .row = 0, .column = 4, .caption = "Ressarcido"},
        {.kind = Kind::Text, .parent = "p_Total", .row = 0, .column = 5, .dataSource = "DS_Total",
         .field = "T_RESARCIDO", .alignRight = true},
        {.kind = Kind::Label, .parent = "p_Total", .row = 0, .column = 6, .caption = "Saldo"},
        {.kind = Kind::Text, .parent = "p_Total", .row = 0, .column = 7, .dataSource = "DS_Total", .field = "SALDO",
         .alignRight = true},

        // The other histories.
        {.name = "DBGrid7", .kind = Kind::Grid, .parent = "TabSheet7", .row = 0,
         .dataSource = "DS_HistoricoCancelamentoPagFor", .readOnly = ReadOnlyRule::Always},
        {.kind = Kind::Label, .parent = "tbs_Conversao", .row = 0, .column = 0, .caption = "Conversão"},
        {.name = "DBTextConversao", .kind = Kind::Text, .parent = "tbs_Conversao", .row = 0, .column = 1,
         .dataSource = "DS_ConversaoDestino", .field = "CONVERSAO", .width = 80},
        {.kind = Kind::Label, .parent = "tbs_Conversao", .row = 0, .column = 2, .caption = "Data"},
        {.name = "DBTextDataConversao", .kind = Kind::Text, .parent = "tbs_Conversao", .row = 0, .column = 3,
         .dataSource = "DS_ConversaoDestino", .field = "DATA", .width = 80},
        {.kind = Kind::Label, .parent = "tbs_Conversao", .row = 0, .column = 4, .caption = "Valor"},
        {.name = "DBTextValorConversao", .kind = Kind::Text, .parent = "tbs_Conversao", .row = 0, .column = 5,
         .dataSource = "DS_ConversaoDestino", .field = "VALOR_CONVERSAO", .width = 100, .alignRight = true},
        {.kind = Kind::Label, .parent = "tbs_Conversao", .row = 1, .caption = "Títulos Origem"},
        {.name = "DBGridConversaoOrigem", .kind = Kind::Grid, .parent = "tbs_Conversao", .row = 2,
         .dataSource = "DS_ConversaoOrigem", .readOnly = ReadOnlyRule::Always},
        {.kind = Kind::Label, .parent = "tbs_Conversao", .row = 3, .caption = "Títulos Destino"},
        {.name = "DBGridConversaoDestino", .kind = Kind::Grid, .parent = "tbs_Conversao", .row = 4,
         .dataSource = "DS_ConversaoDestino", .readOnly = ReadOnlyRule::Always},
        {.name = "DBGrid8", .kind = Kind::Grid, .parent = "tabTitulosAdiantamento", .row = 0,
         .dataSource = "DS_TitulosAdiantamento", .readOnly = ReadOnlyRule::Always},
        {.kind = Kind::Label, .parent = "tabTitulosAdiantamento", .row = 1, .column = 0, .caption = "Total Pago"},
        {.name = "DBTextTotalPago", .kind = Kind::Text, .parent = "tabTitulosAdiantamento", .row = 1, .column = 1,
         .dataSource = "DS_TitulosAdiantamento", .field = "TOTAL_PAGO", .width = 100, .alignRight = true},
        {.name = "DBGrid9", .kind = Kind::Grid, .parent = "tbHistoricoCancelamentoBaixa", .row = 0,
         .dataSource = "DS_HistoricoCancelamento", .readOnly = ReadOnlyRule::Always},
        {.name = "DBGrid10", .kind = Kind::Grid, .parent = "tbsHistoricoAprovacao", .row = 0,
         .dataSource = "DS_HistoricoAprovacao", .readOnly = ReadOnlyRule::Always},
    },
    .columns = {
        {.grid = "DBGrid2", .field = "VALOR", .caption = "Valor", .width = 100},
        {.grid = "DBGrid2", .field = "DESCRICAO_OBJETO_CUSTO", .caption = "Objeto Custo", .width = 260},
        {.grid = "DBGrid2", .field = "DESCRICAO_EMPENHO", .caption = "Empenho", .width = 300},

        {.grid = "DBGrid3", .field = "CODIGO_BANCO_MODALIDADE", .caption = "Banco", .width = 50},
        {.grid = "DBGrid3", .field = "MODALIDADE_PAGAMENTO", .caption = "Modalidade", .width = 70},
        {.grid = "DBGrid3", .field = "DESCRICAO_MODALIDADE", .caption = "Descrição", .width = 220},
        {.grid = "DBGrid3", .field = "VALOR", .caption = "Valor", .width = 100},
        {.grid = "DBGrid3", .field = "BANCO_CREDITO", .caption = "Banco Fornecedor", .width = 160},
        {.grid = "DBGrid3", .field = "CODIGO_AGENCIA_FORNECEDOR", .caption = "Agência", .width = 70},
        {.grid = "DBGrid3", .field = "DIGITO_AGENCIA_FORNECEDOR", .caption = "Dígito", .width = 45},
        {.grid = "DBGrid3", .field = "CONTA_CORRENTE_FORNECEDOR", .caption = "Conta", .width = 100},
        {.grid = "DBGrid3", .field = "DIGITO_CONTA_FORNECEDOR", .caption = "Dígito", .width = 45},

        {.grid = "DBGrid1", .field = "CONCILIADO", .caption = "Conc.", .width = 40},
        {.grid = "DBGrid1", .field = "DATA", .caption = "Data", .width = 85},
        {.grid = "DBGrid1", .field = "CODIGO_TIPO_BAIXA", .caption = "Tipo", .width = 40},
        {.grid = "DBGrid1", .field = "CIFRA", .caption = "Moeda", .width = 45},
        {.grid = "DBGrid1", .field = "VALOR_BRUTO", .caption = "Bruto", .width = 85},
        {.grid = "DBGrid1", .field = "ACRESCIMOS", .caption = "Acréscimos", .width = 80},
        {.grid = "DBGrid1", .field = "DESCONTOS", .caption = "Descontos", .width = 80},
        {.grid = "DBGrid1", .field = "VALOR_LIQUIDO", .caption = "Líquido", .width = 85},
        {.grid = "DBGrid1", .field = "VALOR_COTACAO", .caption = "Cotação", .width = 70},
        {.grid = "DBGrid1", .field = "CODIGO_BANCO", .caption = "Banco", .width = 45},
        {.grid = "DBGrid1", .field = "CODIGO_AGENCIA", .caption = "Agência", .width = 60},
        {.grid = "DBGrid1", .field = "NUMERO_CONTA", .caption = "Conta", .width = 80},
        {.grid = "DBGrid1", .field = "SITUACAO", .caption = "Situação", .width = 130},
        {.grid = "DBGrid1", .field = "DOCUMENTO", .caption = "Documento", .width = 130},
        {.grid = "DBGrid1", .field = "OBSERVACAO", .caption = "Observações", .width = 180},
        {.grid = "DBGrid1", .field = "USUARIO", .caption = "Usuário", .width = 80},
        {.grid = "DBGrid1", .field = "DATA_CRIACAO", .caption = "Data Criação", .width = 120},
        {.grid = "DBGrid1", .field = "DESCRICAO_ORIGEM_LANCAMENTO", .caption = "Origem", .width = 70},

        {.grid = "DBGrid4", .field = "ID_HISTORICO_OCORRENCIA", .caption = "Id", .width = 60},
        {.grid = "DBGrid4", .field = "DATA", .caption = "Data", .width = 80},
        {.grid = "DBGrid4", .field = "USUARIO", .caption = "Usuário", .width = 90},
        {.grid = "DBGrid4", .field = "ID_OCORRENCIA_PAGAR", .caption = "Ocorrência", .width = 70},
        {.grid = "DBGrid4", .field = "DESCRICAO_OCORRENCIA", .caption = "Descrição", .width = 240},
        {.grid = "DBGrid4", .field = "COMPLEMENTO", .caption = "Complemento", .width = 110},
        {.grid = "DBGrid4", .field = "OBSERVACAO_MOSTRAR", .caption = "Observação", .width = 300},

        {.grid = "cxGridAnexos", .field = "DESCRICAO", .caption = "Descrição", .width = 400},
        {.grid = "cxGridAnexos", .field = "NOME_ARQUIVO", .caption = "Arquivo", .width = 300},

        {.grid = "DBGrid5", .field = "SEQUENCIAL_NOTA_ENTRADA", .caption = "Chave", .width = 60},
        {.grid = "DBGrid5", .field = "NOTA_ENTRADA", .caption = "Nota", .width = 70},
        {.grid = "DBGrid5", .field = "ESPECIE", .caption = "Espécie", .width = 50},
        {.grid = "DBGrid5", .field = "SERIE", .caption = "Série", .width = 40},
        {.grid = "DBGrid5", .field = "DATA_ENTRADA", .caption = "Entrada", .width = 75},
        {.grid = "DBGrid5", .field = "DATA_EMISSAO", .caption = "Emissão", .width = 75},
        {.grid = "DBGrid5", .field = "DESC_CATEGORIA", .caption = "Categoria", .width = 160},
        {.grid = "DBGrid5", .field = "VALOR_TOTAL", .caption = "Valor Total", .width = 90},
        {.grid = "DBGrid5", .field = "VALOR_PAGO", .caption = "Valor Pago", .width = 90},
        {.grid = "DBGrid5", .field = "ADIANTAMENTO", .caption = "Adiantamento", .width = 90},
        {.grid = "DBGrid5", .field = "ORDEM_COMPRA", .caption = "Ordem Compra", .width = 160},

        {.grid = "DBGrid6", .field = "CHAVE", .caption = "Chave", .width = 60},
        {.grid = "DBGrid6", .field = "NUMERO", .caption = "Número", .width = 90},
        {.grid = "DBGrid6", .field = "FORNECEDOR", .caption = "Fornecedor", .width = 250},
        {.grid = "DBGrid6", .field = "DATA_BAIXA", .caption = "Data Baixa", .width = 80},
        {.grid = "DBGrid6", .field = "VALOR_PAGO", .caption = "Valor Pago", .width = 90},

        {.grid = "DBGrid7", .field = "DATA_CANCELAMENTO", .caption = "Data Cancelamento", .width = 120},
        {.grid = "DBGrid7", .field = "NUMERO_PAGAMENTO", .caption = "Pagamento", .width = 80},
        {.grid = "DBGrid7", .field = "MODALIDADE_PAGAMENTO", .caption = "Modalidade", .width = 70},
        {.grid = "DBGrid7", .field = "RETORNO", .caption = "Retorno", .width = 80},
        {.grid = "DBGrid7", .field = "DATA_BAIXA", .caption = "Data Baixa", .width = 80},
        {.grid = "DBGrid7", .field = "USUARIO", .caption = "Usuário", .width = 90},
        {.grid = "DBGrid7", .field = "MOTIVO", .caption = "Motivo", .width = 300},

        {.grid = "DBGridConversaoOrigem", .field = "LOCAL", .caption = "Local", .width = 45},
        {.grid = "DBGridConversaoOrigem", .field = "EMPRESA", .caption = "Empresa", .width = 55},
        {.grid = "DBGridConversaoOrigem", .field = "CHAVE", .caption = "Chave", .width = 60},
        {.grid = "DBGridConversaoOrigem", .field = "ESP", .caption = "Esp", .width = 40},
        {.grid = "DBGridConversaoOrigem", .field = "NUMERO_TITULO", .caption = "Número Título", .width = 100},
        {.grid = "DBGridConversaoOrigem", .field = "DATA_EMISSAO", .caption = "Emissão", .width = 75},
        {.grid = "DBGridConversaoOrigem", .field = "DATA_VENCIMENTO", .caption = "Vencimento", .width = 75},
        {.grid = "DBGridConversaoOrigem", .field = "VALOR", .caption = "Valor", .width = 90},
        {.grid = "DBGridConversaoOrigem", .field = "FORNECEDOR", .caption = "Fornecedor", .width = 220},
        {.grid = "DBGridConversaoDestino", .field = "LOCAL", .caption = "Local", .width = 45},
        {.grid = "DBGridConversaoDestino", .field = "EMPRESA", .caption = "Empresa", .width = 55},
        {.grid = "DBGridConversaoDestino", .field = "CHAVE", .caption = "Chave", .width = 60},
        {.grid = "DBGridConversaoDestino", .field = "ESP", .caption = "Esp", .width = 40},
        {.grid = "DBGridConversaoDestino", .field = "NUMERO_TITULO", .caption = "Número Título", .width = 100},
        {.grid = "DBGridConversaoDestino", .field = "DATA_EMISSAO", .caption = "Emissão", .width = 75},
        {.grid = "DBGridConversaoDestino", .field = "DATA_VENCIMENTO", .caption = "Vencimento", .width = 75},
        {.grid = "DBGridConversaoDestino", .field = "VALOR", .caption = "Valor", .width = 90},
        {.grid = "DBGridConversaoDestino", .field = "FORNECEDOR", .caption = "Fornecedor", .width = 220},

        {.grid = "DBGrid8", .field = "CHAVE", .caption = "Chave", .width = 60},
        {.grid = "DBGrid8", .field = "NUMERO_TITULO", .caption = "Número Título", .width = 100},
        {.grid = "DBGrid8", .field = "VALOR_TITULO", .caption = "Valor Título", .width = 90},
        {.grid = "DBGrid8", .field = "DATA_BAIXA", .caption = "Data Baixa", .width = 80},
        {.grid = "DBGrid8", .field = "FORNECEDOR", .caption = "Fornecedor", .width = 250},
        {.grid = "DBGrid8", .field = "VALOR_PAGO", .caption = "Valor Pago", .width = 90},

        {.grid = "DBGrid9", .field = "DATA_CRIACAO", .caption = "Data Cancelamento", .width = 120},
        {.grid = "DBGrid9", .field = "DATA", .caption = "Data Baixa", .width = 80},
        {.grid = "DBGrid9", .field = "USUARIO", .caption = "Usuário", .width = 90},
        {.grid = "DBGrid9", .field = "VALOR", .caption = "Valor", .width = 90},

        {.grid = "DBGrid10", .field = "DESCRICAO", .caption = "Tipo", .width = 120},
        {.grid = "DBGrid10", .field = "USUARIO", .caption = "Usuário", .width = 120},
        {.grid = "DBGrid10", .field = "DATA", .caption = "Data", .width = 150},
    },
    .handlers = {
        {.control = "DBEdit20", .event = Event::Exit, .handler = "DBEdit20Exit"},
        {.control = "DBEdit13", .event = Event::Exit, .handler = "DBEdit13Exit"},
        {.control = "DBEdit15", .event = Event::Exit, .handler = "DBEdit15Exit"},
        {.control = "DBEdit2", .event = Event::Exit, .handler = "DBEdit2Exit"},
        {.control = "DBEdit10", .event = Event::Exit, .handler = "DBEdit10Exit"},
        {.control = "DBEdit1", .event = Event::Exit, .handler = "DBEdit1Exit"},
        {.control = "DBEdit18", .event = Event::Exit, .handler = "DBEdit18Exit"},
        {.control = "edtFavorecido", .event = Event::Exit, .handler = "edtFavorecidoExit"},
        {.control = "edtOrdemExp", .event = Event::Exit, .handler = "edtOrdemExpExit"},
        {.control = "dbMultaPerc", .event = Event::Exit, .handler = "dbMultaPercExit"},
        {.control = "dbMoraPerc", .event = Event::Exit, .handler = "dbMoraPercExit"},
        {.control = "DBEdit12", .event = Event::Exit, .handler = "DBEdit12Exit"},
        {.control = "DBEdit9", .event = Event::Exit, .handler = "Calcula_Valor_Liquido"},
        {.control = "DBEdit16", .event = Event::Exit, .handler = "DBEdit16Exit"},
        {.control = "AdrockDBCalcEdit4", .event = Event::Exit, .handler = "AdrockDBCalcEdit4Exit"},
        {.control = "DBComboBox1", .event = Event::Exit, .handler = "DBComboBox1Exit"},
        {.control = "DBEdit8", .event = Event::Exit, .handler = "verificaDataDesconto"},
        {.control = "DBDateEdit4", .event = Event::Exit, .handler = "verificaDataDesconto"},
        {.control = "DBDateEdit3", .event = Event::Exit, .handler = "DBDateEdit3Exit"},
        {.control = "DBDateEdit2", .event = Event::Exit, .handler = "DBDateEdit2Exit"},
        {.control = "dbEdtTaxaBoleto", .event = Event::Exit, .handler = "dbEdtTaxaBoletoExit"},
        {.control = "DBEdit7", .event = Event::Exit, .handler = "DBEdit7Exit"},
        {.control = "DBEdit3", .event = Event::Exit, .handler = "DBEdit7Exit"},
        {.control = "DBEdit4", .event = Event::Exit, .handler = "DBEdit4Exit"},
        {.control = "RG_Origem", .event = Event::Exit, .handler = "RG_OrigemExit"},
        {.control = "Q_Titulo_Modalidade", .event = Event::AfterOpen, .handler = "Q_Titulo_ModalidadeAfterOpen"},
        {.control = "Q_Titulo_Modalidade", .event = Event::AfterInsert, .handler = "Q_Titulo_ModalidadeAfterInsert"},
        {.control = "Q_Titulo_Modalidade", .event = Event::BeforePost, .handler = "Q_Titulo_ModalidadeBeforePost"},

        {.control = "b_Empresa", .handler = "b_EmpresaClick"},
        {.control = "B_Local", .handler = "B_LocalClick"},
        {.control = "B_Especie", .handler = "B_EspecieClick"},
        {.control = "b_Fornecedor", .handler = "b_FornecedorClick"},
        {.control = "b_Banco", .handler = "b_BancoClick"},
        {.control = "b_indice", .handler = "b_indiceClick"},
        {.control = "B_Contrato", .handler = "B_ContratoClick"},
        {.control = "b_Matricula", .handler = "b_MatriculaClick"},
        {.control = "btnFavorecido", .handler = "btnFavorecidoClick"},
        {.control = "btnOrdemVenda", .handler = "btnOrdemVendaClick"},
        {.control = "SpeedButton1", .handler = "SpeedButton1Click"},
        {.control = "SpeedButton2", .handler = "SpeedButton2Click"},
        {.control = "SpeedButton3", .handler = "SpeedButton3Click"},
        {.control = "DBGrid3", .event = Event::DblClick, .handler = "DBGrid3DblClick"},
        {.control = "b_imprimir", .handler = "b_imprimirClick"},
        {.control = "B_Vencimentos", .handler = "B_VencimentosClick"},

        // The hosted companions' buttons.
        {.control = "b_adiciona", .handler = "companheiroClick"},
        {.control = "b_modifica", .handler = "companheiroClick"},
        {.control = "b_exclui", .handler = "companheiroClick"},
        {.control = "SpeedButton4", .handler = "companheiroClick"},
        {.control = "b_add_ocorrencia", .handler = "companheiroClick"},
        {.control = "b_del_ocorrencia", .handler = "companheiroClick"},
        {.control = "B_AdicionaAnexos", .handler = "companheiroClick"},
        {.control = "B_ModificaAnexos", .handler = "companheiroClick"},
        {.control = "B_ExcluiAnexos", .handler = "companheiroClick"},
        {.control = "B_AnexosNotaEntrada", .handler = "companheiroClick"},
    },
    // The lists hanging on the title; their dialogs ask before a row goes.
    .satellites = {
        {.dataset = "Q_Custo_Titulo_Pagar", .key = "ID_CUSTO_TITULO_PAGAR", .sequence = "ZELVA_FIN.SQ_CUSTO_TITULO_PAGAR",
         .master = "DS_TituloPagar", .masterKey = "SEQUENCIAL_TITULO_PAGAR"},
        {.dataset = "Q_HistoricoOcorrencia", .key = "ID_HISTORICO_OCORRENCIA", .sequence = "zelva_fin.sq_historico_ocorrencia",
         .master = "DS_TituloPagar", .masterKey = "SEQUENCIAL_TITULO_PAGAR"},
    },
};
// clang-format on

}  // namespace

TF_Titulo_Pagar_Detalhe::TF_Titulo_Pagar_Detalhe(TF_Titulo_Pagar& lista, QWidget* parent)
    : TF_DetailGrid2(parent), m_lista(lista)
{
    setDesignSize(QSize(1010, 700));
    forms::FormBuilder(kTituloPagarDetalhe)
        .Outside("DS_TituloPagar", m_lista.DS_TituloPagar)
        .Build(*this, {ZELVA_MEMBER(Q_Baixa),
                       ZELVA_MEMBER(Q_Resumo),
                       ZELVA_MEMBER(Q_ConfigZelva),
                       ZELVA_MEMBER(Q_Cotacao),
                       ZELVA_MEMBER(Q_ValorAtualizado),
                       ZELVA_MEMBER(Q_Custo_Titulo_Pagar),
                       ZELVA_MEMBER(Q_Total_Custo),
                       ZELVA_MEMBER(Q_Titulo_Modalidade),
                       ZELVA_MEMBER(Upd_Titulo_Modalidade),
                       ZELVA_MEMBER(Q_Total_Modalidade),
                       ZELVA_MEMBER(Q_HistoricoOcorrencia),
                       ZELVA_MEMBER(Q_TituloPagarAnexos),
                       ZELVA_MEMBER(Q_NotaEntrada),
                       ZELVA_MEMBER(Q_Total),
                       ZELVA_MEMBER(Q_TipoBaixa),
                       ZELVA_MEMBER(Q_TitulosAdiantamento),
                       ZELVA_MEMBER(Q_ConversaoOrigem),
                       ZELVA_MEMBER(Q_ConversaoDestino),
                       ZELVA_MEMBER(Q_Conversao),
                       ZELVA_MEMBER(Q_HistoricoCancelamentoPagFor),
                       ZELVA_MEMBER(Q_HistoricoCancelamento),
                       ZELVA_MEMBER(Q_HistoricoAprovacao),
                       ZELVA_MEMBER(Q_Parametros),
                       ZELVA_MEMBER(Q_Aux),
                       ZELVA_MEMBER(DS_Baixa),
                       ZELVA_MEMBER(DS_Resumo),
                       ZELVA_MEMBER(DS_Cotacao),
                       ZELVA_MEMBER(DS_Custo_Titulo_Pagar),
                       ZELVA_MEMBER(DS_Total_Custo),
                       ZELVA_MEMBER(DS_Titulo_Modalidade),
                       ZELVA_MEMBER(DS_Total_Modalidade),
                       ZELVA_MEMBER(DS_HistoricoOcorrencia),
                       ZELVA_MEMBER(DS_TituloPagarAnexos),
                       ZELVA_MEMBER(DS_NotaEntrada),
                       ZELVA_MEMBER(DS_Total),
                       ZELVA_MEMBER(DS_TipoBaixa),
                       ZELVA_MEMBER(DS_TitulosAdiantamento),
                       ZELVA_MEMBER(DS_ConversaoOrigem),
                       ZELVA_MEMBER(DS_ConversaoDestino),
                       ZELVA_MEMBER(DS_HistoricoCancelamentoPagFor),
                       ZELVA_MEMBER(DS_HistoricoCancelamento),
                       ZELVA_MEMBER(DS_HistoricoAprovacao),
                       ZELVA_MEMBER(Q_Titulo_ModalidadeAfterOpen),
                       ZELVA_MEMBER(Q_Titulo_ModalidadeAfterInsert),
                       ZELVA_MEMBER(Q_Titulo_ModalidadeBeforePost),
                       ZELVA_MEMBER(Panel1),
                       ZELVA_MEMBER(PageControl1),
                       ZELVA_MEMBER(DBEdit20),
                       ZELVA_MEMBER(b_Empresa),
                       ZELVA_MEMBER(DBEdit13),
                       ZELVA_MEMBER(B_Local),
                       ZELVA_MEMBER(RG_Origem),
                       ZELVA_MEMBER(DBEdit15),
                       ZELVA_MEMBER(B_Especie),
                       ZELVA_MEMBER(DBEdit1),
                       ZELVA_MEMBER(DBEdit2),
                       ZELVA_MEMBER(b_Fornecedor),
                       ZELVA_MEMBER(Label40),
                       ZELVA_MEMBER(DBEdit18),
                       ZELVA_MEMBER(B_Contrato),
                       ZELVA_MEMBER(lblDocumento),
                       ZELVA_MEMBER(dbdtDocumento),
                       ZELVA_MEMBER(b_Matricula),
                       ZELVA_MEMBER(Label32),
                       ZELVA_MEMBER(DBTextEmissaoNota),
                       ZELVA_MEMBER(TabSheet1),
                       ZELVA_MEMBER(TabSheet2),
                       ZELVA_MEMBER(tbFavorecido),
                       ZELVA_MEMBER(TabSheet4),
                       ZELVA_MEMBER(TabSheet3),
                       ZELVA_MEMBER(TabSheet5),
                       ZELVA_MEMBER(tabAnexos),
                       ZELVA_MEMBER(TabSheet6),
                       ZELVA_MEMBER(TabSheet7),
                       ZELVA_MEMBER(tbs_Conversao),
                       ZELVA_MEMBER(tabTitulosAdiantamento),
                       ZELVA_MEMBER(tbHistoricoCancelamentoBaixa),
                       ZELVA_MEMBER(tbsHistoricoAprovacao),
                       ZELVA_MEMBER(lblEmissao),
                       ZELVA_MEMBER(DBDateEdit1),
                       ZELVA_MEMBER(DBEdit7),
                       ZELVA_MEMBER(DBEdit8),
                       ZELVA_MEMBER(dbMultaPerc),
                       ZELVA_MEMBER(DBDateEdit2),
                       ZELVA_MEMBER(DBEdit4),
                       ZELVA_MEMBER(b_indice),
                       ZELVA_MEMBER(DBEdit9),
                       ZELVA_MEMBER(dbMoraPerc),
                       ZELVA_MEMBER(DBDateEdit3),
                       ZELVA_MEMBER(lblCotacaoDia),
                       ZELVA_MEMBER(DBText28),
                       ZELVA_MEMBER(DBEdit12),
                       ZELVA_MEMBER(DBEdit14),
                       ZELVA_MEMBER(AdrockDBCalcEdit4),
                       ZELVA_MEMBER(DBComboBox1),
                       ZELVA_MEMBER(DBDateEdit4),
                       ZELVA_MEMBER(DBEdit16),
                       ZELVA_MEMBER(dbEdtTaxaBoleto),
                       ZELVA_MEMBER(DBEdit11),
                       ZELVA_MEMBER(DBEdit10),
                       ZELVA_MEMBER(b_Banco),
                       ZELVA_MEMBER(gbUsuarios),
                       ZELVA_MEMBER(pnlFechamentoCambio),
                       ZELVA_MEMBER(DBDateEdit5),
                       ZELVA_MEMBER(DBEdit3),
                       ZELVA_MEMBER(pnlOrdemVenda),
                       ZELVA_MEMBER(edtOrdemExp),
                       ZELVA_MEMBER(btnOrdemVenda),
                       ZELVA_MEMBER(lblOrdemVenda),
                       ZELVA_MEMBER(pgcObservacao),
                       ZELVA_MEMBER(tsObservacao),
                       ZELVA_MEMBER(edmObservacao),
                       ZELVA_MEMBER(tsObservacaoPagEletronico),
                       ZELVA_MEMBER(edmObservacaoPagEletronico),
                       ZELVA_MEMBER(Panel12),
                       ZELVA_MEMBER(Edit2),
                       ZELVA_MEMBER(SpeedButton4),
                       ZELVA_MEMBER(Label44),
                       ZELVA_MEMBER(SpeedButton5),
                       ZELVA_MEMBER(b_adiciona),
                       ZELVA_MEMBER(b_modifica),
                       ZELVA_MEMBER(b_exclui),
                       ZELVA_MEMBER(DBGrid2),
                       ZELVA_MEMBER(DBText13),
                       ZELVA_MEMBER(DBText12),
                       ZELVA_MEMBER(edtFavorecido),
                       ZELVA_MEMBER(btnFavorecido),
                       ZELVA_MEMBER(lblCNPJ),
                       ZELVA_MEMBER(edtCgcFavorecido),
                       ZELVA_MEMBER(SpeedButton1),
                       ZELVA_MEMBER(SpeedButton2),
                       ZELVA_MEMBER(SpeedButton3),
                       ZELVA_MEMBER(DBGrid3),
                       ZELVA_MEMBER(b_imprimir),
                       ZELVA_MEMBER(DBGrid1),
                       ZELVA_MEMBER(pLegenda),
                       ZELVA_MEMBER(pMoedaNacional),
                       ZELVA_MEMBER(lbMoedaNacional),
                       ZELVA_MEMBER(LbNacional),
                       ZELVA_MEMBER(DBTextLiquidadoN),
                       ZELVA_MEMBER(LbEstrangeira1),
                       ZELVA_MEMBER(DBTextLiquidado1),
                       ZELVA_MEMBER(LbEstrangeira2),
                       ZELVA_MEMBER(DBTextLiquidado2),
                       ZELVA_MEMBER(DBTextEmAberto),
                       ZELVA_MEMBER(pCotacao),
                       ZELVA_MEMBER(pMoedaEstrangeira),
                       ZELVA_MEMBER(b_add_ocorrencia),
                       ZELVA_MEMBER(b_del_ocorrencia),
                       ZELVA_MEMBER(DBGrid4),
                       ZELVA_MEMBER(B_AdicionaAnexos),
                       ZELVA_MEMBER(B_ModificaAnexos),
                       ZELVA_MEMBER(B_ExcluiAnexos),
                       ZELVA_MEMBER(cxGridAnexos),
                       ZELVA_MEMBER(gbNotaEntrada),
                       ZELVA_MEMBER(B_Vencimentos),
                       ZELVA_MEMBER(B_AnexosNotaEntrada),
                       ZELVA_MEMBER(DBGrid5),
                       ZELVA_MEMBER(gbTipoBaixa),
                       ZELVA_MEMBER(DBGrid6),
                       ZELVA_MEMBER(p_Total),
                       ZELVA_MEMBER(DBGrid7),
                       ZELVA_MEMBER(DBTextConversao),
                       ZELVA_MEMBER(DBTextDataConversao),
                       ZELVA_MEMBER(DBTextValorConversao),
                       ZELVA_MEMBER(DBGridConversaoOrigem),
                       ZELVA_MEMBER(DBGridConversaoDestino),
                       ZELVA_MEMBER(DBGrid8),
                       ZELVA_MEMBER(DBTextTotalPago),
                       ZELVA_MEMBER(DBGrid9),
                       ZELVA_MEMBER(DBGrid10),
                       ZELVA_MEMBER(AdrockDBCalcEdit4Exit),
                       ZELVA_MEMBER(B_ContratoClick),
                       ZELVA_MEMBER(B_EspecieClick),
                       ZELVA_MEMBER(B_LocalClick),
                       ZELVA_MEMBER(B_VencimentosClick),
                       ZELVA_MEMBER(Calcula_Valor_Liquido),
                       ZELVA_MEMBER(DBComboBox1Exit),
                       ZELVA_MEMBER(DBDateEdit2Exit),
                       ZELVA_MEMBER(DBDateEdit3Exit),
                       ZELVA_MEMBER(DBEdit10Exit),
                       ZELVA_MEMBER(DBEdit12Exit),
                       ZELVA_MEMBER(DBEdit13Exit),
                       ZELVA_MEMBER(DBEdit15Exit),
                       ZELVA_MEMBER(DBEdit16Exit),
                       ZELVA_MEMBER(DBEdit18Exit),
                       ZELVA_MEMBER(DBEdit1Exit),
                       ZELVA_MEMBER(DBEdit20Exit),
                       ZELVA_MEMBER(DBEdit2Exit),
                       ZELVA_MEMBER(DBEdit4Exit),
                       ZELVA_MEMBER(DBEdit7Exit),
                       ZELVA_MEMBER(DBGrid3DblClick),
                       ZELVA_MEMBER(RG_OrigemExit),
                       ZELVA_MEMBER(SpeedButton1Click),
                       ZELVA_MEMBER(SpeedButton2Click),
                       ZELVA_MEMBER(SpeedButton3Click),
                       ZELVA_MEMBER(b_BancoClick),
                       ZELVA_MEMBER(b_EmpresaClick),
                       ZELVA_MEMBER(b_FornecedorClick),
                       ZELVA_MEMBER(b_MatriculaClick),
                       ZELVA_MEMBER(b_imprimirClick),
                       ZELVA_MEMBER(b_indiceClick),
                       ZELVA_MEMBER(btnFavorecidoClick),
                       ZELVA_MEMBER(btnOrdemVendaClick),
                       ZELVA_MEMBER(companheiroClick),
                       ZELVA_MEMBER(dbEdtTaxaBoletoExit),
                       ZELVA_MEMBER(dbMoraPercExit),
                       ZELVA_MEMBER(dbMultaPercExit),
                       ZELVA_MEMBER(edtFavorecidoExit),
                       ZELVA_MEMBER(edtOrdemExpExit),
                       ZELVA_MEMBER(verificaDataDesconto)});
    formataConsultas();
    montaOrigens();
    usaPopupMenu2(DBGrid2);
    for (TGridView* lista : PageControl1->findChildren<TGridView*>())
        lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A reversal entry in red.
    DBGrid1->Model()->RowTextColor = [](TQuery& q, int row) {
        TField* estorno = q.FindField(QStringLiteral("ESTORNO"));
        for (int i = 0; estorno && i < q.FieldCount(); ++i)
            if (&q.Fields(i) == estorno)
                return q.RowValue(row, i).toInt() == 1 ? QColor(Qt::red) : QColor(Qt::black);
        return QColor(Qt::black);
    };
    // The installment generator sits on the tool bar, after the exit.
    b_parcela = criaBotao(ToolBar1, "b_parcela", QStringLiteral("Ge&rar Parcelas"), QStringLiteral("Gera as parcelas do título"),
                          QSize(95, 26));
    ligaEventos();
    ligaModalidades();
    FirstTabField = RG_Origem;
    MainTable = &m_lista.Q_TituloPagar;
    m_baixasSemModalidade.SQL.SetText(Q_Baixa.SQL.Text());
    SubstituiTextoSQL(m_baixasSemModalidade, QString::fromLatin1(kMarcadorFiltroBaixa),
                      QString::fromLatin1(kFiltroBaixaSemModalidade));
    m_configMoedas.SQL.SetText(SqlMoedasConfig());
    m_cifraIndice.SQL.SetText(SqlCifraIndice());
    m_primeiraConversao.SQL.SetText(SqlPrimeiraConversao());
    m_titulosCompensados.SQL.SetText(SqlTitulosCompensados());
    m_pedidoCheque.SQL.SetText(SqlPedidoCheque());
    m_companheiros = std::make_unique<CompanheirosTitulo>(*this, m_lista);
}

TF_Titulo_Pagar_Detalhe::~TF_Titulo_Pagar_Detalhe() = default;

void TF_Titulo_Pagar_Detalhe::formataConsultas()
{
    for (const char* c : {"VALOR_DISTRIBUIDO", "A_DISTRIBUIR"})
        Q_Total_Custo.SetDisplayFormat(QString::fromLatin1(c), QStringLiteral(",0.00"));
    Q_Total_Modalidade.SetDisplayFormat(QStringLiteral("VALOR_MODALIDADE"), QStringLiteral(",0.00"));
    Q_Custo_Titulo_Pagar.SetDisplayFormat(QStringLiteral("VALOR"), QStringLiteral(",0.00"));
    Q_Titulo_Modalidade.SetDisplayFormat(QStringLiteral("VALOR"), QStringLiteral(",0.00"));
    Q_Baixa.AfterOpen = [this](TQuery& q) {
        for (const char* c : {"ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO", "VALOR_BRUTO", "DESCONTO_DIARIO", "VALOR_ABERTO",
                              "VALOR_COTACAO", "VALOR_LIQUIDADO"})
            q.SetDisplayFormat(QString::fromLatin1(c), QStringLiteral("##,###,##0.00"));
        // "Em Aberto": the history's open value, or the title's updated
        // value while there is no history.
        DBTextEmAberto->SetDataSource(q.IsEmpty() ? &m_lista.DS_TituloPagar : &DS_Baixa);
        DBTextEmAberto->SetDataField(q.IsEmpty() ? QStringLiteral("VALOR_ATUALIZADO") : QStringLiteral("VALOR_ABERTO"));
    };
    Q_Resumo.AfterOpen = [](TQuery& q) {
        for (const char* c : {"VALOR_LIQUIDADO_N", "VALOR_LIQUIDADO1_E", "VALOR_LIQUIDADO2_E"})
            q.SetDisplayFormat(QString::fromLatin1(c), QStringLiteral(",0.00"));
    };
    // The rate of the title's own origin, value and currency on its
    // emission day.
    Q_Cotacao.BeforeOpen = [this](TQuery& q) {
        q.ParamByName(QStringLiteral("ORIGEM")).SetAsString(valorOrigem());
        q.ParamByName(QStringLiteral("VALOR")).SetValue(campo("VALOR_CAMBIO").Value());
        if (campo("DATA_EMISSAO").IsNull())
            q.ParamByName(QStringLiteral("HOJE")).SetValue(QVariant());
        else
            q.ParamByName(QStringLiteral("HOJE")).SetAsDateTime(std::floor(campo("DATA_EMISSAO").AsDateTime()));
        q.ParamByName(QStringLiteral("CODIGO_INDICE")).SetValue(campo("CODIGO_INDICE").Value());
    };
    Q_Cotacao.AfterOpen = [](TQuery& q) {
        q.SetDisplayFormat(QStringLiteral("VALOR_CAMBIO"), QStringLiteral(",0.00"));
        q.SetDisplayFormat(QStringLiteral("COTACAO_HOJE"), QStringLiteral(",0.00"));
    };
    Q_NotaEntrada.AfterOpen = [this](TQuery& q) {
        for (const char* c : {"VALOR_TOTAL", "VALOR_PAGO", "ADIANTAMENTO"})
            q.SetDisplayFormat(QString::fromLatin1(c), QStringLiteral(",0.00"));
        B_AnexosNotaEntrada->setEnabled(!q.IsEmpty());
    };
    Q_Total.AfterOpen = [](TQuery& q) {
        for (const char* c : {"VALOR_ADIANTAMENTO", "T_COMPENSADO", "T_RESARCIDO", "SALDO"})
            q.SetDisplayFormat(QString::fromLatin1(c), QStringLiteral("##,###,##0.00"));
    };
    Q_TipoBaixa.AfterOpen = [](TQuery& q) { q.SetDisplayFormat(QStringLiteral("VALOR_PAGO"), QStringLiteral(",0.00")); };
    Q_TitulosAdiantamento.AfterOpen = [](TQuery& q) {
        for (const char* c : {"VALOR_TITULO", "VALOR_PAGO", "TOTAL_PAGO"})
            q.SetDisplayFormat(QString::fromLatin1(c), QStringLiteral(",0.00;-,0.00"));
    };
    for (TQuery* q : {&Q_ConversaoOrigem, &Q_ConversaoDestino})
        q->AfterOpen = [](TQuery& c) {
            c.SetDisplayFormat(QStringLiteral("VALOR"), QStringLiteral(",0.00;-,0.00"));
            c.SetDisplayFormat(QStringLiteral("VALOR_CONVERSAO"), QStringLiteral(",0.00;-,0.00"));
        };
    Q_HistoricoCancelamento.AfterOpen = [](TQuery& q) {
        q.SetDisplayFormat(QStringLiteral("VALOR"), QStringLiteral(",0.00"));
    };
}

void TF_Titulo_Pagar_Detalhe::montaOrigens()
{
    // The items by the academic setting: "Acadêmico" between the forecasts
    // and the conversions only where the academic module is in use.
    const bool academico = PegaConfiguracao(QStringLiteral("utiliza_academico")).toInt() == 1;
    QStringList itens{QStringLiteral("Notas de Entradas"), QStringLiteral("Contratos"), QStringLiteral("Adiantamento"),
                      QStringLiteral("Outras Despesas"), QStringLiteral("Previsões")};
    QStringList valores{QStringLiteral("M"), QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("D"), QStringLiteral("P")};
    if (academico) {
        itens << QStringLiteral("Acadêmico");
        valores << QStringLiteral("C");
    }
    itens << QStringLiteral("Conversão") << QStringLiteral("Folha Pagamento");
    valores << QStringLiteral("O") << QStringLiteral("L");
    RG_Origem->SetItems(itens);
    RG_Origem->SetValues(valores);
    habilitaOrigem(2, false);
}

void TF_Titulo_Pagar_Detalhe::ligaEventos()
{
    ConnectHandler(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    connect(DBGrid4, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& i) { RunGuarded([this, i] { DBGrid4CellClick(i.column()); }); });

    // The origin group: its item on entering, the rules of a change.
    for (int i = 0; i < RG_Origem->Items().size(); ++i) {
        RG_Origem->Button(i)->installEventFilter(this);
        ConnectHandler(RG_Origem->Button(i), &QAbstractButton::clicked, this, [this] {
            RG_OrigemChange();
            RG_OrigemClick();
        });
    }

    // The hosted companions' buttons, until their screens give them work.
    const std::pair<QToolButton*, const char*> companheiros[] = {
        {b_adiciona, "A distribuição financeira do título (TF_Titulo_Pagar_Detalhe_Custo)"},
        {b_modifica, "A distribuição financeira do título (TF_Titulo_Pagar_Detalhe_Custo)"},
        {b_exclui, "A distribuição financeira do título (TF_Titulo_Pagar_Detalhe_Custo)"},
        {SpeedButton4, "A pesquisa de tabelas de rateio (TF_Titulo_Pagar_Detalhe_Custo)"},
        {b_parcela, "A geração de parcelas (TF_GerarParcelasContasPagar)"},
        {b_add_ocorrencia, "As ocorrências do título (TF_Titulo_Pagar_Detalhe_Ocorrencia)"},
        {b_del_ocorrencia, "As ocorrências do título (TF_Titulo_Pagar_Detalhe_Ocorrencia)"},
        {B_AdicionaAnexos, "Os anexos do título (TF_Titulo_Pagar_Detalhe_Anexos)"},
        {B_ModificaAnexos, "Os anexos do título (TF_Titulo_Pagar_Detalhe_Anexos)"},
        {B_ExcluiAnexos, "Os anexos do título (TF_Titulo_Pagar_Detalhe_Anexos)"},
        {B_AnexosNotaEntrada, "Os anexos da nota de entrada (TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada)"},
    };
    for (const auto& [b, tela] : companheiros)
        m_telas.insert(b, QString::fromUtf8(tela));
    ConnectHandler(b_parcela, &QToolButton::clicked, this, [this] { executaCompanheiro(b_parcela); });
    for (QAction* item : {Adiciona1, Modifica1, Exclui1}) {
        QToolButton* b = item == Adiciona1 ? b_adiciona : item == Modifica1 ? b_modifica : b_exclui;
        ConnectHandler(item, &QAction::triggered, this, [b] {
            if (b->isEnabled())
                b->click();
        });
    }

    // What a save writes besides the title: the purchase notes the user
    // unlinked.
    OnCommit = [this](int operacao) {
        if (operacao == 0)
            desvinculaNotas();
    };
}

void TF_Titulo_Pagar_Detalhe::DBGrid3DblClick()
{
    if (SpeedButton2->isEnabled())
        SpeedButton2Click();
}

void TF_Titulo_Pagar_Detalhe::companheiroClick(QObject* Sender) { executaCompanheiro(static_cast<QToolButton*>(Sender)); }

void TF_Titulo_Pagar_Detalhe::DefineAcaoCompanheiro(QToolButton* botao, std::function<void()> acao)
{
    m_acoes.insert(botao, std::move(acao));
}

void TF_Titulo_Pagar_Detalhe::executaCompanheiro(QToolButton* botao)
{
    if (const auto acao = m_acoes.value(botao))
        acao();
    else
        AvisaTelaNaoDisponivel(m_telas.value(botao));
}

void TF_Titulo_Pagar_Detalhe::GeraCustoTituloPagar()
{
    if (OnGeraCustoTituloPagar)
        OnGeraCustoTituloPagar();
}

void TF_Titulo_Pagar_Detalhe::Verifica_Rateio()
{
    if (OnVerificaRateio)
        OnVerificaRateio();
}

bool TF_Titulo_Pagar_Detalhe::eventFilter(QObject* watched, QEvent* event)
{
    // The origin group's item as the user enters an item, before a click or
    // an arrow key changes it: what a refused change goes back to.
    if (event->type() == QEvent::FocusIn && watched != RG_Origem)
        RG_OrigemEnter();
    return TF_DetailGrid2::eventFilter(watched, event);
}

TQuery& TF_Titulo_Pagar_Detalhe::titulo() const { return m_lista.Q_TituloPagar; }

TField& TF_Titulo_Pagar_Detalhe::campo(const char* nome) const
{
    return m_lista.Q_TituloPagar.FieldByName(QString::fromLatin1(nome));
}

bool TF_Titulo_Pagar_Detalhe::editando() const
{
    const TDataSetState estado = m_lista.Q_TituloPagar.State();
    return estado == dsEdit || estado == dsInsert;
}

bool TF_Titulo_Pagar_Detalhe::devolucao() const { return m_lista.utiliza_devolucao == 1; }

void TF_Titulo_Pagar_Detalhe::editaSeNecessario()
{
    if (!editando())
        titulo().Edit();
}

}  // namespace zelva

namespace zelva {

ListaTitulosDemonstracao::ListaTitulosDemonstracao(int chave) : m_demo(std::make_unique<TF_Titulo_Pagar>())
{
    TQuery& titulos = m_demo->Q_TituloPagar;
    titulos.Close();
    titulos.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(0);
    titulos.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(chave);
    for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        titulos.ParamByName(QString::fromLatin1(p)).SetAsString(QStringLiteral("S"));
    titulos.ParamByName(QStringLiteral("RETORNO_PAGFOR")).SetAsInteger(0);
    titulos.Open();
}

EditorTituloDemonstracao::EditorTituloDemonstracao() : TF_Titulo_Pagar_Detalhe(*m_demo)
{
    AtivaOuDesativa = false;
    FormShow();
}

}  // namespace zelva

ZELVA_SCREEN(TF_Titulo_Pagar_Detalhe,
             {.caption = "Título Pagar Detalhe",
              .openedBy = "Novo e Altera da lista de títulos a pagar (TF_Titulo_Pagar) e as portas da aprovação financeira"},
             [] { return std::make_unique<zelva::EditorTituloDemonstracao>(); })
