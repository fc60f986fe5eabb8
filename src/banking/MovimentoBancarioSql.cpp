/*
 * Writes the statements behind the bank movement screens: companies, user rights, commitment,
 * balances and the day's movements. The functions here add text but open nothing, so the caller
 * binds the parameters and opens the query afterwards. DefineSqlMovimento also ties the query to
 * an update object, which carries the insert, update and delete for edited rows. Lines are
 * appended without clearing, so each query and update object should arrive empty.
 */
#include "banking/MovimentoBancarioSql.h"

#include "platform/database/Query.h"

namespace zelva {

void DefineSqlEmpresa(TQuery& q)
{
    // The label joins code and name: to_char with '09' pads to two digits but leaves a blank for
    // the sign, which trim removes, so company 7 named ACME reads "(07) ACME". The permission
    // function is called for each company, and only those for which it returns 1 are listed.
    q.SQL.Add(QStringLiteral("SELECT /*PRG#3721*/ codigo_empresa,"));
    q.SQL.Add(QStringLiteral("       '('||trim(to_char(codigo_empresa,'09'))||') '||razao_social razao_social"));
    q.SQL.Add(QStringLiteral("  FROM ZELVA_FIS.EMPRESA"));
    q.SQL.Add(QStringLiteral(" WHERE ZELVA.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA)=1"));
    // The alias hides the column of the same name here, so rows sort by the finished label, which
    // starts with the code, and not by the bare company name.
    q.SQL.Add(QStringLiteral(" ORDER BY razao_social"));
}

// The user's own row, matched exactly: a name is no pattern, and "CAIXA_1"
// must not read the rights of "CAIXAX1".
void DefineSqlPermissao(TQuery& q)
{
    // The comparison also respects letter case, so the name has to be bound just as it is stored.
    // An unknown user gives no row, not a row of refusals.
    q.SQL.Add(QStringLiteral("SELECT /*PRG#3721*/ ALTERAR_MOVIMENTO_BANCARIO, PERMITE_ALTERAR_CONTA_BANCARIO"));
    q.SQL.Add(QStringLiteral("  FROM ZELVA_RH.FUNCIONARIO"));
    q.SQL.Add(QStringLiteral(" WHERE USERNAME = :USUARIO"));
}

void DefineSqlEmpenho(TQuery& q)
{
    // A movement without a commitment binds Null, which equals nothing in SQL, so the result is
    // then empty.
    q.SQL.Add(QStringLiteral("SELECT /*PRG#3721*/ permite_movimento_bancario FROM ZELVA_GER.EMPENHO"));
    q.SQL.Add(QStringLiteral(" WHERE codigo_empenho = :codigo_empenho"));
}

// Seven parts in five selects: the previous balance, the day's totals, the
// pre-dated and the reversed cheques, and what the bank's statement shows
// on the day.
void DefineSqlSaldo(TQuery& q)
{
    // Each inner select fills its own columns and puts 0 in the rest, so the outer sums work even
    // when SALDO_CONTA has no row for the day. With a previous balance of 1000, debits 300 and
    // credits 200, SALDO_ATUAL is 900; pre-dated cheques of 100 and reversed ones of 50 are added
    // back, making SALDO_SEM_CHEQUE_PRE 1050. NOT EXISTS and EXISTS on the reversal keep a cheque
    // from counting in both parts. One reconciled on the 12th still counts as open when the
    // balance is for the 10th.
    const char* const linhas[] = {
        "SELECT /*PRG#3721*/ SUM(SALDO_ANTERIOR) SALDO_ANTERIOR, SUM(VALOR_DEBITO) VALOR_DEBITO,",
        "       SUM(VALOR_CREDITO) VALOR_CREDITO,",
        "       SUM(SALDO_ANTERIOR) - SUM(VALOR_DEBITO) + SUM(VALOR_CREDITO) SALDO_ATUAL,",
        "       SUM(SALDO_ANTERIOR) - SUM(VALOR_DEBITO) + SUM(VALOR_CREDITO) + SUM(CHEQUE_PRE) + SUM(CHEQUE_ESTORNADO)",
        "           SALDO_SEM_CHEQUE_PRE,",
        "       SUM(SALDO_ANTERIOR) - SUM(DEBITO_EXTRATO) + SUM(CREDITO_EXTRATO)",
        "           + ZELVA_FIN.PKG_SALDO_CONTA.VALOR_NAO_COMPENSADO(:CONTA, :DATA) SALDO_BANCO",
        "  FROM (SELECT ZELVA_FIN.SALDO_ANTERIOR(:CONTA, :DATA) SALDO_ANTERIOR, 0 VALOR_DEBITO, 0 VALOR_CREDITO,",
        "               0 CHEQUE_PRE, 0 CHEQUE_ESTORNADO, 0 DEBITO_EXTRATO, 0 CREDITO_EXTRATO",
        "          FROM DUAL",
        "        UNION ALL",
        "        SELECT 0, NVL(S.VALOR_DEBITO, 0), NVL(S.VALOR_CREDITO, 0), 0, 0, 0, 0",
        "          FROM ZELVA_FIN.SALDO_CONTA S",
        "         WHERE S.SEQUENCIAL_CONTA_CORRENTE = :CONTA AND S.DATA = :DATA",
        "        UNION ALL",
        "        SELECT 0, 0, 0, NVL(SUM(M.VALOR), 0), 0, 0, 0",
        "          FROM ZELVA_FIN.MOVIMENTO_BANCARIO M, ZELVA_FIN.ESPECIE_MOVIMENTO E,",
        "               ZELVA_FIN.CONTA_CORRENTE C, ZELVA_FIN.PARAMETROS P",
        "         WHERE E.CODIGO_ESPECIE_MOVIMENTO = M.CODIGO_ESPECIE_MOVIMENTO",
        "           AND E.TIPO = 'D' AND E.COMPENSACAO = 1",
        "           AND C.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE",
        "           AND P.CODIGO_EMPRESA = C.CODIGO_EMPRESA",
        "           AND M.SEQUENCIAL_CONTA_CORRENTE = :CONTA",
        "           AND TRUNC(M.DATA) <= :DATA",
        "           AND (M.SITUACAO <> 'C' OR TRUNC(M.DATA_CONCILIACAO) > :DATA)",
        "           AND ((P.FORMA_SALDO_SEM_CHEQUE_PRE = 'V' AND M.DATA_VENCIMENTO > :DATA)",
        "                OR (P.FORMA_SALDO_SEM_CHEQUE_PRE = 'C' AND M.DATA_VENCIMENTO IS NOT NULL))",
        "           AND NOT EXISTS (SELECT 1 FROM ZELVA_FIN.ESTORNO_PAGAMENTO EP",
        "                            WHERE EP.ID_MOVIMENTO_ESTORNADO = M.SEQUENCIAL_MOVIMENTO_BANCARIO",
        "                              AND TRUNC(EP.DATA) <= :DATA)",
        "        UNION ALL",
        "        SELECT 0, 0, 0, 0, NVL(SUM(M.VALOR), 0), 0, 0",
        "          FROM ZELVA_FIN.MOVIMENTO_BANCARIO M, ZELVA_FIN.ESPECIE_MOVIMENTO E",
        "         WHERE E.CODIGO_ESPECIE_MOVIMENTO = M.CODIGO_ESPECIE_MOVIMENTO",
        "           AND E.TIPO = 'D' AND E.COMPENSACAO = 1",
        "           AND M.SEQUENCIAL_CONTA_CORRENTE = :CONTA",
        "           AND TRUNC(M.DATA) <= :DATA",
        "           AND (M.SITUACAO <> 'C' OR TRUNC(M.DATA_CONCILIACAO) > :DATA)",
        "           AND EXISTS (SELECT 1 FROM ZELVA_FIN.ESTORNO_PAGAMENTO EP",
        "                        WHERE EP.ID_MOVIMENTO_ESTORNADO = M.SEQUENCIAL_MOVIMENTO_BANCARIO",
        "                          AND TRUNC(EP.DATA) <= :DATA)",
        "        UNION ALL",
        "        SELECT 0, 0, 0, 0, 0, NVL(SUM(DECODE(E.TIPO, 'D', M.VALOR, 0)), 0),",
        "               NVL(SUM(DECODE(E.TIPO, 'C', M.VALOR, 0)), 0)",
        "          FROM ZELVA_FIN.MOVIMENTO_BANCARIO M, ZELVA_FIN.ESPECIE_MOVIMENTO E,",
        "               ZELVA_FIN.HISTORICO_BANCARIO H, ZELVA_FIN.CONTA_CORRENTE C, ZELVA_FIN.AGENCIA A",
        "         WHERE E.CODIGO_ESPECIE_MOVIMENTO = M.CODIGO_ESPECIE_MOVIMENTO",
        "           AND H.CODIGO_HISTORICO_BANCARIO = M.CODIGO_HISTORICO",
        "           AND C.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE",
        "           AND A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA",
        "           AND M.SEQUENCIAL_CONTA_CORRENTE = :CONTA",
        "           AND ((TRUNC(M.DATA) = :DATA AND E.COMPENSACAO = 0)",
        "                OR (TRUNC(M.DATA_CONCILIACAO) = :DATA AND E.COMPENSACAO = 1)))",
    };
    // :DATA has to be a date without a time, because it is compared for equality with truncated
    // dates: with 10:30 in it, the statement part would match no movement. Column order matters
    // when editing the selects, since a union matches columns by position and takes the names from
    // the first one.
    for (const char* linha : linhas)
        q.SQL.Add(QString::fromUtf8(linha));
}

void DefineSqlMovimento(TQuery& q, TUpdateSQL& upd)
{
    // DATA_CONCILIADA is the movement's own date, or else, when SITUACAO is 'C', the latest one in
    // CONCILIACAO, or else Null. The (+) joins keep movements that have no cost object or
    // commitment; the other joins drop a movement whose partner row is missing. :ESPECIE 1 shows
    // every kind, and another number hides 'DEV'. :CHAVE 0 compares the key with itself and so
    // lets the whole day through, while 57 leaves only movement 57, which suits rereading a single
    // row.
    const char* const linhas[] = {
        // The conciliation date first: the embedded engine tells a date
        // expression's kind by its place in the list, which M.* would move.
        "SELECT /*PRG#3721*/ CAST(NVL(M.DATA_CONCILIACAO, DECODE(M.SITUACAO, 'C',",
        "           (SELECT MAX(CO.DATA) FROM ZELVA_FIN.CONCILIACAO CO",
        "             WHERE CO.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO))) AS DATE) DATA_CONCILIADA,",
        "       M.*,",
        "       DECODE(E.TIPO, 'D', 'Débito', 'C', 'Crédito') TIPO,",
        "       H.DESCRICAO DESCRICAO_HISTORICO, EM.DESCRICAO DESCRICAO_EMPENHO, O.DESCRICAO DESCRICAO_OBJETO_CUSTO,",
        "       C.NOME_CONTA, C.NUMERO_CONTA, C.CODIGO_INDICE, A.CODIGO_AGENCIA, A.NOME_AGENCIA,",
        "       B.CODIGO_BANCO, B.NOME_BANCO",
        "  FROM ZELVA_FIN.MOVIMENTO_BANCARIO M, ZELVA_FIN.BANCO B, ZELVA_FIN.AGENCIA A, ZELVA_FIN.CONTA_CORRENTE C,",
        "       ZELVA_FIN.HISTORICO_BANCARIO H, ZELVA_FIN.ESPECIE_MOVIMENTO E, ZELVA_GER.OBJETO_CUSTO O,",
        "       ZELVA_GER.EMPENHO EM",
        " WHERE C.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE",
        "   AND A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA",
        "   AND B.CODIGO_BANCO = A.CODIGO_BANCO",
        "   AND H.CODIGO_HISTORICO_BANCARIO = M.CODIGO_HISTORICO",
        "   AND E.CODIGO_ESPECIE_MOVIMENTO = M.CODIGO_ESPECIE_MOVIMENTO",
        "   AND O.CODIGO_OBJETO_CUSTO(+) = M.CODIGO_OBJETO_CUSTO",
        "   AND EM.CODIGO_EMPENHO(+) = M.CODIGO_EMPENHO",
        "   AND M.SEQUENCIAL_CONTA_CORRENTE = :SEQ_CONTA",
        "   AND M.DATA = :DATA",
        "   AND (:ESPECIE = 1 OR M.CODIGO_ESPECIE_MOVIMENTO <> 'DEV')",
        "   AND M.SEQUENCIAL_MOVIMENTO_BANCARIO = DECODE(:CHAVE, 0, M.SEQUENCIAL_MOVIMENTO_BANCARIO, :CHAVE)",
        " ORDER BY M.DATA_CRIACAO",
    };
    // Read as UTF-8 because 'Débito' and 'Crédito' carry accents, which Latin-1 decoding would
    // garble.
    for (const char* linha : linhas)
        q.SQL.Add(QString::fromUtf8(linha));
    // Edits stay in the query until they are applied, and then go out through the statements in
    // upd, since a select over several joined tables names no single table to write to. The query
    // holds the address of upd, so upd has to live as long as the query uses it.
    q.CachedUpdates = true;
    q.UpdateObject = &upd;
    // Only columns of MOVIMENTO_BANCARIO are written, not the joined names and descriptions. The
    // key is bound from the row, so it must be filled in before the insert is applied. USER is the
    // database session's user, so the creator does not come from the screen.
    const char* const insere[] = {
        "INSERT INTO ZELVA_FIN.MOVIMENTO_BANCARIO",
        "  (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA, CODIGO_HISTORICO, CODIGO_ESPECIE_MOVIMENTO,",
        "   CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, DOCUMENTO, COMPLEMENTO, NOMINAL, VALOR, TC_VALOR, ORIGEM, SITUACAO,",
        "   DATA_CONCILIACAO, TRANSFERENCIA, SEQUENCIAL_COBRANCA, USUARIO_ESTORNO, JUSTIFICATIVA_ESTORNO, DATA_ESTORNO,",
        "   IMPRIME_RECIBO, USUARIO_CRIACAO)",
        "VALUES",
        "  (:SEQUENCIAL_MOVIMENTO_BANCARIO, :SEQUENCIAL_CONTA_CORRENTE, :DATA, :CODIGO_HISTORICO, :CODIGO_ESPECIE_MOVIMENTO,",
        "   :CODIGO_EMPENHO, :CODIGO_OBJETO_CUSTO, :DOCUMENTO, :COMPLEMENTO, :NOMINAL, :VALOR, :TC_VALOR, :ORIGEM, :SITUACAO,",
        "   :DATA_CONCILIACAO, :TRANSFERENCIA, :SEQUENCIAL_COBRANCA, :USUARIO_ESTORNO, :JUSTIFICATIVA_ESTORNO, :DATA_ESTORNO,",
        "   :IMPRIME_RECIBO, USER)",
    };
    // The OLD_ parameter carries the key as it was read, because SET may write a new one: a row
    // changed from 57 to 58 is still found by 57. USUARIO_CRIACAO is left out, so an edit keeps
    // the original creator.
    const char* const altera[] = {
        "UPDATE ZELVA_FIN.MOVIMENTO_BANCARIO",
        "   SET SEQUENCIAL_MOVIMENTO_BANCARIO = :SEQUENCIAL_MOVIMENTO_BANCARIO,",
        "       SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE, DATA = :DATA, CODIGO_HISTORICO = :CODIGO_HISTORICO,",
        "       CODIGO_ESPECIE_MOVIMENTO = :CODIGO_ESPECIE_MOVIMENTO, CODIGO_EMPENHO = :CODIGO_EMPENHO,",
        "       CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, DOCUMENTO = :DOCUMENTO, COMPLEMENTO = :COMPLEMENTO,",
        "       NOMINAL = :NOMINAL, VALOR = :VALOR, TC_VALOR = :TC_VALOR, ORIGEM = :ORIGEM, SITUACAO = :SITUACAO,",
        "       DATA_CONCILIACAO = :DATA_CONCILIACAO, TRANSFERENCIA = :TRANSFERENCIA, DATA_VENCIMENTO = :DATA_VENCIMENTO,",
        "       SEQUENCIAL_COBRANCA = :SEQUENCIAL_COBRANCA, USUARIO_ESTORNO = :USUARIO_ESTORNO,",
        "       JUSTIFICATIVA_ESTORNO = :JUSTIFICATIVA_ESTORNO, DATA_ESTORNO = :DATA_ESTORNO,",
        "       IMPRIME_RECIBO = :IMPRIME_RECIBO",
        " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :OLD_SEQUENCIAL_MOVIMENTO_BANCARIO",
    };
    // These statements hold plain ASCII only, so Latin-1 decoding is enough; an accented literal
    // added here would need fromUtf8, as in the select.
    for (const char* linha : insere)
        upd.InsertSQL.Add(QString::fromLatin1(linha));
    for (const char* linha : altera)
        upd.ModifySQL.Add(QString::fromLatin1(linha));
    // Deletes by the key as read, so a key edited but not yet applied does not point the delete at
    // another row.
    upd.DeleteSQL.Add(QStringLiteral(
        "DELETE FROM ZELVA_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :OLD_SEQUENCIAL_MOVIMENTO_BANCARIO"));
}

}  // namespace zelva
