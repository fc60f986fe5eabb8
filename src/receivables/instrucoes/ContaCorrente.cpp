/*
 * Loads a current account with its branch and bank in one query, and leaves the object either
 * fully filled or back at its defaults.
 */
#include "receivables/instrucoes/ContaCorrente.h"

#include "platform/database/Query.h"

namespace zelva {

// The inner joins mean an account lacking its branch or bank counts as not found, and the object
// ends up cleared.
void TContaCorrente::carregaDados(double sequencial)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("SELECT C.NUMERO_CONTA, C.NOME, B.CODIGO_BANCO, B.NOME NOME_BANCO,"));
    q.SQL.Add(QStringLiteral("       A.CODIGO_AGENCIA, A.NOME NOME_AGENCIA"));
    q.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.CONTA_CORRENTE C, ZELVA_FIN.AGENCIA A, ZELVA_FIN.BANCO B"));
    q.SQL.Add(QStringLiteral(" WHERE A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA"));
    q.SQL.Add(QStringLiteral("   AND B.CODIGO_BANCO = A.CODIGO_BANCO"));
    q.SQL.Add(QStringLiteral("   AND C.SEQUENCIAL_CONTA_CORRENTE = :sequencial"));
    q.ParamByName(QStringLiteral("sequencial")).SetAsFloat(sequencial);
    q.Open();
    // Clearing after Open keeps the old data if the query throws, yet drops it when no row comes
    // back.
    limpaDados();
    if (q.IsEmpty())
        return;
    sequencialContaCorrente = sequencial;
    numeroConta = q.FieldByName(QStringLiteral("NUMERO_CONTA")).AsFloat();
    descricaoConta = q.FieldByName(QStringLiteral("NOME")).AsString();
    codigoBanco = q.FieldByName(QStringLiteral("CODIGO_BANCO")).AsFloat();
    nomeBanco = q.FieldByName(QStringLiteral("NOME_BANCO")).AsString();
    codigoAgencia = q.FieldByName(QStringLiteral("CODIGO_AGENCIA")).AsString();
    nomeAgencia = q.FieldByName(QStringLiteral("NOME_AGENCIA")).AsString();
}

// Assigning a fresh object also resets fields added later.
void TContaCorrente::limpaDados() { *this = TContaCorrente(); }

}  // namespace zelva
