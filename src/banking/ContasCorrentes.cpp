/*
 * Finds current accounts by key, by number within a company, or through the search dialog.
 * DefineSqlContaAtiva only writes the statement, leaving the caller to bind the key and open it;
 * the two lookups by number run on a query of their own. CodigoNome then reads its label from the
 * current row of an open query.
 */
#include "banking/ContasCorrentes.h"

#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/database/Query.h"

namespace zelva {

void DefineSqlContaAtiva(TQuery& Q_Conta)
{
    // Cleared first, so the same query can be defined again without piling up text.
    Q_Conta.SQL.Clear();
    Q_Conta.SQL.Add(QStringLiteral("SELECT /*PRG#3721*/ C.SEQUENCIAL_CONTA_CORRENTE, C.NUMERO_CONTA, C.NOME_CONTA,"));
    Q_Conta.SQL.Add(QStringLiteral("       C.CODIGO_INDICE, A.CODIGO_AGENCIA, A.NOME_AGENCIA, B.CODIGO_BANCO, B.NOME_BANCO"));
    Q_Conta.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.CONTA_CORRENTE C, ZELVA_FIN.AGENCIA A, ZELVA_FIN.BANCO B"));
    Q_Conta.SQL.Add(QStringLiteral(" WHERE C.SEQUENCIAL_CONTA_CORRENTE = :sequencial_conta_corrente"));
    // An inactive account gives no row, even when its key exists.
    Q_Conta.SQL.Add(QStringLiteral("   AND C.ativa = 'S'"));
    Q_Conta.SQL.Add(QStringLiteral("   AND A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA"));
    Q_Conta.SQL.Add(QStringLiteral("   AND B.CODIGO_BANCO = A.CODIGO_BANCO"));
}

// Inactive accounts count too, since there is no test on ATIVA here, unlike in the search.
int QuantidadeContas(const QString& numeroConta, const QVariant& empresa)
{
    TQuery q;
    q.SQL.Add(QStringLiteral("SELECT COUNT(1) QTDE"));
    q.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.CONTA_CORRENTE C, ZELVA_FIN.AGENCIA A"));
    q.SQL.Add(QStringLiteral(" WHERE A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA"));
    q.SQL.Add(QStringLiteral("   AND C.NUMERO_CONTA = :CONTA"));
    q.SQL.Add(QStringLiteral("   AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    q.ParamByName(QStringLiteral("CONTA")).SetAsString(numeroConta);
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
    q.Open();
    // COUNT without GROUP BY returns one row even when nothing matches, so the field can be read
    // without an IsEmpty test.
    return q.FieldByName(QStringLiteral("QTDE")).AsInteger();
}

QVariant SequencialConta(const QString& numeroConta, const QVariant& empresa)
{
    TQuery q;
    q.SQL.Add(QStringLiteral("SELECT SEQUENCIAL_CONTA_CORRENTE FROM ZELVA_FIN.CONTA_CORRENTE"));
    q.SQL.Add(QStringLiteral(" WHERE NUMERO_CONTA = :NUMERO_CONTA AND CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    q.ParamByName(QStringLiteral("NUMERO_CONTA")).SetAsString(numeroConta);
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
    q.Open();
    // The number alone need not be unique: the first row fetched is taken, in no set order, and
    // QuantidadeContas tells whether there are more.
    return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
}

QVariant PesquisaContaCorrente(const QVariant& empresa, const QString& numeroRestrito)
{
    QString sql = QStringLiteral(
        "SELECT C.NUMERO_CONTA \"Número Conta\", C.NOME_CONTA \"Nome\", A.NOME_AGENCIA \"Agência\",\n"
        "       C.SEQUENCIAL_CONTA_CORRENTE \"ID\"\n"
        "  FROM ZELVA_FIN.CONTA_CORRENTE C, ZELVA_FIN.AGENCIA A\n"
        " WHERE A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA\n"
        "   AND c.ativa = 'S'\n"
        "   AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA");
    // The same test guards the binding below: the parameter exists only when this condition is in
    // the text.
    if (!numeroRestrito.isEmpty())
        sql += QStringLiteral("\n   AND c.numero_conta = :NUMERO_CONTA");
    TF_PesquisaGlobal5 pesquisa;
    // The dialog keeps the values of the parameters its statement still
    // names, so they are bound here, before it wraps the text.
    pesquisa.Query.SQL.SetText(sql);
    pesquisa.Query.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
    if (!numeroRestrito.isEmpty())
        pesquisa.Query.ParamByName(QStringLiteral("NUMERO_CONTA")).SetAsString(numeroRestrito);
    return pesquisa.Open(sql, 4, 1, 1, pgWordSearch);
}

QString CodigoNome(TQuery& Q_Conta, const char* codigo, const char* nome)
{
    return Q_Conta.FieldByName(QString::fromLatin1(codigo)).AsString() + QLatin1Char(' ')
           + Q_Conta.FieldByName(QString::fromLatin1(nome)).AsString();
}

}  // namespace zelva
