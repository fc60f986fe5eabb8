/*
 * Composes the Oracle queries of the receipts as text; nothing is run here. Each public function
 * returns one query, several of them joined from shared pieces that say which titles belong to a
 * receipt row, which settlements pay, who the payee is and what the payment lines are. SqlRecibo
 * yields the receipt rows, and its CODIGO_FORNECEDOR, CODIGO_EMPRESA and BAIXA_LIQUIDADA columns
 * correspond to parameters of the same names in the queries that detail one row. The marked titles
 * are read from a table that must be filled beforehand. Column aliases are a contract with the
 * report fields that name them.
 */
#include "payables/ReciboPagamentoSql.h"

namespace zelva {

namespace {

// Amounts as the receipts write them in their texts, whatever the
// session's numeric characters.
QString valorTexto(const QString& expressao)
{
    // The doubled quotes give NLS_NUMERIC_CHARACTERS = ',.', a decimal comma and a dot between
    // thousands: 1234.5 becomes "1.234,50" and 0.5 becomes "0,50". The mask has eight whole
    // digits; for a larger amount Oracle returns number signs instead of figures.
    return QStringLiteral("TO_CHAR(") + expressao + QStringLiteral(", 'FM99G999G990D00', 'NLS_NUMERIC_CHARACTERS = '',.''')");
}

// "16 de dezembro de 2026".
QString dataPorExtenso(const QString& data)
{
    // FM drops the leading zero of the day, so the 5th gives "5" and not "05". The months are
    // spelled out by DECODE, which keeps them Portuguese whatever the session's date language. The
    // expression is pasted in three times, and a null date leaves only the connecting " de "
    // words, so pass one that has a value.
    return QStringLiteral("TO_CHAR(") + data + QStringLiteral(", 'FMDD') || ' de ' || DECODE(TO_CHAR(") + data
           + QStringLiteral(", 'MM'), '01', 'janeiro', '02', 'fevereiro', '03', 'março', '04', 'abril', '05', 'maio',"
                            " '06', 'junho', '07', 'julho', '08', 'agosto', '09', 'setembro', '10', 'outubro',"
                            " '11', 'novembro', '12', 'dezembro') || ' de ' || TO_CHAR(")
           + data + QStringLiteral(", 'YYYY')");
}

// The marked keys come from rows stored under CHAVE 0, which must be there when the query runs;
// with none, the queries built on it find no title. A subquery also escapes Oracle's limit of 1000
// literals in an IN list.
const char* const kMarcados = "SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 0";

// The settlement kinds a receipt counts as payments.
const char* const kTipoQuePaga = "TB.PAGAR = 1 AND TB.TIPO IN ('B', 'C', 'D')";

// The titles of one receipt row; a null company or settled flag takes the
// payee's titles of every company or either state (one receipt per payee).
QString titulosDoRecibo(const QString& t)
{
    // t is the alias of the title table in the query around it. :CODIGO_FORNECEDOR is compared
    // with the customer's code when the title has one, just as SqlRecibo forms its column of that
    // name. :BAIXA_LIQUIDADA is 1 for a title with a settlement date and 0 without. A null
    // :LISTA_VALOR_LIQUIDADO makes its comparison unknown and so acts like 'S', leaving only
    // settled titles.
    return QStringLiteral("%1.SEQUENCIAL_TITULO_PAGAR IN (%2)\n"
                          "   AND NVL(%1.CODIGO_CLIENTE, %1.CODIGO_FORNECEDOR) = :CODIGO_FORNECEDOR\n"
                          "   AND (:CODIGO_EMPRESA IS NULL OR %1.CODIGO_EMPRESA = :CODIGO_EMPRESA)\n"
                          "   AND (:BAIXA_LIQUIDADA IS NULL OR DECODE(%1.DATA_BAIXA, NULL, 0, 1) = :BAIXA_LIQUIDADA)\n"
                          "   AND (:LISTA_VALOR_LIQUIDADO <> 'S' OR %1.DATA_BAIXA IS NOT NULL)")
        .arg(t, QLatin1String(kMarcados));
}

// A settlement of either kind that pays the title t on the day.
QString pagamentoNoDia(const QString& t, const QString& dia)
{
    QString sql;
    // One SELECT per settlement table, joined by UNION ALL; a row from either satisfies the
    // EXISTS. kTipoQuePaga relies on the alias TB, so each SELECT has to name TIPO_BAIXA that way.
    for (const char* tabela : {"PAGAMENTO_TITULO", "PAGAMENTO_FATURA"}) {
        if (!sql.isEmpty())
            sql += QStringLiteral("\n        UNION ALL ");
        // dia is pasted in as an SQL expression, for instance ":DATA". TRUNC on both sides ignores
        // the time of day, and a null day matches nothing.
        sql += QStringLiteral("SELECT 1 FROM ZELVA_FIN.%1 P, ZELVA_FIN.TIPO_BAIXA TB\n"
                              "         WHERE P.SEQUENCIAL_TITULO_PAGAR = %2.SEQUENCIAL_TITULO_PAGAR AND TRUNC(P.DATA) = TRUNC(%3)\n"
                              "           AND TB.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA AND %4")
                   .arg(QLatin1String(tabela), t, dia, QLatin1String(kTipoQuePaga));
    }
    return QStringLiteral("EXISTS (") + sql + QLatin1Char(')');
}

// The payee's data and bank, the customer's when the title names one; the
// joins come with favorecido() below.
const char* const kColunasFavorecido =
    "       NVL(C.TIPO_PESSOA, F.TIPO_PESSOA) TIPO_PESSOA,\n"
    "       NVL(C.NOME, F.RAZAO_SOCIAL) RAZAO_SOCIAL_FORNECEDOR,\n"
    "       DECODE(C.CODIGO_CLIENTE, NULL, F.ENDERECO || ', ' || F.NUMERO, C.ENDERECO || ', ' || C.NUMERO) ENDERECO_FORNECEDOR,\n"
    "       NVL(C.UF, F.UF) UF, NVL(C.CIDADE, F.CIDADE) CIDADE_FORNECEDOR, NVL(C.CNPJ_CPF, F.CNPJ_CPF) CNPJ,\n"
    "       NVL(C.FONE, F.FONE) FONE,\n"
    "       F.CODIGO_BANCO, DECODE(F.CODIGO_AGENCIA, NULL, NULL, F.CODIGO_AGENCIA || '-' || F.DIGITO_AGENCIA) CODIGO_AGENCIA,\n"
    "       DECODE(F.CONTA_CORRENTE, NULL, NULL, F.CONTA_CORRENTE || '-' || F.DIGITO_CONTA_CORRENTE) CONTA_CORRENTE_FORNECEDOR,\n"
    "       DECODE(NVL(C.TIPO_PESSOA, F.TIPO_PESSOA), 'F', ZELVA.FORMATA_CPF(NVL(C.CNPJ_CPF, F.CNPJ_CPF)),\n"
    "              ZELVA.FORMATA_CNPJ(NVL(C.CNPJ_CPF, F.CNPJ_CPF))) CGC,\n";

QString favorecido(const QString& cliente, const QString& fornecedor)
{
    // The supplier is joined only when the customer's code is null, so C and F are never both
    // filled and the NVLs of kColunasFavorecido take whichever is there. For a customer the bank
    // columns, read from F alone, stay null. The outer joins keep the receipt even when the
    // payee's record is not found.
    return QStringLiteral("  LEFT JOIN ZELVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = %1\n"
                          "  LEFT JOIN ZELVA_MAT.FORNECEDOR F ON %1 IS NULL AND F.CODIGO_FORNECEDOR = %2\n")
        .arg(cliente, fornecedor);
}

// The payment lines of a receipt row, before they become texts: DATA,
// VALOR, TIPO, DOCUMENTO, ORDEM (1 bank settlement, 2 invoice settlement,
// 3 and 4 the reversed payment and its reversal, 5 amount occurrence).
QString linhasPagamento()
{
    // The same condition goes into the four SELECTs below, so each of them must call TITULO_PAGAR
    // T.
    const QString titulos = titulosDoRecibo(QStringLiteral("T"));
    // The columns of the UNION ALL match by position and take their names from the first SELECT; a
    // new one has to be added to all four. Settlements are listed whatever their kind, as
    // kTipoQuePaga is not applied. A reversal joins both of its bank movements: for 100 reversed,
    // one line has +100 and ORDEM 3, the other -100 and ORDEM 4, and together they add nothing.
    // Occurrence amounts are kept as text, and TO_NUMBER raises an error if one is not a number.
    return QStringLiteral(
               "SELECT P.DATA, P.VALOR, TB.DESCRICAO TIPO,\n"
               "       '(' || M.CODIGO_ESPECIE_MOVIMENTO || ') ' || M.DOCUMENTO DOCUMENTO, 1 ORDEM\n"
               "  FROM ZELVA_FIN.PAGAMENTO_TITULO P\n"
               "  JOIN ZELVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR\n"
               "  LEFT JOIN ZELVA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA\n"
               "  LEFT JOIN ZELVA_FIN.MOVIMENTO_BANCARIO M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = P.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
               " WHERE ")
           + titulos
           + QStringLiteral(
               "\nUNION ALL\n"
               "SELECT P.DATA, P.VALOR, TB.DESCRICAO, '(' || E.CODIGO_ESPECIE || ') ' || T.NUMERO_TITULO, 2\n"
               "  FROM ZELVA_FIN.PAGAMENTO_FATURA P\n"
               "  JOIN ZELVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR\n"
               "  LEFT JOIN ZELVA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA\n"
               "  LEFT JOIN ZELVA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
               " WHERE ")
           + titulos
           + QStringLiteral(
               "\nUNION ALL\n"
               "SELECT M.DATA, DECODE(M.SEQUENCIAL_MOVIMENTO_BANCARIO, ES.ID_MOVIMENTO_GERADO, -ET.VALOR, ET.VALOR),\n"
               "       EM.DESCRICAO, '(' || M.CODIGO_ESPECIE_MOVIMENTO || ') ' || M.DOCUMENTO,\n"
               "       DECODE(M.SEQUENCIAL_MOVIMENTO_BANCARIO, ES.ID_MOVIMENTO_GERADO, 4, 3)\n"
               "  FROM ZELVA_FIN.ESTORNO_PAGAMENTO ES\n"
               "  JOIN ZELVA_FIN.ESTORNO_PAGAMENTO_TITULO ET ON ET.ID_ESTORNO_PAGAMENTO = ES.ID_ESTORNO_PAGAMENTO\n"
               "  JOIN ZELVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = ET.SEQUENCIAL_TITULO_PAGAR\n"
               "  JOIN ZELVA_FIN.MOVIMENTO_BANCARIO M\n"
               "    ON M.SEQUENCIAL_MOVIMENTO_BANCARIO IN (ES.ID_MOVIMENTO_ESTORNADO, ES.ID_MOVIMENTO_GERADO)\n"
               "  LEFT JOIN ZELVA_FIN.ESPECIE_MOVIMENTO EM ON EM.CODIGO_ESPECIE_MOVIMENTO = M.CODIGO_ESPECIE_MOVIMENTO\n"
               " WHERE ")
           + titulos
           + QStringLiteral(
               "\nUNION ALL\n"
               "SELECT H.DATA, TO_NUMBER(H.COMPLEMENTO), O.DESCRICAO, '(OCOR.)', 5\n"
               "  FROM ZELVA_FIN.HISTORICO_OCORRENCIA H\n"
               "  JOIN ZELVA_FIN.OCORRENCIA_PAGAR O ON O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR\n"
               "  JOIN ZELVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = H.SEQUENCIAL_TITULO_PAGAR\n"
               " WHERE O.COMPLEMENTO IS NOT NULL AND O.TIPO_COMPLEMENTO = 'N' AND O.ATUALIZA_TITULO = 1\n"
               "   AND O.CAMPO_MODIFICACAO = 'A'\n"
               "   AND ")
           + titulos;
}

}  // namespace

QString SqlEmpresaReport()
{
    // The quoted aliases "Filial" and "Endereço" are case-sensitive and accented, and montaVia
    // asks for them by exactly these names. CGC is the stored number; CGC_FORMATADO is punctuated
    // as a CPF for a person of type 'F' and as a CNPJ otherwise.
    return QStringLiteral(
        "SELECT /*PRG #4043*/ E.CODIGO_EMPRESA, E.RAZAO_SOCIAL, E.UF,\n"
        "       E.ENDERECO || ', ' || E.NUMERO \"Filial\",\n"
        "       E.CIDADE || ' - ' || E.CEP \"Endereço\",\n"
        "       E.CIDADE, E.CIDADE || ' - ' || E.UF CIDADE_UF, E.TELEFONE FAX, E.CNPJ CGC,\n"
        "       DECODE(E.TIPO_PESSOA, 'F', ZELVA.FORMATA_CPF(E.CNPJ), ZELVA.FORMATA_CNPJ(E.CNPJ)) CGC_FORMATADO,\n"
        "       E.INSCRICAO_ESTADUAL, ZELVA.FORMATA_RG_INSCRICAO(E.INSCRICAO_ESTADUAL) INSCRICAO_ESTADUAL_FORMATADO\n"
        "  FROM ZELVA_FIS.EMPRESA E\n"
        " WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA");
}

// Reads the same company row as SqlEmpresaReport, but with street, number, city and postal code as
// separate columns for callers that compose their own texts. A null or unknown code gives no row.
QString SqlFirma()
{
    return QStringLiteral(
        "SELECT /*PRG #4043*/ E.CODIGO_EMPRESA, E.RAZAO_SOCIAL, E.UF, E.ENDERECO, E.NUMERO, E.CIDADE, E.CEP, E.TELEFONE,\n"
        "       E.CNPJ CGC, E.INSCRICAO_ESTADUAL\n"
        "  FROM ZELVA_FIS.EMPRESA E\n"
        " WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA");
}

// Gives one row per payee, company and settled state, so a payee with open and settled titles in
// one company gets two. Rows are sorted by the payee's name and code first, which keeps a payee's
// rows adjacent for the group of layout D, then by company, with settled titles before open ones.
QString SqlRecibo()
{
    // Template for the columns that gather the titles of a row into one text: %1 is the package
    // function and %2 the alias. The arguments are the row's own grouping values, and the trailing
    // comma means that another column must follow.
    const QString joined = QStringLiteral(
        "ZELVA_FIN.PKG_TITULO_PAGAR.%1(R.CODIGO_FORNECEDOR, R.DATA, R.CODIGO_EMPRESA, R.BAIXA_LIQUIDADA) %2,\n");
    // X carries :DATA for LAYOUT_C and LAYOUT_D and null for the others, whose receipts then take
    // today's date through the NVL. In those two layouts a title also needs a paying settlement on
    // that day, so a null :DATA yields no rows. The NVL to ' ' matters: a null layout would make
    // the NOT IN unknown and drop the titles. CONFIG_ZELVA is joined without a condition and must
    // hold one row, or the sums would be multiplied. VALOR_TITULO repeats the payee's total: rows
    // of 300 and 200 both show 500.
    return QStringLiteral("/*PRG #4043*/\n"
                          "SELECT R.CODIGO_FORNECEDOR, R.CODIGO_CLIENTE, R.CODIGO_EMPRESA, R.BAIXA_LIQUIDADA,\n"
                          "       ")
           + dataPorExtenso(QStringLiteral("NVL(R.DATA, TRUNC(SYSDATE))")) + QStringLiteral(" ATUAL_EMISSAO,\n")
           + QLatin1String(kColunasFavorecido)
           + QStringLiteral("       R.VALOR_LIQUIDO, R.ACRESCIMOS, R.DESCONTOS,\n       ")
           + joined.arg(QStringLiteral("CONCATENA_NUMERO_TITULO"), QStringLiteral("NUMERO_TITULO")) + QStringLiteral("       ")
           + joined.arg(QStringLiteral("CONCATENA_DATA_EMISSAO"), QStringLiteral("EMISSAO")) + QStringLiteral("       ")
           + joined.arg(QStringLiteral("CONCATENA_DATA_VENCIMENTO"), QStringLiteral("VENCIMENTO")) + QStringLiteral("       ")
           + joined.arg(QStringLiteral("CONCATENA_OBS_TITULO_RECIBO"), QStringLiteral("OBSERVACAO"))
           + QStringLiteral(
               "       R.VALOR_TOTAL, SUM(R.VALOR_TOTAL) OVER (PARTITION BY R.CODIGO_FORNECEDOR) VALOR_TITULO\n"
               "  FROM (SELECT NVL(V.CODIGO_CLIENTE, V.CODIGO_FORNECEDOR) CODIGO_FORNECEDOR, MAX(V.CODIGO_CLIENTE) CODIGO_CLIENTE,\n"
               "               V.CODIGO_EMPRESA, DECODE(V.DATA_BAIXA, NULL, 0, 1) BAIXA_LIQUIDADA, X.DATA,\n"
               "               SUM(ZELVA_FIN.VALOR_LIQUIDO_PAGAR(V.SEQUENCIAL_TITULO_PAGAR)) VALOR_LIQUIDO,\n"
               "               SUM(V.ACRESCIMOS) ACRESCIMOS, SUM(V.DESCONTOS) DESCONTOS, SUM(V.VALOR) VALOR_TOTAL\n"
               "          FROM ZELVA_FIN.V_TITULO_PAGAR V,\n"
               "               (SELECT DECODE(CZ.IMPRIME_RECIBO_PAGAR, 'LAYOUT_C', :DATA, 'LAYOUT_D', :DATA) DATA,\n"
               "                       NVL(CZ.IMPRIME_RECIBO_PAGAR, ' ') LAYOUT\n"
               "                  FROM ZELVA.CONFIG_ZELVA CZ) X\n"
               "         WHERE V.SEQUENCIAL_TITULO_PAGAR IN (")
           + QLatin1String(kMarcados)
           + QStringLiteral(")\n"
                            "           AND ZELVA.PERMISSAO_EMPRESA(V.CODIGO_EMPRESA) = 1\n"
                            "           AND (:LISTA_VALOR_LIQUIDADO <> 'S' OR V.DATA_BAIXA IS NOT NULL)\n"
                            "           AND (X.LAYOUT NOT IN ('LAYOUT_C', 'LAYOUT_D') OR ")
           + pagamentoNoDia(QStringLiteral("V"), QStringLiteral(":DATA"))
           + QStringLiteral(")\n"
                            "         GROUP BY NVL(V.CODIGO_CLIENTE, V.CODIGO_FORNECEDOR), V.CODIGO_EMPRESA,\n"
                            "                  DECODE(V.DATA_BAIXA, NULL, 0, 1), X.DATA) R\n")
           + favorecido(QStringLiteral("R.CODIGO_CLIENTE"), QStringLiteral("R.CODIGO_FORNECEDOR"))
           + QStringLiteral(" ORDER BY RAZAO_SOCIAL_FORNECEDOR, R.CODIGO_FORNECEDOR, R.CODIGO_EMPRESA, R.BAIXA_LIQUIDADA DESC");
}

// Lists the paying settlements of one receipt row on the day of :DATA, from bank and invoice
// settlements alike. A null :DATA finds none. The rows are ordered by title, then date, with the
// bank settlement (FATURA 0) before the invoice one (FATURA 1).
QString SqlHistoricoPagamento()
{
    const QString titulos = titulosDoRecibo(QStringLiteral("T"));
    // The amount joins the description for an invoice settlement, or when the title has more than
    // one bank settlement, which SUM(1 - B.FATURA) counts. Two bank payments of 60 and 40 count 2,
    // so both lines name their amount; a single one counts 1 and leaves it out. The currency sign
    // follows the payment, then the bank account, then the national currency; an invoice
    // settlement looks at the title before the national one. TOTAL_VALOR_LIQUIDO repeats the sum
    // of all the rows on each of them.
    return QStringLiteral(
               "/*PRG #4044*/\n"
               "SELECT B.DATA_PAGAMENTO, B.DATA_BAIXA, B.SEQUENCIAL_TITULO_PAGAR,\n"
               "       'Título No. ' || B.NUMERO_TITULO || ': ' NUMERO_TITULO, B.OBSERVACAO, B.VALOR,\n"
               "       SUM(B.VALOR) OVER () TOTAL_VALOR_LIQUIDO,\n"
               "       COUNT(*) OVER (PARTITION BY B.SEQUENCIAL_TITULO_PAGAR) QTD_BAIXAS,\n"
               "       B.DESCRICAO || CASE WHEN B.FATURA = 1\n"
               "                             OR SUM(1 - B.FATURA) OVER (PARTITION BY B.SEQUENCIAL_TITULO_PAGAR) > 1\n"
               "                           THEN ' no valor de ' || B.CIFRA || ")
           + valorTexto(QStringLiteral("B.VALOR"))
           + QStringLiteral(
               " END DESCRICAO\n"
               "  FROM (SELECT P.DATA DATA_PAGAMENTO, T.DATA_BAIXA, T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, P.OBSERVACAO,\n"
               "               P.VALOR, 0 FATURA, I.CIFRA,\n"
               "               TB.DESCRICAO || DECODE(P.CODIGO_TIPO_BAIXA, 29, NULL, ' Nº ' || M.DOCUMENTO)\n"
               "                 || DECODE(CC.CODIGO_BANCO, NULL, NULL, ' do Banco ' || CC.CODIGO_BANCO || ' - ' || BA.NOME) DESCRICAO\n"
               "          FROM ZELVA_FIN.PAGAMENTO_TITULO P\n"
               "          JOIN ZELVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR\n"
               "          JOIN ZELVA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA\n"
               "          LEFT JOIN ZELVA_FIN.MOVIMENTO_BANCARIO M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = P.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
               "          LEFT JOIN ZELVA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE\n"
               "          LEFT JOIN ZELVA_FIN.BANCO BA ON BA.CODIGO_BANCO = CC.CODIGO_BANCO\n"
               "          LEFT JOIN ZELVA_FIN.INDICE I\n"
               "            ON I.CODIGO_INDICE = NVL(P.MOEDA_PAGAMENTO, NVL(CC.CODIGO_INDICE,\n"
               "                                     (SELECT CZ.MOEDA_NACIONAL FROM ZELVA.CONFIG_ZELVA CZ)))\n"
               "         WHERE TRUNC(P.DATA) = TRUNC(:DATA) AND ")
           + QLatin1String(kTipoQuePaga) + QStringLiteral("\n           AND ") + titulos
           + QStringLiteral(
               "\n        UNION ALL\n"
               "        SELECT P.DATA, T.DATA_BAIXA, T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, P.OBSERVACAO, P.VALOR, 1,\n"
               "               I.CIFRA, TB.DESCRICAO || DECODE(P.CODIGO_TIPO_BAIXA, 29, NULL, ' Nº ' || T.NUMERO_TITULO)\n"
               "          FROM ZELVA_FIN.PAGAMENTO_FATURA P\n"
               "          JOIN ZELVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR\n"
               "          JOIN ZELVA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA\n"
               "          LEFT JOIN ZELVA_FIN.INDICE I\n"
               "            ON I.CODIGO_INDICE = NVL(T.CODIGO_INDICE, (SELECT CZ.MOEDA_NACIONAL FROM ZELVA.CONFIG_ZELVA CZ))\n"
               "         WHERE TRUNC(P.DATA) = TRUNC(:DATA) AND ")
           + QLatin1String(kTipoQuePaga) + QStringLiteral("\n           AND ") + titulos
           + QStringLiteral(") B\n ORDER BY B.SEQUENCIAL_TITULO_PAGAR, B.DATA_PAGAMENTO, B.FATURA");
}

// Turns the payment lines into captioned texts and keeps the raw DATA and VALOR beside them. ORDEM
// breaks ties of date, so a payment reversed at the same moment comes before its reversal.
QString SqlFormaPagamento()
{
    // RPAD also cuts: a kind longer than 30 characters or a document longer than 35 loses its end.
    return QStringLiteral("SELECT L.DATA, L.VALOR,\n"
                          "       'Tipo: ' || RPAD(L.TIPO, 30) TIPO,\n"
                          "       'Documento: ' || RPAD(L.DOCUMENTO, 35) DOCUMENTO,\n"
                          "       'Data: ' || TO_CHAR(L.DATA, 'dd/mm/rrrr') DATA_PAGAMENTO,\n"
                          "       'Valor : ' || ")
           + valorTexto(QStringLiteral("L.VALOR")) + QStringLiteral(" VALOR_PAGAMENTO\n  FROM (") + linhasPagamento()
           + QStringLiteral(") L\n ORDER BY L.DATA, L.ORDEM");
}

// Returns exactly one row, as an aggregate without GROUP BY does, so a receipt without lines gives
// 0 and not an empty result. The inner sum leaves out the occurrences (ORDEM 5), and they count
// only once it is above zero: a payment of 100 with an occurrence of 10 gives 110, while an
// occurrence of 50 alone makes the inner sum null, the test fails and the result is 0.
QString SqlPagamento()
{
    // An abatement settles part of a title but pays nothing: without money
    // paid there is no receipt.
    return QStringLiteral("SELECT CASE WHEN SUM(CASE WHEN L.ORDEM < 5 THEN L.VALOR END) > 0 THEN SUM(L.VALOR) ELSE 0 END VALOR_PAGO\n"
                          "  FROM (")
           + linhasPagamento() + QStringLiteral(") L");
}

// Unlike SqlRecibo this neither groups titles nor takes parameters: each marked title of a
// permitted company gives a receipt row of its own, settled or not.
QString SqlReciboLayoutA()
{
    // The aliases DATA_VENCIMENTO_DESC and RECEBEMOS_DE are finished sentences that TReciboLayoutA
    // prints as they come, for example the city in capitals followed by ", 16 de dezembro de
    // 2026". kColunasFavorecido ends in a comma, so a column has to follow it. The inner join
    // drops a title whose company has no record.
    return QStringLiteral("/*PRG #4043*/\n"
                          "SELECT V.SEQUENCIAL_TITULO_PAGAR, V.CODIGO_EMPRESA, NVL(V.CODIGO_CLIENTE, V.CODIGO_FORNECEDOR) CODIGO_FORNECEDOR,\n"
                          "       V.NUMERO_TITULO, V.VALOR, V.MORA_DEVIDA MORA_DIARIA, V.VALOR_JUROS, V.MULTA_DEVIDA MULTA,\n"
                          "       V.DESCONTO_DEVIDO DESCONTO, V.ABATIMENTO, V.DESCONTO_DIARIO_DEVIDO DESCONTO_DIARIO,\n"
                          "       V.DATA_VENCIMENTO, V.VALOR_LIQUIDO, V.ACRESCIMOS, V.DESCONTOS,\n"
                          "       UPPER(E.CIDADE) || ', ' || ")
           + dataPorExtenso(QStringLiteral("V.DATA_VENCIMENTO"))
           + QStringLiteral(" DATA_VENCIMENTO_DESC,\n"
                            "       'Recebemos de ' || UPPER(E.RAZAO_SOCIAL) RECEBEMOS_DE,\n")
           + QLatin1String(kColunasFavorecido)
           + QStringLiteral("       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA\n"
                            "  FROM ZELVA_FIN.V_TITULO_PAGAR V\n"
                            "  JOIN ZELVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = V.CODIGO_EMPRESA\n")
           + favorecido(QStringLiteral("V.CODIGO_CLIENTE"), QStringLiteral("V.CODIGO_FORNECEDOR"))
           + QStringLiteral(" WHERE V.SEQUENCIAL_TITULO_PAGAR IN (") + QLatin1String(kMarcados)
           + QStringLiteral(")\n"
                            "   AND ZELVA.PERMISSAO_EMPRESA(V.CODIGO_EMPRESA) = 1\n"
                            " ORDER BY V.NUMERO_TITULO, V.SEQUENCIAL_TITULO_PAGAR");
}

// Finds the last day on which the title :CHAVE had a paying settlement, of either table. MAX
// returns a row even when there is none, with a null DATA, so test the value and not the row
// count.
QString SqlUltimaDataPagamento()
{
    QString sql;
    for (const char* tabela : {"PAGAMENTO_TITULO", "PAGAMENTO_FATURA"}) {
        // The empty text marks the first pass, which opens the outer SELECT; the second adds the
        // UNION ALL.
        sql += sql.isEmpty() ? QStringLiteral("SELECT MAX(D.DATA) DATA FROM (") : QStringLiteral("\nUNION ALL ");
        sql += QStringLiteral("SELECT TRUNC(P.DATA) DATA FROM ZELVA_FIN.%1 P, ZELVA_FIN.TIPO_BAIXA TB\n"
                              " WHERE P.SEQUENCIAL_TITULO_PAGAR = :CHAVE AND TB.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA AND %2")
                   .arg(QLatin1String(tabela), QLatin1String(kTipoQuePaga));
    }
    // Closes the parenthesis opened on the first pass and names the subquery D, the alias that
    // MAX(D.DATA) refers to.
    return sql + QStringLiteral(") D");
}

}  // namespace zelva
