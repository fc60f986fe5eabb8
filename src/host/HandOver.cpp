/*
 * Writes the session's facts as rows for the library to pick up, and commits once they are gone.
 * The transaction opens before the first insert, so if an insert throws, the constructed
 * m_transaction member is destroyed and undoes the earlier ones.
 */
#include "host/HandOver.h"

#include "platform/core/Errors.h"
#include "platform/database/Query.h"

namespace zelva::host {

std::vector<HandOverRow> handOverRows(const HandOverFacts& facts)
{
    const QString prefix = QStringLiteral("*BDE*");
    return {
        {prefix + QStringLiteral("USER NAME"), 1, facts.user},
        {prefix + QStringLiteral("SERVER NAME"), 2, facts.server},
        {prefix + QStringLiteral("PASSWORD"), 3, facts.password},
        {prefix + QStringLiteral("LANGUAGE"), 4, QString::number(facts.language)},
        {prefix + QStringLiteral("DEFAULT COMPANY"), 5, QString::number(facts.company)},
    };
}

HandOver::HandOver(TDatabase& database, const HandOverFacts& facts) : m_database(database), m_transaction(database)
{
    TQuery insert(database);
    insert.SQL.Add(QStringLiteral("INSERT INTO ZELVA.ZELVA_SESSION (NAME, N_VALUE, C_VALUE)"));
    insert.SQL.Add(QStringLiteral("VALUES (:NAME, :N_VALUE, :C_VALUE)"));
    for (const HandOverRow& row : handOverRows(facts)) {
        insert.ParamByName(QStringLiteral("NAME")).SetAsString(row.name);
        // The order goes in N_VALUE because a table has no row order of its own to rely on.
        insert.ParamByName(QStringLiteral("N_VALUE")).SetAsInteger(row.order);
        insert.ParamByName(QStringLiteral("C_VALUE")).SetAsString(row.value);
        insert.ExecSQL();
    }
}

void HandOver::Commit()
{
    TQuery left(m_database);
    // In LIKE the asterisks are plain characters and % is the wildcard, so this counts the
    // prefixed rows, the ones this transaction has not committed included.
    left.SQL.Add(QStringLiteral("select count(*) QTDE from zelva.zelva_session where name like '*BDE*%'"));
    left.Open();
    if (left.FieldByName(QStringLiteral("QTDE")).AsInteger() != 0)
        throw Exception(QStringLiteral("A biblioteca não retirou os dados da sessão entregues em "
                                       "ZELVA.ZELVA_SESSION; a entrega foi desfeita."));
    m_transaction.Commit();
}

}  // namespace zelva::host
