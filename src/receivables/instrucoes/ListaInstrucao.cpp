/*
 * Shapes an in-memory list from a query on DUAL, whose typed nulls fix the type and size of each
 * column, then opens it without rows. DefineListaInstrucao has to run before
 * AbreListaInstrucaoVazia, which can be repeated to empty the list.
 */
#include "receivables/instrucoes/ListaInstrucao.h"

namespace zelva {

void DefineListaInstrucao(TQuery& lista)
{
    lista.CachedUpdates = true;
    lista.SQL.Clear();
    lista.SQL.Add(QStringLiteral("SELECT CAST(NULL AS NUMBER(10)) SEQUENCIAL_TITULO_RECEBER,"));
    lista.SQL.Add(QStringLiteral("       CAST(NULL AS VARCHAR2(30)) NUMERO_TITULO, CAST(NULL AS VARCHAR2(30)) NUMERO_TITULO_BANCO,"));
    lista.SQL.Add(QStringLiteral("       CAST(NULL AS DATE) DATA_VENCIMENTO, CAST(NULL AS NUMBER(15,2)) VALOR,"));
    lista.SQL.Add(QStringLiteral("       CAST(NULL AS VARCHAR2(40)) FAVORECIDO, CAST(NULL AS NUMBER(6)) CODIGO_INSTRUCAO_COBRANCA,"));
    lista.SQL.Add(QStringLiteral("       CAST(NULL AS DATE) DATA, CAST(NULL AS VARCHAR2(30)) USUARIO,"));
    lista.SQL.Add(QStringLiteral("       CAST(NULL AS VARCHAR2(30)) COMPLEMENTO, CAST(NULL AS VARCHAR2(40)) DESCRICAO_INSTRUCAO,"));
    lista.SQL.Add(QStringLiteral("       CAST(NULL AS NUMBER(10)) ID_ESPECIE_COBRANCA, CAST(NULL AS VARCHAR2(1024)) OBSERVACAO,"));
    lista.SQL.Add(QStringLiteral("       CAST(NULL AS NUMBER(10)) SEQUENCIAL_CONTA_CORRENTE"));
    lista.SQL.Add(QStringLiteral("  FROM DUAL"));
}

void AbreListaInstrucaoVazia(TQuery& lista)
{
    lista.Close();
    lista.Open();
    // DUAL returns one row, here all nulls; left in place it would show as a blank instruction.
    // Cached updates keep this deletion off the database.
    lista.Delete();
    lista.SetDisplayFormat(QStringLiteral("VALOR"), QStringLiteral(",0.00"));
}

}  // namespace zelva
