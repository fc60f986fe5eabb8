/*
 * Draws the next number of a named Oracle sequence through a query on DUAL.
 */
#include "platform/database/Sequence.h"

#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "platform/database/SqlText.h"

namespace zelva {

double NextSequenceValue(TDatabase& database, const QString& sequence)
{
    const QString nome = sequence.trimmed();
    TQuery q(database);
    // A name with its schema, joined by a dot, passes the check too.
    q.SQL.Add(QStringLiteral("SELECT ") + CheckedIdentifier(nome) + QStringLiteral(".NEXTVAL SEQUENCIAL FROM DUAL"));
    try {
        q.Open();
    } catch (const EDatabaseError& e) {
        // ORA-02289 is Oracle's code for a sequence that does not exist; other errors go on
        // unchanged.
        if (e.Message().contains(QLatin1String("ORA-02289")))
            throw Exception(QStringLiteral("Sequence ") + nome + QStringLiteral(" não existe!"));
        throw;
    }
    return q.FieldByName(QStringLiteral("SEQUENCIAL")).AsFloat();
}

}  // namespace zelva
