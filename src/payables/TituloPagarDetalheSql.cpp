#include "payables/TituloPagarDetalheSql.h"

#include "payables/ModalidadeSql.h"

namespace zelva {
namespace {

// The national currency's symbol, for rows that carry none of their own.
const char* const kCifraNacional =
    "(SELECT I2.CIFRA FROM ZELVA_FIN.INDICE I2, ZELVA.CONFIG_ZELVA Z2 WHERE I2.CODIGO_INDICE = Z2.MOEDA_NACIONAL)";

// The columns of an invoice settlement (F), of the title (T2) it settles:
// the document is the receivable title it was set against, or the title
// itself; the symbol is the title's in foreign currency 1, else the
// national one.
QString faturas(const char* tabela, const char* situacao, const char* condicao, bool devolucao)
{
    QString documento = QStringLiteral(
        "'(' || (SELECT E.CODIGO_ESPECIE FROM ZELVA_FIN.ESPECIE_TITULO E WHERE E.SEQUENCIAL_ESPECIE_TITULO =\n"
        "                NVL((SELECT R.SEQUENCIAL_ESPECIE_TITULO FROM ZELVA_FIN.TITULO_RECEBER R\n"
        "                      WHERE R.SEQUENCIAL_TITULO_RECEBER = F.SEQUENCIAL_TITULO_RECEBER), T2.SEQUENCIAL_ESPECIE_TITULO))\n"
        "       || ') ' || NVL((SELECT R.NUMERO_TITULO FROM ZELVA_FIN.TITULO_RECEBER R\n"
        "                        WHERE R.SEQUENCIAL_TITULO_RECEBER = F.SEQUENCIAL_TITULO_RECEBER), T2.NUMERO_TITULO)");
    if (devolucao)
        documento = QStringLiteral(
                        "NVL((SELECT '(DEV-NF: ' || MAX(ND.NUMERO_NOTA_SAIDA) || ')' FROM ZELVA_MAT.NOTA_DEVOLUCAO_ABATIMENTO NA,\n"
                        "            ZELVA_MAT.NOTA_DEVOLUCAO ND WHERE NA.ID_PAGAMENTO_FATURA = F.ID_PAGAMENTO_FATURA\n"
                        "        AND ND.ID_NOTA_DEVOLUCAO = NA.ID_NOTA_DEVOLUCAO HAVING COUNT(*) > 0),\n       ")
                    + documento + QLatin1Char(')');
    return QStringLiteral("SELECT NULL CONCILIADO, F.DATA, F.CODIGO_TIPO_BAIXA,\n"
                          "       DECODE(T2.CODIGO_INDICE, (SELECT MOEDA_ESTRANGEIRA1 FROM ZELVA.CONFIG_ZELVA), I.CIFRA, ")
           + QString::fromLatin1(kCifraNacional)
           + QStringLiteral(
                 ") CIFRA,\n"
                 "       F.VALOR VALOR_BRUTO, NVL(F.ACRESCIMO1, 0) + NVL(F.ACRESCIMO2, 0) ACRESCIMOS,\n"
                 "       NVL(F.DESCONTO1, 0) + NVL(F.DESCONTO2, 0) DESCONTOS,\n"
                 "       F.VALOR + NVL(F.ACRESCIMO1, 0) + NVL(F.ACRESCIMO2, 0) - NVL(F.DESCONTO1, 0) - NVL(F.DESCONTO2, 0) VALOR_LIQUIDO,\n"
                 "       F.VALOR_COTACAO, NULL CODIGO_BANCO, NULL CODIGO_AGENCIA, NULL NUMERO_CONTA, '")
           + QString::fromUtf8(situacao) + QStringLiteral("' SITUACAO,\n       ") + documento
           + QStringLiteral(" DOCUMENTO,\n"
                            "       F.OBSERVACAO, F.USUARIO, F.DATA_CRIACAO,\n"
                            "       DECODE(F.ORIGEM_LANCAMENTO, 'LTR', 'Receber', 'Pagar') DESCRICAO_ORIGEM_LANCAMENTO, 0 ESTORNO,\n"
                            "       T2.DESCONTO_DIARIO\n"
                            "  FROM ")
           + QString::fromLatin1(tabela)
           + QStringLiteral(" F, ZELVA_FIN.TITULO_PAGAR T2, ZELVA_FIN.INDICE I\n"
                            " WHERE F.SEQUENCIAL_TITULO_PAGAR = :sequencial\n"
                            "   AND T2.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR\n"
                            "   AND I.CODIGO_INDICE(+) = T2.CODIGO_INDICE\n")
           + QString::fromLatin1(condicao);
}

// A reversal (E) of the title's payment (ET): the reversed payment as it
// was, or the entry that took it back.
QString estornos(bool gerado)
{
    const QString movimento = gerado ? QStringLiteral("E.ID_MOVIMENTO_GERADO") : QStringLiteral("E.ID_MOVIMENTO_ESTORNADO");
    return QStringLiteral("SELECT NULL CONCILIADO, ") + (gerado ? QStringLiteral("E.DATA") : QStringLiteral("M.DATA"))
           + QStringLiteral(", ET.CODIGO_TIPO_BAIXA, ") + QString::fromLatin1(kCifraNacional)
           + QStringLiteral(
                 " CIFRA,\n"
                 "       ET.VALOR VALOR_BRUTO, NVL(ET.ACRESCIMO1, 0) + NVL(ET.ACRESCIMO2, 0) ACRESCIMOS,\n"
                 "       NVL(ET.DESCONTO1, 0) + NVL(ET.DESCONTO2, 0) DESCONTOS,\n"
                 "       ET.VALOR + NVL(ET.ACRESCIMO1, 0) + NVL(ET.ACRESCIMO2, 0) - NVL(ET.DESCONTO1, 0) - NVL(ET.DESCONTO2, 0) VALOR_LIQUIDO,\n"
                 "       1 VALOR_COTACAO, C.CODIGO_BANCO, C.CODIGO_AGENCIA, C.NUMERO_CONTA, 'Aprovado' SITUACAO, M.DOCUMENTO,\n"
                 "       E.OBSERVACAO, E.USUARIO, ")
           + (gerado ? QStringLiteral("M.DATA_CRIACAO") : QStringLiteral("ET.DATA_CRIACAO"))
           + QStringLiteral(" DATA_CRIACAO, 'Pagar' DESCRICAO_ORIGEM_LANCAMENTO, ") + (gerado ? QStringLiteral("1") : QStringLiteral("0"))
           + QStringLiteral(" ESTORNO,\n"
                            "       T2.DESCONTO_DIARIO\n"
                            "  FROM ZELVA_FIN.ESTORNO_PAGAMENTO E, ZELVA_FIN.ESTORNO_PAGAMENTO_TITULO ET, ZELVA_FIN.MOVIMENTO_BANCARIO M,\n"
                            "       ZELVA_FIN.CONTA_CORRENTE C, ZELVA_FIN.TITULO_PAGAR T2\n"
                            " WHERE ET.SEQUENCIAL_TITULO_PAGAR = :sequencial\n"
                            "   AND E.ID_ESTORNO_PAGAMENTO = ET.ID_ESTORNO_PAGAMENTO\n"
                            "   AND T2.SEQUENCIAL_TITULO_PAGAR = ET.SEQUENCIAL_TITULO_PAGAR\n"
                            "   AND M.SEQUENCIAL_MOVIMENTO_BANCARIO = ")
           + movimento + QStringLiteral("\n   AND C.SEQUENCIAL_CONTA_CORRENTE(+) = M.SEQUENCIAL_CONTA_CORRENTE\n");
}

// The net of a payment row (P) as the totals add it.
const char* const kLiquidoPagamento =
    "P.VALOR + NVL(P.ACRESCIMO1, 0) + NVL(P.ACRESCIMO2, 0) - NVL(P.DESCONTO1, 0) - NVL(P.DESCONTO2, 0)";

// The n-th currency (1 or 2) other than the national one the title was paid
// in: ordered by the first movement of each before ROWNUM numbers them.
QString moedaPagamento(int n)
{
    return QStringLiteral("(SELECT Y.MOEDA FROM (SELECT ROWNUM R, X.MOEDA FROM (\n"
                          "          SELECT P.MOEDA_PAGAMENTO MOEDA, MIN(NVL(P.SEQUENCIAL_MOVIMENTO_BANCARIO, 0)) PRIMEIRO\n"
                          "            FROM ZELVA_FIN.PAGAMENTO_TITULO P, ZELVA.CONFIG_ZELVA Z3\n"
                          "           WHERE P.SEQUENCIAL_TITULO_PAGAR = :sequencial AND P.MOEDA_PAGAMENTO <> Z3.MOEDA_NACIONAL\n"
                          "           GROUP BY P.MOEDA_PAGAMENTO ORDER BY 2, 1) X) Y WHERE Y.R = ")
           + QString::number(n) + QStringLiteral(") MOEDA_INTERNACIONAL") + QString::number(n);
}

}  // namespace

QString SqlBaixa()
{
    return QStringLiteral(
               "/*PRG #4044*/\n"
               "SELECT B.*,\n"
               "       SUM(DECODE(B.SITUACAO, 'Aprovado', DECODE(B.ESTORNO, 0, 1, -1) * B.VALOR_LIQUIDO, 0)) OVER () VALOR_LIQUIDADO,\n"
               "       DECODE(NVL(T.CODIGO_INDICE, (SELECT MOEDA_NACIONAL FROM ZELVA.CONFIG_ZELVA)), (SELECT MOEDA_NACIONAL FROM ZELVA.CONFIG_ZELVA),\n"
               "              ZELVA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR),\n"
               "              (T.VALOR - ROUND(ZELVA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE, T.CODIGO_INDICE), 2))\n"
               "              * NVL(ZELVA_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE), 1)) VALOR_ABERTO\n"
               "  FROM (\n"
               "SELECT DECODE(M.SITUACAO, 'C', '*', NULL) CONCILIADO, P.DATA, P.CODIGO_TIPO_BAIXA, NVL(I.CIFRA, ")
           + QString::fromLatin1(kCifraNacional)
           + QStringLiteral(
                 ") CIFRA,\n"
                 "       P.VALOR VALOR_BRUTO, NVL(P.ACRESCIMO1, 0) + NVL(P.ACRESCIMO2, 0) ACRESCIMOS,\n"
                 "       NVL(P.DESCONTO1, 0) + NVL(P.DESCONTO2, 0) DESCONTOS, ")
           + QString::fromLatin1(kLiquidoPagamento)
           + QStringLiteral(
                 " VALOR_LIQUIDO,\n"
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
                 "   ")
           + QString::fromLatin1(kMarcadorFiltroBaixa) + QStringLiteral("\nUNION ALL\n")
           + faturas("ZELVA_FIN.PAGAMENTO_FATURA", "Aprovado", "", true) + QStringLiteral("UNION ALL\n")
           + faturas("ZELVA_GER.PAGAMENTO_FATURA_WF", "Aguardando Aprovação", "   AND F.SITUACAO = 'P'\n", false)
           + QStringLiteral("UNION ALL\n") + estornos(false) + QStringLiteral("UNION ALL\n") + estornos(true)
           + QStringLiteral(") B, ZELVA_FIN.TITULO_PAGAR T\n"
                            " WHERE T.SEQUENCIAL_TITULO_PAGAR = :sequencial\n"
                            " ORDER BY B.DATA, B.DATA_CRIACAO");
}

QString SqlConfigZelva()
{
    return QStringLiteral("/*PRG #4044*/\nSELECT NVL(Z.CONTA_MOEDA_INTERNACIONAL, 0) CONTA_MOEDA_INTERNACIONAL,\n       ") + moedaPagamento(1)
           + QStringLiteral(",\n       ") + moedaPagamento(2) + QStringLiteral("\n  FROM ZELVA.CONFIG_ZELVA Z");
}

QString SqlResumo()
{
    return QStringLiteral(
               "/*PRG #4044*/\n"
               "SELECT S.N VALOR_LIQUIDADO_N,\n"
               "       DECODE(S.CONTA, 0, DECODE(S.E1, 0, S.P1, S.E1), S.P1) VALOR_LIQUIDADO1_E,\n"
               "       S.P2 VALOR_LIQUIDADO2_E\n"
               "  FROM (SELECT NVL(SUM(DECODE(L.MOEDA, Z.MOEDA_NACIONAL, L.LIQUIDO, 0)), 0) N,\n"
               "               NVL(SUM(DECODE(L.MOEDA, NVL(Z.MOEDA_ESTRANGEIRA1, -1), L.LIQUIDO, 0)), 0) E1,\n"
               "               NVL(SUM(DECODE(L.MOEDA, NVL(:moeda_internacional1, -1), L.LIQUIDO, 0)), 0) P1,\n"
               "               NVL(SUM(DECODE(L.MOEDA, NVL(:moeda_internacional2, -1), L.LIQUIDO, 0)), 0) P2,\n"
               "               MAX(NVL(Z.CONTA_MOEDA_INTERNACIONAL, 0)) CONTA\n"
               "          FROM (SELECT NVL(P.MOEDA_PAGAMENTO, (SELECT MOEDA_NACIONAL FROM ZELVA.CONFIG_ZELVA)) MOEDA, ")
           + QString::fromLatin1(kLiquidoPagamento)
           + QStringLiteral(
                 " LIQUIDO\n"
                 "                  FROM ZELVA_FIN.PAGAMENTO_TITULO P WHERE P.SEQUENCIAL_TITULO_PAGAR = :sequencial\n"
                 "                UNION ALL\n"
                 "                SELECT NVL(T.CODIGO_INDICE, (SELECT MOEDA_NACIONAL FROM ZELVA.CONFIG_ZELVA)),\n"
                 "                       F.VALOR + NVL(F.ACRESCIMO1, 0) + NVL(F.ACRESCIMO2, 0) - NVL(F.DESCONTO1, 0) - NVL(F.DESCONTO2, 0)\n"
                 "                  FROM ZELVA_FIN.PAGAMENTO_FATURA F, ZELVA_FIN.TITULO_PAGAR T\n"
                 "                 WHERE F.SEQUENCIAL_TITULO_PAGAR = :sequencial\n"
                 "                   AND T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR) L,\n"
                 "               ZELVA.CONFIG_ZELVA Z) S");
}

QString SqlCotacao()
{
    return QStringLiteral("/*PRG #4044*/\n"
                          "SELECT DECODE(:ORIGEM, 'T', :VALOR, ZELVA_FIN.VALOR_INDICE(:CODIGO_INDICE, :HOJE)) VALOR_CAMBIO,\n"
                          "       ZELVA_FIN.VALOR_INDICE(:CODIGO_INDICE, :HOJE) COTACAO_HOJE\n"
                          "  FROM DUAL");
}

QString SqlValorAtualizado()
{
    return QStringLiteral("/*PRG #4044*/\n"
                          "SELECT ZELVA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, TRUNC(SYSDATE)) VALOR_ATUALIZADO\n"
                          "  FROM ZELVA_FIN.TITULO_PAGAR T\n"
                          " WHERE T.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar");
}

QString SqlCustoTituloPagar()
{
    return QStringLiteral(
        "/*PRG #4044*/\n"
        "SELECT C.ID_CUSTO_TITULO_PAGAR, C.SEQUENCIAL_TITULO_PAGAR, C.CODIGO_EMPENHO, C.CODIGO_OBJETO_CUSTO, C.VALOR, C.ORIGEM,\n"
        "       C.OBSERVACAO, C.ID_HISTORICO,\n"
        "       DECODE(O.CODIGO_OBJETO_CUSTO, NULL, NULL, '(' || O.CODIGO_OBJETO_CUSTO || ') ' || O.DESCRICAO) DESCRICAO_OBJETO_CUSTO,\n"
        "       '(' || E.CODIGO_EMPENHO || ') ' || E.DESCRICAO DESCRICAO_EMPENHO,\n"
        "       H.CODIGO_HISTORICO, H.DESCRICAO DESCRICAO_HISTORICO\n"
        "  FROM ZELVA_FIN.CUSTO_TITULO_PAGAR C, ZELVA_GER.EMPENHO E, ZELVA_GER.OBJETO_CUSTO O, ZELVA_FIS.HISTORICO H\n"
        " WHERE C.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
        "   AND E.CODIGO_EMPENHO = C.CODIGO_EMPENHO\n"
        "   AND O.CODIGO_OBJETO_CUSTO(+) = C.CODIGO_OBJETO_CUSTO\n"
        "   AND H.ID_HISTORICO(+) = C.ID_HISTORICO\n"
        " ORDER BY C.CODIGO_OBJETO_CUSTO, C.ID_CUSTO_TITULO_PAGAR");
}

QString SqlTotalCusto()
{
    return QStringLiteral("/*PRG #4044*/\n"
                          "SELECT SUM(C.VALOR) VALOR_DISTRIBUIDO, T.VALOR - SUM(C.VALOR) A_DISTRIBUIR\n"
                          "  FROM ZELVA_FIN.CUSTO_TITULO_PAGAR C, ZELVA_FIN.TITULO_PAGAR T\n"
                          " WHERE C.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
                          "   AND T.SEQUENCIAL_TITULO_PAGAR = C.SEQUENCIAL_TITULO_PAGAR\n"
                          " GROUP BY T.VALOR");
}

QString SqlTituloModalidade() { return SqlModalidadesTitulo(); }

QString SqlTotalModalidade() { return SqlTotalModalidadesTitulo(); }

QString SqlHistoricoOcorrencia()
{
    return QStringLiteral("/*PRG #4044*/\n"
                          "SELECT H.*, O.DESCRICAO DESCRICAO_OCORRENCIA, O.CAMPO_MODIFICACAO,\n"
                          "       SUBSTR(H.OBSERVACAO, 1, 250) OBSERVACAO_MOSTRAR, L.ID_OCORRENCIA_LOGISTICA\n"
                          "  FROM ZELVA_FIN.HISTORICO_OCORRENCIA H, ZELVA_FIN.OCORRENCIA_PAGAR O, ZELVA_FIN.OCORRENCIA_LOGISTICA L\n"
                          " WHERE H.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
                          "   AND O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR\n"
                          "   AND L.ID_HISTORICO_OCORRENCIA(+) = H.ID_HISTORICO_OCORRENCIA\n"
                          " ORDER BY H.DATA_CRIACAO, H.ID_HISTORICO_OCORRENCIA");
}

QString SqlTituloPagarAnexos()
{
    return QStringLiteral("/*PRG #4044*/\n"
                          "SELECT ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO, NOME_ARQUIVO\n"
                          "  FROM ZELVA_FIN.TITULO_PAGAR_ANEXOS\n"
                          " WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
                          " ORDER BY ID_TITULO_PAGAR_ANEXOS");
}

QString SqlNotaEntrada()
{
    const QString colunas = QStringLiteral(
        "SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.NUMERO_NOTA NOTA_ENTRADA, N.ESPECIE, N.SERIE, N.DATA_ENTRADA, N.DATA_EMISSAO,\n"
        "       DECODE(N.ID_CATEGORIA_NOTA_ENTRADA, NULL, NULL, N.ID_CATEGORIA_NOTA_ENTRADA || ' - ' || CT.DESCRICAO) DESC_CATEGORIA,\n"
        "       N.VALOR_TOTAL, ");
    const QString ordens = QStringLiteral(
        "       SUBSTR(ZELVA_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA(N.SEQUENCIAL_NOTA_ENTRADA), 1, 250) ORDEM_COMPRA\n");
    const QString semAcerto = QStringLiteral(
        "   AND NOT EXISTS (SELECT 1 FROM ZELVA_PEC.ACERTO_FORMA_PAGAMENTO AF WHERE AF.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR)\n");
    return QStringLiteral("/*PRG #4044*/\n") + colunas
           + QStringLiteral("N.VALOR_TOTAL VALOR_PAGO,\n"
                            "       DECODE(T.ORIGEM, 'A', T.VALOR, 0) ADIANTAMENTO,\n")
           + ordens
           + QStringLiteral("  FROM ZELVA_FIN.TITULO_PAGAR T, ZELVA_MAT.NOTA_ENTRADA N, ZELVA_MAT.CATEGORIA_NOTA_ENTRADA CT\n"
                            " WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
                            "   AND N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA\n"
                            "   AND CT.ID_CATEGORIA_NOTA_ENTRADA(+) = N.ID_CATEGORIA_NOTA_ENTRADA\n"
                            "   AND NOT EXISTS (SELECT 1 FROM ZELVA_MAT.VENCIMENTOS_NOTA V0\n"
                            "                    WHERE V0.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)\n")
           + semAcerto + QStringLiteral("UNION ALL\n") + colunas
           + QStringLiteral("V.VALOR_PAGO,\n"
                            "       (SELECT NVL(SUM(V2.VALOR_PAGO), 0) FROM ZELVA_MAT.VENCIMENTOS_NOTA V2\n"
                            "         WHERE V2.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND V2.ADIANTAMENTO = 1) ADIANTAMENTO,\n")
           + ordens
           + QStringLiteral("  FROM ZELVA_MAT.VENCIMENTOS_NOTA V, ZELVA_MAT.NOTA_ENTRADA N, ZELVA_MAT.CATEGORIA_NOTA_ENTRADA CT\n"
                            " WHERE V.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
                            "   AND N.SEQUENCIAL_NOTA_ENTRADA = V.SEQUENCIAL_NOTA_ENTRADA\n"
                            "   AND CT.ID_CATEGORIA_NOTA_ENTRADA(+) = N.ID_CATEGORIA_NOTA_ENTRADA\n")
           + semAcerto + QStringLiteral("UNION ALL\n") + colunas
           + QStringLiteral("AF.VALOR VALOR_PAGO, A.VALOR_ADIANTAMENTO ADIANTAMENTO,\n"
                            "       A.NUMERO_ORDEM_COMPRA || ' - ' || TO_CHAR(A.DATA_ACERTO, 'DD/MM/YYYY') ORDEM_COMPRA\n"
                            "  FROM ZELVA_PEC.ACERTO_FORMA_PAGAMENTO AF, ZELVA_PEC.ACERTO A, ZELVA_PEC.ACERTO_NOTA_FISCAL AN,\n"
                            "       ZELVA_MAT.NOTA_ENTRADA N, ZELVA_MAT.CATEGORIA_NOTA_ENTRADA CT\n"
                            " WHERE AF.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
                            "   AND A.ID_ACERTO = AF.ID_ACERTO\n"
                            "   AND AN.ID_ACERTO = A.ID_ACERTO\n"
                            "   AND N.SEQUENCIAL_NOTA_ENTRADA = AN.SEQUENCIAL_NOTA_ENTRADA\n"
                            "   AND CT.ID_CATEGORIA_NOTA_ENTRADA(+) = N.ID_CATEGORIA_NOTA_ENTRADA");
}

QString SqlTotal()
{
    return QStringLiteral(
        "/*PRG #4044*/\n"
        "SELECT X.VALOR_ADIANTAMENTO, X.T_COMPENSADO, X.T_RESARCIDO, X.VALOR_ADIANTAMENTO - X.T_COMPENSADO - X.T_RESARCIDO SALDO\n"
        "  FROM (SELECT T.VALOR VALOR_ADIANTAMENTO,\n"
        "               NVL((SELECT SUM(V.VALOR_PAGO) FROM ZELVA_MAT.VENCIMENTOS_NOTA V\n"
        "                     WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND V.ADIANTAMENTO = 1), 0)\n"
        "             + DECODE((SELECT COUNT(*) FROM ZELVA_FIN.HISTORICO_OCORRENCIA H, ZELVA_FIN.PARAMETROS PA\n"
        "                        WHERE H.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
        "                          AND PA.CODIGO_EMPRESA = T.CODIGO_EMPRESA AND H.ID_OCORRENCIA_PAGAR = PA.OCORRENCIA_ADIANTAMENTO), 0, 0,\n"
        "                      T.VALOR - NVL((SELECT SUM(V.VALOR_PAGO) FROM ZELVA_MAT.VENCIMENTOS_NOTA V\n"
        "                                     WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND V.ADIANTAMENTO = 1), 0))\n"
        "             + NVL((SELECT LEAST(N.VALOR_TOTAL, T.VALOR) FROM ZELVA_MAT.NOTA_ENTRADA N\n"
        "                     WHERE N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA\n"
        "                       AND NOT EXISTS (SELECT 1 FROM ZELVA_MAT.VENCIMENTOS_NOTA V3\n"
        "                                        WHERE V3.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)), 0)\n"
        "             + NVL((SELECT SUM(PA.VALOR_PAGO) FROM ZELVA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO PA\n"
        "                     WHERE PA.SEQUENCIAL_TITULO_ADIANTAMENTO = T.SEQUENCIAL_TITULO_PAGAR), 0) T_COMPENSADO,\n"
        "               NVL((SELECT SUM(R.VALOR) FROM ZELVA_FIN.ADIANTAMENTO_RESARCIMENTO AR, ZELVA_FIN.TITULO_RECEBER R\n"
        "                     WHERE AR.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
        "                       AND R.SEQUENCIAL_TITULO_RECEBER = AR.SEQUENCIAL_TITULO_RECEBER AND R.DATA_BAIXA IS NOT NULL), 0) T_RESARCIDO\n"
        "          FROM ZELVA_FIN.TITULO_PAGAR T\n"
        "         WHERE T.SEQUENCIAL_TITULO_PAGAR = :Chave\n"
        "           AND T.ORIGEM = 'A' AND NVL(T.SITUACAO_APROVACAO, 'N') <> 'R'\n"
        "           AND EXISTS (SELECT 1 FROM ZELVA_FIN.CUSTO_TITULO_PAGAR C, ZELVA_GER.EMPENHO E\n"
        "                        WHERE C.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND E.CODIGO_EMPENHO = C.CODIGO_EMPENHO)\n"
        "           AND NOT EXISTS (SELECT 1 FROM ZELVA_VEN.ADIANTAMENTO_VIAGEM AV\n"
        "                            WHERE AV.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)) X");
}

QString SqlTipoBaixa()
{
    return QStringLiteral("/*PRG #4044*/\n"
                          "SELECT P.SEQUENCIAL_TITULO_PAGAR CHAVE, T.NUMERO_TITULO NUMERO, F.RAZAO_SOCIAL FORNECEDOR, T.DATA_BAIXA,\n"
                          "       P.VALOR_PAGO\n"
                          "  FROM ZELVA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO P, ZELVA_FIN.TITULO_PAGAR T, ZELVA_MAT.FORNECEDOR F\n"
                          " WHERE P.SEQUENCIAL_TITULO_ADIANTAMENTO = :CHAVE\n"
                          "   AND T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR\n"
                          "   AND F.CODIGO_FORNECEDOR(+) = T.CODIGO_FORNECEDOR\n"
                          " ORDER BY P.SEQUENCIAL_TITULO_PAGAR");
}

QString SqlTitulosAdiantamento()
{
    return QStringLiteral("/*PRG #4044*/\n"
                          "SELECT P.SEQUENCIAL_TITULO_ADIANTAMENTO CHAVE, A.NUMERO_TITULO, A.VALOR VALOR_TITULO, A.DATA_BAIXA,\n"
                          "       F.RAZAO_SOCIAL FORNECEDOR, P.VALOR_PAGO, SUM(P.VALOR_PAGO) OVER () TOTAL_PAGO\n"
                          "  FROM ZELVA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO P, ZELVA_FIN.TITULO_PAGAR A, ZELVA_MAT.FORNECEDOR F\n"
                          " WHERE P.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar\n"
                          "   AND A.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_ADIANTAMENTO\n"
                          "   AND F.CODIGO_FORNECEDOR(+) = A.CODIGO_FORNECEDOR\n"
                          " ORDER BY P.SEQUENCIAL_TITULO_ADIANTAMENTO");
}

QString SqlPrimeiraConversao()
{
    return QStringLiteral("/*PRG #4044*/\n"
                          "SELECT MIN(SEQUENCIAL_CONVERSAO) SEQUENCIAL_CONVERSAO FROM ZELVA_FIN.ITEM_CONVERSAO_PAGAR\n"
                          " WHERE SEQUENCIAL_TITULO_ORIGEM = :titulo OR SEQUENCIAL_TITULO_DESTINO = :titulo");
}

namespace {

// The titles of a conversion on one side, of the conversion's company.
QString conversao(bool origem)
{
    return QStringLiteral("/*PRG #4044*/\n"
                          "SELECT DISTINCT T.CODIGO_EMPRESA_LOCAL LOCAL, T.CODIGO_EMPRESA EMPRESA, T.SEQUENCIAL_TITULO_PAGAR CHAVE,\n"
                          "       E.CODIGO_ESPECIE ESP, T.NUMERO_TITULO, T.DATA_EMISSAO, T.DATA_VENCIMENTO, ")
           + (origem ? QStringLiteral("I.VALOR") : QStringLiteral("T.VALOR"))
           + QStringLiteral(" VALOR,\n"
                            "       F.RAZAO_SOCIAL FORNECEDOR, C.SEQUENCIAL_CONVERSAO CONVERSAO, C.DATA, C.VALOR VALOR_CONVERSAO\n"
                            "  FROM ZELVA_FIN.ITEM_CONVERSAO_PAGAR I, ZELVA_FIN.CONVERSAO_TITULO_PAGAR C, ZELVA_FIN.TITULO_PAGAR T,\n"
                            "       ZELVA_FIN.ESPECIE_TITULO E, ZELVA_MAT.FORNECEDOR F\n"
                            " WHERE I.SEQUENCIAL_CONVERSAO = :SEQUENCIAL_CONVERSAO\n"
                            "   AND C.SEQUENCIAL_CONVERSAO = I.SEQUENCIAL_CONVERSAO\n"
                            "   AND T.SEQUENCIAL_TITULO_PAGAR = ")
           + (origem ? QStringLiteral("I.SEQUENCIAL_TITULO_ORIGEM") : QStringLiteral("I.SEQUENCIAL_TITULO_DESTINO"))
           + QStringLiteral("\n   AND T.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
                            "   AND E.SEQUENCIAL_ESPECIE_TITULO(+) = T.SEQUENCIAL_ESPECIE_TITULO\n"
                            "   AND F.CODIGO_FORNECEDOR(+) = T.CODIGO_FORNECEDOR\n"
                            " ORDER BY 3");
}

}  // namespace

QString SqlConversaoOrigem() { return conversao(true); }

QString SqlConversaoDestino() { return conversao(false); }

QString SqlConversao()
{
    return QStringLiteral("/*PRG #4044*/\n"
                          "SELECT * FROM ZELVA_FIN.ITEM_CONVERSAO_PAGAR WHERE SEQUENCIAL_TITULO_DESTINO = :SEQUENCIAL_TITULO_PAGAR");
}

QString SqlHistoricoCancelamentoPagFor()
{
    return QStringLiteral(
        "/*PRG #4044*/\n"
        "SELECT H.DATA_CANCELAMENTO, P.NUMERO_PAGAMENTO, M.MODALIDADE_PAGAMENTO,\n"
        "       DECODE(H.RETORNO, 'E', 'Enviado', 'O', 'OK', 'R', 'Rejeitado', 'F', 'Finalizado') RETORNO,\n"
        "       CASE WHEN H.DATA_BAIXA < TO_DATE('01/01/1900', 'DD/MM/YYYY') THEN NULL ELSE H.DATA_BAIXA END DATA_BAIXA,\n"
        "       H.USUARIO, H.MOTIVO\n"
        "  FROM ZELVA_FIN.HISTORICO_CANCELAMENTO_PAGFOR H, ZELVA_FIN.PAGAMENTO_ELETRONICO P, ZELVA_FIN.TITULO_PAGAR_MODALIDADE M\n"
        " WHERE H.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar\n"
        "   AND P.SEQUENCIAL_PAGAMENTO(+) = H.SEQUENCIAL_PAGAMENTO\n"
        "   AND M.ID_TITULO_PAGAR_MODALIDADE(+) = H.ID_TITULO_PAGAR_MODALIDADE\n"
        " ORDER BY H.DATA_CANCELAMENTO DESC");
}

QString SqlHistoricoCancelamento()
{
    return QStringLiteral("/*PRG #4044*/\n"
                          "SELECT DATA_CRIACAO, DATA, USUARIO, VALOR FROM ZELVA_FIN.HISTORICO_CANCELAMENTO_LIQUIDA\n"
                          " WHERE TIPO = 'P' AND ID_DOCUMENTO = :sequencial_titulo\n"
                          " ORDER BY DATA_CRIACAO DESC");
}

QString SqlHistoricoAprovacao()
{
    return QStringLiteral("/*PRG #4044*/\n"
                          "SELECT 0 ID_TITULO_PAGAR_APROVACAO, 'C' TIPO, 'Criação' DESCRICAO, T.USUARIO_CRIACAO USUARIO, T.DATA_CRIACAO DATA\n"
                          "  FROM ZELVA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :sequencial\n"
                          "UNION ALL\n"
                          "SELECT A.ID_TITULO_PAGAR_APROVACAO, A.TIPO,\n"
                          "       DECODE(A.TIPO, 'V', 'Visto', 'A', 'Aprovação', 'R', 'Redirecionada', 'N', 'Não Aprovado', 'Pendente'),\n"
                          "       A.USUARIO, A.DATA\n"
                          "  FROM ZELVA_FIN.TITULO_PAGAR_APROVACAO A WHERE A.SEQUENCIAL_TITULO_PAGAR = :sequencial\n"
                          " ORDER BY 1, 5");
}

QString SqlParametros()
{
    return QStringLiteral("/*PRG #4044*/\n"
                          "SELECT MAX(NVL(QTDE_APROVACAO_FINANCEIRA, 1)) QTDE_APROVACAO_FINANCEIRA FROM ZELVA_FIN.PARAMETROS\n"
                          " WHERE NVL(:CODIGO_EMPRESA, 0) = 0 OR CODIGO_EMPRESA = :CODIGO_EMPRESA");
}

QString SqlTitulosCompensados()
{
    return QStringLiteral("/*PRG #4044*/\n"
                          "SELECT COUNT(*) QUANTIDADE FROM (\n"
                          "SELECT TT.SEQUENCIAL_TITULO_PAGAR, TR.ID_TRANSACAO, TR.CODIGO_INDICE\n"
                          "  FROM ZELVA_FIN.TRANSACAO_RECEBER_PAGAR TR, ZELVA_FIN.TRANSACAO_TITULO_PAGAR TT, ZELVA_FIN.TITULO_PAGAR T,\n"
                          "       ZELVA_FIN.CLIENTE C, ZELVA_FIN.TIPO_BAIXA B, ZELVA_FIN.INDICE I\n"
                          " WHERE TT.ID_TRANSACAO = TR.ID_TRANSACAO\n"
                          "   AND T.SEQUENCIAL_TITULO_PAGAR = TT.SEQUENCIAL_TITULO_PAGAR\n"
                          "   AND C.CODIGO_CLIENTE = T.CODIGO_FORNECEDOR\n"
                          "   AND B.CODIGO_TIPO_BAIXA = TT.CODIGO_TIPO_BAIXA AND B.TIPO = 'CD'\n"
                          "   AND I.CODIGO_INDICE = TR.CODIGO_INDICE\n"
                          "   AND TT.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar\n"
                          " GROUP BY TT.SEQUENCIAL_TITULO_PAGAR, TR.ID_TRANSACAO, TR.CODIGO_INDICE)");
}

QString SqlMascaraDocumento()
{
    return QStringLiteral("/*PRG #4044*/\n"
                          "SELECT DECODE(:TIPO, 'J', MASCARA_CNPJ, MASCARA_CPF) MASCARA FROM ZELVA.CONFIG_ZELVA");
}

}  // namespace zelva
